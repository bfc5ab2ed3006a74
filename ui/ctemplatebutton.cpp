/*
 * Edits a working copy of one template entry. The line edits feed m_button, and UpdateUi() writes
 * m_button back to all three of them, so the copy must hold the newest text before a refresh. The
 * browse slots work the other way: they set the copy, then refresh the edits.
 */
#include "ctemplatebutton.h"
#include "textwidths.h"
#include "ui_ctemplatebutton.h"

#include "app/version.h"
#include "platform/slotsbyname.h"

#include <QFileDialog>

namespace {

// A line edit is written only when its text differs, so the cursor of the field being typed in
// stays where it is.
void Show(QLineEdit* edit, const QString& text)
{
    // setText() emits textChanged, and the caption's slot calls UpdateUi() again; skipping equal
    // texts ends that recursion.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

CTemplateButton::CTemplateButton(QWidget*, int index, const TemplateButton& entry, AppSettings* settings)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_index(index)
    , m_settings(settings)
    , ui(new Ui::CTemplateButton)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowTitle(QString("%1 Admin %2 QLib:%3").arg(ProgramName, ProgramVersion, qVersion()));
    // All three texts are copied before UpdateUi(), because setting the caption can start a nested
    // refresh that already fills the two paths from m_button.
    m_button.text = entry.text;
    m_button.picture = entry.picture;
    m_button.templateFile = entry.templateFile;
    UpdateUi();
    FitWidthsToTexts(this);
}

CTemplateButton::~CTemplateButton() { delete ui; }

void CTemplateButton::UpdateUi()
{
    ui->m_labelTemplate->setText(tr("Template #%1").arg(m_index));
    Show(ui->m_lineEditText, m_button.text);
    Show(ui->m_lineEditTextPicture, m_button.picture);
    Show(ui->m_lineEditTextTemplate, m_button.templateFile);
}

TemplateButton CTemplateButton::GetTemplateButton()
{
    // Reading the edits directly makes the result independent of which slots have run.
    m_button.text = ui->m_lineEditText->text();
    m_button.picture = ui->m_lineEditTextPicture->text();
    m_button.templateFile = ui->m_lineEditTextTemplate->text();
    return m_button;
}

void CTemplateButton::on_m_lineEditText_textChanged(const QString& text)
{
    m_button.text = text;
    UpdateUi();
}

void CTemplateButton::on_m_lineEditTextPicture_editingFinished()
{
    m_button.picture = ui->m_lineEditTextPicture->text();
    UpdateUi();
}

// The copy follows every keystroke of the two paths, so a refresh caused by the caption never
// puts back an older path over one being typed.
void CTemplateButton::on_m_lineEditTextPicture_textChanged(const QString& text) { m_button.picture = text; }

void CTemplateButton::on_m_lineEditTextTemplate_textChanged(const QString& text) { m_button.templateFile = text; }

void CTemplateButton::on_m_pushButtonPicture_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(ProgramName),
                                                      m_settings ? m_settings->HomePath : QString(), "*.*");
    // An empty path means that the file dialog was cancelled, so the present picture stays.
    if (path.isEmpty())
        return;
    m_button.picture = path;
    UpdateUi();
}

void CTemplateButton::on_m_pushButtonTemplate_clicked()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("%1 Template File Open").arg(ProgramName),
                                     m_settings ? m_settings->HomePath : QString(),
                                     QString("%1 (*%2);;").arg(ProgramName, ".qrv"));
    if (path.isEmpty())
        return;
    // The copy is changed first; a refresh before this would only show the old path again.
    m_button.templateFile = path;
    UpdateUi();
}
