/*
 * Keeps the head record as key=value lines with a tag over them on the last line. Write builds the
 * text with Body, tags it and hands it to RegularFile; Read finds and checks the tag, fills a
 * TrailHead through Take line by line, and then checks the ranges of times and counts. Body and
 * Take must know the same keys, or a field would be lost between a write and the next read.
 */
#include "trailhead.h"

#include "integrity.h"

#include "app/regularfile.h"

#include <QFileInfo>

namespace {

constexpr qint64 MaxHeadBytes = 1024 * 1024;

// The years 1 to 9999 (UTC) in ms since the epoch: every time a clock gives is in them, and the
// differences of such times, which the trusted time is made of, are far from overflowing.
constexpr qint64 FirstClockTime = -62135596800000;
constexpr qint64 LastClockTime = 253402300799999;

bool IsClockTime(qint64 ms) { return ms >= FirstClockTime && ms <= LastClockTime; }

// An entry's number has at most 18 digits; a generation counts saves. Either, counted on by one,
// stays far from overflowing.
constexpr qint64 CountLimit = 1'000'000'000'000'000'000;

bool IsCount(qint64 count) { return count >= 0 && count < CountLimit; }

QString Ranges(const QList<QPair<qint64, qint64>>& ranges)
{
    QStringList texts;
    // A single missing entry is written with both ends, so entries 4 to 6 and entry 9 give "4-6
    // 9-9".
    for (const auto& range : ranges)
        texts.append(QString::number(range.first) + "-" + QString::number(range.second));
    return texts.join(' ');
}

QList<QPair<qint64, qint64>> ParseRanges(const QString& text)
{
    QList<QPair<qint64, qint64>> ranges;
    for (const QString& range : text.split(' ', Qt::SkipEmptyParts))
        ranges.append({range.section('-', 0, 0).toLongLong(), range.section('-', 1).toLongLong()});
    return ranges;
}

QString Body(const TrailHead& head)
{
    QString body = QString("sequence=%1\nseal=%2\ngeneration=%3\nlast=%4\nlatest=%5\n")
                       .arg(head.sequence)
                       .arg(QString::fromLatin1(head.seal))
                       .arg(head.generation)
                       .arg(head.lastTime)
                       .arg(head.latestTime);
    // The pending lines stand in the file just while a write is announced; where one is absent,
    // Read leaves the field at its default.
    if (!head.pendingFile.isEmpty())
        body += QString("pending=%1 %2\n").arg(head.pendingSize).arg(head.pendingFile);
    if (head.pendingGeneration != 0)
        body += QString("pendingGeneration=%1\n").arg(head.pendingGeneration);
    return body + "accepted=" + head.accepted.join(' ') + "\ngaps=" + Ranges(head.gaps) + "\n";
}

void Take(TrailHead& head, const QString& key, const QString& value)
{
    if (key == QLatin1String("sequence"))
        head.sequence = value.toLongLong();
    else if (key == QLatin1String("seal"))
        head.seal = value.toLatin1();
    else if (key == QLatin1String("generation"))
        head.generation = value.toLongLong();
    else if (key == QLatin1String("last"))
        head.lastTime = value.toLongLong();
    else if (key == QLatin1String("latest"))
        head.latestTime = value.toLongLong();
    else if (key == QLatin1String("pending")) {
        head.pendingSize = value.section(' ', 0, 0).toLongLong();
        // Everything after the first space is the name, so a name with spaces comes back whole.
        head.pendingFile = value.section(' ', 1);
    } else if (key == QLatin1String("pendingGeneration"))
        head.pendingGeneration = value.toLongLong();
    else if (key == QLatin1String("accepted"))
        head.accepted = value.split(' ', Qt::SkipEmptyParts);
    else if (key == QLatin1String("gaps"))
        head.gaps = ParseRanges(value);
}

std::optional<TrailHead> Refuse(QString* problem, const QString& reason)
{
    if (problem)
        *problem = reason;
    return std::nullopt;
}

} // namespace

bool TrailHead::IsAccepted(qint64 first, qint64 last) const
{
    // One accepted range must cover the whole gap: 4-6 covers 5 to 6 but not 5 to 8, even with 7-8
    // accepted beside it.
    for (const auto& gap : gaps) {
        if (gap.first <= first && last <= gap.second)
            return true;
    }
    return false;
}

// The tag is checked before anything of the file is taken.
std::optional<TrailHead> TrailHead::Read(const QString& path, QString* problem)
{
    // An empty reason tells a head that is not there from one that is refused. A link counts as
    // there even when its target is missing.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return Refuse(problem, QString());
    QString error;
    const std::optional<QByteArray> bytes = RegularFile::Read(path, MaxHeadBytes, &error);
    if (!bytes)
        return Refuse(problem, "cannot be read (" + error + ")");
    // The last prefix is the tag's. It must start a line, and the bytes before it, newline
    // included, are the body the tag covers.
    const qsizetype tagLine = bytes->lastIndexOf(Integrity::TagPrefix.toLatin1());
    if (tagLine <= 0 || bytes->at(tagLine - 1) != '\n')
        return Refuse(problem, QStringLiteral("changed outside the program"));
    const QByteArray body = bytes->left(tagLine);
    const QByteArray tag = QByteArray::fromHex(bytes->mid(tagLine + Integrity::TagPrefix.size()).trimmed());
    if (!Integrity::TagMatches(body, tag))
        return Refuse(problem, QStringLiteral("changed outside the program"));
    TrailHead head;
    // The value is all that follows the first '=', so a further '=' within it is kept.
    for (const QString& line : QString::fromUtf8(body).split('\n', Qt::SkipEmptyParts))
        Take(head, line.section('=', 0, 0), line.section('=', 1));
    if (!IsClockTime(head.lastTime) || !IsClockTime(head.latestTime))
        return Refuse(problem, QStringLiteral("holds a time outside the years 1 to 9999"));
    // A sequence below 0, which stands for no head, is thus never taken from a file.
    if (!IsCount(head.sequence) || !IsCount(head.generation) || !IsCount(head.pendingGeneration))
        return Refuse(problem, QStringLiteral("holds a count no trail reaches"));
    return head;
}

bool TrailHead::Write(const QString& path, QString* error, QFileDevice::Permissions permissions) const
{
    const QByteArray body = Body(*this).toUtf8();
    const QByteArray tag = Integrity::Tag(body);
    // Without a usable key nothing is written, so a head already in place stays as it was.
    if (tag.isEmpty()) {
        if (error)
            *error = QStringLiteral("no integrity key");
        return false;
    }
    return RegularFile::Write(path, body + Integrity::TagPrefix.toLatin1() + tag.toHex() + "\n", error, permissions);
}
