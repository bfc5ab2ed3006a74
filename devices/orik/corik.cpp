#include "corik.h"

#include "orikdecode.h"
#include "orikfiles.h"

#include "app/appsettings.h"
#include "devices/drivecommon.h"
#include "devices/plausibility.h"
#include "devices/reassess.h"
#include "devices/savedfiledriver.h"
#include "platform/drivefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QList<DriveLabel> kDriveLabels = {
    {"oRik", "*.qrv", ".QRV"},
    {"uDek", "*.qrv", ".QRV"},
};

// The command file in the drive's "SYSTEM" folder beside the data file.
QString SystemCommandPath(const QString& dataPath)
{
    return dataPath.left(dataPath.lastIndexOf('/')) + QStringLiteral("/SYSTEM/CMD.TXT");
}

} // namespace

CoRik::CoRik(QObject* parent, const AppSettings& settings)
    : QObject(parent)
    , m_settings(settings)
{
}

const AppSettings& CoRik::Settings() const { return m_settings; }

// The manual range when it is on, the configured range of a recording without samples, else the
// recorded extremes.
void CoRik::GraphAxisRange()
{
    SetTemperatureAxis(*this, Quorv.intTemp, Quorv.recordCount == 0, Settings().modeCelsius);
}

QStringList CoRik::LoggerDriveRoots() { return FindLoggerDrives(kDriveLabels); }

// Each drive's root listed in the file system's own order.
bool CoRik::FindDrive()
{
    const QString path = FindLoggerDataFiles(kDriveLabels, QDir::Unsorted).value(0);
    if (path.isEmpty())
        return false;
    m_dataPath = path;
    return true;
}

bool CoRik::ReadDriveFile(QString path)
{
    QByteArray bytes;
    RecordingFit fit;
    // A file that cannot be a recording of the family changes nothing. The box logger's drive
    // is read through the cache.
    if (!ReadLoggerFile(*this, path, &bytes, &fit, false))
        return false;
    m_raw = bytes;
    m_countBeforeTrailer = -1;
    Quorv = LayoutFrom<LoggerConfig>(m_raw);
    const quint16 written = KeepUsableCount(Quorv, fit);
    // A logger still recording has recorded up to now.
    if (TestBit(Quorv.status[0], ORikBit::Recording))
        Quorv.endTime.Set(QDateTime::currentDateTime());
    Quorv.ClearWindow();
    m_readTime = QDateTime::currentDateTime();
    m_fullCount = Quorv.recordCount;
    m_fullStart = Quorv.firstSampleTime.Get();
    m_fullEnd = Quorv.endTime.Get();
    KeepRecordingAsRead(*this, written);
    return true;
}

// The sector, then erased bytes up to the first sample: the logger's memory is cleared.
bool CoRik::WriteConfig(QString path)
{
    QByteArray bytes = LayoutBytes(Quorv);
    bytes.append(LoggerConfig::SampleOffset - bytes.size(), char(0xFF));
    return Platform::WriteFileStaged("temp.qrv", path, bytes);
}

bool CoRik::CopyPdf(QString localPdf, QString dataPath) { return CopyPdfToDrive(localPdf, dataPath); }

quint32 CoRik::SetPdfFile(QString localPdf)
{
    const QFileInfo info(localPdf);
    m_pdfSize = info.exists() ? quint32(info.size()) : 0;
    m_pdfPath = localPdf;
    return m_pdfSize;
}

// The file holds "CMD.TXT" and the command, staged in the home folder like every drive write.
bool CoRik::WriteCommandFile(QString commandPath, QString text)
{
    m_commandError.clear();
    if (Platform::WriteFileStaged("temp.cmd", commandPath, QByteArrayLiteral("CMD.TXT") + text.toLatin1()))
        return true;
    const QString folder = QFileInfo(commandPath).absolutePath();
    m_commandError = QFileInfo(folder).isDir()
        ? tr("the command file %1 could not be written").arg(QDir::toNativeSeparators(commandPath))
        : tr("the logger's drive has no folder %1").arg(QDir::toNativeSeparators(folder));
    return false;
}

bool CoRik::SendCommand(const LoggerRecord& record, QString text)
{
    return WriteCommandFile(SystemCommandPath(record.m_dataPath), text);
}

// The box logger keeps the computer's local time, not the zone of the settings.
bool CoRik::SendSetClock(const LoggerRecord& record)
{
    return SendCommand(record, SetClockCommand(QDateTime::currentDateTime()));
}

// The internal probe's coefficients and the flag that they apply.
void CoRik::ClearCalibration()
{
    SetBit(Quorv.intTemp.alarmEnable, CalibFlag::EnableCountBit2, false);
    Quorv.intTemp.alarmStatus &= 0x4F;
    for (F32LE& coefficient : Quorv.calibCoef)
        coefficient = 0.0f;
}

qint32 CoRik::CountSamples() { return CountFromSamples(*this); }

void CoRik::FillRecord(LoggerRecord& record) { FillORikRecord(Quorv, m_dataPath, record); }

void CoRik::DecodeData(LoggerRecord& record, bool fromStart)
{
    DecodeORikData(Quorv, m_raw, fromStart, Settings(), record);
}

// The internal probe's block has the q7Lcd layout, so its reassessment is the q7Lcd one.
void CoRik::Reassess(LoggerRecord& record) { Reassess(Quorv, record); }

void CoRik::Reassess(LoggerConfig& sector, const LoggerRecord& record) const
{
    ReassessChannel(sector.intTemp, record.m_values.value(LoggerRecord::ChannelA), Settings().modeCelsius);
}

bool CoRik::ReadSavedFile(QString path, bool asStored)
{
    QByteArray bytes;
    quint16 written = 0;
    ORikSavedFile saved;
    const auto parse = [&](const QByteArray& readable) {
        return ParseORikSavedFile(readable, asStored, &saved) ? &saved.sector : nullptr;
    };
    if (!ReadSavedRecording<LoggerConfig>(*this, path, LoggerConfig::SampleOffset, LoggerConfig::RecordSize, parse,
                                          &bytes, &written))
        return false;
    TakeSavedFile(*this, saved, bytes, written);
    return true;
}

// The data path stays the logger's: a configuration after a save must reach the drive, not the
// saved file.
bool CoRik::SaveLoggerFile(QString path) { return SaveLoggerFile(path, SavedSector(*this)); }

bool CoRik::SaveLoggerFile(QString path, const LoggerConfig& recording)
{
    m_savedPath = path;
    const LoggerConfig sector = WholeRecordingSector(*this, recording);
    const QByteArray file = BuildORikSavedFile(sector, m_raw, m_readTime, m_graphNote);
    const qsizetype head = LoggerConfig::SampleOffset;
    return WriteSavedFile(*this, path,
                          EndAtHeldSamples(*this, sector, file, head, head, LoggerConfig::RecordSize, m_raw.left(head)));
}

// Only the template's configuration is taken: the recording and its file stay the logger's.
bool CoRik::LoadTemplate(QString path)
{
    ORikSavedFile saved;
    if (!ReadTemplateFile(path, ParseORikSavedFile, &saved))
        return false;
    Quorv = MergeORikTemplate(Quorv, saved.sector);
    return true;
}

void CoRik::NewConfig()
{
    Quorv = NewORikConfig(Settings(), tr("New oRik file..."));
    m_recorded.reset();
}
