/*
 * Turns a selection of logger indexes into the figures of a several-logger report. Entries
 * resolves the indexes to pointers into the caller's logger list, and the later steps read the
 * records through those pointers. Extremes has to run before StatRows, which takes its results to
 * mark the rows holding an extreme of the whole cycle. A missing reading is NaN and is passed over
 * in every figure, so a gap never counts as a value. Nothing is kept between calls.
 */
#include "reports/multireport.h"

#include "app/mktaccumulator.h"
#include "devices/savedfiledriver.h"
#include "devices/sectorbytes.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "pdf/cpdf.h"

#include <QFileInfo>
#include <cmath>

QString MultiReport::Refusal(const QList<int>& selection, const QList<LoggerRecord>& loggers)
{
    // Indexes outside the list are already dropped here, so a selection made only of those is
    // refused like an empty one.
    const QList<MultiListingEntry> entries = Entries(selection, loggers);
    if (entries.isEmpty())
        return tr("Select the loggers the report covers.");
    for (const MultiListingEntry& e : entries) {
        // The type alone is not enough, the record must also carry its sector. The first entry
        // that fails is named and ends the check.
        if (e.record->m_type != DeviceTypeQ7LcdMu || !e.record->m_q7LcdMu) {
            return tr("The multi-logger report covers q7LcdMu loggers only, and %1 is not one. Select q7LcdMu "
                      "loggers alone.")
                .arg(e.record->m_serial);
        }
    }
    return QString();
}

QList<MultiListingEntry> MultiReport::Entries(const QList<int>& selection, const QList<LoggerRecord>& loggers)
{
    QList<MultiListingEntry> entries;
    for (int index : selection) {
        // The entry keeps the address of the record inside loggers, so that list must outlive the
        // entries and stay unchanged meanwhile. An index selected twice gives two entries.
        if (index >= 0 && index < loggers.size())
            entries.append({&loggers.at(index), HasHumidity(loggers.at(index))});
    }
    return entries;
}

bool MultiReport::HasHumidity(const LoggerRecord& record)
{
    // The pointer is tested first, so a record without this sector counts as having no humidity
    // instead of being dereferenced.
    return record.m_q7LcdMu && DocumentedSector(*record.m_q7LcdMu, record).HasHumidity();
}

bool MultiReport::SameValue(double a, double b)
{
    // The tolerance is relative: 5.0 and 5.000000000001 differ by about 1 after scaling, which is
    // below 5, so they match. Zero matches only zero, and NaN matches nothing.
    return a == b || std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}

GridSeries MultiReport::Series(const CPdf& pdf, const QList<MultiListingEntry>& entries, const MultiListingGrid& grid,
                               int channel)
{
    GridSeries series;
    if (!grid.start.isValid() || !grid.end.isValid())
        return series;
    const double none = std::nan("");
    const qint64 end = grid.end.toSecsSinceEpoch();
    // The end time is included, and the loop relies on the grid's step being above 0.
    for (qint64 t = grid.start.toSecsSinceEpoch(); t <= end; t += grid.step) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(t);
        double lower = none;
        double upper = none;
        for (const MultiListingEntry& e : entries) {
            if (channel == 1 && !e.hasHumidity)
                continue; // a light logger's second list holds lux
            const double v = channel == 0 ? pdf.ValueAtTime(*e.record, time) : pdf.ValueAtTime2(*e.record, time);
            if (std::isnan(v))
                continue;
            // The first reading replaces the NaN, later ones are compared with it: 4.5, NaN and
            // 6.0 give lower 4.5 and upper 6.0.
            lower = std::isnan(lower) ? v : qMin(lower, v);
            upper = std::isnan(upper) ? v : qMax(upper, v);
        }
        // Appended even when still NaN, so that index i stands for start plus i steps in both
        // lists.
        series.lower.append(lower);
        series.upper.append(upper);
    }
    return series;
}

CycleExtremes MultiReport::Extremes(const QList<MultiListingEntry>& entries, int channel)
{
    CycleExtremes x;
    QList<MultiListingEntry> taken;
    for (const MultiListingEntry& e : entries) {
        if (channel == 0 || e.hasHumidity)
            taken.append(e);
    }
    for (const MultiListingEntry& e : taken) {
        for (double v : e.record->m_values.value(channel)) {
            if (std::isnan(v))
                continue;
            x.highest = qMax(x.highest, v);
            x.lowest = qMin(x.lowest, v);
        }
    }
    // Every reading equal to an extreme, each logger's by its own interval.
    for (const MultiListingEntry& e : taken) {
        // This needs a second pass, because the extremes are final only once every logger has been
        // read.
        const LoggerRecord& r = *e.record;
        const QList<double> values = r.m_values.value(channel);
        for (qsizetype i = 0; i < values.size(); ++i) {
            // The sample's place in the list gives its time, so gaps must keep their place as NaN.
            // At an interval of 600 seconds, index 3 lies 30 minutes after the start.
            const QDateTime time = r.m_start.addSecs(qint64(r.m_interval) * i);
            // When all readings are equal, each one goes into both lists. Without any reading both
            // stay empty, which is what Found reports.
            if (SameValue(values.at(i), x.lowest))
                x.coldest.append({r.m_serial, values.at(i), time});
            if (SameValue(values.at(i), x.highest))
                x.hottest.append({r.m_serial, values.at(i), time});
        }
    }
    return x;
}

namespace {

bool Holds(const QList<SpotEntry>& spots, const QString& serial, double value)
{
    for (const SpotEntry& s : spots) {
        // The serial must match as well, since another logger's extreme may have the same value.
        if (s.serial == serial && MultiReport::SameValue(s.value, value))
            return true;
    }
    return false;
}

// Smallest, largest and mean of the values, each channel counted on its own; false when none
// holds a reading.
bool Take(const QList<double>& values, double* lowest, double* highest, double* mean)
{
    double sum = 0.0;
    qsizetype count = 0;
    for (double v : values) {
        if (std::isnan(v))
            continue;
        *lowest = qMin(*lowest, v);
        *highest = qMax(*highest, v);
        sum += v;
        ++count;
    }
    if (count > 0)
        *mean = sum / double(count);
    return count > 0;
}

} // namespace

QList<LoggerStatRow> MultiReport::StatRows(const QList<MultiListingEntry>& entries, const CycleExtremes& temperature,
                                           const CycleExtremes& humidity, bool humidityColumns,
                                           std::optional<double> mktEnergy, bool celsius)
{
    QList<LoggerStatRow> rows;
    for (const MultiListingEntry& e : entries) {
        const LoggerRecord& r = *e.record;
        const QList<double> first = r.m_values.value(0);
        // A logger without samples gets no row, so rows can be fewer than entries and must not be
        // matched by index.
        if (first.isEmpty())
            continue;
        LoggerStatRow row;
        row.serial = r.m_serial;
        row.temperature = Take(first, &row.minT, &row.maxT, &row.avgT);
        if (mktEnergy) {
            // The mean kinetic temperature is worked out in °C.
            MktAccumulator mkt(*mktEnergy);
            for (double v : first) {
                // Fahrenheit readings are converted before they are added, 50 °F going in as 10
                // °C, and the result is converted back below.
                if (!std::isnan(v))
                    mkt.Add(celsius ? v : (v - 32.0) * 5.0 / 9.0);
            }
            const double result = mkt.Result();
            row.mkt = celsius ? result : result * 9.0 / 5.0 + 32.0;
        }
        const QList<double> second = r.m_values.value(1);
        row.humidity = humidityColumns && e.hasHumidity && Take(second, &row.minH, &row.maxH, &row.avgH);
        // Compared before the rounding below, because the spots hold unrounded readings and a
        // rounded value could miss its own entry.
        row.hotT = Holds(temperature.hottest, row.serial, row.maxT);
        row.coldT = Holds(temperature.coldest, row.serial, row.minT);
        row.hotH = row.humidity && Holds(humidity.hottest, row.serial, row.maxH);
        row.coldH = row.humidity && Holds(humidity.coldest, row.serial, row.minH);
        // Taken to the hundredth of a degree Celsius (of a percent) the sector keeps, as the Data
        // tab and the statistics table show them.
        const auto toHundredth = [celsius](double& shown) {
            // Rounding happens in Celsius even for Fahrenheit: 71.3 °F is 21.833 °C, kept as 21.83
            // and shown as 71.294 °F.
            const double c = celsius ? shown : (shown - 32.0) * 5.0 / 9.0;
            const double kept = RoundToInt16(c * 100.0) / 100.0;
            shown = celsius ? kept : kept * 9.0 / 5.0 + 32.0;
        };
        for (double* value : {&row.maxT, &row.minT, &row.avgT})
            toHundredth(*value);
        for (double* value : {&row.maxH, &row.minH, &row.avgH})
            *value = RoundToInt16(*value * 100.0) / 100.0;
        rows.append(row);
    }
    return rows;
}

QString MultiReport::CsvPath(const QString& pdfPath)
{
    // The match is case-sensitive, so "a.pdf" becomes "a.csv" but "a.PDF" becomes "a.PDF.csv".
    if (pdfPath.endsWith(QLatin1String(".pdf")))
        return pdfPath.chopped(4) + QStringLiteral(".csv");
    return pdfPath + QStringLiteral(".csv");
}
