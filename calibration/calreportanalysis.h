#pragma once
// The calibration report's analysis, free of widgets: the reference and logger series put on one
// time axis, the stable plateaus found in them, the fit of the selected plateaus and the results
// file. CCalReport adds the graph, the point tables and the window's controls on top of it.

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "calreference.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// One stable stretch of a run. Indexes are positions in the reference series of the analysis
// that found it; times are seconds since 1970 UTC.
struct CalPlateau
{
    qint32 refStart = 0; // oldest counted reference sample
    qint32 refEnd = 0;   // newest counted reference sample
    qint32 count = 0;    // reference samples counted: the points setting of the search
    double refRange = 0.0;
    double refAverage = 0.0;
    QList<double> refTimes, refValues, refAverageLine;
    double logRange = 0.0;
    double logAverage = 0.0;
    double adjusted = 0.0;
    QList<double> logTimes, logValues, logAverageLine;
    double deviation = 0.0;
    double adjustedError = 0.0;
    bool fitted = false;

    // The logger held steady over the window: only then is the plateau a calibration point.
    bool LoggerStable() const { return !logValues.isEmpty(); }
};

using CalPointPair = QPair<double, double>; // reference, logger

class CalReportAnalysis
{
public:
    static constexpr int MaxSelections = CalTabCoef::MaxPoints;

    CalReportAnalysis();

    // Reads a reference file into its series, each time moved by m_syncOffset + m_refShift.
    void LoadReference(const QString& path);
    void LoadReferenceHum(const QString& path);
    // The logger series of the record (the last sample left out, an As Found record corrected by
    // its stored calibration), trimmed to the reference's span; returns the new m_syncOffset.
    int BuildLoggerSeries(const LoggerRecord& record, const AppSettings& settings);
    void TrimToCommonSpan();
    void SelectHtChannel(const LoggerRecord& record, const AppSettings& settings);
    void FindPlateaus(const LoggerRecord& record, const AppSettings& settings);
    void FindPlateausHum(const LoggerRecord& record, const AppSettings& settings);
    // Fits the selected plateaus the logger held steady over; returns the temperature points.
    int ApplyFit(AppSettings& settings);
    void StoreHtCalTables(const LoggerRecord& record, AppSettings& settings);
    // Writes CalHomePath/<name>.csv; false, with m_messages told why, when it cannot.
    bool WriteResultsCsv(const QString& name, const AppSettings& settings);

    static QList<CalPlateau> SelectedPlateaus(const QList<CalPlateau>& plateaus, const QList<bool>& selected);
    static QList<CalPointPair> SelectedPoints(QList<CalPointPair>& points, const QList<bool>& selected);
    // The default acceptance criteria; folders, sync and the humidity window keep their values.
    static void SetDefaultCriteria(AppSettings& settings);
    static bool IsHighTemperatureModel(const QString& deviceName);

    void ShiftReference(int direction);
    // Steps 1 to 6 and the fit of the analysis of one record: what runs before the window draws.
    void Analyse(const LoggerRecord& record, AppSettings& settings, bool switchedOn);

    // Times in seconds since 1970 UTC; values in the unit their source gives.
    QList<double> m_refTimes, m_refValues;
    QList<double> m_refTimesHum, m_refValuesHum;
    QList<double> m_logTimes, m_logValues, m_logValuesHum;
    QList<double> m_adjustedValues;

    QList<CalPlateau> m_plateaus, m_plateausHum;
    QList<bool> m_selected, m_selectedHum; // per position in the plateau lists
    QList<CalPointPair> m_asFoundPoints, m_asFoundPointsHum;
    QList<CalPlateau> m_plateausIntHT, m_plateausAmbientHT;
    QList<CalPointPair> m_asFoundPointsIntHT, m_asFoundPointsAmbientHT;

    qint32 m_syncOffset = 0;  // seconds added to every reference time
    qint32 m_refInterval = 0; // seconds between the first two reference samples
    qint32 m_refShift = 0;    // manual shift of the reference, seconds

    // A q7LcdMu record storing unscaled readings: every plateau counts as stable for it.
    bool m_unscaledSamples = false;
    // Decodes a reference logger's saved data file into a record; false when the path is none.
    std::function<bool(const QString& path, LoggerRecord& record)> m_readReferenceLogger;
    // What the user must hear of the last analysis: unreadable references, a logger outside the
    // reference's span, too few points for a fit.
    QStringList m_messages;

private:
    // A reference file as last read, without offsets: every analysis reads the references twice
    // and a run analyses logger after logger against the same file.
    struct FileStamp
    {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = 0; // in the file system's own clock ticks
        bool operator==(const FileStamp& other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified;
        }
        static FileStamp Of(const QString& path);
    };
    struct CachedReference
    {
        QString path;
        FileStamp stamp;
        ReferenceSeries series;
    };
    const ReferenceSeries& ReadCached(const QString& path, bool humidity);

    CachedReference m_cache[2]; // temperature, humidity
    void LoadReferenceInto(const QString& path, bool humidity, QList<double>& times, QList<double>& values);
};
