// The Data page in the window, offscreen: a plugged q7Lcd logger fills it through the real
// detection and the deferred refresh; a selection changed on another tab shows when the page
// is entered again; counters reset by double-click, with the Configure right only; a selection
// of several families shows without a crash.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "eventcounter.h"

#include "app/cmainapp.h"
#include "dataview/ctable.h"
#include "devices/driverdispatch.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"

#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cmath>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

QByteArray LoggerFile(const QString& serial, const QList<double>& celsius, quint16 tripMax = 5,
                      const QDateTime& start = kStart)
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", start, 60, quint16(celsius.size()));
    sector.serial.SetText(serial);
    sector.status[0] = 0x01;
    sector.tripNumber = 3;
    sector.tripMax = tripMax;
    // High and Low alarms, and a bookmark beyond the short recordings.
    sector.intTemp.alarm[LevelH] = 2500;
    sector.intTemp.alarm[LevelL] = 200;
    sector.intTemp.alarmEnable = 0x06;
    sector.bookmarkCount = 1;
    sector.bookmarks[0] = 5;
    QList<quint16> words;
    for (double c : celsius)
        words << LoggerDouble::Word14(c);
    return LoggerDouble::DataFile(sector, words);
}

void StoreSettings()
{
    // The default colours of the alarm levels.
    StoreWindowSettings({{"dataStatus", 0x8F},
                         {"alarmHHColor", 0xFFFF0000u},
                         {"alarmHColor", 0xFFFF6666u},
                         {"alarmLColor", 0xFF6666FFu},
                         {"alarmLLColor", 0xFF0000FFu}});
}

} // namespace

class TestDataPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    QTemporaryDir m_files;

    void MakeWindow()
    {
        StoreSettings();
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = 1 << 14;
    }
    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    Ui::MainWindow* Form() const { return m_window->ui; }
    QAbstractItemModel* Model() const { return Form()->m_tableWidgetTable->model(); }
    void ShowTab(QWidget* page) { Form()->m_tabWidget->setCurrentWidget(page); }

    // The value texts of the labelled row in the Data page's view.
    QStringList Row(const QString& label) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 0).data().toString() == label) {
                QStringList texts;
                for (int column = 3; column < Model()->columnCount(); ++column)
                    texts << Model()->index(row, column).data().toString();
                return texts;
            }
        }
        return {"<no row " + label + ">"};
    }
    QModelIndex LabelIndex(const QString& label) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 0).data().toString() == label)
                return Model()->index(row, 0);
        }
        return QModelIndex();
    }

    // A q7Lcd data file opened by its driver, as the files of the open command are.
    void AddFileRecord(const QString& serial, const QList<double>& celsius, const QDateTime& start = kStart)
    {
        const QString path = m_files.filePath(serial + ".QRV");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LoggerFile(serial, celsius, 5, start));
        file.close();
        auto* driver = new Cq7Lcd(m_app, m_app->m_settings);
        driver->m_dataPath = path;
        LoggerRecord record;
        record.m_q7Lcd = driver;
        QVERIFY(ReadDriveIntoRecord(*driver, record));
        record.m_connected = 0;
        m_app->m_loggers.append(record);
        m_window->UpdateLoggerTree(m_app->m_current);
    }
    // As clicks: the first item becomes the tree's current one, the others are added to it.
    void Select(const QList<int>& rows)
    {
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(rows.first()));
        for (int row : rows.mid(1))
            tree->topLevelItem(row)->setSelected(true);
    }

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }
    void cleanup() { m_window.reset(); }

    // Plugged while the Data page shows: the next refresh fills it.
    void pluggedLoggerFillsThePage()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile("LS0001", {20.5, 21.0, 22.25}));
        MakeWindow();
        ShowTab(Form()->m_table);
        CoreTick();
        WindowTick();
        QCOMPARE(Model()->index(0, 0).data().toString(), QString("Specification & Configuration"));
        QCOMPARE(Row("Serial Number:").value(0), QString("LS0001"));
        QCOMPARE(Row("Device Name:").value(0), QString("q7Lcd"));
        QCOMPARE(Row("Total Records:").value(0), QString("3"));
        QCOMPARE(Model()->headerData(3, Qt::Horizontal).toString(), QString("Internal T.°C"));
        const int last = Model()->rowCount() - 1;
        QCOMPARE(Model()->index(last, 2).data().toString(), QString("01/01/2026 00:02:00"));
        QCOMPARE(Model()->index(last, 3).data().toString(), QString("22.25"));
        QVERIFY(Form()->m_tableWidgetTable->isEnabled());
    }

    // Plugged while another page shows: the page fills when it is entered.
    void pageFillsWhenEntered()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile("LS0002", {1.0, 2.0}));
        MakeWindow();
        CoreTick();
        WindowTick();
        QCOMPARE(Model()->rowCount(), 0);
        ShowTab(Form()->m_graph);
        // Any change of tab releases the Calibration tab's Set button.
        Form()->m_pushButtonCalSet->setChecked(true);
        ShowTab(Form()->m_table);
        QCOMPARE(Row("Serial Number:"), QStringList{"LS0002"});
        QVERIFY(!Form()->m_pushButtonCalSet->isChecked());
    }

    // The rows keep one height whatever font the header or the values are shown in: a fill
    // resizes no row, where each of them cost a signal and a relayout.
    void fillsResizeNoRow()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile("LS0003", QList<double>(500, 4.0)));
        MakeWindow();
        CoreTick();
        WindowTick();
        QTableView* view = Form()->m_tableWidgetTable;
        QHeaderView* rows = view->verticalHeader();
        QSignalSpy resized(rows, &QHeaderView::sectionResized);
        EventCounter fontChanges(view, QEvent::FontChange);
        for (int fill = 0; fill < 2; ++fill) {
            ShowTab(Form()->m_graph);
            m_window->m_dataTableStale = true;
            ShowTab(Form()->m_table);
        }
        QVERIFY(Model()->rowCount() > 500);
        QCOMPARE(resized.count(), 0);
        QCOMPARE(rows->sectionSize(Model()->rowCount() - 1), 18);
        // The data's font is set once; a refill keeps it instead of passing through the header's.
        QCOMPARE(fontChanges.m_count, 1);
    }

    // Another record selected on another page, or the same current record with one more or one
    // less beside it: entering the page shows the selection.
    void selectionChangedElsewhereShows()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile("LS0003", {1.0, 2.0}));
        MakeWindow();
        ShowTab(Form()->m_table);
        CoreTick();
        WindowTick();
        AddFileRecord("FILE0004", {5.0});
        Select({0});
        QCOMPARE(Row("Serial Number:"), QStringList{"LS0003"});

        ShowTab(Form()->m_configure);
        Select({1});
        ShowTab(Form()->m_table);
        QCOMPARE(Row("Serial Number:"), QStringList{"FILE0004"});

        ShowTab(Form()->m_graph);
        Select({1, 0});
        ShowTab(Form()->m_table);
        QCOMPARE(Row("Serial Number:"), QStringList({"LS0003", "FILE0004"}));

        // The current record (the last selected) stays; only the selection shrinks.
        ShowTab(Form()->m_graph);
        Form()->m_treeWidgetLogger->topLevelItem(0)->setSelected(false);
        QCOMPARE(m_app->m_current, 1);
        ShowTab(Form()->m_table);
        QCOMPARE(Row("Serial Number:"), QStringList({"FILE0004"}));
    }

    // Double-clicking the trip rows resets the counters in the record's configuration, which the
    // logger takes at its next configuration; the Data tab keeps showing the recording's.
    void doubleClickResetsCounters()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile("LS0005", {1.0}));
        MakeWindow();
        ShowTab(Form()->m_table);
        CoreTick();
        WindowTick();
        Cq7Lcd* driver = m_app->m_loggers[0].m_q7Lcd;
        QCOMPARE(Row("Trip Number:"), QStringList{"3"});
        QCOMPARE(Row("Trips Remaining:"), QStringList{"2"});

        emit Form()->m_tableWidgetTable->doubleClicked(LabelIndex("Trip Number:"));
        QCOMPARE(quint16(driver->Quorv.tripNumber), quint16(0));
        QCOMPARE(Row("Trip Number:"), QStringList{"3"});

        emit Form()->m_tableWidgetTable->doubleClicked(LabelIndex("Trips Remaining:"));
        QCOMPARE(quint16(driver->Quorv.tripMax), quint16(0xFFFF));
        QCOMPARE(Row("Trips Remaining:"), QStringList{"2"});
        driver->Quorv.tripNumber = 4;
        emit Form()->m_tableWidgetTable->doubleClicked(LabelIndex("Trips Remaining:"));
        QCOMPARE(quint16(driver->Quorv.tripNumber), quint16(0));
        QCOMPARE(quint16(driver->Quorv.tripMax), quint16(1));

        // Other cells change nothing.
        emit Form()->m_tableWidgetTable->doubleClicked(LabelIndex("Battery:"));
        QCOMPARE(quint16(driver->Quorv.tripMax), quint16(1));
    }

    // Without the Configure right nothing changes and the refusal goes to the audit trail; with
    // it, the reset is written there.
    void counterResetNeedsTheConfigureRight()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile("LS0006", {1.0}));
        MakeWindow();
        ShowTab(Form()->m_table);
        CoreTick();
        WindowTick();
        CUserAdmin* admin = m_app->m_userAdmin;
        m_app->m_settings.modeUAEnable = 1;
        admin->m_enabled = 1;
        UserRecord viewer;
        viewer.login = "viewer";
        viewer.flags = UserRecord::Viewer;
        admin->m_users = {viewer};
        admin->m_currentUser = 0;
        Cq7Lcd* driver = m_app->m_loggers[0].m_q7Lcd;
        QFile::remove(admin->AuditFilePath(QDate::currentDate()));

        emit Form()->m_tableWidgetTable->doubleClicked(LabelIndex("Trip Number:"));
        QCOMPARE(quint16(driver->Quorv.tripNumber), quint16(3));
        QVERIFY(m_app->m_userAdmin->ReadAudit(QDate::currentDate()).contains("Access denied: Reset Trip Number: LS0006"));

        admin->m_users[0].flags = UserRecord::Configure;
        emit Form()->m_tableWidgetTable->doubleClicked(LabelIndex("Trip Number:"));
        QCOMPARE(quint16(driver->Quorv.tripNumber), quint16(0));
        const QString trail = m_app->m_userAdmin->ReadAudit(QDate::currentDate());
        QCOMPARE(trail.count("Reset Trip Number: LS0006"), 2);
    }

    // Records of several families selected together: each is shown by its own sector.
    void severalFamiliesShowWithoutCrash()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile("LS0007", {1.0, 2.0}));
        MakeWindow();
        ShowTab(Form()->m_table);
        CoreTick();
        WindowTick();
        LoggerRecord other;
        other.m_type = DeviceTypeQ7Mu;
        other.m_serial = "MU0008";
        other.m_deviceName = "q7MuH";
        other.m_wordsPerRecord = 1;
        m_app->m_loggers.append(other);
        LoggerRecord q8;
        q8.m_type = DeviceTypeQ8;
        m_app->m_loggers.append(q8);
        m_window->UpdateLoggerTree(0);
        Select({0, 1, 2});
        QCOMPARE(Row("Serial Number:").mid(0, 2), QStringList({"LS0007", ""}));
        Select({2});
        QCOMPARE(Model()->columnCount(), 0);
    }

    // For looking at the page: with QUORV_DATA_SHOTS naming a folder, saves the window showing
    // the Data page for one logger and for three records merged on date and time.
    void savePagePictures()
    {
        const QString folder = qEnvironmentVariable("QUORV_DATA_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_DATA_SHOTS not set");
        QList<double> wave;
        for (int i = 0; i < 240; ++i)
            wave << 13.0 + 14.0 * std::sin(i / 12.0);
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile("LS9A123456", wave));
        MakeWindow();
        ShowTab(Form()->m_table);
        CoreTick();
        WindowTick();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/data_one_logger.png"));
        Form()->m_tableWidgetTable->scrollTo(Model()->index(55, 0), QAbstractItemView::PositionAtTop);
        QTest::qWait(100);
        QVERIFY(m_window->grab().save(folder + "/data_one_logger_samples.png"));

        AddFileRecord("LS9A200001", wave.mid(0, 120), kStart.addSecs(20));
        AddFileRecord("LS9A300002", wave.mid(60, 120), kStart.addSecs(40));
        Select({0, 1, 2});
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/data_three_merged.png"));
        Form()->m_tableWidgetTable->scrollTo(Model()->index(75, 0), QAbstractItemView::PositionAtTop);
        QTest::qWait(100);
        QVERIFY(m_window->grab().save(folder + "/data_three_merged_samples.png"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TestDataPage)
#include "tst_datapage.moc"
} // namespace QUORV_TEST_UNIT
