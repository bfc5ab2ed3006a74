// Recover Mode beside other records, in the real window, offscreen, with the logger test double:
// its table shows the current record's own count and start whichever road makes a record current
// (the tree, a logger plugged or gone, a file opened or closed), what is typed there reaches that
// record only, and the status line joining Recover's note to a recording's warning goes with it.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "../pdf/pdftools.h"
#include "uafixture.h"

#include "app/cmainapp.h"
#include "devices/plausibility.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 6, 15), QTime(1, 2));
const char* const kTableTime = "dd/MM/yyyy hh:mm:ss";

// The recording of a row's nth record: each its own count and start (a day, an hour and a
// minute apart), so that no two records show the same table.
LoggerDouble::Recording NthRecording(quint16 type, int n)
{
    return LoggerDouble::RecordingOf(type, kStart.addSecs(n * 90060), 30 + 10 * n);
}

// What the table of the nth record shows: its count, then its start.
QStringList NthTable(int n)
{
    return {QString::number(30 + 10 * n), kStart.addSecs(n * 90060).toString(kTableTime)};
}

QList<quint16> Types(std::initializer_list<DeviceType> types) { return {types.begin(), types.end()}; }

// The rows of families that the tests put side by side, two and three of different families.
void AddFamilyGroups()
{
    QTest::addColumn<QList<quint16>>("types");
    QTest::newRow("q7Mu, oRik") << Types({DeviceTypeQ7Mu, DeviceTypeORik});
    QTest::newRow("oRik, q7LcdMu") << Types({DeviceTypeORik, DeviceTypeQ7LcdMu});
    QTest::newRow("q7LcdMu, q7Lcd") << Types({DeviceTypeQ7LcdMu, DeviceTypeQ7Lcd});
    QTest::newRow("q7Lcd, q7Mu, oRik") << Types({DeviceTypeQ7Lcd, DeviceTypeQ7Mu, DeviceTypeORik});
    QTest::newRow("oRik, q7LcdMu, q7Mu") << Types({DeviceTypeORik, DeviceTypeQ7LcdMu, DeviceTypeQ7Mu});
}

} // namespace

class TestRecoverTable : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    QString m_home;
    QList<quint16> m_types; // of the row's records, in the order they were read
    std::vector<std::unique_ptr<LoggerDouble>> m_loggers;

    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    void Invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot)); }
    Ui::MainWindow* Form() const { return m_window->ui; }
    QString Status() const { return m_window->statusBar()->currentMessage(); }

    // A logger holding the recording plugged in and taken by the poll, current from then on; the
    // window's tick then refreshes the controls for it.
    void PlugOnly(const LoggerDouble::Recording& recording)
    {
        m_loggers.push_back(std::make_unique<LoggerDouble>(recording.label));
        m_loggers.back()->WriteDataFile(recording.file);
        m_loggers.back()->WritePdf(kStart);
        CoreTick();
    }
    void Plug(const LoggerDouble::Recording& recording)
    {
        PlugOnly(recording);
        WindowTick();
    }
    // The last logger plugged goes away, as the poll and the tick see it.
    void UnplugLast()
    {
        m_loggers.back()->Unplug();
        CoreTick();
        WindowTick();
    }
    // A recording of a family none of the row's records is of.
    LoggerDouble::Recording OtherFamilyRecording() const
    {
        quint16 other = DeviceTypeNone;
        for (const LoggerDouble::Family& family : LoggerDouble::Families())
            other = m_types.contains(family.type) ? other : family.type;
        return LoggerDouble::RecordingOf(other, kStart, 12);
    }
    // The record read from the tree's nth item, made current as a click there does.
    void Select(int item)
    {
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(item));
        WindowTick();
    }
    // The table's count and start; nothing while the current record is not in Recover Mode.
    QStringList Table() const
    {
        if (Form()->m_groupBoxRecoverMode->isHidden())
            return {};
        const QTableWidget* table = Form()->m_tableWidgetRecoverMode;
        return {table->item(0, 1)->text(), table->item(1, 1)->text()};
    }
    // The table the current record's own recording gives.
    QStringList CurrentTable() const { return NthTable(int(m_types.indexOf(m_app->CurrentRecord()->m_type))); }
    // File > Save's copy of the current record, taken from the save folder.
    QByteArray SavedCopy()
    {
        Invoke("on_m_actionSave_triggered");
        const QString path = Status().mid(QString("Saved:").size());
        const QByteArray bytes = QuorvTest::ReadTestFile(path);
        QFile::remove(path);
        return bytes;
    }
    // The row's records in Recover Mode, each switched on once it is current: the first an opened
    // saved copy of its logger's recording, the others loggers plugged in.
    void OpenRecordsInRecoverMode(const QList<quint16>& types)
    {
        m_types = types;
        Plug(NthRecording(types[0], 0));
        const QByteArray copy = SavedCopy();
        Invoke("on_m_actionCloseAllFiles_triggered");
        m_loggers.clear();
        CoreTick();
        const QString path = m_home + "/../first.qrv";
        QuorvTest::WriteTestFile(path, copy);
        m_window->OpenFiles({path});
        WindowTick();
        for (int n = 0; n < types.size(); ++n) {
            if (n > 0)
                Plug(NthRecording(types[n], n));
            QCOMPARE(m_app->m_loggers.size(), qsizetype(n + 1));
            QCOMPARE(m_app->m_current, n);
            Invoke("on_m_actionRecoverMode_triggered");
            QCOMPARE(Table(), NthTable(n));
        }
    }

    // What the documents of the current record say: the Data tab, the trip report (without its
    // lines of the moment) and File > Save's copy.
    struct Documents
    {
        QStringList table;
        QString report;
        QByteArray copy;
    };
    Documents CurrentDocuments()
    {
        Documents documents;
        Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
        m_window->UpdateDataTable(m_app->m_current, true);
        const QAbstractItemModel* model = Form()->m_tableWidgetTable->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                documents.table << model->index(row, column).data().toString();
        }
        const QString path = m_home + "/../report.pdf";
        QString error;
        if (!m_window->WriteTripReport(m_app->m_current, path, &error))
            documents.report = error;
        else
            documents.report = PdfTest::PdfText(path);
        documents.report.remove(QRegularExpression("[^\n]*Created[^\n]*"));
        documents.copy = SavedCopy();
        return documents;
    }

private slots:
    void init();
    void cleanup();

    void tableShowsTheCurrentRecord_data();
    void tableShowsTheCurrentRecord();
    void tableEditsReachTheRecordShown_data();
    void tableEditsReachTheRecordShown();
    void editorOfAnotherRecordIsNotTaken_data();
    void editorOfAnotherRecordIsNotTaken();
    void editorClosesWhenAnotherRecordIsChosen_data();
    void editorClosesWhenAnotherRecordIsChosen();
    void joinedStatusLineGoesWithItsRecording_data();
    void joinedStatusLineGoesWithItsRecording();
};

void TestRecoverTable::init()
{
    qunsetenv("QUORV_DRIVES");
    m_home = QDir::homePath() + "/saves";
    QDir(m_home).removeRecursively();
    QDir().mkpath(m_home);
    StoreWindowSettings({{"apparenceConfFrame", 1}});
    m_window = std::make_unique<MainWindow>();
    m_app = m_window->m_app;
    StopWindowTimers(*m_window);
    m_app->m_settings.automtion = 1 << 14; // no reload of a plugged logger
    m_app->m_settings.HomePath = m_home;
    m_app->m_settings.subFolder = 0;
}

void TestRecoverTable::cleanup()
{
    m_window.reset();
    m_loggers.clear();
}

void TestRecoverTable::tableShowsTheCurrentRecord_data()
{
    QTest::addColumn<QList<quint16>>("types");
    QTest::addColumn<QString>("road");
    const QList<quint16> pair = Types({DeviceTypeQ7Mu, DeviceTypeORik});
    const QList<quint16> three = Types({DeviceTypeORik, DeviceTypeQ7LcdMu, DeviceTypeQ7Lcd});
    for (const QString road : {"tree", "close", "unplug", "plug and unplug another"}) {
        QTest::addRow("q7Mu, oRik: %s", qPrintable(road)) << pair << road;
        QTest::addRow("oRik, q7LcdMu, q7Lcd: %s", qPrintable(road)) << three << road;
    }
    QTest::newRow("q7LcdMu, q7Lcd: tree") << Types({DeviceTypeQ7LcdMu, DeviceTypeQ7Lcd}) << "tree";
    QTest::newRow("q7Lcd, q7Mu, oRik: tree") << Types({DeviceTypeQ7Lcd, DeviceTypeQ7Mu, DeviceTypeORik}) << "tree";
}

// Records of different families switched into Recover Mode in turn, then another made current
// by one road: the table shows that record's own count and start, each time.
void TestRecoverTable::tableShowsTheCurrentRecord()
{
    QFETCH(QList<quint16>, types);
    QFETCH(QString, road);
    OpenRecordsInRecoverMode(types);
    if (road == "tree") {
        for (int n : {0, 1, 2, 1, 0}) {
            Select(qMin(n, int(types.size()) - 1));
            QCOMPARE(Table(), CurrentTable());
        }
    } else if (road == "close") {
        Invoke("on_m_actionCloseCurrentFile_triggered");
        QCOMPARE(m_app->m_current, 0);
        QCOMPARE(Table(), NthTable(0));
    } else if (road == "unplug") {
        UnplugLast();
        QCOMPARE(m_app->m_loggers.size(), types.size() - 1);
        QCOMPARE(Table(), NthTable(0));
    } else {
        Plug(OtherFamilyRecording());
        QVERIFY(!types.contains(m_app->CurrentRecord()->m_type));
        QCOMPARE(Table(), QStringList());
        UnplugLast();
        QCOMPARE(Table(), NthTable(0));
    }
    Select(int(types.size()) - 2);
    QCOMPARE(Table(), NthTable(int(types.size()) - 2));
}

void TestRecoverTable::tableEditsReachTheRecordShown_data() { AddFamilyGroups(); }

// Records of different families in Recover Mode, the first chosen again after the others: a start
// ten minutes later and a count five records fewer typed into the table change that record, its
// report and its copy, and no other record's table, Data tab, report or copy.
void TestRecoverTable::tableEditsReachTheRecordShown()
{
    QFETCH(QList<quint16>, types);
    OpenRecordsInRecoverMode(types);
    QList<Documents> others;
    for (int n = 1; n < types.size(); ++n) {
        Select(n);
        others << CurrentDocuments();
    }
    Select(0);
    QCOMPARE(Table(), NthTable(0));
    const QDateTime start = kStart.addSecs(600);
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    table->item(1, 1)->setText(start.toString(kTableTime));
    table->item(0, 1)->setText("25");
    QCOMPARE(Table(), (QStringList{"25", start.toString(kTableTime)}));
    const LoggerRecord& edited = m_app->m_loggers[0];
    QCOMPARE(edited.m_start, start);
    QCOMPARE(edited.m_values.value(0).size(), qsizetype(25));
    QCOMPARE(edited.m_times.value(0).value(0), double(start.toSecsSinceEpoch()));
    const Documents documents = CurrentDocuments();
    QVERIFY2(documents.report.contains(start.toString("dd/MM/yy hh:mm:ss")), qPrintable(documents.report));

    // The copy saved opens with what was typed.
    const QString path = m_home + "/../edited.qrv";
    QuorvTest::WriteTestFile(path, documents.copy);
    m_window->OpenFiles({path});
    QCOMPARE(m_app->m_loggers.size(), types.size() + 1);
    QCOMPARE(m_app->m_loggers.last().m_start, start);
    QCOMPARE(m_app->m_loggers.last().m_values.value(0).size(), qsizetype(25));
    Invoke("on_m_actionCloseCurrentFile_triggered");

    for (int n = 1; n < types.size(); ++n) {
        Select(n);
        QCOMPARE(Table(), NthTable(n));
        const Documents now = CurrentDocuments();
        QCOMPARE(now.table, others[n - 1].table);
        QCOMPARE(now.report, others[n - 1].report);
        QCOMPARE(now.copy, others[n - 1].copy);
    }
}

void TestRecoverTable::editorOfAnotherRecordIsNotTaken_data()
{
    QTest::addColumn<QList<quint16>>("types");
    QTest::addColumn<bool>("unplugged");
    const QList<quint16> pair = Types({DeviceTypeQ7Lcd, DeviceTypeORik});
    const QList<quint16> three = Types({DeviceTypeQ7Mu, DeviceTypeQ7LcdMu, DeviceTypeORik});
    QTest::newRow("q7Lcd, oRik: its logger gone") << pair << true;
    QTest::newRow("q7Mu, q7LcdMu, oRik: its logger gone") << three << true;
    QTest::newRow("q7Lcd, oRik: another logger taken") << pair << false;
    QTest::newRow("q7Mu, q7LcdMu, oRik: another logger taken") << three << false;
}

// A start being typed into the table for the last logger while the current record changes: that
// logger goes away (the first record, in Recover Mode too, becomes current), or another is taken
// and the start is entered before the window's refresh. The text reaches no record, and each
// record's table shows its own values.
void TestRecoverTable::editorOfAnotherRecordIsNotTaken()
{
    QFETCH(QList<quint16>, types);
    QFETCH(bool, unplugged);
    OpenRecordsInRecoverMode(types);
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    table->editItem(table->item(1, 1));
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(table->viewport()->focusWidget());
    QVERIFY(editor);
    const QDateTime typed = kStart.addYears(1);
    editor->setText(typed.toString(kTableTime));
    if (unplugged)
        UnplugLast();
    else
        PlugOnly(OtherFamilyRecording());
    if (editor)
        QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    WindowTick();
    for (const LoggerRecord& record : m_app->m_loggers)
        QVERIFY2(record.m_start != typed, qPrintable(record.m_serial));
    for (int n = 0; n < m_app->m_loggers.size(); ++n) {
        Select(n);
        QCOMPARE(Table(), n < types.size() ? NthTable(n) : QStringList());
    }
}

void TestRecoverTable::editorClosesWhenAnotherRecordIsChosen_data()
{
    QTest::addColumn<QList<quint16>>("types");
    QTest::addColumn<int>("chosen");
    QTest::newRow("q7Lcd, oRik") << Types({DeviceTypeQ7Lcd, DeviceTypeORik}) << 0;
    QTest::newRow("q7Mu, q7LcdMu, oRik: the middle one") << Types({DeviceTypeQ7Mu, DeviceTypeQ7LcdMu, DeviceTypeORik})
                                                         << 1;
}

// A count and a start being typed into the table for the last record while another record,
// in Recover Mode too, is chosen in the tree: the editors close with the switch, and neither
// text reaches the record chosen, whose table shows its own values once Return is pressed.
void TestRecoverTable::editorClosesWhenAnotherRecordIsChosen()
{
    QFETCH(QList<quint16>, types);
    QFETCH(int, chosen);
    OpenRecordsInRecoverMode(types);
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    const QStringList typed{"7", kStart.addYears(1).toString(kTableTime)};
    for (int row : {0, 1}) {
        table->editItem(table->item(row, 1));
        QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(table->viewport()->focusWidget());
        QVERIFY(editor);
        editor->setText(typed[row]);
        Select(chosen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!editor, qPrintable(typed[row]));
        if (editor)
            QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(Table(), NthTable(chosen));
        Select(int(types.size()) - 1);
    }
}

void TestRecoverTable::joinedStatusLineGoesWithItsRecording_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("a file opened") << "open";
    QTest::newRow("a logger plugged") << "plug";
    QTest::newRow("a record chosen in the tree") << "tree";
}

// A q7LcdMuH counting none of its 20 samples, of which 5 to 14 hold 100.50 % (written, no
// reading): Recover counts the 20 and its note joins the recording's warning on the status line.
// Another recording made current without a count typed first takes the line with it.
void TestRecoverTable::joinedStatusLineGoesWithItsRecording()
{
    QFETCH(QString, road);
    const LoggerDouble::Recording whole = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 10);
    const QString wholePath = m_home + "/../whole.qrv";
    QuorvTest::WriteTestFile(wholePath, BuildQ7LcdSavedFile(LayoutFrom<Q7LcdConfig>(whole.file), whole.file,
                                                            kStart.addDays(1), QString()));
    if (road == "tree")
        m_window->OpenFiles({wholePath});
    QList<double> temperatures;
    QList<double> humidity;
    for (int i = 0; i < 20; ++i) {
        temperatures << 4.0 + 0.5 * i;
        humidity << (i >= 5 && i < 15 ? 100.5 : 50.0);
    }
    LoggerDouble::Recording wet =
        LoggerDouble::TwoChannelRecordingOf(DeviceTypeQ7LcdMu, kStart, temperatures, humidity);
    // The sector's record count, a 16-bit word at byte 64: none counted.
    wet.file[64] = wet.file[65] = 0;
    Plug(wet);
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    WindowTick();
    const QString warning = RecordWarning(*m_app->CurrentRecord());
    QVERIFY(!warning.isEmpty());
    QVERIFY2(Status().startsWith("Recover counted 20 records") && Status().endsWith(' ' + warning),
             qPrintable(Status()));

    if (road == "open")
        m_window->OpenFiles({wholePath});
    else if (road == "plug")
        Plug(whole);
    else
        Select(0);
    WindowTick();
    QCOMPARE(m_app->CurrentRecord()->m_type, quint16(DeviceTypeQ7Lcd));
    QCOMPARE(Status(), QString());
}

QUORV_TEST_WIDGETS_MAIN(TestRecoverTable)
#include "tst_recovertable.moc"
} // namespace QUORV_TEST_UNIT
