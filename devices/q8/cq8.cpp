/*
 * Recognises q8 files, loads one into the record as raw bytes and converts the block's times.
 * ReadSavedFile fills the record's block; Block and SetBlock turn it into the layout and back. The
 * record alone carries the data between these calls.
 */
#include "cq8.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>

namespace {

constexpr int kSecondsPerDay = 86400;

} // namespace

// The weekday in byte 5 is not read back: 24, 0, 15, 3, 10, 5, 30, 45 gives 2024-03-15 10:45:30.
QDateTime Q8Time::Get() const
{
    return QDateTime(QDate(2000 + bytes[0], bytes[3], bytes[2]), QTime(bytes[4], bytes[7], bytes[6]));
}

void Q8Time::Set(const QDateTime& dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    bytes = {quint8(date.year() - 2000), 0, quint8(date.day()), quint8(date.month()),
             quint8(time.hour()), quint8(date.dayOfWeek()), quint8(time.second()), quint8(time.minute())};
}

CQ8::CQ8(QObject* parent)
    : QObject(parent)
{
}

bool CQ8::IsQ8File(const QByteArray& head, qint64 size)
{
    // Both tests below read four bytes of head, so a shorter one has to be turned away first.
    if (head.size() < 4)
        return false;
    const bool marked = std::equal(Q8Config::Mark.begin(), Q8Config::Mark.end(), head.constBegin(),
                                   [](quint8 mark, char byte) { return mark == quint8(byte); });
    const bool typeWord = quint8(head[2]) == Q8Config::Mark[2] && quint8(head[3]) == Q8Config::Mark[3];
    return (marked && size <= Q8Config::Size) || (typeWord && size == Q8Config::Size);
}

bool CQ8::ReadSavedFile(QString path, LoggerRecord& record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    QByteArray block(Q8Config::Size, '\0');
    for (char& byte : block) {
        qint8 value = 0;
        in >> value;
        // Bytes not reached keep the zeros block was filled with, so even an empty file returns
        // true.
        if (in.status() != QDataStream::Ok)
            break;
        byte = char(value);
    }
    record.m_q8Config = block;
    return true;
}

Q8Time CQ8::EncodeTime(const QDateTime& dateTime)
{
    Q8Time time;
    time.Set(dateTime);
    return time;
}

// Month and day are ignored: 2002-01-01 01:00:30 gives 2 * 86400 + 3630 = 176430.
quint32 CQ8::DurationToSeconds(const QDateTime& duration)
{
    const QTime time = duration.time();
    return quint32(duration.date().year() % 100) * kSecondsPerDay + quint32(time.hour() * 3600 + time.minute() * 60
                                                                            + time.second());
}

// Returns a copy, so edits reach the record only through SetBlock.
Q8Config CQ8::Block(const LoggerRecord& record) { return LayoutFrom<Q8Config>(record.m_q8Config); }

void CQ8::SetBlock(LoggerRecord& record, const Q8Config& block) { record.m_q8Config = LayoutBytes(block); }
