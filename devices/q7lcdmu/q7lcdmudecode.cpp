#include "q7lcdmudecode.h"

#include "app/commandfile.h"
#include "app/f0calculator.h"
#include "app/mktaccumulator.h"
#include "app/noreadingmark.h"
#include "devices/battery.h"
#include "devices/channelextremes.h"
#include "devices/reassess.h"
#include "devices/samplewords.h"

#include <cmath>
#include <limits>

namespace {

using namespace Q7LcdMuBit;

constexpr double kF0Reference = 121.0; // °C
constexpr double kF0Z = 10.0;          // °C
// The figures the logger leaves for a temperature channel without values; no minimum at its
// range's low end.
constexpr ReassessStart kTemperatureStart{20000, -20000, true};

bool EndsWith(const QString& name, const char* tail)
{
    return name.endsWith(QLatin1String(tail));
}

double Shown(double celsius, bool inCelsius)
{
    return inCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
}

double ToCelsius(double shown, bool inCelsius)
{
    return inCelsius ? shown : (shown - 32.0) * 5.0 / 9.0;
}

// A humidity word in percent (hundredths), or the word itself in raw-data mode.
double HumidityValue(quint16 word, bool rawData) { return rawData ? word : word / 100.0; }

// The same as the series shows it: a value above 100 % is no reading (NaN), as is an unwritten
// word outside the channel's range. Here, where the decoding loop inlines it.
double HumidityPercent(const AlarmChannel& channel, quint16 word, bool rawData)
{
    const double percent = HumidityValue(word, rawData);
    return !rawData && percent > 100.0 ? std::numeric_limits<double>::quiet_NaN() : channel.Reading(word, percent);
}

// A temperature the decoding takes as a reading: one channel's words that convert at or below the
// model's no-reading mark are none either.
bool IsReading(double celsius, bool oneChannel, double mark)
{
    return !std::isnan(celsius) && (!oneChannel || celsius > mark);
}

// A series of the record emptied for refilling. A reload refills the record's own lists in place
// when nothing else shares them, instead of allocating and touching them anew.
QList<double> TakeEmptied(QList<QList<double>>& series, int index)
{
    QList<double> list;
    if (index < series.size())
        list.swap(series[index]);
    list.clear();
    return list;
}

// Samples of BrekT loggers with an internal sensor: bit 14 set in any recorded word means the
// 15-bit form. An unwritten word has it too but says nothing of the form: one gap would turn
// every cold sample of a 14-bit recording into a hot one.
bool AnyWordWithBit14(const Q7LcdMuConfig& sector, const QByteArray& raw)
{
    const qsizetype first = sector.WindowOn() ? sector.reassessmentStart : 0;
    const qsizetype from = sector.SampleOffset() + 2 * first;
    const qsizetype end = qMin<qsizetype>(raw.size() - 1, from + 2 * qsizetype(sector.nbRec));
    for (qsizetype at = from; at < end; at += 2) {
        const quint16 word = GetU16BE(raw.constData() + at);
        if (word != kErasedWord && (word & 0x4000))
            return true;
    }
    return false;
}

// bit14Seen() tells whether a recorded word has bit 14 set; only the BrekT group asks.
template <class Bit14Seen>
bool Wide15(const QString& name, const Q7LcdMuConfig& sector, Bit14Seen bit14Seen)
{
    if (EndsWith(name, "E") && name != QLatin1String("brek TE"))
        return sector.version >= 0x0120;
    if (EndsWith(name, "T1") || EndsWith(name, "TE"))
        return TestBit(sector.status[3], IntTempChannel) && bit14Seen();
    return false;
}

template <class Bit14Seen>
Q7LcdMuSampleForm SampleFormOf(const QString& deviceName, const Q7LcdMuConfig& sector, Bit14Seen bit14Seen)
{
    if (sector.RawData())
        return Q7LcdMuSampleForm::Raw;
    if (EndsWith(deviceName, "EC"))
        return Q7LcdMuSampleForm::EC;
    if (EndsWith(deviceName, "EL"))
        return Q7LcdMuSampleForm::EL;
    if (EndsWith(deviceName, "C") || EndsWith(deviceName, "TB") || EndsWith(deviceName, "-D"))
        return Q7LcdMuSampleForm::Signed16;
    if (EndsWith(deviceName, "E") || EndsWith(deviceName, "T1"))
        return Wide15(deviceName, sector, bit14Seen) ? Q7LcdMuSampleForm::Wide15 : Q7LcdMuSampleForm::Guessed14;
    return Q7LcdMuSampleForm::Bits14;
}

// The temperature of a record's first word (its trip mark taken off): in the model's form for one
// temperature channel; in the humidity form the common 14-bit form, its sign taken in raw-data
// mode too.
double RecordCelsius(Q7LcdMuTemperature& temperature, bool oneChannel, bool rawData, quint16 word)
{
    return oneChannel ? temperature.Celsius(word) : rawData ? Bits14Hundredths(word) : Bits14Celsius(word);
}

// Whether a temperature word stored as 0xFFFF is no reading in the form given: outside the range
// as that form reads it. Under a trip mark a BrekT logger's 15-bit form reads it as -0.01 °C, as on
// the "E" models, its 14-bit form as nothing.
bool ErasedTemperatureWithoutReading(const Q7LcdMuConfig& sector, Q7LcdMuSampleForm form)
{
    const Q7LcdMuRecordLayout layout = sector.RecordLayout();
    const bool marked = layout.oneChannel && sector.TripsMarked();
    const quint16 word = marked ? quint16(kErasedWord & ~kQ7LcdMuTripBit) : kErasedWord;
    Q7LcdMuTemperature temperature(form);
    return !sector.intTemp.InRange(RecordCelsius(temperature, layout.oneChannel, sector.RawData(), word));
}

// The same in every form the model's recordings may take: a BrekT logger's form follows from its
// words, and a word that one of its forms reads is a reading the logger may have written.
bool ErasedTemperatureNeverReading(const Q7LcdMuConfig& sector)
{
    const QString name = sector.strDeviceName.Text();
    const auto without = [&](bool wide15) {
        return ErasedTemperatureWithoutReading(sector, SampleFormOf(name, sector, [=] { return wide15; }));
    };
    return without(true) && without(false);
}

// The words of a record whose 0xFFFF is no value of their channel, the temperature's as given.
quint8 ErasedWordsWithout(const Q7LcdMuConfig& sector, bool temperatureWithoutReading)
{
    const Q7LcdMuRecordLayout layout = sector.RecordLayout();
    const bool rawData = sector.RawData();
    quint8 words = temperatureWithoutReading ? 1 : 0;
    if (layout.humidity && !sector.HumidityLevels().InRange(HumidityValue(kErasedWord, rawData)))
        words |= quint8(1 << layout.HumidityWord());
    if (layout.light && !sector.intLight.InRange(kErasedWord))
        words |= quint8(1 << layout.LightWord());
    return words;
}

// The form a record's temperature word takes: the model's own for one channel, else the common
// 14-bit form of the humidity loggers.
Q7LcdMuSampleForm RecordFormOf(const QString& deviceName, const Q7LcdMuConfig& sector, const QByteArray& raw)
{
    if (sector.RecordLayout().oneChannel)
        return Q7LcdMuSampleFormOf(deviceName, sector, raw);
    return sector.RawData() ? Q7LcdMuSampleForm::Raw : Q7LcdMuSampleForm::Bits14;
}

// Where the records of one decoding lie in the data file: one after the other from the first
// decoded, or in loop mode from the ring's oldest record on, wrapping at the ring's end. Only
// records that the file holds are ever addressed.
struct RecordPlaces
{
    const char* base = nullptr;
    qsizetype stride = 0; // bytes per record
    qsizetype first = 0;
    qsizetype ringStart = 0;
    qsizetype ringRecords = 0; // 0 without a ring
    qsizetype count = 0;       // records to decode

    const char* At(qsizetype r) const
    {
        qsizetype j = first + r;
        if (ringRecords > 0)
            j = (j + ringStart) % ringRecords;
        return base + stride * j;
    }
};

RecordPlaces PlacesOf(const Q7LcdMuConfig& sector, const QByteArray& raw, qsizetype first, int words)
{
    RecordPlaces places;
    places.stride = 2 * qsizetype(words);
    if (words == 0)
        return places;
    const qsizetype offset = sector.SampleOffset();
    places.base = raw.constData() + offset;
    const qsizetype held = qMax<qsizetype>(0, (raw.size() - offset) / places.stride);
    const qsizetype records = sector.nbRec / words;
    if (TestBit(sector.status2, LoopMode)) {
        places.ringRecords = qMin(records, held);
        places.ringStart = sector.recNbLoop / words;
        places.first = first;
        places.count = qBound<qsizetype>(0, places.ringRecords - first, records);
        if (places.ringRecords == 0)
            places.count = 0;
    } else {
        places.first = first;
        places.count = qBound<qsizetype>(0, held - first, records);
    }
    return places;
}

// The series of one decoding before they go into the record.
struct Series
{
    QList<double> times;
    QList<double> values;
    QList<double> humidity;
    QList<double> light;
    QList<double> marks;
};

QDateTime AddSeconds(const QDateTime& start, qint64 seconds)
{
    return start.isValid() ? start.addSecs(seconds) : start;
}

void OpenTrip(QList<TripRecord>& trips, qint32 r, double t0, const QDateTime& start, quint32 interval)
{
    TripRecord trip;
    trip.startIndex = r;
    trip.startSeconds = t0 + double(r) * interval;
    trip.start = AddSeconds(start, qint64(r) * interval);
    trips.append(trip);
}

void CloseTrip(TripRecord& trip, qint32 r, double t0, const QDateTime& start, quint32 interval)
{
    trip.endIndex = r;
    trip.endSeconds = t0 + double(r) * interval;
    trip.end = AddSeconds(start, qint64(r) * interval);
}

// Loop mode, once wrapped: the first sample kept is as many intervals after the first-sample
// time as the logger has written records since. The words written stay below 2^32 and the
// interval is 32-bit, so the product fits 64 unsigned bits for any sector.
quint64 RingShiftSeconds(const Q7LcdMuConfig& sector, int words)
{
    if (!sector.Wrapped() || words <= 0)
        return 0;
    const quint64 written = quint64(sector.nbLoop) * sector.memSize + sector.recNbLoop;
    return written * quint64(sector.interval) / quint64(words);
}

// The ring's first sample from the first-sample time as read; invalid when the sector's
// date-time, which holds the years 2000 to 2099, cannot hold it.
QDateTime RingStart(const QDateTime& base, quint64 shift)
{
    static const QDateTime kBeyondDeviceTime(QDate(2100, 1, 1), QTime(0, 0));
    const qint64 room = base.isValid() ? base.secsTo(kBeyondDeviceTime) : 0;
    if (room <= 0 || shift >= quint64(room))
        return QDateTime();
    return base.addSecs(qint64(shift));
}

void StoreSeries(LoggerRecord& record, Series& series, bool humidity, bool light, const QList<qint32>& kinds)
{
    // A single sample draws as a line.
    if (series.times.size() == 1) {
        series.times.append(series.times.first() + record.m_interval);
        series.values.append(series.values.first());
        if (series.humidity.size() == 1)
            series.humidity.append(series.humidity.first());
        if (series.light.size() == 1)
            series.light.append(series.light.first());
    }
    record.m_channelKinds = kinds;
    record.m_times = {std::move(series.times)};
    record.m_values = {std::move(series.values)};
    if (humidity)
        record.m_values.append(std::move(series.humidity));
    if (light)
        record.m_values.append(std::move(series.light));
}

void TripStatistics(Q7LcdMuRecording& recording, const AppSettings& settings)
{
    const QList<double>& values = recording.allValues.value(0);
    for (TripRecord& trip : recording.trips) {
        const qsizetype from = qBound(qsizetype(0), qsizetype(trip.startIndex), values.size());
        const qsizetype to = qBound(from, qsizetype(trip.endIndex), values.size());
        trip.times = recording.allTimes.mid(from, to - from);
        trip.values = values.mid(from, to - from);
        MktAccumulator mkt(settings.mktActivationEvergy);
        for (double v : std::as_const(trip.values)) {
            if (!std::isnan(v))
                mkt.Add(ToCelsius(v, settings.modeCelsius));
        }
        trip.mkt = mkt.count > 0 ? mkt.Result() : 0.0;
    }
}

// The trip's extremes and average over its readings, in the display unit, as the recording's
// are taken; the record's channel A takes them, its extremes in °C as the decoding leaves them.
// A trip without a reading has no extremes (indexes -1, figures 0).
void TripExtremes(TripRecord& trip, LoggerRecord& record, bool celsius)
{
    ChannelExtremes extremes;
    double sum = 0.0;
    qsizetype readings = 0;
    for (qsizetype i = 0; i < trip.values.size(); ++i) {
        const double v = trip.values[i];
        if (std::isnan(v))
            continue;
        ++readings;
        extremes.Take(v, qint32(i));
        sum += v;
    }
    trip.max = extremes.Highest();
    trip.min = extremes.Lowest();
    trip.maxIndex = extremes.highestAt;
    trip.minIndex = extremes.lowestAt;
    trip.average = readings > 0 ? sum / double(readings) : 0.0;
    double* stats = record.m_stats.data() + 4 * LoggerRecord::ChannelA;
    stats[LoggerRecord::StatMax] = ToCelsius(trip.max, celsius);
    stats[LoggerRecord::StatMin] = ToCelsius(trip.min, celsius);
    stats[LoggerRecord::StatAvg] = trip.average;
    record.m_statIndex[LoggerRecord::ChannelA][0] = trip.maxIndex;
    record.m_statIndex[LoggerRecord::ChannelA][1] = trip.minIndex;
}

} // namespace

QList<qsizetype> Q7LcdMuRecordOffsets(const Q7LcdMuRecording& recording, const QByteArray& raw, qsizetype from,
                                      qsizetype to)
{
    const RecordPlaces places = PlacesOf(recording.fullConfig, raw, recording.firstRecord, recording.recordWords);
    QList<qsizetype> offsets;
    for (qsizetype r = qMax<qsizetype>(0, from); r < qMin(to, places.count); ++r)
        offsets.append(places.At(r) - raw.constData());
    return offsets;
}

double Q7LcdMuNoReadingMark(const QString& deviceName)
{
    return EndsWith(deviceName, "E") || EndsWith(deviceName, "T1") ? -50.0 : -300.0;
}

Q7LcdMuSampleForm Q7LcdMuSampleFormOf(const QString& deviceName, const Q7LcdMuConfig& sector, const QByteArray& raw)
{
    return SampleFormOf(deviceName, sector, [&] { return AnyWordWithBit14(sector, raw); });
}

quint8 ErasedWordsWithoutReading(const Q7LcdMuConfig& sector, const QByteArray& raw)
{
    const QString name = sector.strDeviceName.Text();
    return ErasedWordsWithout(sector, ErasedTemperatureWithoutReading(sector, RecordFormOf(name, sector, raw)));
}

bool ErasedIsNoReading(const Q7LcdMuConfig& sector)
{
    const int everyWord = (1 << qMax(1, sector.WordsPerRecord())) - 1;
    return ErasedWordsWithout(sector, ErasedTemperatureNeverReading(sector)) == everyWord;
}

double Q7LcdMuTemperature::Celsius(quint16 word)
{
    if (m_form == Q7LcdMuSampleForm::Raw)
        return word;
    return Hundredths(word) / 100.0;
}

int Q7LcdMuTemperature::Hundredths(int w)
{
    const bool bit13 = w & 0x2000;
    switch (m_form) {
    case Q7LcdMuSampleForm::EC:
        return bit13 || w >= 0x1508 ? w - 0x4000 : w;
    case Q7LcdMuSampleForm::EL:
    case Q7LcdMuSampleForm::Bits14:
        return bit13 || w >= 0x1C00 ? w - 0x4000 : w;
    case Q7LcdMuSampleForm::Signed16:
        return qint16(w);
    case Q7LcdMuSampleForm::Wide15: {
        const int v = (w & 0x4000) ? w - 0x8000 : w;
        return v < -4100 ? w : v;
    }
    case Q7LcdMuSampleForm::Guessed14: {
        // Between -41 and -32 °C a word reads as a deep cold or as a hot value above 100 °C;
        // the previous value decides.
        const int v = bit13 ? w - 0x4000 : w;
        if (v == -5000)
            return v;
        int result = v;
        if (v < -4100)
            result = w;
        else if (v < -3200)
            result = m_previousHigh ? w : v;
        m_previousHigh = result > 25;
        return result;
    }
    case Q7LcdMuSampleForm::Raw:
        break;
    }
    return w;
}

void CopyQ7LcdMuAlarms(const Q7LcdMuConfig& sector, LoggerRecord& record)
{
    const auto copy = [&](const AlarmChannel& channel, int block) {
        ChannelAlarms& alarms = record.m_alarms[size_t(block)];
        alarms.flags = quint16(channel.alarmEnable | (channel.alarmStatus << 8));
        for (int level = 0; level < AlarmLevelCount; ++level) {
            alarms.thresholds[size_t(level)] = channel.alarm[size_t(level)] / 100.0;
            alarms.counters[size_t(level)] = channel.alarmCount[size_t(level)];
        }
    };
    copy(sector.intTemp, LoggerRecord::ChannelA);
    if (sector.HasHumidity())
        copy(sector.HumidityLevels(), LoggerRecord::ChannelC);
}

void FillQ7LcdMuRecord(Q7LcdMuConfig& sector, const QString& dataPath, LoggerRecord& record)
{
    sector.marker = SectorMarker;
    sector.type = DeviceTypeQ7LcdMu;
    record.m_dataPath = dataPath;
    record.m_marker = SectorMarker;
    record.m_type = DeviceTypeQ7LcdMu;
    record.m_deviceName = sector.strDeviceName.Text();
    record.m_serial = sector.strDeviceSerial.Text();
    record.m_description = sector.strDeviceDescription.Text();
    record.m_password = sector.strPassword.IsEmpty() ? QString() : UnscrambleText(sector.strPassword.Bytes());

    const AlarmChannel humidityBlock = sector.HumidityLevels();
    record.m_range = {sector.intTemp.rangeLow, sector.intTemp.rangeHigh, humidityBlock.rangeLow,
                      humidityBlock.rangeHigh};
    ChannelAlarms& temperature = record.m_alarms[LoggerRecord::ChannelA];
    temperature.rangeLow = sector.intTemp.rangeLow;
    temperature.rangeHigh = sector.intTemp.rangeHigh;
    ChannelAlarms& humidity = record.m_alarms[LoggerRecord::ChannelC];
    humidity.rangeLow = humidityBlock.rangeLow;
    humidity.rangeHigh = humidityBlock.rangeHigh;

    record.m_sampleCount = sector.nbRec;
    record.m_wordsPerRecord = sector.WordsPerRecord();
    record.m_statusFlags = sector.StatusFlags();
    record.m_firmwareVersion = sector.version;
    record.m_interval = sector.interval;
    record.m_bookmarkCount = sector.bookmarkCount;
    for (size_t i = 0; i < record.m_bookmarks.size(); ++i)
        record.m_bookmarks[i] = sector.bookmarks[i];
    CopyQ7LcdMuAlarms(sector, record);

    record.m_connected = 1;
    record.m_fromFile = 0;
    record.m_locked = 0;
    record.m_recoverMode = 0;
    record.m_channelShown[0] = true;
    record.m_channelShown[1] = sector.HasHumidity() || sector.HasLight();
    for (int channel : {LoggerRecord::ChannelA, LoggerRecord::ChannelC, LoggerRecord::ChannelD})
        record.m_statIndex[size_t(channel)].fill(-1);
}

Q7LcdMuSampleForm Q7LcdMuRecordFormOf(const Q7LcdMuConfig& sector, const QByteArray& raw)
{
    return RecordFormOf(sector.strDeviceName.Text(), sector, raw);
}

double DecodeQ7LcdMuData(Q7LcdMuConfig& sector, const QByteArray& raw, bool fromStart, const AppSettings& settings,
                         LoggerRecord& record, Q7LcdMuRecording& recording, std::optional<Q7LcdMuSampleForm> formGiven)
{
    const bool celsius = settings.modeCelsius;
    const quint32 interval = sector.interval;
    const QString& name = record.m_deviceName;
    const Q7LcdMuRecordLayout layout = sector.RecordLayout();
    const int words = layout.words;

    // The sector then holds the ring's start; the shift is counted from the time as read, so a
    // second decoding does not move it again. A start beyond what the sector holds leaves the
    // recording without a start time; the readers refuse such a sector.
    QDateTime start = sector.firstRecTime.Get();
    if (const quint64 shift = RingShiftSeconds(sector, words); shift != 0) {
        if (!recording.ringBaseKnown) {
            recording.ringBase = sector.firstRecTime;
            recording.ringBaseKnown = true;
        }
        start = RingStart(recording.ringBase.Get(), shift);
        if (start.isValid())
            sector.firstRecTime.Set(start);
    }
    record.m_start = start;
    const double t0 = start.isValid() ? double(start.toSecsSinceEpoch()) : 0.0;

    const bool oneChannel = layout.oneChannel;
    const bool humidity = layout.humidity;
    const AlarmChannel humidityBlock = sector.HumidityLevels();
    const bool light = layout.light;
    const qsizetype first = !fromStart && sector.WindowOn() ? sector.reassessmentStart : 0;
    const RecordPlaces places = PlacesOf(sector, raw, first, words);
    const qsizetype count = places.count;
    const bool marked = oneChannel && sector.TripsMarked();
    const Q7LcdMuSampleForm form = formGiven.value_or(RecordFormOf(name, sector, raw));
    const bool erasedWithoutReading = ErasedTemperatureWithoutReading(sector, form);

    recording.trips.clear();
    recording.allTimes.clear();
    recording.allValues.clear();
    recording.shownTrip = -1;
    recording.firstRecord = first;
    recording.recordWords = words;
    Series series{TakeEmptied(record.m_times, 0), TakeEmptied(record.m_values, 0), {}, {}, {}};
    if (humidity)
        series.humidity = TakeEmptied(record.m_values, 1);
    if (light)
        series.light = TakeEmptied(record.m_values, humidity ? 2 : 1);
    // Sized once and written through plain pointers: this loop runs over whole logger memories,
    // and a list's append per sample costs more than clearing the list once.
    series.times.resize(count);
    series.values.resize(count);
    series.humidity.resize(humidity ? count : 0);
    series.light.resize(light ? count : 0);
    series.marks.resize(marked ? count : 0);
    double* timeAt = series.times.data();
    double* valueAt = series.values.data();
    double* humidityAt = series.humidity.data();
    double* lightAt = series.light.data();
    double* markAt = series.marks.data();

    MktAccumulator mkt(settings.mktActivationEvergy);
    F0Calculator f0(interval, kF0Reference, kF0Z);
    f0.terms.reserve(count);
    Q7LcdMuTemperature temperature(form);
    ChannelExtremes a;
    ChannelExtremes c;
    double sumA = 0.0;
    double sumC = 0.0;
    qsizetype readings = 0;
    qsizetype humidityReadings = 0;
    bool tripOpen = false;
    const double noReadingMark = Q7LcdMuNoReadingMark(name);
    for (qsizetype r = 0; r < count; ++r) {
        const char* at = places.At(r);
        // Whether the logger wrote the word is judged on the word as stored, its trip mark on.
        const quint16 stored = GetU16BE(at);
        const quint16 word = marked ? quint16(stored & ~kQ7LcdMuTripBit) : stored;
        // A word never written is not converted: the guessed form goes on from the word before.
        const double t = stored == kErasedWord && erasedWithoutReading
            ? std::numeric_limits<double>::quiet_NaN()
            : RecordCelsius(temperature, oneChannel, sector.RawData(), word);
        if (marked) {
            // A word never written carries no mark: the trip stays as the sample before left it.
            const bool inTrip = std::isnan(t) ? tripOpen : (stored & kQ7LcdMuTripBit) != 0;
            if (inTrip && !tripOpen)
                OpenTrip(recording.trips, qint32(r), t0, start, interval);
            else if (!inTrip && tripOpen)
                CloseTrip(recording.trips.last(), qint32(r), t0, start, interval);
            tripOpen = inTrip;
            markAt[r] = tripOpen ? double(recording.trips.size()) : 0.0;
        }
        // A word without a reading is none in the series either (NaN), for every consumer; the
        // listings still show the logger's mark as such.
        const bool reading = IsReading(t, oneChannel, noReadingMark);
        const double shown = reading ? Shown(t, celsius)
            : std::isnan(t)          ? std::numeric_limits<double>::quiet_NaN()
                                     : NoReadingMarkValue();
        valueAt[r] = shown;
        timeAt[r] = t0 + double(r) * interval;
        if (reading) {
            mkt.Add(t);
            f0.AddSample(t);
            a.Take(t, qint32(r));
            sumA += shown;
            ++readings;
        }
        if (humidity) {
            const double h = HumidityPercent(humidityBlock, GetU16BE(at + 2 * layout.HumidityWord()), sector.RawData());
            humidityAt[r] = h;
            if (!std::isnan(h)) {
                sumC += h;
                ++humidityReadings;
                c.Take(h, qint32(r));
            }
        }
        if (light) {
            const quint16 lux = GetU16BE(at + 2 * layout.LightWord());
            lightAt[r] = sector.intLight.Reading(lux, lux);
        }
    }
    // A trip still open at the end takes the recording's last sample with it.
    if (tripOpen)
        CloseTrip(recording.trips.last(), qint32(count), t0, start, interval);

    a.Store(record, LoggerRecord::ChannelA, readings > 0 ? sumA / double(readings) : 0.0);
    if (humidity)
        c.Store(record, LoggerRecord::ChannelC, humidityReadings > 0 ? sumC / double(humidityReadings) : 0.0);
    const double mktCelsius = readings > 0 ? mkt.Result() : 0.0;
    record.m_stats[4 * LoggerRecord::ChannelA + LoggerRecord::StatMkt] = celsius ? mktCelsius : mktCelsius * 9.0 / 5.0 + 32.0;
    sector.intTemp.mkt = RoundToInt16(mktCelsius * 100.0);
    const double f0Seconds = f0.Compute();
    record.m_tripMarks = std::move(series.marks);

    QList<qint32> kinds;
    if (oneChannel) {
        const bool probe16 = EndsWith(name, "C") || EndsWith(name, "TB") || EndsWith(name, "-D");
        kinds << (probe16 ? 3 : EndsWith(name, "E") || EndsWith(name, "T1") ? 2 : 1);
    } else if (humidity) {
        kinds << 4 << 5;
    }
    if (light)
        kinds << 6;
    StoreSeries(record, series, humidity, light, kinds);

    ReassessQ7LcdMuTemperature(sector, record, celsius);
    ReassessQ7LcdMuHumidity(sector, record);

    if (!recording.trips.isEmpty()) {
        recording.fullConfig = sector;
        recording.allTimes = record.m_times.value(0);
        recording.allValues = record.m_values;
        recording.fullStats = {record.m_stats[0], record.m_stats[1], record.m_stats[2], record.m_stats[3]};
        recording.fullStatIndex = record.m_statIndex[LoggerRecord::ChannelA];
        recording.fullSampleCount = record.m_sampleCount;
        TripStatistics(recording, settings);
        for (int trip = 0; trip < recording.trips.size(); ++trip)
            SelectQ7LcdMuTrip(sector, recording, settings, record, trip);
        SelectQ7LcdMuTrip(sector, recording, settings, record, -1);
    }
    return f0Seconds;
}

void ReassessQ7LcdMuTemperature(Q7LcdMuConfig& sector, const LoggerRecord& record, bool celsius)
{
    ReassessChannel(sector.intTemp, record.m_values.value(0), celsius, kTemperatureStart);
}

// Only a humidity logger's second series is humidity; a light logger's intHum stays as it is.
void ReassessQ7LcdMuHumidity(Q7LcdMuConfig& sector, const LoggerRecord& record)
{
    if (!sector.RecordLayout().humidity || record.m_values.size() < 2 || record.m_values[1].isEmpty())
        return;
    ReassessChannel(sector.intHum, record.m_values[1], true, SecondChannelStart);
}

void SelectQ7LcdMuTrip(Q7LcdMuConfig& sector, Q7LcdMuRecording& recording, const AppSettings& settings,
                       LoggerRecord& record, int trip)
{
    if (trip >= recording.trips.size() || (trip < 0 && recording.allValues.isEmpty()))
        return;
    recording.shownTrip = trip < 0 ? -1 : trip;
    if (trip < 0) {
        sector = recording.fullConfig;
        record.m_times = {recording.allTimes};
        record.m_values = recording.allValues;
        std::copy(recording.fullStats.begin(), recording.fullStats.end(), record.m_stats.begin());
        record.m_statIndex[LoggerRecord::ChannelA] = recording.fullStatIndex;
        record.m_sampleCount = recording.fullSampleCount;
        return;
    }
    TripRecord& shown = recording.trips[trip];
    const qsizetype from = qBound(qsizetype(0), qsizetype(shown.startIndex), recording.allTimes.size());
    const qsizetype to = qBound(from, qsizetype(shown.endIndex), recording.allTimes.size());
    // Every series shows the trip's samples, so that all lists keep one length.
    record.m_times = {shown.times};
    // The first series is the trip's own list, shared; only the others are cut out.
    record.m_values = {shown.values};
    for (qsizetype i = 1; i < recording.allValues.size(); ++i)
        record.m_values.append(recording.allValues[i].mid(from, to - from));
    const qint32 n = qint32(shown.times.size());
    record.m_sampleCount = n;
    shown.sampleCount = n;
    sector.nbRec = quint16(qMin(n * recording.recordWords, 0xFFFF));
    sector.firstRecTime.Set(shown.start);
    sector.lastRecTime.Set(shown.end);
    sector.intTemp.mkt = RoundToInt16(shown.mkt * 100.0);
    record.m_stats[4 * LoggerRecord::ChannelA + LoggerRecord::StatMkt]
        = settings.modeCelsius ? shown.mkt : shown.mkt * 9.0 / 5.0 + 32.0;
    ReassessQ7LcdMuTemperature(sector, record, settings.modeCelsius);
    ReassessQ7LcdMuHumidity(sector, record);
    shown.alarmStatus = quint16(sector.intTemp.alarmEnable | (sector.intTemp.alarmStatus << 8));
    TripExtremes(shown, record, settings.modeCelsius);
}

bool IsQ7LcdMuRingStartHeld(const Q7LcdMuConfig& sector)
{
    const quint64 shift = RingShiftSeconds(sector, sector.WordsPerRecord());
    const QDateTime base = sector.firstRecTime.Get();
    return shift == 0 || !base.isValid() || RingStart(base, shift).isValid();
}

bool ComputeQ7LcdMuLastRecordTime(Q7LcdMuConfig& sector)
{
    const bool stopped = TestBit(sector.status[0], Stopped);
    if (sector.nbRec == 0 || (stopped && sector.lastRecTime.Get().isValid()))
        return false;
    const int words = sector.WordsPerRecord();
    const QDateTime first = sector.firstRecTime.Get();
    if (words == 0 || !first.isValid())
        return false;
    const qint64 records = sector.nbRec / words;
    sector.lastRecTime.Set(first.addSecs((records - 1) * qint64(sector.interval)));
    return true;
}

void ComputeQ7LcdMuBatteryLevel(Q7LcdMuConfig& sector)
{
    sector.battLevel = quint8(BatteryPercent(DeviceTypeQ7LcdMu, sector.vBatt, sector.rBatt));
}

QString Q7LcdMuSensorText(const Q7LcdMuConfig& sector)
{
    static const struct
    {
        int bit;
        const char* lines;
    } kSensors[] = {
        {SensorSts40Int, "\r\nTemperature Int.:\tSTS40 - Accuracy:±0.2°C\tRange:-40 +80°C"},
        {SensorSts40Ext, "\r\nTemperature Ext.:\tSTS40 - Accuracy:±0.2°C\tRange:-40 +130°C"},
        {SensorSht40Int, "\r\nTemperature Int.:\tSHT40 - Accuracy:±0.2°C\t\tRange:-40 +80°C"
                         "\r\nHumidity Int.:\tSHT40 - Accuracy:±1.8%R.H.\tRange:0 +100%"},
        {SensorNtcInt, "\r\nTemperature Int.:\tNTC - Accuracy:±0.3°C\tRange:-40 +80°C"},
        {SensorNtcExt, "\r\nTemperature Ext.:\tNTC - Accuracy:±0.3°C\tRange:-40 +130°C"},
        {SensorRtdExt, "\r\nTemperature Ext.:\tRTD - Accuracy:±0.5°C\tRange:-200 +200°C"},
    };
    QString text = sector.strDeviceName.Text();
    for (const auto& sensor : kSensors) {
        if (TestBit(sector.Sensor(), sensor.bit))
            text += QString::fromUtf8(sensor.lines);
    }
    return text;
}
