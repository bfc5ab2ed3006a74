#pragma once
// The q7Lcd configuration on the main window's Configure tab, above the driver: the sector
// shown in the tab's widgets and the tab written back into it. A short-lived view of one
// driver; ConfigTab(driver) makes it.

#include "devices/q7lcd/cq7lcd.h"

#include <QCoreApplication>

namespace Ui {
class MainWindow;
}

class Cq7LcdConfigTab
{
    // The driver's translations.
    Q_DECLARE_TR_FUNCTIONS(Cq7Lcd)

public:
    explicit Cq7LcdConfigTab(Cq7Lcd& driver);

    void ConfigToUi(Ui::MainWindow* form, LoggerRecord& record);
    void ConfigFromUi(Ui::MainWindow* form, bool connected);
    void ConfigFromSettings(LoggerRecord& record);
    void UpdateCalCertLabel(Ui::MainWindow* form, LoggerRecord& record);
    void UpdateQualityReportLabel(Ui::MainWindow* form, LoggerRecord& record);

private:
    const AppSettings& Settings() const;
    void GeneralToUi(Ui::MainWindow* form);
    void AlarmsToUi(Ui::MainWindow* form, bool celsius, const QString& model);
    void StartStopToUi(Ui::MainWindow* form, bool celsius);
    void StatusToUi(Ui::MainWindow* form, const LoggerRecord& record);
    void AlarmsFromUi(Ui::MainWindow* form, bool celsius);
    void StartStopFromUi(Ui::MainWindow* form, bool celsius);

    Cq7Lcd& m_driver;
    Q7LcdConfig& m_sector; // the driver's configuration sector
};

inline Cq7LcdConfigTab ConfigTab(Cq7Lcd& driver) { return Cq7LcdConfigTab(driver); }
