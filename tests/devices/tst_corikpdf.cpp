// The box logger's logger-resident PDF as the configuration writes it: the one-page template
// really written by the PDF engine and checked by qpdf, what it prints of the sector, the graph's
// snippets for both probes, and its preparation: every placeholder recorded where the template
// wrote it and blanked, the file's size kept, the graph's geometry in the sector.
#include "testenv.h"
#include "templatepdftools.h"

#include "loggerdouble.h"

#include "devices/orik/corik.h"
#include "pdf/cpdf.h"
#include "pdf/texttable.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

namespace QUORV_TEST_UNIT {

using namespace TemplatePdf;

namespace {

const QDateTime kStart(QDate(2026, 2, 1), QTime(6, 0));

ORikConfig CannedConfig()
{
    ORikConfig c = LoggerDouble::ORikRecordingSector(kStart, 60, 0);
    c.tripNumber = 3;
    c.tripMax = 10;
    c.gmtCode = 0x10;
    c.intTemp.rangeLow = -40;
    c.intTemp.rangeHigh = 80;
    c.intTemp.alarmEnable = 0x85;
    c.intTemp.alarm[0] = 800;
    c.intTemp.alarm[2] = 200;
    c.description.SetText("Vaccines, box 12");
    // Old positions that a failed preparation must leave as they are.
    std::memset(BytesOf(c.pdf), 0x5A, sizeof c.pdf);
    return c;
}

// Every recorded placeholder, in the order the template draws them.
QList<Recorded> InStreamOrder(const PdfFieldBlockOf<3>& b)
{
    QList<Recorded> r;
    const auto add = [&r](const QByteArray& name, const U16LE& position, quint8 length, const QByteArray& text) {
        r.append({name, position, length, text});
    };
    const QByteArray run12 = "xx       012", value = "xx0000000012", duration = "xx        013",
                     moment = "xx            017", user = "xx           016";
    add("Battery:", b.fieldPos[1], b.fieldLen[1], run12);
    add("Total Records:", b.fieldPos[0], b.fieldLen[0], "xx005");
    const char* levels[] = {"EH:", "H:", "L:", "EL:"};
    for (int i = 0; i < 4; ++i)
        add(levels[i], b.fieldPos[4 + i], b.fieldLen[4 + i], run12);
    add("File Created at:", b.fieldPos2[1], b.fieldLen2[1], moment);
    add("Maximum Temperature:", b.fieldPos[8], b.fieldLen[8], value);
    add("Status:", b.fieldPos2[0], b.fieldLen2[0], "xx           0017");
    add("Minimum Temperature:", b.fieldPos[9], b.fieldLen[9], value);
    add("Trip Duration:", b.fieldPos[13], b.fieldLen[13], duration);
    add("Average Temperature:", b.fieldPos[10], b.fieldLen[10], value);
    add("Time within Spec:", b.fieldPos[14], b.fieldLen[14], duration);
    add("Mean Kinetic Temp:", b.fieldPos[11], b.fieldLen[11], value);
    add("Started Time:", b.fieldPos[15], b.fieldLen[15], moment);
    add("Active Bookmarks:", b.fieldPos[12], b.fieldLen[12], "xx3");
    add("Stopped Time:", b.fieldPos[16], b.fieldLen[16], moment);
    add("Started by:", b.fieldPos[2], b.fieldLen[2], user);
    add("Memory Used:", b.fieldPos[17], b.fieldLen[17], moment);
    add("Stopped by:", b.fieldPos[3], b.fieldLen[3], user);
    add("Sensor Serial:", b.fieldPos2[2], b.fieldLen2[2], "xx             018");
    add("HMax", b.hMaxPos, b.hMaxLen, "HMax.000011");
    add("HRange", b.hRangePos, b.hRangeLen, "HRange......00017");
    for (int i = 0; i <= 12; ++i) {
        const QByteArray key = QString::asprintf("GY%X", i).toLatin1();
        add(key, b.gyPos[i], b.gyLen, key);
    }
    for (int i = 0; i <= 12; ++i) {
        add("GT", b.gtPos[i], b.gtLen, QString::asprintf("GT%Xxx008", i).toLatin1());
        add("GD", b.gdPos[i], b.gdLen, QString::asprintf("GD%Xxx008", i).toLatin1());
    }
    for (int i = 4; i >= 0; --i)
        add("lamp", b.colourPos[i], b.colourLen, QString::asprintf("0.99 0.99 0.99%d rg", i + 1).toLatin1());
    add("alarm text fill", b.colour6Pos, b.colour6Len, "0.99 0.99 0.996 rg");
    add("ALR", b.alrPos, b.alrLen, "ALR05");
    return r;
}

} // namespace

class TstCoRikPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings;
    QList<TextTableEntry> m_table;

    // Writes the template of the driver's configuration to path, as the configuration step does;
    // the snippets it returned go to snippets.
    bool WriteTemplate(CoRik& driver, const QString& path, QStringList* snippets = nullptr)
    {
        LoggerRecord record;
        record.m_type = DeviceTypeORik;
        record.m_oRik = &driver;
        CPdf pdf(nullptr, m_settings, m_table);
        const QStringList result = pdf.CreateTemplateSmart(&record, path);
        if (snippets)
            *snippets = result;
        return pdf.m_libraryErrors == 0 && QFile::exists(path) && QpdfCheckPasses(path);
    }

private slots:
    void initTestCase()
    {
        m_settings = QuietSettings();
        m_settings.language = 3;
        m_settings.curveLogPdfWidth = 2;
        m_settings.curveLog2PdfWidth = 2;
    }

    // What the page prints of the sector: trips left, the range in the unit, the times and the
    // calibration date only when the logger keeps one.
    void printedFromTheSector_data()
    {
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<quint8>("calDatePresent");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The specification's values from the firmware version to the range, in row order.
        QTest::newRow("3 of 10, °C, no calibration date")
            << 3 << 10 << true << quint8(0) << QStringList{"2.05B 3 7 Celsius -40 to +80°C"}
            << QStringList{"Calibration Date:", "15/06/25"};
        QTest::newRow("unlimited, °F, calibration date")
            << 3 << 0xFFFF << false << quint8(1)
            << QStringList{"2.05B 3 Multiple Fahrenheit -40 to +176°F", "Calibration Date:", "15/06/25"}
            << QStringList{"Celsius"};
        QTest::newRow("more used than allowed")
            << 12 << 10 << true << quint8(0) << QStringList{"2.05B 12 -2 Celsius"} << QStringList{};
    }
    void printedFromTheSector()
    {
        QFETCH(int, used);
        QFETCH(int, allowed);
        QFETCH(bool, celsius);
        QFETCH(quint8, calDatePresent);
        m_settings.modeCelsius = celsius;
        CoRik driver(nullptr, m_settings);
        driver.Quorv = CannedConfig();
        driver.Quorv.tripNumber = quint16(used);
        driver.Quorv.tripMax = quint16(allowed);
        driver.Quorv.calDatePresent = calDatePresent;
        driver.Quorv.calDate = DayMonthYear{15, 6, 25};
        SetBit(driver.Quorv.status[0], ORikBit::StartTime, true);
        driver.Quorv.startTime.Set(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        const QString path = m_dir.filePath(QStringLiteral("printed-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(WriteTemplate(driver, path));
        const QString text = PageText(path);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        for (const QString& expected : present + QStringList{"OR2A000417 GMT:+1", "00:01:00 0 sec 02/03/26 09:30 Parameter not set",
                                                              "Description: Vaccines, box 12"})
            QVERIFY2(text.contains(expected), qPrintable(expected + " not in: " + text));
        for (const QString& unexpected : absent)
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected));
        m_settings.modeCelsius = true;
    }

    // The three snippets quote the first curve's start, the first bar and the marker square, at
    // the height of the dummy value in the configured range; the driver keeps the same three.
    // A range without span draws at the base line instead of dividing by zero.
    void graphSnippets_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QStringList>("snippets");
        QTest::newRow("-40 to 80: top of the plot")
            << -40 << 80 << QStringList{"135 404 m\n136 404 l\n", "110 95 -60 10 re\n", "130 399 10 10"};
        QTest::newRow("0 to 160: middle")
            << 0 << 160 << QStringList{"135 248 m\n136 248 l\n", "110 95 -60 10 re\n", "130 243 10 10"};
        QTest::newRow("erased range 0 to 0")
            << 0 << 0 << QStringList{"135 92 m\n136 92 l\n", "110 95 -60 10 re\n", "130 87 10 10"};
        QTest::newRow("0 to 40: clamped to the top")
            << 0 << 40 << QStringList{"135 404 m\n136 404 l\n", "110 95 -60 10 re\n", "130 399 10 10"};
    }
    void graphSnippets()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QStringList, snippets);
        CoRik driver(nullptr, m_settings);
        driver.Quorv = CannedConfig();
        driver.Quorv.intTemp.rangeLow = qint16(low);
        driver.Quorv.intTemp.rangeHigh = qint16(high);
        QStringList result;
        const QString path = m_dir.filePath(QStringLiteral("graph-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(WriteTemplate(driver, path, &result));
        QCOMPARE(result, snippets);
        QCOMPARE(driver.m_graphMarkers, snippets);
        // Both probes' curves start with the same text.
        const QByteArray bytes = FileBytes(path);
        const QByteArray start = snippets.at(0).toLatin1();
        QVERIFY(bytes.indexOf(start, bytes.indexOf(start) + 1) > 0);
    }

    // Every placeholder recorded where the template wrote it, in the order drawn; the prepared
    // file is the template with the producer replaced and exactly these ranges blanked.
    void placeholdersRecordedAndBlanked()
    {
        CoRik driver(nullptr, m_settings);
        driver.Quorv = CannedConfig();
        const QString path = m_dir.filePath(QStringLiteral("prepared.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        const QByteArray original = FileBytes(path);
        QVERIFY(driver.PreparePdfTemplate(path));
        const QByteArray prepared = FileBytes(path);
        QCOMPARE(prepared.size(), original.size());

        QByteArray expected = original;
        CPdf::ReplaceProducer(expected);
        int previous = 0;
        for (const Recorded& r : InStreamOrder(driver.Quorv.pdf)) {
            QCOMPARE(original.mid(r.position, r.placeholder.size()), r.placeholder);
            QCOMPARE(r.length, int(r.placeholder.startsWith("GY") ? 3 : r.placeholder.size()));
            QVERIFY2(r.position > previous, r.name);
            previous = r.position;
            expected.replace(r.position, r.placeholder.size(), QByteArray(r.length, ' '));
        }
        QCOMPARE(prepared, expected);
        QVERIFY(QpdfCheckPasses(path));
        QVERIFY(prepared.contains("QuorvManager 1.26.02       "));
    }

    // Where the firmware redraws the graph: both curves' starts, the base line 312 points below
    // the top, the first bar's width, the marker square and the four alarm lines.
    void graphRecorded()
    {
        CoRik driver(nullptr, m_settings);
        driver.Quorv = CannedConfig();
        const QString path = m_dir.filePath(QStringLiteral("geometry.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        QVERIFY(driver.PreparePdfTemplate(path));
        const QByteArray f = FileBytes(path);
        const PdfFieldBlockOf<3>& b = driver.Quorv.pdf;
        QCOMPARE(f.mid(b.graphStartPos, 20), QByteArray("135 404 m\n136 404 l\n"));
        QVERIFY(b.graphEndPos > b.graphStartPos);
        QCOMPARE(f.mid(b.graphEndPos, 20), QByteArray("135 404 m\n136 404 l\n"));
        QCOMPARE(quint16(b.graphX), quint16(135));
        QCOMPARE(quint16(b.graphY), quint16(92));
        QCOMPARE(quint16(b.graphHeight), quint16(312));
        QCOMPARE(f.mid(b.graphBoxPos - 8, 18), QByteArray("\n110 95 -60 10 re\n"));
        QCOMPARE(int(b.graphBoxWidth), 3);
        QCOMPARE(f.mid(b.graphTickPos - 1, 18), QByteArray("\n130 399 10 10 re\n"));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(f.mid(b.graphRowPos[k] - 5, 11), "\n135 " + QByteArray::number(403 - k) + " m\n");
    }

    // A template the preparation cannot read, or one without its graph markers, changes nothing.
    void failureChangesNothing()
    {
        CoRik driver(nullptr, m_settings);
        driver.Quorv = CannedConfig();
        const QByteArray before = LayoutBytes(driver.Quorv);
        QVERIFY(!driver.PreparePdfTemplate(m_dir.filePath(QStringLiteral("missing.pdf"))));
        const QString path = m_dir.filePath(QStringLiteral("nomarkers.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        const QByteArray written = FileBytes(path);
        driver.m_graphMarkers.clear();
        QVERIFY(!driver.PreparePdfTemplate(path));
        QCOMPARE(FileBytes(path), written);
        QCOMPARE(LayoutBytes(driver.Quorv), before);
    }
};

QUORV_TEST_MAIN(TstCoRikPdf)
#include "tst_corikpdf.moc"
} // namespace QUORV_TEST_UNIT
