#pragma once
// The PDF writer: one object per PDF job (a logger-resident template, a report, or only the
// value formatters). It holds the libharu document, its pages, the fonts of the chosen font set
// and the font sizes of the document kind; every page is US Letter landscape, 792 x 612 points,
// origin at the bottom left, and a box is placed by its top-left corner.

#include "pdf/texttable.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <hpdf.h>

struct AppSettings;
struct LoggerRecord;
struct Q7LcdConfig;
class QColor;
class QDateTime;

class CPdf : public QObject
{
    Q_OBJECT
public:
    // The fonts of a document; which sets a document offers depends on the document.
    enum class FontSet { Standard, Chinese, Japanese, Vietnamese, Statement };
    enum FontOffer { OfferNone = 0, OfferChinese = 1, OfferJapanese = 2, OfferVietnamese = 4 };
    // Font sizes: templates and most reports, raw-data listing pages, statements of accuracy.
    enum class DocumentKind { Report, Listing, Statement };
    enum class Logo { Maker, Partner };
    struct Rgb // PDF colour components, 0 to 1
    {
        double r = 0;
        double g = 0;
        double b = 0;
    };

    // The maker's web address behind both logos, and the text shown under the maker's logo.
    static constexpr const char* MakerWebAddress = "https://quorv.com";
    static constexpr const char* MakerWebSiteText = "quorv.com";
    static constexpr const char* PartnerLogoResource = ":/Pictures/CaldrinoLogoSquare_2024.jpg";

    // settings and textTable belong to the application object and outlive the job.
    CPdf(QObject* parent, const AppSettings& settings, const QList<TextTableEntry>& textTable);
    ~CPdf() override;

    // Document set-up and closing, shared by every template and report.
    FontSet ChooseFontSet(int offers) const;
    void SetDocumentKind(DocumentKind kind);
    void BeginDocument(DocumentKind kind, FontSet fontSet, bool compressed = false);
    HPDF_Page AddPage();
    bool CloseDocument(const QString& path, Logo logo = Logo::Maker);
    HPDF_Font GetFont(const char* name, const char* encoding);

    // Text output in the code page of the document's fonts.
    void ShowText(HPDF_Page page, const QString& text);
    QByteArray NativeText(const QString& text) const;

    // Drawing primitives on m_page.
    void DrawPageNumber();
    void DrawBoxedTable(int x, int y, int width, int height, const QString& title, const QStringList& rows,
                        int w1, int w2, int w3, int w4, int deviceType);
    void DrawDataColumn(int x, int y, int width, int height, const QString& title, const QStringList& rows,
                        int w1, int w2, int w3, int w4, int deviceType);
    void DrawDataColumnRgb(int x, int y, int height, const QString& title, const QStringList& rows,
                           const int* widths, int count, int deviceType);
    void DrawLogo(int x, int y, int width, int height, bool frame);
    void DrawCustomerLogo(int x, int y);

    // Value formatters; durations are day-count date-times (SecondsToDuration).
    QString FormatDuration(const QDateTime& duration) const;
    QString FormatElapsed(const QDateTime& duration) const;
    QString FormatTemperature4(double celsius) const;
    QString FormatTemperature2(int hundredthsCelsius) const;
    QString FormatValue2(int hundredths) const;
    QString FormatCount(int count) const;
    double ValueAtTime(const LoggerRecord& record, const QDateTime& time) const;
    double ValueAtTime2(const LoggerRecord& record, const QDateTime& time) const;

    // Logger-resident templates: a report page whose variable parts are placeholders that the
    // driver records in the configuration sector and the logger's firmware later overwrites.
    QString CreateTemplateLcd(LoggerRecord* record, const QString& path);
    QStringList DrawTemplateGraphLcd(int x, int top, int width, int height, const QString& title, int* work,
                                     int count, int minimum, int maximum);
    void DrawAlarmLedsTemplate(int x, int top, int width, int height);
    static QString TemplateLabel(const QString& translated, const char* source);
    static QString TemplateText(const char* source);

    // Finishing of a saved report.
    static void ReplaceProducer(QByteArray& pdf);
    static bool PatchProducer(const QString& path);
    static void OpenPdf(const QString& path);

    const AppSettings* m_settings;
    const QList<TextTableEntry>* m_textTable;
    HPDF_Doc m_doc = nullptr;
    HPDF_Page m_page = nullptr;
    HPDF_Page m_page1 = nullptr;
    HPDF_Page m_page2 = nullptr;
    HPDF_Font m_fontBold = nullptr;
    HPDF_Font m_font = nullptr;
    HPDF_Font m_fontExtra = nullptr;
    HPDF_Font m_fontItalic = nullptr;
    qint32 m_pageWidth = 0;
    qint32 m_pageHeight = 0;
    qint32 m_fontSize = 0;
    qint32 m_fontSizeSmall = 0;
    qint32 m_fontSizeExtra = 0;
    QStringList m_graphSnippets;
    QString m_userInitials; // of the user who configures, for a logger-resident template
    QString m_unit;
    FontSet m_fontSet = FontSet::Standard;
    int m_pageCount = 0;     // pages of the open document
    int m_libraryErrors = 0; // errors libharu raised in the last document begun

private:
    static void OnLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* user);
    void FetchFonts();
    void FreeDocument();

    QByteArray ChineseJapaneseText(const QString& text) const;
    QByteArray JapaneseTimeZoneText(const QString& text) const;

    void TextAt(double x, double y, const QString& text);
    void LatinTextAt(double x, double y, const QString& text);
    static Rgb SettingsColour(const QColor& colour);
    void SetFill(const Rgb& colour);
    void SetStroke(const Rgb& colour);
    void Line(double x1, double y1, double x2, double y2);
    void DrawLogoMark(int x, int y, int width, int height);
    void AddLink(double left, double bottom, double right, double top);
    void AddLink(double left, double bottom, double right, double top, const QByteArray& uri);
    void DrawBox(int x, int y, int width, int height, int titleBarHeight, const QList<int>& rules);
    void DrawTitledBox(int x, int y, int width, int height, const QString& title, const QList<int>& rules);
    bool HasBoxLegend(const QString& title, int deviceType) const;
    void DrawBoxLegend(int x, int y, const Rgb& first, double firstWidth, const Rgb& second, double secondWidth);
    void DrawFixedBoxLegend(int x, int y);
    void DrawTableRow(int x, double y, const QString& row, const QList<int>& offsets);
    void DrawListingRow(int x, double y, QString row, const QList<int>& offsets, int (&first)[3], int (&second)[3]);
    void DrawRgbRow(int x, double y, const QString& row, const QList<int>& offsets);
    void SelectCellFont(bool bold, QString& cell);
    double RowY(int y, int row) const;

    QStringList TemplateLcdSpecificationRows(const Q7LcdConfig& config, const QString& tripDuration) const;
    QStringList TemplateLcdAlarmRows(const Q7LcdConfig& config) const;
    QStringList TemplateLcdSummaryRows(const Q7LcdConfig& config) const;
    QString TemperatureRangeText(const Q7LcdConfig& config) const;
    void DrawTemplateLcdFooter(const LoggerRecord& record, const Q7LcdConfig& config);
    void ShowLinkedSerial(const QString& serial, const QByteArray& uri);
    void DrawTemplateGraphCaptions(int x, int bottom, int base, int width);
    void DrawTemplateValueAxis(int x, int left, int right, int base);
    void DrawTemplateTimeAxis(int left, int base);
    void DrawTemplateAlarmLines(int left, int right, int y);
    QString DrawTemplateCurve(int left, int base, int* work, int count, int minimum, int maximum);
    QString DrawTemplateHistogram(int x, int base);
    QString DrawTemplateMarkers(int left, int y0);
    void ShowLatin(const QString& text);

    double DisplayUnit(double celsius) const;
    double SampleAt(const LoggerRecord& record, int channel, const QDateTime& time) const;
};
