// The box logger's trip report: the rows of its own specification and summary boxes from sector
// values, and whole reports written from a two-probe recording made the way a download makes
// it, read back with qpdf and poppler: figures equal to the data table's, both probes listed,
// the footer's sentence and certificate link, a failed write.
#include <QApplication>

#include "testenv.h"
#include "smartfixtures.h"
#include "../pdf/pdftools.h"

#include "dataview/tablesheet.h"
#include "devices/reportgraph.h"
#include "pdf/cpdf.h"
#include "reports/tripsector.h"

#include <limits>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

// The value cell of the row whose label is label, or "<none>".
QString ValueOf(const QStringList& rows, const QString& label, int cell = 1)
{
    for (const QString& row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        for (int i = 0; i + cell < cells.size(); i += 2) {
            if (cells.at(i).trimmed() == label)
                return cells.at(i + cell).trimmed();
        }
    }
    return QStringLiteral("<none>");
}

QList<double> Series(qsizetype count, double base, double swing)
{
    QList<double> values;
    for (qsizetype i = 0; i < count; ++i)
        values.append(base + swing * std::sin(double(i) / 9.0) + (i % 5) * 0.01);
    return values;
}

} // namespace

class TstReportSmart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;
    std::unique_ptr<CMainApp> m_app;

    const AppSettings& Use(const AppSettings& settings)
    {
        m_app->m_settings = settings;
        return m_app->m_settings;
    }

    TripSector Sector(quint16 battery, quint16 used, quint16 allowed)
    {
        TripSector s;
        s.family = DeviceTypeORik;
        s.statement = true; // as the box logger's report has it
        s.deviceName = QStringLiteral("oRik");
        s.battery = battery;
        s.tripNumber = used;
        s.tripsAllowed = allowed;
        s.channel.rangeLow = -40;
        s.channel.rangeHigh = 80;
        return s;
    }

private slots:
    void initTestCase() { m_app = ReportApp(); }
    void cleanupTestCase() { m_app.reset(); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    // The battery capped at 3.00 V as the Data tab shows it, its charge a share of 3.00 V; trips
    // left as a number or "Multiple".
    void specificationValues_data()
    {
        QTest::addColumn<quint16>("battery");
        QTest::addColumn<quint16>("allowed");
        QTest::addColumn<QString>("batteryText");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("3.25 V shows 3.00") << quint16(325) << quint16(10) << "3.00V - 100%" << "7";
        QTest::newRow("2.70 V") << quint16(270) << quint16(0xFFFF) << "2.70V -  90%" << "Multiple";
        QTest::newRow("0 V, more used than allowed") << quint16(0) << quint16(2) << "0.00V -   0%" << "-1";
    }
    void specificationValues()
    {
        QFETCH(quint16, battery);
        QFETCH(quint16, allowed);
        const AppSettings settings = ReportSettings();
        CPdf pdf(nullptr, settings, m_table);
        const QStringList rows = pdf.SmartTripSpecificationRows(Sector(battery, 3, allowed));
        QTEST(ValueOf(rows, "Battery:"), "batteryText");
        QTEST(ValueOf(rows, "Trips Remaining:"), "remaining");
        QCOMPARE(ValueOf(rows, "Device Type:"), QString("Multi-use Smart Logger"));
        QCOMPARE(ValueOf(rows, "Temp. Range:"), QString("-40 to +80°C"));
        QCOMPARE(ValueOf(rows, "Software Version:"), QString("<none>"));
        // User administration changes nothing in this report.
        AppSettings admin = settings;
        admin.modeUAEnable = 1;
        CPdf adminPdf(nullptr, admin, m_table);
        QCOMPARE(adminPdf.SmartTripSpecificationRows(Sector(battery, 3, allowed)), rows);
    }

    // The sensor's serial beside the stop cause, the program's row, and the calibration date
    // only when the logger keeps one.
    void summaryRows_data()
    {
        QTest::addColumn<quint8>("present");
        QTest::addColumn<int>("count");
        QTest::newRow("no calibration date") << quint8(0) << 8;
        QTest::newRow("calibration date") << quint8(1) << 9;
    }
    void summaryRows()
    {
        QFETCH(quint8, present);
        const AppSettings settings = ReportSettings();
        CPdf pdf(nullptr, settings, m_table);
        ORikConfig c{};
        c.sensorSerialHigh = 0x1A;
        c.sensorSerialLow = 0xFF00;
        c.calDatePresent = present;
        c.calDate = DayMonthYear{5, 11, 25};
        const QStringList rows = pdf.SmartTripSummaryRows(Sector(300, 1, 1), c);
        QTEST(int(rows.size()), "count");
        QCOMPARE(ValueOf(rows, "Sensor Serial:"), QString("0000001A0000FF00"));
        QCOMPARE(ValueOf(rows, "QuorvManager:"), QString("1.26.02"));
        QCOMPARE(ValueOf(rows, "Calibration Date:"), present ? QString("05/11/25") : QString("<none>"));
        QCOMPARE(ValueOf(rows, "Calibration due:"), QString("<none>"));
    }

    // A whole report: its figures are the data table's, both probes are listed reading by reading,
    // the footer names the chamber and links to the certificate.
    void wholeReport_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("°C") << true;
        QTest::newRow("°F") << false;
    }
    void wholeReport()
    {
        QFETCH(bool, celsius);
        const AppSettings& settings = Use(ReportSettings(3, celsius));
        const QList<double> internal = Series(400, 5.0, 4.0);
        const QList<double> external = Series(400, -18.0, 2.5);
        SmartRecording r = SmartRecordingOf(settings, internal, external);
        m_app->m_settings.dataStatus = 0x0F;
        m_app->m_table->FillHeader(QList<TableSource>{SourceOf(r)});
        m_app->m_table->FillTable(QList<TableSource>{SourceOf(r)});
        const LoggerColumns& columns = m_app->m_table->m_loggerColumns.first();

        const QString path = m_dir.filePath(QStringLiteral("smart-%1.pdf").arg(QTest::currentDataTag()));
        CPdf pdf(nullptr, settings, m_table);
        QVERIFY(pdf.CreateTripReport(&r.record, columns, path));
        QCOMPARE(pdf.m_libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(path));
        if (qEnvironmentVariableIsSet("QUORV_KEEP_REPORTS"))
            QFile::copy(path, qEnvironmentVariable("QUORV_KEEP_REPORTS") + "/smart-" + QTest::currentDataTag() + ".pdf");
        const QString raw = QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, "-"}).out);
        const QString text = QString(raw).simplified();

        const TableSheet& sheet = m_app->m_table->m_sheet;
        const std::pair<const char*, const char*> same[] = {
            {"Maximum Temperature:", "Maximum Temperature:"}, {"Minimum Temperature:", "Minimum Temperature:"},
            {"Average Temperature:", "Average Temperature:"}, {"Mean Kinetic Temp:", "Mean Kinetic Temperature:"},
            {"Status:", "Status:"},                           {"Started Time:", "Started Time:"},
            {"Stopped Time:", "Stopped Time:"},               {"Memory Used:", "Memory Used:"},
        };
        for (const auto& [reportLabel, tableLabel] : same) {
            const QString expected = QString::fromLatin1(reportLabel) + " " + TableValue(sheet, tableLabel);
            QVERIFY2(text.contains(expected), qPrintable(expected + " not in: " + text.left(3000)));
        }
        QVERIFY(text.contains("Battery: 3.00V - 100%"));
        QVERIFY(text.contains("Battery: " + TableValue(sheet, "Battery:")));
        QVERIFY(text.contains("Total Records: 400"));
        QVERIFY(text.contains("Sensor Serial: 0000001A0000FF00"));
        QVERIFY(text.contains("Description: Box 7"));
        QVERIFY(text.contains("Caldrino Recorders Calibration Chamber."));
        QVERIFY(!text.contains("File Created by:"));
        QVERIFY(Unescape(FileBytes(path)).contains("/URI (https://quorv.com/Quorv/calCert/CalCert_OR2A000417_Latest.pdf)"));
        QVERIFY(text.contains("Standards and Technology. Device:#OR2A000417"));

        // Both probes on every listing line, as the Data tab shows them.
        const SampleColumn& first = columns.cells[LoggerColumns::First];
        const SampleColumn& second = columns.cells[LoggerColumns::SecondProbe];
        int listed = 0;
        for (const QString& line : raw.split('\n')) {
            static const QRegularExpression row(QStringLiteral("^(\\d{5,}) .* (\\S+) (\\S+)$"));
            const QRegularExpressionMatch m = row.match(line.trimmed());
            if (!m.hasMatch())
                continue;
            const int i = m.captured(1).toInt() - 1;
            QCOMPARE(m.captured(2), QString(first.Cell(i).texts.first()).remove("-->").remove(" <--").trimmed());
            QCOMPARE(m.captured(3), QString(second.Cell(i).texts.first()).trimmed());
            ++listed;
        }
        QCOMPARE(listed, internal.size());
    }

    // A bookmark on a sample without an internal reading has no place on the curve: only the one
    // on a reading is drawn, at that reading's height.
    void bookmarkOnASampleWithoutReading()
    {
        const AppSettings& settings = Use(ReportSettings());
        QList<double> internal = Series(40, 5.0, 4.0);
        internal[10] = std::numeric_limits<double>::quiet_NaN();
        SmartRecording r = SmartRecordingOf(settings, internal, Series(40, -18.0, 2.5));
        QVERIFY(std::isnan(r.record.m_values.at(0).at(10)));
        r.driver->Quorv.bookmarkCount = 2;
        r.driver->Quorv.bookmarks[0] = 10;
        r.driver->Quorv.bookmarks[1] = 20;
        const TrendGraph g = CPdf(nullptr, settings, m_table).SmartTrendGraph(r.record, 35);
        QCOMPARE(g.marks.size(), 1);
        const int height = ReportGraph::ScaleHundredths(ReportGraph::Hundredths(internal[20]), g.axis, 312);
        QCOMPARE(g.marks.first().y, height - g.marks.first().side / 2);
    }

    // A path that cannot be written gives false and no file.
    void unwritablePathFails()
    {
        const AppSettings& settings = Use(ReportSettings());
        SmartRecording r = SmartRecordingOf(settings, {4.0, 5.0}, {-18.0, -17.0});
        m_app->m_table->FillHeader(QList<TableSource>{SourceOf(r)});
        m_app->m_table->FillTable(QList<TableSource>{SourceOf(r)});
        const QString path = m_dir.filePath(QStringLiteral("missing/folder/report.pdf"));
        CPdf pdf(nullptr, settings, m_table);
        QVERIFY(!pdf.CreateTripReport(&r.record, m_app->m_table->m_loggerColumns.first(), path));
        QVERIFY(!QFile::exists(path));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstReportSmart)
#include "tst_reportsmart.moc"
} // namespace QUORV_TEST_UNIT
