#pragma once
// The Data tab's table for its view: every cell read from the table's sheet when the view asks
// for it (texts, fonts, colours, alignment and the LED pictures through the item roles), so a
// table of many thousand lines costs only the lines on screen.

#include <QAbstractTableModel>

class TableSheet;

class CTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    CTableModel(const TableSheet* sheet, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Around a refill of the sheet: the views drop what they know of the old table.
    void BeginFill() { beginResetModel(); }
    void EndFill() { endResetModel(); }

private:
    const TableSheet* m_sheet;
};
