#include "audittext.h"

#include "integrity.h"

#include <QDir>
#include <QRegularExpression>

#include <optional>

namespace AuditText {

namespace {

constexpr qsizetype SealDigits = 64;
constexpr qsizetype MaxSequenceDigits = 18;

// The number of a seal line "#<number> <64 digits>", 0 for any other line.
qint64 SealLineNumber(QByteArrayView line)
{
    if (line.size() < 3 + SealDigits || line[0] != '#')
        return 0;
    const qsizetype blank = line.indexOf(' ');
    if (blank < 2 || blank > 1 + MaxSequenceDigits || line.size() != blank + 1 + SealDigits)
        return 0;
    for (const char c : line.sliced(blank + 1)) {
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f'))
            return 0;
    }
    qint64 number = 0;
    for (const char c : line.sliced(1, blank - 1)) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Lines of a file: where one starts, where it ends (its line feed, or the end of the file) and
// where the next one starts (past the end of the file for the last one).
struct Line
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype next = 0;
    bool terminated = false;
};

Line LineAt(const QByteArray& bytes, qsizetype start)
{
    const qsizetype feed = bytes.indexOf('\n', start);
    if (feed < 0)
        return {start, bytes.size(), bytes.size() + 1, false};
    return {start, feed, feed + 1, true};
}

QByteArrayView View(const QByteArray& bytes, const Line& line)
{
    return QByteArrayView(bytes).sliced(line.start, line.end - line.start);
}

// The entry that starts at start: header, message, seal line, empty line, each ended by a line
// feed.
std::optional<Item> EntryAt(const QByteArray& bytes, qsizetype start, qsizetype* next)
{
    Line lines[4];
    qsizetype at = start;
    for (Line& line : lines) {
        if (at > bytes.size() - 1)
            return std::nullopt;
        line = LineAt(bytes, at);
        if (!line.terminated)
            return std::nullopt;
        at = line.next;
    }
    const qint64 sequence = SealLineNumber(View(bytes, lines[2]));
    if (sequence <= 0 || lines[3].end != lines[3].start)
        return std::nullopt;
    Item item;
    item.sequence = sequence;
    item.header = View(bytes, lines[0]).toByteArray();
    item.message = View(bytes, lines[1]).toByteArray();
    item.seal = View(bytes, lines[2]).last(SealDigits).toByteArray();
    item.text = bytes.mid(start, lines[2].end - start);
    *next = lines[3].next;
    return item;
}

} // namespace

QString FileName(const QDate& day)
{
    return ".QuorvManagerAudit-" + day.toString(QStringLiteral("yyMMdd")) + ".txt";
}

bool IsDayFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.QuorvManagerAudit-[0-9]{6}\\.txt$"));
    return pattern.match(name).hasMatch();
}

QStringList FilesIn(const QString& folder)
{
    QStringList days;
    const QStringList names = QDir(folder).entryList({".QuorvManagerAudit-*.txt"},
                                                     QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (IsDayFileName(name))
            days.append(name);
    }
    return days;
}

QString UserText(const QString& firstName, const QString& lastName, const QString& login)
{
    const QString names = (firstName + " " + lastName).trimmed();
    return (names.isEmpty() ? QString() : names + " ") + "(" + login + ")";
}

// The offset keeps entries of workstations in other zones, and of both sides of a daylight
// saving change, in their true order for people who read them.
QString TimeText(const QDateTime& time)
{
    const int offset = time.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    const QString zone = QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return time.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + " " + zone;
}

QString Header(const QDateTime& time, const QString& user) { return TimeText(time) + " - User: " + user + "\n"; }

QString EscapeMessage(const QString& message)
{
    QString escaped;
    escaped.reserve(message.size());
    for (const QChar c : message) {
        if (c == '\\')
            escaped += QLatin1String("\\\\");
        else if (c == '\n')
            escaped += QLatin1String("\\n");
        else if (c == '\r')
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString UnescapeMessage(const QString& escaped)
{
    QString message;
    message.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        if (c != '\\' || i + 1 == escaped.size()) {
            message += c;
            continue;
        }
        const QChar next = escaped[++i];
        message += next == 'n' ? QChar('\n') : next == 'r' ? QChar('\r') : next;
    }
    return message;
}

// Every seal names its day's file, so that no day's entries pass for another day's.
QByteArray Seal(const QString& fileName, qint64 sequence, const QByteArray& previous, const QByteArray& header,
                const QByteArray& message)
{
    const QByteArray sealed = fileName.toUtf8() + '\n' + QByteArray::number(sequence) + '\n' + previous + '\n'
        + header + '\n' + message;
    return Integrity::Tag(sealed).toHex();
}

QString SealedEntry(const QString& fileName, qint64 sequence, const QByteArray& previous, const QDateTime& time,
                    const QString& user, const QString& message)
{
    const QByteArray header = Header(time, user).chopped(1).toUtf8();
    const QByteArray escaped = EscapeMessage(message).toUtf8();
    const QByteArray seal = Seal(fileName, sequence, previous, header, escaped);
    return QString::fromUtf8(header + '\n' + escaped + "\n#" + QByteArray::number(sequence) + ' ' + seal + "\n\n");
}

bool HasSeal(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^#([0-9]+ )?[0-9a-f]{64}$"),
                                         QRegularExpression::MultilineOption);
    return line.match(text).hasMatch();
}

QString WithoutSeals(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^#[0-9]+ [0-9a-f]{64}\n"),
                                         QRegularExpression::MultilineOption);
    QString shown = text;
    return shown.remove(line);
}

// Each entry is found where its four lines are; whatever lies between entries is stray text,
// one piece from one entry to the next.
QList<Item> ParseDay(const QByteArray& bytes)
{
    QList<Item> items;
    qsizetype stray = -1;
    const auto closeStray = [&](qsizetype end) {
        if (stray < 0)
            return;
        Item item;
        item.index = int(items.size());
        item.text = bytes.mid(stray, end - stray);
        if (item.text.endsWith('\n'))
            item.text.chop(1);
        items.append(item);
        stray = -1;
    };
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype next = 0;
        if (std::optional<Item> entry = EntryAt(bytes, at, &next)) {
            closeStray(at);
            entry->index = int(items.size());
            items.append(*entry);
            at = next;
            continue;
        }
        if (stray < 0)
            stray = at;
        at = LineAt(bytes, at).next;
    }
    closeStray(bytes.size());
    return items;
}

} // namespace AuditText
