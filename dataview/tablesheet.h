#pragma once
// The Data tab's table as the sections write it, without a widget: the header, the cells and
// spans of the section rows, and the block of merged sample lines, whose texts, fonts and
// colours are made when a cell is read. The view shows it through CTableModel; exports and
// tests read any cell with Text.

#include "tablerows.h"

#include <QList>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>

class TableSheet
{
public:
    enum class Font : quint8 { Widget, Table, Label, Title, Bold, Header };
    // How the alarm colours show (the settings' colouring modes).
    enum class Colouring : quint8 { None, Text, Background };

    struct Style
    {
        Font font = Font::Widget; // Widget: whatever font the table has
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        QColor foreground; // invalid: the view's own
        QColor background;
    };
    struct Cell
    {
        int column = 0;
        QString text;
        Style style;
        QPixmap decoration;
    };
    struct Span
    {
        int row, column, rows, columns;
    };
    // How the lines of the Data section are shown.
    struct DataLayout
    {
        int firstRow = -1;      // table row of line 0; -1 without lines
        int valueColumns = 1;   // columns per record
        bool hideTime = false;  // merged on the first samples: the lines have no common time
        Colouring colouring = Colouring::None;
    };

    static QFont FontOf(Font font);

    void Clear();
    void SetHeader(const QStringList& labels, const QList<int>& widths);
    void SetRowCount(int rows);
    void SetWidgetFont(Font font) { m_widgetFont = font; }
    // Replaces what the row holds at the cell's column.
    void SetItem(int row, const Cell& cell);
    void SetSpan(int row, int column, int rows, int columns);
    void ClearSpans() { m_spans.clear(); }
    void SetData(const DataRows& rows, const DataLayout& layout);

    int RowCount() const { return m_rowCount; }
    int ColumnCount() const { return int(m_labels.size()); }
    const QStringList& HeaderLabels() const { return m_labels; }
    const QList<int>& ColumnWidths() const { return m_widths; }
    const QList<Span>& Spans() const { return m_spans; }
    Font WidgetFont() const { return m_widgetFont; }

    // Any cell; empty where nothing was written.
    QString Text(int row, int column) const;
    Style StyleAt(int row, int column) const;
    QPixmap Decoration(int row, int column) const;
    bool IsDataRow(int row) const;

private:
    const Cell* Written(int row, int column) const;
    QString DataText(qsizetype line, int column) const;
    Style DataStyle(qsizetype line, int column) const;
    bool LineMarked(qsizetype line, int position) const;

    QStringList m_labels;
    QList<int> m_widths;
    Font m_widgetFont = Font::Widget;
    int m_rowCount = 0;
    QList<QList<Cell>> m_cells; // rows above the Data lines
    QList<Span> m_spans;
    DataRows m_data;
    DataLayout m_layout;
};
