// The native text table and its hexadecimal and Latin-1 conversions.
#include "testenv.h"

#include "pdf/texttable.h"

#include <QFile>
#include <QStringEncoder>
#include <QXmlStreamReader>

namespace QUORV_TEST_UNIT {

namespace {

// The translations of the PDF writer's texts (context CPdf) in a language's .ts file.
QStringList PdfTranslations(const QString& language)
{
    // QUORV_TS_DIR has to be a string literal, since it is joined to the next literal at compile
    // time. The language "cn" then gives QuorvManager_cn.ts in that folder. A file that does not
    // open yields an empty list, which reportTextsShowWhole refuses, so a wrong path cannot pass
    // as a run with nothing to check.
    QFile file(QUORV_TS_DIR "/QuorvManager_" + language + ".ts");
    QStringList translations;
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString context;
    // atEnd() is also true after a parse error, so a damaged file ends the loop and the texts read
    // up to that point are returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // In a .ts file the name element of a context comes before its messages, so the last name
        // read tells which context a translation belongs to. readElementText() also consumes the
        // closing tag, and the next readNext() goes on behind it.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"translation" && context == QLatin1String("CPdf"))
            translations << xml.readElementText();
    }
    return translations;
}

} // namespace

// Checks the tables from three sides: fixed rows at fixed positions, the native bytes against an
// encoder, and the lookups, whose result depends on the order of the rows. Chinese() and
// Japanese() build a new table at each call, so no test sees what another did to one.
class TstTextTable : public QObject
{
    Q_OBJECT

    static QList<TextTableEntry> Chinese()
    {
        QList<TextTableEntry> table;
        TextTable::BuildChineseTexts(table);
        return table;
    }

    static QList<TextTableEntry> Japanese()
    {
        QList<TextTableEntry> table;
        TextTable::BuildJapaneseTexts(table);
        return table;
    }

private slots:
    void tablesHaveTheirRowsInOrder()
    {
        const QList<TextTableEntry> chinese = Chinese();
        const QList<TextTableEntry> japanese = Japanese();
        // The counts fail when a row is added or dropped. nativeTextIsTheKeyInTheCodePage depends
        // on the same totals and has to change with them.
        QCOMPARE(chinese.size(), 79);
        QCOMPARE(japanese.size(), 76);
        QCOMPARE(chinese.first().key, QStringLiteral("参数 & 配置"));
        QCOMPARE(chinese.first().text, QByteArray::fromHex("B2CECAFD202620C5E4D6C3"));
        QCOMPARE(chinese.last().key, QStringLiteral("正在记录"));
        QCOMPARE(japanese.first().key, QStringLiteral("仕様及び設定"));
        QCOMPARE(japanese.last().key, QStringLiteral("サマータイム"));
        // Longer keys come before their short forms, which would otherwise match first.
        QCOMPARE(chinese.at(14).key, QStringLiteral("延时启动中"));
        QCOMPARE(chinese.at(15).key, QStringLiteral("延时启动"));
        // The 31 spaces belong to the key. A text with another gap does not begin with this key
        // and falls through to the short row 29, which loses the label behind the gap.
        QCOMPARE(chinese.at(28).key, QStringLiteral("总结/统计") + QString(31, QLatin1Char(' ')) + QStringLiteral("文件创建于:"));
        QCOMPARE(chinese.at(29).key, QStringLiteral("总结/统计"));
        QCOMPARE(japanese.at(27).key,
                 QStringLiteral("概要 / 統計データ") + QString(28, QLatin1Char(' ')) + QStringLiteral("ファイル生成日時:"));
        QCOMPARE(japanese.at(28).key, QStringLiteral("概要 / 統計データ"));
    }

    // An independent encoder (ICU through Qt) must give the same bytes as the built-in rows.
    void nativeTextIsTheKeyInTheCodePage_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("GBK") << "GBK" << true;
        QTest::newRow("Shift-JIS") << "Shift_JIS" << false;
    }

    void nativeTextIsTheKeyInTheCodePage()
    {
        QFETCH(QString, codec);
        QFETCH(bool, chinese);
        // These five Chinese rows hold bytes that are not the plain encoding of their key. They
        // are left out here and compared byte by byte in chineseRowsThatDifferFromTheirKey, so a
        // further differing row belongs in both lists.
        const QStringList differing{QStringLiteral("华氏度 °F"), QStringLiteral("温度 \\C"), QStringLiteral("温度 \\F"),
                                    QStringLiteral("描述:"), QStringLiteral("备注:")};
        // If Qt cannot provide a code page of this name the encoder is invalid, and the test stops
        // here instead of blaming the rows for a missing codec.
        QStringEncoder encoder(qPrintable(codec));
        QVERIFY(encoder.isValid());
        int compared = 0;
        for (const TextTableEntry& row : chinese ? Chinese() : Japanese()) {
            // This stands before the skip, so the length limit is checked for the differing rows
            // too.
            QVERIFY2(row.text.size() <= TextTableEntry::MaxTextBytes, qPrintable(row.key));
            if (chinese && differing.contains(row.key))
                continue;
            const QByteArray expected = encoder.encode(row.key);
            QVERIFY2(row.text == expected, qPrintable(row.key + QLatin1Char(' ') + QString::fromLatin1(row.text.toHex(' '))));
            ++compared;
        }
        // Counting the comparisons keeps an empty table from passing: 79 Chinese rows less the 5
        // differing ones make 74, and the 76 Japanese rows are compared without exception.
        QCOMPARE(compared, chinese ? 74 : 76);
    }

    void chineseRowsThatDifferFromTheirKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("Fahrenheit") << "华氏度 °F" << QByteArray::fromHex("46616872656E6865697420A1E346");
        // The doubled backslash is one character in the key. Encoding the key would give 5C for
        // it, while the row holds A1E3 at that place.
        QTest::newRow("degree C") << "温度 \\C" << QByteArray::fromHex("CEC2B6C820A1E343");
        QTest::newRow("degree F") << "温度 \\F" << QByteArray::fromHex("CEC2B6C820A1E346");
        // The key ends in a one-byte colon, which would encode as 3A, but the row's text ends in
        // the two bytes A3BA.
        QTest::newRow("description") << "描述:" << QByteArray::fromHex("C3E8CAF6A3BA");
        QTest::newRow("notes") << "备注:" << QByteArray::fromHex("B1B8D7A2A3BA");
    }

    void chineseRowsThatDifferFromTheirKey()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, text);
        QByteArray native;
        // FindText returns the key of the row it matched and hands the bytes out through its last
        // argument. Getting the whole key back also shows that no shorter row in front of it
        // catches the text.
        QCOMPARE(TextTable::FindText(Chinese(), key, native), key);
        QCOMPARE(native, text);
    }

    // Each text of the reports is shown whole: the first row it begins with is the text itself, or
    // the text without its closing colon (rows that show a label without it); a shorter row
    // that begins another text would cut that text off.
    void reportTextsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "cn";
        QTest::newRow("Japanese") << "jp";
    }

    void reportTextsShowWhole()
    {
        QFETCH(QString, language);
        const QList<TextTableEntry> table = language == QLatin1String("cn") ? Chinese() : Japanese();
        const QStringList translations = PdfTranslations(language);
        QVERIFY(!translations.isEmpty());
        // Collects the texts that are cut off, so that one failing run names them together and not
        // just the first.
        QStringList cut;
        for (const QString& text : translations) {
            QByteArray native;
            const QString key = TextTable::FindText(table, text, native);
            // An empty key means that no row matches, which is accepted here. For a text "X:" the
            // keys "X:" and "X" pass, while the key "X" for a text "XY" is listed as cut.
            if (!key.isEmpty() && key != text && key + QLatin1Char(':') != text)
                cut << text + QStringLiteral(" -> ") + key;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    void findTakesTheFirstPrefix_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("hex");

        QTest::newRow("stop") << false << "停止" << "停止" << "92E28E7E";
        QTest::newRow("longer text") << false << "停止方法: Button" << "停止方法:" << "92E28E7E95FB96403A";
        // A one-letter row also catches longer words: "High" finds "H", and the native text is the
        // single byte 48.
        QTest::newRow("single letter row") << false << "High" << "H" << "48";
        QTest::newRow("EH: before EH") << false << "EH:" << "EH:" << "45483A";
        QTest::newRow("H: before H") << false << "H: 25.0" << "H:" << "483A";
        // The date behind the label takes no part in the match. Key and bytes stop at the colon,
        // and the gap appears in the bytes as 31 times 20.
        QTest::newRow("summary with value")
            << true << QStringLiteral("总结/统计") + QString(31, QLatin1Char(' ')) + QStringLiteral("文件创建于: 01/02/24")
            << QStringLiteral("总结/统计") + QString(31, QLatin1Char(' ')) + QStringLiteral("文件创建于:")
            << "D7DCBDE12FCDB3BCC6" + QStringLiteral("20").repeated(31) + "CEC4BCFEB4B4BDA8D3DA3A";
        QTest::newRow("summary alone") << true << "总结/统计" << "总结/统计" << "D7DCBDE12FCDB3BCC6";
        // Without a match the two lookups answer differently: FindText gives an empty key,
        // FindTextHex the marker text in the last column.
        QTest::newRow("case-sensitive") << false << "h" << QString() << ">NoStr<";
        QTest::newRow("no row") << true << "Freezer" << QString() << ">NoStr<";
    }

    void findTakesTheFirstPrefix()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, hex);
        const QList<TextTableEntry> table = chinese ? Chinese() : Japanese();
        // A failed lookup must leave the output argument alone. The preset value makes that
        // visible, which an empty array could not.
        QByteArray native("untouched");
        QCOMPARE(TextTable::FindText(table, text, native), key);
        if (key.isEmpty())
            QCOMPARE(native, QByteArray("untouched"));
        QCOMPARE(TextTable::FindTextHex(table, text), hex);
    }

    void emptyTableFindsNothing()
    {
        QByteArray native;
        QVERIFY(TextTable::FindText({}, QStringLiteral("停止"), native).isEmpty());
        QCOMPARE(TextTable::FindTextHex({}, QStringLiteral("停止")), QStringLiteral(">NoStr<"));
    }

    void addTextEntryCountsAndKeepsTheField()
    {
        QList<TextTableEntry> table;
        // AddTextEntry returns the number of rows after the append, hence 1, 2 and 3 for the calls
        // below.
        QCOMPARE(TextTable::AddTextEntry(table, QStringLiteral("a"), QStringLiteral("41 42")), 1);
        QCOMPARE(TextTable::AddTextEntry(table, QStringLiteral("b"), QStringLiteral("41 00 42")), 2);
        // Seventy bytes written with single spaces between them. The row is accepted, and its text
        // must end up exactly MaxTextBytes long.
        const QString long70 = QStringList(70, QStringLiteral("41")).join(QLatin1Char(' '));
        QCOMPARE(TextTable::AddTextEntry(table, QStringLiteral("c"), long70), 3);
        QCOMPARE(table.at(0).text, QByteArray("AB"));
        QCOMPARE(table.at(1).text, QByteArray("A")); // the field ends at its terminator
        QCOMPARE(table.at(2).text.size(), TextTableEntry::MaxTextBytes);
    }

    void hexAndLatin1Conversions()
    {
        QCOMPARE(TextTable::TextToHex(QStringLiteral("xx0")), QStringLiteral("787830"));
        // Each character becomes one Latin-1 byte: the degree sign is B0, and the euro sign, which
        // Latin-1 does not have, becomes 00.
        QCOMPARE(TextTable::TextToHex(QStringLiteral("°€")), QStringLiteral("B000"));
        QCOMPARE(TextTable::HexToText(QStringLiteral("787830")), QStringLiteral("xx0"));
        QCOMPARE(TextTable::HexToText(QStringLiteral("E978")), QStringLiteral("éx"));
        // An odd digit at the end counts as a value of its own, so the groups are 78, 78 and 3.
        QCOMPARE(TextTable::HexToText(QStringLiteral("78783")), QStringLiteral("xx") + QChar(3));
        QCOMPARE(TextTable::HexToBytes(QStringLiteral("41 42")), QByteArray("AB"));
        // One space separates two bytes, but a second one adds a zero byte: 41, 00, 42. The length
        // is passed because the literal holds a zero, at which a plain C string would end.
        QCOMPARE(TextTable::HexToBytes(QStringLiteral("41  42")), QByteArray("A\0B", 3));
        QCOMPARE(TextTable::HexToBytes(QStringLiteral("zz 41")), QByteArray("\0A", 2));
        QCOMPARE(TextTable::TextToBytes(QStringLiteral("a°€b")), QByteArray("a\xB0\0b", 4));
    }
};

// Q_OBJECT in a source file needs the generated .moc file included after the class, as the next
// line does.
QUORV_TEST_MAIN(TstTextTable)
#include "tst_texttable.moc"
} // namespace QUORV_TEST_UNIT
