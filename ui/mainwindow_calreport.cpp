// The Calibration tab's PDF Report page: the report's settings and paths, the analysis of the
// current logger against the reference (calibration/calreportanalysis.h), its graph, cursor and
// point tables (CCalReport), the report kinds and the adjustment.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "calibration/cchamber.h"
#include "calibration/ccalreport.h"
#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QFileDialog>
#include <QStatusBar>
#include <qcustomplot.h>

#include <cmath>

namespace {

// More samples per plateau than a week of minutes is no plateau setting.
constexpr double kMaxPlateauPoints = 10000;

// The pointer goes into m_loggers itself, so it must not be kept while loggers are opened or
// closed; the callers fetch it anew for each action. An index below 0 or past the end gives null:
// with three loggers open 0 to 2 are valid and 3 is not, and with none open no index is.
LoggerRecord* ReportRecord(CMainApp& app)
{
    if (app.m_current < 0 || app.m_current >= app.m_loggers.size())
        return nullptr;
    return &app.m_loggers[app.m_current];
}

// A number typed into a criteria field, within its range; false for anything else.
bool ReadNumber(const QString& text, double low, double high, double& out)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high)
        return false;
    // Written on success alone, so a caller can preload out with the present setting and keep it
    // when the text is refused.
    out = value;
    return true;
}

} // namespace

bool MainWindow::IsCalReportEnabled() const { return ui->m_checkBoxCalReportEnable->isChecked(); }

// The Active Adj. page fits its points unless the report holds an As Found recording.
bool MainWindow::CalReportTakesFit() const
{
    // A first calibration takes the fit whatever the As Found button says; with none of the kinds
    // checked the answer is true as well.
    return ui->m_radioButtonCalReportFirstCal->isChecked() || !ui->m_radioButtonCalReportAsFound->isChecked();
}

// The folder of the coefficient files: the report's PDF folder.
QString MainWindow::CalFilesFolder() const { return ui->m_lineEditCalReportPdfPath->text(); }

void MainWindow::SetUpCalReportPage()
{
    // A connection by text is matched at run time, so a changed signature of the signal or the
    // slot still compiles and merely leaves the cursor read-out dead.
    connect(ui->m_widgetGraphCal, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(MouseMoveCalReport(QMouseEvent*)));
    // New tables just mark a refresh as due; nothing is redrawn from within the chamber's signal.
    connect(m_app->m_chamber, &CChamber::tablesLoaded, this, [this] { m_refreshPending = 1; });
    connect(m_app->m_chamber, &CChamber::downloadFinished, this, [this](bool, const QString& error) {
        ShowStatusMessage(tr("Chamber lookup tables not taken: ") + error, 10);
    });
    ShowCalReportSettings();
}

// Copies the settings and the report's chamber positions into the widgets. The store methods below
// end here after both accepted and refused input, so the page always falls back to what is really
// stored.
void MainWindow::ShowCalReportSettings()
{
    // Setting the ranges and values of the spin boxes emits valueChanged, and the handlers would
    // write the shown numbers back into the report; m_updating holds them off. The former value is
    // put back at the end, not false, so that a call from within a larger update does not lift
    // that update's guard.
    const bool updating = m_updating;
    m_updating = true;
    const AppSettings& s = m_app->m_settings;
    ui->m_lineEditCalReportLoggerPath->setText(s.calRepLoggerPath);
    ui->m_lineEditCalReportPdfPath->setText(s.calRepPdfPath);
    ui->m_lineEditCalReportRefFile->setText(s.calRepRefFile);
    ui->m_lineEditCalReportRefFileHum->setText(s.calRepRefFileHum);
    ui->m_lineEditCalReportStability->setText(QString::number(s.calRepStability, 'f', 3));
    ui->m_lineEditCalReportStabilityHum->setText(QString::number(s.calRepStabilityHum, 'f', 3));
    ui->m_lineEditCalReportHumTMin->setText(QString::number(s.calHumTmin, 'f', 3));
    ui->m_lineEditCalReportHumTMax->setText(QString::number(s.calHumTmax, 'f', 3));
    ui->m_lineEditCalReportAccuracy->setText(QString::number(s.calRepAccuracy, 'f', 2));
    ui->m_lineEditCalReportAccuracyHum->setText(QString::number(s.calRepAccuracyHum, 'f', 2));
    ui->m_lineEditCalReportNbPoints->setText(QString::number(s.calRepNbPoints));
    ui->m_lineEditCalReportNbPointsHum->setText(QString::number(s.calRepNbPointsHum));
    ui->m_checkBoxCalReportAutoSync->setChecked(s.calRepAutoSync);
    // The ranges come before the values, as a spin box clamps what it is given. A table 12 wide
    // allows columns 1 to 12; with no tables loaded the max keeps the range at 1 to 1. A position
    // beyond the range is shown clamped, while the report keeps its own number.
    const CChamber& chamber = *m_app->m_chamber;
    for (QSpinBox* box : {ui->m_spinBoxCalReportCol, ui->m_spinBoxCalReportRefCol})
        box->setRange(1, std::max(1, chamber.m_tableSize.width()));
    for (QSpinBox* box : {ui->m_spinBoxCalReportRow, ui->m_spinBoxCalReportRefRow})
        box->setRange(1, std::max(1, chamber.m_tableSize.height()));
    // Levels count from 0 and the upper end is included: a level count of 4 offers 0 to 4.
    for (QSpinBox* box : {ui->m_spinBoxCalReportLevel, ui->m_spinBoxCalReportRefLevel})
        box->setRange(0, chamber.m_levelCount);
    const CCalReport& report = *m_app->m_calReport;
    // The logger's own position is shown and filled just while the chamber box is checked; the
    // reference's position is shown in either case.
    const bool logger = ui->m_checkBoxCalChamberT->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_spinBoxCalReportCol, ui->m_spinBoxCalReportRow,
                                                      ui->m_spinBoxCalReportLevel, ui->m_labelCalReportCol,
                                                      ui->m_labelCalReportRow, ui->m_labelCalReportLevel})
        w->setVisible(logger);
    if (logger) {
        ui->m_spinBoxCalReportCol->setValue(report.m_col);
        ui->m_spinBoxCalReportRow->setValue(report.m_row);
        ui->m_spinBoxCalReportLevel->setValue(report.m_level);
    }
    ui->m_spinBoxCalReportRefCol->setValue(report.m_refCol);
    ui->m_spinBoxCalReportRefRow->setValue(report.m_refRow);
    ui->m_spinBoxCalReportRefLevel->setValue(report.m_refLevel);
    // The empty test is not redundant: QDir takes an empty path as the current directory, which
    // exists, and the button would be enabled with no folder set.
    ui->m_pushButtonCalRepPdf->setEnabled(!s.calRepPdfPath.isEmpty() && QDir(s.calRepPdfPath).exists());
    m_updating = updating;
}

// Saves first, then shows the page from the settings again. No analysis is asked for here; the
// Calculate button does that.
void MainWindow::SaveCalReportSettings()
{
    m_app->m_file->SaveSettings(m_app->m_settings);
    ShowCalReportSettings();
}

// The analysis of the current logger, then its tables and graph; what went wrong goes to the
// status bar, as the analysis runs at every refresh and must not stop the user with a box. A
// logger not shown on the page before is shown as a new selection first.
void MainWindow::RunCalReport(bool switchedOn)
{
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record || !IsCalReportEnabled())
        return;
    // A report just switched on counts its current logger as shown, so the test below goes
    // straight to the analysis and not through the selection.
    if (switchedOn)
        m_calReportShown = m_app->m_current;
    // ShowCalReportSelection notes the logger as shown and calls back here. With logger 0 shown
    // and logger 2 current, it stores 2, and the second pass finds both equal and analyses.
    if (m_calReportShown != m_app->m_current) {
        ShowCalReportSelection();
        return;
    }
    CCalReport& report = *m_app->m_calReport;
    AppSettings& settings = m_app->m_settings;
    // Kept in the report, so it has to be set for each logger before the analysis, or the previous
    // logger's answer would stand. The pointer is tested before its configuration is read; other
    // device types give false.
    report.m_unscaledSamples = record->m_type == DeviceTypeQ7LcdMu && record->m_q7LcdMu
                               && record->m_q7LcdMu->Quorv.RawData();
    report.Analyse(*record, settings, switchedOn);
    ShowCalReportResults(*record);
    // The selection path updates the Calibration tab itself in either case; a plain refresh does
    // so only for an adjusted logger.
    if (record->m_calAdjust)
        UpdateCalibrationTab();
}

// A logger shown with the report on: its calibration fetched (a box logger's from its own
// configuration), the analysis from no working points, then the page shows the logger's kind.
void MainWindow::ShowCalReportSelection()
{
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record || !IsCalReportEnabled())
        return;
    // Has to be set before RunCalReport is called below: with the old number still there the two
    // methods would call each other without end.
    m_calReportShown = m_app->m_current;
    GetCalibration();
    // Cleared after the fetch, so that points the fetch may have brought do not count as working
    // points in the analysis.
    m_app->m_settings.calibration.calNbPoint = 0;
    RunCalReport(false);
    // setChecked does not emit clicked, so the kind handlers, which change the record's flags and
    // select the logger again, stay out of this.
    ui->m_radioButtonCalReportFirstCal->setChecked(record->m_firstCal);
    ui->m_radioButtonCalReportAsFound->setChecked(record->m_asFound);
    ui->m_radioButtonCalReportAsLeft->setChecked(record->m_asLeft);
    // Must precede ApplyCalReportAdjustment, which takes the button as its source and copies it
    // into the record: a button still up from the last logger would clear this logger's flag.
    ui->m_pushButtonCalRepAdj->setChecked(record->m_calAdjust);
    ui->m_pushButtonCalRepAuto->setChecked(m_app->m_calReport->m_autoState != 0);
    // The same rule as in CalReportTakesFit, here from the flags: first calibration 0 with As
    // Found 1 disables the button, As Found 0 enables it, and a first calibration enables it in
    // any case.
    ui->m_pushButtonCalRepAdj->setEnabled(record->m_firstCal || !record->m_asFound);
    if (record->m_calAdjust)
        ApplyCalReportAdjustment();
    UpdateCalibrationTab();
}

// Shows the results the report holds, for the full analysis as well as for a shifted reference.
// Both tables, the graph and the messages are renewed together so that they describe the same
// search.
void MainWindow::ShowCalReportResults(const LoggerRecord& record)
{
    CCalReport& report = *m_app->m_calReport;
    AppSettings& settings = m_app->m_settings;
    report.FillPointTable(&record, ui->m_tableWidgetCalRepLoggerList, &settings);
    report.FillPointTableHum(&record, ui->m_tableWidgetCalRepLoggerListHum, &settings);
    report.PlotGraph(&record, ui->m_widgetGraphCal, &settings);
    if (!report.m_messages.isEmpty())
        ShowStatusMessage(report.m_messages.join("  "), 10);
}

void MainWindow::on_m_checkBoxCalReportEnable_clicked(bool checked)
{
    // The cursor read-out needs the chamber's tables: a report switched on without them asks
    // the maker's server.
    if (checked && m_app->m_chamber->m_tables.isEmpty())
        m_app->m_chamber->RequestTables();
    // Comes before the analysis because it can close the open loggers and load those of the
    // report's folder, and it resets the synchronisation offset and the reference shift. A record
    // pointer taken before this call would be stale; RunCalReport fetches its own.
    PrepareCalReport();
    if (checked)
        RunCalReport(true);
    else
        UpdateCalibrationTab();
}

void MainWindow::on_m_checkBoxCalReportAutoSync_clicked(bool checked)
{
    if (m_updating)
        return;
    m_app->m_settings.calRepAutoSync = checked;
    SaveCalReportSettings();
}

// Takes the setting itself by reference, so a valid number is in place when the settings are
// saved; refused text leaves it untouched.
void MainWindow::StoreCalReportNumber(QLineEdit* edit, double low, double high, double& field)
{
    if (m_updating)
        return;
    double value = 0.0;
    if (!ReadNumber(edit->text(), low, high, value)) {
        // The message is made first, as showing the settings again replaces the typed text it
        // quotes.
        ShowStatusMessage(tr("Not a valid number: ") + edit->text(), 10);
        ShowCalReportSettings();
        return;
    }
    field = value;
    SaveCalReportSettings();
}

void MainWindow::StoreCalReportCount(QLineEdit* edit, qint32& field)
{
    if (m_updating)
        return;
    double value = 0.0;
    // A count has to be whole: "12" is taken, "12.5" lies within the range but differs from its
    // truncated value and is refused. The upper limit also keeps the cast to qint32 below exact.
    if (!ReadNumber(edit->text(), 1, kMaxPlateauPoints, value) || value != std::trunc(value)) {
        ShowStatusMessage(tr("Not a valid number of points: ") + edit->text(), 10);
        ShowCalReportSettings();
        return;
    }
    field = qint32(value);
    SaveCalReportSettings();
}

// A tolerance of 0 finds no plateau; limits of the humidity window are temperatures.
void MainWindow::on_m_lineEditCalReportStability_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportStability, 1e-6, 1000, m_app->m_settings.calRepStability);
}
void MainWindow::on_m_lineEditCalReportStabilityHum_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportStabilityHum, 1e-6, 1000, m_app->m_settings.calRepStabilityHum);
}
void MainWindow::on_m_lineEditCalReportAccuracy_editingFinished()
{
    // An accuracy of 0 is allowed, unlike a stability of 0.
    StoreCalReportNumber(ui->m_lineEditCalReportAccuracy, 0, 1000, m_app->m_settings.calRepAccuracy);
}
void MainWindow::on_m_lineEditCalReportAccuracyHum_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportAccuracyHum, 0, 1000, m_app->m_settings.calRepAccuracyHum);
}
void MainWindow::on_m_lineEditCalReportHumTMin_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportHumTMin, -1000, 1000, m_app->m_settings.calHumTmin);
}
void MainWindow::on_m_lineEditCalReportHumTMax_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportHumTMax, -1000, 1000, m_app->m_settings.calHumTmax);
}
void MainWindow::on_m_lineEditCalReportNbPoints_editingFinished()
{
    StoreCalReportCount(ui->m_lineEditCalReportNbPoints, m_app->m_settings.calRepNbPoints);
}
void MainWindow::on_m_lineEditCalReportNbPointsHum_editingFinished()
{
    StoreCalReportCount(ui->m_lineEditCalReportNbPointsHum, m_app->m_settings.calRepNbPointsHum);
}

// The path is stored as typed, without a test that it exists; showing the settings again then
// enables or disables the PDF button for it. That setText does not emit editingFinished, so the
// path handlers are not called back.
void MainWindow::StoreCalReportPath(const QString& text, QString& field)
{
    field = text;
    SaveCalReportSettings();
}

void MainWindow::on_m_lineEditCalReportLoggerPath_editingFinished()
{
    StoreCalReportPath(ui->m_lineEditCalReportLoggerPath->text(), m_app->m_settings.calRepLoggerPath);
}
void MainWindow::on_m_lineEditCalReportPdfPath_editingFinished()
{
    StoreCalReportPath(ui->m_lineEditCalReportPdfPath->text(), m_app->m_settings.calRepPdfPath);
}
void MainWindow::on_m_lineEditCalReportRefFile_editingFinished()
{
    StoreCalReportPath(ui->m_lineEditCalReportRefFile->text(), m_app->m_settings.calRepRefFile);
}
void MainWindow::on_m_lineEditCalReportRefFileHum_editingFinished()
{
    StoreCalReportPath(ui->m_lineEditCalReportRefFileHum->text(), m_app->m_settings.calRepRefFileHum);
}

// The title arrives translated with its %1 still open and is filled here, so a translation has to
// keep the placeholder. The present folder is where the dialog starts; a cancelled dialog returns
// an empty string and leaves the setting alone.
void MainWindow::ChooseCalReportFolder(const QString& title, QString& field)
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, title.arg("QuorvManager"), field, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        StoreCalReportPath(folder, field);
}

void MainWindow::ChooseCalReportFile(const QString& filter, QString& field)
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("%1 Reference Calibration File Open").arg("QuorvManager"), field, filter);
    if (!file.isEmpty())
        StoreCalReportPath(file, field);
}

void MainWindow::on_m_pushButtonCalReportLoggerPath_clicked()
{
    ChooseCalReportFolder(tr("%1 Logger Calibration Path"), m_app->m_settings.calRepLoggerPath);
}
void MainWindow::on_m_pushButtonCalReportPdfPath_clicked()
{
    ChooseCalReportFolder(tr("%1 Calibration Report Pdf Path"), m_app->m_settings.calRepPdfPath);
}
void MainWindow::on_m_pushButtonCalReportRefFile_clicked()
{
    // The double semicolon separates two filters in the dialog. The humidity reference below
    // offers text files alone.
    ChooseCalReportFile("*.qrv;;*.txt", m_app->m_settings.calRepRefFile);
}
void MainWindow::on_m_pushButtonCalReportRefFileHum_clicked()
{
    ChooseCalReportFile("*.txt", m_app->m_settings.calRepRefFileHum);
}

// The shift moves the reference by one interval and searches again; the logger series stays.
void MainWindow::ShiftCalReference(int direction)
{
    CCalReport& report = *m_app->m_calReport;
    // Done before the tests, so a press with no logger or with the report off still reaches the
    // report; just the new search is left out.
    report.ShiftReference(direction);
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record || !IsCalReportEnabled())
        return;
    AppSettings& settings = m_app->m_settings;
    // ShowCalReportResults joins whatever messages are there, so those of the last search have to
    // go first.
    report.m_messages.clear();
    // Both references are loaded before the channel is chosen and the plateaus are searched; a
    // search ahead of the loads would still work on the reference as it was before the shift.
    report.LoadReference(settings.calRepRefFile);
    report.LoadReferenceHum(settings.calRepRefFileHum);
    report.SelectHtChannel(*record, settings);
    report.FindPlateaus(*record, settings);
    report.FindPlateausHum(*record, settings);
    ShowCalReportResults(*record);
}

void MainWindow::on_m_pushButtonCalReportRefLeft_clicked() { ShiftCalReference(-1); }
void MainWindow::on_m_pushButtonCalReportRefRight_clicked() { ShiftCalReference(1); }

void MainWindow::on_m_pushButtonCalRepDefault_clicked()
{
    // Changes the stored criteria and the page; the results follow at the next analysis.
    CalReportAnalysis::SetDefaultCriteria(m_app->m_settings);
    SaveCalReportSettings();
}

// Takes the three temperature criteria as typed, then analyses again.
void MainWindow::on_m_pushButtonCalRepCalculate_clicked()
{
    if (!ReportRecord(*m_app))
        return;
    AppSettings& s = m_app->m_settings;
    // The texts are read into copies that start from the present settings, so the three criteria
    // are taken together or not at all: a stability of 0.05 typed beside 2.5 points changes
    // neither. The point count is a double here because ReadNumber fills one.
    double stability = s.calRepStability, points = s.calRepNbPoints, accuracy = s.calRepAccuracy;
    const bool valid = ReadNumber(ui->m_lineEditCalReportStability->text(), 1e-6, 1000, stability)
                       && ReadNumber(ui->m_lineEditCalReportNbPoints->text(), 1, kMaxPlateauPoints, points)
                       && points == std::trunc(points)
                       && ReadNumber(ui->m_lineEditCalReportAccuracy->text(), 0, 1000, accuracy);
    if (!valid) {
        ShowStatusMessage(tr("The report's criteria are not valid numbers."), 10);
        ShowCalReportSettings();
        return;
    }
    // The settings change before the graph is updated, so that the refresh works with the new
    // criteria. The humidity criteria are not read here; their own fields store them.
    s.calRepStability = stability;
    s.calRepNbPoints = qint32(points);
    s.calRepAccuracy = accuracy;
    SaveCalReportSettings();
    UpdateGraph();
}

// Carries the Adj button's state into the current record, recalculates and, with the button down,
// lays the fit over the new results. The click, SetCalReportAdjust and the selection of an
// adjusted logger meet here.
void MainWindow::ApplyCalReportAdjustment()
{
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record)
        return;
    // Set ahead of the recalculation, since RunCalReport looks at this flag.
    record->m_calAdjust = ui->m_pushButtonCalRepAdj->isChecked() ? 1 : 0;
    on_m_pushButtonCalRepCalculate_clicked();
    CCalReport& report = *m_app->m_calReport;
    if (ui->m_pushButtonCalRepAdj->isChecked()) {
        // The fit follows the recalculation so that it rests on the present plateaus; the graph is
        // then drawn again to show it.
        report.ApplyFit(m_app->m_settings);
        report.PlotGraph(record, ui->m_widgetGraphCal, &m_app->m_settings);
    }
    if (IsCalReportEnabled()) {
        // Filled again after the fit, as the tables from the recalculation were made before it.
        report.FillPointTable(record, ui->m_tableWidgetCalRepLoggerList, &m_app->m_settings);
        report.FillPointTableHum(record, ui->m_tableWidgetCalRepLoggerListHum, &m_app->m_settings);
    }
}

void MainWindow::SetCalReportAdjust(bool on)
{
    // setChecked alone does not trigger the clicked handler, so the adjustment is applied by a
    // call. The certificate process switches it on this way.
    ui->m_pushButtonCalRepAdj->setChecked(on);
    ApplyCalReportAdjustment();
}

void MainWindow::on_m_pushButtonCalRepAdj_clicked() { ApplyCalReportAdjustment(); }

// The same logger shown again fetches its calibration again.
void MainWindow::ReselectForCalReport()
{
    if (m_updating || m_app->m_loggers.isEmpty())
        return;
    // No logger has index -1, so the next RunCalReport finds a mismatch and takes the path through
    // ShowCalReportSelection, even for the same logger.
    m_calReportShown = -1;
    TreeSelectionChanged();
}

void MainWindow::on_m_radioButtonCalReportAsFound_clicked(bool checked)
{
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record)
        return;
    // As Found and As Left are kept opposite, and choosing either ends a first calibration. The
    // certificate process calls this handler directly with true, so the flags and not the radio
    // button carry the choice.
    record->m_asFound = checked;
    record->m_asLeft = !checked;
    record->m_firstCal = 0;
    if (checked) {
        m_app->m_settings.calibration.calCoeffHumC0 = 0.0;
        m_app->m_settings.calibration.calCoeffHumC1 = 0.0;
    }
    // As Found records the logger as it came, so the adjustment is not offered.
    ui->m_pushButtonCalRepAdj->setEnabled(!checked);
    ReselectForCalReport();
}

void MainWindow::on_m_radioButtonCalReportAsLeft_clicked(bool checked)
{
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record)
        return;
    // The mirror image of As Found: the flags swap and the Adj button becomes available.
    record->m_asLeft = checked;
    record->m_asFound = !checked;
    record->m_firstCal = 0;
    ui->m_pushButtonCalRepAdj->setEnabled(checked);
    ReselectForCalReport();
}

void MainWindow::on_m_radioButtonCalReportFirstCal_clicked(bool checked)
{
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record)
        return;
    record->m_firstCal = checked;
    // Checking clears the other two kinds, which keeps the three exclusive. Unchecking leaves them
    // as they are, and the Adj button then depends on As Found.
    if (checked)
        record->m_asFound = record->m_asLeft = 0;
    ui->m_pushButtonCalRepAdj->setEnabled(checked || !record->m_asFound);
    ReselectForCalReport();
}

// The kind radio buttons and the Adj button's state from the current record's flags.
void MainWindow::ShowCalReportKind()
{
    // Used after the flags of the open loggers were changed together. Unlike ReselectForCalReport
    // it does not fetch the calibration again; the other loggers get their buttons from their
    // flags when they are selected.
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record)
        return;
    ui->m_radioButtonCalReportFirstCal->setChecked(record->m_firstCal);
    ui->m_radioButtonCalReportAsFound->setChecked(record->m_asFound);
    ui->m_radioButtonCalReportAsLeft->setChecked(record->m_asLeft);
    ui->m_pushButtonCalRepAdj->setEnabled(record->m_firstCal || !record->m_asFound);
    if (IsCalReportEnabled())
        m_app->m_calReport->FillPointTable(record, ui->m_tableWidgetCalRepLoggerList, &m_app->m_settings);
    UpdateGraph();
}

// Sets flags of every open logger; a flag of -1 stays as it is.
bool MainWindow::SetAllCalReportFlags(int adjust, int firstCal, int asFound, int asLeft)
{
    // Refuses without a current logger, even if others are open. The actions below stop on false,
    // which is why they can use ReportRecord afterwards without a null test.
    if (!ReportRecord(*m_app))
        return false;
    const auto set = [](quint8& flag, int value) {
        if (value >= 0)
            flag = quint8(value);
    };
    for (LoggerRecord& record : m_app->m_loggers) {
        set(record.m_calAdjust, adjust);
        set(record.m_firstCal, firstCal);
        set(record.m_asFound, asFound);
        set(record.m_asLeft, asLeft);
    }
    return true;
}

void MainWindow::on_m_actionSetAllCalibrationAdjust_triggered()
{
    // The -1 values leave each logger's report kind alone.
    if (!SetAllCalReportFlags(1, -1, -1, -1))
        return;
    // Recalculation and fit concern the current logger. For the others the flag is enough:
    // ShowCalReportSelection applies the adjustment when they are shown.
    on_m_pushButtonCalRepCalculate_clicked();
    CCalReport& report = *m_app->m_calReport;
    report.ApplyFit(m_app->m_settings);
    if (IsCalReportEnabled()) {
        LoggerRecord* record = ReportRecord(*m_app);
        report.FillPointTable(record, ui->m_tableWidgetCalRepLoggerList, &m_app->m_settings);
        report.FillPointTableHum(record, ui->m_tableWidgetCalRepLoggerListHum, &m_app->m_settings);
    }
}

void MainWindow::on_m_actionResetAllCalibrationAdjust_triggered()
{
    if (!SetAllCalReportFlags(0, -1, -1, -1))
        return;
    // No fit follows here, so the recalculated results stand as they are.
    on_m_pushButtonCalRepCalculate_clicked();
    if (IsCalReportEnabled())
        m_app->m_calReport->FillPointTable(ReportRecord(*m_app), ui->m_tableWidgetCalRepLoggerList, &m_app->m_settings);
}

void MainWindow::on_m_actionSetAllFirstCalibration_triggered()
{
    // Sets the whole kind at once, so no logger is left with two kinds; the adjustment flag is
    // kept by the -1.
    if (SetAllCalReportFlags(-1, 1, 0, 0))
        ShowCalReportKind();
}
void MainWindow::on_m_actionResetAllFirstCalibration_triggered()
{
    // Clears just the first calibration; As Found and As Left keep what they had.
    if (SetAllCalReportFlags(-1, 0, -1, -1))
        ShowCalReportKind();
}
void MainWindow::on_m_actionSetAllAsFound_triggered()
{
    if (SetAllCalReportFlags(-1, 0, 1, 0))
        ShowCalReportKind();
}
// Resetting As Found or As Left turns every logger into a first calibration.
void MainWindow::on_m_actionResetAllAsFound_triggered()
{
    if (SetAllCalReportFlags(-1, 1, 0, 0))
        ShowCalReportKind();
}
void MainWindow::on_m_actionSetAllAsLeft_triggered()
{
    if (SetAllCalReportFlags(-1, 0, 0, 1))
        ShowCalReportKind();
}
void MainWindow::on_m_actionResetAllAsLeft_triggered()
{
    if (SetAllCalReportFlags(-1, 1, 0, 0))
        ShowCalReportKind();
}

// Renews both tables from the report's present state, without a new analysis.
void MainWindow::RefillCalPointTables()
{
    LoggerRecord* record = ReportRecord(*m_app);
    if (!record)
        return;
    CCalReport& report = *m_app->m_calReport;
    report.FillPointTable(record, ui->m_tableWidgetCalRepLoggerList, &m_app->m_settings);
    report.FillPointTableHum(record, ui->m_tableWidgetCalRepLoggerListHum, &m_app->m_settings);
}

void MainWindow::on_m_tableWidgetCalRepLoggerList_itemChanged(QTableWidgetItem* item)
{
    // Filling a table can emit itemChanged as well, so the refill may lead back into this slot.
    // ToggleSelection has to answer false for changes that are not the user's, or the refill would
    // start itself again.
    if (m_app->m_calReport->ToggleSelection(item))
        RefillCalPointTables();
}

void MainWindow::on_m_tableWidgetCalRepLoggerListHum_itemChanged(QTableWidgetItem* item)
{
    if (m_app->m_calReport->ToggleSelectionHum(item))
        RefillCalPointTables();
}

// Either table's double click ends here and writes the same file, named after the current logger's
// serial: folder /cal and serial 123 give /cal/123.csv.
void MainWindow::WriteCalReportResults()
{
    LoggerRecord* record = ReportRecord(*m_app);
    if (m_updating || !record)
        return;
    CCalReport& report = *m_app->m_calReport;
    // Cleared so that a failure shows the messages of this write and not those of the last
    // analysis.
    report.m_messages.clear();
    if (report.WriteResultsCsv(record->m_serial, m_app->m_settings))
        ShowStatusMessage(tr("Results written: ") + m_app->m_settings.CalHomePath + "/" + record->m_serial + ".csv", 10);
    else
        ShowStatusMessage(report.m_messages.join("  "), 10);
}

void MainWindow::on_m_tableWidgetCalRepLoggerList_doubleClicked(const QModelIndex&) { WriteCalReportResults(); }
void MainWindow::on_m_tableWidgetCalRepLoggerListHum_doubleClicked(const QModelIndex&) { WriteCalReportResults(); }

void MainWindow::on_m_spinBoxCalReportCol_valueChanged(int value)
{
    // The guard keeps out the changes ShowCalReportSettings makes, including the clamping by
    // setRange. The position lives in the report, not in the settings, so nothing is saved.
    if (!m_updating)
        m_app->m_calReport->m_col = value;
}
void MainWindow::on_m_spinBoxCalReportRow_valueChanged(int value)
{
    if (!m_updating)
        m_app->m_calReport->m_row = value;
}
void MainWindow::on_m_spinBoxCalReportLevel_valueChanged(int value)
{
    if (!m_updating)
        m_app->m_calReport->m_level = value;
}
// A reference position chosen here lasts until the report is switched on again: PrepareCalReport
// replaces it whenever the reference file yields a position.
void MainWindow::on_m_spinBoxCalReportRefCol_valueChanged(int value)
{
    if (!m_updating)
        m_app->m_calReport->m_refCol = value;
}
void MainWindow::on_m_spinBoxCalReportRefRow_valueChanged(int value)
{
    if (!m_updating)
        m_app->m_calReport->m_refRow = value;
}
void MainWindow::on_m_spinBoxCalReportRefLevel_valueChanged(int value)
{
    if (!m_updating)
        m_app->m_calReport->m_refLevel = value;
}

void MainWindow::MouseMoveCalReport(QMouseEvent* event)
{
    LoggerRecord* record = ReportRecord(*m_app);
    // A recording without samples has no values to read under the cursor.
    if (record && record->m_sampleCount != 0 && IsCalReportEnabled()) {
        m_app->m_calReport->ShowCursorValues(event->pos(), ui->m_widgetGraphCal, record);
        // Remembered only when values were shown, so the stored position belongs to the last real
        // read-out. It is in the graph widget's own coordinates.
        m_mousePosCalReport = event->pos();
    }
}
