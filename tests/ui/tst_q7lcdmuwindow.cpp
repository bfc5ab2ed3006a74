// A q7LcdMu logger through the real window, offscreen, against the logger double: the detection
// road and the deferred refresh put it on the Data page with its second channel; a trip shown
// there is the trip's own recording, a channel of a logger listed by channels never picks a
// trip, and choosing the logger in the tree shows the whole recording again. The graph: trips
// listed in the tree and banded on the whole recording, the humidity alarm lines, and the notes
// kept with the recording.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "app/language.h"
#include "dataview/cplot.h"
#include "dataview/plotdevice.h"
#include "devices/driverdispatch.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "uafixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTranslator>
#include <QTableView>
#include <QTreeWidget>

namespace QUORV_TEST_UNIT {

namespace {

using namespace Q7LcdMuBit;

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// Trips 10, 26, 12 | a sample outside any trip | 30, 31.
QList<quint16> TwoTrips()
{
    QList<quint16> words;
    for (double c : {10.0, 26.0, 12.0})
        words << LoggerDouble::TripMarked(LoggerDouble::Word14(c));
    words << LoggerDouble::Word14(5.0);
    for (double c : {30.0, 31.0})
        words << LoggerDouble::TripMarked(LoggerDouble::Word14(c));
    return words;
}

void StoreSettings(bool tripsView)
{
    StoreWindowSettings({{"dataStatus", 0x8F}, {"modeUAEnable", 0}, {"modeHVTEnable", tripsView ? 1 : 0}}, false);
}

} // namespace

class TstQ7LcdMuWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;

    Ui::MainWindow* Form() const { return m_window->ui; }
    QAbstractItemModel* Model() const { return Form()->m_tableWidgetTable->model(); }

    // The window with the logger's data file plugged, after one tick of detection and one of the
    // window's deferred refresh, showing the Data page.
    void PlugAndShow(LoggerDouble& logger, const QByteArray& dataFile, bool tripsView)
    {
        logger.WriteDataFile(dataFile);
        StoreSettings(tripsView);
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = 1 << 14;
        Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_loggers[0].m_type, quint16(DeviceTypeQ7LcdMu));
    }

    QString Labelled(const QString& label) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 0).data().toString() == label)
                return Model()->index(row, 3).data().toString();
        }
        return "<no row " + label + ">";
    }
    // Date and time, then the values, of the sample rows at the end of the page.
    QStringList SampleRow(int fromEnd) const
    {
        const int row = Model()->rowCount() - 1 - fromEnd;
        QStringList texts;
        for (int column = 2; column < Model()->columnCount(); ++column)
            texts << Model()->index(row, column).data().toString();
        return texts;
    }
    int SampleRows() const { return Labelled("Total Records:").toInt(); }

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }
    void cleanup() { m_window.reset(); }

    void secondChannelOnDataPage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<QList<quint16>>("secondWords");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("lastRow");
        QTest::newRow("humidity") << "q7LcdMuH" << quint8(0x04)
                                  << QList<quint16>{LoggerDouble::HumidityWord(45.5), LoggerDouble::HumidityWord(46.0),
                                                    LoggerDouble::HumidityWord(47.25)}
                                  << "Internal R.H.%" << QStringList{"01/01/2026 00:02:00", "22.00", "47.25"};
        QTest::newRow("light") << "q7LcdMuL" << quint8(0x09) << QList<quint16>{120, 0, 240} << "Internal Lux"
                               << QStringList{"01/01/2026 00:02:00", "22.00", "240"};
    }
    void secondChannelOnDataPage()
    {
        QFETCH(QString, model);
        QFETCH(quint8, channels);
        QFETCH(QList<quint16>, secondWords);
        QFETCH(QString, header);
        QFETCH(QStringList, lastRow);
        const Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 3);
        QList<quint16> words;
        for (int r = 0; r < 3; ++r)
            words << LoggerDouble::Word14(20.0 + r) << secondWords[r];
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, LoggerDouble::DataFileMu(sector, words), false);
        QCOMPARE(Labelled("Device Name:"), model);
        // Records, not the sample words of both channels the logger counts.
        QCOMPARE(Labelled("Total Records:"), QString("3"));
        QCOMPARE(SampleRow(2).value(0), QString("01/01/2026 00:00:00"));
        QCOMPARE(Model()->headerData(4, Qt::Horizontal).toString(), header);
        QCOMPARE(SampleRow(0), lastRow);
    }

    // Trips 10, 26, 12 | a sample outside any trip | 30, 31. Shown as the tree's trip 1, the page
    // holds the trip alone; a logger listed by its channels shows the whole recording whatever
    // child was picked. The logger chosen in the tree shows the whole recording again.
    void tripShownAndWholeRecordingBack_data()
    {
        QTest::addColumn<bool>("tripsView");
        QTest::addColumn<int>("shownRows");
        QTest::addColumn<QString>("shownFirst");
        QTest::newRow("trips view") << true << 2 << "01/01/2026 00:04:00";
        QTest::newRow("channels view") << false << 6 << "01/01/2026 00:00:00";
    }
    void tripShownAndWholeRecordingBack()
    {
        QFETCH(bool, tripsView);
        QFETCH(int, shownRows);
        QFETCH(QString, shownFirst);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 6);
        SetBit(sector.status2, HvtMode, true);
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, LoggerDouble::DataFileMu(sector, TwoTrips()), tripsView);
        QCOMPARE(SampleRows(), 6);

        ShowTrip(m_app->m_loggers[0], 1);
        m_window->UpdateDataTable(0, true);
        QCOMPARE(SampleRows(), shownRows);
        QCOMPARE(SampleRow(shownRows - 1).value(0), shownFirst);
        QCOMPARE(SampleRow(0), (QStringList{"01/01/2026 00:05:00", "31.00"}));

        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(m_app->m_selectedTrip, -1);
        QCOMPARE(SampleRows(), 6);
        QCOMPARE(SampleRow(5).value(0), QString("01/01/2026 00:00:00"));
        QCOMPARE(m_app->m_loggers[0].m_selectedTrip, -1);
    }

    // Normal use prints nothing on the terminal: plugging, decoding, the Configure and Data pages
    // and a trip picked in the tree send no debug line unless the logging rules ask for them.
    void quietInNormalUse()
    {
        static QStringList printed;
        printed.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (type == QtDebugMsg)
                    printed << QString("%1: %2").arg(QString::fromLatin1(context.category), text);
            });
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 6);
        SetBit(sector.status2, HvtMode, true);
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, LoggerDouble::DataFileMu(sector, TwoTrips()), true);
        Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(0)->child(1));
        tree->setCurrentItem(tree->topLevelItem(0));
        qInstallMessageHandler(previous);
        QCOMPARE(printed, QStringList());
    }

    // Listed by its trips, the logger has one tree item per trip with the trip's alarm LEDs; the
    // whole recording carries a band over each trip, and the trip picked in the tree is drawn
    // alone, without bands, and in the Data page.
    void treeTripsDrawnAndPicked()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 6);
        SetBit(sector.status2, HvtMode, true);
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, LoggerDouble::DataFileMu(sector, TwoTrips()), true);
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        QTreeWidgetItem* item = tree->topLevelItem(0);
        QCOMPARE(item->childCount(), 2);
        QCOMPARE(item->child(0)->text(0), QString("1"));
        QCOMPARE(item->child(1)->text(0), QString("2"));
        QVERIFY(!item->child(1)->icon(1).isNull());

        const CPlot* plot = m_window->m_plot;
        QVERIFY(plot);
        QCOMPARE(plot->m_tripRects.size(), 2);
        const double start = double(kStart.toSecsSinceEpoch());
        QCOMPARE(plot->m_tripRects[0]->topLeft->key(), start);
        QCOMPARE(plot->m_tripRects[1]->topLeft->key(), start + 240);
        QCOMPARE(plot->m_graph1->data()->size(), 6);

        tree->setCurrentItem(item->child(1));
        QCOMPARE(m_app->m_selectedTrip, 1);
        QCOMPARE(m_app->m_loggers[0].m_selectedTrip, 1);
        plot = m_window->m_plot;
        QVERIFY(plot->m_tripRects.isEmpty());
        QCOMPARE(plot->m_graph1->data()->size(), 2);
        QCOMPARE(plot->m_graph1->data()->at(0)->value, 30.0);
        QCOMPARE(SampleRows(), 2);
    }

    // A humidity logger's enabled humidity levels are dotted lines at their thresholds as
    // recorded; notes saved with the recording come back on the graph, and the graph's notes go
    // back into the recording, as many as its file keeps.
    void humidityLinesAndNotes()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 3);
        const qint16 thresholds[] = {8000, 7000, 3000, 2000};
        for (int level = 0; level < 4; ++level)
            sector.intHum.alarm[size_t(level)] = thresholds[level];
        sector.intHum.alarmEnable = 0x09; // EH and EL
        QList<quint16> words;
        for (int r = 0; r < 3; ++r)
            words << LoggerDouble::Word14(20.0 + r) << LoggerDouble::HumidityWord(45.0 + r);
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, LoggerDouble::DataFileMu(sector, words), false);
        AppSettings& s = m_app->m_settings;
        s.alarmWidthHH = s.alarmWidthH = s.alarmWidthL = s.alarmWidthLL = 2;
        LoggerRecord& record = m_app->m_loggers[0];
        QVERIFY(record.m_channelShown[1]);
        Cq7LcdMu* driver = record.m_q7LcdMu;
        driver->m_notes.texts = QStringList{"door open"};
        driver->m_notes.x = {kStart.toSecsSinceEpoch() + 60.0};
        driver->m_notes.y = {21.5};
        m_window->ShowSelection(m_app->m_selection, true);

        const CPlot* plot = m_window->m_plot;
        const std::array<double, 4> expected = {80.0, 0.0, 0.0, 20.0};
        for (int level = 0; level < 4; ++level) {
            const QCPItemLine* line = plot->m_alarmLines2[size_t(level)];
            QCOMPARE(line != nullptr, expected[size_t(level)] != 0.0);
            if (line) {
                QCOMPARE(line->start->value(), expected[size_t(level)]);
                QCOMPARE(line->pen().style(), Qt::DotLine);
            }
        }
        QCOMPARE(plot->m_annotations.size(), 1);
        QCOMPARE(plot->m_annotations[0]->text(), QString("door open"));
        QCOMPARE(plot->m_annotations[0]->position->coords(), QPointF(kStart.toSecsSinceEpoch() + 60.0, 21.5));

        QList<PlotAnnotation> many;
        for (int i = 0; i < 40; ++i)
            many.append({QString::number(i), double(i), double(-i)});
        QVERIFY(StoreAnnotations(record, many));
        QCOMPARE(driver->m_notes.texts.size(), 31);
        QCOMPARE(driver->m_notes.texts.last(), QString("30"));
        QCOMPARE(driver->m_notes.y.last(), -30.0);
    }

    // A logger before 2.76 records its samples where a newer one keeps its humidity levels: an
    // enabled EL at 76.82 % read there draws no line.
    void olderLoggerDrawsNoHumidityLines()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 20);
        sector.version = Q7LcdMuConfig::LongHeadVersion - 1;
        AlarmChannel levels = sector.intHum;
        levels.alarm[LevelEL] = 7682;
        levels.alarmEnable = 1 << LevelEL;
        QList<quint16> words;
        for (int r = 0; r < 20; ++r)
            words << LoggerDouble::Word14(20.0 + 0.1 * r) << LoggerDouble::HumidityWord(45.0 + r);
        QByteArray file = LoggerDouble::DataFileMu(sector, words);
        file.replace(offsetof(Q7LcdMuConfig, intHum), sizeof levels, LayoutBytes(levels));
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, file, false);
        AppSettings& s = m_app->m_settings;
        s.alarmWidthHH = s.alarmWidthH = s.alarmWidthL = s.alarmWidthLL = 2;
        QVERIFY(m_app->m_loggers[0].m_channelShown[1]);
        m_window->ShowSelection(m_app->m_selection, true);
        for (const QCPItemLine* line : m_window->m_plot->m_alarmLines2) {
            if (line)
                QFAIL(qPrintable("a humidity line at " + QString::number(line->start->value())));
        }
    }

    // On a 1280 x 800 screen the Configure page of a humidity q7LcdMu logger fits beside the
    // dock without scrolling sideways, in the languages with the longest texts: the right
    // column (firmware, trips, calibration dates) and the battery stay in view.
    // With QUORV_FORM_SHOTS naming a folder, the page is saved there as a picture.
    void configurePageFits1280_data()
    {
        QTest::addColumn<int>("language"); // the settings' language index
        QTest::newRow("English") << 3;
        QTest::newRow("German") << 2;
        QTest::newRow("Chinese") << 0;
    }
    void configurePageFits1280()
    {
        QFETCH(int, language);
        QTranslator translator;
        if (language != 3) {
            QVERIFY(translator.load(TranslationFileForLanguage(language)));
            QCoreApplication::installTranslator(&translator);
        }
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x05, kStart, 60, 3);
        sector.vBatt = 361;
        QList<quint16> words;
        for (int r = 0; r < 3; ++r)
            words << LoggerDouble::Word14(20.0 + r) << LoggerDouble::HumidityWord(45.0 + r);
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, LoggerDouble::DataFileMu(sector, words), false);
        Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->resize(1280, 800);
        QTest::qWait(200);
        const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
        if (!folder.isEmpty())
            QVERIFY(m_window->grab().save(QString("%1/configure_q7lcdmu_%2.png").arg(folder).arg(language)));

        const QScrollArea* area = Form()->m_scrollAreaConfigure;
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        const QRect view = area->viewport()->rect();
        for (QWidget* field : std::initializer_list<QWidget*>{
                 Form()->m_lineEditConfFirmwareVersion, Form()->m_lineEditConfCurrentTrip,
                 Form()->m_dateEditConfCalDate, Form()->m_dateEditConfCalDue, Form()->m_labelBatt}) {
            QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
            const QRect shown(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
            QVERIFY2(shown.right() <= view.right(), qPrintable(field->objectName()));
        }
        // With room again the page has the form's widths.
        m_window->resize(1900, 1150);
        QTest::qWait(200);
        QCOMPARE(Form()->m_checkBoxConfStartDelay->minimumWidth(), 210);
        QCOMPARE(Form()->m_checkBoxConfStopDelay->minimumWidth(), 150);
        QCoreApplication::removeTranslator(&translator);
    }
};

QUORV_TEST_WIDGETS_MAIN(TstQ7LcdMuWindow)
#include "tst_q7lcdmuwindow.moc"
} // namespace QUORV_TEST_UNIT
