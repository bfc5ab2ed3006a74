// Builds the main window offscreen and checks its form: every slot connected by name finds its
// signal, the actions, menus and pages are the ones the rest of the program reaches by name,
// and the Configure tab's controls carry their ranges and display formats.
#include <QApplication>
#include <QScreen>

#include "testenv.h"

#include "app/cmainapp.h"
#include "app/language.h"
#include "preferences/csettings.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

namespace QUORV_TEST_UNIT {

namespace {

// Filled by the message handler below and read by everySlotFindsItsSignal. It is a global because
// a Qt message handler is a plain function with no object to hold state. Nothing clears it, so it
// keeps what came in since initTestCase.
QStringList g_unmatchedSlots;
// The handler that was active before initTestCase put its own in place; messages are passed on to
// it, and cleanupTestCase installs it again.
QtMessageHandler g_previousHandler = nullptr;

void CollectUnmatchedSlots(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // When a slot named on_object_signal finds no partner, Qt makes no connection and merely
    // prints a warning with these words. The text is therefore the evidence the test has to go by.
    if (message.contains("No matching signal"))
        g_unmatchedSlots << message;
    // Passed on whether it matched or not, so that the test log still shows each message.
    g_previousHandler(type, context, message);
}

// Name suffixes of the four alarm levels, from extra high down to extra low. The order matters:
// alarmPageWidgets pairs it by index with the captions, and focusChainFollowsForm expects the Tab
// key to follow it.
const QStringList kLevels{"HH", "H", "L", "LL"};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for its namesake. They share one window and one bare form built in
// initTestCase, so a test that shows the window or changes an editor puts it back before it ends.
class TestMainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everySlotFindsItsSignal();
    void actionsInTableOrder();
    void shortcutsAreUnique();
    void ctrlPOpensPreferencesOnly();
    void menusAndToolBar_data();
    void menusAndToolBar();
    void mainPagesInOrder();
    void windowFitsTheScreen();
    void alarmPageWidgets_data();
    void alarmPageWidgets();
    void alarmSliders_data();
    void alarmSliders();
    void configureControls_data();
    void configureControls();
    void durationEditorsShowDayCounts_data();
    void durationEditorsShowDayCounts();
    void focusChainFollowsForm();
    void formPicturesAreEmbedded();
    void savePagePictures();

private:
    // Looks through the window's descendants at any depth and returns null, after a warning with
    // the name, when nothing of that type and name exists. The caller has to check the result:
    // QVERIFY leaves a test with a plain return, which does not fit a function that returns a
    // value.
    template <typename T> T* Find(const QString& name) const
    {
        T* object = m_window->findChild<T*>(name);
        if (!object)
            qWarning("missing object %s", qPrintable(name));
        return object;
    }

    // Created in initTestCase and deleted in cleanupTestCase; the tests borrow it.
    MainWindow* m_window = nullptr;
    // The interface language of the pictures (QUORV_FORM_SHOTS_LANGUAGE, a language index).
    QTranslator m_translator;
    // The form alone, without what the window's constructor and refresh change in it.
    QMainWindow* m_bare = nullptr;
    // Its pointers lead to widgets owned by m_bare, so they are valid from setupUi until m_bare is
    // deleted.
    Ui::MainWindow m_bareForm;
};

// The order of the steps counts: message handler, then translator, then the windows, because
// building a window is what prints the slot warnings and fetches the translated texts.
void TestMainWindowForm::initTestCase()
{
    // Installed ahead of the window, since the warnings about unmatched slots appear during its
    // construction and would otherwise be missed.
    g_previousHandler = qInstallMessageHandler(CollectUnmatchedSlots);
    // Tells a missing or non-numeric variable from language index 0, as the value read is 0 in
    // each of these cases.
    bool languageSet = false;
    const int language = qEnvironmentVariableIntValue("QUORV_FORM_SHOTS_LANGUAGE", &languageSet);
    // The form takes its captions from the translator while it is being built, so this comes
    // before both windows. Tests that compare English captions, such as mainPagesInOrder, expect
    // no other language to be loaded here.
    if (languageSet && m_translator.load(TranslationFileForLanguage(language)))
        QCoreApplication::installTranslator(&m_translator);
    m_window = new MainWindow;
    if (languageSet) {
        // Set after construction because the settings are reached through the window's own
        // application object.
        m_window->m_app->m_settings.language = language;
        // The Italian time-zone notice is modal: taken as shown.
        m_window->m_app->m_settings.flagItalianTimeZone = true;
    }
    // No logger polling and no server version check while the tests run the event loop.
    m_window->m_app->m_timer1Sec->stop();
    // A plain QMainWindow given the same form. Tests of designed values read this one, because the
    // real window may already have replaced a value or left out a page.
    m_bare = new QMainWindow;
    m_bareForm.setupUi(m_bare);
}

void TestMainWindowForm::cleanupTestCase()
{
    // Widgets must be destroyed while the QApplication still exists, which is why this happens
    // here and not in the test object's destructor. From here on the pointers in m_bareForm are
    // dangling.
    delete m_bare;
    delete m_window; // the Home view's tear-down runs here
    // Put back last, so that messages printed while the windows are torn down still take the same
    // path.
    qInstallMessageHandler(g_previousHandler);
}

void TestMainWindowForm::everySlotFindsItsSignal()
{
    // Runs first after initTestCase, so the list holds what building the two windows printed. The
    // joined messages become the failure text, which names all the unmatched slots at once.
    QVERIFY2(g_unmatchedSlots.isEmpty(), qPrintable(g_unmatchedSlots.join('\n')));
}

// Qt returns direct children in the order they were added, so the expected list is the order in
// which the form creates its actions. A new action has to be entered at the same position here and
// the count raised. Actions owned by menus, tool bars or docks, such as separators, are not direct
// children and stay out.
void TestMainWindowForm::actionsInTableOrder()
{
    const QStringList expected{
        "m_actionOpen", "m_actionSave", "m_actionSave_As", "m_actionAbout", "m_actionQuit",
        "m_actionDeviceList", "m_actionDebug", "m_actionNew_q7Lcd", "m_actionLoadTemplate",
        "m_actionPreferences", "m_actionSaveTextFile", "m_actionSaveExcelFile", "m_actionSavePdfFile",
        "m_actionFirmware", "m_actionNew_oRik", "m_actionCloseCurrentFile", "m_actionCloseAllFiles",
        "m_actionUserGuide", "m_actionProgramLogger", "m_actionCalibrationReport",
        "m_actionGetCalibrationDates", "m_actionNew_q7LcdMu", "m_actionNew_q7Mu", "m_actionNew_q7LcdMuH",
        "m_actionNew_q7MuH", "m_actionNew_q7", "m_actionSetAllCalibrationAdjust",
        "m_actionResetAllCalibrationAdjust", "m_actionSetAllFirstCalibration",
        "m_actionResetAllFirstCalibration", "m_actionNew_q7LcdMuE", "m_actionNew_q7LcdMuEL",
        "m_actionHelpPeloraSu", "m_actionHelpPeloraMu", "m_actionHelpUDek11", "m_actionHelpUDek36",
        "m_actionGetCalibrationFromCloud", "m_actionOpenCalibrationFile", "m_actionHelpProductionTab",
        "m_actionExportBatchExcel", "m_actionExportBatchText", "m_actionExportBatchPdf",
        "m_actionReassessment", "m_actionHelpPeloraMuTH", "m_actionHelpPeloraRu",
        "m_actionHelpPeloraRuTH", "m_actionUserAdminBackup", "m_actionUserAdminRestore",
        "m_actionUserAdminSwitchOff", "m_actionUserAdminLogout", "m_actionNew_q7LcdMuC", "m_actionSetAllAsFound",
        "m_actionResetAllAsFound", "m_actionSetAllAsLeft", "m_actionResetAllAsLeft",
        "m_actionHelpPeloraRE", "m_actionRecoverMode", "m_actionNew_q7MuV5", "m_actionNew_q7MuHV5",
        "m_actionHelp_q7LcdMuC_RTD", "m_actionCheckForUpdates"};
    // Checks the table itself before the window is looked at, so that a slip in the list shows up
    // as such and not as a difference in the form.
    QCOMPARE(expected.size(), 61);

    QStringList actual;
    for (const QAction* action : m_window->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        actual << action->objectName();
    QCOMPARE(actual, expected);

    QStringList checkable;
    for (const QAction* action : m_window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (action->isCheckable())
            checkable << action->objectName();
        // Holds for plain actions too, since an action that is not checkable never reports itself
        // as checked.
        QVERIFY(!action->isChecked());
    }
    // The names come out in creation order, so a further checkable action must be added at its
    // place in that order, not at the end.
    QCOMPARE(checkable, QStringList({"m_actionDeviceList", "m_actionReassessment", "m_actionRecoverMode"}));
    // No menu, tool bar or other widget carries this action, so the user cannot reach it through
    // one.
    QVERIFY(m_window->ui->m_actionDebug->associatedObjects().isEmpty());
    // Save As shows the very picture of Save.
    QCOMPARE(m_window->ui->m_actionSave_As->icon().cacheKey(), m_window->ui->m_actionSave->icon().cacheKey());
}

// Two enabled actions on one key make the key fire neither.
void TestMainWindowForm::shortcutsAreUnique()
{
    // Maps each key to the action that claimed it first, so a clash can be reported with both
    // names.
    QHash<QKeySequence, QString> owners;
    // Searches at any depth, unlike actionsInTableOrder, so actions owned by child widgets count
    // as well. Disabled actions are included, because they could be enabled later and then clash.
    for (const QAction* action : m_window->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            // Checked before the insert, which would overwrite the first owner. If two actions
            // held Ctrl+P, the second one met would fail here, with the key and both object names
            // in the message.
            QVERIFY2(!owners.contains(key), qPrintable(key.toString() + " on " + owners.value(key)
                                                       + " and " + action->objectName()));
            owners.insert(key, action->objectName());
        }
    }
    // A key that nobody owns yields an empty string, so a lost shortcut fails here as well as one
    // that moved to another action.
    QCOMPARE(owners.value(QKeySequence("Ctrl+O")), QString("m_actionOpen"));
    QCOMPARE(owners.value(QKeySequence("Ctrl+S")), QString("m_actionSave"));
    QCOMPARE(owners.value(QKeySequence("Ctrl+P")), QString("m_actionPreferences"));
}

void TestMainWindowForm::ctrlPOpensPreferencesOnly()
{
    m_window->show();
    m_window->activateWindow();
    // Qt delivers a window shortcut to the active window, so a key sent earlier could be ignored
    // and the count would stay at 0.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QSignalSpy preferences(m_window->ui->m_actionPreferences, &QAction::triggered);
    // This action must stay silent: the spy shows that the key press did not reach it along with
    // Preferences.
    QSignalSpy program(m_window->ui->m_actionProgramLogger, &QAction::triggered);
    // Preferences open modally: closing the dialog lets the key press return.
    QTimer closer;
    // The timer repeats because a single shot could fire before the dialog is open. A tick that
    // finds no modal widget does nothing, and the next one tries again 10 ms later.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    // Started before the key press, since keyClick does not return while the dialog runs its own
    // event loop. The timer keeps ticking inside that loop and so can end it.
    closer.start(10);
    QTest::keyClick(m_window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(preferences.count(), 1);
    QCOMPARE(program.count(), 0);
    m_window->hide();
}

// Each row names a container and its entries from first to last. A submenu is listed by the object
// name of its menu, not of its action, as with menuNew at the head of File.
void TestMainWindowForm::menusAndToolBar_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("entries"); // object names; "-" a separator

    QTest::newRow("menu bar") << "menuBar" << QStringList{"menuFile", "menuLogger", "menuHelp", "menuEdit"};
    QTest::newRow("File") << "menuFile"
                          << QStringList{"menuNew", "m_actionOpen", "m_actionSave", "m_actionSave_As",
                                         "m_actionSaveTextFile", "m_actionSaveExcelFile", "m_actionSavePdfFile",
                                         "-", "m_actionCloseCurrentFile", "m_actionCloseAllFiles", "-",
                                         "m_actionUserAdminBackup", "m_actionUserAdminRestore",
                                         "m_actionUserAdminSwitchOff", "m_actionUserAdminLogout", "-",
                                         "m_actionAbout", "m_actionPreferences",
                                         "m_actionQuit"};
    QTest::newRow("New") << "menuNew"
                         << QStringList{"m_actionNew_q7", "m_actionNew_q7Mu", "m_actionNew_q7MuH",
                                        "m_actionNew_q7MuV5", "m_actionNew_q7MuHV5", "m_actionNew_q7Lcd",
                                        "m_actionNew_q7LcdMu", "m_actionNew_q7LcdMuH", "m_actionNew_q7LcdMuE",
                                        "m_actionNew_q7LcdMuEL", "m_actionNew_q7LcdMuC", "m_actionNew_oRik"};
    QTest::newRow("Edit") << "menuEdit" << QStringList{"m_actionDeviceList"};
    QTest::newRow("Logger") << "menuLogger"
                            << QStringList{"m_actionProgramLogger", "m_actionLoadTemplate", "m_actionFirmware",
                                           "m_actionReassessment", "m_actionCalibrationReport",
                                           "m_actionGetCalibrationDates", "m_actionSetAllCalibrationAdjust",
                                           "m_actionResetAllCalibrationAdjust", "m_actionSetAllFirstCalibration",
                                           "m_actionResetAllFirstCalibration", "m_actionSetAllAsFound",
                                           "m_actionResetAllAsFound", "m_actionSetAllAsLeft",
                                           "m_actionResetAllAsLeft", "m_actionGetCalibrationFromCloud",
                                           "m_actionOpenCalibrationFile", "m_actionExportBatchText",
                                           "m_actionExportBatchExcel", "m_actionExportBatchPdf",
                                           "m_actionRecoverMode"};
    QTest::newRow("Help") << "menuHelp"
                          << QStringList{"m_actionUserGuide", "m_actionHelpPeloraRu", "m_actionHelpPeloraRE",
                                         "m_actionHelpPeloraRuTH", "m_actionHelpPeloraMu",
                                         "m_actionHelpPeloraMuTH", "m_actionHelpPeloraSu", "m_actionHelpUDek11",
                                         "m_actionHelpUDek36", "m_actionHelpProductionTab",
                                         "m_actionHelp_q7LcdMuC_RTD", "m_actionCheckForUpdates"};
    // The closing "-" is a real separator at the end of the bar, so an action added after it needs
    // an entry behind it here.
    QTest::newRow("tool bar") << "m_mainToolBar"
                              << QStringList{"m_actionOpen", "m_actionSave", "m_actionSaveTextFile",
                                             "m_actionSaveExcelFile", "m_actionSavePdfFile", "-",
                                             "m_actionDeviceList", "m_actionProgramLogger", "-",
                                             "m_actionPreferences", "m_actionUserAdminLogout", "-"};
}

void TestMainWindowForm::menusAndToolBar()
{
    QFETCH(QString, container);
    QFETCH(QStringList, entries);

    // Searched as QWidget because the rows name a menu bar, menus and a tool bar, and actions()
    // belongs to their common base class.
    const QWidget* widget = Find<QWidget>(container);
    QVERIFY(widget);
    QStringList actual;
    for (const QAction* action : widget->actions()) {
        // Neither a separator nor the action that opens a submenu is expected to have an object
        // name of its own, so both are recognised first: the one becomes "-", the other the name
        // of its menu.
        if (action->isSeparator())
            actual << "-";
        else if (action->menu())
            actual << action->menu()->objectName();
        else
            actual << action->objectName();
    }
    QCOMPARE(actual, entries);
}

void TestMainWindowForm::mainPagesInOrder()
{
    // Read from the bare form, which has all nine pages. The real window can leave some out, as
    // savePagePictures allows for.
    const QTabWidget* tabs = m_bareForm.m_tabWidget;
    const QList<QPair<QString, QString>> expected{
        {"m_tabHome", "Home"},        {"m_configure", "Configure"},     {"m_graph", "Graph"},
        {"m_table", "Data"},          {"m_tabTemplate", "Template"},    {"m_tabUserAdmin", "User / Admin"},
        {"m_tabProduction", "Production"}, {"m_tabCalibration", "Calibration"}, {"m_tabDebug", "Debug"}};
    // The count comes first so that the loop below never asks for a page that is not there.
    QCOMPARE(tabs->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), expected[i].first);
        QCOMPARE(tabs->tabText(i), expected[i].second);
    }
    QCOMPARE(tabs->currentIndex(), 0);

    const QTabWidget* alarms = m_window->ui->m_tabWidgetAlarm;
    QCOMPARE(alarms->count(), 3);
    QCOMPARE(alarms->currentIndex(), 0);
    QCOMPARE(alarms->tabText(0), QString("Int. Temp."));
    QCOMPARE(alarms->tabText(1), QString("Int. Hum."));
    QCOMPARE(alarms->tabText(2), QString("Ext. Temp."));
    // The user may drag these tabs into another order, so an index does not reliably identify an
    // alarm page; the page's object name does.
    QVERIFY(alarms->isMovable());
}

// The form needs more than a small screen holds (the status bar fell off a 1280 x 800 screen):
// the window stays within the screen, with the status bar in sight, and the form pages scroll.
void TestMainWindowForm::windowFitsTheScreen()
{
    m_window->show();
    // The window frame is known only once the window is on the screen, and frameGeometry below
    // depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::qWait(1100); // one start-up resize of the 1 s timer
    const QRect screen = m_window->screen()->availableGeometry();
    // Compares the outer frame, title bar included, with the part of the screen that panels leave
    // free. On failure the message gives both sizes.
    QVERIFY2(screen.contains(m_window->frameGeometry()),
             qPrintable(QString("%1x%2 on a %3x%4 screen").arg(m_window->width()).arg(m_window->height())
                            .arg(screen.width()).arg(screen.height())));
    // A child's geometry is given in its parent's coordinates, so it is compared with the window's
    // own rect and not with its place on the screen.
    QVERIFY(m_window->rect().contains(m_window->statusBar()->geometry()));
    // A layout does not let a window shrink below this size, so a hint larger than the screen
    // would push the window out again whatever size it is given.
    QVERIFY(m_window->minimumSizeHint().width() <= screen.width());
    QVERIFY(m_window->minimumSizeHint().height() <= screen.height());
    for (QScrollArea* area : {m_window->ui->m_scrollAreaConfigure, m_window->ui->m_scrollAreaProduction,
                              m_window->ui->m_scrollAreaCalibration})
        QVERIFY(area->widgetResizable() && area->isAncestorOf(area->parentWidget()->findChild<QGroupBox*>()));
    m_window->hide();
}

// The object names follow two schemes: check boxes, spin boxes and sliders use the short code, the
// time editors use the infix. The humidity page has the infix "Hum", not "IntHum", which gives for
// example m_timeEditConfAlarmDelayHumHH.
void TestMainWindowForm::alarmPageWidgets_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("infix");

    QTest::newRow("Int. Temp.") << "m_tabIntTemp" << "IT" << "IntTemp";
    QTest::newRow("Int. Hum.") << "m_tabIntHum" << "IH" << "Hum";
    QTest::newRow("Ext. Temp.") << "m_tabExtTemp" << "ET" << "ExtTemp";
}

void TestMainWindowForm::alarmPageWidgets()
{
    QFETCH(QString, page);
    QFETCH(QString, code);
    QFETCH(QString, infix);

    const QWidget* pageWidget = Find<QWidget>(page);
    QVERIFY(pageWidget);
    // The exact counts catch a stray extra widget that the lookups by name below would not notice:
    // one of each kind for four levels, and two time editors for each level, which makes 8.
    QCOMPARE(pageWidget->findChildren<QCheckBox*>().size(), 4);
    QCOMPARE(pageWidget->findChildren<QDoubleSpinBox*>().size(), 4);
    QCOMPARE(pageWidget->findChildren<QSlider*>().size(), 4);
    QCOMPARE(pageWidget->findChildren<QDateTimeEdit*>().size(), 8);

    // Paired by index with kLevels, so both lists have to keep the same order.
    const QStringList checkTexts{"Extra high", "High", "Low", "Extra low"};
    for (int i = 0; i < kLevels.size(); ++i) {
        const QString level = kLevels[i];
        const auto* check = pageWidget->findChild<QCheckBox*>("m_checkBoxConfAlarm_" + code + "_" + level);
        QVERIFY(check);
        QCOMPARE(check->text(), checkTexts[i]);
        // Right to left puts the box on the right of its caption.
        QCOMPARE(check->layoutDirection(), Qt::RightToLeft);
        const auto* spin = pageWidget->findChild<QDoubleSpinBox*>("m_spinBoxConfAlarm_" + code + "_" + level);
        QVERIFY(spin);
        QCOMPARE(spin->decimals(), 1);
        QCOMPARE(spin->singleStep(), 0.1);
        QVERIFY(pageWidget->findChild<QSlider*>("m_horizontalSlider_" + code + "_" + level));
        for (const QString kind : {"Delay", "Total"}) {
            // For the first page, level HH and "Delay" this gives
            // m_timeEditConfAlarmDelayIntTempHH.
            const auto* editor = pageWidget->findChild<QDateTimeEdit*>("m_timeEditConfAlarm" + kind + infix + level);
            QVERIFY2(editor, qPrintable(kind + infix + level));
            QCOMPARE(editor->displayFormat(), QString("yy'd' hh'h'mm'm'ss's'"));
            // The editor stands for a duration, with the days in the two-digit year. 1 January
            // 2000 at midnight is therefore zero and reads "00d 00h00m00s".
            QCOMPARE(editor->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        }
    }
}

void TestMainWindowForm::alarmSliders_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("singleStep");

    // The four sliders of this page are listed one by one because they have a maximum of 100 and
    // the first steps by 10, which the loop below does not cover.
    QTest::newRow("IT HH") << "m_horizontalSlider_IT_HH" << 250 << 100 << 10;
    QTest::newRow("IT H") << "m_horizontalSlider_IT_H" << 250 << 100 << 1;
    QTest::newRow("IT L") << "m_horizontalSlider_IT_L" << 250 << 100 << 1;
    QTest::newRow("IT LL") << "m_horizontalSlider_IT_LL" << 250 << 100 << 1;
    for (const QString code : {"IH", "ET"}) {
        for (const QString& level : kLevels) {
            const QString name = "m_horizontalSlider_" + code + "_" + level;
            // On the other two pages only HH has a minimum width; 0 means none was set. The
            // maximum of 99 and the step of 1 are the values a QSlider starts with.
            QTest::newRow(qPrintable(code + " " + level)) << name << (level == "HH" ? 250 : 0) << 99 << 1;
        }
    }
}

void TestMainWindowForm::alarmSliders()
{
    QFETCH(QString, slider);
    QFETCH(int, minimumWidth);
    QFETCH(int, maximum);
    QFETCH(int, singleStep);

    const auto* widget = Find<QSlider>(slider);
    QVERIFY(widget);
    QCOMPARE(widget->minimumWidth(), minimumWidth);
    QCOMPARE(widget->minimum(), 0);
    QCOMPARE(widget->maximum(), maximum);
    QCOMPARE(widget->singleStep(), singleStep);
    QCOMPARE(widget->pageStep(), 10);
    QCOMPARE(widget->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(widget->tickInterval(), 10);
    // With tracking on, the slider reports its value during a drag and not just on release.
    QVERIFY(widget->hasTracking());
}

void TestMainWindowForm::configureControls_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // Names the row object.property, for example m_progressBarMem.value. The type of the expected
    // value matters: configureControls compares a double with a tolerance and converts the
    // widget's value to the expected type in other cases, so enum values are passed as int.
    const auto row = [](const char* object, const char* property, const QVariant& expected) {
        QTest::addRow("%s.%s", object, property) << QString(object) << QByteArray(property) << expected;
    };
    for (const char* offset : {"m_spinBoxConfOffsetTemp", "m_spinBoxConfOffsetHum"}) {
        // Written as -100.0 and not -100, so that the row takes the tolerant comparison for
        // doubles.
        row(offset, "minimum", -100.0);
        row(offset, "maximum", 100.0);
        row(offset, "singleStep", 1.0);
        row(offset, "decimals", 2);
    }
    for (const char* date : {"m_dateEditConfCalDate", "m_dateEditConfCalDue"}) {
        row(date, "displayFormat", "dd/MM/yyyy");
        row(date, "date", QDate(2000, 1, 1));
    }
    row("m_dateTimeEditConfInterval", "displayFormat", "yy'd' hh'h'mm'm'ss's'");
    row("m_dateTimeEditConfStartDelay", "displayFormat", "yy'd' hh'h'mm'm'");
    row("m_dateTimeEditConfStartTempDelay", "displayFormat", "hh'h'mm'm'");
    row("m_dateTimeEditConfStartTime", "displayFormat", "dd/MM/yyyy hh:mm");
    row("m_dateTimeEditConfStartTime", "calendarPopup", true);
    row("m_dateTimeEditConfStopTime", "displayFormat", "dd/MM/yyyy hh:mm");
    row("m_dateTimeEditConfStopTime", "buttonSymbols", int(QAbstractSpinBox::NoButtons));
    row("m_dateTimeEditConfStopTime", "minimumWidth", 155);
    row("m_dateTimeEditConfStopTime", "maximumWidth", 155);
    // Days are kept in the milliseconds here, which gives room for three digits, where the
    // two-digit year used by the other editors ends at 99.
    row("m_dateTimeEditConfStopDelay", "displayFormat", "zzz'd' hh'h'mm'm'ss's'");
    row("m_dateTimeEditConfStopDelay", "minimumDate", QDate(2000, 1, 1));
    row("m_dateTimeEditConfStopDelay", "currentSection", int(QDateTimeEdit::MSecSection));
    row("m_dateTimeEditConfStopDelay", "minimumWidth", 155);
    row("m_spinBoxConfStartTemp", "decimals", 1);
    row("m_spinBoxConfStartTemp", "singleStep", 0.1);
    row("m_progressBarMem", "minimum", 0);
    row("m_progressBarMem", "maximum", 100);
    // The value the form is designed with; the bare form keeps it because nothing updates the bar
    // there.
    row("m_progressBarMem", "value", 24);
    row("m_lineEditConfPassword", "echoMode", int(QLineEdit::Password));
    row("m_lineEditConfPassword", "readOnly", true);
    row("m_lineEditDebugNbReset", "readOnly", true);
    row("m_labelConfMaxTrip", "text", "Max. Trip (65535)");
    row("m_checkBoxConfStartTempDelay", "text", "with delay"); // a label, not a check box
    row("m_groupBoxConfGeneral", "flat", false);
    row("m_groupBoxConfAlarm", "flat", true);
    row("m_dateTimeEditReassessmentStart", "displayFormat", "dd/MM/yyyy hh:mm:ss");
    row("m_dateTimeEditReassessmentStop", "displayFormat", "dd/MM/yyyy hh:mm:ss");
    row("m_tableWidgetMultiStat", "maximumHeight", 100);
    row("m_tableWidgetTable", "editTriggers", int(QAbstractItemView::NoEditTriggers));
    row("m_tableWidgetTable", "selectionBehavior", int(QAbstractItemView::SelectRows));
    row("m_tableWidgetRecoverMode", "rowCount", 2);
    row("m_tableWidgetRecoverMode", "columnCount", 2);
    row("m_tableWidgetRecoverMode", "maximumHeight", 62);
    row("m_dockWidgetFile", "features", int(QDockWidget::NoDockWidgetFeatures));
    row("m_dockWidgetFile", "minimumWidth", 287);
    row("m_dockWidgetFile", "minimumHeight", 395);
}

void TestMainWindowForm::configureControls()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    // Looked up as QObject, since the rows cover many widget classes and the properties are read
    // by name.
    const QObject* widget = m_bare->findChild<QObject*>(object);
    QVERIFY2(widget, qPrintable(object));
    QVariant actual = widget->property(property);
    // An unknown property name yields an invalid value, so a misspelt row stops here with the
    // property's name instead of failing in the comparison.
    QVERIFY2(actual.isValid(), property.constData());
    // Values such as 0.1 need a tolerance. qFuzzyCompare is relative and does not work against
    // zero, so a row expecting 0.0 would need another check.
    if (expected.typeId() == QMetaType::Double) {
        QVERIFY2(qFuzzyCompare(actual.toDouble(), expected.toDouble()),
                 qPrintable(QString::number(actual.toDouble())));
        return;
    }
    // Turns an enum property such as echoMode into the int given in the table; a value that cannot
    // be converted fails the row.
    QVERIFY(actual.convert(expected.metaType()));
    QCOMPARE(actual, expected);
}

// The day count of a duration lives in the year or millisecond field of the editor.
void TestMainWindowForm::durationEditorsShowDayCounts_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("text");

    const QTime lastMinute(23, 59, 59);
    // The year 2099 shows as 99 in the "yy" field, so the date carries 99 days and the time the
    // remaining 23:59:59.
    QTest::newRow("interval 99 days") << "m_dateTimeEditConfInterval"
                                      << QDateTime(QDate(2099, 1, 1), lastMinute) << "99d 23h59m59s";
    // The same value as above, but this editor's format has no seconds, so the last 59 are not
    // shown.
    QTest::newRow("start delay 99 days") << "m_dateTimeEditConfStartDelay"
                                         << QDateTime(QDate(2099, 1, 1), lastMinute) << "99d 23h59m";
    // Here the date stays at 1 January 2000 and the 999 milliseconds are shown as 999 days by the
    // "zzz" field.
    QTest::newRow("recording 999 days") << "m_dateTimeEditConfStopDelay"
                                        << QDateTime(QDate(2000, 1, 1), QTime(23, 59, 59, 999))
                                        << "999d 23h59m59s";
    // This format has no day field, so 23h59m is the longest delay it can show.
    QTest::newRow("start temperature delay") << "m_dateTimeEditConfStartTempDelay"
                                             << QDateTime(QDate(2000, 1, 1), lastMinute) << "23h59m";
    QTest::newRow("alarm delay zero") << "m_timeEditConfAlarmDelayIntTempHH"
                                      << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << "00d 00h00m00s";
}

void TestMainWindowForm::durationEditorsShowDayCounts()
{
    QFETCH(QString, editor);
    QFETCH(QDateTime, value);
    QFETCH(QString, text);

    auto* widget = m_bare->findChild<QDateTimeEdit*>(editor);
    QVERIFY2(widget, qPrintable(editor));
    const QDateTime before = widget->dateTime();
    widget->setDateTime(value);
    QCOMPARE(widget->text(), text);
    // Puts the designed value back, so that tests running later still find the form as it was
    // built.
    widget->setDateTime(before);
}

// The window's single focus chain passes through the built pages in this order; widgets of
// other pages may stand in between. A tab widget brings its pages' widgets along when it is
// linked into the chain, so the order is checked in runs that end at the two tab widgets.
void TestMainWindowForm::focusChainFollowsForm()
{
    // This run starts at the last delay editor of the first page and goes on with that page's
    // totals; the rest of the page stands in the runs listed by hand below. With the two loops it
    // has 1 + 4 + 2 x (3 x 4 + 2 x 4) = 45 names.
    QStringList alarmRuns{"m_timeEditConfAlarmDelayIntTempLL"};
    for (const QString& level : kLevels)
        alarmRuns << "m_timeEditConfAlarmTotalIntTemp" + level;
    const QList<QPair<QString, QString>> otherPages{{"IH", "Hum"}, {"ET", "ExtTemp"}};
    // On these two pages the order goes by kind and then by level: four check boxes, four spin
    // boxes, four sliders, four delays, four totals.
    for (const auto& [code, infix] : otherPages) {
        for (const QString kind : {"m_checkBoxConfAlarm_", "m_spinBoxConfAlarm_", "m_horizontalSlider_"})
            for (const QString& level : kLevels)
                alarmRuns << kind + code + "_" + level;
        for (const QString kind : {"Delay", "Total"})
            for (const QString& level : kLevels)
                alarmRuns << "m_timeEditConfAlarm" + kind + infix + level;
    }
    // The order is checked inside a run, not between runs, so moving a whole run to another place
    // in the chain does not fail the test.
    const QList<QStringList> runs{
        alarmRuns,
        {"m_dateTimeEditConfInterval", "m_checkBoxConfStartTime", "m_dateTimeEditConfStartTime",
         "m_checkBoxConfStartDelay", "m_dateTimeEditConfStartDelay", "m_checkBoxConfStartTemp",
         "m_comboBoxConfStartTemp", "m_spinBoxConfStartTemp", "m_dateTimeEditConfStartTempDelay",
         "m_dateTimeEditConfStopTime", "m_checkBoxConfStopTime", "m_dateTimeEditConfStopDelay",
         "m_checkBoxConfStopDelay", "m_tableWidgetTable", "m_checkBoxConfTurnOff",
         "m_checkBoxConfStopButtonEnable", "m_checkBoxConfManualRestartEnable", "m_pushButtonConfMax",
         "m_checkBoxConfLedOnDemand", "m_pushButtonConfLcdMenu", "m_pushButtonConfMaxUnder",
         "m_checkBoxConfStatementOfAccuracy", "m_checkBoxConfManualResetAlarms", "m_comboBoxCalDateUpdate",
         "m_lineEditConfPassword", "m_pushButtonConfPassword", "m_pushButtonCalDateUpdate",
         "m_pushButtonReassessmentUpdateData", "m_dateTimeEditReassessmentStop",
         "m_dateTimeEditReassessmentStart", "m_checkBoxReassessmentStop", "m_checkBoxReassessmentStart",
         "m_pushButtonReassessmentOK", "m_horizontalSlider_IT_HH", "m_horizontalSlider_IT_H"},
        {"m_treeWidgetLogger", "m_tabWidget"},
        {"m_lineEditConfDeviceName", "m_lineEditConfDeviceSerial", "m_lineEditConfDeviceDescription",
         "m_lineEditConfFirmwareVersion", "m_lineEditConfMaxTrip", "m_checkBoxConfAlarm_IT_HH",
         "m_checkBoxConfAlarm_IT_H", "m_checkBoxConfAlarm_IT_L", "m_checkBoxConfAlarm_IT_LL",
         "m_spinBoxConfAlarm_IT_HH", "m_spinBoxConfAlarm_IT_H", "m_lineEditConfCurrentTrip", "m_tabWidgetAlarm"},
        {"m_spinBoxConfAlarm_IT_L", "m_spinBoxConfAlarm_IT_LL", "m_horizontalSlider_IT_L",
         "m_horizontalSlider_IT_LL", "m_timeEditConfAlarmDelayIntTempHH", "m_timeEditConfAlarmDelayIntTempH",
         "m_timeEditConfAlarmDelayIntTempL", "m_dateEditConfCalDate", "m_spinBoxConfOffsetTemp",
         "m_dateEditConfCalDue", "m_spinBoxConfOffsetHum", "m_pushButtonSensor", "m_lineEditDebugNbReset",
         "m_comboBoxConfProfile", "m_checkBoxConfLcdAlwaysOn", "m_checkBoxConfLoopMode",
         "m_pushButtonConfigureLogger", "m_pushButtonStartStopLogger", "m_checkBoxConfHVTEnable",
         "m_lineEditAddEditText2Graph", "m_pushButtonAddEditText2Graph", "m_tableWidgetMultiStat",
         "m_pushButtonRecoverMode", "m_tableWidgetRecoverMode", "m_pushButtonRecoverModeReassess",
         "m_pushButtonRefreshQRV"},
        {"m_pushButtonDebugCreateQualityReport", "m_pushButtonDebugGetFromConfig", "m_dateEditDebugStatementBatchDate",
         "m_lineEditDebugStatementBatchNumber", "m_lineEditDebugStatementBatchSerial",
         "m_lineEditDebugStatementBatchName", "m_pushButtonDebugCreateStatementBatch", "m_pushButtonDebugCheckCSV",
         "m_pushButtonDebugCreateStatementFromQrv", "m_pushButtonDebugCreateStatementForLot"},
        {"m_listWidgetDebugInfo", "m_pushButtonDebugCreatePDF", "m_pushButtonDebugStop", "m_pushButtonDebugReadCmd",
         "m_pushButtonDebugSyncTime", "m_pushButtonDebugCreateStatement", "m_pushButtonDebugCreateHeatReport",
         "m_pushButtonDebugSaveAllFiles", "m_pushButtonDebugReset", "m_pushButtonDebugRefreshQRV",
         "m_pushButtonDebugShow", "m_pushButtonDebugSavePDF", "m_pushButtonDebugCheckUpgrade",
         "m_pushButtonDebugSyncRTC"}};

    QStringList chain;
    QWidget* widget = m_window;
    // The focus chain is a ring, so the walk ends when it is back at the window. It also passes
    // widgets that take no focus and those Qt creates inside others, so the list contains empty
    // and internal names.
    do {
        chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget != m_window);

    for (const QStringList& run : runs) {
        int position = chain.indexOf(run.first());
        QVERIFY2(position >= 0, qPrintable(run.first()));
        for (const QString& name : run.mid(1)) {
            // Searching from the place after the last hit permits other widgets in between. With
            // the chain A, x, B the run A, B matches at 0 and 2, while the run B, A finds nothing
            // after B, gets -1 and fails.
            const int found = chain.indexOf(name, position + 1);
            QVERIFY2(found > position, qPrintable(name + " missing or out of order"));
            position = found;
        }
    }
    // From the logger tree the Tab key reaches the main tab bar, whatever page is showing.
    const int tree = chain.indexOf("m_treeWidgetLogger");
    // The tab bar Qt creates inside the tab widget comes two places after it, with one other entry
    // between. Both searches start at the tree so that the inner bar of an earlier tab widget is
    // not taken by mistake. The runs above have already shown that the tree and m_tabWidget are
    // present, in this order.
    QCOMPARE(chain.indexOf("qt_tabwidget_tabbar", tree), chain.indexOf("m_tabWidget", tree) + 2);
}

void TestMainWindowForm::formPicturesAreEmbedded()
{
    const Ui::MainWindow* ui = m_window->ui;
    for (const QAction* action : m_window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        // Actions without an icon are allowed. For the others the pixmap is requested, because
        // that is what shows that the picture can really be loaded.
        if (!action->icon().isNull())
            QVERIFY2(!action->icon().pixmap(48).isNull(), qPrintable(action->objectName()));
    }
    // The loop above passes over missing icons, so one that must exist is checked by name.
    QVERIFY(!ui->m_actionOpen->icon().isNull());
    QVERIFY(!ui->m_pushButtonSensor->icon().pixmap(20).isNull());
    QVERIFY(!ui->m_pushButtonConfigureLogger->icon().pixmap(48).isNull());
    QVERIFY(!ui->m_pushButtonStartStopLogger->icon().pixmap(48).isNull());
    // Taken from the bare form, where the designed picture is still in place whatever status the
    // window shows.
    QVERIFY(!m_bareForm.m_labelStatusIcon->pixmap().isNull());
    QVERIFY(!ui->m_labelHVT->pixmap().isNull());
    // Pictures named only by style sheets or set by the window at run time.
    for (const char* name : {"batt0", "batt1", "batt2", "batt3", "batt4"})
        QVERIFY2(QFile::exists(QString(":/Pictures/%1.png").arg(name)), name);
}

// For looking at the form: with QUORV_FORM_SHOTS naming a folder, saves a picture of the whole
// window for each built page (see the developer notes in README.md).
void TestMainWindowForm::savePagePictures()
{
    const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
    // An empty value counts as unset. The skip leaves the function, so an ordinary run writes no
    // files.
    if (folder.isEmpty())
        QSKIP("QUORV_FORM_SHOTS not set");
    QTabWidget* tabs = m_window->ui->m_tabWidget;
    // Pages the installation's switches leave out are shown for the picture only.
    QList<QWidget*> added;
    const QList<QPair<QWidget*, const char*>> optional{{m_window->ui->m_tabUserAdmin, "User / Admin"},
                                                       {m_window->ui->m_tabCalibration, "Calibration"}};
    for (const auto& [page, title] : optional) {
        // A page missing from the tab widget has index -1. It must be added first, because
        // setCurrentWidget below works only for pages the tab widget holds.
        if (tabs->indexOf(page) < 0) {
            // The caption is looked up in the form's own translation context, so it appears in the
            // same language as the other tabs.
            tabs->addTab(page, QCoreApplication::translate("MainWindow", title));
            // Remembered so that the end of the test removes just the pages it added itself.
            added << page;
        }
    }
    m_window->resize(m_window->screen()->availableSize());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    for (QWidget* page : {m_window->ui->m_tabHome, m_window->ui->m_configure, m_window->ui->m_graph,
                          m_window->ui->m_table, m_window->ui->m_tabUserAdmin, m_window->ui->m_tabCalibration}) {
        tabs->setCurrentWidget(page);
        // Runs the event loop for a moment so that the new page is laid out and painted before it
        // is grabbed.
        QTest::qWait(200);
        // Each file is named after its page, for example m_graph.png. The folder has to exist
        // already: saving does not create it, and a failed save fails the test.
        QVERIFY(m_window->grab().save(folder + "/" + page->objectName() + ".png"));
    }
    tabs->setCurrentIndex(0);
    // removeTab takes the page out without deleting it, so the form's pointers to these pages stay
    // valid.
    for (QWidget* page : added)
        tabs->removeTab(tabs->indexOf(page));

    // Works on the application's own settings through the pointer, not on a separate set. Being a
    // local variable, the dialog is destroyed at the end of the test, well before its parent
    // window.
    CSettings preferences(m_window, &m_window->m_app->m_settings, nullptr);
    // Opened with show, not as a modal loop, so that the code below can go on and turn the pages.
    preferences.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preferences));
    auto* pages = preferences.findChild<QTabWidget*>("m_tabWidgetSettings");
    QVERIFY(pages);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QTest::qWait(100);
        // Numbered by tab index from 0, so the first page is saved as preferences0.png.
        QVERIFY(preferences.grab().save(QString("%1/preferences%2.png").arg(folder).arg(i)));
    }
    m_window->hide();
}

// The moc output is included after this line because a class with Q_OBJECT that is declared in a
// source file, not in a header, needs its generated code in the same file.
QUORV_TEST_WIDGETS_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
} // namespace QUORV_TEST_UNIT
