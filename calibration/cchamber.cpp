/*
 * Keeps the chamber correction tables in memory, reading them from a JSON file and answering
 * lookups by level, set point, row and column. The constructor loads the file named in the
 * settings. A downloaded document is parsed, written to the home folder and then loaded by the
 * same LoadLookupTables, which also stores the path in the settings. Both parsing and lookup are
 * given m_tableSize, so it has to match the tables in use.
 */
#include "cchamber.h"

#include "app/atomicwrite.h"
#include "app/cdownloader.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/installation.h"
#include "app/logcategories.h"
#include "app/serverprotocol.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

const char* const kInvalidJson = "Invalid JSON format in downloaded data";
// Where the maker's server keeps the tables, below its address.
const char* const kTablesPath = "Quorv/Quorv_lookup_tables.json";
// Tables of a few levels and many set points stay far below this.
const FetchLimits kTableLimits{4 * 1024 * 1024, 20000, {"application/json", "text/plain"}};

} // namespace

CChamber::CChamber(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
    , m_path(parent ? parent->m_settings.chamberLookupTablePath : QString())
    , m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, SIGNAL(finished(QNetworkReply*)), this, SLOT(onDownloadFinished(QNetworkReply*)));
    if (m_path.isEmpty() || !QFile::exists(m_path))
        return;
    // Runs with the default size of 10 columns and 24 rows, because the real size is only measured
    // from the loaded tables below.
    LoadLookupTables(m_path);
    int width = 0, height = 0;
    for (const auto& level : std::as_const(m_tables)) {
        for (const ChamberTable& table : level) {
            height = std::max(height, int(table.size()));
            width = std::max(width, table.isEmpty() ? 0 : int(table.first().size()));
        }
    }
    // Columns come first in the QSize: the tallest table gives the height and the longest first
    // row gives the width.
    m_tableSize = QSize(width, height);
    if (!m_tables.isEmpty())
        m_levelCount = int(m_tables.size());
}

void CChamber::LoadLookupTables(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // An unreadable file returns silently above, while a file that does not parse is also
    // signalled to the listeners.
    if (!ParseChamberTables(file.readAll(), m_tableSize, m_tables)) {
        emit downloadFinished(false, kInvalidJson);
        return;
    }
    if (m_tables.isEmpty())
        return;
    emit tablesLoaded();
    if (m_app) {
        // Stores m_path, not the path argument, so a caller must set m_path before loading.
        m_app->m_settings.chamberLookupTablePath = m_path;
        m_app->m_file->SaveSettings(m_app->m_settings);
    }
}

double CChamber::Lookup(int level, int setPoint, int row, int col) const
{
    return LookupChamberTable(m_tables, m_tableSize, level, setPoint, row, col);
}

// The document is checked before it replaces the file: a download that holds no usable table
// must not take the place of tables that work.
bool CChamber::TakeDownloadedTables(const QByteArray& json, QString* error)
{
    // Parsing goes into a local first, so a refused document leaves both m_tables and the file
    // untouched.
    ChamberTables parsed;
    if (!ParseChamberTables(json, m_tableSize, parsed)) {
        *error = kInvalidJson;
        return false;
    }
    if (parsed.isEmpty()) {
        *error = QStringLiteral("No valid data parsed from JSON");
        return false;
    }
    const QString path = QDir::homePath() + "/Quorv_lookup_tables.json";
    QString why;
    if (!WriteFileAtomic(path, json, &why)) {
        *error = QStringLiteral("Failed to save JSON: ") + why;
        qCDebug(lcCalibration) << *error;
        return false;
    }
    // Set before the load, which writes m_path to the settings.
    m_path = path;
    LoadLookupTables(m_path);
    qCDebug(lcCalibration) << "Saved downloaded JSON to" << m_path;
    return true;
}

void CChamber::onDownloadFinished(QNetworkReply* reply)
{
    // The receiver has to dispose of the reply, and deleteLater is needed because this slot runs
    // inside the reply's own signal handling.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcCalibration) << "Download failed:" << reply->errorString();
        return;
    }
    QString error;
    if (!TakeDownloadedTables(reply->readAll(), &error) && error == kInvalidJson)
        emit downloadFinished(false, error);
}

// True means only that the request was started; the outcome arrives later through tablesLoaded or
// downloadFinished.
bool CChamber::RequestTables()
{
    const QUrl server = MakerServerAddress();
    if (server.isEmpty() || !m_app || !m_app->m_downloader)
        return false;
    m_app->m_downloader->Get(ServerProtocol::Address(server, kTablesPath), kTableLimits, this,
                             [this](const ServerReply& reply) {
                                 // Starts as the transfer's error and is overwritten when the body
                                 // is refused, so the signal carries the reason in both cases.
                                 QString error = reply.error;
                                 if (reply.ok && TakeDownloadedTables(reply.body, &error))
                                     return;
                                 qCDebug(lcCalibration) << "Download failed:" << error;
                                 emit downloadFinished(false, error);
                             });
    return true;
}
