// The Calibration tab's PDF Report page through the real window, offscreen: a chamber run of one
// q7Mu logger against a dash-export reference, analysed when the report is switched on; the point
// tables and their check boxes, the adjustment, the results file on a double-click, the criteria
// fields refusing what is no number, the cursor read-out, the graph's wheel zoom and reset zoom.
// With QUORV_CAL_SHOTS naming a folder it also saves a picture of the page (under Xvfb) to look at.
#include <QApplication>

#include "testenv.h"

#include "../calibration/syntheticrun.h"
#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "calibration/ccalreport.h"
#include "calibration/cchamber.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "uafixture.h"

#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <qcustomplot.h>

namespace QUORV_TEST_UNIT {

namespace {

const double kStart = double(QDateTime(QDate(2026, 3, 2), QTime(8, 0)).toSecsSinceEpoch());
const QList<double> kLevels = {5.0, 20.0, 40.0, 25.0, -10.0};
const QList<double> kHumidity = {30.0, 50.0, 70.0, 80.0, 40.0};

// The reference's dash export: month-day-two-digit-year, time, temperature, humidity.
QByteArray DashExport(const SyntheticRun::Series& temperature, const SyntheticRun::Series& humidity)
{
    QByteArray text = "Reference export\n";
    for (int i = 0; i < temperature.times.size(); ++i) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(qint64(temperature.times[i]));
        text += t.toString("MM-dd-yy\thh:mm:ss\t").toLatin1()
                + QByteArray::number(temperature.values[i], 'f', 3).replace('.', ',') + "\t"
                + QByteArray::number(humidity.values[i], 'f', 2).replace('.', ',') + "\n";
    }
    return text;
}

// A reference logger of the q7LcdMu family that recorded the run, temperature and humidity, as
// its saved data file.
QString SaveReferenceLogger(const QString& folder, const SyntheticRun::Series& temperature,
                            const SyntheticRun::Series& humidity, const AppSettings& settings)
{
    const qsizetype records = temperature.values.size();
    const Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(
        "q7LcdMuH", 0x04, QDateTime::fromSecsSinceEpoch(qint64(temperature.times[0])), 60, quint16(records));
    QList<quint16> words;
    for (qsizetype i = 0; i < records; ++i)
        words << LoggerDouble::Word14(temperature.values[i]) << LoggerDouble::HumidityWord(humidity.values[i]);
    const QString drive = folder + "/LOGGER.QRV";
    if (!QuorvTest::WriteTestFile(drive, LoggerDouble::DataFileMu(sector, words)))
        return QString();
    Cq7LcdMu driver(nullptr, settings);
    const QString saved = folder + "/reference_logger.qrv";
    return driver.ReadDriveFile(drive) && driver.SaveLoggerFile(saved) ? saved : QString();
}

QList<SyntheticRun::Segment> Segments(const QList<double>& levels)
{
    QList<SyntheticRun::Segment> segments;
    for (double level : levels)
        segments << SyntheticRun::Segment{level, 40};
    return segments;
}

} // namespace

class TstCalReportPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;
    QTemporaryDir m_dir;

    CCalReport& Report() { return *m_app->m_calReport; }
    LoggerRecord& Record() { return m_app->m_loggers[0]; }
    QTableWidget* Table() { return ui->m_tableWidgetCalRepLoggerList; }

private slots:
    void init()
    {
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        StopWindowTimers(*m_window);
        AppSettings& s = m_app->m_settings;
        s.modeUAEnable = 0;
        s.modeCelsius = true;
        s.CalHomePath = m_dir.path();

        // A logger reading 0.2 high and 1 %R.H. low, sampled with the reference.
        const auto temperature = SyntheticRun::Make(kStart, 60, Segments(kLevels), 0.01, 0.0, 3);
        const auto humidity = SyntheticRun::Make(kStart, 60, Segments(kHumidity), 0.1, 0.0, 4);
        const QString reference = m_dir.filePath("reference.txt");
        QVERIFY(QuorvTest::WriteTestFile(reference, DashExport(temperature, humidity)));
        LoggerRecord record;
        record.m_type = DeviceTypeQ7Mu;
        record.m_serial = "Q7M0042";
        record.m_deviceName = "q7Mu";
        record.m_times = {temperature.times, temperature.times};
        record.m_values = {temperature.values, humidity.values};
        for (double& v : record.m_values[0])
            v += 0.2;
        for (double& v : record.m_values[1])
            v -= 1.0;
        record.m_sampleCount = int(temperature.times.size());
        record.m_range = {-30, 70, 0, 100};
        record.m_channelShown = {true, true};
        record.m_asLeft = 1;
        m_app->m_loggers = {record};
        m_app->m_current = 0;

        ui->m_pushButtonCalRepDefault->click();
        ui->m_lineEditCalReportRefFile->setText(reference);
        emit ui->m_lineEditCalReportRefFile->editingFinished();
        ui->m_lineEditCalReportRefFileHum->setText(reference);
        emit ui->m_lineEditCalReportRefFileHum->editingFinished();
        ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabReport);
        ui->m_checkBoxCalReportEnable->click();
    }
    void cleanup() { m_window.reset(); }

    // Switching the report on analyses the current logger: one row per set point, the plateaus on
    // the graph, each logger average 0.2 above its reference.
    void enableAnalysesTheCurrentLogger()
    {
        QCOMPARE(m_app->m_settings.calRepRefFile, m_dir.filePath("reference.txt"));
        QCOMPARE(Table()->rowCount(), kLevels.size());
        QCOMPARE(ui->m_tableWidgetCalRepLoggerListHum->rowCount(), kHumidity.size());
        for (int row = 0; row < kLevels.size(); ++row) {
            QVERIFY(std::abs(Table()->item(row, 1)->text().toDouble() - kLevels[row]) < 0.01);
            QVERIFY(std::abs(Table()->item(row, 3)->text().toDouble() + 0.2) < 0.02);
            QCOMPARE(Table()->item(row, 4)->text(), QString("10"));
            QCOMPARE(Table()->item(row, 0)->checkState(), Qt::Checked);
        }
        // Logger, reference, humidity, humidity reference, then four graphs per plateau.
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 4 + 4 * (kLevels.size() + kHumidity.size()));
        QCOMPARE(Report().m_logCurveCount, 2);
    }

    // A row's box deselects its plateau and the tables are filled again; the fit then takes the
    // other plateaus, and each fitted row shows its adjusted reading.
    void selectionAndAdjustment()
    {
        Table()->item(1, 0)->setCheckState(Qt::Unchecked);
        QVERIFY(!Report().m_selected[1]);
        QCOMPARE(Table()->item(1, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(Table()->item(1, 1)->background().style(), Qt::NoBrush); // unselected: default colours

        ui->m_pushButtonCalRepAdj->click();
        QCOMPARE(Record().m_calAdjust, quint8(1));
        QCOMPARE(m_app->m_settings.calibration.calNbPoint, 4);
        QVERIFY(Report().m_plateaus[0].fitted);
        QVERIFY(!Report().m_plateaus[1].fitted);
        QVERIFY(std::abs(Table()->item(0, 3)->text().toDouble()) < 0.02);
        QCOMPARE(Table()->item(0, 1)->background().color(), QColor(200, 255, 200));
    }

    void doubleClickWritesTheResults()
    {
        emit Table()->doubleClicked(Table()->model()->index(2, 3));
        const QByteArray csv = QuorvTest::ReadTestFile(m_dir.filePath("Q7M0042.csv"));
        QVERIFY(csv.startsWith("#;Ref;Logger;Error\r\n1;5.0"));
        QCOMPARE(csv.count("\r\n"), 1 + kLevels.size() + 2 + kHumidity.size());
    }

    // Text that is no number, a decimal comma or a point count of 0 is refused: the field shows the
    // value kept.
    void criteriaRefuseWhatIsNoNumber()
    {
        for (const QString& typed : {"abc", "0,5", ""}) {
            ui->m_lineEditCalReportAccuracy->setText(typed);
            emit ui->m_lineEditCalReportAccuracy->editingFinished();
            QCOMPARE(m_app->m_settings.calRepAccuracy, 0.3);
            QCOMPARE(ui->m_lineEditCalReportAccuracy->text(), QString("0.30"));
        }
        ui->m_lineEditCalReportNbPoints->setText("0");
        emit ui->m_lineEditCalReportNbPoints->editingFinished();
        QCOMPARE(m_app->m_settings.calRepNbPoints, 10);
        ui->m_lineEditCalReportStability->setText("0.1");
        emit ui->m_lineEditCalReportStability->editingFinished();
        QCOMPARE(m_app->m_settings.calRepStability, 0.1);
    }

    void cursorReadOut()
    {
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
        QCustomPlot* plot = ui->m_widgetGraphCal;
        plot->replot();
        const double key = kStart + 60 * 60;
        const QPoint at(int(plot->xAxis->coordToPixel(key)), int(plot->yAxis->coordToPixel(20.0)));
        Report().ShowCursorValues(at, plot, &Record());
        QVERIFY(Report().m_cursorLabel);
        const QString text = Report().m_cursorLabel->text();
        // Logger 0.2 above the reference; graph 1 is the reference, a temperature, not the humidity.
        QVERIFY2(text.contains(" delta:0.2") && text.contains("°C") && !text.contains("%R.H."), qPrintable(text));
        // No chamber tables: the three figures are no numbers, not a plausible 0.
        QVERIFY2(text.contains("Adj:   nan Log:   nan Ref:   nan"), qPrintable(text));
        Report().ShowCursorValues(QPoint(-5, -5), plot, &Record());
        QVERIFY(!Report().m_cursorLabel && !Report().m_cursorTracer);
    }

    // The wheel zooms only the selected axis of the report's graph, and its menu's one entry,
    // "Reset Zoom", fits the graph to the run again.
    void wheelZoomAndResetZoom()
    {
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
        m_window->UpdateGraph(); // the main graph drawn, as when a logger is shown
        QVERIFY(m_window->m_plot);
        QCustomPlot* plot = ui->m_widgetGraphCal;
        const QCPRange x = plot->xAxis->range(), y = plot->yAxis->range();
        const auto wheel = [&] {
            const QPointF at = plot->axisRect()->rect().center();
            QWheelEvent event(at, plot->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(plot, &event);
        };
        plot->xAxis->setSelectedParts(QCPAxis::spAxis);
        wheel();
        QVERIFY(plot->xAxis->range().size() < x.size());
        QCOMPARE(plot->yAxis->range(), y);
        plot->xAxis->setSelectedParts(QCPAxis::spNone);
        plot->yAxis->setSelectedParts(QCPAxis::spAxis);
        const QCPRange zoomedX = plot->xAxis->range();
        wheel();
        QVERIFY(plot->yAxis->range().size() < y.size());
        QCOMPARE(plot->xAxis->range(), zoomedX);

        emit plot->customContextMenuRequested(plot->axisRect()->rect().center());
        const QList<QMenu*> menus = m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(!menus.isEmpty());
        QMenu* menu = menus.last();
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions()[0]->text(), QString("Reset Zoom"));
        menu->actions()[0]->trigger();
        menu->close();
        QCOMPARE(plot->xAxis->range(), x);
        QCOMPARE(plot->yAxis->range(), y);
    }

    // A reference logger's saved file is read by its family's driver: the same plateaus and
    // averages as the text export of the same run, to the logger's hundredths.
    void referenceLogger()
    {
        const auto temperature = SyntheticRun::Make(kStart, 60, Segments(kLevels), 0.01, 0.0, 3);
        const auto humidity = SyntheticRun::Make(kStart, 60, Segments(kHumidity), 0.1, 0.0, 4);
        const QString path = SaveReferenceLogger(m_dir.path(), temperature, humidity, m_app->m_settings);
        QVERIFY(!path.isEmpty());
        const QList<CalPlateau> fromText = Report().m_plateaus;
        ui->m_lineEditCalReportRefFile->setText(path);
        emit ui->m_lineEditCalReportRefFile->editingFinished();
        ui->m_lineEditCalReportRefFileHum->setText(path);
        emit ui->m_lineEditCalReportRefFileHum->editingFinished();
        ui->m_pushButtonCalRepCalculate->click();
        QCOMPARE(Report().m_refTimes.first(), kStart);
        QCOMPARE(Report().m_plateaus.size(), fromText.size());
        for (int i = 0; i < fromText.size(); ++i)
            QVERIFY(std::abs(Report().m_plateaus[i].refAverage - fromText[i].refAverage) < 0.006);
        QCOMPARE(Report().m_plateausHum.size(), kHumidity.size());
        QCOMPARE(Table()->rowCount(), kLevels.size());
        // A saved file of another family is no reference logger: read as text, it yields nothing.
        QFile::copy(path, m_dir.filePath("other.qrv"));
        QFile other(m_dir.filePath("other.qrv"));
        QVERIFY(other.open(QIODevice::ReadWrite) && other.seek(1) && other.putChar(char(DeviceTypeQ7Mu)));
        other.close();
        m_app->m_settings.calRepRefFile = other.fileName();
        m_window->UpdateGraph();
        QVERIFY(Report().m_refTimes.isEmpty());
        QCOMPARE(Table()->rowCount(), 0);
    }

    // While the report is on, every redraw of the graph analyses the current logger again and a
    // logger shown anew gets its calibration fetched and its kind on the page; while it is off,
    // neither touches the page.
    void graphRedrawsRunTheReport()
    {
        const QString shorter = m_dir.filePath("shorter.txt");
        const auto temperature = SyntheticRun::Make(kStart, 60, Segments(kLevels.mid(0, 3)), 0.01, 0.0, 3);
        const auto humidity = SyntheticRun::Make(kStart, 60, Segments(kHumidity.mid(0, 3)), 0.1, 0.0, 4);
        QVERIFY(QuorvTest::WriteTestFile(shorter, DashExport(temperature, humidity)));
        m_app->m_settings.calRepRefFile = shorter;
        ui->m_checkBoxCalReportEnable->click(); // off
        m_window->UpdateGraph();
        QCOMPARE(Table()->rowCount(), kLevels.size());
        ui->m_checkBoxCalReportEnable->click(); // on
        QCOMPARE(Table()->rowCount(), 3);

        m_app->m_settings.calRepRefFile = m_dir.filePath("reference.txt");
        Record().m_asLeft = 0;
        Record().m_asFound = 1;
        m_app->m_settings.calibration.sensorId = "PREVIOUS";
        m_app->m_settings.calibration.calNbPoint = 5;
        m_window->ShowSelection({0}, true);
        QCOMPARE(Table()->rowCount(), kLevels.size());
        QVERIFY(ui->m_radioButtonCalReportAsFound->isChecked());
        QVERIFY(!ui->m_radioButtonCalReportAsLeft->isChecked());
        QVERIFY(!ui->m_pushButtonCalRepAdj->isEnabled());
        QCOMPARE(m_app->m_settings.calibration.sensorId, QString("Q7M0042"));
        QCOMPARE(m_app->m_settings.calibration.calNbPoint, 0);
    }

    // A downloaded lookup table replaces the home folder's file only when it holds a table of the
    // expected shape; what does not parse, or holds none, leaves the file and the tables as they
    // were.
    void chamberDownload()
    {
        CChamber& chamber = *m_app->m_chamber;
        QByteArray rows = "[";
        for (int r = 0; r < 24; ++r)
            rows += QByteArray(r ? "," : "") + "[" + QByteArray("0.5,").repeated(9) + QByteArray::number(r) + "]";
        rows += "]";
        const QByteArray good = "{\"Level 1\": {\"20\": " + rows + "}}";
        QString error;
        QVERIFY(chamber.TakeDownloadedTables(good, &error));
        const QString file = QDir::homePath() + "/Quorv_lookup_tables.json";
        QCOMPARE(QuorvTest::ReadTestFile(file), good);
        QCOMPARE(m_app->m_settings.chamberLookupTablePath, file);
        QCOMPARE(chamber.Lookup(1, 21, 24, 10), 23.0);
        for (const QByteArray& bad : {QByteArray("{\"Level 1\": "), QByteArray("{}"), QByteArray("{\"Level 1\": {\"20\": [[1]]}}")}) {
            QVERIFY(!chamber.TakeDownloadedTables(bad, &error));
            QVERIFY(!error.isEmpty());
            QCOMPARE(QuorvTest::ReadTestFile(file), good);
            QCOMPARE(chamber.Lookup(1, 20, 1, 1), 0.5);
        }
    }

    void screenshot()
    {
        const QString folder = qEnvironmentVariable("QUORV_CAL_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_CAL_SHOTS not set");
        // The run against a reference logger's saved file.
        const auto temperature = SyntheticRun::Make(kStart, 60, Segments(kLevels), 0.01, 0.0, 3);
        const auto humidity = SyntheticRun::Make(kStart, 60, Segments(kHumidity), 0.1, 0.0, 4);
        const QString path = SaveReferenceLogger(m_dir.path(), temperature, humidity, m_app->m_settings);
        m_app->m_settings.calRepRefFile = path;
        m_app->m_settings.calRepRefFileHum = path;
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
        ui->m_pushButtonCalRepCalculate->click();
        Table()->item(3, 0)->setCheckState(Qt::Unchecked);
        ui->m_pushButtonCalRepAdj->click();
        QCustomPlot* plot = ui->m_widgetGraphCal;
        plot->replot();
        Report().ShowCursorValues(
            QPoint(int(plot->xAxis->coordToPixel(kStart + 60 * 100)), int(plot->yAxis->coordToPixel(40.0))), plot,
            &Record());
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/calreport_page.png"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstCalReportPage)
#include "tst_calreportpage.moc"
} // namespace QUORV_TEST_UNIT
