#include "cuseradminpass.h"
#include "textwidths.h"
#include "ui_cuseradminpass.h"

#include "app/version.h"

CUserAdminPass::CUserAdminPass(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CUserAdminPass)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowTitle(ProgramTitle());
    FitWidthsToTexts(this);
}

CUserAdminPass::~CUserAdminPass() { delete ui; }

void CUserAdminPass::on_m_lineEditUserName_editingFinished() { m_userName = ui->m_lineEditUserName->text(); }

void CUserAdminPass::on_m_lineEditPassword_editingFinished() { m_password = ui->m_lineEditPassword->text(); }
