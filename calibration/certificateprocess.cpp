/*
 * Moves the automatic run forward by one state per Step call and holds the pass rule its check
 * uses. The state is an int owned outside and held by reference, so a change made there counts at
 * the next tick. The work goes through the functions in m_steps, which must be filled in before
 * the first Step. Errors lead to Close through StopWithError, so one failing logger ends the run
 * for those after it.
 */
#include "certificateprocess.h"
#include "app/logcategories.h"

#include <QDebug>

#include <cmath>

namespace {

constexpr int kStatusSeconds = 30;

struct Channel
{
    const QList<CalPlateau>& plateaus;
    const QList<bool>& selected;
    double limit;
};

// Every selected plateau over which the logger held steady is a calibration point: the fit must
// have taken it, and its adjusted value must lie within the limit. A deviation equal to the
// limit passes.
bool ChannelPasses(const Channel& channel, QStringList* trace, bool required)
{
    int tested = 0;
    for (qsizetype i = 0; i < channel.plateaus.size() && i < channel.selected.size(); ++i) {
        const CalPlateau& p = channel.plateaus[i];
        if (!channel.selected[i] || !p.LoggerStable())
            continue;
        if (!p.fitted)
            return false;
        ++tested;
        const double deviation = p.refAverage - p.adjusted;
        const QString line = QString::asprintf("SetPoint:%5.2f Deviation:%4.2f/%4.2f", p.refAverage, deviation, channel.limit);
        qCDebug(lcCalibration).noquote() << line;
        if (trace)
            *trace << line;
        // With a limit of 0.25, a reference of 20.50 and an adjusted value of 20.25 deviate by
        // exactly 0.25 and pass, while 20.00 deviates by 0.50 and fails. The failing plateau is
        // already in the trace, as its last line.
        if (std::abs(deviation) > channel.limit)
            return false;
    }
    // Getting here means no plateau failed. If none was tested either, a required channel fails
    // and an optional one passes.
    return tested > 0 || !required;
}

} // namespace

CertificateProcess::CertificateProcess(int& state, const CalReportAnalysis& report, const AppSettings& settings)
    : m_autoState(state)
    , m_report(report)
    , m_settings(settings)
{
}

bool CertificateProcess::PlateausPass(const CalReportAnalysis& report, const AppSettings& settings, QStringList* trace)
{
    return ChannelPasses({report.m_plateaus, report.m_selected, settings.calRepAccuracy}, trace, true)
           && ChannelPasses({report.m_plateausHum, report.m_selectedHum, settings.calRepAccuracyHum}, trace, false);
}

void CertificateProcess::Toggle()
{
    if (m_autoState == Idle) {
        m_autoState = Start;
        return;
    }
    m_autoState = Idle;
    m_steps.status(tr("CalReport Auto: Stoped !"), kStatusSeconds);
}

void CertificateProcess::Status(const QString& text)
{
    // The serial is asked for only when the text has a place for it, so the Start message needs no
    // current logger.
    m_steps.status(text.contains("%1") ? text.arg(m_steps.currentSerial()) : text, kStatusSeconds);
}

void CertificateProcess::StopWithError(const QString& text)
{
    // This replaces the next state, so a step that presets one must do so before the call. Close
    // then reports the text and returns to Idle.
    m_autoError = true;
    m_errorText = text;
    m_autoState = Close;
}

void CertificateProcess::Step()
{
    switch (m_autoState) {
    case Idle:
        return;
    case Start:
        m_autoCount = m_steps.loggerCount();
        m_autoIndex = 0;
        m_autoError = false;
        m_errorText.clear();
        Status(tr("Initialize CalCert Auto process..."));
        m_autoState = SelectLogger;
        if (m_autoCount <= 0 || !m_steps.hasCurrent())
            StopWithError(tr("No logger is open."));
        return;
    case SelectLogger:
        Status(tr("Select Logger:%1"));
        m_autoState = SetAsFound;
        // Files closed during the run: the rows counted at the start are gone.
        if (m_autoIndex >= m_steps.loggerCount())
            StopWithError(tr("Loggers were closed during the run."));
        return;
    case SetAsFound:
        // The row is selected before Status so that the message names the new logger, and the old
        // reply is cleared before setAsFound so that it cannot pass for the new one.
        m_steps.selectLoggerRow(m_autoIndex);
        Status(tr("Set As Found:%1"));
        m_steps.clearCalibrationReply();
        m_waitTicks = 0;
        m_steps.setAsFound();
        m_autoState = WaitCalibration;
        return;
    case WaitCalibration:
        // Arrived and NotAsked both go on. While the reply is Waiting, each tick raises the
        // counter from the 0 set in SetAsFound, and the 30th such tick ends the run.
        if (m_steps.calibrationReply() == Reply::Failed) {
            StopWithError(tr("The calibration of %1 could not be fetched from the server.").arg(m_steps.currentSerial()));
        } else if (m_steps.calibrationReply() != Reply::Waiting) {
            m_autoState = SetAsLeft;
        } else if (++m_waitTicks >= ReplyTimeoutTicks) {
            StopWithError(tr("No calibration reply from the server for %1.").arg(m_steps.currentSerial()));
        }
        return;
    case SetAsLeft:
        Status(tr("Set As Left:%1"));
        m_steps.clearCalibrationReply();
        m_steps.setAsLeft();
        m_autoState = SetAdjust;
        return;
    case SetAdjust:
        Status(tr("Set Adjust:%1"));
        m_steps.setAdjust();
        m_autoState = CheckResults;
        return;
    case CheckResults:
        m_autoState = CreateReport;
        Status(tr("Check results:%1"));
        m_autoError = false;
        if (!PlateausPass(m_report, m_settings))
            StopWithError(tr("A plateau of %1 lies outside its limit or was not fitted.").arg(m_steps.currentSerial()));
        return;
    case CreateReport:
        Status(tr("Create CalCert Report:%1"));
        m_autoState = WriteReport;
        return;
    case WriteReport: {
        const QString error = m_steps.createCertificate();
        if (!error.isEmpty())
            StopWithError(error);
        else
            m_autoState = NextLogger;
        return;
    }
    case NextLogger:
        m_steps.clearSensorId();
        ++m_autoIndex;
        // With 3 loggers the index runs 0, 1, 2; at 3 the run goes to Close.
        m_autoState = m_autoIndex < m_autoCount ? SelectLogger : Close;
        return;
    case Close:
        // Start may have failed because no logger is current, and then the report kind is left
        // alone.
        if (m_steps.hasCurrent())
            m_steps.restoreReportKind();
        m_steps.status(m_autoError ? tr("CalReport Auto: ERROR...") + " " + m_errorText : tr("CalReport Auto: done..."),
                       kStatusSeconds);
        m_autoState = Idle;
        m_steps.updateGraph();
        return;
    default:
        m_autoState = Idle;
        return;
    }
}
