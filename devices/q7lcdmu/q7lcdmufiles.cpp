#include "q7lcdmufiles.h"

#include "q7lcdmudecode.h"

#include "app/loggerrecord.h"
#include "devices/plausibility.h"
#include "devices/savedfile.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {

using namespace Q7LcdMuBit;

constexpr quint16 kErased = 0xFFFF;
constexpr quint16 kGraphHeight = 312; // points, the first page's plot
constexpr quint8 kKeptEnableBits = 0x60; // statement of accuracy, calibration mark
constexpr quint8 kKeptStatusBits = 0xB0; // calibration marks, coefficients valid

// An erased first byte (0xFF) of a text reads as an empty text from here on.
void ClearErasedTexts(Q7LcdMuConfig& sector)
{
    for (quint8* first : {&sector.strDeviceDescription.bytes[0], &sector.strDeviceName.bytes[0],
                          &sector.strDeviceSerial.bytes[0]}) {
        if (*first == 0xFF)
            *first = 0;
    }
}

// A model named for light: "L", not "EL".
bool IsLightModel(const Q7LcdMuConfig& sector)
{
    const QString name = sector.strDeviceName.Text();
    return name.endsWith('L') && !name.endsWith(QLatin1String("EL"));
}

// The annotations after the note: their count, then text, x and y of each, which end the file.
// A count beyond the limit (or negative) means no annotations and nothing after it is read; with
// something after it, that reading is only taken when no reading ends the file exactly, so that
// it cannot hide a read time.
bool ReadNotes(QDataStream& in, bool lenient, Q7LcdMuNotes* notes)
{
    *notes = Q7LcdMuNotes();
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (count < 0 || count > Q7LcdMuNotes::MaxCount)
        return lenient || in.atEnd();
    for (qint32 i = 0; i < count; ++i) {
        QString text;
        double x = 0.0;
        double y = 0.0;
        in >> text >> x >> y;
        notes->texts.append(text);
        notes->x.append(x);
        notes->y.append(y);
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

// The bytes of an older logger's sector past byte 512 that the program fills in a copy, where the
// logger keeps its first samples: the humidity block's figures, alarm settings and coefficients,
// the ring's place and the battery level.
struct HeadField
{
    qsizetype from;
    qsizetype count;
};
constexpr qsizetype kHum = offsetof(Q7LcdMuConfig, intHum);
constexpr HeadField kFilledInHead[] = {
    {kHum + offsetof(AlarmChannel, lastValue), 2},
    {kHum + offsetof(AlarmChannel, minValue), offsetof(AlarmChannel, alarm) - offsetof(AlarmChannel, minValue)},
    {kHum + offsetof(AlarmChannel, alarm), sizeof(AlarmChannel) - offsetof(AlarmChannel, alarm)},
    {offsetof(Q7LcdMuConfig, humCalibCoef), sizeof(CalibCoefficients)},
    {offsetof(Q7LcdMuConfig, recNbLoop), 2},
    {offsetof(Q7LcdMuConfig, battLevel), 1},
    {offsetof(Q7LcdMuConfig, nbLoop), 2},
};

bool FilledInHead(qsizetype at)
{
    return std::any_of(std::begin(kFilledInHead), std::end(kFilledInHead),
                       [at](const HeadField& f) { return at >= f.from && at < f.from + f.count; });
}

// How the words from byte 1024 repeat those from byte 512, over the counted words both places
// hold up to byte 928, but for the bytes the program fills there.
enum class HeadRepeat { No, Unwritten, Written };

HeadRepeat RepeatOfHead(const QByteArray& bytes, qsizetype countBytes)
{
    constexpr qsizetype from = Q7LcdMuConfig::OlderSampleOffset;
    constexpr qsizetype copied = Q7LcdMuConfig::HeadSize;
    const qsizetype span = std::min({countBytes, Q7LcdMuConfig::Size - from, bytes.size() - copied});
    bool written = false;
    for (qsizetype i = 0; i < span; ++i) {
        if (FilledInHead(from + i))
            continue;
        if (bytes[from + i] != bytes[copied + i])
            return HeadRepeat::No;
        written = written || quint8(bytes[from + i]) != 0xFF;
    }
    return written ? HeadRepeat::Written : HeadRepeat::Unwritten;
}

// What a file of a logger before 2.76 is: its own data file (or a plain copy of it) or the
// program's copy, told by what only one of them holds. The logger records its words from byte
// 512, over the last of the sector, and fills its memory to the end of the file; the program's
// copy holds the sector, erased bytes up to 1024 and the counted words from there, then its
// trailer, or nothing where it was cut short. So the copy repeats from byte 1024 the first words
// its head holds from 512, but for the bytes the program fills there, where the logger's file
// holds its words 256 on, and only the logger's file holds words in bytes 928 to 1023. Where the
// words compared are all unwritten (or none), the copy's trailer, or the logger file's size where
// neither is there, tells them apart; past the 208 words the head holds, nothing does.
Q7LcdMuFileKind OlderFileKind(const QByteArray& bytes)
{
    constexpr qsizetype padding = Q7LcdMuConfig::HeadSize - Q7LcdMuConfig::Size;
    const Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(bytes);
    const qsizetype countBytes = 2 * qsizetype(sector.nbRec);
    const qsizetype wordsEnd = Q7LcdMuConfig::HeadSize + countBytes;
    if (!IsErased(bytes.mid(Q7LcdMuConfig::Size, padding)))
        return {true, false};
    const auto notes = [](QDataStream& in) {
        Q7LcdMuNotes read;
        return ReadNotes(in, false, &read);
    };
    if (bytes.size() > wordsEnd && IsWrittenTrailer(bytes, wordsEnd, notes))
        return {false, false};
    switch (RepeatOfHead(bytes, countBytes)) {
    case HeadRepeat::No:
        return {true, false};
    case HeadRepeat::Written:
        return {false, false};
    case HeadRepeat::Unwritten:
        break;
    }
    if (bytes.size() > wordsEnd)
        return {true, false};
    return {sector.LoggerFileSize(bytes.size()), sector.nbRec > Q7LcdMuConfig::OlderWordsInHead};
}

} // namespace

// A saved file holds its samples after the 1024-byte head whatever the firmware.
QByteArray Q7LcdMuSamplesAsRecorded(const QByteArray& savedFile, const Q7LcdMuConfig& sector)
{
    const qsizetype offset = sector.SampleOffset();
    if (offset == Q7LcdMuConfig::HeadSize)
        return savedFile;
    return savedFile.left(offset) + savedFile.mid(Q7LcdMuConfig::HeadSize);
}

void PutFirstWordsInHead(Q7LcdMuConfig& sector, const QByteArray& words)
{
    const qsizetype from = sector.SampleOffset();
    if (from >= Q7LcdMuConfig::Size)
        return;
    QByteArray bytes = LayoutBytes(sector);
    const qsizetype count = qMin(words.size(), Q7LcdMuConfig::Size - from);
    bytes.replace(from, count, words.left(count));
    sector = LayoutFrom<Q7LcdMuConfig>(bytes);
}

QByteArray Q7LcdMuWords(const QByteArray& raw, qsizetype offset, qsizetype count)
{
    QByteArray words;
    words.reserve(2 * count);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = offset + 2 * i;
        const quint16 word = at >= 0 && at + 2 <= raw.size() ? GetU16BE(raw.constData() + at) : kErased;
        words.append(char(word >> 8));
        words.append(char(word & 0xFF));
    }
    return words;
}

QByteArray BuildQ7LcdMuSavedFile(const Q7LcdMuConfig& sector, const QByteArray& words, const QDateTime& readTime,
                                 const QString& note, const Q7LcdMuNotes& notes)
{
    QByteArray file = LayoutBytes(sector);
    file.append(Q7LcdMuConfig::HeadSize - Q7LcdMuConfig::Size, char(0xFF));
    file.append(words);
    QDataStream out(&file, QIODevice::WriteOnly | QIODevice::Append);
    WriteSavedTrailer(out, readTime, note);
    const qint32 count = qint32(qMin<qsizetype>(notes.texts.size(), Q7LcdMuNotes::MaxCount));
    out << count;
    for (qint32 i = 0; i < count; ++i)
        out << notes.texts.at(i) << notes.x.value(i) << notes.y.value(i);
    return file;
}

namespace {

// The sector of a parsed file as every road reads it: erased texts empty, the whole recording
// kept, the last sample dated, the window applied unless ignored.
void ReadSavedSector(Q7LcdMuSavedFile& parsed, bool ignoreWindow)
{
    Q7LcdMuConfig& sector = parsed.sector;
    ClearErasedTexts(sector);
    parsed.fullCount = sector.nbRec;
    parsed.fullStart = sector.firstRecTime.Get();
    parsed.fullEnd = sector.lastRecTime.Get();
    if (ComputeQ7LcdMuLastRecordTime(sector))
        parsed.fullEnd = sector.lastRecTime.Get();
    if (sector.pdf.graphHeight == 0)
        sector.pdf.graphHeight = kGraphHeight;
    if (!IsQ7LcdMuWindowValid(sector))
        sector.ClearWindow();
    else if (!ignoreWindow && sector.WindowOn())
        ApplyQ7LcdMuWindow(sector);
    ComputeQ7LcdMuBatteryLevel(sector);
}

} // namespace

bool ParseQ7LcdMuSavedFile(const QByteArray& bytes, bool ignoreWindow, Q7LcdMuSavedFile* file)
{
    if (bytes.size() < Q7LcdMuConfig::Size)
        return false;
    Q7LcdMuSavedFile parsed;
    parsed.sector = LayoutFrom<Q7LcdMuConfig>(bytes);
    const qsizetype trailerAt = Q7LcdMuConfig::HeadSize + 2 * qsizetype(parsed.sector.nbRec);
    Q7LcdMuNotes notes;
    bool lenient = false;
    const auto readNotes = [&](QDataStream& in) { return ReadNotes(in, lenient, &notes); };
    if (bytes.size() < trailerAt)
        return false;
    const bool loggerFileSize = parsed.sector.LoggerFileSize(bytes.size());
    if (!ReadSavedTrailer(bytes, trailerAt, &parsed.readTime, &parsed.note, readNotes, &parsed.loggerMemory,
                          loggerFileSize)) {
        lenient = true;
        if (!ReadSavedTrailer(bytes, trailerAt, &parsed.readTime, &parsed.note, readNotes, &parsed.loggerMemory,
                              loggerFileSize))
            return false;
    }
    parsed.notes = notes;
    ReadSavedSector(parsed, ignoreWindow);
    *file = parsed;
    return true;
}

bool ParseQ7LcdMuLoggerFile(const QByteArray& bytes, bool ignoreWindow, Q7LcdMuSavedFile* file)
{
    if (bytes.size() < Q7LcdMuConfig::Size)
        return false;
    Q7LcdMuSavedFile parsed;
    parsed.sector = LayoutFrom<Q7LcdMuConfig>(bytes);
    const qsizetype wordsEnd = Q7LcdMuConfig::HeadSize + 2 * qsizetype(parsed.sector.nbRec);
    if (bytes.size() < wordsEnd)
        return false;
    parsed.loggerMemory = bytes.size() > wordsEnd;
    ReadSavedSector(parsed, ignoreWindow);
    *file = parsed;
    return true;
}

QByteArray Q7LcdMuSavedLayout(const QByteArray& bytes, Q7LcdMuFileKind* kind)
{
    if (kind)
        *kind = {};
    if (bytes.size() < Q7LcdMuConfig::Size)
        return bytes;
    const Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(bytes);
    const qsizetype from = sector.SampleOffset();
    if (from == Q7LcdMuConfig::HeadSize)
        return bytes;
    constexpr qsizetype padding = Q7LcdMuConfig::HeadSize - Q7LcdMuConfig::Size;
    const Q7LcdMuFileKind told = OlderFileKind(bytes);
    if (kind)
        *kind = told;
    if (!told.loggerFile)
        return bytes;
    return bytes.left(Q7LcdMuConfig::Size) + QByteArray(padding, char(0xFF)) + bytes.mid(from);
}

bool IsQ7LcdMuWindowValid(const Q7LcdMuConfig& sector)
{
    const quint16 start = sector.reassessmentStart;
    const quint16 end = sector.reassessmentEnd;
    const int words = sector.WordsPerRecord();
    const qsizetype records = words == 0 ? 0 : sector.nbRec / words;
    const bool erased = GetU32LE(BytesOf(sector) + offsetof(Q7LcdMuConfig, status2)) == 0xFFFFFFFF;
    return !erased && start != kErased && end != kErased && end != 0 && start < end && end < records;
}

void ApplyQ7LcdMuWindow(Q7LcdMuConfig& sector)
{
    const quint16 first = sector.reassessmentStart;
    const quint16 last = sector.reassessmentEnd;
    const qint64 interval = sector.interval;
    sector.nbRec = quint16(sector.WordsPerRecord() * (last - first + 1));
    const QDateTime start = sector.firstRecTime.Get().addSecs(first * interval);
    sector.firstRecTime.Set(start);
    sector.lastRecTime.Set(start.addSecs((last - first) * interval));
}

void ConfigureLight(Q7LcdMuConfig& sector)
{
    if (IsLightModel(sector))
        SetBit(sector.status[3], LightChannel, true);
}

Q7LcdMuConfig NewQ7LcdMuConfig(const AppSettings& settings, const QString& model, const QString& description)
{
    Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(QByteArray());
    sector.marker = SectorMarker;
    sector.type = DeviceTypeQ7LcdMu;
    sector.version = 0x0101;
    sector.maxTrip = Q7LcdMuConfig::UnlimitedTrips;
    sector.status = {0x06, quint8(0x20 | (settings.modeCelsius ? 0 : 1)), 0x00, 0x21};
    if (model.endsWith('H')) {
        SetBit(sector.status[3], IntTempChannel, false);
        SetBit(sector.status[3], HumidityChannel, true);
    }
    sector.interval = 60;
    sector.mktEnergy = float(settings.mktActivationEvergy);
    sector.memSize = 0xADFF; // the bytes FF AD

    const qint16 temperatureLevels[AlarmLevelCount] = {3200, 3000, 2000, 1800};
    const qint16 humidityLevels[AlarmLevelCount] = {9000, 8000, 2000, 1000};
    const auto newChannel = [](AlarmChannel& channel, qint16 low, qint16 high, const qint16* levels) {
        channel.head.bytes[0] = quint8((channel.head.bytes[0] & 0xBF) | 0x04);
        channel.rangeLow = low;
        channel.rangeHigh = high;
        // Every delay of one sample; the cumulative delay of the lowest level not used.
        for (int level = 0; level < AlarmLevelCount; ++level) {
            channel.alarm[size_t(level)] = levels[level];
            channel.alarmDelay[size_t(level)] = 1;
            channel.alarmTotal[size_t(level)] = level == LevelEL ? 0 : 1;
        }
        channel.alarmEnable = 0x80;
    };
    newChannel(sector.intTemp, -40, 80, temperatureLevels);
    newChannel(sector.intHum, 0, 100, humidityLevels);

    sector.lcdMode = 0xFF;
    sector.lcdOptions = 0x23;
    sector.strDeviceName.SetText(model);
    ConfigureLight(sector);
    sector.strDeviceSerial.SetText("00000000");
    sector.strDeviceDescription.SetText(description);
    sector.vBatt = 290;
    return sector;
}

Q7LcdMuConfig MergeQ7LcdMuTemplate(const Q7LcdMuConfig& logger, const Q7LcdMuConfig& templ)
{
    Q7LcdMuConfig sector = templ;
    sector.marker = logger.marker;
    sector.type = logger.type;
    sector.version = logger.version;
    sector.versionLetter = logger.versionLetter;
    // A logger without a serial of its own takes the template's.
    if (!logger.strDeviceSerial.Text().endsWith(QLatin1String("000000")))
        sector.strDeviceSerial = logger.strDeviceSerial;
    const auto keep = [](quint8 mine, quint8 theirs, quint8 kept) { return quint8((mine & kept) | (theirs & ~kept)); };
    sector.intTemp.alarmEnable = keep(logger.intTemp.alarmEnable, templ.intTemp.alarmEnable, kKeptEnableBits);
    sector.intTemp.alarmStatus = keep(logger.intTemp.alarmStatus, templ.intTemp.alarmStatus, kKeptStatusBits);
    sector.intHum.alarmEnable = keep(logger.intHum.alarmEnable, templ.intHum.alarmEnable, kKeptEnableBits);
    sector.intHum.alarmStatus = keep(logger.intHum.alarmStatus, templ.intHum.alarmStatus, kKeptStatusBits);
    sector.calibCoef = logger.calibCoef;
    sector.humCalibCoef[0] = logger.humCalibCoef[0];
    sector.humCalibCoef[1] = logger.humCalibCoef[1];
    sector.calDate = logger.calDate;
    sector.calDue = logger.calDue;
    // The memory is the logger's hardware, whatever the template's logger had.
    sector.memSize = logger.memSize;
    if (logger.strDeviceName.Text().endsWith(QLatin1String("EL")))
        sector.calTable = logger.calTable;
    ConfigureLight(sector);
    sector.ClearWindow();
    sector.nbRec = 0;
    return sector;
}
