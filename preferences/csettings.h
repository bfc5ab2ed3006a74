/*
 * Declares a modal dialog that edits one shared AppSettings record in place. Data runs both ways:
 * the Show methods copy the record into the widgets, and the slots copy a widget back into the
 * record. The combo and spin box slots in the page files return while m_updating is set, so that
 * the first direction does not set off the second. A slot whose change affects other controls then
 * calls UpdateUi, and the graph slots go through GraphChanged, which also redraws the window's
 * graph. The methods are defined in several .cpp files, split by page.
 */
#pragma once
// The preferences dialog. Every control writes its field of the settings record at once, so the
// graph and the data table behind the modal dialog follow each change; OK keeps the changes,
// Cancel (also Escape and the window's close button) puts the record and the PDF ranges of the
// current record back as they were when the dialog opened. The caller saves the record.

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "devices/pdfgraphranges.h"

#include <QDialog>
#include <QJsonObject>
#include <QPointer>
#include <QTimeZone>

#include <functional>
#include <optional>

class MainWindow;
class QAbstractButton;
class QDateTimeEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace Ui {
// A forward declaration is enough for the pointer member, so users of the dialog do not depend on
// the generated ui_csettings.h. A .cpp file that touches a widget has to include it.
class CSettings;
}

// The longest start of an identifier, in whole characters, that a logger's configuration keeps.
QString FitProfileId(const QString& id);

class CSettings : public QDialog
{
    Q_OBJECT
public:
    CSettings(MainWindow* parent, AppSettings* settings, const LoggerRecord* record);
    ~CSettings() override;

    // Handlers write the record first and call this afterwards; in the other order the widgets
    // would be set back from the old value. The time zone handler is the exception: it writes
    // nothing and leaves the chosen zone to the refresh.
    void UpdateUi();
    void SetDefaults();
    // Writes only the record. The caller has to refresh: the theme combo box does so through
    // GraphChanged, and SetDefaults through its own UpdateUi.
    void SetTheme(int theme);
    // ShowGraphPage puts the result between the brackets of a style sheet's rgb(...), so the text
    // has to stay a component list that Qt accepts there.
    static QString ColorText(const QColor& color);

    // Profile file: a JSON array of {"name", "id", "color" ("#aarrggbb"), "templateFile"}.
    static QJsonObject ProfileToJson(const LoggerProfile& profile);
    static LoggerProfile ProfileFromJson(const QJsonObject& object);
    bool ExportProfiles(const QString& path);
    bool ImportProfiles(const QString& path);

    // May be null: GraphChanged, ShowGraphPage and MayChangeUserAdmin test it before use. Code
    // that runs only after MayChangeUserAdmin returned true may use it without another test.
    MainWindow* m_parent;
    QTimer* m_timer = nullptr;
    // Points at the caller's record, not at a copy, so it has to stay valid as long as the dialog,
    // and a write here is seen by the rest of the program at once.
    AppSettings* m_settings;
    // What the dialog needs of the current record, copied at opening: the application core keeps
    // adding and dropping records while the modal dialog runs. The PDF ranges are edited in
    // the record's driver object, reached through m_driver while that object lives.
    std::optional<LoggerRecord> m_record;
    // QPointer turns null by itself when the driver object is destroyed, so it has to be tested at
    // each use and not once at opening.
    QPointer<QObject> m_driver;
    // Tells a refresh from the user's input. QSpinBox::setValue and QComboBox::setCurrentIndex
    // emit the same change signals as the user does, so their handlers return while this is true.
    // QAbstractButton::setChecked does not emit clicked and QLineEdit::setText does not emit
    // editingFinished, which is why several of those handlers have no such test.
    bool m_updating = false;
    bool m_profilesUpdating = false;
    QTimeZone m_zone;
    Ui::CSettings* ui;

public slots:
    // QDialog sends Escape and the window's close button through this virtual, so work that
    // belongs to every kind of cancel has to be reached from here and not from the Cancel button
    // alone.
    void reject() override;
    void Timer1Sec();
    void UpdateProfiles(int row);

private slots:
    // The slot names follow the on_<object name>_<signal> pattern that
    // QMetaObject::connectSlotsByName matches. Renaming a widget or a slot alone still compiles,
    // but the connection is then lost at run time.
    void on_m_buttonBox_accepted();
    void on_m_buttonBox_rejected();

    // General
    void on_m_lineEditSettingsHomePath_editingFinished();
    void on_m_pushButtonHomePath_clicked();
    void on_m_radioButtonSubFolderNone_clicked();
    // The five sub-folder buttons pass SetSubFolder a bit number, or -1 for none. With subFolder
    // 0x14 (serial, plus the description file name bit) a click on Date clears the low four bits
    // to 0x10 and sets bit 0, giving 0x11.
    void on_m_radioButtonSubFolderDate_clicked();
    void on_m_radioButtonSubFolderDeviceName_clicked();
    void on_m_radioButtonSubFolderSerial_clicked();
    void on_m_radioButtonSubFolderDescription_clicked();
    // Changes only bit 4 of subFolder. The box is enabled only while the description sub-folder
    // bit (0x08) is set, but choosing another sub-folder leaves bit 4 as it was.
    void on_m_checkBoxDescriptionFileName_clicked(bool checked);
    void on_m_comboBoxTimeZone_currentIndexChanged(int index);
    void on_m_comboBoxLanguage_currentIndexChanged(int index);
    void on_m_comboBoxTemperatureUnit_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index);
    // "83,1447" is read as 83.1447. Empty text, "0", "-5", "inf" and "1,234.5" (which becomes
    // "1.234.5") are refused, and the field shows the value in use again.
    void on_m_lineEditSettingsMktActivationEnergy_editingFinished();
    void on_m_comboBoxStartButtonDelay_currentIndexChanged(int index);
    void on_m_checkBoxSoundEnable_clicked(bool checked);
    void on_m_checkBoxAutoUpgradeDisable_clicked(bool checked);
    void on_m_checkBoxSetTab_clicked(bool checked);
    void on_m_comboBoxTab_currentIndexChanged(int index);
    void on_m_checkBoxAddDateTimeQrv_clicked(bool checked);
    void on_m_checkBoxAutoQrv_clicked(bool checked);
    void on_m_checkBoxAutoTxt_clicked(bool checked);
    void on_m_checkBoxAutoCsv_clicked(bool checked);
    void on_m_checkBoxAutoPdf_clicked(bool checked);
    void on_m_checkBoxAutoOpenPdf_clicked(bool checked);
    void on_m_checkBoxAutoJpg_clicked(bool checked);
    void on_m_checkBoxSettingsAutoReload_clicked(bool checked);
    // Inverted: the record's bit 14 means that the double check is off, so a ticked box clears the
    // bit. A record with no automation bits set therefore shows this box ticked.
    void on_m_checkBoxSettingsDoubleCheck_clicked(bool checked);
    // The two beep boxes share loggerStatus: the button has mask 0x01 and the alarm 0x02. Each
    // handler leaves the other bits alone.
    void on_m_checkBoxSettingsBeepButton_clicked(bool checked);
    void on_m_checkBoxSettingsBeepAlarm_clicked(bool checked);

    // Profiles
    void on_m_listWidgetProfiles_currentRowChanged(int row);
    void on_m_pushButtonProfilesAdd_clicked();
    void on_m_pushButtonProfilesRemove_clicked();
    void on_m_lineEditProfilesName_editingFinished();
    void on_m_lineEditProfilesID_editingFinished();
    void on_m_lineEditProfilesTemplateFile_editingFinished();
    void on_m_pushButtonProfileColor_clicked();
    void on_m_pushButtonProfilePath_clicked();
    void on_m_pushButtonProfileExportAll_clicked();
    void on_m_pushButtonProfileImportAll_clicked();

    // Graph
    void on_m_pushButtonBackgroundColor_clicked();
    void on_m_pushButtonCurveColor_clicked();
    void on_m_pushButtonCurveColor2_clicked();
    void on_m_pushButtonAlarmHHColor_clicked();
    void on_m_pushButtonAlarmHColor_clicked();
    void on_m_pushButtonAlarmLColor_clicked();
    void on_m_pushButtonAlarmLLColor_clicked();
    void on_m_pushButtonTextColor_clicked();
    void on_m_pushButtonGridColor_clicked();
    void on_m_spinBoxCurveWidth_valueChanged(int value);
    void on_m_spinBoxCurveWidth2_valueChanged(int value);
    void on_m_spinBoxAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxAlarmWidthLL_valueChanged(int value);
    void on_m_spinBoxTextSize_valueChanged(int value);
    void on_m_spinBoxGridWidth_valueChanged(int value);
    void on_m_pushButtonAlarmStyleLines_clicked();
    void on_m_radioButtonStyleLines_clicked();
    void on_m_pushButtonAlarmStyleFilled_clicked();
    void on_m_radioButtonStyleFilled_clicked();
    void on_m_checkBoxZoomFitToScreen_clicked(bool checked);
    void on_m_checkBoxShowTitle_clicked(bool checked);
    void on_m_checkBoxShowStatistics_clicked(bool checked);
    void on_m_checkBoxShowStatisticsTable_clicked(bool checked);
    void on_m_checkBoxShowLegends_clicked(bool checked);
    void on_m_radioButtonShowLegendSerial_clicked(bool checked);
    void on_m_radioButtonShowLegendDescription_clicked(bool checked);
    void on_m_comboBoxTheme_currentIndexChanged(int index);

    // Data
    void on_m_checkBoxDataAddSpec_clicked(bool checked);
    void on_m_checkBoxDataAddAlarms_clicked(bool checked);
    void on_m_checkBoxDataAddStat_clicked(bool checked);
    void on_m_checkBoxDataAddData_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked);
    void on_m_radioButtonDataBlack_clicked();
    void on_m_radioButtonDataTextColor_clicked();
    void on_m_radioButtonDataBackgroundColor_clicked();

    // PDF
    void on_m_pushButtonPdfCurveColor_clicked();
    void on_m_pushButtonPdfCurve2Color_clicked();
    void on_m_pushButtonLogPdfAlarmColorHH_clicked();
    void on_m_pushButtonLogPdfAlarmColorH_clicked();
    void on_m_pushButtonLogPdfAlarmColorL_clicked();
    void on_m_pushButtonLogPdfAlarmColorLL_clicked();
    void on_m_spinBoxPdfCurveWidth_valueChanged(int value);
    void on_m_spinBoxPdfCurve2Width_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value);
    void on_m_pushButtonLogPdfDefault_clicked();
    void on_m_checkBoxPdfAddData_clicked(bool checked);
    void on_m_checkBoxPdfOpen_clicked(bool checked);
    void on_m_checkBoxPdfAddMkt_clicked(bool checked);
    void on_m_checkBoxManualRange1_clicked(bool checked);
    void on_m_checkBoxManualRange2_clicked(bool checked);
    void on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime& dateTime);
    void on_m_spinBoxPdfRangeMaxY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMaxY2_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY2_valueChanged(int value);
    void on_m_pushButtonPdfRangeGetFromGraph1_clicked();
    void on_m_pushButtonPdfRangeGetFromGraph2_clicked();

    // Calibration, User / Admin and Admin
    void on_m_lineEditSettingsCalHomePath_editingFinished();
    void on_m_pushButtonCalHomePath_clicked();
    void on_m_checkBoxRawData_clicked(bool checked);
    void on_m_checkBoxExtBrute_clicked(bool checked);
    void on_m_checkBoxForceLcdOn_clicked(bool checked);
    void on_m_checkBoxCalAsFound_clicked(bool checked);
    void on_m_radioButtonUALocal_clicked();
    void on_m_radioButtonUARemote_clicked();
    void on_m_lineEditUARemotePath_editingFinished();
    void on_m_pushButtonUAPath_clicked();
    void on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished();
    void on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished();
    void on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished();

private:
    // Construction
    void FillCombos();
    void FillTimeZones();
    void SetUpPdfRanges();
    void FitToScreen();

    // Refresh, page by page
    void ShowGeneralPage();
    void ShowDataPage();
    void ShowTimeZone();
    void ShowClock();
    void ShowGraphPage();
    void ShowAutomation();
    void ShowPdfColors();
    void ShowPathsPages();
    void ShowPdfRanges();
    void ShowRangeLimits();
    bool HasSecondRange() const;
    void ShowBeepBoxes();
    void ShowUserAdminPage();

    // General
    void SetSubFolder(int bit);
    // Takes a bit number from 0 to 15, not a mask: with 0x0001 stored, setting bit 4 gives 0x0011,
    // and clearing bit 0 then leaves 0x0010. It does not refresh, so a handler on which another
    // control depends, such as the start tab box, calls UpdateUi itself.
    void SetAutomationBit(int bit, bool on);
    QString PickFolder(const QString& title, const QString& start);

    // Graph
    void PickGraphColor(QColor& field);
    // The field is a reference into the settings record, which lets one helper serve the spin
    // boxes for curves, alarms, grid and text size.
    void SetGraphWidth(qint32& field, int value);
    void SetAlarmStyle(qint32 style);
    void SetGraphSwitch(bool& field, bool checked);
    void GraphChanged();

    // Data and PDF
    void SetPdfDefaults();
    void SetDataSection(int bit, bool checked);
    void SetDataColoring(int bit);
    void DataChanged();
    void PickPdfColor(QColor& field);
    void SetPdfWidth(qint32& field, int value);
    void SetPdfStatusBit(int bit, bool checked);
    PdfGraphRanges* Ranges() const;
    void EditRange(int range, QAbstractButton* manualBox, const std::function<void(PdfGraphRanges&)>& edit);
    void TakeRangeFromGraph(int range);
    double RangeToDisplay(int range, double value) const;
    double RangeFromDisplay(int range, double value) const;

    // User / Admin
    bool MayChangeUserAdmin();
    void KeepUserAdminChange();

    // Profiles
    LoggerProfile* SelectedProfile();
    void ShowMessage(const QString& text);

    // The record and the manual PDF ranges as the dialog found them, for Cancel.
    AppSettings m_saved;
    std::optional<PdfGraphRanges> m_savedRanges;
};
