// The Template tab: thirty buttons, each pointing the production bench at a template data file,
// and the administrator mode that edits them.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "cpass.h"
#include "cpassask.h"
#include "ctemplatebutton.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/loggerrecord.h"
#include "app/version.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"

#include <QMessageBox>
#include <QPixmap>

namespace {

// Bits of prodStatus a selection writes: the bench on with its configure step, and its stop,
// save, serial, sensor, turn-off, version, barcode, clean-calibration, statement-of-accuracy and
// double-check steps off. Firmware (bit 9) and bits 18 and up stay as the Production tab set them.
constexpr quint32 ProdEnable = 1u << 0;
constexpr quint32 ProdConfigure = 1u << 8;
constexpr quint32 ProdStepsOff = 0x000000FEu | 0x0003FC00u; // bits 1-7 and 10-17

constexpr int TemplateIconSide = 80;
constexpr int AdminFreeFailures = 3;        // wrong passwords before the pause starts
constexpr qint64 AdminFirstPauseSecs = 30;  // doubled by each further failure
constexpr qint64 AdminLongestPauseSecs = 900;

QString BenchDeviceName(quint8 type)
{
    switch (type) {
    case DeviceTypeQ7Lcd:
        return "q7Lcd";
    case DeviceTypeQ7Mu:
        return "q7Mu";
    case DeviceTypeORik:
        return "oRik";
    default:
        return "q7LcdMu";
    }
}

// The model the user is asked to connect; the q7Lcd is sold as the q7LcdSu.
QString ConnectPrompt(quint8 type)
{
    switch (type) {
    case DeviceTypeQ7Lcd:
        return MainWindow::tr("Ready: Connect a %1...").arg("q7LcdSu");
    case DeviceTypeQ7LcdMu:
        return MainWindow::tr("Ready: Connect a %1...").arg("q7LcdMu");
    case DeviceTypeQ7Mu:
        return MainWindow::tr("Ready: Connect a %1...").arg("q7Mu");
    default:
        return MainWindow::tr("Ready: Connect a logger...");
    }
}

} // namespace

QPushButton* MainWindow::TemplateButtonWidget(int index) const
{
    return ui->m_tabTemplate->findChild<QPushButton*>(QString("m_pushButtonTemplate_%1").arg(index + 1));
}

QLabel* MainWindow::TemplateLabelWidget(int index) const
{
    return ui->m_tabTemplate->findChild<QLabel*>(QString("m_labelTemplateButton_%1").arg(index + 1));
}

void MainWindow::RefreshTemplateTab(int index)
{
    QList<TemplateButton>& buttons = m_app->m_settings.templateButtons;
    if (index < 0 || index >= buttons.size())
        index = -1;
    m_templateButtonsUpdating = true;
    m_app->m_currentTemplateButton = index;
    const bool admin = ui->m_checkBoxTemplateButtonAdmin->isChecked();
    ui->m_pushButtonTemplateButtonEnable->setVisible(admin);
    ui->m_pushButtonTemplateButtonDisable->setVisible(admin);
    ui->m_pushButtonTemplateButtonEdit->setVisible(admin);
    ui->m_labelTemplateButtonInfo->setVisible(!admin);
    const bool inUse = index != -1 && buttons[index].enabled != 0;
    ui->m_pushButtonTemplateButtonEnable->setEnabled(index != -1 && !inUse);
    ui->m_pushButtonTemplateButtonDisable->setEnabled(inUse);
    ui->m_pushButtonTemplateButtonEdit->setEnabled(index != -1);
    for (int i = 0; i < buttons.size(); ++i)
        ShowTemplateButton(i, i == index, admin);
    if (index != -1)
        SelectTemplate(buttons[index].templateFile);
    else
        DeselectTemplate();
    m_templateButtonsUpdating = false;
}

void MainWindow::ShowTemplateButton(int index, bool selected, bool admin)
{
    const TemplateButton& entry = m_app->m_settings.templateButtons[index];
    QPushButton* button = TemplateButtonWidget(index);
    QLabel* label = TemplateLabelWidget(index);
    if (!button || !label)
        return;
    button->setChecked(selected);
    label->setText(entry.text);
    if (!entry.picture.isEmpty()) {
        const QPixmap picture(entry.picture);
        button->setIconSize(QSize(TemplateIconSide, TemplateIconSide));
        button->setIcon(entry.enabled != 0 && !picture.isNull() ? QIcon(picture) : QIcon());
    }
    const bool visible = admin || entry.enabled != 0;
    button->setVisible(visible);
    label->setVisible(visible);
    label->setStyleSheet(selected ? "color: rgb(200, 0, 0);font-weight: bold;" : "");
    label->setEnabled(selected);
}

// Points the bench at the template and at the model family its file comes from.
void MainWindow::SelectTemplate(const QString& templateFile)
{
    AppSettings& s = m_app->m_settings;
    s.prodTemplate = templateFile;
    const quint8 type = CMainApp::GetFileDeviceType(s.prodTemplate);
    s.prodDeviceName = BenchDeviceName(type);
    s.prodStatus = (s.prodStatus & ~ProdStepsOff) | ProdConfigure | ProdEnable;
    RefreshControls();
    ui->m_labelTemplateButtonInfo->setText(ConnectPrompt(type));
}

void MainWindow::DeselectTemplate()
{
    AppSettings& s = m_app->m_settings;
    if (s.prodStatus & ProdEnable) {
        s.prodStatus &= ~ProdEnable;
        RefreshControls();
    }
    ui->m_labelTemplateButtonInfo->setText(tr("Select a Template"));
}

// A click toggles the button before its slot runs: a newly checked button selects its
// template, the selected one unchecked deselects it.
void MainWindow::TemplateButtonClicked(int index)
{
    if (m_templateButtonsUpdating)
        return;
    QPushButton* button = TemplateButtonWidget(index);
    RefreshTemplateTab(button && button->isChecked() ? index : -1);
}

#define QUORV_TEMPLATE_SLOT(n) \
    void MainWindow::on_m_pushButtonTemplate_##n##_clicked() { TemplateButtonClicked(n - 1); }
QUORV_TEMPLATE_SLOT(1)
QUORV_TEMPLATE_SLOT(2)
QUORV_TEMPLATE_SLOT(3)
QUORV_TEMPLATE_SLOT(4)
QUORV_TEMPLATE_SLOT(5)
QUORV_TEMPLATE_SLOT(6)
QUORV_TEMPLATE_SLOT(7)
QUORV_TEMPLATE_SLOT(8)
QUORV_TEMPLATE_SLOT(9)
QUORV_TEMPLATE_SLOT(10)
QUORV_TEMPLATE_SLOT(11)
QUORV_TEMPLATE_SLOT(12)
QUORV_TEMPLATE_SLOT(13)
QUORV_TEMPLATE_SLOT(14)
QUORV_TEMPLATE_SLOT(15)
QUORV_TEMPLATE_SLOT(16)
QUORV_TEMPLATE_SLOT(17)
QUORV_TEMPLATE_SLOT(18)
QUORV_TEMPLATE_SLOT(19)
QUORV_TEMPLATE_SLOT(20)
QUORV_TEMPLATE_SLOT(21)
QUORV_TEMPLATE_SLOT(22)
QUORV_TEMPLATE_SLOT(23)
QUORV_TEMPLATE_SLOT(24)
QUORV_TEMPLATE_SLOT(25)
QUORV_TEMPLATE_SLOT(26)
QUORV_TEMPLATE_SLOT(27)
QUORV_TEMPLATE_SLOT(28)
QUORV_TEMPLATE_SLOT(29)
QUORV_TEMPLATE_SLOT(30)
#undef QUORV_TEMPLATE_SLOT

// The administrator actions check, inside each, that administrator mode is on, an entry is
// selected and, with user administration, that the user holds the Admin right; the entry then
// goes to the audit trail.
TemplateButton* MainWindow::AdminTemplateEntry(const QString& operation)
{
    const int index = m_app->m_currentTemplateButton;
    if (index < 0 || index >= m_app->m_settings.templateButtons.size()
        || !ui->m_checkBoxTemplateButtonAdmin->isChecked())
        return nullptr;
    const QString entry = QString("%1: #%2").arg(operation).arg(index + 1);
    if (!Authorize(UserRecord::Admin, operation, entry))
        return nullptr;
    return &m_app->m_settings.templateButtons[index];
}

void MainWindow::StoreTemplateEntry()
{
    m_app->m_file->SaveSettings(m_app->m_settings);
    RefreshTemplateTab(m_app->m_currentTemplateButton);
}

void MainWindow::on_m_pushButtonTemplateButtonEnable_clicked()
{
    TemplateButton* entry = AdminTemplateEntry("Template button enabled");
    if (!entry)
        return;
    entry->enabled = 1;
    StoreTemplateEntry();
}

void MainWindow::on_m_pushButtonTemplateButtonDisable_clicked()
{
    TemplateButton* entry = AdminTemplateEntry("Template button cleared");
    if (!entry)
        return;
    *entry = TemplateButton();
    StoreTemplateEntry();
}

void MainWindow::on_m_pushButtonTemplateButtonEdit_clicked()
{
    const int index = m_app->m_currentTemplateButton;
    if (index < 0 || index >= m_app->m_settings.templateButtons.size()
        || !ui->m_checkBoxTemplateButtonAdmin->isChecked())
        return;
    CTemplateButton editor(this, index, m_app->m_settings.templateButtons[index], &m_app->m_settings);
    if (editor.exec() != QDialog::Accepted)
        return;
    const TemplateButton edited = editor.GetTemplateButton();
    TemplateButton* entry = AdminTemplateEntry("Template button edited");
    if (!entry)
        return;
    entry->text = edited.text;
    entry->picture = edited.picture;
    entry->templateFile = edited.templateFile;
    entry->enabled = 1;
    StoreTemplateEntry();
}

void MainWindow::on_m_checkBoxTemplateButtonAdmin_clicked()
{
    QCheckBox* box = ui->m_checkBoxTemplateButtonAdmin;
    if (box->isChecked() && !EnterTemplateAdmin())
        box->setChecked(false);
    RefreshTemplateTab(m_app->m_currentTemplateButton);
}

// With user administration, only an administrator; then the tab's own password, chosen on the
// first use. No password, no administrator mode.
bool MainWindow::EnterTemplateAdmin()
{
    if (!Authorize(UserRecord::Admin, "Template Admin"))
        return false;
    QString& stored = m_app->m_settings.templateButtonPass;
    if (stored.isEmpty())
        return ChooseTemplateAdminPassword();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (m_templateAdminRetryAt.isValid() && now < m_templateAdminRetryAt) {
        QMessageBox::warning(this, ProgramTitle(),
                             tr("Too many wrong passwords. Try again in %1 seconds.")
                                 .arg(now.secsTo(m_templateAdminRetryAt) + 1));
        return false;
    }
    CPassAsk ask(this, [&stored](const QString& entry) { return PasswordHash::Verify(stored, entry); }, true);
    ask.exec();
    if (ask.m_match) {
        m_templateAdminFailures = 0;
        m_templateAdminRetryAt = QDateTime();
        return true;
    }
    if (++m_templateAdminFailures >= AdminFreeFailures) {
        const int doublings = qMin(m_templateAdminFailures - AdminFreeFailures, 5);
        m_templateAdminRetryAt = now.addSecs(qMin(AdminFirstPauseSecs << doublings, AdminLongestPauseSecs));
    }
    return false;
}

// Only the salted slow hash is stored, never the password itself.
bool MainWindow::ChooseTemplateAdminPassword()
{
    CPass pass(this, QString(), true);
    pass.exec();
    if (pass.m_newPassword.isEmpty())
        return false;
    m_app->m_settings.templateButtonPass = PasswordHash::Hash(pass.m_newPassword);
    m_app->m_file->SaveSettings(m_app->m_settings);
    return true;
}
