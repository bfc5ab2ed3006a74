// User administration on the window's side: the audit entries and rights checks of the
// operations, and the File menu's user administration entries.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "app/version.h"
#include "useradmin/cuseradmin.h"

#include <QMessageBox>

bool MainWindow::AddAuditMessage(const QString& text) { return m_app->m_userAdmin->WriteAudit(text); }

bool MainWindow::Authorize(quint16 rights, const QString& operation, const QString& entry)
{
    CUserAdmin* users = m_app->m_userAdmin;
    const bool allowed = users->HasRight(rights);
    if (users->Authorize(rights, operation, entry))
        return true;
    if (allowed)
        QMessageBox::warning(this, ProgramTitle(),
                             tr("The audit trail cannot be written, so this was not done: ") + operation);
    else
        ShowStatusMessage(tr("Access denied: ") + operation, 4);
    return false;
}

// User administration
void MainWindow::on_m_actionUserAdminBackup_triggered() {}
void MainWindow::on_m_actionUserAdminRestore_triggered() {}
void MainWindow::on_m_actionUserAdminLogout_triggered() {}
