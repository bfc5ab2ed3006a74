// Timing of the Graph page with the largest q7Lcd recording (32,504 samples): building and
// replotting the graph for one recording and for 20 overlaid, against a floor of a bare
// QCustomPlot replot of the same points in one QCPGraph each on the same widget; and the work of
// one mouse move over the graph (read-out, statistics, statistics table) with 10 records.
// Goals: the graph within 1.5x of the floor; a mouse move under 1 ms. Prints figures only.
#include "benchcommon.h"

#include "app/cmainapp.h"
#include "dataview/cplot.h"
#include "devices/q7lcd/q7lcddecode.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Bench::MedianMicros;

constexpr int kSamples = int((65520 - Q7LcdConfig::Size) / 2);
const QSize kGraphSize(1000, 600);

// A full q7Lcd memory decoded by the driver's own decoding; each record its own wave and start.
LoggerRecord LargestRecording(const AppSettings& settings, int k)
{
    Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(QByteArray());
    sector.deviceName.SetText("q7Lcd");
    sector.serial.SetText(QString("LS%1").arg(k, 8, 10, QChar('0')));
    sector.description.SetText(QString("Record %1").arg(k));
    sector.interval = 60;
    sector.recordCount = quint16(kSamples);
    sector.intTemp.rangeLow = -40;
    sector.intTemp.rangeHigh = 80;
    sector.intTemp.alarmEnable = 0x06;
    sector.intTemp.alarm[1] = 3000;
    sector.intTemp.alarm[2] = -1000;
    sector.firstSampleTime.Set(QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(600 * k));
    QByteArray bytes = LayoutBytes(sector);
    for (int i = 0; i < kSamples; ++i) {
        const int hundredths = int(500.0 + 100.0 * k + 3500.0 * std::sin(i / (500.0 + 10 * k)));
        const quint16 word = quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    LoggerRecord record;
    FillQ7LcdRecord(sector, QString(), record);
    DecodeQ7LcdData(sector, bytes, true, settings, record);
    return record;
}

QList<qint32> FirstIndexes(int count)
{
    QList<qint32> selection;
    for (int i = 0; i < count; ++i)
        selection << i;
    return selection;
}

// The same points in one QCPGraph each, with the pen the graph gives them, over the same
// ranges, replotted, with nothing else on the widget.
void BareReplot(QCustomPlot* plot, const QList<LoggerRecord>& records, int count, const QPen& pen)
{
    plot->clearGraphs();
    double first = records[0].m_times[0].first();
    double last = records[0].m_times[0].last();
    for (int k = 0; k < count; ++k) {
        QCPGraph* graph = plot->addGraph();
        graph->setData(records[k].m_times[0], records[k].m_values[0], true);
        graph->setPen(pen);
        first = std::min(first, records[k].m_times[0].first());
        last = std::max(last, records[k].m_times[0].last());
    }
    plot->xAxis->setRange(first, last);
    plot->yAxis->setRange(-40.001, 80.001);
    plot->replot();
}

struct GraphFigures
{
    double buildUs;
    double floorUs;
};

QCustomPlot* SizedPlot()
{
    auto* plot = new QCustomPlot;
    plot->resize(kGraphSize);
    plot->setViewport(QRect(QPoint(0, 0), kGraphSize));
    return plot;
}

GraphFigures TimeGraph(const QList<LoggerRecord>& records, int count, AppSettings settings)
{
    std::unique_ptr<QCustomPlot> plot(SizedPlot());
    CPlot graph;
    const QList<qint32> selection = FirstIndexes(count);
    const auto build = [&] {
        graph.BuildGraph(&records, selection, plot.get(), settings, true, false);
        CPlot::Replot(plot.get());
    };
    build();
    GraphFigures figures;
    figures.buildUs = MedianMicros(15, build);
    std::unique_ptr<QCustomPlot> bare(SizedPlot());
    const QPen pen(QBrush(settings.curveColor), settings.curveWidth);
    BareReplot(bare.get(), records, count, pen);
    figures.floorUs = MedianMicros(15, [&] { BareReplot(bare.get(), records, count, pen); });
    return figures;
}

// Mouse moves across the graph of the window, as the user makes them: the slot's work, and the
// paint of the read-out it leaves for the event loop.
struct MoveFigures
{
    double moveUs;
    double paintUs;
    double zoomedMoveUs;
};

MoveFigures TimeMouseMoves(MainWindow& window, const QList<LoggerRecord>& records)
{
    CMainApp* app = window.m_app;
    app->m_loggers = records.mid(0, 10);
    app->m_current = 0;
    window.RefreshControls();
    QTreeWidget* tree = window.ui->m_treeWidgetLogger;
    {
        const QSignalBlocker quiet(tree);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setSelected(true);
    }
    window.TreeSelectionChanged();
    QCustomPlot* graph = window.ui->m_widgetGraph;
    QCoreApplication::processEvents();
    const QRect area = graph->axisRect()->rect();
    int step = 0;
    const auto move = [&] {
        const QPointF at(area.left() + 5 + (step * 7) % (area.width() - 10),
                         area.top() + 5 + (step * 13) % (area.height() - 10));
        ++step;
        QMouseEvent event(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &event);
    };
    MoveFigures figures;
    for (int i = 0; i < 20; ++i)
        move();
    figures.moveUs = MedianMicros(400, move);
    figures.paintUs = MedianMicros(50, [&] {
        move();
        graph->repaint();
    }) - figures.moveUs;
    // After a zoom the first move computes the window's statistics for the ten records.
    const QList<double>& t = records[0].m_times[0];
    figures.zoomedMoveUs = MedianMicros(20, [&] {
        graph->xAxis->setRange(t[1000 + step], t[20000 + step]);
        move();
    });
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::UseProgramSettings();
    QTemporaryDir home;
    Bench::UsePrivateHome(home);
    QApplication application(argc, argv);

    MainWindow window;
    CMainApp* app = window.m_app;
    app->m_timer1Sec->stop();
    window.m_timer->stop();
    app->m_settings.modeCelsius = true;
    app->m_settings.mktActivationEvergy = 83.1447;
    app->m_settings.showStatisticsTable = true;
    window.resize(1400, 900);
    window.ui->m_tabWidget->setCurrentWidget(window.ui->m_graph);
    window.show();

    QList<LoggerRecord> records;
    for (int k = 0; k < 20; ++k)
        records << LargestRecording(app->m_settings, k);

    const AppSettings settings = app->m_settings;
    const GraphFigures one = TimeGraph(records, 1, settings);
    const GraphFigures twenty = TimeGraph(records, 20, settings);
    const MoveFigures moves = TimeMouseMoves(window, records);

    std::printf("Graph of the largest q7Lcd recording (%d samples), widget %dx%d\n", kSamples, kGraphSize.width(),
                kGraphSize.height());
    std::printf("  one record:   BuildGraph + replot %9.1f us, floor %9.1f us, ratio %5.2f x (goal <= 1.5)\n",
                one.buildUs, one.floorUs, one.buildUs / one.floorUs);
    std::printf("  20 records:   BuildGraph + replot %9.1f us, floor %9.1f us, ratio %5.2f x (goal <= 1.5)\n",
                twenty.buildUs, twenty.floorUs, twenty.buildUs / twenty.floorUs);
    std::printf("Mouse move over the graph of the window, 10 records selected, statistics table on\n");
    std::printf("  read-out and table work per move:   %9.1f us (goal < 1000)\n", moves.moveUs);
    std::printf("  repaint of the read-out it leaves:  %9.1f us\n", moves.paintUs);
    std::printf("  first move after a zoom (10 windows' statistics): %9.1f us\n", moves.zoomedMoveUs);
    return 0;
}
