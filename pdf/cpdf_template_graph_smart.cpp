// The trend graph of the box logger's template: the q7Lcd template graph's frame, axes, keys,
// histogram and marker, with a curve for each probe and alarm lines of fixed colours. The
// snippets quote the first probe's curve, the first bar and the marker; the second curve starts
// with the same text, which the driver finds after the first.
#include "cpdf.h"
#include "templateplot.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"

QStringList CPdf::DrawTemplateGraphSmart(int x, int top, int width, int height, const QString& title, int* work,
                                         int count, int minimum, int maximum)
{
    const int bottom = top - height;
    const int base = bottom + 50;
    const int left = x + 100;
    const int right = x + 700;
    const auto at = [&](int value) { return base + TemplateValueHeight(value, minimum, maximum, kTemplatePlotHeight); };

    // With the box logger's type the frame's title carries the legend of both probes.
    const TemplatePlot plot{kTemplatePlotHeight, 12, x + 80, "GY%X", false, false};
    DrawGraphFrame(x, top, width, height, title, DeviceTypeORik);
    DrawTemplateGraphCaptions(x, bottom, base, width, plot,
                              TemplateText(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit);
    DrawTemplateValueAxis(plot, left, right, base);
    DrawTemplateTimeAxis(left, base, plot.height);
    DrawTemplateFixedAlarmLines(left, right, at(kTemplateDummyValue));
    const QString curve = DrawTemplateCurve(left, base, work, count, kTemplateDummyValue, minimum, maximum, plot.height,
                                            m_settings->curveLogPdfColor, m_settings->curveLogPdfWidth);
    DrawTemplateCurve(left, base, work, count, kTemplateDummyValue, minimum, maximum, plot.height,
                      m_settings->curveLog2PdfColor, m_settings->curveLog2PdfWidth);
    const QString bar = DrawTemplateHistogram(x, base, plot.height, 24, 13.0);
    const QString marker = DrawTemplateMarkers(left, at(count > 0 ? work[count - 1] : kTemplateDummyValue));
    return {curve, bar, marker};
}

// EH, H, L, EL one point apart below the dummy value, dark red to dark blue at 1.5 points.
void CPdf::DrawTemplateFixedAlarmLines(int left, int right, int y)
{
    const Rgb colours[] = {{0.9, 0, 0}, {0.6, 0, 0}, {0, 0, 0.6}, {0, 0, 0.9}};
    HPDF_Page_SetLineWidth(m_page, 1.5);
    for (int i = 0; i < 4; ++i) {
        SetStroke(colours[i]);
        Line(left, y - 1 - i, right, y - 1 - i);
    }
}
