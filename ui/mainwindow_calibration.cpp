// The Calibration tab: the Active Adj. page (the calibration record shown, edited, fitted, read
// from and written to files, set into and cleared from the current logger's configuration) and
// the Offset page's offset switches and RTD / mode commands. The numbers come from
// calibration/calfit.h, the files from CFile, the sector edits from calibration/caltransfer.h.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/commandfile.h"
#include "app/version.h"
#include "calibration/calfit.h"
#include "calibration/caltransfer.h"
#include "calibration/ccal.h"
#include "devices/driverdispatch.h"
#include "useradmin/cuseradmin.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace {

// Column widths in pixels: the points view has four columns, 4 x 55 = 220, and the table view two,
// 2 x 80 = 160.
constexpr int kPointsColumnWidth = 55;
constexpr int kTableColumnWidth = 80;

// Gives the logger at m_current, or null when that index is outside the list, so callers test the
// result before using it. The pointer leads into m_loggers itself: changes through it change the
// stored record, and it must not be kept across a change to the list.
LoggerRecord* CalRecord(CMainApp& app)
{
    if (app.m_current < 0 || app.m_current >= app.m_loggers.size())
        return nullptr;
    return &app.m_loggers[app.m_current];
}

// The item is created without an owner; the table takes it over in setItem, so each result has to
// be placed in a table.
QTableWidgetItem* CalCell(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFont(QFont("Courier New", 9, QFont::Normal));
    // Setting ItemIsEnabled alone replaces the default flags, so the cell can be neither edited
    // nor selected but is not greyed out.
    if (!editable)
        item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QString Shortest(double value) { return QString("%1").arg(value, 0, 'g', -1); }

// One channel of the record as the points view shows it.
struct CalChannelView
{
    // The members are references into the CalibrationPoints passed to ChannelOf, so a write
    // through a view changes the record itself, even when the view is const. A view must not
    // outlive that record.
    qint32& count;
    CalTabCoef::Values& ref;
    CalTabCoef::Values& logg;
    CalTabCoef::Values& newErr;
};
CalChannelView ChannelOf(CalibrationPoints& cal, bool temperature)
{
    // The values are matched to the members by position. Since ref, logg and newErr share one
    // type, a swapped order would still compile and show or store values in the wrong column.
    if (temperature)
        return {cal.calNbPoint, cal.calRef, cal.calLogg, cal.calNewErr};
    return {cal.calNbPointHum, cal.calRefHum, cal.calLoggHum, cal.calNewErrHum};
}

} // namespace

void MainWindow::SetUpCalibrationTab()
{
    RemovePage(ui->m_tabWidgetCalibration, ui->m_tabChamber);
    ui->m_dateEditCalDate->setDate(QDate::currentDate());
    ui->m_dateEditCalDue->setDate(QDate::currentDate().addYears(1));
    // The narrow page gives its room to the labels; a date must show whole in any font.
    for (QDateEdit* date : {ui->m_dateEditCalDate, ui->m_dateEditCalDue})
        date->setMinimumWidth(date->sizeHint().width());
    ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabActive);
    // The narrow frame still shows every page's whole title, in any language and font.
    QTabWidget* pages = ui->m_tabWidgetCalibration;
    const int frame = pages->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int titles = pages->tabBar()->sizeHint().width() + 2 * frame;
    // The larger of the two widths is taken, so this can widen the limit but never narrow it.
    pages->setMaximumWidth(std::max(pages->maximumWidth(), titles));
    SetUpCalReportPage();
}

// An empty text is the signal to clear the list; anything else is appended, so messages add up
// until then.
void MainWindow::AddCalInfo(const QString& text)
{
    if (text.isEmpty())
        ui->m_listWidgetCalInfo->clear();
    else
        ui->m_listWidgetCalInfo->addItem(text);
}

// The plot shows the results stored before this refresh's fit; "Calc." refreshes twice.
void MainWindow::UpdateCalibrationTab()
{
    // Filling the widgets below fires the same change signals as a user's edit. The slots for the
    // point count, the ID and the table cells return at once while this flag is set; without it a
    // refresh would write half-filled values back to the record, save the settings and start
    // another refresh from inside itself.
    m_fillingCalTab = true;
    AppSettings& settings = m_app->m_settings;
    CalibrationPoints& cal = settings.calibration;
    const bool temperature = ui->m_radioButtonCalTemp->isChecked();
    // The temperature count alone decides whether the points view is shown and whether the dates
    // and Close are enabled, also while the humidity channel is selected.
    const bool points = cal.calNbPoint != 0;

    ui->m_dateEditCalDate->setEnabled(points);
    ui->m_dateEditCalDue->setEnabled(points);
    // The fields are overwritten from the record, so a date typed by the user is lost at a refresh
    // unless it was copied to the record first, as SetCalibration and the Save button do.
    ui->m_dateEditCalDate->setDate(cal.calDate);
    ui->m_dateEditCalDue->setDate(cal.calDue);
    if (!IsCalReportEnabled()) {
        ui->m_dateEditCalRepDate->setDate(cal.calDate);
        ui->m_dateEditCalRepDue->setDate(cal.calDue);
    }
    ui->m_lineEditCalId->setText(cal.sensorId);
    ui->m_spinBoxCalNbPoints->setValue(temperature ? cal.calNbPoint : cal.calNbPointHum);
    // clear() removes the items and headers but keeps the table's size, so both counts are set to
    // 0 as well. With no points and no usable calTable the table then stays empty.
    ui->m_tableWidgetCal->clear();
    ui->m_tableWidgetCal->setColumnCount(0);
    ui->m_tableWidgetCal->setRowCount(0);
    ui->m_pushButtonCalClose->setEnabled(points);
    ui->m_pushButtonCalSave->setEnabled(!ui->m_lineEditCalId->text().isEmpty());
    ui->m_labelCalFileName->setText(cal.calFileName);

    if (points) {
        if (!IsCalReportEnabled())
            m_app->m_cal->PlotErrors(ui->m_widgetGraphCal, &settings, temperature);
        // The fits are skipped while the first two temperature references are both 0, as in a new
        // record. References of -20 and 0 pass, while 0, 0 and 50 do not. This one test covers the
        // humidity fit too.
        if ((cal.calRef[0] != 0.0 || cal.calRef[1] != 0.0) && CalReportTakesFit()) {
            m_app->m_cal->FitTemperature(&settings);
            m_app->m_cal->FitHumidity(&settings);
        }
        // Filled after the fits, so that the "New" column shows this refresh's results.
        FillCalPointsView(temperature);
    } else if (cal.calTable.calNbPoint >= 1 && cal.calTable.calNbPoint <= CalTabCoef::MaxPoints) {
        // FillCalTableView uses the stored count as it stands, for the rows and as array index, so
        // the range test above has to come before this call.
        FillCalTableView();
    }
    m_fillingCalTab = false;
}

// Called from UpdateCalibrationTab while m_fillingCalTab is set; setItem raises itemChanged, which
// would otherwise store and save each cell as it is placed.
void MainWindow::FillCalPointsView(bool temperature)
{
    const CalChannelView channel = ChannelOf(m_app->m_settings.calibration, temperature);
    QTableWidget* table = ui->m_tableWidgetCal;
    table->setEnabled(true);
    table->setFont(QFont("Courier New", 9, QFont::Bold));
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({tr("Ref."), tr("Logger"), tr("Error"), tr("New")});
    // The stored count passes through UsablePoints before it sizes the table or indexes the
    // arrays; the record's own count is left as it is.
    const int rows = UsablePoints(channel.count);
    table->setRowCount(rows);
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, kPointsColumnWidth);
    for (int row = 0; row < rows; ++row) {
        const size_t i = size_t(row);
        table->setItem(row, 0, CalCell(Shortest(channel.ref[i]), true));
        table->setItem(row, 1, CalCell(Shortest(channel.logg[i]), true));
        // The error is reference minus logger: 25 against a reading of 24.5 gives 0.5, so a
        // positive error means the logger reads low. It is worked out at each refresh and not
        // stored.
        table->setItem(row, 2, CalCell(Shortest(channel.ref[i] - channel.logg[i]), false));
        table->setItem(row, 3, CalCell(Shortest(TruncateToThousandths(channel.newErr[i])), false));
    }
}

void MainWindow::FillCalTableView()
{
    const CalibrationPoints::CalTable& calTable = m_app->m_settings.calibration.calTable;
    QTableWidget* table = ui->m_tableWidgetCal;
    table->setEnabled(true);
    table->setFont(QFont("Courier New", 9, QFont::Bold));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Ref."), tr("Logger")});
    table->setRowCount(calTable.calNbPoint);
    for (int column = 0; column < 2; ++column)
        table->setColumnWidth(column, kTableColumnWidth);
    for (int row = 0; row < calTable.calNbPoint; ++row) {
        const size_t i = size_t(row);
        // Raw readings are whole numbers to the logger.
        const double reading = std::trunc(qBound(-1e15, calTable.calLogg[i], 1e15));
        table->setItem(row, 0, CalCell(Shortest(calTable.calRef[i]), true));
        table->setItem(row, 1, CalCell(QString::number(qint64(reading)), true));
    }
}

// A cancelled dialog or a file that cannot be read leaves the calibration as it was.
bool MainWindow::OpenCalibrationFile(const QString& folder)
{
    const QString path = QFileDialog::getOpenFileName(this, tr("%1 Calibration Files Open").arg(ProgramName), folder,
                                                      QStringLiteral("*") + ".ini");
    if (path.isEmpty())
        return false;
    CalibrationPoints& cal = m_app->m_settings.calibration;
    if (!CFile::ReadCalFile(path, cal)) {
        QMessageBox::warning(this, ProgramTitle(), tr("This calibration file cannot be read or is damaged: ") + path);
        return false;
    }
    // Keeps the bare name: "/cal/AB12.ini" becomes "AB12". Qt's file dialog returns paths with
    // forward slashes on every platform, so searching for '/' is enough.
    cal.calFileName = path.mid(path.lastIndexOf('/') + 1).remove(QStringLiteral(".ini"));
    UpdateCalibrationTab();
    return true;
}

// A box logger carries its calibration in its configuration; the q7 families keep theirs on the
// maker's server, filed under the serial.
void MainWindow::GetCalibration()
{
    LoggerRecord* record = CalRecord(*m_app);
    if (!record)
        return;
    CalibrationPoints& cal = m_app->m_settings.calibration;
    bool fromLogger = false;
    // The lambda reports through the captured flag. It stays false when LoadCalibration finds
    // nothing to load, and the q7 branch below then gets its turn.
    WithDriver(*record, [&](auto& driver) { fromLogger = LoadCalibration(driver.Quorv, cal); });
    if (fromLogger) {
        cal.calFileName = tr("Data Logger");
        UpdateCalibrationTab();
        ShowStatusMessage(tr("Get Calibration file from the server: ") + cal.sensorId + ".ini", 10);
    } else if (IsQ7Type(record->m_type)) {
        // This branch does not call UpdateCalibrationTab, so the ID field is set by hand together
        // with the record. The file is only requested here; its content is not yet in the record
        // when this function returns.
        ui->m_lineEditCalId->setText(record->m_serial);
        cal.sensorId = record->m_serial;
        m_app->RequestCalibrationFile(record->m_serial);
    }
    // Called while the tree's selection is being read too: the freeze is kept for the caller.
    const bool frozen = m_treeFrozen;
    m_treeFrozen = true;
    RefreshControls();
    m_treeFrozen = frozen;
}

// Returns true only when a logger is selected, the user is authorized and WithDriver reports
// success. The menu action relies on this before it announces the transfer.
bool MainWindow::SetCalibration()
{
    LoggerRecord* record = CalRecord(*m_app);
    if (!record)
        return false;
    const QString operation = "Set calibration: " + record->m_serial;
    if (!Authorize(UserRecord::Configure, operation, operation)) {
        // Undoes the checked state that the Set button's slot gives before calling here.
        ui->m_pushButtonCalSet->setChecked(false);
        return false;
    }
    CalibrationPoints& cal = m_app->m_settings.calibration;
    // Date edits reach the record only here and in the Save button's slot, so both copies must
    // come before StoreCalibration.
    cal.calDate = ui->m_dateEditCalDate->date();
    cal.calDue = ui->m_dateEditCalDue->date();
    const bool stored = WithDriver(*record, [&](auto& driver) { StoreCalibration(driver.Quorv, cal, *record); });
    if (stored)
        ShowStatusMessage(tr("Set Calibration to the logger: ") + record->m_serial, 10);
    return stored;
}

void MainWindow::ClearCalibration()
{
    ui->m_pushButtonCalSet->setChecked(false);
    LoggerRecord* record = CalRecord(*m_app);
    if (!record)
        return;
    const QString operation = "Clear calibration: " + record->m_serial;
    if (!Authorize(UserRecord::Configure, operation, operation))
        return;
    CalibrationPoints& cal = m_app->m_settings.calibration;
    // With both counts at 0 neither view has anything to show. The references, readings and
    // coefficients themselves are left in place.
    cal.calNbPoint = 0;
    cal.calTable.calNbPoint = 0;
    bool clearedHere = false;
    WithDriver(*record, [&](auto& driver) {
        // A family whose configuration record holds the calibration is cleared right there; for
        // the others the driver's own ClearCalibration is called. Only the first case refreshes
        // the tab and saves the settings below.
        clearedHere = ClearStoredCalibration(driver.Quorv);
        if (!clearedHere)
            driver.ClearCalibration();
    });
    // The box logger's calibration was the record's: the tab and the settings follow it.
    if (clearedHere) {
        ui->m_tableWidgetCal->clear();
        ui->m_tableWidgetCal->setColumnCount(0);
        ui->m_tableWidgetCal->setRowCount(0);
        UpdateCalibrationTab();
        m_app->m_file->SaveSettings(m_app->m_settings);
    }
    ShowStatusMessage(tr("Clear Calibration from the logger: ") + record->m_serial, 10);
}

// Calibration
void MainWindow::on_m_actionCalibrationReport_triggered() {}

void MainWindow::on_m_actionOpenCalibrationFile_triggered()
{
    // Opening has to come first, because it sets the name tested after it. A file called just
    // ".ini" leaves that name empty and ends here. Unlike the page's Open button, this action
    // starts in HomePath and goes on to set the calibration into the current logger.
    if (!OpenCalibrationFile(m_app->m_settings.HomePath) || m_app->m_settings.calibration.calFileName.isEmpty())
        return;
    if (SetCalibration())
        QMessageBox::information(
            this, ProgramTitle(),
            tr("New calibration coeficient will be transfered into the logger during the next configuration."));
}

void MainWindow::on_m_tabWidgetCalibration_currentChanged(int index)
{
    Q_UNUSED(index);
    ui->m_pushButtonCalSet->setChecked(false);
    RefreshControls();
}

void MainWindow::on_m_pushButtonCalOpen_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    OpenCalibrationFile(m_app->m_settings.CalHomePath);
}

void MainWindow::on_m_pushButtonCalSave_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    AppSettings& settings = m_app->m_settings;
    // WriteCalFile takes its data from the settings, so the dates in the fields are copied there
    // first.
    settings.calibration.calDate = ui->m_dateEditCalDate->date();
    settings.calibration.calDue = ui->m_dateEditCalDue->date();
    // The folder is worked out anew at each save and kept in the settings, where the Open button
    // uses it as its starting folder.
    settings.CalHomePath = CalFilesFolder();
    if (settings.CalHomePath.isEmpty() || !QFileInfo(settings.CalHomePath).isDir()) {
        QMessageBox::warning(this, ProgramTitle(), tr("The folder for calibration files does not exist: ")
                                                       + settings.CalHomePath);
        return;
    }
    // The sensor ID is checked before anything is written, because it serves to name the file.
    if (!CFile::IsPlainFileName(settings.calibration.sensorId)) {
        QMessageBox::warning(this, ProgramTitle(), tr("This ID cannot name a file: ") + settings.calibration.sensorId);
        return;
    }
    QString path, error;
    if (!CFile::WriteCalFile(settings, true, &path, &error))
        QMessageBox::warning(this, ProgramTitle(), tr("The calibration file could not be written: ") + path + "\n" + error);
}

void MainWindow::on_m_pushButtonCalClose_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    CalibrationPoints& cal = m_app->m_settings.calibration;
    cal.calFileName.clear();
    cal.sensorId.clear();
    // A temperature count of 0 is what closes the points view. The calTable is not touched, so if
    // it holds a usable count the refresh at the end shows it instead.
    cal.calNbPoint = 0;
    // The record's dates stay; only the fields show a fresh year.
    ui->m_dateEditCalDate->setDate(QDate::currentDate());
    ui->m_dateEditCalDue->setDate(QDate::currentDate().addYears(1));
    // Zeroed references also keep the fits from running when points are added again, until one of
    // the first two is filled in.
    cal.calRef.fill(0.0);
    cal.calCoeff.fill(0.0);
    ui->m_listWidgetCalInfo->clear();
    // UpdateCalibrationTab draws no plot when there are no points, so the old curve would stay on
    // screen without this call.
    m_app->m_cal->ClearErrorPlot(ui->m_widgetGraphCal);
    UpdateCalibrationTab();
}

void MainWindow::on_m_pushButtonCalMatch_clicked() { GetCalibration(); }

void MainWindow::on_m_pushButtonCalSet_clicked()
{
    // Checked before the call, since SetCalibration unchecks the button when authorization is
    // refused; in the other order it would end up checked after a refusal.
    ui->m_pushButtonCalSet->setChecked(true);
    SetCalibration();
}

void MainWindow::on_m_pushButtonCalClear_clicked() { ClearCalibration(); }

void MainWindow::on_m_pushButtonCalculate_clicked()
{
    // The first call plots the old results and then fits; the second plots what the first one
    // fitted. With a single call the plot would lag one fit behind the "New" column.
    UpdateCalibrationTab();
    UpdateCalibrationTab();
}

void MainWindow::on_m_radioButtonCalTemp_clicked() { UpdateCalibrationTab(); }

void MainWindow::on_m_radioButtonCalHum_clicked() { UpdateCalibrationTab(); }

// Fewer than three points cannot be fitted: 1 and 2 become 3. A new last point starts at 0.
void MainWindow::on_m_spinBoxCalNbPoints_valueChanged(int value)
{
    if (m_fillingCalTab)
        return;
    // Stepping down from 3 gives 2, which goes straight back to 3, while 0 passes this test.
    if (value == 1 || value == 2)
        value = 3;
    const CalChannelView channel = ChannelOf(m_app->m_settings.calibration, ui->m_radioButtonCalTemp->isChecked());
    value = UsablePoints(value);
    // Going from 3 to 4 points clears index 3 in both columns, so a value left from an earlier,
    // longer list does not return as the new point. Lowering the count clears nothing.
    if (value > channel.count) {
        channel.ref[size_t(value - 1)] = 0.0;
        channel.logg[size_t(value - 1)] = 0.0;
    }
    channel.count = value;
    // The refresh also puts the corrected count back into the spin box, so a typed 1 then reads 3.
    UpdateCalibrationTab();
    m_app->m_file->SaveSettings(m_app->m_settings);
}

void MainWindow::on_m_lineEditCalId_editingFinished()
{
    if (m_fillingCalTab)
        return;
    m_app->m_settings.calibration.sensorId = ui->m_lineEditCalId->text();
    m_app->m_file->SaveSettings(m_app->m_settings);
}

// A cell that holds no number stores 0; the error columns follow at the next refresh.
void MainWindow::on_m_tableWidgetCal_itemChanged(QTableWidgetItem* item)
{
    if (m_fillingCalTab || item->row() < 0 || item->row() >= CalTabCoef::MaxPoints)
        return;
    bool ok = false;
    double value = item->text().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        value = 0.0;
    // The selected radio button decides which channel gets the value. Column 0 is the reference
    // and any other column the logger reading; the two error columns are read-only, so a user's
    // edit comes from column 0 or 1.
    const CalChannelView channel = ChannelOf(m_app->m_settings.calibration, ui->m_radioButtonCalTemp->isChecked());
    (item->column() == 0 ? channel.ref : channel.logg)[size_t(item->row())] = value;
    m_app->m_file->SaveSettings(m_app->m_settings);
}

// Offset page: the switches change the configuration record of a family that keeps offsets;
// the logger takes it with the next configuration.
void MainWindow::SwitchCalOffset(bool humidity, int state)
{
    LoggerRecord* record = CalRecord(*m_app);
    // A state change that arrives while m_updating is set is not taken as the user's switch and
    // leaves the record alone.
    if (m_updating || !record)
        return;
    const CalChannel channel = humidity ? CalChannel::Humidity : CalChannel::Temperature;
    WithDriver(*record, [&](auto& driver) { SwitchOffset(driver.Quorv, channel, state != 0); });
    // Refreshed whatever SwitchOffset did, so the controls are brought back in line with the
    // record.
    RefreshControls();
}

void MainWindow::on_m_checkBoxCalOffsetTempEnable_stateChanged(int state) { SwitchCalOffset(false, state); }

void MainWindow::on_m_checkBoxCalOffsetHumEnable_stateChanged(int state) { SwitchCalOffset(true, state); }

// The Configure tab's own confirmation and configuration, without its reload after a restart.
void MainWindow::on_m_pushButtonCalOffsetConf_clicked()
{
    if (ConfirmStopWithoutStart())
        ConfigureLogger(true);
}

// The RTD and mode commands of a plugged-in q7LcdMu logger; the page shows their effect once
// the logger is read again. All but the refresh change the logger's calibration or mode.
void MainWindow::SendRtdCommand(const QString& line, const QString& operation)
{
    LoggerRecord* record = CalRecord(*m_app);
    // Without a connected logger of this type the command is dropped silently, before any
    // authorization is asked for.
    if (!record || record->m_type != DeviceTypeQ7LcdMu || !record->m_connected)
        return;
    // An empty operation marks a command that needs no authorization; otherwise the logger's
    // serial is added to the text, which is passed to Authorize.
    const QString entry = operation.isEmpty() ? QString() : operation + record->m_serial;
    if (!entry.isEmpty() && !Authorize(UserRecord::Configure, entry, entry))
        return;
    WriteCommandFile(record->m_dataPath, line + "\r\n");
}

// The empty operation lets this one command go out without authorization.
void MainWindow::on_m_pushButtonRefresh_clicked() { SendRtdCommand(".39", QString()); }

void MainWindow::on_m_pushButtonSetAdminMode_clicked() { SendRtdCommand(".3701", "Logger Admin mode: "); }

void MainWindow::on_m_pushButtonResetAdminMode_clicked() { SendRtdCommand(".3700", "Logger User mode: "); }

// In the four RTD commands the ending 01 goes with the reference and 00 with the current, so a
// mixed-up ending would act on the other value under the wrong entry text.
void MainWindow::on_m_pushButtonCalRtdRefCalc_clicked() { SendRtdCommand(".5201", "RTD reference calculated: "); }

void MainWindow::on_m_pushButtonCalRtdCurCalc_clicked() { SendRtdCommand(".5200", "RTD current calculated: "); }

void MainWindow::on_m_pushButtonCalRtdRefClear_clicked() { SendRtdCommand(".5301", "RTD reference cleared: "); }

void MainWindow::on_m_pushButtonCalRtdCurClear_clicked() { SendRtdCommand(".5300", "RTD current cleared: "); }
