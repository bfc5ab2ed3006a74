// What the drawing lays over or under the curves: alarm lines and zones at the thresholds in
// the display unit, bookmark lines, trip bands and the reassessment masks.
#include <QApplication>

#include "testenv.h"

#include "plotfixtures.h"

namespace QUORV_TEST_UNIT {

using namespace PlotFixtures;

namespace {

// Keeps only the levels that were drawn, highest first. An undrawn level is a null slot, so the
// size of the result is the number of lines on the plot.
QList<QCPItemLine*> Lines(const std::array<QCPItemLine*, 4>& levels)
{
    QList<QCPItemLine*> lines;
    for (QCPItemLine* line : levels) {
        if (line)
            lines << line;
    }
    return lines;
}

// Reads the start point alone, which gives the height of the whole line only because alarm lines
// are horizontal.
double Y(const QCPItemLine* line) { return line->start->coords().y(); }

} // namespace

class TestPlotOverlays : public QObject
{
    Q_OBJECT

    QCustomPlot* m_widget = nullptr;
    CPlot* m_plot = nullptr;
    // Looked up by logger serial. A test fills in its entries before Draw, which installs them on
    // the plot.
    DeviceFacts m_facts;

    // Selects each record in list order and draws once. Callers pass a temporary list, so the
    // pointer handed to BuildGraph is valid only until Draw returns; the checks afterwards read
    // the items kept by the plot. The settings are a copy, so the caller's stay as they were.
    void Draw(const QList<LoggerRecord>& records, AppSettings s, bool reassessment = false)
    {
        m_facts.InstallOn(*m_plot);
        QList<qint32> selection;
        for (int i = 0; i < records.size(); ++i)
            selection << i;
        m_plot->BuildGraph(&records, selection, m_widget, s, true, reassessment);
    }

private slots:
    // Runs before each test and each data row on the same test object, so the facts have to be
    // emptied here or one row's loggers would reach the next.
    void init()
    {
        m_widget = new QCustomPlot;
        m_widget->resize(800, 500);
        m_plot = new CPlot;
        m_facts = DeviceFacts();
    }
    void cleanup()
    {
        // The drawn items belong to the widget, and the plot holds pointers to them, so the plot
        // goes first.
        delete m_plot;
        delete m_widget;
    }

    void alarmLineWidths();
    void alarmZonesStack();
    void secondChannelLines_data();
    void secondChannelLines();
    void bookmarks();
    void tripBands();
    void reassessmentMasks_data();
    void reassessmentMasks();
    void onlyFirstQ7MuGetsMasks();
    void severalRecordsHaveNoAlarmsOrBookmarks();
};

// H and L enabled with widths 2 and 0: one H line of width 2, across the recording.
void TestPlotOverlays::alarmLineWidths()
{
    LoggerRecord r = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(10, 20.0, 0.5), {}, false);
    // Bit n enables thresholds[n], and the lines and zones use the same index: 0x02 is H at 25,
    // 0x04 is L at 5.
    r.m_alarms[0].flags = 0x02 | 0x04;
    // Temperatures in °C whatever the display unit, from the highest level to the lowest.
    r.m_alarms[0].thresholds = {30.0, 25.0, 5.0, 2.0};
    AppSettings s = Settings(false);
    // A Qt pen of width 0 still paints a one-pixel line, so a width of 0 has to mean that no item
    // is made at all.
    s.alarmWidthL = 0;
    Draw({r}, s);
    const QList<QCPItemLine*> lines = Lines(m_plot->m_alarmLines);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0], m_plot->m_alarmLines[1]);
    QCOMPARE(Y(lines[0]), 77.0); // 25 °C in °F
    QCOMPARE(lines[0]->pen().width(), 2);
    QCOMPARE(lines[0]->pen().color(), s.alarmHColor);
    QCOMPARE(lines[0]->start->coords().x(), r.m_times[0].first());
    QCOMPARE(lines[0]->end->coords().x(), r.m_times[0].last());
    QCOMPARE(lines[0]->layer()->name(), QString("main"));
    QVERIFY(!m_plot->m_alarmZones[1]);
}

// Style 2: H from the range high down to its threshold, L from its threshold to the range low;
// the widths play no part.
void TestPlotOverlays::alarmZonesStack()
{
    LoggerRecord r = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(10, 20.0, 0.5));
    r.m_alarms[0].flags = 0x02 | 0x04;
    r.m_alarms[0].thresholds = {30.0, 25.0, 5.0, 2.0};
    AppSettings s = Settings();
    s.alarmStyle = 2;
    s.alarmWidthL = 0;
    Draw({r}, s);
    QVERIFY(Lines(m_plot->m_alarmLines).isEmpty());
    QCPItemRect* high = m_plot->m_alarmZones[1];
    QCPItemRect* low = m_plot->m_alarmZones[2];
    QVERIFY(high && low && !m_plot->m_alarmZones[0] && !m_plot->m_alarmZones[3]);
    // Drawn in °C, so thresholds appear unconverted; 80 and -40 are the ends of the logger's
    // range.
    QCOMPARE(high->topLeft->coords(), QPointF(r.m_times[0].first(), 80.0));
    QCOMPARE(high->bottomRight->coords(), QPointF(r.m_times[0].last(), 25.0));
    QCOMPARE(low->topLeft->coords().y(), 5.0);
    QCOMPARE(low->bottomRight->coords().y(), -40.0);
    QCOMPARE(high->brush().color(), s.alarmHColor);

    // With EH and EL enabled too, H and L stop at their thresholds.
    r.m_alarms[0].flags = 0x0F;
    // The same plot is drawn again, so its slots must now hold the new zones. They meet without
    // overlapping: H covers 25 to 30, L 5 down to 2, EL 2 down to -40.
    Draw({r}, s);
    QCOMPARE(m_plot->m_alarmZones[1]->topLeft->coords().y(), 30.0);
    QCOMPARE(m_plot->m_alarmZones[2]->bottomRight->coords().y(), 2.0);
    QCOMPARE(m_plot->m_alarmZones[3]->bottomRight->coords().y(), -40.0);
}

void TestPlotOverlays::secondChannelLines_data()
{
    QTest::addColumn<LoggerRecord>("record");
    QTest::addColumn<PlotDeviceInfo>("info");
    QTest::addColumn<double>("highLine");
    PlotDeviceInfo humidity;
    humidity.humidity = true;
    // The second channel's enable bits come from the device facts, with the same bit order as the
    // record's flags.
    humidity.channel2AlarmEnable = 0x02;
    PlotDeviceInfo probe;
    probe.secondProbe = true;
    probe.channel2AlarmEnable = 0x02;
    // Humidity thresholds stay as they are, also in °F; a second probe's are temperatures.
    QTest::newRow("q7LcdMu humidity °F") << TwoChannelQ7LcdMu(5, Ramp(10, 20, 0.1), Ramp(10, 50, 1), false)
                                         << humidity << 70.0;
    QTest::newRow("q7Mu second probe °F") << Record(DeviceTypeQ7Mu, "q7MuHT", Ramp(10, 20, 0.1), Ramp(10, 21, 0.1), false)
                                          << probe << 158.0;
}

// Two shown channels always get lines (never zones); the second channel's are dotted and 1.5
// times as wide.
void TestPlotOverlays::secondChannelLines()
{
    QFETCH(LoggerRecord, record);
    QFETCH(PlotDeviceInfo, info);
    QFETCH(double, highLine);
    record.m_alarms[0].flags = 0x02;
    record.m_alarms[0].thresholds = {30.0, 25.0, 5.0, 2.0};
    // The second channel's thresholds are in entry 2. Its H of 70 stays 70.0 for humidity, while
    // for a probe shown in °F it becomes 70 x 9 / 5 + 32 = 158.0.
    record.m_alarms[2].thresholds = {80.0, 70.0, 30.0, 20.0};
    m_facts[record.m_serial] = info;
    AppSettings s = Settings(false);
    // Asks for zones on purpose, to show that a second channel overrides the style.
    s.alarmStyle = 2;
    Draw({record}, s);
    QVERIFY(!m_plot->m_alarmZones[1]);
    QCOMPARE(Lines(m_plot->m_alarmLines).size(), 1);
    QCOMPARE(Lines(m_plot->m_alarmLines2).size(), 1);
    QCPItemLine* line = m_plot->m_alarmLines2[1];
    QCOMPARE(Y(line), highLine);
    QCOMPARE(line->pen().style(), Qt::DotLine);
    // The H width of 2 times 1.5.
    QCOMPARE(line->pen().widthF(), 3.0);
}

// At most eight, at the first-sample time plus bookmark x interval, across the range.
void TestPlotOverlays::bookmarks()
{
    LoggerRecord r = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(100, 20.0, 0.01), {}, true, 300);
    // More than the eight positions stored below, so the count alone must not decide how many
    // lines are drawn.
    r.m_bookmarkCount = 10;
    // Sample numbers, not times. At 300 s per sample, 60 lies 60 x 300 = 18000 s, or 5 hours,
    // after the start.
    r.m_bookmarks = {0, 60, 2, 3, 4, 5, 6, 7};
    Draw({r}, Settings());
    for (QCPItemLine* line : m_plot->m_bookmarkLines)
        QVERIFY(line);
    QCPItemLine* first = m_plot->m_bookmarkLines[0];
    QCOMPARE(first->start->coords(), QPointF(double(kStart.toSecsSinceEpoch()), -40.0));
    QCOMPARE(first->end->coords().y(), 80.0);
    QCOMPARE(m_plot->m_bookmarkLines[1]->start->coords().x(), double(kStart.addSecs(5 * 3600).toSecsSinceEpoch()));
    QCOMPARE(first->pen().color(), QColor(Qt::red));
    QCOMPARE(first->pen().width(), 3);
    // Counting the widget's own items also catches a ninth line that no slot of the plot holds.
    int lines = 0;
    for (int i = 0; i < m_widget->itemCount(); ++i)
        lines += qobject_cast<QCPItemLine*>(m_widget->item(i)) ? 1 : 0;
    QCOMPARE(lines, 8);
}

// One dark gray band per trip while all trips show; none for a single trip.
void TestPlotOverlays::tripBands()
{
    LoggerRecord r = Record(DeviceTypeQ7LcdMu, "q7LcdMu", Ramp(30, 20.0, 0.1));
    r.m_tripMarks = QList<double>(30, 0.0);
    // -1 shows all trips; 0 and up picks a single one.
    r.m_selectedTrip = -1;
    PlotDeviceInfo& info = m_facts[r.m_serial];
    info.tripMarking = true;
    const double t0 = r.m_times[0].first();
    // Start and end of each trip in seconds on the time axis, not sample numbers.
    info.trips = {{t0, t0 + 600}, {t0 + 900, t0 + 1500}};
    Draw({r}, Settings());
    QCOMPARE(m_plot->m_tripRects.size(), 2);
    QCPItemRect* band = m_plot->m_tripRects[1];
    QCOMPARE(band->topLeft->coords(), QPointF(t0 + 900, 80.0));
    QCOMPARE(band->bottomRight->coords(), QPointF(t0 + 1500, -40.0));
    QCOMPARE(band->brush().style(), Qt::Dense7Pattern);
    QCOMPARE(band->brush().color(), QColor(Qt::darkGray));
    QCOMPARE(band->pen().style(), Qt::NoPen);

    r.m_selectedTrip = 1;
    Draw({r}, Settings());
    // The redraw must also drop the two bands of the first drawing.
    QVERIFY(m_plot->m_tripRects.isEmpty());
}

void TestPlotOverlays::reassessmentMasks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("humidity");
    QTest::newRow("10 to 20") << 10 << 20 << true << true << false;
    // With start 0 there is nothing to cover on the left.
    QTest::newRow("from 0") << 0 << 20 << false << true << false;
    // The recording has 100 samples, so the last index is 99 and a stop of 100 leaves nothing to
    // cover on the right.
    QTest::newRow("stop at the end") << 10 << 100 << true << false << false;
    // Stop equals start here: the left mask stays and the right one is dropped.
    QTest::newRow("stop before start") << 10 << 10 << true << false << false;
    // Start 100 is already beyond index 99, so neither mask is drawn.
    QTest::newRow("start past the end") << 100 << 120 << false << false << false;
    QTest::newRow("humidity logger: up to 100") << 10 << 20 << true << true << true;
}

// White hatches over samples 0 to start and stop to the last, above the curves.
void TestPlotOverlays::reassessmentMasks()
{
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(bool, humidity);
    LoggerRecord r = humidity ? TwoChannelQ7LcdMu(5, Ramp(100, 20.0, 0.01), Ramp(100, 50.0, 0.1))
                              : Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(100, 20.0, 0.01));
    // The masks reach the top of the value axis, which is 100 once humidity is shown and 80 for
    // temperature alone.
    const double top = humidity ? 100.0 : 80.0;
    PlotDeviceInfo& info = m_facts[r.m_serial];
    info.reassessmentOn = true;
    info.reassessmentStart = quint16(start);
    info.reassessmentStop = quint16(stop);
    Draw({r}, Settings(), true);
    QCOMPARE(m_plot->m_reassessMasks[0] != nullptr, before);
    QCOMPARE(m_plot->m_reassessMasks[1] != nullptr, after);
    const QList<double>& t = r.m_times[0];
    // The guard also protects t[start]: the row with start 100 expects no left mask and so never
    // reads past the last sample.
    if (before) {
        QCOMPARE(m_plot->m_reassessMasks[0]->topLeft->coords(), QPointF(t[0], top));
        QCOMPARE(m_plot->m_reassessMasks[0]->bottomRight->coords(), QPointF(t[start], -40.0));
        QCOMPARE(m_plot->m_reassessMasks[0]->brush().style(), Qt::Dense3Pattern);
        QCOMPARE(m_plot->m_reassessMasks[0]->layer()->name(), QString("abovemain"));
    }
    // The right mask's topLeft corner carries the time of the last sample, not of the stop.
    if (after)
        QCOMPARE(m_plot->m_reassessMasks[1]->topLeft->coords(), QPointF(t[99], top));

    // The Reassessment action off: no masks.
    Draw({r}, Settings(), false);
    // The device facts still have reassessment on, so the argument to Draw is enough to remove
    // both masks.
    QVERIFY(!m_plot->m_reassessMasks[0] && !m_plot->m_reassessMasks[1]);
}

void TestPlotOverlays::onlyFirstQ7MuGetsMasks()
{
    LoggerRecord a = Record(DeviceTypeQ7Mu, "q7Mu", Ramp(50, 20.0, 0.01));
    // Same samples and times under another serial, so the two loggers differ only in identity.
    LoggerRecord b = a;
    a.m_serial = "A";
    b.m_serial = "B";
    for (const char* serial : {"A", "B"}) {
        m_facts[serial].reassessmentOn = true;
        m_facts[serial].reassessmentStart = 10;
        m_facts[serial].reassessmentStop = 20;
    }
    Draw({b, a}, Settings(), true);
    // Counts every rectangle on the widget, which equals the masks only while the records bring no
    // alarm zones or trip bands. One logger gives a left and a right mask, so 2 means one logger
    // and 4 would mean both.
    int masks = 0;
    for (int i = 0; i < m_widget->itemCount(); ++i)
        masks += qobject_cast<QCPItemRect*>(m_widget->item(i)) ? 1 : 0;
    QCOMPARE(masks, 2);
}

void TestPlotOverlays::severalRecordsHaveNoAlarmsOrBookmarks()
{
    LoggerRecord r = Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(10, 20.0, 0.5));
    // All four levels enabled and two bookmarks set, so a single record would have something to
    // draw.
    r.m_alarms[0].flags = 0x0F;
    r.m_bookmarkCount = 2;
    AppSettings s = Settings();
    // The same record twice is enough to count as several. The lines are tried first, then the
    // zones.
    Draw({r, r}, s);
    s.alarmStyle = 2;
    Draw({r, r}, s);
    QCOMPARE(m_widget->itemCount(), 0);
}

QUORV_TEST_WIDGETS_MAIN(TestPlotOverlays)
#include "tst_plotoverlays.moc"
} // namespace QUORV_TEST_UNIT
