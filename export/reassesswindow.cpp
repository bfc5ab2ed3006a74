/*
 * Reads and writes a record's evaluation window in its configuration bytes, and converts between
 * sample indexes and times. A table searched by device type supplies the offsets that reading and
 * writing share. Both conversions count from RecordingStart, but only the one from time to index
 * is limited to the recording. ReassessRecord is a separate call that passes the record to its
 * driver.
 */
#include "reassesswindow.h"

#include "devices/driverdispatch.h"
#include "devices/sectorbytes.h"

namespace {

// Where each family keeps the window: the byte whose bit 0 enables it, the start and the stop
// (u16, least significant byte first).
struct WindowPlace
{
    quint16 type;
    int flag, start, stop;
};
// In each row stop is the highest offset; the size checks below rely on that.
constexpr WindowPlace kPlaces[] = {
    {DeviceTypeQ7Lcd, 276, 280, 282},
    {DeviceTypeQ7LcdMu, 248, 282, 284},
    {DeviceTypeQ7Mu, 756, 760, 762},
    {DeviceTypeORik, 528, 562, 564},
};

const WindowPlace* PlaceOf(quint16 type)
{
    for (const WindowPlace& place : kPlaces) {
        if (place.type == type)
            return &place;
    }
    return nullptr;
}

} // namespace

bool ReadWindow(const LoggerRecord& record, ReassessWindow* window)
{
    const WindowPlace* place = PlaceOf(record.m_type);
    return place && WithConfigBytes(record, [&](const quint8* bytes, size_t size) {
               // The stop value takes two bytes, so this one test also covers the flag and start.
               if (size_t(place->stop + 2) > size)
                   return;
               window->on = TestBit(bytes[place->flag], 0);
               window->start = GetU16LE(bytes + place->start);
               window->stop = GetU16LE(bytes + place->stop);
           });
}

bool WriteWindow(LoggerRecord& record, const ReassessWindow& window)
{
    const WindowPlace* place = PlaceOf(record.m_type);
    return place && WithRecordingBytes(record, [&](quint8* bytes, size_t size) {
               if (size_t(place->stop + 2) > size)
                   return;
               SetBit(bytes[place->flag], 0, window.on);
               SetU16LE(bytes + place->start, window.start);
               SetU16LE(bytes + place->stop, window.stop);
           });
}

quint16 LastSampleIndex(const LoggerRecord& record)
{
    const qint32 perRecord = qMax(1, record.m_wordsPerRecord);
    // 100 words at 2 per record give 49; an empty recording's -1 is raised to 0.
    return quint16(qBound(0, record.m_sampleCount / perRecord - 1, 0xFFFF));
}

QDateTime RecordingStart(const LoggerRecord& record)
{
    QDateTime start = record.m_start;
    WithDriver(record, [&](const auto& driver) {
        // The driver's full start wins when valid; otherwise the record's own start stands.
        if (driver.m_fullStart.isValid())
            start = driver.m_fullStart;
    });
    return start;
}

QDateTime TimeOfIndex(const LoggerRecord& record, quint16 index)
{
    return RecordingStart(record).addSecs(qint64(index) * record.m_interval);
}

quint16 IndexOfTime(const LoggerRecord& record, const QDateTime& time)
{
    const qint64 seconds = RecordingStart(record).secsTo(time);
    // The lower bound of 1 prevents division by zero; 150 s at a 60 s interval gives index 2.
    const qint64 index = seconds / qMax<qint64>(1, record.m_interval);
    return quint16(qBound<qint64>(0, index, LastSampleIndex(record)));
}

void ReassessRecord(LoggerRecord& record)
{
    WithDriver(record, [&](auto& driver) { ReassessInto(driver, record); });
}
