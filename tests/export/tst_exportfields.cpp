// The pieces under the export commands, recover mode, reassessment and the graph's PDF ranges
// that need no window: batch names beside data files, the typed recover count, the window and
// count fields at each family's offsets, sample indexes of times and the graph's visible area
// as a stored PDF range in °C.

#include "testenv.h"

#include "app/appsettings.h"
#include "devices/driverdispatch.h"
#include "export/exportnames.h"
#include "export/graphpdfrange.h"
#include "export/reassesswindow.h"
#include "export/recoverfields.h"

namespace QUORV_TEST_UNIT {

namespace {

// A File > New record of the family with raw data of the given size, every word written.
template <class Driver>
LoggerRecord NewRecord(Driver& driver, qsizetype rawSize)
{
    // Families whose NewConfig takes a model name get one here. The test takes the member's
    // address, so an overloaded NewConfig would not compile.
    if constexpr (std::is_invocable_v<decltype(&Driver::NewConfig), Driver&, const QString&>)
        driver.NewConfig(std::is_same_v<Driver, Cq7LcdMu> ? "q7LcdMuH" : "q7Mu");
    else
        driver.NewConfig();
    // The size covers the configuration as well as the samples, so callers add 512 or 1024 bytes
    // for it.
    driver.m_raw = QByteArray(rawSize, char(0x02));
    LoggerRecord record;
    // Slot is a pointer to the LoggerRecord member for this driver family. The record refers to
    // the caller's driver, which must stay alive while the record is used.
    record.*DriverTraits<Driver>::Slot = &driver;
    driver.FillRecord(record);
    // Byte 1 of the sector holds the device type.
    record.m_type = BytesOf(driver.Quorv)[1];
    return record;
}

} // namespace

// The settings member serves only the drivers built in fieldsAtEachFamilysOffsets; the other slots
// work on plain values and records.
class TestExportFields : public QObject
{
    Q_OBJECT
    AppSettings m_settings;

private slots:
    void batchExportPath_data();
    void batchExportPath();
    void recoverCount_data();
    void recoverCount();
    void fieldsAtEachFamilysOffsets();
    void indexOfTime_data();
    void indexOfTime();
    void graphArea_data();
    void graphArea();
};

void TestExportFields::batchExportPath_data()
{
    QTest::addColumn<QString>("dataPath");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lower") << "/d/LOG.qrv" << "/d/LOG.csv";
    // The old suffix is replaced whatever its case.
    QTest::newRow("upper") << "/d/LOG.QRV" << "/d/LOG.csv";
    QTest::newRow("two dots") << "/d/a.b.qrv" << "/d/a.b.csv";
    // Only a dot in the file name counts as a suffix; cutting at the folder's dot would give
    // /d.csv.
    QTest::newRow("dot only in folder") << "/d.x/LOG" << "/d.x/LOG.csv";
    // A record without a file yields no name, rather than a bare ".csv".
    QTest::newRow("new record") << "" << "";
}

void TestExportFields::batchExportPath()
{
    QFETCH(QString, dataPath);
    QFETCH(QString, expected);
    QCOMPARE(BatchExportPath(dataPath, ".csv"), expected);
}

void TestExportFields::recoverCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("limited");
    QTest::newRow("within") << "500" << true << 500 << false;
    // Blanks around the number are accepted, and asking for exactly the 1000 held is not reported
    // as limited.
    QTest::newRow("all held") << " 1000 " << true << 1000 << false;
    QTest::newRow("beyond") << "1001" << true << 1000 << true;
    // 70000 does not fit the quint16 result, yet it must be limited to 1000 and not refused, so it
    // has to be parsed in a wider type.
    QTest::newRow("beyond 16 bits") << "70000" << true << 1000 << true;
    // Zero is refused outright, not raised to a minimum.
    QTest::newRow("zero") << "0" << false << 0 << false;
    QTest::newRow("negative") << "-1" << false << 0 << false;
    QTest::newRow("not a number") << "12a" << false << 0 << false;
    QTest::newRow("empty") << "" << false << 0 << false;
}

void TestExportFields::recoverCount()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(int, count);
    QFETCH(bool, limited);
    quint16 got = 0;
    bool wasLimited = false;
    QCOMPARE(ParseRecoverCount(typed, 1000, &got, &wasLimited), taken);
    // For refused input only the return value is checked; the count and limited columns of those
    // rows are not compared.
    if (taken) {
        QCOMPARE(int(got), count);
        QCOMPARE(wasLimited, limited);
    }
}

// Each family's own sector accessors read what the shared functions wrote: a wrong offset in
// the tables would land in another field.
void TestExportFields::fieldsAtEachFamilysOffsets()
{
    // Runs the same sequence on each driver; held is the number of records its raw data should
    // yield.
    const auto check = [&](auto& driver, qsizetype rawSize, int held) {
        LoggerRecord record = NewRecord(driver, rawSize);
        // For this driver the sample offset is asked of the configuration, so the count passed in
        // is replaced.
        if constexpr (std::is_same_v<std::decay_t<decltype(driver)>, Cq7LcdMu>)
            held = int((rawSize - driver.Quorv.SampleOffset()) / 2); // by its firmware's layout
        // 345 is 0x0159, so a stop written or read as a single byte would come back as 89.
        QVERIFY(WriteWindow(record, {true, 12, 345}));
        QVERIFY(driver.Quorv.WindowOn());
        ReassessWindow window;
        QVERIFY(ReadWindow(record, &window));
        QVERIFY(window.on);
        QCOMPARE(window.start, quint16(12));
        QCOMPARE(window.stop, quint16(345));
        QVERIFY(WriteWindow(record, {false, 0, 0}));
        QVERIFY(!driver.Quorv.WindowOn());

        SetConfigRecordCount(record, 777);
        // The record keeps its own copy of the count, so it must be filled again before
        // m_sampleCount shows the 777 written to the configuration.
        driver.FillRecord(record);
        QCOMPARE(record.m_sampleCount, 777);
        const QDateTime start(QDate(2026, 3, 4), QTime(5, 6, 7));
        SetConfigStartTime(record, start);
        QCOMPARE(ConfigStartTime(record), start);
        // The extent follows the size of the raw data, not the count of 777 just written.
        QCOMPARE(int(RecoverExtentOf(record).held), held);
    };
    Cq7Lcd lcd(nullptr, m_settings);
    // 2000 bytes after the 512-byte sector are 1000 samples of two bytes.
    check(lcd, 512 + 2000, 1000);
    Cq7LcdMu lcdMu(nullptr, m_settings);
    check(lcdMu, 1024 + 2000, 1000);
    Cq7Mu mu(nullptr, m_settings);
    check(mu, 1024 + 2000, 1000);
    CoRik oRik(nullptr, m_settings);
    check(oRik, 1024 + 2000, 500); // records of two words
    // 100 bytes do not even fill the sector, so the extent must be 0 and not negative.
    check(lcd, 100, 0);

    // This record has a type but no driver attached, and both functions must answer false for it.
    LoggerRecord q8;
    q8.m_type = DeviceTypeQ8;
    ReassessWindow window;
    QVERIFY(!ReadWindow(q8, &window));
    QVERIFY(!HasRecoverFields(q8));
}

void TestExportFields::indexOfTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("index");
    QTest::newRow("before the first sample") << qint64(-3600) << 0;
    QTest::newRow("first") << qint64(0) << 0;
    // 119 s at 60 s per sample is 1.98 intervals, which truncates to 1; rounding would give 2.
    QTest::newRow("between, truncated") << qint64(119) << 1;
    QTest::newRow("last") << qint64(99 * 60) << 99;
    // Times past the recording are held at the last index, 99, as earlier times are held at 0.
    QTest::newRow("after the end") << qint64(1000 * 60) << 99;
}

void TestExportFields::indexOfTime()
{
    QFETCH(qint64, seconds);
    QFETCH(int, index);
    LoggerRecord record;
    record.m_start = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    record.m_interval = 60;
    record.m_sampleCount = 200;
    // 200 words at two per record make 100 records, so the last index is 99, not 199.
    record.m_wordsPerRecord = 2;
    QCOMPARE(LastSampleIndex(record), quint16(99));
    QCOMPARE(int(IndexOfTime(record, record.m_start.addSecs(seconds))), index);
    QCOMPARE(TimeOfIndex(record, 3), record.m_start.addSecs(180));
}

void TestExportFields::graphArea_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("cut to whole") << 1 << true << 2.7 << 7.9 << 2.0 << 7.0;
    QTest::newRow("held in the sensor range") << 1 << true << -50.0 << 200.0 << -40.0 << 85.0;
    // (50 - 32) * 5 / 9 is 10 and (86 - 32) * 5 / 9 is 30.
    QTest::newRow("Fahrenheit stored in Celsius") << 1 << false << 50.0 << 86.0 << 10.0 << 30.0;
    // -58 and 392 °F are -50 and 200 °C, so the limits must be applied in Celsius, after the
    // conversion.
    QTest::newRow("Fahrenheit beyond the sensor") << 1 << false << -58.0 << 392.0 << -40.0 << 85.0;
    // Range 2 is humidity: 20.5 is cut to 20 without a temperature conversion, and 120 is held at
    // 100.
    QTest::newRow("humidity whatever the unit") << 2 << false << 20.5 << 120.0 << 20.0 << 100.0;
}

void TestExportFields::graphArea()
{
    QFETCH(int, range);
    QFETCH(bool, celsius);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, min);
    QFETCH(double, max);
    PdfGraphRanges ranges;
    const QDateTime first(QDate(2026, 1, 1), QTime(0, 0));
    // The limits depend on the range: -40 to 85 for the first, 0 to 100 for the second.
    const qint32 low = range == 1 ? -40 : 0;
    const qint32 high = range == 1 ? 85 : 100;
    // A view wider than the recording keeps its times outside it.
    TakeGraphArea(ranges, range, {-2, 500, lower, upper}, first, 60, low, high, celsius);
    const bool one = range == 1;
    QCOMPARE(one ? ranges.m_pdfManualRange1 : ranges.m_pdfManualRange2, quint8(1));
    // Taking an area for one range must not switch the other to manual.
    QCOMPARE(one ? ranges.m_pdfManualRange2 : ranges.m_pdfManualRange1, quint8(0));
    QCOMPARE(one ? ranges.m_pdfRangeMin1 : ranges.m_pdfRangeMin2, min);
    QCOMPARE(one ? ranges.m_pdfRangeMax1 : ranges.m_pdfRangeMax2, max);
    // The horizontal positions count samples of 60 s: -2 is 120 s before the first sample, and 500
    // is 30000 s after it.
    QCOMPARE(one ? ranges.m_pdfRangeStart1 : ranges.m_pdfRangeStart2, first.addSecs(-120));
    QCOMPARE(one ? ranges.m_pdfRangeEnd1 : ranges.m_pdfRangeEnd2, first.addSecs(500 * 60));
}

QUORV_TEST_MAIN(TestExportFields)
#include "tst_exportfields.moc"
} // namespace QUORV_TEST_UNIT
