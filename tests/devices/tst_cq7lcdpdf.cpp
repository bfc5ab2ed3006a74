// The preparation of the q7Lcd logger-resident PDF, on templates the PDF engine really wrote:
// every placeholder recorded in the sector and blanked, the file's size kept, user texts that
// look like placeholders left alone, and nothing recorded when a placeholder is missing.
#include "testenv.h"
#include "templatepdftools.h"

#include "app/appsettings.h"
#include "devices/pdfplaceholders.h"
#include "devices/q7lcd/cq7lcd.h"
#include "pdf/cpdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

namespace QUORV_TEST_UNIT {

using namespace TemplatePdf;

namespace {

// The q7Lcd page: its statistics named for the temperature.
QList<Recorded> InStreamOrder(const PdfFieldBlock& b, bool limitedTrips)
{
    return TemplatePdf::InStreamOrder(b, {limitedTrips, false, " Temperature:"});
}

Q7LcdConfig CannedConfig()
{
    Q7LcdConfig c;
    std::memset(BytesOf(c), 0, sizeof c);
    c.marker = SectorMarker;
    c.type = DeviceTypeQ7Lcd;
    c.version = 0x0403;
    c.tripMax = 3;
    c.interval = 60;
    c.intTemp.rangeLow = -40;
    c.intTemp.rangeHigh = 80;
    c.intTemp.alarmEnable = 0x8F;
    c.calDue.Set(QDate::currentDate().addYears(1));
    c.deviceName.SetText(QStringLiteral("Fridge12"));
    c.serial.SetText(QStringLiteral("LS8A00010001"));
    c.description.SetText(QStringLiteral("Vaccines, shelf 2 of cold room 4"));
    c.versionLetter = 'B';
    // Old positions that a failed preparation must leave as they are.
    std::memset(&c.pdf, 0x5A, sizeof c.pdf);
    return c;
}

// A translation into the interface language, the same in the PDF writer's context and the
// driver's, as the translation files must give it.
class TestTranslator : public QTranslator
{
public:
    QHash<QString, QString> m_texts;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "CPdf") != 0 && qstrcmp(context, "Cq7Lcd") != 0)
            return QString();
        return m_texts.value(QString::fromUtf8(source));
    }
};

} // namespace

class TstCq7LcdPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings;
    QList<TextTableEntry> m_table;

    // Writes the template of the driver's configuration to path, as the configuration step does.
    bool WriteTemplate(Cq7Lcd& driver, const QString& path)
    {
        LoggerRecord record;
        record.m_type = DeviceTypeQ7Lcd;
        record.m_q7Lcd = &driver;
        record.m_deviceName = driver.Quorv.deviceName.Text();
        record.m_serial = driver.Quorv.serial.Text();
        CPdf pdf(nullptr, m_settings, m_table);
        pdf.CreateTemplateLcd(&record, path);
        return pdf.m_libraryErrors == 0 && QFile::exists(path);
    }

    static bool QpdfCheckPasses(const QString& path)
    {
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        return qpdf.waitForFinished(60000) && qpdf.exitStatus() == QProcess::NormalExit && qpdf.exitCode() == 0;
    }

    // Prepares a fresh template of config; the template as written goes to original.
    bool Prepared(Cq7Lcd& driver, const Q7LcdConfig& config, const QString& name, QByteArray* original = nullptr)
    {
        driver.Quorv = config;
        const QString path = m_dir.filePath(name);
        if (!WriteTemplate(driver, path))
            return false;
        if (original)
            *original = FileBytes(path);
        return driver.PreparePdfTemplate(path);
    }

private slots:
    void initTestCase()
    {
        m_settings.language = 3;
        m_settings.modeCelsius = true;
    }

    void recordsEveryPlaceholderAndBlanksIt()
    {
        Cq7Lcd driver(nullptr, m_settings);
        QByteArray original;
        const Q7LcdConfig before = CannedConfig();
        QVERIFY(Prepared(driver, before, QStringLiteral("plain.pdf"), &original));
        const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
        const QByteArray prepared = FileBytes(path);
        QCOMPARE(prepared.size(), original.size());

        // Each range held its placeholder, in the order drawn; the prepared file is the template
        // with the producer replaced and exactly these ranges blanked.
        QByteArray expected = original;
        CPdf::ReplaceProducer(expected);
        int previous = 0;
        for (const Recorded& r : InStreamOrder(driver.Quorv.pdf, true)) {
            QCOMPARE(original.mid(r.position, r.length), r.placeholder);
            QVERIFY2(r.position > previous, r.name);
            previous = r.position;
            expected.replace(r.position, r.length, QByteArray(r.length, ' '));
        }
        QCOMPARE(prepared, expected);
        QVERIFY(prepared.contains("/Producer (QuorvManager 1.26.02       )"));
        QVERIFY(QpdfCheckPasses(path));

        // Nothing but the PDF block changed in the sector.
        Q7LcdConfig rest = driver.Quorv;
        rest.pdf = before.pdf;
        QCOMPARE(LayoutBytes(rest), LayoutBytes(before));
    }

    // Where the firmware redraws the graph: the curve's first y and the end of its path, the
    // first bar's width, the marker square and the four alarm lines' y.
    void recordsTheGraph()
    {
        Cq7Lcd driver(nullptr, m_settings);
        QVERIFY(Prepared(driver, CannedConfig(), QStringLiteral("graph.pdf")));
        const QByteArray f = FileBytes(m_dir.filePath(QStringLiteral("graph.pdf")));
        const PdfFieldBlock& b = driver.Quorv.pdf;
        QCOMPARE(f.mid(b.graphStartPos - 5, 21), QByteArray("\n135 404 m\n136 404 l\n"));
        QCOMPARE(f.mid(b.graphEndPos - 7, 12), QByteArray("\n734 404 l\nS"));
        QCOMPARE(quint16(b.graphX), quint16(135));
        QCOMPARE(quint16(b.graphY), quint16(92));
        QCOMPARE(quint16(b.graphHeight), quint16(312));
        QCOMPARE(quint16(b.graphColumns), quint16(60));
        QCOMPARE(f.mid(b.graphBoxPos - 8, 18), QByteArray("\n110 95 -60 10 re\n"));
        QCOMPARE(int(b.graphBoxWidth), 3);
        QCOMPARE(f.mid(b.graphTickPos - 1, 18), QByteArray("\n130 399 10 10 re\n"));
        QCOMPARE(int(b.graphTickLen), 13);
        QCOMPARE(int(b.graphTickValue), 10);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(f.mid(b.graphRowPos[k] - 5, 11), "\n135 " + QByteArray::number(403 - k) + " m\n");
            QCOMPARE(int(b.graphRowWidth[k]), 3);
            // The alarm lines are the last moves to that height before the curve.
            QVERIFY(b.graphRowPos[k] < b.graphStartPos);
        }
    }

    void unlimitedTripsLeaveTripsRemainingAlone()
    {
        Cq7Lcd driver(nullptr, m_settings);
        Q7LcdConfig config = CannedConfig();
        config.tripMax = 0xFFFF;
        QVERIFY(Prepared(driver, config, QStringLiteral("unlimited.pdf")));
        QCOMPARE(quint16(driver.Quorv.pdf.fieldPos2[3]), quint16(0x5A5A));
        QCOMPARE(int(driver.Quorv.pdf.fieldLen2[3]), 0x5A);
        for (const Recorded& r : InStreamOrder(driver.Quorv.pdf, false))
            QVERIFY2(r.length == r.placeholder.size(), r.name);
    }

    // A device name, serial or description that reads like a label, a run or a key moves no
    // recorded position: the same template with plain texts of the same lengths records the
    // very same block, and the user's text stays in the file.
    void userTextsThatLookLikePlaceholders_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("hostile");

        QTest::newRow("device name is a label") << 0 << "Battery:";
        QTest::newRow("device name is the first label") << 0 << "Trip Number:";
        QTest::newRow("device name is a run") << 0 << "xx005";
        QTest::newRow("device name splits into a label and its run") << 0 << "Trip Number:|xx3";
        QTest::newRow("serial is a label and its run") << 1 << "EH:|xx       012";
        QTest::newRow("serial is a key") << 1 << "GY0";
        QTest::newRow("serial is the alarm text") << 1 << "ALR05";
        QTest::newRow("description holds keys") << 2 << "GY0 GT1xx008 HMax.000011 ALR05";
        QTest::newRow("description holds a marker colour") << 2 << "0.99 0.99 0.991 rg";
        QTest::newRow("description holds the title's run") << 2 << "File Created at: xx005";
        QTest::newRow("description holds a labelled run") << 2 << "Status:|xx           0017";
    }

    void userTextsThatLookLikePlaceholders()
    {
        QFETCH(int, field);
        QFETCH(QString, hostile);
        const auto withText = [&](const QString& text) {
            Q7LcdConfig c = CannedConfig();
            if (field == 0)
                c.deviceName.SetText(text);
            else if (field == 1)
                c.serial.SetText(text);
            else
                c.description.SetText(text);
            return c;
        };
        // The same cells: a "|" splits a table row's text into cells.
        QString same = hostile;
        for (QChar& c : same)
            c = c == QLatin1Char('|') ? c : QLatin1Char('a');
        Cq7Lcd plain(nullptr, m_settings);
        QVERIFY(Prepared(plain, withText(same), QStringLiteral("plain.pdf")));
        Cq7Lcd tricked(nullptr, m_settings);
        QVERIFY(Prepared(tricked, withText(hostile), QStringLiteral("hostile.pdf")));
        QCOMPARE(LayoutBytes(tricked.Quorv.pdf), LayoutBytes(plain.Quorv.pdf));
        const QByteArray prepared = FileBytes(m_dir.filePath(QStringLiteral("hostile.pdf")));
        const QByteArray shown = hostile.section(QLatin1Char('|'), -1).toLatin1();
        QVERIFY2(prepared.contains(shown), shown);
    }

    // A placeholder that cannot be found fails the preparation: the sector keeps its old block
    // and the file stays as the template was written.
    void missingPlaceholderRecordsNothing_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");

        QTest::newRow("label") << QByteArray("(Battery:)") << QByteArray("(Bxttery:)");
        QTest::newRow("run") << QByteArray("(xx       012)") << QByteArray("(yy       012)");
        QTest::newRow("run longer than its string") << QByteArray("(xx005)") << QByteArray("(xx009)");
        QTest::newRow("title run") << QByteArray(": xx            017)") << QByteArray(": x             017)");
        QTest::newRow("time key") << QByteArray("(GT7xx008)") << QByteArray("(GT7yy008)");
        QTest::newRow("value key") << QByteArray("(GYC)") << QByteArray("(GYX)");
        QTest::newRow("caption") << QByteArray("(HRange......00017)") << QByteArray("(Hrange......00017)");
        QTest::newRow("marker colour") << QByteArray("0.99 0.99 0.993 rg") << QByteArray("0.98 0.99 0.993 rg");
        QTest::newRow("alarm text") << QByteArray("(ALR05)") << QByteArray("(ALX05)");
        QTest::newRow("curve") << QByteArray("\n135 404 m\n136 404 l\n") << QByteArray("\n135 404 m\n136 403 l\n");
        QTest::newRow("alarm line") << QByteArray("\n135 401 m\n") << QByteArray("\n135 301 m\n");
    }

    void missingPlaceholderRecordsNothing()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        Cq7Lcd driver(nullptr, m_settings);
        driver.Quorv = CannedConfig();
        const QString path = m_dir.filePath(QStringLiteral("broken.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.contains(from));
        bytes.replace(bytes.indexOf(from), from.size(), to);
        QVERIFY(WriteBytes(path, bytes));

        const QByteArray sector = LayoutBytes(driver.Quorv);
        QVERIFY(!driver.PreparePdfTemplate(path));
        QCOMPARE(LayoutBytes(driver.Quorv), sector);
        QCOMPARE(FileBytes(path), bytes);
    }

    void withoutSnippetsOrFileRecordsNothing()
    {
        Cq7Lcd driver(nullptr, m_settings);
        driver.Quorv = CannedConfig();
        const QString path = m_dir.filePath(QStringLiteral("nosnippets.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        const QByteArray sector = LayoutBytes(driver.Quorv);
        driver.m_pdfSnippets.clear();
        QVERIFY(!driver.PreparePdfTemplate(path));
        QCOMPARE(LayoutBytes(driver.Quorv), sector);
        QVERIFY(!driver.PreparePdfTemplate(m_dir.filePath(QStringLiteral("missing.pdf"))));
        QCOMPARE(LayoutBytes(driver.Quorv), sector);
    }

    // Labels in the interface language: accented letters come back as Latin letters with blanks
    // before their string's end, and a translation the standard fonts cannot show gives way to
    // the text as written, on both sides.
    void translatedLabels()
    {
        TestTranslator translator;
        translator.m_texts = {
            {QStringLiteral("Total Records:"), QStringLiteral("Données enregistrées:")},
            {QStringLiteral("Trip Number:"), QStringLiteral("Voyage n°:")},
            {QStringLiteral("Status:"), QStringLiteral("État:")},
            {QStringLiteral("Maximum Temperature:"), QStringLiteral("Température maximale:")},
            {QStringLiteral("Stopped by:"), QStringLiteral("停止者:")},
            {QStringLiteral("File Created at:"), QStringLiteral("Créé le:")},
            {QStringLiteral("Summary / Statistics         File Created at:"),
             QStringLiteral("Résumé / Statistiques         Créé le:")},
        };
        QCoreApplication::installTranslator(&translator);
        Cq7Lcd driver(nullptr, m_settings);
        QByteArray original;
        const bool prepared = Prepared(driver, CannedConfig(), QStringLiteral("french.pdf"), &original);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(prepared);

        const QString path = m_dir.filePath(QStringLiteral("french.pdf"));
        const QByteArray f = FileBytes(path);
        QCOMPARE(f.size(), original.size());
        QVERIFY(original.contains("(Donn\\351es enregistr\\351es:)"));
        QVERIFY(f.contains("(Donn\xE9"
                           "es enregistr\xE9"
                           "es:      )"));
        QVERIFY(f.contains("(Voyage n\\260:)"));
        QVERIFY(f.contains("(Stopped by:)"));
        // Four letters restored, the run blanked: 1 + 17 + 4 x 3 blanks.
        QVERIFY(f.contains("(R\xE9sum\xE9 \\057 Statistiques         Cr\xE9\xE9 le:" + QByteArray(30, ' ') + ")"));
        int previous = 0;
        for (const Recorded& r : InStreamOrder(driver.Quorv.pdf, true)) {
            QVERIFY2(r.length == r.placeholder.size() && r.position > previous, r.name);
            QCOMPARE(f.mid(r.position, r.length), QByteArray(r.length, ' '));
            previous = r.position;
        }
        // The title's run moved left with the letters before it.
        const qsizetype title = original.indexOf("(R\\351sum\\351");
        QCOMPARE(int(driver.Quorv.pdf.fieldPos2[1]), int(original.indexOf("xx            017", title) - 12));
        QVERIFY(QpdfCheckPasses(path));
    }

    void replacePdfText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("result");

        QTest::newRow("letter") << QByteArray("(caf\\350) Tj") << -1 << QByteArray("(caf\xE8   ) Tj");
        QTest::newRow("two in one string") << QByteArray("(\\350t\\350)") << -1 << QByteArray("(\xE8t\xE8      )");
        QTest::newRow("after the limit") << QByteArray("(a\\350) X (b\\350)") << 9
                                         << QByteArray("(a\xE8   ) X (b\\350)");
        QTest::newRow("string ends after the limit") << QByteArray("(a\\350 X b)") << 7 << QByteArray("(a\\350 X b)");
        QTest::newRow("no end of string") << QByteArray("(a\\350") << -1 << QByteArray("(a\\350");
    }

    void replacePdfText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, limit);
        QFETCH(QByteArray, result);
        QCOMPARE(ReplacePdfText(text, "\\350", "\xE8", limit), result);
    }

    void storePdfField_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");

        const QByteArray rows = "(EH:) Tj\n(+32.00) Tj\n(xx       012) Tj\n(H:) Tj\n(not set) Tj\n(xx       012) Tj\n";
        QTest::newRow("battery") << QByteArray("(Battery:) Tj\n(xx       012) Tj\n") << "Battery:" << 15 << 12;
        QTest::newRow("H after EH") << rows << "H:" << 61 << 12;
        QTest::newRow("time key") << QByteArray("BT\n(GT3xx008) Tj\n") << "GT3" << 4 << 8;
        QTest::newRow("value key") << QByteArray("(GY1) Tj\n(GY3) Tj\n") << "GY3" << 10 << 3;
        QTest::newRow("caption") << QByteArray("(HMax.000011) Tj\n") << "HMax" << 1 << 11;
        QTest::newRow("alarm text") << QByteArray("(ALR05) Tj\n") << "ALR" << 1 << 5;
        QTest::newRow("marker colour") << QByteArray("f\n0.99 0.99 0.993 rg\n") << "0.99 0.99 0.993 rg" << 2 << 18;
        QTest::newRow("label missing") << QByteArray("(Batteries:) Tj\n(xx       012) Tj\n") << "Battery:" << -1 << 0;
        QTest::newRow("run missing") << QByteArray("(Battery:) Tj\n(yy       012) Tj\n") << "Battery:" << -1 << 0;
        QTest::newRow("colour inside a string")
            << QByteArray("(0.99 0.99 0.993 rg) Tj\n") << "0.99 0.99 0.993 rg" << -1 << 0;
    }

    void storePdfField()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, tag);
        QFETCH(int, position);
        QFETCH(int, length);
        const Cq7Lcd driver(nullptr, m_settings);
        U16LE storedPosition;
        storedPosition = 0x5A5A;
        quint8 storedLength = 0x5A;
        QByteArray changed = text;
        QCOMPARE(driver.StorePdfField(changed, tag, storedPosition, storedLength, 0), position >= 0);
        if (position < 0) {
            QCOMPARE(changed, text);
            QCOMPARE(quint16(storedPosition), quint16(0x5A5A));
            QCOMPARE(int(storedLength), 0x5A);
            return;
        }
        QCOMPARE(int(storedPosition), position);
        QCOMPARE(int(storedLength), length);
        QByteArray expected = text;
        expected.replace(position, length, QByteArray(length, ' '));
        QCOMPARE(changed, expected);
    }
};

QUORV_TEST_MAIN(TstCq7LcdPdf)
#include "tst_cq7lcdpdf.moc"
} // namespace QUORV_TEST_UNIT
