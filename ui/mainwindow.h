#pragma once
// The main window: builds the form, owns the application core and hands each user action to
// the class of its subsystem. Deferred screen work is flagged here and done by the window.

#include <QDateTime>
#include <array>
#include <memory>
#include <functional>
#include <QMainWindow>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryFile>
#include <QStringList>

class CMainApp;
class CPlot;
class CPdf;
struct LoggerRecord;
struct RecordingMark;
class QCheckBox;
class QLabel;
class QPushButton;
struct TemplateButton;
class TypedChoice;
struct AppSettings;
class QLineEdit;
class QMouseEvent;
struct UserRecord;
struct LoggerTreeItem;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QCustomPlot;
class QProgressBar;
class QScrollArea;
class QTabWidget;
class QTableWidgetItem;
class QTimer;
class QTreeWidgetItem;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the application core calls on the window
    void RefreshControls();
    void ShowStatusMessage(const QString& text, int seconds);
    // The current record's damage (what does not fit in its recording) on the status bar until
    // something else, or none: a record that becomes current shows its own.
    void ShowDamage();
    void ReadLoggerReply();
    bool IsStatementOfAccuracyChecked() const;
    bool IsCalReportEnabled() const;
    void GetCalibration();
    void ClearCalibration();
    bool SetCalibration(); // false when no logger took it
    void UpdateCalibrationTab();
    void AddCalInfo(const QString& text);
    // The calibration report of the current logger: analysis, tables and graph.
    void RunCalReport(bool switchedOn);
    void ShowCalReportSelection();
    void ApplyCalReportAdjustment();
    void SetCalReportAdjust(bool on);
    void UpdateGraph();
    void ShowSelection(const QList<qint32>& selection, bool resetRanges);
    bool SaveGraphJpg(const QString& path, QString* error = nullptr);
    // The picture of the record at index drawn alone, whatever the Graph tab shows, its
    // recording's mark in its comment.
    bool SaveRecordGraphJpg(int index, const QString& path, QString* error);
    void UpdateDataTable(int recordIndex, bool forced);
    void FillDataTable();
    bool AddAuditMessage(const QString& text);
    // Replies of the maker's server for the current logger
    void SetCalibrationDatesFromServer(const QString& item);
    bool LoadCalibrationFromServer(const QString& text);
    void AskCalibrationDates();
    // The rights check inside an operation (CUserAdmin::Authorize), told to the user when it
    // refuses; the audit view follows.
    bool Authorize(quint16 rights, const QString& operation, const QString& entry = QString());

    // User administration: login, the audit view and the User / Admin tab
    bool Login();
    void ShowAudit(const QDate& day);
    void FillUserList();
    void ShowUser();
    void StoreUser();
    void ShowStartTab(int autoSetTab);
    void OpenCommandLineFile(const QString& path);
    void OpenFiles(const QStringList& paths);
    // The data table refilled for the selection and written as TXT or CSV (by the path), with
    // the specification rows or the summary rows as label lines.
    bool ExportSelectionText(const QString& path, bool summaryRows, QString* error);
    // The same of the record at index alone, whatever the tree selects, with the summary rows.
    bool ExportRecordText(int index, const QString& path, QString* error);
    // Where File > Save puts the record's data file in the save folder: its description's name, or
    // fallback, as the set rule gives it (export/recordfiles.h DataFileBase).
    QString DataFilePathOf(const LoggerRecord& record, const QString& fallback, bool* renamed);
    // What the record at index's text exports, trip report and picture show of its recording.
    RecordingMark RecordingMarkOf(int index);
    // The trip report of the record at index, from its own rows; the whole file or nothing.
    bool WriteTripReport(int index, const QString& path, QString* error);
    // Save PDF with several q7LcdMu loggers selected (ui/mainwindow_reports.cpp): the validation
    // report of the selection under its own name in a folder, then its raw dataset beside it.
    bool IsMultiSelectionReport() const;
    // The path in folder of a file of several recordings (the report, or Save Text's and Save
    // Excel's text of them) with the extension: no one recording's name.
    QString SeveralRecordingsPath(const QString& folder, const QString& extension) const;
    bool WriteMultiSelectionReport(const QString& path, QString* error, QString* dataset);

    // Save PDF: the current record's report into the save folder (empty path) or into the
    // folder the caller names; success and failure are told to the user.
    void SavePdf(const QString& path);
    // Recover mode's table filled from the record at index; gives why an undated start was left
    // empty, which switching Recover Mode on tells.
    QString FillRecoverTable(int index);
    // The table shows the current record's count and start while it is in Recover Mode.
    void ShowRecoverTable();
    void RecoverDecode();
    void DecodeRecovered(int index);
    void TellWhereCountStopped(const LoggerRecord& record);
    void DropRecoverNote();
    void WarnNotRecoverable(const QString& refusal);

    // Shell: status bar, dock, logger tree and status box
    void SetProgress(int value, int countdown);
    void ApplyDockLayout();
    void UpdateLoggerTree(int current);
    void TreeSelectionChanged();
    // One record's item of the logger tree, with its channels or trips.
    QTreeWidgetItem* MakeTreeItem(const LoggerTreeItem& shown) const;
    void UpdateStatusBox();

    // Configure tab: the configuration road and the tab's record exchange
    void ConfigureLogger(bool removeTemplate);
    void ConfigurationDone(bool force);
    void ApplyConfigureTab();
    void TakeConfigureTab();
    void FinishAlarmEdit();
    void ApplyConfigureCheckBoxes();
    void ClearConfigureTab();
    void ClampAlarmTimes();
    void SetConfPassword(const QString& text);
    void SetConfSerial(const QString& text);

    // Preferences, profiles and templates
    void RunPreferences();
    void ShowRecordsInUnit();
    void ShowTimeZoneNotice();
    void FillProfileCombo();
    void OpenHelpDocument(const QString& path);

    // Template tab: the selected button, the page and the bench's settings brought into line
    void RefreshTemplateTab(int index);

    // Production tab: what the bench calls on the window
    void RefreshProductionTab();
    void ShowProductionInfo(const QString& text);
    void ShowProductionClock(const QString& text);
    void ProductionWarning(const QString& text);
    bool IsFirmwareVersionExpected() const;
    void GetChamberPosition(int& row, int& col, int& level) const;
    QString ChamberSuffix() const; // "_10x24_(col,row,level)" of the chamber position
    void AdvanceChamberPosition();

    Ui::MainWindow* ui;
    CMainApp* m_app = nullptr;

    // Deferred work, taken and cleared by the window's timer
    quint8 m_askLoggerPassword = 0;
    quint8 m_refreshPending = 0;
    quint8 m_alarmDelayLimitsPending = 0;
    quint8 m_evaluationPending = 0; // an alarm edit on the Configure tab, for the views
    quint8 m_autoSavePending = 0;
    quint8 m_ignoreReassessmentEdits = 0;
    bool m_recoverTableFilling = false; // FillRecoverTable runs; the cell slot ignores it
    // The driver of the record whose values Recover Mode's table shows: its edits reach only it.
    QPointer<const QObject> m_recoverTableDriver;
    QString m_damageShown; // the damage message ShowDamage last put on the status bar
    QString m_damageLine;  // the status line that carries it, perhaps after a note of Recover's
    const QObject* m_damageRecord = nullptr; // the driver of the record it was the current one's
    bool m_maxDurationPending = false;
    bool m_loginCancelled = false; // the login at start was cancelled: the program ends
    bool m_showingUser = false;    // ShowUser is filling the user form
    TypedChoice* m_employeeNumberChoice = nullptr; // the employee number is taken once typed
    // Maker-server steps: configure once the updated dates came back; seconds until the dates
    // are asked again after Update Calibration Dates; "Get, Set & Configure" (0, 10, 20).
    bool m_configureAfterCalDates = false;
    qint32 m_calDatesCountdown = 0;
    qint32 m_calSequenceState = 0;

    QTimer* m_timer = nullptr;   // 10 ms: the deferred work above
    QTimer* m_timer1s = nullptr; // 1 s: start-up resize and countdowns
    QProgressBar* m_progressBar = nullptr;
    bool m_updating = false;   // widgets are being filled by code; their slots ignore it
    bool m_treeFrozen = false; // the caller rebuilds the logger tree itself
    bool m_textEditMode = false;
    // The driver of the record the Configure tab shows: its edits are kept when another is shown.
    QPointer<const QObject> m_configureTabDriver;
    qint32 m_configCountdown = 0; // seconds before a configuration is reported done
    bool m_intervalEdited = false; // the interval changed; its editing-finished clamps the alarm times
    // The configuration waiting for its "Ready" report: the logger's data file and label.
    QString m_configuredPath;
    // The logger's PDF as the last configuration that was asked to keep it staged it.
    std::unique_ptr<QTemporaryFile> m_stagedTemplate;
    QString m_configuredLabel;
    // The Data tab as last filled: its current record, that record's sample count and the
    // selection; stale when a refill was skipped while another tab showed.
    qint32 m_lastTableRecord = -1;
    qint32 m_lastTableCount = -1;
    QList<qint32> m_lastTableSelection;
    bool m_dataTableStale = false;
    bool m_fillingCalTab = false; // the Calibration tab is being filled; its slots ignore it
    qint32 m_calReportShown = -1; // the record the report page last showed as a selection
    bool m_templateButtonsUpdating = false; // RefreshTemplateTab runs; the 30 button slots ignore clicks
    // Wrong administrator passwords of the Template tab in a row, and the time before which no
    // further try is taken once they pass the free ones.
    int m_templateAdminFailures = 0;
    QDateTime m_templateAdminRetryAt;

    // Graph tab
    CPlot* m_plot = nullptr; // a new one for every drawing of a selection
    CPlot* m_plotProd = nullptr; // the production graph, drawn once per logger
    QPoint m_mousePos;       // last mouse position over the graph
    QPoint m_mousePosCalReport; // last mouse position over the calibration report's graph
    bool m_tooltipPending = false; // the read-out is shown; removed once the mouse leaves the page
    bool m_draggingLegend = false;
    QPointF m_dragOffset; // mouse from the legend's corner, fractions of the axis rectangle
    bool m_textSelected = false; // a text annotation is selected
    bool m_checkTextSelection = false;
    bool m_syncAnnotations = false;
    quint64 m_statTableVersion = 0; // statistics the table under the graph was filled with

    // Calibration certificates and the automatic certificate process
    // Certificate and calibration file of the current logger; empty when written, else why not.
    QString CreateCalCertReport();
    // Switching the report on: the logger folder's files replace the open ones, the references are
    // read, the synchronisation starts afresh and the reference's chamber place comes from its name.
    void PrepareCalReport();
    void LoadCalReportLoggers();
    void SelectLoggerRow(int row);
    void ManualCalibration();
    // The certificate files of the current logger that an upload sends: names in the PDF folder.
    QStringList CertificateUploadFiles() const;
    // Adds them to what the Upload button sends: the certificates of one button, or of a run.
    void KeepCertificatesForUpload();
    void UploadCertificates();
    bool AskFtpPassword();
    QString m_certPath, m_certLatestPath; // the last certificate written
    QString m_certUploadFolder;
    QStringList m_certUploadFiles;

    // Merge tab
    void UpdateMergeList();
    void ShowMergeSettings();
    QStringList m_mergeTempFiles, m_mergeHumFiles, m_mergedFiles;
    QString m_mergeTempTextFile, m_mergeHumTextFile;
    QList<bool> m_mergeResults;
    QStringList m_mergeReasons; // per pair examined: why it was not merged, or what was left out

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void Timer();
    void Timer1s();

    // Graph tab: its context menu
    void ScreenShot();
    void AddEditText2Graph();

    // Frame: window, tabs, logger tree, help
    void on_m_actionAbout_triggered();
    void on_m_actionQuit_triggered();
    void on_m_actionDeviceList_toggled(bool checked);
    void on_m_actionDebug_triggered();
    void on_m_tabWidget_currentChanged(int index);
    void on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem* item, int column);
    void on_m_treeWidgetLogger_itemSelectionChanged();
    void on_m_treeWidgetLogger_pressed(const QModelIndex& index);
    void on_m_pushButtonRefreshQRV_clicked();
    void on_m_actionUserGuide_triggered();
    void on_m_actionHelpPeloraRu_triggered();
    void on_m_actionHelpPeloraRE_triggered();
    void on_m_actionHelpPeloraRuTH_triggered();
    void on_m_actionHelpPeloraMu_triggered();
    void on_m_actionHelpPeloraMuTH_triggered();
    void on_m_actionHelpPeloraSu_triggered();
    void on_m_actionHelpUDek11_triggered();
    void on_m_actionHelpUDek36_triggered();
    void on_m_actionHelpProductionTab_triggered();
    void on_m_actionHelp_q7LcdMuC_RTD_triggered();
    void on_m_actionCheckForUpdates_triggered();

    // Preferences
    void on_m_actionPreferences_triggered();

    // Configure tab: configuring, templates, general settings
    void on_m_actionProgramLogger_triggered();
    void on_m_actionLoadTemplate_triggered();
    void on_m_lineEditConfDeviceName_editingFinished();
    void on_m_lineEditConfDeviceSerial_editingFinished();
    void on_m_lineEditConfDeviceDescription_editingFinished();
    void on_m_lineEditConfDeviceDescription_textChanged(const QString& text);
    void on_m_lineEditConfCurrentTrip_textChanged(const QString& text);
    void on_m_lineEditConfMaxTrip_textChanged(const QString& text);
    void on_m_lineEditConfPassword_textChanged(const QString& text);
    void on_m_pushButtonConfPassword_clicked();
    void on_m_pushButtonCalDateUpdate_clicked();
    void on_m_pushButtonSensor_clicked();
    void on_m_comboBoxConfProfile_currentIndexChanged(int index);

    // Configure tab: alarm levels
    void on_m_checkBoxConfAlarm_IT_HH_clicked();
    void on_m_checkBoxConfAlarm_IT_H_clicked();
    void on_m_checkBoxConfAlarm_IT_L_clicked();
    void on_m_checkBoxConfAlarm_IT_LL_clicked();
    void on_m_checkBoxConfAlarm_IH_HH_clicked();
    void on_m_checkBoxConfAlarm_IH_H_clicked();
    void on_m_checkBoxConfAlarm_IH_L_clicked();
    void on_m_checkBoxConfAlarm_IH_LL_clicked();
    void on_m_checkBoxConfAlarm_ET_HH_clicked();
    void on_m_checkBoxConfAlarm_ET_H_clicked();
    void on_m_checkBoxConfAlarm_ET_L_clicked();
    void on_m_checkBoxConfAlarm_ET_LL_clicked();
    void on_m_spinBoxConfAlarm_IT_HH_editingFinished();
    void on_m_spinBoxConfAlarm_IT_H_editingFinished();
    void on_m_spinBoxConfAlarm_IT_L_editingFinished();
    void on_m_spinBoxConfAlarm_IT_LL_editingFinished();
    void on_m_spinBoxConfAlarm_IH_HH_editingFinished();
    void on_m_spinBoxConfAlarm_IH_H_editingFinished();
    void on_m_spinBoxConfAlarm_IH_L_editingFinished();
    void on_m_spinBoxConfAlarm_IH_LL_editingFinished();
    void on_m_spinBoxConfAlarm_ET_HH_editingFinished();
    void on_m_spinBoxConfAlarm_ET_H_editingFinished();
    void on_m_spinBoxConfAlarm_ET_L_editingFinished();
    void on_m_spinBoxConfAlarm_ET_LL_editingFinished();
    void on_m_horizontalSlider_IT_HH_valueChanged(int value);
    void on_m_horizontalSlider_IT_H_valueChanged(int value);
    void on_m_horizontalSlider_IT_L_valueChanged(int value);
    void on_m_horizontalSlider_IT_LL_valueChanged(int value);
    void on_m_horizontalSlider_IH_HH_valueChanged(int value);
    void on_m_horizontalSlider_IH_H_valueChanged(int value);
    void on_m_horizontalSlider_IH_L_valueChanged(int value);
    void on_m_horizontalSlider_IH_LL_valueChanged(int value);
    void on_m_horizontalSlider_ET_HH_valueChanged(int value);
    void on_m_horizontalSlider_ET_H_valueChanged(int value);
    void on_m_horizontalSlider_ET_L_valueChanged(int value);
    void on_m_horizontalSlider_ET_LL_valueChanged(int value);
    void on_m_timeEditConfAlarmDelayIntTempHH_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempH_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempL_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempLL_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempHH_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempH_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempL_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempLL_editingFinished();
    void on_m_timeEditConfAlarmDelayHumHH_editingFinished();
    void on_m_timeEditConfAlarmDelayHumH_editingFinished();
    void on_m_timeEditConfAlarmDelayHumL_editingFinished();
    void on_m_timeEditConfAlarmDelayHumLL_editingFinished();
    void on_m_timeEditConfAlarmTotalHumHH_editingFinished();
    void on_m_timeEditConfAlarmTotalHumH_editingFinished();
    void on_m_timeEditConfAlarmTotalHumL_editingFinished();
    void on_m_timeEditConfAlarmTotalHumLL_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempHH_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempH_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempL_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempLL_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempHH_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempH_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempL_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempLL_editingFinished();

    // Configure tab: start, stop and recording
    void on_m_checkBoxConfStartTime_clicked();
    void on_m_checkBoxConfStartDelay_clicked();
    void on_m_checkBoxConfStartTemp_clicked();
    void on_m_checkBoxConfStopTime_clicked();
    void on_m_checkBoxConfStopDelay_clicked();
    void on_m_checkBoxConfLcdAlwaysOn_clicked();
    void on_m_checkBoxConfManualResetAlarms_clicked();
    void on_m_checkBoxConfManualRestartEnable_clicked();
    void on_m_checkBoxConfStopButtonEnable_clicked();
    void on_m_checkBoxConfStatementOfAccuracy_clicked();
    void on_m_checkBoxConfHVTEnable_clicked();
    void on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditConfInterval_editingFinished();
    void on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditConfStopDelay_editingFinished();
    void on_m_pushButtonConfMax_clicked();
    void on_m_pushButtonConfMaxUnder_clicked();
    void on_m_pushButtonConfLcdMenu_clicked();
    void on_m_pushButtonConfigureLogger_clicked();
    void on_m_pushButtonStartStopLogger_clicked();

    // Graph and Data tabs
    void on_m_pushButtonAddEditText2Graph_clicked();
    void on_m_tableWidgetTable_doubleClicked(const QModelIndex& index);

    // Data files, export, reassessment and recover mode
    void on_m_actionOpen_triggered();
    void on_m_actionSave_triggered();
    void on_m_actionSave_As_triggered();
    void on_m_actionSaveTextFile_triggered();
    void on_m_actionSaveExcelFile_triggered();
    void on_m_actionSavePdfFile_triggered();
    void on_m_actionCloseCurrentFile_triggered();
    void on_m_actionCloseAllFiles_triggered();
    void on_m_actionNew_q7_triggered();
    void on_m_actionNew_q7Mu_triggered();
    void on_m_actionNew_q7MuH_triggered();
    void on_m_actionNew_q7MuV5_triggered();
    void on_m_actionNew_q7MuHV5_triggered();
    void on_m_actionNew_q7Lcd_triggered();
    void on_m_actionNew_q7LcdMu_triggered();
    void on_m_actionNew_q7LcdMuH_triggered();
    void on_m_actionNew_q7LcdMuE_triggered();
    void on_m_actionNew_q7LcdMuEL_triggered();
    void on_m_actionNew_q7LcdMuC_triggered();
    void on_m_actionNew_oRik_triggered();
    void on_m_actionExportBatchText_triggered();
    void on_m_actionExportBatchExcel_triggered();
    void on_m_actionExportBatchPdf_triggered();
    void on_m_actionReassessment_triggered();
    void on_m_actionRecoverMode_triggered();
    void on_m_checkBoxReassessmentStart_clicked();
    void on_m_checkBoxReassessmentStop_clicked();
    void on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime& dateTime);
    void on_m_pushButtonReassessmentUpdateData_clicked();
    void on_m_pushButtonReassessmentApplyToAll_clicked();
    void on_m_pushButtonReassessmentOK_clicked();
    void on_m_pushButtonRecoverMode_clicked();
    void on_m_pushButtonRecoverModeReassess_clicked();
    void on_m_tableWidgetRecoverMode_cellChanged(int row, int column);

    // Calibration
    void on_m_actionCalibrationReport_triggered();
    void on_m_actionGetCalibrationDates_triggered();
    void on_m_actionSetAllCalibrationAdjust_triggered();
    void on_m_actionResetAllCalibrationAdjust_triggered();
    void on_m_actionSetAllFirstCalibration_triggered();
    void on_m_actionResetAllFirstCalibration_triggered();
    void on_m_actionSetAllAsFound_triggered();
    void on_m_actionResetAllAsFound_triggered();
    void on_m_actionSetAllAsLeft_triggered();
    void on_m_actionResetAllAsLeft_triggered();
    void on_m_actionGetCalibrationFromCloud_triggered();
    void on_m_pushButtonCalGetSetConf_clicked();
    void on_m_actionOpenCalibrationFile_triggered();
    void on_m_tabWidgetCalibration_currentChanged(int index);
    void on_m_pushButtonCalOpen_clicked();
    void on_m_pushButtonCalSave_clicked();
    void on_m_pushButtonCalClose_clicked();
    void on_m_pushButtonCalMatch_clicked();
    void on_m_pushButtonCalSet_clicked();
    void on_m_pushButtonCalClear_clicked();
    void on_m_pushButtonCalculate_clicked();
    void on_m_radioButtonCalTemp_clicked();
    void on_m_radioButtonCalHum_clicked();
    void on_m_spinBoxCalNbPoints_valueChanged(int value);
    void on_m_lineEditCalId_editingFinished();
    void on_m_tableWidgetCal_itemChanged(QTableWidgetItem* item);
    void on_m_checkBoxCalOffsetTempEnable_stateChanged(int state);
    void on_m_checkBoxCalOffsetHumEnable_stateChanged(int state);
    void on_m_pushButtonCalOffsetConf_clicked();
    void on_m_pushButtonRefresh_clicked();
    void on_m_pushButtonSetAdminMode_clicked();
    void on_m_pushButtonResetAdminMode_clicked();
    void on_m_pushButtonCalRtdRefCalc_clicked();
    void on_m_pushButtonCalRtdCurCalc_clicked();
    void on_m_pushButtonCalRtdRefClear_clicked();
    void on_m_pushButtonCalRtdCurClear_clicked();
    // Calibration report page
    void on_m_checkBoxCalReportEnable_clicked(bool checked);
    void on_m_checkBoxCalReportAutoSync_clicked(bool checked);
    void on_m_radioButtonCalReportFirstCal_clicked(bool checked);
    void on_m_radioButtonCalReportAsFound_clicked(bool checked);
    void on_m_radioButtonCalReportAsLeft_clicked(bool checked);
    void on_m_lineEditCalReportStability_editingFinished();
    void on_m_lineEditCalReportStabilityHum_editingFinished();
    void on_m_lineEditCalReportAccuracy_editingFinished();
    void on_m_lineEditCalReportAccuracyHum_editingFinished();
    void on_m_lineEditCalReportHumTMin_editingFinished();
    void on_m_lineEditCalReportHumTMax_editingFinished();
    void on_m_lineEditCalReportNbPoints_editingFinished();
    void on_m_lineEditCalReportNbPointsHum_editingFinished();
    void on_m_lineEditCalReportLoggerPath_editingFinished();
    void on_m_lineEditCalReportPdfPath_editingFinished();
    void on_m_lineEditCalReportRefFile_editingFinished();
    void on_m_lineEditCalReportRefFileHum_editingFinished();
    void on_m_pushButtonCalReportLoggerPath_clicked();
    void on_m_pushButtonCalReportPdfPath_clicked();
    void on_m_pushButtonCalReportRefFile_clicked();
    void on_m_pushButtonCalReportRefFileHum_clicked();
    void on_m_pushButtonCalReportRefLeft_clicked();
    void on_m_pushButtonCalReportRefRight_clicked();
    void on_m_pushButtonCalRepDefault_clicked();
    void on_m_pushButtonCalRepCalculate_clicked();
    void on_m_pushButtonCalRepAdj_clicked();
    void on_m_tableWidgetCalRepLoggerList_itemChanged(QTableWidgetItem* item);
    void on_m_tableWidgetCalRepLoggerListHum_itemChanged(QTableWidgetItem* item);
    void on_m_tableWidgetCalRepLoggerList_doubleClicked(const QModelIndex& index);
    void on_m_tableWidgetCalRepLoggerListHum_doubleClicked(const QModelIndex& index);
    void on_m_spinBoxCalReportCol_valueChanged(int value);
    void on_m_spinBoxCalReportRow_valueChanged(int value);
    void on_m_spinBoxCalReportLevel_valueChanged(int value);
    void on_m_spinBoxCalReportRefCol_valueChanged(int value);
    void on_m_spinBoxCalReportRefRow_valueChanged(int value);
    void on_m_spinBoxCalReportRefLevel_valueChanged(int value);
    void MouseMoveCalReport(QMouseEvent* event);

    // User administration
    void on_m_actionUserAdminBackup_triggered();
    void on_m_actionUserAdminRestore_triggered();
    void on_m_actionUserAdminSwitchOff_triggered();
    void on_m_actionUserAdminLogout_triggered();
    void on_m_listWidgetUserAdminList_itemSelectionChanged();
    void on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex& index);
    void on_m_pushButtonUserAdminNew_clicked();
    void on_m_pushButtonUserAdminRemove_clicked();
    void on_m_lineEditUserAdminUserName_editingFinished();
    void on_m_lineEditUserAdminFirstName_editingFinished();
    void on_m_lineEditUserAdminLastName_editingFinished();
    void on_m_lineEditUserAdminPassword_editingFinished();
    void on_m_lineEditUserAdminPassword_textChanged(const QString& text);
    void on_m_lineEditUserAdminPassword2_editingFinished();
    void on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged();
    void on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime& dateTime);
    void on_m_spinBoxUserAdminPassDuration_valueChanged(int value);
    void on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessViewer_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessDownload_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked);
    void on_m_radioButtonUserAdminActiveYes_clicked();
    void on_m_radioButtonUserAdminActiveNo_clicked();
    void on_m_radioButtonUserAdminUnlockUser_clicked();
    void on_m_radioButtonUserAdminUnlockAdmin_clicked();
    void on_m_lineEditUserAdminTimeOut_editingFinished();
    void on_m_plainTextEditUserAdminMessage_textChanged();
    void on_m_pushButtonUserAdminAddAuditMessage_clicked();
    void on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime& dateTime);

    // Firmware upgrade
    void on_m_actionFirmware_triggered();

    // Template tab
    void on_m_pushButtonTemplate_1_clicked();
    void on_m_pushButtonTemplate_2_clicked();
    void on_m_pushButtonTemplate_3_clicked();
    void on_m_pushButtonTemplate_4_clicked();
    void on_m_pushButtonTemplate_5_clicked();
    void on_m_pushButtonTemplate_6_clicked();
    void on_m_pushButtonTemplate_7_clicked();
    void on_m_pushButtonTemplate_8_clicked();
    void on_m_pushButtonTemplate_9_clicked();
    void on_m_pushButtonTemplate_10_clicked();
    void on_m_pushButtonTemplate_11_clicked();
    void on_m_pushButtonTemplate_12_clicked();
    void on_m_pushButtonTemplate_13_clicked();
    void on_m_pushButtonTemplate_14_clicked();
    void on_m_pushButtonTemplate_15_clicked();
    void on_m_pushButtonTemplate_16_clicked();
    void on_m_pushButtonTemplate_17_clicked();
    void on_m_pushButtonTemplate_18_clicked();
    void on_m_pushButtonTemplate_19_clicked();
    void on_m_pushButtonTemplate_20_clicked();
    void on_m_pushButtonTemplate_21_clicked();
    void on_m_pushButtonTemplate_22_clicked();
    void on_m_pushButtonTemplate_23_clicked();
    void on_m_pushButtonTemplate_24_clicked();
    void on_m_pushButtonTemplate_25_clicked();
    void on_m_pushButtonTemplate_26_clicked();
    void on_m_pushButtonTemplate_27_clicked();
    void on_m_pushButtonTemplate_28_clicked();
    void on_m_pushButtonTemplate_29_clicked();
    void on_m_pushButtonTemplate_30_clicked();
    void on_m_pushButtonTemplateButtonEnable_clicked();
    void on_m_pushButtonTemplateButtonDisable_clicked();
    void on_m_pushButtonTemplateButtonEdit_clicked();
    void on_m_checkBoxTemplateButtonAdmin_clicked();

    // Production tab
    void on_m_checkBoxProdStressTestEnable_clicked(bool checked);
    void on_m_checkBoxProdStopLogger_clicked(bool checked);
    void on_m_checkBoxProdSaveQrv_clicked(bool checked);
    void on_m_checkBoxProdSaveTxt_clicked(bool checked);
    void on_m_checkBoxProdSaveCsv_clicked(bool checked);
    void on_m_checkBoxProdSavePdf_clicked(bool checked);
    void on_m_checkBoxProdSaveLoggerPdf_clicked(bool checked);
    void on_m_checkBoxProdSaveJpg_clicked(bool checked);
    void on_m_checkBoxProdConfigure_clicked(bool checked);
    void on_m_checkBoxProdUpgradeFirmware_clicked(bool checked);
    void on_m_checkBoxProdSerialNumber_clicked(bool checked);
    void on_m_checkBoxProdReadSensor_clicked(bool checked);
    void on_m_checkBoxProdTurnOffLogger_clicked(bool checked);
    void on_m_checkBoxProdCheckVersion_clicked(bool checked);
    void on_m_checkBoxProdBarcodeReader_clicked(bool checked);
    void on_m_checkBoxProdCleanCalibration_clicked(bool checked);
    void on_m_checkBoxProdStatementOfAccuracy_clicked(bool checked);
    void on_m_checkBoxProdDoubleCheck_clicked(bool checked);
    void on_m_checkBoxProdGetCalibration_clicked(bool checked);
    void on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool checked);
    void on_m_checkBoxProdCheckTime_clicked(bool checked);
    void on_m_checkBoxProdCheckHistory_clicked(bool checked);
    void on_m_checkBoxProdIncDescriptionNumber_clicked(bool checked);
    void on_m_checkBoxProdCheckNbRecMin_clicked(bool checked);
    void on_m_checkBoxProdCheckNbReset_clicked(bool checked);
    void on_m_checkBoxProdCheckBattMin_clicked(bool checked);
    void on_m_checkBoxProdCalPos_clicked(bool checked);
    void on_m_checkBoxProdDescription_clicked(bool checked);
    void on_m_comboBoxProdDeviceType_currentIndexChanged(int index);
    void on_m_lineEditProdPath_editingFinished();
    void on_m_lineEditProdSerial_editingFinished();
    void on_m_lineEditProdBarcodeSerial_textChanged(const QString& text);
    void on_m_lineEditProdBarcodeSerial_editingFinished();
    void on_m_lineEditProdTemplate_editingFinished();
    void on_m_lineEditProdFirmwareFile_editingFinished();
    void on_m_lineEditProdVersion_editingFinished();
    void on_m_lineEditProdNbRecMin_editingFinished();
    void on_m_lineEditProdBatt_editingFinished();
    void on_m_lineEditNbResetMax_editingFinished();
    void on_m_lineEditProdTempMin_editingFinished();
    void on_m_lineEditProdTempMax_editingFinished();
    void on_m_lineEditProdHumMin_editingFinished();
    void on_m_lineEditProdHumMax_editingFinished();
    void on_m_lineEditProdDescription_editingFinished();
    void on_m_lineEditProdDescriptionNumber_editingFinished();
    void on_m_pushButtonProdPath_clicked();
    void on_m_pushButtonProdGenerateSerial_clicked();
    void on_m_pushButtonProdGetVersion_clicked();
    void on_m_pushButtonProdGetNbRec_clicked();
    void on_m_pushButtonProdGetBatt_clicked();
    void on_m_pushButtonProdGetDescriptionName_clicked();
    void on_m_pushButtonProdTemplatePath_clicked();
    void on_m_pushButtonFirmwareFilePath_clicked();

    void on_m_pushButtonCalRepAuto_clicked();
    void on_m_pushButtonCalRepPdf_clicked();
    void on_m_pushButtonCalRepUpload_clicked();
    void on_m_pushButtonManualCal_clicked();
    void on_m_lineEditCalMergePathTemp_editingFinished();
    void on_m_lineEditCalMergePathHum_editingFinished();
    void on_m_lineEditCalMergePathFinal_editingFinished();
    void on_m_pushButtonCalMergePathTemp_clicked();
    void on_m_pushButtonCalMergePathHum_clicked();
    void on_m_pushButtonCalMergePathFinal_clicked();
    void on_m_pushButtonCalMerge_clicked();
    void ShowCertificateProcessState();

    // Maintenance (Debug) tab
    void on_m_pushButtonDebugCreateStatement_clicked();
    void on_m_pushButtonDebugCreateStatementBatch_clicked();
    void on_m_pushButtonDebugCreateStatementFromQrv_clicked();
    void on_m_pushButtonDebugCreateStatementForLot_clicked();
    void on_m_pushButtonDebugGetFromConfig_clicked();
    void on_m_pushButtonDebugCreateHeatReport_clicked();
    void on_m_pushButtonDebugCreateQualityReport_clicked();
    void on_m_pushButtonDebugReadCmd_clicked();
    void on_m_pushButtonDebugSyncRTC_clicked();
    void on_m_pushButtonDebugSyncTime_clicked();
    void on_m_pushButtonDebugReset_clicked();
    void on_m_pushButtonDebugStop_clicked();
    void on_m_pushButtonDebugRefreshQRV_clicked();
    void on_m_pushButtonDebugCheckCSV_clicked();
    void on_m_pushButtonDebugSaveAllFiles_clicked();
    void on_m_pushButtonDebugShow_clicked();
    void on_m_pushButtonDebugCheckUpgrade_clicked();
    void on_m_pushButtonDebugCreatePDF_clicked();

private:
    // Exports, File > New, recover mode, reassessment and the PDF ranges from the graph
    QString SingleExportPath(const LoggerRecord& record, const QString& defaultBase, const QString& extension);
    void SaveCurrentText(const QString& extension);
    bool FinishExport(const QString& path, const QString& error, const QString& dataset = QString());
    void ExportBatch(const QString& extension);
    QString BatchExportPathOf(const LoggerRecord& record, const QString& extension, const QStringList& written);
    template <class Driver>
    void NewRecord(const QString& model);
    void SetReassessmentStart();
    void SetReassessmentStop();
    void SetReportEdge(bool start);
    void ReassessBoxClicked(bool start);
    void ReassessEditorChanged(bool start, const QDateTime& dateTime);
    bool ReloadRecord(int index, bool whole);
    void RedrawSelection();
    void SetGraphTempRange2PDF();
    void SetGraphHumRange2PDF();
    void TakeGraphRangeToPdf(int range);
    // Maker-server steps of the timers
    void CalSequenceStep();
    void CalDatesCountdownStep();
private:
    void SetUpCertificates();
    void StoreMergePath(const QString& text, QString& field);
    void ChooseMergeFolder(const QString& title, const QString& start, QString& field);
    // Configure tab
    bool StartStopTimesAhead();
    // The Configure tab's text fields count their characters as the user types, and a refused
    // key shows the field's limit.
    void SetUpInputLimits();
    // The logger dock starts at the width stored in the settings; the width it has when the
    // window closes is stored.
    void RestoreDockWidth();
    void StoreDockWidth();
    void ShowInputLimit(QWidget* field, const QString& text);
    void KeepLoggerCharacters(QLineEdit* edit);
    // Why the Configure tab's alarm levels cannot go to the record's logger (their order, the
    // sensor range); empty when they can. The Valid form tells the user and says whether to go on.
    QString AlarmLevelsFault(const LoggerRecord& record) const;
    bool AlarmLevelsValid(const LoggerRecord& record);
    bool ConfirmStopWithoutStart();
    // failures: what the read-back found wrong, shown with the report.
    void ReportConfigurationFailed(const QString& text, const QString& label, const QStringList& failures = {});
    void AlarmPairClicked(int channel, bool upperPair);
    void AlarmSliderMoved(int channel, int level, int value);
    void OrderAlarmLevels(int channel, int level, int value);
    void AlarmSpinEdited(int channel, int level);
    void AlarmTimeEdited(int channel, int level);
    void EditAlarms(const std::function<void()>& edit, quint32 reach);
    void ShowTabEvaluation();
    void StartModeClicked(int mode);
    void StopModeClicked(bool stopTimeClicked);
    bool IsFirstRun() const;
    void ReleaseHomeView();
    static void RemovePage(QTabWidget* tabs, QWidget* page);
    void SetUpFixedWidgets();
    std::array<QScrollArea*, 6> FormPages() const;
    QSize FormSize() const;
    void ResizeToScreen();
    void StartTimers();
    void SetUpStartTempControls();
    void SetUpConfigurePageFit();
    void FitConfigurePage();
    void SetUpHomePage();
    QUrl HomeAddress() const;

    // User administration
    void SetUpUserAdminTab();
    bool EnsureUserStore();
    bool ChooseAdministratorPassword();
    bool RecoverUserStore();
    bool RestoreAdministration();
    bool LogInToBackup(const QString& folder, const QString& entry);
    int AskLogin();
    bool AcceptTrailProblem();
    bool ConfirmTimeWhenAhead();
    bool ChangePasswordWhenDue();
    void FinishLogin();
    int SelectedActiveUser() const;
    bool AdminChange(const QString& entry);
    bool TakePassword(int row);
    void ShowDisabledUser();
    void NameEdited(QLineEdit* field, QString UserRecord::*name, const char* which);
    void AccessBoxClicked(QCheckBox* box, bool checked, const char* level);
    void ActivePairClicked(bool yes);
    void UnlockPairClicked(bool byAdmin);
    void FillEmployeeNumbers(int index);

    // Deferred work
    void LogoutWhenDue();
    void CloseAllRecords();

    // Data files
    bool OpenFile(const QString& path, QString* reason);
    bool OpenQ8File(const QString& path, QString* reason);
    bool ImportHexDump(const QString& path, QString* reason);
    bool SaveRecord(bool takeConfigureTab, QString* path, QString* error, bool* renamed, bool* declined);
    bool MayReplace(const LoggerRecord& record, const QString& path);
    bool WriteDataFile(LoggerRecord& record, const QString& path, QString* error, bool evaluated);
    void ReportNotSaved(const QString& path, const QString& reason);
    bool SaveBeforeErasing();

    // Control refresh, by area
    void RefreshGeneralStates();
    void RefreshRecordControls();
    void ShowRecordOnConfigureTab(LoggerRecord* record);
    void KeepConfigureTabEdits(const LoggerRecord* next);
    void RefreshDeviceActions(const LoggerRecord& record);
    void RefreshAlarmEditors();
    void RefreshUserAdminActions();
    void RefreshRights();
    void RefreshStartStopOptions();
    void ExplainConfigureButton();
    void RefreshViews();

    // Graph tab: signals of the graph widgets, connected by function, not by name
    void ConnectGraph();
    void on_beforeReplot();
    void on_afterLayout();
    struct GraphMenuEntry
    {
        QString text;
        void (MainWindow::*slot)();
        int checked = -1;
    };
    void ShowGraphMenu(QCustomPlot* graph, const QPoint& pos, const QList<GraphMenuEntry>& entries);
    void on_contextMenuRequest(const QPoint& pos);
    void on_contextMenuRequestCalReport(const QPoint& pos);
    void on_fitToScreen();
    void on_resetZoom();
    void on_showTitle();
    void on_showStatistics();
    void on_showLegends();
    void on_showStatisticsTable();
    void on_mousePressSignal(QMouseEvent* event);
    void on_mouseMove(QMouseEvent* event);
    void on_mouseRelease(QMouseEvent* event);
    void on_mouseWheel(QWheelEvent* event);
    void on_mouseWheelCalReport(QWheelEvent* event);
    void ZoomSelectedAxis(QCustomPlot* graph);
    void GraphTimerWork();
    void RefreshVisibleStatistics(bool replot);
    void ShowRecordStatistics(CPlot& drawing, QCustomPlot& graph, LoggerRecord& record, bool replot);
    void DrawSelection(const QList<qint32>& selection, bool resetRanges);
    void RedrawGraph();
    void DropPlot(bool drawnNext);
    void ToggleDisplay(bool& setting, bool save);
    void RefillStatTable(bool force);
    QString ApplyGraphText(LoggerRecord& record, const QString& text);
    LoggerRecord* CurrentGraphRecord();

    // Data tab
    void ResetTableCounters(LoggerRecord& record, const QStringList& counters);

    // Logger tree and status box
    QTreeWidgetItem* MakeTreeItem(const LoggerRecord& record) const;
    void DisableRecordViews();
    void ShowSelectedRecords(bool childSelected);
    void TakeChannelTick(LoggerRecord& record, QTreeWidgetItem* item, int channel);
    void ClearStatusBox();
    void ShowStartStopButton(quint32 flags);
    // What the Start / Stop button does as last shown: its text is translated, so the
    // Configure button asks this, not the text.
    enum class StartStopRole { Start, Stop, Restart };
    StartStopRole m_startStopRole = StartStopRole::Start;
    QPixmap LedColumn(quint8 raisedBits, bool noGreen) const;
    void ShowReadings(const LoggerRecord& record);
    bool ReadCurrentReply();

    // Templates on the Configure tab
    void WarnTemplateMismatch(quint16 recordType, quint8 fileType);
    LoggerRecord* RecordOfDriver(const QObject* driver);

    // Template tab
    QPushButton* TemplateButtonWidget(int index) const;
    QLabel* TemplateLabelWidget(int index) const;
    void ShowTemplateButton(int index, bool selected, bool admin);
    void SelectTemplate(const QString& templateFile);
    void DeselectTemplate();
    void TemplateButtonClicked(int index);
    TemplateButton* AdminTemplateEntry(const QString& operation);
    void StoreTemplateEntry();
    bool EnterTemplateAdmin();
    bool ChooseTemplateAdminPassword();

    // Production tab
    void SetUpProductionTab();
    void ConnectProductionBench();
    bool UpgradeFirmwareOnBench(const LoggerRecord& logger, const QString& file);
    void ShowProductionReadings();
    bool ProductionChangeAllowed(const QString& entry);
    void ProductionOptionClicked(quint32 bit, bool checked);
    void ProductionTextEdited(QLineEdit* edit, QString AppSettings::*field, bool refresh);
    void DrawProductionGraph(const QList<qint32>& selection, bool resetRanges);
    void DropProductionGraph();

    // Calibration tab
    void SetUpCalibrationTab();
    bool CalReportTakesFit() const;
    QString CalFilesFolder() const;
    void FillCalPointsView(bool temperature);
    void FillCalTableView();
    bool OpenCalibrationFile(const QString& folder);
    void SwitchCalOffset(bool humidity, int state);
    void SendRtdCommand(const QString& line, const QString& operation);

    // Calibration report page
    void SetUpCalReportPage();
    void ShowCalReportSettings();
    void SaveCalReportSettings();
    void ShowCalReportResults(const LoggerRecord& record);
    void ShowCalReportKind();
    void StoreCalReportNumber(QLineEdit* edit, double low, double high, double& field);
    void StoreCalReportCount(QLineEdit* edit, qint32& field);
    void StoreCalReportPath(const QString& text, QString& field);
    void ChooseCalReportFolder(const QString& title, QString& field);
    void ChooseCalReportFile(const QString& filter, QString& field);
    void ShiftCalReference(int direction);
    void ReselectForCalReport();
    bool SetAllCalReportFlags(int adjust, int firstCal, int asFound, int asLeft);
    void RefillCalPointTables();
    void WriteCalReportResults();

    // Maintenance tab
    bool MaintenanceAllowed(const QString& command);
    void MaintenanceDone(const QString& command, const QString& detail, bool ok);
    LoggerRecord* MaintenanceRecord();
    QString MaintenancePath(const QString& prefix, const QString& serial);
    void WriteMaintenanceDocument(const QString& command, const QString& path,
                                  const std::function<bool(CPdf&, const QString&)>& write);
    void MaintenanceReply(const QString& command, bool sendClock);
    void MaintenanceCommand(const QString& command, const QString& line);
    // The Configure tab's template for the record's family at pdfPath, prepared as for its
    // logger; nothing is sent and the driver keeps its configuration. False when none came out.
    bool PrepareLoggerTemplate(LoggerRecord& record, const QString& pdfPath);
};
