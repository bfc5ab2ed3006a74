#include "cpdf.h"

#include "app/appsettings.h"

#include <QFile>
#include <QtDebug>

namespace {

struct FontSetNames
{
    const char* bold;
    const char* normal;
    const char* italic; // nullptr: the set has none
    const char* extra;  // nullptr: the set has none
    PdfScript::Kind script;
};

// Indexed by CPdf::FontSet. The scripts without the standard fonts take their own fonts of the
// same weights (pdfscript.h).
constexpr FontSetNames kFontSets[] = {
    {"Courier-Bold", "Courier", "Times-Italic", nullptr, PdfScript::Kind::WinAnsi},
    {"SimHei", "SimSun", "SimSun", nullptr, PdfScript::Kind::Chinese},
    {"MS-Mincyo,Bold", "MS-Mincyo", nullptr, nullptr, PdfScript::Kind::Japanese},
    {"Courier-Bold", "Courier", "Times-Italic", nullptr, PdfScript::Kind::Unicode},
    {"Helvetica-Bold", "Helvetica", nullptr, "Courier", PdfScript::Kind::WinAnsi},
    {"Courier-Bold", "Courier", "Times-Italic", nullptr, PdfScript::Kind::CentralEuropean},
};

const FontSetNames& NamesOf(CPdf::FontSet set)
{
    return kFontSets[static_cast<int>(set)];
}

} // namespace

CPdf::CPdf(QObject* parent, const AppSettings& settings, const QList<TextTableEntry>& textTable)
    : QObject(parent)
    , m_settings(&settings)
    , m_textTable(&textTable)
    , m_unit(settings.modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F"))
{
}

// A job that stopped half-way must not leak its document.
CPdf::~CPdf()
{
    FreeDocument();
}

CPdf::FontSet CPdf::LanguageFontSet() const
{
    switch (PdfScript::OfLanguage(m_settings->language)) {
    case PdfScript::Kind::Chinese:
        return FontSet::Chinese;
    case PdfScript::Kind::Japanese:
        return FontSet::Japanese;
    case PdfScript::Kind::Unicode:
        return FontSet::Vietnamese;
    case PdfScript::Kind::CentralEuropean:
        return FontSet::CentralEuropean;
    case PdfScript::Kind::WinAnsi:
        break;
    }
    return FontSet::Standard;
}

void CPdf::SetDocumentKind(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Report:
    case DocumentKind::Template:
        m_fontSize = 10;
        m_fontSizeSmall = 8;
        break;
    case DocumentKind::Listing:
        m_fontSize = 8;
        m_fontSizeSmall = 6;
        break;
    case DocumentKind::Statement:
        m_fontSize = 48;
        m_fontSizeSmall = 12;
        m_fontSizeExtra = 24;
        break;
    }
}

void CPdf::BeginDocument(DocumentKind kind, FontSet fontSet, bool compressed)
{
    SetDocumentKind(kind);
    FreeDocument();
    m_template = kind == DocumentKind::Template;
    m_libraryErrors = 0;
    m_doc = HPDF_New(&CPdf::OnLibraryError, this);
    // Templates stay uncompressed: the drivers search their content streams as text. Embedded
    // fonts are compressed whatever the streams.
    if (compressed)
        HPDF_SetCompressionMode(m_doc, HPDF_COMP_ALL);
    else if (PdfScript::EmbedsFonts(NamesOf(fontSet).script))
        HPDF_SetCompressionMode(m_doc, HPDF_COMP_METADATA);
    m_fontSet = fontSet;
    m_script = PdfScript(m_doc, NamesOf(fontSet).script);
    m_page1 = AddPage();
}

HPDF_Page CPdf::AddPage()
{
    FetchFonts();
    m_page = HPDF_AddPage(m_doc);
    HPDF_Page_SetSize(m_page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    m_pageWidth = static_cast<qint32>(HPDF_Page_GetWidth(m_page));
    m_pageHeight = static_cast<qint32>(HPDF_Page_GetHeight(m_page));
    ++m_pageCount;
    return m_page;
}

bool CPdf::CloseDocument(const QString& path, Logo logo)
{
    DrawClosingLogos(logo);
    // libharu may report a failed save only through the error handler.
    const int errorsBefore = m_libraryErrors;
    const bool saved = HPDF_SaveToFile(m_doc, QFile::encodeName(path).constData()) == HPDF_OK
                       && m_libraryErrors == errorsBefore;
    FreeDocument();
    return saved;
}

// The logo on the first page, and on the second where the document keeps one.
void CPdf::DrawClosingLogos(Logo logo)
{
    for (HPDF_Page page : {m_page1, m_page2}) {
        if (!page)
            continue;
        m_page = page;
        if (logo == Logo::Maker)
            DrawLogo(35, m_pageHeight - 40, 85, 60, false);
        else
            DrawCustomerLogo(35, m_pageHeight - 40);
    }
    m_page = m_page1;
}

HPDF_Font CPdf::GetFont(const char* name, const char* encoding)
{
    return HPDF_GetFont(m_doc, name, encoding);
}

void CPdf::FetchFonts()
{
    const FontSetNames& names = NamesOf(m_fontSet);
    m_fontBold = m_script.Font(names.bold);
    m_fontItalic = names.italic ? m_script.Font(names.italic) : nullptr;
    m_font = m_script.Font(names.normal);
    m_fontExtra = names.extra ? m_script.Font(names.extra) : nullptr;
}

void CPdf::FreeDocument()
{
    if (m_doc)
        HPDF_Free(m_doc);
    m_doc = nullptr;
    m_page = m_page1 = m_page2 = nullptr;
    m_fontBold = m_font = m_fontExtra = m_fontItalic = nullptr;
    m_script = PdfScript();
    m_pageCount = 0;
}

void CPdf::OnLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* user)
{
    auto* pdf = static_cast<CPdf*>(user);
    ++pdf->m_libraryErrors;
    qWarning("libharu error 0x%04X, detail %u", static_cast<unsigned>(error), static_cast<unsigned>(detail));
    // libharu keeps the first error in the document and then refuses every later call, the
    // save included; clearing it leaves the rejected call without effect and the rest intact.
    if (pdf->m_doc)
        HPDF_ResetError(pdf->m_doc);
}
