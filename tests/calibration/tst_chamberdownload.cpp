// The chamber lookup tables fetched from the maker's server (a local HTTPS server here): a good
// document replaces the tables and the home folder's file, anything else leaves both as they were
// and is told; switching the report on asks only while no tables are loaded.
#include "../app/localservers.h"
#include "testenv.h"

#include "app/cmainapp.h"
#include "calibration/cchamber.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

const QString kPath = "/Quorv/Quorv_lookup_tables.json";

// One level with one set point, its cells numbered row * 100 + column; rows rows of 10.
QByteArray Tables(int setPoint, int rows)
{
    QJsonArray table;
    for (int r = 1; r <= rows; ++r) {
        QJsonArray row;
        // The set point is added too, which tells the tables apart: for set point 20, row 24,
        // column 10 the cell is 20 + 2400 + 10 = 2430.
        for (int c = 1; c <= 10; ++c)
            row.append(setPoint + r * 100 + c);
        table.append(row);
    }
    const QJsonObject level{{QString::number(setPoint), table}};
    return QJsonDocument(QJsonObject{{"Level 1", level}}).toJson(QJsonDocument::Compact);
}

QJsonObject Route(int status, const QString& type, const QByteArray& body)
{
    return QJsonObject{{"status", status}, {"type", type}, {"body", QString::fromUtf8(body)}};
}

// A function, not a constant: homePath reads HOME when called, and the test environment sets HOME
// only at run time.
QString SavedFile() { return QDir::homePath() + "/Quorv_lookup_tables.json"; }

} // namespace

class TestChamberDownload : public QObject
{
    Q_OBJECT

    int Requests() const { return int(m_servers.RequestLog().filter(kPath).size()); }
    // Asks for the tables and waits until the answer has been dealt with.
    void Fetch(const QJsonObject& route)
    {
        m_servers.SetRoute(kPath, route);
        // Both spies exist before the request goes out, so an answer that comes quickly is not
        // missed.
        QSignalSpy failed(m_chamber, &CChamber::downloadFinished);
        QSignalSpy loaded(m_chamber, &CChamber::tablesLoaded);
        QVERIFY(m_chamber->RequestTables());
        QVERIFY(QTest::qWaitFor([&] { return !failed.isEmpty() || !loaded.isEmpty(); }, 20000));
        // The second argument of downloadFinished is the failure text; when only tablesLoaded
        // came, the text of an earlier Fetch is cleared.
        m_failures = failed.isEmpty() ? QString() : failed.first().at(1).toString();
    }

    // Declared ahead of the window and so destroyed after it: the servers outlast the application
    // that talks to them.
    LocalServers m_servers;
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the window's application object, so usable only while m_window lives.
    CChamber* m_chamber = nullptr;
    QString m_failures;

private slots:
    void initTestCase()
    {
        QVERIFY(m_servers.StartHttps());
        m_window = std::make_unique<MainWindow>();
        m_chamber = m_window->m_app->m_chamber;
        QuorvTest::SetInstallationValue("makerServerAddress", m_servers.HttpsBase().toString());
    }

    void goodTablesReplaceFileAndTables()
    {
        Fetch(Route(200, "application/json", Tables(20, 24)));
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures));
        QCOMPARE(m_chamber->Lookup(1, 20, 24, 10), 20.0 + 2410);
        QCOMPARE(m_chamber->m_path, SavedFile());
        QCOMPARE(QuorvTest::ReadTestFile(SavedFile()), Tables(20, 24));
        QCOMPARE(m_window->m_app->m_settings.chamberLookupTablePath, SavedFile());
    }

    void refusedAnswersKeepWhatWorks_data()
    {
        QTest::addColumn<QJsonObject>("route");
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing on the server") << Route(404, "text/plain", "Not Found") << "404";
        QTest::newRow("no JSON") << Route(200, "application/json", "{\"Level 1\": [") << "Invalid JSON";
        // A valid table has 24 rows; one row short it is dropped, and no table is left in the
        // document.
        QTest::newRow("table of 23 rows") << Route(200, "application/json", Tables(30, 23)) << "No valid data";
        QTest::newRow("web page") << Route(200, "text/html", "<html></html>") << "unexpected kind";
    }
    void refusedAnswersKeepWhatWorks()
    {
        QFETCH(QJsonObject, route);
        QFETCH(QString, reason);
        // Each data row starts from a good download, so the checks below do not depend on what an
        // earlier one left; set point 20 must survive the refused answer.
        Fetch(Route(200, "application/json", Tables(20, 24)));
        Fetch(route);
        QVERIFY2(m_failures.contains(reason), qPrintable(m_failures));
        QCOMPARE(m_chamber->Lookup(1, 20, 1, 1), 20.0 + 101);
        QCOMPARE(QuorvTest::ReadTestFile(SavedFile()), Tables(20, 24));
    }

    void reportAsksWhileNoTablesAreLoaded()
    {
        // Set point 40 is far from the 20 loaded before, so the lookup at the end can only be
        // answered from this download.
        m_servers.SetRoute(kPath, Route(200, "application/json", Tables(40, 24)));
        m_servers.ClearRequestLog();
        QCheckBox* enable = m_window->ui->m_checkBoxCalReportEnable;
        // Unchecking first makes the click below a switch-on, whatever state the box was in.
        enable->setChecked(false);
        enable->click();
        // Nothing signals a request that was not made, so the test allows time for one to show up.
        QTest::qWait(300);
        QCOMPARE(Requests(), 0); // tables from before are loaded

        m_chamber->m_tables.clear();
        enable->setChecked(false);
        enable->click();
        QVERIFY(QTest::qWaitFor([&] { return !m_chamber->m_tables.isEmpty(); }, 20000));
        QCOMPARE(Requests(), 1);
        QCOMPARE(m_chamber->Lookup(1, 40, 1, 1), 40.0 + 101);
        enable->click();
    }

    void noServerNoRequest()
    {
        // This overwrites the address from initTestCase and nothing restores it; slots run in
        // declaration order, so a test that downloads belongs above this one.
        QuorvTest::SetInstallationValue("makerServerAddress", QString());
        m_servers.ClearRequestLog();
        QVERIFY(!m_chamber->RequestTables());
        QTest::qWait(100);
        QCOMPARE(Requests(), 0);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestChamberDownload)
#include "tst_chamberdownload.moc"
} // namespace QUORV_TEST_UNIT
