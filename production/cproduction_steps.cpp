// The bench's document saves, checks, configuration and verification.
#include "cproduction.h"

#include "app/atomicwrite.h"
#include "app/cmainapp.h"
#include "app/logcategories.h"
#include "devices/drivecommon.h"
#include "devices/driverdispatch.h"
#include "ui/mainwindow.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <cstring>

namespace {

// The limit itself already fails: 59 seconds off passes, 60 does not, in either direction.
constexpr int kClockLimitSecs = 60; // as the option's caption tells the operator
constexpr int kRecordCountOffset = 64;
constexpr int kStatusByte = 11;
constexpr quint8 kHumidityChannel = 1 << 2;
constexpr int kStatementByte = 118;
constexpr quint8 kStatementBit = 1 << 5;
// Sixteen characters and the closing NUL.
constexpr int kSerialBytes = 17;

template <class Driver>
constexpr bool IsBenchDriver = DriverTraits<Driver>::Q7Family;

// Calls fn(driver) with the record's q7 driver; the box logger is no bench logger.
template <class Fn>
void WithBenchDriver(LoggerRecord& record, Fn&& fn)
{
    // The check is made at compile time, so fn need not compile for other drivers. For those fn is
    // not called at all, and whatever the caller set beforehand stands as the result.
    WithDriver(record, [&](auto& driver) {
        if constexpr (IsBenchDriver<std::decay_t<decltype(driver)>>)
            fn(driver);
    });
}

// The serial field starts at byte 261 of the sector for Cq7Mu and at 181 for the other bench
// drivers, so it covers bytes 261 to 277 or 181 to 197.
template <class Driver>
int SerialOffset()
{
    return std::is_same_v<Driver, Cq7Mu> ? 261 : 181;
}

// The serial as NUL-terminated text in its 17-byte field; the caller checked its layout.
template <class Driver>
void PutSerial(Driver& driver, const QString& serial)
{
    // The serial the bench gives is the logger's, in its recording as well.
    const QByteArray text = serial.toLatin1().left(kSerialBytes - 1);
    // Clearing the whole field first removes the tail of a longer old serial and leaves at least
    // one NUL after the text, which is cut to 16 characters above.
    const auto put = [&](auto& sector) {
        quint8* field = BytesOf(sector) + SerialOffset<Driver>();
        std::memset(field, 0, kSerialBytes);
        std::memcpy(field, text.constData(), size_t(text.size()));
    };
    put(driver.Quorv);
    if (driver.m_recorded)
        put(*driver.m_recorded);
}

// Returns a reference into the driver's sector, so callers can change the byte as well as read it.
// The offset is not checked against the sector's size.
template <class Driver>
quint8& SectorByte(Driver& driver, int offset)
{
    return BytesOf(driver.Quorv)[offset];
}

// Stress-test loggers keep recording between runs; they are told by description and label.
bool IsStressTest(const LoggerRecord& record, bool labelOnly)
{
    // With labelOnly the description is ignored: a label ending in "0000" is enough. Otherwise the
    // description must begin with "Stress" too.
    return (labelOnly || record.m_description.startsWith("Stress")) && record.m_label.endsWith("0000");
}

QString FamilyName(quint8 type)
{
    switch (type) {
    case DeviceTypeQ7Lcd:
        return "q7LcdSu";
    case DeviceTypeQ7LcdMu:
        return "q7LcdMu";
    case DeviceTypeQ7Mu:
        return "q7Mu";
    default:
        return QString();
    }
}

// Compares addresses, not contents: the record must be the element in the application's list
// itself, and a copy of it gives -1.
int RecordIndex(const CMainApp& app, const LoggerRecord& record)
{
    for (int i = 0; i < app.m_loggers.size(); ++i) {
        if (&app.m_loggers[i] == &record)
            return i;
    }
    return -1;
}

} // namespace

// Handles one document per call. The current state picks the table row, and the row's next state
// leads to the following document, from 250 through 300, 400, 500, 550 and 600 to 700. The search
// has no end check, so the method may be called only in one of the six listed states.
void CProduction::SaveDocument(LoggerRecord& record)
{
    struct Document
    {
        int state, next;
        quint32 bit;
        const char* status;
        const char* infix;
        const char* extension;
    };
    static const Document documents[] = {
        {250, 300, ProdBit::SaveQrv, "Save QRV", "", ".qrv"},
        {300, 400, ProdBit::SaveTxt, "Save TXT", "", ".txt"},
        {400, 500, ProdBit::SaveCsv, "Save CSV", "", ".csv"},
        {500, 550, ProdBit::SaveLoggerPdf, "Save Logger's PDF", "_logger", ".pdf"},
        {550, 600, ProdBit::SavePdf, "Save PDF", "", ".pdf"},
        {600, 700, ProdBit::SaveJpg, "Save JPG", "", ".jpg"}};
    const Document* document = documents;
    while (document->state != m_state)
        ++document;
    // Moving on before the checks lets a document that is switched off, or has no existing folder
    // to go to, be skipped without failing the run.
    m_state = document->next;
    if (!Enabled(document->bit) || m_settings->prodPath.isEmpty() || !QDir(m_settings->prodPath).exists())
        return;
    Show(tr(document->status));
    const BenchFamily family = FamilyOf(record.m_type, DeviceName());
    if (family == BenchFamily::None) {
        if (document->state == 250)
            qCDebug(lcProduction) << "ERROR FILE NOT SAVED: " << record.m_type << " Name: " << DeviceName();
        return;
    }
    // The exports take the selection: make sure it shows the bench's logger.
    const int index = RecordIndex(*m_app, record);
    // A selection that already includes the logger is kept as it is, even when it holds other
    // loggers.
    if (!m_app->m_selection.contains(index))
        m_app->m_selection = {index};
    MainWindow* window = m_app->m_parent;
    // Only the data file of a q7LcdMu logger gets the chamber suffix in its name, and only with
    // the calibration position option on.
    const bool chamber =
        document->state == 250 && family == BenchFamily::Q7LcdMu && Enabled(ProdBit::CalPosition) && window;
    const QString path =
        DocumentPath(document->infix, chamber ? window->ChamberSuffix() : QString(), document->extension);
    QString error;
    bool written = false;
    // A path the logger drives claim is refused before anything is written, and the refusal then
    // counts as a failed save.
    if (m_app->m_loggerDrives.Hold(path))
        error = LoggerDrives::Refusal();
    else
        written = WriteDocument(document->state, record, index, path, &error);
    // Both outcomes are audited; an empty reason stands for success.
    m_app->AuditFileWrite(path, written ? QString() : error);
    // A document that is not there stops the run before the configuration erases the logger.
    if (!written) {
        // The first failure is kept for the result. State 999 replaces the next state set above,
        // so the remaining documents are not attempted.
        if (m_saveError.isEmpty())
            m_saveError = QString("%1: ERROR (%2)").arg(document->status, error);
        m_state = 999;
    }
}

// Each state has its own writer, and the default branch serves state 600, the graph. A new row in
// SaveDocument's table needs a case here, or it would write a JPG.
bool CProduction::WriteDocument(int state, LoggerRecord& record, int index, const QString& path, QString* error)
{
    MainWindow* window = m_app->m_parent;
    switch (state) {
    case 250:
        return SaveDataFile(record, path, error);
    case 300:
    case 400:
        // TXT and CSV share this call and differ only in the extension of the path.
        return window->ExportSelectionText(path, false, error);
    case 500: {
        // The logger's own PDF, as the drive holds it.
        QByteArray bytes;
        // If the read fails, the write is not tried and error stays empty, which is why a text is
        // filled in below. A reason given by the write itself is kept.
        const bool written = Platform::ReadFileUncached(LoggerPdfPath(record.m_dataPath), &bytes)
            && WriteFileAtomic(path, bytes, error);
        if (!written && error->isEmpty())
            *error = tr("the logger's PDF cannot be read");
        return written;
    }
    case 550:
        return window->WriteTripReport(index, path, error);
    default:
        if (window->SaveGraphJpg(path))
            return true;
        *error = tr("the graph cannot be written");
        return false;
    }
}

// The result starts as true and changes only when the driver is asked to save. True therefore also
// covers a q7LcdMu logger without records, for which no file is made.
bool CProduction::SaveDataFile(LoggerRecord& record, const QString& path, QString* error)
{
    bool saved = true;
    const BenchFamily family = FamilyOf(record.m_type, DeviceName());
    WithBenchDriver(record, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        // A stress-test logger gets its clock read afresh and its start rebased before saving. The
        // record holds the logger's clock when it is passed to RebaseStart, and the returned time
        // then replaces it. The run's serial must be in the sectors before SaveLoggerFile, or the
        // file would carry the old one.
        if (IsStressTest(record, std::is_same_v<Driver, Cq7Mu>)) {
            driver.ReadCommandReply(driver.m_dataPath);
            record.m_pdfCreatedAt = driver.m_loggerClock;
            record.m_pdfCreatedAt = driver.RebaseStart(record);
            PutSerial(driver, m_runSerial);
        }
        // The count takes two bytes; joining them with OR tells zero from non-zero whatever their
        // order.
        const quint8* sector = BytesOf(driver.Quorv);
        // A q7LcdMu logger without records has nothing to keep.
        if (family == BenchFamily::Q7LcdMu && (sector[kRecordCountOffset] | sector[kRecordCountOffset + 1]) == 0)
            return;
        saved = driver.SaveLoggerFile(path);
        *error = driver.m_fileError;
    });
    return saved;
}

void CProduction::ReadSensor(LoggerRecord& record)
{
    // Without the sensor step the record's time is not refreshed here, so CheckClock works with
    // the time the record already has.
    if (!Enabled(ProdBit::ReadSensor)) {
        m_state = 710;
        return;
    }
    Show(tr("Read Sensor"));
    m_state = 710;
    QString failure;
    WithBenchDriver(record, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        constexpr bool lcd = std::is_same_v<Driver, Cq7Lcd>;
        driver.ReadCommandReply(driver.m_dataPath);
        m_sensorRead = true;
        m_temperature = driver.m_currentTemp;
        // The LCD driver's humidity is not read, so m_humidity keeps its earlier value and the
        // humidity check below is left out for it.
        if constexpr (!lcd)
            m_humidity = driver.m_currentHum;
        // CheckClock later compares this time with the wall clock. A stress-test record keeps the
        // time it already has, such as the rebased one from SaveDataFile.
        if (!IsStressTest(record, false))
            record.m_pdfCreatedAt = driver.m_loggerClock;
        const QString notConfigured = std::is_same_v<Driver, Cq7Mu> ? tr("\nThis logger is not configured !!!") : "";
        // The limits belong to the allowed range: with 20 and 30 set, 30.0 passes and 30.1 fails.
        // They are stored as text, and a text that is no number reads as 0. Humidity is looked at
        // only when the temperature passed and bit 2 of the status byte is set, so one failure at
        // most is reported.
        if (m_temperature < m_settings->prodTempMin.toDouble() || m_temperature > m_settings->prodTempMax.toDouble())
            failure = tr("Temperature ERROR = %1°C").arg(QString::number(m_temperature, 'g', -1)) + notConfigured;
        else if (!lcd && (SectorByte(driver, kStatusByte) & kHumidityChannel)
                 && (m_humidity < m_settings->prodHumMin.toDouble() || m_humidity > m_settings->prodHumMax.toDouble()))
            failure = tr("Humidity ERROR = %1%").arg(QString::number(m_humidity, 'g', -1)) + notConfigured;
    });
    // The failure state overrides the 710 set earlier, so a reading out of range ends the checks.
    if (!failure.isEmpty()) {
        m_state = 999;
        Warn(failure);
    }
}

// The logger clock against the wall clock of the zone the clocks are set in.
void CProduction::CheckClock(LoggerRecord& record)
{
    m_clockWrong = false;
    m_state = 720;
    if (!Enabled(ProdBit::CheckTime))
        return;
    const QTimeZone zone(m_settings->timeZone.toUtf8());
    const QDateTime now = NowInZone(m_settings->timeZone);
    // Both times are rebuilt from their date and time alone, without their zones, so the
    // difference is between the clock readings as shown. Milliseconds of the reference are dropped
    // to get whole seconds.
    const QDateTime reference(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    const QDateTime logger = record.m_pdfCreatedAt;
    const QDateTime loggerWall(logger.date(), logger.time());
    // Positive when the logger is behind: 10:00:00 on the logger against 10:00:45 gives 45. An
    // invalid time gives 0, which would look perfect, so validity is tested separately below.
    const qint64 x = logger.isValid() ? loggerWall.secsTo(reference) : 0;
    const QString when = logger.toString("dd/MM/yy hh:mm:ss");
    const QString text = logger.isValid() ? QString("%1, %2s").arg(when).arg(x) : QString("%1, ?s").arg(when);
    if (m_app->m_parent)
        m_app->m_parent->ShowProductionClock(text);
    if (!logger.isValid() || qAbs(x) >= kClockLimitSecs) {
        m_clockWrong = true;
        // Kept for the result of the run; it is set only when the clock is wrong.
        m_clockText = text;
        m_state = 999;
        Warn(tr("Logger's Date and Time=%1\nis wrong: %2sec.").arg(when, logger.isValid() ? QString::number(x) : "?"));
    }
}

void CProduction::CheckVersion(LoggerRecord& record)
{
    m_state = 760;
    if (!Enabled(ProdBit::CheckVersion))
        return;
    Show(tr("Check Version"));
    // A family the bench does not handle, or no window to ask, lets the run go on without a
    // version verdict.
    if (FamilyOf(record.m_type, DeviceName()) == BenchFamily::None || !m_app->m_parent
        || m_app->m_parent->IsFirmwareVersionExpected())
        return;
    Show(tr("Check Version: ERROR"));
    // The version is not marked wrong yet when an upgrade is allowed; UpgradeFirmware does that if
    // the upgrade fails.
    if (Enabled(ProdBit::UpgradeFirmware)) {
        m_state = 750;
    } else {
        m_versionWrong = true;
        m_state = 999;
    }
}

// An upgrade that did not take leaves the version wrong. The logger restarts during the
// upgrade and comes back as a new record: record is not used after the call.
void CProduction::UpgradeFirmware(const LoggerRecord& record)
{
    Show(tr("Upgrade Firmware"));
    // Set ahead of the call so that a successful upgrade goes straight on; this step does not
    // compare the version again.
    m_state = 760;
    if (!m_upgradeFirmware || !m_upgradeFirmware(record, m_settings->prodFirmwarePath)) {
        m_versionWrong = true;
        m_state = 999;
    }
}

void CProduction::LoadTemplate(LoggerRecord& record)
{
    // Going to 860 passes over the template, calibration and configuration states together.
    if (!Enabled(ProdBit::Configure)) {
        m_state = 860;
        return;
    }
    const quint8 type = CMainApp::GetFileDeviceType(m_settings->prodTemplate);
    // A template for another logger type must not reach the driver. The run goes idle here rather
    // than to 999, and the warning names the template's family, for example q7Mu when the logger
    // is a q7LcdMu.
    if (type != record.m_type) {
        m_state = 0;
        Warn(tr("Logger Type Error. Template=%1").arg(FamilyName(type)));
        return;
    }
    const BenchFamily family = FamilyOf(record.m_type, DeviceName(), true);
    if (family == BenchFamily::None)
        return; // stays until the logger is removed
    Show(tr("Load Template: ") + m_settings->prodTemplate);
    MainWindow* window = m_app->m_parent;
    const bool ownSerial = Enabled(ProdBit::SerialNumber) || Enabled(ProdBit::BarcodeReader);
    WithBenchDriver(record, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        driver.LoadTemplate(m_settings->prodTemplate);
        // The record must show the template's values before the description suffix and the
        // password below are taken from it.
        driver.FillRecord(record);
        if constexpr (std::is_same_v<Driver, Cq7LcdMu>) {
            if (Enabled(ProdBit::IncDescriptionNumber))
                driver.SetDescriptionSuffix(record, m_settings->prodDescriptionNumber);
        }
        window->SetConfPassword(record.m_password);
        // The type now follows byte 1 of the loaded sector.
        record.m_type = SectorByte(driver, 1);
        record.m_connected = 1;
        if (ownSerial) {
            PutSerial(driver, m_runSerial);
            window->SetConfSerial(m_runSerial);
        }
        // Filled a second time because the serial has changed the sector since. The label is set
        // afterwards so that this fill cannot replace it.
        driver.FillRecord(record);
        if (ownSerial)
            record.m_label = m_runSerial;
    });
    if (ownSerial && family == BenchFamily::Q7Lcd)
        window->UpdateGraph();
    // ConfigureLogger returns without changing the state as long as this flag is set.
    window->m_refreshPending = 1;
    m_state = 810;
}

void CProduction::RequestCalibration()
{
    m_state = 850;
    // The statement of accuracy takes precedence: with it on, no calibration is requested even if
    // that option is on too.
    if (!Enabled(ProdBit::GetCalibration) || Enabled(ProdBit::StatementOfAccuracy))
        return;
    Show(tr("Get Calibration adjustent settings from Server"));
    m_serverWait = 0;
    // The request goes out only over an existing connection. If it cannot be sent, the run goes
    // idle, since the logger must not be configured without the calibration that was asked for.
    if (m_server.Connected() && m_server.requestCalibration()) {
        m_state = 812;
        return;
    }
    Show(tr("ERROR: Calibration file not found..."));
    m_state = 0;
}

// An answer that does not come counts as no file, so the bench never hangs on the server.
void CProduction::WaitCalibration()
{
    BenchServer::Answer answer = m_server.calibrationAnswer();
    // Counts only while the answer is pending. The 600th pending call still waits and the 601st
    // gives up; at one call per 100 ms tick that is about a minute.
    if (answer == BenchServer::Answer::Pending && ++m_serverWait <= ServerWaitTicks)
        return;
    if (answer != BenchServer::Answer::Ready) {
        Show(tr("ERROR: Calibration file not found..."));
        m_state = 0;
        return;
    }
    Show(tr("Get Calibration Dates"));
    if (m_app->m_parent)
        m_app->m_parent->SetCalibration();
    // WaitDates uses the same counter, so it has to start from zero again. Dates are optional,
    // unlike the calibration: if they cannot be requested, the run continues at 850.
    m_serverWait = 0;
    m_state = m_server.requestDates() ? 814 : 850;
}

void CProduction::WaitDates()
{
    // Running out of time leads to the same state as an answer, so late dates delay the
    // configuration but do not stop it.
    if (m_server.datesPending() && ++m_serverWait <= ServerWaitTicks)
        return;
    m_state = 850;
}

void CProduction::ConfigureLogger(LoggerRecord& record)
{
    MainWindow* window = m_app->m_parent;
    // The Configure tab must show the template first; the window's next tick does that.
    if (window->m_refreshPending)
        return;
    // Set only after the wait above, so the same state is tried again on the next tick until the
    // window has refreshed.
    m_state = 860;
    const BenchFamily family = FamilyOf(record.m_type, DeviceName(), true);
    if (family == BenchFamily::None)
        return;
    Show(tr("Configure Logger"));
    WithBenchDriver(record, [&](auto& driver) {
        // ClearCalibration is compiled only for drivers other than Cq7Lcd; for that one the option
        // has no effect.
        if constexpr (!std::is_same_v<std::decay_t<decltype(driver)>, Cq7Lcd>) {
            if (Enabled(ProdBit::CleanCalibration))
                driver.ClearCalibration();
        }
        // OR sets bit 5 of byte 118 and leaves the other bits alone. This has to happen before the
        // window configures the logger below.
        if (Enabled(ProdBit::StatementOfAccuracy))
            SectorByte(driver, kStatementByte) |= kStatementBit;
    });
    window->ConfigureLogger(false);
    // The configuration ran nested event loops: the list may have changed under the record.
    m_writtenSector.clear();
    // The logger is looked up anew instead of using record. If it is gone, the stored sector stays
    // empty and Verify cannot pass.
    if (LoggerRecord* configured = RunRecord()) {
        WithBenchDriver(*configured, [&](auto& driver) {
            m_writtenSector = driver.m_raw.left(qsizetype(sizeof(driver.Quorv)));
        });
    }
}

void CProduction::Verify(LoggerRecord* record)
{
    // The run moves on to 930 whatever the comparison gives; the outcome is held only in
    // m_doubleCheckOk.
    m_state = 930;
    // The PDF the configuration staged is compared once, then goes.
    const std::unique_ptr<QTemporaryFile> staged =
        m_app->m_parent ? std::move(m_app->m_parent->m_stagedTemplate) : nullptr;
    // The name is usable only while staged lives. As staged was moved out of the window, it is
    // destroyed on return, even when the double check is off.
    const QString localPdf = staged ? staged->fileName() : QString();
    qCDebug(lcProduction) << (record ? record->m_dataPath : QString()) << " - " << localPdf;
    if (!Enabled(ProdBit::DoubleCheck) || !record || !IsQ7Type(record->m_type))
        return;
    Show(tr("Double Check..."));
    WithBenchDriver(*record, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        // The sector the drive held right after the configuration, read back after the wait.
        const bool reread = driver.ReadDriveFile(driver.m_dataPath);
        // An empty stored sector must fail: otherwise two empty byte arrays would compare as
        // equal.
        const bool c = reread && !m_writtenSector.isEmpty()
            && driver.m_raw.left(qsizetype(sizeof(driver.Quorv))) == m_writtenSector;
        const bool p = driver.ComparePdfFiles(record->m_dataPath, localPdf);
        const bool r = driver.CheckLoggerRTC();
        qCDebug(lcProduction) << "Compare_Quorv2QuorvMem:" << c << "ComparePdfFiles:" << p << "CheckLoggerRTC:" << r;
        // For Cq7Mu the PDF comparison is made and logged but does not decide: matching sector and
        // clock are enough. The other drivers need all three.
        m_doubleCheckOk = c && r && (std::is_same_v<Driver, Cq7Mu> || p);
    });
}

void CProduction::TurnOff(LoggerRecord* record)
{
    // Turning off is no condition for the run: a logger that has gone or is of no bench family
    // just moves it on.
    m_state = 940;
    if (!Enabled(ProdBit::TurnOff) || !record)
        return;
    Show(tr("Turn OFF Logger"));
    if (FamilyOf(record->m_type, DeviceName()) != BenchFamily::None)
        WithBenchDriver(*record, [&](auto& driver) { driver.SendTurnOff(*record); });
}

void CProduction::CheckRunHistory()
{
    // With the option off, m_historyOk is left as it was.
    if (!Enabled(ProdBit::CheckHistory)) {
        m_state = 1000;
        return;
    }
    Show(tr("Check History"));
    // Uses the label remembered by the run, so it works without the logger. An empty label gives
    // false and sends the run to 999.
    m_historyOk = CheckHistory(m_runLabel);
    m_state = m_historyOk ? 1000 : 999;
}
