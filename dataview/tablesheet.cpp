/*
 * Keeps the table as two kinds of rows: section rows, whose cells are written once and stored, and
 * the block of Data lines, whose cells are worked out from a DataRows at each read. Text, StyleAt
 * and Decoration ask IsDataRow first, so a cell written to a row inside the block does not show.
 * The block depends on both SetData and SetRowCount, because lines beyond the row count are not
 * treated as data.
 */
#include "tablesheet.h"

#include <QFont>

namespace {

constexpr int FixedColumns = 3; // "#", "Elapsed", "Time"

} // namespace

QFont TableSheet::FontOf(Font font)
{
    switch (font) {
    case Font::Table:
        return QFont(QStringLiteral("Courier New"), 9);
    case Font::Label:
        return QFont(QStringLiteral("Helvetica"), 9);
    case Font::Title:
        return QFont(QStringLiteral("Courier New"), 12, QFont::Bold);
    case Font::Bold:
        return QFont(QStringLiteral("Courier New"), 9, QFont::Bold);
    case Font::Header:
        return QFont(QStringLiteral("Courier New"), 11, QFont::Bold);
    case Font::Widget:
        break;
    }
    // Widget names no font of its own and ends here with the application's default font.
    return QFont();
}

void TableSheet::Clear() { *this = TableSheet(); }

void TableSheet::SetHeader(const QStringList& labels, const QList<int>& widths)
{
    m_labels = labels;
    m_widths = widths;
}

void TableSheet::SetRowCount(int rows) { m_rowCount = qMax(0, rows); }

void TableSheet::SetItem(int row, const Cell& cell)
{
    if (row < 0)
        return;
    // Storage grows to the row written, but the row count does not follow; SetRowCount sets that
    // separately.
    if (m_cells.size() <= row)
        m_cells.resize(row + 1);
    QList<Cell>& cells = m_cells[row];
    // Cells lie in the order they were written, not by column, so finding one means a scan.
    // Replacing in place keeps one cell per column, which Written relies on when it returns the
    // first match.
    for (Cell& written : cells) {
        if (written.column == cell.column) {
            written = cell;
            return;
        }
    }
    cells.append(cell);
}

void TableSheet::SetSpan(int row, int column, int rows, int columns) { m_spans.append({row, column, rows, columns}); }

void TableSheet::SetData(const DataRows& rows, const DataLayout& layout)
{
    // The copy shares its lists with the caller's rows until either side changes, so a later merge
    // there leaves the sheet as it was.
    m_data = rows;
    m_layout = layout;
}

bool TableSheet::IsDataRow(int row) const
{
    // With firstRow 20, 100 lines and a row count of 60, rows 20 to 59 are data rows.
    return m_layout.firstRow >= 0 && row >= m_layout.firstRow && row < m_layout.firstRow + m_data.size()
        && row < m_rowCount;
}

const TableSheet::Cell* TableSheet::Written(int row, int column) const
{
    if (row < 0 || row >= m_cells.size())
        return nullptr;
    for (const Cell& cell : m_cells[row]) {
        if (cell.column == column)
            return &cell;
    }
    return nullptr;
}

QString TableSheet::Text(int row, int column) const
{
    if (IsDataRow(row))
        return DataText(row - m_layout.firstRow, column);
    const Cell* cell = Written(row, column);
    return cell ? cell->text : QString();
}

TableSheet::Style TableSheet::StyleAt(int row, int column) const
{
    if (IsDataRow(row))
        return DataStyle(row - m_layout.firstRow, column);
    const Cell* cell = Written(row, column);
    return cell ? cell->style : Style();
}

QPixmap TableSheet::Decoration(int row, int column) const
{
    const Cell* cell = IsDataRow(row) ? nullptr : Written(row, column);
    return cell ? cell->decoration : QPixmap();
}

QString TableSheet::DataText(qsizetype line, int column) const
{
    switch (column) {
    case 0:
        return QString::number(line + 1);
    case 1:
        return ElapsedText(m_data.Elapsed(line));
    case 2:
        return m_layout.hideTime ? QString()
                                 : QDateTime::fromSecsSinceEpoch(m_data.Time(line)).toString("dd/MM/yyyy hh:mm:ss");
    default:
        break;
    }
    // With two value columns per record, column 6 gives position 1 and k 1: the second value of
    // the second record. valueColumns must be at least 1, as it is the divisor here and in
    // DataStyle.
    const int position = (column - FixedColumns) / m_layout.valueColumns;
    const int k = (column - FixedColumns) % m_layout.valueColumns;
    if (position >= m_data.Positions())
        return QString();
    const QStringList texts = m_data.Texts(line, position);
    // A record with fewer channels than the table has columns per record leaves the rest empty.
    return k < texts.size() ? texts[k] : QString();
}

bool TableSheet::LineMarked(qsizetype line, int position) const
{
    const qsizetype sample = m_data.SampleAt(line, position);
    // The first channel's bookmarks decide for the whole record, so its other value columns turn
    // bold with it.
    return sample >= 0 && m_data.Columns(position).cells[0].IsMarked(sample);
}

// Centred; the cells of a bookmarked sample in bold (the first three columns follow the first
// record); the alarm colour as text or as background with white text.
TableSheet::Style TableSheet::DataStyle(qsizetype line, int column) const
{
    Style style;
    style.alignment = Qt::AlignCenter;
    const int position = column < FixedColumns ? 0 : (column - FixedColumns) / m_layout.valueColumns;
    // A column past the last record keeps the centring but no table font or colour.
    if (position >= m_data.Positions())
        return style;
    style.font = LineMarked(line, position) ? Font::Bold : Font::Table;
    if (column < FixedColumns || m_layout.colouring == Colouring::None)
        return style;
    const int k = (column - FixedColumns) % m_layout.valueColumns;
    // The palette of the first channel serves every channel of the record; only the colour index
    // comes from the channel itself.
    const QColor colour = m_data.Columns(position).cells[0].palette[m_data.Colour(line, position, k)];
    if (m_layout.colouring == Colouring::Text) {
        style.foreground = colour;
    } else if (colour != QColor(Qt::black)) {
        // Black stands for a value without an alarm, so such a cell keeps the view's own
        // background instead of turning white on black.
        style.background = colour;
        style.foreground = Qt::white;
    }
    return style;
}
