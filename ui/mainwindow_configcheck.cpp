// The Configure tab's values checked before anything is written to a logger: the enabled alarm
// levels of every page in use fall from Extra high to Extra low and lie within the sensor's range.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "app/version.h"
#include "devices/configtab/configtabfields.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMessageBox>

namespace {

struct AlarmPage
{
    QWidget* page;
    std::array<AlarmWidgets, AlarmLevelCount> levels;
    size_t channel;   // the record's alarm block of the page
    bool temperature; // shown in the display unit, kept in °C
};

// The first enabled level pair out of order, as a sentence; empty when they fall in order.
QString OrderFault(const AlarmPage& page)
{
    int upper = -1;
    for (int level = 0; level < AlarmLevelCount; ++level) {
        const AlarmWidgets& w = page.levels[size_t(level)];
        if (!w.enable->isChecked())
            continue;
        if (upper >= 0 && page.levels[size_t(upper)].threshold->value() <= w.threshold->value())
            return MainWindow::tr("the %1 alarm level (%2) must be above the %3 alarm level (%4)")
                .arg(page.levels[size_t(upper)].enable->text(), page.levels[size_t(upper)].threshold->text(),
                     w.enable->text(), w.threshold->text());
        upper = level;
    }
    return QString();
}

// The first enabled level outside the sensor range the logger reports; empty when all lie in it
// or the logger reports no range for the page.
QString RangeFault(const AlarmPage& page, const ChannelAlarms& alarms, bool celsius)
{
    if (alarms.rangeLow >= alarms.rangeHigh)
        return QString();
    for (const AlarmWidgets& w : page.levels) {
        const double shown = w.threshold->value();
        const double value = page.temperature && !celsius ? (shown - 32.0) * 5.0 / 9.0 : shown;
        if (w.enable->isChecked() && (value < alarms.rangeLow || value > alarms.rangeHigh))
            return MainWindow::tr("the %1 alarm level (%2) is outside the sensor range")
                .arg(w.enable->text(), w.threshold->text());
    }
    return QString();
}

} // namespace

QString MainWindow::AlarmLevelsFault(const LoggerRecord& record) const
{
    const AlarmPage pages[] = {
        {ui->m_tabIntTemp, IntTempAlarms(ui), LoggerRecord::ChannelA, true},
        {ui->m_tabExtTemp, ExtTempAlarms(ui), LoggerRecord::ChannelB, true},
        {ui->m_tabIntHum, HumidityAlarms(ui), LoggerRecord::ChannelC, false},
    };
    const QTabWidget* tabs = ui->m_tabWidgetAlarm;
    for (const AlarmPage& page : pages) {
        const int tab = tabs->indexOf(page.page);
        if (!tabs->isTabEnabled(tab) || !tabs->isTabVisible(tab))
            continue;
        QString fault = OrderFault(page);
        if (fault.isEmpty())
            fault = RangeFault(page, record.m_alarms[page.channel], m_app->m_settings.modeCelsius);
        if (!fault.isEmpty())
            return tabs->tabText(tab) + ": " + fault + ".";
    }
    return QString();
}

bool MainWindow::AlarmLevelsValid(const LoggerRecord& record)
{
    const QString fault = AlarmLevelsFault(record);
    if (fault.isEmpty())
        return true;
    QMessageBox::warning(this, ProgramTitle(), tr("Nothing was written to the logger.") + "\n" + fault);
    return false;
}
