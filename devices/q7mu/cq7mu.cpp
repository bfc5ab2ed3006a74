/*
 * Drives one family of USB loggers: finds the drive, reads its data file, sends commands and
 * configurations, and loads and saves recordings on the computer. Most methods share two members:
 * m_raw, the file's bytes, and Quorv, the configuration sector taken from them and then corrected
 * or edited. ReadDriveFile or ReadSavedFile has to fill them before DecodeData turns them into a
 * LoggerRecord. Layout, decoding and file formats are left to free functions, which get the
 * sector, the bytes or the driver itself.
 */
#include "cq7mu.h"

#include "q7mudecode.h"
#include "q7mufiles.h"

#include "app/commandfile.h"
#include "devices/drivecommon.h"
#include "devices/plausibility.h"
#include "devices/reportgraph.h"
#include "devices/savedfiledriver.h"
#include "platform/drivefile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// The search for drives and the search for data files both go through this table, so a label added
// here is covered by both.
const QList<DriveLabel> kDriveLabels = {
    {"q7Mu", "*.qrv", ".QRV"},     {"vs4Mu", "*.jrv", ".JRV"}, {"Vs4Mu", "*.jrv", ".JRV"},
    {"PeloraMu", "*.qrv", ".QRV"}, {"q7HT", "*.qrv", ".QRV"},  {"vs4HT", "*.jrv", ".JRV"},
    {"Vs4HT", "*.jrv", ".JRV"},    {"PeloraHT", "*.qrv", ".QRV"},
};

} // namespace

Cq7Mu::Cq7Mu(QObject* parent, const AppSettings& settings)
    : QObject(parent)
    , m_settings(settings)
{
}

const AppSettings& Cq7Mu::Settings() const { return m_settings; }

QStringList Cq7Mu::LoggerDriveRoots() { return FindLoggerDrives(kDriveLabels); }

bool Cq7Mu::FindDrive()
{
    // With several loggers connected the first path by name, ignoring case, is taken; value(0)
    // gives an empty path when there is none, and m_dataPath then keeps its former value.
    const QString path = FindLoggerDataFiles(kDriveLabels, QDir::Name | QDir::IgnoreCase).value(0);
    if (path.isEmpty())
        return false;
    m_dataPath = path;
    return true;
}

bool Cq7Mu::ReadDriveFile(QString path)
{
    QByteArray bytes;
    RecordingFit fit;
    // A file that cannot be a recording of the family changes nothing.
    if (!ReadLoggerFile(*this, path, &bytes, &fit))
        return false;
    m_raw = bytes;
    m_countBeforeTrailer = -1;
    // The corrections that follow are made to Quorv alone. m_raw keeps the sector as the drive
    // holds it, which Compare_Quorv2QuorvMem relies on.
    Quorv = LayoutFrom<LoggerConfig>(m_raw);
    const quint16 written = KeepUsableCount(Quorv, fit);
    KeepWholeRecords(Quorv);
    ComputeLastRecordTime(Quorv);
    RenameOldSerial(Quorv);
    Quorv.ClearWindow();
    m_readTime = QDateTime::currentDateTime();
    ComputeBatteryLevel(Quorv);
    // Taken after the corrections and with the window cleared, so these three describe the whole
    // recording and not a part of it.
    m_fullCount = Quorv.recordCount;
    m_fullStart = Quorv.firstSampleTime.Get();
    m_fullEnd = Quorv.endTime.Get();
    KeepRecordingAsRead(*this, written);
    return true;
}

bool Cq7Mu::WriteConfig(QString path)
{
    QByteArray bytes = LayoutBytes(Quorv);
    // The file carries no samples: everything after the sector, up to the data file's full size,
    // is written as 0xFF.
    bytes.append(Quorv.DataFileSize() - bytes.size(), char(0xFF));
    return Platform::WriteFileStaged("temp.qrv", path, bytes);
}

// Call this after the last change to the configuration. Reading the drive again replaces Quorv but
// leaves this copy, so what came back can be compared with what was set.
void Cq7Mu::SnapshotConfig() { m_snapshot = Quorv; }

// The whole sector as the drive now holds it, before the reading's own corrections.
bool Cq7Mu::Compare_Quorv2QuorvMem() const
{
    return m_raw.size() >= LoggerConfig::Size && m_raw.left(LoggerConfig::Size) == LayoutBytes(m_snapshot);
}

bool Cq7Mu::ComparePdfFiles(QString dataPath, QString localPdf) const
{
    return ComparePdfWithDrive(dataPath, localPdf);
}

bool Cq7Mu::CheckLoggerRTC()
{
    const bool read = ReadCommandReply(m_dataPath);
    // A failed read ends the check here, so a clock value left from an earlier reply is not
    // judged.
    return read && ClockWithinTolerance(m_loggerClock, QDateTime::currentDateTimeUtc(), Settings().timeZone);
}

bool Cq7Mu::ReadCommandReply(QString dataPath)
{
    CommandReply reply;
    if (!ReadCommandReplyInto(*this, dataPath, Settings().modeCelsius, &reply))
        return false;
    // A reply without humidity still counts as read; the humidity shown before then stays.
    if (reply.recognised && reply.hasHumidity) {
        m_currentHum = reply.humidity;
        m_currentHumText = reply.humidityText;
    }
    return true;
}

bool Cq7Mu::SendCommand(const LoggerRecord& record, const QString& line)
{
    // The path comes from the record, not from m_dataPath, so the command goes to the logger that
    // the record describes.
    return WriteCommandFile(record.m_dataPath, line);
}

bool Cq7Mu::SendSetClock(const LoggerRecord& record)
{
    return SendCommand(record, SetClockCommand(NowInZone(Settings().timeZone)));
}

bool Cq7Mu::SendStop(const LoggerRecord& record) { return SendCommand(record, ".2000\r\n"); }

bool Cq7Mu::SendTurnOff(const LoggerRecord& record) { return SendCommand(record, ".04\r\n"); }

bool Cq7Mu::CopyPdf(QString localPdf, QString dataPath) { return CopyPdfToDrive(localPdf, dataPath); }

void Cq7Mu::SetPdfFile(QString localPdf)
{
    const QFileInfo info(localPdf);
    // A missing file gives size 0, though its path is still kept below.
    m_pdfSize = info.exists() ? quint32(info.size()) : 0;
    m_pdfPath = localPdf;
}

QDateTime Cq7Mu::ReadPdfDate(QString dataPath) const
{
    return ReadPdfCreatedAt(LoggerPdfPath(dataPath), PdfLabel(QT_TR_NOOP("File Created at:")));
}

void Cq7Mu::ClearCalibration()
{
    SetBit(Quorv.intTemp.alarmEnable, 6, false);
    // The mask clears bits 4, 5 and 7 and keeps bits 0 to 3 and 6: 0xF3 becomes 0x43.
    Quorv.intTemp.alarmStatus &= 0x4F;
    SetBit(Quorv.intHum.alarmStatus, Q7MuBit::Calibrated, false);
    for (F32LE& coefficient : Quorv.calibCoef)
        coefficient = 0.0f;
}

QDateTime Cq7Mu::RebaseStart(LoggerRecord& record)
{
    const qint64 duration = qint64(record.m_sampleCount) * record.m_interval;
    const QDateTime reference(QDate(2020, 1, 1), QTime(0, 0));
    // Must come before record.m_start is overwritten below. With 100 samples at 300 s the duration
    // is 30000 s; a start of 2 January 2020 00:00 gives 86400 - 30000 = 56400.
    m_productionOffset = qint32(reference.secsTo(record.m_start) - duration);
    Quorv.firstSampleTime.Set(QDateTime::currentDateTime().addSecs(-duration));
    KeepInRecording(*this, &LoggerConfig::firstSampleTime);
    // Read back from the sector, so that the record and the sector agree on the start as stored.
    record.m_start = Quorv.firstSampleTime.Get();
    m_loggerClock = record.m_start;
    return record.m_start.addSecs(duration);
}

qint32 Cq7Mu::CountSamples() { return CountFromSamples(*this); }

void Cq7Mu::FillRecord(LoggerRecord& record) { FillQ7MuRecord(Quorv, m_dataPath, record); }

void Cq7Mu::DecodeData(LoggerRecord& record, bool fromStart)
{
    m_f0Total = DecodeQ7MuData(Quorv, m_raw, fromStart, Settings(), record);
    if (m_reassessNeeded) {
        // ReadSavedFile sets the flag and the first decoding uses it up; later decodings of the
        // same file do not reassess again.
        m_reassessNeeded = false;
        Reassess(record);
    }
}

void Cq7Mu::Reassess(LoggerRecord& record) { Reassess(Quorv, record); }

void Cq7Mu::Reassess(LoggerConfig& sector, const LoggerRecord& record) const
{
    ReassessQ7Mu(sector, record, Settings().modeCelsius);
}

QString Cq7Mu::MaxDurationText(quint32 interval, qint32 wordsPerRecord) const
{
    // Capacity counts words, not records: 1000 words at 60 s with 2 words per record last 30000 s.
    // The 64-bit product cannot overflow, and qMax prevents a division by zero.
    const qint64 seconds = qint64(interval) * Quorv.capacity / qMax(1, wordsPerRecord);
    return DurationMaxText(seconds);
}

QString Cq7Mu::SensorText() const { return Q7MuSensorText(Quorv); }

// The configured range of a channel without samples or readings, or of a logger set to scale its
// graphs to the sensor; else the manual range when it is on; else the recorded extremes.
// Temperature lets the manual range go first; humidity keeps its own scale.
void Cq7Mu::GraphAxisRange(int channel, bool readings)
{
    const bool sensorRange = Quorv.recordCount == 0 || !readings || TestBit(Quorv.status[1], Q7MuBit::SensorRangeAxis);
    if (channel == 0) {
        SetTemperatureAxis(*this, Quorv.intTemp, sensorRange, Settings().modeCelsius);
        return;
    }
    const AlarmChannel& humidity = Quorv.intHum;
    // Rounds rather than truncates: 0.29 * 100 is slightly below 29 in floating point and would
    // otherwise become 28.
    const auto hundredths = [](double value) { return qint32(std::lround(value * 100.0)); };
    const ReportGraph::GraphAxis axis = sensorRange
        ? ReportGraph::RangeAxis(humidity.rangeLow, humidity.rangeHigh, ReportGraph::SecondSteps)
        : m_pdfManualRange2 ? ReportGraph::SecondAxis(hundredths(m_pdfRangeMin2), hundredths(m_pdfRangeMax2),
                                                       humidity.rangeLow, humidity.rangeHigh, false)
                            : ReportGraph::SecondAxis(humidity.minValue, humidity.maxValue, humidity.rangeLow,
                                                      humidity.rangeHigh, false);
    m_axisMin = axis.low;
    m_axisMax = axis.high;
    m_axisStep = axis.step;
}

bool Cq7Mu::ReadSavedFile(QString path, bool whole)
{
    QByteArray bytes;
    quint16 written = 0;
    Q7MuSavedFile saved;
    const auto parse = [&](const QByteArray& readable) {
        // The pointer leads into the local saved, which therefore has to outlive the call below;
        // null reports a file the parser refused.
        return ParseQ7MuSavedFile(readable, whole, &saved) ? &saved.sector : nullptr;
    };
    if (!ReadSavedRecording<LoggerConfig>(*this, path, LoggerConfig::SampleOffset, 2, parse, &bytes, &written))
        return false;
    TakeSavedFile(*this, saved, bytes, written);
    m_reassessNeeded = saved.reassessNeeded;
    return true;
}

bool Cq7Mu::SaveLoggerFile(QString path) { return SaveLoggerFile(path, SavedSector(*this)); }

bool Cq7Mu::SaveLoggerFile(QString path, const LoggerConfig& recording)
{
    m_savedPath = path;
    const LoggerConfig sector = WholeRecordingSector(*this, recording);
    // The samples come from m_raw, so the sector passed in must belong to the recording now
    // loaded.
    const QByteArray file = BuildQ7MuSavedFile(sector, m_raw, m_readTime, m_graphNote);
    const qsizetype head = LoggerConfig::SampleOffset;
    return WriteSavedFile(*this, path, EndAtHeldSamples(*this, sector, file, head, head, 2, m_raw.left(head)));
}

// Only the template's configuration is taken: the recording and its file stay the logger's.
void Cq7Mu::LoadTemplate(QString path)
{
    Q7MuSavedFile saved;
    // The logger's sector goes first and the template's second; a template that cannot be read
    // leaves Quorv as it was.
    if (ReadTemplateFile(path, ParseQ7MuSavedFile, &saved))
        Quorv = MergeQ7MuTemplate(Quorv, saved.sector);
}

void Cq7Mu::NewConfig(const QString& model)
{
    Quorv = NewQ7MuConfig(model, Settings(), tr("New file..."));
    // Emptied along with the sector change, so nothing held there for the previous sector is
    // applied to the new one.
    m_recorded.reset();
}
