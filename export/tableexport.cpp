/*
 * Adapts the filled data table to the text writer. It copies the column and row labels, works out
 * once per record position what the second column shows, and passes a function that builds each
 * data line when CTextExport::Write asks for it, so the lines are not all held as text at once.
 */
#include "tableexport.h"

#include "textexport.h"

#include "dataview/ctable.h"

namespace {

// The value shown in a record's second column: its humidity or second probe, else its light.
enum class Second { None, Channel, Light };

// A second channel wins over light; a position with neither gets None.
QList<Second> SecondColumns(const DataRows& rows)
{
    QList<Second> seconds;
    for (int p = 0; p < rows.Positions(); ++p) {
        const LoggerColumns& columns = rows.Columns(p);
        seconds << (columns.HasSlot(columns.SecondSlot()) ? Second::Channel
                    : columns.HasSlot(LoggerColumns::Light) ? Second::Light
                                                            : Second::None);
    }
    return seconds;
}

QList<bool> HumidityColumns(const DataRows& rows, const QList<Second>& seconds)
{
    QList<bool> humidity;
    for (int p = 0; p < rows.Positions(); ++p) {
        const LoggerColumns& columns = rows.Columns(p);
        // The kind is tested first, so the cell of the second slot is looked up only where that
        // slot exists.
        humidity << (seconds[p] == Second::Channel && columns.cells[size_t(columns.SecondSlot())].humidity);
    }
    return humidity;
}

TextExportLine LineOf(const DataRow& row, const QList<Second>& seconds, const QList<bool>& humidity)
{
    TextExportLine line{row.time, row.elapsed, row.values, {}, humidity};
    for (int p = 0; p < seconds.size(); ++p) {
        const QStringList& texts = seconds[p] == Second::Light ? row.values3 : row.values2;
        // The null text for None tells the writer to leave the field out; an empty text from the
        // row keeps its field.
        line.second << (seconds[p] == Second::None ? QString() : texts.value(p));
    }
    return line;
}

} // namespace

bool ExportTableText(const QString& path, const QList<int>& selection, const CTable& table,
                     const QList<SectionRow>& labelRows, int csvSepIndex, int csvDecIndex, QString* error)
{
    TextExportTable text;
    text.columnLabels = table.m_exportLabels;
    for (const SectionRow& row : labelRows)
        text.labelRows << TextExportLabel{row.exportLabel, row.values.value(0)};
    // The recordings' lines, also where the Data tab hides its Data section.
    const DataRows rows = table.Lines();
    const QList<Second> seconds = SecondColumns(rows);
    const QList<bool> humidity = HumidityColumns(rows, seconds);
    text.lineCount = rows.size();
    // Captures the local lists by reference, so it may be called only while this function runs, as
    // Write does.
    text.line = [&](qsizetype i) { return LineOf(rows.at(i), seconds, humidity); };
    return CTextExport::Write(path, int(selection.size()), text, csvSepIndex, csvDecIndex,
                              QDateTime::currentDateTime(), error);
}
