#pragma once
// Chamber lookup tables of the calibration tools: the position corrections the report's cursor
// read-out shows for the logger's and the reference's places in the chamber.

#include "chambertables.h"

#include <QObject>

class CMainApp;
class QNetworkAccessManager;
class QNetworkReply;

class CChamber : public QObject
{
    Q_OBJECT
public:
    explicit CChamber(CMainApp* parent);

    // Replaces the tables with those of the file; a file that cannot be read or is no JSON leaves
    // them as they are.
    void LoadLookupTables(const QString& path);
    double Lookup(int level, int setPoint, int row, int col) const;
    // A downloaded document: kept as the home folder's lookup-table file and loaded, only when it
    // holds at least one table of the expected shape; false with the reason otherwise.
    bool TakeDownloadedTables(const QByteArray& json, QString* error);
    // Asks the maker's server for the tables; its answer goes through TakeDownloadedTables, a
    // failure to downloadFinished. False, and nothing asked, when no server is set.
    bool RequestTables();

    CMainApp* m_app;
    QString m_path;
    QSize m_tableSize{10, 24}; // columns, rows
    int m_levelCount = 0;
    ChamberTables m_tables;
    QNetworkAccessManager* m_manager;

signals:
    void downloadFinished(bool success, const QString& error);
    // The tables were replaced from a file: the window refreshes its controls.
    void tablesLoaded();

public slots:
    void onDownloadFinished(QNetworkReply* reply);
};
