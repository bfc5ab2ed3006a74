// The q7LcdMu logger-resident PDF as the configuration writes it: the template really written by
// the PDF engine (one page, two pages with humidity, the light curve), checked by qpdf, and its
// preparation: every placeholder of both pages recorded where the template wrote it and blanked,
// in English and in the Chinese form whose strings are hexadecimal, the file's size kept.
#include "testenv.h"
#include "templatepdftools.h"

#include "loggerdouble.h"

#include "devices/q7lcdmu/cq7lcdmu.h"
#include "pdf/cpdf.h"
#include "pdf/texttable.h"

#include <QProcess>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

using namespace TemplatePdf;

namespace {

using namespace Q7LcdMuBit;

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));

Q7LcdMuConfig CannedConfig(quint8 channels, const QString& model = "q7LcdMuH")
{
    Q7LcdMuConfig c = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 0);
    c.maxTrip = 5;
    c.version = 0x0605;
    c.versionLetter = 'A';
    c.gmtCode = 0x10;
    c.intTemp.alarmEnable = 0x8F;
    c.intHum.alarmEnable = 0x83;
    c.intLight.rangeHigh = 240;
    c.calDue.Set(QDate::currentDate().addYears(1));
    c.strDeviceSerial.SetText("LM9B00010001");
    c.strDeviceDescription.SetText("Vaccines, shelf 2 of cold room 4");
    // Old positions that a failed preparation must leave as they are.
    std::memset(BytesOf(c.pdf), 0x5A, sizeof c.pdf);
    std::memset(BytesOf(c.pdf2), 0x5A, sizeof c.pdf2);
    return c;
}

QList<Recorded> InStreamOrder(const PdfFieldBlock& b, bool humidityPage, bool limitedTrips)
{
    return TemplatePdf::InStreamOrder(b, {limitedTrips, humidityPage, ":"});
}

// What a placeholder looks like in the file: as is, or for a string of the Chinese font set
// (not a colour operator) in hexadecimal.
QByteArray InFile(const Recorded& r, bool hex)
{
    return hex && !r.placeholder.startsWith("0.99") ? r.placeholder.toHex().toUpper() : r.placeholder;
}

QByteArray Blanks(const Recorded& r, bool hex)
{
    return hex && !r.placeholder.startsWith("0.99") ? QByteArray("20").repeated(r.length) : QByteArray(r.length, ' ');
}

} // namespace

class TstCq7LcdMuPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings;
    QList<TextTableEntry> m_table;

    // Writes the template of the driver's configuration to path, as the configuration step does.
    bool WriteTemplate(Cq7LcdMu& driver, const QString& path)
    {
        LoggerRecord record;
        FillQ7LcdMuRecord(driver.Quorv, QString(), record);
        record.m_q7LcdMu = &driver;
        CPdf pdf(nullptr, m_settings, m_table);
        pdf.CreateTemplateLcdMu(&record, path);
        return pdf.m_libraryErrors == 0 && QFile::exists(path);
    }

    // Prepares a fresh template of config; the template as written goes to original.
    bool Prepared(Cq7LcdMu& driver, const Q7LcdMuConfig& config, const QString& name, QByteArray* original = nullptr)
    {
        driver.Quorv = config;
        const QString path = m_dir.filePath(name);
        if (!WriteTemplate(driver, path) || !QpdfCheckPasses(path))
            return false;
        if (original)
            *original = FileBytes(path);
        return driver.PreparePdfTemplate(path);
    }

private slots:
    void initTestCase()
    {
        m_settings = QuietSettings();
        m_settings.curveLogPdfWidth = 2;
        m_settings.curveLog2PdfWidth = 2;
    }

    // Both pages' placeholders, in English and in the Chinese form: each recorded range held its
    // placeholder in the order drawn, and the prepared file is the template with the producer
    // replaced and exactly these ranges blanked.
    void twoPagesRecordedAndBlanked_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<bool>("limitedTrips");
        QTest::newRow("English") << 3 << false << true;
        QTest::newRow("Chinese") << 0 << true << true;
        QTest::newRow("English, unlimited trips") << 3 << false << false;
    }
    void twoPagesRecordedAndBlanked()
    {
        QFETCH(int, language);
        QFETCH(bool, hex);
        QFETCH(bool, limitedTrips);
        m_settings.language = language;
        m_table.clear();
        if (language == 0)
            TextTable::BuildChineseTexts(m_table);
        Cq7LcdMu driver(nullptr, m_settings);
        Q7LcdMuConfig before = CannedConfig(0x04);
        if (!limitedTrips)
            before.maxTrip = Q7LcdMuConfig::UnlimitedTrips;
        driver.m_stopDelayText = "030d 12h00m00s";
        QByteArray original;
        const QString name = QStringLiteral("two-%1.pdf").arg(QTest::currentDataTag());
        QVERIFY(Prepared(driver, before, name, &original));
        const QString path = m_dir.filePath(name);
        QCOMPARE(PageCount(path), 2);
        const QByteArray prepared = FileBytes(path);
        QCOMPARE(prepared.size(), original.size());

        QByteArray expected = original;
        CPdf::ReplaceProducer(expected);
        int previous = 0;
        for (bool humidityPage : {false, true}) {
            const PdfFieldBlock& block = humidityPage ? driver.Quorv.pdf2 : driver.Quorv.pdf;
            for (const Recorded& r : InStreamOrder(block, humidityPage, limitedTrips)) {
                const QByteArray at = InFile(r, hex);
                QCOMPARE(original.mid(r.position, at.size()), at);
                QVERIFY2(r.position > previous, r.name);
                previous = r.position;
                expected.replace(r.position, at.size(), Blanks(r, hex));
            }
        }
        QCOMPARE(prepared, expected);
        QVERIFY(QpdfCheckPasses(path));
        // The humidity page keeps the memory field of the first.
        QCOMPARE(quint16(driver.Quorv.pdf2.fieldPos[17]), quint16(driver.Quorv.pdf.fieldPos[17]));
        if (!limitedTrips) {
            QCOMPARE(quint16(driver.Quorv.pdf.fieldPos2[3]), quint16(0x5A5A));
            QCOMPARE(quint16(driver.Quorv.pdf2.fieldPos2[3]), quint16(0x5A5A));
        }
        // The humidity page has eleven value keys: GYB and GYC keep their old positions.
        QCOMPARE(quint16(driver.Quorv.pdf2.gyPos[11]), quint16(0x5A5A));
    }

    // Where the firmware redraws each graph: the temperature curve at the top of its plot, the
    // humidity curve at 100 %, their first bars, marker squares and alarm lines.
    void graphsRecorded()
    {
        m_settings.language = 3;
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(Prepared(driver, CannedConfig(0x04), QStringLiteral("graphs.pdf")));
        const QByteArray f = FileBytes(m_dir.filePath(QStringLiteral("graphs.pdf")));
        const PdfFieldBlock& one = driver.Quorv.pdf;
        const PdfFieldBlock& two = driver.Quorv.pdf2;
        QCOMPARE(f.mid(one.graphStartPos - 5, 21), QByteArray("\n135 404 m\n136 404 l\n"));
        QCOMPARE(f.mid(one.graphEndPos - 7, 12), QByteArray("\n734 404 l\nS"));
        QCOMPARE(quint16(one.graphY), quint16(92));
        QCOMPARE(quint16(one.graphHeight), quint16(312));
        QCOMPARE(f.mid(one.graphBoxPos - 8, 18), QByteArray("\n110 95 -60 10 re\n"));
        QCOMPARE(f.mid(one.graphTickPos - 1, 18), QByteArray("\n130 399 10 10 re\n"));
        QCOMPARE(f.mid(two.graphStartPos - 5, 21), QByteArray("\n135 402 m\n136 402 l\n"));
        QCOMPARE(quint16(two.graphY), quint16(92));
        QCOMPARE(quint16(two.graphHeight), quint16(310));
        QCOMPARE(f.mid(two.graphBoxPos - 8, 18), QByteArray("\n110 95 -60 12 re\n"));
        QCOMPARE(f.mid(two.graphTickPos - 1, 18), QByteArray("\n130 397 10 10 re\n"));
        QVERIFY(two.graphStartPos > one.graphEndPos);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(f.mid(one.graphRowPos[k] - 5, 11), "\n135 " + QByteArray::number(403 - k) + " m\n");
            QCOMPARE(f.mid(two.graphRowPos[k] - 5, 11), "\n135 " + QByteArray::number(401 - k) + " m\n");
            QVERIFY(two.graphRowPos[k] > one.graphEndPos && two.graphRowPos[k] < two.graphStartPos);
        }
    }

    // A light logger has one page; its light curve, drawn before the temperature curve, goes into
    // the second block and the temperature page's alarm lines lie before both curves.
    void lightCurve()
    {
        m_settings.language = 3;
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(Prepared(driver, CannedConfig(0x09, "q7LcdMuL"), QStringLiteral("light.pdf")));
        const QString path = m_dir.filePath(QStringLiteral("light.pdf"));
        QCOMPARE(PageCount(path), 1);
        const QByteArray f = FileBytes(path);
        const PdfFieldBlock& one = driver.Quorv.pdf;
        const PdfFieldBlock& two = driver.Quorv.pdf2;
        QCOMPARE(f.mid(two.graphStartPos - 5, 21), QByteArray("\n135 402 m\n136 402 l\n"));
        QCOMPARE(quint16(two.graphHeight), quint16(310));
        QCOMPARE(f.mid(one.graphStartPos - 5, 21), QByteArray("\n135 404 m\n136 404 l\n"));
        QVERIFY(one.graphStartPos > two.graphEndPos);
        for (int k = 0; k < 4; ++k)
            QVERIFY(one.graphRowPos[k] < two.graphStartPos);
        // Only the curve's fields of the second block are set.
        QCOMPARE(quint16(two.fieldPos[0]), quint16(0x5A5A));
    }

    // Without a second channel the bytes from 672 are the calibration table and stay as they are.
    void temperatureOnly()
    {
        m_settings.language = 3;
        Cq7LcdMu driver(nullptr, m_settings);
        const Q7LcdMuConfig before = CannedConfig(0x01, "q7LcdMu");
        QVERIFY(Prepared(driver, before, QStringLiteral("one.pdf")));
        QCOMPARE(PageCount(m_dir.filePath(QStringLiteral("one.pdf"))), 1);
        QCOMPARE(LayoutBytes(driver.Quorv.pdf2), LayoutBytes(before.pdf2));
        Q7LcdMuConfig rest = driver.Quorv;
        rest.pdf = before.pdf;
        QCOMPARE(LayoutBytes(rest), LayoutBytes(before));
    }

    // The value axis of each channel's PDF graph: recorded extremes, the manual range, the
    // configured range of an empty recording or of a "Full" PDF range, in °C and °F.
    void graphAxis_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QList<int>>("axis"); // min, max, step
        QTest::newRow("temperature, recorded") << 0 << true << 3 << false << false << QList<int>{15, 27, 1};
        QTest::newRow("temperature, recorded in °F") << 0 << false << 3 << false << false << QList<int>{64, 76, 1};
        QTest::newRow("temperature, manual") << 0 << true << 3 << false << true << QList<int>{-30, 30, 5};
        QTest::newRow("temperature, nothing recorded") << 0 << true << 0 << false << true << QList<int>{-40, 80, 10};
        QTest::newRow("temperature, full range") << 0 << true << 3 << true << false << QList<int>{-40, 80, 10};
        QTest::newRow("humidity, recorded") << 1 << true << 3 << false << false << QList<int>{36, 66, 3};
        QTest::newRow("humidity, manual wide") << 1 << true << 3 << false << true << QList<int>{10, 91, 8};
        QTest::newRow("humidity, nothing recorded") << 1 << false << 0 << false << false << QList<int>{0, 100, 10};
    }
    void graphAxis()
    {
        QFETCH(int, channel);
        QFETCH(bool, celsius);
        QFETCH(int, records);
        QFETCH(bool, full);
        QFETCH(bool, manual);
        QFETCH(QList<int>, axis);
        m_settings.modeCelsius = celsius;
        Cq7LcdMu driver(nullptr, m_settings);
        driver.Quorv = CannedConfig(0x04);
        driver.Quorv.nbRec = quint16(2 * records);
        driver.Quorv.intTemp.rangeLow = -40;
        driver.Quorv.intTemp.rangeHigh = 80;
        driver.Quorv.intTemp.minValue = 1837;
        driver.Quorv.intTemp.maxValue = 2402;
        driver.Quorv.intHum.rangeLow = 0;
        driver.Quorv.intHum.rangeHigh = 100;
        driver.Quorv.intHum.minValue = 4050;
        driver.Quorv.intHum.maxValue = 6230;
        SetBit(driver.Quorv.status[1], PdfRangeFull, full);
        driver.m_pdfManualRange1 = driver.m_pdfManualRange2 = manual;
        driver.m_pdfRangeMin1 = -27.5;
        driver.m_pdfRangeMax1 = 26.0;
        driver.m_pdfRangeMin2 = 10.2;
        driver.m_pdfRangeMax2 = 90.7;
        driver.GraphAxisRange(channel);
        m_settings.modeCelsius = true;
        QCOMPARE((QList<int>{driver.m_axisMin, driver.m_axisMax, driver.m_axisStep}), axis);
    }

    // The footer's degree and plus-minus signs in the Chinese form's code page: they read back as
    // written instead of swallowing the letter after them.
    void chineseFooterSigns()
    {
        m_settings.language = 0;
        TextTable::BuildChineseTexts(m_table);
        Cq7LcdMu driver(nullptr, m_settings);
        driver.Quorv = CannedConfig(0x01, "q7LcdMu");
        const QString path = m_dir.filePath(QStringLiteral("footer.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        // Poppler gives the double-byte font's Latin letters as their full-width forms.
        const QString shown = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        QVERIFY2(shown.contains(QStringLiteral("accuracy of ±0.2°C from -40°C to +80°C")), qPrintable(shown));
        m_table.clear();
    }

    // A template the preparation cannot read, or one without its graph markers, changes nothing.
    void failureChangesNothing()
    {
        m_settings.language = 3;
        Cq7LcdMu driver(nullptr, m_settings);
        driver.Quorv = CannedConfig(0x04);
        QVERIFY(!driver.PreparePdfTemplate(m_dir.filePath(QStringLiteral("missing.pdf"))));
        const QString path = m_dir.filePath(QStringLiteral("nomarkers.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        const QByteArray written = FileBytes(path);
        driver.m_graphMarkers2.clear();
        QVERIFY(!driver.PreparePdfTemplate(path));
        QCOMPARE(FileBytes(path), written);
        QCOMPARE(quint16(driver.Quorv.pdf.fieldPos[0]), quint16(0x5A5A));
    }
};

QUORV_TEST_MAIN(TstCq7LcdMuPdf)
#include "tst_cq7lcdmupdf.moc"
} // namespace QUORV_TEST_UNIT
