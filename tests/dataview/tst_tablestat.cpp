// The statistics table under the graph: one logger's visible window against several loggers'
// whole recordings, the second channels of every family, the warmest and coldest cells, the
// header by the last logger, loggers without figures, and the hidden widget left alone.
#include <QApplication>

#include "testenv.h"

#include "tablefixtures.h"

#include "dataview/ctable.h"
#include "devices/q7lcd/cq7lcd.h"
#include "devices/q7lcd/q7lcddecode.h"

#include <QHeaderView>
#include <QTableWidget>

#include <limits>

namespace QUORV_TEST_UNIT {

namespace {

constexpr int A = LoggerRecord::ChannelA;
constexpr int C = LoggerRecord::ChannelC;
constexpr int D = LoggerRecord::ChannelD;

// Whole-recording words of the first channel: minimum, average, maximum, MKT (hundredths).
Fixture& Recorded(Fixture& f, qint16 min, qint16 avg, qint16 max, qint16 mkt)
{
    f.S16(78, min).S16(80, avg).S16(82, max).S16(84, mkt);
    return f.StatIndexes(A, 0, 0);
}

// A q7Lcd whose graph window holds these samples, with its maximum at maxAt and minimum at minAt.
Fixture Window(const QString& serial, const QList<double>& values, int maxAt, int minAt, double avg, double mkt)
{
    Fixture f(DeviceTypeQ7Lcd, "q7Lcd", serial);
    f.Samples(values).StatIndexes(A, maxAt, minAt).Stat(A, LoggerRecord::StatAvg, avg).Stat(A, LoggerRecord::StatMkt, mkt);
    return f;
}

QStringList RowTexts(const QTableWidget& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << (table.item(row, column) ? table.item(row, column)->text() : QStringLiteral("<none>"));
    return texts;
}

QStringList HeaderTexts(const QTableWidget& table)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << table.horizontalHeaderItem(column)->text();
    return texts;
}

QColor Foreground(const QTableWidget& table, int row, int column)
{
    return table.item(row, column)->foreground().color();
}

} // namespace

class TestTableStat : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    CTable* m_table = nullptr;
    std::unique_ptr<QTableWidget> m_widget;

private slots:
    void init()
    {
        m_app = TableApp();
        m_table = m_app->m_table;
        m_widget = std::make_unique<QTableWidget>();
    }
    void cleanup()
    {
        m_widget.reset();
        m_app.reset();
    }

    void oneLoggerShowsItsWindowWithoutSign()
    {
        const Fixture f = Window("S1", {20.0, 23.45, 18.5}, 1, 2, 20.65, 21.004);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&f}));
        QCOMPARE(HeaderTexts(*m_widget),
                 QStringList({"#", "Max.T.°C", "Min.T.°C", "Avg.T.°C", "MKT°C", "Max.H.%", "Min.H.%", "Avg.H.%"}));
        QCOMPARE(m_widget->rowCount(), 1);
        QCOMPARE(RowTexts(*m_widget, 0), QStringList({"S1", "23.45", "18.50", "20.65", "21.00", "", "", ""}));
        // The rows keep their units; the labels are those of the statistics section.
        QCOMPARE(m_table->m_sectionRows.size(), 4);
        QCOMPARE(m_table->m_sectionRows[0].label, QString("Maximum Temperature:"));
        QCOMPARE(m_table->m_sectionRows[3].label, QString("Mean Kinetic Temperature:"));
        QCOMPARE(m_table->m_sectionRows[0].values, QStringList({"23.45°C"}));
        QCOMPARE(m_widget->item(0, 0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        QCOMPARE(m_widget->item(0, 1)->font().family(), QString("Courier New"));
        QVERIFY(m_widget->item(0, 1)->font().bold());
        QCOMPARE(m_widget->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Several loggers compare their whole recordings, as their sectors hold them.
    void severalLoggersShowWholeRecordings_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("celsius") << true << QStringList({"A", "+23.45", "-5.12", "+10.00", "+12.34", "", "", ""});
        QTest::newRow("fahrenheit") << false << QStringList({"A", "+74.21", "+22.78", "+50.00", "+54.21", "", "", ""});
    }
    void severalLoggersShowWholeRecordings()
    {
        QFETCH(bool, celsius);
        QFETCH(QStringList, first);
        m_app->m_settings.modeCelsius = celsius;
        Fixture a(DeviceTypeQ7Lcd, "q7Lcd", "A");
        Fixture b(DeviceTypeQ7Lcd, "q7Lcd", "B");
        Recorded(a, -512, 1000, 2345, 1234);
        Recorded(b, 0, 1500, 2500, 1600);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&a, &b}));
        QCOMPARE(RowTexts(*m_widget, 0), first);
        QCOMPARE(RowTexts(*m_widget, 1)[1], celsius ? QString("+25.00") : QString("+77.00"));
        QCOMPARE(HeaderTexts(*m_widget)[4], celsius ? QString("MKT°C") : QString("MKT°F"));
    }

    void warmestAndColdestStandOut()
    {
        Fixture a(DeviceTypeQ7Lcd, "q7Lcd", "A");
        Fixture b(DeviceTypeQ7Lcd, "q7Lcd", "B");
        Fixture c(DeviceTypeQ7Lcd, "q7Lcd", "C");
        Recorded(a, 100, 1000, 3000, 1000);
        Recorded(b, -250, 1000, 2000, 1000);
        Recorded(c, -250, 1000, 3000, 1000);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&a, &b, &c}));
        // Equal values: the upper row wins.
        QCOMPARE(Foreground(*m_widget, 0, 1), QColor(Qt::red));
        QVERIFY(Foreground(*m_widget, 2, 1) != QColor(Qt::red));
        QCOMPARE(Foreground(*m_widget, 1, 2), QColor(Qt::blue));
        QVERIFY(Foreground(*m_widget, 2, 2) != QColor(Qt::blue));
        QCOMPARE(m_table->m_highest[0].row, 0);
        QCOMPARE(m_table->m_highest[0].serial, QString("A"));
        QCOMPARE(m_table->m_highest[0].value, 30.0);
        QCOMPARE(m_table->m_lowest[0].row, 1);
        QCOMPARE(m_table->m_lowest[0].serial, QString("B"));
        // No second channel: the extremes stay where they started.
        QCOMPARE(m_table->m_highest[1].row, -1);
        QCOMPARE(m_table->m_lowest[1].value, 10000.0);
    }

    // A humidity logger among several: the humidity words without "%", coloured like the
    // temperatures, in the row of their own logger even when an earlier logger has none.
    void humidityAmongSeveral()
    {
        Fixture t(DeviceTypeQ7Mu, "q7Mu", "T");
        Fixture h1(DeviceTypeQ7Mu, "q7MuH", "H1");
        Fixture h2(DeviceTypeQ7Mu, "q7MuH", "H2");
        for (Fixture* f : {&t, &h1, &h2})
            Recorded(*f, 0, 0, 0, 0);
        h1.SetBit(11, 2).S16(162, 4520).S16(158, 3010).S16(160, 4000).StatIndexes(C, 0, 0);
        h2.SetBit(11, 2).S16(162, 6000).S16(158, 2000).S16(160, 4100).StatIndexes(C, 0, 0);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&t, &h1, &h2}));
        QCOMPARE(RowTexts(*m_widget, 0).mid(5), QStringList({"", "", ""}));
        QCOMPARE(RowTexts(*m_widget, 1).mid(5), QStringList({"+45.20", "+30.10", "+40.00"}));
        QCOMPARE(m_table->m_sectionRows[0].values2, QStringList({"", "+45.20%", "+60.00%"}));
        QCOMPARE(Foreground(*m_widget, 2, 5), QColor(Qt::red));
        QCOMPARE(Foreground(*m_widget, 2, 6), QColor(Qt::blue));
        QCOMPARE(HeaderTexts(*m_widget).mid(5), QStringList({"Max.H.%", "Min.H.%", "Avg.H.%"}));
    }

    // The second probe of a two-probe q7Mu is a temperature; the last logger names the columns.
    void secondProbe_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("probeFitted");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("header");
        QTest::newRow("HT") << "q7HT" << true << QStringList({"+80.00", "+20.00", "+50.00"}) << "Max.T.°C";
        QTest::newRow("Ardor Plus") << "Ardor Plus" << true << QStringList({"+80.00", "+20.00", "+50.00"})
                                    << "Max.T.°C";
        QTest::newRow("probe not fitted") << "q7HT" << false << QStringList({"", "", ""}) << "Max.H.%";
    }
    void secondProbe()
    {
        QFETCH(QString, model);
        QFETCH(bool, probeFitted);
        QFETCH(QStringList, second);
        QFETCH(QString, header);
        Fixture a(DeviceTypeQ7Mu, model, "A");
        Fixture b(DeviceTypeQ7Mu, model, "B");
        for (Fixture* f : {&a, &b}) {
            Recorded(*f, 0, 0, 0, 0);
            f->S16(162, 8000).S16(158, 2000).S16(160, 5000).StatIndexes(C, 0, 0);
            if (probeFitted)
                f->SetBit(148, 2);
        }
        m_table->FillStatTable(m_widget.get(), SourcesOf({&a, &b}));
        QCOMPARE(RowTexts(*m_widget, 1).mid(5), second);
        QCOMPARE(HeaderTexts(*m_widget)[5], header);
    }

    // One q7LcdMu logger: the second series at the indexes of its own channel's statistics; the
    // average only when the minimum was found.
    void q7LcdMuSecondChannel_data()
    {
        QTest::addColumn<int>("channelBit");
        QTest::addColumn<int>("statChannel");
        QTest::addColumn<int>("minAt");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("humidity") << 2 << C << 0 << QStringList({"55.50", "40.25", "47.00"});
        QTest::newRow("light") << 3 << D << 0 << QStringList({"55.50", "40.25", "47.00"});
        QTest::newRow("no minimum") << 2 << C << -1 << QStringList({"55.50", "", ""});
    }
    void q7LcdMuSecondChannel()
    {
        QFETCH(int, channelBit);
        QFETCH(int, statChannel);
        QFETCH(int, minAt);
        QFETCH(QStringList, second);
        Fixture f(DeviceTypeQ7LcdMu, "q7LcdMuH", "M");
        f.SetBit(11, channelBit).Samples({21.0, 22.0}).StatIndexes(A, 1, 0);
        f.Series(1, {40.25, 55.5}, f.record.m_start, 60).StatIndexes(statChannel, 1, minAt);
        f.Stat(statChannel, LoggerRecord::StatAvg, 47.0);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&f}));
        QCOMPARE(RowTexts(*m_widget, 0).mid(1, 2), QStringList({"22.00", "21.00"}));
        QCOMPARE(RowTexts(*m_widget, 0).mid(5), second);
    }

    // Several q7LcdMu loggers still show their series: their sectors keep no MKT.
    void severalQ7LcdMuUseTheirSeries()
    {
        Fixture a(DeviceTypeQ7LcdMu, "q7LcdMu", "A");
        Fixture b(DeviceTypeQ7LcdMu, "q7LcdMu", "B");
        for (Fixture* f : {&a, &b})
            f->Samples({1.0, 2.0}).StatIndexes(A, 1, 0).S16(82, 9999);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&a, &b}));
        QCOMPARE(RowTexts(*m_widget, 1).mid(1, 2), QStringList({"2.00", "1.00"}));
    }

    // Each channel by its own readings: a q7LcdMuH without any temperature reading shows its
    // humidity's figures; among several q7MuH, one whose window holds no humidity reading shows
    // no humidity figures of its sector, one without temperature readings no temperature ones.
    void channelWithoutReadingsHasNoFigures()
    {
        const double none = std::numeric_limits<double>::quiet_NaN();
        Fixture lcdMu(DeviceTypeQ7LcdMu, "q7LcdMuH", "M");
        lcdMu.SetBit(11, 2).Samples({none, none}).Stat(A, LoggerRecord::StatAvg, 0.0);
        lcdMu.Series(1, {40.25, 55.5}, lcdMu.record.m_start, 60).StatIndexes(C, 1, 0);
        lcdMu.Stat(C, LoggerRecord::StatAvg, 47.0);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&lcdMu}));
        QCOMPARE(RowTexts(*m_widget, 0), QStringList({"M", "", "", "", "", "55.50", "40.25", "47.00"}));

        Fixture noHumidity(DeviceTypeQ7Mu, "q7MuH", "T");
        Fixture noTemperature(DeviceTypeQ7Mu, "q7MuH", "H");
        for (Fixture* f : {&noHumidity, &noTemperature})
            Recorded(*f, 400, 675, 950, 693).SetBit(11, 2).S16(162, 6100).S16(158, 5000).S16(160, 5550);
        noTemperature.StatIndexes(A, -1, -1).StatIndexes(C, 0, 0);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&noHumidity, &noTemperature}));
        QCOMPARE(RowTexts(*m_widget, 0), QStringList({"T", "+9.50", "+4.00", "+6.75", "+6.93", "", "", ""}));
        QCOMPARE(RowTexts(*m_widget, 1), QStringList({"H", "", "", "", "", "+61.00", "+50.00", "+55.50"}));
    }

    // A logger whose maximum was not found (no sample, or none in the window) shows its serial
    // alone, whatever was shown before; without any record open no row stays. Switched off, the
    // hidden widget is not touched.
    void nothingShownThatIsNotTheSelection()
    {
        Fixture good = Window("GOOD", {20.0}, 0, 0, 20.0, 20.0);
        m_app->m_loggers.append(good.record);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&good}));
        const QStringList shown = RowTexts(*m_widget, 0);

        Fixture empty(DeviceTypeQ7Lcd, "q7Lcd", "EMPTY");
        Recorded(empty, 100, 200, 300, 200).StatIndexes(A, -1, -1);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&good, &empty}));
        QCOMPARE(m_widget->rowCount(), 2);
        QCOMPARE(RowTexts(*m_widget, 0).mid(0, 2), QStringList({"GOOD", "+0.00"}));
        QCOMPARE(RowTexts(*m_widget, 1), QStringList({"EMPTY", "", "", "", "", "", "", ""}));
        m_table->FillStatTable(m_widget.get(), SourcesOf({&empty}));
        QCOMPARE(m_widget->rowCount(), 1);
        QCOMPARE(RowTexts(*m_widget, 0), QStringList({"EMPTY", "", "", "", "", "", "", ""}));

        m_table->FillStatTable(m_widget.get(), SourcesOf({&good}));
        m_app->m_settings.showStatisticsTable = false;
        m_table->FillStatTable(m_widget.get(), SourcesOf({&good, &good}));
        QCOMPARE(RowTexts(*m_widget, 0), shown);
        QCOMPARE(m_widget->rowCount(), 1);

        m_app->m_settings.showStatisticsTable = true;
        m_app->m_loggers.clear();
        m_table->FillStatTable(m_widget.get(), QList<int>{0});
        QCOMPARE(m_widget->rowCount(), 0);
    }

    // No logger selected while loggers are open: the humidity header and no rows.
    void emptySelectionShowsHeaderOnly()
    {
        m_app->m_loggers.append(Window("S", {1.0}, 0, 0, 1.0, 1.0).record);
        m_table->FillStatTable(m_widget.get(), QList<int>());
        QCOMPARE(m_widget->columnCount(), 8);
        QCOMPARE(m_widget->rowCount(), 0);
        QCOMPARE(HeaderTexts(*m_widget)[5], QString("Max.H.%"));
    }

    // A family without statistics rules shows its serial; a selection of several families is
    // read record by record, each through its own sector.
    void otherFamiliesAndMixedSelections()
    {
        Fixture q8(DeviceTypeQ8, "q8", "Q8");
        m_table->FillStatTable(m_widget.get(), SourcesOf({&q8}));
        QCOMPARE(RowTexts(*m_widget, 0), QStringList({"Q8", "", "", "", "", "", "", ""}));

        Fixture lcd(DeviceTypeQ7Lcd, "q7Lcd", "LCD");
        Fixture mu(DeviceTypeQ7Mu, "q7MuH", "MU");
        Fixture lcdMu(DeviceTypeQ7LcdMu, "q7LcdMuH", "LMU");
        Recorded(lcd, 0, 0, 2000, 0);
        Recorded(mu, 0, 0, 2100, 0).SetBit(11, 2).S16(162, 5000).StatIndexes(C, 0, 0);
        lcdMu.Samples({30.0}).StatIndexes(A, 0, 0);
        m_table->FillStatTable(m_widget.get(), SourcesOf({&lcd, &q8, &mu, &lcdMu}));
        QCOMPARE(m_widget->rowCount(), 4);
        QCOMPARE(RowTexts(*m_widget, 0)[1], QString("+20.00"));
        QCOMPARE(RowTexts(*m_widget, 1)[1], QString(""));
        QCOMPARE(RowTexts(*m_widget, 2)[1], QString("+21.00"));
        QCOMPARE(RowTexts(*m_widget, 2)[5], QString("+50.00"));
        QCOMPARE(RowTexts(*m_widget, 3)[1], QString("30.00"));
        QCOMPARE(Foreground(*m_widget, 3, 1), QColor(Qt::red));
    }

    // Through the application's list: a q7Lcd read by its driver is read from the driver's
    // sector; indexes outside the list are left out.
    void selectionReadsTheDriversSector()
    {
        auto* driver = new Cq7Lcd(m_app.get(), m_app->m_settings);
        driver->Quorv.intTemp.maxValue = 2222;
        driver->Quorv.intTemp.minValue = 1111;
        LoggerRecord record;
        FillQ7LcdRecord(driver->Quorv, "/drive/LOGGER.QRV", record);
        record.m_q7Lcd = driver;
        record.m_serial = "DRV";
        record.m_statIndex[A] = {0, 0, -1};
        m_app->m_loggers = {record, record};
        m_table->FillStatTable(m_widget.get(), QList<int>{0, 7, 1});
        QCOMPARE(m_widget->rowCount(), 2);
        QCOMPARE(RowTexts(*m_widget, 1).mid(0, 3), QStringList({"DRV", "+22.22", "+11.11"}));
    }

    // The widget's size follows its contents, up to 128 pixels high, and its rows keep their 18
    // pixels whichever face answers "Courier New": a taller one (ghostscript's) raises the
    // header's least row height from its metrics, here 22 pixels as it does.
    void sizeIsFixed_data()
    {
        QTest::addColumn<int>("leastRowOfFace");
        QTest::newRow("install list's face") << 0; // as the face gives it
        QTest::newRow("taller face") << 22;
    }
    void sizeIsFixed()
    {
        QFETCH(int, leastRowOfFace);
        if (leastRowOfFace > 0)
            m_widget->verticalHeader()->setMinimumSectionSize(leastRowOfFace);
        QList<Fixture> fixtures;
        for (int i = 0; i < 12; ++i)
            fixtures.append(Window(QString("S%1").arg(i), {1.0}, 0, 0, 1.0, 1.0));
        QList<const Fixture*> list;
        for (const Fixture& f : fixtures)
            list.append(&f);
        m_table->FillStatTable(m_widget.get(), SourcesOf(list));
        QCOMPARE(m_widget->height(), 128);
        QCOMPARE(m_widget->minimumHeight(), m_widget->maximumHeight());
        QCOMPARE(m_widget->minimumWidth(), m_widget->maximumWidth());
        QVERIFY(m_widget->width() >= m_widget->horizontalHeader()->length());
        QCOMPARE(m_widget->verticalHeader()->defaultSectionSize(), 18);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestTableStat)
#include "tst_tablestat.moc"
} // namespace QUORV_TEST_UNIT
