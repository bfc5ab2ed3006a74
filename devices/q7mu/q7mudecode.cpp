/*
 * Turns a q7Mu configuration sector and the big-endian sample words behind it into a logger
 * record, and works out layout, window, end time, battery level and sensor text on the sector
 * itself. LayoutOf chooses the sample format from model name, firmware and status bits, and
 * filling, decoding, the erased-memory tests and reassessment all follow its answer. A record is
 * filled first, then decoded, then reassessed: filling resets the extremes' indexes, and
 * reassessment reads the series that decoding left. The sector is working state as well as input,
 * since filling, decoding and the window functions write into it.
 */
#include "q7mudecode.h"

#include "app/commandfile.h"
#include "app/f0calculator.h"
#include "app/mktaccumulator.h"
#include "devices/battery.h"
#include "devices/channelalarms.h"
#include "devices/channelextremes.h"
#include "devices/reassess.h"
#include "devices/samplewords.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kF0Reference = 121.0; // °C
constexpr double kF0Z = 10.0;          // °C

bool SensorBit(const AlarmChannel& channel, int bit) { return TestBit(Q7MuConfig::SensorFlags(channel), bit); }

// A record's series emptied for refilling; a reload refills its own lists in place when nothing
// else shares them.
QList<double> TakeEmptied(QList<QList<double>>& series, int index)
{
    // The swap makes this list the holder of the old buffer and leaves an empty list in the
    // series, so that the later resize can reuse the capacity. A plain copy would share the data
    // and detach on the first write. An index past the end, as for a record that had one channel,
    // gives a new list.
    QList<double> list;
    if (index < series.size())
        list.swap(series[index]);
    list.clear();
    return list;
}

// 25 °C is shown as 77 °F. NaN stays NaN, so a missing reading survives the conversion.
double ShownTemperature(double celsius, bool celsiusUnit) { return celsiusUnit ? celsius : celsius * 9.0 / 5.0 + 32.0; }

// Formats A and D1 hold one word a sample, whatever the words per record say; the others a
// second word after the first when the record has one.
bool OneWordFormat(Q7MuFormat format) { return format == Q7MuFormat::A || format == Q7MuFormat::D1; }
// Guards every read of the word after the first: where it is true the stride is at least four
// bytes. D1 may report two words per sample through its sensor flags and still has no second word
// here.
bool HasSecondWord(const Q7MuLayout& layout) { return layout.wordsPerSample >= 2 && !OneWordFormat(layout.format); }

// Channel 1 of a sample word, °C: the newer formats keep bit 15 for something else. A record
// layout the sector does not name decodes no value: no reading.
double FirstChannelValue(Q7MuFormat format, quint16 word, bool raw)
{
    switch (format) {
    case Q7MuFormat::None:
        // NaN keeps such samples out of the sums, the mean kinetic temperature and F0, which take
        // only values that are not NaN.
        return std::numeric_limits<double>::quiet_NaN();
    case Q7MuFormat::A:
    case Q7MuFormat::B:
        return Bits14Value(word, raw);
    case Q7MuFormat::C:
        return Bits15Value(word, raw);
    default:
        // D1 and D2 arrive here. The mask applies in raw mode too, so 0xFFFF becomes 0x7FFF before
        // anything else sees it.
        return Bits15Value(word & 0x7FFF, raw);
    }
}

// Channel 2 of the second word: an HT model's ambient temperature in °C, else humidity, whose
// format B words are hundredths of a percent.
double SecondChannelValue(const Q7MuLayout& layout, quint16 word, bool raw)
{
    // A word of 4550 is 45.5 %RH, or 4550 in raw mode. D2 humidity does not come this way but
    // through the 15-bit conversion below.
    if (layout.format == Q7MuFormat::B)
        return raw ? word : word / 100.0;
    return Bits15Value(word, raw);
}

} // namespace

bool IsNewerQ7Mu(const Q7MuConfig& sector)
{
    // Leaving out HT models whatever their firmware keeps the two groups apart, so an HT sector of
    // major 6 still does not get D1 or D2.
    return !IsHighTemperatureModel(sector.deviceName.Text()) && sector.Major() >= Q7MuConfig::NewFormatsMajor;
}

int LayoutWords(const Q7MuConfig& sector)
{
    // Tested before humidity because these bits outweigh it: a sector with both the one-channel
    // and the humidity bit has one word per sample.
    if (sector.Layout(Q7MuBit::OneChannel) || sector.Layout(Q7MuBit::ExternalChannel))
        return 1;
    if (sector.Layout(Q7MuBit::Humidity))
        return 2;
    return sector.Layout(Q7MuBit::OneWord) ? 1 : 0;
}

Q7MuLayout LayoutOf(const Q7MuConfig& sector)
{
    Q7MuLayout layout;
    const bool ht = IsHighTemperatureModel(sector.deviceName.Text());
    const bool newer = IsNewerQ7Mu(sector);
    const bool humidity = sector.Layout(Q7MuBit::Humidity);

    // Words per record: the status byte's rule, refined by the sensors that HT and newer models report.
    int words = sector.Layout(Q7MuBit::OneChannel) ? 1 : humidity ? 2 : sector.Layout(Q7MuBit::OneWord) ? 1 : 0;
    if (ht) {
        // The external probe sets the count instead of adding to it, replacing the status byte's
        // figure; the ambient probe then adds its own word. With both probes a status figure of 2
        // becomes 1, then 2 again.
        if (SensorBit(sector.intTemp, Q7MuBit::Sts40))
            words = 1;
        if (SensorBit(sector.intHum, Q7MuBit::Sts40))
            ++words;
    } else if (newer && (SensorBit(sector.intTemp, Q7MuBit::Sts40) || SensorBit(sector.intTemp, Q7MuBit::Sht40))) {
        // Once a newer model reports its temperature sensor, the humidity sensor's flag alone
        // decides between one and two words. Without such a report the status byte's figure
        // stands.
        words = SensorBit(sector.intHum, Q7MuBit::Sht40) ? 2 : 1;
    }
    // Never 0, because the decoder divides the record count and the file size by figures derived
    // from it.
    layout.wordsPerSample = words == 0 ? 1 : words;
    layout.twoChannels = sector.HasSecondChannel();

    // The order of the tests matters: the one-channel bit wins for every model and firmware. None
    // is left for an older model that is not HT and has neither the one-channel nor the humidity
    // bit.
    if (sector.Layout(Q7MuBit::OneChannel))
        layout.format = Q7MuFormat::A;
    else if (humidity && !newer)
        layout.format = Q7MuFormat::B;
    else if (ht)
        layout.format = Q7MuFormat::C;
    else if (newer)
        layout.format = humidity ? Q7MuFormat::D2 : Q7MuFormat::D1;
    layout.secondIsTemperature = layout.format == Q7MuFormat::C;
    return layout;
}

bool RecordLayoutUnknown(const LoggerRecord& record)
{
    // The sector fields that choose the layout, as the record keeps them.
    Q7MuConfig sector{};
    SetU32LE(sector.status.data(), record.m_statusFlags);
    sector.version = record.m_firmwareVersion;
    sector.deviceName.SetText(record.m_deviceName);
    // The sensor flags stay zero in this rebuilt sector. That does no harm, since they change only
    // the words per sample and not the format tested here.
    return LayoutOf(sector).format == Q7MuFormat::None;
}

double Bits14Value(quint16 word, bool raw) { return raw ? word : Bits14Celsius(word); }

double Bits15Value(quint16 word, bool raw) { return raw ? word : Bits15Celsius(word); }

quint8 ErasedWordsWithoutReading(const Q7MuConfig& sector)
{
    const Q7MuLayout layout = LayoutOf(sector);
    const bool raw = sector.RawData();
    // The erased word goes through the same conversion as a real sample and is then held against
    // the channel's range. In format B the second word gives 655.35, outside a range of 0 to 100
    // %RH.
    quint8 words = sector.intTemp.InRange(FirstChannelValue(layout.format, kErasedWord, raw)) ? 0 : 1;
    if (HasSecondWord(layout) && !sector.intHum.InRange(SecondChannelValue(layout, kErasedWord, raw)))
        words |= 2;
    return words;
}

bool ErasedIsNoReading(const Q7MuConfig& sector)
{
    // Every word of the sample must be without a reading: 3 for two words, 1 for one. If only the
    // second of two is out of range the mask is 2 and the answer is false.
    return ErasedWordsWithoutReading(sector) == (HasSecondWord(LayoutOf(sector)) ? 3 : 1);
}

void FillQ7MuRecord(Q7MuConfig& sector, const QString& dataPath, LoggerRecord& record)
{
    sector.marker = SectorMarker;
    sector.type = DeviceTypeQ7Mu;
    const Q7MuLayout layout = LayoutOf(sector);
    record.m_dataPath = dataPath;
    record.m_marker = SectorMarker;
    record.m_type = DeviceTypeQ7Mu;
    record.m_deviceName = sector.deviceName.Text();
    record.m_serial = sector.serial.Text();
    record.m_description = sector.description.Text();
    record.m_password = sector.password.IsEmpty() ? QString() : UnscrambleText(sector.password.Bytes());
    record.m_statusFlags = sector.StatusFlags();
    record.m_firmwareVersion = sector.version;
    record.m_interval = sector.interval;
    // Taken over as the sector counts it: in layouts with two words per sample this is the number
    // of words, so 100 stands for 50 samples.
    record.m_sampleCount = sector.recordCount;
    record.m_wordsPerRecord = layout.wordsPerSample;
    record.m_range = {sector.intTemp.rangeLow, sector.intTemp.rangeHigh, sector.intHum.rangeLow,
                      sector.intHum.rangeHigh};
    FillChannelAlarms(sector.intTemp, record.m_alarms[LoggerRecord::ChannelA]);
    // Without a second channel the record's alarms for it are left as they were.
    if (layout.twoChannels)
        FillChannelAlarms(sector.intHum, record.m_alarms[LoggerRecord::ChannelC]);
    record.m_bookmarkCount = sector.bookmarkCount;
    for (int i = 0; i < 8; ++i)
        record.m_bookmarks[i] = sector.bookmarks[i];
    record.m_connected = 1;
    record.m_channelShown[0] = true;
    record.m_channelShown[1] = layout.twoChannels;
    record.m_fromFile = 0;
    record.m_locked = 0;
    record.m_recoverMode = 0;
    record.m_calAdjust = 0;
    record.m_firstCal = 0;
    // -1 marks an extreme without a position. Decoding enters the real indexes, so filling a
    // record after decoding it would lose them.
    for (auto& indexes : record.m_statIndex)
        indexes.fill(-1);
}

double DecodeQ7MuData(Q7MuConfig& sector, const QByteArray& raw, bool fromStart, const AppSettings& settings,
                      LoggerRecord& record)
{
    const Q7MuLayout layout = LayoutOf(sector);
    const QDateTime start = sector.firstSampleTime.Get();
    record.m_start = start;
    // Without a valid start the time axis counts seconds from 0.
    const double t0 = start.isValid() ? double(start.toSecsSinceEpoch()) : 0.0;
    const double interval = sector.interval;
    const bool celsius = settings.modeCelsius;
    const bool rawData = sector.RawData();
    const Q7MuFormat format = layout.format;
    const bool oneWord = OneWordFormat(format);
    const bool second = HasSecondWord(layout);
    // An HT model gets a second list even with one probe; the list is then empty, so readers must
    // check its length and not only its presence.
    const bool hasSecondList = layout.twoChannels || IsHighTemperatureModel(sector.deviceName.Text());

    // Only whole samples that the file holds are read, whatever the sector claims. Formats A and
    // D1 hold one word a sample, one after the other, whatever the words per record say.
    const qsizetype stride = 2 * qsizetype(oneWord ? 1 : layout.wordsPerSample);
    // Only the position in the file moves by the window's start. The start time and the count are
    // used as the sector gives them, which fits a sector that ApplyLoopWindow has already narrowed
    // to the window.
    const qsizetype first = !fromStart && sector.WindowOn() ? sector.reassessmentStart : 0;
    // The division drops a sample cut off at the end: nine bytes after the offset at a stride of 4
    // hold two samples. A file shorter than the offset holds none.
    const qsizetype held = qMax<qsizetype>(0, (raw.size() - Q7MuConfig::SampleOffset) / stride);
    // One word per sample counts every recorded word; the other layouts count words of all channels.
    const qsizetype claimed =
        format == Q7MuFormat::A ? qsizetype(sector.recordCount) : sector.recordCount / layout.wordsPerSample;
    // With 120 samples held, a window starting at 100 and 50 claimed, 20 are read. A window that
    // starts beyond the file gives 0 instead of a negative count.
    const qsizetype count = qBound<qsizetype>(0, held - first, claimed);
    const char* at = raw.constData() + Q7MuConfig::SampleOffset + stride * first;

    MktAccumulator mkt(settings.mktActivationEvergy);
    MktAccumulator mkt2(settings.mktActivationEvergy);
    F0Calculator f0(sector.interval, kF0Reference, kF0Z);
    ChannelExtremes channel1;
    ChannelExtremes channel2;
    double sum1 = 0.0;
    double sum2 = 0.0;
    qsizetype readings1 = 0;
    qsizetype readings2 = 0;
    QList<double> times = TakeEmptied(record.m_times, 0);
    QList<double> values = TakeEmptied(record.m_values, 0);
    QList<double> values2 = TakeEmptied(record.m_values, 1);
    // Sized once and written through plain pointers: this loop runs over whole logger memories.
    times.resize(count);
    values.resize(count);
    values2.resize(second ? count : 0);
    double* timeAt = times.data();
    double* valueAt = values.data();
    double* value2At = values2.data();
    for (qsizetype i = 0; i < count; ++i, at += stride) {
        const quint16 word = GetU16BE(at);
        const double v = sector.intTemp.Reading(word, FirstChannelValue(format, word, rawData));
        timeAt[i] = t0 + double(i) * interval;
        const double shown = ShownTemperature(v, celsius);
        valueAt[i] = shown;
        // A sample without a reading keeps its place in the series as NaN, so that times and
        // indexes stay aligned, but enters no figure. Mean kinetic temperature and F0 need °C and
        // take v, while the average is summed in the display unit.
        if (!std::isnan(v)) {
            mkt.Add(v);
            f0.AddSample(v);
            channel1.Take(v, qint32(i));
            sum1 += shown;
            ++readings1;
        }
        if (!second)
            continue;
        const quint16 word2 = GetU16BE(at + 2);
        const double u = sector.intHum.Reading(word2, SecondChannelValue(layout, word2, rawData));
        // Humidity is never converted to the temperature unit.
        value2At[i] = layout.secondIsTemperature ? ShownTemperature(u, celsius) : u;
        if (!std::isnan(u)) {
            if (layout.secondIsTemperature)
                mkt2.Add(u);
            channel2.Take(u, qint32(i));
            sum2 += value2At[i];
            ++readings2;
        }
    }

    // A channel without readings has no average or MKT; 0 keeps NaN out of the record and sector.
    channel1.Store(record, LoggerRecord::ChannelA, readings1 > 0 ? sum1 / double(readings1) : 0.0);
    const double mktCelsius = readings1 > 0 ? mkt.Result() : 0.0;
    record.m_stats[LoggerRecord::StatMkt] = readings1 > 0 ? ShownTemperature(mktCelsius, celsius) : 0.0;
    // The sector holds hundredths of °C whatever the display unit: 25 °C is stored as 2500 here,
    // while a record shown in Fahrenheit gets 77.
    sector.intTemp.mkt = RoundToInt16(mktCelsius * 100.0);
    // The second channel's figures go where the graph and the table read them.
    for (int channel : {int(LoggerRecord::ChannelB), int(LoggerRecord::ChannelC)})
        channel2.Store(record, channel, second && readings2 > 0 ? sum2 / double(readings2) : 0.0);
    const bool secondMkt = second && layout.secondIsTemperature && readings2 > 0;
    record.m_stats[4 * LoggerRecord::ChannelC + LoggerRecord::StatMkt]
        = secondMkt ? ShownTemperature(mkt2.Result(), celsius) : 0.0;
    sector.intHum.mkt = secondMkt ? RoundToInt16(mkt2.Result() * 100.0) : qint16(0);

    // A single sample draws as a line.
    if (count == 1) {
        // The extra point lies one interval later and is added after the figures are stored, so it
        // does not affect them. The series then has two entries for one sample, and its length is
        // not the sample count.
        times.append(t0 + interval);
        values.append(values.first());
        if (values2.size() == 1)
            values2.append(values2.first());
    }
    record.m_times = {std::move(times)};
    record.m_values = {std::move(values)};
    if (hasSecondList)
        record.m_values.append(std::move(values2));
    return readings1 > 0 ? f0.Compute() : 0.0;
}

void ReassessQ7Mu(Q7MuConfig& sector, const LoggerRecord& record, bool celsius)
{
    const Q7MuLayout layout = LayoutOf(sector);
    // celsius must name the unit the series was decoded in, because the values are already in the
    // display unit. A missing list is read as an empty one.
    ReassessChannel(sector.intTemp, record.m_values.value(0), celsius);
    // Humidity values are taken as they are; a second temperature is in the display unit.
    ReassessChannel(sector.intHum, record.m_values.value(1), layout.secondIsTemperature ? celsius : true,
                    SecondChannelStart);
}

void ApplyLoopWindow(Q7MuConfig& sector)
{
    int words = LayoutWords(sector);
    const int channel1 = SensorBit(sector.intTemp, Q7MuBit::Sts40) ? 1 : words;
    if (IsHighTemperatureModel(sector.deviceName.Text()))
        words = channel1 + (SensorBit(sector.intHum, Q7MuBit::Sts40) ? 1 : 0);
    else if (IsNewerQ7Mu(sector))
        words = channel1 + (SensorBit(sector.intHum, Q7MuBit::Sht40) ? 1 : 0);
    const quint16 first = sector.reassessmentStart;
    const quint16 last = sector.reassessmentStop;
    const qint64 interval = sector.interval;
    const QDateTime start = sector.firstSampleTime.Get().addSecs(first * interval);
    // Both ends of the window are included, and the count stays in words. With two words per
    // sample, a window from 10 to 19 at 600 s gives 20 words, a start 6000 s later and an end 5400
    // s after that start. The window's indexes are not reset, so a second call would move the
    // start again.
    sector.recordCount = quint16(words * (last - first + 1));
    sector.firstSampleTime.Set(start);
    sector.endTime.Set(start.addSecs((last - first) * interval));
}

void ComputeLastRecordTime(Q7MuConfig& sector)
{
    const quint16 words = sector.recordCount;
    if (words == 0)
        return;
    // The logger's own end time is kept only if it is a valid date; otherwise it is computed in
    // spite of the bit.
    if (TestBit(sector.status[0], Q7MuBit::KeepEndTime) && sector.endTime.Get().isValid())
        return;
    const QDateTime first = sector.firstSampleTime.Get();
    if (!first.isValid())
        return;
    const bool pairs = sector.Layout(Q7MuBit::Humidity) && !sector.Layout(Q7MuBit::OneChannel)
        && !sector.Layout(Q7MuBit::ExternalChannel);
    const qint64 samples = pairs ? words / 2 : words;
    // The first sample lies at the start itself, hence one interval fewer than samples: 20 words
    // in pairs at 600 s are 10 samples and end 5400 s after the first.
    sector.endTime.Set(first.addSecs((samples - 1) * qint64(sector.interval)));
}

void ComputeBatteryLevel(Q7MuConfig& sector)
{
    sector.batteryLevel = quint16(BatteryPercent(DeviceTypeQ7Mu, sector.battery, sector.batteryResistance));
}

QString Q7MuSensorText(const Q7MuConfig& sector)
{
    QString text = sector.deviceName.Text();
    const bool sts40 = SensorBit(sector.intTemp, Q7MuBit::Sts40);
    // Tested while the text is still the bare model name, before any sensor line is added.
    if (IsHighTemperatureModel(text)) {
        if (sts40)
            text += QString::asprintf("\r\nTemperature Ext.:\tSTS40 - Accuracy:±0.2°C Range:-40 +125°C");
        if (SensorBit(sector.intHum, Q7MuBit::Sts40))
            text += QString::asprintf("\r\nTemperature Ambient.:\tSTS40 - Accuracy:±0.2°C Range:-40 +125°C");
        return text;
    }
    if (sts40)
        text += QString::asprintf("\r\nTemperature Int.:\tSTS40 - Accuracy:±0.2°C Range:-40 +80°C");
    else if (SensorBit(sector.intTemp, Q7MuBit::Sht40))
        text += QString::asprintf("\r\nTemperature Int.:\tSHT40 - Accuracy:±0.2°C Range:-40 +80°C");
    // The doubled percent signs are needed because the text is a printf format; each shows as one.
    if (SensorBit(sector.intHum, Q7MuBit::Sht40))
        text += QString::asprintf("\r\nHumidity Int.:\tSHT40 - Accuracy:±1.8%%R.H. Range:0 +100%%");
    return text;
}
