// The window frame: menus and actions of the window itself, the main tabs and the Help menu.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "cabout.h"

#include "app/cmainapp.h"
#include "app/installation.h"

#include <QDesktopServices>

// Frame: window, tabs, logger tree, help
void MainWindow::on_m_actionAbout_triggered()
{
    CAbout about(this);
    about.exec();
}

void MainWindow::on_m_actionQuit_triggered() { close(); }
void MainWindow::on_m_actionDebug_triggered() {}
void MainWindow::on_m_actionUserGuide_triggered() { OpenHelpDocument("doc/QuorvManagerUserGuideEn.pdf"); }
void MainWindow::on_m_actionHelpPeloraRu_triggered() {}
void MainWindow::on_m_actionHelpPeloraRE_triggered() {}
void MainWindow::on_m_actionHelpPeloraRuTH_triggered() {}
void MainWindow::on_m_actionHelpPeloraMu_triggered() {}
void MainWindow::on_m_actionHelpPeloraMuTH_triggered() {}
void MainWindow::on_m_actionHelpPeloraSu_triggered() {}
void MainWindow::on_m_actionHelpUDek11_triggered() {}
void MainWindow::on_m_actionHelpUDek36_triggered() {}
void MainWindow::on_m_actionHelpProductionTab_triggered() { OpenHelpDocument("doc/QuorvManagerProductionEn.pdf"); }
void MainWindow::on_m_actionHelp_q7LcdMuC_RTD_triggered() { OpenHelpDocument("doc/q7LcdMuC_V5_RTD.pdf"); }

// The guides are PDF documents on the maker's server, opened by the desktop.
void MainWindow::OpenHelpDocument(const QString& path)
{
    QUrl address = MakerServerAddress();
    if (address.isEmpty()) {
        ShowStatusMessage(tr("No document server is set for this installation."), 4);
        return;
    }
    QString base = address.path();
    if (!base.endsWith('/'))
        base += '/';
    address.setPath(base + path);
    QDesktopServices::openUrl(address);
}
