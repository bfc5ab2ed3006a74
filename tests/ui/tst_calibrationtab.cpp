// The Calibration tab through the real window, offscreen: its pages, the Active Adj. panel
// (views, editing, Calc., Close, Open, Save), the calibration set into a plugged-in q7Lcd through
// the logger double and configured with the read-back check, clearing it, the rights and audit
// guard, the RTD commands and the offset page's question. With QUORV_CAL_SHOTS naming a folder
// it also saves pictures of the pages (under Xvfb) to look at.
#include <QApplication>
#include <QStyle>
#include <QTabBar>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "app/cfile.h"
#include "devices/orik/corik.h"
#include "devices/q7lcd/cq7lcd.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"
#include "modalanswerer.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <qcustomplot.h>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
const QString kSerial = "LS9A123456";

QByteArray LoggerFile()
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
    sector.version = 0x0201;
    sector.versionLetter = 'b';
    sector.capacity = 32000;
    SetBit(sector.status[0], 6, true);
    return LoggerDouble::DataFile(sector, {LoggerDouble::Word14(20.0), LoggerDouble::Word14(21.0),
                                           LoggerDouble::Word14(22.0)});
}

// Answers the modal dialogs the window opens: a file dialog with the chosen path (an empty path
// cancels it), a message box with the chosen button; keeps the message texts.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(const QString& path = QString(), QMessageBox::StandardButton button = QMessageBox::Ok)
        : m_path(path)
        , m_button(button)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                m_texts << box->text();
                QAbstractButton* button = box->button(m_button);
                button ? button->click() : box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                ++m_fileDialogs;
                if (m_path.isEmpty()) {
                    dialog->reject();
                } else {
                    dialog->selectFile(m_path);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            }
        });
        m_poll.start(5);
    }
    QStringList m_texts;
    int m_fileDialogs = 0;

private:
    QString m_path;
    QMessageBox::StandardButton m_button;
    QTimer m_poll;
};

// A calibration of seven points of the kind a chamber run gives.
void FillSevenPoints(CalibrationPoints& cal)
{
    const double refs[7] = {-30.0, -10.0, 0.0, 10.0, 25.0, 40.0, 60.0};
    const double loggers[7] = {-30.42, -10.25, -0.12, 10.05, 25.21, 40.33, 60.58};
    cal.calNbPoint = 7;
    for (int i = 0; i < 7; ++i) {
        cal.calRef[size_t(i)] = refs[i];
        cal.calLogg[size_t(i)] = loggers[i];
    }
}

template <class T>
bool SameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

class TstCalibrationTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;
    QTemporaryDir m_dir;

    CalibrationPoints& Cal() { return m_app->m_settings.calibration; }
    LoggerRecord& Record() { return m_app->m_loggers[m_app->m_current]; }
    Cq7Lcd& Driver() { return *Record().m_q7Lcd; }

    void Plug(LoggerDouble& logger)
    {
        logger.WriteDataFile(LoggerFile());
        logger.WritePdf(kStart);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_window->RefreshControls();
    }

    QString Cell(int row, int column) const
    {
        const QTableWidgetItem* item = ui->m_tableWidgetCal->item(row, column);
        return item ? item->text() : QString("<none>");
    }

    QString WriteFile(const QString& name, const QByteArray& text)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        return QuorvTest::WriteTestFile(path, text) ? path : QString();
    }

    // A user logged in with the given rights, user administration on.
    void LogIn(quint16 flags)
    {
        CUserAdmin* admin = m_app->m_userAdmin;
        admin->m_enabled = true;
        UserRecord user;
        user.login = "tech";
        user.flags = flags | UserRecord::Active;
        admin->m_users = {user};
        admin->m_currentUser = 0;
    }

    QString TodaysAudit() const { return m_app->m_userAdmin->ReadAudit(QDate::currentDate()); }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        StopWindowTimers(*m_window);
        AppSettings& s = m_app->m_settings;
        s.automtion = 1 << 14; // no read-back unless a test asks for it
        s.modeUAEnable = 0;
        s.modeCelsius = true;
        s.timeZone = "Europe/Paris";
        s.calRepPdfPath = m_dir.path();
        ui->m_lineEditCalReportPdfPath->setText(s.calRepPdfPath); // the folder the report page shows
        s.HomePath = m_dir.path();
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(name));
    }
    void cleanup()
    {
        m_window.reset();
        QFile::remove(QDir::homePath() + "/temp.pdf");
    }

    // In use the inner tabs are Active Adj., PDF Report, Offset and Merge; the Chamber page's
    // widgets still exist. The controls carry their ranges.
    void pages()
    {
        QTabWidget* tabs = ui->m_tabWidgetCalibration;
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles, (QStringList{"Active Adj.", "PDF Report", "Offset", "Merge"}));
        QCOMPARE(tabs->currentWidget(), ui->m_tabActive);
        QCOMPARE(tabs->indexOf(ui->m_tabChamber), -1);
        QVERIFY(ui->m_spinBoxCalReportRefCol && ui->m_listWidgetCalChamber);
        // At most 300 wide, unless the page titles need more: none is cut.
        const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        QCOMPARE(tabs->maximumWidth(), std::max(300, tabs->tabBar()->sizeHint().width() + 2 * frame));
        QVERIFY(qobject_cast<QCustomPlot*>(ui->m_widgetGraphCal));
        QCOMPARE(ui->m_spinBoxCalNbPoints->maximum(), 8);
        QCOMPARE(ui->m_dateEditCalDate->displayFormat(), QString("dd/MM/yyyy"));
        QCOMPARE(ui->m_dateEditCalDate->date(), QDate::currentDate());
        QCOMPARE(ui->m_dateEditCalDue->date(), QDate::currentDate().addYears(1));
        QVERIFY(ui->m_pushButtonCalSet->isCheckable());
        QCOMPARE(ui->m_pushButtonCalGetSetConf->text(), QString());
        QVERIFY(!ui->m_pushButtonCalGetSetConf->icon().isNull());
        QCOMPARE(ui->m_spinBoxCalOffsetTemp->minimum(), -100.0);
        QCOMPARE(ui->m_spinBoxCalOffsetTemp->maximum(), 99.99);
        QCOMPARE(ui->m_spinBoxCalOffsetHum->decimals(), 2);
        QVERIFY(ui->m_lineEditCalRtdRef->isReadOnly() && ui->m_lineEditCalRtdCur->isReadOnly());
        QCOMPARE(ui->m_lineEditCalRtdCur->maximumWidth(), 94);
        QCOMPARE(ui->m_pushButtonCalRtdRefCalc->maximumWidth(), 64);
        // Without records the offset and RTD groups wait.
        QVERIFY(!ui->m_groupBoxCalOffset->isEnabled() && !ui->m_groupBoxCalRtd->isEnabled());
    }

    // Five temperature points and three humidity points: the channel chosen decides the rows;
    // the error columns cannot be edited.
    void pointsViews()
    {
        FillSevenPoints(Cal());
        Cal().calNbPoint = 5;
        Cal().calNbPointHum = 3;
        Cal().calRefHum = {30.0, 55.0, 80.0};
        Cal().calLoggHum = {31.2, 55.4, 78.9};
        m_window->UpdateCalibrationTab();
        QTableWidget* table = ui->m_tableWidgetCal;
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->horizontalHeaderItem(3)->text(), QString("New"));
        QCOMPARE(table->columnWidth(0), 55);
        QCOMPARE(Cell(1, 0), QString("-10"));
        QCOMPARE(Cell(1, 1), QString("-10.25"));
        QCOMPARE(Cell(1, 2), QString("0.25"));
        QCOMPARE(table->item(1, 2)->flags(), Qt::ItemIsEnabled);
        QVERIFY(table->item(1, 1)->flags() & Qt::ItemIsEditable);
        QCOMPARE(ui->m_spinBoxCalNbPoints->value(), 5);

        ui->m_radioButtonCalHum->click();
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(Cell(2, 1), QString("78.9"));
        QCOMPARE(ui->m_spinBoxCalNbPoints->value(), 3);
    }

    // "New" shows the remaining error cut toward zero to thousandths; with both first references
    // 0 nothing is fitted, so the stored errors show.
    void newColumnCutsToThousandths()
    {
        Cal().calNbPoint = 4;
        Cal().calRef = {0.0, 0.0, 20.0, 40.0};
        Cal().calNewErr = {0.0, -0.0004, -0.0049, 0.1239};
        Cal().calCoeff[0] = 42.0;
        ui->m_pushButtonCalculate->click();
        QCOMPARE(Cell(1, 3), QString("0"));
        QCOMPARE(Cell(2, 3), QString("-0.004"));
        QCOMPARE(Cell(3, 3), QString("0.123"));
        QCOMPARE(Cal().calCoeff[0], 42.0);
    }

    // No temperature points: the calibration table shows, in two columns, whichever channel is
    // chosen; raw readings as whole numbers.
    void calibrationTableView()
    {
        Cal().calNbPointHum = 5;
        Cal().calTable.calNbPoint = 3;
        Cal().calTable.calRef = {-12.345, 20.5, 60.25};
        Cal().calTable.calLogg = {1873.9, 2400.0, 3100.4};
        ui->m_radioButtonCalHum->click();
        QTableWidget* table = ui->m_tableWidgetCal;
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnWidth(1), 80);
        QCOMPARE(Cell(0, 0), QString("-12.345"));
        QCOMPARE(Cell(0, 1), QString("1873"));
        QVERIFY(!ui->m_pushButtonCalClose->isEnabled());
    }

    // The count: 1 and 2 become 3; a new last point starts at 0 and 0.
    void pointCount()
    {
        FillSevenPoints(Cal());
        Cal().calNbPoint = 3;
        Cal().calRef[3] = 99.0;
        Cal().calLogg[3] = 98.0;
        m_window->UpdateCalibrationTab();
        ui->m_spinBoxCalNbPoints->setValue(4);
        QCOMPARE(Cal().calNbPoint, 4);
        QCOMPARE(Cal().calRef[3], 0.0);
        QCOMPARE(Cal().calLogg[3], 0.0);
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 4);
        ui->m_spinBoxCalNbPoints->setValue(2);
        QCOMPARE(Cal().calNbPoint, 3);
        QCOMPARE(ui->m_spinBoxCalNbPoints->value(), 3);
    }

    // A typed cell goes into the chosen channel's point; no number stores 0.
    void editingCells()
    {
        FillSevenPoints(Cal());
        m_window->UpdateCalibrationTab();
        ui->m_tableWidgetCal->item(1, 0)->setText("-9.5");
        ui->m_tableWidgetCal->item(2, 1)->setText("0.75");
        ui->m_tableWidgetCal->item(3, 0)->setText("ten");
        ui->m_tableWidgetCal->item(4, 1)->setText("nan");
        QCOMPARE(Cal().calRef[1], -9.5);
        QCOMPARE(Cal().calLogg[2], 0.75);
        QCOMPARE(Cal().calRef[3], 0.0);
        QCOMPARE(Cal().calLogg[4], 0.0);
        ui->m_lineEditCalId->setText("LS9A000001");
        emit ui->m_lineEditCalId->editingFinished();
        QCOMPARE(Cal().sensorId, QString("LS9A000001"));
    }

    // "Calc." fits, lists the coefficients and draws the four graphs of the error plot.
    void calculate()
    {
        FillSevenPoints(Cal());
        ui->m_pushButtonCalculate->click();
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 4);
        QListWidget* info = ui->m_listWidgetCalInfo;
        QCOMPARE(info->count(), 7 + 7);
        QCOMPARE(info->item(0)->text(), QString::asprintf("c0=%13.12f", Cal().calCoeff[0]));
        QVERIFY(std::abs(Cal().calNewErr[3]) < 1e-9);
        QCOMPARE(ui->m_widgetGraphCal->xAxis->range().lower, -40.0);
        QCOMPARE(ui->m_widgetGraphCal->xAxis->range().upper, 70.0);
        QCOMPARE(ui->m_widgetGraphCal->graph(0)->name(), QString("Logger Error (°C)"));
    }

    // Close clears the temperature references and coefficients but keeps the logger values and
    // the humidity set; the record's dates stay, a field without a date shows today.
    void closeCalibration()
    {
        FillSevenPoints(Cal());
        Cal().calNbPointHum = 3;
        Cal().calRefHum[0] = 30.0;
        Cal().calFileName = "LS9A123456";
        Cal().sensorId = "LS9A123456";
        Cal().calDue = QDate(2025, 5, 3);
        ui->m_pushButtonCalculate->click();
        ui->m_dateEditCalDate->setDate(QDate(2024, 1, 1));
        ui->m_pushButtonCalClose->click();
        QCOMPARE(Cal().calNbPoint, 0);
        QCOMPARE(Cal().calFileName, QString());
        QCOMPARE(Cal().sensorId, QString());
        QCOMPARE(Cal().calRef[2], 0.0);
        QCOMPARE(Cal().calCoeff[0], 0.0);
        QCOMPARE(Cal().calLogg[2], -0.12);
        QCOMPARE(Cal().calRefHum[0], 30.0);
        QCOMPARE(Cal().calDue, QDate(2025, 5, 3));
        QVERIFY(!Cal().calDate.isValid());
        QCOMPARE(ui->m_dateEditCalDate->date(), QDate::currentDate());
        QCOMPARE(ui->m_listWidgetCalInfo->count(), 0);
        QCOMPARE(ui->m_widgetGraphCal->graphCount(), 0);
    }

    // A cancelled dialog changes nothing; a damaged file is refused with a message and changes
    // nothing; a good file loads and gives its name without ".ini".
    void openFile()
    {
        FillSevenPoints(Cal());
        Cal().sensorId = "KEEP";
        Cal().calFileName = "kept";
        ui->m_pushButtonCalSet->setChecked(true);
        const CalibrationPoints before = Cal();
        {
            DialogAnswerer cancel;
            ui->m_pushButtonCalOpen->click();
            QCOMPARE(cancel.m_fileDialogs, 1);
        }
        QVERIFY(SameBytes(static_cast<const CalTabCoef&>(Cal()), static_cast<const CalTabCoef&>(before)));
        QCOMPARE(Cal().sensorId, QString("KEEP"));
        QCOMPARE(Cal().calFileName, QString("kept"));
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());

        const QString damaged = WriteFile("damaged.ini", "[Settings]\nsensorId=X\ncalNbPoint=3\ncalRef1=abc\n");
        {
            DialogAnswerer open(damaged);
            ui->m_pushButtonCalOpen->click();
            QCOMPARE(open.m_texts, QStringList{"This calibration file cannot be read or is damaged: " + damaged});
        }
        QVERIFY(SameBytes(static_cast<const CalTabCoef&>(Cal()), static_cast<const CalTabCoef&>(before)));
        QCOMPARE(Cal().sensorId, QString("KEEP"));

        const QString good = WriteFile("LS9A123456_20260312_142501.ini",
                                       "[Settings]\nsensorId=LS9A123456\ncalDate=03/12/2026\ncalDue=03/12/2027\n"
                                       "calNbPoint=3\ncalRef0=0\ncalRef1=20\ncalRef2=40\n"
                                       "calLogg0=0.5\ncalLogg1=20.3\ncalLogg2=39.6\ncalNbPointHum=0\n");
        {
            DialogAnswerer open(good);
            ui->m_pushButtonCalOpen->click();
        }
        QCOMPARE(Cal().calFileName, QString("LS9A123456_20260312_142501"));
        QCOMPARE(ui->m_labelCalFileName->text(), QString("LS9A123456_20260312_142501"));
        QCOMPARE(ui->m_lineEditCalId->text(), QString("LS9A123456"));
        QCOMPARE(ui->m_dateEditCalDate->date(), QDate(2026, 3, 12));
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 3);
        QVERIFY(std::abs(Cal().calNewErr[0]) < 1e-12); // fitted on opening
    }

    // Save writes the coefficient file, time-stamped, into the report's PDF folder with the
    // dates of the fields; a missing folder is reported and nothing is written.
    void saveFile()
    {
        FillSevenPoints(Cal());
        Cal().sensorId = "LS9A123456";
        m_window->UpdateCalibrationTab();
        ui->m_dateEditCalDate->setDate(QDate(2026, 3, 12));
        ui->m_pushButtonCalSave->click();
        QCOMPARE(m_app->m_settings.CalHomePath, m_dir.path());
        QCOMPARE(Cal().calDate, QDate(2026, 3, 12));
        const QStringList files = QDir(m_dir.path()).entryList({"LS9A123456_*.ini"});
        QCOMPARE(files.size(), 1);
        CalibrationPoints read;
        QVERIFY(CFile::ReadCalFile(m_dir.filePath(files[0]), read));
        QCOMPARE(read.calNbPoint, 7);
        QCOMPARE(read.calLogg[6], 60.58);
        QCOMPARE(read.calDate, QDate(2026, 3, 12));

        m_app->m_settings.calRepPdfPath = m_dir.filePath("gone");
        ui->m_lineEditCalReportPdfPath->setText(m_app->m_settings.calRepPdfPath);
        DialogAnswerer boxes;
        ui->m_pushButtonCalSave->click();
        QCOMPARE(boxes.m_texts, QStringList{"The folder for calibration files does not exist: " + m_dir.filePath("gone")});
        QVERIFY(!QDir(m_dir.filePath("gone")).exists());
    }

    // The Logger menu's "Open Calibration File" starts in the home path and sets what it read into
    // the logger at once, saying so; cancelled, it neither reads nor sets.
    void openFromLoggerMenu()
    {
        LoggerDouble logger;
        Plug(logger);
        const Q7LcdConfig before = Driver().Quorv;
        {
            DialogAnswerer cancel;
            ui->m_actionOpenCalibrationFile->trigger();
            QCOMPARE(cancel.m_fileDialogs, 1);
            QVERIFY(cancel.m_texts.isEmpty());
        }
        QVERIFY(SameBytes(Driver().Quorv, before));

        const QString path = WriteFile("LS9A123456.ini", "[Settings]\nsensorId=LS9A123456\ncalNbPoint=3\n"
                                                         "calRef0=0\ncalRef1=20\ncalRef2=40\n"
                                                         "calLogg0=0.5\ncalLogg1=20.3\ncalLogg2=39.6\n");
        DialogAnswerer open(path);
        ui->m_actionOpenCalibrationFile->trigger();
        QCOMPARE(open.m_texts, QStringList{"New calibration coeficient will be transfered into the logger during the "
                                           "next configuration."});
        QCOMPARE(Cal().calFileName, QString("LS9A123456"));
        QVERIFY(TestBit(Driver().Quorv.intTemp.alarmStatus, 7));
        QCOMPARE(Driver().Quorv.calibCoef[0].Get(), float(Cal().calCoeff[2]));
    }

    // "Get" on a q7 logger takes its serial as the calibration's identifier.
    void getTakesTheSerial()
    {
        LoggerDouble logger;
        Plug(logger);
        Cal().sensorId = "PREVIOUS";
        ui->m_pushButtonCalMatch->click();
        QCOMPARE(ui->m_lineEditCalId->text(), kSerial);
        QCOMPARE(Cal().sensorId, kSerial);
    }

    // "Set" puts the fitted polynomial into the logger's sector; the configuration writes it to
    // the drive and its read-back passes; the drive's sector holds the coefficients, lowest power
    // first, as single-precision floats, and reads back as the same calibration.
    void setAndConfigure()
    {
        m_app->m_settings.automtion = 0; // read-back on
        LoggerDouble logger;
        Plug(logger);
        logger.StartAnswering(1);
        FillSevenPoints(Cal());
        Cal().calNbPoint = 8;
        Cal().calRef[7] = 80.0;
        Cal().calLogg[7] = 80.71;
        ui->m_pushButtonCalculate->click();
        ui->m_pushButtonCalSet->click();
        QVERIFY(ui->m_pushButtonCalSet->isChecked());
        QCOMPARE(m_window->statusBar()->currentMessage(), "Set Calibration to the logger: " + kSerial);
        QCOMPARE(Driver().Quorv.calibCoef[0].Get(), float(Cal().calCoeff[6]));

        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        QCOMPARE(m_window->m_progressBar->format(), "Ready, please disconnect logger: " + kSerial);

        const QByteArray drive = logger.ReadFile("LOGGER.QRV");
        QVERIFY(TestBit(quint8(drive[119]), 7));
        QCOMPARE((TestBit(quint8(drive[118]), 6) << 2) | (TestBit(quint8(drive[119]), 5) << 1)
                     | TestBit(quint8(drive[119]), 4),
                 4);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(GetF32LE(drive.constData() + 120 + 4 * i), float(Cal().calCoeff[size_t(6 - i)]));
        // The logger corrects its readings with what it holds: within float precision of the fit.
        for (int p = 0; p < 8; ++p) {
            double correction = 0.0;
            for (int i = 6; i >= 0; --i)
                correction = correction * Cal().calLogg[size_t(p)] + GetF32LE(drive.constData() + 120 + 4 * i);
            QVERIFY(std::abs(correction - Cal().calAdj[size_t(p)]) < 1e-4);
        }
    }

    // "Clr" empties the record's counts and the logger's calibration.
    void clearCalibration()
    {
        LoggerDouble logger;
        Plug(logger);
        FillSevenPoints(Cal());
        ui->m_pushButtonCalculate->click();
        ui->m_pushButtonCalSet->click();
        Cal().calTable.calNbPoint = 4;
        ui->m_pushButtonCalClear->click();
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
        QCOMPARE(Cal().calNbPoint, 0);
        QCOMPARE(Cal().calTable.calNbPoint, 0);
        QVERIFY(!TestBit(Driver().Quorv.intTemp.alarmStatus, 7));
        QCOMPARE(Driver().Quorv.calibCoef[0].Get(), 0.0f);
        QCOMPARE(m_window->statusBar()->currentMessage(), "Clear Calibration from the logger: " + kSerial);
    }

    // With user administration on, setting and clearing need the Configure right and go to the
    // audit trail; a refusal changes nothing and is audited too.
    void rightsAndAudit()
    {
        LoggerDouble logger;
        Plug(logger);
        FillSevenPoints(Cal());
        ui->m_pushButtonCalculate->click();
        const Q7LcdConfig before = Driver().Quorv;

        LogIn(UserRecord::Viewer | UserRecord::Download);
        ui->m_pushButtonCalSet->click();
        QCOMPARE(m_window->statusBar()->currentMessage(), "Access denied: Set calibration: " + kSerial);
        ui->m_pushButtonCalClear->click();
        QCOMPARE(m_window->statusBar()->currentMessage(), "Access denied: Clear calibration: " + kSerial);
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
        QVERIFY(SameBytes(Driver().Quorv, before));
        QCOMPARE(Cal().calNbPoint, 7);
        QVERIFY(TodaysAudit().contains("Access denied: Set calibration: " + kSerial));
        QVERIFY(TodaysAudit().contains("Access denied: Clear calibration: " + kSerial));

        LogIn(UserRecord::Configure);
        ui->m_pushButtonCalSet->click();
        QVERIFY(TestBit(Driver().Quorv.intTemp.alarmStatus, 7));
        ui->m_pushButtonCalClear->click();
        QVERIFY(!TestBit(Driver().Quorv.intTemp.alarmStatus, 7));
        const QString audit = TodaysAudit().remove("Access denied: Set calibration: " + kSerial)
                                  .remove("Access denied: Clear calibration: " + kSerial);
        QVERIFY(audit.contains("Set calibration: " + kSerial));
        QVERIFY(audit.contains("Clear calibration: " + kSerial));
    }

    // The RTD and mode buttons write their one-line commands to a plugged-in q7LcdMu logger's
    // command file, and nothing for another family.
    void rtdCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("Refresh") << "m_pushButtonRefresh" << QByteArray(".39\r\n");
        QTest::newRow("Admin") << "m_pushButtonSetAdminMode" << QByteArray(".3701\r\n");
        QTest::newRow("User") << "m_pushButtonResetAdminMode" << QByteArray(".3700\r\n");
        QTest::newRow("Ref. Calc.") << "m_pushButtonCalRtdRefCalc" << QByteArray(".5201\r\n");
        QTest::newRow("Cur. Calc.") << "m_pushButtonCalRtdCurCalc" << QByteArray(".5200\r\n");
        QTest::newRow("Ref. Clear") << "m_pushButtonCalRtdRefClear" << QByteArray(".5301\r\n");
        QTest::newRow("Cur. Clear") << "m_pushButtonCalRtdCurClear" << QByteArray(".5300\r\n");
    }
    void rtdCommands()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, command);
        auto* push = m_window->findChild<QPushButton*>(button);
        QVERIFY(push);
        LoggerRecord record;
        record.m_type = DeviceTypeQ7Lcd;
        record.m_connected = 1;
        record.m_serial = "M0000001";
        record.m_dataPath = m_dir.filePath("LOGGER.QRV");
        m_app->m_loggers = {record};
        m_app->m_current = 0;
        m_window->RefreshControls();
        const QString commandFile = m_dir.filePath("CMD.TXT");
        QFile::remove(commandFile);
        push->click();
        QVERIFY(!QFile::exists(commandFile));

        m_app->m_loggers[0].m_type = DeviceTypeQ7LcdMu;
        LogIn(UserRecord::Configure);
        push->click();
        QCOMPARE(QuorvTest::ReadTestFile(commandFile), command);
        QVERIFY(button == "m_pushButtonRefresh" || TodaysAudit().contains("M0000001"));
        m_app->m_loggers.clear();
        m_app->m_current = -1;
    }

    // The offset page's Configure asks first when a stop time comes without a start time;
    // cancelling leaves the logger unconfigured.
    void offsetConfigureQuestion()
    {
        LoggerDouble logger;
        Plug(logger);
        const QByteArray before = logger.ReadFile("LOGGER.QRV");
        m_window->m_updating = true;
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(true);
        ui->m_dateTimeEditConfStopTime->setDateTime(QDateTime::currentDateTime().addDays(2));
        m_window->m_updating = false;
        DialogAnswerer cancel(QString(), QMessageBox::Cancel);
        ui->m_pushButtonCalOffsetConf->click();
        QCOMPARE(cancel.m_texts.size(), 1);
        QVERIFY(cancel.m_texts[0].startsWith("Be aware that you have chosen Start option(s)"));
        QCOMPARE(logger.ReadFile("LOGGER.QRV"), before);
        QVERIFY(ui->m_groupBoxCalOffset->isEnabled());
    }

    // The focus runs through the Calibration pages' widgets in one order: the Active Adj. panel,
    // the report's fields, Merge and Offset, then the report's kind, browse and position
    // controls, the Chamber page and the RTD group. The inner tab widget keeps its own place:
    // linked before its own pages it would split the focus chain into two loops.
    void tabOrder()
    {
        const QStringList expected = {
            "m_pushButtonCalClose", "m_lineEditCalId", "m_pushButtonCalMatch", "m_dateEditCalDate",
            "m_dateEditCalDue", "m_listWidgetCalInfo", "m_spinBoxCalNbPoints", "m_pushButtonCalculate",
            "m_tableWidgetCal", "m_pushButtonCalOpen", "m_pushButtonCalSet", "m_pushButtonCalSave",
            "m_pushButtonCalClear", "m_pushButtonCalGetSetConf", "m_radioButtonCalHum",
            "m_radioButtonCalTemp", "m_lineEditCalReportLoggerPath", "m_lineEditCalReportRefFile",
            "m_lineEditCalReportRefFileHum", "m_lineEditCalReportPdfPath", "m_dateEditCalRepDate",
            "m_dateEditCalRepDue", "m_lineEditCalReportStability", "m_lineEditCalReportStabilityHum",
            "m_lineEditCalReportNbPoints", "m_lineEditCalReportNbPointsHum", "m_lineEditCalReportAccuracy",
            "m_lineEditCalReportAccuracyHum", "m_pushButtonCalRepDefault", "m_pushButtonCalRepCalculate",
            "m_pushButtonCalRepAdj", "m_pushButtonCalRepPdf", "m_pushButtonCalRepUpload", "m_pushButtonCalRepAuto",
            "m_tableWidgetCalRepLoggerList", "m_tableWidgetCalRepLoggerListHum", "m_checkBoxCalReportAutoSync",
            "m_checkBoxCalReportEnable", "m_pushButtonCalMergePathHum", "m_lineEditCalMergePathHum",
            "m_lineEditCalMergePathTemp", "m_pushButtonCalMergePathTemp", "m_lineEditCalMergePathFinal",
            "m_pushButtonCalMergePathFinal", "m_pushButtonCalMerge", "m_tableWidgetCalMergeList",
            "m_spinBoxCalOffsetTemp", "m_spinBoxCalOffsetHum", "m_checkBoxCalOffsetTempEnable",
            "m_checkBoxCalOffsetHumEnable", "m_pushButtonCalOffsetConf", "m_pushButtonManualCal",
            "m_radioButtonCalReportAsLeft", "m_radioButtonCalReportAsFound", "m_radioButtonCalReportFirstCal",
            "m_pushButtonCalReportRefFileHum", "m_pushButtonCalReportRefFile", "m_pushButtonCalReportRefLeft",
            "m_pushButtonCalReportPdfPath", "m_pushButtonCalReportLoggerPath", "m_pushButtonCalReportRefRight",
            "m_lineEditCalReportHumTMin", "m_lineEditCalReportHumTMax", "m_spinBoxCalReportCol",
            "m_spinBoxCalReportRow", "m_spinBoxCalReportLevel", "m_lineEditCalChamberLookupTable",
            "m_pushButtonCalGetLookupTable", "m_listWidgetCalChamber", "m_checkBoxCalChamberT",
            "m_checkBoxCalChamberH", "m_spinBoxCalReportRefRow", "m_spinBoxCalReportRefLevel",
            "m_spinBoxCalReportRefCol", "m_pushButtonRefresh", "m_pushButtonSetAdminMode",
            "m_pushButtonResetAdminMode", "m_pushButtonCalRtdRefClear", "m_pushButtonCalRtdCurClear",
            "m_pushButtonCalRtdCurCalc", "m_pushButtonCalRtdRefCalc", "m_lineEditCalRtdCur", "m_lineEditCalRtdRef"};
        QWidget* first = ui->m_pushButtonCalClose;
        QStringList chain;
        bool tabBarReached = false;
        QWidget* widget = first;
        do {
            if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
                chain << widget->objectName();
            tabBarReached = tabBarReached || widget == ui->m_tabWidgetCalibration;
            widget = widget->nextInFocusChain();
        } while (widget && widget != first);
        QCOMPARE(chain, expected);
        // One loop through the window: the inner tab bar is not cut off from its pages.
        QVERIFY(tabBarReached);
    }

    // "Get" on a box logger takes the calibration its configuration holds: identifier from its two
    // words, dates, points to hundredths; "Clr" empties the record and the configuration.
    void boxLoggerCalibration()
    {
        auto* driver = new CoRik(m_app, m_app->m_settings);
        ORikConfig& sector = driver->Quorv;
        sector.sensorSerialHigh = 0x1234ABCDu;
        sector.sensorSerialLow = 0x42u;
        sector.calDate.Set(QDate(2025, 6, 30));
        sector.calDue.Set(QDate(2026, 6, 30));
        sector.calDatePresent = 3;
        SetBit(sector.intTemp.alarmStatus, ORikBit::Calibrated, true);
        for (int i = 0; i < 3; ++i) {
            sector.calibCoef[size_t(i)] = 0.001f * float(i + 1);
            sector.calibRef[size_t(i)] = -10.0f + 20.0f * float(i) + 0.004f;
            sector.calibLogger[size_t(i)] = -10.2f + 20.0f * float(i);
        }
        LoggerRecord record;
        record.m_type = DeviceTypeORik;
        record.m_serial = "BX0042";
        record.m_oRik = driver;
        // Samples of both probes: no warning of the recording's own takes the status line.
        record.m_values = {{20.0, 20.5}, {21.0, 21.5}};
        m_app->m_loggers = {record};
        m_app->m_current = 0;

        ui->m_pushButtonCalMatch->click();
        QCOMPARE(ui->m_lineEditCalId->text(), QString("1234ABCD00000042"));
        QCOMPARE(ui->m_labelCalFileName->text(), QString("Data Logger"));
        QCOMPARE(ui->m_dateEditCalDate->date(), QDate(2025, 6, 30));
        QCOMPARE(ui->m_dateEditCalDue->date(), QDate(2026, 6, 30));
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QString("Get Calibration file from the server: 1234ABCD00000042.ini"));
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 3);
        QCOMPARE(Cell(1, 0), QString("10"));
        QCOMPARE(Cell(1, 1), QString("9.8"));

        ui->m_pushButtonCalClear->click();
        QCOMPARE(Cal().calNbPoint, 0);
        QCOMPARE(int(sector.calDatePresent), 0);
        QVERIFY(!TestBit(sector.intTemp.alarmStatus, ORikBit::Calibrated));
        QCOMPARE(sector.calibRef[1].Get(), 0.0f);
        QCOMPARE(ui->m_tableWidgetCal->rowCount(), 0);
        QCOMPARE(m_window->statusBar()->currentMessage(), QString("Clear Calibration from the logger: BX0042"));
    }

    // Pictures of the Active Adj. page with a fitted calibration and its error plot, temperature
    // and humidity, and of the Offset and Merge pages.
    void savePictures()
    {
        const QString folder = qEnvironmentVariable("QUORV_CAL_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_CAL_SHOTS not set");
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
        FillSevenPoints(Cal());
        Cal().sensorId = kSerial;
        Cal().calFileName = kSerial + "_20260312_142501";
        Cal().calDate = QDate(2026, 3, 12);
        Cal().calDue = QDate(2027, 3, 12);
        Cal().calNbPointHum = 5;
        Cal().calRefHum = {11.3, 33.0, 53.2, 75.4, 92.8};
        Cal().calLoggHum = {12.9, 34.1, 53.6, 74.7, 91.2};
        ui->m_pushButtonCalculate->click();
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/calibration_temperature.png"));
        ui->m_radioButtonCalHum->click();
        ui->m_pushButtonCalculate->click();
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/calibration_humidity.png"));
        for (QWidget* page : {ui->m_tabOffset, ui->m_tabMerge}) {
            ui->m_tabWidgetCalibration->setCurrentWidget(page);
            QTest::qWait(100);
            QVERIFY(m_window->grab().save(folder + "/calibration_" + page->objectName() + ".png"));
        }
        m_window->hide();
    }
};

QUORV_TEST_WIDGETS_MAIN(TstCalibrationTab)
#include "tst_calibrationtab.moc"
} // namespace QUORV_TEST_UNIT
