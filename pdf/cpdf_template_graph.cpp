// The trend graph of the q7Lcd template: drawn once with dummy data at fixed positions, its
// labels written as keys, so that the logger's firmware can rewrite curve, bars, markers,
// alarm lines and labels in place. The returned snippets are the exact operator texts of the
// curve's first segment, the first bar and the first marker, which the driver looks up.
#include "cpdf.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kPlotHeight = 312; // points; 12 value steps of 26
constexpr int kValueSteps = 12;
constexpr int kTimeSteps = 12; // 50 points each
constexpr int kDummyValue = 80; // °C: the top of the usual sensor range
constexpr int kBars = 24;
constexpr int kBarPitch = 13;
constexpr int kBarHeight = 10;
constexpr int kBarWidth = -60; // drawn leftwards from the histogram's base line
constexpr int kMarkers = 8;

// Height of a value above the plot's base line. Kept inside the plot so that every point has
// a coordinate text of the same length, and 0 for a range without span (erased sector).
int PlotHeight(int value, int minimum, int maximum)
{
    if (maximum == minimum)
        return 0;
    return qBound(0, (value - minimum) * kPlotHeight / (maximum - minimum), kPlotHeight);
}

} // namespace

QStringList CPdf::DrawTemplateGraphLcd(int x, int top, int width, int height, const QString& title, int* work,
                                       int count, int minimum, int maximum)
{
    const int bottom = top - height;
    const int base = bottom + 50;
    const int left = x + 100;
    const int right = x + 700;

    DrawBoxedTable(x, top, width, height, title, {}, 0, 0, 0, 0, DeviceTypeQ7Lcd);
    DrawTemplateGraphCaptions(x, bottom, base, width);
    DrawTemplateValueAxis(x, left, right, base);
    DrawTemplateTimeAxis(left, base);
    DrawTemplateAlarmLines(left, right, base + PlotHeight(kDummyValue, minimum, maximum));
    const QString curve = DrawTemplateCurve(left, base, work, count, minimum, maximum);
    const QString bar = DrawTemplateHistogram(x, base);
    const QString marker = DrawTemplateMarkers(left, base + PlotHeight(work[0], minimum, maximum));
    return {curve, bar, marker};
}

// Axis titles, the notes box and the histogram's caption keys.
void CPdf::DrawTemplateGraphCaptions(int x, int bottom, int base, int width)
{
    SetFill({0, 0, 0});
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    LatinTextAt(2 * x + 100, base - 4 * m_fontSize, TemplateText(QT_TR_NOOP("Time/Date (dd/mm/yy)")));
    const QString readings = TemplateText(QT_TR_NOOP("#Readings"));
    const double readingsWidth = HPDF_Page_TextWidth(m_page, readings.toLatin1().constData());
    LatinTextAt(x + 35 + 8 - readingsWidth / 2, base - 40, readings);
    LatinTextAt(2 * x + 250, base - 40, TemplateText(QT_TR_NOOP("Notes:")));

    SetStroke({0, 0, 0});
    HPDF_Page_SetLineWidth(m_page, 0.2);
    HPDF_Page_Rectangle(m_page, 2 * x + 240, bottom + 25, width - (x + 100) - 140, -25);
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
    HPDF_Page_SetLineWidth(m_page, 1);
    for (const auto& [key, y] :
         {std::pair{"HMax.000011", base - 15}, {"HRange......00017", base - m_fontSizeSmall - 15}})
        LatinTextAt(x + 35 + 8 - HPDF_Page_TextWidth(m_page, key) / 2, y, QLatin1String(key));

    // Turned a quarter turn counter-clockwise and centred on the plot's height.
    const QString axisTitle = TemplateText(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit;
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    const double titleWidth = HPDF_Page_TextWidth(m_page, axisTitle.toLatin1().constData());
    const double angle = 1.570796;
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetTextMatrix(m_page, std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle),
                            x + 100 - m_fontSize - 80, base + kPlotHeight / 2 - titleWidth / 2);
    ShowLatin(axisTitle);
    HPDF_Page_EndText(m_page);
}

// The axes, the value ticks with their keys "GY0" to "GYC" and the horizontal grid.
void CPdf::DrawTemplateValueAxis(int x, int left, int right, int base)
{
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, left, base + kPlotHeight);
    HPDF_Page_LineTo(m_page, left, base);
    HPDF_Page_LineTo(m_page, right, base);
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
    const int step = kPlotHeight / kValueSteps;
    for (int i = 0; i <= kValueSteps; ++i) {
        const int k = i * step;
        HPDF_Page_SetLineWidth(m_page, 1);
        Line(left, base + k, left - 5, base + k);
        LatinTextAt(x + 80, base + k - m_fontSizeSmall / 4, QString::asprintf("GY%X", i));
    }
    SetStroke({0.5, 0.5, 0.5});
    HPDF_Page_SetLineWidth(m_page, 0.1);
    for (int k = step; k <= kPlotHeight; k += step)
        Line(left, base + k, right, base + k);
}

// Time ticks with their time keys "GT0xx008" and date keys "GD0xx008", and the vertical grid.
void CPdf::DrawTemplateTimeAxis(int left, int base)
{
    const int step = 50;
    for (int i = 0; i <= kTimeSteps; ++i) {
        const int r = i * step;
        SetStroke({0, 0, 0});
        HPDF_Page_SetLineWidth(m_page, 1);
        Line(left + r, base, left + r, base - 5);
        for (const auto& [format, y] :
             {std::pair{"GT%Xxx008", base - 15}, {"GD%Xxx008", base - m_fontSizeSmall - 15}}) {
            const QString key = QString::asprintf(format, i);
            const double keyWidth = HPDF_Page_TextWidth(m_page, key.toLatin1().constData());
            LatinTextAt(static_cast<int>(left + r - keyWidth / 2), y, key);
        }
    }
    SetStroke({0.5, 0.5, 0.5});
    HPDF_Page_SetLineWidth(m_page, 0.1);
    for (int r = step; r <= kTimeSteps * step; r += step)
        Line(left + r, base, left + r, base + kPlotHeight);
}

// The four alarm lines, one point apart below the dummy value: the firmware moves them to
// their thresholds. A level whose width setting is 0 gets a line of no length.
void CPdf::DrawTemplateAlarmLines(int left, int right, int y)
{
    const struct
    {
        const QColor& colour;
        qint32 width;
    } levels[] = {
        {m_settings->logPdfAlarmColorHH, m_settings->logPdfAlarmWidthHH},
        {m_settings->logPdfAlarmColorH, m_settings->logPdfAlarmWidthH},
        {m_settings->logPdfAlarmColorL, m_settings->logPdfAlarmWidthL},
        {m_settings->logPdfAlarmColorLL, m_settings->logPdfAlarmWidthLL},
    };
    for (int i = 0; i < 4; ++i) {
        HPDF_Page_SetLineWidth(m_page, levels[i].width);
        SetStroke(SettingsColour(levels[i].colour));
        Line(left, y - 1 - i, levels[i].width != 0 ? right : left, y - 1 - i);
    }
}

// One path of one point per column, all at the dummy value; returns the text of its move and
// first line.
QString CPdf::DrawTemplateCurve(int left, int base, int* work, int count, int minimum, int maximum)
{
    std::fill(work, work + count, kDummyValue);
    SetStroke(SettingsColour(m_settings->curveLogPdfColor));
    HPDF_Page_SetLineWidth(m_page, m_settings->curveLogPdfWidth);
    const auto y = [&](int i) { return base + PlotHeight(work[i], minimum, maximum); };
    HPDF_Page_MoveTo(m_page, left, y(0));
    const QString snippet = QString::asprintf("%d %d m\n%d %d l\n", left, y(0), left + 1, y(0));
    for (int i = 1; i < count; ++i)
        HPDF_Page_LineTo(m_page, left + i, y(i));
    HPDF_Page_Stroke(m_page);
    return snippet;
}

// The base line and 24 bars of the histogram; returns the text of the first bar.
QString CPdf::DrawTemplateHistogram(int x, int base)
{
    HPDF_Page_SetLineWidth(m_page, 1);
    SetStroke({0, 0, 0});
    Line(x + 75, base + kPlotHeight, x + 75, base);
    SetFill({0.61, 0.61, 0.99});
    for (int j = 0; j < kBars; ++j)
        HPDF_Page_Rectangle(m_page, x + 75, base + 3 + kBarPitch * j, kBarWidth, kBarHeight);
    HPDF_Page_Fill(m_page);
    return QString::asprintf("%d %d %d %d re\n", x + 75, base + 3, kBarWidth, kBarHeight);
}

// Eight identical bookmark squares on the curve's first point; returns their operands.
QString CPdf::DrawTemplateMarkers(int left, int y0)
{
    for (int i = 0; i < kMarkers; ++i) {
        SetFill({0.6, 0.1, 0.6});
        HPDF_Page_Rectangle(m_page, left - 5, y0 - 5, 10, 10);
        HPDF_Page_Fill(m_page);
    }
    return QString::asprintf("%d %d %d %d", left - 5, y0 - 5, 10, 10);
}
