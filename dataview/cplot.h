#pragma once
// The graph of the selected recordings on a QCustomPlot widget: one curve per shown channel and
// record, the date-time axis, title, legend, alarm lines or zones, bookmarks, trip bands,
// reassessment masks and text annotations; the visible window with its statistics callouts and
// the cursor read-out. Everything placed belongs to the widget; the plot object keeps the
// pointers so that the next drawing removes exactly what this one placed.

#include "plotdevice.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"

#include <qcustomplot.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <utility>

class QKeyEvent;

class CPlot : public QObject
{
    Q_OBJECT
public:
    // The seven statistics callout items, in the order of CPlot::m_statItems.
    enum StatItem { MaxLabel, MinLabel, AvgLabel, MaxArrow, MinArrow, AvgArrow, AvgLine, StatItemCount };
    enum class ChannelKind { Temperature, Humidity, Light };
    // Where a curve of the widget comes from: the selection entry and the channel (0 or 1).
    struct CurveSource
    {
        int selectionIndex;
        int channel;
    };

    static constexpr const char* PlaceholderText = ">--TEXT--<";
    static constexpr const char* CurveLayer = "abovemain"; // directly above "main"
    static constexpr const char* CursorLayer = "cursor";   // the read-out, redrawn alone
    static constexpr int MaxReadOutRecords = 10;

    CPlot();

    // Drawing (cplot.cpp)
    // The settings are written once: the legend's placement of this run. The caller replots
    // (Replot) once what it lays over the curves is there.
    void BuildGraph(const QList<LoggerRecord>* records, const QList<qint32>& selection, QCustomPlot* plot,
                    AppSettings& settings, bool resetRanges, bool showReassessment);
    // Replotted now, unless it waits to be shown (WaitsToBeShown).
    static void Replot(QCustomPlot* plot);
    void ClearGraph(QCustomPlot* plot);
    // The axes of a graph that shows no recording.
    static void ClearAxes(QCustomPlot* plot);
    // A graph hidden on purpose until its page's refresh shows it: a drawing leaves the replot
    // to that showing (ShowDrawnGraph), at the size the graph comes up with.
    static bool WaitsToBeShown(const QCustomPlot* plot);
    static void ShowDrawnGraph(QCustomPlot* plot);
    double ToDisplayUnit(double celsius) const;
    // A first-channel value at or below it is no reading: -50 °C for models ending "E" or "T1",
    // -300 °C for the others, in the display unit of the values.
    double InvalidMark(const LoggerRecord& record) const;
    // The value range that fits the shown values, rounded outward to multiples of step: (upper, lower).
    std::pair<int, int> FitValueRange(const LoggerRecord& record, int step) const;
    PlotDeviceInfo DeviceInfo(const LoggerRecord& record) const { return m_readDeviceInfo(record); }
    ChannelKind SecondChannelKind(const LoggerRecord& record, const PlotDeviceInfo& info) const;
    // The channel of the curve the read-out tracked last.
    int NearestChannel() const;

    // Overlays (cplot_overlays.cpp)
    void DrawAlarmLines(const LoggerRecord& record, QCustomPlot* plot, const AppSettings& settings);
    void DrawAlarmZones(const LoggerRecord& record, QCustomPlot* plot, const AppSettings& settings);
    void DrawBookmarks(const LoggerRecord& record, QCustomPlot* plot);
    void DrawTripBands(const LoggerRecord& record, const PlotDeviceInfo& info, QCustomPlot* plot);
    void DrawReassessmentMasks(const LoggerRecord& record, const PlotDeviceInfo& info, bool firstRecord,
                               QCustomPlot* plot, const AppSettings& settings);

    // Annotations (cplot_annotations.cpp)
    void AddTextAnnotation(const QPoint& mouse, QCustomPlot* plot, const AppSettings& settings);
    bool FindSelectedText(QCustomPlot* plot);
    bool MoveSelectedText(const QPoint& mouse, QCustomPlot* plot);
    bool EditAnnotation(bool editMode, QCustomPlot* plot, QKeyEvent* event);
    void ApplyPendingText(QCustomPlot* plot);
    // The annotations as the data file keeps them: an edit still open counts with its text of
    // before the edit, and the caret never.
    QList<PlotAnnotation> SavedAnnotations() const;

    // Visible window, sample indexes and view functions (cplot_view.cpp)
    QRect GetGraphRange(const LoggerRecord& record) const;
    int PixelToSampleIndex(int pixelX, QCustomPlot* plot, const LoggerRecord& record) const;
    int PixelToSampleIndexSync(int pixelX, QCustomPlot* plot, const LoggerRecord& record) const;
    static void EnableDragZoom(QCustomPlot* plot, bool on);
    static void SetWheelZoomAxes(QCustomPlot* plot);
    // The whole picture or no change to the file; error (when given) gets the reason. A comment
    // given is kept in the file beside the picture.
    static bool SaveJpg(QCustomPlot* plot, const QString& fileName, QString* error = nullptr,
                        const QString& comment = QString());
    static void CopyToClipboard(QCustomPlot* plot);

    // Statistics callouts and read-out (cplot_statistics.cpp)
    void ComputeVisibleStatistics(LoggerRecord& record, QCustomPlot* plot, const AppSettings& settings);
    void ShowStatistics(const LoggerRecord& record, QCustomPlot* plot, const AppSettings& settings, int channel,
                        bool removeOld);
    // Callout labels that the legend box (widget pixels; none when invalid) would cover go below it.
    void KeepCalloutsClearOf(const QRect& legend);
    void ShowTooltip(const QPoint& mouse, QCustomPlot* plot, QList<LoggerRecord>* records,
                     const QList<qint32>* selection, const AppSettings& settings);

public slots:
    void PlotxAxisChanged(const QCPRange& range);
    void PlotyAxisChanged(const QCPRange& range);

public:
    QCustomPlot* m_customPlot = nullptr;
    QCPItemTracer* m_tracer = nullptr;
    QCPTextElement* m_title = nullptr;
    QCPItemText* m_tooltipText = nullptr;
    std::array<QCPAbstractItem*, StatItemCount> m_statItems{};
    std::array<QCPItemRect*, 4> m_alarmZones{};  // EH, H, L, EL
    std::array<QCPItemLine*, 4> m_alarmLines{};  // channel 1: EH, H, L, EL
    std::array<QCPItemLine*, 4> m_alarmLines2{}; // channel 2
    std::array<QCPItemRect*, 2> m_reassessMasks{}; // before the window, after it
    QCPGraph* m_graph1 = nullptr; // curves of the record drawn last
    QCPGraph* m_graph2 = nullptr;
    std::array<QColor, 16> m_palette;
    std::array<QCPItemLine*, 8> m_bookmarkLines{};
    QList<QCPItemRect*> m_tripRects;
    QList<QCPItemText*> m_annotations;
    int m_caret = 0;
    int m_selectedAnnotation = -1;
    QString m_pendingText; // text of the edited annotation when the edit began; empty: none open
    int m_graphsPerRecord = 0;
    bool m_celsius = true;
    int m_nearestGraph = 0;
    QRect m_window; // left, right: epoch seconds; top: upper value, bottom: lower value
    bool m_statisticsDirty = false;
    bool m_statisticsPending = false;
    int m_recordCount = 0;
    bool m_textCommitted = false;
    bool m_lowRangeModel = false;
    QList<double> m_syncTimes; // epoch seconds from 2000-01-01 00:00 local time

    // One entry per curve of the widget, in the widget's order.
    QList<CurveSource> m_curves;
    // Raised each time visible-window statistics are written into a record, so that views
    // showing them refill only when they changed.
    quint64 m_statisticsVersion = 0;
    // Samples in the visible window per channel of the last computation; -1: whole recording.
    std::array<qint64, 2> m_windowSamples{-1, -1};
    // Where the facts of a record's driver come from; tests hand in fixtures for families
    // whose drivers are not built.
    std::function<PlotDeviceInfo(const LoggerRecord&)> m_readDeviceInfo = ReadPlotDeviceInfo;

private:
    struct ComputedWindow
    {
        const LoggerRecord* record;
        QRect window;
    };

    void DrawRecord(const LoggerRecord& record, int k, QCustomPlot* plot, AppSettings& settings,
                    bool resetRanges, bool showReassessment);
    void BuildSyncTimes(const QList<LoggerRecord>& records, const QList<qint32>& selection);
    void AddChannel1Curve(const LoggerRecord& record, int k, QCustomPlot* plot, const AppSettings& settings);
    void AddChannel2Curve(const LoggerRecord& record, int k, QCustomPlot* plot, const AppSettings& settings);
    static QString LoggerName(const LoggerRecord& record, const AppSettings& settings);
    QCPGraph* AddCurve(const LoggerRecord& record, int k, int channel, QCustomPlot* plot, bool gaps);
    void StyleAxes(QCustomPlot* plot, const AppSettings& settings);
    void PlaceTitle(const LoggerRecord& record, const PlotDeviceInfo& info, QCustomPlot* plot,
                    const AppSettings& settings);
    QString YAxisLabel(const LoggerRecord& record, const PlotDeviceInfo& info) const;
    void SetRanges(const LoggerRecord& record, int k, const PlotDeviceInfo& info, QCustomPlot* plot,
                   const AppSettings& settings, bool resetRanges);
    void PlaceLegend(QCustomPlot* plot, AppSettings& settings);
    void RestoreAnnotations(const PlotDeviceInfo& info, QCustomPlot* plot, const AppSettings& settings);
    QCPItemText* MakeAnnotation(const QString& text, double key, double value, QCustomPlot* plot,
                                const AppSettings& settings);
    void FollowAxes(QCustomPlot* plot);
    void SetTimeWindow(const QCPRange& range);
    void SetValueWindow(const QCPRange& range);
    void RemoveStatItems(QCustomPlot* plot);
    void RemoveReadOut(QCustomPlot* plot);
    void MakeReadOut(QCustomPlot* plot, QCPLayer* cursor);
    QString UnitSuffix(const LoggerRecord& record, int channel) const;
    int StatBlock(const LoggerRecord& record, int channel) const;
    bool IsSecondChannelTemperature(const LoggerRecord& record) const;
    const QList<double>& KeysOf(const LoggerRecord& record) const;

    qint64 m_span[2] = {0, 0}; // time span of the records drawn so far
    bool m_spanSet = false;
    bool m_syncMode = false;
    QList<ComputedWindow> m_computed;
};

// The read-out's sort order: true when line a's number in blank-separated field k is greater
// than line b's; false when either line lacks the field.
bool CompareTooltipRows(int k, const QString& a, const QString& b);
