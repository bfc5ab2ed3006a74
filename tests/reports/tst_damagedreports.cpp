// Reports of recordings that are not whole, of every family: a damaged recording says in the
// notes box under the trend graph how many samples the logger counted and how many the file
// holds, on its own trip report and on the report of several loggers; a recording that counts
// no sample prints no figures, in the report and on the Data tab.
#include <QApplication>

#include "testenv.h"
#include "reportfixtures.h"
#include "../devices/familyrows.h"

#include "export/recordfiles.h"
#include "export/tableexport.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 2), QTime(6, 0));

// Every family keeps its count, its memory's capacity and its first channel's statistics here.
constexpr int kCountAt = 64;
constexpr int kCapacityAt = 66;
constexpr int kStatusLayoutAt = 11; // q7Mu: the record layout bits
constexpr int kFirstStatsAt = 68 + 14; // maximum, minimum, average, MKT: hundredths
// The humidity's maximum, minimum and average.
int SecondStatsAt(quint16 type) { return type == DeviceTypeQ7LcdMu ? 512 + 14 : 148 + 14; }

qsizetype HeadOf(quint16 type) { return type == DeviceTypeQ7Lcd ? 512 : 1024; }
qsizetype SampleBytesOf(quint16 type) { return type == DeviceTypeORik ? 4 : 2; }

// Each family's rows and the two humidity models', which count two words a sample.
void AddFamilyAndHumidityRows()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("humidity");
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type << false;
    QTest::newRow("q7LcdMuH") << quint16(DeviceTypeQ7LcdMu) << true;
    QTest::newRow("q7MuH") << quint16(DeviceTypeQ7Mu) << true;
}

} // namespace

class TstDamagedReports : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;
    std::unique_ptr<CMainApp> m_app;
    QList<LoggerRecord> m_records;

    // The logger's data file, read as from its drive into a record whose driver the test owns.
    LoggerRecord& ReadDataFile(quint16 type, const QByteArray& file, const QString& serial = QString())
    {
        const QString path = m_dir.filePath(QStringLiteral("LOGGER%1.QRV").arg(m_records.size()));
        QuorvTest::WriteTestFile(path, file);
        LoggerRecord record = ReadLoggerFile(*m_app, type, path);
        if (!serial.isEmpty())
            record.m_serial = serial;
        m_records.append(record);
        return m_records.last();
    }

    // The family's recording of count samples, cut after held of them (the damage's gist as the
    // report says it).
    LoggerRecord& Damaged(quint16 type, int count, int held, bool humidity = false)
    {
        QByteArray file = humidity ? LoggerDouble::HumidityRecordingOf(type, kStart, count, 300, 0.01).file
                                   : LoggerDouble::RecordingOf(type, kStart, count, 300, 0.01).file;
        const int words = humidity ? 2 : 1;
        file.truncate(HeadOf(type) + held * words * SampleBytesOf(type));
        return ReadDataFile(type, file);
    }

    QString TripReportText(LoggerRecord& record)
    {
        const DriverFacts facts = FactsOf(record);
        const TableSource source{&record, ConfigView(record.m_type, facts.config), facts.downloadTime, facts.f0Total};
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        const WrittenReport w = WriteTripReport(*m_app, m_table, source, record, path, QStringLiteral("damaged-"));
        if (!w.saved)
            return QStringLiteral("<not written>");
        return PageText(path, 1) + '\n' + (w.pages > 1 ? PageText(path, 2) : QString());
    }

private slots:
    void initTestCase()
    {
        m_app = ReportApp();
        m_app->m_settings = ReportSettings();
        m_app->m_settings.pdfstatus = 0; // the report's own pages
    }
    void cleanupTestCase()
    {
        m_records.clear();
        m_app.reset();
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu|not read"))); }

    void tripReportSaysTheDamage_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<QString>("gist");
        for (const LoggerDouble::Family& family : LoggerDouble::Families())
            QTest::newRow(family.name) << family.type << false << "it counts 500 samples, the file holds 210";
        // Two words a sample: the message counts samples, not words, on both pages.
        QTest::newRow("q7LcdMu with humidity") << quint16(DeviceTypeQ7LcdMu) << true
                                               << "it counts 500 samples, the file holds 210";
        QTest::newRow("q7Mu with humidity") << quint16(DeviceTypeQ7Mu) << true
                                            << "it counts 500 samples, the file holds 210";
    }

    // A recording counting 500 samples whose file holds 210: its report says so, beside the
    // figures of the 210 samples.
    void tripReportSaysTheDamage()
    {
        QFETCH(quint16, type);
        QFETCH(bool, humidity);
        QFETCH(QString, gist);
        LoggerRecord& record = Damaged(type, 500, 210, humidity);
        QCOMPARE(record.m_damage, gist);
        const QString text = TripReportText(record);
        const QString note = "The recording of " + record.m_serial + " is damaged: " + gist + ".";
        QVERIFY2(text.contains(note), qPrintable(text));
        QVERIFY2(text.contains("Total Records: 210"), qPrintable(text));
        if (humidity)
            QCOMPARE(text.count(note), 2);

        // A whole recording has no such note.
        LoggerRecord& whole = Damaged(type, 210, 210, humidity);
        QCOMPARE(whole.m_damage, QString());
        QVERIFY(!TripReportText(whole).contains("is damaged"));
    }

    // Several q7LcdMu loggers, one of them damaged: the summary pages name it and its damage.
    void severalLoggersReportNamesTheDamaged()
    {
        ReadDataFile(DeviceTypeQ7LcdMu, LoggerDouble::RecordingOf(DeviceTypeQ7LcdMu, kStart, 300, 300, 0.01).file,
                     QStringLiteral("LM0000001"));
        Damaged(DeviceTypeQ7LcdMu, 300, 120).m_serial = QStringLiteral("LM0000002");
        const QList<LoggerRecord> loggers = m_records.mid(m_records.size() - 2);
        const QString path = m_dir.filePath(QStringLiteral("several.pdf"));
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        QVERIFY(pdf.CreateMultiSelectionReport({0, 1}, loggers, path));
        const QString text = PageText(path, 1);
        QVERIFY2(text.contains("The recording of LM0000002 is damaged: it counts 300 samples, the file holds 120."),
                 qPrintable(text));
        QVERIFY(!text.contains("LM0000001 is damaged"));
    }

    void severalLoggersNotesReadWhole_data()
    {
        QTest::addColumn<int>("damaged");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("undated");
        QTest::newRow("1 damaged") << 1 << false << false;
        QTest::newRow("1 damaged, readings missing") << 1 << true << false;
        QTest::newRow("3 damaged") << 3 << true << false;
        QTest::newRow("8 damaged") << 8 << true << false;
        // Notes longer than a line of the page.
        QTest::newRow("8 damaged, undated too") << 8 << true << true;
        // More notes than a page holds.
        QTest::newRow("70 damaged") << 70 << false << false;
    }
    // A whole logger and damaged ones, with humidity every other one missing a reading: every
    // logger's note is read whole, none smaller or narrower than the report's small text (8
    // points), and the statistics and the listing follow.
    void severalLoggersNotesReadWhole()
    {
        QFETCH(int, damaged);
        QFETCH(bool, humidity);
        QFETCH(bool, undated);
        m_app->m_settings.pdfstatus = 1; // with the listing
        const auto reset = qScopeGuard([this] { m_app->m_settings.pdfstatus = 0; });
        const qsizetype first = m_records.size();
        const QByteArray whole = humidity ? LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 300, 300, 0.01).file
                                          : LoggerDouble::RecordingOf(DeviceTypeQ7LcdMu, kStart, 300, 300, 0.01).file;
        ReadDataFile(DeviceTypeQ7LcdMu, whole, QStringLiteral("LM0000000"));
        QStringList notes;
        for (int k = 1; k <= damaged; ++k) {
            const QString serial = QStringLiteral("LM%1").arg(k, 7, 10, QLatin1Char('0'));
            const bool missing = humidity && k % 2 == 1;
            QByteArray file = humidity ? LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 300, 300, 0.01).file
                                       : LoggerDouble::RecordingOf(DeviceTypeQ7LcdMu, kStart, 300, 300, 0.01).file;
            if (missing)
                file.replace(HeadOf(DeviceTypeQ7LcdMu) + (2 * 5 + 1) * 2, 2, QByteArray(2, char(0xFF)));
            file.truncate(HeadOf(DeviceTypeQ7LcdMu) + 120 * (humidity ? 2 : 1) * 2);
            LoggerRecord& record = ReadDataFile(DeviceTypeQ7LcdMu, file, serial);
            // Both damages as the reader words them; the dates stay, to keep the cycle short.
            if (undated)
                record.m_damage += "; its first sample has no valid date";
            QString note = "The recording of " + serial + " is damaged: " + record.m_damage + ".";
            if (missing)
                note += " Some readings of " + serial + " are missing.";
            notes << note;
        }
        const QList<LoggerRecord> loggers = m_records.mid(first);
        QList<int> selection;
        for (int i = 0; i < loggers.size(); ++i)
            selection << i;
        const QString path = m_dir.filePath(QStringLiteral("notes.pdf"));
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        QVERIFY(pdf.CreateMultiSelectionReport(selection, loggers, path));
        if (qEnvironmentVariableIsSet("QUORV_KEEP_REPORTS"))
            QFile::copy(path, qEnvironmentVariable("QUORV_KEEP_REPORTS") + "/notes-" + QTest::currentDataTag() + ".pdf");
        QVERIFY(PdfTest::QpdfCheckPasses(path));

        const QString text = PdfTest::ReadText(path);
        for (const QString& note : notes)
            QVERIFY2(text.contains(note), qPrintable(note));
        QVERIFY(!text.contains("LM0000000 is damaged"));
        const PdfTest::Content content = PdfTest::ReadContent(PdfTest::FileBytes(path));
        int runs = 0;
        for (const PdfTest::TextRun& run : content.texts) {
            if (!run.bytes.contains("damaged") && !run.bytes.contains("missing"))
                continue;
            ++runs;
            QVERIFY2(run.size >= 8 && run.scaling == 100,
                     qPrintable(QString("%1 pt at %2 %: %3").arg(run.size).arg(run.scaling).arg(run.bytes)));
        }
        QVERIFY(runs >= damaged);
        // A note that fits whole stays in the summary page's notes box; others are on pages of
        // their own after the summary pages, which point to them.
        const int notesPage = humidity ? 3 : 2;
        const bool inBox = damaged == 1 && !humidity;
        const QString summary = PageText(path, 1);
        QVERIFY2(summary.contains(inBox ? "Notes: " + notes.first()
                                        : QString("Notes: See the notes on page %1.").arg(notesPage)),
                 qPrintable(summary));
        if (!inBox)
            QVERIFY(PageText(path, notesPage).contains("Notes: " + notes.first()));
        // The statistics, then the listing, whose first page names every logger.
        QVERIFY(text.contains("MaxT°C MinT°C AvgT°C"));
        QVERIFY(text.contains("LM0000000"));
    }

    void noFiguresWithoutSamples_data() { AddFamilyAndHumidityRows(); }

    // A logger that counts no sample still holds an earlier recording's figures (9.99, 3.00,
    // 6.50 and 7.00 °C; 55.55, 44.44 and 50.50 %), saved and opened with File > Open: neither
    // its report, on any page, nor the Data tab, in either column, prints them, and they print
    // its own interval of 5 minutes, not the 15 minutes the Configure tab took in for its next
    // configuration, which a copy of the file keeps.
    void noFiguresWithoutSamples()
    {
        QFETCH(quint16, type);
        QFETCH(bool, humidity);
        QByteArray file = humidity ? LoggerDouble::HumidityRecordingOf(type, kStart, 0, 300, 0.01).file
                                   : LoggerDouble::RecordingOf(type, kStart, 0, 300, 0.01).file;
        auto* bytes = reinterpret_cast<quint8*>(file.data());
        QCOMPARE(GetU16LE(bytes + kCountAt), quint16(0));
        const qint16 figures[4] = {999, 300, 650, 700};
        for (int i = 0; i < 4; ++i)
            SetU16LE(bytes + kFirstStatsAt + 2 * i, quint16(figures[i]));
        const qint16 humidities[3] = {5555, 4444, 5050};
        for (int i = 0; humidity && i < 3; ++i)
            SetU16LE(bytes + SecondStatsAt(type) + 2 * i, quint16(humidities[i]));
        const QString saved = m_dir.filePath(QStringLiteral("none.qrv"));
        QVERIFY(WithDriver(ReadDataFile(type, file), [&](auto& driver) { QVERIFY(driver.SaveLoggerFile(saved)); }));
        LoggerRecord opened;
        QString fault;
        QVERIFY2(ReadRecordFile(type, saved, false, m_app.get(), m_app->m_settings, &opened, &fault), qPrintable(fault));
        opened.m_connected = 0; // as File > Open marks a file: no logger on its drive
        m_records.append(opened);
        LoggerRecord& record = m_records.last();
        WithDriver(record, [](auto& driver) { driver.Quorv.interval = 900; });

        const QString text = TripReportText(record);
        QVERIFY2(text.contains("Total Records: 0"), qPrintable(text));
        QVERIFY2(text.contains("Sampling Rate: 00:05:00"), qPrintable(text));
        QCOMPARE(text.count("Maximum Humidity:"), humidity ? 1 : 0);
        for (const char* figure : {"9.99", "3.00", "6.50", "7.00", "55.55", "44.44", "50.50"})
            QVERIFY2(!text.contains(figure), qPrintable(QString(figure) + " in " + text));
        const TableSheet& sheet = m_app->m_table->m_sheet;
        QCOMPARE(TableValue(sheet, "Sampling Rate:"), QString("00:05:00"));
        for (const char* label : {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:",
                                  "Mean Kinetic Temperature:", "Time within Specifications:"}) {
            QCOMPARE(TableValue(sheet, label), QString());
            QCOMPARE(TableValue(sheet, label, 4), QString());
        }

        // Saved again, it is what a template is: a configuration that takes the tab's edits.
        const QString copy = m_dir.filePath(QStringLiteral("copy.qrv"));
        QString error;
        QVERIFY2(SaveRecordFile(record, copy, &error, true), qPrintable(error));
        LoggerRecord reopened;
        QVERIFY2(ReadRecordFile(type, copy, false, m_app.get(), m_app->m_settings, &reopened, &fault), qPrintable(fault));
        quint32 interval = 0;
        WithDriver(reopened, [&](auto& driver) { interval = driver.Quorv.interval; });
        QCOMPARE(interval, 900u);
    }

    void damageNamesTheMemoryPrinted_data() { AddFamilyAndHumidityRows(); }

    // A recording counting 700 samples in the memory of 650 its sector states, whose file holds
    // 600: the note names the memory the report prints the memory used of. A humidity logger
    // counts two words a sample, and both figures are words.
    void damageNamesTheMemoryPrinted()
    {
        QFETCH(quint16, type);
        QFETCH(bool, humidity);
        QByteArray file = humidity ? LoggerDouble::HumidityRecordingOf(type, kStart, 600, 300, 0.01).file
                                   : LoggerDouble::RecordingOf(type, kStart, 600, 300, 0.01).file;
        const int words = humidity ? 2 : 1;
        auto* bytes = reinterpret_cast<quint8*>(file.data());
        SetU16LE(bytes + kCountAt, quint16(700 * words));
        SetU16LE(bytes + kCapacityAt, quint16(650 * words));
        LoggerRecord& record = ReadDataFile(type, file);
        const QString gist = humidity ? "it counts 700 samples (1400 words) in a memory of 1300 words, the file holds 600"
                                      : "it counts 700 samples in a memory of 650, the file holds 600";
        QCOMPARE(record.m_damage, gist);
        const QString text = TripReportText(record);
        QVERIFY2(text.contains("The recording of " + record.m_serial + " is damaged: " + gist + "."), qPrintable(text));
        if (text.contains("Memory Used:"))
            QVERIFY2(text.contains(QRegularExpression(QString("Memory Used: \\d+% \\d+/%1").arg(650 * words))),
                     qPrintable(text));
    }

    void noFiguresWithoutDecodableValue_data()
    {
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<bool>("saved");
        const std::pair<const char*, quint8> layouts[] = {
            {"no layout bit", 0x20}, {"external-channel bit alone", 0x22}, {"one-word bit alone", 0x28}};
        for (const auto& [name, layout] : layouts) {
            QTest::addRow("%s, from the logger", name) << layout << false;
            QTest::addRow("%s, its saved copy", name) << layout << true;
        }
    }

    // A q7Mu whose status byte 11 names no record layout it has, counting 2 words and holding an
    // earlier recording's figures (9.99, 3.00, 6.50 and 7.00 °C): nothing decodes a value of its
    // 2 samples, so none is a reading, and neither its report, the Data tab nor the TXT export
    // prints a figure, read from the logger or from its saved copy.
    void noFiguresWithoutDecodableValue()
    {
        QFETCH(quint8, layout);
        QFETCH(bool, saved);
        QByteArray file = LoggerDouble::RecordingOf(DeviceTypeQ7Mu, kStart, 2, 300, 0.01).file;
        auto* bytes = reinterpret_cast<quint8*>(file.data());
        bytes[kStatusLayoutAt] = layout;
        const qint16 figures[4] = {999, 300, 650, 700};
        for (int i = 0; i < 4; ++i)
            SetU16LE(bytes + kFirstStatsAt + 2 * i, quint16(figures[i]));
        LoggerRecord* record = &ReadDataFile(DeviceTypeQ7Mu, file);
        if (saved) {
            const QString path = m_dir.filePath(QStringLiteral("undecodable.qrv"));
            QVERIFY(WithDriver(*record, [&](auto& driver) { QVERIFY(driver.SaveLoggerFile(path)); }));
            LoggerRecord opened;
            QString fault;
            QVERIFY2(ReadRecordFile(DeviceTypeQ7Mu, path, false, m_app.get(), m_app->m_settings, &opened, &fault),
                     qPrintable(fault));
            m_records.append(opened);
            record = &m_records.last();
        }
        const QList<double> series = record->m_values.value(0);
        QCOMPARE(series.size(), qsizetype(2));
        QVERIFY(std::all_of(series.begin(), series.end(), [](double v) { return std::isnan(v); }));

        const QString text = TripReportText(*record);
        QVERIFY2(text.contains("Total Records: 2"), qPrintable(text));
        const char* const earlier[] = {"9.99", "3.00", "6.50", "7.00"};
        for (const char* figure : earlier)
            QVERIFY2(!text.contains(figure), qPrintable(QString(figure) + " in " + text));
        const TableSheet& sheet = m_app->m_table->m_sheet;
        for (const char* label : {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:",
                                  "Mean Kinetic Temperature:", "Time within Specifications:"})
            QCOMPARE(TableValue(sheet, label), QString());
        const QString exported = m_dir.filePath(QStringLiteral("undecodable.txt"));
        QString error;
        QVERIFY2(ExportTableText(exported, {0}, *m_app->m_table, m_app->m_table->m_sectionRows, 1, 0, &error),
                 qPrintable(error));
        QFile txt(exported);
        QVERIFY(txt.open(QIODevice::ReadOnly));
        const QString lines = QString::fromLatin1(txt.readAll());
        for (const char* figure : earlier)
            QVERIFY2(!lines.contains(figure), qPrintable(QString(figure) + " in " + lines));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstDamagedReports)
#include "tst_damagedreports.moc"
} // namespace QUORV_TEST_UNIT
