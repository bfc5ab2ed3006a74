/*
 * Measures a text in the page's current font, works out the scaling and size that keep it in its
 * room, and changes the page's state only for a text that is too wide.
 */
#include "fittedtext.h"

#include <algorithm>

namespace FittedText {

Fit Into(double needed, double room, double size)
{
    if (room <= 0 || needed <= room)
        return {1.0, size};
    const double fit = room / needed;
    // At size 8, a fit of 0.5 gives scaling 0.7 and size 8 * 0.5 / 0.7, about 5.7; together they
    // halve the width.
    const double scaling = std::max(Narrowest, fit);
    return {scaling, size * fit / scaling};
}

void ShowAt(HPDF_Page page, double x, double y, const QByteArray& bytes, double room)
{
    HPDF_Font font = HPDF_Page_GetCurrentFont(page);
    const HPDF_REAL size = HPDF_Page_GetCurrentFontSize(page);
    const Fit fit = Into(HPDF_Page_TextWidth(page, bytes.constData()), room, size);
    const bool fitted = fit.scaling < 1.0;
    if (fitted) {
        HPDF_Page_SetHorizontalScalling(page, HPDF_REAL(100 * fit.scaling));
        HPDF_Page_SetFontAndSize(page, font, HPDF_REAL(fit.size));
    }
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(x), HPDF_REAL(y));
    HPDF_Page_ShowText(page, bytes.constData());
    HPDF_Page_EndText(page);
    if (fitted) {
        HPDF_Page_SetHorizontalScalling(page, 100);
        HPDF_Page_SetFontAndSize(page, font, size);
    }
}

} // namespace FittedText
