// The Graph page of the real window, offscreen, with the logger test double: a plugged q7Lcd
// logger drawn in the tick that shows it, its curve found in the widget's pixels; overlays,
// several records, °C and °F; zoom changing the callouts and the statistics table; the add /
// edit text bar saving only files of this computer, and a text or an annotation on a damaged saved
// file kept when it is saved; the JPEG and clipboard pictures; the context menu and the read-out
// under the mouse.
//
// Pictures for looking at the page: QUORV_FORM_SHOTS=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a
// -s "-screen 0 1920x1200x24" build/test/tests/ui/tst_graphpage savePictures
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "eventcounter.h"
#include "modalanswerer.h"

#include "app/cmainapp.h"
#include "dataview/cplot.h"
#include "devices/driverdispatch.h"
#include "devices/orik/corik.h"
#include "devices/q7lcd/cq7lcd.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/q7mu/cq7mu.h"
#include "devices/sectorbytes.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"

#include <QClipboard>
#include <QImageReader>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cmath>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0));
constexpr quint32 kInterval = 60;

// Temperatures of the plugged logger: a slow wave between 2 and 8 °C.
QList<double> Wave(int count, double offset = 0.0)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << std::round((5.0 + 3.0 * std::sin(i / 9.0) + offset) * 100.0) / 100.0;
    return values;
}

QList<quint16> Words(const QList<double>& celsius)
{
    QList<quint16> words;
    for (double c : celsius)
        words << LoggerDouble::Word14(c);
    return words;
}

// The recording's figures go into the sector as a logger keeps them, in hundredths.
QByteArray LoggerFile(Q7LcdConfig sector, const QList<double>& celsius)
{
    double sum = 0.0;
    for (double c : celsius)
        sum += c;
    const auto hundredths = [](double c) { return qint16(std::lround(c * 100.0)); };
    sector.intTemp.minValue = hundredths(*std::min_element(celsius.begin(), celsius.end()));
    sector.intTemp.maxValue = hundredths(*std::max_element(celsius.begin(), celsius.end()));
    sector.intTemp.avgValue = hundredths(sum / celsius.size());
    return LoggerDouble::DataFile(sector, Words(celsius));
}

Q7LcdConfig GraphSector(int count, const QString& serial = "LS9A123456", const QString& description = "Cold room")
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, kInterval, quint16(count));
    sector.serial.SetText(serial);
    sector.description.SetText(description);
    sector.status[0] = 0x01;
    return sector;
}

// A colour within a few steps of the wanted one somewhere in a 9 x 9 square around the point.
bool ColourNear(const QImage& image, const QPointF& at, const QColor& wanted)
{
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const QPoint p(int(at.x()) + dx, int(at.y()) + dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green())
                    + std::abs(c.blue() - wanted.blue()) < 30)
                return true;
        }
    }
    return false;
}

// Thresholds EH, H, L, EL of 10, 8, 3 and 1 °C, and bookmarks at the given samples.
void SetAlarmsAndBookmarks(Q7LcdConfig& sector, quint8 enable, const QList<quint16>& bookmarks)
{
    const qint16 levels[] = {1000, 800, 300, 100};
    for (int level = 0; level < 4; ++level)
        sector.intTemp.alarm[size_t(level)] = levels[level];
    sector.intTemp.alarmEnable = quint8(0x80 | enable);
    sector.bookmarkCount = quint8(bookmarks.size());
    for (int i = 0; i < bookmarks.size(); ++i)
        sector.bookmarks[size_t(i)] = bookmarks[i];
}

bool IsWhite(const QColor& c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

QStringList CellTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

} // namespace

class TestGraphPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    QTemporaryDir m_files;

    // A window shown on the Graph page, its timers run only when a test invokes them; the
    // settings of a first start, with changes.
    void MakeWindow(const std::function<void(AppSettings&)>& change = {}, bool onGraphPage = true)
    {
        QSettings("Quorv", "QuorvManagerAdmin").clear();
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = 1 << 14;
        if (change)
            change(m_app->m_settings);
        Form()->m_tabWidget->setCurrentWidget(onGraphPage ? Form()->m_graph : Form()->m_configure);
        // Wider than the window's least width: the statistics table filling beside the graph
        // must not narrow the graph between two mouse moves.
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    Ui::MainWindow* Form() const { return m_window->ui; }
    QCustomPlot* Graph() const { return m_window->ui->m_widgetGraph; }
    QImage Picture() const { return Graph()->grab().toImage(); }
    QPointF PixelOf(double key, double value) const
    {
        return QPointF(Graph()->xAxis->coordToPixel(key), Graph()->yAxis->coordToPixel(value));
    }
    // The window with a q7Lcd logger "LS1" plugged: its data file's bytes as the drive holds them.
    QByteArray PlugLoggerLS1(LoggerDouble& logger)
    {
        const QByteArray driveBytes = LoggerFile(GraphSector(60, "LS1", "Plugged"), Wave(60));
        logger.WriteDataFile(driveBytes);
        MakeWindow([](AppSettings& s) { s.showTitle = true; });
        CoreTick();
        WindowTick();
        return driveBytes;
    }
    // A data file of this computer opened through the q7Lcd driver, as File > Open does.
    LoggerRecord OpenedFile(const QString& name, const Q7LcdConfig& sector, const QList<double>& celsius)
    {
        const QString path = m_files.filePath(name);
        if (!QuorvTest::WriteTestFile(path, LoggerFile(sector, celsius)))
            return {};
        auto* driver = new Cq7Lcd(m_app, m_app->m_settings);
        LoggerRecord record;
        if (!driver->ReadSavedFile(path, true))
            return record;
        driver->FillRecord(record);
        driver->DecodeData(record, true);
        record.m_q7Lcd = driver;
        record.m_connected = 0;
        record.m_fromFile = 1;
        record.m_dataPath = path;
        return record;
    }
    // Every record selected at once, as a Ctrl + click on each would leave it.
    void SelectAll()
    {
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        {
            const QSignalBlocker quiet(tree);
            tree->clearSelection();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                tree->topLevelItem(i)->setSelected(true);
        }
        m_window->TreeSelectionChanged();
        QCOMPARE(m_app->m_selection.size(), m_app->m_loggers.size());
    }
    void Zoom(double from, double to)
    {
        Graph()->xAxis->setRange(from, to);
        Graph()->replot();
        WindowTick();
    }
    // The entry of the graph's right-click menu with this text, chosen.
    void ChooseFromGraphMenu(const QString& text)
    {
        emit Graph()->customContextMenuRequested(QPoint(200, 200));
        const QList<QMenu*> menus = m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(!menus.isEmpty());
        const QList<QAction*> actions = menus.last()->actions();
        const auto entry = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == text; });
        QVERIFY(entry != actions.end());
        (*entry)->trigger();
        menus.last()->close();
    }
    QString AverageCallout() const
    {
        const auto* label = qobject_cast<QCPItemText*>(m_window->m_plot->m_statItems[CPlot::AvgLabel]);
        return label ? label->text() : QString();
    }
    // Nothing of a recording on the graph: no curve, no callout, bare axes, and the statistics
    // table with these rows only.
    void ShowsNoRecording(const QList<QStringList>& tableRows)
    {
        QCOMPARE(Graph()->graphCount(), 0);
        QVERIFY(!m_window->m_plot || !m_window->m_plot->m_statItems[CPlot::AvgLabel]);
        for (QCPAxis* axis : {Graph()->xAxis, Graph()->yAxis}) {
            QCOMPARE(axis->label(), QString());
            QVERIFY(!axis->ticker().dynamicCast<QCPAxisTickerDateTime>());
        }
        QTableWidget* table = Form()->m_tableWidgetMultiStat;
        QCOMPARE(table->rowCount(), tableRows.size());
        for (int row = 0; row < tableRows.size(); ++row)
            QCOMPARE(CellTexts(table, row), tableRows[row]);
    }

private slots:
    void cleanup()
    {
        m_window.reset();
        qunsetenv("QUORV_DRIVES");
    }

    void pluggedLoggerIsDrawnInTheSameTick_data();
    void pluggedLoggerIsDrawnInTheSameTick();
    void startPageDrawsTheGraphOnce_data();
    void startPageDrawsTheGraphOnce();
    void reassessmentWindowMasksTheRest();
    void q7MuSecondChannel_data();
    void q7MuSecondChannel();
    void severalRecordsInPaletteOrder();
    void channelTickRedraws();
    void zoomChangesCalloutsAndTable();
    void calloutsNameTheDayAndClearTheLegend_data();
    void calloutsNameTheDayAndClearTheLegend();
    void mouseMovesRefillTheTableOnlyWhenItChanged();
    void aRecordsPictureKeepsTheTabsStatistics();
    void averageAfterSwitchingStatisticsOn_data();
    void averageAfterSwitchingStatisticsOn();
    void unpluggingTheOnlyLoggerLeavesNothing();
    void emptyLoggerAfterAHumidityLogger();
    void configuredLoggerAfterItsSavedFile();
    void addEditTextSavesOnlyFilesOfThisComputer();
    void addEditTextKeepsOffAReassessedLoggersDrive();
    void addEditTextNeedsTheRightToSave();
    void textOnADamagedSavedFileIsSaved_data();
    void textOnADamagedSavedFileIsSaved();
    void jpegAndClipboardPictures();
    void contextMenu();
    void annotationTypedOnTheGraph();
    void legendDraggedNotAnnotated();
    void savePictures();
    void saveFamilyPictures();
};

void TestGraphPage::pluggedLoggerIsDrawnInTheSameTick_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<quint8>("alarmEnable");
    QTest::addColumn<int>("bookmarks");
    QTest::newRow("°C") << true << quint8(0) << 0;
    QTest::newRow("°F") << false << quint8(0) << 0;
    QTest::newRow("alarm levels H and L") << true << quint8(0x06) << 0;
    QTest::newRow("alarm levels, °F") << false << quint8(0x0F) << 0;
    QTest::newRow("bookmarks") << true << quint8(0) << 3;
}

// The record appears in the core's tick; the window's next tick shows it in the tree and draws
// it: the curve where its samples lie, the axes fitted, the legend named, the overlays placed.
void TestGraphPage::pluggedLoggerIsDrawnInTheSameTick()
{
    QFETCH(bool, celsius);
    QFETCH(quint8, alarmEnable);
    QFETCH(int, bookmarks);
    const QList<double> temps = Wave(240);
    Q7LcdConfig sector = GraphSector(240);
    SetAlarmsAndBookmarks(sector, alarmEnable, QList<quint16>{30, 120, 200}.mid(0, bookmarks));
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(sector, temps));
    MakeWindow([&](AppSettings& s) { s.modeCelsius = celsius; });

    CoreTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(Graph()->graphCount(), 0);
    WindowTick();
    QVERIFY(m_window->m_plot);
    QCOMPARE(Graph()->graphCount(), 1);
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 1);

    const LoggerRecord& record = m_app->m_loggers[0];
    const QList<double>& t = record.m_times[0];
    QCOMPARE(Graph()->graph(0)->name(), celsius ? QString("Internal Temperature(°C)") : QString("Internal Temperature(°F)"));
    QCOMPARE(Graph()->xAxis->range().lower, t.first());
    QCOMPARE(Graph()->xAxis->range().upper, t.last());
    QVERIFY(qFuzzyCompare(Graph()->yAxis->range().upper, celsius ? 80.001 : 176.001));
    QCOMPARE(Graph()->yAxis->label(), celsius ? QString("Temperature (°C)") : QString("Temperature (°F)"));

    const QImage picture = Picture();
    const QColor curve = m_app->m_settings.curveColor;
    for (int i : {5, 60, 100, 150})
        QVERIFY2(ColourNear(picture, PixelOf(t[i], record.m_values[0][i]), curve), qPrintable(QString::number(i)));

    const AppSettings& s = m_app->m_settings;
    const std::array<std::pair<QColor, int>, 4> levels = {{{s.alarmHHColor, s.alarmWidthHH}, {s.alarmHColor, s.alarmWidthH},
                                                            {s.alarmLColor, s.alarmWidthL}, {s.alarmLLColor, s.alarmWidthLL}}};
    for (int level = 0; level < 4; ++level) {
        QCPItemLine* line = m_window->m_plot->m_alarmLines[size_t(level)];
        const bool enabled = alarmEnable & (1 << level);
        QCOMPARE(line != nullptr, enabled);
        if (!enabled)
            continue;
        const double threshold = qint16(sector.intTemp.alarm[size_t(level)]) / 100.0;
        QCOMPARE(line->start->coords().y(), celsius ? threshold : threshold * 9.0 / 5.0 + 32.0);
        QVERIFY(ColourNear(picture, PixelOf(t[20], line->start->coords().y()), levels[size_t(level)].first));
    }
    for (int i = 0; i < 8; ++i) {
        QCPItemLine* line = m_window->m_plot->m_bookmarkLines[size_t(i)];
        QCOMPARE(line != nullptr, i < bookmarks);
        if (line)
            QVERIFY(ColourNear(picture, PixelOf(t[quint16(sector.bookmarks[size_t(i)])], 30.0), Qt::red));
    }
}

void TestGraphPage::startPageDrawsTheGraphOnce_data()
{
    QTest::addColumn<bool>("graphShownBefore");
    QTest::addColumn<bool>("statistics");
    QTest::newRow("graph never shown") << false << false;
    QTest::newRow("graph shown before") << true << false;
    QTest::newRow("statistics and their table shown") << true << true;
}

// A logger plugged while the Configure page shows, the Graph page its start page: the page comes
// into view with the recording drawn once, at the size the graph has there (with the statistics
// table filled beside it), and no empty graph drawn before it; the pages are painted once, with
// the graph.
void TestGraphPage::startPageDrawsTheGraphOnce()
{
    QFETCH(bool, graphShownBefore);
    QFETCH(bool, statistics);
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(240), Wave(240)));
    MakeWindow(
        [statistics](AppSettings& s) {
            s.automtion |= AppSettings::AutoShowStartTab;
            s.autoSetTab = 1;
            s.showStatistics = statistics;
            s.showStatisticsTable = statistics;
        },
        graphShownBefore);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    QCoreApplication::processEvents();
    int replots = 0;
    connect(Graph(), &QCustomPlot::afterReplot, this, [&replots] { ++replots; });
    EventCounter pagePaints(Form()->m_tabWidget, QEvent::Paint);

    CoreTick();
    QCoreApplication::processEvents();
    QCOMPARE(Form()->m_tabWidget->currentWidget(), Form()->m_graph);
    QCOMPARE(pagePaints.m_count, 0);
    WindowTick();
    // Everything the tick left for the event loop: the layouts it changed settle before the paint.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(replots, 1);
    QCOMPARE(pagePaints.m_count, 1);
    QVERIFY(Form()->m_tabWidget->updatesEnabled());
    QVERIFY(Graph()->isVisible());
    QCOMPARE(Graph()->viewport(), Graph()->rect());
    const LoggerRecord& record = m_app->m_loggers[0];
    const QImage picture = Picture();
    for (int i : {5, 100, 200})
        QVERIFY(ColourNear(picture, PixelOf(record.m_times[0][i], record.m_values[0][i]), m_app->m_settings.curveColor));
}

// A file opened with its reassessment window, the Reassessment action on: white hatches over
// the samples outside the window, the curve visible inside it.
void TestGraphPage::reassessmentWindowMasksTheRest()
{
    MakeWindow();
    Q7LcdConfig sector = GraphSector(120);
    sector.reassessmentFlags = 1;
    sector.reassessmentStart = 30;
    sector.reassessmentStop = 90;
    const QList<double> temps = Wave(120);
    m_app->m_loggers = {OpenedFile("WINDOW.QRV", sector, temps)};
    QVERIFY(m_app->m_loggers[0].m_q7Lcd);
    m_app->m_current = 0;
    Form()->m_actionReassessment->setChecked(true);
    m_window->RefreshControls();
    SelectAll();

    CPlot* plot = m_window->m_plot;
    QVERIFY(plot && plot->m_reassessMasks[0] && plot->m_reassessMasks[1]);
    const QList<double>& t = m_app->m_loggers[0].m_times[0];
    QCOMPARE(plot->m_reassessMasks[0]->bottomRight->coords().x(), t[30]);
    QCOMPARE(plot->m_reassessMasks[1]->bottomRight->coords().x(), t[90]);
    const QImage picture = Picture();
    QVERIFY(ColourNear(picture, PixelOf(t[60], temps[60]), m_app->m_settings.curveColor));
    // Inside a mask every other pixel is white, also over the curve.
    const QPointF masked = PixelOf(t[10], temps[10]);
    int white = 0;
    for (int dx = 0; dx < 8; ++dx)
        white += IsWhite(picture.pixelColor(int(masked.x()) + dx, int(masked.y()))) ? 1 : 0;
    QVERIFY2(white >= 3, qPrintable(QString::number(white)));
}

// A plugged logger and two opened files, all selected: red, green and blue in tree order, named
// by description, across all three recordings.
// A q7Mu logger's second channel: the levels of its second block are dotted lines, humidity at
// its thresholds as recorded, an HT model's ambient probe in the unit shown; its reassessment
// window masks what lies outside it.
void TestGraphPage::q7MuSecondChannel_data()
{
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("line");
    QTest::newRow("humidity") << false << true << 70.0;
    QTest::newRow("humidity with °F shown stays %RH") << false << false << 70.0;
    QTest::newRow("ambient probe") << true << true << 30.0;
    QTest::newRow("ambient probe in °F") << true << false << 86.0;
}

void TestGraphPage::q7MuSecondChannel()
{
    QFETCH(bool, ambient);
    QFETCH(bool, celsius);
    QFETCH(double, line);
    constexpr int kSamples = 30;
    Q7MuConfig sector = ambient ? LoggerDouble::Q7MuHtRecordingSector(kStart, kInterval, kSamples)
                                : LoggerDouble::Q7MuRecordingSector("q7MuH", kStart, kInterval, kSamples);
    sector.intHum.alarm[1] = qint16(ambient ? 3000 : 7000);
    sector.intHum.alarmEnable = quint8((sector.intHum.alarmEnable & 0xF0) | 0x02);
    QList<quint16> words;
    for (int i = 0; i < kSamples; ++i) {
        if (ambient)
            words << LoggerDouble::Word15(60.0 + i) << LoggerDouble::Word15(20.0);
        else
            words << LoggerDouble::Word14(5.0) << quint16(5000 + 10 * i);
    }
    LoggerDouble logger("q7Mu");
    logger.WriteDataFile(LoggerDouble::Q7MuDataFile(sector, words));
    MakeWindow([&](AppSettings& s) {
        s.modeCelsius = celsius;
        s.alarmStyle = 1;
        s.alarmWidthHH = s.alarmWidthH = s.alarmWidthL = s.alarmWidthLL = 2;
    });
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QVERIFY(m_app->m_loggers[0].m_channelShown[1]);
    // A window set on the logger's sector, as Logger > Reassessment sets it.
    Q7MuConfig& shown = m_app->m_loggers[0].m_q7Mu->Quorv;
    shown.reassessmentEnable = 1;
    shown.reassessmentStart = 5;
    shown.reassessmentStop = 20;
    Form()->m_actionReassessment->setChecked(true);
    m_window->ShowSelection(m_app->m_selection, true);

    const CPlot* plot = m_window->m_plot;
    QVERIFY(plot && plot->m_graph2);
    QVERIFY(plot->m_alarmLines2[1]);
    QCOMPARE(plot->m_alarmLines2[1]->start->value(), line);
    QCOMPARE(plot->m_alarmLines2[1]->pen().style(), Qt::DotLine);
    QVERIFY(!plot->m_alarmLines2[0] && !plot->m_alarmLines2[2] && !plot->m_alarmLines2[3]);
    QVERIFY(plot->m_reassessMasks[0]);
    QVERIFY(plot->m_reassessMasks[1]);
}

void TestGraphPage::severalRecordsInPaletteOrder()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(120, "LS1", "Freezer"), Wave(120, -2.0)));
    MakeWindow([](AppSettings& s) { s.showStatisticsTable = true; });
    CoreTick();
    WindowTick();
    Q7LcdConfig later = GraphSector(120, "LS2", "Van");
    later.firstSampleTime.Set(kStart.addSecs(3600));
    m_app->m_loggers << OpenedFile("VAN.QRV", later, Wave(120, 4.0));
    m_app->m_loggers << OpenedFile("SHELF.QRV", GraphSector(60, "LS3", "Shelf"), Wave(60, 8.0));
    m_window->RefreshControls();
    SelectAll();

    QCOMPARE(Graph()->graphCount(), 3);
    const QList<QColor> palette{Qt::red, Qt::green, Qt::blue};
    const QStringList names{"Freezer", "Van", "Shelf"};
    const QImage picture = Picture();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Graph()->graph(i)->name(), names[i]);
        QCOMPARE(Graph()->graph(i)->pen().color(), palette[i]);
        const LoggerRecord& r = m_app->m_loggers[i];
        QVERIFY2(ColourNear(picture, PixelOf(r.m_times[0][20], r.m_values[0][20]), palette[i]), qPrintable(names[i]));
    }
    QCOMPARE(Graph()->xAxis->range().lower, m_app->m_loggers[0].m_times[0].first());
    QCOMPARE(Graph()->xAxis->range().upper, m_app->m_loggers[1].m_times[0].last());
    QVERIFY(!m_window->m_plot->m_alarmLines[1] && !m_window->m_plot->m_bookmarkLines[0]);
    // Several records: the table shows each recording's own figures from its sector.
    QTableWidget* table = Form()->m_tableWidgetMultiStat;
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(2, 0)->text(), QString("LS3"));
    const QList<double> shelf = Wave(60, 8.0);
    QCOMPARE(table->item(2, 1)->text(), QString::asprintf("%+.2f", *std::max_element(shelf.begin(), shelf.end())));
}

// Unticking the channel in the tree takes its curve away.
void TestGraphPage::channelTickRedraws()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(60), Wave(60)));
    MakeWindow();
    CoreTick();
    WindowTick();
    QTreeWidgetItem* channel = Form()->m_treeWidgetLogger->topLevelItem(0)->child(0);
    channel->setCheckState(0, Qt::Unchecked);
    emit Form()->m_treeWidgetLogger->itemClicked(channel, 0);
    QCOMPARE(Graph()->graphCount(), 0);
    channel->setCheckState(0, Qt::Checked);
    emit Form()->m_treeWidgetLogger->itemClicked(channel, 0);
    QCOMPARE(Graph()->graphCount(), 1);
}

// Zooming to part of the recording: the callouts and the table show that part's figures; a
// window between two samples shows no NaN anywhere and writes none into the record.
void TestGraphPage::zoomChangesCalloutsAndTable()
{
    const QList<double> temps = Wave(240);
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(240), temps));
    MakeWindow([](AppSettings& s) {
        s.showStatistics = true;
        s.showStatisticsTable = true;
    });
    CoreTick();
    WindowTick();
    WindowTick();
    QTableWidget* table = Form()->m_tableWidgetMultiStat;
    const double wholeMax = *std::max_element(temps.begin(), temps.end());
    QCOMPARE(table->item(0, 1)->text(), QString::number(wholeMax, 'f', 2));

    const LoggerRecord& record = m_app->m_loggers[0];
    const QList<double>& t = record.m_times[0];
    Zoom(t[90], t[110]);
    const QList<double> part = temps.mid(90, 21);
    const double partMax = *std::max_element(part.begin(), part.end());
    const double partMin = *std::min_element(part.begin(), part.end());
    QVERIFY(partMax < wholeMax);
    QCOMPARE(table->item(0, 1)->text(), QString::number(partMax, 'f', 2));
    QCOMPARE(table->item(0, 2)->text(), QString::number(partMin, 'f', 2));
    auto* maxLabel = qobject_cast<QCPItemText*>(m_window->m_plot->m_statItems[CPlot::MaxLabel]);
    QVERIFY(maxLabel);
    QVERIFY2(maxLabel->text().endsWith(" " + QString::number(partMax, 'f', 2) + "°C"), qPrintable(maxLabel->text()));
    QCOMPARE(m_window->m_plot->m_window.left(), int(t[90]));

    Zoom(t[150] + 10, t[150] + 40);
    for (double v : record.m_stats)
        QVERIFY(!std::isnan(v));
    for (int i = 0; i < Graph()->itemCount(); ++i) {
        if (auto* text = qobject_cast<QCPItemText*>(Graph()->item(i)))
            QVERIFY2(!text->text().contains("nan", Qt::CaseInsensitive), qPrintable(text->text()));
    }
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY(!CellTexts(table, row).join(' ').contains("nan", Qt::CaseInsensitive));
    QVERIFY(!m_window->m_plot->m_statItems[CPlot::MaxLabel]);
}

// In a 1280-pixel window with the legend shown: the callouts of a recording over several days
// give the day with the time (a one-day recording the time alone), and no callout lies under
// the legend.
void TestGraphPage::calloutsNameTheDayAndClearTheLegend_data()
{
    QTest::addColumn<int>("interval"); // seconds
    QTest::addColumn<QString>("timeFormat");
    QTest::newRow("three days") << 3600 << "dd/MM/yyyy hh:mm:ss";
    QTest::newRow("one morning") << 60 << "hh:mm:ss";
}

void TestGraphPage::calloutsNameTheDayAndClearTheLegend()
{
    QFETCH(int, interval);
    QFETCH(QString, timeFormat);
    constexpr int kSamples = 72;
    const QList<double> temps = Wave(kSamples);
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, quint32(interval), kSamples);
    sector.serial.SetText("LS9A123456");
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(sector, temps));
    MakeWindow([](AppSettings& s) {
        s.showStatistics = true;
        s.showLegends = true;
    });
    m_window->resize(1280, 800);
    CoreTick();
    WindowTick();
    WindowTick();
    Graph()->replot();

    const int maxAt = int(std::max_element(temps.begin(), temps.end()) - temps.begin());
    auto* maxLabel = qobject_cast<QCPItemText*>(m_window->m_plot->m_statItems[CPlot::MaxLabel]);
    QVERIFY(maxLabel);
    QCOMPARE(maxLabel->text(), "Max:" + kStart.addSecs(qint64(maxAt) * interval).toString(timeFormat) + " "
                                   + QString::number(temps[maxAt], 'f', 2) + "°C");
    const QRect legend = Graph()->legend->outerRect();
    QVERIFY(Graph()->legend->visible() && legend.isValid());
    for (CPlot::StatItem slot : {CPlot::MaxLabel, CPlot::MinLabel, CPlot::AvgLabel}) {
        auto* label = qobject_cast<QCPItemText*>(m_window->m_plot->m_statItems[slot]);
        QVERIFY(label);
        const QRect shown(label->position->pixelPosition().toPoint(),
                          QFontMetrics(label->font()).size(0, label->text()).grownBy(label->padding()));
        QVERIFY2(!shown.intersects(legend), qPrintable(label->text()));
    }
}

// The read-out follows the mouse; the table is filled again only when a statistic it shows
// changed, and the read-out goes once the mouse has left the page.
void TestGraphPage::mouseMovesRefillTheTableOnlyWhenItChanged()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(120), Wave(120)));
    MakeWindow([](AppSettings& s) { s.showStatisticsTable = true; });
    CoreTick();
    WindowTick();
    WindowTick();
    const LoggerRecord& record = m_app->m_loggers[0];
    const QList<double>& t = record.m_times[0];
    const QTableWidgetItem* before = Form()->m_tableWidgetMultiStat->item(0, 1);
    QTest::mouseMove(Graph(), PixelOf(t[40], record.m_values[0][40]).toPoint());
    QTest::mouseMove(Graph(), PixelOf(t[42], record.m_values[0][42]).toPoint());
    QVERIFY(m_window->m_plot->m_tooltipText->visible());
    QVERIFY(m_window->m_plot->m_tooltipText->text().contains(QString::number(record.m_values[0][42], 'f', 2)));
    QVERIFY(m_window->m_tooltipPending);
    QCOMPARE(Form()->m_tableWidgetMultiStat->item(0, 1), before);

    Graph()->xAxis->setRange(t[10], t[20]);
    QTest::mouseMove(Graph(), PixelOf(t[15], record.m_values[0][15]).toPoint());
    QVERIFY(Form()->m_tableWidgetMultiStat->item(0, 1) != before);

    QTest::mouseMove(Form()->m_treeWidgetLogger);
    WindowTick();
    QVERIFY(!m_window->m_tooltipPending);
    QVERIFY(!m_window->m_plot->m_tooltipText->visible());
}

// The picture of a record drawn alone for its automatic save shows its whole recording; the tab,
// zoomed on part of it, keeps that part's figures in its table and on the next read-out.
void TestGraphPage::aRecordsPictureKeepsTheTabsStatistics()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(120), Wave(120)));
    MakeWindow([](AppSettings& s) {
        s.showStatisticsTable = true;
        s.showStatistics = true;
    });
    CoreTick();
    WindowTick();
    WindowTick();
    LoggerRecord& record = m_app->m_loggers[0];
    const QList<double>& t = record.m_times[0];
    Graph()->xAxis->setRange(t[10], t[20]);
    QTest::mouseMove(Graph(), PixelOf(t[15], record.m_values[0][15]).toPoint());
    const auto zoomed = std::make_pair(record.m_stats, record.m_statIndex);
    const QString cell = Form()->m_tableWidgetMultiStat->item(0, 1)->text();

    QString error;
    QVERIFY2(m_window->SaveRecordGraphJpg(0, m_files.filePath("whole.jpg"), &error), qPrintable(error));
    QVERIFY(std::make_pair(record.m_stats, record.m_statIndex) == zoomed);
    QTest::mouseMove(Graph(), PixelOf(t[16], record.m_values[0][16]).toPoint());
    QCOMPARE(Form()->m_tableWidgetMultiStat->item(0, 1)->text(), cell);
}

void TestGraphPage::averageAfterSwitchingStatisticsOn_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("callouts") << "Show Statistics";
    QTest::newRow("table") << "Show Statistics Table";
}

// A logger read while the graph shows no figures, drawn again with its axes where they were,
// then the figures switched on: the whole recording's average is the one the logger stored, as
// the Data tab and the reports show it (5.00, where its samples' mean is 5.009); a zoom on part
// of it shows that part's own.
void TestGraphPage::averageAfterSwitchingStatisticsOn()
{
    QFETCH(QString, entry);
    QList<double> temps(10, 5.00);
    temps[9] = 5.09;
    Q7LcdConfig sector = GraphSector(int(temps.size()));
    sector.intTemp.minValue = 500;
    sector.intTemp.maxValue = 509;
    sector.intTemp.avgValue = 500; // the logger truncates
    LoggerDouble logger;
    logger.WriteDataFile(LoggerDouble::DataFile(sector, Words(temps)));
    MakeWindow();
    CoreTick();
    WindowTick();
    WindowTick();
    m_window->UpdateGraph();
    ChooseFromGraphMenu(entry);

    const bool callouts = entry == "Show Statistics";
    QTableWidget* table = Form()->m_tableWidgetMultiStat;
    const auto average = [&] { return callouts ? AverageCallout() : CellTexts(table, 0).value(3); };
    QCOMPARE(average(), callouts ? QString("Avg: 5.00°C") : QString("5.00"));
    // Samples 5 to 9: (4 x 5.00 + 5.09) / 5 = 5.018.
    const QList<double>& t = m_app->m_loggers[0].m_times[0];
    Zoom(t[5], t[9]);
    QCOMPARE(average(), callouts ? QString("Avg: 5.02°C") : QString("5.02"));
}

// The last logger unplugged: its curve, callouts, axes and statistics row go with it.
void TestGraphPage::unpluggingTheOnlyLoggerLeavesNothing()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(60), Wave(60)));
    MakeWindow([](AppSettings& s) {
        s.showStatistics = true;
        s.showStatisticsTable = true;
    });
    CoreTick();
    WindowTick();
    QCOMPARE(Form()->m_tableWidgetMultiStat->rowCount(), 1);
    QVERIFY(!Graph()->yAxis->label().isEmpty());

    logger.Unplug();
    CoreTick();
    WindowTick();
    QVERIFY(m_app->m_loggers.isEmpty());
    ShowsNoRecording({});
    QCOMPARE(Graph()->itemCount(), 0);
}

// A logger without samples plugged after a humidity logger becomes current: nothing of the
// humidity logger stays, its row in the table is its serial alone.
void TestGraphPage::emptyLoggerAfterAHumidityLogger()
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, kInterval, 30);
    QList<quint16> words;
    for (int r = 0; r < 30; ++r)
        words << LoggerDouble::Word14(5.0 + r / 10.0) << LoggerDouble::HumidityWord(45.0 + r);
    LoggerDouble humidity("q7LcdMu");
    humidity.WriteDataFile(LoggerDouble::DataFileMu(sector, words));
    MakeWindow([](AppSettings& s) {
        s.showStatistics = true;
        s.showStatisticsTable = true;
    });
    CoreTick();
    WindowTick();
    QVERIFY(Graph()->yAxis->label().contains("Humidity"));
    QVERIFY(!CellTexts(Form()->m_tableWidgetMultiStat, 0).value(5).isEmpty());

    LoggerDouble empty;
    empty.WriteDataFile(LoggerDouble::DataFile(GraphSector(0, "LS9EMPTY01"), {}));
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_selection, QList<qint32>{1});
    ShowsNoRecording({{"LS9EMPTY01", "", "", "", "", "", "", ""}});
}

// A saved file open beside its logger, the logger configured: the logger's record is empty and
// shows nothing of the recording the file keeps.
void TestGraphPage::configuredLoggerAfterItsSavedFile()
{
    Q7LcdConfig sector = GraphSector(60);
    sector.status[0] = 0x46; // stopped; manual start with delay, recording duration
    sector.stopDelay = 1440;
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(sector, Wave(60)));
    logger.WritePdf(kStart);
    MakeWindow([](AppSettings& s) {
        s.showStatistics = true;
        s.showStatisticsTable = true;
    });
    m_app->m_loggers << OpenedFile("SAVED.QRV", sector, Wave(60));
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_current, 1);
    QVERIFY(!CellTexts(Form()->m_tableWidgetMultiStat, 0).value(1).isEmpty());

    {
        ModalAnswerer answers(QMessageBox::Yes);
        Form()->m_pushButtonConfigureLogger->click();
    }
    m_window->ConfigurationDone(true);
    WindowTick();
    QCOMPARE(m_app->m_current, 1);
    QCOMPARE(m_app->m_loggers[1].m_sampleCount, 0);
    ShowsNoRecording({{"LS9A123456", "", "", "", "", "", "", ""}});
}

// The text goes to every selected record; a logger's own file on its drive and a record never
// saved are not written, a file of this computer is, and each outcome is reported.
void TestGraphPage::addEditTextSavesOnlyFilesOfThisComputer()
{
    LoggerDouble logger;
    const QByteArray driveBytes = PlugLoggerLS1(logger);
    m_app->m_loggers << OpenedFile("SAVED.QRV", GraphSector(60, "LS2", "Saved"), Wave(60));
    LoggerRecord unsaved = OpenedFile("NEW.QRV", GraphSector(60, "LS3", "New"), Wave(60));
    unsaved.m_dataPath.clear();
    m_app->m_loggers << unsaved;
    LoggerRecord unwritable = OpenedFile("GONE.QRV", GraphSector(60, "LS4", "Gone"), Wave(60));
    unwritable.m_dataPath = m_files.filePath("no such folder/GONE.QRV");
    m_app->m_loggers << unwritable;
    m_window->RefreshControls();
    SelectAll();
    m_app->m_current = 1;

    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "AddEditText2Graph"));
    QVERIFY(m_window->m_textEditMode);
    QVERIFY(Form()->m_pushButtonAddEditText2Graph->isVisibleTo(m_window.get()));
    Form()->m_lineEditAddEditText2Graph->setText("Batch 42");
    QTest::mouseClick(Form()->m_pushButtonAddEditText2Graph, Qt::LeftButton);

    QVERIFY(!m_window->m_textEditMode);
    QCOMPARE(logger.ReadFile("LOGGER.QRV"), driveBytes);
    Cq7Lcd reader(m_app, m_app->m_settings);
    QVERIFY(reader.ReadSavedFile(m_files.filePath("SAVED.QRV"), true));
    QCOMPARE(reader.m_graphNote, QString("Batch 42"));
    const QString message = m_window->statusBar()->currentMessage();
    QVERIFY2(message.contains("Saved:" + m_files.filePath("SAVED.QRV")), qPrintable(message));
    QVERIFY2(message.contains("Not saved (connected logger, use Save As): LS1"), qPrintable(message));
    QVERIFY2(message.contains("Not saved (no data file yet, use Save As): LS3"), qPrintable(message));
    QVERIFY2(message.contains("Save failed: " + unwritable.m_dataPath), qPrintable(message));
    QVERIFY(!message.contains("Saved:" + unwritable.m_dataPath));
}

// A logger's recording that Recover Mode reassessed into a file keeps the logger's data file as its
// own while the drive stays held: the text is not written there in the saved form.
void TestGraphPage::addEditTextKeepsOffAReassessedLoggersDrive()
{
    LoggerDouble logger;
    const QByteArray driveBytes = PlugLoggerLS1(logger);
    QCOMPARE(m_app->m_loggers.size(), 1);
    Form()->m_actionRecoverMode->trigger();
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_pushButtonRecoverModeReassess_clicked"));
    QCOMPARE(m_app->m_loggers[0].m_connected, quint8(0));
    SelectAll();

    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "AddEditText2Graph"));
    Form()->m_lineEditAddEditText2Graph->setText("Batch 43");
    QTest::mouseClick(Form()->m_pushButtonAddEditText2Graph, Qt::LeftButton);

    QCOMPARE(logger.ReadFile("LOGGER.QRV"), driveBytes);
    const QString message = m_window->statusBar()->currentMessage();
    QVERIFY2(message.contains("Not saved (connected logger, use Save As): LS1"), qPrintable(message));
}

// Under user administration the save is a file save: refused and audited for a user who may not
// save files, audited when done.
void TestGraphPage::addEditTextNeedsTheRightToSave()
{
    MakeWindow();
    m_app->m_loggers << OpenedFile("RIGHTS.QRV", GraphSector(60, "LS2", "Saved"), Wave(60));
    m_window->RefreshControls();
    SelectAll();
    const QString path = m_files.filePath("RIGHTS.QRV");
    const QByteArray before = QuorvTest::ReadTestFile(path);
    CUserAdmin* users = m_app->m_userAdmin;
    QFile::remove(users->AuditFilePath(QDate::currentDate()));
    UserRecord user;
    user.login = "olsen";
    m_app->m_settings.modeUAEnable = 1;
    users->m_enabled = true;
    users->m_currentUser = 0;
    const auto apply = [&](quint16 rights) {
        user.flags = rights | UserRecord::Active;
        users->m_users = {user};
        Form()->m_lineEditAddEditText2Graph->setText("Batch 43");
        QTest::mouseClick(Form()->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        return m_window->statusBar()->currentMessage();
    };

    QCOMPARE(apply(UserRecord::Configure), "Not saved (access denied): " + path);
    QCOMPARE(QuorvTest::ReadTestFile(path), before);
    QCOMPARE(apply(UserRecord::Viewer), "Saved:" + path);
    QVERIFY(QuorvTest::ReadTestFile(path) != before);
    const QString audit = AuditText::WithoutSeals(users->ReadAudit(QDate::currentDate()));
    QCOMPARE(audit.count("\nAccess denied: Save file: " + path), 1);
    QCOMPARE(audit.count("\nSave file: " + path), 1);
    users->m_currentUser = -1;
}

void TestGraphPage::textOnADamagedSavedFileIsSaved_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("annotation"); // else the Add / Edit Text bar's graph text
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::addRow("%s, graph text", family.name) << family.type << false;
    QTest::newRow("q7LcdMu, annotation") << quint16(DeviceTypeQ7LcdMu) << true;
}

// A saved file of 40 samples whose count runs past the memory its sector states (30), opened with
// File > Open: a damaged recording that keeps its stored trailer while nothing edits it. A graph
// text given on the Add / Edit Text bar, which saves the file in its place, or an annotation typed
// on the graph, is in that file and in File > Save's copy when they are read again.
void TestGraphPage::textOnADamagedSavedFileIsSaved()
{
    QFETCH(quint16, type);
    QFETCH(bool, annotation);
    QByteArray data = LoggerDouble::RecordingOf(type, kStart, 40).file;
    SetU16LE(reinterpret_cast<quint8*>(data.data()) + 66, 30);
    const QString opened = m_files.filePath("DAMAGED.QRV");
    QVERIFY(QuorvTest::WriteTestFile(opened, LoggerDouble::SavedFileOf(type, data, kStart.addDays(30))));
    MakeWindow();
    m_app->m_settings.HomePath = m_files.filePath("home");
    m_app->m_settings.subFolder = 0;
    QDir(m_app->m_settings.HomePath).removeRecursively();
    QVERIFY(QDir().mkpath(m_app->m_settings.HomePath));
    m_window->OpenFiles({opened});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QVERIFY(!m_app->m_loggers[0].m_damage.isEmpty());
    SelectAll();

    if (annotation) {
        const QPoint at = Graph()->axisRect()->rect().center();
        QTest::mousePress(Graph(), Qt::LeftButton, Qt::ShiftModifier, at);
        QTest::mouseRelease(Graph(), Qt::LeftButton, Qt::ShiftModifier, at);
        QTest::keyClicks(Graph(), "Door");
        QTest::keyClick(Graph(), Qt::Key_Return);
        WindowTick();
    } else {
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "AddEditText2Graph"));
        Form()->m_lineEditAddEditText2Graph->setText("Door opened");
        QTest::mouseClick(Form()->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        QCOMPARE(m_window->statusBar()->currentMessage(), "Saved:" + opened);
    }
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_actionSave_triggered"));
    const QStringList copies = QDir(m_app->m_settings.HomePath).entryList(QDir::Files);
    QCOMPARE(copies.size(), 1);

    // What each file says when read again: its graph text, and a q7LcdMu's annotations.
    const auto said = [&](const QString& path) {
        QString text = "<not read>";
        DispatchType(type, [&](auto tag) {
            using Driver = typename decltype(tag)::Type;
            Driver reader(m_app, m_app->m_settings);
            if (!reader.ReadSavedFile(path, true))
                return;
            text = reader.m_graphNote;
            if constexpr (std::is_same_v<Driver, Cq7LcdMu>)
                text += " | " + reader.m_notes.texts.join(", ");
        });
        return text;
    };
    const QString expected = (annotation ? QString() : QString("Door opened"))
        + (type == DeviceTypeQ7LcdMu ? (annotation ? " | Door" : " | ") : "");
    if (!annotation)
        QCOMPARE(said(opened), expected);
    QCOMPARE(said(m_app->m_settings.HomePath + "/" + copies.first()), expected);
}

// The JPEG is 1024 x 768 whatever the widget's size; the clipboard gets the widget as it is,
// both on the white background.
void TestGraphPage::jpegAndClipboardPictures()
{
    const QString jpeg = m_files.filePath("graph.jpg");
    MakeWindow();
    QVERIFY(!m_window->SaveGraphJpg(jpeg));
    QVERIFY(!QFile::exists(jpeg));

    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(60), Wave(60)));
    CoreTick();
    WindowTick();
    QVERIFY(m_window->SaveGraphJpg(jpeg));
    const QImage image = QImageReader(jpeg).read();
    QCOMPARE(image.size(), QSize(1024, 768));
    QVERIFY(IsWhite(image.pixelColor(3, 3)));
    QVERIFY(IsWhite(image.pixelColor(1020, 764)));

    QApplication::clipboard()->clear();
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "ScreenShot"));
    const QImage copy = QApplication::clipboard()->image();
    QCOMPARE(copy.size(), Graph()->size());
    QVERIFY(IsWhite(copy.pixelColor(3, 3)));
    QCOMPARE(m_window->statusBar()->currentMessage(), QString("Copy Graph to Clipboard."));
}

void TestGraphPage::contextMenu()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(60), Wave(60)));
    MakeWindow();
    CoreTick();
    WindowTick();
    const auto openMenu = [&]() -> QMenu* {
        emit Graph()->customContextMenuRequested(QPoint(200, 200));
        const QList<QMenu*> menus = m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        return menus.isEmpty() ? nullptr : menus.last();
    };
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    // A connected logger's record takes no text.
    QCOMPARE(texts, (QStringList{"Zoom Fit to Screen", "Reset Zoom", "Show Title", "Show Statistics", "Show Legends",
                                 "Show Statistics Table", "Capture Graph"}));
    QVERIFY(!menu->actions()[3]->isChecked());
    menu->actions()[3]->trigger();
    menu->close();
    QVERIFY(m_app->m_settings.showStatistics);
    QCOMPARE(QSettings("Quorv", "QuorvManagerAdmin").value("Settings/showStatistics").toBool(), true);
    QVERIFY(m_window->m_plot->m_statItems[CPlot::AvgLabel]);

    m_app->m_loggers[0].m_connected = 0;
    menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().last()->text(), QString("Add / Edit Text"));

    // Fit to screen works at once and waits for the next save of the settings.
    menu->actions()[0]->trigger();
    menu->close();
    QVERIFY(m_app->m_settings.zoomFitToScreen);
    QCOMPARE(Graph()->yAxis->range().lower, 0.0);
    QCOMPARE(Graph()->yAxis->range().upper, 10.0);
    QCOMPARE(QSettings("Quorv", "QuorvManagerAdmin").value("Settings/zoomFitToScreen").toBool(), false);

    // Reset zoom fits the axes to the recording again.
    const QList<double>& t = m_app->m_loggers[0].m_times[0];
    Graph()->xAxis->setRange(t[10], t[20]);
    menu = openMenu();
    menu->actions()[1]->trigger();
    menu->close();
    QCOMPARE(Graph()->xAxis->range().lower, t.first());
    QCOMPARE(Graph()->xAxis->range().upper, t.last());
}

// Shift + click adds a note; the keys typed in the window edit it; other keys are dropped.
void TestGraphPage::annotationTypedOnTheGraph()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(60), Wave(60)));
    MakeWindow();
    CoreTick();
    WindowTick();
    const QPoint at = Graph()->axisRect()->rect().center();
    QTest::mousePress(Graph(), Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseRelease(Graph(), Qt::LeftButton, Qt::ShiftModifier, at);
    CPlot* plot = m_window->m_plot;
    QCOMPARE(plot->m_annotations.size(), 1);
    QVERIFY(m_window->m_textSelected);
    QTest::keyClicks(Graph(), "Hi"); // the click gave the graph the focus; keys go up to the window
    QCOMPARE(plot->m_annotations[0]->text(), QString("Hi|"));
    QTest::keyClick(Graph(), Qt::Key_Return);
    QCOMPARE(plot->m_annotations[0]->text(), QString("Hi"));
    QVERIFY(!m_window->m_textSelected);
    QVERIFY(m_window->m_syncAnnotations);
    QTest::keyClicks(Graph(), "x");
    QCOMPARE(plot->m_annotations[0]->text(), QString("Hi"));
}

// A press on the legend, with Shift or not, drags the legend: no annotation, no range drag; the
// moved place is kept for the settings.
void TestGraphPage::legendDraggedNotAnnotated()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(GraphSector(60), Wave(60)));
    MakeWindow();
    CoreTick();
    WindowTick();
    const QPoint on = Graph()->legend->outerRect().center();
    const QRectF before = Graph()->axisRect()->insetLayout()->insetRect(0);
    QTest::mousePress(Graph(), Qt::LeftButton, Qt::ShiftModifier, on);
    QVERIFY(m_window->m_draggingLegend);
    QVERIFY(m_window->m_plot->m_annotations.isEmpty());
    QVERIFY(!Graph()->interactions().testFlag(QCP::iRangeDrag));
    QTest::mouseMove(Graph(), on - QPoint(200, -100));
    const QRectF moved = Graph()->axisRect()->insetLayout()->insetRect(0);
    QVERIFY(moved.left() < before.left() && moved.top() > before.top());
    QCOMPARE(m_app->m_settings.currentLegendPosition, moved);
    QTest::mouseRelease(Graph(), Qt::LeftButton, Qt::ShiftModifier, on - QPoint(200, -100));
    QVERIFY(!m_window->m_draggingLegend);
    QVERIFY(Graph()->interactions().testFlag(QCP::iRangeDrag));
}

// Pictures of the page with one logger, five records overlaid and a zoomed logger with its
// callouts, when QUORV_FORM_SHOTS names a folder.
void TestGraphPage::savePictures()
{
    const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
    if (folder.isEmpty())
        QSKIP("QUORV_FORM_SHOTS not set");
    const QList<double> temps = Wave(480);
    Q7LcdConfig sector = GraphSector(480);
    SetAlarmsAndBookmarks(sector, 0x06, {100, 300});
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(sector, temps));
    MakeWindow([](AppSettings& s) {
        s.showTitle = true;
        s.showStatisticsTable = true;
    });
    CoreTick();
    WindowTick();
    WindowTick();
    QTest::qWait(200);
    QVERIFY(m_window->grab().save(folder + "/graph_one_logger.png"));

    // A copy: the records appended below move the list's elements.
    const QList<double> t = m_app->m_loggers[0].m_times[0];
    m_app->m_settings.showStatistics = true;
    Zoom(t[120], t[260]);
    QTest::mouseMove(Graph(), PixelOf(t[180], m_app->m_loggers[0].m_values[0][180]).toPoint());
    QTest::qWait(200);
    QVERIFY(m_window->grab().save(folder + "/graph_zoomed.png"));

    const QStringList names{"Van 1", "Van 2", "Shelf", "Freezer"};
    for (int i = 0; i < names.size(); ++i) {
        Q7LcdConfig other = GraphSector(400, QString("LS%1").arg(i + 2), names[i]);
        other.firstSampleTime.Set(kStart.addSecs(1800 * (i + 1)));
        m_app->m_loggers << OpenedFile(QString("F%1.QRV").arg(i), other, Wave(400, 1.5 * (i + 1)));
    }
    m_window->RefreshControls();
    SelectAll();
    QTest::mouseMove(Graph(), PixelOf(t[300], m_app->m_loggers[0].m_values[0][300]).toPoint());
    QTest::qWait(200);
    QVERIFY(m_window->grab().save(folder + "/graph_five_records.png"));
}

// A q7LcdMu recording of three trips listed by its trips, whole and one trip alone, and an oRik
// box logger with its two probes.
void TestGraphPage::saveFamilyPictures()
{
    const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
    if (folder.isEmpty())
        QSKIP("QUORV_FORM_SHOTS not set");
    const auto settings = [](AppSettings& s) {
        s.showTitle = true;
        s.modeHVTEnable = 1;
        s.alarmStyle = 1;
        s.alarmWidthHH = s.alarmWidthH = s.alarmWidthL = s.alarmWidthLL = 2;
    };
    {
        constexpr int kRecords = 300;
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, kInterval, kRecords);
        SetBit(sector.status2, Q7LcdMuBit::HvtMode, true);
        sector.strDeviceDescription.SetText("Truck 12");
        sector.intTemp.alarm[1] = 750;
        sector.intTemp.alarmEnable = 0x82;
        const QList<double> temps = Wave(kRecords);
        QList<quint16> words;
        for (int i = 0; i < kRecords; ++i) {
            const bool inTrip = i < 90 || (i >= 110 && i < 200) || i >= 220;
            const quint16 word = LoggerDouble::Word14(temps[i]);
            words << (inTrip ? LoggerDouble::TripMarked(word) : word);
        }
        LoggerDouble logger("q7LcdMu");
        logger.WriteDataFile(LoggerDouble::DataFileMu(sector, words));
        MakeWindow(settings);
        CoreTick();
        WindowTick();
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/graph_q7lcdmu_trips.png"));
        QTreeWidgetItem* item = Form()->m_treeWidgetLogger->topLevelItem(0);
        QCOMPARE(item->childCount(), 3);
        Form()->m_treeWidgetLogger->setCurrentItem(item->child(1));
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/graph_q7lcdmu_trip2.png"));
        m_window.reset();
    }
    ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, kInterval, 400);
    sector.description.SetText("Box 7");
    sector.intTemp.alarm[1] = 800;
    sector.intTemp.alarmEnable = 0x02;
    const QList<double> internal = Wave(400);
    QList<std::pair<quint16, quint16>> records;
    for (int i = 0; i < 400; ++i)
        records.append({LoggerDouble::Word14(internal[i]), LoggerDouble::Word14(internal[i] - 10.0 + i / 100.0)});
    LoggerDouble logger("oRik");
    logger.WriteDataFile(LoggerDouble::ORikDataFile(sector, records));
    MakeWindow(settings);
    CoreTick();
    WindowTick();
    QTest::qWait(200);
    QVERIFY(m_window->grab().save(folder + "/graph_orik.png"));
}

QUORV_TEST_WIDGETS_MAIN(TestGraphPage)
#include "tst_graphpage.moc"
} // namespace QUORV_TEST_UNIT
