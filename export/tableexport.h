#pragma once
// The text exports of what the data table holds after a fill for a selection: its column
// labels, the label rows the caller chooses and its merged lines, handed to the one writer.

#include <QList>
#include <QString>

class CTable;
struct SectionRow;

// labelRows: the table's specification rows or its summary rows, as the caller chooses; pass
// an empty list when that section was not built by the last fill, so that another selection's
// rows are never written. False with the reason in error when the file was not written.
bool ExportTableText(const QString& path, const QList<int>& selection, const CTable& table,
                     const QList<SectionRow>& labelRows, int csvSepIndex, int csvDecIndex, QString* error);
