// File > New: an empty record of the chosen model, as if a factory-fresh logger of that model
// had been read: the model's default configuration and no samples, to be edited on the Configure
// tab and saved with Save As.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "devices/driverdispatch.h"
#include "devices/sectorbytes.h"

template <class Driver>
void MainWindow::NewRecord(const QString& model)
{
    auto* driver = new Driver(m_app, m_app->m_settings);
    if constexpr (std::is_invocable_v<decltype(&Driver::NewConfig), Driver&, const QString&>)
        driver->NewConfig(model);
    else
        driver->NewConfig();
    LoggerRecord record;
    record.*DriverTraits<Driver>::Slot = driver;
    driver->FillRecord(record);
    record.m_dataPath.clear();
    record.m_type = BytesOf(driver->Quorv)[1];
    record.m_connected = 0;
    record.m_recoverMode = 0;
    m_app->m_loggers.append(record);
    m_app->m_current = qint32(m_app->m_loggers.size() - 1);
    m_refreshPending = 1;
    // The box logger has no maximum recording duration on its Configure tab.
    if (!std::is_same_v<Driver, CoRik>)
        m_maxDurationPending = true;
}

void MainWindow::on_m_actionNew_q7Lcd_triggered() { NewRecord<Cq7Lcd>(QString()); }
void MainWindow::on_m_actionNew_q7LcdMu_triggered() { NewRecord<Cq7LcdMu>("q7LcdMu"); }
void MainWindow::on_m_actionNew_q7LcdMuH_triggered() { NewRecord<Cq7LcdMu>("q7LcdMuH"); }
void MainWindow::on_m_actionNew_q7LcdMuE_triggered() { NewRecord<Cq7LcdMu>("q7LcdMuE"); }
void MainWindow::on_m_actionNew_q7LcdMuEL_triggered() { NewRecord<Cq7LcdMu>("q7LcdMuEL"); }
void MainWindow::on_m_actionNew_q7LcdMuC_triggered() { NewRecord<Cq7LcdMu>("q7LcdMuC"); }
void MainWindow::on_m_actionNew_q7_triggered() { NewRecord<Cq7Mu>("q7"); }
void MainWindow::on_m_actionNew_q7Mu_triggered() { NewRecord<Cq7Mu>("q7Mu"); }
void MainWindow::on_m_actionNew_q7MuH_triggered() { NewRecord<Cq7Mu>("q7MuH"); }
void MainWindow::on_m_actionNew_q7MuV5_triggered() { NewRecord<Cq7Mu>("q7MuV5"); }
void MainWindow::on_m_actionNew_q7MuHV5_triggered() { NewRecord<Cq7Mu>("q7MuHV5"); }
void MainWindow::on_m_actionNew_oRik_triggered() { NewRecord<CoRik>(QString()); }
