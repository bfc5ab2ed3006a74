#pragma once
// The letters of a PDF document: which fonts show the interface language's script and the bytes
// its texts take in them. Western languages use the standard fonts in "WinAnsiEncoding", Polish
// the same fonts in "CP1250"; Chinese and Japanese the library's font packs in GBK and Shift-JIS.
// Vietnamese needs letters with two marks that no single-byte code page of the standard fonts
// shows (CP1258 writes the tones as separate marks those fonts lack): its documents embed the
// Liberation TrueType fonts, which have the standard fonts' metrics, and take UTF-8.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <hpdf.h>

class PdfScript
{
public:
    enum class Kind { WinAnsi, CentralEuropean, Unicode, Chinese, Japanese };

    // The script of an interface language index.
    static Kind OfLanguage(int language);
    // Its documents carry their fonts (worth compressing, apart from the page streams).
    static bool EmbedsFonts(Kind kind);

    PdfScript() = default;
    // Readies a new document for the script: the font packs and encodings of Chinese and
    // Japanese, or the embedded fonts of the Unicode script.
    PdfScript(HPDF_Doc doc, Kind kind);

    Kind kind() const { return m_kind; }
    const char* Encoding() const;
    // The script's font in the role of a standard font ("Courier-Bold", "Times-Italic",
    // "Helvetica"): the standard font itself where the script has it, else its own font of
    // that weight. Chinese and Japanese font names pass unchanged.
    HPDF_Font Font(const char* name) const;
    // The text as the script's fonts take it; a character they cannot show becomes "?", never
    // another letter.
    QByteArray Text(const QString& text) const;

private:
    QByteArray EmbeddedFont(const char* file) const;
    bool EmbeddedFontsShow(char32_t character) const;

    HPDF_Doc m_doc = nullptr;
    Kind m_kind = Kind::WinAnsi;
    mutable QHash<QByteArray, QByteArray> m_embedded; // font file -> the font's name in the document
};
