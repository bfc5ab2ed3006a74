#pragma once
// The box logger's configuration on the main window's Configure tab, above the driver: the
// sector shown in the tab's widgets and the tab written back into it, with what the settings add
// before a configuration is written. A short-lived view of one driver; ConfigTab(driver) makes
// it.

#include "devices/orik/corik.h"

#include <QCoreApplication>

namespace Ui {
class MainWindow;
}

class CoRikConfigTab
{
    // The driver's translations.
    Q_DECLARE_TR_FUNCTIONS(CoRik)

public:
    explicit CoRikConfigTab(CoRik& driver);

    void ConfigToUi(Ui::MainWindow* form, LoggerRecord& record);
    void ConfigFromUi(Ui::MainWindow* form, bool connected);
    void ConfigFromSettings(LoggerRecord& record);
    // The box logger links to no documents of its own; the window's serial editor calls these
    // for every family.
    void UpdateCalCertLabel(Ui::MainWindow* form, LoggerRecord& record);
    void UpdateQualityReportLabel(Ui::MainWindow* form, LoggerRecord& record);

private:
    const AppSettings& Settings() const;
    void ModelToUi(Ui::MainWindow* form);
    void GeneralToUi(Ui::MainWindow* form);
    void AlarmsToUi(Ui::MainWindow* form, bool celsius);
    void StartStopToUi(Ui::MainWindow* form, bool celsius);
    void StatusToUi(Ui::MainWindow* form, const LoggerRecord& record);
    void AlarmsFromUi(Ui::MainWindow* form, bool celsius, quint32 interval);
    void StartStopFromUi(Ui::MainWindow* form, bool celsius, quint32 interval);

    CoRik& m_driver;
    ORikConfig& m_sector; // the driver's configuration sector
};

inline CoRikConfigTab ConfigTab(CoRik& driver) { return CoRikConfigTab(driver); }
