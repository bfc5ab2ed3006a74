// The Configure tab's alarm pages as the user goes from one logger to another, through the real
// window, offscreen, against logger doubles of every family: whatever page the previous logger
// showed, the page shown is the one its tab names, enabled, with the selected logger's levels,
// and an edit there reaches that logger's channel of that name.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "devices/orik/corik.h"
#include "devices/q7lcd/cq7lcd.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/q7mu/cq7mu.h"
#include "devices/q7mu/q7mudecode.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "uafixture.h"

#include <QDoubleSpinBox>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
constexpr quint16 kDoubleCheckOff = 1 << 14;
// The High level of each channel, distinct so that a page tells whose levels it holds.
constexpr int kFirstHigh = 31;
constexpr int kHumidityHigh = 71;
constexpr int kSecondProbeHigh = 41;

// An alarm page as its model shows it: the tab's title, the page, its widgets' channel code,
// and the sector channel it edits (the model's first, or its second: humidity or another probe).
struct Page
{
    QString tab;
    QString page;
    QString code;
    bool second;
};

struct Model
{
    QString label; // of its drive
    QByteArray file;
    QList<Page> pages; // those it enables
    bool twoChannels;
    // The titles of the tabs it shows, enabled or greyed, in their order.
    QStringList titles = {"Int. Temp.", "Int. Hum.", "Ext. Temp."};
};

const Page kIntTemp{"Int. Temp.", "m_tabIntTemp", "IT", false};
const Page kIntHum{"Int. Hum.", "m_tabIntHum", "IH", true};

// A channel's levels around its High, High and Low enabled.
void SetLevels(AlarmChannel& channel, int high)
{
    const int levels[AlarmLevelCount] = {high + 10, high, high - 20, high - 30};
    for (int level = 0; level < AlarmLevelCount; ++level)
        channel.alarm[size_t(level)] = qint16(levels[level] * 100);
    channel.alarmEnable = quint8((channel.alarmEnable & 0xF0) | (1 << LevelH) | (1 << LevelL));
}

Model Q7LcdModel()
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
    sector.serial.SetText("LS9A000001");
    SetLevels(sector.intTemp, kFirstHigh);
    const QList<quint16> words{LoggerDouble::Word14(20), LoggerDouble::Word14(21), LoggerDouble::Word14(22)};
    return {"q7Lcd", LoggerDouble::DataFile(sector, words), {kIntTemp}, false};
}

Model Q7LcdMuModel(const QString& model, quint8 channels)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 3);
    sector.strDeviceSerial.SetText("LM9B00000" + QString::number(channels));
    SetLevels(sector.intTemp, kFirstHigh);
    SetLevels(sector.intHum, kHumidityHigh);
    const bool humidity = sector.WordsPerRecord() == 2;
    QList<quint16> words;
    for (int r = 0; r < 3; ++r) {
        words << LoggerDouble::Word14(20.0 + r);
        if (humidity)
            words << LoggerDouble::HumidityWord(60.0 + r);
    }
    return {"q7LcdMu", LoggerDouble::DataFileMu(sector, words),
            humidity ? QList<Page>{kIntTemp, kIntHum} : QList<Page>{kIntTemp}, humidity};
}

// "q7HT": its external probe on the first page, its ambient probe as the second channel.
Model Q7MuModel(const QString& model)
{
    const bool ht = model == QLatin1String("q7HT");
    Q7MuConfig sector = ht ? LoggerDouble::Q7MuHtRecordingSector(kStart, 60, 3, true)
                           : LoggerDouble::Q7MuRecordingSector(model, kStart, 60, 3);
    sector.serial.SetText(ht ? "1M9A000003" : "1M9A00000" + QString::number(model.size()));
    SetLevels(sector.intTemp, kFirstHigh);
    SetLevels(sector.intHum, ht ? kSecondProbeHigh : kHumidityHigh);
    // 20.00 in every word: a temperature of any of its formats, or a humidity.
    const Q7MuLayout layout = LayoutOf(sector);
    const QList<quint16> words(3 * layout.wordsPerSample, LoggerDouble::HumidityWord(20.0));
    sector.recordCount = quint16(words.size());
    QList<Page> pages{kIntTemp};
    if (ht)
        pages = {{"Ext. Temp.", "m_tabIntTemp", "IT", false}, {"Ambient Temp.", "m_tabExtTemp", "ET", true}};
    else if (layout.wordsPerSample == 2)
        pages.append(kIntHum);
    Model shown{ht ? "q7HT" : "q7Mu", LoggerDouble::Q7MuDataFile(sector, words), pages, layout.wordsPerSample == 2};
    if (ht)
        shown.titles = {"Ext. Temp.", "Ambient Temp."};
    return shown;
}

// The box logger with its external probe, whose page it keeps disabled.
Model ORikModel()
{
    ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 3);
    SetLevels(sector.intTemp, kFirstHigh);
    SetLevels(sector.extTemp, kSecondProbeHigh);
    QList<std::pair<quint16, quint16>> records;
    for (int r = 0; r < 3; ++r)
        records.append({LoggerDouble::Word14(4.0 + r), LoggerDouble::Word14(-18.0 - r)});
    return {"oRik", LoggerDouble::ORikDataFile(sector, records), {kIntTemp}, true};
}

Model ModelNamed(const QString& name)
{
    if (name == QLatin1String("q7Lcd"))
        return Q7LcdModel();
    if (name == QLatin1String("q7LcdMu"))
        return Q7LcdMuModel(name, 1 << Q7LcdMuBit::IntTempChannel);
    if (name == QLatin1String("q7LcdMuH"))
        return Q7LcdMuModel(name, 1 << Q7LcdMuBit::HumidityChannel);
    if (name == QLatin1String("oRik"))
        return ORikModel();
    return Q7MuModel(name);
}

const QStringList kModels{"q7Lcd", "q7LcdMu", "q7LcdMuH", "q7Mu", "q7MuH", "q7HT", "oRik"};

// The sector channel behind a record's first or second alarm channel.
AlarmChannel& Channel(LoggerRecord& record, bool second)
{
    if (record.m_q7LcdMu)
        return second ? record.m_q7LcdMu->Quorv.intHum : record.m_q7LcdMu->Quorv.intTemp;
    if (record.m_q7Mu)
        return second ? record.m_q7Mu->Quorv.intHum : record.m_q7Mu->Quorv.intTemp;
    if (record.m_oRik)
        return second ? record.m_oRik->Quorv.extTemp : record.m_oRik->Quorv.intTemp;
    return record.m_q7Lcd->Quorv.intTemp;
}

} // namespace

class TstAlarmPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;

    QTabWidget* Tabs() const { return ui->m_tabWidgetAlarm; }

    void Plug(LoggerDouble& logger, const Model& model)
    {
        logger.WriteDataFile(model.file);
        logger.WritePdf(kStart);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_window->RefreshControls();
    }

    // Another logger of any family beside it, through its data file: a plugged one of the same
    // family would wait for the first to go.
    void Open(const QTemporaryDir& folder, const Model& model)
    {
        const QString path = folder.filePath("LOGGER.QRV");
        QVERIFY(QuorvTest::WriteTestFile(path, model.file));
        m_window->OpenFiles({path});
        QCOMPARE(m_app->m_loggers.size(), 2);
        m_window->RefreshControls();
    }

    void Select(int row)
    {
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(row));
        QCOMPARE(m_app->m_current, row);
    }

    // The page the tab bar names is the page shown, one of the model's, enabled, with the
    // record's levels; the model's pages are the tabs enabled, and a greyed tab keeps the title
    // of its own page, not one the previous logger gave it.
    void CheckShown(const Model& model, const Page** shownPage)
    {
        QTabWidget* tabs = Tabs();
        QStringList enabled, titles;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabEnabled(i) && tabs->isTabVisible(i))
                enabled << tabs->tabText(i);
            if (tabs->isTabVisible(i))
                titles << tabs->tabText(i);
        }
        QStringList expected;
        for (const Page& page : model.pages)
            expected << page.tab;
        QCOMPARE(enabled.join(" | "), expected.join(" | "));
        QCOMPARE(titles.join(" | "), model.titles.join(" | "));
        QWidget* shown = tabs->currentWidget();
        QCOMPARE(shown->objectName(), tabs->widget(tabs->currentIndex())->objectName());
        const auto page = std::find_if(model.pages.begin(), model.pages.end(),
                                       [shown](const Page& p) { return p.page == shown->objectName(); });
        QVERIFY2(page != model.pages.end(), qPrintable(shown->objectName()));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), page->tab);
        QVERIFY(shown->isEnabled());
        auto* high = shown->findChild<QDoubleSpinBox*>("m_spinBoxConfAlarm_" + page->code + "_H");
        QVERIFY(high);
        LoggerRecord& record = m_app->m_loggers[m_app->m_current];
        QCOMPARE(high->value(), Channel(record, page->second).alarm[LevelH] / 100.0);
        *shownPage = &*page;
    }

    // The record of the row selected, a page of it chosen when one is named, and what it shows
    // checked; false on a failure.
    bool Show(int row, const Model& model, const Page** shown, const QString& chosen = {})
    {
        Select(row);
        if (QTest::currentTestFailed())
            return false;
        if (!chosen.isEmpty())
            Tabs()->setCurrentWidget(m_window->findChild<QWidget*>(chosen));
        CheckShown(model, shown);
        return !QTest::currentTestFailed();
    }

    // A High typed on the page shown goes into the channel its tab names, and only there.
    void EditShownHigh(const Model& model, const Page& page)
    {
        auto* high = Tabs()->currentWidget()->findChild<QDoubleSpinBox*>("m_spinBoxConfAlarm_" + page.code + "_H");
        LoggerRecord& record = m_app->m_loggers[m_app->m_current];
        const int otherBefore = Channel(record, !page.second).alarm[LevelH];
        const double typed = high->value() - 3;
        high->setValue(typed);
        emit high->editingFinished();
        QCOMPARE(int(Channel(record, page.second).alarm[LevelH]), int(typed * 100));
        if (model.twoChannels)
            QCOMPARE(int(Channel(record, !page.second).alarm[LevelH]), otherBefore);
    }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = kDoubleCheckOff;
        m_app->m_settings.modeUAEnable = 0;
        m_app->m_settings.modeCelsius = true;
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
    }
    void cleanup() { m_window.reset(); }

    void pageFollowsTheSelectedLogger_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        for (const QString& first : kModels) {
            for (const QString& then : kModels) {
                if (first != then)
                    QTest::addRow("%s, then %s", qPrintable(first), qPrintable(then)) << first << then;
            }
        }
    }
    // Each page of the first logger chosen, the other logger selected and the first again: each
    // time the page shown is the one its tab names, and the first logger's page takes an edit
    // into the channel it names. The first logger's last page is still chosen when the other
    // logger's file is opened.
    void pageFollowsTheSelectedLogger()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        const Model a = ModelNamed(first);
        const Model b = ModelNamed(then);
        const Page* shown = nullptr;
        LoggerDouble loggerA(a.label);
        Plug(loggerA, a);
        QVERIFY(Show(0, a, &shown, a.pages.last().page));
        QTemporaryDir folder;
        Open(folder, b);
        QVERIFY(Show(1, b, &shown));
        for (const Page& page : a.pages) {
            QVERIFY(Show(0, a, &shown, page.page));
            QCOMPARE(shown->tab, page.tab);
            QVERIFY(Show(1, b, &shown));
            QVERIFY(Show(0, a, &shown));
            EditShownHigh(a, *shown);
        }
    }
};

QUORV_TEST_WIDGETS_MAIN(TstAlarmPages)
#include "tst_alarmpages.moc"
} // namespace QUORV_TEST_UNIT
