#include "texttable.h"

#include <iterator>

namespace {

struct TextRow
{
    const char* key; // UTF-8
    const char* hex; // native bytes
};

// Native texts are the keys in the font's code page, except five Chinese rows: the Fahrenheit
// row is spelt in Latin letters, the two "\C" / "\F" keys get a real degree sign, and the
// description and notes labels end in a full-width colon (A3 BA).
const TextRow kChineseRows[] = {
    {"參數 & 配置", "85 A2 94 B5 20 26 20 C5 E4 D6 C3"},
    {"設備名稱", "D4 4F 82 E4 C3 FB B7 51"},
    {"設備類型", "D4 4F 82 E4 EE 90 D0 CD"},
    {"序列號", "D0 F2 C1 D0 CC 96"},
    {"時區", "95 72 85 5E"},
    {"韌體版本", "ED 67 F3 77 B0 E6 B1 BE"},
    {"軟體版本", "DC 9B F3 77 B0 E6 B1 BE"},
    {"行程次數", "D0 D0 B3 CC B4 CE 94 B5"},
    {"剩餘行程次數", "CA A3 F0 4E D0 D0 B3 CC B4 CE 94 B5"},
    {"温度單位", "CE C2 B6 C8 86 CE CE BB"},
    {"温度範圍", "CE C2 B6 C8 B9 A0 87 FA"},
    {"電量", "EB 8A C1 BF"},
    {"總錄總數", "BF 82 E4 9B BF 82 94 B5"},
    {"取樣速率", "C8 A1 98 D3 CB D9 C2 CA"},
    {"延時開啓", "D1 D3 95 72 E9 5F 86 99"},
    {"多次使用", "B6 E0 B4 CE CA B9 D3 C3"},
    {"攝氏度 °C", "94 7A CA CF B6 C8 20 A1 E3 43"},
    {"華氏度 °F", "46 61 68 72 65 6E 68 65 69 74 20 A1 E3 46"},
    {"參數未設置", "85 A2 94 B5 CE B4 D4 4F D6 C3"},
    {"警報（高/低於警報的時間）", "BE AF 88 F3 A3 A8 B8 DF 2F B5 CD EC B6 BE AF 88 F3 B5 C4 95 72 E9 67 A3 A9"},
    {"類型", "EE 90 D0 CD"},
    {"濕度 ％R.H.", "9D F1 B6 C8 20 A3 A5 52 2E 48 2E"},
    {"濕度", "9D F1 B6 C8"},
    {"連續", "DF 42 C0 6D"},
    {"總數", "BF 82 94 B5"},
    {"超出參數.", "B3 AC B3 F6 85 A2 94 B5 2E"},
    {"未設置", "CE B4 D4 4F D6 C3"},
    {"總結/統計                               文件被建於:", "BF 82 BD 59 2F BD 79 D3 8B 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 CE C4 BC FE B1 BB BD A8 EC B6 3A"},
    {"總結/統計", "BF 82 BD 59 2F BD 79 D3 8B"},
    {"文件被建於:", "CE C4 BC FE B1 BB BD A8 EC B6 3A"},
    {"最高温度:", "D7 EE B8 DF CE C2 B6 C8 3A"},
    {"最低温度:", "D7 EE B5 CD CE C2 B6 C8 3A"},
    {"平均温度:", "C6 BD BE F9 CE C2 B6 C8 3A"},
    {"最大濕度:", "D7 EE B4 F3 9D F1 B6 C8 3A"},
    {"最小濕度:", "D7 EE D0 A1 9D F1 B6 C8 3A"},
    {"平均濕度:", "C6 BD BE F9 9D F1 B6 C8 3A"},
    {"平均活躍温度:", "C6 BD BE F9 BB EE DC 53 CE C2 B6 C8 3A"},
    {"有效書簽:", "D3 D0 D0 A7 95 F8 BA 9E 3A"},
    {"啓動者:", "86 99 84 D3 D5 DF 3A"},
    {"停止者:", "CD A3 D6 B9 D5 DF 3A"},
    {"狀態:", "A0 EE 91 42 3A"},
    {"行程周期:", "D0 D0 B3 CC D6 DC C6 DA 3A"},
    {"參數内時間:", "85 A2 94 B5 C4 DA 95 72 E9 67 3A"},
    {"開始時間:", "E9 5F CA BC 95 72 E9 67 3A"},
    {"停止時間:", "CD A3 D6 B9 95 72 E9 67 3A"},
    {"開啓 時間:", "E9 5F 86 99 20 95 72 E9 67 3A"},
    {"停止 時間:", "CD A3 D6 B9 20 95 72 E9 67 3A"},
    {"已使用容量:", "D2 D1 CA B9 D3 C3 C8 DD C1 BF 3A"},
    {"文件建立:", "CE C4 BC FE BD A8 C1 A2 3A"},
    {"校準日期:", "D0 A3 9C CA C8 D5 C6 DA 3A"},
    {"校準到期:", "D0 A3 9C CA B5 BD C6 DA 3A"},
    {"開始計時", "E9 5F CA BC D3 8B 95 72"},
    {"説明書", "D5 68 C3 F7 95 F8"},
    {"温度 \\C", "CE C2 B6 C8 20 A1 E3 43"},
    {"温度 \\F", "CE C2 B6 C8 20 A1 E3 46"},
    {"温度.", "CE C2 B6 C8 2E"},
    {"容量已滿", "C8 DD C1 BF D2 D1 9D 4D"},
    {"#記錄已滿", "23 D3 9B E4 9B D2 D1 9D 4D"},
    {"重新設置", "D6 D8 D0 C2 D4 4F D6 C3"},
    {"停止計時", "CD A3 D6 B9 D3 8B 95 72"},
    {"描述:", "C3 E8 CA F6 A3 BA"},
    {"時間/日期 (dd/mm/yy)", "95 72 E9 67 2F C8 D5 C6 DA 20 28 64 64 2F 6D 6D 2F 79 79 29"},
    {"#記錄數", "23 D3 9B E4 9B 94 B5"},
    {"備註:", "82 E4 D4 5D A3 BA"},
    {"很高:", "BA DC B8 DF 3A"},
    {"高:", "B8 DF 3A"},
    {"中:", "D6 D0 3A"},
    {"低:", "B5 CD 3A"},
    {"很低:", "BA DC B5 CD 3A"},
    {"很高", "BA DC B8 DF"},
    {"高", "B8 DF"},
    {"中", "D6 D0"},
    {"低", "B5 CD"},
    {"很低", "BA DC B5 CD"},
    {"警報", "BE AF 88 F3"},
    {"已停止", "D2 D1 CD A3 D6 B9"},
    {"準備", "9C CA 82 E4"},
    {"正在記錄", "D5 FD D4 DA D3 9B E4 9B"},
};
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
    {"平均運動温度:", "95 BD 8B CF 89 5E 93 AE 89 B7 93 78 3A"},
    {"アクティブブックマーク:", "83 41 83 4E 83 65 83 42 83 75 83 75 83 62 83 4E 83 7D 81 5B 83 4E 3A"},
    {"開始方法:", "8A 4A 8E 6E 95 FB 96 40 3A"},
    {"停止方法:", "92 E2 8E 7E 95 FB 96 40 3A"},
    {"ステータス:", "83 58 83 65 81 5B 83 5E 83 58 3A"},
    {"使用時間:", "8E 67 97 70 8E 9E 8A D4 3A"},
    {"スペック内温度:", "83 58 83 79 83 62 83 4E 93 E0 89 B7 93 78 3A"},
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

void AddRows(QList<TextTableEntry>& table, const TextRow* rows, int count)
{
    for (int i = 0; i < count; ++i)
        TextTable::AddTextEntry(table, QString::fromUtf8(rows[i].key), QString::fromLatin1(rows[i].hex));
}

// A part that is not a hexadecimal number reads as 0.
char HexByte(const QString& digits)
{
    return static_cast<char>(digits.toUInt(nullptr, 16));
}

} // namespace

namespace TextTable {

int AddTextEntry(QList<TextTableEntry>& table, const QString& key, const QString& hexPairs)
{
    QByteArray native = HexToBytes(hexPairs);
    const int end = native.indexOf('\0');
    if (end >= 0)
        native.truncate(end);
    native.truncate(TextTableEntry::MaxTextBytes);
    table.append({key, native});
    return static_cast<int>(table.size());
}

void BuildChineseTexts(QList<TextTableEntry>& table)
{
    AddRows(table, kChineseRows, static_cast<int>(std::size(kChineseRows)));
}

void BuildJapaneseTexts(QList<TextTableEntry>& table)
{
    AddRows(table, kJapaneseRows, static_cast<int>(std::size(kJapaneseRows)));
}

QString FindText(const QList<TextTableEntry>& table, const QString& text, QByteArray& native)
{
    for (const TextTableEntry& row : table) {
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
    if (FindText(table, text, native).isEmpty())
        return QStringLiteral(">NoStr<");
    return QString::fromLatin1(native.toHex().toUpper());
}

QString TextToHex(const QString& text)
{
    return QString::fromLatin1(TextToBytes(text).toHex().toUpper());
}

QString HexToText(const QString& hex)
{
    QString text;
    for (qsizetype i = 0; i < hex.size(); i += 2)
        text += QChar(static_cast<uchar>(HexByte(hex.mid(i, 2))));
    return text;
}

QByteArray HexToBytes(const QString& hexPairs)
{
    QByteArray bytes;
    for (const QString& part : hexPairs.split(QLatin1Char(' ')))
        bytes += HexByte(part);
    return bytes;
}

QByteArray TextToBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\0';
    return bytes;
}

} // namespace TextTable
