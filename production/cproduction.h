#pragma once
// The production bench: a state machine stepped by its own 100 ms timer and by the detection of
// a logger. Each detected logger runs through serial, stop, pre-checks, document saves, sensor,
// clock, version, template, calibration, configuration, verification, turn-off and history,
// one state per tick; the run ends with a result on the Production tab's status line and one
// line in the yearly production log. Serials and the log are here too.

#include "benchserver.h"
#include "productionrules.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class CMainApp;
struct AppSettings;
struct LoggerRecord;
class QTimer;

class CProduction : public QObject
{
    Q_OBJECT
public:
    explicit CProduction(CMainApp* parent);

    // start 0 continues the run; any other value first makes it the state (1 starts a run).
    void Step(int start);

    // Serial numbers
    QString GenerateSerial();
    QString FindLatestSerial(const QString& prefix);
    void IncrementSerial();
    void NextDescriptionNumber();

    // The yearly production log and its lookups. LogResult is false when the line could not be
    // written whole.
    bool LogResult(const LoggerRecord& record, const QString& results);
    bool CheckHistory(const QString& text);
    QString FindTestRecord(const QString& serial);

    CMainApp* m_app;
    AppSettings* m_settings;
    QTimer* m_timer;
    int m_state = 0; // 0 while idle
    int m_wait = 0;  // ticks, lowered by the timer
    bool m_resultShown = true;
    QString m_clockText;

    // Results of the run
    bool m_failed = false;
    bool m_clockWrong = false;
    bool m_versionWrong = false;
    bool m_notEnoughData = false;
    bool m_lowBattery = false;
    int m_resetCount = 0;
    bool m_doubleCheckOk = false;
    bool m_historyOk = false;
    double m_temperature = 0.0; // °C
    double m_humidity = 0.0;    // %
    int m_settleTicks = 0;
    bool m_sensorRead = false;   // this run read the sensor
    bool m_serialWrong = false;  // the run's serial does not have the serial layout
    QByteArray m_writtenSector; // the sector the drive held right after the configuration
    QString m_saveError;         // the first document that could not be written, and why
    bool m_logWritten = false;

    // The logger of the run, known by its data file on the drive; and the serial the run uses
    // for its file names and sector.
    QString m_runDataPath;
    QString m_runSerial;
    LogIdentity m_runIdentity; // as last seen, for a log line after the logger has gone
    quint16 m_runType = 0;
    QDateTime m_runLoggerTime;
    QString m_runLabel;

    // Longest waits for the server's answers, in ticks.
    static constexpr int ServerWaitTicks = 600;
    int m_serverWait = 0;
    BenchServer m_server;
    // Runs the firmware upgrade of the run's logger from the file; true when the logger took
    // the image. Set by the window; without it the upgrade step fails the run.
    std::function<bool(const LoggerRecord& logger, const QString& firmwareFile)> m_upgradeFirmware;

private slots:
    void Timer();

private:
    void RunState(LoggerRecord* record);
    LoggerRecord* RunRecord();
    void Show(const QString& text);
    void Warn(const QString& text);
    bool Enabled(quint32 bit) const;
    QString& DeviceName();
    void Remember(const LoggerRecord& record);

    void StartRun(LoggerRecord& record);
    void TakeSerial(LoggerRecord& record);
    void StopLogger(LoggerRecord& record);
    void PreCheck(LoggerRecord& record);
    void SaveDocument(LoggerRecord& record);
    // The document of the state's step written to path; false with the reason in error.
    bool WriteDocument(int state, LoggerRecord& record, int index, const QString& path, QString* error);
    bool SaveDataFile(LoggerRecord& record, const QString& path, QString* error);
    void ReadSensor(LoggerRecord& record);
    void CheckClock(LoggerRecord& record);
    void CheckVersion(LoggerRecord& record);
    void UpgradeFirmware(const LoggerRecord& record);
    void LoadTemplate(LoggerRecord& record);
    void RequestCalibration();
    void WaitCalibration();
    void WaitDates();
    void ConfigureLogger(LoggerRecord& record);
    void Verify(LoggerRecord* record);
    void TurnOff(LoggerRecord* record);
    void CheckRunHistory();
    void EndRun(LoggerRecord* record);
    QString ResultText(BenchFamily family) const;
    QString DocumentPath(const QString& infix, const QString& suffix, const QString& extension) const;

    bool m_stepping = false;
};
