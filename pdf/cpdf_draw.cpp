// Drawing primitives on the current page: page number, boxed tables, listing columns, logos.
#include "cpdf.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "fittedtext.h"

#include <QColor>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <memory>

namespace {

const QString kBold = QStringLiteral("[B]");
const QString kRed = QStringLiteral("[R]");
const QString kRgb = QStringLiteral("[RGB");

// "[RGB0,0.5,1]text": the fill colour of a cell; components that cannot be read stay 0.
CPdf::Rgb ReadRgbMarkup(const QString& cell)
{
    const qsizetype close = cell.indexOf(QLatin1Char(']'));
    const QStringList parts = cell.mid(kRgb.size(), close - kRgb.size()).split(QLatin1Char(','));
    double components[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        const double value = parts.at(i).trimmed().toDouble(&ok);
        if (!ok)
            break;
        components[i] = value;
    }
    return {components[0], components[1], components[2]};
}

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// "\tFF8000": red, green and blue as two hexadecimal digits each, white space before them
// optional. Stops at the first component it cannot read and leaves that one and the rest.
void ReadHexColour(QStringView part, int (&rgb)[3])
{
    qsizetype pos = 0;
    for (int& component : rgb) {
        while (pos < part.size() && part.at(pos).isSpace())
            ++pos;
        int value = 0;
        int digits = 0;
        for (; digits < 2 && pos < part.size() && HexDigitValue(part.at(pos)) >= 0; ++digits, ++pos)
            value = value * 16 + HexDigitValue(part.at(pos));
        if (digits == 0)
            return;
        component = value;
    }
}

CPdf::Rgb HexColourFill(const int (&rgb)[3])
{
    return {rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0};
}

// Cell offsets of a box of four column widths: 0 and the four running sums.
QList<int> FourColumns(int w1, int w2, int w3, int w4)
{
    return {0, w1, w1 + w2, w1 + w2 + w3, w1 + w2 + w3 + w4};
}

// x offset of cell i; cells beyond the last column all start at the last offset.
int CellOffset(const QList<int>& offsets, int i)
{
    return offsets.at(qMin(i, static_cast<int>(offsets.size()) - 1));
}

// Where cell i ends: the next column line, or the box's right edge.
int CellEnd(const QList<int>& offsets, int i, int width)
{
    const int start = CellOffset(offsets, i);
    for (int next : offsets) {
        if (next > start)
            return next;
    }
    return width;
}

} // namespace

void CPdf::DrawPageNumber()
{
    HPDF_Page_SetFontAndSize(m_page, m_font, 7);
    SetFill({0, 0, 0});
    CodePageTextAt(735, 20 - m_fontSizeSmall, QString::asprintf("(p.%d)", m_pageCount));
}

void CPdf::DrawBoxedTable(int x, int y, int width, int height, const QString& title, const QStringList& rows,
                          int w1, int w2, int w3, int w4)
{
    const QList<int> offsets = FourColumns(w1, w2, w3, w4);
    DrawTitledBox(x, y, width, height, title, offsets.mid(1));
    for (int t = 0; t < rows.size(); ++t)
        DrawTableRow(x, RowY(y, t), rows.at(t), offsets, width);
}

// Cells with "[R]" (red), "[B]" (bold to the end of the row) and "[RGBr,g,b]" (fill colour).
// A graph's frame with its title; the box logger's graph names its two sensors beside the title,
// whatever the language of the title.
void CPdf::DrawGraphFrame(int x, int y, int width, int height, const QString& title, int deviceType)
{
    DrawBoxedTable(x, y, width, height, title, {}, 0, 0, 0, 0);
    if (deviceType == DeviceTypeORik) {
        DrawBoxLegend(x, y, SettingsColour(m_settings->curveLogPdfColor), m_settings->curveLogPdfWidth,
                      SettingsColour(m_settings->curveLog2PdfColor), m_settings->curveLog2PdfWidth);
    }
}

void CPdf::DrawTableRow(int x, double y, const QString& row, const QList<int>& offsets, int width)
{
    bool bold = false;
    const QStringList cells = row.split(QLatin1Char('|'));
    for (int i = 0; i < cells.size(); ++i) {
        QString cell = cells.at(i).trimmed();
        const bool red = cell.startsWith(kRed);
        cell.remove(kRed);
        bold = bold || cell.startsWith(kBold);
        SelectCellFont(bold, cell);
        if (cell.startsWith(kRgb) && cell.contains(QLatin1Char(']'))) {
            SetFill(ReadRgbMarkup(cell));
            cell.remove(0, cell.indexOf(QLatin1Char(']')) + 1);
        }
        if (red)
            SetFill({1, 0, 0});
        CellTextAt(x, y, cell, offsets, i, width);
        if (red)
            SetFill({0, 0, 0});
    }
}

// A text longer than its room (a long translation beside its value, or at the box's edge) is
// fitted into it, not run into the next cell: the value beside it stays readable. A template's
// texts stay as placed: the logger's firmware writes its values over their placeholders.
void CPdf::FittedTextAt(double x, double y, const QString& text, double room)
{
    FittedText::ShowAt(m_page, x, y, NativeText(text), m_template ? 0 : room);
}

// The text in lines no wider than width in the page's current font, broken at blanks, and
// inside a word only where the word alone is wider (a script written without blanks).
QStringList CPdf::WrappedLines(const QString& text, double width) const
{
    const auto fits = [&](const QString& line) {
        return HPDF_Page_TextWidth(m_page, NativeText(line).constData()) <= width;
    };
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        for (const QChar c : word) {
            if (!line.isEmpty() && !c.isLowSurrogate() && !fits(line + c)) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Cell i of a row of a box at x, in its column's room.
void CPdf::CellTextAt(int x, double y, const QString& cell, const QList<int>& offsets, int i, int width)
{
    const int start = CellOffset(offsets, i);
    FittedTextAt(x + 4 + start, y, cell, CellEnd(offsets, i, width) - start - 6);
}

// How wide a text shows in the current font once fitted into room.
double CPdf::FittedWidth(const QString& text, double room) const
{
    const double width = HPDF_Page_TextWidth(m_page, NativeText(text).constData());
    return m_template || room <= 0 ? width : std::min(width, room);
}

// A listing box's title names its columns: cell i stands over column i, in that column's room;
// a title of one cell has the box's width.
void CPdf::DrawColumnTitles(int x, double y, const QString& title, const QList<int>& offsets, int width)
{
    const QStringList cells = title.split(QLatin1Char('|'));
    if (cells.size() == 1) {
        FittedTextAt(x + 4, y, title, width - 8);
        return;
    }
    for (int i = 0; i < cells.size(); ++i)
        CellTextAt(x, y, cells.at(i).trimmed(), offsets, i, width);
}

void CPdf::DrawDataColumn(int x, int y, int width, int height, const QString& title, const QStringList& rows,
                          int w1, int w2, int w3, int w4, int deviceType)
{
    const QList<int> offsets = FourColumns(w1, w2, w3, w4);
    DrawBox(x, y, width, height, title.isEmpty() ? 0 : m_fontSize + 1, offsets.mid(1));
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    SetFill({0, 0, 0});
    DrawColumnTitles(x, y - m_fontSize + 1, title, offsets, width);
    if (HasBoxLegend(title, deviceType))
        DrawFixedBoxLegend(x, y);
    // Colours carry over from row to row where a row's colour part cannot be read.
    ListingState state;
    for (int t = 0; t < rows.size(); ++t)
        DrawListingRow(x, RowY(y, t), rows.at(t), offsets, width, state);
}

// "index | elapsed | date | value | colour", with a second value and colour for two channels;
// "--> " marks a bookmarked sample, drawn bold without its arrows. A listing shows thousands of
// cells, so the font and the fill are set only where they change.
void CPdf::DrawListingRow(int x, double y, QString row, const QList<int>& offsets, int width, ListingState& state)
{
    const bool bookmark = row.contains(QLatin1String("--> "));
    if (bookmark)
        row.remove(QLatin1String("-->")).remove(QLatin1String(" <--"));
    // Views into the row: no copy of a cell until it is shown.
    QList<QStringView> cells = QStringView(row).split(u'|');
    if (cells.size() >= 6) {
        ReadHexColour(cells.at(4), state.first);
        ReadHexColour(cells.last(), state.second);
        cells.removeAt(4);
    } else {
        ReadHexColour(cells.last(), state.first);
    }
    cells.removeLast();
    bool bold = bookmark;
    for (int i = 0; i < cells.size(); ++i) {
        QStringView view = cells.at(i).trimmed();
        const bool red = view.startsWith(kRed);
        if (red)
            view = view.mid(kRed.size());
        if (view.startsWith(kBold)) {
            bold = true;
            view = view.mid(kBold.size());
        }
        const QString cell = view.toString();
        const Rgb fill = red ? Rgb{1, 0, 0}
            : i == 3         ? HexColourFill(state.first)
            : i == 4         ? HexColourFill(state.second)
                             : Rgb{0, 0, 0};
        HPDF_Font font = bold ? m_fontBold : m_font;
        if (font != state.font) {
            HPDF_Page_SetFontAndSize(m_page, font, m_fontSizeSmall);
            state.font = font;
        }
        if (!state.fillSet || fill.r != state.fill.r || fill.g != state.fill.g || fill.b != state.fill.b) {
            SetFill(fill);
            state.fill = fill;
            state.fillSet = true;
        }
        CellTextAt(x, y, cell, offsets, i, width);
    }
}

void CPdf::DrawDataColumnRgb(int x, int y, int height, const QString& title, const QStringList& rows,
                             const int* widths, int count, int deviceType)
{
    QList<int> offsets{0};
    for (int k = 0; k < qBound(0, count, 25); ++k)
        offsets.append(offsets.last() + widths[k]);
    QString shownTitle = title;
    HPDF_Font titleFont = m_fontBold;
    if (shownTitle.startsWith(QLatin1String("##"))) {
        shownTitle.remove(0, 1);
        titleFont = m_font;
    }
    DrawBox(x, y, offsets.last(), height, shownTitle.isEmpty() ? 0 : 9, offsets.mid(1));
    HPDF_Page_SetFontAndSize(m_page, titleFont, 8);
    SetFill({0, 0, 0});
    DrawColumnTitles(x, y - 7, shownTitle, offsets, offsets.last());
    if (HasBoxLegend(shownTitle, deviceType))
        DrawFixedBoxLegend(x, y);
    for (int t = 0; t < rows.size(); ++t)
        DrawRgbRow(x, RowY(y, t), rows.at(t), offsets);
}

// Cells with "[B]" (bold up to a coloured cell) and "[RGBr,g,b]" (fill colour, kept for the
// cells after it until a plain cell), in the code page of the document's fonts.
void CPdf::DrawRgbRow(int x, double y, const QString& row, const QList<int>& offsets)
{
    bool bold = false;
    const QStringList cells = row.split(QLatin1Char('|'));
    for (int i = 0; i < cells.size(); ++i) {
        QString cell = cells.at(i).trimmed();
        bold = bold || cell.startsWith(kBold);
        if (bold)
            cell.remove(kBold);
        const bool coloured = cell.startsWith(kRgb) && cell.contains(QLatin1Char(']'));
        const Rgb colour = coloured ? ReadRgbMarkup(cell) : Rgb{};
        if (coloured) {
            cell.remove(0, cell.indexOf(QLatin1Char(']')) + 1);
            for (int n = 0; n < 3 && cell.startsWith(QLatin1Char(' ')); ++n)
                cell.remove(0, 1);
            bold = false;
        }
        if (bold) {
            HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSizeSmall);
        } else {
            SetFill({0, 0, 0});
            HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
        }
        if (coloured)
            SetFill(colour);
        CodePageTextAt(x + 4 + CellOffset(offsets, i), y, cell);
    }
}

void CPdf::DrawLogo(int x, int y, int width, int height, bool frame)
{
    if (frame) {
        HPDF_Page_SetLineWidth(m_page, 0.1);
        HPDF_Page_Rectangle(m_page, x, y - height, width, height);
        HPDF_Page_Stroke(m_page);
    }
    DrawLogoMark(x, y, width, height);
    SetFill({0, 0, 0});
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, 14);
    HPDF_Page_BeginText(m_page);
    HPDF_Page_TextRect(m_page, x, y - height - 14, x + width, y - height - 28, MakerWebSiteText,
                       HPDF_TALIGN_CENTER, nullptr);
    HPDF_Page_EndText(m_page);
    AddLink(x - 10, y - height - 30, x + width + 10, y + 10);
}

// The maker's mark: two blue strokes and a red ring; integer geometry throughout.
void CPdf::DrawLogoMark(int x, int y, int width, int height)
{
    const int l = width - 5;
    const int stroke = l / 8;
    HPDF_Page_SetLineCap(m_page, HPDF_ROUND_END);
    HPDF_Page_SetLineJoin(m_page, HPDF_ROUND_JOIN);
    HPDF_Page_SetLineWidth(m_page, stroke);
    SetStroke({0, 0, 0.8});
    HPDF_Page_MoveTo(m_page, x + 5 * l / 40, y);
    HPDF_Page_LineTo(m_page, x + l / 2, y);
    HPDF_Page_LineTo(m_page, x, y - height);
    HPDF_Page_LineTo(m_page, x + l, y - height);
    HPDF_Page_Stroke(m_page);
    HPDF_Page_MoveTo(m_page, x + 74 * l / 100, y);
    HPDF_Page_LineTo(m_page, x + 37 * l / 100, y - 3 * height / 4);
    HPDF_Page_LineTo(m_page, x + l, y - 3 * height / 4);
    HPDF_Page_Stroke(m_page);

    const int cx = x + 90 * width / 100 + stroke / 2;
    const int cy = y - 15 + stroke / 2;
    SetFill({0.8, 0, 0});
    HPDF_Page_Circle(m_page, cx, cy, 15);
    HPDF_Page_Fill(m_page);
    SetFill({1, 1, 1});
    HPDF_Page_Circle(m_page, cx, cy, 7);
    HPDF_Page_Fill(m_page);
}

void CPdf::DrawCustomerLogo(int x, int y)
{
    // libharu loads pictures only from files: copy the resource to a temporary file of its own,
    // which goes away when the copy is released, whatever happened in between.
    std::unique_ptr<QTemporaryFile> copy(QTemporaryFile::createNativeFile(QString::fromLatin1(PartnerLogoResource)));
    HPDF_Image image = nullptr;
    if (copy && copy->flush())
        image = HPDF_LoadJpegImageFromFile(m_doc, QFile::encodeName(copy->fileName()).constData());
    copy.reset();
    double width = 0;
    double height = 0;
    if (image) {
        width = HPDF_Image_GetWidth(image);
        height = HPDF_Image_GetHeight(image);
        HPDF_Page_DrawImage(m_page, image, x, y - height, width, height);
    }
    AddLink(x, y - height, x + width, y);
}

void CPdf::AddLink(double left, double bottom, double right, double top)
{
    AddLink(left, bottom, right, top, MakerWebAddress);
}

// A borderless link over the rectangle.
void CPdf::AddLink(double left, double bottom, double right, double top, const QByteArray& uri)
{
    const HPDF_Rect rect = {static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(bottom),
                            static_cast<HPDF_REAL>(right), static_cast<HPDF_REAL>(top)};
    HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(m_page, rect, uri.constData());
    HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
}

void CPdf::TextAt(double x, double y, const QString& text)
{
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, x, y);
    ShowText(m_page, text);
    HPDF_Page_EndText(m_page);
}

// The text in the code page of the document's fonts, without the native text table.
void CPdf::CodePageTextAt(double x, double y, const QString& text)
{
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, x, y);
    HPDF_Page_ShowText(m_page, CodePageText(text).constData());
    HPDF_Page_EndText(m_page);
}

// A settings colour (0 to 255 per component) in whole hundredths, as every PDF graph takes it.
CPdf::Rgb CPdf::SettingsColour(const QColor& colour)
{
    const auto hundredths = [](int component) { return (component * 100 / 255) / 100.0; };
    return {hundredths(colour.red()), hundredths(colour.green()), hundredths(colour.blue())};
}

void CPdf::SetFill(const Rgb& colour)
{
    HPDF_Page_SetRGBFill(m_page, colour.r, colour.g, colour.b);
}

void CPdf::SetStroke(const Rgb& colour)
{
    HPDF_Page_SetRGBStroke(m_page, colour.r, colour.g, colour.b);
}

void CPdf::Line(double x1, double y1, double x2, double y2)
{
    HPDF_Page_MoveTo(m_page, x1, y1);
    HPDF_Page_LineTo(m_page, x2, y2);
    HPDF_Page_Stroke(m_page);
}

// Grey title bar (when titleBarHeight is not 0), the thin black frame of a box and a column
// rule at each x offset that is not 0, from below the title line to the bottom.
void CPdf::DrawBox(int x, int y, int width, int height, int titleBarHeight, const QList<int>& rules)
{
    if (titleBarHeight > 0) {
        SetFill({0.9, 0.9, 0.9});
        HPDF_Page_Rectangle(m_page, x, y - titleBarHeight, width, titleBarHeight);
        HPDF_Page_Fill(m_page);
    }
    SetStroke({0, 0, 0});
    HPDF_Page_SetLineWidth(m_page, 0.1);
    HPDF_Page_Rectangle(m_page, x, y - height, width, height);
    HPDF_Page_Stroke(m_page);
    for (int offset : rules) {
        if (offset != 0)
            Line(x + offset, y - m_fontSize - 1, x + offset, y - height);
    }
}

// A box with its title in bold at the title size, in the box's width.
void CPdf::DrawTitledBox(int x, int y, int width, int height, const QString& title, const QList<int>& rules)
{
    DrawBox(x, y, width, height, title.isEmpty() ? 0 : m_fontSize + 1, rules);
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    SetFill({0, 0, 0});
    FittedTextAt(x + 4, y - m_fontSize + 1, title, width - 8);
}

bool CPdf::HasBoxLegend(const QString& title, int deviceType) const
{
    return deviceType == DeviceTypeORik && title.startsWith(QLatin1String("Description:"));
}

// The box logger's two sensors on the title line, in the title's font: a name and a line
// sample each.
void CPdf::DrawBoxLegend(int x, int y, const Rgb& first, double firstWidth, const Rgb& second, double secondWidth)
{
    const auto name = [this](const char* source) { return m_template ? TemplateText(source) : tr(source); };
    // Each name in its room before its line sample.
    FittedTextAt(x + 450, y - m_fontSize + 1, name(QT_TR_NOOP("Internal:")), 58);
    FittedTextAt(x + 600, y - m_fontSize + 1, name(QT_TR_NOOP("External:")), 58);
    const int ly = y - (m_fontSize + 1) / 2;
    SetStroke(first);
    HPDF_Page_SetLineWidth(m_page, firstWidth);
    Line(x + 510, ly, x + 550, ly);
    HPDF_Page_SetDash(m_page, nullptr, 0, 0);
    SetStroke(second);
    HPDF_Page_SetLineWidth(m_page, secondWidth);
    Line(x + 660, ly, x + 700, ly);
    HPDF_Page_SetDash(m_page, nullptr, 0, 0);
}

void CPdf::DrawFixedBoxLegend(int x, int y)
{
    DrawBoxLegend(x, y, {0.51, 0.01, 0.51}, 2.9, {0.01, 0.61, 0.01}, 2.9);
}

// A table cell's font: bold from a "[B]" cell to the end of the row (keeping the fill colour),
// else the normal font in black.
void CPdf::SelectCellFont(bool bold, QString& cell)
{
    if (bold) {
        cell.remove(kBold);
        HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSizeSmall);
    } else {
        SetFill({0, 0, 0});
        HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
    }
}

double CPdf::RowY(int y, int row) const
{
    return y - 2 * m_fontSize - row * m_fontSizeSmall + 2;
}
