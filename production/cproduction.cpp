/*
 * Takes a connected logger through a production run as a state machine. A 100 ms timer calls Step,
 * which finds the run's record and passes it to RunState; there each state does one piece of work
 * and sets m_state to the next. Results gather in member flags, which StartRun clears and EndRun
 * turns into the shown text, the log line and the audit message. State 0 is idle, and 999 is the
 * way out for a failed run, leading to the end at 1000. Without the logger only the states from
 * 900 to 1000 go on.
 */
#include "cproduction.h"

#include "app/cmainapp.h"
#include "app/logcategories.h"
#include "devices/driverdispatch.h"
#include "ui/mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QDebug>
#include <QDir>
#include <QTimer>

namespace {

constexpr int kStopTicks = 40;   // 4 s for the logger to take the stop command
// Spent in state 900, one per step: 5 counts down to 0 in five steps and the sixth moves on to
// 901.
constexpr int kSettleTicks = 5;

// Guards the step against re-entry from the nested event loops of a modal box or a
// configuration; a tick or detection meanwhile does nothing.
class SteppingGuard
{
public:
    explicit SteppingGuard(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~SteppingGuard() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

CProduction::CProduction(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
    , m_settings(&parent->m_settings)
    , m_timer(new QTimer(this))
{
    // The bench is off after every start, whatever was saved.
    m_settings->prodStatus &= ~ProdBit::Enable;
    Show(QString());
    connect(m_timer, SIGNAL(timeout()), this, SLOT(Timer()));
    // The timer keeps running while the bench is off; Step then returns early.
    m_timer->start(100);
}

void CProduction::Timer()
{
    // Counted here and not in Step, so the wait passes at the timer's pace even while a step is
    // blocked, and an extra call of Step does not shorten it.
    if (m_wait != 0)
        --m_wait;
    Step(0);
}

bool CProduction::Enabled(quint32 bit) const { return m_settings->prodStatus & bit; }

QString& CProduction::DeviceName() { return NormaliseProdDeviceName(m_settings->prodDeviceName); }

void CProduction::Show(const QString& text)
{
    if (m_app->m_parent)
        m_app->m_parent->ShowProductionInfo(text);
}

// The connected logger the run started with; a data file open beside it is never taken for it.
LoggerRecord* CProduction::RunRecord()
{
    // Looked up afresh for each step instead of keeping a pointer, as the list of loggers may
    // change in between. An empty run path matches nothing.
    for (LoggerRecord& record : m_app->m_loggers) {
        if (record.m_connected && !m_runDataPath.isEmpty() && record.m_dataPath == m_runDataPath)
            return &record;
    }
    return nullptr;
}

void CProduction::Step(int start)
{
    if (m_stepping)
        return;
    SteppingGuard guard(m_stepping);
    // Switching the bench off in the middle of a run drops it at once: EndRun is not reached, so
    // no log line is written.
    if (!Enabled(ProdBit::Enable)) {
        if (m_state != 0)
            Show(QString());
        m_state = 0;
        return;
    }
    // A start value replaces whatever state the bench was in.
    if (start != 0)
        m_state = start;

    LoggerRecord* record = nullptr;
    // Only the first state goes by the current selection. StartRun then notes the data path, and
    // RunRecord follows that logger even if another one is selected.
    if (m_state == 1) {
        if (m_app->m_current >= 0 && m_app->m_current < m_app->m_loggers.size())
            record = &m_app->m_loggers[m_app->m_current];
    } else {
        record = RunRecord();
    }
    if (!record) {
        if (m_state == 1010 && m_app->m_parent)
            m_app->m_parent->RefreshTemplateTab(m_app->m_currentTemplateButton);
        // The result stays on screen until the logger is gone, then is cleared once.
        if (m_resultShown) {
            m_resultShown = false;
            Show(QString());
        }
        // Before state 900 a removed logger ends the run without a result. This also guarantees
        // that the states outside 900 to 1000 which dereference the record in RunState get one.
        if (m_state != 0 && (m_state < 900 || m_state > 1000)) {
            m_state = 0;
            Show(QString());
            return;
        }
    }
    if (record)
        Remember(*record);
    RunState(record);
}

void CProduction::RunState(LoggerRecord* record)
{
    switch (m_state) {
    case 1:
        StartRun(*record);
        break;
    case 2:
        // Without a barcode reader the run goes straight on; with one it waits here until the
        // serial has its full length.
        if (!Enabled(ProdBit::BarcodeReader) || m_settings->prodSerial.size() == SerialLength)
            m_state = 10;
        break;
    case 10:
        TakeSerial(*record);
        break;
    case 100:
        StopLogger(*record);
        break;
    case 110:
        if (m_wait == 0)
            m_state = 200;
        break;
    // The three states share one method, which tells them apart by m_state.
    case 200:
    case 205:
    case 210:
        PreCheck(*record);
        break;
    case 250:
    case 300:
    case 400:
    case 500:
    case 550:
    case 600:
        SaveDocument(*record);
        break;
    case 700:
        ReadSensor(*record);
        break;
    case 710:
        CheckClock(*record);
        break;
    case 720:
        CheckVersion(*record);
        break;
    case 750:
        UpgradeFirmware(*record);
        break;
    case 760:
        m_state = 800;
        break;
    case 800:
        LoadTemplate(*record);
        break;
    case 810:
        RequestCalibration();
        break;
    case 812:
        WaitCalibration();
        break;
    case 814:
        WaitDates();
        break;
    case 850:
        ConfigureLogger(*record);
        break;
    case 860:
        m_settleTicks = kSettleTicks;
        m_state = 900;
        break;
    case 900:
        if (m_settleTicks != 0) {
            --m_settleTicks;
            qCDebug(lcProduction) << "prodWait: " << m_settleTicks;
        } else {
            m_state = 901;
        }
        break;
    // From here on the pointer itself is handed over, as the logger may have been unplugged.
    case 901:
        Verify(record);
        break;
    case 930:
        TurnOff(record);
        break;
    case 940:
        CheckRunHistory();
        break;
    case 999:
        m_failed = true;
        m_state = 1000;
        break;
    case 1000:
        EndRun(record);
        break;
    default:
        break;
    }
}

// What the log line needs of the logger, kept while it is there: the line is written even
// when the logger was unplugged during the settling wait or the steps after it.
void CProduction::Remember(const LoggerRecord& record)
{
    m_runType = record.m_type;
    m_runLabel = record.m_label;
    WithConfigBytes(record, [&](const quint8* bytes, qsizetype size) {
        m_runIdentity = IdentityOf(record.m_type, DeviceName(),
                                   QByteArray(reinterpret_cast<const char*>(bytes), int(size)));
    });
    // The configuration reads the drive again, which brings back the PDF's time.
    if (m_state <= 720)
        m_runLoggerTime = record.m_pdfCreatedAt;
}

void CProduction::StartRun(LoggerRecord& record)
{
    // Idle is set first, so each early return below leaves the bench without a run.
    m_state = 0;
    if (!record.m_connected)
        return;
    // The bench writes serials, configurations and documents: an administrator's work.
    const QString label = record.m_label.isEmpty() ? record.m_serial : record.m_label;
    if (m_app->m_parent
        && !m_app->m_parent->Authorize(UserRecord::Admin, "Production: " + label, "Production run: " + label)) {
        Show(tr("ERROR: Access denied: Production"));
        return;
    }
    if (Enabled(ProdBit::BarcodeReader)) {
        // An old serial would already have the full length and let state 2 pass without a scan.
        m_settings->prodSerial.clear();
        Show(tr("Wait for Barcode Serial #"));
    }
    // Results of the previous run must not reach the text of this one.
    m_failed = m_clockWrong = m_versionWrong = m_notEnoughData = m_lowBattery = false;
    m_doubleCheckOk = m_historyOk = false;
    m_resetCount = 0;
    m_sensorRead = m_serialWrong = m_logWritten = false;
    m_saveError.clear();
    m_writtenSector.clear();
    // From now on RunRecord finds the logger by this path.
    m_runDataPath = record.m_dataPath;
    m_runSerial.clear();
    Remember(record);
    m_state = 2;
}

void CProduction::TakeSerial(LoggerRecord& record)
{
    // The normal way on; an invalid serial replaces it with 999 below.
    m_state = 100;
    const BenchFamily family = FamilyOf(record.m_type, DeviceName());
    if (family == BenchFamily::None)
        return;
    // When the bench assigns no serial, the logger keeps its own, which Remember has read earlier
    // in the same step.
    if (!Enabled(ProdBit::SerialNumber) && !Enabled(ProdBit::BarcodeReader))
        m_settings->prodSerial = m_runIdentity.serial;
    // The serial names files and goes into the sector: nothing else than a serial may.
    m_runSerial = m_settings->prodSerial;
    if (!IsValidSerial(m_runSerial)) {
        m_serialWrong = true;
        m_state = 999;
    }
}

void CProduction::StopLogger(LoggerRecord& record)
{
    if (!Enabled(ProdBit::StopLogger)) {
        // With nothing to stop, the wait in state 110 is left out as well.
        m_state = 200;
        return;
    }
    // Indexed by the numeric value of the family, so the order has to follow BenchFamily.
    static const char* const texts[] = {"", "Stop q7LcdSu...", "Stop q7LcdMu...", "Stop q7Mu..."};
    const BenchFamily family = FamilyOf(record.m_type, DeviceName());
    if (family == BenchFamily::None)
        return; // stays until the logger is removed
    Show(tr(texts[int(family)]));
    WithDriver(record, [&](auto& driver) {
        // Decided at compile time, so drivers outside the Q7 family need no SendStop at all.
        if constexpr (DriverTraits<std::decay_t<decltype(driver)>>::Q7Family)
            driver.SendStop(record);
    });
    m_wait = kStopTicks;
    m_state = 110;
}

// Checks one limit per step: records in state 200, battery in 205, resets in 210. A value equal to
// its limit passes, and a check that is switched off passes too. With a minimum of 100 records, 80
// set m_notEnoughData and lead to 999, while 100 lead to 205.
void CProduction::PreCheck(LoggerRecord& record)
{
    PreCheckValues v;
    WithConfigBytes(record, [&](const quint8* bytes, qsizetype size) {
        v = PreCheckValuesOf(record.m_type, record.m_sampleCount,
                             QByteArray(reinterpret_cast<const char*>(bytes), int(size)));
    });
    const int count = v.records, battery = v.battery, resets = v.resets;
    const int next = m_state == 200 ? 205 : m_state == 205 ? 210 : 250;
    if (m_state == 200 && Enabled(ProdBit::CheckNbRecMin) && m_settings->prodNbRecMin.toInt() > count)
        m_notEnoughData = true;
    else if (m_state == 205 && Enabled(ProdBit::CheckBattMin) && battery < m_settings->prodBattMin.toInt())
        m_lowBattery = true;
    else if (m_state == 210 && Enabled(ProdBit::CheckNbReset) && resets > m_settings->prodNbReset.toInt())
        m_resetCount = resets;
    else {
        m_state = next;
        return;
    }
    m_state = 999;
}

// The time, down to the second, keeps the documents of repeated runs with one serial apart.
QString CProduction::DocumentPath(const QString& infix, const QString& suffix, const QString& extension) const
{
    return m_settings->prodPath + "/" + m_runSerial + infix
        + QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss") + suffix + extension;
}

void CProduction::Warn(const QString& text)
{
    if (m_app->m_parent)
        m_app->m_parent->ProductionWarning(text);
}

void CProduction::EndRun(LoggerRecord* record)
{
    // With a template button chosen the bench parks in 1010, which does nothing until the logger
    // is removed; Step then refreshes the template tab and goes idle.
    m_state = m_app->m_currentTemplateButton == -1 ? 0 : 1010;
    Show(tr("Done..."));
    QString text;
    const BenchFamily family = FamilyOf(m_runType, DeviceName(), false, true);
    if (family != BenchFamily::None) {
        const bool good = !m_failed && !m_versionWrong && !m_clockWrong && !m_notEnoughData && !m_lowBattery
            && m_resetCount == 0;
        // The double check counts only when it is enabled, and never for the Q7Lcd family.
        const bool verified = family == BenchFamily::Q7Lcd || !Enabled(ProdBit::DoubleCheck) || m_doubleCheckOk;
        if (good && verified) {
            // The serial moves on only after a good run, so a failed logger does not use one up.
            IncrementSerial();
            if (family == BenchFamily::Q7LcdMu && Enabled(ProdBit::IncDescriptionNumber))
                NextDescriptionNumber();
            if (family == BenchFamily::Q7LcdMu && Enabled(ProdBit::CalPosition) && m_app->m_parent)
                m_app->m_parent->AdvanceChamberPosition();
        }
        text = ResultText(family);
        if (family == BenchFamily::Q7Mu && Enabled(ProdBit::DoubleCheck) && m_app->m_parent)
            m_app->m_parent->ConfigurationDone(true);
        Show(text);
    }
    // The test for an empty path is needed because QDir takes an empty path as the working
    // directory, which exists.
    if (QDir(m_settings->prodPath).exists() && !m_settings->prodPath.isEmpty()) {
        // When the logger has been unplugged, a record with nothing but its type goes to the log;
        // the other details were kept by Remember.
        LoggerRecord gone;
        gone.m_type = m_runType;
        m_logWritten = LogResult(record ? *record : gone, text);
        if (!m_logWritten) {
            text += tr(" Log: ERROR");
            Show(text);
        }
    }
    if (m_app->m_userAdmin->m_currentUser >= 0 && m_app->m_parent)
        m_app->m_parent->AddAuditMessage("Production: " + m_runSerial + " " + text);
    if (Enabled(ProdBit::BarcodeReader))
        m_settings->prodSerial.clear();
    if (m_app->m_parent)
        m_app->m_parent->m_refreshPending = 1;
    // Lets Step clear the text once the logger is gone.
    m_resultShown = true;
}

QString CProduction::ResultText(BenchFamily family) const
{
    QString text = m_failed ? "ERROR..." : "Done...";
    // A wrong version replaces the opening text and leaves out readings and the OFF note.
    // Otherwise a good run with sensor and double check reads "Done...T=21.5 H=45 Double Check:
    // OK".
    if (m_versionWrong) {
        text = "Firmware version: ERROR ";
    } else if (Enabled(ProdBit::ReadSensor)) {
        // A run that ended before the sensor step shows no reading rather than an old one.
        const QString t = m_sensorRead ? QString::number(m_temperature, 'g', -1) : QString("-");
        const QString h = m_sensorRead ? QString::number(m_humidity, 'g', -1) : QString("-");
        text += family == BenchFamily::Q7Lcd ? QString("T=%1").arg(t) : QString("T=%1 H=%2").arg(t, h);
    } else if (Enabled(ProdBit::TurnOff)) {
        text += " OFF ";
    }
    if (Enabled(ProdBit::DoubleCheck))
        text += m_doubleCheckOk ? " Double Check: OK" : " Double Check: ERROR";
    if (m_clockWrong)
        text += " " + m_clockText;
    if (Enabled(ProdBit::CheckHistory))
        text += m_historyOk ? " His:OK" : " His:Error";
    if (m_notEnoughData)
        text += " Not enough data";
    if (m_lowBattery)
        text += " LowBatt";
    if (m_resetCount != 0)
        text += QString(" Reset:%1").arg(m_resetCount);
    if (m_serialWrong)
        text += " Serial: ERROR";
    if (!m_saveError.isEmpty())
        text += " " + m_saveError;
    return text;
}
