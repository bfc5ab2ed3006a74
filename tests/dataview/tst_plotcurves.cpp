// The curves of a drawing for every family: how many, their names, pens, layer and data; the
// axis labels, ticker and ranges; the title and the legend; several records overlaid or
// synchronised; records that stop the drawing; invalid samples as gaps.
#include <QApplication>

#include "testenv.h"

#include "plotfixtures.h"

#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QScopeGuard>

#include <cmath>

namespace QUORV_TEST_UNIT {

using namespace PlotFixtures;

namespace {

// Names come back in graph order, which is the order the curves were added, so comparing the list
// checks the number of curves, their sequence and their names at once.
QStringList CurveNames(QCustomPlot& plot)
{
    QStringList names;
    for (int i = 0; i < plot.graphCount(); ++i)
        names << plot.graph(i)->name();
    return names;
}

// Pen colours in the same graph order as CurveNames. An index in the result is therefore also the
// index for graph().
QList<QColor> CurveColours(QCustomPlot& plot)
{
    QList<QColor> colours;
    for (int i = 0; i < plot.graphCount(); ++i)
        colours << plot.graph(i)->pen().color();
    return colours;
}

// Selects the first count records in list order: 3 gives {0, 1, 2}. The numbers index the record
// list handed to BuildGraph, so count must not exceed its size.
QList<qint32> Indexes(int count)
{
    QList<qint32> selection;
    for (int i = 0; i < count; ++i)
        selection << i;
    return selection;
}

} // namespace

// QTest calls init before and cleanup after every data row, so each row draws on its own widget.
// Each test keeps its CPlot as a local, which is gone before cleanup deletes the widget it drew
// on.
class TestPlotCurves : public QObject
{
    Q_OBJECT

    QCustomPlot* m_widget = nullptr;

private slots:
    void init()
    {
        m_widget = new QCustomPlot;
        // The widget is never shown, so no window gives it a size; it is set by hand to lay out
        // the same way on every run.
        m_widget->resize(1000, 600);
    }
    // Also runs when a failed QCOMPARE has returned early from the test, so the widget is freed in
    // that case too.
    void cleanup() { delete m_widget; }

    // QTest pairs a test with its rows by name: the slot X takes them from X_data. Renaming one
    // without the other leaves the test without its columns, and QFETCH then fails.
    void oneRecordPerFamily_data();
    void oneRecordPerFamily();
    void oneRecordRanges_data();
    void oneRecordRanges();
    void defaultAxisCoversEveryCurve_data();
    void defaultAxisCoversEveryCurve();
    void lightScaleTheLoggerKeeps_data();
    void lightScaleTheLoggerKeeps();
    void fitValueRange_data();
    void fitValueRange();
    void severalRecordsOverlaid();
    void severalRecordsNameEveryCurve();
    void ticksOnTheLocalClock_data();
    void ticksOnTheLocalClock();
    void ticksTellTheirTimesApart_data();
    void ticksTellTheirTimesApart();
    void paletteRepeatsAfterSixteen();
    void synchronisedOnFirstRecord();
    void synchronisedStepBelowOneSecond();
    void emptyRecordStopsTheDrawing();
    void noRecordDrawnLeavesBareAxes_data();
    void noRecordDrawnLeavesBareAxes();
    void invalidSamples_data();
    void invalidSamples();
    void titleAndLegend();
    void redrawLeavesNothingBehind();
};

// Each row pairs a record and the device facts for its serial with the curve names and the axis
// label they must lead to. The number of names is also the number of curves expected.
void TestPlotCurves::oneRecordPerFamily_data()
{
    QTest::addColumn<LoggerRecord>("record");
    QTest::addColumn<PlotDeviceInfo>("info");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("yLabel");

    const QList<double> temps = Ramp(10, 20.0, 0.5);
    const QList<double> hums = Ramp(10, 40.0, 1.0);
    // The device facts decide how a second channel is named: with the humidity flag it is expected
    // as internal humidity, with secondProbe as an ambient temperature beside an external one.
    PlotDeviceInfo none;
    PlotDeviceInfo humidity;
    humidity.humidity = true;
    PlotDeviceInfo probe;
    probe.secondProbe = true;

    QTest::newRow("q7Lcd °C") << Record(DeviceTypeQ7Lcd, "q7Lcd", temps) << none << true
                              << QStringList{"Internal Temperature(°C)"} << "Temperature (°C)";
    QTest::newRow("q7Lcd °F") << Record(DeviceTypeQ7Lcd, "q7Lcd", temps, {}, false) << none << false
                              << QStringList{"Internal Temperature(°F)"} << "Temperature (°F)";
    QTest::newRow("q7LcdMu humidity") << TwoChannelQ7LcdMu(5, temps, hums) << humidity << true
                                      << QStringList{"Internal Temperature(°C)", "Internal Humidity (%RH)"}
                                      << "Temperature (°C) / Humidity (%RH)";
    // The same helper with 6 instead of 5 as its first argument is expected as light in lux, and
    // here without any device facts.
    QTest::newRow("q7LcdMu light °F") << TwoChannelQ7LcdMu(6, temps, hums, false) << none << false
                                      << QStringList{"Internal Temperature(°F)", "Internal Light (Lux)"}
                                      << "Temperature (°F) / Light (Lux)";
    // Same device type as the two rows before, but the model name ends in E: the single curve must
    // be named as an external temperature.
    QTest::newRow("q7LcdMuE external") << Record(DeviceTypeQ7LcdMu, "q7LcdMuE", temps) << none << true
                                       << QStringList{"External Temperature(°C)"} << "Temperature (°C)";
    QTest::newRow("q7Mu humidity") << Record(DeviceTypeQ7Mu, "q7MuH", temps, hums) << humidity << true
                                   << QStringList{"Internal Temperature(°C)", "Internal Humidity (%RH)"}
                                   << "Temperature (°C) / Humidity (%RH)";
    // Two probes put both names on the value axis. The oRik row below also has two temperature
    // curves, yet its axis carries the plain temperature label.
    QTest::newRow("q7Mu two probes °F") << Record(DeviceTypeQ7Mu, "q7MuHT", temps, temps, false) << probe << false
                                        << QStringList{"External Temperature(°F)", "Ambient Temperature(°F)"}
                                        << "External Temperature (°F) / Ambient Temperature (°F)";
    QTest::newRow("oRik") << Record(DeviceTypeORik, "oRik", temps, temps) << none << true
                          << QStringList{"Internal Temperature(°C)", "External Temperature(°C)"} << "Temperature (°C)";
    QTest::newRow("q8") << Record(DeviceTypeQ8, "q8", temps) << none << true
                        << QStringList{"Internal Temperature(°C)"} << "Temperature (°C)";
}

// Channel 1 in the curve colour and width, channel 2 in the second colour; both on the curve
// layer above "main".
void TestPlotCurves::oneRecordPerFamily()
{
    QFETCH(LoggerRecord, record);
    QFETCH(PlotDeviceInfo, info);
    QFETCH(bool, celsius);
    QFETCH(QStringList, names);
    QFETCH(QString, yLabel);

    AppSettings s = Settings(celsius);
    CPlot plot;
    DeviceFacts facts;
    // The facts are filled in before InstallOn, so the test does not depend on whether that call
    // copies them or refers to them.
    facts[record.m_serial] = info;
    facts.InstallOn(plot);
    const QList<LoggerRecord> records{record};
    // The fifth argument asks for the axis ranges to be set afresh; oneRecordRanges shows what
    // false does. The record list goes in by address, so it has to be a named local that lives
    // through the call.
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);

    QCOMPARE(CurveNames(*m_widget), names);
    QCOMPARE(m_widget->yAxis->label(), yLabel);
    QCOMPARE(m_widget->xAxis->label(), QString("Date & Time"));
    QCOMPARE(m_widget->graph(0)->pen().color(), s.curveColor);
    QCOMPARE(m_widget->graph(0)->pen().width(), s.curveWidth);
    QCOMPARE(m_widget->graph(0)->pen().capStyle(), Qt::SquareCap);
    // On a drawing with one curve graph(1) is null and must not be dereferenced, hence the guard
    // on the number of names.
    if (names.size() == 2) {
        QCOMPARE(m_widget->graph(1)->pen().color(), s.curveColor2);
        QCOMPARE(plot.m_graphsPerRecord, 2);
        QCOMPARE(m_widget->graph(1)->data()->size(), record.m_values[1].size());
        QCOMPARE(m_widget->graph(1)->data()->at(3)->value, record.m_values[1][3]);
    }
    // Sample 3 stands for the whole curve: with a ramp from 20.0 in steps of 0.5 it is 21.5. It
    // must equal the record's own value in the °F rows as well, so BuildGraph draws the values in
    // the unit the record holds and does not convert them.
    QCOMPARE(m_widget->graph(0)->data()->size(), record.m_values[0].size());
    QCOMPARE(m_widget->graph(0)->data()->at(3)->key, record.m_times[0][3]);
    QCOMPARE(m_widget->graph(0)->data()->at(3)->value, record.m_values[0][3]);
    for (int i = 0; i < m_widget->graphCount(); ++i)
        QCOMPARE(m_widget->graph(i)->layer()->name(), QString("abovemain"));
    // Consecutive indexes mean that no other layer lies between the two. The curves are painted
    // over what is on "main" and still under the layers that follow.
    QCOMPARE(m_widget->layer("main")->index() + 1, m_widget->layer("abovemain")->index());
    // The cast gives a null pointer for any other kind of ticker, and QVERIFY then ends the test
    // before the format is read.
    auto ticker = m_widget->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
    QVERIFY(ticker);
    QCOMPARE(ticker->dateTimeFormat(), QString("hh:mm:ss\ndd/MM/yy"));
    QCOMPARE(m_widget->interactions(),
             QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);
}

void TestPlotCurves::oneRecordRanges_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    // The upper limit is truncated to a whole number before 0.001 is added.
    QTest::newRow("°C") << true << -40.001 << 80.001;
    // The lower limit is converted with its margin: -40.001 °C becomes -40.0018 °F. The upper one
    // is 80 °C as a whole 176 °F, with a plain 0.001 added after that.
    QTest::newRow("°F") << false << (-40.001 * 9.0 / 5.0 + 32.0) << 176.001;
}

// Without a zoom the time axis runs exactly from the first sample to the last, with no margin,
// while the value axis takes the sensor's range and not that of the samples, which here lie
// between 20.0 and 22.9.
void TestPlotCurves::oneRecordRanges()
{
    QFETCH(bool, celsius);
    QFETCH(double, lower);
    QFETCH(double, upper);
    AppSettings s = Settings(celsius);
    CPlot plot;
    const QList<LoggerRecord> records{Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(30, 20.0, 0.1), {}, celsius)};
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    QCOMPARE(m_widget->xAxis->range().lower, records[0].m_times[0].first());
    QCOMPARE(m_widget->xAxis->range().upper, records[0].m_times[0].last());
    // qFuzzyCompare works relative to the size of its operands and is of no use against 0. None of
    // the limits in the rows is 0.
    QVERIFY(qFuzzyCompare(m_widget->yAxis->range().lower, lower));
    QVERIFY(qFuzzyCompare(m_widget->yAxis->range().upper, upper));

    // Kept when the ranges are not reset.
    m_widget->xAxis->setRange(records[0].m_times[0][5], records[0].m_times[0][9]);
    // With false as the fifth argument the range set by hand, samples 5 to 9, must survive a
    // complete redraw.
    plot.BuildGraph(&records, {0}, m_widget, s, false, false);
    QCOMPARE(m_widget->xAxis->range().lower, records[0].m_times[0][5]);
}

void TestPlotCurves::defaultAxisCoversEveryCurve_data()
{
    QTest::addColumn<LoggerRecord>("record");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    const QList<double> inside = Ramp(10, 4.0, 0.5);
    // The first channel stays between 4.0 and 8.5, well inside the sensor range, so any widening
    // of the axis in these rows can only come from the probe.
    const auto oRik = [&](const QList<double>& probe, bool celsius = true) {
        return Record(DeviceTypeORik, "oRik", inside, probe, celsius);
    };
    // The same samples as in the first row, but with the probe's curve switched off: the axis must
    // go back to -40.001, because only drawn curves may widen it.
    LoggerRecord unticked = oRik(Ramp(10, -70.0, 0.5));
    unticked.m_channelShown[1] = false;
    // One -300.0 mark among valid samples. If it counted as a measurement, the lower limit would
    // drop to -300 in the last two rows.
    QList<double> marked = inside;
    marked[4] = -300.0;
    // A widened limit is the extreme sample itself, without the 0.001 margin; the limit on the
    // other side keeps its margin.
    QTest::newRow("probe at -70 °C") << oRik(Ramp(10, -70.0, 0.5)) << true << -70.0 << 80.001;
    // The first row in Fahrenheit: -70 °C is -70 * 9 / 5 + 32 = -94 °F, and a step of 0.5 °C is
    // 0.9 °F.
    QTest::newRow("probe at -94 °F") << oRik(Ramp(10, -94.0, 0.9), false) << false << -94.0 << 176.001;
    // The last of ten samples is 90.0 + 9 * 0.5 = 94.5, which lies beyond 80.001 and becomes the
    // upper limit.
    QTest::newRow("probe up to 94.5 °C") << oRik(Ramp(10, 90.0, 0.5)) << true << -40.001 << 94.5;
    QTest::newRow("probe not drawn") << unticked << true << -40.001 << 80.001;
    QTest::newRow("inside the ranges") << TwoChannelQ7LcdMu(5, inside, Ramp(10, 40.0, 1.0)) << true << -40.001
                                       << 100.001;
    // The two marked rows differ in how the family treats the mark, hiding the curve or leaving a
    // gap, yet both must keep the default axis.
    QTest::newRow("invalid mark hides the curve") << Record(DeviceTypeQ7Lcd, "q7Lcd", marked) << true << -40.001
                                                  << 80.001;
    QTest::newRow("invalid mark is a gap") << Record(DeviceTypeQ7LcdMu, "q7LcdMu", marked) << true << -40.001
                                           << 80.001;
}

// Before any zoom the axis spans the sensor ranges and any curve drawn beyond them.
void TestPlotCurves::defaultAxisCoversEveryCurve()
{
    QFETCH(LoggerRecord, record);
    QFETCH(bool, celsius);
    QFETCH(double, lower);
    QFETCH(double, upper);
    AppSettings s = Settings(celsius);
    CPlot plot;
    DeviceFacts facts;
    facts[record.m_serial].humidity = record.m_channelKinds.size() >= 2;
    // Set on every row, although only the row with a humidity curve may reach 100.001. The others
    // must keep the temperature limit or the one the probe sets.
    facts[record.m_serial].humidityRange = {0, 100};
    facts.InstallOn(plot);
    const QList<LoggerRecord> records{record};
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    QVERIFY(qFuzzyCompare(m_widget->yAxis->range().lower, lower));
    QVERIFY(qFuzzyCompare(m_widget->yAxis->range().upper, upper));
}

// A q7LcdMu light logger's graph spans the light scale its logger keeps. Before 2.76 the bytes
// where a newer one keeps it (598 to 601) hold samples, here 200 lux and 21.48 °C, which read as
// a scale would take the axis to -14336 and 25608: its scale is the whole one a configuration
// gives, 0 to 240 lux.
void TestPlotCurves::lightScaleTheLoggerKeeps_data()
{
    // 0x0114 is 276 in decimal and 0x0113 the number just below it, so the two rows sit directly
    // on either side of the change of layout.
    QTest::addColumn<quint16>("version");
    QTest::newRow("2.76, its scale") << quint16(0x0114);
    QTest::newRow("1.19, samples where 2.76 keeps the scale") << quint16(0x0113);
}

void TestPlotCurves::lightScaleTheLoggerKeeps()
{
    QFETCH(quint16, version);
    Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(QByteArray());
    sector.version = version;
    // Shifts bind tighter than the bitwise or, so this sets two bits, one for the internal
    // temperature channel and one for the light channel.
    sector.status[3] = 1 << Q7LcdMuBit::IntTempChannel | 1 << Q7LcdMuBit::LightChannel;
    sector.intLight.rangeHigh = 240;
    // The bytes are taken once the fields are set and before the samples are written over them.
    // The driver further down is filled from these bytes, not from sector, so a field changed
    // after this line would not reach it.
    QByteArray bytes = LayoutBytes(sector);
    // Only the older layout gets samples here. Two big-endian 16-bit words fill bytes 598 to 601:
    // 200 for the lux value and 2148 for 21.48 °C in hundredths.
    if (!sector.KeepsHumidityLevels()) {
        SetU16BE(bytes.data() + 598, 200);
        SetU16BE(bytes.data() + 600, 2148);
    }
    AppSettings s = Settings();
    Cq7LcdMu driver(nullptr, s);
    driver.Quorv = LayoutFrom<Q7LcdMuConfig>(bytes);
    // The light samples run from 100 to 190 lux, below the 240 of the scale, so an upper limit of
    // 240.001 can only come from the scale and not from the curve.
    LoggerRecord record = TwoChannelQ7LcdMu(6, Ramp(10, 20.0, 0.5), Ramp(10, 100.0, 10.0));
    // The record refers to the driver by plain pointer. The driver is declared first and lives to
    // the end of the test, so the pointer holds for the whole drawing.
    record.m_q7LcdMu = &driver;
    CPlot plot;
    const QList<LoggerRecord> records{record};
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    QCOMPARE(m_widget->yAxis->range().lower, -40.001);
    QCOMPARE(m_widget->yAxis->range().upper, 240.001);
}

// With a step of 5 the limits move outwards to multiples of 5: 17.5 goes down to 15 and 23.2 up to
// 25.
void TestPlotCurves::fitValueRange_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("humidity");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("17.5 to 23.2") << QList<double>{17.5, 20.0, 23.2} << QList<double>{} << 15 << 25;
    // Values that already lie on a multiple stay where they are, with no extra step added on
    // either side.
    QTest::newRow("20 to 25") << QList<double>{20.0, 25.0} << QList<double>{} << 20 << 25;
    QTest::newRow("-3.2 to 4") << QList<double>{-3.2, 4.0} << QList<double>{} << -5 << 5;
    // Below zero an upper value on a multiple still moves one step on: -10 gives -5, whereas 25 in
    // the row above stays 25. The lower value goes outwards as usual, from -12 to -15.
    QTest::newRow("-12 to -10") << QList<double>{-12.0, -10.0} << QList<double>{} << -15 << -5;
    QTest::newRow("invalid mark ignored") << QList<double>{-300.0, 18.0, 22.0} << QList<double>{} << 15 << 25;
    // Both channels share one value axis: the lower limit comes from the temperature, 18.0 down to
    // 15, and the upper one from the humidity, 61.5 up to 65.
    QTest::newRow("humidity widens") << QList<double>{18.0, 22.0} << QList<double>{35.0, 61.5} << 15 << 65;
}

void TestPlotCurves::fitValueRange()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, humidity);
    QFETCH(int, lower);
    QFETCH(int, upper);
    LoggerRecord record = humidity.isEmpty() ? Record(DeviceTypeQ7Lcd, "q7Lcd", values)
                                             : TwoChannelQ7LcdMu(5, values, humidity);
    // The ranges start crossed: no value of the range itself widens them.
    record.m_range = {-40, 80, 0, 100};
    CPlot plot;
    DeviceFacts facts;
    facts[record.m_serial].humidity = true;
    facts.InstallOn(plot);
    // The pair holds the upper limit first and the lower one second, the reverse of the column
    // order. The 5 is the step that the limits are rounded to.
    QCOMPARE(plot.FitValueRange(record, 5), std::make_pair(upper, lower));

    AppSettings s = Settings();
    // The same limits must come out through BuildGraph. With this setting the axis takes the whole
    // numbers as they are, without the 0.001 margin of the sensor range.
    s.zoomFitToScreen = true;
    const QList<LoggerRecord> records{record};
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    // QCOMPARE needs both sides to be of one type, hence the conversion of the int columns.
    QCOMPARE(m_widget->yAxis->range().lower, double(lower));
    QCOMPARE(m_widget->yAxis->range().upper, double(upper));
}

// Red, green and blue named by description (or serial), across the earliest to the latest
// sample, with no title, alarm lines, zones or bookmarks.
void TestPlotCurves::severalRecordsOverlaid()
{
    QList<LoggerRecord> records;
    for (int i = 0; i < 3; ++i) {
        // The records have 20, 30 and 40 samples and each starts an hour after the one before. So
        // the first sample of record 0 is the earliest of all and the last sample of record 2 the
        // latest, which the axis check below relies on.
        LoggerRecord r = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(20 + 10 * i, 15.0 + i, 0.2));
        r.m_serial = QString("S%1").arg(i);
        r.m_description = QString("Fridge %1").arg(i);
        r.m_start = kStart.addSecs(3600 * i);
        for (double& t : r.m_times[0])
            t += 3600 * i;
        // Alarm limits, bookmarks, the title setting and an alarm style are all supplied, so that
        // their absence from the drawing is due to the overlay and not to missing input.
        r.m_alarms[0].flags = 0x0F;
        r.m_alarms[0].thresholds = {30, 25, 5, 2};
        r.m_bookmarkCount = 2;
        records << r;
    }
    AppSettings s = Settings();
    s.showTitle = true;
    s.alarmStyle = 2;
    CPlot plot;
    plot.BuildGraph(&records, Indexes(3), m_widget, s, true, false);

    QCOMPARE(CurveNames(*m_widget), (QStringList{"Fridge 0", "Fridge 1", "Fridge 2"}));
    QCOMPARE(CurveColours(*m_widget), (QList<QColor>{Qt::red, Qt::green, Qt::blue}));
    QCOMPARE(m_widget->xAxis->range().lower, records[0].m_times[0].first());
    QCOMPARE(m_widget->xAxis->range().upper, records[2].m_times[0].last());
    // No title object, no items and a single layout row, the one of the axis rectangle: nothing
    // was placed besides the curves.
    QVERIFY(!plot.m_title);
    QCOMPARE(m_widget->itemCount(), 0);
    QCOMPARE(m_widget->plotLayout()->rowCount(), 1);
    QCOMPARE(m_widget->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>()->dateTimeFormat(),
             QString("hh:mm:ss\ndd/MM/yy"));

    // A second drawing on the same CPlot and widget: the serials must replace the descriptions,
    // and there must still be three curves, not six.
    s.showLegendSerial = true;
    plot.BuildGraph(&records, Indexes(3), m_widget, s, true, false);
    QCOMPARE(CurveNames(*m_widget), (QStringList{"S0", "S1", "S2"}));
}

// Overlaid, a second channel is named with its logger as well: whose humidity, whose probe.
void TestPlotCurves::severalRecordsNameEveryCurve()
{
    const QList<double> temps = Ramp(10, 20.0, 0.5);
    const QList<double> hums = Ramp(10, 40.0, 1.0);
    const QList<LoggerRecord> records{TwoChannelQ7LcdMu(5, temps, hums), Record(DeviceTypeORik, "oRik", temps, temps),
                                      Record(DeviceTypeQ7Mu, "q7MuH", temps, hums)};
    PlotDeviceInfo humidity;
    humidity.humidity = true;
    // Only the two humidity loggers get facts. The oRik has no entry, and its second curve must be
    // named properly all the same.
    DeviceFacts facts;
    facts[records[0].m_serial] = humidity;
    facts[records[2].m_serial] = humidity;
    AppSettings s = Settings();
    CPlot plot;
    facts.InstallOn(plot);
    plot.BuildGraph(&records, Indexes(3), m_widget, s, true, false);
    // The first channel carries the logger's description alone; the second has the description, a
    // colon and the channel's own name. The two curves of a record stand next to each other.
    QCOMPARE(CurveNames(*m_widget),
             (QStringList{"Desc q7LcdMu", "Desc q7LcdMu: Internal Humidity (%RH)", "Desc oRik",
                          "Desc oRik: External Temperature(°C)", "Desc q7MuH", "Desc q7MuH: Internal Humidity (%RH)"}));
}

// In Berlin the date ticks fall on local midnights and round local hours, on both sides of the
// spring and autumn changes, not on UTC hours shown an hour or two off.
void TestPlotCurves::ticksOnTheLocalClock_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QStringList>("ticks");
    // These times are built before the test switches the zone, so only their date and clock time
    // are meant; the test builds them again under Berlin time.
    const auto at = [](int month, int day, int hour) { return QDateTime(QDate(2026, month, day), QTime(hour, 0)); };
    // On 29 March 2026 the clocks skip an hour, so this range is 47 hours long and the step from
    // 29 00:00 to 29 12:00 only 11 hours. Ticks a fixed 12 hours apart would read 13:00 from there
    // on.
    QTest::newRow("spring change, 12 h")
        << at(3, 28, 0) << at(3, 30, 0)
        << QStringList{"28 00:00", "28 12:00", "29 00:00", "29 12:00", "30 00:00"};
    // On 25 October an hour is repeated: the range is 49 hours long, and fixed steps would fall an
    // hour early after the change.
    QTest::newRow("autumn change, 12 h")
        << at(10, 24, 0) << at(10, 26, 0)
        << QStringList{"24 00:00", "24 12:00", "25 00:00", "25 12:00", "26 00:00"};
    QTest::newRow("spring change, 6 h")
        << at(3, 29, 0) << at(3, 30, 0) << QStringList{"29 00:00", "29 06:00", "29 12:00", "29 18:00", "30 00:00"};
    // The range starts and ends between ticks. The ticks are seven calendar days apart and stay at
    // midnight across the change on 29 March.
    QTest::newRow("a month over the change, weeks")
        << at(3, 15, 0) << at(4, 15, 0) << QStringList{"21 00:00", "28 00:00", "04 00:00", "11 00:00"};
}

void TestPlotCurves::ticksOnTheLocalClock()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QStringList, ticks);
    // A null result means that the variable was not set at all, as opposed to set but empty; the
    // guard below puts back either state.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The guard also runs when QCOMPARE returns early, so a failing row cannot leave Berlin time
    // to the tests after it.
    const auto restore = qScopeGuard([&] { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); });

    const QList<LoggerRecord> records{Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(5, 20.0, 0.1))};
    AppSettings s = Settings();
    CPlot plot;
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    // Date and time are put together again here, under the new zone. The QDateTime from the row
    // may already have been tied to the instant it had in the machine's own zone.
    const double lower = QCPAxisTickerDateTime::dateTimeToKey(QDateTime(from.date(), from.time()));
    const double upper = QCPAxisTickerDateTime::dateTimeToKey(QDateTime(to.date(), to.time()));
    QVector<double> keys;
    // The ticker is asked directly, so neither a replot nor the axis range plays a part. The two
    // null pointers leave out the subticks and labels; only the tick positions are wanted.
    m_widget->xAxis->ticker()->generate(QCPRange(lower, upper), QLocale::c(), 'g', 6, keys, nullptr, nullptr);
    QStringList shown;
    for (double key : keys)
        shown << QCPAxisTickerDateTime::keyToDateTime(key).toString("dd hh:mm");
    QCOMPARE(shown, ticks);
}

namespace {

// The record with its samples moved to start at first.
LoggerRecord MovedTo(LoggerRecord record, const QDateTime& first)
{
    // Record starts its samples at kStart, so this difference puts the first one exactly on the
    // wanted time and keeps the intervals. It is negative for an earlier time. The record is taken
    // by value, which lets the rows below move the same one to several dates.
    const double by = double(kStart.secsTo(first));
    for (QList<double>& times : record.m_times) {
        for (double& t : times)
            t += by;
    }
    return record;
}

} // namespace

void TestPlotCurves::ticksTellTheirTimesApart_data()
{
    QTest::addColumn<QList<LoggerRecord>>("records");
    QTest::addColumn<bool>("synchronised");
    QTest::addColumn<QStringList>("labels");
    constexpr quint32 kHundredDays = 100 * 86400;
    // Undated: its samples count from 1 January 1970, 1,000 of them 100 days apart into the
    // 23rd century.
    LoggerRecord undated = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(1000, 20.0, 0.01), {}, true, kHundredDays);
    // Local midnight, to match the labels, so this is 0 only where local time was UTC on that day.
    const double epoch = double(QDateTime(QDate(1970, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
    for (double& t : undated.m_times[0])
        t += epoch - double(kStart.toSecsSinceEpoch());
    QTest::newRow("undated, 100-day interval")
        << QList<LoggerRecord>{undated} << false
        << QStringList{"00:00:00\n01/01/2000", "00:00:00\n01/01/2050", "00:00:00\n01/01/2100",
                       "00:00:00\n01/01/2150", "00:00:00\n01/01/2200"};
    // Eleven intervals of 100 days are 1,100 days, about three years. Each tick falls in another
    // year of one century, so two digits are enough.
    const LoggerRecord dated = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(12, 20.0, 0.1), {}, true, kHundredDays);
    QTest::newRow("dated, 100-day interval")
        << QList<LoggerRecord>{dated} << false
        << QStringList{"00:00:00\n01/01/27", "00:00:00\n01/01/28", "00:00:00\n01/01/29"};
    // From 2026 into the 22nd century, where two digits repeat the years of the 21st.
    const LoggerRecord century = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(400, 20.0, 0.01), {}, true, kHundredDays);
    // 399 intervals of 100 days are some 109 years. With two digits a date in 2026 and one in 2126
    // would read the same, so the year takes four.
    QTest::newRow("dated, 2026 to 2135")
        << QList<LoggerRecord>{century} << false
        << QStringList{"00:00:00\n01/01/2050", "00:00:00\n01/01/2075", "00:00:00\n01/01/2100",
                       "00:00:00\n01/01/2125"};
    LoggerRecord later = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(300, 20.0, 0.01), {}, true, kHundredDays);
    const double toLater = double(kStart.secsTo(QDateTime(QDate(2110, 1, 1), QTime(0, 0))));
    for (double& t : later.m_times[0])
        t += toLater;
    // Within the 22nd century two digits say the year, though the ticks past either end, which
    // carry no label, fall on 2100 and 2200.
    QTest::newRow("dated, 2110 to 2192")
        << QList<LoggerRecord>{later} << false
        << QStringList{"00:00:00\n01/01/20", "00:00:00\n01/01/40", "00:00:00\n01/01/60", "00:00:00\n01/01/80"};
    // Within one year of one century two digits say the year, though the tick one step past an
    // end, which carries no label, lies across 1 January 2100.
    const LoggerRecord days = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(12, 20.0, 0.1), {}, true, 86400);
    // Twelve daily samples run from noon on 20 December to noon on 31 December. The ticks are two
    // days apart, and the next one would be 2 January 2100.
    QTest::newRow("dated, ending shortly before 1 January 2100")
        << QList<LoggerRecord>{MovedTo(days, QDateTime(QDate(2099, 12, 20), QTime(12, 0)))} << false
        << QStringList{"00:00:00\n21/12/99", "00:00:00\n23/12/99", "00:00:00\n25/12/99", "00:00:00\n27/12/99",
                       "00:00:00\n29/12/99", "00:00:00\n31/12/99"};
    // The mirror of the row above: the tick before the first label would be 31 December 2099,
    // outside the recording, and must not bring in four-digit years.
    QTest::newRow("dated, starting shortly after 1 January 2100")
        << QList<LoggerRecord>{MovedTo(days, QDateTime(QDate(2100, 1, 1), QTime(6, 0)))} << false
        << QStringList{"00:00:00\n02/01/00", "00:00:00\n04/01/00", "00:00:00\n06/01/00", "00:00:00\n08/01/00",
                       "00:00:00\n10/01/00", "00:00:00\n12/01/00"};
    // 29 intervals of three days make 87 days, enough for two-week ticks. 2100 is not a leap year,
    // so 27 February is followed by 13 March.
    const LoggerRecord weeks = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(30, 20.0, 0.1), {}, true, 3 * 86400);
    QTest::newRow("dated, two-week ticks from shortly after 1 January 2100")
        << QList<LoggerRecord>{MovedTo(weeks, QDateTime(QDate(2100, 1, 1), QTime(6, 0)))} << false
        << QStringList{"00:00:00\n02/01/00", "00:00:00\n16/01/00", "00:00:00\n30/01/00", "00:00:00\n13/02/00",
                       "00:00:00\n27/02/00", "00:00:00\n13/03/00", "00:00:00\n27/03/00"};
    // On their first record from day 01: a tick a month on is day 32, not 01 again.
    QTest::newRow("synchronised, 100-day interval")
        << QList<LoggerRecord>{dated, dated} << true
        << QStringList{"01 00:00:00", "367 00:00:00", "732 00:00:00", "1097 00:00:00"};
    const LoggerRecord daily = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(100, 20.0, 0.1), {}, true, 86400);
    // Ticks on the first of each month, counted in days: January has 31, so February starts on day
    // 32, and with the 29 days of February 2000 March starts on day 61 and April on day 92.
    QTest::newRow("synchronised, daily")
        << QList<LoggerRecord>{daily, daily} << true
        << QStringList{"01 00:00:00", "32 00:00:00", "61 00:00:00", "92 00:00:00"};
}

// A recording of any span, alone or synchronised with another: no two ticks read the same.
void TestPlotCurves::ticksTellTheirTimesApart()
{
    QFETCH(QList<LoggerRecord>, records);
    QFETCH(bool, synchronised);
    QFETCH(QStringList, labels);
    AppSettings s = Settings();
    // Bit 4 of the data status asks for the records to be laid over one another from a common
    // start.
    s.dataStatus = synchronised ? 1 << 4 : 0;
    CPlot plot;
    plot.BuildGraph(&records, Indexes(int(records.size())), m_widget, s, true, false);
    // The axis works out its tick labels during a replot; without one the label vector would not
    // belong to the new range.
    m_widget->replot();
    const QList<QString> shown = m_widget->xAxis->tickVectorLabels();
    QCOMPARE(QStringList(shown), labels);
}

// Seventeen records are the fewest that show the repeat: indexes 14 and 15 are the last two
// colours of the palette, and index 16 is back at the red of index 0.
void TestPlotCurves::paletteRepeatsAfterSixteen()
{
    QList<LoggerRecord> records;
    for (int i = 0; i < 17; ++i)
        records << Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(5, 20.0, 0.1));
    AppSettings s = Settings();
    CPlot plot;
    plot.BuildGraph(&records, Indexes(17), m_widget, s, true, false);
    const QList<QColor> colours = CurveColours(*m_widget);
    QCOMPARE(colours[14], QColor(Qt::lightGray));
    QCOMPARE(colours[15], QColor(Qt::black));
    QCOMPARE(colours[16], QColor(Qt::red));
}

// Both curves start at the left edge, 2000-01-01 00:00 local time; the axis covers the longer
// recording and reads as day 01 and the time of day.
void TestPlotCurves::synchronisedOnFirstRecord()
{
    LoggerRecord shortOne = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(10, 20.0, 0.1), {}, true, 60);
    LoggerRecord longOne = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(40, 10.0, 0.1), {}, true, 60);
    // Thirty days between the recordings: if the real times were used, the second curve would
    // start far to the right of the first.
    for (double& t : longOne.m_times[0])
        t += 86400 * 30;
    const QList<LoggerRecord> records{shortOne, longOne};
    AppSettings s = Settings();
    s.dataStatus = 1 << 4;
    CPlot plot;
    plot.BuildGraph(&records, {0, 1}, m_widget, s, true, false);

    // Built from local time, like the axis itself, so the expected start is midnight in whatever
    // zone the test runs.
    const double base = double(QDateTime(QDate(2000, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
    // The shared times follow the longer recording, 40 samples 60 seconds apart, so the last one
    // is at base + 39 * 60. The shorter curve uses the first ten of them and keeps its own number
    // of points.
    QCOMPARE(plot.m_syncTimes.size(), 40);
    QCOMPARE(plot.m_syncTimes.first(), base);
    QCOMPARE(plot.m_syncTimes[1], base + 60);
    QCOMPARE(m_widget->graph(0)->data()->at(0)->key, base);
    QCOMPARE(m_widget->graph(1)->data()->at(0)->key, base);
    QCOMPARE(m_widget->graph(0)->data()->size(), 10);
    QCOMPARE(m_widget->graph(1)->data()->size(), 40);
    QCOMPARE(m_widget->xAxis->range().lower, base);
    QCOMPARE(m_widget->xAxis->range().upper, base + 39 * 60);
    auto ticker = m_widget->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
    QCOMPARE(ticker->dateTimeFormat(), QString("dd hh:mm:ss"));
    QCOMPARE(QCPAxisTickerDateTime::keyToDateTime(base).toLocalTime().toString("dd hh:mm:ss"),
             QString("01 00:00:00"));
}

// Samples closer than a second apart on average: one-second steps, and the drawing ends.
void TestPlotCurves::synchronisedStepBelowOneSecond()
{
    LoggerRecord dense = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(5, 20.0, 0.1));
    // Five samples within 0.8 seconds: the average interval is 0.2 seconds, which as a whole
    // number of seconds would be a step of 0.
    dense.m_times[0] = {1000.0, 1000.2, 1000.4, 1000.6, 1000.8};
    LoggerRecord other = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(5, 20.0, 0.1));
    const QList<LoggerRecord> records{dense, other};
    AppSettings s = Settings();
    s.dataStatus = 1 << 4;
    CPlot plot;
    plot.BuildGraph(&records, {0, 1}, m_widget, s, true, false);
    // 241 times one second apart span 240 seconds, both ends included.
    QCOMPARE(plot.m_syncTimes.size(), 4 * 60 + 1);
    QCOMPARE(plot.m_syncTimes[1] - plot.m_syncTimes[0], 1.0);
}

// The records before it stay drawn; the ones after it are not.
void TestPlotCurves::emptyRecordStopsTheDrawing()
{
    // Both the values and the sample count are emptied, so the record is empty whichever of the
    // two is looked at.
    LoggerRecord empty = Record(DeviceTypeQ7Lcd, "q7Lcd", {});
    empty.m_sampleCount = 0;
    const QList<LoggerRecord> records{Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(5, 20.0, 0.1)), empty,
                                      Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(5, 10.0, 0.1))};
    AppSettings s = Settings();
    CPlot plot;
    plot.BuildGraph(&records, {0, 1, 2}, m_widget, s, true, false);
    QCOMPARE(m_widget->graphCount(), 1);
    // The first record starts at 20.0 and the third at 10.0, so this value tells which of them the
    // remaining curve belongs to.
    QCOMPARE(m_widget->graph(0)->data()->at(0)->value, 20.0);

    // Without a record list nothing is drawn.
    plot.BuildGraph(nullptr, {0}, m_widget, s, true, false);
    QCOMPARE(m_widget->graphCount(), 0);
}

// A drawing without a record leaves the axes as a fresh widget has them, not the dates and
// labels of the recording drawn before.
void TestPlotCurves::noRecordDrawnLeavesBareAxes_data()
{
    QTest::addColumn<QList<qint32>>("selection");
    // The list does hold a record with samples, but it is selected after the empty one. The
    // drawing stops at the empty record, so the other must not appear either.
    QTest::newRow("first selected has no samples") << QList<qint32>{1, 0};
    QTest::newRow("nothing selected") << QList<qint32>{};
}

void TestPlotCurves::noRecordDrawnLeavesBareAxes()
{
    QFETCH(QList<qint32>, selection);
    LoggerRecord empty = Record(DeviceTypeQ7Lcd, "q7Lcd", {});
    empty.m_sampleCount = 0;
    const QList<LoggerRecord> records{TwoChannelQ7LcdMu(5, Ramp(5, 20.0, 0.1), Ramp(5, 40.0, 1.0)), empty};
    AppSettings s = Settings();
    CPlot plot;
    // A full drawing comes first, so that there are labels, tickers and ranges to be left behind;
    // the check on the label makes sure of it.
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    QVERIFY(m_widget->yAxis->label().contains("Humidity"));

    plot.BuildGraph(&records, selection, m_widget, s, true, false);
    QCOMPARE(m_widget->graphCount(), 0);
    for (QCPAxis* axis : {m_widget->xAxis, m_widget->yAxis}) {
        QCOMPARE(axis->label(), QString());
        QVERIFY(!axis->ticker().dynamicCast<QCPAxisTickerDateTime>());
        // 0 to 5 is the range QCustomPlot gives a new axis.
        QCOMPARE(axis->range(), QCPRange(0.0, 5.0));
    }
}

// Each row gives the value placed among the samples and what it must do: turn into gaps, hide the
// whole curve, or count as an ordinary measurement.
void TestPlotCurves::invalidSamples_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("mark");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("gaps");
    QTest::newRow("q7LcdMu: gaps") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMu" << -300.0 << true << 2;
    // The E model has its own mark, -50, and only that exact value counts: -60 in the next row is
    // colder still, yet is drawn as a measurement.
    QTest::newRow("q7LcdMuE: gaps at -50") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMuE" << -50.0 << true << 2;
    QTest::newRow("q7LcdMuE: no exact mark, no gaps") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMuE" << -60.0 << true << 0;
    // For these families the mark hides the whole curve. The points stay in it unchanged, so no
    // gaps are counted.
    QTest::newRow("q7Mu: hidden") << quint16(DeviceTypeQ7Mu) << "q7Mu" << -300.0 << false << 0;
    QTest::newRow("oRik: hidden") << quint16(DeviceTypeORik) << "oRik" << -300.0 << false << 0;
}

// One curve per channel and record: the runs between invalid samples are gaps of that curve.
void TestPlotCurves::invalidSamples()
{
    QFETCH(quint16, type);
    QFETCH(QString, model);
    QFETCH(double, mark);
    QFETCH(bool, visible);
    QFETCH(int, gaps);
    QList<double> values = Ramp(10, 20.0, 0.5);
    // Marks at indexes 3 and 7 split the ten samples into the runs 0 to 2, 4 to 6 and 8 to 9,
    // which must still be one curve and not three.
    values[3] = mark;
    values[7] = mark;
    const QList<LoggerRecord> records{Record(type, model, values)};
    AppSettings s = Settings();
    CPlot plot;
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    QCOMPARE(m_widget->graphCount(), 1);
    QCOMPARE(m_widget->graph(0)->visible(), visible);
    // QCustomPlot interrupts a line at a point whose value is NaN, so the number of such points is
    // the number of gaps.
    int nan = 0;
    for (auto it = m_widget->graph(0)->data()->constBegin(); it != m_widget->graph(0)->data()->constEnd(); ++it)
        nan += std::isnan(it->value) ? 1 : 0;
    QCOMPARE(nan, gaps);
}

void TestPlotCurves::titleAndLegend()
{
    AppSettings s = Settings();
    s.showTitle = true;
    s.showLegends = true;
    // While this is false, BuildGraph places the legend from the settings and then sets the flag
    // in the caller's settings. The second drawing below depends on that change.
    s.legendPlaced = false;
    s.plotLegendPosition = QRectF(0.1, 0.2, 0.3, 0.4);
    LoggerRecord record = Record(DeviceTypeQ7LcdMu, "q7LcdMu", Ramp(5, 20.0, 0.1));
    CPlot plot;
    DeviceFacts facts;
    facts[record.m_serial] = {};
    facts[record.m_serial].model = "q7LcdMu";
    facts[record.m_serial].serial = "LM0001";
    facts[record.m_serial].description = "Truck 4";
    facts[record.m_serial].graphText = "Delivery 17";
    facts.InstallOn(plot);
    const QList<LoggerRecord> records{record};
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);

    QVERIFY(plot.m_title);
    // Model, serial and description are joined by spaces; the graph text follows on a line of its
    // own.
    QCOMPARE(plot.m_title->text(), QString("q7LcdMu LM0001 Truck 4\nDelivery 17"));
    QCOMPARE(plot.m_title->font().family(), QString("Helvetica"));
    QCOMPARE(plot.m_title->font().pointSize(), 24);
    QCOMPARE(plot.m_title->font().weight(), QFont::Bold);
    QCOMPARE(m_widget->plotLayout()->element(0, 0), plot.m_title);
    QVERIFY(m_widget->legend->visible());
    QCOMPARE(m_widget->legend->font().pointSize(), 13);
    QVERIFY(s.legendPlaced);
    // Free placement takes the rectangle as fractions of the axis rectangle, so the legend keeps
    // its relative place when the widget changes size.
    QCOMPARE(m_widget->axisRect()->insetLayout()->insetPlacement(0), QCPLayoutInset::ipFree);
    QCOMPARE(m_widget->axisRect()->insetLayout()->insetRect(0), QRectF(0.1, 0.2, 0.3, 0.4));

    // A q8 has no title text; the legend keeps the user's place from now on.
    s.plotLegendPosition = QRectF(0.5, 0.5, 0.3, 0.4);
    // The settings now name another rectangle, but the flag was set by the first drawing, so the
    // old one must stay. The title object still exists and only its text is empty.
    const QList<LoggerRecord> q8{Record(DeviceTypeQ8, "q8", Ramp(5, 20.0, 0.1))};
    plot.BuildGraph(&q8, {0}, m_widget, s, true, false);
    QCOMPARE(plot.m_title->text(), QString());
    QCOMPARE(m_widget->axisRect()->insetLayout()->insetRect(0), QRectF(0.1, 0.2, 0.3, 0.4));
}

// Every drawing first takes away what the last one placed: one title row, no items left over.
void TestPlotCurves::redrawLeavesNothingBehind()
{
    AppSettings s = Settings();
    s.showTitle = true;
    s.showStatistics = true;
    LoggerRecord record = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(30, 20.0, 0.1));
    record.m_alarms[0].flags = 0x0F;
    record.m_alarms[0].thresholds = {30, 25, 5, 2};
    record.m_bookmarkCount = 3;
    // The ramp rises throughout, so its highest sample is the last, index 29, and its lowest the
    // first, index 0.
    record.m_statIndex[0] = {29, 0, -1};
    const QList<LoggerRecord> records{record};
    CPlot plot;
    plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    const int items = m_widget->itemCount();
    // Four alarm limits and three bookmarks, plus seven more items with the statistics switched
    // on.
    QCOMPARE(items, 4 + 3 + 7);
    // If items were left over, three more drawings would bring the count from 14 to 56.
    for (int i = 0; i < 3; ++i)
        plot.BuildGraph(&records, {0}, m_widget, s, true, false);
    QCOMPARE(m_widget->itemCount(), items);
    QCOMPARE(m_widget->graphCount(), 1);
    // One row for the title and one for the axis rectangle; a title that was not removed would add
    // a row with every drawing.
    QCOMPARE(m_widget->plotLayout()->rowCount(), 2);

    // Without a record list the clearing must still take place, title row included, although
    // showTitle is still on.
    plot.BuildGraph(nullptr, {}, m_widget, s, true, false);
    QCOMPARE(m_widget->itemCount(), 0);
    QCOMPARE(m_widget->plotLayout()->rowCount(), 1);
}

// The class with Q_OBJECT is defined in a .cpp, so the output of moc has to be included here,
// after the class; without it the meta-object is undefined at link time.
QUORV_TEST_WIDGETS_MAIN(TestPlotCurves)
#include "tst_plotcurves.moc"
} // namespace QUORV_TEST_UNIT
