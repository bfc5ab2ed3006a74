// Text output: translated texts in the code page of the document's fonts.
#include "cpdf.h"

namespace {

// Labels whose value follows in the same text.
const QString kChineseValueLabels[] = {
    QStringLiteral("描述:"),
    QStringLiteral("总结/统计                               文件创建于:"),
};
const QString kJapaneseValueLabels[] = {
    QStringLiteral("概要:"),
    QStringLiteral("概要 / 統計データ                            ファイル生成日時:"),
};

// The native bytes of the row that holds the text as one of the program's labels: the row's key
// is the whole text, or the text without its closing colon. Empty for any other text.
QByteArray LabelText(const QList<TextTableEntry>& table, const QString& text)
{
    for (const TextTableEntry& row : table) {
        if (text == row.key || (text.endsWith(QLatin1Char(':')) && text.chopped(1) == row.key))
            return row.text;
    }
    return QByteArray();
}

// The value label the text begins with; empty when none.
QString ValueLabelOf(const QString& text, bool japanese)
{
    const auto& labels = japanese ? kJapaneseValueLabels : kChineseValueLabels;
    for (const QString& label : labels) {
        if (text.startsWith(label))
            return label;
    }
    return QString();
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

// The program's own labels take their rows' bytes. Any other text, a description, serial or
// user name among them, shows its own characters in the fonts' code page: it is never cut to
// a row it happens to begin with ("高明" is no "高"), nor shown in another code page's bytes.
QByteArray CPdf::ChineseJapaneseText(const QString& text) const
{
    const QByteArray label = LabelText(*m_textTable, text);
    if (!label.isEmpty())
        return label;
    const QString valueLabel = ValueLabelOf(text, m_fontSet == FontSet::Japanese);
    const QByteArray native = valueLabel.isEmpty() ? QByteArray() : LabelText(*m_textTable, valueLabel);
    if (native.isEmpty())
        return CodePageText(text);
    QString value = text.mid(valueLabel.size());
    if (value.startsWith(QLatin1Char(' ')))
        value.remove(0, 1);
    return native + CodePageText(value);
}
