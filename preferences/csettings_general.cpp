// The General page: save folder and sub-folders, time zone, language, unit and separators, the
// activation energy, the start-button delay, what happens when a logger is detected and the
// logger options.
#include "csettings.h"
#include "ui_csettings.h"

#include "app/version.h"

#include <QFileDialog>
#include <QMessageBox>

#include <cmath>

namespace {

constexpr quint8 kSubFolderChoices = 0x0F; // bits 0-3: date, device name, serial, description
constexpr quint8 kDescriptionFileName = 1 << 4;
constexpr int kLanguageEnglish = 3;
constexpr int kLanguageCount = 12;
// q7LcdMu firmware from which the logger can beep on an alarm.
constexpr quint16 kBeepAlarmFirmware = 0x0603;

} // namespace

void CSettings::ShowGeneralPage()
{
    const AppSettings& s = *m_settings;
    ui->m_lineEditSettingsHomePath->setText(s.HomePath);
    QRadioButton* const choices[] = {ui->m_radioButtonSubFolderDate, ui->m_radioButtonSubFolderDeviceName,
                                     ui->m_radioButtonSubFolderSerial, ui->m_radioButtonSubFolderDescription};
    // The first set bit decides, as it does for the save folder.
    QRadioButton* chosen = ui->m_radioButtonSubFolderNone;
    for (int bit = 3; bit >= 0; --bit) {
        if (s.subFolder & (1 << bit))
            chosen = choices[bit];
    }
    chosen->setChecked(true);
    ui->m_checkBoxDescriptionFileName->setChecked(s.subFolder & kDescriptionFileName);
    ui->m_checkBoxDescriptionFileName->setEnabled(s.subFolder & 0x08);
    ui->m_checkBoxAutoUpgradeDisable->setChecked(s.flagAutoUpgradeDisable);
    if (s.language >= 0 && s.language < kLanguageCount)
        ui->m_comboBoxLanguage->setCurrentIndex(s.language);
    ui->m_comboBoxTemperatureUnit->setCurrentIndex(s.modeCelsius ? 0 : 1);
    ui->m_comboBoxExcelCsvSeparator->setCurrentIndex(s.csvSepIndex);
    ui->m_comboBoxExcelCsvDecimal->setCurrentIndex(s.csvDecIndex);
}

void CSettings::ShowAutomation()
{
    const quint16 bits = m_settings->automtion;
    ui->m_checkBoxSetTab->setChecked(bits & AppSettings::AutoShowStartTab);
    ui->m_comboBoxTab->setEnabled(ui->m_checkBoxSetTab->isChecked());
    ui->m_comboBoxTab->setCurrentIndex(m_settings->autoSetTab);
    const std::pair<QCheckBox*, int> boxes[] = {{ui->m_checkBoxAutoQrv, 1},    {ui->m_checkBoxAddDateTimeQrv, 7},
                                                {ui->m_checkBoxAutoTxt, 2},    {ui->m_checkBoxAutoCsv, 3},
                                                {ui->m_checkBoxAutoPdf, 4},    {ui->m_checkBoxAutoOpenPdf, 6},
                                                {ui->m_checkBoxAutoJpg, 5},    {ui->m_checkBoxSettingsAutoReload, 15}};
    for (const auto& [box, bit] : boxes)
        box->setChecked(bits & (1 << bit));
    ui->m_checkBoxSettingsDoubleCheck->setChecked(!(bits & AppSettings::AutoDoubleCheckOff));
}

// Beep on alarm needs q7LcdMu firmware 6.03; other records leave the box as it is.
void CSettings::ShowBeepBoxes()
{
    ui->m_checkBoxSettingsBeepButton->setChecked(m_settings->loggerStatus & 0x01);
    ui->m_checkBoxSettingsBeepAlarm->setChecked(m_settings->loggerStatus & 0x02);
    if (m_record && m_record->m_type == DeviceTypeQ7LcdMu)
        ui->m_checkBoxSettingsBeepAlarm->setEnabled(m_record->m_firmwareVersion >= kBeepAlarmFirmware);
}

QString CSettings::PickFolder(const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(this, title.arg(ProgramName), start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void CSettings::on_m_lineEditSettingsHomePath_editingFinished()
{
    m_settings->HomePath = ui->m_lineEditSettingsHomePath->text();
}

void CSettings::on_m_pushButtonHomePath_clicked()
{
    const QString folder = PickFolder(tr("%1 Home Path"), m_settings->HomePath);
    if (folder.isEmpty())
        return;
    m_settings->HomePath = folder;
    UpdateUi();
}

// One of bits 0 to 3, or none with bit -1; the description-file-name bit stays.
void CSettings::SetSubFolder(int bit)
{
    if (m_updating)
        return;
    m_settings->subFolder &= quint8(~kSubFolderChoices);
    if (bit >= 0)
        m_settings->subFolder |= quint8(1 << bit);
    UpdateUi();
}

void CSettings::on_m_radioButtonSubFolderNone_clicked() { SetSubFolder(-1); }
void CSettings::on_m_radioButtonSubFolderDate_clicked() { SetSubFolder(0); }
void CSettings::on_m_radioButtonSubFolderDeviceName_clicked() { SetSubFolder(1); }
void CSettings::on_m_radioButtonSubFolderSerial_clicked() { SetSubFolder(2); }
void CSettings::on_m_radioButtonSubFolderDescription_clicked() { SetSubFolder(3); }

void CSettings::on_m_checkBoxDescriptionFileName_clicked(bool checked)
{
    if (m_updating)
        return;
    m_settings->subFolder = checked ? m_settings->subFolder | kDescriptionFileName
                                    : m_settings->subFolder & quint8(~kDescriptionFileName);
    UpdateUi();
}

// The refresh takes the chosen zone.
void CSettings::on_m_comboBoxTimeZone_currentIndexChanged(int)
{
    if (m_updating)
        return;
    UpdateUi();
}

// The program starts in the new language next time; the choice is kept by the item's text.
void CSettings::on_m_comboBoxLanguage_currentIndexChanged(int)
{
    if (m_updating)
        return;
    const QString text = ui->m_comboBoxLanguage->currentText();
    m_settings->language = kLanguageEnglish;
    for (int index = 0; index < ui->m_comboBoxLanguage->count(); ++index) {
        if (ui->m_comboBoxLanguage->itemText(index) == text)
            m_settings->language = index;
    }
    UpdateUi();
    QMessageBox::information(this, ProgramTitle(), tr("Please, restart the application."), QMessageBox::Ok);
}

void CSettings::on_m_comboBoxTemperatureUnit_currentIndexChanged(int index)
{
    if (m_updating)
        return;
    m_settings->modeCelsius = index == 0;
    UpdateUi();
}

void CSettings::on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index)
{
    if (!m_updating)
        m_settings->csvSepIndex = index;
}

void CSettings::on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index)
{
    if (!m_updating)
        m_settings->csvDecIndex = index;
}

// MKT with an energy of 0 divides 0 by 0: a text that is not a positive number keeps the value
// in use and says so. A comma is taken as the decimal mark, as many users type it.
void CSettings::on_m_lineEditSettingsMktActivationEnergy_editingFinished()
{
    QLineEdit* edit = ui->m_lineEditSettingsMktActivationEnergy;
    bool ok = false;
    const double energy = edit->text().trimmed().replace(',', '.').toDouble(&ok);
    if (ok && std::isfinite(energy) && energy > 0.0) {
        m_settings->mktActivationEvergy = energy;
        return;
    }
    // Put back first: the message box takes the focus, which finishes the editing once more.
    edit->setText(QString::number(m_settings->mktActivationEvergy, 'g', 6));
    QMessageBox::warning(this, ProgramTitle(), tr("The activation energy must be a positive number (kJ/mol)."));
}

void CSettings::on_m_comboBoxStartButtonDelay_currentIndexChanged(int index)
{
    if (!m_updating)
        m_settings->startButtonDelay = index;
}

void CSettings::on_m_checkBoxSoundEnable_clicked(bool checked) { m_settings->flagSoundEnable = checked; }

void CSettings::on_m_checkBoxAutoUpgradeDisable_clicked(bool checked)
{
    if (!m_updating)
        m_settings->flagAutoUpgradeDisable = checked;
}

// Each bit handler changes only its own bit. A refresh never clicks, so the guard only matters
// to handlers that refresh.
void CSettings::SetAutomationBit(int bit, bool on)
{
    if (m_updating)
        return;
    quint16& bits = m_settings->automtion;
    bits = on ? bits | quint16(1 << bit) : bits & quint16(~(1 << bit));
}

void CSettings::on_m_checkBoxSetTab_clicked(bool checked)
{
    if (m_updating)
        return;
    SetAutomationBit(0, checked);
    UpdateUi();
}

void CSettings::on_m_comboBoxTab_currentIndexChanged(int index)
{
    if (!m_updating)
        m_settings->autoSetTab = index;
}

void CSettings::on_m_checkBoxAddDateTimeQrv_clicked(bool checked) { SetAutomationBit(7, checked); }
void CSettings::on_m_checkBoxAutoQrv_clicked(bool checked) { SetAutomationBit(1, checked); }
void CSettings::on_m_checkBoxAutoTxt_clicked(bool checked) { SetAutomationBit(2, checked); }
void CSettings::on_m_checkBoxAutoCsv_clicked(bool checked) { SetAutomationBit(3, checked); }
void CSettings::on_m_checkBoxAutoPdf_clicked(bool checked) { SetAutomationBit(4, checked); }
void CSettings::on_m_checkBoxAutoOpenPdf_clicked(bool checked) { SetAutomationBit(6, checked); }
void CSettings::on_m_checkBoxAutoJpg_clicked(bool checked) { SetAutomationBit(5, checked); }
void CSettings::on_m_checkBoxSettingsAutoReload_clicked(bool checked) { SetAutomationBit(15, checked); }
void CSettings::on_m_checkBoxSettingsDoubleCheck_clicked(bool checked) { SetAutomationBit(14, !checked); }

void CSettings::on_m_checkBoxSettingsBeepButton_clicked(bool checked)
{
    m_settings->loggerStatus = checked ? m_settings->loggerStatus | 0x01u : m_settings->loggerStatus & ~0x01u;
}

void CSettings::on_m_checkBoxSettingsBeepAlarm_clicked(bool checked)
{
    m_settings->loggerStatus = checked ? m_settings->loggerStatus | 0x02u : m_settings->loggerStatus & ~0x02u;
}
