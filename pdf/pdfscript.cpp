#include "pdfscript.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// The TrueType fonts of the Unicode script, from the install list's Liberation package: they
// have the standard fonts' metrics, so a page keeps its layout. (libharu embeds only the glyphs
// a page uses, and drops the marks that fonts such as DejaVu compose from other glyphs.)
const char kFontFolder[] = "/usr/share/fonts/truetype/liberation2/";

bool IsBold(const QByteArray& name) { return name.contains("Bold"); }
bool IsItalic(const QByteArray& name) { return name.contains("Italic") || name.contains("Oblique"); }

// libharu 2.3.0 knows the Japanese fonts only as "MS-Mincho"; our font tables keep the older
// spelling, which this is the one place to translate.
QByteArray JapaneseFontName(const QByteArray& name)
{
    if (name.startsWith("MS-Mincyo"))
        return "MS-Mincho" + name.mid(9);
    if (name.startsWith("MS-"))
        return name;
    return IsBold(name) ? "MS-Mincho,Bold" : "MS-Mincho";
}

QByteArray ChineseFontName(const QByteArray& name)
{
    if (name.startsWith("Sim"))
        return name;
    return IsBold(name) ? "SimHei" : "SimSun";
}

// The Liberation font in the role of a standard font.
const char* EmbeddedFile(const QByteArray& name)
{
    const bool bold = IsBold(name);
    if (name.startsWith("Courier"))
        return bold ? "LiberationMono-Bold.ttf" : "LiberationMono-Regular.ttf";
    if (name.startsWith("Times"))
        return IsItalic(name) ? "LiberationSerif-Italic.ttf" : "LiberationSerif-Regular.ttf";
    return bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
}

const char* CodePageOf(PdfScript::Kind kind)
{
    switch (kind) {
    case PdfScript::Kind::CentralEuropean:
        return "windows-1250";
    case PdfScript::Kind::Chinese:
        return "GBK";
    case PdfScript::Kind::Japanese:
        return "windows-31j";
    case PdfScript::Kind::WinAnsi:
    case PdfScript::Kind::Unicode:
        break;
    }
    return "windows-1252";
}

// Character by character: the code pages stand in for a missing character with bytes of their
// own (a control byte, or a Japanese letter), which would print as something else.
QByteArray Encode(const char* codePage, const QString& text)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    QStringDecoder decoder(codePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid() || !decoder.isValid())
        return text.toLatin1();
    QByteArray bytes;
    for (const char32_t point : text.toUcs4()) {
        const QString character = QString::fromUcs4(&point, 1);
        const QByteArray encoded = encoder.encode(character);
        bytes += QString(decoder.decode(encoded)) == character ? encoded : QByteArray("?");
    }
    return bytes;
}

} // namespace

PdfScript::Kind PdfScript::OfLanguage(int language)
{
    switch (language) {
    case 0:
        return Kind::Chinese;
    case 7:
        return Kind::CentralEuropean;
    case 9:
        return Kind::Japanese;
    case 11:
        return Kind::Unicode;
    default:
        return Kind::WinAnsi;
    }
}

PdfScript::PdfScript(HPDF_Doc doc, Kind kind)
    : m_doc(doc)
    , m_kind(kind)
{
    switch (kind) {
    case Kind::Chinese:
        HPDF_UseCNSFonts(doc);
        HPDF_UseCNSEncodings(doc);
        break;
    case Kind::Japanese:
        HPDF_UseJPEncodings(doc);
        HPDF_UseJPFonts(doc);
        break;
    case Kind::Unicode:
        HPDF_UseUTFEncodings(doc);
        break;
    case Kind::WinAnsi:
    case Kind::CentralEuropean:
        break;
    }
}

const char* PdfScript::Encoding() const
{
    switch (m_kind) {
    case Kind::CentralEuropean:
        return "CP1250";
    case Kind::Unicode:
        return "UTF-8";
    case Kind::Chinese:
        return "GBK-EUC-H";
    case Kind::Japanese:
        return "90ms-RKSJ-H";
    case Kind::WinAnsi:
        break;
    }
    return "WinAnsiEncoding";
}

HPDF_Font PdfScript::Font(const char* name) const
{
    const QByteArray wanted(name);
    QByteArray font = wanted;
    if (m_kind == Kind::Chinese)
        font = ChineseFontName(wanted);
    else if (m_kind == Kind::Japanese)
        font = JapaneseFontName(wanted);
    else if (m_kind == Kind::Unicode)
        font = EmbeddedFont(EmbeddedFile(wanted));
    return HPDF_GetFont(m_doc, font.constData(), Encoding());
}

bool PdfScript::EmbedsFonts(Kind kind)
{
    return kind == Kind::Unicode;
}

// Each file is loaded once in a document: libharu refuses a second load of the same font.
QByteArray PdfScript::EmbeddedFont(const char* file) const
{
    const auto known = m_embedded.constFind(QByteArray(file));
    if (known != m_embedded.cend())
        return known.value();
    const QByteArray path = QFile::encodeName(QString::fromLatin1(kFontFolder) + QLatin1String(file));
    const char* name = HPDF_LoadTTFontFromFile(m_doc, path.constData(), HPDF_TRUE);
    const QByteArray font = name ? QByteArray(name) : QByteArray();
    m_embedded.insert(QByteArray(file), font);
    return font;
}

// A character that a font the document embedded has no glyph for would print as an empty box.
bool PdfScript::EmbeddedFontsShow(char32_t character) const
{
    if (character > 0xFFFF)
        return false;
    for (const QByteArray& name : std::as_const(m_embedded)) {
        HPDF_FontDef font = name.isEmpty() ? nullptr : HPDF_GetFontDef(m_doc, name.constData());
        if (font && HPDF_TTFontDef_GetGlyphid(font, HPDF_UINT16(character)) == 0)
            return false;
    }
    return true;
}

QByteArray PdfScript::Text(const QString& text) const
{
    if (m_kind == Kind::Unicode) {
        const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii)
            return text.toUtf8();
        QString shown;
        for (const char32_t point : text.toUcs4())
            shown += EmbeddedFontsShow(point) ? QString::fromUcs4(&point, 1) : QStringLiteral("?");
        return shown.toUtf8();
    }
    // Most texts are numbers and dates: every code page here keeps ASCII as it is, and the
    // Western one the Latin-1 letters too.
    const char16_t top = m_kind == Kind::WinAnsi ? 0xFF : 0x7F;
    const bool plain = std::all_of(text.cbegin(), text.cend(), [top](QChar c) {
        return c.unicode() <= top && (c.unicode() < 0x80 || c.unicode() >= 0xA0);
    });
    return plain ? text.toLatin1() : Encode(CodePageOf(m_kind), text);
}
