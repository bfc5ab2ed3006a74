#pragma once
// The automatic certificate process: every open logger in turn is made current, evaluated As
// Found with its calibration from the maker's server, switched to As Left and adjusted; its
// selected plateaus are checked against the accuracy limits, and its certificate and calibration
// file are written. It never uploads: sending certificates is a person's decision. One step per
// tick of the report's 1 s timer; the window's operations come in as Steps, so the machine runs
// without a window too.

#include "calreportanalysis.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class CertificateProcess
{
    Q_DECLARE_TR_FUNCTIONS(CCalReport)

public:
    enum State {
        Idle = 0,
        Start = 1,
        SelectLogger = 100,
        SetAsFound = 101,
        WaitCalibration = 102,
        SetAsLeft = 103,
        SetAdjust = 104,
        CheckResults = 105,
        CreateReport = 110,
        WriteReport = 111,
        NextLogger = 190,
        Close = 999,
    };
    // What the calibration request of the logger being evaluated has come to.
    enum class Reply { Waiting, Arrived, NotAsked, Failed };

    struct Steps
    {
        std::function<int()> loggerCount;
        std::function<bool()> hasCurrent;
        std::function<QString()> currentSerial;
        std::function<void(int row)> selectLoggerRow;
        std::function<void()> setAsFound, setAsLeft, setAdjust;
        std::function<void()> clearCalibrationReply;
        std::function<Reply()> calibrationReply;
        // Certificate and calibration file of the current logger; the reason when none was written.
        std::function<QString()> createCertificate;
        std::function<void()> clearSensorId;
        std::function<void()> restoreReportKind, updateGraph;
        std::function<void(const QString& text, int seconds)> status;
        std::function<void(const QString& text)> warning;
    };

    // What the run needs of the maker's server channel; empty until a channel is there, and then
    // nothing is asked of a server.
    struct Server
    {
        // A reply to the last calibration request arrived, whether the server had the file or not.
        std::function<bool()> replyArrived;
        // The request ended without a usable reply: no answer in time, or a reply refused.
        std::function<bool()> replyFailed;
        std::function<void()> clearReply;
    };

    // Ticks without a calibration reply before the run gives the logger up.
    static constexpr int ReplyTimeoutTicks = 30;

    // state lives in the report object, whose Auto button follows it.
    CertificateProcess(int& state, const CalReportAnalysis& report, const AppSettings& settings);

    void Step();
    // The Auto button: starts an idle process, stops a running one.
    void Toggle();
    // A plateau outside its limit fails the run; only plateaus the fit took are tested.
    static bool PlateausPass(const CalReportAnalysis& report, const AppSettings& settings, QStringList* trace = nullptr);

    Steps m_steps;
    Server m_server;
    int& m_autoState;
    int m_autoIndex = 0;
    int m_autoCount = 0;
    bool m_autoError = false;
    QString m_errorText; // why the run stopped, for the closing message
    int m_waitTicks = 0;

private:
    void Status(const QString& text);
    void StopWithError(const QString& text);

    const CalReportAnalysis& m_report;
    const AppSettings& m_settings;
};
