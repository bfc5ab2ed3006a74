// The logger tree in the real window: items and LED pictures of loggers and files, reading the
// selection back (channels, several records, nothing), and, with QUORV_TREE_SHOTS naming a
// folder, pictures of the dock for looking at it (see the developer notes in README.md).
#include <QApplication>
#include <QScreen>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "devices/driverdispatch.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "dataview/ctable.h"
#include "export/loggertree.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "uafixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTreeWidget>

#include <memory>

#include <qcustomplot.h>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

Q7LcdConfig Sector(const QString& serial, int count, quint8 alarms, const QString& description = "Cold room 4")
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7LcdSu", kStart, 60, quint16(count));
    sector.serial.SetText(serial);
    sector.description.SetText(description);
    sector.intTemp.alarmEnable = 0x8F;
    sector.intTemp.alarmStatus = alarms;
    return sector;
}

QByteArray DriveFile(const Q7LcdConfig& sector, int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word14(4.0 + 0.5 * (i % 9));
    return LoggerDouble::DataFile(sector, words);
}

QByteArray SavedFile(const Q7LcdConfig& sector, int count)
{
    return BuildQ7LcdSavedFile(sector, DriveFile(sector, count), kStart.addDays(2), QString());
}

void StoreSettings()
{
    // dataStatus: every section of the data table, the samples among them.
    StoreWindowSettings({{"apparenceConfFrame", 1}, {"dataStatus", 0x8F}});
}

// What the families still to come show, from their sectors (trips, channels, two probes).
QList<LoggerTreeItem> OtherFamilies()
{
    auto item = [](const QString& model, const QString& serial, bool leds, quint8 bits,
                   const QList<LoggerTreeChild>& children) {
        LoggerTreeItem shown;
        shown.model = model;
        shown.serial = serial;
        shown.hasLeds = leds;
        shown.ledBits = bits;
        shown.children = children;
        return shown;
    };
    auto channel = [](const QString& text, bool leds, quint8 bits, bool checked = true) {
        LoggerTreeChild child;
        child.text = text;
        child.hasLeds = leds;
        child.ledBits = bits;
        child.checked = checked;
        return child;
    };
    auto trip = [](int number, bool leds, quint8 bits) {
        LoggerTreeChild child;
        child.text = QString::number(number);
        child.isTrip = true;
        child.hasLeds = leds;
        child.ledBits = bits;
        return child;
    };
    return {
        item("q7LcdMu", "LM9B000003", false, 0, {trip(1, true, 0x02), trip(2, true, 0x00), trip(3, false, 0)}),
        item("q7LcdMuH", "LM9B000002", true, 0x09,
             {channel("intTemp.", true, 0x01), channel("intHum.", true, 0x08), channel("intLight", true, 0x00)}),
        item("q7MuHT", "MU00000007", true, 0x04, {channel("extTemp.", true, 0x00), channel("ambient T.", true, 0x04, false)}),
        item("uDek", "00001234", true, 0x00, {channel("intTemp.", true, 0x00), channel("extTemp.", false, 0)}),
    };
}

} // namespace

class TestLoggerTreeView : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    std::unique_ptr<LoggerDouble> m_first;
    std::unique_ptr<LoggerDouble> m_second;
    QString m_files;

    Ui::MainWindow* Form() const { return m_window->ui; }
    QTreeWidget* Tree() const { return m_window->ui->m_treeWidgetLogger; }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    QString Fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }

    // Two loggers on their drives and three files: a recording with alarms, a file with no
    // samples yet and a q8 file.
    void OpenTwoLoggersAndThreeFiles()
    {
        m_first = std::make_unique<LoggerDouble>();
        m_first->WriteDataFile(DriveFile(Sector("LS9A000101", 40, 0x03), 40));
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        // The poll takes one logger of a kind; the second is read the same way by hand.
        m_second = std::make_unique<LoggerDouble>();
        m_second->WriteDataFile(DriveFile(Sector("LS9A000102", 25, 0x00), 25));
        auto* driver = new Cq7Lcd(m_app, m_app->m_settings);
        driver->m_dataPath = m_second->DataPath();
        LoggerRecord second;
        second.m_q7Lcd = driver;
        QVERIFY(ReadDriveIntoRecord(*driver, second));
        m_app->m_loggers.append(second);

        QByteArray q8(760, '\0');
        q8.replace(0, 4, QByteArray::fromHex("a5a52000"));
        m_window->OpenFiles({Fixture("fridge.qrv", SavedFile(Sector("LS9A000201", 12, 0x0C, "Fridge"), 12)),
                             Fixture("new.qrv", SavedFile(Sector("LS9A000202", 0, 0x00, "Not started"), 0)),
                             Fixture("q8.qrv", q8)});
        WindowTick();
    }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        m_files = QDir::homePath() + "/fixtures";
        QDir(m_files).removeRecursively();
        QDir().mkpath(m_files);
        StoreSettings();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = 1 << 14;
    }
    void cleanup()
    {
        m_window.reset();
        m_first.reset();
        m_second.reset();
    }

    void loggersAndFiles();
    void selectingAChannelSelectsItsRecordOnce();
    void rowsOverSeveralRecordsSelectEachOnce();
    void severalSelectedSurviveARefreshUnshown();
    void nothingSelectedDisablesTheViews();
    void loggerAndFileOfOneSerialDiffer();
    void unpluggedLoggerLeavesTreeAndGraphAgreeing_data();
    void unpluggedLoggerLeavesTreeAndGraphAgreeing();
    void savePictures();
};

void TestLoggerTreeView::loggersAndFiles()
{
    OpenTwoLoggersAndThreeFiles();
    QTreeWidget* tree = Tree();
    QCOMPARE(tree->topLevelItemCount(), 5);
    QCOMPARE(tree->columnCount(), 7);
    QCOMPARE(tree->columnWidth(0), 106);
    const QStringList serials = {"LS9A000101", "LS9A000102", "LS9A000201", "LS9A000202", ""};
    const bool leds[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        QCOMPARE(item->text(1), serials[i]);
        QCOMPARE(!item->icon(2).isNull(), leds[i]);
        if (i < 4) {
            QCOMPARE(item->childCount(), 1);
            QCOMPARE(item->child(0)->text(1), QString("intTemp."));
            QCOMPARE(item->child(0)->checkState(0), Qt::Checked);
            QCOMPARE(!item->child(0)->icon(2).isNull(), leds[i]);
        }
    }
    QCOMPARE(tree->topLevelItem(4)->text(0), QString("q8"));
    QCOMPARE(tree->topLevelItem(4)->childCount(), 0);
    // The q8 file was opened last: it is current.
    QVERIFY(tree->topLevelItem(4)->isSelected());
    QCOMPARE(m_app->m_current, 4);
}

// A channel item and its record both selected: the record once; the channel's index is the
// selected trip; the data table is refilled although the Data tab is not showing.
void TestLoggerTreeView::selectingAChannelSelectsItsRecordOnce()
{
    OpenTwoLoggersAndThreeFiles();
    QTreeWidget* tree = Tree();
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    m_window->m_updating = true;
    tree->clearSelection();
    tree->topLevelItem(2)->setSelected(true);
    tree->topLevelItem(2)->child(0)->setSelected(true);
    m_window->m_updating = false;
    m_window->TreeSelectionChanged();
    QCOMPARE(m_app->m_selection, QList<qint32>({2}));
    QCOMPARE(m_app->m_current, 2);
    QCOMPARE(m_app->m_selectedTrip, 0);
    QCOMPARE(int(m_app->m_table->m_dataRows.size()), 12);
}

// Every row from the first logger down to the file's channel, as a click and a shift-click
// select them: each record once, in the selection, the graph and its table.
void TestLoggerTreeView::rowsOverSeveralRecordsSelectEachOnce()
{
    OpenTwoLoggersAndThreeFiles();
    m_app->m_settings.showStatisticsTable = true;
    QTreeWidget* tree = Tree();
    tree->clearSelection();
    for (int i = 0; i < 3; ++i) {
        tree->topLevelItem(i)->setSelected(true);
        tree->topLevelItem(i)->child(0)->setSelected(true);
    }
    QCOMPARE(m_app->m_selection, QList<qint32>({0, 1, 2}));
    QCOMPARE(Form()->m_widgetGraph->graphCount(), 3);
    QCOMPARE(Form()->m_tableWidgetMultiStat->rowCount(), 3);
}

void TestLoggerTreeView::severalSelectedSurviveARefreshUnshown()
{
    OpenTwoLoggersAndThreeFiles();
    QTreeWidget* tree = Tree();
    tree->clearSelection();
    tree->topLevelItem(0)->setSelected(true);
    tree->topLevelItem(2)->setSelected(true);
    QCOMPARE(m_app->m_selection, QList<qint32>({0, 2}));
    m_window->RefreshControls();
    QVERIFY(tree->selectedItems().isEmpty());
    QCOMPARE(m_app->m_selection, QList<qint32>({0, 2}));
}

void TestLoggerTreeView::nothingSelectedDisablesTheViews()
{
    OpenTwoLoggersAndThreeFiles();
    Tree()->clearSelection();
    QCOMPARE(m_app->m_current, -1);
    QVERIFY(m_app->m_selection.isEmpty());
    QVERIFY(!Form()->m_groupBoxConfGeneral->isEnabled());
    QVERIFY(!Form()->m_widgetGraph->isEnabled());
    QVERIFY(!Form()->m_tableWidgetTable->isEnabled());
}

// The logger on its drive and a file saved from it show the same model and serial; the picture
// before the model and the tool tip tell them apart.
void TestLoggerTreeView::loggerAndFileOfOneSerialDiffer()
{
    m_first = std::make_unique<LoggerDouble>();
    m_first->WriteDataFile(DriveFile(Sector("LS9A000101", 40, 0x03), 40));
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    const QString saved = Fixture("LS9A000101_0001.qrv", SavedFile(Sector("LS9A000101", 40, 0x03), 40));
    m_window->OpenFiles({saved});
    WindowTick();
    QCOMPARE(Tree()->topLevelItemCount(), 2);
    const QTreeWidgetItem* logger = Tree()->topLevelItem(0);
    const QTreeWidgetItem* file = Tree()->topLevelItem(1);
    QCOMPARE(logger->text(1), file->text(1));
    QVERIFY(!logger->icon(0).isNull() && !file->icon(0).isNull());
    QVERIFY(logger->icon(0).pixmap(16).toImage() != file->icon(0).pixmap(16).toImage());
    const QString drive = QDir::toNativeSeparators(QFileInfo(m_first->DataPath()).path());
    QCOMPARE(logger->toolTip(0), "Logger connected on " + drive);
    QCOMPARE(file->toolTip(1), "File " + QDir::toNativeSeparators(saved));
}

// The selected logger is unplugged: the first record that is left is the one highlighted,
// current, selected and drawn, whichever record was selected.
void TestLoggerTreeView::unpluggedLoggerLeavesTreeAndGraphAgreeing_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("unplugged"); // 0 the first logger, 1 the second
    QTest::addColumn<QString>("shownSerial");
    QTest::newRow("second logger selected and unplugged") << 1 << 1 << "LS9A000101";
    QTest::newRow("first logger selected and unplugged") << 0 << 0 << "LS9A000102";
    QTest::newRow("file selected, a logger unplugged") << 3 << 0 << "LS9A000102";
}
void TestLoggerTreeView::unpluggedLoggerLeavesTreeAndGraphAgreeing()
{
    QFETCH(int, selected);
    QFETCH(int, unplugged);
    QFETCH(QString, shownSerial);
    OpenTwoLoggersAndThreeFiles();
    Tree()->setCurrentItem(Tree()->topLevelItem(selected));
    QCOMPARE(m_app->m_current, selected);
    (unplugged == 0 ? m_first : m_second).reset();
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    WindowTick();

    QCOMPARE(m_app->m_loggers.size(), 4);
    QCOMPARE(m_app->m_current, 0);
    QCOMPARE(m_app->m_selection, QList<qint32>({0}));
    QCOMPARE(Tree()->selectedItems(), QList<QTreeWidgetItem*>({Tree()->topLevelItem(0)}));
    QCOMPARE(Tree()->topLevelItem(0)->text(1), shownSerial);
    // The graph draws that record over its own time span.
    QCustomPlot* graph = Form()->m_widgetGraph;
    QVERIFY(graph->graphCount() > 0 && !graph->graph(0)->data()->isEmpty());
    const QList<double>& times = m_app->m_loggers[0].m_times[0];
    QCOMPARE(graph->graph(0)->data()->begin()->key, times.first());
    QVERIFY(graph->xAxis->range().contains(times.first()) && graph->xAxis->range().contains(times.last()));
}

void TestLoggerTreeView::savePictures()
{
    const QString folder = qEnvironmentVariable("QUORV_TREE_SHOTS");
    if (folder.isEmpty())
        QSKIP("QUORV_TREE_SHOTS not set");
    OpenTwoLoggersAndThreeFiles();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->resize(m_window->screen()->availableSize());
    Tree()->setCurrentItem(Tree()->topLevelItem(0));
    QTest::qWait(300);
    QVERIFY(m_window->grab().save(folder + "/tree_loggers_files.png"));
    QVERIFY(Form()->m_dockWidgetFile->grab().save(folder + "/tree_dock.png"));
    // The two loggers overlaid, on the pages that show a selection.
    Tree()->topLevelItem(1)->setSelected(true);
    for (QWidget* page : {Form()->m_graph, Form()->m_table}) {
        Form()->m_tabWidget->setCurrentWidget(page);
        QTest::qWait(300);
        QVERIFY(m_window->grab().save(folder + "/tree_" + page->objectName() + ".png"));
    }

    // The same dock with the items of the families to come.
    m_window->m_updating = true;
    for (const LoggerTreeItem& shown : OtherFamilies())
        Tree()->addTopLevelItem(m_window->MakeTreeItem(shown));
    Tree()->expandAll();
    m_window->m_updating = false;
    QTest::qWait(300);
    QVERIFY(Form()->m_dockWidgetFile->grab().save(folder + "/tree_families.png"));
}

QUORV_TEST_WIDGETS_MAIN(TestLoggerTreeView)
#include "tst_loggertreeview.moc"
} // namespace QUORV_TEST_UNIT
