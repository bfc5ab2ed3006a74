#pragma once
// The data table: builds, for the selected records, the rows of the Data tab (specification,
// alarms, statistics and the merged samples) as a row model that the exports read without a
// widget, and fills the statistics table under the graph.

#include "tablerows.h"
#include "tablesource.h"

#include <QList>
#include <QObject>
#include <QString>

class CMainApp;
struct AppSettings;
class QTableWidget;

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

    // The Graph tab's statistics table: one row per selected record with its maximum, minimum,
    // average and MKT, and the same three of a second channel; the warmest maximum red, the
    // coldest minimum blue. Does nothing while the table is switched off.
    void FillStatTable(QTableWidget* table, const QList<int>& selection);
    void FillStatTable(QTableWidget* table, const QList<TableSource>& sources);

    // The display unit of a value in °C, by the unit setting.
    double ToDisplayUnit(double celsius) const;

    CMainApp* m_app;
    QList<SectionRow> m_sectionRows; // rows of the section built last
    // Extremes of the statistics table: [0] first channel, [1] second channel.
    StatExtreme m_highest[2];
    StatExtreme m_lowest[2];
    QString m_tempUnit; // "°C" or "°F"
    QString m_humUnit;  // "%"
    QString m_luxUnit;  // "Lux"

private:
    const AppSettings& Settings() const;
    void SetUnits();
    bool BuildStatRows(const QList<TableSource>& sources);
    void FindStatExtremes(const QList<TableSource>& sources);
    void WriteStatTable(QTableWidget* table, const QList<TableSource>& sources) const;
    void WriteStatCell(QTableWidget* table, int row, int stat, int channel, const QString& text) const;
};
