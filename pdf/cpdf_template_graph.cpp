// The trend graphs of the logger-resident templates: drawn once with dummy data at fixed
// positions, their labels written as keys, so that the logger's firmware can rewrite curve,
// bars, markers, alarm lines and labels in place. The returned snippets are the exact operator
// texts of the curve's first segment, the first bar and the first marker, which the driver
// looks up. The q7Lcd graph and the multi-use graph share every element.
#include "cpdf.h"
#include "templatepage.h"
#include "templateplot.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"

#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kHumidityPlotHeight = 310; // 10 value steps of 31
constexpr int kTimeSteps = 12; // 50 points each
constexpr int kBarWidth = -60; // drawn leftwards from the histogram's base line
constexpr int kMarkers = 8;
constexpr int kLightStep = 20; // lux per value step of the light axis

// Height of a value above the plot's base line. Kept inside the plot so that every point has
// a coordinate text of the same length, and 0 for a range without span (erased sector).
int PlotHeight(int value, int minimum, int maximum, int height = kTemplatePlotHeight)
{
    if (maximum == minimum)
        return 0;
    return qBound(0, (value - minimum) * height / (maximum - minimum), height);
}

// Where the multi-use graph draws its alarm lines and dummy value: at the plot's top for the
// probes' full ranges, at 40 °C for ranges that end there, at the range's end for external
// probes, else at 80 °C; on a humidity page at 100 %.
int AlarmHeight(const QString& name, int minimum, int maximum, int height, bool humidityPage)
{
    if (maximum == minimum)
        return 0;
    const auto scaled = [&](int span) { return span * height / (maximum - minimum); };
    if (humidityPage)
        return scaled(100 - minimum);
    const bool brekProbe = name.contains(QLatin1String("brek TB")) || name.contains(QLatin1String("brek TC"));
    const bool lcdMuProbe = name.contains(QLatin1String("LcdMuC")) || name.contains(QLatin1String("Pelora-D"));
    if ((brekProbe && maximum == 200) || (lcdMuProbe && maximum == 130))
        return height;
    if (maximum <= 40)
        return scaled(40 - minimum);
    return scaled(EndsWithAny(name, {"E", "HT", "Ardor Plus"}) ? maximum - minimum : 80 - minimum);
}

} // namespace

QStringList CPdf::DrawTemplateGraphLcd(int x, int top, int width, int height, const QString& title, int* work,
                                       int count, int minimum, int maximum)
{
    const int bottom = top - height;
    const int base = bottom + 50;
    const int left = x + 100;
    const int right = x + 700;

    const TemplatePlot plot{kTemplatePlotHeight, 12, x + 80, "GY%X", false, false};
    DrawBoxedTable(x, top, width, height, title, {}, 0, 0, 0, 0);
    DrawTemplateGraphCaptions(x, bottom, base, width, plot, TemplateText(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit);
    DrawTemplateValueAxis(plot, left, right, base);
    DrawTemplateTimeAxis(left, base, plot.height);
    DrawTemplateAlarmLines(left, right, base + PlotHeight(kTemplateDummyValue, minimum, maximum));
    const QString curve = DrawTemplateCurve(left, base, work, count, kTemplateDummyValue, minimum, maximum, plot.height,
                                            m_settings->curveLogPdfColor, m_settings->curveLogPdfWidth);
    const QString bar = DrawTemplateHistogram(x, base, plot.height, 24, 13.0);
    const QString marker = DrawTemplateMarkers(left, base + PlotHeight(work[0], minimum, maximum));
    return {curve, bar, marker};
}

QStringList CPdf::DrawTemplateGraphMu(const LoggerRecord& record, int x, int top, int width, int height,
                                      const QString& title, int* work, int count, int minimum, int maximum,
                                      int channel, const QString& deviceName)
{
    const bool twoProbes = EndsWithAny(deviceName, {"HT", "Ardor Plus"});
    const bool humidityPage = channel == 1 && !twoProbes;
    // Only the q7LcdMu family has a light channel; bit 3 of a q7Mu's byte 11 is its word layout.
    const bool light = record.m_type == DeviceTypeQ7LcdMu && TestBit(quint8(record.m_statusFlags >> 24), 3);
    const int bottom = top - height;
    const int base = bottom + 50;
    const int left = x + 100;
    const int right = x + 700;
    const TemplatePlot plot{humidityPage ? kHumidityPlotHeight : kTemplatePlotHeight, humidityPage ? 10 : 12, left - 24,
                            "GY%X ", true, light};
    QString axisTitle;
    if (channel == 0)
        axisTitle = TemplateText(twoProbes ? QT_TR_NOOP("External Temperature") : QT_TR_NOOP("Temperature"));
    else
        axisTitle = TemplateText(twoProbes ? QT_TR_NOOP("Ambient Temperature") : QT_TR_NOOP("Humidity %R.H."));
    if (!humidityPage)
        axisTitle += QLatin1Char(' ') + m_unit;

    DrawBoxedTable(x, top, width, height, title, {}, 0, 0, 0, 0);
    DrawTemplateGraphCaptions(x, bottom, base, width, plot, axisTitle);
    DrawTemplateValueAxis(plot, left, right, base);
    DrawTemplateTimeAxis(left, base, plot.height);
    const int alarmHeight = AlarmHeight(deviceName, minimum, maximum, plot.height, humidityPage);
    DrawTemplateAlarmLines(left, right, base + alarmHeight);
    QString lightCurve;
    if (light) {
        const Q7LcdMuConfig& config = record.m_q7LcdMu->Quorv;
        const int low = config.intLight.rangeLow;
        const int high = config.intLight.rangeHigh;
        lightCurve = DrawTemplateCurve(left, base, work, count, high - 1, low, high, plot.height,
                                       m_settings->curveLog2PdfColor, m_settings->curveLog2PdfWidth);
    }
    const bool firstCurve = channel == 0 || twoProbes;
    const QString curve = DrawTemplateCurve(left, base, work, count, firstCurve ? maximum : 100, minimum, maximum,
                                            plot.height, firstCurve ? m_settings->curveLogPdfColor : m_settings->curveLog2PdfColor,
                                            firstCurve ? m_settings->curveLogPdfWidth : m_settings->curveLog2PdfWidth);
    const int bars = humidityPage ? 20 : 24;
    const QString bar = DrawTemplateHistogram(x, base, plot.height, bars, double(plot.height) / bars);
    const QString marker = DrawTemplateMarkers(left, base + PlotHeight(work[0], minimum, maximum, plot.height));
    QStringList snippets{curve, bar, marker};
    if (light)
        snippets << lightCurve;
    return snippets;
}

// Shown through the document's code page, or as Latin-1 bytes.
void CPdf::CaptionAt(double x, double y, const QString& text, bool native)
{
    native ? TextAt(x, y, text) : CodePageTextAt(x, y, text);
}

double CPdf::CaptionWidth(const QString& text, bool native) const
{
    return HPDF_Page_TextWidth(m_page, (native ? NativeText(text) : text.toLatin1()).constData());
}

// Axis titles, the notes box and the histogram's caption keys.
void CPdf::DrawTemplateGraphCaptions(int x, int bottom, int base, int width, const TemplatePlot& plot,
                                     const QString& axisTitle)
{
    SetFill({0, 0, 0});
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    CaptionAt(2 * x + 100, base - 4 * m_fontSize, TemplateText(QT_TR_NOOP("Time/Date (dd/mm/yy)")), plot.native);
    const QString readings = TemplateText(QT_TR_NOOP("#Readings"));
    CaptionAt(x + 35 + 8 - CaptionWidth(readings, plot.native) / 2, base - 40, readings, plot.native);
    CaptionAt(2 * x + 250, base - 40, TemplateText(QT_TR_NOOP("Notes:")), plot.native);

    SetStroke({0, 0, 0});
    HPDF_Page_SetLineWidth(m_page, 0.2);
    HPDF_Page_Rectangle(m_page, 2 * x + 240, bottom + 25, width - (x + 100) - 140, -25);
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
    HPDF_Page_SetLineWidth(m_page, 1);
    for (const auto& [key, y] :
         {std::pair{"HMax.000011", base - 15}, {"HRange......00017", base - m_fontSizeSmall - 15}})
        CaptionAt(x + 35 + 8 - HPDF_Page_TextWidth(m_page, key) / 2, y, QLatin1String(key), plot.native);

    // Turned a quarter turn counter-clockwise and centred on the plot's height.
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
    const double titleWidth = CaptionWidth(axisTitle, plot.native);
    const double angle = 1.570796;
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetTextMatrix(m_page, std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle),
                            x + 100 - m_fontSize - 80, base + plot.height / 2 - titleWidth / 2);
    plot.native ? ShowText(m_page, axisTitle) : ShowLatin(axisTitle);
    HPDF_Page_EndText(m_page);
}

// The axes, the value ticks with their keys "GY0" to the last and the horizontal grid; a light
// axis on the right with its scale.
void CPdf::DrawTemplateValueAxis(const TemplatePlot& plot, int left, int right, int base)
{
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, left, base + plot.height);
    HPDF_Page_LineTo(m_page, left, base);
    HPDF_Page_LineTo(m_page, right, base);
    if (plot.lightAxis)
        HPDF_Page_LineTo(m_page, right, base + plot.height);
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
    const int step = plot.height / plot.steps;
    for (int i = 0; i <= plot.steps; ++i) {
        const int k = i * step;
        HPDF_Page_SetLineWidth(m_page, 1);
        Line(left, base + k, left - 5, base + k);
        CodePageTextAt(plot.keyX, base + k - m_fontSizeSmall / 4, QString::asprintf(plot.keyFormat, i));
    }
    if (plot.lightAxis) {
        SetStroke({0, 0, 0});
        for (int i = 0; i <= plot.steps; ++i) {
            const int k = i * step;
            HPDF_Page_SetLineWidth(m_page, 1);
            Line(right, base + k, right + 5, base + k);
            CodePageTextAt(right + 8, base + k - 2, QString::number(i * kLightStep));
        }
    }
    SetStroke({0.5, 0.5, 0.5});
    HPDF_Page_SetLineWidth(m_page, 0.1);
    for (int k = step; k <= plot.height; k += step)
        Line(left, base + k, right, base + k);
}

// Time ticks with their time keys "GT0xx008" and date keys "GD0xx008", and the vertical grid.
void CPdf::DrawTemplateTimeAxis(int left, int base, int height)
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
            CodePageTextAt(static_cast<int>(left + r - keyWidth / 2), y, key);
        }
    }
    SetStroke({0.5, 0.5, 0.5});
    HPDF_Page_SetLineWidth(m_page, 0.1);
    for (int r = step; r <= kTimeSteps * step; r += step)
        Line(left + r, base, left + r, base + height);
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
QString CPdf::DrawTemplateCurve(int left, int base, int* work, int count, int value, int minimum, int maximum,
                                int height, const QColor& colour, int lineWidth)
{
    std::fill(work, work + count, value);
    SetStroke(SettingsColour(colour));
    HPDF_Page_SetLineWidth(m_page, lineWidth);
    const auto y = [&](int i) { return base + PlotHeight(work[i], minimum, maximum, height); };
    HPDF_Page_MoveTo(m_page, left, y(0));
    const QString snippet = QString::asprintf("%d %d m\n%d %d l\n", left, y(0), left + 1, y(0));
    for (int i = 1; i < count; ++i)
        HPDF_Page_LineTo(m_page, left + i, y(i));
    HPDF_Page_Stroke(m_page);
    return snippet;
}

// The base line and the bars of the histogram, pitch points apart; returns the text of the
// first bar.
QString CPdf::DrawTemplateHistogram(int x, int base, int height, int bars, double pitch)
{
    HPDF_Page_SetLineWidth(m_page, 1);
    SetStroke({0, 0, 0});
    Line(x + 75, base + height, x + 75, base);
    SetFill({0.61, 0.61, 0.99});
    const int barHeight = static_cast<int>(pitch - 3);
    for (int j = 0; j < bars; ++j)
        HPDF_Page_Rectangle(m_page, x + 75, static_cast<int>(base + 3 + j * pitch), kBarWidth, barHeight);
    HPDF_Page_Fill(m_page);
    return QString::asprintf("%d %d %d %d re\n", x + 75, base + 3, kBarWidth, barHeight);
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
