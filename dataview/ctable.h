#pragma once
// The data table: builds, for the selected records, the rows of the Data tab (specification,
// alarms, statistics and the merged samples) as a row model that the exports read without a
// widget, shows it in the Data tab's view through CTableModel, and fills the statistics table
// under the graph.
//
// Reading the row model (exports, reports): after FillHeader and FillTable for a selection,
// m_specRows holds the specification rows, m_dataRows the merged sample lines (size(), at(r)),
// m_loggerColumns[p].cells[slot] every record's samples (Cell(i), Text(i)), and m_sheet any
// cell of the whole table as shown (Text(row, column), HeaderLabels()).

#include "tablerows.h"
#include "tablesheet.h"
#include "tablesource.h"

#include <QList>
#include <QObject>
#include <functional>
#include <QPointer>
#include <QString>

class CMainApp;
class CPdf;
class CTableModel;
class QTableView;
class QTableWidget;
struct AppSettings;

class CTable : public QObject
{
    Q_OBJECT
public:
    // The highest maximum or lowest minimum of one channel in the statistics table.
    struct StatExtreme
    {
        double value = 0.0;
        int row = -1;
        QString serial;
    };

    explicit CTable(CMainApp* app);

    // The records at the selection's indexes into the application's record list, with what
    // their drivers hold; indexes outside the list are left out.
    QList<TableSource> Sources(const QList<int>& selection) const;

    // The Data tab for a selection: the column header, then the sections the settings ask for.
    // FillTable follows FillHeader for the same selection.
    void FillHeader(const QList<int>& selection);
    void FillTable(const QList<int>& selection);
    void FillHeader(const QList<TableSource>& sources);
    void FillTable(const QList<TableSource>& sources);
    // The sections, each from the first free row; they return the next free row. They read the
    // records of the last fill, so they run as part of one (the records must still be there).
    int AddSpecification(int firstRow);
    int AddAlarms(int firstRow);
    int AddStatistics(int firstRow);
    int AddData(int firstRow);
    // The selection's lines as the Data section merges them, whether it shows them or not: the
    // text exports hold them. None where a selected record has no samples.
    DataRows Lines() const;

    // Shows the table in view, which follows every later fill.
    void AttachView(QTableView* view);
    CTableModel* Model() const { return m_model; }

    // The Graph tab's statistics table: one row per selected record with its maximum, minimum,
    // average and MKT, and the same three of a second channel; the warmest maximum red, the
    // coldest minimum blue. Does nothing while the table is switched off.
    void FillStatTable(QTableWidget* table, const QList<int>& selection);
    void FillStatTable(QTableWidget* table, const QList<TableSource>& sources);

    // Shared with the PDF code: a °C value in the display unit, and durations of count x
    // factor seconds as "DDd hh:mm:ss" ("hh:mm:ss" under a day) or "Dd hh:mm:ss".
    double ToDisplayUnit(double celsius) const;
    static QString FormatDuration(qint64 count, qint64 factor);
    static QString FormatDurationShort(qint64 seconds);

    CMainApp* m_app;
    QList<LoggerColumns> m_loggerColumns; // per selected record: labels and sample cells
    DataRows m_dataRows;                  // the Data section's lines
    QList<SectionRow> m_specRows;         // the Specification & Configuration rows
    QList<SectionRow> m_sectionRows;      // rows of the section built last
    TableSheet m_sheet;                   // the table as written
    // The header as the text exports write it: each label in Latin-1 letters.
    QStringList m_exportLabels;
    // Extremes of the statistics table: [0] first channel, [1] second channel.
    StatExtreme m_highest[2];
    StatExtreme m_lowest[2];
    QString m_tempUnit; // "°C" or "°F"
    QString m_humUnit;  // "%"
    QString m_luxUnit;  // "Lux"

private:
    const AppSettings& Settings() const;
    void SetUnits();
    void ClearTable();
    void ShowInView();

    // Header: the labels through label (the shown or the export form of a source text).
    using Translate = QString (*)(const char* source);
    static QString Shown(const char* source);
    static QString Exported(const char* source);
    QStringList FixedLabels(Translate label) const;
    QStringList ValueLabels(const TableSource& source, bool several, Translate label) const;

    // How a section lays its rows out: columns per record, whether the second value column is
    // written, the values' font, and which rows span each value over its two columns.
    struct RowLayout
    {
        int step = 1;
        bool second = false;
        TableSheet::Font font = TableSheet::Font::Table;
        std::function<bool(int k)> spans = [](int) { return false; };
    };

    // Section rows and cells
    void WriteTitle(int row, const QString& title, int span);
    void WriteRows(const QList<SectionRow>& rows, int firstRow, const RowLayout& layout);
    void WriteValue(int row, int column, const QString& text, TableSheet::Font font, quint8 alarmBits);
    void WriteClosing(int row, int span);
    int TitleSpan(const TableSource& source, bool twoColumns) const;

    // Specification & Configuration
    void BuildSpecRows();
    void AddSecondChannelSpec(const TableSource& first);
    // Alarms
    void BuildAlarmRows();
    void WriteAlarmStrips(int row, int step, bool second);
    // Summary / Statistics
    void BuildSummaryRows();
    QString SecondStatistic(const CPdf& pdf, const TableSource& source, int stat, bool firstProbe) const;
    static QString SecondTimeWithinSpecification(const TableSource& source);
    // Data
    bool BuildSampleCells();
    void MergeLines(DataRows& rows) const;
    SampleColumn MakeColumn(const TableSource& source, int series, const SampleColumn::TextRule& rule,
                            int alarmBlock, bool temperature) const;

    // Statistics table
    void BuildStatRows(const QList<TableSource>& sources);
    void FindStatExtremes(const QList<TableSource>& sources);
    void WriteStatTable(QTableWidget* table, const QList<TableSource>& sources) const;
    void WriteStatCell(QTableWidget* table, int row, int stat, int channel, const QString& text) const;

    QList<TableSource> m_sources;
    bool m_samplesBuilt = false; // every selected record's sample cells, by the last fill
    CTableModel* m_model;
    QPointer<QTableView> m_view;
};
