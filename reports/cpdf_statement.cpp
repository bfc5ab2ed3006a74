// Statements of accuracy: one page saying that loggers of a model were calibrated against a
// traceable reference, for one serial or a lot, with the grid of the model's ranges and
// accuracies chosen by its name and firmware.
#include "pdf/cpdf.h"
#include "pdf/makerlinks.h"
#include "reports/reportlayout.h"

namespace {

// The lower-case family word of the mini models.
const QString kFamilyPrefix = QStringLiteral("brek T").left(4);
// The bound is inclusive: 0x0600 counts as the new sensor, 0x05FF does not.
constexpr quint16 kNewSensorFirmware = 0x0600;

QString Cells(const char* a, const char* b, const char* c)
{
    // The literals hold ° and ±, so they are read as UTF-8. Three cells match the three widths of
    // StatementGrid.
    return QStringList{QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)}.join(kCell);
}

// A next line: the font size times 1.2 lower, cut to whole points.
int Below(double y, double size)
{
    // From 430 at size 12 the exact place is 415.6, which becomes 415. Each line starts from the
    // cut value, so the fractions lost add up down the page.
    return int(y - size * 1.2);
}

// The reference thermometer's certificate by the year letter in the serial's third place.
QByteArray ReferenceCertificateUri(const QString& serial)
{
    // A serial shorter than three characters gives a null character, which matches no branch and
    // keeps the default code, as does a letter not listed.
    const QChar c = serial.size() > 2 ? serial.at(2) : QChar();
    const char* code = "050125";
    if (c == QLatin1Char('8'))
        code = "120818";
    else if (c == QLatin1Char('9'))
        code = "122719";
    else if (c == QLatin1Char('A'))
        code = "033020";
    else if (c == QLatin1Char('B') || c == QLatin1Char('C'))
        code = "032921";
    else if (c == QLatin1Char('D'))
        code = "033023";
    else if (c == QLatin1Char('E'))
        code = "040524";
    return MakerLinks::MakerUri({QStringLiteral("Quorv"), QStringLiteral("refCert"), QLatin1String(code) + ".pdf"});
}

// Decides by the end of the name, so "brek TH" and "q7MuH" count but "brekTH 1 way" does not;
// SingleGrid tests that name separately.
bool Humid(const QString& name)
{
    return name.endsWith(QLatin1Char('H')) || name.endsWith(QLatin1String("FL"));
}

} // namespace

// The accuracy table passed from SingleGrid or LotGrid to FinishStatement. It stands outside the
// unnamed namespaces because a CPdf member function has it in its signature.
struct StatementGrid
{
    QStringList rows;
    int widths[3] = {200, 200, 200};
    // With the default widths the table runs from 135 to 735.
    int x = 135;
    // Set together with the cells marked "*", whose explanation FinishStatement then prints.
    bool footnote = false;
};

namespace {

// Builds a header, one temperature row and, for humidity or TB models, a second row. In the
// temperature chain the first match wins, so a name listed there ignores the firmware: "brek T1"
// stays at ±0.3°C even from 0x0600 on. The firmware decides just for names that reach the
// newSensor test, and again in the humidity row.
StatementGrid SingleGrid(const QString& n, quint16 firmware)
{
    StatementGrid g;
    const bool probe = n.endsWith(QLatin1String("TB")) || n.endsWith(QLatin1String("TC"));
    if (probe) {
        g.rows << Cells("[B]Range", "[B]Operating condition", "[B]Accuracy");
        g.widths[1] = 220;
    } else {
        g.rows << Cells("[B]Full Range", "[B]Temp./Hum. Range", "[B]Accuracy");
    }
    const bool newSensor = firmware >= kNewSensorFirmware;
    if (n.endsWith(QLatin1String("MuC")))
        g.rows << Cells("-200°C to +130°C", "-200°C to +130°C", "±0.5°C");
    else if (n.endsWith(QLatin1String("TC")))
        g.rows << Cells("-200°C to +200°C", "-40°C to +80°C", "±0.5°C");
    else if (n.endsWith(QLatin1String("TB")))
        g.rows << Cells("-10°C to +130°C", "-40°C to +80°C", "±0.3°C *");
    else if (n == QLatin1String("brek T1") || n == QLatin1String("brek TE"))
        g.rows << Cells("-40°C to +80°C", "-40°C to +80°C", "±0.3°C");
    else if (n == QLatin1String("brek T") || n == QLatin1String("brek TH") || n == QLatin1String("q7LcdMu"))
        g.rows << Cells("-40°C to +80°C", "-40°C to +80°C", "±0.2°C");
    else if (n.endsWith(QLatin1String("HT")) || n == QLatin1String("Ardor Plus"))
        g.rows << Cells("-40°C to +125°C", "-40°C to +125°C", "±0.2°C");
    else if (newSensor || n == QLatin1String("q7MuH"))
        g.rows << Cells("-40°C to +80°C", "-40°C to +80°C", "±0.2°C");
    else
        g.rows << Cells("-40°C to +80°C", "-40°C to +80°C", "±0.3°C");

    if (Humid(n) || n == QLatin1String("brekTH 1 way")) {
        // The prefix is the four letters "brek", without the space, so it covers "brek TH" and
        // "brekTH 1 way" alike; both keep ±2.0%RH at any firmware. "q7MuH" gets ±1.8%RH from
        // 0x0600 and ±2.0%RH below it.
        if (!n.startsWith(kFamilyPrefix) && newSensor)
            g.rows << Cells("0%RH to 100%RH", "0%RH to 100%RH", "±1.8%RH");
        else
            g.rows << Cells("0%RH to 90%RH", "10%RH to 90%RH", "±2.0%RH");
    } else if (n.endsWith(QLatin1String("TB"))) {
        g.rows << Cells("outside", "-40°C to +80°C", "±0.5°C *");
        // Starting 20 points further left makes up for the middle column's 220, so the right edge
        // stays at 735.
        g.x = 115;
        g.footnote = true;
    }
    return g;
}

// Takes no firmware, as a lot is described by its model name alone. The ±0.3°C row is always there
// and a model's special range is added below it, whereas SingleGrid puts a TC model's range in
// place of the general one.
StatementGrid LotGrid(const QString& n)
{
    StatementGrid g;
    g.rows << Cells("[B]Full Range", "[B]Temp./Hum. Range", "[B]Accuracy")
           << Cells("-40°C to +80°C", "-40°C to +80°C", "±0.3°C");
    if (Humid(n)) {
        g.rows << (n.startsWith(kFamilyPrefix) ? Cells("0%RH to 90%RH", "10%RH to 90%RH", "±3.0%RH")
                                               : Cells("0%RH to 90%RH", "10%RH to 90%RH", "±2.0%RH"));
    } else if (n.endsWith(QLatin1String("TC"))) {
        g.rows << Cells("-200°C to +200°C", "-40°C to +80°C", "±0.5°C");
    } else if (n.endsWith(QLatin1String("TB"))) {
        g.rows << Cells("outside", "-40°C to +80°C", "±0.5°C *");
        g.x = 115;
        g.footnote = true;
    }
    return g;
}

// The lot's serials in lines of 12, then 17, each followed by "," but the very last.
QStringList SerialLines(QString list)
{
    // Without this a trailing comma would yield an empty last serial, and the real last one would
    // keep its comma.
    if (list.endsWith(QLatin1Char(',')))
        list.chop(1);
    const QStringList serials = list.split(QLatin1Char(','));
    // Starts with one empty line, so last() is valid from the first serial on.
    QStringList lines{QString()};
    int inLine = 0;
    for (int i = 0; i < serials.size(); ++i) {
        // The first line is shorter because it shares its row with the "Serial:" label. 40 serials
        // make lines of 12, 17 and 11.
        const int capacity = lines.size() == 1 ? 12 : 17;
        // The break comes before a serial is added, not after, so a lot of exactly 12 gets no
        // empty second line.
        if (inLine == capacity) {
            lines << QString();
            inLine = 0;
        }
        lines.last() += serials[i] + (i + 1 < serials.size() ? QStringLiteral(",") : QString());
        ++inLine;
    }
    return lines;
}

} // namespace

// One line of text at (x, y) in the font; gives the x where it ends.
double CPdf::StatementText(HPDF_Font font, double size, double x, double y, const QString& text)
{
    const QByteArray bytes = CodePageText(text);
    // The font stays set after the text ends, and the width measured at the return depends on it.
    // The same encoded bytes are shown and measured, so the returned x fits what was drawn.
    HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(size));
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, HPDF_REAL(x), HPDF_REAL(y));
    HPDF_Page_ShowText(m_page, bytes.constData());
    HPDF_Page_EndText(m_page);
    return x + HPDF_Page_TextWidth(m_page, bytes.constData());
}

// Opens the document and draws the heading and device name. Both callers continue with Below(430,
// ...), so moving the device line means changing that number in each of them.
void CPdf::BeginStatement(const QString& deviceName)
{
    BeginDocument(DocumentKind::Statement, FontSet::Statement, true);
    SetFill({0, 0, 0});
    StatementText(m_fontBold, m_fontSize, 205, 530, QStringLiteral("Statement of Accuracy"));
    StatementText(m_fontExtra, m_fontSizeExtra, 35, 430, QStringLiteral("Device Name: %1").arg(deviceName));
}

// From the calibration sentence at y down to the saved file.
bool CPdf::FinishStatement(const QString& deviceName, const QString& serial, int y, const QString& path,
                           const StatementGrid& grid)
{
    const double small = m_fontSizeSmall;
    const double end = StatementText(m_fontBold, small, 35, y, deviceName);
    StatementText(m_font, small, end + 5, y,
                  QStringLiteral("data loggers are calibrated for temperature in Quorv's Calibration Chamber."));
    y = Below(y, small);
    StatementText(m_font, small, 35, y,
                  QStringLiteral("The reference equipment used is traceable to National Institute of Standards and "
                                 "Technology (NIST)."));
    y = Below(y, small);
    // The returned end positions place the blue word straight after the sentence and give the link
    // its width; a changed wording moves the link along with it.
    const double here = StatementText(
        m_font, small, 35, y,
        QStringLiteral("Temperature Reference Meter: Dostmann P655 Digital Thermometer and can be downloaded "));
    SetFill({0, 0, 1});
    const double hereEnd = StatementText(m_font, small, here, y, QStringLiteral("here."));
    AddLink(int(here), int(y - 2), int(hereEnd), int(y + 6), ReferenceCertificateUri(serial));
    // The fill colour persists, so without going back to black the rest of the page would be blue.
    SetFill({0, 0, 0});
    y = Below(y, small);
    StatementText(m_font, small, 35, y, QStringLiteral("This certificate is valid for 2 years from the date of purchase."));
    const int top = Below(y, small) - 20;
    // The table's height grows by 40 points per row, header included: three rows take 120.
    DrawAccuracyTable(grid.x, top, 40 * int(grid.rows.size()), grid.rows, grid.widths, 3, 18);
    // Set once more after the table, as both text boxes below rely on this font and size.
    HPDF_Page_SetFontAndSize(m_page, m_font, HPDF_REAL(small));
    HPDF_Page_BeginText(m_page);
    if (grid.footnote) {
        const int noteTop = int(top - small * 1.2 * 9);
        HPDF_Page_TextRect(m_page, 135, noteTop, m_pageWidth - 35, noteTop - 12, "* without probe", HPDF_TALIGN_LEFT,
                           nullptr);
    }
    HPDF_Page_TextRect(m_page, 35, 40, m_pageWidth - 35, 28, CodePageText(QString::fromUtf8(MakerFooterText)).constData(),
                       HPDF_TALIGN_CENTER, nullptr);
    // The text block spans the optional note and the footer line and must be closed before
    // SaveReport draws the logos.
    HPDF_Page_EndText(m_page);
    return SaveReport(path);
}

// Writes the page for one serial: serial, then date, then the shared rest. Each y comes from the
// line above, so a line put in between pushes the following ones down. The result is that of
// SaveReport.
bool CPdf::CreateStatement(const QString& deviceName, const QString& serial, const QString& date, const QString& path,
                           quint16 firmwareVersion)
{
    BeginStatement(deviceName);
    const double size = m_fontSizeExtra;
    int y = Below(430, size);
    StatementText(m_fontExtra, size, 35, y, QStringLiteral("Serial:      %1").arg(serial));
    y = Below(y, size);
    StatementText(m_fontExtra, size, 35, y, QStringLiteral("Date:        %1").arg(date));
    return FinishStatement(deviceName, serial, Below(y, size), path, SingleGrid(deviceName, firmwareVersion));
}

// The date comes before the serials here, because their list can run over several lines and
// everything after it has to follow its end.
bool CPdf::CreateStatementForLot(const QString& deviceName, const QString& serials, const QString& date,
                                 const QString& path)
{
    BeginStatement(deviceName);
    const double size = m_fontSizeExtra;
    int y = Below(430, size);
    StatementText(m_fontExtra, size, 35, y, QStringLiteral("Date:        %1").arg(date));
    y = Below(y, size);
    // The end of the label is where the first line of serials begins; the loop then returns x to
    // the left margin for the others.
    double x = StatementText(m_fontExtra, size, 35, y, QStringLiteral("Serial:      "));
    for (const QString& line : SerialLines(serials)) {
        StatementText(m_fontExtra, 8, x, y, line);
        x = 35;
        y = Below(y, 8);
    }
    // The reference certificate follows the lot's first serial alone: for "10D5,10E6" the letter D
    // decides. The loop has already moved y below the last line, so this step adds a gap.
    return FinishStatement(deviceName, serials.section(QLatin1Char(','), 0, 0), Below(y, size), path,
                           LotGrid(deviceName));
}
