/*
 * Builds a one-page calibration certificate in memory with libharu and writes the same bytes under
 * a dated and a fixed name. Both Create methods run Begin, DrawPage, their point tables and Finish
 * in that order; Begin reads the template into the settings and opens the document that the
 * drawing needs. Drawing steps return nothing: the first failure stays in m_error, and Finish then
 * writes no file. m_text carries position and style from one template line to the next and lends
 * its font size to the table titles, so the lines must be drawn before the tables.
 */
#include "certificate.h"

#include "app/atomicwrite.h"
#include "app/version.h"
#include "export/savenames.h"
#include "pdf/cpdf.h"
#include "pdf/fittedtext.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace {

// What this libharu writes as the document's producer; the program's text takes its place.
constexpr char kLibraryProducer[] = "Haru Free PDF Library " HPDF_VERSION_TEXT;
// sizeof counts the terminating zero, which is not part of the text in the PDF.
constexpr int kProducerLength = sizeof(kLibraryProducer) - 1;
// A PDF's cross-reference table holds byte offsets, so the replacement must have the same length
// as the original. The fixed words take 22 characters, which leaves 5 for the library's version
// text; another length stops the build here.
static_assert(kProducerLength == 27, "the producer text is replaced in place");
// Six hexadecimal digits fill the producer text exactly.
constexpr qint64 kMaxUpdateCounter = 0xFFFFFF;

constexpr int kRowHeight = 17;
constexpr int kMaxColumns = 6;
// Labels end at 57 + 78 = 135, 5 points before the as-found table. That one ends at 140 + 210 =
// 350, again 5 points before the as-left table.
constexpr int kLabelX = 57, kLabelWidth = 78;
constexpr int kFoundX = 140, kLeftX = 355;
constexpr int kValueWidth = 210, kHumidityWidth = 105;
// The tops lie 64 points apart: three rows of 17 take 51, which leaves 13 for the title of the
// next table.
constexpr int kTemperatureTop = 246, kSecondTop = 310, kThirdTop = 374; // points below the page top
constexpr int kLabelFont = 10, kValueFont = 8;
constexpr int kMinFont = 1, kMaxFont = 300; // what libharu accepts

// Printed deviations are hundredths: 20.00 - 19.70 must meet a limit of 0.30.
constexpr double kPrintedTolerance = 1e-9;

// DrawTextTable splits at the bar and removes the tabs, so neither is printed.
const char* const kCellSeparator = "\t|\t";

bool EndsHighTemperature(const QString& name) { return CalReportAnalysis::IsHighTemperatureModel(name); }

QString Fixed2(double value) { return QString::number(value, 'f', 2); }

// A plateau as a point: the adjusted reading where the fit took the plateau.
QList<CalPointPair> PointsOf(const QList<CalPlateau>& plateaus)
{
    // Each pair holds the reference first and the logger's reading second; PrintedDeviation and
    // ValueRows depend on that order.
    QList<CalPointPair> points;
    for (const CalPlateau& p : plateaus)
        points.append({p.refAverage, p.fitted ? p.adjusted : p.logAverage});
    return points;
}

// The selected points in ascending reference, without touching the stored list: a second
// certificate of the same logger must see the same points.
QList<CalPointPair> SelectedCopy(QList<CalPointPair> points, const QList<bool>& selected)
{
    return CalReportAnalysis::SelectedPoints(points, selected);
}

} // namespace

CalCertificate::CalCertificate(const CalReportAnalysis& report)
    : m_report(report)
{
}

CalCertificate::~CalCertificate() { Free(); }

// libharu calls this with the pointer given to HPDF_New. It returns normally, so drawing goes on
// after an error and Finish has to check m_libraryError. The first code is kept, since later ones
// may only follow from it.
void CalCertificate::OnLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* user)
{
    auto* self = static_cast<CalCertificate*>(user);
    if (self->m_libraryError == HPDF_OK)
        self->m_libraryError = error;
    qWarning("certificate: libharu error 0x%04X, detail %u", unsigned(error), unsigned(detail));
}

void CalCertificate::Fail(const QString& why)
{
    // The first reason wins; later failures do not replace it until Begin clears the text.
    if (m_error.isEmpty())
        m_error = why;
}

void CalCertificate::Free()
{
    if (m_pdf)
        HPDF_Free(m_pdf);
    // The page and fonts belong to the document and go with it, so their pointers are cleared too.
    // Clearing m_pdf makes a second call harmless, as when the destructor follows Finish.
    m_pdf = nullptr;
    m_page = nullptr;
    m_fontRegular = m_fontBold = m_fontMono = nullptr;
    m_script = PdfScript();
}

// Overwrites the logo, signature, counter and line settings even when the file is missing, in
// which case they become zero or empty. The result tells only whether the file exists, not whether
// its entries make sense.
bool CalCertificate::ReadCertTemplate(const QString& fileName, AppSettings& settings)
{
    const QString folder = settings.calRepPdfPath;
    const QString path = folder + "/" + fileName;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup("Settings");
    // A missing entry leaves just the folder and a slash, which DrawLogo later turns down because
    // it is not a file.
    settings.mainLogoFileName = folder + "/" + ini.value("mainLogoFileName").toString();
    settings.calRepPdfMainLogoX = ini.value("calRepPdfMainLogoX").toInt();
    settings.calRepPdfMainLogoY = ini.value("calRepPdfMainLogoY").toInt();
    settings.calRepPdfMainLogoScale = ini.value("calRepPdfMainLogoScale").toDouble();
    settings.SignatureFileName = folder + "/" + ini.value("SignatureFileName").toString();
    settings.calRepPdfSignatureX = ini.value("calRepPdfSignatureX").toInt();
    settings.calRepPdfSignatureY = ini.value("calRepPdfSignatureY").toInt();
    settings.calRepPdfSignatureScale = ini.value("calRepPdfSignatureScale").toDouble();
    settings.calUpdateCounter = ini.value("calUpdateCounter", 0).toInt();
    settings.certificateLines.clear();
    for (int n = 1;; ++n) {
        // The file is UTF-8: its lines print as their characters, as far as the fonts have them.
        const QString line = ini.value(QString("Line_%1").arg(n)).toString();
        // Numbering must have no gaps: with Line_1, Line_2 and Line_4 the last is not read.
        // QSettings takes an unquoted value with commas as a list, whose toString is empty, so a
        // line with a position prefix must be quoted in the file.
        if (line.isEmpty())
            break;
        settings.certificateLines << line;
    }
    return QFileInfo(path).isFile();
}

// A line reads as <x,y,style>text. It starts as a copy of the previous line, so one without a
// prefix keeps the previous position, size and flags and changes only the text.
CertLine CalCertificate::ParseTemplateLine(const QString& line, const CertLine& previous, const LoggerRecord& record,
                                           const QDate& calibrationDate, const QDate& dueDate)
{
    CertLine out = previous;
    out.target.clear();
    const qsizetype close = line.indexOf('>');
    if (!line.startsWith('<') || close < 0) {
        out.text = line;
        return out;
    }
    QString prefix = line.left(close);
    prefix.remove('<');
    const QStringList fields = prefix.split(',');
    out.x = fields.value(0).trimmed().toInt();
    const QString y = fields.value(1).trimmed();
    // A plus sign places the line below the previous one: y 100 with size 10 gives 112. An equals
    // sign keeps the same y for text beside it, and anything else is read as a number.
    if (y == "+")
        out.y = previous.y + previous.size + 2;
    else if (y != "=")
        out.y = y.toInt();
    const QString style = fields.value(2).trimmed();
    // Just the first two characters form the size: 12BU is 12 points, bold and underlined. A
    // single digit needs a leading zero before a letter, since 08B gives 8 but 8B gives 0, which
    // DrawTemplateLine refuses.
    out.size = style.left(2).toInt();
    out.bold = style.contains('B');
    out.underline = style.contains('U');
    out.link = style.contains('L');

    QString text = line.mid(close + 1);
    // A placeholder at the start replaces the whole text, so whatever follows it in the template
    // is dropped. Only #SERIAL is also replaced in the middle of a line.
    if (text.startsWith("#DATE_START"))
        text = calibrationDate.toString("dd-MM-yyyy");
    else if (text.startsWith("#DATE_END"))
        text = dueDate.toString("dd-MM-yyyy");
    else if (text.startsWith("#SERIAL"))
        text = record.m_serial;
    else if (text.startsWith("#DEVICE"))
        text = record.m_deviceName;
    else if (text.startsWith("#DESCRIPTION"))
        text = record.m_description.leftJustified(32, ' ');
    else
        text.replace("#SERIAL", record.m_serial);
    const qsizetype bar = text.indexOf('|');
    // Only link lines are split: the part before the bar is printed and the rest becomes the
    // target. In other lines a bar prints as it is.
    if (out.link && bar >= 0) {
        out.target = text.mid(bar + 1);
        text = text.left(bar);
    }
    out.text = text;
    return out;
}

QStringList CalCertificate::CertificateNames(const LoggerRecord& record, const QDate& today)
{
    // Every family names its certificates by its serial, so that two loggers of one day never
    // share a file.
    const QString serial = SanitizeFileName(record.m_serial);
    // Nothing to name the file by: the empty list makes Begin refuse the certificate.
    if (serial.isEmpty())
        return {};
    const QString base = "CalCert_" + serial + "_";
    // Begin relies on this order, dated name first. A second certificate for the same logger on
    // the same day replaces both files.
    return {base + today.toString("dd-MM-yy") + ".pdf", base + "Latest.pdf"};
}

void CalCertificate::RewriteCertProducer(QByteArray& pdf, qint64 updateCounter)
{
    // Clamped so the counter never needs more than six hexadecimal digits. It is padded to at
    // least four, so 26 becomes 001A.
    const qint64 counter = std::clamp<qint64>(updateCounter, 0, kMaxUpdateCounter);
    const QByteArray producer = (QByteArray(ProgramName) + " " + ProgramVersion + "-"
                                 + QByteArray::number(counter, 16).toUpper().rightJustified(4, '0'))
                                    .leftJustified(kProducerLength, ' ');
    // leftJustified pads with spaces but does not cut, so program name, version and counter
    // together must stay within 27 characters for the offsets to hold.
    pdf.replace(kLibraryProducer, producer);
}

double CalCertificate::PrintedDeviation(const CalPointPair& point)
{
    // Both values are rounded before subtracting, so the printed rows agree with each other. For
    // 20.004 and 19.706 the raw difference of 0.298 would print as 0.30, but the rows show 20.00
    // and 19.71 and therefore 0.29.
    return Fixed2(point.first).toDouble() - Fixed2(point.second).toDouble();
}

// Returns three rows with one cell for each point: offered, reading and deviation. Points beyond
// the sixth are left out, and an empty list gives three empty rows, drawn as one blank column.
QStringList CalCertificate::ValueRows(const QList<CalPointPair>& points, int columns)
{
    QStringList offered, reading, deviation;
    for (int i = 0; i < columns && i < points.size() && i < kMaxColumns; ++i) {
        offered << Fixed2(points[i].first);
        reading << Fixed2(points[i].second);
        deviation << Fixed2(PrintedDeviation(points[i]));
    }
    return {offered.join(kCellSeparator), reading.join(kCellSeparator), deviation.join(kCellSeparator)};
}

void CalCertificate::DrawLogo(int x, int top, double scale, const QString& path)
{
    // Read from its own path: no shared temporary copy that another program could replace.
    QFile file(path);
    // The isFile test also turns down a bare folder path, which is what an unset image name
    // leaves.
    const QByteArray bytes = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    HPDF_Image image = bytes.isEmpty() ? nullptr
                                       : HPDF_LoadJpegImageFromMem(m_pdf, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()),
                                                                   HPDF_UINT(bytes.size()));
    if (!image) {
        Fail(tr("The image is missing or no JPEG image: %1").arg(path));
        return;
    }
    const double w = HPDF_Image_GetWidth(image) * scale, h = HPDF_Image_GetHeight(image) * scale;
    // An x of -1 centres the image: 200 points wide on a page of 595 gives 197. This must precede
    // the link rectangle, which uses x.
    if (x == -1)
        x = int((m_pageWidth - w) * 0.5);
    const HPDF_Rect rect{HPDF_REAL(x), HPDF_REAL(int(top - h)), HPDF_REAL(int(w + x)), HPDF_REAL(top)};
    HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(m_page, rect, CPdf::MakerWebAddress);
    HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
    HPDF_Page_DrawImage(m_page, image, x, top - h, w, h);
}

void CalCertificate::DrawTemplateLine(const QString& line, const LoggerRecord& record, const QDate& calibrationDate,
                                      const QDate& dueDate)
{
    // Replaces m_text, whose old value is the previous line that this one may inherit from.
    m_text = ParseTemplateLine(line, m_text, record, calibrationDate, dueDate);
    // Checked before libharu sees the size, so that the message can name the template line.
    if (m_text.size < kMinFont || m_text.size > kMaxFont) {
        Fail(tr("Certificate template line with a font size outside 1 to 300 points: %1").arg(line));
        return;
    }
    HPDF_Page_SetFontAndSize(m_page, m_text.bold ? m_fontBold : m_fontRegular, m_text.size);
    HPDF_Page_BeginText(m_page);
    // The template counts y from the top of the page, while PDF counts from the bottom. The move
    // is relative, but a new text object starts at the origin, so it works as an absolute
    // position.
    HPDF_Page_MoveTextPos(m_page, m_text.x, m_pageHeight - m_text.y);
    const HPDF_Point start = HPDF_Page_GetCurrentTextPos(m_page);
    if (m_text.link)
        HPDF_Page_SetRGBFill(m_page, 0, 0, 1);
    else
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    HPDF_Page_ShowText(m_page, m_script.Text(m_text.text).constData());
    // After ShowText the position is the end of the text, which gives the link and the underline
    // their width. It must be read before EndText, because libharu tracks it only inside a text
    // object.
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(m_page);
    if (m_text.link) {
        const HPDF_Rect rect{HPDF_REAL(int(start.x)), HPDF_REAL(int(start.y - 2)), HPDF_REAL(int(end.x)),
                             HPDF_REAL(int(start.y + 6))};
        HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(m_page, rect, m_text.target.toLatin1().constData());
        HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
    }
    HPDF_Page_EndText(m_page);
    // Lines can be drawn only outside a text object, so the underline waits until after EndText.
    if (m_text.underline) {
        const double y = m_pageHeight - m_text.y - 1;
        HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
        HPDF_Page_SetLineWidth(m_page, 0.5);
        HPDF_Page_MoveTo(m_page, int(start.x), y);
        HPDF_Page_LineTo(m_page, int(end.x), y);
        HPDF_Page_Stroke(m_page);
        HPDF_Page_SetDash(m_page, nullptr, 0, 0);
    }
}

// Draws a ruled table downwards from top, in rows of 17 points. Rows are texts with bars between
// the cells, and the first row decides the number of columns. The title goes above the table in
// the font size of the last template line.
void CalCertificate::DrawTextTable(int x, int top, int width, const QString& title, int titleOffset,
                                   const QStringList& rows, int fontSize, bool monospace)
{
    // Splitting an empty text still gives one part, so there is at least one column and the
    // divisions below never divide by zero.
    const int columns = int(rows.value(0).split('|').size());
    const int count = int(rows.size());
    if (!title.isEmpty()) {
        if (m_text.size < kMinFont || m_text.size > kMaxFont) {
            Fail(tr("The certificate template sets no valid font size for the table titles."));
            return;
        }
        HPDF_Page_SetFontAndSize(m_page, m_fontRegular, m_text.size);
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        FittedText::ShowAt(m_page, x + titleOffset, top + fontSize / 2, m_script.Text(title), width - titleOffset);
    }
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 0.25);
    for (int k = 0; k <= count; ++k) {
        HPDF_Page_MoveTo(m_page, x, top - kRowHeight * k);
        HPDF_Page_LineTo(m_page, x + width, top - kRowHeight * k);
        HPDF_Page_Stroke(m_page);
    }
    for (int k = 0; k <= columns; ++k) {
        // Multiplying before dividing keeps the last rule on the right edge: 210 points in 4
        // columns puts the rules at 0, 52, 105, 157 and 210.
        HPDF_Page_MoveTo(m_page, x + (k * width) / columns, top);
        HPDF_Page_LineTo(m_page, x + (k * width) / columns, top - kRowHeight * count);
        HPDF_Page_Stroke(m_page);
    }
    HPDF_Page_SetDash(m_page, nullptr, 0, 0);
    HPDF_Page_SetFontAndSize(m_page, monospace ? m_fontMono : m_fontRegular, fontSize);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        const QStringList cells = rows[i].split('|');
        // A row with fewer cells than the first, such as the verdict row, fills its leading
        // columns and leaves the rest blank. Text has 2 points of margin on either side, so six
        // columns in 210 points leave 31 for each cell.
        for (int j = 0; j < cells.size(); ++j) {
            const QString cell = QString(cells[j]).remove('\t').trimmed();
            // A translated label keeps to its cell.
            FittedText::ShowAt(m_page, x + (j * width) / columns + 2, top - 12 - kRowHeight * i, m_script.Text(cell),
                               width / columns - 4);
        }
    }
}

// Folder, serial and template are checked before a document is opened, so a refusal here leaves
// nothing to clean up.
bool CalCertificate::Begin(const LoggerRecord& record, AppSettings& settings)
{
    m_error.clear();
    // Without this reset, the first line of a second certificate could inherit the position and
    // style of the last one.
    m_text = CertLine();
    m_libraryError = HPDF_OK;
    const QString folder = settings.calRepPdfPath;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Fail(tr("The certificate folder does not exist: %1").arg(folder));
        return false;
    }
    const QStringList names = CertificateNames(record, QDate::currentDate());
    if (names.isEmpty()) {
        Fail(tr("The logger has no serial to name its certificate by."));
        return false;
    }
    m_certPath = folder + "/" + names[0];
    m_certLatestPath = folder + "/" + names[1];
    if (!ReadCertTemplate(TemplateFileName, settings)) {
        Fail(tr("No certificate template: %1").arg(folder + "/" + TemplateFileName));
        return false;
    }
    Free();
    m_pdf = HPDF_New(&CalCertificate::OnLibraryError, this);
    // The fonts that print the interface language's letters.
    const PdfScript::Kind script = PdfScript::OfLanguage(settings.language);
    // This mode makes libharu compress font data, which matters only when fonts are embedded in
    // the file.
    if (PdfScript::EmbedsFonts(script))
        HPDF_SetCompressionMode(m_pdf, HPDF_COMP_METADATA);
    // Bound to the new document, so it must come after HPDF_New and before the fonts are taken
    // from it.
    m_script = PdfScript(m_pdf, script);
    m_fontRegular = m_script.Font("Helvetica");
    m_fontBold = m_script.Font("Helvetica-Bold");
    m_fontMono = m_script.Font("Courier");
    m_page = HPDF_AddPage(m_pdf);
    HPDF_Page_SetSize(m_page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    // Whole points, 595 by 841 for A4. Each drawing step turns its distances from the top into PDF
    // coordinates with this height.
    m_pageWidth = int(HPDF_Page_GetWidth(m_page));
    m_pageHeight = int(HPDF_Page_GetHeight(m_page));
    return true;
}

void CalCertificate::DrawPage(const LoggerRecord& record, const AppSettings& settings, const QDate& calibrationDate,
                              const QDate& dueDate)
{
    // PDF paints in order, so the images come first and the template text lies over them where
    // they overlap.
    DrawLogo(settings.calRepPdfMainLogoX, m_pageHeight - settings.calRepPdfMainLogoY, settings.calRepPdfMainLogoScale,
             settings.mainLogoFileName);
    DrawLogo(settings.calRepPdfSignatureX, m_pageHeight - settings.calRepPdfSignatureY,
             settings.calRepPdfSignatureScale, settings.SignatureFileName);
    for (const QString& line : settings.certificateLines)
        DrawTemplateLine(line, record, calibrationDate, dueDate);
}

// A first calibration has no earlier points, so its selected plateaus go into the as-found table
// alone. Otherwise the stored as-found points fill the left table and the current plateaus the
// as-left table.
void CalCertificate::DrawPointTables(const LoggerRecord& record, const AppSettings& settings, bool firstCalibration)
{
    const CalReportAnalysis& r = m_report;
    const bool ht = EndsHighTemperature(record.m_deviceName);
    const auto valueTable = [&](int x, int top, int width, const QString& title, int offset,
                                const QList<CalPointPair>& points) {
        DrawTextTable(x, top, width, title, offset, ValueRows(points, kMaxColumns), kValueFont, true);
    };
    // The reading's label is passed first but printed second, to match the row order of ValueRows.
    const auto labels = [&](int top, const QString& reading, const QString& offered) {
        DrawTextTable(kLabelX, top, kLabelWidth, QString(), 0, {offered, reading, tr("Deviation")}, kLabelFont, false);
    };
    const QString found = tr("As found"), left = tr("As left");

    // Temperature: the working channel, or the internal channel a high-temperature model kept.
    int top = m_pageHeight - kTemperatureTop;
    const QList<CalPlateau>& plateausT = ht ? r.m_plateausIntHT : r.m_plateaus;
    const QList<CalPointPair>& asFoundT = ht ? r.m_asFoundPointsIntHT : r.m_asFoundPoints;
    // The same selection filters the plateaus and the as-found points, so both tables are limited
    // to the points ticked in the report.
    const QList<CalPointPair> selectedT = PointsOf(CalReportAnalysis::SelectedPlateaus(plateausT, r.m_selected));
    labels(top, tr("Reading T"), tr("Offered T"));
    if (firstCalibration) {
        valueTable(kFoundX, top, kValueWidth, found, 69, selectedT);
    } else {
        valueTable(kFoundX, top, kValueWidth, found, 69, SelectedCopy(asFoundT, r.m_selected));
        if (!plateausT.isEmpty())
            valueTable(kLeftX, top, kValueWidth, left, 72, selectedT);
    }

    // The ambient channel of a high-temperature model, from its own lists.
    top = m_pageHeight - kSecondTop;
    // Channel 1 holds the ambient temperature on these models, so this table takes the place where
    // humidity stands for the others.
    if (ht && record.m_channelShown[1]) {
        const QList<CalPointPair> selectedA =
            PointsOf(CalReportAnalysis::SelectedPlateaus(r.m_plateausAmbientHT, r.m_selected));
        labels(top, tr("Reading Amb.T."), tr("Offered T"));
        if (firstCalibration) {
            valueTable(kFoundX, top, kValueWidth, found, 69, selectedA);
        } else {
            valueTable(kFoundX, top, kValueWidth, found, 69, SelectedCopy(r.m_asFoundPointsAmbientHT, r.m_selected));
            if (!r.m_plateausAmbientHT.isEmpty())
                valueTable(kLeftX, top, kValueWidth, left, 72, selectedA);
        }
        // Humidity goes below, not over the ambient tables.
        top = m_pageHeight - kThirdTop;
    }

    const QList<CalPointPair> selectedH = PointsOf(CalReportAnalysis::SelectedPlateaus(r.m_plateausHum, r.m_selectedHum));
    // Offered humidity comes from a reference, so without a humidity reference file these labels
    // and values are not drawn.
    if (record.m_channelShown[1] && !settings.calRepRefFileHum.isEmpty()) {
        labels(top, tr("Reading RH"), tr("Offered RH"));
        valueTable(kFoundX, top, kHumidityWidth, QString(), 0,
                   firstCalibration ? selectedH : SelectedCopy(r.m_asFoundPointsHum, r.m_selectedHum));
    }
    if (!firstCalibration && !r.m_plateausHum.isEmpty())
        valueTable(kLeftX, top, kHumidityWidth, QString(), 0, selectedH);
}

bool CalCertificate::Finish(qint64 updateCounter)
{
    QByteArray bytes;
    if (m_error.isEmpty() && HPDF_SaveToStream(m_pdf) == HPDF_OK) {
        bytes.resize(qsizetype(HPDF_GetStreamSize(m_pdf)));
        HPDF_UINT32 size = HPDF_UINT32(bytes.size());
        // A status other than OK is accepted if the returned size shows that the whole stream was
        // read; otherwise the bytes are dropped.
        if (HPDF_ReadFromStream(m_pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) != HPDF_OK
            && size != HPDF_UINT32(bytes.size()))
            bytes.clear();
    }
    const HPDF_STATUS libraryError = m_libraryError;
    // Released before any return, so neither success nor failure leaves the document open.
    Free();
    // Because Fail keeps the first reason, a drawing failure outranks the library's code, and that
    // outranks the general message below.
    if (libraryError != HPDF_OK)
        Fail(tr("The PDF library refused the certificate (error 0x%1).").arg(libraryError, 4, 16, QChar('0')));
    if (bytes.isEmpty())
        Fail(tr("The certificate could not be made."));
    if (!m_error.isEmpty())
        return false;
    RewriteCertProducer(bytes, updateCounter);
    // Each file is the old one or the whole new one, never a part.
    for (const QString& path : {m_certPath, m_certLatestPath}) {
        // The dated file is written first. If only the second write fails, the dated file stays in
        // place and the result is still false.
        QString why;
        if (!WriteFileAtomic(path, bytes, &why)) {
            Fail(tr("The certificate was not written: %1 (%2)").arg(path, why));
            return false;
        }
    }
    return true;
}

bool CalCertificate::CreateCalCert(const LoggerRecord& record, AppSettings& settings, const QDate& calibrationDate,
                                   const QDate& dueDate, bool firstCalibration)
{
    // Begin fills the settings from the template, which is why they are not const here. The update
    // counter passed to Finish comes from there too.
    if (!Begin(record, settings))
        return false;
    DrawPage(record, settings, calibrationDate, dueDate);
    DrawPointTables(record, settings, firstCalibration);
    return Finish(settings.calUpdateCounter);
}

// Prints one temperature table of the selected plateaus, titled as found, without as-left or
// humidity values. A verdict row is added for models that are not high-temperature ones.
bool CalCertificate::CreateManualCalCert(const LoggerRecord& record, AppSettings& settings,
                                         const QDate& calibrationDate, const QDate& dueDate)
{
    if (!Begin(record, settings))
        return false;
    DrawPage(record, settings, calibrationDate, dueDate);
    const CalReportAnalysis& r = m_report;
    const int top = m_pageHeight - kTemperatureTop;
    const bool ht = EndsHighTemperature(record.m_deviceName);
    const QList<CalPointPair> points =
        PointsOf(CalReportAnalysis::SelectedPlateaus(ht ? r.m_plateausIntHT : r.m_plateaus, r.m_selected));
    QStringList rows = ValueRows(points, kMaxColumns);
    if (ht) {
        DrawTextTable(kLabelX, top, kLabelWidth, QString(), 0, {tr("Offered T"), tr("Reading T"), tr("Deviation")},
                      kLabelFont, false);
        DrawTextTable(kFoundX, top, kValueWidth, tr("As found"), 69, rows, kValueFont, true);
    } else {
        // The verdict is the deviations' against the acceptance limit, not a fixed word.
        const bool pass = !points.isEmpty() && std::all_of(points.begin(), points.end(), [&](const CalPointPair& p) {
            // The limit itself passes: with 0.30 allowed, a printed deviation of -0.30 passes and
            // 0.31 does not. The tolerance absorbs only the binary error of the subtraction.
            return std::abs(PrintedDeviation(p)) <= settings.calRepAccuracy + kPrintedTolerance;
        });
        // With no points selected the word is Fail; all_of alone would be true for an empty list.
        // The verdict is one cell under the first column.
        rows << (pass ? tr("Pass") : tr("Fail"));
        DrawTextTable(kLabelX, top, 95, QString(), 0,
                      {tr("Offered T"), tr("Reading T"), tr("Deviation"), tr("Acceptance Criteria")}, kLabelFont,
                      false);
        // The wider labels end at 57 + 95 = 152, so this table starts at 157 to keep the gap of 5
        // points.
        DrawTextTable(157, top, 60, tr("As found"), 10, rows, kValueFont, true);
    }
    return Finish(settings.calUpdateCounter);
}
