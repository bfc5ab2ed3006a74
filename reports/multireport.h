#pragma once
// The numbers of the validation report of several q7LcdMu loggers, worked out apart from the
// PDF: which selected records it covers, the lowest and highest reading among them at each time
// of their common grid (the listing's grid, which the raw-dataset CSV lists too), the cycle's
// extreme readings with the logger and the moment, and one row of statistics per logger.
// Values are in the display unit, as the records hold them.

#include "reports/listing.h"

#include <QCoreApplication>
#include <optional>

class CPdf;

struct SpotEntry
{
    QString serial;
    double value = 0.0;
    QDateTime time;
};

// The extreme readings of one channel over every logger, and each reading equal to them.
struct CycleExtremes
{
    double highest = -1e9;
    double lowest = 1e9;
    QList<SpotEntry> hottest;
    QList<SpotEntry> coldest;

    bool Found() const { return !hottest.isEmpty(); }
};

// At each grid time the lowest and the highest reading of the loggers; NaN where none has one.
struct GridSeries
{
    QList<double> lower;
    QList<double> upper;
};

struct LoggerStatRow
{
    QString serial;
    double minT = 1e9;
    double maxT = -1e9;
    double avgT = 0.0;
    double mkt = 0.0;
    double minH = 1e9;
    double maxH = -1e9;
    double avgH = 0.0;
    bool temperature = false; // temperature readings were taken
    bool humidity = false;    // humidity readings were taken
    bool hotT = false;
    bool coldT = false;
    bool hotH = false;
    bool coldH = false;
};

class MultiReport
{
    Q_DECLARE_TR_FUNCTIONS(MultiReport)

public:
    // Why the selection gives no report (nothing to report on, or records of another family,
    // whose sectors the report cannot read); empty when it gives one.
    static QString Refusal(const QList<int>& selection, const QList<LoggerRecord>& loggers);
    // The selected records in selection order, indexes beyond the list skipped.
    static QList<MultiListingEntry> Entries(const QList<int>& selection, const QList<LoggerRecord>& loggers);
    static bool HasHumidity(const LoggerRecord& record);
    // Identical, or apart by no more than a millionth of a millionth of the smaller.
    static bool SameValue(double a, double b);
    // channel 0 temperature, 1 humidity.
    static GridSeries Series(const CPdf& pdf, const QList<MultiListingEntry>& entries, const MultiListingGrid& grid,
                             int channel);
    static CycleExtremes Extremes(const QList<MultiListingEntry>& entries, int channel);
    // mktEnergy: the activation energy when the rows carry the mean kinetic temperature.
    static QList<LoggerStatRow> StatRows(const QList<MultiListingEntry>& entries, const CycleExtremes& temperature,
                                         const CycleExtremes& humidity, bool humidityColumns,
                                         std::optional<double> mktEnergy, bool celsius);
    // The CSV file's own name beside the report: ".pdf" at the end of the name becomes ".csv".
    static QString CsvPath(const QString& pdfPath);
};
