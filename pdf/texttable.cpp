/*
 * Turns two constant arrays of translated texts and hexadecimal bytes into lookup lists, and
 * converts between text, bytes and hexadecimal digits. A build function passes its array to
 * AddRows, which sends each row through AddTextEntry, where HexToBytes and HexByte decode the
 * native bytes. FindText then scans the finished list from the front, and FindTextHex wraps that
 * search for callers that need digits. The list belongs to the caller and has to be filled before
 * a search can match. Row order is part of the data: the first key that is a prefix wins, so a
 * longer key must stand before a shorter one it begins with.
 */
#include "texttable.h"

#include <iterator>

namespace {

struct TextRow
{
    const char* key; // UTF-8
    // Exactly one blank between pairs: a second one makes an empty part, which decodes to 0, and
    // AddTextEntry would cut the text there.
    const char* hex; // native bytes
};

// Native texts are the keys in the font's code page, except five Chinese rows: the Fahrenheit
// row is spelt in Latin letters, the two "\C" / "\F" keys get a real degree sign, and the
// description and notes labels end in a full-width colon (A3 BA). The Chinese rows are the
// Simplified Chinese of the interface, so that a report says what the window says.
const TextRow kChineseRows[] = {
    {"参数 & 配置", "B2 CE CA FD 20 26 20 C5 E4 D6 C3"},
    {"设备名称", "C9 E8 B1 B8 C3 FB B3 C6"},
    {"设备类型", "C9 E8 B1 B8 C0 E0 D0 CD"},
    {"序列号", "D0 F2 C1 D0 BA C5"},
    {"时区", "CA B1 C7 F8"},
    {"固件版本", "B9 CC BC FE B0 E6 B1 BE"},
    {"软件版本", "C8 ED BC FE B0 E6 B1 BE"},
    {"行程编号", "D0 D0 B3 CC B1 E0 BA C5"},
    {"剩余行程次数", "CA A3 D3 E0 D0 D0 B3 CC B4 CE CA FD"},
    {"温度单位", "CE C2 B6 C8 B5 A5 CE BB"},
    {"温度范围", "CE C2 B6 C8 B7 B6 CE A7"},
    {"电量", "B5 E7 C1 BF"},
    {"记录总数", "BC C7 C2 BC D7 DC CA FD"},
    {"采样间隔", "B2 C9 D1 F9 BC E4 B8 F4"},
    {"延时启动中", "D1 D3 CA B1 C6 F4 B6 AF D6 D0"},
    {"延时启动", "D1 D3 CA B1 C6 F4 B6 AF"},
    {"多次使用", "B6 E0 B4 CE CA B9 D3 C3"},
    {"摄氏度 °C", "C9 E3 CA CF B6 C8 20 A1 E3 43"},
    {"华氏度 °F", "46 61 68 72 65 6E 68 65 69 74 20 A1 E3 46"},
    {"参数未设置", "B2 CE CA FD CE B4 C9 E8 D6 C3"},
    {"报警（高于/低于报警限的时间）", "B1 A8 BE AF A3 A8 B8 DF D3 DA 2F B5 CD D3 DA B1 A8 BE AF CF DE B5 C4 CA B1 BC E4 A3 A9"},
    {"类型", "C0 E0 D0 CD"},
    {"湿度 ％R.H.", "CA AA B6 C8 20 A3 A5 52 2E 48 2E"},
    {"湿度", "CA AA B6 C8"},
    {"连续", "C1 AC D0 F8"},
    {"累计", "C0 DB BC C6"},
    {"超出规格", "B3 AC B3 F6 B9 E6 B8 F1"},
    {"未设置", "CE B4 C9 E8 D6 C3"},
    {"总结/统计                               文件创建于:", "D7 DC BD E1 2F CD B3 BC C6 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 CE C4 BC FE B4 B4 BD A8 D3 DA 3A"},
    {"总结/统计", "D7 DC BD E1 2F CD B3 BC C6"},
    {"文件创建于:", "CE C4 BC FE B4 B4 BD A8 D3 DA 3A"},
    {"最高温度:", "D7 EE B8 DF CE C2 B6 C8 3A"},
    {"最低温度:", "D7 EE B5 CD CE C2 B6 C8 3A"},
    {"平均温度:", "C6 BD BE F9 CE C2 B6 C8 3A"},
    {"最高湿度:", "D7 EE B8 DF CA AA B6 C8 3A"},
    {"最低湿度:", "D7 EE B5 CD CA AA B6 C8 3A"},
    {"平均湿度:", "C6 BD BE F9 CA AA B6 C8 3A"},
    {"平均动力学温度:", "C6 BD BE F9 B6 AF C1 A6 D1 A7 CE C2 B6 C8 3A"},
    {"有效书签:", "D3 D0 D0 A7 CA E9 C7 A9 3A"},
    {"启动方式:", "C6 F4 B6 AF B7 BD CA BD 3A"},
    {"停止方式:", "CD A3 D6 B9 B7 BD CA BD 3A"},
    {"状态:", "D7 B4 CC AC 3A"},
    {"行程时长:", "D0 D0 B3 CC CA B1 B3 A4 3A"},
    {"规格内时间:", "B9 E6 B8 F1 C4 DA CA B1 BC E4 3A"},
    {"设定开始时间:", "C9 E8 B6 A8 BF AA CA BC CA B1 BC E4 3A"},
    {"设定停止时间:", "C9 E8 B6 A8 CD A3 D6 B9 CA B1 BC E4 3A"},
    {"实际开始时间:", "CA B5 BC CA BF AA CA BC CA B1 BC E4 3A"},
    {"实际停止时间:", "CA B5 BC CA CD A3 D6 B9 CA B1 BC E4 3A"},
    {"已用存储:", "D2 D1 D3 C3 B4 E6 B4 A2 3A"},
    {"文件创建者:", "CE C4 BC FE B4 B4 BD A8 D5 DF 3A"},
    {"校准日期:", "D0 A3 D7 BC C8 D5 C6 DA 3A"},
    {"校准到期:", "D0 A3 D7 BC B5 BD C6 DA 3A"},
    {"定时启动", "B6 A8 CA B1 C6 F4 B6 AF"},
    {"手动", "CA D6 B6 AF"},
    {"温度 \\C", "CE C2 B6 C8 20 A1 E3 43"},
    {"温度 \\F", "CE C2 B6 C8 20 A1 E3 46"},
    {"温度.", "CE C2 B6 C8 2E"},
    {"存储已满", "B4 E6 B4 A2 D2 D1 C2 FA"},
    {"#记录已满", "23 BC C7 C2 BC D2 D1 C2 FA"},
    {"复位", "B8 B4 CE BB"},
    {"定时停止", "B6 A8 CA B1 CD A3 D6 B9"},
    {"描述:", "C3 E8 CA F6 A3 BA"},
    {"时间/日期 (dd/mm/yy)", "CA B1 BC E4 2F C8 D5 C6 DA 20 28 64 64 2F 6D 6D 2F 79 79 29"},
    {"#记录数", "23 BC C7 C2 BC CA FD"},
    {"备注:", "B1 B8 D7 A2 A3 BA"},
    {"高高限:", "B8 DF B8 DF CF DE 3A"},
    {"高限:", "B8 DF CF DE 3A"},
    {"正常:", "D5 FD B3 A3 3A"},
    {"低限:", "B5 CD CF DE 3A"},
    {"低低限:", "B5 CD B5 CD CF DE 3A"},
    {"高高", "B8 DF B8 DF"},
    {"高", "B8 DF"},
    {"正常", "D5 FD B3 A3"},
    {"低低", "B5 CD B5 CD"},
    {"低", "B5 CD"},
    {"报警", "B1 A8 BE AF"},
    {"已停止", "D2 D1 CD A3 D6 B9"},
    {"就绪", "BE CD D0 F7"},
    {"正在记录", "D5 FD D4 DA BC C7 C2 BC"},
};
// "温度(°C)" and "温度(°F)" stand before the bare "温度", and "EH:" before "EH"; in the reverse order
// the short key would match first and the long row could not be reached. The second byte of a
// Shift-JIS character can equal an ASCII code, as in 83 5C for "ソ", which ends in the backslash
// code, so these bytes must not be searched for ASCII characters one by one.
const TextRow kJapaneseRows[] = {
    {"仕様及び設定", "8E 64 97 6C 8B 79 82 D1 90 DD 92 E8"},
    {"装置名:", "91 95 92 75 96 BC 3A"},
    {"デバイスタイプ:", "83 66 83 6F 83 43 83 58 83 5E 83 43 83 76 3A"},
    {"シリアルナンバー:", "83 56 83 8A 83 41 83 8B 83 69 83 93 83 6F 81 5B 3A"},
    {"タイムゾーン", "83 5E 83 43 83 80 83 5D 81 5B 83 93"},
    {"ファームウェアバージョン:", "83 74 83 40 81 5B 83 80 83 45 83 46 83 41 83 6F 81 5B 83 57 83 87 83 93 3A"},
    {"ソフトウェアバージョン:", "83 5C 83 74 83 67 83 45 83 46 83 41 83 6F 81 5B 83 57 83 87 83 93 3A"},
    {"使用回数:", "8E 67 97 70 89 F1 90 94 3A"},
    {"使用残回数:", "8E 67 97 70 8E 63 89 F1 90 94 3A"},
    {"温度単位:", "89 B7 93 78 92 50 88 CA 3A"},
    {"温度範囲:", "89 B7 93 78 94 CD 88 CD 3A"},
    {"バッテリー:", "83 6F 83 62 83 65 83 8A 81 5B 3A"},
    {"トータルレコード:", "83 67 81 5B 83 5E 83 8B 83 8C 83 52 81 5B 83 68 3A"},
    {"サンプリングレート:", "83 54 83 93 83 76 83 8A 83 93 83 4F 83 8C 81 5B 83 67 3A"},
    {"遅延スタート:", "92 78 89 84 83 58 83 5E 81 5B 83 67 3A"},
    {"無制限", "96 B3 90 A7 8C C0"},
    {"摂氏", "90 DB 8E 81"},
    {"華氏", "89 D8 8E 81"},
    {"パラメーター設定なし", "83 70 83 89 83 81 81 5B 83 5E 81 5B 90 DD 92 E8 82 C8 82 B5"},
    {"アラーム（時間超過/不足アラーム）", "83 41 83 89 81 5B 83 80 81 69 8E 9E 8A D4 92 B4 89 DF 2F 95 73 91 AB 83 41 83 89 81 5B 83 80 81 6A"},
    {"タイプ", "83 5E 83 43 83 76"},
    {"湿度 %R.H.", "8E BC 93 78 20 25 52 2E 48 2E"},
    {"湿度", "8E BC 93 78"},
    {"連続時間", "98 41 91 B1 8E 9E 8A D4"},
    {"合計", "8D 87 8C 76"},
    {"スペック外", "83 58 83 79 83 62 83 4E 8A 4F"},
    {"設定なし", "90 DD 92 E8 82 C8 82 B5"},
    {"概要 / 統計データ                            ファイル生成日時:", "8A 54 97 76 20 2F 20 93 9D 8C 76 83 66 81 5B 83 5E 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 83 74 83 40 83 43 83 8B 90 B6 90 AC 93 FA 8E 9E 3A"},
    {"概要 / 統計データ", "8A 54 97 76 20 2F 20 93 9D 8C 76 83 66 81 5B 83 5E"},
    {"ファイル作成日時:", "83 74 83 40 83 43 83 8B 8D EC 90 AC 93 FA 8E 9E 3A"},
    {"最大温度:", "8D C5 91 E5 89 B7 93 78 3A"},
    {"最低温度:", "8D C5 92 E1 89 B7 93 78 3A"},
    {"平均温度:", "95 BD 8B CF 89 B7 93 78 3A"},
    {"最大湿度:", "8D C5 91 E5 8E BC 93 78 3A"},
    {"最小湿度:", "8D C5 8F AC 8E BC 93 78 3A"},
    {"平均湿度:", "95 BD 8B CF 8E BC 93 78 3A"},
    {"平均キネティック温度:", "95 BD 8B CF 83 4C 83 6C 83 65 83 42 83 62 83 4E 89 B7 93 78 3A"},
    {"アクティブブックマーク:", "83 41 83 4E 83 65 83 42 83 75 83 75 83 62 83 4E 83 7D 81 5B 83 4E 3A"},
    {"開始方法:", "8A 4A 8E 6E 95 FB 96 40 3A"},
    {"停止方法:", "92 E2 8E 7E 95 FB 96 40 3A"},
    {"ステータス:", "83 58 83 65 81 5B 83 5E 83 58 3A"},
    {"使用時間:", "8E 67 97 70 8E 9E 8A D4 3A"},
    {"スペック内時間:", "83 58 83 79 83 62 83 4E 93 E0 8E 9E 8A D4 3A"},
    {"開始時間:", "8A 4A 8E 6E 8E 9E 8A D4 3A"},
    {"停止時間:", "92 E2 8E 7E 8E 9E 8A D4 3A"},
    {"使用メモリ:", "8E 67 97 70 83 81 83 82 83 8A 3A"},
    {"校正日:", "8D 5A 90 B3 93 FA 3A"},
    {"校正期限:", "8D 5A 90 B3 8A FA 8C C0 3A"},
    {"開始タイマー", "8A 4A 8E 6E 83 5E 83 43 83 7D 81 5B"},
    {"手動", "8E E8 93 AE"},
    {"温度(°C)", "89 B7 93 78 28 81 8B 43 29"},
    {"温度(°F)", "89 B7 93 78 28 81 8B 46 29"},
    {"温度", "89 B7 93 78"},
    {"満メモリ", "96 9E 83 81 83 82 83 8A"},
    {"#記録到達", "23 8B 4C 98 5E 93 9E 92 42"},
    {"リセット", "83 8A 83 5A 83 62 83 67"},
    {"停止タイマー", "92 E2 8E 7E 83 5E 83 43 83 7D 81 5B"},
    {"概要:", "8A 54 97 76 3A"},
    {"日時（YY/MM/DD)", "93 FA 8E 9E 81 69 59 59 2F 4D 4D 2F 44 44 29"},
    {"読取数", "93 C7 8E E6 90 94"},
    {"注記:", "92 8D 8B 4C 3A"},
    {"EH:", "45 48 3A"},
    {"H:", "48 3A"},
    {"N:", "4E 3A"},
    {"L:", "4C 3A"},
    {"EL:", "45 4C 3A"},
    {"EH", "45 48"},
    {"H", "48"},
    {"N", "4E"},
    {"L", "4C"},
    {"EL", "45 4C"},
    {"アラーム", "83 41 83 89 81 5B 83 80"},
    {"停止", "92 E2 8E 7E"},
    {"開始待ち", "8A 4A 8E 6E 91 D2 82 BF"},
    {"記録中", "8B 4C 98 5E 92 86"},
    {"サマータイム", "83 54 83 7D 81 5B 83 5E 83 43 83 80"},
};

// The count is passed along because the array arrives as a bare pointer. Rows are appended in
// array order, which keeps the precedence of the keys.
void AddRows(QList<TextTableEntry>& table, const TextRow* rows, int count)
{
    for (int i = 0; i < count; ++i)
        TextTable::AddTextEntry(table, QString::fromUtf8(rows[i].key), QString::fromLatin1(rows[i].hex));
}

// A part that is not a hexadecimal number reads as 0.
char HexByte(const QString& digits)
{
    // The cast keeps the low byte, so "1A3" gives A3. Codes from 80 up are negative where char is
    // signed; a caller that wants the character code has to go through uchar first.
    return static_cast<char>(digits.toUInt(nullptr, 16));
}

} // namespace

namespace TextTable {

// Duplicate keys are not rejected; the later row is stored but FindText stops at the earlier one.
int AddTextEntry(QList<TextTableEntry>& table, const QString& key, const QString& hexPairs)
{
    // An empty hexPairs still decodes to a single zero byte, which the cut below removes, so the
    // row ends up with an empty native text.
    QByteArray native = HexToBytes(hexPairs);
    const int end = native.indexOf('\0');
    if (end >= 0)
        native.truncate(end);
    // Counted in bytes, not characters: a longer text of two-byte characters can lose the second
    // half of its last one, so new rows should stay within the limit.
    native.truncate(TextTableEntry::MaxTextBytes);
    table.append({key, native});
    return static_cast<int>(table.size());
}

// Appends without clearing, so a list that is to be rebuilt must be emptied by the caller.
void BuildChineseTexts(QList<TextTableEntry>& table)
{
    AddRows(table, kChineseRows, static_cast<int>(std::size(kChineseRows)));
}

// Needs a list of its own: "湿度" is a key in both languages, and after the Chinese rows it would be
// found with the GBK bytes CA AA B6 C8 instead of 8E BC 93 78.
void BuildJapaneseTexts(QList<TextTableEntry>& table)
{
    AddRows(table, kJapaneseRows, static_cast<int>(std::size(kJapaneseRows)));
}

// What follows the key in text is not converted; the length of the returned key tells the caller
// where that rest begins. With the Chinese rows, "湿度 45" returns "湿度" and leaves " 45" to the
// caller.
QString FindText(const QList<TextTableEntry>& table, const QString& text, QByteArray& native)
{
    for (const TextTableEntry& row : table) {
        // A row with an empty key would match here too, hide the rows after it and return what
        // callers take for no match.
        if (text.startsWith(row.key)) {
            native = row.text;
            return row.key;
        }
    }
    return QString();
}

QString FindTextHex(const QList<TextTableEntry>& table, const QString& text)
{
    QByteArray native;
    // The test is on the key, not on the bytes: a matching row with an empty native text gives an
    // empty result, not the marker.
    if (FindText(table, text, native).isEmpty())
        return QStringLiteral(">NoStr<");
    // Without blanks the digits suit HexToText but not HexToBytes, which would read "CAAAB6C8" as
    // one part and keep just its last byte, C8.
    return QString::fromLatin1(native.toHex().toUpper());
}

// Two digits per UTF-16 unit, so the unit at index i is found at digit 2 * i: "°C" gives "B043".
QString TextToHex(const QString& text)
{
    return QString::fromLatin1(TextToBytes(text).toHex().toUpper());
}

QString HexToText(const QString& hex)
{
    QString text;
    // For "B04" the last step takes the single digit left, giving U+00B0 and U+0004. Without the
    // uchar cast B0 could be sign-extended into another character.
    for (qsizetype i = 0; i < hex.size(); i += 2)
        text += QChar(static_cast<uchar>(HexByte(hex.mid(i, 2))));
    return text;
}

QByteArray HexToBytes(const QString& hexPairs)
{
    QByteArray bytes;
    // Splitting keeps empty parts, so the byte count is the number of blanks plus one: "A1 E3 43"
    // gives three bytes.
    for (const QString& part : hexPairs.split(QLatin1Char(' ')))
        bytes += HexByte(part);
    return bytes;
}

QByteArray TextToBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // The zero holds the place of a character that does not fit, so byte and character positions
    // stay equal; a character stored as a surrogate pair gives two zeros.
    for (QChar c : text)
        bytes += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\0';
    return bytes;
}

} // namespace TextTable
