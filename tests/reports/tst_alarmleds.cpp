// The alarm-zone indicator of the trip reports read back from the page: the five discs' fills
// (ring or solid) for the zones reached, their labels and the verdict, in both placements.
#include "testenv.h"
#include "reportfixtures.h"
#include "../pdf/pdftools.h"

#include "pdf/cpdf.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

const QByteArray kBlue("0 0 0.9");
const QByteArray kGreen("0 0.5 0");
const QByteArray kRed("0.9 0 0");
const QByteArray kGrey("0.4 0.4 0.4");

// The fill colour of every filled path, in drawing order.
QList<QByteArray> Fills(const QByteArray& pdf)
{
    QList<QByteArray> fills;
    QByteArray fill("0 0 0");
    for (const QByteArray& raw : pdf.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.endsWith(" rg"))
            fill = line.left(line.size() - 3);
        else if (line == "f")
            fills.append(fill);
    }
    return fills;
}

} // namespace

class TstAlarmLeds : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;

    struct Drawn
    {
        QList<QByteArray> fills; // ten: outer and inner of EL, L, N, H, EH
        Content content;
    };

    Drawn Draw(int language, bool eh, bool h, bool l, bool el, bool noReading = false)
    {
        const AppSettings settings = ReportSettings(language);
        const QString path = m_dir.filePath(QStringLiteral("leds.pdf"));
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        pdf.DrawAlarmLeds(792 - 435, 612 - 40, 125, 55, eh, h, l, el, noReading);
        Drawn d;
        if (pdf.m_libraryErrors != 0 || !pdf.SaveReport(path))
            return d;
        const QByteArray bytes = FileBytes(path);
        // The logo that closing draws fills more paths after the indicator's.
        d.fills = Fills(bytes).mid(0, 10);
        d.content = ReadContent(bytes);
        return d;
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    void discs_data()
    {
        QTest::addColumn<bool>("eh");
        QTest::addColumn<bool>("h");
        QTest::addColumn<bool>("l");
        QTest::addColumn<bool>("el");
        QTest::addColumn<bool>("noReading"); // the channel holds samples and no reading
        QTest::addColumn<QList<QByteArray>>("inner"); // EL, L, N, H, EH
        QTest::addColumn<QByteArray>("verdict");
        const QByteArray el("0.99 0.99 0.995"), lo("0.99 0.99 0.994"), n("0.99 0.99 0.993"), hi("0.99 0.99 0.992"),
            eh("0.99 0.99 0.991");
        QTest::newRow("nothing reached") << false << false << false << false << false
                                         << QList<QByteArray>{el, lo, kGreen, hi, eh} << QByteArray("OK");
        QTest::newRow("only H") << false << true << false << false << false << QList<QByteArray>{el, lo, n, kRed, eh}
                                << QByteArray("ALARM");
        QTest::newRow("EH and EL") << true << false << false << true << false
                                   << QList<QByteArray>{kBlue, lo, n, hi, kRed} << QByteArray("ALARM");
        QTest::newRow("L") << false << false << true << false << false << QList<QByteArray>{el, kBlue, n, hi, eh}
                           << QByteArray("ALARM");
        // No reading is no pass: no disc solid, not even N, and no "OK".
        QTest::newRow("no reading") << false << false << false << false << true
                                    << QList<QByteArray>{el, lo, n, hi, eh} << QByteArray("NO READING");
        // The level the logger raised itself stays shown.
        QTest::newRow("no reading, H raised") << false << true << false << false << true
                                              << QList<QByteArray>{el, lo, n, kRed, eh} << QByteArray("ALARM");
    }
    void discs()
    {
        QFETCH(bool, eh);
        QFETCH(bool, h);
        QFETCH(bool, l);
        QFETCH(bool, el);
        QFETCH(bool, noReading);
        QFETCH(QList<QByteArray>, inner);
        QFETCH(QByteArray, verdict);
        const Drawn d = Draw(3, eh, h, l, el, noReading);
        const QList<QByteArray> outer{kBlue, kBlue, kGreen, kRed, kRed};
        QCOMPARE(d.fills.size(), 10);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(d.fills.at(2 * i), outer.at(i));
            QCOMPARE(d.fills.at(2 * i + 1), inner.at(i));
        }
        const QList<TextRun> shown = d.content.TextsOf(verdict);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().fill, verdict == "OK" ? kGreen : verdict == "ALARM" ? kRed : kGrey);
        // The words of no reading at half size, within the indicator.
        const double size = verdict == "NO READING" ? 16.0 : 32.0;
        QCOMPARE(shown.first().size, size);
        QCOMPARE(shown.first().y, 572.0 - 55 + 4);
        // Centred on the indicator: Courier is 0.6 of its size a character.
        QVERIFY(qAbs(shown.first().x + verdict.size() * 0.3 * size - (357 + 62)) < 0.01);
    }

    // Discs of radius 8 centred at 377 to 461, 21 apart, their labels 2r + 10 below the top.
    void labelPlaces()
    {
        const Drawn d = Draw(3, false, false, false, false);
        const QList<std::pair<QByteArray, int>> labels{{"EL", 377}, {"L", 398}, {"N", 419}, {"H", 440}, {"EH", 461}};
        for (const auto& [label, centre] : labels) {
            const QList<TextRun> runs = d.content.TextsOf(label);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().y, 546.0);
            QCOMPARE(runs.first().x, double(centre - int(label.size() * 6) / 2));
        }
    }

    // Chinese: labels 5 points right, a 28-point verdict one baseline lower, "ALARM" centred 13 right.
    void chinesePlacement()
    {
        const Drawn ok = Draw(0, false, false, false, false);
        QCOMPARE(ok.content.TextsOf("N").first().x, 419.0 - 3 + 5);
        const TextRun okText = ok.content.TextsOf("OK").first();
        QCOMPARE(okText.size, 28.0);
        QCOMPARE(okText.y, 572.0 - 55);
        QVERIFY(qAbs(okText.x - (419 - 16.8)) < 0.01);
        const TextRun alarm = Draw(0, true, false, false, false).content.TextsOf("ALARM").first();
        // 84 points wide, narrowed to the 75 the indicator leaves beside its 13-point shift.
        QVERIFY(qAbs(alarm.x - (419 + 13 - 75 / 2.0)) < 0.01);
    }
};

QUORV_TEST_MAIN(TstAlarmLeds)
#include "tst_alarmleds.moc"
} // namespace QUORV_TEST_UNIT
