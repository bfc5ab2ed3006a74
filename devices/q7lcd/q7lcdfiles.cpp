/*
 * Turns a q7Lcd sector and its samples into the bytes of a saved file and back, and derives
 * sectors for a new logger or from a template. Saving and parsing agree on one layout: the sector,
 * two bytes per counted sample, then the trailer, whose position follows from the record count
 * alone. Parsing therefore locates the trailer with the stored count before a reassessment window
 * may shorten it. The functions share no state; results are returned by value or through an output
 * argument.
 */
#include "q7lcdfiles.h"

#include "app/loggerrecord.h"
#include "devices/savedfile.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {

constexpr quint16 kErased = 0xFFFF;

// An erased first byte (0xFF) of a text reads as an empty text from here on.
void ClearErasedTexts(Q7LcdConfig& sector)
{
    for (quint8* first : {&sector.description.bytes[0], &sector.deviceName.bytes[0], &sector.serial.bytes[0]}) {
        if (*first == 0xFF)
            *first = 0;
    }
}

// The sector then describes only the window; sample i of the window keeps its true time.
void ApplyWindow(Q7LcdConfig& sector)
{
    const quint16 first = sector.reassessmentStart;
    const quint16 last = sector.reassessmentStop;
    const qint64 interval = sector.interval;
    // With first 10, last 19 and an interval of 60 s, the start moves on by 600 s, the count
    // becomes 10 and the end lies 540 s after the new start.
    const QDateTime start = sector.firstSampleTime.Get().addSecs(first * interval);
    sector.recordCount = quint16(last - first + 1);
    sector.firstSampleTime.Set(start);
    sector.endTime.Set(start.addSecs((last - first) * interval));
}

// The window (bytes 276-283) can be applied: its flags and ends not erased, start before stop,
// and stop inside the recording, so that it never reaches into the bytes after the samples.
bool IsWindowValid(const Q7LcdConfig& sector)
{
    // The flags count as erased only when all four bytes 276-279 are 0xFF.
    const bool flagsErased = sector.reassessmentFlags == 0xFF
        && std::all_of(sector.unused277.begin(), sector.unused277.end(), [](quint8 b) { return b == 0xFF; });
    const quint16 start = sector.reassessmentStart;
    const quint16 stop = sector.reassessmentStop;
    return !flagsErased && start != kErased && stop != kErased && stop != 0 && start < stop
        && stop < sector.recordCount;
}

} // namespace

QByteArray BuildQ7LcdSavedFile(const Q7LcdConfig& sector, const QByteArray& raw, const QDateTime& readTime,
                               const QString& note)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.writeRawData(reinterpret_cast<const char*>(BytesOf(sector)), Q7LcdConfig::Size);
    for (qsizetype i = 0; i < sector.recordCount; ++i) {
        // Offsets count from the start of raw, sector included: with 515 bytes, sample 0 (512-513)
        // is copied and sample 1 (514-515) is written as erased.
        const qsizetype at = Q7LcdConfig::SampleOffset + 2 * i;
        out << qint16(at + 2 <= raw.size() ? GetU16BE(raw.constData() + at) : kErased);
    }
    WriteSavedTrailer(out, readTime, note);
    return file;
}

// The output is assigned only at the end, so a rejected file leaves it untouched.
bool ParseQ7LcdSavedFile(const QByteArray& bytes, bool whole, Q7LcdSavedFile* file)
{
    if (bytes.size() < Q7LcdConfig::Size)
        return false;
    Q7LcdSavedFile parsed;
    parsed.sector = LayoutFrom<Q7LcdConfig>(bytes);
    Q7LcdConfig& sector = parsed.sector;
    const qsizetype trailerAt = Q7LcdConfig::SampleOffset + 2 * qsizetype(sector.recordCount);
    if (bytes.size() < trailerAt || !ReadSavedTrailer(bytes, trailerAt, &parsed.readTime, &parsed.note, {},
                                                      &parsed.loggerMemory, sector.LoggerFileSize(bytes.size())))
        return false;

    ClearErasedTexts(sector);
    // Taken before ApplyWindow overwrites these three fields.
    parsed.fullCount = sector.recordCount;
    parsed.fullStart = sector.firstSampleTime.Get();
    parsed.fullEnd = sector.endTime.Get();
    if (sector.pdf.graphHeight == 0)
        sector.pdf.graphHeight = 312;
    // An invalid window is cleared even when whole is true; a valid one that is switched off stays
    // in the sector unapplied.
    if (!IsWindowValid(sector))
        sector.ClearWindow();
    else if (!whole && sector.WindowOn())
        ApplyWindow(sector);
    *file = parsed;
    return true;
}

Q7LcdConfig NewQ7LcdConfig(const AppSettings& settings, const QString& description)
{
    Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(QByteArray());
    sector.marker = SectorMarker;
    sector.type = DeviceTypeQ7Lcd;
    sector.version = 0x0101;
    sector.tripMax = 1;
    // 0x06 sets StartDelay and StopDelay, bit 0 of the second byte selects Fahrenheit, and 0x21
    // sets IntTempPage and StopButton.
    sector.status = {0x06, quint8(0x20 | (settings.modeCelsius ? 0 : 1)), 0x00, 0x21};
    sector.interval = 60;
    sector.activationEnergy = float(settings.mktActivationEvergy);
    sector.capacity = 20216;
    AlarmChannel& channel = sector.intTemp;
    channel.head = 1;
    channel.rangeLow = -40;
    channel.rangeHigh = 80;
    // Hundredths of a degree, unlike the range ends above: 3200 is 32.00 °C.
    const qint16 levels[AlarmLevelCount] = {3200, 3000, 2000, 1800};
    for (int level = 0; level < AlarmLevelCount; ++level) {
        channel.alarm[level] = levels[level];
        channel.alarmDelay[level] = 1;
        channel.alarmTotal[level] = 1;
    }
    // Sets the NewConfig bit.
    channel.alarmEnable = 0x80;
    sector.deviceName.SetText("q7LcdSu");
    sector.serial.SetText("00000000");
    sector.description.SetText(description.left(32));
    sector.battery = 290;
    return sector;
}

Q7LcdConfig MergeQ7LcdTemplate(const Q7LcdConfig& logger, const Q7LcdConfig& templ)
{
    Q7LcdConfig sector = templ;
    sector.marker = logger.marker;
    sector.type = logger.type;
    sector.version = logger.version;
    sector.versionLetter = logger.versionLetter;
    // A logger without a serial of its own takes the template's.
    if (!logger.serial.Text().endsWith("000000"))
        sector.serial = logger.serial;
    // The masks are complementary: DefaultCoefficients (bit 7) stays the logger's, matching the
    // coefficients copied below, while RawData (bit 6) comes from the template.
    sector.intTemp.alarmStatus = quint8((logger.intTemp.alarmStatus & 0xB0) | (templ.intTemp.alarmStatus & 0x4F));
    sector.intTemp.alarmEnable = quint8((logger.intTemp.alarmEnable & 0x40) | (templ.intTemp.alarmEnable & 0xBF));
    sector.calibCoef = logger.calibCoef;
    // The memory is the logger's hardware, whatever the template's logger had.
    sector.capacity = logger.capacity;
    // The template's count and window indexes refer to its own samples, which are not taken over.
    sector.recordCount = 0;
    sector.ClearWindow();
    return sector;
}
