// The Summary / Statistics section: recorded statistics with each family's second channel,
// start and stop causes, state, durations, memory, the download time, F0 and the oRik's
// service rows, and the section's layout.
#include <QApplication>

#include "testenv.h"

#include "tablefixtures.h"

#include "dataview/ctable.h"

namespace QUORV_TEST_UNIT {

namespace {

// Bit 2 on its own, value 4. Fill adds bit 7, so FillFor gets the mask 0x84 in each test that goes
// through Fill.
constexpr quint16 SummaryOnly = 1 << 2;

// A logger that counts 100 words, each channel's series holding readings.
Fixture Logger(quint16 type, const QString& model = "q7Logger", const QString& serial = "SN1")
{
    // The defaults the expected texts rest on: a sample interval of 60 seconds in the word at 12,
    // 100 words recorded at 64, and a memory of 1000 words at 66. A test that needs other figures
    // writes over these offsets after the call.
    Fixture f(type, model, serial);
    f.U32(12, 60).U16(64, 100).U16(66, 1000);
    // Three filled series, because the sector's figures for a second channel are printed only
    // where its series holds samples. With an empty list the values2 checks would find blanks even
    // though the sector words are set.
    f.record.m_values = {QList<double>(100, 20.0), QList<double>(100, 50.0), QList<double>(100, 300.0)};
    return f;
}

} // namespace

// Each test writes raw sector words into a Fixture, lets Fill build the section from them, and
// compares the printed texts. Most checks read m_sectionRows, where values holds one text per
// logger for the first channel and values2 the same for the second. Checks of spans and cell
// positions read m_sheet instead. Both hold the result of the latest Fill, so a changed fixture
// needs another Fill before its rows are read.
class TestTableSummary : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    CTable* m_table = nullptr;

    void Fill(const QList<const Fixture*>& fixtures) { FillFor(*m_app, fixtures, quint16(SummaryOnly | (1 << 7))); }
    // A label the section lacks is expected to give a row whose label and first value are
    // "<missing>", so a test can check that a row is absent without a crash.
    const SectionRow& Row(const QString& label) const { return RowLabelled(m_table->m_sectionRows, label); }
    QString Value(const Fixture& f, const QString& label)
    {
        Fill({&f});
        return Row(label).values.value(0, "<none>");
    }

private slots:
    // QtTest calls this before each test function and each data row, so a setting such as
    // modeCelsius = false ends with the test that changed it. m_table points into the application
    // and has to be taken again after each replacement.
    void init()
    {
        m_app = TableApp();
        m_table = m_app->m_table;
    }
    void cleanup() { m_app.reset(); }

    void recordedStatistics_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("text");
        // The words are signed hundredths of a degree Celsius: 2534 gives +25.34, and -512 gives
        // -5.12. Fahrenheit is converted for display only, so the word 0 becomes 0 * 1.8 + 32 =
        // +32.00.
        QTest::newRow("celsius") << true << 2534 << "+25.34°C";
        QTest::newRow("negative") << true << -512 << "-5.12°C";
        QTest::newRow("fahrenheit") << false << 0 << "+32.00°F";
    }
    void recordedStatistics()
    {
        QFETCH(bool, celsius);
        QFETCH(int, word);
        QFETCH(QString, text);
        m_app->m_settings.modeCelsius = celsius;
        Fixture f = Logger(DeviceTypeQ7Lcd);
        // Maximum, minimum, average and MKT in that order. All four get the same word, so one
        // expected text serves the four labels below.
        f.S16(82, qint16(word)).S16(78, qint16(word)).S16(80, qint16(word)).S16(84, qint16(word));
        for (const char* label : {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:",
                                  "Mean Kinetic Temperature:"})
            QCOMPARE(Value(f, label), text);
    }

    void causesAndState_data()
    {
        QTest::addColumn<int>("causes");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("stopped");
        QTest::addColumn<QString>("status");
        // Causes are bits that are read together, and their order of precedence matters: 0x01
        // alone is a manual stop and 0x02 alone the record count, but 0x03 is a low battery. In
        // the same way 0x0A reports the full memory before the record count, 0x14 the reset before
        // the stop timer, and 0x60 the manual start before the start timer.
        QTest::newRow("low battery") << 0x03 << 0xA0 << "" << "Low batt." << "Ready";
        // The state byte is also read by combination: 0x40 alone is stopped, while 0x41 is still
        // recording. 0x80 alone is the start delay, while 0xA0 is ready.
        QTest::newRow("manual stop") << 0x01 << 0x41 << "" << "Manual" << "Recording";
        QTest::newRow("memory before records") << 0x0A << 0x40 << "" << "Memory full" << "Stopped";
        QTest::newRow("records reached") << 0x02 << 0x80 << "" << "#Records reached" << "In start delay";
        QTest::newRow("reset") << 0x14 << 0x00 << "" << "Reset" << "";
        QTest::newRow("stop timer") << 0x04 << 0x00 << "" << "Stop  timer" << "";
        QTest::newRow("nothing") << 0x00 << 0x00 << "" << "" << "";
        QTest::newRow("manual start first") << 0x60 << 0x00 << "Manual" << "" << "";
        QTest::newRow("start timer") << 0x40 << 0x00 << "Start timer" << "" << "";
        QTest::newRow("temperature") << 0x80 << 0x00 << "Temperature" << "" << "";
    }
    void causesAndState()
    {
        QFETCH(int, causes);
        QFETCH(int, state);
        QFETCH(QString, started);
        QFETCH(QString, stopped);
        QFETCH(QString, status);
        Fixture f = Logger(DeviceTypeQ7LcdMu);
        f.U8(10, quint8(causes)).U8(8, quint8(state));
        QCOMPARE(Value(f, "Started by:"), started);
        QCOMPARE(Row("Stopped by:").values, QStringList{stopped});
        QCOMPARE(Row("Status:").values, QStringList{status});
    }

    void durationsAndTimes()
    {
        Fixture f = Logger(DeviceTypeQ7Lcd);
        const QDateTime start(QDate(2024, 3, 1), QTime(10, 0, 5));
        // 2880 samples of 60 seconds make exactly two days. The 100 samples above and 20 below the
        // limits take 120 minutes off, which leaves 01d 22:00:00.
        f.U16(64, 2880).S16(112, 100).S16(114, 20).Time(48, start).Time(56, start.addDays(2));
        Fill({&f});
        QCOMPARE(Row("Trip Duration:").values, QStringList{"02d 00:00:00"});
        QCOMPARE(Row("Time within Specifications:").values, QStringList{"01d 22:00:00"});
        QCOMPARE(Row("Started Time:").values, QStringList{"01/03/24 10:00:05"});
        // The stop time is already in the sector, but it stays blank until bit 6 of byte 8 marks
        // the logger as stopped.
        QCOMPARE(Row("Stopped Time:").values, QStringList{""});
        // The percentage is not capped: 2880 of 1000 words is 288%.
        QCOMPARE(Row("Memory Used:").values, QStringList{"288% 2880/1000"});
        f.SetBit(8, 6);
        Fill({&f});
        QCOMPARE(Row("Stopped Time:").values, QStringList{"03/03/24 10:00:05"});
        // Nothing recorded: no durations, no times.
        f.U16(64, 0);
        // The stopped bit and both times are still set here, so the blanks come from the word
        // count of 0 alone. The memory row is still printed.
        Fill({&f});
        for (const char* label : {"Trip Duration:", "Time within Specifications:", "Started Time:", "Stopped Time:"})
            QCOMPARE(Row(label).values, QStringList{""});
        QCOMPARE(Row("Memory Used:").values, QStringList{"0% 0/1000"});
    }

    // A multi-use logger's words hold k words a sample; every sample stands for one interval, as
    // on a q7Lcd, and a one-word logger has its durations too.
    void multiUseDurations()
    {
        Fixture f = Logger(DeviceTypeQ7LcdMu);
        // At two words a sample, 2880 words are 1440 samples, or one day. The 10 + 9 samples
        // outside the limits take off 19 minutes and leave 23:41:00, printed without a day part.
        // The memory size of 0 checks that the percentage becomes 0 instead of a division by zero.
        f.U16(64, 2880).U16(66, 0).S16(112, 10).S16(114, 9);
        f.record.m_wordsPerRecord = 2;
        Fill({&f});
        QCOMPARE(Row("Trip Duration:").values, QStringList{"01d 00:00:00"});
        QCOMPARE(Row("Time within Specifications:").values, QStringList{"23:41:00"});
        // Memory is counted in words, not samples, so 2880 is not halved here.
        QCOMPARE(Row("Memory Used:").values, QStringList{"0% 2880/0"});
        f.record.m_wordsPerRecord = 1;
        Fill({&f});
        QCOMPARE(Row("Trip Duration:").values, QStringList{"02d 00:00:00"});
        QCOMPARE(Row("Time within Specifications:").values, QStringList{"01d 23:41:00"});
        // Zero words a sample gives no sample count, so both durations must be blank.
        f.record.m_wordsPerRecord = 0;
        Fill({&f});
        QCOMPARE(Row("Trip Duration:").values, QStringList{""});
        QCOMPARE(Row("Time within Specifications:").values, QStringList{""});
    }

    // A time the logger was not read at shows nothing rather than the time of the fill.
    void downloadedAt_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("read") << QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)) << "04/03/26 05:06:07";
        QTest::newRow("never read") << QDateTime() << "";
        // This date and the next are valid QDateTime values, so a validity test alone would print
        // them.
        QTest::newRow("year 2000") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << "";
        QTest::newRow("year 2050") << QDateTime(QDate(2050, 1, 1), QTime(0, 0)) << "";
    }
    void downloadedAt()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        Fixture f = Logger(DeviceTypeQ7Lcd);
        f.downloadTime = time;
        QCOMPARE(Value(f, "Downloaded at:"), text);
    }

    void f0()
    {
        Fixture f = Logger(DeviceTypeQ7Mu);
        // The total is divided by 60 for display: 750 / 60 = 12.5 minutes. The temperature unit
        // must not change it, hence the second check in Fahrenheit mode.
        f.f0Total = 750.0;
        QCOMPARE(Value(f, "F0:"), QString("+12.5000 min"));
        m_app->m_settings.modeCelsius = false;
        QCOMPARE(Value(f, "F0:"), QString("+12.5000 min"));
        Fixture lcd = Logger(DeviceTypeQ7Lcd);
        QCOMPARE(Value(lcd, "F0:"), QString("<missing>"));
    }

    void oRikServiceRows()
    {
        Fixture f = Logger(DeviceTypeORik, "oRik", "R");
        // The serial is two 32-bit words printed as 16 hexadecimal digits, the word at 128 first
        // and with its leading zeros. Each date is three bytes printed in their stored order, the
        // last one counted from 2000, so 25 becomes 2025.
        f.U32(128, 0x00AB12CD).U32(132, 0xDEADBEEF).U8(121, 3).U8(122, 4).U8(123, 25).U8(124, 3).U8(125, 4).U8(126, 26);
        // The odometer word counts minutes: 1500 minutes are 25 hours, printed as 01d 01:00:00.
        f.U32(592, 1500).U8(571, 2);
        Fill({&f});
        QCOMPARE(Row("Sensor Serial:").values, QStringList{"00AB12CDDEADBEEF"});
        QCOMPARE(Row("Calibration Date:").values, QStringList{"03/04/2025"});
        QCOMPARE(Row("Calibration Due:").values, QStringList{"03/04/2026"});
        QCOMPARE(Row("Odometer:").values, QStringList{"01d 01:00:00"});
        QCOMPARE(Row("Active Bookmarks:").values, QStringList{"2"});
        QCOMPARE(Row("F0:").label, QString("<missing>"));
        // The oRik's stop time needs no stopped state.
        f.Time(56, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        Fill({&f});
        QCOMPARE(Row("Stopped Time:").values, QStringList{"06/05/24 07:08:09"});
        QVERIFY(HasSpan(m_table->m_sheet, RowOf(m_table->m_sheet, "Odometer:"), 3, 2));
    }

    void secondChannels()
    {
        Fixture h = Logger(DeviceTypeQ7LcdMu, "q7LcdMuH", "H");
        // The humidity block keeps minimum, average and maximum at 522, 524 and 526 in hundredths
        // of a percent. Humidity has no mean kinetic temperature, so that row's second value is
        // blank.
        h.SetBit(11, 2).S16(526, 6543).S16(522, 1000).S16(524, 4000);
        Fill({&h});
        QCOMPARE(Row("Maximum Temperature:").values2, QStringList{"+65.43%"});
        QCOMPARE(Row("Minimum Temperature:").values2, QStringList{"+10.00%"});
        QCOMPARE(Row("Average Temperature:").values2, QStringList{"+40.00%"});
        QCOMPARE(Row("Mean Kinetic Temperature:").values2, QStringList{""});

        Fixture l = Logger(DeviceTypeQ7LcdMu, "q7LcdMu", "L");
        // Light words are unsigned whole lux: 40000 would not fit a qint16. The number is padded
        // to five characters, which is why 12 is expected with three spaces before it.
        l.SetBit(11, 3).U16(606, 40000).U16(602, 12).U16(604, 1234);
        Fill({&l});
        QCOMPARE(Row("Maximum Temperature:").values2, QStringList{"40000Lux"});
        QCOMPARE(Row("Minimum Temperature:").values2, QStringList{"   12Lux"});

        Fixture p = Logger(DeviceTypeQ7Mu, "q7HT", "P");
        // Bit 2 of byte 148 marks the second probe as fitted. Its maximum is at 162, the same
        // offset the q7MuH below uses for humidity, so the channel bits decide between °C and %.
        // Only the probe has an MKT, at 164.
        p.SetBit(148, 2).S16(162, 9000).S16(164, 4550);
        Fill({&p});
        QCOMPARE(Row("Maximum Temperature:").values2, QStringList{"+90.00°C"});
        QCOMPARE(Row("Mean Kinetic Temperature:").values2, QStringList{"+45.50°C"});

        Fixture m = Logger(DeviceTypeQ7Mu, "q7MuH", "M");
        m.SetBit(11, 2).S16(162, 5555);
        Fill({&m});
        QCOMPARE(Row("Maximum Temperature:").values2, QStringList{"+55.55%"});
        QCOMPARE(Row("Mean Kinetic Temperature:").values2, QStringList{""});
        // The humidity beside the temperature in the four statistics rows; spans from the
        // bookmarks on.
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(ValuesOf(sheet, "Maximum Temperature:"), QStringList({"+0.00°C", "+55.55%"}));
        QVERIFY(!HasSpan(sheet, RowOf(sheet, "Maximum Temperature:"), 3, 2));
        QVERIFY(HasSpan(sheet, RowOf(sheet, "Active Bookmarks:"), 3, 2));
        QVERIFY(HasSpan(sheet, 0, 0, 6));
        QCOMPARE(sheet.Text(0, 0), QString("Summary / Statistics"));
        // No closing row: the section ends with its last row.
        QCOMPARE(sheet.RowCount(), RowOf(sheet, "F0:") + 2);
    }

    // A humidity channel or a second probe counts its own samples beyond its levels, as the
    // reports do on its page: its time within specification stands beside the temperature's,
    // in a row of two columns; a light channel has none.
    void timeWithinSpecificationPerChannel_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("channelBit"); // byte 11 bit 2 humidity, 3 light; -1: byte 148 bit 2
        // Start of the second channel's statistics block. The minimum, average and maximum words
        // lie 10, 12 and 14 bytes into it, and the counts above and below the limits 44 and 46
        // bytes.
        QTest::addColumn<int>("secondBlock");
        QTest::addColumn<QString>("second");
        const quint16 lcdMu = DeviceTypeQ7LcdMu;
        const quint16 mu = DeviceTypeQ7Mu;
        const QString within = "01:05:00";
        QTest::newRow("q7LcdMu humidity") << lcdMu << "q7LcdMuH" << 2 << 512 << within;
        QTest::newRow("q7LcdMu light") << lcdMu << "q7LcdMu" << 3 << 592 << QString();
        QTest::newRow("q7Mu humidity") << mu << "q7MuH" << 2 << 148 << within;
        QTest::newRow("q7Mu second probe") << mu << "q7HT" << -1 << 148 << within;
    }
    void timeWithinSpecificationPerChannel()
    {
        QFETCH(quint16, type);
        QFETCH(QString, model);
        QFETCH(int, channelBit);
        QFETCH(int, secondBlock);
        QFETCH(QString, second);
        // 100 samples of two words, one a minute: the temperature 10 beyond High, the second
        // channel 30 beyond High and 5 below Low.
        Fixture f = Logger(type, model);
        // 200 words at two a sample are 100 minutes. The temperature loses 10 and shows 01:30:00;
        // the second channel loses 30 + 5 and shows 01:05:00. The different counts reveal a
        // channel that is charged with the other's excess.
        f.U16(64, 200).S16(112, 10).S16(secondBlock + 44, 30).S16(secondBlock + 46, 5);
        f.record.m_wordsPerRecord = 2;
        if (channelBit < 0)
            f.SetBit(148, 2);
        else
            f.SetBit(11, channelBit);
        Fill({&f});
        const SectionRow& row = Row("Time within Specifications:");
        QCOMPARE(row.values, QStringList{"01:30:00"});
        QCOMPARE(row.values2, QStringList{second});
        const TableSheet& sheet = m_table->m_sheet;
        const int at = RowOf(sheet, "Time within Specifications:");
        // For the light channel the joined text ends in the bar, so the second cell is expected to
        // be there but empty.
        QCOMPARE(ValuesOf(sheet, "Time within Specifications:").mid(0, 2).join('|'),
                 second.isEmpty() ? QString("01:30:00|") : "01:30:00|" + second);
        if (!second.isEmpty())
            QVERIFY(!HasSpan(sheet, at, 3, 2));
        // Trip Duration belongs to the logger as a whole, so its span has to match that of a plain
        // single-value row, whatever the second channel is.
        QCOMPARE(HasSpan(sheet, RowOf(sheet, "Trip Duration:"), 3, 2),
                 HasSpan(sheet, RowOf(sheet, "Active Bookmarks:"), 3, 2));
    }

    void secondProbeFiguresOnlyWithItsSamples_data()
    {
        QTest::addColumn<QList<double>>("ambient"); // the second series
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("within");
        // Both probes have 20 samples a minute apart and none outside the limits, hence 20
        // minutes. Logger's default count of 100 words would have given 50.
        QTest::newRow("ambient read") << QList<double>(20, 45.5) << "+90.00°C" << "00:20:00";
        // The record lists the second series, but the layout decodes no word for it.
        QTest::newRow("ambient sensor off") << QList<double>() << QString() << QString();
    }

    // A q7HT's second probe prints the sector's figures only where its series holds samples.
    void secondProbeFiguresOnlyWithItsSamples()
    {
        QFETCH(QList<double>, ambient);
        QFETCH(QString, maximum);
        QFETCH(QString, within);
        Fixture f = Logger(DeviceTypeQ7Mu, "q7HT");
        // Words per sample must agree with the series: two while the ambient probe is decoded, one
        // when it is off.
        f.record.m_wordsPerRecord = ambient.isEmpty() ? 1 : 2;
        // The probe bit and its sector figures are set in both cases, so only the empty series can
        // account for the blanks. Samples must run before the next line, which takes over the
        // first series it stored.
        f.Samples(QList<double>(20, 30.0)).SetBit(148, 2).S16(162, 9000).S16(164, 4550);
        f.record.m_values = {f.record.m_values[0], ambient};
        Fill({&f});
        QCOMPARE(Row("Maximum Temperature:").values2, QStringList{maximum});
        QCOMPARE(Row("Mean Kinetic Temperature:").values2, QStringList{maximum.isEmpty() ? "" : "+45.50°C"});
        QCOMPARE(Row("Time within Specifications:").values2, QStringList{within});
    }

    void q8HasTitleOnly()
    {
        Fixture q8(DeviceTypeQ8, "q8", "Q8");
        Fill({&q8});
        QVERIFY(m_table->m_sectionRows.isEmpty());
        QCOMPARE(m_table->m_sheet.Text(0, 0), QString("Summary / Statistics"));
        // AddStatistics takes the row to start at and returns the next free one. With only the
        // title written, 3 leads to 4.
        QCOMPARE(m_table->AddStatistics(3), 4);
    }
};

// A Q_OBJECT class declared in a source file needs its moc output included after the class;
// without it the meta-object is undefined and the program does not link.
QUORV_TEST_WIDGETS_MAIN(TestTableSummary)
#include "tst_tablesummary.moc"
} // namespace QUORV_TEST_UNIT
