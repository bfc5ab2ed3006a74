// Text output: translated texts in the code page of the document's fonts.
#include "cpdf.h"

namespace {

const QString kSummerTime = QStringLiteral("サマータイム");

// Labels whose value follows in the same text, after the first ": ".
const QString kChineseValueLabels[] = {
    QStringLiteral("描述:"),
    QStringLiteral("总结/统计                               文件创建于:"),
};
const QString kJapaneseValueLabels[] = {
    QStringLiteral("概要:"),
    QStringLiteral("概要 / 統計データ                            ファイル生成日時:"),
};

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

} // namespace

QByteArray CPdf::CodePageText(const QString& text) const
{
    return m_script.Text(text);
}

void CPdf::ShowText(HPDF_Page page, const QString& text)
{
    HPDF_Page_ShowText(page, NativeText(text).constData());
}

// The code page follows the fonts of the open document: a document in the standard fonts gets
// their Western code page whatever the interface language.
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
