// Every report and export in every interface language, with the program's own translations, as
// a native reader sees it: a description, file name or user name prints as its characters (a
// "?" where the report's fonts have no such letter, never another letter); every text stays
// inside its box and off its neighbours, whatever the length of its translation; the Latin-1
// exports keep the meaning of their labels. With QUORV_KEEP_REPORTS naming a folder the reports
// are kept there.
#include <QApplication>

#include "testenv.h"
#include "lcdmufixtures.h"
#include "mufixtures.h"
#include "smartfixtures.h"
#include "../pdf/textboxes.h"

#include "app/language.h"
#include "export/tableexport.h"
#include "export/textexport.h"
#include "pdf/cpdf.h"
#include "production/productionrules.h"
#include "reports/tripsector.h"

#include <QTranslator>
#include <cmath>
#include <functional>
#include <numeric>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));

// The fields of a line of a text export: split at the separator outside quotes, quotes and
// the formula guard's apostrophe taken off, the empty ones of the TXT spacing left out.
QStringList Fields(const QString& line, QChar separator)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"') && quoted && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"'))
            fields.last() += line.at(++i);
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == separator && !quoted)
            fields << QString();
        else
            fields.last() += c;
    }
    fields.removeAll(QString());
    for (QString& f : fields) {
        if (f.startsWith(QLatin1Char('\'')))
            f.remove(0, 1);
    }
    return fields;
}

// How a label of the exports may read: in English, or else its translation or (a text Latin-1
// cannot hold) its English source.
QStringList LabelForms(bool english, const char* context, const char* source, const QString& unit = QString())
{
    const QString inEnglish = QString::fromUtf8(source) + unit;
    if (english)
        return {inEnglish};
    return {QCoreApplication::translate(context, source) + unit, inEnglish};
}

} // namespace

class TstReportLanguages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<CMainApp> m_app;
    QTranslator m_translator;
    QList<TextTableEntry> m_table;
    std::vector<LcdMuRecording> m_multi;

    // The program's translation and, for Chinese and Japanese, the native text table, as the
    // application has them in that language.
    void UseLanguage(int language)
    {
        if (language != 3) {
            QVERIFY(m_translator.load(TranslationFileForLanguage(language)));
            QCoreApplication::installTranslator(&m_translator);
        }
        SetExportLanguage(language);
        m_table.clear();
        if (language == 0)
            TextTable::BuildChineseTexts(m_table);
        if (language == 9)
            TextTable::BuildJapaneseTexts(m_table);
        m_app->m_settings = ReportSettings(language);
        m_app->m_settings.pdfstatus = 1 | 4; // listing pages, mean kinetic temperature
    }

    QString Path(const QString& name) const
    {
        return m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('_') + name);
    }

    void Keep(const QString& path) const
    {
        if (qEnvironmentVariableIsSet("QUORV_KEEP_REPORTS"))
            QFile::copy(path, qEnvironmentVariable("QUORV_KEEP_REPORTS") + "/" + QFileInfo(path).fileName());
    }

    template <class Recording>
    bool TripReport(Recording& r, const QString& path)
    {
        const WrittenReport w = WriteTripReport(*m_app, m_table, SourceOf(r), r.record, path, QString());
        return w.saved && w.libraryErrors == 0;
    }

    // The report of humidity loggers recording one cycle; its graph's title names the raw
    // dataset after path. Two whole ones, or five damaged ones missing a reading each, whose
    // notes take a page of their own.
    bool MultiReport(const QString& path, bool damaged = false)
    {
        m_multi.clear();
        QList<LoggerRecord> records;
        const int loggers = damaged ? 5 : 2;
        for (int k = 0; k < loggers; ++k) {
            QList<double> celsius = FridgeDay(120);
            for (double& c : celsius)
                c += 0.4 * k;
            m_multi.push_back(LcdMuRecordingOf(m_app->m_settings, QStringLiteral("LM9B00000%1").arg(k + 1), kStart,
                                               60, celsius, Humidities(120, 0.3 * k)));
            LoggerRecord& record = m_multi.back().record;
            if (damaged) {
                record.m_damage = QCoreApplication::translate("Plausibility", "it counts %1 samples, the file holds %2")
                                      .arg(300)
                                      .arg(120);
                record.m_values[1][7] = std::nan("");
            }
            records.append(record);
        }
        QList<int> selection(loggers);
        std::iota(selection.begin(), selection.end(), 0);
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        const bool saved = pdf.CreateMultiSelectionReport(selection, records, path);
        Keep(path);
        return saved && pdf.m_libraryErrors == 0;
    }

    bool MaintenanceReport(const LoggerRecord& record, bool quality, const QString& path)
    {
        LogIdentity id;
        id.present = true;
        id.name = QStringLiteral("q7LcdMuH");
        id.serial = record.m_serial;
        id.firmware = QStringLiteral("5.08A");
        const QDateTime tested(QDate(2026, 12, 3), QTime(14, 5, 33));
        const QString line
            = ProductionLogLine(tested, id, m_app->m_settings, tested, QStringLiteral("Done...T=25.12"), false);
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        const bool saved
            = quality ? pdf.CreateQualityReport(record, line, path) : pdf.CreateHeatTreatReport(record, path);
        Keep(path);
        return saved;
    }

private slots:
    void initTestCase()
    {
        m_app = ReportApp();
        QVERIFY(m_dir.isValid());
    }
    void cleanupTestCase()
    {
        m_multi.clear();
        m_app.reset();
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_translator);
        SetExportLanguage(3);
    }

    // The trip reports' frame with the description and the user who configured the logger, a
    // maintenance report of a record so described, and the several-logger report of a raw
    // dataset so named: each reads as the reader's fonts show those letters. A logger keeps a
    // Latin-1 description, which its own report and listing print the same way.
    void userTextsPrintAsTheirCharacters_data() { AddLanguageRows(); }
    void userTextsPrintAsTheirCharacters()
    {
        QFETCH(int, language);
        QFETCH(QString, shown);
        UseLanguage(language);
        m_app->m_settings.modeUAEnable = 1;

        Q7LcdConfig sector = LcdSector(60, 120);
        sector.description.SetText(kEveryScript.left(15));
        LcdRecording lcd = DecodedRecording(m_app->m_settings, sector, FridgeDay(120));
        const QString report = Path(QStringLiteral("q7lcd.pdf"));
        QVERIFY(TripReport(lcd, report));
        // The graph's title and the listing's footer.
        QVERIFY2(ReadText(report).count(shown.left(15)) == 2, qPrintable(ReadText(report)));

        const QString frame = Path(QStringLiteral("frame.pdf"));
        {
            CPdf pdf(nullptr, m_app->m_settings, m_table);
            pdf.BeginDocument(CPdf::DocumentKind::Report, pdf.LanguageFontSet());
            TripSector s;
            s.description = kEveryScript;
            s.configuredBy = kEveryScript;
            s.configuredOn = {12, 2, 26};
            pdf.DrawTripReportPage(s, TrendGraph(), DeviceTypeQ7Lcd, pdf.m_pageWidth - 435);
            QVERIFY(pdf.SaveReport(frame));
            Keep(frame);
        }
        // The graph's title and the specification's "Configured by:".
        QVERIFY2(ReadText(frame).count(shown) == 2, qPrintable(ReadText(frame)));

        lcd.record.m_description = kEveryScript;
        const QString maintenance = Path(QStringLiteral("heat.pdf"));
        QVERIFY(MaintenanceReport(lcd.record, false, maintenance));
        QVERIFY2(ReadText(maintenance).contains(shown), qPrintable(ReadText(maintenance)));

        const QString multi = Path(kEveryScript + QStringLiteral(".pdf"));
        QVERIFY(MultiReport(multi));
        QVERIFY2(ReadText(multi).contains(shown + QStringLiteral(".csv")), qPrintable(ReadText(multi)));
    }

    // The Latin-1 exports of a language whose letters Latin-1 lacks have every label in English,
    // never the translation without the marks Latin-1 lacks (another word); the others keep
    // their translations. A label's full stop stays whatever the decimal mark, which the
    // readings take; the first line has a tab after its label in every form.
    void exportsKeepTheirMeaning_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("separator"); // the settings' indexes
        QTest::addColumn<int>("mark");
        const char* const suffixes[] = {"cn", "dk", "de", "en", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"};
        for (int language = 0; language < 12; ++language) {
            const char* suffix = suffixes[language];
            const bool english = QList<int>{0, 7, 9, 11}.contains(language);
            QTest::addRow("%s csv ; decimal comma", suffix) << language << english << "export.csv" << 1 << 1;
            QTest::addRow("%s csv , decimal comma", suffix) << language << english << "export.csv" << 2 << 1;
            QTest::addRow("%s txt", suffix) << language << english << "export.txt" << 1 << 1;
        }
    }
    void exportsKeepTheirMeaning()
    {
        QFETCH(int, language);
        QFETCH(bool, english);
        QFETCH(QString, name);
        QFETCH(int, separator);
        QFETCH(int, mark);
        UseLanguage(language);
        m_app->m_settings.dataStatus = 0x0F;
        const LcdMuRecording r = LcdMuRecordingOf(m_app->m_settings, QStringLiteral("LM9B000001"), kStart, 60,
                                                  FridgeDay(3), Humidities(3));
        m_app->m_table->FillHeader(QList<TableSource>{SourceOf(r)});
        m_app->m_table->FillTable(QList<TableSource>{SourceOf(r)});
        const QString path = Path(name);
        QString error;
        QVERIFY2(ExportTableText(path, {0}, *m_app->m_table, m_app->m_table->m_specRows, separator, mark, &error),
                 qPrintable(error));
        const bool csv = name.endsWith(QLatin1String(".csv"));
        const QChar sep = csv ? CsvSeparator(separator) : QChar('\t');
        const QChar decimal = csv ? QChar(',') : QChar('.');
        const QStringList lines = QString::fromLatin1(FileBytes(path)).split(QStringLiteral("\r\n"));
        QVERIFY2(lines.size() > 6, qPrintable(lines.join('\n')));
        const QList<QStringList> labels{
            LabelForms(english, "CTextExport", "File Created at:"),
            LabelForms(english, "CTable", "Device Name:"),
            LabelForms(english, "CTable", "Serial Number:"),
            LabelForms(english, "CTable", "Description:"),
        };
        for (int i = 0; i < labels.size(); ++i) {
            const QStringList fields = Fields(lines.at(i), i == 0 ? QChar('\t') : sep);
            QCOMPARE(fields.size(), 2);
            QVERIFY2(labels.at(i).contains(fields.first()), qPrintable(fields.first()));
        }
        const QList<QStringList> columns{
            {QStringLiteral("#")},
            LabelForms(english, "CTable", "Elapsed"),
            LabelForms(english, "CTextExport", "Date"),
            LabelForms(english, "CTable", "Time"),
            LabelForms(english, "CTable", "Internal T.", QStringLiteral("°C")),
            LabelForms(english, "CTable", "Internal R.H.%"),
        };
        const QStringList titles = Fields(lines.at(4), sep);
        QCOMPARE(titles.size(), columns.size());
        for (int i = 0; i < columns.size(); ++i)
            QVERIFY2(columns.at(i).contains(titles.at(i)), qPrintable(titles.at(i)));
        const QStringList first = Fields(lines.at(5), sep);
        const QRegularExpression reading(QStringLiteral("^ ?[0-9]+\\") + decimal + QStringLiteral("[0-9][0-9]%?$"));
        QVERIFY2(reading.match(first.value(4)).hasMatch() && reading.match(first.value(5)).hasMatch(),
                 qPrintable(lines.at(5)));
    }

    // Each report of each family, its listing pages included: no text over a frame or rule,
    // into the text beside it or off the page.
    void textsStayInTheirBoxes_data() { AddLanguageRows(); }
    void textsStayInTheirBoxes()
    {
        QFETCH(int, language);
        UseLanguage(language);
        const AppSettings& settings = m_app->m_settings;
        const QList<std::pair<QString, std::function<bool(const QString&)>>> reports{
            {QStringLiteral("q7lcd.pdf"),
             [&](const QString& path) {
                 LcdRecording r = DecodedRecording(settings, LcdSector(60, 120), FridgeDay(120));
                 return TripReport(r, path);
             }},
            {QStringLiteral("q7lcdmu.pdf"),
             [&](const QString& path) {
                 m_app->m_settings.modeUAEnable = 1;
                 LcdMuRecording r = LcdMuRecordingOf(settings, QStringLiteral("LM9B000001"), kStart, 60,
                                                     FridgeDay(120), Humidities(120));
                 r.driver->Quorv.strName1.SetText(QStringLiteral("JS"));
                 r.driver->Quorv.confDate = {12, 2, 26};
                 const bool saved = TripReport(r, path);
                 m_app->m_settings.modeUAEnable = 0;
                 return saved;
             }},
            {QStringLiteral("q7muh.pdf"),
             [&](const QString& path) {
                 MuRecording r = WithHumidity(settings, FridgeDay(120));
                 r.driver->Quorv.version = quint16(Q7MuConfig::NewFormatsMajor << 8);
                 return TripReport(r, path);
             }},
            {QStringLiteral("q7ht.pdf"),
             [&](const QString& path) {
                 MuRecording r = TwoProbes(settings, FridgeDay(120));
                 return TripReport(r, path);
             }},
            {QStringLiteral("orik.pdf"),
             [&](const QString& path) {
                 SmartRecording r = SmartRecordingOf(settings, FridgeDay(120), FridgeDay(120));
                 return TripReport(r, path);
             }},
            {QStringLiteral("multi.pdf"), [&](const QString& path) { return MultiReport(path); }},
            {QStringLiteral("multi-notes.pdf"), [&](const QString& path) { return MultiReport(path, true); }},
            {QStringLiteral("heat.pdf"),
             [&](const QString& path) {
                 const LcdRecording r = DecodedRecording(settings, LcdSector(60, 120), FridgeDay(120));
                 return MaintenanceReport(r.record, false, path);
             }},
            {QStringLiteral("quality.pdf"),
             [&](const QString& path) {
                 const LcdMuRecording r = LcdMuRecordingOf(settings, QStringLiteral("LM9B000001"), kStart, 60,
                                                           FridgeDay(120), Humidities(120));
                 return MaintenanceReport(r.record, true, path);
             }},
        };
        QStringList overruns;
        for (const auto& [name, write] : reports) {
            const QString path = Path(name);
            QVERIFY2(write(path), qPrintable(name));
            for (const QString& overrun : Overruns(path, m_dir.path()))
                overruns << name + QStringLiteral(", ") + overrun;
        }
        QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1Char('\n'))));
    }

    // The listing's dates name their month, and the box logger's graph its two sensors, in the
    // report's language, whatever the language of the graph's title.
    void ownWordsInEveryLanguage_data() { AddLanguageRows(); }
    void ownWordsInEveryLanguage()
    {
        QFETCH(int, language);
        UseLanguage(language);
        const AppSettings& settings = m_app->m_settings;
        LcdMuRecording lcdMu
            = LcdMuRecordingOf(settings, QStringLiteral("LM9B000001"), kStart, 60, FridgeDay(120), Humidities(120));
        const QString listing = Path(QStringLiteral("q7lcdmu.pdf"));
        QVERIFY(TripReport(lcdMu, listing));
        const QString march = QStringLiteral("01-") + CPdf::tr("Mar") + QStringLiteral("-2026");
        // The Japanese fonts' hyphen-minus reads back as a hyphen (U+2010).
        QVERIFY2(ReadText(listing).replace(QChar(0x2010), QLatin1Char('-')).contains(march), qPrintable(march));

        SmartRecording smart = SmartRecordingOf(settings, FridgeDay(120), FridgeDay(120));
        const QString orik = Path(QStringLiteral("orik.pdf"));
        QVERIFY(TripReport(smart, orik));
        const QString text = ReadText(orik);
        for (const char* sensor : {"Internal:", "External:"})
            QVERIFY2(text.contains(CPdf::tr(sensor)), qPrintable(CPdf::tr(sensor)));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstReportLanguages)
#include "tst_reportlanguages.moc"
} // namespace QUORV_TEST_UNIT
