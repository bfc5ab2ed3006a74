// The producer rewrite of saved reports, on files libharu really wrote.
#include "testenv.h"
#include "pdftools.h"

#include "app/loggerrecord.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

// Saves a one-page report through CPdf, runs PatchProducer on it, compares the bytes before and
// after, and lets qpdf and pdfinfo read the result. A plain text file must pass through unchanged,
// while a missing path and places that refuse the write must give false and keep what was there.
// The cases share one temporary directory, so each uses a file name of its own there.
class TstPdfFinish : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings = EnglishSettings();
    QList<TextTableEntry> m_table;

    // A one-page report with a listing column titled "Elapsed" and a lower-case "elapsed".
    bool WriteReport(const QString& path, CPdf::Logo logo)
    {
        CPdf pdf(nullptr, m_settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        pdf.DrawDataColumn(35, 400, 300, 100, QStringLiteral("Elapsed"),
                           {QStringLiteral("1|    00:00:00|time elapsed|+21.50|\t000000")}, 20, 70, 90, 60,
                           DeviceTypeQ7Lcd);
        // The error count is read after CloseDocument, so errors raised while closing and saving
        // fail the report too.
        return pdf.CloseDocument(path, logo) && pdf.m_libraryErrors == 0;
    }

private slots:
    // Qt Test forgets the pattern when a test function ends, so it is set in init(), which runs
    // before each one, and not once in initTestCase().
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    void rewritesProducerAndTitleInPlace()
    {
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(WriteReport(path, CPdf::Logo::Maker));
        const QByteArray before = FileBytes(path);
        // Without this, the later check that the library name is gone would also pass on a file
        // that never held it.
        QCOMPARE(before.count("/Producer (Haru Free PDF Library " HPDF_VERSION_TEXT ")"), 1);

        QVERIFY(CPdf::PatchProducer(path));
        const QByteArray after = FileBytes(path);
        // A PDF's cross-reference table stores byte offsets, so one byte more or less would shift
        // the objects behind the change.
        QCOMPARE(after.size(), before.size());
        QVERIFY(!after.contains("Haru Free PDF Library"));
        // Seven spaces pad the 20 characters to 27: the 22 of the library name with its blank,
        // plus a five-character version.
        QVERIFY(after.contains("/Producer (QuorvManager 1.26.02       )"));
        // Nothing else moved: the rewrite is exactly the two same-length replacements.
        QByteArray expected = before;
        expected.replace("Haru Free PDF Library " HPDF_VERSION_TEXT, "QuorvManager 1.26.02       ");
        expected.replace("(Elapsed)", "(ELAPSED)");
        QCOMPARE(after, expected);
        // A reader opens it without repairing the cross-reference table.
        QVERIFY(QpdfCheckPasses(path));
        const QString text = PdfText(path);
        QVERIFY(text.contains(QLatin1String("ELAPSED")));
        // The lower-case word in the listing row must survive; the replacement is case-sensitive.
        QVERIFY(text.contains(QLatin1String("time elapsed")));
        const ToolResult info = RunTool(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.out.contains("Producer:        QuorvManager 1.26.02"), info.out);
    }

    void keepsThePartnerPictureBytes()
    {
        const QString path = m_dir.filePath(QStringLiteral("box.pdf"));
        QVERIFY(WriteReport(path, CPdf::Logo::Partner));
        QFile picture(QString::fromLatin1(CPdf::PartnerLogoResource));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray jpeg = picture.readAll();
        // contains() is true for an empty array, so an empty picture would make the checks below
        // pass without testing anything.
        QVERIFY(!jpeg.isEmpty());
        QVERIFY(FileBytes(path).contains(jpeg));
        QVERIFY(CPdf::PatchProducer(path));
        QVERIFY(FileBytes(path).contains(jpeg));
        QVERIFY(QpdfCheckPasses(path));
    }

    void leavesTheFileReadableForOthers()
    {
        const QString path = m_dir.filePath(QStringLiteral("private.pdf"));
        QVERIFY(WriteReport(path, CPdf::Logo::Maker));
        // Starts from owner-only access, so the read right for others found below can come only
        // from PatchProducer.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(CPdf::PatchProducer(path));
        const QFile::Permissions p = QFile::permissions(path);
        QVERIFY(p & QFile::ReadOwner && p & QFile::WriteOwner && p & QFile::ReadOther);
        QVERIFY(!(p & QFile::WriteOther));
    }

    void fileWithoutTheTextsIsWrittenBackUnchanged()
    {
        const QString path = m_dir.filePath(QStringLiteral("plain.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Near misses: the word in lower case, and the library name without "/Producer (" in
        // front.
        f.write("elapsed, Haru Free PDF Library 2.2.0");
        f.close();
        QVERIFY(CPdf::PatchProducer(path));
        QCOMPARE(FileBytes(path), QByteArray("elapsed, Haru Free PDF Library 2.2.0"));
    }

    void missingFileFails()
    {
        const QString path = m_dir.filePath(QStringLiteral("missing.pdf"));
        QVERIFY(!CPdf::PatchProducer(path));
        QVERIFY(!QFile::exists(path));
    }

    // /proc refuses new files even to root, so the rewrite cannot be written there.
    void unwritableFileFailsAndStays()
    {
        const QString path = QStringLiteral("/proc/version");
        const QByteArray before = FileBytes(path);
        // Comparing an empty result with itself would prove nothing, so the case is skipped.
        if (before.isEmpty())
            QSKIP("no /proc on this system");
        QVERIFY(!CPdf::PatchProducer(path));
        QCOMPARE(FileBytes(path), before);
    }

    // The rewrite meets a full disk: the report stays as libharu wrote it.
    void fullDiskKeepsTheReport()
    {
        QuorvTest::FullDisk disk(QStringLiteral("report.pdf"), "%PDF-1.3 Elapsed\n%%EOF\n");
        if (!disk.IsMounted())
            QSKIP("needs the right to mount a small file system");
        QVERIFY(!CPdf::PatchProducer(disk.FilePath()));
        QVERIFY(disk.OldFileKept());
    }
};

// The moc output is included after the class because Q_OBJECT stands in a .cpp file.
QUORV_TEST_MAIN(TstPdfFinish)
#include "tst_pdffinish.moc"
} // namespace QUORV_TEST_UNIT
