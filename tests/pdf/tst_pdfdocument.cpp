// The document object: unit text, font sets, pages, closing, and libharu's errors.
#include "testenv.h"
#include "pdftools.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;
using FontSet = CPdf::FontSet;

// Drives a CPdf directly, reaching into its pages, fonts and counters, and checks both that state
// and the file it saves. A test constructs the object from its settings, opens a document with
// BeginDocument, draws, and ends with CloseDocument, which leaves the document and page handles
// null; checks on pages and fonts therefore come before the close. The saved file is then
// validated, searched as raw bytes or read back as text. A libharu warning fails a test unless
// ignoreMessage announced it beforehand.
class TstPdfDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Stays empty: the tests here only need it to construct a CPdf.
    QList<TextTableEntry> m_table;

    // One folder serves all tests, so the data rows of a test that uses a fixed name overwrite
    // each other's file; each row has to read its file back before it ends.
    QString PathOf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Needs an open document. The order follows libharu's page modes: the font is set before any
    // text is shown, and moving and showing text are accepted only between BeginText and EndText.
    // The text starts 100 points from the left edge, y points above the bottom.
    static void WriteText(CPdf& pdf, const char* text, double y)
    {
        HPDF_Page_SetFontAndSize(pdf.m_page, pdf.m_font, 12);
        HPDF_Page_BeginText(pdf.m_page);
        HPDF_Page_MoveTextPos(pdf.m_page, 100, y);
        pdf.ShowText(pdf.m_page, QString::fromLatin1(text));
        HPDF_Page_EndText(pdf.m_page);
    }

private slots:
    // QtTest calls this before every test function and data row, and a failOnWarning pattern lasts
    // only for the current one, so it has to be set anew each time. A message expected through
    // ignoreMessage is swallowed before this pattern sees it.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    // The flag is flipped after each construction and is false when the checks run, so an object
    // that looked it up late would show °F for both.
    void unitTextIsFixedAtConstruction()
    {
        AppSettings settings = EnglishSettings();
        settings.modeCelsius = false;
        CPdf fahrenheit(nullptr, settings, m_table);
        settings.modeCelsius = true;
        CPdf celsius(nullptr, settings, m_table);
        settings.modeCelsius = false;
        QCOMPARE(fahrenheit.m_unit, QStringLiteral("°F"));
        QCOMPARE(celsius.m_unit, QStringLiteral("°C"));
        // Construction alone opens no libharu document; that is left to BeginDocument.
        QVERIFY(celsius.m_doc == nullptr);
    }

    // Every report prints the interface language's letters.
    void fontSetFollowsLanguage_data()
    {
        // The number is what AppSettings::language holds. Four Western European languages share
        // one set; the other rows each have a set of their own.
        QTest::addColumn<int>("language");
        QTest::addColumn<FontSet>("set");
        QTest::newRow("Chinese") << 0 << FontSet::Chinese;
        QTest::newRow("Danish") << 1 << FontSet::Standard;
        QTest::newRow("German") << 2 << FontSet::Standard;
        QTest::newRow("English") << 3 << FontSet::Standard;
        QTest::newRow("French") << 4 << FontSet::Standard;
        QTest::newRow("Polish") << 7 << FontSet::CentralEuropean;
        QTest::newRow("Japanese") << 9 << FontSet::Japanese;
        QTest::newRow("Vietnamese") << 11 << FontSet::Vietnamese;
    }

    // Asked on an object without an open document, as the answer is needed to choose the argument
    // of BeginDocument.
    void fontSetFollowsLanguage()
    {
        QFETCH(int, language);
        QFETCH(FontSet, set);
        AppSettings settings = EnglishSettings();
        settings.language = language;
        QCOMPARE(CPdf(nullptr, settings, m_table).LanguageFontSet(), set);
    }

    // The font names are expected slot by slot. An empty name means that the set must leave that
    // slot null; the encoding is that of the normal font only.
    void fontSetsLoadTheirFonts_data()
    {
        QTest::addColumn<FontSet>("set");
        QTest::addColumn<QByteArray>("bold");
        QTest::addColumn<QByteArray>("normal");
        QTest::addColumn<QByteArray>("italic");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("standard") << FontSet::Standard << QByteArray("Courier-Bold") << QByteArray("Courier")
                                  << QByteArray("Times-Italic") << QByteArray() << QByteArray("WinAnsiEncoding");
        // The italic slot repeats the normal font here, while the Japanese set leaves it null.
        QTest::newRow("Chinese") << FontSet::Chinese << QByteArray("SimHei") << QByteArray("SimSun")
                                 << QByteArray("SimSun") << QByteArray() << QByteArray("GBK-EUC-H");
        // libharu 2.3.0's names of the fonts our tables call "MS-Mincyo".
        QTest::newRow("Japanese") << FontSet::Japanese << QByteArray("MS-Mincho,Bold") << QByteArray("MS-Mincho")
                                  << QByteArray() << QByteArray() << QByteArray("90ms-RKSJ-H");
        // Embedded TrueType fonts: libharu names them with their style.
        QTest::newRow("Vietnamese") << FontSet::Vietnamese << QByteArray("LiberationMono-Bold,Bold")
                                    << QByteArray("LiberationMono") << QByteArray("LiberationSerif-Italic,Italic")
                                    << QByteArray() << QByteArray("UTF-8");
        // Same built-in fonts as the standard set: only the encoding tells the two apart.
        QTest::newRow("Polish") << FontSet::CentralEuropean << QByteArray("Courier-Bold") << QByteArray("Courier")
                                << QByteArray("Times-Italic") << QByteArray() << QByteArray("CP1250");
        // The one set that fills the extra slot; its italic slot stays null.
        QTest::newRow("statement") << FontSet::Statement << QByteArray("Helvetica-Bold") << QByteArray("Helvetica")
                                   << QByteArray() << QByteArray("Courier") << QByteArray("WinAnsiEncoding");
    }

    void fontSetsLoadTheirFonts()
    {
        QFETCH(FontSet, set);
        QFETCH(QByteArray, bold);
        QFETCH(QByteArray, normal);
        QFETCH(QByteArray, italic);
        QFETCH(QByteArray, extra);
        QFETCH(QByteArray, encoding);
        const AppSettings settings = EnglishSettings();
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, set);
        // Turns a null font into an empty name, so that an unfilled slot compares equal to the
        // QByteArray() of its data row.
        const auto name = [](HPDF_Font font) { return font ? QByteArray(HPDF_Font_GetFontName(font)) : QByteArray(); };
        QCOMPARE(name(pdf.m_fontBold), bold);
        QCOMPARE(name(pdf.m_font), normal);
        QCOMPARE(name(pdf.m_fontItalic), italic);
        QCOMPARE(name(pdf.m_fontExtra), extra);
        QCOMPARE(QByteArray(HPDF_Font_GetEncodingName(pdf.m_font)), encoding);
        // The sizes come with the document kind, not the font set, so they are the same for every
        // row.
        QCOMPARE(pdf.m_fontSize, 10);
        QCOMPARE(pdf.m_fontSizeSmall, 8);
        const QString path = PathOf("fonts.pdf");
        QVERIFY(pdf.CloseDocument(path));
        // The counter can still be read after the close, so it covers errors from loading the
        // fonts as well as from saving them.
        QCOMPARE(pdf.m_libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(path));
        QVERIFY(pdf.m_doc == nullptr && pdf.m_page == nullptr);
    }

    // Compression is no part of the kind: it goes to BeginDocument as an argument of its own, and
    // the statement row turns it on so that both settings are run.
    void documentKindsSetTheFontSizes_data()
    {
        QTest::addColumn<CPdf::DocumentKind>("kind");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("report") << CPdf::DocumentKind::Report << 10 << 8 << false;
        QTest::newRow("listing") << CPdf::DocumentKind::Listing << 8 << 6 << false;
        QTest::newRow("statement") << CPdf::DocumentKind::Statement << 48 << 12 << true;
    }

    void documentKindsSetTheFontSizes()
    {
        QFETCH(CPdf::DocumentKind, kind);
        QFETCH(int, title);
        QFETCH(int, row);
        QFETCH(bool, compressed);
        const AppSettings settings = EnglishSettings();
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(kind, kind == CPdf::DocumentKind::Statement ? FontSet::Statement : FontSet::Standard,
                          compressed);
        QCOMPARE(pdf.m_fontSize, title);
        QCOMPARE(pdf.m_fontSizeSmall, row);
        WriteText(pdf, "Statement of accuracy", 300);
        const QString path = PathOf("kind.pdf");
        QVERIFY(pdf.CloseDocument(path));
        QVERIFY(QpdfCheckPasses(path));
        // Uncompressed content streams can be searched as text; compressed ones cannot.
        QCOMPARE(FileBytes(path).contains("(Statement of accuracy) Tj"), !compressed);
        // The text must be extractable in both cases; this shows that a miss in the raw search
        // above means compression and not a lost text.
        QVERIFY(PdfText(path).contains(QLatin1String("Statement of accuracy")));
    }

    // Letter paper on its side in points: 11 x 72 = 792 wide, 8.5 x 72 = 612 high.
    void everyPageIsLetterLandscape()
    {
        const AppSettings settings = EnglishSettings();
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, FontSet::Chinese);
        QCOMPARE(pdf.m_pageWidth, 792);
        QCOMPARE(pdf.m_pageHeight, 612);
        HPDF_Page first = pdf.m_page;
        // The caller records the second page. The third page's handle is dropped, so that page has
        // no role in the closing.
        pdf.m_page2 = pdf.AddPage();
        pdf.AddPage();
        QCOMPARE(pdf.m_pageWidth, 792);
        QCOMPARE(pdf.m_pageHeight, 612);
        // Must still be the page that BeginDocument made, after two more were added.
        QCOMPARE(pdf.m_page1, first);
        QCOMPARE(pdf.m_pageCount, 3);
        const QString path = PathOf("pages.pdf");
        QVERIFY(pdf.CloseDocument(path));
        QVERIFY(QpdfCheckPasses(path));
        const QByteArray bytes = FileBytes(path);
        // A search of the raw bytes, so it relies on the exact spacing libharu writes in the
        // array. One box for each of the three pages.
        QCOMPARE(bytes.count("/MediaBox [ 0 0 792 612 ]"), 3);
        // The closing draws the maker's logo on the first page and on the second page.
        QCOMPARE(bytes.count("/Subtype /Link"), 2);
    }

    // A second BeginDocument without a close in between starts from nothing: one page, and none of
    // the text drawn before.
    void setUpFreesADocumentLeftOpen()
    {
        const AppSettings settings = EnglishSettings();
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, FontSet::Standard);
        pdf.m_page2 = pdf.AddPage();
        WriteText(pdf, "FIRST", 300);
        pdf.BeginDocument(CPdf::DocumentKind::Report, FontSet::Standard);
        // The closing draws on the second page when there is one, so a handle kept from the
        // abandoned document would point into pages that are gone.
        QVERIFY(pdf.m_page2 == nullptr);
        QCOMPARE(pdf.m_pageCount, 1);
        WriteText(pdf, "SECOND", 300);
        const QString path = PathOf("again.pdf");
        QVERIFY(pdf.CloseDocument(path));
        const QString text = PdfText(path);
        QVERIFY(text.contains(QLatin1String("SECOND")));
        QVERIFY(!text.contains(QLatin1String("FIRST")));
    }

    // libharu keeps an error in the document and then refuses the save; a call it rejects must
    // only be without effect.
    void rejectedCallsLeaveTheDocumentSavable()
    {
        const AppSettings settings = EnglishSettings();
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, FontSet::Standard);
        // Each ignoreMessage covers a single message, so every rejected call is announced on its
        // own. Here the red component 2 lies outside the 0 to 1 that libharu accepts; the text
        // itself is still drawn.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^libharu error")));
        pdf.DrawBoxedTable(35, 500, 300, 100, QStringLiteral("Before"), {QStringLiteral("[RGB2,0,0]too red")}, 100, 0,
                           0, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^libharu error")));
        QVERIFY(pdf.GetFont("No-Such-Font", "WinAnsiEncoding") == nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^libharu error")));
        // libharu refuses to show text on a page that is not between BeginText and EndText.
        pdf.ShowText(pdf.m_page, QStringLiteral("outside a text object"));
        // Drawn after all three errors, to show that the page still takes content.
        WriteText(pdf, "After", 300);
        const QString path = PathOf("rejected.pdf");
        QVERIFY(pdf.CloseDocument(path));
        // One error for each of the colour, the font and the misplaced text; the save adds none.
        QCOMPARE(pdf.m_libraryErrors, 3);
        QVERIFY(QpdfCheckPasses(path));
        const QString text = PdfText(path);
        for (const char* expected : {"Before", "too red", "After"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }

    // The folder does not exist, so libharu cannot open the file. CloseDocument returns false and
    // still lets go of the document: there is nothing left to save a second time.
    void saveThatFailsIsReported()
    {
        const AppSettings settings = EnglishSettings();
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, FontSet::Standard);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^libharu error")));
        QVERIFY(!pdf.CloseDocument(PathOf("no-such-folder/report.pdf")));
        QVERIFY(pdf.m_doc == nullptr);
    }
};

// The Q_OBJECT class is defined in this .cpp, so moc's output is included after it, inside the
// same namespace.
QUORV_TEST_MAIN(TstPdfDocument)
#include "tst_pdfdocument.moc"
} // namespace QUORV_TEST_UNIT
