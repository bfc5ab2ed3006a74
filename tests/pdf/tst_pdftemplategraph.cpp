// The template trend graph and alarm indicator, read back from the content stream: the logger's
// firmware and the driver's preparation find their parts by exact operator texts and positions.
#include "testenv.h"
#include "pdftools.h"

#include "app/loggerrecord.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

// The frame every template passes: x 35, top 612 - 190, width 792 - 70, height 380.
constexpr int kX = 35, kTop = 422, kWidth = 722, kHeight = 380;

// The operators of the content stream that draw straight lines: "x y m" followed by "x y l".
QList<QByteArray> LinesOf(const QByteArray& pdf)
{
    QList<QByteArray> found;
    const QList<QByteArray> lines = pdf.split('\n');
    for (const QByteArray& line : lines) {
        if (line.endsWith(" l"))
            found.append(line);
    }
    return found;
}

} // namespace

class TstPdfTemplateGraph : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;

    AppSettings Settings(int language = 3)
    {
        AppSettings s = EnglishSettings();
        s.language = language;
        s.curveLogPdfColor = QColor(255, 0, 0);
        s.curveLogPdfWidth = 1;
        s.logPdfAlarmColorHH = QColor(255, 0, 0);
        s.logPdfAlarmColorH = QColor(255, 128, 0);
        s.logPdfAlarmColorL = QColor(0, 128, 255);
        s.logPdfAlarmColorLL = QColor(0, 0, 255);
        s.logPdfAlarmWidthHH = s.logPdfAlarmWidthH = s.logPdfAlarmWidthL = s.logPdfAlarmWidthLL = 1;
        return s;
    }

    // Draws on a template page, saves without the closing's logo and returns the file; empty
    // when libharu or qpdf objected.
    template <typename Draw> QByteArray Drawn(const AppSettings& settings, Draw draw)
    {
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        draw(pdf);
        const QString path = m_dir.filePath(QStringLiteral("graph.pdf"));
        if (HPDF_SaveToFile(pdf.m_doc, QFile::encodeName(path).constData()) != HPDF_OK || pdf.m_libraryErrors != 0
            || !QpdfCheckPasses(path))
            return QByteArray();
        return FileBytes(path);
    }

    QByteArray Graph(const AppSettings& settings, int minimum, int maximum, QStringList* snippets = nullptr,
                     std::array<int, 600>* work = nullptr)
    {
        std::array<int, 600> local{};
        std::array<int, 600>& w = work ? *work : local;
        return Drawn(settings, [&](CPdf& pdf) {
            const QStringList s = pdf.DrawTemplateGraphLcd(kX, kTop, kWidth, kHeight, QStringLiteral("Description: x"),
                                                           w.data(), 600, minimum, maximum);
            if (snippets)
                *snippets = s;
        });
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    void snippetsAreTheOperatorsInTheFile()
    {
        QStringList snippets;
        std::array<int, 600> work{};
        const QByteArray pdf = Graph(Settings(), -40, 80, &snippets, &work);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(snippets,
                 (QStringList{QStringLiteral("135 404 m\n136 404 l\n"), QStringLiteral("110 95 -60 10 re\n"),
                              QStringLiteral("130 399 10 10")}));
        // Each is a whole operator sequence of its own lines, found exactly once.
        QCOMPARE(pdf.count("\n" + snippets.at(0).toLatin1()), 1);
        QCOMPARE(pdf.count("\n" + snippets.at(1).toLatin1()), 1);
        QCOMPARE(pdf.count("\n" + snippets.at(2).toLatin1() + " re\n"), 8);
        for (int value : work)
            QCOMPARE(value, 80);
    }

    void curveIsOnePathOfEqualLengthPoints()
    {
        const QByteArray pdf = Graph(Settings(), -40, 80);
        const qsizetype start = pdf.indexOf("\n135 404 m\n136 404 l\n");
        QVERIFY(start > 0);
        const qsizetype end = pdf.indexOf("\nS\n", start);
        const QList<QByteArray> points = pdf.mid(start + 1, end - start - 1).split('\n');
        QCOMPARE(points.size(), 600);
        for (int i = 1; i < 600; ++i)
            QCOMPARE(points.at(i), QByteArray::number(135 + i) + " 404 l");
    }

    void keysAndCaptionsOncePerGraph()
    {
        const QByteArray pdf = Graph(Settings(), -40, 80);
        const Content c = ReadContent(pdf);
        for (int i = 0; i <= 12; ++i) {
            const QByteArray gy = QByteArray("GY") + QByteArray::number(i, 16).toUpper();
            QCOMPARE(c.TextsOf(gy).size(), 1);
            QCOMPARE(c.TextsOf(gy).value(0).x, 115.0);
            QCOMPARE(c.TextsOf(gy).value(0).y, 90.0 + 26 * i);
            for (const char* row : {"GT", "GD"}) {
                const QByteArray key = row + QByteArray::number(i, 16).toUpper() + "xx008";
                QCOMPARE(c.TextsOf(key).size(), 1);
                // Centred on its tick: eight Courier characters of 4.8 points, left edge truncated.
                QCOMPARE(c.TextsOf(key).value(0).x, double(int(135 + 50 * i - 19.2)));
                QCOMPARE(c.TextsOf(key).value(0).y, row == QByteArray("GT") ? 77.0 : 69.0);
            }
        }
        QCOMPARE(c.TextsOf("GYD").size(), 0);
        QCOMPARE(c.TextsOf("HMax.000011").size(), 1);
        QCOMPARE(c.TextsOf("HRange......00017").size(), 1);
        QCOMPARE(c.TextsOf("HMax.000011").value(0).y, 77.0);
        QCOMPARE(c.TextsOf("HRange......00017").value(0).y, 69.0);
        const QString text = PdfText(m_dir.filePath(QStringLiteral("graph.pdf")));
        for (const char* caption : {"Time/Date (dd/mm/yy)", "#Readings", "Notes:", "Temperature °C", "Description: x"})
            QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
    }

    void histogramAndMarkers()
    {
        const Content c = ReadContent(Graph(Settings(), -40, 80));
        QList<Rect> bars, markers;
        for (const Rect& r : c.rects) {
            if (r.w == -60)
                bars.append(r);
            if (r.w == 10 && r.h == 10)
                markers.append(r);
        }
        QCOMPARE(bars.size(), 24);
        for (int j = 0; j < 24; ++j) {
            QCOMPARE(bars.at(j).x, 110.0);
            QCOMPARE(bars.at(j).y, 95.0 + 13 * j);
            QCOMPARE(bars.at(j).h, 10.0);
            QCOMPARE(bars.at(j).paint, 'f');
        }
        QCOMPARE(markers.size(), 8);
        for (const Rect& m : markers) {
            QCOMPARE(m.x, 130.0);
            QCOMPARE(m.y, 399.0);
        }
    }

    void alarmLinesBelowTheDummyValue()
    {
        AppSettings settings = Settings();
        settings.logPdfAlarmWidthL = 0;
        const QList<QByteArray> lines = LinesOf(Graph(settings, -40, 80));
        // HH, H, L, EL one point apart below 404; the level of width 0 has a line of no length.
        QVERIFY(lines.contains("735 403 l"));
        QVERIFY(lines.contains("735 402 l"));
        QVERIFY(lines.contains("135 401 l"));
        QVERIFY(!lines.contains("735 401 l"));
        QVERIFY(lines.contains("735 400 l"));
    }

    // The dummy value stays inside the plot, so every point keeps coordinate texts of the same
    // length, and a range without span (an erased sector) draws at the base line.
    void dummyHeightByRange_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("y");

        QTest::newRow("-40 to 80") << -40 << 80 << 404;
        QTest::newRow("-100 to 80") << -100 << 80 << 404;
        QTest::newRow("0 to 160") << 0 << 160 << 248;
        QTest::newRow("80 above the range") << -40 << 40 << 404;
        QTest::newRow("80 below the range") << 100 << 200 << 92;
        QTest::newRow("no span") << 20 << 20 << 92;
    }

    void dummyHeightByRange()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, y);
        QStringList snippets;
        const QByteArray pdf = Graph(Settings(), minimum, maximum, &snippets);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(snippets.value(0), QString::asprintf("135 %d m\n136 %d l\n", y, y));
        QCOMPARE(snippets.value(2), QString::asprintf("130 %d 10 10", y - 5));
        QVERIFY(pdf.contains(QString::asprintf("\n135 %d m\n", y - 1).toLatin1()));
    }

    void alarmIndicator_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("labelShift");
        QTest::addColumn<double>("alarmX");
        QTest::addColumn<double>("alarmY");
        QTest::addColumn<double>("alarmSize");

        // "ALR05" in Courier-Bold: 5 x 0.6 x size wide, centred on 419.
        QTest::newRow("English") << 3 << 0 << 371.0 << 521.0 << 32.0;
        QTest::newRow("Japanese") << 9 << 0 << 371.0 << 521.0 << 32.0;
        QTest::newRow("Chinese") << 0 << 5 << 390.0 << 520.0 << 28.0;
    }

    void alarmIndicator()
    {
        QFETCH(int, language);
        QFETCH(int, labelShift);
        QFETCH(double, alarmX);
        QFETCH(double, alarmY);
        QFETCH(double, alarmSize);
        const QByteArray pdf
            = Drawn(Settings(language), [](CPdf& pdf) { pdf.DrawAlarmLedsTemplate(792 - 435, 612 - 40, 125, 55); });
        QVERIFY(!pdf.isEmpty());

        // Left to right EL, L, N, H, EH; each lamp an outer disc of radius 8 in its zone colour
        // and an inner one of radius 6 in its marker colour, right after it.
        const int centres[] = {377, 398, 419, 440, 461};
        const char* outer[] = {"0 0 0.9", "0 0 0.9", "0 0.5 0", "0.9 0 0", "0.9 0 0"};
        const char* markers[] = {"0.995", "0.994", "0.993", "0.992", "0.991"};
        const char* labels[] = {"EL", "L", "N", "H", "EH"};
        qsizetype at = 0;
        const Content c = ReadContent(pdf);
        for (int i = 0; i < 5; ++i) {
            const QByteArray outerDisc
                = QByteArray(outer[i]) + " rg\n" + QByteArray::number(centres[i] - 8) + " 564 m\n";
            const QByteArray marker = QByteArray("\n0.99 0.99 ") + markers[i] + " rg\n";
            const QByteArray innerDisc = marker.mid(1) + QByteArray::number(centres[i] - 6) + " 564 m\n";
            const qsizetype o = pdf.indexOf(outerDisc, at);
            QVERIFY2(o > at, labels[i]);
            QCOMPARE(pdf.indexOf(marker.mid(1), o), pdf.indexOf(innerDisc, o));
            QCOMPARE(pdf.count(marker), 1);
            at = pdf.indexOf(innerDisc, o);
            const TextRun label = c.TextsOf(labels[i]).value(0);
            QCOMPARE(label.y, 546.0);
            QCOMPARE(label.x, double(centres[i] - 3 * qstrlen(labels[i]) + labelShift));
        }
        QVERIFY(pdf.indexOf("0.99 0.99 0.996 rg\n", at) > at);
        QCOMPARE(pdf.count("0.99 0.99 0.996 rg"), 1);
        const TextRun alarm = c.TextsOf("ALR05").value(0);
        QCOMPARE(alarm.x, alarmX);
        QCOMPARE(alarm.y, alarmY);
        QCOMPARE(alarm.size, alarmSize);
        QCOMPARE(alarm.fill, QByteArray("0.99 0.99 0.996"));
    }
};

QUORV_TEST_MAIN(TstPdfTemplateGraph)
#include "tst_pdftemplategraph.moc"
} // namespace QUORV_TEST_UNIT
