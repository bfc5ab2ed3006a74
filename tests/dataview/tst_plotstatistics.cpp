// The statistics of the visible window against figures worked out here, the callouts that show
// them, and the cursor read-out for one and for several records.
#include <QApplication>

#include "testenv.h"

#include "plotfixtures.h"

#include <cmath>
#include <limits>

namespace QUORV_TEST_UNIT {

using namespace PlotFixtures;

namespace {

// Mean kinetic temperature worked out directly: E = dH / R, MKT = E / -ln(mean(exp(-E / T))).
double HandMkt(const QList<double>& celsius)
{
    const double e = 83.1447 * 1000.0 / 8.3144;
    double sum = 0.0;
    for (double c : celsius)
        sum += std::exp(-e / (c + 273.15));
    return e / -std::log(sum / celsius.size()) - 273.15;
}

bool AnyNaN(const LoggerRecord& r)
{
    return std::any_of(r.m_stats.begin(), r.m_stats.end(), [](double v) { return std::isnan(v); });
}

QString ItemText(QCPAbstractItem* item)
{
    auto* text = qobject_cast<QCPItemText*>(item);
    return text ? text->text() : QString();
}

QString Hms(const LoggerRecord& r, int sample)
{
    return QDateTime::fromSecsSinceEpoch(qint64(r.m_times[0][sample])).toString("hh:mm:ss");
}

} // namespace

class TestPlotStatistics : public QObject
{
    Q_OBJECT

    QCustomPlot* m_widget = nullptr;
    CPlot* m_plot = nullptr;
    DeviceFacts m_facts;
    QList<LoggerRecord> m_records;

    void Draw(AppSettings& s)
    {
        m_facts.InstallOn(*m_plot);
        QList<qint32> selection;
        for (int i = 0; i < m_records.size(); ++i)
            selection << i;
        m_plot->BuildGraph(&m_records, selection, m_widget, s, true, false);
        // Replotted once, as the window does after its drawing: the pixels of the read-out follow.
        CPlot::Replot(m_widget);
    }
    // The visible window from sample first to sample last of record 0.
    void Window(int first, int last)
    {
        const QList<double>& t = m_records[0].m_times[0];
        m_widget->xAxis->setRange(t[first], t[last]);
    }
    QPoint PixelOf(double key, double value) const
    {
        return QPoint(int(m_widget->xAxis->coordToPixel(key)), int(m_widget->yAxis->coordToPixel(value)));
    }
    void ReadOut(const QPoint& mouse, const AppSettings& s)
    {
        QList<qint32> selection;
        for (int i = 0; i < m_records.size(); ++i)
            selection << i;
        m_plot->ShowTooltip(mouse, m_widget, &m_records, &selection, s);
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression("NaN"));
        m_widget = new QCustomPlot;
        m_widget->resize(1000, 600);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget));
        m_plot = new CPlot;
        m_facts = DeviceFacts();
        m_records.clear();
    }
    void cleanup()
    {
        delete m_plot;
        delete m_widget;
    }

    void visibleWindow_data();
    void visibleWindow();
    void extremesStartFromTheSamples_data();
    void extremesStartFromTheSamples();
    void secondChannelCountsItsOwnSamples();
    void windowWithoutSamples();
    void invalidSamplesAreNoReading_data();
    void invalidSamplesAreNoReading();
    void samplesWithoutReadingAreLeftOut();
    void synchronisedWindow();
    void callouts_data();
    void callouts();
    void readOutOneRecord_data();
    void readOutOneRecord();
    void readOutSeveralRecords();
    void readOutSynchronisedCountsTheDays();
    void readOutUnitsAndLoggers();
    void readOutLimitedToTenRecords();
    void readOutRefreshesStatisticsOnlyWhenTheWindowChanged();
};

void TestPlotStatistics::visibleWindow_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("°C middle") << true << 2 << 6;
    QTest::newRow("°C all") << true << 0 << 9;
    QTest::newRow("°F middle") << false << 2 << 6;
    QTest::newRow("one sample") << true << 4 << 4;
}

// Maximum, minimum (first of equals), average and MKT of the samples inside the window, both
// ends included; MKT computed in °C and shown in the display unit.
void TestPlotStatistics::visibleWindow()
{
    QFETCH(bool, celsius);
    QFETCH(int, first);
    QFETCH(int, last);
    const QList<double> c{20.0, 22.0, 25.5, 18.25, 25.5, 19.0, 18.25, 30.0, 17.0, 21.0};
    m_records = {Record(DeviceTypeQ7Lcd, "q7Lcd", c, {}, celsius)};
    AppSettings s = Settings(celsius);
    Draw(s);
    if (first == last) {
        const double t = m_records[0].m_times[0][first];
        m_widget->xAxis->setRange(t - 10, t + 10);
    } else {
        Window(first, last);
    }
    m_plot->ComputeVisibleStatistics(m_records[0], m_widget, s);

    const QList<double> inside = c.mid(first, last - first + 1);
    const auto maxAt = std::max_element(inside.begin(), inside.end()) - inside.begin() + first;
    const auto minAt = std::min_element(inside.begin(), inside.end()) - inside.begin() + first;
    double sum = 0.0;
    for (double v : inside)
        sum += Shown(v, celsius);
    const LoggerRecord& r = m_records[0];
    QCOMPARE(r.m_statIndex[0][0], qint32(maxAt));
    QCOMPARE(r.m_statIndex[0][1], qint32(minAt));
    QCOMPARE(r.m_stats[LoggerRecord::StatMax], Shown(c[maxAt], celsius));
    QCOMPARE(r.m_stats[LoggerRecord::StatMin], Shown(c[minAt], celsius));
    QVERIFY(qAbs(r.m_stats[LoggerRecord::StatAvg] - sum / inside.size()) < 1e-9);
    QVERIFY2(qAbs(r.m_stats[LoggerRecord::StatMkt] - Shown(HandMkt(inside), celsius)) < 1e-4,
             qPrintable(QString::number(r.m_stats[LoggerRecord::StatMkt], 'f', 6)));
}

// The searches start from the samples, not from the range ends: a window whose samples all lie
// below the range low, all above the range high, or reach no further than its ends has both
// extremes, values of its samples.
void TestPlotStatistics::extremesStartFromTheSamples_data()
{
    QTest::addColumn<int>("rangeLow");  // °C
    QTest::addColumn<int>("rangeHigh"); // °C
    QTest::newRow("inside the range") << -40 << 80;
    QTest::newRow("all below the range low") << 90 << 120;
    QTest::newRow("all above the range high") << -40 << 20;
    QTest::newRow("the highest on the range low") << 31 << 80;
    QTest::newRow("the lowest on the range high") << -40 << 29;
}
void TestPlotStatistics::extremesStartFromTheSamples()
{
    QFETCH(int, rangeLow);
    QFETCH(int, rangeHigh);
    m_records = {Record(DeviceTypeQ7Lcd, "q7Lcd", {30.0, 29.0, 31.0}, {}, false)};
    m_records[0].m_range[0] = rangeLow;
    m_records[0].m_range[1] = rangeHigh;
    AppSettings s = Settings(false);
    Draw(s);
    Window(0, 2);
    m_plot->ComputeVisibleStatistics(m_records[0], m_widget, s);
    const LoggerRecord& r = m_records[0];
    QCOMPARE(r.m_statIndex[0][1], 1); // 84.2 °F
    QCOMPARE(r.m_statIndex[0][0], 2);
    QCOMPARE(r.m_stats[LoggerRecord::StatMin], r.m_values[0][1]);
    QCOMPARE(r.m_stats[LoggerRecord::StatMax], r.m_values[0][2]);
}

// The same window for both channels; the second channel's average only of its own samples, and
// it has no MKT.
void TestPlotStatistics::secondChannelCountsItsOwnSamples()
{
    LoggerRecord r = TwoChannelQ7LcdMu(5, Ramp(10, 20.0, 1.0), {40, 42, 44, 46, 48, 50});
    r.m_times[1] = r.m_times[0].mid(0, 6);
    m_records = {r};
    m_facts[r.m_serial].humidity = true;
    AppSettings s = Settings();
    Draw(s);
    Window(3, 9);
    const double mkt = m_records[0].m_stats[4 * LoggerRecord::ChannelC + LoggerRecord::StatMkt];
    m_plot->ComputeVisibleStatistics(m_records[0], m_widget, s);
    const LoggerRecord& out = m_records[0];
    QCOMPARE(out.m_stats[4 * LoggerRecord::ChannelC + LoggerRecord::StatAvg], 48.0);
    QCOMPARE(out.m_statIndex[LoggerRecord::ChannelC][0], 5);
    QCOMPARE(out.m_statIndex[LoggerRecord::ChannelC][1], 3);
    QCOMPARE(out.m_stats[4 * LoggerRecord::ChannelC + LoggerRecord::StatMkt], mkt);
    QCOMPARE(out.m_stats[LoggerRecord::StatAvg], 26.0);
}

// No sample in the window: no extremes, no NaN in the record, no average line or label.
void TestPlotStatistics::windowWithoutSamples()
{
    m_records = {Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(10, 20.0, 1.0), {}, true, 3600)};
    AppSettings s = Settings();
    s.showStatistics = true;
    Draw(s);
    const double t = m_records[0].m_times[0][4];
    m_widget->xAxis->setRange(t + 60, t + 1800);
    m_plot->ComputeVisibleStatistics(m_records[0], m_widget, s);
    m_plot->ShowStatistics(m_records[0], m_widget, s, 0, true);
    QVERIFY(!AnyNaN(m_records[0]));
    QCOMPARE(m_records[0].m_statIndex[0][0], -1);
    QCOMPARE(m_records[0].m_statIndex[0][1], -1);
    for (QCPAbstractItem* item : m_plot->m_statItems)
        QVERIFY(!item);
    for (int i = 0; i < m_widget->itemCount(); ++i)
        QVERIFY(!ItemText(m_widget->item(i)).contains("nan", Qt::CaseInsensitive));
}

void TestPlotStatistics::invalidSamplesAreNoReading_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<double>>("celsius");
    QTest::addColumn<bool>("inCelsius");
    QTest::addColumn<int>("lowestAt");
    QTest::addColumn<double>("average"); // °C, of the readings
    QTest::newRow("-300 °C mark") << "q7LcdMu" << QList<double>{20.0, -300.0, 22.0, 24.0} << true << 0 << 22.0;
    QTest::newRow("-300 °C mark, in °F") << "q7LcdMu" << QList<double>{20.0, -300.0, 22.0, 24.0} << false << 0 << 22.0;
    QTest::newRow("-190 °C of a probe, in °F") << "q7LcdMu-D" << QList<double>{20.0, -190.0, 22.0, 24.0} << false << 1
                                               << -31.0;
}

// A sensor error mark is no reading: it is neither the minimum nor part of the average or MKT. The
// mark lies at -300 °C in either display unit, so a probe's reading above it is one in °F too.
void TestPlotStatistics::invalidSamplesAreNoReading()
{
    QFETCH(QString, model);
    QFETCH(QList<double>, celsius);
    QFETCH(bool, inCelsius);
    QFETCH(int, lowestAt);
    QFETCH(double, average);
    m_records = {Record(DeviceTypeQ7LcdMu, model, celsius, {}, inCelsius)};
    AppSettings s = Settings(inCelsius);
    Draw(s);
    Window(0, 3);
    m_plot->ComputeVisibleStatistics(m_records[0], m_widget, s);
    QCOMPARE(m_records[0].m_statIndex[0][1], lowestAt);
    QVERIFY(qAbs(m_records[0].m_stats[LoggerRecord::StatAvg] - (inCelsius ? average : average * 9.0 / 5.0 + 32.0))
            < 1e-9);
    if (inCelsius)
        QVERIFY(qAbs(m_records[0].m_stats[LoggerRecord::StatMkt] - HandMkt({20.0, 22.0, 24.0})) < 1e-4);
}

// A sample without a reading (NaN) of either channel is left out of that channel's extremes,
// average and MKT; the other channel keeps the sample, and nothing in the record becomes NaN.
void TestPlotStatistics::samplesWithoutReadingAreLeftOut()
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    m_records = {TwoChannelQ7LcdMu(5, {20.0, none, 22.0, 24.0, 21.0}, {40.0, 42.0, none, 44.0, 39.0})};
    m_facts[m_records[0].m_serial].humidity = true;
    AppSettings s = Settings();
    s.showStatistics = true;
    Draw(s);
    Window(0, 4);
    m_plot->ComputeVisibleStatistics(m_records[0], m_widget, s);
    m_plot->ShowStatistics(m_records[0], m_widget, s, 0, true);
    const LoggerRecord& out = m_records[0];
    QVERIFY(!AnyNaN(out));
    QCOMPARE(out.m_stats[LoggerRecord::StatAvg], 21.75);
    QCOMPARE(out.m_statIndex[0][0], 3);
    QCOMPARE(out.m_statIndex[0][1], 0);
    QVERIFY(qAbs(out.m_stats[LoggerRecord::StatMkt] - HandMkt({20.0, 22.0, 24.0, 21.0})) < 1e-4);
    QCOMPARE(out.m_stats[4 * LoggerRecord::ChannelC + LoggerRecord::StatAvg], 41.25);
    QCOMPARE(out.m_statIndex[LoggerRecord::ChannelC][0], 3);
    QCOMPARE(out.m_statIndex[LoggerRecord::ChannelC][1], 4);
    for (int i = 0; i < m_widget->itemCount(); ++i)
        QVERIFY(!ItemText(m_widget->item(i)).contains("nan", Qt::CaseInsensitive));
}

// Several records on the first record's steps from 2000-01-01: the window is on that axis.
void TestPlotStatistics::synchronisedWindow()
{
    m_records = {Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(10, 20.0, 1.0)),
                 Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(10, 10.0, -1.0))};
    AppSettings s = Settings();
    s.dataStatus = 1 << 4;
    Draw(s);
    m_widget->xAxis->setRange(m_plot->m_syncTimes[2], m_plot->m_syncTimes[4]);
    m_plot->ComputeVisibleStatistics(m_records[1], m_widget, s);
    QCOMPARE(m_records[1].m_statIndex[0][0], 2);
    QCOMPARE(m_records[1].m_statIndex[0][1], 4);
    QCOMPARE(m_records[1].m_stats[LoggerRecord::StatAvg], 7.0);
}

void TestPlotStatistics::callouts_data()
{
    QTest::addColumn<bool>("legends");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("maxX");
    QTest::addColumn<double>("avgX");
    QTest::newRow("q7Lcd °C, legend") << true << true << 0 << 0 << "°C" << 0.6 << 0.35;
    QTest::newRow("q7Lcd °F, no legend") << false << false << 0 << 0 << "°F" << 0.85 << 0.45;
    QTest::newRow("humidity channel") << true << true << 5 << 1 << "%R.H." << 0.6 << 0.35;
    QTest::newRow("humidity logger, temperature") << true << false << 5 << 0 << "°F" << 0.6 << 0.35;
    QTest::newRow("light channel") << true << true << 6 << 1 << "Lux" << 0.6 << 0.35;
}

// "Max:" with time and value over an arrow to the sample, "Min:" likewise, "Avg: " over a
// dotted line across the recording.
void TestPlotStatistics::callouts()
{
    QFETCH(bool, legends);
    QFETCH(bool, celsius);
    QFETCH(int, kind);
    QFETCH(int, channel);
    QFETCH(QString, unit);
    QFETCH(double, maxX);
    QFETCH(double, avgX);
    const QList<double> temps{20.0, 23.45, 19.5, 21.0};
    LoggerRecord r = kind ? TwoChannelQ7LcdMu(kind, temps, {45.0, 55.25, 41.5, 50.0}, celsius)
                          : Record(DeviceTypeQ7Lcd, "q7Lcd", temps, {}, celsius);
    m_records = {r};
    m_facts[r.m_serial].humidity = kind == 5;
    m_facts[r.m_serial].light = kind == 6;
    AppSettings s = Settings(celsius);
    s.showLegends = legends;
    Draw(s);
    Window(0, 3);
    m_plot->ComputeVisibleStatistics(m_records[0], m_widget, s);
    m_plot->ShowStatistics(m_records[0], m_widget, s, channel, true);

    const LoggerRecord& out = m_records[0];
    const QList<double>& values = out.m_values[channel];
    // Where the statistics table reads them: light in the light block, others in C.
    if (channel == 1)
        QCOMPARE(out.m_statIndex[kind == 6 ? LoggerRecord::ChannelD : LoggerRecord::ChannelC][0], 1);
    const auto text = [&](CPlot::StatItem item) { return ItemText(m_plot->m_statItems[item]); };
    QCOMPARE(text(CPlot::MaxLabel), "Max:" + Hms(out, 1) + " " + QString::number(values[1], 'f', 2) + unit);
    QCOMPARE(text(CPlot::MinLabel), "Min:" + Hms(out, 2) + " " + QString::number(values[2], 'f', 2) + unit);
    double sum = 0;
    for (double v : values)
        sum += v;
    QCOMPARE(text(CPlot::AvgLabel), "Avg: " + QString::number(sum / 4, 'f', 2) + unit);
    auto* maxLabel = qobject_cast<QCPItemText*>(m_plot->m_statItems[CPlot::MaxLabel]);
    QCOMPARE(maxLabel->position->coords(), QPointF(maxX, 0));
    QCOMPARE(maxLabel->position->type(), QCPItemPosition::ptAxisRectRatio);
    QCOMPARE(qobject_cast<QCPItemText*>(m_plot->m_statItems[CPlot::AvgLabel])->position->coords(), QPointF(avgX, 0));
    auto* arrow = qobject_cast<QCPItemCurve*>(m_plot->m_statItems[CPlot::MaxArrow]);
    QCOMPARE(arrow->end->coords(), QPointF(out.m_times[0][1], values[1]));
    QCOMPARE(arrow->head().style(), QCPLineEnding::esSpikeArrow);
    auto* line = qobject_cast<QCPItemLine*>(m_plot->m_statItems[CPlot::AvgLine]);
    QCOMPARE(line->pen().style(), Qt::DotLine);
    QCOMPARE(line->pen().color(), channel == 0 ? s.curveColor : s.curveColor2);
    // The average arrow ends half way between the first channel's extremes (samples 1 and 2).
    QCOMPARE(qobject_cast<QCPItemCurve*>(m_plot->m_statItems[CPlot::AvgArrow])->end->coords().x(), out.m_times[0][1]);
}

void TestPlotStatistics::readOutOneRecord_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("unit");
    QTest::newRow("°C") << true << "°C ";
    QTest::newRow("°F") << false << "°F ";
}

// "dd/MM/yyyy hh:mm:ss: " and the value of the nearest curve's sample; hidden on an error mark.
void TestPlotStatistics::readOutOneRecord()
{
    QFETCH(bool, celsius);
    QFETCH(QString, unit);
    m_records = {Record(DeviceTypeQ7LcdMu, "q7LcdMu", {21.0, 23.5, -300.0, 22.0, 20.5}, {}, celsius)};
    AppSettings s = Settings(celsius);
    Draw(s);
    const LoggerRecord& r = m_records[0];
    ReadOut(PixelOf(r.m_times[0][1] + 10, r.m_values[0][1]), s);
    QVERIFY(m_plot->m_tooltipText && m_plot->m_tracer);
    const QString time = QDateTime::fromSecsSinceEpoch(qint64(r.m_times[0][1])).toString("dd/MM/yyyy hh:mm:ss: ");
    QCOMPARE(m_plot->m_tooltipText->text(), time + QString::number(r.m_values[0][1], 'f', 2) + unit);
    QVERIFY(m_plot->m_tooltipText->visible());
    QCOMPARE(m_plot->m_tooltipText->layer()->name(), QString("cursor"));
    QCOMPARE(m_plot->m_tooltipText->position->pixelPosition().x(), m_widget->xAxis->coordToPixel(r.m_times[0][1]));
    QCOMPARE(m_plot->m_tracer->graph(), m_widget->graph(0));
    QCOMPARE(m_plot->m_tracer->brush().color(), QColor(Qt::green));

    ReadOut(PixelOf(r.m_times[0][2], 22.0), s);
    QVERIFY(!m_plot->m_tooltipText->visible());
    QVERIFY(!m_plot->m_tracer->visible());

    // Outside the axis rectangle the read-out goes away.
    ReadOut(PixelOf(r.m_times[0][1], r.m_values[0][1]), s);
    QVERIFY(m_plot->m_tooltipText->visible() && m_plot->m_tracer->visible());
    ReadOut(QPoint(0, 0), s);
    QVERIFY(!m_plot->m_tooltipText->visible() && !m_plot->m_tracer->visible());
}

// One line per logger, temperature then humidity, sorted largest first by the channel the mouse
// is nearest to; ">" marks the nearest curve's logger; the spreads follow.
void TestPlotStatistics::readOutSeveralRecords()
{
    const QList<double> t1{21.0, 21.0, 21.0}, t2{25.0, 25.0, 25.0}, t3{18.5, 18.5, 18.5};
    m_records = {TwoChannelQ7LcdMu(5, t1, {40.0, 40.0, 40.0}), TwoChannelQ7LcdMu(5, t2, {30.0, 30.0, 30.0}),
                 TwoChannelQ7LcdMu(5, t3, {60.0, 60.0, 60.0})};
    for (int i = 0; i < 3; ++i) {
        m_records[i].m_serial = QString("LM%1").arg(i + 1);
        m_facts[m_records[i].m_serial].humidity = true;
    }
    AppSettings s = Settings();
    Draw(s);
    QCOMPARE(m_widget->graphCount(), 6);
    const double t = m_records[0].m_times[0][1];
    const QString time = QDateTime::fromSecsSinceEpoch(qint64(t)).toString("dd/MM/yyyy hh:mm:ss: ");

    // Nearest to LM1's temperature curve.
    ReadOut(PixelOf(t, 21.0), s);
    QCOMPARE(m_plot->m_tooltipText->text(),
             "LM2 " + time + "25.00°C 30.00%R.H.\n>LM1 " + time + "21.00°C 40.00%R.H.\nLM3 " + time
                 + "18.50°C 60.00%R.H.\ndeltaT: 6.50°C deltaH: 30.00%R.H.");
    QCOMPARE(m_plot->m_nearestGraph, 0);

    // Nearest to LM3's humidity curve: sorted by humidity.
    ReadOut(PixelOf(t, 59.0), s);
    QCOMPARE(m_plot->m_tooltipText->text(),
             ">LM3 " + time + "18.50°C 60.00%R.H.\nLM1 " + time + "21.00°C 40.00%R.H.\nLM2 " + time
                 + "25.00°C 30.00%R.H.\ndeltaT: 6.50°C deltaH: 30.00%R.H.");
    QCOMPARE(m_plot->m_nearestGraph, 5);
    QCOMPARE(m_plot->m_tooltipText->positionAlignment(), Qt::AlignTop | Qt::AlignLeft);
}

// Synchronised on their first record, a sample 35 days on is read on day 36, as its tick
// reads, not on the 5th of the axis's second month.
void TestPlotStatistics::readOutSynchronisedCountsTheDays()
{
    m_records = {Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(40, 20.0, 0.0), {}, true, 86400),
                 Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(40, 10.0, 0.0), {}, true, 86400)};
    m_records[0].m_serial = "FIRST";
    m_records[1].m_serial = "SECOND";
    AppSettings s = Settings();
    s.dataStatus = 1 << 4;
    Draw(s);
    ReadOut(PixelOf(m_plot->m_syncTimes[35], 20.0), s);
    QCOMPARE(m_plot->m_tooltipText->text(),
             ">FIRST 36 00:00:00: 20.00°C\nSECOND 36 00:00:00: 10.00°C\ndeltaT: 10.00°C");
}

// Light reads in lux, not degrees; a recording with error marks keeps its one curve per channel,
// so every line carries its own logger's serial.
void TestPlotStatistics::readOutUnitsAndLoggers()
{
    m_records = {TwoChannelQ7LcdMu(6, {20.0, 20.0, 20.0}, {350.0, 350.0, 350.0})};
    m_facts[m_records[0].m_serial].light = true;
    AppSettings s = Settings();
    Draw(s);
    const double t = m_records[0].m_times[0][1];
    m_widget->yAxis->setRange(0, 400);
    ReadOut(PixelOf(t, 349.0), s);
    QVERIFY2(m_plot->m_tooltipText->text().endsWith(": 350.00Lux"), qPrintable(m_plot->m_tooltipText->text()));

    m_records = {Record(DeviceTypeQ7LcdMu, "q7LcdMu", {-300.0, 21.0, -300.0, 22.0}),
                 Record(DeviceTypeQ7LcdMu, "q7LcdMu", {15.0, 16.0, 17.0, 18.0})};
    m_records[0].m_serial = "FIRST";
    m_records[1].m_serial = "SECOND";
    Draw(s);
    QCOMPARE(m_widget->graphCount(), 2);
    ReadOut(PixelOf(m_records[0].m_times[0][1], 16.0), s);
    const QStringList lines = m_plot->m_tooltipText->text().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith("FIRST ") && lines[0].endsWith("21.00°C"), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(">SECOND ") && lines[1].endsWith("16.00°C"), qPrintable(lines[1]));

    // The mark goes to the nearest logger's line, not to a serial that merely contains it.
    m_records = {Record(DeviceTypeQ7Lcd, "q7Lcd", {10.0, 10.0, 10.0}), Record(DeviceTypeQ7Lcd, "q7Lcd", {30.0, 30.0, 30.0})};
    m_records[0].m_serial = "LS1";
    m_records[1].m_serial = "XLS1";
    Draw(s);
    ReadOut(PixelOf(m_records[0].m_times[0][1], 10.0), s);
    const QStringList marked = m_plot->m_tooltipText->text().split('\n');
    QVERIFY2(marked[0].startsWith("XLS1 ") && marked[1].startsWith(">LS1 "), qPrintable(marked.join('|')));
}

void TestPlotStatistics::readOutLimitedToTenRecords()
{
    for (int i = 0; i < 11; ++i)
        m_records << Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(5, 20.0 + i, 0.1));
    AppSettings s = Settings();
    Draw(s);
    const QPoint mouse = PixelOf(m_records[0].m_times[0][2], 22.0);
    ReadOut(mouse, s);
    QVERIFY(!m_plot->m_tooltipText);
    m_records.removeLast();
    Draw(s);
    ReadOut(mouse, s);
    QVERIFY(m_plot->m_tooltipText);
    QCOMPARE(m_plot->m_tooltipText->text().count('\n'), 10);
}

// Moving the mouse recomputes nothing until the window changes; a new window is computed once
// for every selected record, and the version tells the table to refill.
void TestPlotStatistics::readOutRefreshesStatisticsOnlyWhenTheWindowChanged()
{
    for (int i = 0; i < 3; ++i)
        m_records << Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(50, 20.0 + 3 * i, 0.1));
    AppSettings s = Settings();
    s.showStatisticsTable = true;
    Draw(s);
    const QList<double>& t = m_records[0].m_times[0];
    ReadOut(PixelOf(t[10], 21.0), s);
    const quint64 first = m_plot->m_statisticsVersion;
    QCOMPARE(first, quint64(3));
    ReadOut(PixelOf(t[12], 27.0), s); // another curve, the same window
    ReadOut(PixelOf(t[14], 21.0), s);
    QCOMPARE(m_plot->m_statisticsVersion, first);

    Window(5, 9);
    QVERIFY(m_plot->m_statisticsPending);
    ReadOut(PixelOf(t[7], 26.0), s);
    QVERIFY(!m_plot->m_statisticsPending);
    QCOMPARE(m_plot->m_statisticsVersion, first + 3);
    for (const LoggerRecord& r : m_records)
        QCOMPARE(r.m_statIndex[0][0], 9);
}

QUORV_TEST_WIDGETS_MAIN(TestPlotStatistics)
#include "tst_plotstatistics.moc"
} // namespace QUORV_TEST_UNIT
