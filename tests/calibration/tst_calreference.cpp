// The reference readers: each text export form from small fixtures, the lines they skip, the
// damaged lines they report, the time offsets, and the reference-logger route.
#include "testenv.h"

#include "calibration/calreference.h"
#include "calibration/calreportanalysis.h"

#include <QDateTime>
#include <QDir>

namespace QUORV_TEST_UNIT {

namespace {

double Local(int year, int month, int day, int hour, int minute, int second)
{
    // QDateTime takes the date and time as local time, so the expected seconds follow the time
    // zone of the machine, and the readers must interpret the exports the same way.
    return double(QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

QString Fixture(const QString& name, const QByteArray& text)
{
    // A fixture with the same name replaces the earlier one; the rows of readsEachForm all reuse
    // "ref.txt" in this way.
    const QString path = QuorvTest::HomeDir() + "/" + name;
    QuorvTest::WriteTestFile(path, text);
    return path;
}

} // namespace

class TestCalReference : public QObject
{
    Q_OBJECT
private slots:
    void readsEachForm_data();
    void readsEachForm();
    void damagedAndMissingFilesAreTold();
    void offsetsMoveEveryTime();
    void referenceLoggerRoute();
};

void TestCalReference::readsEachForm_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("humidity");
    // Empty lists in a row mean that the file opens but its lines are passed over without giving a
    // sample.
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<QList<double>>("values");

    const double t1030 = Local(2024, 1, 15, 10, 30, 0), t1031 = Local(2024, 1, 15, 10, 31, 0);
    // This form has the month first, a two-digit year and a decimal comma. The third field is the
    // temperature and the fourth the humidity, so 23,5 and 45,5 are read as 23.5 and 45.5.
    const QByteArray dash1 = "01-15-24\t10:30:00\t23,5\t45,5\n";
    const QByteArray dash2 = "01-15-24\t10:31:00\t23,6\t46,0\n";
    // The temperature reader takes the first line as a header, the humidity reader does not.
    QTest::newRow("dash, temperature: first line lost") << dash1 + dash2 << false << QList<double>{t1031} << QList<double>{23.6};
    QTest::newRow("dash, humidity: first line kept") << dash1 + dash2 << true << QList<double>{t1030, t1031}
                                                     << QList<double>{45.5, 46.0};
    QTest::newRow("dash, time written with dashes")
        << QByteArray("header line\n01-15-24\t10-30-00\t23,5\n") << false << QList<double>{t1030} << QList<double>{23.5};
    QTest::newRow("dash, humidity needs a fourth field")
        << QByteArray("01-15-24\t10:30:00\t23,5\n") << true << QList<double>{} << QList<double>{};
    // Here the day comes first and the year has four digits; the CRLF ending must not spoil the
    // value, which is the last field.
    const QByteArray misura = "15/01/2024\t10:30:00\tMisura\t23,5\r\n";
    // The extra header line is there for the temperature reader to use up; the humidity row below
    // does without it and still gets its sample.
    QTest::newRow("misura, temperature") << "header\n" + misura << false << QList<double>{t1030} << QList<double>{23.5};
    QTest::newRow("misura, humidity") << misura << true << QList<double>{t1030} << QList<double>{23.5};
    QTest::newRow("misura, four fields take the fourth")
        << QByteArray("header\n15/01/2024\t10:30:00\tMisura\tx\t23,5\n") << false << QList<double>{t1030} << QList<double>{23.5};
    QTest::newRow("slashes without the word, or in another case, are skipped")
        << QByteArray("header\n15/01/2024\t10:30:00\t23,5\n15/01/2024\t10:31:00\tmisura\t23,5\n") << false << QList<double>{}
        << QList<double>{};
    // In this form the value is the third field with a decimal point, the time the fifth and the
    // ISO date the sixth.
    QTest::newRow("comma export")
        << QByteArray("DATA_EXPORT\nA,B,23.0,C,10:30:00,2024-01-15\nA,B,23.25,C,10:31:00,2024-01-15\n") << false
        << QList<double>{t1030, t1031} << QList<double>{23.0, 23.25};
}

void TestCalReference::readsEachForm()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, humidity);
    QFETCH(QList<double>, times);
    QFETCH(QList<double>, values);
    const ReferenceSeries series = ReadReferenceText(Fixture("ref.txt", text), humidity, 0.0);
    QVERIFY(series.opened);
    QCOMPARE(series.times, times);
    QCOMPARE(series.values, values);
}

void TestCalReference::damagedAndMissingFilesAreTold()
{
    // Two lines of a known form whose value or date cannot be read, and one good line.
    const QString path = Fixture("damaged.txt", "header\n01-15-24\t10:30:00\tabc\n13-45-24\t10:30:00\t1,0\n"
                                                "01-15-24\t10:31:00\t23,6\n");
    // "abc" is no number and 13-45-24 has no valid month, so both lines are counted, while the
    // good line after them is still read.
    const ReferenceSeries damaged = ReadReferenceText(path, false, 0.0);
    QCOMPARE(damaged.values, QList<double>{23.6});
    QCOMPARE(damaged.damaged, 2);
    QVERIFY(damaged.Problem(path).contains("2 damaged lines"));

    // Ten characters with the line break are too short to be a sample; eleven are examined.
    const QString shortLines = Fixture("short.txt", "header\n01-15-24\t\n01-15-24\t1\n");
    // "01-15-24", a tab and the line break make ten characters and are ignored; the extra "1"
    // makes eleven, so only the second line counts as damaged.
    QCOMPARE(ReadReferenceText(shortLines, false, 0.0).damaged, 1);

    const QString missing = QuorvTest::HomeDir() + "/missing.txt";
    QVERIFY(ReadReferenceText(missing, false, 0.0).Problem(missing).startsWith("Cannot open"));
    // A file that opens but holds no sample gets a different message from one that cannot be
    // opened, so the user can tell a wrong path from wrong contents.
    const QString empty = Fixture("empty.txt", "header only\n");
    QVERIFY(ReadReferenceText(empty, false, 0.0).Problem(empty).startsWith("No reference samples"));
    QVERIFY(ReadReferenceText(Fixture("good.txt", "h\n01-15-24\t10:31:00\t23,6\n"), false, 0.0).Problem("x").isEmpty());

    // The analysis collects what the readers tell.
    CalReportAnalysis analysis;
    analysis.LoadReference(missing);
    QCOMPARE(analysis.m_messages.size(), 1);
    analysis.LoadReferenceHum(QString()); // no humidity reference chosen is no problem
    QCOMPARE(analysis.m_messages.size(), 1);
}

void TestCalReference::offsetsMoveEveryTime()
{
    const QString path = Fixture("shift.txt", "h\n01-15-24\t10:30:00\t23,5\t40\n");
    CalReportAnalysis analysis;
    // Both offsets are added to each time: 60 - 120 = -60 seconds moves 10:30:00 to 10:29:00, for
    // temperature and humidity alike.
    analysis.m_refShift = 60;
    analysis.m_syncOffset = -120;
    analysis.LoadReference(path);
    analysis.LoadReferenceHum(path);
    QCOMPARE(analysis.m_refTimes, QList<double>{Local(2024, 1, 15, 10, 29, 0)});
    QCOMPARE(analysis.m_refTimesHum, QList<double>{Local(2024, 1, 15, 10, 29, 0)});
}

void TestCalReference::referenceLoggerRoute()
{
    int calls = 0;
    CalReportAnalysis analysis;
    analysis.m_refShift = 10;
    analysis.m_readReferenceLogger = [&calls](const QString& path, LoggerRecord& record) {
        ++calls;
        record.m_times = {{100.0, 110.0}};
        record.m_values = {{20.0, 21.0}};
        if (path.contains("two"))
            record.m_values << QList<double>{50.0, 51.0};
        return true;
    };
    analysis.LoadReference(QuorvTest::HomeDir() + "/one.qrv");
    // Logger times are shifted as well: 100 and 110 become 110 and 120 with the shift of 10.
    QCOMPARE(analysis.m_refTimes, (QList<double>{110.0, 120.0}));
    QCOMPARE(analysis.m_refValues, (QList<double>{20.0, 21.0}));
    // A one-channel reference logger gives humidity times but no values.
    analysis.LoadReferenceHum(QuorvTest::HomeDir() + "/one.qrv");
    // Times and values can therefore differ in length, two against none here, and code that walks
    // the times must not index the values unchecked.
    QCOMPARE(analysis.m_refTimesHum.size(), 2);
    QVERIFY(analysis.m_refValuesHum.isEmpty());
    analysis.LoadReferenceHum(QuorvTest::HomeDir() + "/two.qrv");
    QCOMPARE(analysis.m_refValuesHum, (QList<double>{50.0, 51.0}));
    QCOMPARE(calls, 3);

    // Upper case goes to the text route.
    const QString upper = Fixture("REF.QRV", "h\n01-15-24\t10:30:00\t23,5\n");
    analysis.LoadReference(upper);
    QCOMPARE(calls, 3);
    QCOMPARE(analysis.m_refValues, QList<double>{23.5});
}

QUORV_TEST_MAIN(TestCalReference)
#include "tst_calreference.moc"
} // namespace QUORV_TEST_UNIT
