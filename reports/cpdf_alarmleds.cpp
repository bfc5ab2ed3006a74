// The alarm-zone indicator of the trip reports: five discs from extreme low to extreme high,
// solid for a zone whose alarm was raised (the middle one when none was and the channel read),
// and the verdict.
#include "app/appsettings.h"
#include "pdf/cpdf.h"

void CPdf::DrawAlarmLeds(int x, int top, int width, int height, bool eh, bool h, bool l, bool el, bool noReading)
{
    const bool alarm = eh || h || l || el;
    // A channel that read nothing stayed within no limit: it is no pass.
    const bool passed = !alarm && !noReading;
    // Disc order EL, L, N, H, EH.
    const quint8 lit = quint8(el << 0 | l << 1 | passed << 2 | h << 3 | eh << 4);
    DrawAlarmDiscs(x, top, width, lit, false);

    const bool chinese = m_settings->language == 0;
    const QString verdict = alarm ? tr("ALARM") : passed ? tr("OK") : tr("NO READING");
    SetFill(alarm ? Rgb{0.9, 0, 0} : passed ? Rgb{0, 0.5, 0} : Rgb{0.4, 0.4, 0.4});
    // The longer words of a channel without readings at half the size, to keep their shape.
    const int size = chinese ? 28 : 32;
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, alarm || passed ? size : size / 2);
    const int shift = chinese && alarm ? 13 : 0;
    // Inside the indicator's width, clear of the boxes beside it.
    CentredTextAt(x + width / 2 + shift, top - height + (chinese ? 0 : 4), verdict, width - 2 * shift - 24);
}
