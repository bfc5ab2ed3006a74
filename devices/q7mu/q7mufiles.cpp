#include "q7mufiles.h"

#include "q7mudecode.h"

#include "app/loggerrecord.h"
#include "devices/savedfile.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint16 kErased = 0xFFFF;
constexpr quint16 kFiguresFirmware = 0x0402; // older firmware keeps no statistics of its own
constexpr quint16 kDefaultGraphHeight = 312; // points
// A recording saved while the logger ran may hold a stale count this small.
constexpr quint16 kStaleCount = 3;

// An erased first byte (0xFF) of a text reads as an empty text from here on.
void ClearErasedTexts(Q7MuConfig& sector)
{
    for (quint8* first : {&sector.description.bytes[0], &sector.deviceName.bytes[0], &sector.serial.bytes[0]}) {
        if (*first == 0xFF)
            *first = 0;
    }
}

// Whether a logger's memory after its count ends in erased memory: it starts erased, or its
// words go on up to erased memory that lasts to its end.
bool EndsInErasedMemory(const QByteArray& memory)
{
    return memory.isEmpty() || quint8(memory.front()) == 0xFF || IsLoggerMemory(memory);
}

// The words of the whole records from the first sample up to the first record of erased memory
// (every word erased), never past end, where the samples stop. As in a drive read, a record with
// a word the logger left unwritten beside a written one is a sample, and the memory holds at least
// what the file has room for: a sector that says capacity 0 cuts nothing off.
quint16 CountWords(const QByteArray& bytes, qsizetype end, int wordsPerRecord)
{
    const qsizetype words = qMax(1, wordsPerRecord);
    const qsizetype held = qMax<qsizetype>(0, (end - Q7MuConfig::SampleOffset) / 2) / words;
    const qsizetype limit = qMin<qsizetype>(held, 0xFFFF / words);
    const auto erased = [&](qsizetype record) {
        for (qsizetype w = 0; w < words; ++w) {
            if (GetU16BE(bytes.constData() + Q7MuConfig::SampleOffset + 2 * (record * words + w)) != kErased)
                return false;
        }
        return true;
    };
    qsizetype records = 0;
    while (records < limit && !erased(records))
        ++records;
    return quint16(records * words);
}

// The window (bytes 756-763) can be applied: flag 0 or 1, its ends not erased, start before stop,
// and stop inside the recording, so that it never reaches into the bytes after the samples.
void CheckWindow(Q7MuConfig& sector)
{
    if (sector.reassessmentEnable >= 2)
        sector.reassessmentEnable = 0;
    const quint16 start = sector.reassessmentStart;
    const quint16 stop = sector.reassessmentStop;
    const int samples = sector.recordCount / LayoutOf(sector).wordsPerSample;
    if (start == kErased || stop == kErased || stop == 0 || start >= stop || stop >= samples)
        sector.ClearWindow();
}

} // namespace

void RenameOldSerial(Q7MuConfig& sector)
{
    const QByteArray serial = sector.serial.Bytes();
    if (serial.startsWith("LS"))
        sector.serial.SetBytes("1M" + serial.mid(2));
}

void KeepWholeRecords(Q7MuConfig& sector)
{
    sector.recordCount = quint16(sector.recordCount - sector.recordCount % LayoutOf(sector).wordsPerSample);
}

QByteArray BuildQ7MuSavedFile(const Q7MuConfig& sector, const QByteArray& raw, const QDateTime& readTime,
                              const QString& note)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.writeRawData(reinterpret_cast<const char*>(BytesOf(sector)), Q7MuConfig::Size);
    out.writeRawData(QByteArray(Q7MuConfig::SampleOffset - Q7MuConfig::Size, char(0xFF)).constData(),
                     int(Q7MuConfig::SampleOffset - Q7MuConfig::Size));
    for (qsizetype i = 0; i < sector.recordCount; ++i) {
        const qsizetype at = Q7MuConfig::SampleOffset + 2 * i;
        out << quint16(at + 2 <= raw.size() ? GetU16BE(raw.constData() + at) : kErased);
    }
    WriteSavedTrailer(out, readTime, note);
    return file;
}

bool ParseQ7MuSavedFile(const QByteArray& bytes, bool whole, Q7MuSavedFile* file)
{
    if (bytes.size() < Q7MuConfig::Size)
        return false;
    Q7MuSavedFile parsed;
    parsed.sector = LayoutFrom<Q7MuConfig>(bytes);
    Q7MuConfig& sector = parsed.sector;
    const qsizetype trailerAt = Q7MuConfig::SampleOffset + 2 * qsizetype(sector.recordCount);
    if (bytes.size() < trailerAt || !ReadSavedTrailer(bytes, trailerAt, &parsed.readTime, &parsed.note, {},
                                                      &parsed.loggerMemory, sector.LoggerFileSize(bytes.size())))
        return false;

    ClearErasedTexts(sector);
    KeepWholeRecords(sector);
    parsed.fullCount = sector.recordCount;
    parsed.fullStart = sector.firstSampleTime.Get();
    parsed.fullEnd = sector.endTime.Get();
    ComputeLastRecordTime(sector);
    // A stale count is counted again where the logger's memory follows it up to erased memory;
    // before a trailer, or the end of the file, the count is that of the words the file was saved
    // with: a word 0xFFFF among them can be a reading (-0.01 °C). Where an earlier recording's
    // words fill the memory after it, nothing tells where this one ends: the count stays, as the
    // drive read takes it.
    const quint8 modes = sector.status[0];
    if (sector.recordCount <= kStaleCount
        && (TestBit(modes, Q7MuBit::Recording) || TestBit(modes, Q7MuBit::KeepEndTime))) {
        if (parsed.loggerMemory && EndsInErasedMemory(bytes.mid(trailerAt))) {
            sector.recordCount = CountWords(bytes, bytes.size(), LayoutOf(sector).wordsPerSample);
            parsed.fullCount = sector.recordCount;
        }
        parsed.reassessNeeded = true;
    }
    if (sector.intTemp.maxValue == 0 && sector.version < kFiguresFirmware)
        parsed.reassessNeeded = true;
    RenameOldSerial(sector);
    if (sector.pdf.graphHeight == 0)
        sector.pdf.graphHeight = kDefaultGraphHeight;
    CheckWindow(sector);
    if (!whole && sector.WindowOn())
        ApplyLoopWindow(sector);
    ComputeBatteryLevel(sector);
    *file = parsed;
    return true;
}

Q7MuConfig NewQ7MuConfig(const QString& model, const AppSettings& settings, const QString& description)
{
    Q7MuConfig sector = LayoutFrom<Q7MuConfig>(QByteArray());
    const bool v5 = model.contains(QLatin1String("V5"));
    sector.marker = SectorMarker;
    sector.type = DeviceTypeQ7Mu;
    sector.version = v5 ? 0x0501 : 0x0101;
    sector.versionLetter = 'A';
    sector.tripMax = model.contains(QLatin1String("Mu")) ? Q7MuConfig::UnlimitedTrips : 1;
    // Start and stop delays on; one channel with the stop button, or temperature and humidity.
    sector.status = {0x06, quint8(settings.modeCelsius ? 0 : 1), 0x00, 0x21};
    if (model.endsWith('H')) {
        SetBit(sector.status[3], Q7MuBit::OneChannel, false);
        SetBit(sector.status[3], Q7MuBit::Humidity, true);
    }
    sector.interval = 60;
    sector.activationEnergy = float(settings.mktActivationEvergy);
    sector.capacity = v5 ? 45568 : 12792;

    const struct
    {
        AlarmChannel& channel;
        quint16 flags;
        qint16 low, high;
        qint16 levels[AlarmLevelCount];
    } channels[] = {
        {sector.intTemp, 1, -40, 80, {3200, 3000, 2000, 1800}},
        {sector.intHum, 0, 0, 100, {9000, 8000, 2000, 1000}},
    };
    for (const auto& c : channels) {
        c.channel.head = c.flags;
        c.channel.rangeLow = c.low;
        c.channel.rangeHigh = c.high;
        for (int level = 0; level < AlarmLevelCount; ++level) {
            c.channel.alarm[level] = c.levels[level];
            c.channel.alarmDelay[level] = 1;
            c.channel.alarmTotal[level] = 1;
        }
        c.channel.alarmEnable = 0x80;
    }
    sector.deviceName.SetText(QString(model).remove(QLatin1String("V5")));
    sector.serial.SetText(QStringLiteral("00000000"));
    sector.description.SetText(description);
    sector.battery = 290;
    return sector;
}

Q7MuConfig MergeQ7MuTemplate(const Q7MuConfig& logger, const Q7MuConfig& templ)
{
    Q7MuConfig sector = templ;
    sector.marker = logger.marker;
    sector.type = logger.type;
    sector.version = logger.version;
    sector.versionLetter = logger.versionLetter;
    // A logger without a serial of its own takes the template's.
    if (!logger.serial.Text().endsWith(QLatin1String("000000")))
        sector.serial = logger.serial;
    // The calibration state bits and coefficients stay the logger's.
    for (auto [kept, taken] : {std::pair{&logger.intTemp, &sector.intTemp}, std::pair{&logger.intHum, &sector.intHum}}) {
        taken->alarmStatus = quint8((kept->alarmStatus & 0xB0) | (taken->alarmStatus & 0x4F));
        taken->alarmEnable = quint8((kept->alarmEnable & 0x40) | (taken->alarmEnable & 0xBF));
    }
    sector.calibCoef = logger.calibCoef;
    sector.humCalibCoef[0] = logger.humCalibCoef[0];
    sector.humCalibCoef[1] = logger.humCalibCoef[1];
    // The memory is the logger's hardware, whatever the template's logger had.
    sector.capacity = logger.capacity;
    sector.ClearWindow();
    sector.recordCount = 0;
    SetBit(sector.status[3], Q7MuBit::FromTemplate, false);
    return sector;
}
