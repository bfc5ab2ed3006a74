#pragma once
// The calibration report: the analysis of calreportanalysis.h, drawn on the Calibration tab's
// graph with its cursor read-out and listed in the two point tables; stepped by its own 1 s
// timer from start to exit for the automatic certificate process.

#include "calreportanalysis.h"
#include "certificateprocess.h"

#include <QObject>
#include <QPoint>

class CMainApp;
class QCPItemText;
class QCPItemTracer;
class QCustomPlot;
class QTableWidget;
class QTableWidgetItem;
class QTimer;

class CCalReport : public QObject, public CalReportAnalysis
{
    Q_OBJECT
public:
    explicit CCalReport(CMainApp* parent);

    void PlotGraph(const LoggerRecord* record, QCustomPlot* plot, const AppSettings* settings);
    void ShowCursorValues(const QPoint& position, QCustomPlot* plot, const LoggerRecord* record);
    void FillPointTable(const LoggerRecord* record, QTableWidget* table, const AppSettings* settings);
    void FillPointTableHum(const LoggerRecord* record, QTableWidget* table, const AppSettings* settings);
    // A change of a row's check box inverts that row's selection; false when the change is the
    // table being filled (or no check box), and the caller has nothing to refill.
    bool ToggleSelection(QTableWidgetItem* item);
    bool ToggleSelectionHum(QTableWidgetItem* item);

    CMainApp* m_app;
    QTimer* m_timer;
    QCPItemTracer* m_cursorTracer = nullptr; // owned by the plot
    QCPItemText* m_cursorLabel = nullptr;    // owned by the plot
    int m_logCurveCount = 0;                 // logger curves of the last drawing, for the cursor
    bool m_secondChannelIsGraph1 = false;    // graph 1 of the last drawing is the second channel
    bool m_celsius = true;                   // the unit of the last drawing
    bool m_fillingTable = false;
    // Chamber positions of the logger and of the reference.
    int m_col = 1, m_row = 1, m_level = 0;
    int m_refCol = 3, m_refRow = 7, m_refLevel = 0;
    int m_autoState = 0; // the automatic certificate process; 0 idle
    // The process itself, one step per tick; the window gives it the operations of its steps.
    CertificateProcess m_process;

signals:
    // A tick has stepped the automatic certificate process.
    void processStepped();

private slots:
    void Timer();

private:
    bool ReadReferenceLogger(const QString& path, LoggerRecord& record) const;
    void FillTable(const LoggerRecord* record, QTableWidget* table, double accuracy, bool humidity);
    bool Toggle(QTableWidgetItem* item, QList<bool>& selected);
};
