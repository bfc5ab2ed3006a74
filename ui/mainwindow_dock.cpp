// The logger dock keeps the width the user drags it to, from one run to the next.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"

#include <QDockWidget>

void MainWindow::RestoreDockWidth()
{
    const qint32 width = m_app->m_settings.loggerDockWidth;
    if (width > 0)
        resizeDocks({ui->m_dockWidgetFile}, {width}, Qt::Horizontal);
}

// Only a dock that was on screen has a width the user chose.
void MainWindow::StoreDockWidth()
{
    const QDockWidget* dock = ui->m_dockWidgetFile;
    AppSettings& settings = m_app->m_settings;
    if (!dock->isVisible() || dock->width() == settings.loggerDockWidth)
        return;
    settings.loggerDockWidth = dock->width();
    m_app->m_file->SaveSettings(settings);
}
