// The accuracy grid of the statements of accuracy, read back from the content stream: row
// heights from the height available, the dark blue header band under white header texts, cell
// outlines, "[B]" making a cell and the rest of its row bold, Latin-1 degree and plus-minus signs.
#include "testenv.h"
#include "pdftools.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

class TstAccuracyGrid : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings = EnglishSettings();
    QList<TextTableEntry> m_table;

    bool Drawn(int height, const QStringList& rows, Content& content, int fontSize = 18)
    {
        CPdf pdf(nullptr, m_settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Statement, CPdf::FontSet::Standard);
        const int widths[] = {200, 250, 150};
        pdf.DrawAccuracyTable(50, 400, height, rows, widths, 3, fontSize);
        const QString path = m_dir.filePath(QStringLiteral("grid.pdf"));
        if (HPDF_SaveToFile(pdf.m_doc, QFile::encodeName(path).constData()) != HPDF_OK || pdf.m_libraryErrors != 0
            || !QpdfCheckPasses(path))
            return false;
        content = ReadContent(FileBytes(path));
        return true;
    }

    static QList<Rect> Rects(const Content& c, char paint)
    {
        QList<Rect> found;
        for (const Rect& r : c.rects) {
            if (r.paint == paint)
                found << r;
        }
        return found;
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    void rowsAndBand_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rowHeight");
        QTest::newRow("120 over three rows") << 120 << 40;
        QTest::newRow("80 over three rows") << 80 << 26;
    }
    void rowsAndBand()
    {
        QFETCH(int, height);
        QFETCH(int, rowHeight);
        Content c;
        QVERIFY(Drawn(height,
                      {"[B]Range\t|\t[B]Operating condition\t|\t[B]Accuracy",
                       QString("-40%1C to +80%1C\t|\t-40%1C to +80%1C\t|\t%2 0.2%1C").arg(QChar(0xB0)).arg(QChar(0xB1)),
                       "a||c"},
                      c));
        const QList<Rect> band = Rects(c, 'f');
        QCOMPARE(band.size(), 1);
        QCOMPARE(band[0].x, 50.0);
        QCOMPARE(band[0].y, 400.0);
        QCOMPARE(band[0].w, 600.0);
        QCOMPARE(band[0].h, double(-rowHeight));
        // Nine outlines, the last row's bottom at 400 - 3 row heights.
        const QList<Rect> cells = Rects(c, 'S');
        QCOMPARE(cells.size(), 9);
        QCOMPARE(cells[0].y, 400.0 - rowHeight);
        QCOMPARE(cells[1].x, 250.0);
        QCOMPARE(cells[2].w, 150.0);
        QCOMPARE(cells.last().y, 400.0 - 3.0 * rowHeight);
        QCOMPARE(cells.last().h, double(rowHeight));

        const TextRun header = c.TextsOf("Accuracy").value(0);
        QCOMPARE(header.fill, QByteArray("1 1 1"));
        QVERIFY(header.y < 400 - 9 && header.y > 400 - rowHeight);
        const QByteArray degrees = QByteArray("-40") + char(0xB0) + "C to +80" + char(0xB0) + "C";
        QCOMPARE(c.TextsOf(degrees).size(), 2);
        QCOMPARE(c.TextsOf(degrees)[0].fill, QByteArray("0 0 0"));
        QVERIFY(c.TextsOf(degrees)[0].font != header.font);
        QCOMPARE(c.TextsOf(QByteArray(1, char(0xB1)) + " 0.2" + char(0xB0) + "C").size(), 1);
        // The empty cell draws its outline and no text.
        QCOMPARE(c.TextsOf("a").size(), 1);
        QCOMPARE(c.TextsOf("").size(), 0);
    }

    void boldFromItsCellOn()
    {
        Content c;
        QVERIFY(Drawn(90, {"h1|h2|h3", "plain|[B]bold|[B]also bold [B]"}, c, 7));
        const TextRun plain = c.TextsOf("plain").value(0), bold = c.TextsOf("bold").value(0);
        QVERIFY(plain.font != bold.font);
        QCOMPARE(c.TextsOf("also bold").value(0).font, bold.font);
        QCOMPARE(c.TextsOf("h1").value(0).font, plain.font);
        QCOMPARE(bold.size, 7.0);
    }

    // Cells past the columns have no place and are left out.
    void extraCellsLeftOut()
    {
        Content c;
        QVERIFY(Drawn(60, {"a|b|c|d|e"}, c));
        QCOMPARE(c.TextsOf("d").size(), 0);
        QCOMPARE(Rects(c, 'S').size(), 3);
    }
};

QUORV_TEST_MAIN(TstAccuracyGrid)
#include "tst_accuracygrid.moc"
} // namespace QUORV_TEST_UNIT
