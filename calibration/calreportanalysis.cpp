/*
 * Compares a logger's recording with a reference instrument's series and derives the points and
 * fit of a calibration. Analyse drives a run: it loads the reference, measures the time lag
 * against the logger, loads the reference again with that lag applied, then searches it for
 * plateaus and measures the logger over the same time spans. When the record asks for adjustment,
 * the selected steady plateaus become calibration points in the caller's settings and the fit's
 * corrections are written back to the plateaus. The steps communicate through member series that
 * are trimmed in place, so their order matters, and problems collect in m_messages instead of
 * stopping the run.
 */
#include "calreportanalysis.h"

#include "app/atomicwrite.h"
#include "app/cfile.h"
#include "app/logcategories.h"
#include "calfit.h"
#include "callag.h"
#include "calreference.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

// The context of the messages, declared so that lupdate finds them.
struct AnalysisText
{
    Q_DECLARE_TR_FUNCTIONS(CCalReport)
};

// Whole seconds, cut toward zero: the trim compares times at this grain.
qint32 Second(double time) { return qint32(time); }

// The count is clamped because one count is applied to several parallel lists, and some of them
// may be shorter or empty, such as the humidity values of a logger without a second channel.
void RemoveFront(QList<double>& list, qsizetype count)
{
    if (count > 0)
        list.remove(0, std::min(count, list.size()));
}
void RemoveBack(QList<double>& list, qsizetype count)
{
    if (count > 0)
        list.resize(std::max<qsizetype>(0, list.size() - count));
}

// What the two plateau searches differ in.
struct PlateauRule
{
    int samples = 0;   // counted per plateau
    double band = 0.0; // half width around the anchor; also the logger's steadiness limit
    int skipped = 0;   // samples after the anchor that are not counted
    double mergeBelow = 0.0;
    bool humidity = false;
};

// The band is twice the tolerance: 0.05 gives a half width of 0.10000002. The tiny addition keeps
// a sample that lies exactly on the limit from falling out through floating-point rounding.
PlateauRule RuleOf(int samples, double tolerance, int skipped, double mergeBelow, bool humidity)
{
    return {samples, 2.0 * (tolerance + 1e-8), skipped, mergeBelow, humidity};
}

// A run the search counted, before it becomes a plateau: a steady stretch yields one every few
// samples, and only the few that survive the merge are worth their lists.
struct PlateauCandidate
{
    // Index of the newest counted sample; the oldest one is found from it by subtracting the
    // rule's sample count.
    qint32 refEnd = 0;
    double refAverage = 0.0;
    double refRange = 0.0;
};

// Adjacent plateaus closer than the rule's distance are one set point: of the two, the one with
// the older newest sample goes (the first of the pair on a tie), and the survivor is compared
// with its new neighbour. Kept as a stack: one pass over the list.
void MergeClosePlateaus(std::vector<PlateauCandidate>& plateaus, double mergeBelow)
{
    // The distance is measured to the latest survivor, so a slow drift collapses into its last
    // plateau: with a limit of 2, averages of 20, 21.5 and 23 leave only 23, although 20 and 23
    // are 3 apart.
    std::vector<PlateauCandidate> kept;
    kept.reserve(plateaus.size());
    for (const PlateauCandidate& plateau : plateaus) {
        bool dropped = false;
        while (!kept.empty() && std::abs(kept.back().refAverage - plateau.refAverage) < mergeBelow) {
            // SearchPlateaus hands the candidates over oldest first, so there the newcomer has the
            // higher refEnd and replaces the one on the stack.
            if (plateau.refEnd < kept.back().refEnd) {
                dropped = true;
                break;
            }
            kept.pop_back();
        }
        if (!dropped)
            kept.push_back(plateau);
    }
    plateaus = std::move(kept);
}

// The times moved by offset; an unmoved list is shared, not copied.
QList<double> Shifted(const QList<double>& times, double offset)
{
    if (offset == 0.0)
        return times;
    QList<double> out(times.size());
    std::transform(times.cbegin(), times.cend(), out.begin(), [offset](double t) { return t + offset; });
    return out;
}

// The value of the sample nearest to each of the instants (the later one on a tie), so that two
// series change step by step together even when they sample at different intervals.
QList<double> NearestAt(const QList<double>& times, const QList<double>& values, const QList<double>& instants)
{
    // One value per instant even when there is no source sample: the list starts as zeros and is
    // returned so if either input is empty.
    QList<double> out(instants.size());
    const double* t = times.constData();
    const double* v = values.constData();
    const qsizetype n = std::min(times.size(), values.size());
    if (n == 0)
        return out;
    const double* at = instants.constData();
    double* nearest = out.data();
    qsizetype j = 0;
    for (qsizetype i = 0; i < instants.size(); ++i) {
        // The index only moves forward, so both time lists must ascend. With samples at 0, 10 and
        // 20 and an instant of 15, the step to 20 is taken because 5 <= 5, which is how a tie goes
        // to the later sample.
        while (j + 1 < n && std::abs(t[j + 1] - at[i]) <= std::abs(t[j] - at[i]))
            ++j;
        nearest[i] = v[j];
    }
    return out;
}

// Judges the whole series by its first two samples; 0 means the interval is unknown, and callers
// must not divide or step by it unchecked.
double FirstInterval(const QList<double>& times) { return times.size() >= 2 ? times[1] - times[0] : 0.0; }

QString Fixed3(double value) { return QString::number(value, 'f', 3); }

// An index outside the listed cases, 1 included, gives the semicolon.
QString CsvSeparator(qint32 index)
{
    switch (index) {
    case 0: return QStringLiteral("\t");
    case 2: return QStringLiteral(",");
    case 3: return QStringLiteral(" ");
    default: return QStringLiteral(";");
    }
}

// The selection flags of the plateaus the logger held steady over.
QList<bool> SteadySelection(const QList<CalPlateau>& plateaus, const QList<bool>& selected)
{
    // The result may be shorter than the plateau list; SelectedPlateaus treats positions without a
    // flag as not selected.
    QList<bool> steady;
    for (int i = 0; i < plateaus.size() && i < selected.size(); ++i)
        steady << (selected[i] && plateaus[i].LoggerStable());
    return steady;
}

// One channel's points as the fit reads and writes them.
struct PointSet
{
    // These are references into the caller's calibration, so filling the points here also sets the
    // input of the fit callback, which works on the same object.
    qint32& count;
    CalTabCoef::Values& ref;
    CalTabCoef::Values& logg;
    CalTabCoef::Values& adj;
};

// Fills the points from the steady selected plateaus in ascending reference, fits, and marks the
// plateaus the fit took. Fewer than three points fit nothing and mark nothing.
void FitPlateaus(QList<CalPlateau>& plateaus, const QList<bool>& selected, PointSet points,
                 const std::function<bool()>& fit)
{
    // Sorting comes before the cut to MaxPoints, so when there are too many plateaus it is those
    // with the highest reference that get no point.
    const QList<CalPlateau> sorted = CalReportAnalysis::SelectedPlateaus(plateaus, SteadySelection(plateaus, selected));
    points.count = qint32(std::min<qsizetype>(sorted.size(), CalTabCoef::MaxPoints));
    for (int i = 0; i < points.count; ++i) {
        points.ref[size_t(i)] = sorted[i].refAverage;
        points.logg[size_t(i)] = sorted[i].logAverage;
    }
    // Cleared before the early return below, so that a fit that is refused or fails leaves no
    // plateau marked from an earlier one. The points and their count stay written in that case.
    for (CalPlateau& plateau : plateaus)
        plateau.fitted = false;
    if (points.count < 3 || !fit())
        return;
    for (CalPlateau& plateau : plateaus) {
        for (int j = 0; j < points.count && plateau.LoggerStable(); ++j) {
            // Sorting has lost the plateaus' positions, so the reference average copied into the
            // point serves as the key to find its correction again.
            if (plateau.refAverage != points.ref[size_t(j)])
                continue;
            plateau.fitted = true;
            // The fit's adj value is a correction to add to the logger's reading, not a corrected
            // reading: a logger average of 20.2 with an adj of -0.15 becomes 20.05.
            plateau.adjusted = plateau.logAverage + points.adj[size_t(j)];
            plateau.adjustedError = std::abs(plateau.refAverage - plateau.adjusted);
            break;
        }
    }
}

} // namespace

// Plateaus start out selected; an index of MaxSelections or above has no flag and so counts as
// unselected.
CalReportAnalysis::CalReportAnalysis()
    : m_selected(MaxSelections, true)
    , m_selectedHum(MaxSelections, true)
{
}

// Replaces both lists with the untrimmed series of the file, moved by the measured sync offset
// plus the user's manual shift. Anything trimmed earlier comes back, so callers must trim again
// before comparing with the logger.
void CalReportAnalysis::LoadReferenceInto(const QString& path, bool humidity, QList<double>& times, QList<double>& values)
{
    times.clear();
    values.clear();
    const double offset = double(m_syncOffset) + double(m_refShift);
    LoggerRecord record;
    // If no record reader is set, or it returns false, the path falls through to the text reader,
    // which then supplies the error message.
    if (path.endsWith(".qrv") && m_readReferenceLogger && m_readReferenceLogger(path, record)) {
        times = Shifted(record.m_times.value(0), offset);
        // A record without a second channel yields times but no humidity values; the plateau
        // search goes by the shorter list and so finds nothing.
        if (!humidity || record.m_values.size() > 1)
            values = record.m_values.value(humidity ? 1 : 0);
        return;
    }
    const ReferenceSeries& series = ReadCached(path, humidity);
    times = Shifted(series.times, offset);
    values = series.values;
    const QString problem = series.Problem(path);
    // One analysis loads the same file twice, so without this test its problem would be reported
    // twice.
    if (!problem.isEmpty() && !m_messages.contains(problem))
        m_messages << problem;
}

// Read at every analysis, so kept to plain file-system calls: no conversion of the time to the
// local zone, which costs a look at the zone's files each time.
CalReportAnalysis::FileStamp CalReportAnalysis::FileStamp::Of(const QString& path)
{
    namespace fs = std::filesystem;
    const fs::path file(path.toStdU16String());
    std::error_code error;
    FileStamp stamp;
    stamp.size = qint64(fs::file_size(file, error));
    if (error)
        return FileStamp();
    stamp.modified = fs::last_write_time(file, error).time_since_epoch().count();
    stamp.exists = !error;
    return stamp;
}

// Keeps one parsed file per quantity, slot 0 for temperature and slot 1 for humidity, since the
// two readings of one path differ. The returned reference points into the slot, and its contents
// change when another file is read for the same quantity.
const ReferenceSeries& CalReportAnalysis::ReadCached(const QString& path, bool humidity)
{
    CachedReference& cached = m_cache[humidity ? 1 : 0];
    const FileStamp stamp = FileStamp::Of(path);
    // A file that could not be stamped is read again each time, so one that appears later is
    // picked up. Times are cached with offset 0 because the offset changes between the two loads
    // of an analysis; the caller adds it.
    if (!stamp.exists || cached.path != path || !(cached.stamp == stamp))
        cached = {path, stamp, ReadReferenceText(path, humidity, 0.0)};
    return cached.series;
}

// Unlike the humidity loader, this one passes an empty path on to the reader, so a missing choice
// of temperature reference is reported as a file that cannot be opened.
void CalReportAnalysis::LoadReference(const QString& path) { LoadReferenceInto(path, false, m_refTimes, m_refValues); }

// A run without a humidity reference is the common case: no file chosen is no problem.
void CalReportAnalysis::LoadReferenceHum(const QString& path)
{
    if (path.isEmpty()) {
        m_refTimesHum.clear();
        m_refValuesHum.clear();
        return;
    }
    LoadReferenceInto(path, true, m_refTimesHum, m_refValuesHum);
}

// Fills the logger series from the record and measures the lag against the reference loaded
// beforehand. The returned offset in seconds is also stored in m_syncOffset, but it moves nothing
// until the reference is loaded again.
int CalReportAnalysis::BuildLoggerSeries(const LoggerRecord& record, const AppSettings& settings)
{
    const CalibrationPoints& cal = settings.calibration;
    const int k = std::min(UsablePoints(cal.calNbPoint), MaxCalCoefficients);
    const bool asFound = record.m_asFound != 0;
    const QList<double> times = record.m_times.value(0);
    const QList<double> values = record.m_values.value(0);
    const QList<double> humidity = record.m_values.value(1);
    // The last sample is left out; a second channel shorter than the first ends the series.
    qsizetype n = std::max<qsizetype>(std::min(times.size(), values.size()) - 1, 0);
    if (!humidity.isEmpty())
        n = std::min(n, humidity.size());
    // The record stays untouched: the corrections below change these lists, not its own.
    m_logTimes = times.first(n);
    m_logValues = values.first(n);
    m_logValuesHum = humidity.first(std::min(n, humidity.size()));
    // The polynomial gives a correction that is added to the reading, not the corrected reading
    // itself; with no usable points there is nothing to add.
    if (asFound && k != 0) {
        for (double& v : m_logValues)
            v += EvaluatePolynomial(cal.calCoeff.data(), k, v);
    }
    if (asFound) {
        // Linear correction, also added on top: with C1 = 0.02 and C0 = 0.5 a reading of 50
        // becomes 50 + 1 + 0.5 = 51.5.
        for (double& h : m_logValuesHum)
            h += cal.calCoeffHumC1 * h + cal.calCoeffHumC0;
    }
    // Taken before the trim, which can empty a series. It separates two recordings that do not
    // overlap from a series that was empty to begin with, which is no matter for the overlap
    // message.
    const bool hadSamples = !m_logTimes.isEmpty() && !m_refTimes.isEmpty();
    TrimToCommonSpan();
    if (m_logTimes.isEmpty() || m_refTimes.isEmpty()) {
        if (hadSamples)
            m_messages << AnalysisText::tr("The logger's recording does not overlap the reference's.");
        return 0;
    }
    // In whole seconds, cut toward zero. It is the unit of the lag and of the manual shift; 0,
    // from a single sample or an interval below one second, makes both plateau searches return
    // nothing.
    m_refInterval = m_refTimes.size() >= 2 ? qint32(m_refTimes[1] - m_refTimes[0]) : 0;

    // The logger at the reference's instants, so that both change step by step together even when
    // they sample at different intervals.
    const QList<double> loggerAtReference = NearestAt(m_logTimes, m_logValues, m_refTimes);
    const int lag = FindLag(m_refValues, loggerAtReference);
    // The lag counts reference samples, so it is turned into seconds with the sign reversed: a lag
    // of 3 at a 60-second interval moves the reference by -180 s.
    m_syncOffset = settings.calRepAutoSync ? -lag * m_refInterval : 0;
    qCDebug(lcCalibration, "syncOffset: %d", m_syncOffset);
    return m_syncOffset;
}

// Cuts the reference and the logger to the time they share, at the start and then at the end. At
// each end only the series that reaches further is cut, so the two may still begin or end up to
// about one sampling interval apart.
void CalReportAnalysis::TrimToCommonSpan()
{
    if (m_logTimes.isEmpty() || m_refTimes.isEmpty())
        return;
    // Times and values must lose the same samples, because the rest of the analysis pairs them by
    // index.
    const auto removeLogger = [this](qsizetype count, bool front) {
        for (QList<double>* list : {&m_logTimes, &m_logValues, &m_logValuesHum})
            front ? RemoveFront(*list, count) : RemoveBack(*list, count);
    };
    const auto removeReference = [this](qsizetype count, bool front) {
        for (QList<double>* list : {&m_refTimes, &m_refValues})
            front ? RemoveFront(*list, count) : RemoveBack(*list, count);
    };

    qsizetype count = 0;
    if (m_refTimes.first() <= m_logTimes.first()) {
        // Comparing whole seconds keeps samples of the same second: a logger start of 100.9 does
        // not remove a reference sample at 100.2. With a logger start of 90, reference samples at
        // 0 and 60 go and the one at 120 stays.
        while (count < m_refTimes.size() && Second(m_logTimes.first()) > Second(m_refTimes[count]))
            ++count;
        removeReference(count, true);
    } else {
        while (count < m_logTimes.size() && Second(m_refTimes.first()) > Second(m_logTimes[count]))
            ++count;
        removeLogger(count, true);
    }
    // Series without overlap end here with one of them emptied; the calls to last() below need
    // both to hold a sample.
    if (m_logTimes.isEmpty() || m_refTimes.isEmpty())
        return;

    count = 0;
    if (m_logTimes.last() <= m_refTimes.last()) {
        while (count < m_refTimes.size() && Second(m_refTimes[m_refTimes.size() - 1 - count]) > Second(m_logTimes.last()))
            ++count;
        removeReference(count, false);
    } else {
        while (count < m_logTimes.size() && Second(m_logTimes[m_logTimes.size() - 1 - count]) > Second(m_refTimes.last()))
            ++count;
        removeLogger(count, false);
    }
    if (m_logTimes.isEmpty() || m_refTimes.isEmpty() || m_refTimesHum.isEmpty())
        return;

    // The humidity reference is trimmed at its start only.
    count = 0;
    if (m_refTimesHum.first() < m_refTimes.first()) {
        while (count < m_refTimesHum.size() && Second(m_refTimes.first()) > Second(m_refTimesHum[count]))
            ++count;
        RemoveFront(m_refTimesHum, count);
        RemoveFront(m_refValuesHum, count);
    }
}

// Goes by the end of the name and is case-sensitive, so any text after the suffix makes it an
// ordinary model.
bool CalReportAnalysis::IsHighTemperatureModel(const QString& deviceName)
{
    return deviceName.endsWith("HT") || deviceName.endsWith("Ardor Plus");
}

// When only the second channel is shown, its series takes the place of the temperature series, and
// FindPlateaus then measures it without knowing the difference. It must run after
// BuildLoggerSeries, which fills both lists, and before the search.
void CalReportAnalysis::SelectHtChannel(const LoggerRecord& record, const AppSettings&)
{
    if (IsHighTemperatureModel(record.m_deviceName) && !record.m_channelShown[0] && record.m_channelShown[1])
        m_logValues = m_logValuesHum;
}

namespace {

// The search over one reference series: from the newest sample backwards, an anchor, then a run
// within the band around it whose first samples are skipped and the next ones counted.
// sampleAllowed tells whether the sample at an index may join a run; a sample without a reading
// (NaN) is never an anchor and ends a run.
template <typename Allowed>
QList<CalPlateau> SearchPlateaus(const QList<double>& times, const QList<double>& values, const PlateauRule& rule,
                                 const Allowed& sampleAllowed)
{
    std::vector<PlateauCandidate> found; // newest first
    const int n = int(std::min(times.size(), values.size()));
    const double* data = values.constData();
    for (int i = n - 1; i >= 0;) {
        const double v = data[i];
        if (std::isnan(v)) {
            --i;
            continue;
        }
        // With 6 skipped and 10 counted, an anchor at index 99 skips 98 to 93 and counts 92 to 83,
        // so newest becomes 92. The skipped samples must lie within the band too, or the run ends.
        int skip = rule.skipped, counted = 0, newest = -1, j = i - 1;
        double sum = 0.0, lo = v, hi = v;
        for (; j >= 0; --j) {
            const double d = data[j];
            // The callback is asked before the value is tested, so it sees every index the run
            // visits; the humidity search relies on this to follow the temperature.
            const bool allowed = sampleAllowed(j) && !std::isnan(d);
            // The distance is taken to the anchor and not to the previous sample, so a slow drift
            // ends the run once it has left the band. A full count also stops it here.
            if (std::abs(d - v) > rule.band || counted >= rule.samples || !allowed)
                break;
            if (skip > 0) {
                --skip;
                continue;
            }
            // The range starts from the anchor's value, while the average is made of the counted
            // samples alone.
            sum += d, ++counted, lo = std::min(lo, d), hi = std::max(hi, d);
            if (newest < 0)
                newest = j;
        }
        // A failed anchor moves back by a single sample, so a steady stretch behind a disturbance
        // is still found. For humidity, a sum of zero or less is not accepted as a plateau.
        if (counted < rule.samples || (rule.humidity && sum <= 0.0)) {
            --i;
            continue;
        }
        found.push_back({newest, sum / rule.samples, hi - lo});
        // Goes on behind the sample that stopped the run: in the example above the run stops at 82
        // and the next anchor is 81. When the run reached the start of the series, -2 ends the
        // search.
        i = j < 0 ? -2 : j - 1;
    }
    // MergeClosePlateaus and the callers' numbering expect the oldest plateau first.
    std::reverse(found.begin(), found.end());
    MergeClosePlateaus(found, rule.mergeBelow);

    QList<CalPlateau> plateaus;
    plateaus.reserve(qsizetype(found.size()));
    for (const PlateauCandidate& candidate : found) {
        CalPlateau plateau;
        plateau.count = rule.samples;
        plateau.refEnd = candidate.refEnd;
        // Both ends are inclusive: an end of 92 with 10 samples starts at 83.
        plateau.refStart = candidate.refEnd - rule.samples + 1;
        plateau.refAverage = candidate.refAverage;
        plateau.refRange = candidate.refRange;
        plateau.refTimes = times.mid(plateau.refStart, rule.samples);
        plateau.refValues = values.mid(plateau.refStart, rule.samples);
        plateau.refAverageLine = QList<double>(plateau.refValues.size(), plateau.refAverage);
        plateaus.append(std::move(plateau));
    }
    return plateaus;
}

// Measures the logger over the plateau's time span, half the finer sampling interval around it;
// an unsteady logger, none there, or one missing a reading there, leaves the plateau without
// logger figures.
void CheckLogger(CalPlateau& plateau, const QList<double>& logTimes, const QList<double>& logValues,
                 double halfInterval, double band, bool alwaysSteady)
{
    // With reference samples from 600 to 1140 s and a half interval of 5 s, logger samples from
    // 595 up to but not including 1145 are taken. The plateau must have at least one reference
    // time, and the logger's times must ascend for the binary search.
    const double from = plateau.refTimes.first() - halfInterval, to = plateau.refTimes.last() + halfInterval;
    const auto first = std::lower_bound(logTimes.begin(), logTimes.end(), from);
    QList<double> times, values;
    double sum = 0.0, lo = 0.0, hi = 0.0;
    bool missing = false;
    for (auto it = first; it != logTimes.end() && *it < to; ++it) {
        const qsizetype index = it - logTimes.begin();
        if (index >= logValues.size())
            break;
        const double value = logValues[index];
        missing = missing || std::isnan(value);
        lo = values.isEmpty() ? value : std::min(lo, value);
        hi = values.isEmpty() ? value : std::max(hi, value);
        sum += value;
        times.append(*it);
        values.append(value);
    }
    plateau.fitted = false;
    // alwaysSteady lifts the limit on the range only; an empty span or a missing reading still
    // rejects the logger here.
    if (values.isEmpty() || missing || (hi - lo > band && !alwaysSteady)) {
        plateau.logAverage = 0.0;
        plateau.logRange = 0.0;
        plateau.logTimes.clear();
        plateau.logValues.clear();
        plateau.refAverageLine.clear();
        plateau.logAverageLine.clear();
        // The logger average was just set to 0, so the whole reference value stands as the
        // deviation.
        plateau.deviation = plateau.refAverage;
        return;
    }
    plateau.logAverage = sum / double(values.size());
    plateau.logRange = hi - lo;
    plateau.logTimes = times;
    plateau.logValues = values;
    plateau.logAverageLine = QList<double>(values.size(), plateau.logAverage);
    plateau.deviation = std::abs(plateau.refAverage - plateau.logAverage);
}

// Where one series has no known interval, the other's is used: 60 s and 10 s give 5, 60 s and
// unknown give 30. With neither known, half a second is the fallback.
double HalfInterval(const QList<double>& refTimes, const QList<double>& logTimes)
{
    const double ref = FirstInterval(refTimes), log = FirstInterval(logTimes);
    const double finer = (ref > 0.0 && log > 0.0) ? std::min(ref, log) : std::max(ref, log);
    return finer > 0.0 ? finer / 2.0 : 0.5;
}

} // namespace

void CalReportAnalysis::FindPlateaus(const LoggerRecord& record, const AppSettings& settings)
{
    // The reference has been loaded again since the last trim, at full length and with the new
    // offset, so the common span must be cut anew.
    TrimToCommonSpan();
    m_plateaus.clear();
    if (m_refTimes.isEmpty() || m_logTimes.isEmpty() || m_refInterval <= 0 || settings.calRepNbPoints < 1)
        return;
    // Six samples after the anchor are passed over before counting, and plateaus less than 2.0
    // apart are treated as one set point.
    const PlateauRule rule = RuleOf(settings.calRepNbPoints, settings.calRepStability, 6, 2.0, false);
    m_plateaus = SearchPlateaus(m_refTimes, m_refValues, rule, [](qsizetype) { return true; });
    const bool alwaysSteady = record.m_type == DeviceTypeQ7LcdMu && m_unscaledSamples;
    const double half = HalfInterval(m_refTimes, m_logTimes);
    for (CalPlateau& plateau : m_plateaus)
        CheckLogger(plateau, m_logTimes, m_logValues, half, rule.band, alwaysSteady);
}

// Searches the humidity reference in the same way as FindPlateaus does the temperature, for the
// two device types that qualify. It relies on m_refInterval from BuildLoggerSeries and on the
// trimming done by FindPlateaus, so it runs after both.
void CalReportAnalysis::FindPlateausHum(const LoggerRecord& record, const AppSettings& settings)
{
    m_plateausHum.clear();
    const bool humidityFamily = record.m_type == DeviceTypeQ7Mu || record.m_type == DeviceTypeQ7LcdMu;
    if (!humidityFamily || m_refTimesHum.isEmpty() || m_logTimes.isEmpty() || m_logValuesHum.isEmpty()
        || m_refInterval == 0 || settings.calRepNbPointsHum < 1)
        return;
    const PlateauRule rule = RuleOf(settings.calRepNbPointsHum, settings.calRepStabilityHum, 4, 5.0, true);
    // Equal limits switch the temperature window off, and humidity samples are then accepted at
    // any temperature.
    const bool window = settings.calHumTmin != settings.calHumTmax;
    // The temperature last read; none before the first: an unknown temperature is outside.
    double temperature = std::nan("");
    const auto allowed = [&](qsizetype j) {
        // The temperature is taken at the same index as the humidity sample, not at the same time,
        // so the window relies on the two reference series running row by row together.
        if (j < m_refValues.size())
            temperature = m_refValues[j];
        // A reference reading of 100 or more cannot join a run and ends it.
        if (m_refValuesHum[j] >= 100.0)
            return false;
        return !window || (temperature >= settings.calHumTmin && temperature <= settings.calHumTmax);
    };
    m_plateausHum = SearchPlateaus(m_refTimesHum, m_refValuesHum, rule, allowed);
    const double half = HalfInterval(m_refTimesHum, m_logTimes);
    for (CalPlateau& plateau : m_plateausHum)
        CheckLogger(plateau, m_logTimes, m_logValuesHum, half, rule.band, false);
}

QList<CalPlateau> CalReportAnalysis::SelectedPlateaus(const QList<CalPlateau>& plateaus, const QList<bool>& selected)
{
    QList<CalPlateau> out;
    for (int i = 0; i < plateaus.size() && i < selected.size(); ++i) {
        if (selected[i])
            out << plateaus[i];
    }
    // The stable sort keeps plateaus with equal averages in their order of time.
    std::stable_sort(out.begin(), out.end(),
                     [](const CalPlateau& a, const CalPlateau& b) { return a.refAverage < b.refAverage; });
    return out;
}

// Reduces the caller's list as well as returning the selection, so afterwards the flags no longer
// match the indexes of points.
QList<CalPointPair> CalReportAnalysis::SelectedPoints(QList<CalPointPair>& points, const QList<bool>& selected)
{
    QList<CalPointPair> out;
    for (int i = 0; i < points.size() && i < selected.size(); ++i) {
        if (selected[i])
            out << points[i];
    }
    std::stable_sort(out.begin(), out.end(), [](const CalPointPair& a, const CalPointPair& b) { return a.first < b.first; });
    points = out;
    return out;
}

// Writes the points and the fit into the settings and returns the number of temperature points,
// which is not a sign of success: the count stands even when the fit yields nothing.
int CalReportAnalysis::ApplyFit(AppSettings& settings)
{
    CalibrationPoints& cal = settings.calibration;
    FitPlateaus(m_plateaus, m_selected, {cal.calNbPoint, cal.calRef, cal.calLogg, cal.calAdj},
                [&cal] { return !FitTemperature(cal).isEmpty(); });
    if (!m_plateaus.isEmpty() && cal.calNbPoint < 3)
        m_messages << AnalysisText::tr("A fit needs at least three selected plateaus over which the logger was steady.");
    // Without humidity plateaus the humidity points and coefficients in the settings stay as they
    // were.
    if (!m_plateausHum.isEmpty()) {
        FitPlateaus(m_plateausHum, m_selectedHum, {cal.calNbPointHum, cal.calRefHum, cal.calLoggHum, cal.calAdjHum},
                    [&cal] { return !FitHumidity(cal).isEmpty(); });
    }
    return cal.calNbPoint;
}

// Keeps the table just fitted under the one channel that is shown, so that the two channels of a
// high-temperature model can be calibrated in separate runs. With both or neither shown, there is
// no single owner and nothing is stored.
void CalReportAnalysis::StoreHtCalTables(const LoggerRecord& record, AppSettings& settings)
{
    const bool first = record.m_channelShown[0], second = record.m_channelShown[1];
    if (!IsHighTemperatureModel(record.m_deviceName) || first == second)
        return;
    CalibrationPoints& cal = settings.calibration;
    CalTabCoef& kept = first ? cal.calTabCoefIntHT : cal.calTabCoefAmbientHT;
    // The cast copies just the table part of the calibration, since the target is itself a member
    // of the same object.
    kept = static_cast<const CalTabCoef&>(cal);
    (first ? m_plateausIntHT : m_plateausAmbientHT) = m_plateaus;
    (first ? m_asFoundPointsIntHT : m_asFoundPointsAmbientHT) = m_asFoundPoints;
    const char* name = first ? "calTabCoefIntHT" : "calTabCoefAmbientHT";
    for (int i = 0; i < MaxCalCoefficients; ++i)
        qCDebug(lcCalibration, "========>%s.calLogg[%d]=%f", name, i, kept.calLogg[size_t(i)]);
}

bool CalReportAnalysis::WriteResultsCsv(const QString& name, const AppSettings& settings)
{
    // The name becomes part of a path, so it is checked before the path is built; an empty one or
    // one with a leading dot is refused as well.
    if (name.isEmpty() || !CFile::IsPlainFileName(name) || name.startsWith('.')) {
        m_messages << AnalysisText::tr("The serial is no file name: ") + name;
        return false;
    }
    const QString path = settings.CalHomePath + "/" + name + ".csv";
    const QString sep = CsvSeparator(settings.csvSepIndex);
    const QString header = "#" + sep + "Ref" + sep + "Logger" + sep + "Error\r\n";
    const auto row = [&sep](int number, const CalPlateau& plateau) {
        // A plateau outside the fit is listed with its measured average, which is 0 when the
        // logger was not steady there.
        const double logger = plateau.fitted ? plateau.adjusted : plateau.logAverage;
        // The error keeps its sign, reference minus logger: 20.000 against 20.150 gives -0.150.
        return QString::number(number) + sep + Fixed3(plateau.refAverage) + sep + Fixed3(logger) + sep
               + Fixed3(plateau.refAverage - logger) + sep + QString::number(plateau.count) + sep + "\r\n";
    };
    QString text = header;
    // Temperature plateaus are written whether selected or not; the selection filters the humidity
    // rows only.
    for (int i = 0; i < m_plateaus.size(); ++i)
        text += row(i + 1, m_plateaus[i]);
    if (!m_plateausHum.isEmpty()) {
        text += "\r\n" + header;
        for (int i = 0; i < m_plateausHum.size(); ++i) {
            if (i < m_selectedHum.size() && m_selectedHum[i])
                text += row(i + 1, m_plateausHum[i]);
        }
    }
    QString error;
    if (!WriteFileAtomic(path, text.toUtf8(), &error)) {
        m_messages << AnalysisText::tr("Cannot write the results file: ") + path + " (" + error + ")";
        return false;
    }
    return true;
}

// RuleOf doubles the stabilities, so these defaults search with half widths of about 0.1 and 1.0.
// The accuracies play no part in either search.
void CalReportAnalysis::SetDefaultCriteria(AppSettings& settings)
{
    settings.calRepStability = 0.05;
    settings.calRepNbPoints = 10;
    settings.calRepAccuracy = 0.3;
    settings.calRepStabilityHum = 0.5;
    settings.calRepNbPointsHum = 10;
    settings.calRepAccuracyHum = 2.0;
}

// Moves the reference by one sampling interval per call and ignores other directions. It shows at
// the next Analyse, provided that is not called with switchedOn, which resets the shift.
void CalReportAnalysis::ShiftReference(int direction)
{
    if (direction == 1 || direction == -1)
        m_refShift += direction * m_refInterval;
}

void CalReportAnalysis::Analyse(const LoggerRecord& record, AppSettings& settings, bool switchedOn)
{
    m_messages.clear();
    // The first load must carry no earlier sync offset, otherwise the lag would be measured
    // against a reference already moved by it.
    m_syncOffset = 0;
    if (switchedOn)
        m_refShift = 0;
    LoadReference(settings.calRepRefFile);
    LoadReferenceHum(settings.calRepRefFileHum);
    BuildLoggerSeries(record, settings);
    // The second load applies the offset just found and brings back the samples that the first
    // trim removed, which may fall inside the common span after the move.
    LoadReference(settings.calRepRefFile);
    LoadReferenceHum(settings.calRepRefFileHum);
    SelectHtChannel(record, settings);
    FindPlateaus(record, settings);
    FindPlateausHum(record, settings);
    // Plateaus are found for any record; the settings' calibration points change only when the
    // record asks for adjustment.
    if (record.m_calAdjust) {
        ApplyFit(settings);
        if (IsHighTemperatureModel(record.m_deviceName))
            StoreHtCalTables(record, settings);
    }
}
