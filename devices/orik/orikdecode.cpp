/*
 * Turns a sector and the bytes of its data file into the fields and series of a logger record.
 * FillORikRecord copies the settings and resets the extreme indexes; DecodeORikData then reads the
 * sample words, passes both probes through one loop and stores their figures. Calling them the
 * other way round would lose the indexes that decoding found. Both also write into the sector they
 * are given.
 */
#include "orikdecode.h"

#include "app/commandfile.h"
#include "app/mktaccumulator.h"
#include "devices/channelalarms.h"
#include "devices/channelextremes.h"
#include "devices/samplewords.h"

#include <cmath>

namespace {

// One probe's series and where its extremes lie (°C).
struct ProbeSeries
{
    QList<double> values; // display unit
    ChannelExtremes extremes;
    double sum = 0.0; // display unit
    qsizetype readings = 0;

    // One place more than the samples, for the copy that DecodeORikData appends to a single
    // sample.
    explicit ProbeSeries(qsizetype count) { values.reserve(count + 1); }

    // A sample without a reading (NaN) is kept in the series and left out of the figures.
    void Add(double celsius, double shown, qint32 at)
    {
        values.append(shown);
        if (std::isnan(celsius))
            return;
        // Only samples with a reading are counted, so the average is not pulled down by gaps. The
        // sum is in the display unit, while the extremes compare in °C.
        ++readings;
        sum += shown;
        extremes.Take(celsius, at);
    }

    // A probe without readings has no average; 0 keeps NaN out of the record.
    void Store(LoggerRecord& record, LoggerRecord::Channel channel) const
    {
        extremes.Store(record, channel, readings == 0 ? 0.0 : sum / double(readings));
    }
};

quint16 WordAt(const QByteArray& raw, qsizetype record, int word)
{
    // Unchecked: the caller keeps the record below RecordsHeld. Record 2, word 1 lies at 1024 + 8
    // + 2 = 1034.
    return GetU16LE(raw.constData() + ORikConfig::SampleOffset + ORikConfig::RecordSize * record + 2 * word);
}

qsizetype RecordsHeld(const QByteArray& raw)
{
    // Data shorter than the sample offset would give a negative count, hence the 0. A record cut
    // at the end is dropped: 1031 bytes hold one.
    return qMax<qsizetype>(0, (raw.size() - ORikConfig::SampleOffset) / ORikConfig::RecordSize);
}

} // namespace

quint8 ErasedWordsWithoutReading(const ORikConfig& sector)
{
    // With both ranges at -40 to 80, 491.51 °C lies outside each, which gives 1 | 2 = 3.
    const double erased = Bits14Celsius(kORikErased);
    return quint8((sector.intTemp.InRange(erased) ? 0 : 1) | (sector.extTemp.InRange(erased) ? 0 : 2));
}

bool ErasedIsNoReading(const ORikConfig& sector) { return ErasedWordsWithoutReading(sector) == 3; }

void FillORikRecord(ORikConfig& sector, const QString& dataPath, LoggerRecord& record)
{
    record.m_dataPath = dataPath;
    sector.marker = SectorMarker;
    sector.type = DeviceTypeORik;
    record.m_marker = SectorMarker;
    record.m_type = DeviceTypeORik;
    record.m_deviceName = sector.deviceName.Text();
    record.m_serial = sector.serial.Text();
    record.m_description = sector.description.Text();
    record.m_password = sector.password.IsEmpty() ? QString() : UnscrambleText(sector.password.Bytes());
    record.m_statusFlags = sector.StatusFlags();
    record.m_firmwareVersion = sector.version;

    record.m_range[0] = sector.intTemp.rangeLow;
    record.m_range[1] = sector.intTemp.rangeHigh;
    record.m_sampleCount = sector.recordCount;
    record.m_wordsPerRecord = 1;
    FillChannelAlarms(sector.intTemp, record.m_alarms[0]);
    FillChannelAlarms(sector.extTemp, record.m_alarms[1]);

    record.m_connected = 1;
    record.m_fromFile = 0;
    record.m_locked = 0;
    record.m_recoverMode = 0;
    record.m_interval = sector.interval;
    record.m_channelShown[0] = true;
    record.m_channelShown[1] = true;
    record.m_bookmarkCount = sector.bookmarkCount;
    for (int i = 0; i < 8; ++i)
        record.m_bookmarks[size_t(i)] = sector.bookmarks[size_t(i)];
    // 0 would name the first sample as an extreme; -1 names none.
    record.m_statIndex[LoggerRecord::ChannelA].fill(-1);
    record.m_statIndex[LoggerRecord::ChannelC].fill(-1);
}

void DecodeORikData(ORikConfig& sector, const QByteArray& raw, bool fromStart, const AppSettings& settings,
                    LoggerRecord& record)
{
    const QDateTime start = sector.firstSampleTime.Get();
    record.m_start = start;
    // Without a valid start the times count from 0, so an interval of 60 gives 0, 60, 120.
    const double t0 = start.isValid() ? double(start.toSecsSinceEpoch()) : 0.0;
    const double interval = sector.interval;
    const bool celsius = settings.modeCelsius;
    const auto shown = [celsius](double c) { return celsius ? c : c * 9.0 / 5.0 + 32.0; };

    // The window's start is an index into raw, which still holds the whole recording. With 100
    // records held, a start of 10 and a count of 10, records 10 to 19 are read. A start beyond the
    // held records gives a negative number, which the bound turns into an empty series.
    const qsizetype first = !fromStart && sector.WindowOn() ? sector.reassessmentStart : 0;
    const qsizetype count = qBound<qsizetype>(0, RecordsHeld(raw) - first, sector.recordCount);

    MktAccumulator mkt(settings.mktActivationEvergy);
    ProbeSeries internal(count);
    ProbeSeries external(count);
    QList<double> times;
    times.reserve(count + 1);
    for (qsizetype i = 0; i < count; ++i) {
        const quint16 wi = WordAt(raw, first + i, 0);
        const quint16 we = WordAt(raw, first + i, 1);
        const double ti = sector.intTemp.Reading(wi, Bits14Celsius(wi));
        const double te = sector.extTemp.Reading(we, Bits14Celsius(we));
        mkt.Add(ti);
        // The index counts from the first sample of the series, not of raw, so that it matches the
        // times and values stored below.
        internal.Add(ti, shown(ti), qint32(i));
        external.Add(te, shown(te), qint32(i));
        times.append(t0 + double(i) * interval);
    }
    internal.Store(record, LoggerRecord::ChannelA);
    external.Store(record, LoggerRecord::ChannelC);
    const double mktCelsius = internal.readings > 0 ? mkt.Result() : 0.0;
    record.m_stats[4 * LoggerRecord::ChannelA + LoggerRecord::StatMkt] = shown(mktCelsius);
    // Stays in hundredths of °C whatever the display unit: 5.25 °C is stored as 525.
    sector.intTemp.mkt = RoundToInt16(mktCelsius * 100.0);

    // A single sample draws as a line.
    if (count == 1) {
        // Appended after the figures are stored, so the copy does not count as a second reading.
        times.append(t0 + interval);
        internal.values.append(internal.values.first());
        external.values.append(external.values.first());
    }
    record.m_times = {times};
    record.m_values = {internal.values, external.values};
}
