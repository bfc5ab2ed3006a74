/*
 * Turns a sector and the raw bytes of its data file into a logger record. FillQ7LcdRecord comes
 * first: it copies identity, range, alarms and flags, among them the device name by which
 * DecodeQ7LcdData chooses how to read the words. The decoder then builds channel A's times, values
 * and statistics in one pass over the samples. Both also write to the sector they are given, the
 * first its marker and type, the second its mean kinetic temperature.
 */
#include "q7lcddecode.h"

#include "app/commandfile.h"
#include "app/mktaccumulator.h"
#include "devices/channelalarms.h"
#include "devices/channelextremes.h"

namespace {

// Channel A's series emptied for refilling. A reload refills the record's own lists in place
// when nothing else shares them, instead of allocating and touching half a megabyte anew.
QList<double> TakeEmptied(QList<QList<double>>& series)
{
    QList<double> list;
    // Swapped out first, so that series.clear() does not free the buffer; clearing an unshared
    // list keeps its capacity for the resize that follows.
    if (!series.isEmpty())
        list.swap(series.first());
    series.clear();
    list.clear();
    return list;
}

} // namespace

Q7LcdSampleForm SampleFormOf(const QString& deviceName, const Q7LcdConfig& sector)
{
    // Raw mode outranks the model name, so a "C" model in that mode also gives unscaled words.
    if (sector.RawData())
        return Q7LcdSampleForm::Raw;
    if (deviceName.endsWith("LcdC") || deviceName.endsWith("PeloraC"))
        return Q7LcdSampleForm::Signed16;
    return Q7LcdSampleForm::Bits14;
}

bool ErasedIsNoReading(const Q7LcdConfig& sector)
{
    const Q7LcdSampleForm form = SampleFormOf(sector.deviceName.Text(), sector);
    return !sector.intTemp.InRange(SampleCelsius(kErasedWord, form));
}

void FillQ7LcdRecord(Q7LcdConfig& sector, const QString& dataPath, LoggerRecord& record)
{
    sector.marker = SectorMarker;
    sector.type = DeviceTypeQ7Lcd;
    record.m_dataPath = dataPath;
    record.m_marker = SectorMarker;
    record.m_type = DeviceTypeQ7Lcd;
    record.m_deviceName = sector.deviceName.Text();
    record.m_serial = sector.serial.Text();
    record.m_description = sector.description.Text();
    record.m_password = sector.password.IsEmpty() ? QString() : UnscrambleText(sector.password.Bytes());
    record.m_statusFlags = sector.StatusFlags();

    const AlarmChannel& channel = sector.intTemp;
    record.m_range[0] = channel.rangeLow;
    record.m_range[1] = channel.rangeHigh;
    FillChannelAlarms(channel, record.m_alarms[LoggerRecord::ChannelA]);

    // This is the count the sector claims; the decoded series is shorter when the file holds fewer
    // words.
    record.m_sampleCount = sector.recordCount;
    record.m_wordsPerRecord = 1;
    record.m_firmwareVersion = sector.version;
    record.m_bookmarkCount = sector.bookmarkCount;
    for (int i = 0; i < 8; ++i)
        record.m_bookmarks[i] = sector.bookmarks[i];
    record.m_interval = sector.interval;
    record.m_connected = 1;
    record.m_channelShown[0] = true;
    record.m_channelShown[1] = false;
    record.m_fromFile = 0;
    record.m_locked = 0;
    record.m_recoverMode = 0;
    record.m_calAdjust = 0;
    record.m_firstCal = 0;
    record.m_statIndex[LoggerRecord::ChannelA].fill(-1);
    record.m_statIndex[LoggerRecord::ChannelC].fill(-1);
}

void DecodeQ7LcdData(Q7LcdConfig& sector, const QByteArray& raw, bool fromStart, const AppSettings& settings,
                     LoggerRecord& record)
{
    const QDateTime start = sector.firstSampleTime.Get();
    record.m_start = start;
    // An invalid start counts as 0, leaving times that run in seconds from zero.
    const double t0 = start.isValid() ? double(start.toSecsSinceEpoch()) : 0.0;
    const double interval = sector.interval;
    const bool celsius = settings.modeCelsius;
    const Q7LcdSampleForm form = SampleFormOf(record.m_deviceName, sector);

    // Only whole words that the file holds are read, whatever the sector claims.
    const qsizetype first = !fromStart && sector.WindowOn() ? sector.reassessmentStart : 0;
    const qsizetype wordsHeld = qMax<qsizetype>(0, (raw.size() - Q7LcdConfig::SampleOffset) / 2);
    // With 1000 words held and a window from 400, a claimed count of 700 becomes 600. A window
    // that starts beyond the held words gives a negative difference, which becomes 0, and nothing
    // is read.
    const qsizetype count = qBound<qsizetype>(0, wordsHeld - first, sector.recordCount);
    const char* words = raw.constData() + Q7LcdConfig::SampleOffset + 2 * first;

    MktAccumulator mkt(settings.mktActivationEvergy);
    ChannelExtremes extremes;
    double sum = 0.0;
    QList<double> times = TakeEmptied(record.m_times);
    QList<double> values = TakeEmptied(record.m_values);
    // Sized once and written through plain pointers: this loop runs over whole logger memories.
    times.resize(count);
    values.resize(count);
    double* timeAt = times.data();
    double* valueAt = values.data();
    for (qsizetype i = 0; i < count; ++i) {
        // The MKT and the extremes take v before any conversion to Fahrenheit; only the series and
        // its sum use the display unit. The index given to extremes counts from the first decoded
        // sample, as the lists do.
        const double v = SampleCelsius(GetU16BE(words + 2 * i), form);
        mkt.Add(v);
        const double shown = celsius ? v : v * 9.0 / 5.0 + 32.0;
        valueAt[i] = shown;
        timeAt[i] = t0 + double(i) * interval;
        extremes.Take(v, qint32(i));
        sum += shown;
    }

    // A recording without samples has no average or MKT; 0 keeps NaN out of the record and sector.
    extremes.Store(record, LoggerRecord::ChannelA, count > 0 ? sum / double(count) : 0.0);
    const double mktCelsius = count > 0 ? mkt.Result() : 0.0;
    record.m_stats[LoggerRecord::StatMkt] = celsius ? mktCelsius : mktCelsius * 9.0 / 5.0 + 32.0;
    // Stored in hundredths of °C whatever the display unit: 5.25 °C becomes 525 here, while the
    // record gets 41.45 when Fahrenheit is chosen.
    sector.intTemp.mkt = RoundToInt16(mktCelsius * 100.0);

    // A single sample draws as a line.
    if (count == 1) {
        // Added after the statistics, so the repeated value does not affect them; the lists then
        // hold two points for one sample.
        times.append(t0 + interval);
        values.append(values.first());
    }
    record.m_times = {std::move(times)};
    record.m_values = {std::move(values)};
}
