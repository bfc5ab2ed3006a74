#pragma once
// The PDF writer: one object per PDF job (a logger-resident template, a report, or only the
// value formatters). It holds the libharu document, its pages, the fonts of the chosen font set
// and the font sizes of the document kind; every page is US Letter landscape, 792 x 612 points,
// origin at the bottom left, and a box is placed by its top-left corner.

#include "pdf/pdfscript.h"
#include "pdf/texttable.h"
#include "pdf/trendgraph.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <hpdf.h>

struct AlarmChannel;
struct DayMonthYear;
struct AppSettings;
struct ListingLayout;
struct LoggerColumns;
struct MultiListingEntry;
struct MultiListingGrid;
struct CycleExtremes;
struct LoggerStatRow;
struct SampleColumn;
struct TableSource;
struct TripSector;
struct StatementGrid;
struct LoggerRecord;
struct Q7LcdConfig;
struct Q7LcdMuConfig;
class Cq7LcdMu;
struct ORikConfig;
struct TemplatePage;
struct TemplatePlot;
class QColor;
class QDate;
class QDateTime;

class CPdf : public QObject
{
    Q_OBJECT
public:
    // The fonts of a document: the standard set of the logger-resident templates, one set per
    // script of the reports (pdfscript.h), and the statements' set.
    enum class FontSet { Standard, Chinese, Japanese, Vietnamese, Statement, CentralEuropean };
    // Font sizes: most reports, raw-data listing pages, statements of accuracy; a logger-resident
    // template has the reports' sizes.
    enum class DocumentKind { Report, Listing, Statement, Template };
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
    // The writer keeps references: temporaries would be gone before the first page.
    CPdf(QObject* parent, AppSettings&& settings, const QList<TextTableEntry>& textTable) = delete;
    CPdf(QObject* parent, const AppSettings& settings, QList<TextTableEntry>&& textTable) = delete;
    ~CPdf() override;

    // Document set-up and closing, shared by every template and report.
    // The set that prints the interface language's letters.
    FontSet LanguageFontSet() const;
    void SetDocumentKind(DocumentKind kind);
    void BeginDocument(DocumentKind kind, FontSet fontSet, bool compressed = false);
    HPDF_Page AddPage();
    bool CloseDocument(const QString& path, Logo logo = Logo::Maker);
    HPDF_Font GetFont(const char* name, const char* encoding);

    // Text output in the code page of the document's fonts.
    void ShowText(HPDF_Page page, const QString& text);
    QByteArray NativeText(const QString& text) const;
    // The same without the native text table: whole sentences such as report footers.
    QByteArray CodePageText(const QString& text) const;

    // Drawing primitives on m_page.
    void DrawPageNumber();
    void DrawBoxedTable(int x, int y, int width, int height, const QString& title, const QStringList& rows,
                        int w1, int w2, int w3, int w4);
    void DrawGraphFrame(int x, int y, int width, int height, const QString& title, int deviceType);
    void DrawDataColumn(int x, int y, int width, int height, const QString& title, const QStringList& rows,
                        int w1, int w2, int w3, int w4, int deviceType);
    void DrawDataColumnRgb(int x, int y, int height, const QString& title, const QStringList& rows,
                           const int* widths, int count, int deviceType);
    void DrawLogo(int x, int y, int width, int height, bool frame);
    void DrawCustomerLogo(int x, int y);
    // The accuracy grid of a statement of accuracy: a dark blue header row with white text, then
    // rows in black; cells split at "|", centred, "[B]" turning a cell and the rest of its row bold.
    void DrawAccuracyTable(int x, int y, int height, QStringList rows, const int* widths, int count, int fontSize);

    // Value formatters; durations are day-count date-times (SecondsToDuration).
    // Days and the time of day ("%1d %2"), as every duration of days reads.
    static constexpr const char* DaysAndClock = QT_TR_NOOP("%1d %2");
    // A range of values ("-40 to +80").
    static constexpr const char* FromTo = QT_TR_NOOP("%1 to %2");
    QString ValueWords(const char* source) const;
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
    void CreateTemplateLcdMu(LoggerRecord* record, const QString& path);
    QString CreateTemplateMu(LoggerRecord* record, const QString& path);
    // channel 0 temperature (range in whole °C), 1 humidity (whole %RH); the light curve comes
    // with the record's light channel.
    QStringList DrawTemplateGraphMu(const LoggerRecord& record, int x, int top, int width, int height,
                                    const QString& title, int* work, int count, int minimum, int maximum, int channel,
                                    const QString& deviceName);
    // The box logger's page and its two-probe graph; the graph's snippets go to the driver too.
    QStringList CreateTemplateSmart(LoggerRecord* record, const QString& path);
    QStringList DrawTemplateGraphSmart(int x, int top, int width, int height, const QString& title, int* work,
                                       int count, int minimum, int maximum);
    void DrawAlarmLedsTemplate(int x, int top, int width, int height);
    void DrawAlarmDiscs(int x, int top, int width, quint8 lit, bool templateLabels);
    static QString TemplateLabel(const QString& translated, const char* source);
    static QString TemplateText(const char* source);

    // Report trend graphs: the shared drawer places what each family's graph computed.
    void DrawTrendGraph(int x, int y, int width, int height, const QString& title, int deviceType,
                        const TrendGraph& graph);
    void DrawGraphLcd(const LoggerRecord& record, int x, int y, int width, int height, const QString& title);
    TrendGraph LcdTrendGraph(const LoggerRecord& record, int x) const;
    void DrawGraphMu(const LoggerRecord& record, int x, int y, int width, int height, const QString& title,
                     int channel);
    TrendGraph MuTrendGraph(const LoggerRecord& record, int channel, int x) const;
    void DrawGraphLcdMu(const LoggerRecord& record, int x, int y, int width, int height, const QString& title,
                        int channel);
    TrendGraph LcdMuTrendGraph(const LoggerRecord& record, int channel, int x) const;
    // Several loggers: the band between the lowest and the highest of two series records on the
    // span's time axis (a PDF time range of the first logger replaces the span).
    // note: the notes box's line (the damaged recordings among the loggers), elsewhere shown
    // instead where it does not fit whole; false when it did not.
    bool DrawGraphMulti(const LoggerRecord& lower, const LoggerRecord& upper, int x, int y, int width, int height,
                        const QString& title, int channel, const QDateTime& spanStart, const QDateTime& spanEnd,
                        const QString& note = QString(), const QString& elsewhere = QString());
    // Whether a graph's note fits whole, at the notes' size, on the line of its notes box.
    bool NoteFitsItsBox(int x, int width, const TrendGraph& g);
    TrendGraph MultiTrendGraph(const LoggerRecord& lower, const LoggerRecord& upper, int channel,
                               const QDateTime& spanStart, const QDateTime& spanEnd) const;
    QList<TrendGraph::AlarmLine> FirstChannelAlarmLines(const AlarmChannel& channel, const ReportGraph::GraphAxis& axis,
                                                        int scaleHeight) const;
    static QList<TrendGraph::AlarmLine> SecondChannelAlarmLines(const AlarmChannel& channel,
                                                                const ReportGraph::GraphAxis& axis, int scaleHeight);
    void LcdMuAxes(TrendGraph& g, Cq7LcdMu& driver, int channel, bool readings, const QDateTime& start,
                   const QDateTime& end) const;
    // A damaged recording's line in the notes box: its serial and what does not fit (how many
    // samples the logger counted and how many the file holds), and that readings are missing
    // where samples hold none; empty for a whole recording.
    static QString DamageNote(const LoggerRecord& record);

    // Trip reports (reports/): the report of a record's family from the data table's columns
    // of it, the frame that the families share and the q7Lcd report. A report writes the whole
    // file or nothing and tells which.
    bool CreateTripReport(LoggerRecord* record, const LoggerColumns& columns, const QString& path);
    bool CreateFamilyReport(LoggerRecord* record, const LoggerColumns& columns, const QString& path);
    bool CreateReportLcd(LoggerRecord* record, const SampleColumn& rows, const QString& path);
    bool CreateReportSmart(LoggerRecord* record, const SampleColumn& internal, const SampleColumn& external,
                           const QString& path);
    QStringList SmartTripSpecificationRows(const TripSector& sector) const;
    QStringList SmartTripSummaryRows(const TripSector& sector, const ORikConfig& config) const;
    TrendGraph SmartTrendGraph(const LoggerRecord& record, int x) const;
    bool CreateReportMu(LoggerRecord* record, const LoggerColumns& columns, const QString& path);
    void DrawTripFooterMu(const LoggerRecord& record, const TripSector& sector, bool secondPage);
    bool CreateReportLcdMu(LoggerRecord* record, const LoggerColumns& columns, const QString& path);
    void DrawTripFooterLcdMu(const Q7LcdMuConfig& config, bool humidityPage, bool deviceLink = true);
    // The validation report of several q7LcdMu loggers and its raw dataset (reports/multireport.h).
    bool CreateMultiSelectionReport(const QList<int>& selection, const QList<LoggerRecord>& loggers,
                                    const QString& path);
    bool CreateMultiReport(const QList<int>& selection, const QList<LoggerRecord>& loggers,
                           const QList<MultiListingEntry>& entries, const QString& path);
    // False without a line of samples (the heading lines are written all the same) or when the
    // file could not be written: error then says why.
    bool WriteRawDataCsv(const QList<int>& selection, const QList<LoggerRecord>& loggers, const QString& path,
                         int separatorIndex, int decimalIndex, QString* error = nullptr) const;
    // notes: the notes of the loggers, in the notes box where they fit whole, else the box points
    // to page notesPage; false then.
    bool DrawMultiSummaryPage(const QList<MultiListingEntry>& entries, const MultiListingGrid& grid,
                              const CycleExtremes& extremes, int channel, const QString& dataset,
                              const QStringList& notes, int notesPage);
    void DrawMultiNotesPages(const QStringList& notes);
    void DrawMultiStatPages(const QList<LoggerStatRow>& rows, bool humidity, bool mkt);
    void DrawTripReportPage(const TripSector& sector, const TrendGraph& graph, int deviceType, int indicatorX);
    QStringList TripSpecificationRows(const TripSector& sector) const;
    QStringList TripAlarmRows(const TripSector& sector) const;
    QStringList TripSummaryRows(const TripSector& sector) const;
    // programName: the first line ends with "File Created by:" and the program's name.
    void DrawTripFooter(const QString& sentence, const QString& serial, const QByteArray& uri,
                        bool programName = true);
    // The footer's pieces: the first line in the footer font, with the statement link after it
    // where a statement serial is given, the traceability sentence with the certificate link
    // below it; each line kept within the page's margins.
    void SetFooterFont(const QStringList& texts, double gap = 0);
    void DrawFooterSentence(const QString& sentence, const QString& statementSerial = QString(),
                            const QByteArray& uri = QByteArray());
    void DrawTraceabilityLink(const QString& serial, const QByteArray& uri);
    // noReading: the channel holds samples and none with a reading.
    void DrawAlarmLeds(int x, int top, int width, int height, bool eh, bool h, bool l, bool el, bool noReading);
    bool SaveReport(const QString& path, Logo logo = Logo::Maker);

    // The maintenance documents (reports/): the heat treatment protocol and the quality report of
    // one logger, statements of accuracy for one serial or a lot. Each writes the whole file or
    // nothing and tells which.
    static constexpr const char* FluCleaningGuidanceUri
        = "https://www.cdc.gov/flu/pdf/freeresources/updated/cleaning-to-prevent-the-flu.pdf";
    static constexpr const char* MakerFooterText = "Quorv - quorv.com";
    bool CreateHeatTreatReport(const LoggerRecord& record, const QString& path);
    bool CreateQualityReport(const LoggerRecord& record, const QString& testLine, const QString& path);
    QStringList MaintenanceSpecificationRows(const LoggerRecord& record) const;
    QStringList QualityTestRows(const LoggerRecord& record, const QString& testLine) const;
    bool CreateStatement(const QString& deviceName, const QString& serial, const QString& date, const QString& path,
                         quint16 firmwareVersion);
    bool CreateStatementForLot(const QString& deviceName, const QString& serials, const QString& date,
                               const QString& path);

    // Raw-data listing pages after a report's own pages (reports/listing.h): columns of 92
    // readings as the data table shows them, for one logger of each family or several loggers.
    void AddListingPages(const ListingLayout& layout, qsizetype rows, const QString& header, const QString& footer,
                         const std::function<QString(qsizetype)>& rowText);
    QString ListingHeader(const QString& valueColumns) const;
    QString ListingFooter(const QString& identity, const QString& dateFormat) const;
    static QString MonthDate(const QDateTime& time, QString format);
    void AddDataPagesLcd(const TableSource& source, const SampleColumn& rows);
    void AddDataPagesSmart(const TableSource& source, const SampleColumn& internal, const SampleColumn& external);
    void AddDataPagesLcdMu(const TableSource& source, const LoggerColumns& entry);
    void AddDataPagesMu(const TableSource& source, const LoggerColumns& entry);
    static QString FormatDataRowLcd(const SampleColumn& rows, qsizetype i);
    static QString FormatDataRowLcdMu(const TableSource& source, const LoggerColumns& entry, qsizetype i);
    static QString FormatDataRowMu(const TableSource& source, const LoggerColumns& entry, qsizetype i);
    static QString FormatDataRowSmart(const SampleColumn& internal, const SampleColumn& external, qsizetype i);
    bool AddDataPagesMulti(const QList<int>& selection, const QList<LoggerRecord>& loggers);
    static QString MultiDataHeader(const QList<MultiListingEntry>& group);

    // Finishing of a saved report.
    static void ReplaceProducer(QByteArray& pdf);
    static void PatchBytes(QByteArray& pdf);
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
    PdfScript m_script; // the open document's letters
    bool m_template = false; // the open document is a logger-resident template
    int m_pageCount = 0;     // pages of the open document
    int m_libraryErrors = 0; // errors libharu raised in the last document begun
    QString m_saveError;     // why the last report's file was not written, when the system said
    QString m_subject;       // the reports' document subject (Latin-1), where one is given

private:
    static void OnLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* user);
    void FetchFonts();
    void FreeDocument();

    QByteArray ChineseJapaneseText(const QString& text) const;

    void TextAt(double x, double y, const QString& text);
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
    void DrawTableRow(int x, double y, const QString& row, const QList<int>& offsets, int width);
    void FittedTextAt(double x, double y, const QString& text, double room);
    double FittedWidth(const QString& text, double room) const;
    QStringList WrappedLines(const QString& text, double width) const;
    void CellTextAt(int x, double y, const QString& cell, const QList<int>& offsets, int i, int width);
    void DrawColumnTitles(int x, double y, const QString& title, const QList<int>& offsets, int width);
    // What a listing column box has set last, and the row colours that carry over.
    struct ListingState
    {
        int first[3] = {0, 0, 0};
        int second[3] = {0, 0, 0};
        HPDF_Font font = nullptr;
        Rgb fill;
        bool fillSet = false;
    };
    void DrawListingRow(int x, double y, QString row, const QList<int>& offsets, int width, ListingState& state);
    void DrawRgbRow(int x, double y, const QString& row, const QList<int>& offsets);
    void SelectCellFont(bool bold, QString& cell);
    double RowY(int y, int row) const;

    TemplatePage LcdPage(const Q7LcdConfig& config, const QString& tripDuration) const;
    QStringList DueCells(const DayMonthYear& due) const;
    void DrawTemplateTables(const TemplatePage& page, int deviceType);
    QStringList TemplateSpecificationRows(const TemplatePage& page) const;
    QStringList TemplateAlarmRows(const TemplatePage& page) const;
    QStringList TemplateSummaryRows(const TemplatePage& page) const;
    QString TemperatureRangeText(qint16 lowCelsius, qint16 highCelsius) const;
    QString RangeText(int low, int high, const QString& unit) const;
    void DrawTemplateLcdFooter(const LoggerRecord& record, const Q7LcdConfig& config);
    void ShowLinkedSerial(const QString& serial, const QByteArray& uri);
    void ShowCertificateLink(const QString& serial);
    QStringList SmartSpecificationRows(const ORikConfig& config) const;
    QStringList SmartSummaryRows(const ORikConfig& config) const;
    void DrawTemplateSmartFooter(const ORikConfig& config);
    void DrawTemplateFixedAlarmLines(int left, int right, int y);
    TemplatePage LcdMuPage(const Q7LcdMuConfig& config, const QString& tripDuration) const;
    TemplatePage LcdMuHumidityPage(const Q7LcdMuConfig& config) const;
    void DrawTemplateLcdMuFooter(const Q7LcdMuConfig& config, bool humidityPage);
    TemplatePage MuPage(const LoggerRecord& record, bool secondPage) const;
    void DrawTemplateMuFooter(const LoggerRecord& record, bool secondPage);
    void DrawTemplateGraphCaptions(int x, int bottom, int base, int width, const TemplatePlot& plot,
                                   const QString& axisTitle);
    void DrawTemplateValueAxis(const TemplatePlot& plot, int left, int right, int base);
    void DrawTemplateTimeAxis(int left, int base, int height);
    void DrawTemplateAlarmLines(int left, int right, int y);
    QString DrawTemplateCurve(int left, int base, int* work, int count, int value, int minimum, int maximum,
                              int height, const QColor& colour, int lineWidth);
    QString DrawTemplateHistogram(int x, int base, int height, int bars, double pitch);
    QString DrawTemplateMarkers(int left, int y0);
    void CaptionAt(double x, double y, const QString& text, bool native);
    double CaptionWidth(const QString& text, bool native) const;
    void ShowLatin(const QString& text);
    void DrawClosingLogos(Logo logo);

    void DrawGraphCaptions(int x, int bottom, int base, int width, const TrendGraph& g);
    struct NoteLine
    {
        double x = 0;
        double room = 0;
    };
    NoteLine NoteLineOf(int x, int width, const TrendGraph& g);
    void DrawGraphValueAxis(int x, int base, const TrendGraph& g);
    void DrawGraphTimeAxis(int left, int bottom, int base, const TrendGraph& g);
    void DrawGraphAlarmLines(int left, int base, const TrendGraph& g);
    void DrawGraphCurve(int left, int base, const TrendGraph::Curve& curve);
    void StrokeColumnLine(int left, int base, const TrendGraph::Curve& curve, qint32 ReportGraph::ColumnSpan::*height);
    void DrawGraphHistogram(int hx, int base, const TrendGraph& g);
    void CentredTextAt(double cx, double y, const QString& text, double room = 0);
    void CodePageTextAt(double x, double y, const QString& text);

    void BeginMaintenanceReport(const LoggerRecord& record);
    bool FinishMaintenanceReport(const LoggerRecord& record, const QString& path);
    double StatementText(HPDF_Font font, double size, double x, double y, const QString& text);
    void BeginStatement(const QString& deviceName);
    bool FinishStatement(const QString& deviceName, const QString& serial, int y, const QString& path,
                         const StatementGrid& grid);

    double DisplayUnit(double celsius) const;
    double SampleAt(const LoggerRecord& record, int channel, const QDateTime& time) const;
};
