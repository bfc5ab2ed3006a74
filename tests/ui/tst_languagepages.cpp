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
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "uafixture.h"

#include <QAbstractButton>
#include <QComboBox>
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

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// A stopped q7Lcd with a day of readings, High and Low alarms on.
QByteArray StoppedLogger()
{
    QList<double> celsius;
    for (int i = 0; i < 240; ++i)
        celsius << 13.0 + 14.0 * std::sin(i / 12.0);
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
    QFile file(QUORV_TS_DIR "/QuorvManager_" + language + ".ts");
    QSet<QString> sources;
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!translation.isEmpty() && translation != source)
                sources.insert(QString(source).remove('&').trimmed());
        }
    }
    return sources;
}

// Every text a widget shows.
QStringList WidgetTexts(QWidget* w)
{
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
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            for (int c = 0; c < tree->columnCount(); ++c)
                texts << (*it)->text(c);
        }
    } else if (auto* view = qobject_cast<QTableView*>(w); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < qMin(model->rowCount(), 80); ++r) {
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->index(r, c).data().toString();
        }
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
        for (const QAction* action : menu->actions())
            texts << action->text();
    } else if (auto* plot = qobject_cast<QCustomPlot*>(w)) {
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
    const QString text = QString(shown).remove('&').trimmed();
    if (translated.contains(text))
        return text;
    const qsizetype colon = text.indexOf(':');
    if (colon > 0 && translated.contains(text.left(colon + 1)))
        return text.left(colon + 1);
    return QString();
}

} // namespace

class TestLanguagePages : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QTranslator m_program;
    QTranslator m_qt;

    Ui::MainWindow* Form() const { return m_window->ui; }
    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_window->m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }

    void UseLanguage(int index)
    {
        QVERIFY(m_program.load(TranslationFileForLanguage(index)));
        QCoreApplication::installTranslator(&m_program);
        QVERIFY(m_qt.load(QtTranslationForLanguage(index)));
        QCoreApplication::installTranslator(&m_qt);
    }

    void MakeWindow(int language)
    {
        StoreWindowSettings({{"language", language}, {"dataStatus", 0x8F}, {"flagItalianTimeZone", true}});
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        StopWindowTimers(*m_window);
        m_window->m_app->m_settings.automtion = 1 << 14;
        m_window->resize(1280, 800);
    }

    // The English texts shown while the page is current, with the dock beside it.
    QStringList EnglishOnPage(QWidget* page, const QSet<QString>& translated)
    {
        Form()->m_tabWidget->setCurrentWidget(page);
        WindowTick();
        QCoreApplication::processEvents();
        QStringList english;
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
            QTest::qWait(200);
            QVERIFY(m_window->grab().save(QString("%1/%2_%3.png").arg(folder, language, page->objectName())));
        }
        QString error;
        QVERIFY2(m_window->WriteTripReport(0, QString("%1/%2_report.pdf").arg(folder, language), &error),
                 qPrintable(error));
        m_window->hide();
    }

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }
    void cleanup()
    {
        m_window.reset();
        QCoreApplication::removeTranslator(&m_program);
        QCoreApplication::removeTranslator(&m_qt);
    }

    void mainPagesShowNoEnglish_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("language");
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
        QVERIFY(!translated.isEmpty());
        UseLanguage(index);
        LoggerDouble logger;
        logger.WriteDataFile(StoppedLogger());
        MakeWindow(index);
        QTabWidget* tabs = Form()->m_tabWidget;
        if (tabs->indexOf(Form()->m_tabCalibration) < 0)
            tabs->addTab(Form()->m_tabCalibration, QCoreApplication::translate("MainWindow", "Calibration"));
        CoreTick();
        WindowTick();
        QCOMPARE(m_window->m_app->m_loggers.size(), 1);

        // The graph's own menu, open over the graph page.
        emit Form()->m_widgetGraph->customContextMenuRequested(QPoint(200, 200));
        bool menuShown = false;
        for (const QMenu* menu : m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            menuShown = menuShown || menu->isVisible();
        QVERIFY(menuShown);
        QStringList faults;
        for (QWidget* page : {Form()->m_configure, Form()->m_graph, Form()->m_table, Form()->m_tabCalibration}) {
            const QStringList english = EnglishOnPage(page, translated);
            if (!english.isEmpty())
                faults << page->objectName() + ": " + english.join(" | ");
        }
        SavePictures(language);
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
        QCOMPARE(Form()->m_pushButtonStartStopLogger->text(), QCoreApplication::translate("MainWindow", "Restart"));
        QVERIFY(Form()->m_pushButtonStartStopLogger->text() != QLatin1String("Restart"));
        m_window->m_app->m_reloadCountdown = 0;
        ModalAnswerer answers(QMessageBox::Yes);
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_pushButtonConfigureLogger_clicked"));
        QCOMPARE(m_window->m_app->m_reloadCountdown, 5);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestLanguagePages)
#include "tst_languagepages.moc"
