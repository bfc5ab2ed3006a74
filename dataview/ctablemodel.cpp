/*
 * Answers a view's questions about size, cells and headers directly from a TableSheet and keeps no
 * copy of its contents. The sheet is only pointed to, so it must outlive the model, and a change
 * of its size belongs between BeginFill and EndFill.
 */
#include "ctablemodel.h"

#include "tablesheet.h"

#include <QBrush>

CTableModel::CTableModel(const TableSheet* sheet, QObject* parent)
    : QAbstractTableModel(parent)
    , m_sheet(sheet)
{
}

// A valid parent is a cell, and cells of a flat table have no children.
int CTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_sheet->RowCount(); }

int CTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_sheet->ColumnCount();
}

QVariant CTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return m_sheet->Text(row, column);
    case Qt::DecorationRole: {
        const QPixmap picture = m_sheet->Decoration(row, column);
        // An empty QVariant leaves the choice to the view; the font and colours below do the same
        // when unset.
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    case Qt::FontRole: {
        const TableSheet::Font font = m_sheet->StyleAt(row, column).font;
        return font == TableSheet::Font::Widget ? QVariant() : QVariant(TableSheet::FontOf(font));
    }
    case Qt::TextAlignmentRole:
        // Qt expects the alignment flags as a plain int in the variant.
        return QVariant(int(m_sheet->StyleAt(row, column).alignment));
    case Qt::ForegroundRole: {
        const QColor colour = m_sheet->StyleAt(row, column).foreground;
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor colour = m_sheet->StyleAt(row, column).background;
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant CTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Sections count from 0, the line numbers shown from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_sheet->ColumnCount() ? QVariant(m_sheet->HeaderLabels()[section]) : QVariant();
}
