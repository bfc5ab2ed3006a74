#include "ccal.h"

#include "calfit.h"

#include "app/cmainapp.h"
#include "ui/mainwindow.h"

#include <qcustomplot.h>

namespace {

QPen TracePen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void AddTrace(QCustomPlot* plot, const QVector<double>& keys, const QVector<double>& values, const QPen& pen,
              const QCPScatterStyle& scatter, const QString& name)
{
    QCPGraph* graph = plot->addGraph();
    graph->setData(keys, values);
    graph->setPen(pen);
    graph->setScatterStyle(scatter);
    graph->setName(name);
}

} // namespace

// The Calibration tab starts each run of the program without temperature points.
CCal::CCal(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
{
    m_app->m_settings.calibration.calNbPoint = 0;
}

void CCal::FitHumidity(AppSettings* settings) { ReportLines(::FitHumidity(settings->calibration)); }

void CCal::FitTemperature(AppSettings* settings) { ReportLines(::FitTemperature(settings->calibration)); }

void CCal::ReportLines(const QStringList& lines)
{
    for (const QString& line : lines)
        m_app->m_parent->AddCalInfo(line);
}

void CCal::ClearErrorPlot(QCustomPlot* plot)
{
    plot->clearGraphs();
    plot->replot(QCustomPlot::rpRefreshHint);
}

void CCal::PlotErrors(QCustomPlot* plot, AppSettings* settings, bool temperature)
{
    ClearErrorPlot(plot);
    plot->setBackground(QBrush(settings->backgroundColor));
    const ErrorPlotFigures figures = ErrorPlot(settings->calibration, temperature);
    if (figures.empty)
        return;

    plot->legend->setVisible(true);
    plot->legend->setFont(QFont("Helvetica", 13));
    const QColor red(255, 0, 0);
    const QColor green(0, 180, 0);
    const QCPScatterStyle none(QCPScatterStyle::ssNone);
    AddTrace(plot, figures.references, figures.loggerErrors, TracePen(red, 1),
             QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(Qt::darkRed), QColor(Qt::darkRed), 10),
             temperature ? tr("Logger Error (°C)") : tr("Logger Error (%%R.H.)"));
    AddTrace(plot, figures.trendKeys, figures.trendLoggerError, TracePen(red, 3), none,
             temperature ? tr("Trend Error (°C)") : tr("Trend Error (%%R.H.)"));
    AddTrace(plot, figures.references, figures.remainingErrors, TracePen(green, 1),
             QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(Qt::darkGreen), QColor(Qt::darkGreen), 10),
             temperature ? tr("Error after adjustment (°C)") : tr("Error after adjustment (%%R.H.)"));
    AddTrace(plot, figures.trendKeys, figures.trendAfterAdjustment, TracePen(green, 3), none,
             temperature ? tr("Trend after adjustment (°C)") : tr("Trend after adjustment (%%R.H.)"));

    plot->xAxis->setRange(figures.keyLow, figures.keyHigh);
    plot->yAxis->setRange(figures.valueLow, figures.valueHigh);
    plot->xAxis->setLabel(temperature ? tr("Temperature (°C)") : tr("Humidity (%%R.H.)"));
    plot->yAxis->setLabel(temperature ? tr("Error (°C)") : tr("Error (%%R.H.)"));
    plot->replot(QCustomPlot::rpRefreshHint);
}
