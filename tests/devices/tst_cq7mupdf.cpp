// The q7Mu logger-resident PDF as the configuration writes it: the template really written by the
// PDF engine for each kind of model (one channel, humidity, the HT models with and without their
// ambient probe), checked by qpdf, and its preparation: every placeholder recorded where the
// template wrote it and blanked, page by page, in English and in the Chinese form, the file's
// size kept; a failed preparation changes nothing.
#include "testenv.h"
#include "templatepdftools.h"

#include "loggerdouble.h"

#include "devices/q7mu/cq7mu.h"
#include "devices/q7mu/q7mudecode.h"
#include "pdf/cpdf.h"
#include "pdf/texttable.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

namespace QUORV_TEST_UNIT {

using namespace TemplatePdf;

namespace {

using namespace Q7MuBit;

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
constexpr quint16 kUntouched = 0x5A5A;

enum class Kind { OneChannel, Humidity, TwoProbes, ProbeAlone };

Q7MuConfig CannedConfig(Kind kind)
{
    Q7MuConfig c = kind == Kind::TwoProbes ? LoggerDouble::Q7MuHtRecordingSector(kStart, 60, 0, true)
        : kind == Kind::ProbeAlone         ? LoggerDouble::Q7MuHtRecordingSector(kStart, 60, 0, false)
                                           : LoggerDouble::Q7MuRecordingSector(
                                       kind == Kind::Humidity ? "q7MuH" : "q7Mu", kStart, 60, 0);
    c.tripMax = 5;
    c.versionLetter = 'A';
    c.gmtCode = 0x10;
    c.intTemp.alarmEnable = 0x8F;
    c.intHum.alarmEnable = 0x83;
    c.calDue.Set(QDate::currentDate().addYears(1));
    c.serial.SetText("1M9B00010001");
    c.description.SetText("Vaccines, shelf 2 of cold room 4");
    // Old positions that a failed preparation must leave as they are.
    std::memset(BytesOf(c.pdf), 0x5A, sizeof c.pdf);
    std::memset(BytesOf(c.pdf2), 0x5A, sizeof c.pdf2);
    return c;
}

// The labelled fields a page of the kind records (fieldPos indexes): the humidity page has no
// MKT and borrows the memory of the first.
QList<int> LabelledFields(bool secondPage, Kind kind)
{
    QList<int> fields;
    for (int i = 0; i < 18; ++i) {
        const bool twoProbes = kind == Kind::TwoProbes;
        if (twoProbes && i == 12)
            continue; // no bookmarks on an HT page
        if (secondPage && kind == Kind::Humidity && (i == 11 || i == 17))
            continue;
        fields << i;
    }
    return fields;
}

} // namespace

class TstCq7MuPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings;
    QList<TextTableEntry> m_table;

    // Writes the template of the driver's configuration to path, as the configuration step does.
    bool WriteTemplate(Cq7Mu& driver, const QString& path)
    {
        LoggerRecord record;
        FillQ7MuRecord(driver.Quorv, QString(), record);
        record.m_q7Mu = &driver;
        CPdf pdf(nullptr, m_settings, m_table);
        pdf.CreateTemplateMu(&record, path);
        return pdf.m_libraryErrors == 0 && QFile::exists(path);
    }

private slots:
    void initTestCase()
    {
        m_settings = QuietSettings();
        m_settings.curveLogPdfWidth = 2;
        m_settings.curveLog2PdfWidth = 2;
    }

    // Each kind of model, in English and Chinese: its pages, each recorded field held a
    // placeholder of the template and is blank afterwards, the second page's fields lie after the
    // first page's graph, and the file is the template with exactly these runs blanked.
    void pagesRecordedAndBlanked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("pages");
        QTest::newRow("q7Mu") << int(Kind::OneChannel) << 3 << 1;
        QTest::newRow("q7MuH") << int(Kind::Humidity) << 3 << 2;
        QTest::newRow("q7MuH, Chinese") << int(Kind::Humidity) << 0 << 2;
        QTest::newRow("q7HT with its ambient probe") << int(Kind::TwoProbes) << 3 << 2;
        QTest::newRow("q7HT with its ambient probe, Chinese") << int(Kind::TwoProbes) << 0 << 2;
        QTest::newRow("q7HT, probe alone") << int(Kind::ProbeAlone) << 3 << 1;
    }
    void pagesRecordedAndBlanked()
    {
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(int, pages);
        m_settings.language = language;
        m_table.clear();
        if (language == 0)
            TextTable::BuildChineseTexts(m_table);
        const bool hex = language == 0;
        Cq7Mu driver(nullptr, m_settings);
        driver.Quorv = CannedConfig(Kind(kind));
        driver.m_stopDelayText = "030d 12h00m00s";
        const QString path = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(WriteTemplate(driver, path));
        QVERIFY(QpdfCheckPasses(path));
        QCOMPARE(PageCount(path), pages);
        const QByteArray original = FileBytes(path);
        QVERIFY(driver.PreparePdfTemplate(path));
        const QByteArray prepared = FileBytes(path);
        QCOMPARE(prepared.size(), original.size());
        QVERIFY(QpdfCheckPasses(path));

        const QByteArray start = hex ? QByteArray("xx").toHex().toUpper() : QByteArray("xx");
        const QByteArray blank = hex ? QByteArray("20") : QByteArray(" ");
        for (int page = 0; page < pages; ++page) {
            const PdfFieldBlock& block = page == 0 ? driver.Quorv.pdf : driver.Quorv.pdf2;
            QCOMPARE(quint16(block.graphHeight), quint16(page == 1 && kind == int(Kind::Humidity) ? 310 : 312));
            for (int i : LabelledFields(page == 1, Kind(kind))) {
                const int at = block.fieldPos[i];
                const QString where = QString("page %1 field %2").arg(page + 1).arg(i);
                QVERIFY2(block.fieldLen[i] > 2, qPrintable(where));
                QVERIFY2(original.mid(at, start.size()) == start, qPrintable(where));
                QVERIFY2(prepared.mid(at, blank.size() * block.fieldLen[i]) == blank.repeated(block.fieldLen[i]),
                         qPrintable(where));
                // The second page's own fields lie after the first page's graph.
                if (page == 1 && !(kind == int(Kind::Humidity) && i == 17))
                    QVERIFY2(at > driver.Quorv.pdf.graphEndPos, qPrintable(where));
            }
        }
        if (pages == 1) {
            QCOMPARE(quint16(driver.Quorv.pdf2.fieldPos[0]), kUntouched);
        } else if (kind == int(Kind::Humidity)) {
            // The humidity page shows the first page's memory; it has no MKT and eleven value keys.
            QCOMPARE(quint16(driver.Quorv.pdf2.fieldPos[17]), quint16(driver.Quorv.pdf.fieldPos[17]));
            QCOMPARE(quint16(driver.Quorv.pdf2.fieldPos[11]), kUntouched);
            QCOMPARE(quint16(driver.Quorv.pdf2.gyPos[11]), kUntouched);
        } else {
            // Both probes are temperatures: thirteen value keys and an MKT on each page.
            QVERIFY(quint16(driver.Quorv.pdf2.gyPos[12]) != kUntouched);
            QVERIFY(driver.Quorv.pdf2.fieldPos[11] > driver.Quorv.pdf.graphEndPos);
        }
    }

    // The HT pages: no bookmarks; the start and stop causes beside the stop time and the memory.
    void twoProbeRows()
    {
        m_settings.language = 3;
        m_table.clear();
        Cq7Mu driver(nullptr, m_settings);
        driver.Quorv = CannedConfig(Kind::TwoProbes);
        const QString path = m_dir.filePath(QStringLiteral("rows.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        QVERIFY(driver.PreparePdfTemplate(path));
        for (const PdfFieldBlock* block : {&driver.Quorv.pdf, &driver.Quorv.pdf2}) {
            QCOMPARE(quint16(block->fieldPos[12]), kUntouched);
            QVERIFY(block->fieldPos[2] < block->fieldPos[16]); // started by, stopped time
            QVERIFY(block->fieldPos[3] < block->fieldPos[17]); // stopped by, memory used
        }
    }

    // A template the preparation cannot read, or one without its graph markers, changes nothing.
    void failureChangesNothing()
    {
        m_settings.language = 3;
        m_table.clear();
        Cq7Mu driver(nullptr, m_settings);
        driver.Quorv = CannedConfig(Kind::Humidity);
        QVERIFY(!driver.PreparePdfTemplate(m_dir.filePath(QStringLiteral("missing.pdf"))));
        const QString path = m_dir.filePath(QStringLiteral("nomarkers.pdf"));
        QVERIFY(WriteTemplate(driver, path));
        const QByteArray written = FileBytes(path);
        driver.m_graphMarkers2.clear();
        QVERIFY(!driver.PreparePdfTemplate(path));
        QCOMPARE(FileBytes(path), written);
        QCOMPARE(quint16(driver.Quorv.pdf.fieldPos[0]), kUntouched);
    }
};

QUORV_TEST_MAIN(TstCq7MuPdf)
#include "tst_cq7mupdf.moc"
} // namespace QUORV_TEST_UNIT
