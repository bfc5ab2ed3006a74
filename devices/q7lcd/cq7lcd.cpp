/*
 * Loads a logger's data file or a saved file into the sector Quorv and the bytes m_raw, and writes
 * configurations, commands, PDFs and saved files back out. FindDrive sets m_dataPath, FillRecord
 * copies it into the record, and the stop, turn-off and clock commands go to the path in that
 * record. FillRecord has to run before DecodeData, which picks the sample format by the record's
 * device name; Reassess in turn needs the decoded series.
 */
#include "cq7lcd.h"

#include "q7lcddecode.h"
#include "q7lcdfiles.h"

#include "app/commandfile.h"
#include "devices/drivecommon.h"
#include "devices/plausibility.h"
#include "devices/savedfiledriver.h"
#include "devices/reassess.h"
#include "platform/drivefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>

namespace {

const QList<DriveLabel> kDriveLabels = {
    {"q7Lcd", "*.qrv", ".QRV"},  {"vs4Lcd", "*.jrv", ".JRV"}, {"Vs4Lcd", "*.jrv", ".JRV"},
    {"Vs4LcdSu", "*.jrv", ".JRV"}, {"Pelora", "*.qrv", ".QRV"},
};

struct ByteSpan
{
    size_t from;
    size_t count;
};

// What the read-back must find unchanged: identity, modes, interval, delays, start and stop
// moments and counts; the alarm levels and delays; the calibration coefficients; the model,
// serial, description and password. The logger rewrites its statistics and status bits, so
// those are left out.
constexpr ByteSpan kVerifiedSpans[] = {
    {0, 70},
    {offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, alarm), offsetof(AlarmChannel, alarmCount)
         - offsetof(AlarmChannel, alarm)},
    {offsetof(Q7LcdConfig, calibCoef), sizeof(CalibCoefficients)},
    {offsetof(Q7LcdConfig, deviceName), offsetof(Q7LcdConfig, configuredBy) - offsetof(Q7LcdConfig, deviceName)},
};

} // namespace

Cq7Lcd::Cq7Lcd(QObject* parent, const AppSettings& settings)
    : QObject(parent)
    , m_settings(settings)
{
}

const AppSettings& Cq7Lcd::Settings() const { return m_settings; }

QStringList Cq7Lcd::LoggerDriveRoots() { return FindLoggerDrives(kDriveLabels); }

bool Cq7Lcd::FindDrive()
{
    // Matches come sorted by name without regard to case, and the first one wins. value(0) gives
    // an empty path when there is none, and m_dataPath then keeps its former value.
    const QString path = FindLoggerDataFiles(kDriveLabels, QDir::Name | QDir::IgnoreCase).value(0);
    if (path.isEmpty())
        return false;
    m_dataPath = path;
    return true;
}

bool Cq7Lcd::ReadDriveFile(QString path)
{
    QByteArray bytes;
    RecordingFit fit;
    // A file that cannot be a recording of the family changes nothing.
    if (!ReadLoggerFile(*this, path, &bytes, &fit))
        return false;
    m_raw = bytes;
    m_countBeforeTrailer = -1;
    Quorv = LayoutFrom<LoggerConfig>(m_raw);
    // The count is made usable and the window cleared before the m_full fields are filled, so they
    // describe the whole recording and not a window of it.
    const quint16 written = KeepUsableCount(Quorv, fit);
    Quorv.ClearWindow();
    m_readTime = QDateTime::currentDateTime();
    m_fullCount = Quorv.recordCount;
    m_fullStart = Quorv.firstSampleTime.Get();
    m_fullEnd = Quorv.endTime.Get();
    KeepRecordingAsRead(*this, written);
    return true;
}

bool Cq7Lcd::WriteConfig(QString path)
{
    QByteArray bytes = LayoutBytes(Quorv);
    // The sector is shorter than a data file; the rest is filled with 0xFF, the value of erased
    // memory.
    bytes.append(LoggerConfig::DataFileSize - bytes.size(), char(0xFF));
    return Platform::WriteFileStaged("temp.qrv", path, bytes);
}

void Cq7Lcd::SnapshotConfig()
{
    // The copy comes first: m_snapshot keeps the configured start hour, while Quorv goes on with
    // hour byte 0 until it is set or read again.
    m_snapshot = Quorv;
    Quorv.startTime.bytes[DeviceTimeField::HourByte] = 0;
}

// The result speaks for the logger only if SnapshotConfig ran before the write and Quorv has been
// read back since; the first span that differs makes it false.
bool Cq7Lcd::Compare_Quorv2QuorvMem() const
{
    return std::all_of(std::begin(kVerifiedSpans), std::end(kVerifiedSpans),
                       [this](const ByteSpan& span) { return SameBytes(Quorv, m_snapshot, span.from, span.count); });
}

bool Cq7Lcd::ComparePdfFiles(QString dataPath, QString localPdf) const
{
    return ComparePdfWithDrive(dataPath, localPdf);
}

bool Cq7Lcd::CheckLoggerRTC()
{
    const bool read = ReadCommandReply(m_dataPath);
    return read && ClockWithinTolerance(m_loggerClock, QDateTime::currentDateTimeUtc(), Settings().timeZone);
}

bool Cq7Lcd::ReadCommandReply(QString dataPath)
{
    return ReadCommandReplyInto(*this, dataPath, Settings().modeCelsius);
}

bool Cq7Lcd::SendCommand(const LoggerRecord& record, const QString& line)
{
    return WriteCommandFile(record.m_dataPath, line);
}

bool Cq7Lcd::SendSetClock(const LoggerRecord& record)
{
    return SendCommand(record, SetClockCommand(NowInZone(Settings().timeZone)));
}

bool Cq7Lcd::SendStop(const LoggerRecord& record) { return SendCommand(record, ".2000\r\n"); }

bool Cq7Lcd::SendTurnOff(const LoggerRecord& record) { return SendCommand(record, ".04\r\n"); }

bool Cq7Lcd::CopyPdf(QString localPdf, QString dataPath) { return CopyPdfToDrive(localPdf, dataPath); }

// The production bench's stand-in for CopyPdf where the drive must stay untouched.
bool Cq7Lcd::CopyPdfNoOp(QString localPdf, QString dataPath)
{
    Q_UNUSED(localPdf);
    Q_UNUSED(dataPath);
    return true;
}

void Cq7Lcd::SetPdfFile(QString localPdf)
{
    const QFileInfo info(localPdf);
    m_pdfSize = info.exists() ? quint32(info.size()) : 0;
    m_pdfPath = localPdf;
}

QDateTime Cq7Lcd::ReadPdfDate(QString dataPath) const
{
    return ReadPdfCreatedAt(LoggerPdfPath(dataPath), tr("File Created at:"));
}

void Cq7Lcd::ClearCalibration()
{
    SetBit(Quorv.intTemp.alarmEnable, 6, false);
    // 0x4F keeps bits 0 to 3 and 6 and clears 4, 5 and 7: 0xF3 becomes 0x43.
    Quorv.intTemp.alarmStatus &= 0x4F;
    for (F32LE& coefficient : Quorv.calibCoef)
        coefficient = 0.0f;
}

QDateTime Cq7Lcd::RebaseStart(LoggerRecord& record)
{
    // Widened to 64 bits before multiplying. With 100 samples every 600 s the duration is 60,000
    // s, so the recording is made to start 16 h 40 min ago and to end now.
    const qint64 duration = qint64(record.m_sampleCount) * record.m_interval;
    Quorv.firstSampleTime.Set(QDateTime::currentDateTime().addSecs(-duration));
    KeepInRecording(*this, &LoggerConfig::firstSampleTime);
    record.m_start = Quorv.firstSampleTime.Get();
    return record.m_start.addSecs(duration);
}

qint32 Cq7Lcd::CountSamples() { return CountFromSamples(*this); }

void Cq7Lcd::FillRecord(LoggerRecord& record) { FillQ7LcdRecord(Quorv, m_dataPath, record); }

void Cq7Lcd::DecodeData(LoggerRecord& record, bool fromStart)
{
    DecodeQ7LcdData(Quorv, m_raw, fromStart, Settings(), record);
}

void Cq7Lcd::Reassess(LoggerRecord& record) { Reassess(Quorv, record); }

void Cq7Lcd::Reassess(LoggerConfig& sector, const LoggerRecord& record) const
{
    // The series is in the display unit chosen when it was decoded, so modeCelsius must not have
    // changed since. A record without series yields an empty list here.
    ReassessChannel(sector.intTemp, record.m_values.value(LoggerRecord::ChannelA), Settings().modeCelsius);
}

QString Cq7Lcd::MaxDurationText(quint32 interval, qint32 wordsPerRecord) const
{
    // Computed in 64 bits: 60,000 words at 86,400 s make 5,184,000,000 s, beyond 32 bits. Two
    // words per record halve the time, and qMax keeps a count of 0 from dividing by zero.
    const qint64 seconds = qint64(Quorv.capacity) * interval / qMax(1, wordsPerRecord);
    return DurationMaxText(seconds);
}

// The manual range when it is on, the configured range of a recording without samples, else the
// recorded extremes.
void Cq7Lcd::GraphAxisRange()
{
    SetTemperatureAxis(*this, Quorv.intTemp, Quorv.recordCount == 0, Settings().modeCelsius);
}

bool Cq7Lcd::ReadSavedFile(QString path, bool whole)
{
    QByteArray bytes;
    quint16 written = 0;
    Q7LcdSavedFile saved;
    // Returns a pointer into saved, or null for a file that does not parse. saved must therefore
    // outlive the ReadSavedRecording call, and TakeSavedFile then uses that same object.
    const auto parse = [&](const QByteArray& readable) {
        return ParseQ7LcdSavedFile(readable, whole, &saved) ? &saved.sector : nullptr;
    };
    if (!ReadSavedRecording<LoggerConfig>(*this, path, LoggerConfig::SampleOffset, 2, parse, &bytes, &written))
        return false;
    TakeSavedFile(*this, saved, bytes, written);
    return true;
}

bool Cq7Lcd::SaveLoggerFile(QString path) { return SaveLoggerFile(path, SavedSector(*this)); }

bool Cq7Lcd::SaveLoggerFile(QString path, const LoggerConfig& recording)
{
    m_savedPath = path;
    // The file keeps the whole recording and the window both.
    const LoggerConfig sector = WholeRecordingSector(*this, recording);
    const QByteArray file = BuildQ7LcdSavedFile(sector, m_raw, m_readTime, m_graphNote);
    const qsizetype head = LoggerConfig::SampleOffset;
    return WriteSavedFile(*this, path, EndAtHeldSamples(*this, sector, file, head, head, 2, m_raw.left(head)));
}

// Only the template's configuration is taken: the recording and its file stay the logger's.
void Cq7Lcd::LoadTemplate(QString path)
{
    Q7LcdSavedFile saved;
    if (ReadTemplateFile(path, ParseQ7LcdSavedFile, &saved))
        Quorv = MergeQ7LcdTemplate(Quorv, saved.sector);
}

void Cq7Lcd::NewConfig()
{
    Quorv = NewQ7LcdConfig(Settings(), tr("New file..."));
    // Otherwise the last recording would still count as the new configuration's own; m_raw and the
    // paths stay as they are.
    m_recorded.reset();
}
