// The graph's shortcut to the manual PDF ranges of a q7LcdMu record: the visible area becomes
// the temperature or humidity range of its PDF graphs, within the sensor's range.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "dataview/cplot.h"
#include "devices/driverdispatch.h"
#include "export/graphpdfrange.h"

void MainWindow::SetGraphTempRange2PDF() { TakeGraphRangeToPdf(1); }
void MainWindow::SetGraphHumRange2PDF() { TakeGraphRangeToPdf(2); }

void MainWindow::TakeGraphRangeToPdf(int range)
{
    LoggerRecord* record = CurrentGraphRecord();
    if (!record || !m_plot || record->m_type != DeviceTypeQ7LcdMu || !record->m_q7LcdMu)
        return;
    Cq7LcdMu& driver = *record->m_q7LcdMu;
    const QRect visible = m_plot->GetGraphRange(*record);
    const GraphArea area{visible.left(), visible.right(), double(visible.top()), double(visible.bottom())};
    const AlarmChannel& sensor = range == 1 ? driver.Quorv.intTemp : driver.Quorv.intHum;
    TakeGraphArea(driver, range, area, record->m_start, record->m_interval, sensor.rangeLow, sensor.rangeHigh,
                  m_app->m_settings.modeCelsius);
}
