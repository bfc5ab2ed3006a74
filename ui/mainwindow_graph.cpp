// The Graph and Data tabs.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::UpdateGraph() {}

void MainWindow::UpdateDataTable(int recordIndex, bool forced)
{
    Q_UNUSED(recordIndex);
    Q_UNUSED(forced);
}

// Graph and Data tabs
void MainWindow::on_m_pushButtonAddEditText2Graph_clicked() {}
void MainWindow::on_m_tableWidgetTable_itemDoubleClicked(QTableWidgetItem*) {}
