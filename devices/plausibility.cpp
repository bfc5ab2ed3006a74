#include "plausibility.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace {

// The Configure tab's interval editor ends at 99 days 23:59:59.
constexpr quint32 kLongestInterval = 100 * 86400;
// Device dates keep two year digits after 2000.
const QDateTime kEndOfDeviceDates(QDate(2100, 1, 1), QTime(0, 0));

// What a sector tells of its recording. room: the memory's capacity or, when larger, what the file
// has room for after its head (a logger's file is its whole memory). moments: the sampling
// moments from the first-sample time to the last one written, at most (counted in sample words
// where a family counts words).
struct RecordingShape
{
    QByteArray model;
    quint32 interval = 0; // seconds
    qint64 recorded = 0;
    qint64 room = 0;
    qint64 moments = 0;
    QDateTime firstSample;
};

bool IsModelName(const QByteArray& name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

QString ShapeFault(const RecordingShape& shape)
{
    if (!IsModelName(shape.model))
        return QCoreApplication::translate("Plausibility", "its device name is not the name of a logger model");
    if (shape.interval > kLongestInterval)
        return QCoreApplication::translate("Plausibility", "its sampling interval of %1 s is longer than 100 days")
            .arg(shape.interval);
    if (shape.recorded > shape.room)
        return QCoreApplication::translate("Plausibility", "it counts %1 samples in a memory of %2")
            .arg(shape.recorded)
            .arg(shape.room);
    if (shape.recorded == 0)
        return QString();
    if (shape.interval == 0)
        return QCoreApplication::translate("Plausibility", "it holds %1 samples without a sampling interval")
            .arg(shape.recorded);
    if (!shape.firstSample.isValid())
        return QCoreApplication::translate("Plausibility", "its first sample has no valid date");
    if (shape.firstSample.addSecs(shape.moments * shape.interval) >= kEndOfDeviceDates)
        return QCoreApplication::translate("Plausibility", "its samples would run past the year 2099");
    return QString();
}

template <class Sector>
RecordingShape ShapeOf(const Sector& sector, qint64 recorded, qint64 moments, qint64 held)
{
    RecordingShape shape;
    Sector copy = sector;
    shape.model = copy.ModelText().Bytes();
    shape.interval = sector.interval;
    shape.recorded = recorded;
    shape.room = qMax<qint64>(sector.Capacity(), held);
    shape.moments = moments;
    shape.firstSample = sector.FirstSampleTime().Get();
    return shape;
}

// The samples a file has room for after its head.
qint64 Held(qsizetype fileSize, qsizetype head, qsizetype sampleSize)
{
    return qMax<qint64>(0, (fileSize - head) / sampleSize);
}

} // namespace

QString SectorFault(const Q7LcdConfig& sector, qsizetype fileSize)
{
    const qint64 held = Held(fileSize, Q7LcdConfig::SampleOffset, 2);
    return ShapeFault(ShapeOf(sector, sector.recordCount, sector.recordCount, held));
}

QString SectorFault(const Q7LcdMuConfig& sector, qsizetype fileSize)
{
    // Once the ring has wrapped, the first sample kept lies as many words after the first-sample
    // time as the logger has written since.
    const qint64 written = sector.Wrapped() ? qint64(sector.nbLoop) * sector.memSize + sector.recNbLoop : 0;
    const qint64 held = Held(fileSize, sector.SampleOffset(), 2);
    return ShapeFault(ShapeOf(sector, sector.nbRec, sector.nbRec + written, held));
}

QString SectorFault(const Q7MuConfig& sector, qsizetype fileSize)
{
    const qint64 held = Held(fileSize, Q7MuConfig::SampleOffset, 2);
    return ShapeFault(ShapeOf(sector, sector.recordCount, sector.recordCount, held));
}

QString SectorFault(const ORikConfig& sector, qsizetype fileSize)
{
    const qint64 held = Held(fileSize, ORikConfig::SampleOffset, ORikConfig::RecordSize);
    return ShapeFault(ShapeOf(sector, sector.recordCount, sector.recordCount, held));
}

QString TooShortFault(qsizetype size, qsizetype sectorSize)
{
    return QCoreApplication::translate("Plausibility", "the file holds %1 bytes, fewer than its %2-byte configuration")
        .arg(size)
        .arg(sectorSize);
}
