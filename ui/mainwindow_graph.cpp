// The Graph tab.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::UpdateGraph() {}

// Graph tab
void MainWindow::on_m_pushButtonAddEditText2Graph_clicked() {}
