#pragma once
// The q7Mu configuration on the main window's Configure tab, above the driver: the sector shown
// in the tab's widgets (with the high-temperature models' external and ambient pages), the tab
// written back into it, what the settings and the user add before a configuration is written,
// and the links to the logger's documents. A short-lived view of one driver; ConfigTab(driver)
// makes it.

#include "devices/q7mu/cq7mu.h"

#include <QCoreApplication>

namespace Ui {
class MainWindow;
}

class Cq7MuConfigTab
{
    // The driver's translations.
    Q_DECLARE_TR_FUNCTIONS(Cq7Mu)

public:
    explicit Cq7MuConfigTab(Cq7Mu& driver);

    void ConfigToUi(Ui::MainWindow* form, LoggerRecord& record);
    void ConfigFromUi(Ui::MainWindow* form, bool connected);
    void ConfigFromSettings(LoggerRecord& record);
    void UpdateCalCertLabel(Ui::MainWindow* form, LoggerRecord& record);
    void UpdateQualityReportLabel(Ui::MainWindow* form, LoggerRecord& record);

private:
    const AppSettings& Settings() const;
    bool HighTemperature() const;
    // Sample words per record as the recording duration counts them.
    int StopDelayWords() const;
    void GeneralToUi(Ui::MainWindow* form, LoggerRecord& record);
    void AlarmsToUi(Ui::MainWindow* form, bool celsius);
    void AlarmPagesToUi(Ui::MainWindow* form);
    // words: of one record of the configuration shown, in which its stop delay counts.
    void StartStopToUi(Ui::MainWindow* form, int words, bool celsius);
    void StatusToUi(Ui::MainWindow* form, const LoggerRecord& record);
    void CalibrationToUi(Ui::MainWindow* form);
    void ButtonsToUi(Ui::MainWindow* form);
    void AlarmsFromUi(Ui::MainWindow* form, bool celsius, quint32 interval);
    void StartStopFromUi(Ui::MainWindow* form, bool celsius, quint32 interval);

    Cq7Mu& m_driver;
    Q7MuConfig& m_sector; // the driver's configuration sector
};

inline Cq7MuConfigTab ConfigTab(Cq7Mu& driver) { return Cq7MuConfigTab(driver); }
