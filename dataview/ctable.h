#pragma once
// The data table of the Data tab: specification, alarm, statistics and data sections.

#include <QObject>
#include <QString>

class CMainApp;

class CTable : public QObject
{
    Q_OBJECT
public:
    explicit CTable(CMainApp* parent);

    CMainApp* m_app;
    QString m_unitText; // "°C" or "°F", from the unit setting at construction
};
