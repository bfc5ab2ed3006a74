// The drawing primitives, read back from the content stream of real documents.
#include "testenv.h"
#include "pdftools.h"
#include "textboxes.h"

#include "app/loggerrecord.h"

#include <QDir>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

// Calls the drawing primitives on a fresh document, saves it and compares the text runs,
// rectangles and line segments read back from the file, in points from the bottom left corner.
// Every test but the last hands a lambda to Drawn, which opens, saves and parses the document; by
// the time the checks run only the parsed content and, if asked for, the file's bytes remain. Bold
// is told by comparing a run's font with that of a run known to be bold or normal. The last test
// saves through CloseDocument and looks at rendered pixels.
class TstPdfDraw : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the tests and not reset between them: the curve colour and width that
    // boxLoggerLegend sets stay in force for the tests after it.
    AppSettings m_settings = EnglishSettings();
    QList<TextTableEntry> m_table;

    // Draws on a report page (sizes 10 and 8), saves it without the closing's logo, which would
    // add texts of its own, and reads the content back; false when libharu or qpdf objected.
    template <typename Draw>
    bool Drawn(Draw draw, Content& content, QByteArray* file = nullptr,
               CPdf::DocumentKind kind = CPdf::DocumentKind::Report, CPdf::FontSet set = CPdf::FontSet::Standard)
    {
        // A new document for each call, so drawings of one test or data row cannot reach the next;
        // only the settings are shared.
        CPdf pdf(nullptr, m_settings, m_table);
        pdf.BeginDocument(kind, set);
        draw(pdf);
        const QString path = m_dir.filePath(QStringLiteral("draw.pdf"));
        // The order matters: the save comes first, the counter then covers errors from drawing and
        // saving alike, and qpdf needs the written file. On failure content and file keep what
        // they held, so callers wrap the call in QVERIFY.
        if (HPDF_SaveToFile(pdf.m_doc, QFile::encodeName(path).constData()) != HPDF_OK || pdf.m_libraryErrors != 0
            || !QpdfCheckPasses(path))
            return false;
        // BeginDocument was called without its compression argument. Some tests search these bytes
        // for drawing operators, which works only while the streams are uncompressed.
        const QByteArray bytes = FileBytes(path);
        if (file)
            *file = bytes;
        content = ReadContent(bytes);
        return true;
    }

private slots:
    // Set again before each test and data row, because QtTest drops the pattern afterwards. No
    // test of this class expects a libharu warning, so one is enough to fail.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    // The box has its top left corner at (35, 500) and reaches down to 500 - 100 = 400. The last
    // four numbers are column widths; a width of 0 moves the next column nowhere.
    void boxedTablePlacesTitleRowsAndRules()
    {
        Content c;
        QVERIFY(Drawn([](CPdf& pdf) {
            pdf.DrawBoxedTable(35, 500, 300, 100, QStringLiteral("Specification"),
                               {QStringLiteral("a | b"), QStringLiteral("c"), QString(), QStringLiteral("d")}, 100, 0,
                               50, 0);
        }, c));
        const TextRun title = c.TextsOf("Specification").value(0);
        // Texts start 4 points right of their column's edge: 35 + 4. The baseline lies 9 points
        // below the box's top, inside the title bar.
        QCOMPARE(title.x, 39.0);
        QCOMPARE(title.y, 491.0);
        QCOMPARE(title.size, 10.0);
        // Rows 8 points apart from 500 - 2 x 10 + 2; an empty row still takes its line.
        QCOMPARE(c.TextsOf("a").value(0).y, 482.0);
        // Second column: 35 + 100 + 4.
        QCOMPARE(c.TextsOf("b").value(0).x, 139.0);
        QCOMPARE(c.TextsOf("c").value(0).y, 474.0);
        // Fourth row, counting the empty third: 482 - 3 x 8 = 458.
        QCOMPARE(c.TextsOf("d").value(0).y, 458.0);
        QCOMPARE(c.TextsOf("a").value(0).size, 8.0);
        QVERIFY(c.TextsOf("a").value(0).font != title.font);

        bool titleBar = false, frame = false;
        for (const Rect& r : c.rects) {
            // The bar is one point higher than the title's size and hangs from the top of the box:
            // 500 - 11 = 489. The frame is given by its lower left corner.
            titleBar = titleBar || (r.paint == 'f' && r.x == 35 && r.y == 489 && r.w == 300 && r.h == 11);
            frame = frame || (r.paint == 'S' && r.x == 35 && r.y == 400 && r.w == 300 && r.h == 100);
        }
        QVERIFY(titleBar);
        QVERIFY(frame);
        // The widths 100, 0, 50, 0 add up to edges at 135, 135, 185 and 185. A set is used because
        // a zero width can give the same x twice; what counts is where lines stand, not how many
        // are drawn.
        QSet<double> ruleX;
        for (const Segment& s : c.lines) {
            QCOMPARE(s.y1, 489.0);
            QCOMPARE(s.y2, 400.0);
            ruleX.insert(s.x1);
        }
        QCOMPARE(ruleX, (QSet<double>{135, 185}));
    }

    // Without a title the bar goes, but the layout does not move up: the rules still begin at 489,
    // where the bar would have ended, and not at the box's top.
    void boxedTableWithoutTitleHasNoBarButKeepsRules()
    {
        Content c;
        QVERIFY(Drawn([](CPdf& pdf) {
            pdf.DrawBoxedTable(35, 500, 300, 100, QString(), {QStringLiteral("a|b|c|d|e|f")}, 100, 0, 0, 0);
        }, c));
        for (const Rect& r : c.rects)
            QVERIFY2(r.paint != 'f', "no title bar");
        QVERIFY(!c.lines.isEmpty());
        for (const Segment& s : c.lines) {
            QCOMPARE(s.x1, 135.0);
            QCOMPARE(s.y1, 489.0);
        }
        // Cells after the fourth column all start at the last offset.
        for (const char* cell : {"b", "c", "d", "e", "f"})
            QCOMPARE(c.TextsOf(cell).value(0).x, 139.0);
    }

    // Each row names the cell by the bytes it must leave in the content stream, so markup that
    // should have been consumed shows up as a cell that is not found. "x[R]y" has to come out as
    // "xy", while "x[B]y" has to keep its brackets.
    void boxedTableMarkup_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QByteArray>("fill");

        QTest::newRow("red and bold") << "[R][B]42" << QByteArray("42") << true << QByteArray("1 0 0");
        // The same row text is used three times, each time looking at another cell: bold begins at
        // b and holds for c, and a before it stays plain.
        QTest::newRow("plain before bold") << "a|[B]b|c" << QByteArray("a") << false << QByteArray("0 0 0");
        QTest::newRow("bold cell") << "a|[B]b|c" << QByteArray("b") << true << QByteArray("0 0 0");
        QTest::newRow("bold to the end of the row") << "a|[B]b|c" << QByteArray("c") << true << QByteArray("0 0 0");
        QTest::newRow("colour") << "[RGB0,0,1]cold" << QByteArray("cold") << false << QByteArray("0 0 1");
        QTest::newRow("bold keeps a colour") << "[B][RGB0,0.5,0]x" << QByteArray("x") << true << QByteArray("0 0.5 0");
        QTest::newRow("inner red only removed") << "x[R]y" << QByteArray("xy") << false << QByteArray("0 0 0");
        QTest::newRow("inner bold is text") << "a|x[B]y" << QByteArray("x[B]y") << false << QByteArray("0 0 0");
        QTest::newRow("colour without bracket is text") << "[RGB1,0,0 hot" << QByteArray("[RGB1,0,0 hot") << false
                                                        << QByteArray("0 0 0");
    }

    void boxedTableMarkup()
    {
        QFETCH(QString, row);
        QFETCH(QByteArray, cell);
        QFETCH(bool, bold);
        QFETCH(QByteArray, fill);
        Content c;
        QVERIFY(Drawn([&](CPdf& pdf) {
            pdf.DrawBoxedTable(35, 500, 700, 100, QStringLiteral("T"), {row}, 100, 100, 100, 100);
        }, c));
        // The title is always bold, which makes its font the yardstick for the cells.
        const QByteArray boldFont = c.TextsOf("T").value(0).font;
        const QList<TextRun> runs = c.TextsOf(cell);
        // Exactly one run: a cell split in two or printed with its markup would not match.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().font == boldFont, bold);
        QCOMPARE(runs.first().fill, fill);
    }

    // A label longer than its column (a long translation) and a value longer than the box are
    // narrowed to their room, as a reader sees them: each ends before the next column's line or
    // the box's edge; a text that fits keeps its width. A template's cells stay as placed, for
    // the firmware that writes over them.
    void boxedTableNarrowsTextsLongerThanTheirCells_data()
    {
        // The kind travels as an int and is cast back where the document is opened.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("narrowed");
        QTest::newRow("report") << int(CPdf::DocumentKind::Report) << true;
        QTest::newRow("template") << int(CPdf::DocumentKind::Template) << false;
    }
    void boxedTableNarrowsTextsLongerThanTheirCells()
    {
        QFETCH(int, kind);
        QFETCH(bool, narrowed);
        QByteArray file;
        Content c;
        // The box spans 35 to 250 with the column line at 135. At 4.8 points a letter the 31
        // letters of the first label need 148.8 points and would end near 188; the 35 letters of
        // the long value need 168 and, from 139, would end near 307.
        QVERIFY(Drawn([](CPdf& pdf) {
            pdf.DrawBoxedTable(35, 500, 215, 100, QStringLiteral("T"),
                               {QStringLiteral("Srednia temperatura kinetyczna:|+8.80"),
                                QStringLiteral("Typ:|Jednorazowy rejestrator temperatury"),
                                QStringLiteral("Stan:|Zatrzymany")},
                               100, 0, 0, 0);
        }, c, &file, CPdf::DocumentKind(kind)));
        const QString path = m_dir.filePath(QStringLiteral("narrowed.pdf"));
        QVERIFY(QuorvTest::WriteTestFile(path, file));
        const QString boxes = QString::fromUtf8(
            RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}).out);
        // Gives the left and right edge of the first word with exactly this text, or -1 for both
        // when it is not on the page. For a text of several words the last one is asked for, since
        // its right edge is where the text ends.
        const auto word = [&](const QString& text) {
            static const QRegularExpression line(
                QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
            for (const QRegularExpressionMatch& m : line.globalMatch(boxes)) {
                if (m.captured(3) == text)
                    return qMakePair(m.captured(1).toDouble(), m.captured(2).toDouble());
            }
            return qMakePair(-1.0, -1.0);
        };
        // Comes first because a missing word's -1 would pass the comparison with 135 below.
        QVERIFY2(word("kinetyczna:").second > 0, qPrintable(boxes));
        QCOMPARE(word("kinetyczna:").second <= 135.0, narrowed); // the column line at 35 + 100
        // The value keeps its column: narrowing the label does not pull it to the left.
        QVERIFY(word("+8.80").first >= 135.0);
        QCOMPARE(word("temperatury").second <= 250.0, narrowed); // the box's edge at 35 + 215
        // "Zatrzymany" fits: 10 letters of 4.8 points.
        QVERIFY(qAbs(word("Zatrzymany").second - word("Zatrzymany").first - 48.0) < 1.0);
    }

    // However long a translation, the title and the cells of a boxed table and of a listing's
    // column box end inside their box and their column: narrowed, and past the narrowest made
    // smaller; each word still reads.
    void textsOfAnyLengthEndInTheirBoxes_data()
    {
        // The same text is drawn as a title, as a label and as a column heading, so one row covers
        // three rooms of different width.
        QTest::addColumn<QString>("text");
        QTest::newRow("fits") << QStringLiteral("Typ:");
        QTest::newRow("a third too long") << QStringLiteral("Srednia temperatura kinetyczna:");
        QTest::newRow("three times too long")
            << QStringLiteral("Thời gian nằm trong giới hạn cho phép của nhiệt độ bảo quản:");
    }
    void textsOfAnyLengthEndInTheirBoxes()
    {
        QFETCH(QString, text);
        QByteArray file;
        Content c;
        // The Vietnamese set is encoded in UTF-8 and so can print the accented letters of the
        // longest text.
        QVERIFY(Drawn([&](CPdf& pdf) {
            pdf.DrawBoxedTable(35, 500, 215, 100, text, {text + QStringLiteral("|+8.80")}, 100, 0, 0, 0);
            // The heading's second cell gets the text, in a column only 50 points wide. The widths
            // 25 + 50 + 75 + 28 fill the 178 points of the box.
            pdf.DrawDataColumn(300, 500, 178, 100, QStringLiteral("#|") + text + QStringLiteral("|Time|T°C"),
                               {QStringLiteral("00001|000 00:00:00|01/03/2026 08:00:00|+5.00|\t000000")}, 25, 50,
                               75, 28, 0);
        }, c, &file, CPdf::DocumentKind::Report, CPdf::FontSet::Vietnamese));
        const QString path = m_dir.filePath(QStringLiteral("fitted.pdf"));
        QVERIFY(QuorvTest::WriteTestFile(path, file));
        // Overruns also returns an entry when it finds no pages or when the word and content page
        // counts differ, so a file that cannot be read does not pass as one without overruns.
        const QStringList overruns = Overruns(path, m_dir.path());
        QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join('\n')));
        const QString read = ReadText(path);
        // Three copies: box title, row label and column heading. The text is brought to
        // normalization form KC first, so that letters composed in different ways compare equal.
        QCOMPARE(read.count(text.normalized(QString::NormalizationForm_KC)), 3);
    }

    void dataColumnColours_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QByteArray>("fill");

        // A cell that starts with a tab is not printed: its six hex digits colour the value before
        // it, FF0000 giving "1 0 0".
        const QStringList one{QStringLiteral("a|b|c|+5.00|\tFF0000")};
        QTest::newRow("value in its colour") << one << QByteArray("+5.00") << false << QByteArray("1 0 0");
        QTest::newRow("other cells black") << one << QByteArray("c") << false << QByteArray("0 0 0");
        // With two values each is followed by its own colour cell, and neither colour may reach
        // the other value.
        const QStringList two{QStringLiteral("i|e|d|+5.00|\t0000FF|55.0|\tFF0000")};
        QTest::newRow("first of two values") << two << QByteArray("+5.00") << false << QByteArray("0 0 1");
        QTest::newRow("second of two values") << two << QByteArray("55.0") << false << QByteArray("1 0 0");
        // The arrows around a row mark it as a bookmark: they make its cells bold and are
        // themselves taken out. The colour cell has no tab here and is still not taken for a
        // value's text.
        const QStringList bookmark{QStringLiteral("7|--> 00:10:00|d|+5.00 <--|000000")};
        QTest::newRow("bookmark row bold") << bookmark << QByteArray("00:10:00") << true << QByteArray("0 0 0");
        QTest::newRow("bookmark arrows gone") << bookmark << QByteArray("+5.00") << true << QByteArray("0 0 0");
        // The first row sets the colour to 0, 1, 0. The second gives only "FF": red becomes 1,
        // while green and blue cannot be read and keep 1 and 0 from the row before, hence "1 1 0".
        const QStringList carried{QStringLiteral("a|b|c|1|\t00FF00"), QStringLiteral("a|b|c|2|\tFF")};
        QTest::newRow("unreadable components carried over") << carried << QByteArray("2") << false
                                                            << QByteArray("1 1 0");
        QTest::newRow("red markup wins") << QStringList{QStringLiteral("a|b|c|[R]9|\t0000FF")} << QByteArray("9")
                                         << false << QByteArray("1 0 0");
    }

    void dataColumnColours()
    {
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, cell);
        QFETCH(bool, bold);
        QFETCH(QByteArray, fill);
        Content c;
        QVERIFY(Drawn([&](CPdf& pdf) {
            pdf.DrawDataColumn(35, 500, 300, 100, QStringLiteral("T"), rows, 20, 60, 80, 60, DeviceTypeQ7Lcd);
        }, c));
        // The bold title again serves as the measure for the cell's font.
        const QByteArray boldFont = c.TextsOf("T").value(0).font;
        const QList<TextRun> runs = c.TextsOf(cell);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().font == boldFont, bold);
        QCOMPARE(runs.first().fill, fill);
        QVERIFY(c.TextsOf("-->").isEmpty());
        // Looks at every run on the page, not only the cell of this data row: an arrow or a tab
        // left in a neighbouring cell fails too.
        for (const TextRun& t : c.texts)
            QVERIFY2(!t.bytes.contains("-->") && !t.bytes.contains("<--") && !t.bytes.contains('\t'), t.bytes);
    }

    void dataColumnRgbLayout()
    {
        // The middle column has no width, so the cells on both sides of it start at the same x.
        const int widths[] = {50, 0, 30};
        Content c;
        QVERIFY(Drawn([&](CPdf& pdf) {
            pdf.DrawDataColumnRgb(35, 500, 100, QStringLiteral("##Plain"),
                                  {QStringLiteral("a|b|c|d"), QStringLiteral("[B]e|f|[RGB1,0,0]   g|h"),
                                   QStringLiteral("[B]i|[RGB0,0,1]j|[B]k|\u00e9")},
                                  widths, 3, 0);
        }, c));
        // One "#" is taken off the title and the second is printed. The title then appears in the
        // normal font at the row size 8, not in bold at 10.
        const TextRun title = c.TextsOf("#Plain").value(0);
        QCOMPARE(title.x, 39.0);
        QCOMPARE(title.y, 493.0);
        QCOMPARE(title.size, 8.0);
        const QByteArray normal = c.TextsOf("a").value(0).font;
        QCOMPARE(title.font, normal);
        // 35 + 50 + 4 = 89; the zero width leaves the third cell there too, and the fourth follows
        // at 89 + 30 = 119.
        QCOMPARE(c.TextsOf("b").value(0).x, 89.0);
        QCOMPARE(c.TextsOf("c").value(0).x, 89.0);
        QCOMPARE(c.TextsOf("d").value(0).x, 119.0);
        // The call takes no box width: the bar is as wide as the columns together, 50 + 0 + 30 =
        // 80. It is 9 points high, one more than the title's size.
        bool bar = false;
        for (const Rect& r : c.rects)
            bar = bar || (r.paint == 'f' && r.y == 491 && r.h == 9 && r.w == 80);
        QVERIFY(bar);

        QVERIFY(c.TextsOf("e").value(0).font != normal);
        QVERIFY(c.TextsOf("f").value(0).font != normal);
        // The coloured cell ends the bold run, loses up to three spaces and keeps its colour.
        QCOMPARE(c.TextsOf("g").value(0).font, normal);
        QCOMPARE(c.TextsOf("g").value(0).fill, QByteArray("1 0 0"));
        // A plain cell after a coloured one goes back to black, unlike the bold cell checked next.
        QCOMPARE(c.TextsOf("h").value(0).fill, QByteArray("0 0 0"));
        // A bold cell after a coloured one keeps that colour; cells go out as Latin-1.
        QCOMPARE(c.TextsOf("k").value(0).fill, QByteArray("0 0 1"));
        QVERIFY(c.TextsOf("k").value(0).font != normal);
        QCOMPARE(c.TextsOf("\xe9").size(), 1);
    }

    // The first three rows differ only in the language of the title: the legend must depend on the
    // device type and on the graph frame, not on words in the title.
    void boxLoggerLegend_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("graph");
        QTest::addColumn<bool>("legend");
        QTest::newRow("box logger graph") << int(DeviceTypeORik) << "Description: Truck 4" << true << true;
        QTest::newRow("box logger graph, German") << int(DeviceTypeORik) << "Beschreibung: LKW 4" << true << true;
        QTest::newRow("box logger graph, Japanese") << int(DeviceTypeORik) << "説明: トラック 4" << true << true;
        QTest::newRow("box logger table") << int(DeviceTypeORik) << "Specification" << false << false;
        QTest::newRow("other logger graph") << int(DeviceTypeQ7Lcd) << "Description: Truck 4" << true << false;
    }

    void boxLoggerLegend()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, title);
        QFETCH(bool, graph);
        QFETCH(bool, legend);
        // Three different components, so that a swapped order would show in the colour operator
        // looked for at the end.
        m_settings.curveLogPdfColor = QColor(255, 0, 128);
        m_settings.curveLogPdfWidth = 2;
        QByteArray file;
        Content c;
        QVERIFY(Drawn([&](CPdf& pdf) {
            // Only the graph frame is told the device type; the boxed table has no such argument
            // and must come out without a legend.
            if (graph)
                pdf.DrawGraphFrame(35, 500, 700, 300, title, deviceType);
            else
                pdf.DrawBoxedTable(35, 500, 700, 300, title, {}, 0, 0, 0, 0);
        }, c, &file));
        QCOMPARE(c.TextsOf("Internal:").size(), legend ? 1 : 0);
        QCOMPARE(c.TextsOf("External:").size(), legend ? 1 : 0);
        if (!legend)
            return;
        // The frame reaches from 35 to 735, so the two labels begin 250 and 100 points before its
        // right edge.
        QCOMPARE(c.TextsOf("Internal:").value(0).x, 485.0);
        QCOMPARE(c.TextsOf("External:").value(0).x, 635.0);
        QCOMPARE(c.TextsOf("External:").value(0).y, 491.0);
        bool first = false;
        for (const Segment& s : c.lines)
            first = first || (s.x1 == 545 && s.x2 == 585 && s.y1 == 495 && s.y2 == 495);
        QVERIFY(first);
        // 255 -> 1, 128 -> 0.5 (whole hundredths)
        QVERIFY(file.contains("1 0 0.5 RG\n2 w\n"));
    }

    // BeginDocument makes the first page and the lambda adds two, hence "(p.3)". The number's
    // size, 7, is its own and not one of the document's sizes 10 and 8.
    void pageNumberCountsPages()
    {
        Content c;
        QVERIFY(Drawn([](CPdf& pdf) {
            pdf.AddPage();
            pdf.AddPage();
            pdf.DrawPageNumber();
        }, c));
        const TextRun number = c.TextsOf("(p.3)").value(0);
        QCOMPARE(number.x, 735.0);
        QCOMPARE(number.y, 12.0);
        QCOMPARE(number.size, 7.0);
    }

    void makerLogoLinksItsArea()
    {
        QByteArray file;
        Content c;
        QVERIFY(Drawn([](CPdf& pdf) { pdf.DrawLogo(35, pdf.m_pageHeight - 40, 85, 60, false); }, c, &file));
        QVERIFY(file.contains("/URI (https:\\057\\057quorv.com)")); // "/" is written escaped
        // The link is larger than the logo, whose top left corner is (35, 612 - 40 = 572): 10
        // points more at the left, right and top, 35 + 85 + 10 = 130 and 572 + 10 = 582, and 30
        // more below, 572 - 60 - 30 = 482.
        QVERIFY(file.contains("/Rect [ 25 482 130 582 ]"));
        QVERIFY(file.contains("/Border [ 0 0 0 ]"));
        QVERIFY(PdfText(m_dir.filePath(QStringLiteral("draw.pdf"))).contains(QLatin1String("quorv.com")));
    }

    // Temporary files are sent to an empty folder made for this test, so a copy that is left
    // behind can be seen at the end. The variable has to be set before the drawing.
    void partnerLogoIsThePictureWithItsLink()
    {
        QTemporaryDir temp;
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        QByteArray file;
        Content c;
        QVERIFY(Drawn([](CPdf& pdf) { pdf.DrawCustomerLogo(35, pdf.m_pageHeight - 40); }, c, &file));
        qunsetenv("TMPDIR");
        QFile picture(QString::fromLatin1(CPdf::PartnerLogoResource));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        // The resource's bytes must stand in the PDF unchanged, which shows that the picture is
        // embedded as it is and not encoded anew.
        QVERIFY(file.contains(picture.readAll()));
        QVERIFY(file.contains("/Subtype /Image"));
        // This link fits its picture without a margin: 80 points wide and 60 high, hanging from
        // 572.
        QVERIFY(file.contains("/Rect [ 35 512 115 572 ]"));
        QVERIFY2(QDir(temp.path()).isEmpty(), "the picture's temporary copy is removed");
    }

    // What a reader sees: the logo's red disc, the grey title bar, a black frame on white.
    void renderedPageReadsCleanly()
    {
        const QString path = m_dir.filePath(QStringLiteral("render.pdf"));
        CPdf pdf(nullptr, m_settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        pdf.DrawBoxedTable(35, 480, 350, 120, QStringLiteral("Specification & Settings"),
                           {QStringLiteral("Device Name:|q7Lcd"), QStringLiteral("Serial:|LS8A0001"),
                            QStringLiteral("[R][B]Calibration Due:|[R][B]01/01/2025"),
                            QStringLiteral("Temp. Range:|[RGB0,0,1]-30.00 to +70.00 \u00b0C")},
                           140, 0, 0, 0);
        pdf.DrawDataColumn(420, 480, 330, 120, QStringLiteral("Elapsed"),
                           {QStringLiteral("1|    00:00:00|01/02/24 10:00|+21.50|\t000000"),
                            QStringLiteral("2|--> 00:10:00|01/02/24 10:10|+26.00 <--|\tFF0000")},
                           30, 90, 110, 60, DeviceTypeQ7Lcd);
        pdf.DrawPageNumber();
        // Closed the regular way and not through Drawn, because the closing draws the logo that
        // the text and pixel checks look for.
        QVERIFY(pdf.CloseDocument(path));
        QCOMPARE(pdf.m_libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(path));
        const QString text = PdfText(path);
        for (const char* expected : {"Specification & Settings", "LS8A0001", "01/01/2025", "-30.00 to +70.00 °C",
                                     "00:10:00", "+26.00", "(p.1)", "quorv.com"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        const QImage page = RenderFirstPage(path, m_dir.path());
        // One pixel for each point; the coordinates used below rely on it.
        QCOMPARE(page.size(), QSize(792, 612));
        // Takes PDF coordinates: heights count from the bottom of the page, image rows from the
        // top, so y 562 is row 50.
        const auto at = [&](int x, int y) { return page.pixelColor(x, 612 - y); };
        // A spot below both tables, which end at 480 - 120 = 360.
        QCOMPARE(at(600, 300), QColor(Qt::white));
        const QColor disc = at(116 + 11, 562); // the red ring around the disc's white centre (116, 562)
        QVERIFY2(disc.red() > 150 && disc.green() < 80 && disc.blue() < 80, qPrintable(disc.name()));
        // The bar covers the heights 469 to 480. The title's 24 letters of 6 points end near 183,
        // so x 300 meets only the bar's grey; the upper bound of 250 keeps white paper from
        // passing.
        const QColor bar = at(300, 475); // inside the title bar, right of the title
        QVERIFY2(bar.red() > 200 && bar.red() < 250 && bar.red() == bar.blue(), qPrintable(bar.name()));
    }
};

QUORV_TEST_MAIN(TstPdfDraw)
#include "tst_pdfdraw.moc"
} // namespace QUORV_TEST_UNIT
