// The main pages in each interface language, with a recording logger plugged: no text they show
// (labels, buttons, tabs, the logger tree and status box, the Data page's headers and cells,
// the graph's callouts) is an English text that the language translates. The Start / Stop
// button's road does not depend on its translated text. With QUORV_LANGUAGE_SHOTS naming a
// folder, each page is saved as a picture and a trip report as PDF, per language, to look at.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "modalanswerer.h"

#include "app/cmainapp.h"
#include "app/language.h"
#include "devices/configtab/cq8configtab.h"
#include "preferences/csettings.h"
#include "ui_csettings.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "uafixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <qcustomplot.h>

#include <cmath>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// A fixed start, in local time, keeps the recordings the same whatever day the tests run.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// A stopped q7Lcd with a day of readings, High and Low alarms on.
QByteArray StoppedLogger()
{
    QList<double> celsius;
    // The sine swings the readings between about -1 and 27 around a middle of 13. At i = 19, for
    // instance, 13 + 14 * sin(1.58) gives about 27, and the 240 steps cover 20 radians, a little
    // over three waves.
    for (int i = 0; i < 240; ++i)
        celsius << 13.0 + 14.0 * std::sin(i / 12.0);
    // The sector's reading count comes from the same list that is encoded below, one word per
    // value, so the header and the data agree when the length of the recording changes.
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, quint16(celsius.size()));
    sector.serial.SetText("LS9A123456");
    sector.status[0] = 0x40;
    sector.tripNumber = 3;
    sector.tripMax = 5;
    sector.intTemp.alarm[LevelH] = 2500;
    sector.intTemp.alarm[LevelL] = 200;
    sector.intTemp.alarmEnable = 0x06;
    QList<quint16> words;
    for (double c : celsius)
        words << LoggerDouble::Word14(c);
    return LoggerDouble::DataFile(sector, words);
}

// The English texts that a language's translation file translates into something else.
QSet<QString> TranslatedSources(const QString& language)
{
    // The .ts source is read because it pairs each English text with its translation. The language
    // is the short code, so "de" opens QuorvManager_de.ts.
    QFile file(QUORV_TS_DIR "/QuorvManager_" + language + ".ts");
    QSet<QString> sources;
    // A file that does not open gives an empty set, which would let every page pass; the caller
    // must check for it.
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    // Kept across turns of the loop, because a message's source element comes before its
    // translation element.
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Plural translations hold their forms in child elements, and reading without this
            // flag would raise an XML error there and end the loop early.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Untranslated entries and words that the language shares with English are left out,
            // since seeing them on a page proves nothing. The key loses its & and outer spaces
            // just as EnglishIn treats the shown text, so "&Open" is stored as "Open".
            if (!translation.isEmpty() && translation != source)
                sources.insert(QString(source).remove('&').trimmed());
        }
    }
    return sources;
}

// Every text a widget shows.
QStringList WidgetTexts(QWidget* w)
{
    // The first matching class decides, and subclasses go with their base: a check box is read as
    // a QAbstractButton. A widget of any other class gives an empty list, so a new kind of widget
    // needs its own branch before its texts are checked.
    QStringList texts;
    if (auto* label = qobject_cast<QLabel*>(w))
        texts << label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        texts << button->text();
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        texts << box->title();
    else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // All entries are read, not just the current one, because the user sees them when the list
        // opens.
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        // The iterator goes through nested items too, collapsed or not, and yields null after the
        // last one.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            for (int c = 0; c < tree->columnCount(); ++c)
                texts << (*it)->text(c);
        }
    } else if (auto* view = qobject_cast<QTableView*>(w); view && view->model()) {
        // A table view without a model does not enter this branch, so the model can be used here
        // without a null check.
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        // Headers are read even for an empty table, while cells stop at 80 rows to bound the work
        // on a long recording: five columns cost at most 400 reads.
        for (int r = 0; r < qMin(model->rowCount(), 80); ++r) {
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->index(r, c).data().toString();
        }
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
        for (const QAction* action : menu->actions())
            texts << action->text();
    } else if (auto* plot = qobject_cast<QCustomPlot*>(w)) {
        // Plot items are not widgets, so a search for child widgets does not reach them; they are
        // read through the plot. Items other than QCPItemText are passed over.
        for (int i = 0; i < plot->itemCount(); ++i) {
            if (auto* text = qobject_cast<QCPItemText*>(plot->item(i)))
                texts << text->text();
        }
    }
    return texts;
}

// An English text as shown: the whole text, or a label ending in a colon with its value after.
QString EnglishIn(const QString& shown, const QSet<QString>& translated)
{
    // This must stay the same clean-up as in TranslatedSources, or a button "&Stop" would miss the
    // stored "Stop".
    const QString text = QString(shown).remove('&').trimmed();
    if (translated.contains(text))
        return text;
    // Only the first colon counts, and it stays in the key: "Interval: 5 min" is looked up as
    // "Interval:". A time such as "12:30" is looked up as "12:" and finds no match. A colon in
    // first place is ignored, as there is no label before it.
    const qsizetype colon = text.indexOf(':');
    if (colon > 0 && translated.contains(text.left(colon + 1)))
        return text.left(colon + 1);
    return QString();
}

// The text a widget shows cut: elided, or wider than the room the widget gives it; empty when it
// shows whole.
QString CutText(QWidget* w)
{
    // The & marker takes no width on screen, so it is removed for measuring but kept in the
    // returned text. A text exactly as wide as the room counts as whole.
    const auto wider = [w](const QString& text, int room) {
        return w->fontMetrics().horizontalAdvance(QString(text).remove('&')) > room ? text : QString();
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return QString();
        // A wrapped label runs out of height, not width, so it is asked how tall its text would be
        // at the present width. An unwrapped one is compared by the width it needs.
        const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                           : label->minimumSizeHint().width() > label->width();
        return cut ? label->text() : QString();
    }
    // The size hint includes the indicator beside the text, so the whole widget can be compared
    // with it.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return w->sizeHint().width() > w->width() ? qobject_cast<QAbstractButton*>(w)->text() : QString();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        // The hint includes padding, so a button narrower than its hint may still show its whole
        // text. Only then is the text measured against what the icon, its gap of 4 and two margins
        // leave: at width 100 with a 16 pixel icon and a margin of 6, that is 100 - 20 - 12 = 68.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (button->width() >= button->sizeHint().width())
            return QString();
        return wider(button->text(), button->width() - icon - 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin));
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The style is asked for the field that holds the text, because the arrow takes part of
        // the combo's width. The option is filled by hand since QComboBox's own initStyleOption is
        // protected. Only the current entry is measured.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = w->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w);
        return wider(combo->currentText(), field.width());
    }
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return wider(box->title() + ' ', box->width());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        // The inner line edit is measured instead of the spin box, whose width also covers the
        // step buttons.
        const QLineEdit* edit = spin->findChild<QLineEdit*>();
        return edit ? wider(spin->text(), edit->width() - 4) : QString();
    }
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
        // The bar is judged as a whole, so all its tab labels are reported together without
        // telling which one is short of room.
        return bar->sizeHint().width() > bar->width() ? tabs.join(" | ") : QString();
    }
    // Other classes, such as tables, trees and plain line edits, count as showing their text
    // whole.
    return QString();
}

// The texts shown cut among the visible widgets of a page.
QStringList CutTexts(QWidget* page)
{
    QStringList cut;
    // Widgets on a tab that is not current are not visible to the window and are skipped, so the
    // caller must make a page current before asking for its cut texts.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page->window()))
            continue;
        const QString text = CutText(w);
        if (!text.isEmpty())
            cut << QString("%1 \"%2\"").arg(w->objectName(), text);
    }
    return cut;
}

// A duration as shown with its digits taken out: "00d 00h05m00s" gives "d hms".
QString DurationForm(const QString& shown)
{
    return QString(shown).remove(QRegularExpression("[0-9]"));
}

} // namespace

// Each test installs its translators first, then builds the window, so that the widgets are
// created with the translated texts. The tests then move the application on by calling its timer
// slots themselves. The window is shared through m_window and exists only between MakeWindow and
// cleanup.
class TestLanguagePages : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // The application keeps only a pointer to an installed translator, so both are members that
    // outlast the test function; cleanup removes them before the next row loads another language
    // into them.
    QTranslator m_program;
    QTranslator m_qt;

    // Valid only after MakeWindow, since the pointer is null before it and after cleanup.
    Ui::MainWindow* Form() const { return m_window->ui; }
    // The slot is called by name, so a renamed slot fails here at run time, not when compiling. A
    // failed QVERIFY in a helper marks the test as failed but returns only from the helper.
    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_window->m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }

    // To be called before MakeWindow. The second translator covers Qt's own texts and, being
    // installed last, is searched first. English, index 3, is not passed here by the tests.
    void UseLanguage(int index)
    {
        QVERIFY(m_program.load(TranslationFileForLanguage(index)));
        QCoreApplication::installTranslator(&m_program);
        QVERIFY(m_qt.load(QtTranslationForLanguage(index)));
        QCoreApplication::installTranslator(&m_qt);
    }

    void MakeWindow(int language)
    {
        // The settings are stored and the local folder emptied before the window is made, so its
        // constructor runs with this row's language and without files left by an earlier row.
        StoreWindowSettings({{"language", language}, {"dataStatus", 0x8F}, {"flagItalianTimeZone", true}});
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        StopWindowTimers(*m_window);
        // A plain assignment, so bit 14 (16384) is the only one left set and whatever the stored
        // settings gave is dropped.
        m_window->m_app->m_settings.automtion = 1 << 14;
        m_window->resize(1280, 800);
    }

    // The English texts shown while the page is current, with the dock beside it.
    QStringList EnglishOnPage(QWidget* page, const QSet<QString>& translated)
    {
        // The order matters: the page becomes current, the tick refreshes it, and the pending
        // events are delivered before any text is read.
        Form()->m_tabWidget->setCurrentWidget(page);
        WindowTick();
        QCoreApplication::processEvents();
        QStringList english;
        // The search starts at the window, so it takes in the dock and an open menu as well as the
        // page. isVisibleTo is used because the main window itself need not be shown; isVisible
        // would then reject its children.
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(m_window.get()))
                continue;
            for (const QString& shown : WidgetTexts(w)) {
                const QString text = EnglishIn(shown, translated);
                if (!text.isEmpty() && !english.contains(text))
                    english << text;
            }
        }
        return english;
    }

    void SavePictures(const QString& language)
    {
        const QString folder = qEnvironmentVariable("QUORV_LANGUAGE_SHOTS");
        if (folder.isEmpty())
            return;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        for (QWidget* page : {Form()->m_configure, Form()->m_graph, Form()->m_table, Form()->m_tabCalibration}) {
            Form()->m_tabWidget->setCurrentWidget(page);
            WindowTick();
            // Gives the page time to finish its layout and painting before it is grabbed.
            QTest::qWait(200);
            QVERIFY(m_window->grab().save(QString("%1/%2_%3.png").arg(folder, language, page->objectName())));
        }
        QString error;
        QVERIFY2(m_window->WriteTripReport(0, QString("%1/%2_report.pdf").arg(folder, language), &error),
                 qPrintable(error));
        m_window->hide();
    }

    // Every page of the Preferences dialog, with the pages an administrator may hide shown and a
    // zone of a long name; saved
    // as pictures too when QUORV_LANGUAGE_SHOTS names a folder.
    template <typename Look>
    void LookAtPreferences(const Look& look, int language)
    {
        // A reference, so these changes go into the window's own settings and stay there after the
        // dialog closes. They must be made before the dialog is built from them.
        AppSettings& settings = m_window->m_app->m_settings;
        settings.modeUAEnable = 1;
        settings.modeProfilesEnable = 1;
        settings.timeZone = "America/Argentina/ComodRivadavia"; // a long line of the zone's place
        CSettings preferences(m_window.get(), &settings, nullptr);
        preferences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preferences));
        const QString folder = qEnvironmentVariable("QUORV_LANGUAGE_SHOTS");
        QTabWidget* pages = preferences.ui->m_tabWidgetSettings;
        // The look receives the whole dialog, so a cut text outside the tab pages is reported once
        // for each page.
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            look("Preferences " + pages->widget(page)->objectName(), &preferences);
            // The file name starts with the language index here, for example "2_", while
            // SavePictures uses the short code, "de_".
            if (!folder.isEmpty())
                preferences.grab().save(QString("%1/%2_%3.png").arg(folder).arg(language).arg(pages->widget(page)->objectName()));
        }
        preferences.reject();
    }

private slots:
    // Clears any value set outside the test or left by an earlier one.
    void init() { qunsetenv("QUORV_DRIVES"); }
    void cleanup()
    {
        // The window goes first, so no live widget is told of a language change when the
        // translators are removed. Removing a translator that was not installed, as in the English
        // row, does nothing.
        m_window.reset();
        QCoreApplication::removeTranslator(&m_program);
        QCoreApplication::removeTranslator(&m_qt);
    }

    void mainPagesShowNoEnglish_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("language");
        // The index selects the translation to install and the code names the .ts file to compare
        // with, so each pair must belong together. Index 3 is absent because it is English.
        const QList<QPair<int, const char*>> languages{{0, "cn"}, {1, "dk"}, {2, "de"},  {4, "fr"},
                                                        {5, "nl"}, {6, "it"}, {7, "pl"},  {8, "pt"},
                                                        {9, "jp"}, {10, "es"}, {11, "vn"}};
        for (const auto& [index, language] : languages)
            QTest::newRow(language) << index << QString(language);
    }

    void mainPagesShowNoEnglish()
    {
        QFETCH(int, index);
        QFETCH(QString, language);
        const QSet<QString> translated = TranslatedSources(language);
        // Without this check a missing or empty .ts file would let the test pass with nothing
        // compared.
        QVERIFY(!translated.isEmpty());
        UseLanguage(index);
        LoggerDouble logger;
        logger.WriteDataFile(StoppedLogger());
        MakeWindow(index);
        QTabWidget* tabs = Form()->m_tabWidget;
        for (QWidget* page : {Form()->m_tabCalibration, Form()->m_tabUserAdmin}) {
            if (tabs->indexOf(page) < 0)
                tabs->addTab(page, page->objectName());
        }
        if (tabs->indexOf(Form()->m_tabCalibration) < 0)
            tabs->addTab(Form()->m_tabCalibration, QCoreApplication::translate("MainWindow", "Calibration"));
        // The core takes in the logger on its tick, and the window then shows what the core holds,
        // so the ticks go in this order.
        CoreTick();
        WindowTick();
        QCOMPARE(m_window->m_app->m_loggers.size(), 1);

        // The graph's own menu, open over the graph page.
        emit Form()->m_widgetGraph->customContextMenuRequested(QPoint(200, 200));
        // The menu must still be open after the signal returns, so its handler may not run it
        // modally. It stays open while the pages are read, which is how its actions come to be
        // checked; if it were closed, they would be skipped without notice.
        bool menuShown = false;
        for (const QMenu* menu : m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            menuShown = menuShown || menu->isVisible();
        QVERIFY(menuShown);
        // Faults are gathered over all four pages and judged at the end, so one run reports them
        // all and the pictures are saved for a failing language too.
        QStringList faults;
        for (QWidget* page : {Form()->m_configure, Form()->m_graph, Form()->m_table, Form()->m_tabCalibration}) {
            const QStringList english = EnglishOnPage(page, translated);
            if (!english.isEmpty())
                faults << page->objectName() + ": " + english.join(" | ");
        }
        SavePictures(language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void pagesShowWholeTexts_data()
    {
        QTest::addColumn<int>("index");
        // A name's position is its language index, so the order must match the pairs in
        // mainPagesShowNoEnglish_data, and the loop's 12 must match the length of the array.
        const char* const names[] = {"cn", "dk", "de", "en", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"};
        for (int index = 0; index < 12; ++index)
            QTest::newRow(names[index]) << index;
    }

    // In a 1280 x 800 window beside the dock, the Configure page of each family (every alarm page),
    // the Calibration tab (every page), the User / Admin tab and the Preferences dialog (every
    // page) show every label, button, box and tab whole; the duration editors show their durations in the form of the longest recording
    // beside them.
    void pagesShowWholeTexts()
    {
        QFETCH(int, index);
        // Index 3 is English, the language of the source texts, so no translator is installed.
        if (index != 3)
            UseLanguage(index);
        // Held by pointer, so the doubles stay in place when the vector grows and remain until the
        // test function ends.
        std::vector<std::unique_ptr<LoggerDouble>> loggers;
        for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
            const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(family.type, kStart, 20);
            loggers.push_back(std::make_unique<LoggerDouble>(recording.label));
            loggers.back()->WriteDataFile(recording.file);
        }
        MakeWindow(index);
        for (size_t tick = 0; tick < loggers.size(); ++tick)
            CoreTick(); // a logger a tick
        QCOMPARE(m_window->m_app->m_loggers.size(), qsizetype(loggers.size()));
        // This record is built by hand, with no logger double behind it. It is added after the
        // count has been compared with the doubles, and no core tick follows it in this test.
        LoggerRecord q8;
        q8.m_type = DeviceTypeQ8;
        Q8Config block{};
        block.channels = 0xFF;
        CQ8::SetBlock(q8, block);
        m_window->m_app->m_loggers.append(q8);
        QTabWidget* tabs = Form()->m_tabWidget;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Set again because showing the window may have changed its size, and the cut texts depend
        // on it.
        m_window->resize(1280, 800);

        QStringList faults;
        const auto look = [&](const QString& where, QWidget* page) {
            // The page is laid out, fitted to its texts and laid out again.
            QStringList cuts;
            // Measures up to ten times, 20 ms apart, and stops at the first result without cuts.
            // Only texts still cut at the tenth measurement become faults, so a layout that
            // settles late is not reported.
            for (int wait = 0; wait < 10 && !(cuts = CutTexts(page)).isEmpty(); ++wait)
                QTest::qWait(20);
            for (const QString& cut : cuts)
                faults << where + ": " + cut;
        };
        tabs->setCurrentWidget(Form()->m_configure);
        for (int logger = 0; logger < m_window->m_app->m_loggers.size(); ++logger) {
            LoggerRecord& record = m_window->m_app->m_loggers[logger];
            m_window->m_app->m_current = logger;
            // The Q8 record is written to the form directly through its own tab class, while the
            // others go through RefreshControls, which relies on m_current set just above.
            if (record.m_type == DeviceTypeQ8)
                Cq8ConfigTab().ConfigToUi(Form(), record);
            else
                m_window->RefreshControls();
            // The name only labels the faults; "q8" stays when no family of the doubles has the
            // record's type.
            QString family = "q8";
            for (const LoggerDouble::Family& f : LoggerDouble::Families()) {
                if (f.type == record.m_type)
                    family = f.name;
            }
            // Each alarm page is made current in turn because the widgets of the others would be
            // skipped as not visible.
            for (QWidget* alarms : {Form()->m_tabIntTemp, Form()->m_tabIntHum, Form()->m_tabExtTemp}) {
                Form()->m_tabWidgetAlarm->setCurrentWidget(alarms);
                look(family + " " + alarms->objectName(), Form()->m_configure);
            }
            // Digits are dropped so that only the form is compared, and the maximum may have words
            // around it: "Max 12d 00h05m00s" becomes "Max d hms", which contains the editor's "d
            // hms". An empty maximum is not compared.
            const QString maximum = Form()->m_labelConfDurationMax->text();
            const QString form = DurationForm(Form()->m_dateTimeEditConfInterval->text());
            if (!maximum.isEmpty() && !DurationForm(maximum).contains(form))
                faults << family + ": " + Form()->m_dateTimeEditConfInterval->text() + " beside " + maximum;
        }
        for (QWidget* page : {Form()->m_tabCalibration, Form()->m_tabUserAdmin}) {
            tabs->setCurrentWidget(page);
            look(page->objectName(), page);
        }
        // The loop above leaves the User / Admin tab current, so Calibration is selected again;
        // otherwise its inner pages would count as hidden and show no faults.
        tabs->setCurrentWidget(Form()->m_tabCalibration);
        QTabWidget* calibration = Form()->m_tabWidgetCalibration;
        for (int page = 0; page < calibration->count(); ++page) {
            calibration->setCurrentIndex(page);
            look(calibration->widget(page)->objectName(), Form()->m_tabCalibration);
        }
        // Comes last because it changes the window's settings.
        LookAtPreferences(look, index);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The stopped logger's button offers a restart: configuring then reads the logger again five
    // seconds later, whatever the button's text says in the language.
    void restartIsTakenByRoleNotText()
    {
        UseLanguage(2);
        LoggerDouble logger;
        logger.WriteDataFile(StoppedLogger());
        MakeWindow(2);
        CoreTick();
        WindowTick();
        // The two checks together prove that the button carries a translated text. If the
        // translation were missing, the first would still hold with "Restart" on both sides, and
        // the rest would show nothing about the language.
        QCOMPARE(Form()->m_pushButtonStartStopLogger->text(), QCoreApplication::translate("MainWindow", "Restart"));
        QVERIFY(Form()->m_pushButtonStartStopLogger->text() != QLatin1String("Restart"));
        // Zeroed so that the 5 found below can only come from the configure slot.
        m_window->m_app->m_reloadCountdown = 0;
        // Must exist before the slot runs, since a modal question would otherwise hold the call.
        // The slot runs within invokeMethod, so the countdown can be read right after it, with no
        // tick in between.
        ModalAnswerer answers(QMessageBox::Yes);
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_pushButtonConfigureLogger_clicked"));
        QCOMPARE(m_window->m_app->m_reloadCountdown, 5);
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so its moc file is included below, inside
// the same namespace.
QUORV_TEST_WIDGETS_MAIN(TestLanguagePages)
#include "tst_languagepages.moc"
} // namespace QUORV_TEST_UNIT
