// Opening, creating and saving data files.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "useradmin/cuseradmin.h"

// Each file is opened by the driver class of its device type; files of other types are ignored.
void MainWindow::OpenFiles(const QStringList& paths) { Q_UNUSED(paths); }

// Data files, export, reassessment and recover mode
void MainWindow::on_m_actionOpen_triggered() {}
void MainWindow::on_m_actionSave_triggered() {}
void MainWindow::on_m_actionSave_As_triggered() {}
void MainWindow::on_m_actionSaveTextFile_triggered() {}
void MainWindow::on_m_actionSaveExcelFile_triggered() {}
void MainWindow::on_m_actionSavePdfFile_triggered() {}
void MainWindow::on_m_actionCloseCurrentFile_triggered() {}
// Closing needs the Viewer right, also when the action is reached some other way than its
// enabled menu entry.
void MainWindow::on_m_actionCloseAllFiles_triggered()
{
    if (Authorize(UserRecord::Viewer, "Close all files"))
        CloseAllRecords();
}

void MainWindow::CloseAllRecords()
{
    m_app->m_loggers.clear();
    m_app->m_current = -1;
    m_app->m_selection.clear();
    RefreshControls();
    UpdateGraph();
    UpdateDataTable(m_app->m_current, false);
}
void MainWindow::on_m_actionNew_q7_triggered() {}
void MainWindow::on_m_actionNew_q7Mu_triggered() {}
void MainWindow::on_m_actionNew_q7MuH_triggered() {}
void MainWindow::on_m_actionNew_q7MuV5_triggered() {}
void MainWindow::on_m_actionNew_q7MuHV5_triggered() {}
void MainWindow::on_m_actionNew_q7Lcd_triggered() {}
void MainWindow::on_m_actionNew_q7LcdMu_triggered() {}
void MainWindow::on_m_actionNew_q7LcdMuH_triggered() {}
void MainWindow::on_m_actionNew_q7LcdMuE_triggered() {}
void MainWindow::on_m_actionNew_q7LcdMuEL_triggered() {}
void MainWindow::on_m_actionNew_q7LcdMuC_triggered() {}
void MainWindow::on_m_actionNew_oRik_triggered() {}
void MainWindow::on_m_actionExportBatchText_triggered() {}
void MainWindow::on_m_actionExportBatchExcel_triggered() {}
void MainWindow::on_m_actionExportBatchPdf_triggered() {}
void MainWindow::on_m_actionReassessment_triggered() {}
void MainWindow::on_m_actionRecoverMode_triggered() {}
void MainWindow::on_m_checkBoxReassessmentStart_clicked() {}
void MainWindow::on_m_checkBoxReassessmentStop_clicked() {}
void MainWindow::on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime&) {}
void MainWindow::on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime&) {}
void MainWindow::on_m_pushButtonReassessmentUpdateData_clicked() {}
void MainWindow::on_m_pushButtonReassessmentApplyToAll_clicked() {}
void MainWindow::on_m_pushButtonReassessmentOK_clicked() {}
void MainWindow::on_m_pushButtonRecoverMode_clicked() {}
void MainWindow::on_m_pushButtonRecoverModeReassess_clicked() {}
void MainWindow::on_m_tableWidgetRecoverMode_cellChanged(int, int) {}
