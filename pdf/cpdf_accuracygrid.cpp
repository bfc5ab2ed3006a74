// The accuracy grid of the statements of accuracy.
#include "cpdf.h"

#include <algorithm>

namespace {

// Upper limit on the caller's count; widths and cells past the ninth column are not drawn.
constexpr int kMaxColumns = 9;
const CPdf::Rgb kHeaderBand{0.0, 0.07, 0.5};

} // namespace

void CPdf::DrawAccuracyTable(int x, int y, int height, QStringList rows, const int* widths, int count, int fontSize)
{
    count = std::min(count, kMaxColumns);
    // An empty list must leave here, as the row height below divides by the number of rows.
    if (rows.isEmpty() || count <= 0)
        return;
    // Running sums of the widths, one more entry than columns: widths 60 and 40 give 0, 60, 100,
    // so cell j spans edges[j] to edges[j + 1] and the last entry is the grid's width.
    QList<int> edges{0};
    for (int j = 0; j < count; ++j)
        edges << edges.last() + widths[j];
    // Whole points only: a height of 100 over 3 rows gives 33 and leaves 1 point unused at the
    // bottom.
    const int rowHeight = height / int(rows.size());

    SetFill(kHeaderBand);
    // The negative height extends the band downwards from y; it is filled first so that borders
    // and text lie over it.
    HPDF_Page_Rectangle(m_page, x, y, edges.last(), -rowHeight);
    HPDF_Page_Fill(m_page);
    HPDF_Font normal = GetFont("Courier", "WinAnsiEncoding");
    HPDF_Font bold = GetFont("Courier-Bold", "WinAnsiEncoding");
    for (int i = 0; i < rows.size(); ++i) {
        const int top = y - i * rowHeight, bottom = top - rowHeight;
        // Cells past the grid's columns have no place: they are left out.
        const QStringList cells = rows[i].split('|').mid(0, count);
        bool boldCells = false;
        for (int j = 0; j < cells.size(); ++j) {
            QString cell = cells[j].trimmed();
            // Stays set until the row ends.
            boldCells = boldCells || cell.startsWith("[B]");
            if (boldCells)
                cell.remove("[B]");
            HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
            HPDF_Page_SetLineWidth(m_page, 1);
            HPDF_Page_Rectangle(m_page, x + edges[j], bottom, widths[j], rowHeight);
            HPDF_Page_Stroke(m_page);
            HPDF_Page_SetFontAndSize(m_page, boldCells ? bold : normal, fontSize);
            // PDF text takes the fill colour, still the band's blue at the first cell.
            if (i == 0)
                HPDF_Page_SetRGBFill(m_page, 1, 1, 1);
            else
                HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
            HPDF_Page_BeginText(m_page);
            HPDF_Page_TextRect(m_page, x + edges[j], top - fontSize / 2, x + edges[j + 1], bottom,
                               cell.toLatin1().constData(), HPDF_TALIGN_CENTER, nullptr);
            HPDF_Page_EndText(m_page);
        }
    }
}
