// Text output in the code page of each font set: the bytes, and what a reader gets back.
#include "testenv.h"
#include "pdftools.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;
using FontSet = CPdf::FontSet;

// The tables are built once in initTestCase and then just read; the data functions may index into
// them because QTest runs initTestCase first. nativeText checks the encoding alone,
// textsReachThePage the saved file with its fonts, and vietnameseMarksArePrinted the rendered
// pixels.
class TstPdfText : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings = EnglishSettings();
    QList<TextTableEntry> m_chinese;
    QList<TextTableEntry> m_japanese;

    // Returns a reference, so the empty table for the other font sets is static and outlives the
    // call.
    const QList<TextTableEntry>& TableFor(FontSet set) const
    {
        static const QList<TextTableEntry> none;
        return set == FontSet::Chinese ? m_chinese : set == FontSet::Japanese ? m_japanese : none;
    }

private slots:
    void initTestCase()
    {
        TextTable::BuildChineseTexts(m_chinese);
        TextTable::BuildJapaneseTexts(m_japanese);
    }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    void nativeText_data()
    {
        QTest::addColumn<FontSet>("set");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        // The number of blanks belongs to the text: these 31, and the 28 in summaryJp, have to
        // match the table row whose text the expected bytes are taken from.
        const QString summaryCn = QStringLiteral("总结/统计") + QString(31, QLatin1Char(' ')) + QStringLiteral("文件创建于:");
        const QString summaryJp =
            QStringLiteral("概要 / 統計データ") + QString(28, QLatin1Char(' ')) + QStringLiteral("ファイル生成日時:");

        // The colon and the blank after the label become the full-width colon A3 BA, and the value
        // follows without a gap. The byte literals are split where a following letter such as F or
        // C would be read as part of the hexadecimal escape.
        QTest::newRow("cn description and value")
            << FontSet::Chinese << "描述: Freezer 2" << QByteArray("\xC3\xE8\xCA\xF6\xA3\xBA" "Freezer 2");
        // The value goes through the code page too: é becomes the pair A8 A6. Its Latin-1 byte E9
        // would be taken by a GBK reader as the first half of a two-byte character.
        QTest::newRow("cn value in the code page, not in Latin-1 bytes")
            << FontSet::Chinese << "描述: Café 冷庫"
            << QByteArray("\xC3\xE8\xCA\xF6\xA3\xBA" "Caf\xA8\xA6 \xC0\xE4\x8E\xEC");
        QTest::newRow("cn value without a blank")
            << FontSet::Chinese << "描述:Kühl" << QByteArray("\xC3\xE8\xCA\xF6\xA3\xBA" "K\xA8\xB9hl");
        QTest::newRow("cn summary keeps its placeholder run")
            << FontSet::Chinese << summaryCn + QStringLiteral(" xx            017")
            << m_chinese.at(28).text + QByteArray("xx            017");
        // There is no colon after the label, so it is not split off: the blank and the rest stay
        // as they are.
        QTest::newRow("cn text beginning with a label kept whole")
            << FontSet::Chinese << "序列号 LS8A" << QByteArray("\xD0\xF2\xC1\xD0\xBA\xC5 LS8A");
        // A single character that is also a table row must not be cut off the front of a longer
        // word; the Japanese "High" row checks the same for a Latin letter.
        QTest::newRow("cn name beginning with a one-letter row")
            << FontSet::Chinese << "高明" << QByteArray("\xB8\xDF\xC3\xF7");
        QTest::newRow("cn label without its colon")
            << FontSet::Chinese << "序列号:" << QByteArray("\xD0\xF2\xC1\xD0\xBA\xC5");
        // The degree sign becomes the pair A1 E3 and still stands between the number and the C.
        QTest::newRow("cn degree moves to the end")
            << FontSet::Chinese << "+25.00°C" << QByteArray("+25.00\xA1\xE3" "C");
        QTest::newRow("cn Fahrenheit") << FontSet::Chinese << "-4.0°F" << QByteArray("-4.0\xA1\xE3" "F");
        QTest::newRow("cn placeholder byte for byte") << FontSet::Chinese << "xxxxxxxxxx010" << QByteArray("xxxxxxxxxx010");
        QTest::newRow("cn unknown text as Latin-1") << FontSet::Chinese << "q7LcdMu" << QByteArray("q7LcdMu");

        QTest::newRow("jp degree") << FontSet::Japanese << "+25.00°C" << QByteArray("+25.00\x81\x8B" "C");
        QTest::newRow("jp summer time")
            << FontSet::Japanese << "GMT:+9 サマータイム" << QByteArray("GMT:+9 \x83\x54\x83\x7D\x81\x5B\x83\x5E\x83\x43\x83\x80");
        QTest::newRow("jp time zone without summer time") << FontSet::Japanese << "GMT:+9" << QByteArray("GMT:+9");
        QTest::newRow("jp one-letter row") << FontSet::Japanese << "H" << QByteArray("H");
        QTest::newRow("jp word beginning with a one-letter row") << FontSet::Japanese << "High" << QByteArray("High");
        // ü has no place in the Japanese code page and becomes "?", while 中 beside it is encoded
        // as 92 86. The blank after the colon is dropped, the one inside the value kept.
        QTest::newRow("jp value without its letter")
            << FontSet::Japanese << "概要: Kühl 中" << QByteArray("\x8A\x54\x97\x76\x3A" "K?hl \x92\x86");
        QTest::newRow("jp unit inside the text")
            << FontSet::Japanese << "温度 (°C)" << QByteArray("\x89\xB7\x93\x78 (\x81\x8B" "C)");
        QTest::newRow("jp model name not looked up") << FontSet::Japanese << "LM123456" << QByteArray("LM123456");
        QTest::newRow("jp serial not looked up") << FontSet::Japanese << "LS8A0001" << QByteArray("LS8A0001");
        QTest::newRow("jp summary keeps its value")
            << FontSet::Japanese << summaryJp + QStringLiteral(" 01/02/24 10:00:00")
            << m_japanese.at(27).text + QByteArray("01/02/24 10:00:00");
        QTest::newRow("jp description") << FontSet::Japanese << "概要: Truck" << QByteArray("\x8A\x54\x97\x76\x3A" "Truck");
        QTest::newRow("jp label") << FontSet::Japanese << "停止" << QByteArray("\x92\xE2\x8E\x7E");

        QTest::newRow("standard Latin-1 degree") << FontSet::Standard << "Temperature °C" << QByteArray("Temperature \xB0" "C");
        QTest::newRow("standard outside Latin-1") << FontSet::Standard << "設備 x" << QByteArray("?? x");

        // œ and € lie between 80 and 9F, where WinAnsi has printable characters and Latin-1 has
        // control codes, so a plain Latin-1 conversion would lose them.
        QTest::newRow("standard WinAnsi letters beyond Latin-1")
            << FontSet::Standard << "cœur 5 €" << QByteArray("c\x9Cur 5 \x80");

        QTest::newRow("pl letters in code page 1250")
            << FontSet::CentralEuropean << "Zażółć gęślą jaźń" << QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
        QTest::newRow("pl degree") << FontSet::CentralEuropean << "+5.0°C" << QByteArray("+5.0\xB0" "C");
        QTest::newRow("pl no such letter") << FontSet::CentralEuropean << "ệ設" << QByteArray("??");

        QTest::newRow("vn letters as UTF-8")
            << FontSet::Vietnamese << "Nhiệt độ" << QByteArray("Nhi\xE1\xBB\x87t \xC4\x91\xE1\xBB\x99");
        QTest::newRow("vn degree") << FontSet::Vietnamese << "+5.0°C" << QByteArray("+5.0\xC2\xB0" "C");
        QTest::newRow("vn placeholder") << FontSet::Vietnamese << "xx005" << QByteArray("xx005");
    }

    void nativeText()
    {
        QFETCH(FontSet, set);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        CPdf pdf(nullptr, m_settings, TableFor(set));
        // BeginDocument comes before NativeText because it is given the font set that decides the
        // encoding. The document is neither drawn on nor saved.
        pdf.BeginDocument(CPdf::DocumentKind::Report, set);
        // Compared as spaced hexadecimal so that a mismatch prints the differing bytes legibly.
        QCOMPARE(pdf.NativeText(text).toHex(' '), bytes.toHex(' '));
    }

    // The fonts and the code pages together: what pdftotext reads from the saved page.
    void textsReachThePage_data()
    {
        QTest::addColumn<FontSet>("set");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QByteArray>("stored");

        // The read column differs from texts where the encoding changes the text: the colon comes
        // back full-width and without the blank. The stored column is the hexadecimal string in
        // the file, C3E8CAF6A3BA for the label and then the ASCII codes of "Freezer 2".
        QTest::newRow("Chinese") << FontSet::Chinese
                                 << QStringList{QStringLiteral("描述: Freezer 2"), QStringLiteral("+25.00°C"),
                                                QStringLiteral("设备名称")}
                                 << QStringList{QStringLiteral("描述：Freezer 2"), QStringLiteral("+25.00°C"), QStringLiteral("设备名称")}
                                 << QByteArray("<C3E8CAF6A3BA467265657A65722032>");
        QTest::newRow("Japanese") << FontSet::Japanese
                                  << QStringList{QStringLiteral("停止"), QStringLiteral("GMT:+9 サマータイム"),
                                                 QStringLiteral("温度(°C)")}
                                  << QStringList{QStringLiteral("停止"), QStringLiteral("GMT:+9 サマータイム"),
                                                 QStringLiteral("温度(°C)")}
                                  << QByteArray("<92E28E7E>");
        // Vietnamese letters carry two marks that no standard font shows: the page embeds its font.
        const QString vietnamese = QStringLiteral("Nhiệt độ +5.0°C ẩm ướt Ở Ữ Đ");
        QTest::newRow("Vietnamese") << FontSet::Vietnamese << QStringList{vietnamese, QStringLiteral("Ngày giờ")}
                                    << QStringList{vietnamese, QStringLiteral("Ngày giờ")} << QByteArray("/FontFile2");
        const QString polish = QStringLiteral("Zażółć gęślą jaźń ĄĘŁŃÓŚŹŻĆ");
        // /lslash is the glyph name of ł; finding it shows that the font's encoding in the file
        // names the Polish letters.
        QTest::newRow("Polish") << FontSet::CentralEuropean << QStringList{polish} << QStringList{polish}
                                << QByteArray("/lslash");
        // é and ° are stored as octal escapes: E9 is 351 and B0 is 260.
        QTest::newRow("standard") << FontSet::Standard << QStringList{QStringLiteral("Température °C")}
                                  << QStringList{QStringLiteral("Température °C")}
                                  << QByteArray("(Temp\\351rature \\260C)");
    }

    void textsReachThePage()
    {
        QFETCH(FontSet, set);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, read);
        QFETCH(QByteArray, stored);
        const QString path = m_dir.filePath(QStringLiteral("text.pdf"));
        CPdf pdf(nullptr, m_settings, TableFor(set));
        pdf.BeginDocument(CPdf::DocumentKind::Report, set);
        HPDF_Page_SetFontAndSize(pdf.m_page, pdf.m_font, 12);
        for (int i = 0; i < texts.size(); ++i) {
            HPDF_Page_BeginText(pdf.m_page);
            // BeginText resets the text position, so each offset counts from the page origin: the
            // third text, i = 2, stands at y 440.
            HPDF_Page_MoveTextPos(pdf.m_page, 100, 500 - 30 * i);
            pdf.ShowText(pdf.m_page, texts.at(i));
            HPDF_Page_EndText(pdf.m_page);
        }
        // Saved before the error count is read, so errors counted while saving are included.
        QVERIFY(pdf.CloseDocument(path));
        QCOMPARE(pdf.m_libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(path));
        QVERIFY(FileBytes(path).contains(stored));
        // Compatibility forms: poppler reads the CID fonts' Latin letters as full-width forms and
        // gives Vietnamese letters decomposed.
        const QString shown = PdfText(path).normalized(QString::NormalizationForm_KC);
        for (const QString& expected : read) {
            const QString normalized = expected.normalized(QString::NormalizationForm_KC);
            QVERIFY2(shown.contains(normalized), qPrintable(normalized + QStringLiteral(" in ") + shown));
        }
    }

    // The Vietnamese letters with two marks print both: each is drawn beside its bare letter
    // and must leave more ink (an embedded font that builds them from other glyphs loses the
    // marks and prints the bare letter).
    void vietnameseMarksArePrinted()
    {
        const QStringList letters{QStringLiteral("ấ"), QStringLiteral("ế"), QStringLiteral("ố"), QStringLiteral("ắ"),
                                  QStringLiteral("ứ"), QStringLiteral("ờ"), QStringLiteral("ộ")};
        const QStringList bare{"a", "e", "o", "a", "u", "o", "o"};
        const QString path = m_dir.filePath(QStringLiteral("marks.pdf"));
        const QList<TextTableEntry> noTable;
        CPdf pdf(nullptr, m_settings, noTable);
        pdf.BeginDocument(CPdf::DocumentKind::Report, FontSet::Vietnamese);
        HPDF_Page_SetFontAndSize(pdf.m_page, pdf.m_font, 40);
        for (int i = 0; i < letters.size(); ++i) {
            for (const auto& [text, x] : {std::pair{letters.at(i), 100}, std::pair{bare.at(i), 300}}) {
                HPDF_Page_BeginText(pdf.m_page);
                HPDF_Page_MoveTextPos(pdf.m_page, x, 560 - 70 * i);
                pdf.ShowText(pdf.m_page, text);
                HPDF_Page_EndText(pdf.m_page);
            }
        }
        QVERIFY(pdf.CloseDocument(path));
        const QImage page = RenderFirstPage(path, m_dir.path());
        QVERIFY(!page.isNull());
        // Counts the pixels darker than mid-grey in a box 150 wide and 70 high. The box has to lie
        // inside the image, as pixel() needs valid coordinates.
        const auto ink = [&page](int left, int top) {
            int dark = 0;
            for (int y = top; y < top + 70; ++y) {
                for (int x = left; x < left + 150; ++x)
                    dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
            }
            return dark;
        };
        for (int i = 0; i < letters.size(); ++i) {
            // PDF y runs up from the bottom, image rows down from the top, and the sum needs one
            // pixel per point. The box reaches from 55 rows above the baseline to 15 below: in an
            // image 842 high, i = 0 gives 227 to 297 with the baseline at 282. Boxes are 70 apart
            // like the lines, so neighbours do not overlap.
            const int top = page.height() - (560 - 70 * i) - 55;
            // Each box starts 10 to the left of its letter; this one ends at 90 + 150 = 240,
            // before the bare letter's box at 290.
            const int marked = ink(90, top);
            const int plain = ink(290, top);
            // The marked letter needs over a fifth more dark pixels than the bare one: with 200
            // for the bare letter, 241 pass and 240 do not.
            QVERIFY2(marked > plain + plain / 5,
                     qPrintable(letters.at(i) + QStringLiteral(": %1 against %2").arg(marked).arg(plain)));
        }
    }
};

QUORV_TEST_MAIN(TstPdfText)
#include "tst_pdftext.moc"
} // namespace QUORV_TEST_UNIT
