#pragma once
// The calibration service of the Calibration tab: runs the fits of calfit.h on the calibration
// record of the settings, reports the coefficients in the tab's information list and draws the
// error plot. It holds no data of its own.

#include <QObject>

class CMainApp;
class QCustomPlot;
struct AppSettings;

class CCal : public QObject
{
    Q_OBJECT
public:
    explicit CCal(CMainApp* parent);

    void FitHumidity(AppSettings* settings);
    void FitTemperature(AppSettings* settings);
    void ClearErrorPlot(QCustomPlot* plot);
    void PlotErrors(QCustomPlot* plot, AppSettings* settings, bool temperature);

    CMainApp* m_app;

private:
    void ReportLines(const QStringList& lines);
};
