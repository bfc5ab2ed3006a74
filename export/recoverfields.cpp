/*
 * Each function reaches the record's driver through a visitor that is handed either its raw bytes
 * or the driver itself, so one body serves every family. The count and start are read and written
 * in place in those bytes. RecoverExtentOf and RecoverRefusal only read the driver, measuring its
 * samples and checking its sector as it now stands, edits included.
 */
#include "recoverfields.h"

#include "app/devicetime.h"
#include "devices/driverdispatch.h"
#include "devices/sectorbytes.h"

namespace {

constexpr int kCountAt = 64;
constexpr int kStartAt = 48;

// Where the samples start in the driver's copy of the data file.
template <class Driver>
qsizetype SamplesAt(const Driver& driver)
{
    // This family's offset is asked of the loaded object, while the others have it as a constant
    // of their type.
    if constexpr (std::is_same_v<Driver, Cq7LcdMu>)
        return driver.Quorv.SampleOffset();
    else
        return Driver::LoggerConfig::SampleOffset;
}

} // namespace

bool HasRecoverFields(const LoggerRecord& record)
{
    return WithConfigBytes(record, [](quint8*, size_t) {});
}

quint16 ConfigRecordCount(const LoggerRecord& record)
{
    // Stays 0 when no driver supplies config bytes.
    quint16 count = 0;
    WithConfigBytes(record, [&](quint8* bytes, size_t) { count = GetU16LE(bytes + kCountAt); });
    return count;
}

void SetConfigRecordCount(LoggerRecord& record, quint16 count)
{
    WithRecordingBytes(record, [&](quint8* bytes, size_t) { SetU16LE(bytes + kCountAt, count); });
}

QDateTime ConfigStartTime(const LoggerRecord& record)
{
    // Stays an invalid date-time when no driver supplies config bytes.
    QDateTime start;
    WithConfigBytes(record, [&](quint8* bytes, size_t) { start = DecodeDeviceTime(bytes + kStartAt); });
    return start;
}

void SetConfigStartTime(LoggerRecord& record, const QDateTime& start)
{
    const DeviceDateTime encoded = EncodeDeviceTime(start);
    WithRecordingBytes(record, [&](quint8* bytes, size_t) { std::copy(encoded.begin(), encoded.end(), bytes + kStartAt); });
    // The whole recording now starts there: the reassessment window counts from it.
    WithDriver(record, [&](auto& driver) { driver.m_fullStart = start; });
}

RecoverExtent RecoverExtentOf(const LoggerRecord& record)
{
    RecoverExtent extent;
    WithDriver(record, [&](const auto& driver) {
        extent = RecoverCount(driver.Quorv, driver.m_raw, driver.m_countBeforeTrailer);
    });
    return extent;
}

QString RecoverRefusal(const LoggerRecord& record)
{
    QString refusal;
    WithDriver(record, [&](const auto& driver) {
        const auto sector = SavedSector(driver);
        refusal = CheckRecording(sector, driver.m_raw, SamplesAt(driver)).refusal;
        // Only this family has the ring check, and an earlier refusal is kept over it.
        if constexpr (std::is_same_v<std::decay_t<decltype(driver)>, Cq7LcdMu>) {
            if (refusal.isEmpty())
                refusal = Cq7LcdMu::RingStartFault(sector);
        }
    });
    return refusal;
}

bool ParseRecoverCount(const QString& text, quint16 held, quint16* count, bool* limited)
{
    bool number = false;
    const qlonglong typed = text.trimmed().toLongLong(&number);
    // Text beyond 64 bits fails here too, leaving count and limited untouched. Clamping before the
    // cast prevents wrapping: 70000 typed with 500 held gives 500 and sets limited, not 4464.
    if (!number || typed <= 0)
        return false;
    *limited = typed > held;
    *count = quint16(qMin<qlonglong>(typed, held));
    return true;
}
