#include "trailhead.h"

#include "integrity.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr qint64 MaxHeadBytes = 1024 * 1024;

QString Body(const TrailHead& head)
{
    return QString("sequence=%1\nseal=%2\ngeneration=%3\naccepted=%4\n")
        .arg(head.sequence)
        .arg(head.seal)
        .arg(head.generation)
        .arg(head.accepted.join(','));
}

} // namespace

std::optional<TrailHead> TrailHead::Read(const QString& path)
{
    QFile file(path);
    if (file.size() > MaxHeadBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype tagLine = text.lastIndexOf(Integrity::TagPrefix);
    if (tagLine <= 0 || text[tagLine - 1] != '\n')
        return std::nullopt;
    const QString body = text.left(tagLine);
    const QByteArray tag = QByteArray::fromHex(text.mid(tagLine + Integrity::TagPrefix.size()).trimmed().toLatin1());
    if (!Integrity::TagMatches(body.toUtf8(), tag))
        return std::nullopt;
    TrailHead head;
    for (const QString& line : body.split('\n', Qt::SkipEmptyParts)) {
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        if (key == QLatin1String("sequence"))
            head.sequence = value.toLongLong();
        else if (key == QLatin1String("seal"))
            head.seal = value;
        else if (key == QLatin1String("generation"))
            head.generation = value.toLongLong();
        else if (key == QLatin1String("accepted"))
            head.accepted = value.split(',', Qt::SkipEmptyParts);
    }
    return head;
}

bool TrailHead::Write(const QString& path) const
{
    const QString body = Body(*this);
    const QByteArray tag = Integrity::Tag(body.toUtf8());
    if (tag.isEmpty())
        return false;
    const QByteArray bytes = (body + Integrity::TagPrefix + QString::fromLatin1(tag.toHex()) + "\n").toUtf8();
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
