#pragma once
// The q7LcdMu configuration on the main window's Configure tab, above the driver: the sector
// shown in the tab's widgets (with its status widgets, stored calibration, user offsets and RTD
// readings) and the tab written back into it. A short-lived view of one driver; ConfigTab(driver)
// makes it.

#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QCoreApplication>

namespace Ui {
class MainWindow;
}

class Cq7LcdMuConfigTab
{
    // The driver's translations.
    Q_DECLARE_TR_FUNCTIONS(Cq7LcdMu)

public:
    explicit Cq7LcdMuConfigTab(Cq7LcdMu& driver);

    void ConfigToUi(Ui::MainWindow* form, LoggerRecord& record);
    void ConfigFromUi(Ui::MainWindow* form, bool connected);
    void ConfigFromSettings(LoggerRecord& record);
    void UpdateCalCertLabel(Ui::MainWindow* form, LoggerRecord& record);
    void UpdateQualityReportLabel(Ui::MainWindow* form, LoggerRecord& record);

private:
    const AppSettings& Settings() const;
    void LimitsToUi(Ui::MainWindow* form, bool celsius, const QString& model);
    void NormaliseRanges(const QString& model);
    void GeneralToUi(Ui::MainWindow* form, LoggerRecord& record);
    void AlarmsToUi(Ui::MainWindow* form, bool celsius);
    // words: of one record of the configuration shown, in which its stop delay counts.
    void StartStopToUi(Ui::MainWindow* form, int words, bool celsius);
    void StatusToUi(Ui::MainWindow* form, const LoggerRecord& record);
    void CalibrationToUi(Ui::MainWindow* form);
    void ReassessmentToUi(Ui::MainWindow* form, const LoggerRecord& record);
    void AlarmsFromUi(Ui::MainWindow* form, bool celsius, quint32 interval);
    void StartStopFromUi(Ui::MainWindow* form, bool celsius, quint32 interval);
    void OffsetsFromUi(Ui::MainWindow* form);

    Cq7LcdMu& m_driver;
    Q7LcdMuConfig& m_sector; // the driver's configuration sector
};

inline Cq7LcdMuConfigTab ConfigTab(Cq7LcdMu& driver) { return Cq7LcdMuConfigTab(driver); }
