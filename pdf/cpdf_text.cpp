// Text output: translated texts in the code page of the document's fonts.
#include "cpdf.h"

#include <QStringEncoder>

namespace {

const QString kSummerTime = QStringLiteral("サマータイム");

// Labels whose value follows in the same text, after the first ": ".
const QString kChineseValueLabels[] = {
    QStringLiteral("描述:"),
    QStringLiteral("總結/統計                               文件被建於:"),
};
const QString kJapaneseValueLabels[] = {
    QStringLiteral("概要:"),
    QStringLiteral("概要 / 統計データ                            ファイル生成日時:"),
};

// Bytes 0x80 to 0xFF of code page 1258 (0 for the nine unused bytes).
constexpr char16_t kCp1258High[128] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0, 0x2039, 0x0152, 0, 0, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0, 0x203A, 0x0153, 0, 0, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x0300, 0x00CD, 0x00CE, 0x00CF,
    0x0110, 0x00D1, 0x0309, 0x00D3, 0x00D4, 0x01A0, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x01AF, 0x0303, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0301, 0x00ED, 0x00EE, 0x00EF,
    0x0111, 0x00F1, 0x0323, 0x00F3, 0x00F4, 0x01A1, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x01B0, 0x20AB, 0x00FF,
};

// The code page 1258 byte of one character, or 0 when the code page has none.
char Cp1258Byte(QChar c)
{
    if (c.unicode() > 0 && c.unicode() < 0x80)
        return static_cast<char>(c.unicode());
    for (int i = 0; i < 128; ++i) {
        if (kCp1258High[i] == c.unicode())
            return static_cast<char>(0x80 + i);
    }
    return 0;
}

bool IsToneMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0300 || u == 0x0301 || u == 0x0303 || u == 0x0309 || u == 0x0323;
}

// Code page 1258 has the Vietnamese base letters but writes the five tones as combining
// marks after them, so a precomposed letter such as "ệ" becomes "ê" and the dot below.
QByteArray Cp1258Letter(QChar c)
{
    if (const char b = Cp1258Byte(c))
        return QByteArray(1, b);
    const QString parts = QString(c).normalized(QString::NormalizationForm_D);
    QString base;
    QChar tone;
    for (QChar p : parts) {
        if (IsToneMark(p))
            tone = p;
        else
            base += p;
    }
    base = base.normalized(QString::NormalizationForm_C);
    const char baseByte = base.size() == 1 ? Cp1258Byte(base.at(0)) : 0;
    if (!baseByte || tone.isNull())
        return QByteArray(1, '?');
    return QByteArray(1, baseByte) + Cp1258Byte(tone);
}

QByteArray ToCp1258(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text.normalized(QString::NormalizationForm_C))
        bytes += Cp1258Letter(c);
    return bytes;
}

// The characters after the first ": ", one Latin-1 byte each, up to the first character
// outside Latin-1.
QByteArray ValueAfterLabel(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    QByteArray bytes;
    if (colon < 0)
        return bytes;
    for (QChar c : text.mid(colon + 2)) {
        if (c.unicode() > 0xFF)
            break;
        bytes += static_cast<char>(c.unicode());
    }
    return bytes;
}

template <typename Labels>
bool StartsWithAny(const QString& text, const Labels& labels)
{
    for (const QString& label : labels) {
        if (text.startsWith(label))
            return true;
    }
    return false;
}

// The code pages of the Chinese ("GBK-EUC-H") and Japanese ("90ms-RKSJ-H") fonts through ICU;
// a character the code page lacks becomes "?".
QByteArray EncodeWith(const char* codePage, const QString& text)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    return encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
}

} // namespace

QByteArray CPdf::CodePageText(const QString& text) const
{
    switch (m_fontSet) {
    case FontSet::Chinese:
        return EncodeWith("GBK", text);
    case FontSet::Japanese:
        return EncodeWith("windows-31j", text);
    case FontSet::Vietnamese:
        return ToCp1258(text);
    case FontSet::Standard:
    case FontSet::Statement:
        break;
    }
    return text.toLatin1();
}

void CPdf::ShowText(HPDF_Page page, const QString& text)
{
    HPDF_Page_ShowText(page, NativeText(text).constData());
}

// The code page follows the fonts of the open document: a document in the standard fonts
// gets Latin-1 whatever the interface language.
QByteArray CPdf::NativeText(const QString& text) const
{
    if (m_fontSet == FontSet::Chinese || m_fontSet == FontSet::Japanese)
        return ChineseJapaneseText(text);
    return CodePageText(text);
}

QByteArray CPdf::ChineseJapaneseText(const QString& text) const
{
    const bool japanese = m_fontSet == FontSet::Japanese;
    QByteArray native;
    // Japanese model names and serials begin with "LM" or "LS", which the one-letter alarm
    // level rows would otherwise swallow.
    if (!japanese || !(text.startsWith(QLatin1String("LM")) || text.startsWith(QLatin1String("LS"))))
        TextTable::FindText(*m_textTable, text, native);
    if (japanese && text.startsWith(QLatin1String("GMT:")) && text.contains(kSummerTime))
        native = JapaneseTimeZoneText(text);
    if (!native.isEmpty()
        && (japanese ? StartsWithAny(text, kJapaneseValueLabels) : StartsWithAny(text, kChineseValueLabels)))
        native += ValueAfterLabel(text);
    if (!native.isEmpty())
        return native;

    const QByteArray degree = japanese ? QByteArray("\x81\x8B") : QByteArray("\xA1\xE3");
    for (const char* unit : {"C", "F"}) {
        const QString withDegree = QStringLiteral("°") + QLatin1String(unit);
        if (text.contains(withDegree))
            return CodePageText(QString(text).remove(withDegree)) + degree + unit;
    }
    // Placeholder runs keep their exact bytes.
    if (text.contains(QLatin1String("xx")))
        return TextTable::TextToBytes(text);
    // A text the table does not hold keeps its characters in the fonts' own code page.
    return CodePageText(text);
}

// "GMT:+9 サマータイム": the offset as it stands, then the native text of the second word.
QByteArray CPdf::JapaneseTimeZoneText(const QString& text) const
{
    const QStringList parts = text.split(QLatin1Char(' '));
    QByteArray bytes = parts.first().toLatin1() + ' ';
    if (parts.size() > 1) {
        QByteArray native;
        TextTable::FindText(*m_textTable, parts.at(1), native);
        bytes += native;
    }
    return bytes;
}
