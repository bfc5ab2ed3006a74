/*
 * Runs the caller's test on the entry at each change and enables OK only while it passes. The
 * constructor runs it once too, so that the labels and OK start in step with the field.
 */
#include "cpassask.h"
#include "textwidths.h"
#include "ui_cpassask.h"
#include "app/version.h"
#include "platform/slotsbyname.h"

CPassAsk::CPassAsk(QWidget* parent, Check check, bool hideTitle)
    : QDialog(parent)
    , m_check(std::move(check))
    , m_hideTitle(hideTitle)
    , ui(new Ui::CPassAsk)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowTitle(ProgramTitle());
    CheckPassword();
    FitWidthsToTexts(this);
}

CPassAsk::~CPassAsk() { delete ui; }

// An empty entry never passes, whatever the test says.
void CPassAsk::CheckPassword()
{
    const QString entry = ui->m_lineEditPassword->text();
    // The order matters: m_check is tested before the call because calling an empty std::function
    // throws.
    m_match = !entry.isEmpty() && m_check && m_check(entry);
    ui->m_labelPass->setVisible(m_match);
    ui->m_pushButtonOk->setEnabled(m_match);
    ui->m_labelTitle->setVisible(!m_hideTitle);
}

void CPassAsk::on_m_lineEditPassword_textChanged(const QString&) { CheckPassword(); }

void CPassAsk::on_m_pushButtonOk_clicked() { accept(); }
