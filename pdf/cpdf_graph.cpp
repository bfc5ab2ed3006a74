// The report trend graph of every family: a box with the report's description as its title,
// the histogram of the readings, the value axis, 13 time ticks, a grid, the alarm lines, the
// curves and the bookmarks, placed from what the family computed (TrendGraph). Texts go through
// the code page of the document's fonts, so a translated caption shows in every language.
#include "cpdf.h"

#include "app/appsettings.h"
#include "app/devicetime.h"

#include <QColor>
#include <cmath>

using namespace ReportGraph;

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;

} // namespace

void CPdf::DrawTrendGraph(int x, int y, int width, int height, const QString& title, int deviceType,
                          const TrendGraph& g)
{
    const int bottom = y - height;
    const int base = bottom + 50;
    const int left = x + g.plotLeft;
    DrawGraphFrame(x, y, width, height, title, deviceType);
    DrawGraphCaptions(x, bottom, base, width, g);
    DrawGraphValueAxis(x, base, g);
    DrawGraphTimeAxis(left, bottom, base, g);
    DrawGraphAlarmLines(left, base, g);
    if (!g.hasSamples)
        return;
    // The value axis is the PDF range the user set, or the extremes the logger stored: readings
    // beyond it stay inside the plot instead of running over the report's header.
    HPDF_Page_GSave(m_page);
    HPDF_Page_Rectangle(m_page, left, base, g.plotWidth, g.plotHeight);
    HPDF_Page_Clip(m_page);
    HPDF_Page_EndPath(m_page);
    for (const TrendGraph::Curve& curve : g.curves)
        DrawGraphCurve(left, base, curve);
    HPDF_Page_GRestore(m_page);
    if (g.histogramShown)
        DrawGraphHistogram(x + 75, base, g);
    SetFill({0.6, 0.1, 0.6});
    for (const TrendGraph::Mark& mark : g.marks)
        HPDF_Page_Rectangle(m_page, mark.x, base + mark.y, mark.side, mark.side);
    if (!g.marks.isEmpty())
        HPDF_Page_Fill(m_page);
}

// The captions under the plot, the notes box, the histogram's two captions and the value
// axis's title, turned a quarter turn counter-clockwise and centred on the plot.
void CPdf::DrawGraphCaptions(int x, int bottom, int base, int width, const TrendGraph& g)
{
    SetFill({0, 0, 0});
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    const int captionY = base - 4 * m_fontSize;
    const int notesX = g.notesCaptionX - 10;
    // Each caption in its room: the time's up to the notes box, the histogram's over the
    // histogram, the notes' inside their box.
    FittedTextAt(2 * x + g.timeCaptionX, captionY, tr("Time/Date (dd/mm/yy)"), notesX - g.timeCaptionX - 4);
    if (g.histogramShown)
        CentredTextAt(x + 43, captionY, tr("#Readings"), 2 * (43 - 4));
    FittedTextAt(2 * x + g.notesCaptionX, captionY, tr("Notes:"), width - x - g.notesCaptionX - 4);

    SetStroke({0, 0, 0});
    HPDF_Page_SetLineWidth(m_page, 0.2);
    HPDF_Page_Rectangle(m_page, 2 * x + notesX, bottom + 25, width - x - notesX, -25);
    HPDF_Page_Stroke(m_page);
    if (!g.note.isEmpty()) {
        const NoteLine line = NoteLineOf(x, width, g);
        const QString shown = g.noteElsewhere.isEmpty() || NoteFitsItsBox(x, width, g) ? g.note : g.noteElsewhere;
        HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
        SetFill({1, 0, 0});
        FittedTextAt(line.x, captionY, shown, line.room);
        SetFill({0, 0, 0});
    }

    if (g.histogramShown) {
        HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
        HPDF_Page_SetLineWidth(m_page, 1);
        CentredTextAt(x + 43, bottom + 35, g.histogram.maxText);
        CentredTextAt(x + 43, base - m_fontSizeSmall - 15, g.histogram.rangeText);
    }

    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    const double titleWidth = HPDF_Page_TextWidth(m_page, NativeText(g.axisTitle).constData());
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetTextMatrix(m_page, std::cos(kQuarterTurn), std::sin(kQuarterTurn), -std::sin(kQuarterTurn),
                            std::cos(kQuarterTurn), x + 20 - m_fontSize, base + g.axisTitleAbove - titleWidth / 2);
    ShowText(m_page, g.axisTitle);
    HPDF_Page_EndText(m_page);
}

// The notes box's line, on the caption's line after it (the box has room for one): where a
// note starts and how wide it may run.
CPdf::NoteLine CPdf::NoteLineOf(int x, int width, const TrendGraph& g)
{
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    const double captionRoom = width - x - g.notesCaptionX - 4;
    const double captionWidth =
        qMin(captionRoom, double(HPDF_Page_TextWidth(m_page, NativeText(tr("Notes:")).constData())));
    const double start = 2 * x + g.notesCaptionX + captionWidth + 6;
    return {start, x + width - start - 4};
}

// Whether the graph's note fits its line whole at the notes' size, without narrowing.
bool CPdf::NoteFitsItsBox(int x, int width, const TrendGraph& g)
{
    const NoteLine line = NoteLineOf(x, width, g);
    HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
    return HPDF_Page_TextWidth(m_page, NativeText(g.note).constData()) <= line.room;
}

// Axes, value ticks with their labels, the light scale on the right where there is one, and
// the horizontal grid.
void CPdf::DrawGraphValueAxis(int x, int base, const TrendGraph& g)
{
    const int left = x + g.plotLeft;
    const int right = left + g.plotWidth;
    const int step = g.plotHeight / g.valueSteps;
    SetStroke({0, 0, 0});
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, left, base + g.plotHeight);
    HPDF_Page_LineTo(m_page, left, base);
    HPDF_Page_LineTo(m_page, right, base);
    if (g.rightAxis)
        HPDF_Page_LineTo(m_page, right, base + g.plotHeight);
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
    SetFill({0, 0, 0});
    for (int k = 0; k * step <= g.plotHeight; ++k) {
        const int ty = base + k * step;
        Line(left, ty, left - 5, ty);
        const int v = g.axis.low + k * g.axis.step;
        const bool plus
            = (g.valueLabels == TrendGraph::ValueLabels::PlusEvery && v >= 0) || (v >= 1 && v <= g.plusUpTo);
        if (g.valueLabels != TrendGraph::ValueLabels::None)
            TextAt(x + g.valueLabelX, ty - m_fontSizeSmall / 4, QString::asprintf(plus ? "+%d" : "%2d", v));
        if (g.rightAxis) {
            Line(right, ty, x + 705, ty);
            TextAt(x + 708, ty - m_fontSizeSmall / 4, QString::number(20 * k));
        }
    }
    SetStroke({0.5, 0.5, 0.5});
    HPDF_Page_SetLineWidth(m_page, 0.1);
    for (int k = 1; k * step <= g.plotHeight; ++k)
        Line(left, base + k * step, right, base + k * step);
}

// Thirteen ticks under the plot with their times and dates, and the vertical grid. Their years
// as the graph of the window shows them: four digits where two would repeat.
void CPdf::DrawGraphTimeAxis(int left, int bottom, int base, const TrendGraph& g)
{
    SetStroke({0, 0, 0});
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
    SetFill({0, 0, 0});
    const QString dateFormat = DistinctYearFormat(g.dateFormat, g.ticks.front().date(), g.ticks.back().date());
    for (int i = 0; i < int(g.ticks.size()); ++i) {
        const int tx = left + g.tickPitch * i;
        Line(tx, base, tx, bottom + 45);
        CentredTextAt(tx, bottom + 35, g.ticks[i].toString(QStringLiteral("hh:mm:ss")));
        CentredTextAt(tx, base - m_fontSizeSmall - 15, g.ticks[i].toString(dateFormat));
    }
    SetStroke({0.5, 0.5, 0.5});
    HPDF_Page_SetLineWidth(m_page, 0.1);
    for (int i = 1; i < int(g.ticks.size()); ++i)
        Line(left + g.tickPitch * i, base, left + g.tickPitch * i, base + g.plotHeight);
}

// Each threshold the family found on the axis, in the level's colour and width; a width of 0
// gives a line that ends where it starts.
void CPdf::DrawGraphAlarmLines(int left, int base, const TrendGraph& g)
{
    const QColor* colours[4] = {&m_settings->logPdfAlarmColorHH, &m_settings->logPdfAlarmColorH,
                                &m_settings->logPdfAlarmColorL, &m_settings->logPdfAlarmColorLL};
    const qint32 widths[4] = {m_settings->logPdfAlarmWidthHH, m_settings->logPdfAlarmWidthH,
                              m_settings->logPdfAlarmWidthL, m_settings->logPdfAlarmWidthLL};
    const int right = left + g.plotWidth;
    for (const TrendGraph::AlarmLine& alarm : g.alarms) {
        const int level = qBound(0, alarm.level, 3);
        HPDF_Page_SetLineWidth(m_page, widths[level]);
        SetStroke(SettingsColour(*colours[level]));
        Line(left, base + alarm.height, widths[level] != 0 ? right : left, base + alarm.height);
    }
}

void CPdf::DrawGraphCurve(int left, int base, const TrendGraph::Curve& curve)
{
    const bool first = curve.pen == TrendGraph::Pen::First;
    SetStroke(SettingsColour(first ? m_settings->curveLogPdfColor : m_settings->curveLog2PdfColor));
    HPDF_Page_SetLineWidth(m_page, first ? m_settings->curveLogPdfWidth : m_settings->curveLog2PdfWidth);
    if (curve.throughLowest)
        StrokeColumnLine(left, base, curve, &ColumnSpan::lowest);
    if (curve.throughHighest)
        StrokeColumnLine(left, base, curve, &ColumnSpan::highest);
    if (!curve.verticals)
        return;
    HPDF_Page_SetLineWidth(m_page, 1);
    bool drawn = false;
    for (int j = 0; j < curve.columns.size(); ++j) {
        const ColumnSpan& c = curve.columns.at(j);
        if (!c.valid)
            continue;
        HPDF_Page_MoveTo(m_page, left + j, base + c.lowest);
        HPDF_Page_LineTo(m_page, left + j, base + c.highest);
        drawn = true;
    }
    if (drawn)
        HPDF_Page_Stroke(m_page);
}

// One point per column; a column without a sample, or below the curve's gap height, ends the
// subpath and the next column that has one starts a new one. A curve without a reading draws
// nothing: a stroke without a path is refused by the library and the report with it.
void CPdf::StrokeColumnLine(int left, int base, const TrendGraph::Curve& curve, qint32 ColumnSpan::*height)
{
    bool drawing = false;
    bool drawn = false;
    for (int j = 0; j < curve.columns.size(); ++j) {
        const ColumnSpan& c = curve.columns.at(j);
        if (!c.valid || c.*height < curve.gapBelow) {
            drawing = false;
            continue;
        }
        if (drawing)
            HPDF_Page_LineTo(m_page, left + j, base + c.*height);
        else
            HPDF_Page_MoveTo(m_page, left + j, base + c.*height);
        drawing = true;
        drawn = true;
    }
    if (drawn)
        HPDF_Page_Stroke(m_page);
}

// The bars grow leftwards from the histogram's axis, one per bin from the bottom up.
void CPdf::DrawGraphHistogram(int hx, int base, const TrendGraph& g)
{
    const int bins = g.histogram.bars.size();
    if (bins == 0)
        return;
    SetStroke({0, 0, 0});
    HPDF_Page_SetLineWidth(m_page, 1);
    Line(hx, base + g.plotHeight, hx, base);
    // 13 points a bin for 24 bins of a 312-point plot; 15.5 for 20 bins of 310.
    const double pitch = double(g.plotHeight) / bins;
    const int barHeight = int(pitch - 3);
    SetFill({0.61, 0.61, 0.99});
    for (int k = 0; k < bins; ++k)
        HPDF_Page_Rectangle(m_page, hx, base + 3 + k * pitch, -g.histogram.bars.at(k), barHeight);
    HPDF_Page_Fill(m_page);
}

// Text starting half its width left of cx, in the current font, fitted into room when given.
void CPdf::CentredTextAt(double cx, double y, const QString& text, double room)
{
    FittedTextAt(cx - FittedWidth(text, room) / 2, y, text, room);
}
