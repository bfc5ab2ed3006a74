// The q7LcdMu trip report: a temperature page, and a humidity page for a logger with humidity,
// written from recordings made the way a download makes them and read back with qpdf and
// poppler: the figures against the data table's, the rows the family words its own way, the
// footers with their certificate and statement links, the listing pages.
#include <QApplication>

#include "testenv.h"
#include "lcdmufixtures.h"
#include "../pdf/pdftools.h"

#include "dataview/tablesheet.h"
#include "pdf/cpdf.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

// Start of each recording below. With the 60 s interval the tests pass, 300 samples make a trip of
// five hours.
const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));

} // namespace

// The slots share one application object. A test puts its settings in with Use, makes a recording,
// changes the driver's configuration where it needs to, writes the PDF with Write and reads the
// pages back as text. The expected figures come mostly from the data table that the same Write
// leaves filled, so report and table are held to each other.
class TstReportLcdMu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Nothing in this class adds entries to it, not even the Chinese and Japanese rows of
    // languages().
    QList<TextTableEntry> m_table;
    // Made once and kept for all tests, so settings left by one test are still there when the next
    // one starts; each test therefore begins by setting its own.
    std::unique_ptr<CMainApp> m_app;

    // Returns the application's own copy, not the argument: a caller may pass a temporary such as
    // ReportSettings() and keep the reference. A later call changes what an earlier reference
    // reads.
    const AppSettings& Use(const AppSettings& settings)
    {
        m_app->m_settings = settings;
        return m_app->m_settings;
    }

    using Written = WrittenReport;

    // Besides the PDF this leaves the application's data table filled from the same recording,
    // which the tests read straight afterwards. A second call with the default name writes to the
    // same path, so a test that needs two reports names the second.
    Written Write(LcdMuRecording& r, const QString& name = QStringLiteral("report.pdf"))
    {
        return WriteTripReport(*m_app, m_table, SourceOf(r), r.record, m_dir.filePath(name), QStringLiteral("lcdmu-"));
    }

    // Without humidity the list of humidity readings is empty, which makes a one-channel
    // recording; with it each sample takes two words, temperature first.
    LcdMuRecording Recording(const AppSettings& settings, bool humidity, qsizetype samples = 300)
    {
        const QList<double> celsius = FridgeDay(samples);
        return LcdMuRecordingOf(settings, QStringLiteral("LM9B000001"), kStart, 60, celsius,
                                humidity ? Humidities(samples) : QList<double>());
    }

private slots:
    void initTestCase() { m_app = ReportApp(); }
    void cleanupTestCase() { m_app.reset(); }
    // Set before every test and data row, because QTest drops the pattern once a test function
    // ends. A PDF library warning thus fails the row even when the report was saved.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    // reportPages counts the pages before the listing: one for temperature, one more for humidity.
    void pagesByChannels_data()
    {
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("reportPages");
        QTest::newRow("temperature") << false << 1;
        QTest::newRow("humidity") << true << 2;
    }
    void pagesByChannels()
    {
        QFETCH(bool, humidity);
        QFETCH(int, reportPages);
        AppSettings settings = ReportSettings();
        // Zero switches the listing pages off, so the page count below is that of the report pages
        // alone.
        settings.pdfstatus = 0;
        Use(settings);
        LcdMuRecording r = Recording(settings, humidity);
        const Written w = Write(r);
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(w.path));
        QCOMPARE(w.pages, reportPages);
        // The last report page carries its own number, "(p.2)" for a humidity logger.
        QVERIFY(PageText(w.path, reportPages).contains(QStringLiteral("(p.%1)").arg(reportPages)));

        // The same recording again, with only the application's settings changed: the default ones
        // add listing pages, so the count must exceed that of the first report.
        Use(ReportSettings());
        const Written listed = Write(r, QStringLiteral("listed.pdf"));
        QVERIFY(QpdfCheckPasses(listed.path));
        QVERIFY(listed.pages > reportPages);
    }

    // Every summary figure is the data table's, on both pages, in °C and °F.
    void figuresEqualTheTable_data()
    {
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("temperature") << false << true;
        QTest::newRow("humidity") << true << true;
        QTest::newRow("humidity, Fahrenheit") << true << false;
    }
    void figuresEqualTheTable()
    {
        QFETCH(bool, humidity);
        QFETCH(bool, celsius);
        // Language 3 is English, which the labels searched for below need.
        const AppSettings& settings = Use(ReportSettings(3, celsius));
        LcdMuRecording r = Recording(settings, humidity, 400);
        // Set in the driver's configuration after decoding but before Write, so that report and
        // table both have bookmarks to show. Both positions lie within the 400 samples.
        r.driver->Quorv.bookmarkCount = 2;
        r.driver->Quorv.bookmarks[0] = 10;
        r.driver->Quorv.bookmarks[1] = 350;
        const Written w = Write(r);
        QVERIFY(w.saved);
        QVERIFY(QpdfCheckPasses(w.path));

        const TableSheet& sheet = m_app->m_table->m_sheet;
        const QString first = PageText(w.path, 1);
        // Label in the report, then label in the table. They differ where the report shortens the
        // wording, as in "Mean Kinetic Temp:", or leaves out the colon, as in "F0".
        const std::pair<const char*, const char*> same[] = {
            {"Maximum Temperature:", "Maximum Temperature:"}, {"Minimum Temperature:", "Minimum Temperature:"},
            {"Average Temperature:", "Average Temperature:"}, {"Mean Kinetic Temp:", "Mean Kinetic Temperature:"},
            {"Active Bookmarks:", "Active Bookmarks:"},       {"Status:", "Status:"},
            {"Started Time:", "Started Time:"},               {"Stopped Time:", "Stopped Time:"},
            {"Started by:", "Started by:"},                   {"Memory Used:", "Memory Used:"},
            {"Stopped by:", "Stopped by:"},                   {"F0", "F0:"},
        };
        for (const auto& [reportLabel, tableLabel] : same) {
            // The table's text is taken whole, unit included, so the Fahrenheit row needs no
            // conversion of its own here.
            const QString expected = QString::fromLatin1(reportLabel) + " " + TableValue(sheet, tableLabel);
            QVERIFY2(first.contains(expected), qPrintable(expected + " in " + first));
        }
        // Records, not words, each standing for one interval, for one-word and two-word records.
        QVERIFY(first.contains("Time within Spec: " + TableValue(sheet, "Time within Specifications:")));
        // nbRec counts words. With humidity, 400 samples are 800 words at two words a record, so
        // the division gives 400; for temperature alone it is 400 / 1.
        const qint64 samples = r.driver->Quorv.nbRec / r.record.m_wordsPerRecord;
        QVERIFY(first.contains("Total Records: " + QString::number(samples)));
        QCOMPARE(TableValue(sheet, "Total Records:"), QString::number(samples));
        // Each sample stands for a full interval, the last one too: 400 samples at 60 s give 6 h
        // 40 min, not one minute less.
        const QString duration = CTable::FormatDuration(samples, 60);
        QCOMPARE(TableValue(sheet, "Trip Duration:"), duration);
        QVERIFY(first.contains("Trip Duration: " + duration));
        // A temperature logger has no humidity page, so there is nothing more to compare.
        if (!humidity)
            return;
        const QString second = PageText(w.path, 2);
        // The table keeps both channels' statistics in the same rows, labelled "Temperature:";
        // column 4 holds the humidity figure that page 2 prints as "Maximum Humidity:" and so on.
        for (const char* stat : {"Maximum", "Minimum", "Average"}) {
            const QString expected = QString::fromLatin1(stat) + " Humidity: "
                + TableValue(sheet, QString::fromLatin1(stat) + " Temperature:", 4);
            QVERIFY2(second.contains(expected), qPrintable(expected + " in " + second));
        }
        QVERIFY(second.contains("Trip Duration: " + duration));
        // Mean kinetic temperature and F0 are figures of temperature alone and must not reach the
        // humidity page.
        QVERIFY(!second.contains("Mean Kinetic Temp:"));
        QVERIFY(!second.contains("F0"));
    }

    // A temperature word and, in another record, a humidity word the logger left unwritten:
    // both pages print the figures of the readings alone (no 491.51 °C, no 0 % and no false
    // excursion), the time within specification counts the samples with a reading, the listing
    // prints no value for them.
    void wordsWithoutReading()
    {
        const AppSettings& settings = Use(ReportSettings());
        // Seven readings with easy figures: lowest 18, highest 24, sum 147, so the average is
        // 21.00. An eighth value taken in by mistake would shift at least one of them.
        const QList<double> celsius{18.0, 24.0, 20.0, 22.0, 21.0, 21.0, 21.0};
        QList<quint16> words;
        // Words alternate, temperature then humidity, so record n starts at word 2n. The six words
        // of records 0 to 2 stay in front of the inserted record, and the 14 words become 16, the
        // eight samples given to LcdMuSector.
        for (qsizetype i = 0; i < celsius.size(); ++i)
            words << LoggerDouble::Word14(celsius[i]) << LoggerDouble::HumidityWord(50.0);
        // Record 3 without a temperature, before the readings from 22.0 on.
        words = words.mid(0, 6) + QList<quint16>{0xFFFF, LoggerDouble::HumidityWord(50.0)} + words.mid(6);
        // Word 13, the second of record 6. The gaps of the two channels lie in different records,
        // so a program that dropped a whole record for one missing word would lose a good reading
        // of the other channel.
        words[2 * 6 + 1] = 0xFFFF; // the humidity of record 6
        LcdMuRecording r = DecodedMu(settings, LcdMuSector(QStringLiteral("LM9B000001"), kMuHumidity, kStart, 60, 8),
                                     words);
        // Checked before the report is written, so a failure here points at the decoding and not
        // at the pages. An unwritten word taken as a reading would count as extra high for
        // temperature, and as low and extra low for humidity.
        QCOMPARE(r.driver->Quorv.intTemp.alarmCount[LevelEH], 0);
        QCOMPARE(r.driver->Quorv.intHum.alarmCount[LevelL], 0);
        QCOMPARE(r.driver->Quorv.intHum.alarmCount[LevelEL], 0);
        const Written w = Write(r);
        QVERIFY(w.saved);
        QVERIFY(QpdfCheckPasses(w.path));

        const TableSheet& sheet = m_app->m_table->m_sheet;
        const QString first = PageText(w.path, 1);
        const QString second = PageText(w.path, 2);
        // The mean kinetic temperature worked out apart from the program: the mean of exp(-E/RT)
        // over the readings in kelvin, turned back into a temperature. The factor 1000 takes the
        // activation energy from kJ to J per mole, and the divisor is 7, the readings, not 8, the
        // samples.
        double sum = 0.0;
        const double energyOverR = settings.mktActivationEvergy * 1000.0 / 8.3144;
        for (double c : celsius)
            sum += std::exp(-energyOverR / (c + 273.15));
        const double mkt = energyOverR / -std::log(sum / double(celsius.size())) - 273.15;
        const std::pair<const char*, QString> figures[] = {
            {"Maximum Temperature:", "24.00"}, {"Minimum Temperature:", "18.00"},
            {"Average Temperature:", "21.00"}, {"Mean Kinetic Temperature:", QString::asprintf("%.2f", mkt)}};
        // The table is held to the known figures first; the report is then held to the table, so
        // both are tied to the same numbers.
        for (const auto& [label, value] : figures)
            QVERIFY2(TableValue(sheet, label).contains(value), label);
        for (const char* label : {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:"})
            QVERIFY(first.contains(QString::fromLatin1(label) + " " + TableValue(sheet, label)));
        QVERIFY(first.contains("Mean Kinetic Temp: " + TableValue(sheet, "Mean Kinetic Temperature:")));
        for (const char* stat : {"Minimum", "Average", "Maximum"})
            QVERIFY(second.contains(QString::fromLatin1(stat) + " Humidity: " + TableValue(sheet, QString::fromLatin1(stat) + " Temperature:", 4)));
        // Every humidity reading is 50 %, so a minimum of 50.00 shows that the unwritten word did
        // not enter as 0 %.
        QVERIFY(TableValue(sheet, "Minimum Temperature:", 4).contains("50.00"));
        // Eight samples, one without a reading on each page.
        const QString within = CTable::FormatDuration(7, 60);
        // Seven samples with a reading at 60 s each make 7 minutes on both pages, page 1 lacking
        // record 3 and page 2 record 6.
        QVERIFY(first.contains("Time within Spec: " + within));
        QVERIFY(second.contains("Time within Spec: " + within));
        // The sample without a reading still counts as a record; only the figures and the time
        // within specification leave it out.
        QVERIFY(first.contains("Total Records: 8"));
        // Both pages say that the figures lack readings, under their graphs.
        for (const QString& page : {first, second})
            QVERIFY2(page.simplified().contains(QRegularExpression(QStringLiteral("readings of \\S+ are missing"))),
                     qPrintable(page));

        // Pages 1 and 2 are the temperature and humidity pages, so the listing starts at page 3.
        QString listing;
        for (int page = 3; page <= w.pages; ++page)
            listing += PageText(w.path, page);
        QVERIFY(listing.contains("21.00"));
        // What an unwritten word could look like in print: 655.35 and 327.67 are 65535 and 32767
        // in hundredths. The word boundaries keep "nan" from matching inside a longer word.
        const QRegularExpression unread(QStringLiteral("491\\.51|327\\.67|655\\.35|\\bnan\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : {first, second, listing})
            QVERIFY2(!text.contains(unread), qPrintable(text));
    }

    // The rows the family words its own way.
    void familyRows_data()
    {
        // Battery is in hundredths of a volt, so 229 prints as 2.29V. The rows expect 54% up to
        // 2.45 V and 100% from 2.99 V on.
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<quint16>("battery");
        QTest::addColumn<quint16>("tripsAllowed");
        QTest::addColumn<QStringList>("page1");
        QTest::addColumn<QStringList>("page2");
        // Ten trips allowed and seven remaining: the recording counts three as used.
        QTest::newRow("internal, battery 2.29")
            << "q7LcdMu" << false << quint16(229) << quint16(10)
            << QStringList{"Device Type: Multi-use Int.Temp.", "Battery: 2.29V - 54%", "Trips Remaining: 7"}
            << QStringList{};
        QTest::newRow("ending MuE, battery 2.30") << "q7LcdMuE" << false << quint16(230) << quint16(10)
                                                  << QStringList{"Device Type: Multi-use Ext.Temp.", "2.30V - 54%"}
                                                  << QStringList{};
        QTest::newRow("ending T1, battery 2.99") << "q7LcdMuT1" << false << quint16(299) << quint16(10)
                                                 << QStringList{"Device Type: Multi-use Ext.Temp.", "2.99V - 100%"}
                                                 << QStringList{};
        // The name contains "MuE" but does not end in it, so the logger must print as internal.
        // Only the ending decides, which a search anywhere in the name would get wrong.
        QTest::newRow("ending EL, battery 2.45") << "q7LcdMuEL" << false << quint16(245) << quint16(10)
                                                 << QStringList{"Device Type: Multi-use Int.Temp.", "2.45V - 54%"}
                                                 << QStringList{};
        // 0xFFFF trips allowed means no limit, printed as "Multiple" instead of a number. The
        // levels are checked in %, the humidity channel's unit.
        QTest::newRow("humidity, unlimited trips")
            << "q7LcdMuH" << true << quint16(300) << quint16(0xFFFF)
            << QStringList{"Device Type: Multi-use Temp/Hum", "3.00V - 100%", "Conf. Trip Dur.: 030d 12h00m00s"}
            << QStringList{"Device Type: Multi-use Temp/Hum", "Trips Remaining: Multiple", "Type: Hum.",
                           "EH: +90.00%", "EL: +10.00%", "Humidity %R.H."};
    }
    void familyRows()
    {
        QFETCH(QString, model);
        QFETCH(bool, humidity);
        QFETCH(quint16, battery);
        QFETCH(quint16, tripsAllowed);
        QFETCH(QStringList, page1);
        QFETCH(QStringList, page2);
        AppSettings settings = ReportSettings();
        settings.pdfstatus = 0;
        Use(settings);
        LcdMuRecording r = Recording(settings, humidity, 50);
        // Changed after decoding, so the name does not alter the channels of the recording; a data
        // row must pair a model with the humidity flag that suits it.
        r.driver->Quorv.strDeviceName.SetText(model);
        r.driver->Quorv.vBatt = battery;
        r.driver->Quorv.maxTrip = tripsAllowed;
        const Written w = Write(r);
        QVERIFY(QpdfCheckPasses(w.path));
        const QString first = PageText(w.path, 1);
        for (const QString& text : page1)
            QVERIFY2(first.contains(text), qPrintable(text + " in " + first));
        QVERIFY(first.contains("Type: Temp."));
        QVERIFY(first.contains("EH: +30.00°C"));
        // For a temperature logger the list is empty and page 2, which such a report does not have
        // with the listing off, is never asked for.
        for (const QString& text : page2)
            QVERIFY2(PageText(w.path, 2).contains(text), qPrintable(text));
    }

    // A logger before 2.76 records from byte 512, where a newer one keeps its humidity levels: an
    // older two-channel logger, read from its drive, has no humidity level in its report, the
    // report's graph, the Data tab or its record's alarm flags (graph lines, lamps); its
    // temperature levels stay, and from 2.76 on its humidity levels too.
    void olderLoggerHasNoHumidityLevel_data()
    {
        // Read as a plain number the version is in hundredths: 0x0113 is 275, just before 2.76,
        // and 0x0114 is 276, the first version that keeps its humidity levels.
        QTest::addColumn<quint16>("version");
        QTest::addColumn<bool>("kept");
        QTest::newRow("0113, before 2.76") << quint16(0x0113) << false;
        QTest::newRow("0100") << quint16(0x0100) << false;
        QTest::newRow("0114, from 2.76") << quint16(0x0114) << true;
    }
    void olderLoggerHasNoHumidityLevel()
    {
        QFETCH(quint16, version);
        QFETCH(bool, kept);
        AppSettings settings = ReportSettings();
        settings.pdfstatus = 0;
        Use(settings);
        constexpr qsizetype samples = 300;
        // Built by hand and not with Recording, since the version must be in the sector before the
        // file is written and read back.
        Q7LcdMuConfig sector = LcdMuSector(QStringLiteral("LM9B000001"), kMuHumidity, kStart, 60, samples);
        sector.version = version;
        const QList<double> celsius = FridgeDay(samples);
        const QList<double> humidity = Humidities(samples);
        QList<quint16> words;
        for (qsizetype i = 0; i < samples; ++i)
            words << LoggerDouble::Word14(celsius[i]) << LoggerDouble::HumidityWord(humidity[i]);
        const QString drive = m_dir.filePath(QStringLiteral("LOGGER.QRV"));
        QVERIFY(QuorvTest::WriteTestFile(drive, LoggerDouble::DataFileMu(sector, words)));
        LcdMuRecording r;
        // The recording owns the driver; the pointer put into the record further down only borrows
        // it, so both must live as long as the report is being written.
        r.driver = std::make_unique<Cq7LcdMu>(nullptr, m_app->m_settings);
        // Reading the drive file comes first, then filling the record from the configuration, then
        // decoding the samples into that record.
        QVERIFY(r.driver->ReadDriveFile(drive));
        r.driver->FillRecord(r.record);
        r.driver->DecodeData(r.record, false);
        r.record.m_q7LcdMu = r.driver.get();
        // The humidity readings survive in each version; only the levels depend on it.
        QCOMPARE(r.record.m_values.value(1), humidity);

        const TableSource source{&r.record, ConfigView(DeviceTypeQ7LcdMu, FactsOf(r.record).config), {},
                                 r.driver->m_f0Total};
        const Written w = WriteTripReport(*m_app, m_table, source, r.record, m_dir.filePath("older.pdf"), "lcdmu-");
        QVERIFY(QpdfCheckPasses(w.path));
        QVERIFY(PageText(w.path, 1).contains("EH: +30.00°C"));
        const QString page2 = PageText(w.path, 2);
        for (const QString& level : {QString("EH: +90.00%"), QString("H: +80.00%"), QString("L: +20.00%"),
                                     QString("EL: +10.00%")}) {
            // The part before the first space is the level's name, so "EH: +90.00%" becomes "EH:
            // not set".
            const QString unset = level.section(' ', 0, 0) + " not set";
            QVERIFY2(page2.contains(kept ? level : unset), qPrintable(page2));
        }
        const TableSheet& sheet = m_app->m_table->m_sheet;
        // Column 4 is the humidity channel and column 3 the temperature, whose level must stay set
        // for every version.
        QCOMPARE(TableValue(sheet, "Extra High Alarm:", 4) == "not set", !kept);
        QCOMPARE(TableValue(sheet, "Low Alarm:", 4) == "not set", !kept);
        QCOMPARE(TableValue(sheet, "Extra High Alarm:", 3) == "not set", false);
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        // Channel 1 is humidity, channel 0 temperature: an older logger's humidity graph has no
        // level lines, while its temperature graph keeps them.
        QCOMPARE(pdf.LcdMuTrendGraph(r.record, 1, 35).alarms.isEmpty(), !kept);
        QVERIFY(!pdf.LcdMuTrendGraph(r.record, 0, 35).alarms.isEmpty());
        // Set and reached, as the record's flags give them.
        const quint16 flags = r.record.m_alarms[LoggerRecord::ChannelC].flags;
        // The low four bits tell which of the four levels are set, bits 8 to 11 which were
        // reached. Reached is checked only for the older loggers, where no level exists that a
        // reading could reach.
        QCOMPARE(flags & 0x0F, kept ? 0x0F : 0);
        if (!kept)
            QCOMPARE(flags >> 8 & 0x0F, 0);
    }

    // The accuracy sentence by the sensor fitted, and the certificate, or from firmware 6 on the
    // logger's statement under its configuration serial, whatever the record's label holds.
    void footers_data()
    {
        // The logger's statement needs both the statement bit and a high version byte of at least
        // 6. The last row has the bit with 0x0508, so it expects neither statement nor
        // certificate, and no link.
        QTest::addColumn<quint8>("sensor");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<quint16>("version");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("link"); // empty: none
        QTest::newRow("NTC, certificate") << quint8(0x01) << false << quint16(0x0508)
                                          << "accuracy of ±0.3°C from -40°C to +80°C. File Created by:QuorvManager"
                                          << "https://quorv.com/Quorv/calCert/CalCert_LMCB000001_Latest.pdf";
        QTest::newRow("external NTC") << quint8(0x02) << false << quint16(0x0508)
                                      << "accuracy of ±0.3°C from -40°C to +130°C. File Created by:QuorvManager"
                                      << "https://quorv.com/Quorv/calCert/CalCert_LMCB000001_Latest.pdf";
        QTest::newRow("fine sensor, statement")
            << quint8(0x08) << true << quint16(0x0601)
            << "accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F). Statement of accuracy: "
               "#LMCB000001"
            << "https://quorv.com/Quorv/2022/QuorvStatementOfAccuracy_LMCB000001.pdf";
        QTest::newRow("statement before firmware 6")
            << quint8(0x04) << true << quint16(0x0508) << "resolution of 0.01°C (°F)." << "";
    }
    void footers()
    {
        QFETCH(quint8, sensor);
        QFETCH(bool, statement);
        QFETCH(quint16, version);
        QFETCH(QString, sentence);
        QFETCH(QString, link);
        AppSettings settings = ReportSettings();
        settings.pdfstatus = 0;
        Use(settings);
        LcdMuRecording r = Recording(settings, false, 60);
        Q7LcdMuConfig& c = r.driver->Quorv;
        c.SetSensor(sensor);
        SetBit(c.intTemp.alarmEnable, Q7LcdMuBit::Statement, statement);
        c.version = version;
        // Differs from the serial LM9B000001 the recording was made with, so a footer that took
        // its number from there would fail.
        c.strDeviceSerial.SetText(QStringLiteral("LMCB000001"));
        r.record.m_label.clear(); // never shown on the Configure tab
        const Written w = Write(r);
        QVERIFY(QpdfCheckPasses(w.path));
        const QString text = PageText(w.path, 1);
        QVERIFY2(text.contains(sentence), qPrintable(text));
        QVERIFY(text.contains("This q7LcdMu has"));
        // Links are searched in the unescaped bytes of the PDF, as a link's target is not part of
        // the page's text.
        const QByteArray pdf = Unescape(w.pdf);
        // Counts each link to these documents, so a certificate printed beside a statement fails
        // as well.
        QCOMPARE(pdf.count("/URI (https://quorv.com/Quorv/"), link.isEmpty() ? 0 : 1);
        if (!link.isEmpty())
            QVERIFY(pdf.contains("/URI (" + link.toLatin1() + ")"));
        // The calibration lines depend on the statement bit alone: with the bit set they are
        // absent even before firmware 6.
        QCOMPARE(text.contains("Calibration due:"), !statement);
        QCOMPARE(text.contains("traceable to National Institute"), !statement);
    }

    // The humidity page's footer: the humidity sensor's sentence for the fine sensors.
    void humidityFooter()
    {
        AppSettings settings = ReportSettings();
        settings.pdfstatus = 0;
        Use(settings);
        LcdMuRecording r = Recording(settings, true, 60);
        // The same sensor code that gives ±0.2°C in the temperature footer; page 2 must word its
        // accuracy in %RH instead.
        r.driver->Quorv.SetSensor(0x08);
        const QString text = PageText(Write(r).path, 2);
        QVERIFY2(text.contains("This q7LcdMu has an accuracy of ±2.0%RH from 0%RH to 90%RH."), qPrintable(text));
    }

    // Languages with letters that Latin-1 lacks. No translation is loaded here, so the test looks
    // only at the soundness of the document and not at its words.
    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 0;
        QTest::newRow("Japanese") << 9;
        QTest::newRow("Vietnamese") << 11;
    }
    void languages()
    {
        QFETCH(int, language);
        const AppSettings& settings = Use(ReportSettings(language));
        LcdMuRecording r = Recording(settings, true, 100);
        const Written w = Write(r);
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(w.path));
        // Two report pages and at least one listing page.
        QVERIFY(w.pages > 2);
    }

    void unwritablePathFails()
    {
        const AppSettings& settings = Use(ReportSettings());
        LcdMuRecording r = Recording(settings, true, 30);
        // Write is not used here, so the table has to be filled by hand, header before rows;
        // otherwise m_loggerColumns might have no first column to hand to the report.
        m_app->m_table->FillHeader(QList<TableSource>{SourceOf(r)});
        m_app->m_table->FillTable(QList<TableSource>{SourceOf(r)});
        CPdf pdf(nullptr, settings, m_table);
        const QString path = m_dir.filePath("missing/folder/report.pdf");
        // The folder does not exist. The report must return false, and leave no file behind,
        // instead of creating the folders on the way.
        QVERIFY(!pdf.CreateTripReport(&r.record, m_app->m_table->m_loggerColumns.first(), path));
        QVERIFY(!QFile::exists(path));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstReportLcdMu)
#include "tst_reportlcdmu.moc"
} // namespace QUORV_TEST_UNIT
