/*
 * Builds and parses saved files as bytes and makes the sectors for new and template
 * configurations. The sector's record count fixes where the trailer lies, so building pads the
 * samples up to it and parsing looks for the trailer there before a window may shorten the count.
 * A parsed window changes only the sector, and the caller's bytes keep all the samples. Nothing is
 * handed out from a file that fails a check.
 */
#include "orikfiles.h"

#include "app/loggerrecord.h"
#include "devices/savedfile.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Erased flags have bit 0 set as well and would pass for a window that is on.
constexpr quint32 kErasedFlags = 0xFFFFFFFF;

void ClearErasedTexts(ORikConfig& sector)
{
    // Only the first byte is changed, which is enough for the text to read empty. The password is
    // not touched.
    for (quint8* first : {&sector.description.bytes[0], &sector.deviceName.bytes[0], &sector.serial.bytes[0]}) {
        if (*first == 0xFF)
            *first = 0;
    }
}

// Not erased, in order and inside the recording, so that the window never reaches into the
// bytes after the samples.
bool IsWindowValid(const ORikConfig& sector)
{
    // With 100 records, 10 to 99 is valid and 10 to 100 is not. A window spans at least two
    // samples, and its first may be 0.
    const quint16 first = sector.reassessmentStart;
    const quint16 last = sector.reassessmentStop;
    return sector.reassessmentFlags != kErasedFlags && first != kORikErased && last != kORikErased && last != 0
        && first < last && last < sector.recordCount;
}

// The sector then describes only the window: its records from the window's first on, each at its
// true time.
void ApplyWindow(ORikConfig& sector)
{
    const quint16 first = sector.reassessmentStart;
    const quint16 last = sector.reassessmentStop;
    // 64 bits wide, so that index times interval does not overflow.
    const qint64 interval = sector.interval;
    // For a window of 10 to 19 at 60 seconds, the start moves by 600 seconds, the count becomes 10
    // and the end lies 540 seconds after the new start. The window's indexes stay, because
    // decoding needs the first one to find the records in raw. A second call would move the start
    // again.
    const QDateTime start = sector.firstSampleTime.Get().addSecs(first * interval);
    sector.recordCount = quint16(last - first + 1);
    sector.firstSampleTime.Set(start);
    sector.endTime.Set(start.addSecs((last - first) * interval));
}

} // namespace

QByteArray BuildORikSavedFile(const ORikConfig& sector, const QByteArray& raw, const QDateTime& readTime,
                              const QString& note)
{
    QByteArray file(reinterpret_cast<const char*>(BytesOf(sector)), ORikConfig::Size);
    file.append(ORikConfig::SampleOffset - ORikConfig::Size, char(0xFF));
    const qsizetype records = ORikConfig::RecordSize * sector.recordCount;
    // mid returns fewer bytes when raw ends early. For 100 records with 90 held, 360 bytes are
    // copied and 40 erased ones follow.
    const QByteArray held = raw.mid(ORikConfig::SampleOffset, records);
    file.append(held);
    file.append(records - held.size(), char(0xFF));
    // Without Append the stream would start at byte 0 and write the trailer over the sector.
    QDataStream out(&file, QIODevice::WriteOnly | QIODevice::Append);
    WriteSavedTrailer(out, readTime, note);
    return file;
}

bool ParseORikSavedFile(const QByteArray& bytes, bool asStored, ORikSavedFile* file)
{
    if (bytes.size() < ORikConfig::Size)
        return false;
    ORikSavedFile parsed;
    parsed.sector = LayoutFrom<ORikConfig>(bytes);
    ORikConfig& sector = parsed.sector;
    // 100 records put the trailer at 1024 + 400 = 1424. This needs the count as stored, so it
    // comes before ApplyWindow.
    const qsizetype trailerAt = ORikConfig::SampleOffset + ORikConfig::RecordSize * qsizetype(sector.recordCount);
    if (bytes.size() < trailerAt || !ReadSavedTrailer(bytes, trailerAt, &parsed.readTime, &parsed.note, {},
                                                      &parsed.loggerMemory, sector.LoggerFileSize(bytes.size())))
        return false;

    ClearErasedTexts(sector);
    // Taken before the window is applied, which overwrites all three in the sector.
    parsed.fullCount = sector.recordCount;
    parsed.fullStart = sector.firstSampleTime.Get();
    parsed.fullEnd = sector.endTime.Get();
    if (!IsWindowValid(sector))
        sector.ClearWindow();
    else if (!asStored && sector.WindowOn())
        ApplyWindow(sector);
    *file = parsed;
    return true;
}

ORikConfig NewORikConfig(const AppSettings& settings, const QString& description)
{
    ORikConfig sector = LayoutFrom<ORikConfig>(QByteArray());
    sector.marker = SectorMarker;
    sector.type = DeviceTypeORik;
    sector.version = 0x0101;
    sector.tripMax = ORikConfig::UnlimitedTrips;
    // 0x06 sets StartDelay and StopDelay, the second byte Fahrenheit when chosen, and 0x21
    // IntTempPage and StopButton.
    sector.status = {0x06, quint8(settings.modeCelsius ? 0 : 1), 0x00, 0x21};
    sector.interval = 60;
    sector.activationEnergy = float(settings.mktActivationEvergy);
    // In hundredths of a degree: 32, 30, 20 and 18 °C. The range ends below are whole degrees.
    const qint16 levels[AlarmLevelCount] = {3200, 3000, 2000, 1800};
    for (AlarmChannel* channel : {&sector.intTemp, &sector.extTemp}) {
        channel->head = ORikConfig::ChannelHead;
        channel->rangeLow = -40;
        channel->rangeHigh = 80;
        for (int level = 0; level < AlarmLevelCount; ++level) {
            channel->alarm[size_t(level)] = levels[level];
            channel->alarmDelay[size_t(level)] = 1;
            channel->alarmTotal[size_t(level)] = 1;
        }
        channel->alarmEnable = 0x80;
    }
    sector.deviceName.SetText("uDek");
    // Ends in "000000", so MergeORikTemplate treats it as no serial of its own.
    sector.serial.SetText("00000000");
    sector.description.SetText(description);
    return sector;
}

ORikConfig MergeORikTemplate(const ORikConfig& logger, const ORikConfig& templ)
{
    // Starting from the template means that a field not put back below keeps the template's value.
    ORikConfig sector = templ;
    sector.marker = logger.marker;
    sector.type = logger.type;
    sector.version = logger.version;
    sector.versionLetter = logger.versionLetter;
    sector.tripNumber = logger.tripNumber;
    sector.tripMax = logger.tripMax;
    if (!logger.serial.Text().endsWith(QLatin1String("000000"))) {
        sector.deviceName = logger.deviceName;
        sector.serial = logger.serial;
    }
    // Only this bit comes from the logger; the rest of the alarm status stays the template's.
    SetBit(sector.intTemp.alarmStatus, ORikBit::Calibrated, TestBit(logger.intTemp.alarmStatus, ORikBit::Calibrated));
    sector.calibCoef = logger.calibCoef;
    // The memory is the logger's hardware, whatever the template's logger had.
    sector.capacity = logger.capacity;
    // A template may come from a recording, whose count and window would describe samples this
    // configuration does not have.
    sector.recordCount = 0;
    sector.ClearWindow();
    return sector;
}
