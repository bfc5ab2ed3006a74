// Configure tab: the LCD menu and options of the selected display logger.
#include "mainwindow.h"

#include "clcdmenu.h"

#include "app/cmainapp.h"
#include "app/loggerrecord.h"
#include "devices/driverdispatch.h"

// The configuration changes in memory only; the next configuration writes it to the logger.
void MainWindow::on_m_pushButtonConfLcdMenu_clicked()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    CLcdMenu dialog(this, &record);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.ReadMenuMask();
    WithConfigBytes(record, [&](quint8* bytes, size_t size) { dialog.StoreInto(bytes, size); });
}
