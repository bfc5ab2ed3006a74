// Calibration certificates: template lines with their positions, styles and placeholders; the
// producer text; the printed deviation; whole certificates read back with qpdf and poppler (the
// template's texts, the figures of the report's plateaus and points, six columns at most); names
// of every family; and certificates that cannot be made, which say why and leave the files of an
// earlier certificate whole. With QUORV_CERT_SHOTS naming a folder the page is rendered there.
#include "testenv.h"

#include "../pdf/pdftools.h"
#include "../pdf/textboxes.h"

#include "app/language.h"

#include "calibration/certificate.h"

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

// The serial and type are parameters because the naming tests vary them. The description is what
// #DESCRIPTION prints, padded with blanks, and the device name is what #DEVICE prints.
LoggerRecord Logger(const QString& serial = "A1234567", quint16 type = DeviceTypeQ7Mu)
{
    LoggerRecord record;
    record.m_type = type;
    record.m_serial = serial;
    record.m_deviceName = "q7Mu";
    record.m_description = "Cold room 3";
    record.m_channelShown = {true, false};
    return record;
}

// The fitted flag decides which reading the certificate prints. A fitted plateau shows its
// adjusted value in the as left table, an unfitted one its plain logger average, so callers pass
// 0.0 for adjusted when fitted is false.
CalPlateau Plateau(double reference, double logger, double adjusted, bool fitted)
{
    CalPlateau p;
    p.refAverage = reference;
    p.logAverage = logger;
    p.adjusted = adjusted;
    p.fitted = fitted;
    p.logValues = {logger}; // the logger held steady
    return p;
}

// QVERIFY returns from this helper only. After a failed save the test is marked failed, but its
// caller carries on.
void WriteJpeg(const QString& path, int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "JPEG"));
}

// A template with both images and lines using every placeholder; extra lines as given.
void WriteTemplate(const QString& folder, const QStringList& lines, bool images = true)
{
    // The settings object writes the file when it is destroyed at the end of this function, so the
    // template is complete once the caller goes on.
    QSettings ini(folder + "/" + CalCertificate::TemplateFileName, QSettings::IniFormat);
    ini.beginGroup("Settings");
    if (images) {
        WriteJpeg(folder + "/logo.jpg", 200, 100, Qt::darkBlue);
        WriteJpeg(folder + "/sign.jpg", 120, 40, Qt::darkGray);
        ini.setValue("mainLogoFileName", "logo.jpg");
        ini.setValue("SignatureFileName", "sign.jpg");
    }
    // An X of -1 asks for a centred logo. The 200 by 100 pixel image at scale 0.5 is 100 by 50
    // points, which puts its left edge at 247 on a page 595 wide.
    ini.setValue("calRepPdfMainLogoX", -1);
    ini.setValue("calRepPdfMainLogoY", 20);
    ini.setValue("calRepPdfMainLogoScale", 0.5);
    ini.setValue("calRepPdfSignatureX", 400);
    ini.setValue("calRepPdfSignatureY", 700);
    ini.setValue("calRepPdfSignatureScale", 1.0);
    // The counter ends up in the producer text as hexadecimal, so 255 has to appear there as 00FF.
    ini.setValue("calUpdateCounter", 255);
    // Numbers start at 1 and leave no gap, because reading a template ends at the first missing
    // number. Keys already in the file beyond the end of this list stay there, so a shorter
    // template needs the old file removed first.
    for (int i = 0; i < lines.size(); ++i)
        ini.setValue(QString("Line_%1").arg(i + 1), lines[i]);
}

// Each "=" line prints its value on the baseline of the label before it, and each "+" line moves
// down from the previous one. The target of the last line holds #SERIAL inside other text, so the
// serial is put in its place and the rest of the address stays.
const QStringList kLines = {
    "<40,100,16B>Calibration Certificate",
    "<40,+,10>Serial number:",
    "<200,=,10>#SERIAL",
    "<40,+,10>Model:",
    "<200,=,10>#DEVICE",
    "<40,+,10>Calibration date:",
    "<200,=,10>#DATE_START",
    "<40,+,10>Due date:",
    "<200,=,10>#DATE_END",
    "<40,+,10U>Description:",
    "<200,=,10>#DESCRIPTION",
    "<40,+,10L>Latest certificate|https://quorv.com/Quorv/calCert/CalCert_#SERIAL_Latest.pdf",
};

// Text runs of the value table whose first row has its baseline at y, left to right.
QStringList RowTexts(const Content& content, double y, double fromX, double toX)
{
    // The x range is half open and separates what shares a baseline: the row labels to the left of
    // it, and the as found and as left tables standing side by side.
    QList<TextRun> runs;
    for (const TextRun& t : content.texts) {
        if (std::abs(t.y - y) < 0.01 && t.x >= fromX && t.x < toX)
            runs << t;
    }
    // Runs come in the order the page draws them, while the expected lists read from left to
    // right.
    std::sort(runs.begin(), runs.end(), [](const TextRun& a, const TextRun& b) { return a.x < b.x; });
    QStringList texts;
    for (const TextRun& t : runs)
        texts << QString::fromLatin1(t.bytes);
    return texts;
}

} // namespace

// "As found" in a language.
class AsFoundTranslator : public QTranslator
{
public:
    explicit AsFoundTranslator(const QString& word)
        : m_word(word)
    {
    }
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator returns false for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no entry, and the source text is used.
        // Only this one label changes and the others stay in English.
        return qstrcmp(source, "As found") == 0 ? m_word : QString();
    }

private:
    QString m_word;
};

// Every test works on the same folder, settings and report. Qt Test calls init before each test
// function and each data row, so a test may change any of them without affecting the next.
class TstCertificate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings;
    CalReportAnalysis m_report;
    // The calibration dates are fixed so that the printed 12-03-2026 and 12-03-2027 can be
    // compared as plain text.
    const QDate m_calDate{2026, 3, 12};
    const QDate m_dueDate{2027, 3, 12};

    QString Folder() const { return m_dir.path(); }
    // The dated file name carries the day the certificate is made, not the calibration date, so
    // the expected name has to be built from the current date.
    QString Today() const { return QDate::currentDate().toString("dd-MM-yy"); }

private slots:
    void init()
    {
        // Templates, images and certificates of the previous row go with the folder. Otherwise a
        // row meant to fail for want of a template could still find one.
        QDir(Folder()).removeRecursively();
        QDir().mkpath(Folder());
        // Reading a template fills the line list, the image names and the counter in these
        // settings, so a new object keeps them from reaching the next test.
        m_settings = AppSettings();
        m_settings.language = 3; // English: the texts as written
        m_settings.calRepPdfPath = Folder();
        // This is the limit of the one-point certificate's verdict: a deviation of 0.3 still
        // passes, one of 0.5 fails.
        m_settings.calRepAccuracy = 0.3;
        m_report = CalReportAnalysis();
        // Four selected plateaus, stored out of order, fitted; one deselected plateau between.
        m_report.m_plateaus = {Plateau(40.0, 40.31, 40.004, true), Plateau(5.0, 5.22, 4.996, true),
                               Plateau(30.0, 30.5, 29.9, true), Plateau(20.0, 20.18, 20.006, true),
                               Plateau(-10.0, -9.85, -10.01, true)};
        // The flags go by position in the plateau list, and there are as many as the report can
        // select, not as many as there are plateaus.
        m_report.m_selected = QList<bool>(CalReportAnalysis::MaxSelections, true);
        // Index 2 is the plateau at 30.0, so neither table may show a 30.00 column.
        m_report.m_selected[2] = false;
        // The stored points include the one at 30.0 although its plateau is deselected. The as
        // found table therefore has to follow the selection and not print the list as it stands.
        m_report.m_asFoundPoints = {{40.0, 40.31}, {5.0, 5.22}, {30.0, 30.5}, {20.0, 20.18}, {-10.0, -9.85}};
    }

    void templateLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("style"); // B, U, L as set
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        // The previous line: x 40, y 100, size 16, bold.
        QTest::newRow("position") << "<60,200,12>Plain" << 60 << 200 << 12 << "" << "Plain" << "";
        // "+" counts from the previous line: its y of 100 becomes 118 here, while the new line's
        // own size is 10.
        QTest::newRow("next line") << "<40,+,10>Serial number:" << 40 << 118 << 10 << "" << "Serial number:" << "";
        QTest::newRow("same line") << "<200,=,10>#SERIAL" << 200 << 100 << 10 << "" << "A1234567" << "";
        QTest::newRow("serial first drops the rest") << "<1,2,10>#SERIAL and more" << 1 << 2 << 10 << ""
                                                     << "A1234567" << "";
        QTest::newRow("serial twice inside") << "<1,2,10>No. #SERIAL / #SERIAL" << 1 << 2 << 10 << ""
                                             << "No. A1234567 / A1234567" << "";
        // The size takes two digits. "8B" gives size 0 with the style still recognised, whereas
        // "08B" in the next row gives 8. A certificate with such a line is refused, since sizes
        // must lie within 1 to 300.
        QTest::newRow("size without leading zero") << "<1,2,8B>x" << 1 << 2 << 0 << "B" << "x" << "";
        QTest::newRow("size with leading zero") << "<1,2,08B>x" << 1 << 2 << 8 << "B" << "x" << "";
        QTest::newRow("styles in any order") << "<1,2,10LUB>a|t" << 1 << 2 << 10 << "BUL" << "a" << "t";
        // The bar separates text and target only when the style has an L. Without it the bar is
        // printed like any other character.
        QTest::newRow("bar without link") << "<1,2,10>a|t" << 1 << 2 << 10 << "" << "a|t" << "";
        QTest::newRow("link with serial") << "<1,2,10L>Latest|https://h/#SERIAL.pdf" << 1 << 2 << 10 << "L"
                                          << "Latest" << "https://h/A1234567.pdf";
        QTest::newRow("calibration date") << "<1,2,10>#DATE_START" << 1 << 2 << 10 << "" << "12-03-2026" << "";
        QTest::newRow("due date") << "<1,2,10>#DATE_END" << 1 << 2 << 10 << "" << "12-03-2027" << "";
        QTest::newRow("model") << "<1,2,10>#DEVICE" << 1 << 2 << 10 << "" << "q7Mu" << "";
        QTest::newRow("description padded") << "<1,2,10>#DESCRIPTION" << 1 << 2 << 10 << ""
                                            << "Cold room 3                     " << "";
        // A line without a prefix takes position, size and style from the previous line, and its
        // placeholder is printed as written.
        QTest::newRow("no prefix keeps the state") << "#SERIAL as it is" << 40 << 100 << 16 << "B"
                                                   << "#SERIAL as it is" << "";
    }
    void templateLines()
    {
        QFETCH(QString, line);
        // Every row starts from this same previous line, so the values expected for "+", "=" and a
        // missing prefix can be worked out from it.
        CertLine previous;
        previous.x = 40;
        previous.y = 100;
        previous.size = 16;
        previous.bold = true;
        const CertLine out = CalCertificate::ParseTemplateLine(line, previous, Logger(), m_calDate, m_dueDate);
        QTEST(out.x, "x");
        QTEST(out.y, "y");
        QTEST(out.size, "size");
        QString style;
        // The letters are joined in the fixed order B, U, L whatever order the template uses,
        // which is why "LUB" is expected as "BUL".
        style += out.bold ? "B" : "";
        style += out.underline ? "U" : "";
        style += out.link ? "L" : "";
        QTEST(style, "style");
        QTEST(out.text, "text");
        QTEST(out.target, "target");
    }

    // Reading stops at the first missing number; a line reads as the characters of the file.
    void templateFile()
    {
        QSettings ini(Folder() + "/" + CalCertificate::TemplateFileName, QSettings::IniFormat);
        ini.beginGroup("Settings");
        ini.setValue("Line_1", "<1,2,10>one");
        // The degree sign lies outside ASCII, so this line shows whether such a character survives
        // being written to the file and read back.
        ini.setValue("Line_2", QString("<1,+,10>20 %1C").arg(QChar(0xB0)));
        ini.setValue("Line_4", "<1,+,10>four");
        // The settings object is still alive when the template is read, so its values have to be
        // forced to the file here.
        ini.sync();
        // Only the file name is passed. The folder comes from calRepPdfPath, which init has set.
        QVERIFY(CalCertificate::ReadCertTemplate(CalCertificate::TemplateFileName, m_settings));
        QCOMPARE(m_settings.certificateLines.size(), 2);
        QCOMPARE(m_settings.certificateLines[1], QStringLiteral("<1,+,10>20 °C"));
        // The folder is put in front of the logo name even when the template names none, so the
        // result is a bare folder path and not an empty string.
        QCOMPARE(m_settings.mainLogoFileName, Folder() + "/");
        QCOMPARE(m_settings.calUpdateCounter, 0);
    }

    void producer_data()
    {
        // The counter is printed with at least four hexadecimal digits and at most six, and blanks
        // fill the rest. Values above 0xFFFFFF stop there and negative ones count as 0, so the
        // text has the same length in every row.
        QTest::addColumn<qint64>("counter");
        QTest::addColumn<QByteArray>("producer");
        QTest::newRow("0") << qint64(0) << QByteArray("QuorvManager 1.26.02-0000  ");
        QTest::newRow("255") << qint64(255) << QByteArray("QuorvManager 1.26.02-00FF  ");
        QTest::newRow("largest") << qint64(0xFFFFFF) << QByteArray("QuorvManager 1.26.02-FFFFFF");
        QTest::newRow("too large stays in length") << qint64(0x1000000) << QByteArray("QuorvManager 1.26.02-FFFFFF");
        QTest::newRow("negative") << qint64(-5) << QByteArray("QuorvManager 1.26.02-0000  ");
    }
    void producer()
    {
        QFETCH(qint64, counter);
        QByteArray pdf = "<< /Producer (Haru Free PDF Library " HPDF_VERSION_TEXT ") >> other";
        // A PDF's cross-reference table holds byte offsets. A producer text of another length
        // would shift everything behind it and make those offsets wrong.
        const qsizetype length = pdf.size();
        CalCertificate::RewriteCertProducer(pdf, counter);
        QFETCH(QByteArray, producer);
        QCOMPARE(pdf, "<< /Producer (" + producer + ") >> other");
        QCOMPARE(pdf.size(), length);
    }

    // The deviation is the difference of the printed numbers.
    void printedDeviation()
    {
        // Each point is a reference and a reading, and the deviation is reference minus reading
        // after both are rounded. 20.006 and 19.994 print as 20.01 and 19.99, so the row shows
        // 0.02, although the raw difference of 0.012 would round to 0.01.
        const QStringList rows = CalCertificate::ValueRows({{20.004, 19.996}, {20.006, 19.994}, {-5.0, -4.87}}, 6);
        QCOMPARE(rows[0], QString("20.00\t|\t20.01\t|\t-5.00"));
        QCOMPARE(rows[1], QString("20.00\t|\t19.99\t|\t-4.87"));
        QCOMPARE(rows[2], QString("0.00\t|\t0.02\t|\t-0.13"));
    }

    // The certificate's labels in the interface language's own letters.
    void certificateInTheLanguagesLetters_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("asFound");
        QTest::newRow("Polish") << 7 << QStringLiteral("Przed adiustacją");
        QTest::newRow("Vietnamese") << 11 << QStringLiteral("Trước hiệu chỉnh");
        QTest::newRow("Chinese") << 0 << QStringLiteral("校准前");
        QTest::newRow("Japanese") << 9 << QStringLiteral("調整前");
    }
    void certificateInTheLanguagesLetters()
    {
        QFETCH(int, language);
        QFETCH(QString, asFound);
        WriteTemplate(Folder(), kLines);
        AsFoundTranslator translator(asFound);
        QCoreApplication::installTranslator(&translator);
        m_settings.language = language;
        CalCertificate certificate(m_report);
        // The result is kept first and checked only after the translator is removed, because a
        // failing QVERIFY2 leaves the function at once.
        const bool created = certificate.CreateCalCert(Logger(), m_settings, m_calDate, m_dueDate, false);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(created, qPrintable(certificate.m_error));
        QVERIFY(QpdfCheckPasses(certificate.m_certPath));
        // Poppler reads the CJK fonts' Latin letters as full-width forms.
        const QString text = PdfText(certificate.m_certPath).normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains(asFound), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Calibration Certificate")));
    }

    // A template line and the logger's description print as their characters in every
    // language's fonts: a letter those fonts lack is a "?", never another letter.
    void textsOfTheTemplateAndTheLogger_data() { AddLanguageRows(); }
    void textsOfTheTemplateAndTheLogger()
    {
        QFETCH(int, language);
        QFETCH(QString, shown);
        WriteTemplate(Folder(),
                      {QStringLiteral("<40,100,10>") + kEveryScript, QStringLiteral("<40,+,10>#DESCRIPTION")});
        m_settings.language = language;
        LoggerRecord record = Logger();
        // The same characters reach the page by two ways, through a template line and through
        // #DESCRIPTION. That is why the expected text has to be found exactly twice.
        record.m_description = kEveryScript;
        CalCertificate certificate(m_report);
        QVERIFY2(certificate.CreateCalCert(record, m_settings, m_calDate, m_dueDate, false),
                 qPrintable(certificate.m_error));
        const QString text = ReadText(certificate.m_certPath);
        QVERIFY2(text.count(shown) == 2, qPrintable(text));
    }

    // Whatever the length of a language's words, the point tables' labels and titles stay in
    // their cells: on the certificate of a calibration and on the one-point certificate.
    void labelsStayInTheirCells_data() { AddLanguageRows(); }
    void labelsStayInTheirCells()
    {
        QFETCH(int, language);
        QTranslator translator;
        // English is the language of the source texts, so no file is loaded for it and the empty
        // translator changes nothing.
        if (language != 3)
            QVERIFY(translator.load(TranslationFileForLanguage(language)));
        QCoreApplication::installTranslator(&translator);
        WriteTemplate(Folder(), kLines);
        m_settings.language = language;
        // Overruns of both certificates are gathered before the check, so one failure lists them
        // all.
        QStringList overruns;
        for (const bool manual : {false, true}) {
            CalCertificate certificate(m_report);
            const bool created = manual ? certificate.CreateManualCalCert(Logger(), m_settings, m_calDate, m_dueDate)
                                        : certificate.CreateCalCert(Logger(), m_settings, m_calDate, m_dueDate, false);
            QVERIFY2(created, qPrintable(certificate.m_error));
            overruns << Overruns(certificate.m_certPath, Folder());
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join('\n')));
    }

    // As found from the stored points, as left from the fitted plateaus: the selected ones in
    // ascending reference, each figure as the report tables show it.
    void certificateShowsTemplateAndFigures()
    {
        WriteTemplate(Folder(), kLines);
        CalCertificate certificate(m_report);
        const LoggerRecord record = Logger();
        QVERIFY2(certificate.CreateCalCert(record, m_settings, m_calDate, m_dueDate, false),
                 qPrintable(certificate.m_error));
        QCOMPARE(certificate.m_certPath, Folder() + "/CalCert_A1234567_" + Today() + ".pdf");
        QCOMPARE(certificate.m_certLatestPath, Folder() + "/CalCert_A1234567_Latest.pdf");
        const QByteArray bytes = FileBytes(certificate.m_certPath);
        // The Latest file has to equal the dated one byte for byte.
        QCOMPARE(FileBytes(certificate.m_certLatestPath), bytes);
        QVERIFY(QpdfCheckPasses(certificate.m_certPath));
        QVERIFY(bytes.contains("QuorvManager 1.26.02-00FF"));
        // The rewritten producer has to replace the library's own text, not stand beside it.
        QVERIFY(!bytes.contains("Haru Free PDF Library"));

        const QString text = PdfText(certificate.m_certPath);
        for (const char* expected : {"Calibration Certificate", "Serial number:", "A1234567", "Model:", "q7Mu",
                                     "12-03-2026", "12-03-2027", "Cold room 3", "Latest certificate", "As found",
                                     "As left", "Offered T", "Reading T", "Deviation"})
            QVERIFY2(text.contains(expected), expected);

        const Content content = ReadContent(bytes);
        // PDF counts y from the bottom of the page. On a page 841 high, a table 246 below the top
        // edge starts at 595, and its three rows have their baselines at 583, 566 and 549.
        const double top = 841 - 246;
        const double offeredY = top - 12, readingY = top - 29, deviationY = top - 46;
        // As found: the points of the selected plateaus in ascending reference, as measured.
        QCOMPARE(RowTexts(content, offeredY, 140, 350), QStringList({"-10.00", "5.00", "20.00", "40.00"}));
        QCOMPARE(RowTexts(content, readingY, 140, 350), QStringList({"-9.85", "5.22", "20.18", "40.31"}));
        // Each figure is the printed reference minus the printed reading, for example -10.00 less
        // -9.85 is -0.15.
        QCOMPARE(RowTexts(content, deviationY, 140, 350), QStringList({"-0.15", "-0.22", "-0.18", "-0.31"}));
        // As left: the adjusted readings; 20.006 prints 20.01.
        QCOMPARE(RowTexts(content, readingY, 355, 600), QStringList({"-10.01", "5.00", "20.01", "40.00"}));
        // The reading 4.996 prints as 5.00 and so has a deviation of 0.00, while 20.006 prints as
        // 20.01 and gives -0.01.
        QCOMPARE(RowTexts(content, deviationY, 355, 600), QStringList({"0.01", "0.00", "-0.01", "0.00"}));
        // The stored points stay whole for the next certificate.
        QCOMPARE(m_report.m_asFoundPoints.size(), 5);

        // The centred logo: (595 - 100) / 2 truncated, 50 points high below y 821.
        QVERIFY(bytes.contains("100 0 0 50 247 771 cm"));

        // With the variable set, the test also fails if the page image cannot be saved in that
        // folder.
        if (qEnvironmentVariableIsSet("QUORV_CERT_SHOTS")) {
            QFile::copy(certificate.m_certPath, qEnvironmentVariable("QUORV_CERT_SHOTS") + "/certificate.pdf");
            const QImage page = RenderFirstPage(certificate.m_certPath, m_dir.path());
            QVERIFY(page.save(qEnvironmentVariable("QUORV_CERT_SHOTS") + "/certificate.png"));
        }
        // The link of the last template line, with the serial in its address.
        QVERIFY(bytes.contains("/URI (https:\\057\\057quorv.com\\057Quorv\\057calCert\\057CalCert_A1234567_Latest.pdf)"));
    }

    // A first calibration shows one table of the six lowest selected plateaus.
    void firstCalibrationSixColumns()
    {
        WriteTemplate(Folder(), kLines);
        m_report.m_plateaus.clear();
        m_report.m_selected = QList<bool>(CalReportAnalysis::MaxSelections, true);
        // The plateaus are stored from 80 down to 10. Only sorting before the cut to six leaves 10
        // to 60; cutting first would leave 30 to 80.
        for (int i = 8; i >= 1; --i)
            m_report.m_plateaus << Plateau(10.0 * i, 10.0 * i + 0.1, 0.0, false);
        CalCertificate certificate(m_report);
        QVERIFY(certificate.CreateCalCert(Logger(), m_settings, m_calDate, m_dueDate, true));
        const QByteArray bytes = FileBytes(certificate.m_certPath);
        const Content content = ReadContent(bytes);
        const double top = 841 - 246;
        // The x range covers the width of both tables, so a second table beside the first would
        // add entries and fail the comparison.
        QCOMPARE(RowTexts(content, top - 12, 140, 600),
                 QStringList({"10.00", "20.00", "30.00", "40.00", "50.00", "60.00"}));
        // Not fitted: the plain logger averages.
        QCOMPARE(RowTexts(content, top - 29, 140, 600),
                 QStringList({"10.10", "20.10", "30.10", "40.10", "50.10", "60.10"}));
        QVERIFY(!PdfText(certificate.m_certPath).contains("As left"));
    }

    // The acceptance row is the deviation's verdict against the limit.
    void manualCertificateVerdict_data()
    {
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("within") << 19.8 << "Pass";
        // In binary floating point 20.0 - 19.7 comes out slightly above 0.3, so a plain comparison
        // of the raw difference with the limit would give "Fail" here.
        QTest::newRow("on the limit") << 19.7 << "Pass";
        QTest::newRow("outside") << 19.5 << "Fail";
    }
    void manualCertificateVerdict()
    {
        QFETCH(double, reading);
        WriteTemplate(Folder(), kLines);
        // The single plateau is selected, since init clears only the flag at index 2. It is not
        // fitted, so the verdict rests on the plain reading.
        m_report.m_plateaus = {Plateau(20.0, reading, 0.0, false)};
        CalCertificate certificate(m_report);
        QVERIFY(certificate.CreateManualCalCert(Logger(), m_settings, m_calDate, m_dueDate));
        const QString text = PdfText(certificate.m_certPath);
        QVERIFY(text.contains("Acceptance Criteria"));
        QFETCH(QString, verdict);
        QVERIFY2(text.contains(verdict), qPrintable(text));
        // The opposite word must be missing too, or a page printing both verdicts would pass.
        QVERIFY(!text.contains(verdict == "Pass" ? "Fail" : "Pass"));
    }

    // Every family is named by its serial, sanitised; two box loggers of a day keep two files.
    void namesOfEveryFamily()
    {
        const QDate day(2024, 3, 5);
        // The dated name comes first and the Latest name second; the indexes in the checks below
        // rely on this order.
        QCOMPARE(CalCertificate::CertificateNames(Logger("A1234567", DeviceTypeQ7Lcd), day),
                 QStringList({"CalCert_A1234567_05-03-24.pdf", "CalCert_A1234567_Latest.pdf"}));
        QCOMPARE(CalCertificate::CertificateNames(Logger("SB000123", DeviceTypeORik), day)[0],
                 QString("CalCert_SB000123_05-03-24.pdf"));
        // Both slashes become underscores while the dots stay, so the serial adds no path
        // separator to the name.
        QCOMPARE(CalCertificate::CertificateNames(Logger("../../x", DeviceTypeQ7Mu), day)[1],
                 QString("CalCert_.._.._x_Latest.pdf"));
        // A record without a serial gets no names at all, not a name with a gap in it.
        QVERIFY(CalCertificate::CertificateNames(Logger("", DeviceTypeORik), day).isEmpty());
    }

    // A certificate that cannot be made says why and leaves the earlier files as they were.
    void failureKeepsEarlierFiles_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("images");
        QTest::addColumn<bool>("templateFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no template") << kLines << true << false << "No certificate template";
        QTest::newRow("no logo") << kLines << false << true << "no JPEG image";
        // The faulty line follows the good ones, so the certificate has to be refused even though
        // the lines before it could be printed.
        QTest::newRow("font size zero") << (QStringList(kLines) << "<40,+,00>none") << true << true << "outside 1 to 300";
        QTest::newRow("no line sets a size") << QStringList({"Title without prefix"}) << true << true << "outside 1 to 300";
        // With no lines there is no line size to reject. The failure comes later, at the table
        // titles, which are left without a size.
        QTest::newRow("no size for titles") << QStringList() << true << true << "table titles";
    }
    void failureKeepsEarlierFiles()
    {
        WriteTemplate(Folder(), kLines);
        CalCertificate first(m_report);
        QVERIFY(first.CreateCalCert(Logger(), m_settings, m_calDate, m_dueDate, false));
        const QByteArray dated = FileBytes(first.m_certPath), latest = FileBytes(first.m_certLatestPath);

        // The old template is removed, not just overwritten, because writing into it would keep
        // its higher line numbers and the rows with fewer lines would then succeed.
        QFile::remove(Folder() + "/" + CalCertificate::TemplateFileName);
        QFile::remove(Folder() + "/logo.jpg");
        QFETCH(bool, templateFile);
        QFETCH(bool, images);
        QFETCH(QStringList, lines);
        if (templateFile)
            WriteTemplate(Folder(), lines, images);
        // With unchanged figures a rewritten file could look the same as the old one. Moving the
        // first reference from 40.0 to 41.0 makes an overwrite show in the byte comparison.
        m_report.m_plateaus[0].refAverage = 41.0; // a new certificate would differ
        CalCertificate second(m_report);
        QVERIFY(!second.CreateCalCert(Logger(), m_settings, m_calDate, m_dueDate, false));
        QFETCH(QString, reason);
        QVERIFY2(second.m_error.contains(reason), qPrintable(second.m_error));
        QCOMPARE(FileBytes(first.m_certPath), dated);
        QCOMPARE(FileBytes(first.m_certLatestPath), latest);
    }
};

QUORV_TEST_MAIN(TstCertificate)
#include "tst_certificate.moc"
} // namespace QUORV_TEST_UNIT
