#include "cq7lcdmu.h"

#include "app/appsettings.h"
#include "app/commandfile.h"
#include "app/logcategories.h"
#include "app/noreadingmark.h"
#include "devices/drivecommon.h"
#include "devices/plausibility.h"
#include "devices/reassess.h"
#include "devices/savedfiledriver.h"
#include "platform/drivefile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

using namespace Q7LcdMuBit;

// A calibration whose constant term is this large is no calibration of this logger.
constexpr float kImplausibleOffset = 100.0f;

const QList<DriveLabel> kDriveLabels = {
    {"q7LcdMu", "*.qrv", ".QRV"},
    {"brekTx", "*.qrv", ".QRV"},
    {"vs4LcdMu", "*.jrv", ".JRV"},
    {"Pelora-R", "*.qrv", ".QRV"},
};

struct ByteSpan
{
    size_t from;
    size_t count;
};

constexpr size_t kIntTemp = offsetof(Q7LcdMuConfig, intTemp);
constexpr size_t kIntHum = offsetof(Q7LcdMuConfig, intHum);
constexpr size_t kIntLight = offsetof(Q7LcdMuConfig, intLight);

// What the read-back must find unchanged: the first 512 bytes but the sensor byte, and beyond
// them what the logger works from: the humidity levels, delays, enable bits and coefficients,
// the light scale and the second page's PDF positions.
constexpr ByteSpan kVerifiedSpans[] = {
    {0, kIntTemp},
    {kIntTemp + 1, 512 - kIntTemp - 1},
    {kIntHum + offsetof(AlarmChannel, alarm), offsetof(AlarmChannel, alarmCount) - offsetof(AlarmChannel, alarm)},
    {kIntHum + offsetof(AlarmChannel, alarmEnable), 1},
    {offsetof(Q7LcdMuConfig, humCalibCoef), sizeof(CalibCoefficients)},
    {kIntLight + offsetof(AlarmChannel, rangeLow), 4},
    {offsetof(Q7LcdMuConfig, pdf2), sizeof(PdfFieldBlock)},
};

bool IsBrekTWithSpace(const QString& name)
{
    return name == QLatin1String("brek TE") || name == QLatin1String("brek T1");
}

// The humidity axis of ten steps around the recorded extremes taken outward to whole percent:
// a span above 50 as it is, a smaller one centred on a step of 1 to 5.
PdfValueAxis HumidityAxis(double lowPercent, double highPercent)
{
    const auto low = qint32(std::floor(lowPercent));
    const auto high = qint32(std::ceil(highPercent));
    const qint32 span = high - low;
    if (span > 50)
        return {low, high, span / 10};
    const qint32 step = span > 40 ? 5 : span >= 31 ? 4 : span >= 21 ? 3 : span >= 11 ? 2 : 1;
    qint32 centre = (low + high) / 2;
    centre -= centre % step;
    return {centre - 5 * step, centre + 5 * step, step};
}

} // namespace

Cq7LcdMu::Cq7LcdMu(QObject* parent, const AppSettings& settings)
    : QObject(parent)
    , m_settings(settings)
{
}

const AppSettings& Cq7LcdMu::Settings() const { return m_settings; }

QStringList Cq7LcdMu::LoggerDriveRoots() { return FindLoggerDrives(kDriveLabels); }

bool Cq7LcdMu::FindDrive()
{
    const QString path = FindLoggerDataFiles(kDriveLabels, QDir::Name | QDir::IgnoreCase).value(0);
    if (path.isEmpty())
        return false;
    m_dataPath = path;
    return true;
}

bool Cq7LcdMu::ReadDriveFile(QString path)
{
    QByteArray bytes;
    RecordingFit fit;
    m_fileError.clear();
    // A file that cannot be a recording of the family changes nothing. A ring start the sector
    // cannot hold is named with the file, as a saved file's is; the detection tells the check's
    // reason.
    const bool read = ReadLoggerFile(*this, path, &bytes, &fit);
    if (bytes.size() >= LoggerConfig::Size && !RingStartHeld(LayoutFrom<LoggerConfig>(bytes), path))
        return false;
    if (!read)
        return false;
    TakeRead(bytes);
    const quint16 written = KeepUsableCount(Quorv, fit);
    Quorv.ClearWindow();
    m_readTime = QDateTime::currentDateTime();
    // A save keeps the whole recording as read.
    m_fullCount = Quorv.nbRec;
    m_fullStart = Quorv.firstRecTime.Get();
    ComputeLastRecordTime();
    m_fullEnd = Quorv.lastRecTime.Get();
    if (TestBit(Quorv.intTemp.alarmStatus, CoefficientsValid) && Quorv.calibCoef[0].Get() >= kImplausibleOffset)
        ClearCalibration();
    NameBrekTModels();
    qCDebug(lcDevices, "strDeviceDescription: %s", Quorv.strDeviceDescription.Bytes().constData());
    qCDebug(lcDevices, "strName1: %s", Quorv.strName1.Bytes().constData());
    qCDebug(lcDevices, "vBatt: %04X", unsigned(Quorv.vBatt));
    qCDebug(lcDevices, "RtdRef: %X", unsigned(Quorv.RtdRef));
    qCDebug(lcDevices, "RtdCur: %X", unsigned(Quorv.RtdCur));
    qCDebug(lcDevices, "nbReset: %d", Quorv.nbReset);
    qCDebug(lcDevices, "Quorv.status.bits.detectIntLight: %d", int(Quorv.HasLight()));
    qCDebug(lcDevices, "Quorv.status2.bits.loopMode: %d", int(TestBit(Quorv.status2, LoopMode)));
    qCDebug(lcDevices, "Quorv.status2.bits.flagLoop: %d", int(Quorv.Wrapped()));
    qCDebug(lcDevices, "Quorv.recNbLoop: %d", int(Quorv.recNbLoop));
    ComputeBatteryLevel();
    m_notes = Q7LcdMuNotes();
    KeepRecordingAsRead(*this, written);
    return true;
}

// A sector whose wrapped ring would start beyond the years it can hold is no recording to show.
bool Cq7LcdMu::RingStartHeld(const LoggerConfig& sector, const QString& path)
{
    const QString fault = RingStartFault(sector);
    if (fault.isEmpty())
        return true;
    m_readFault = fault;
    m_fileError = tr("%1: its recording would start after the year 2099.").arg(QDir::toNativeSeparators(path));
    return false;
}

QString Cq7LcdMu::RingStartFault(const LoggerConfig& sector)
{
    return IsQ7LcdMuRingStartHeld(sector) ? QString() : tr("its recording would start after the year 2099");
}

void Cq7LcdMu::TakeRead(const QByteArray& bytes)
{
    m_raw = bytes;
    m_savedHead.clear();
    m_countBeforeTrailer = -1;
    Quorv = LayoutFrom<LoggerConfig>(m_raw);
    m_recording = Q7LcdMuRecording();
}

// BrekT loggers with an internal thermistor carry a blank in their model name; older firmware
// did not say which sensor it has.
void Cq7LcdMu::NameBrekTModels()
{
    const QString name = Quorv.strDeviceName.Text();
    quint8 sensor = Quorv.Sensor();
    if ((Quorv.version >> 8) < 5 && IsBrekTWithSpace(name)) {
        Quorv.intTemp.head = 1;
        sensor = Quorv.Sensor();
    } else if (TestBit(sensor, SensorNtcInt) && IsBrekTWithSpace(name)) {
        SetBit(sensor, SensorNtcInt, false);
        SetBit(sensor, SensorNtcExt, true);
        Quorv.SetSensor(sensor);
    }
    if (!TestBit(sensor, SensorNtcInt))
        return;
    if (name == QLatin1String("brekTE"))
        Quorv.strDeviceName.SetText("brek TE");
    else if (name == QLatin1String("brekT1"))
        Quorv.strDeviceName.SetText("brek T1");
}

bool Cq7LcdMu::WriteConfig(QString path)
{
    QByteArray bytes = LayoutBytes(Quorv);
    bytes.append(LoggerConfig::DataFileSize - bytes.size(), char(0xFF));
    return Platform::WriteFileStaged("temp.qrv", path, bytes);
}

void Cq7LcdMu::SnapshotConfig() { m_snapshot = Quorv; }

bool Cq7LcdMu::Compare_Quorv2QuorvMem() const
{
    return std::all_of(std::begin(kVerifiedSpans), std::end(kVerifiedSpans),
                       [this](const ByteSpan& span) { return SameBytes(Quorv, m_snapshot, span.from, span.count); });
}

bool Cq7LcdMu::ComparePdfFiles(QString dataPath, QString localPdf) const
{
    return ComparePdfWithDrive(dataPath, localPdf, true);
}

bool Cq7LcdMu::CheckLoggerRTC()
{
    const bool read = ReadCommandReply(m_dataPath);
    return read && ClockWithinTolerance(m_loggerClock, QDateTime::currentDateTimeUtc(), Settings().timeZone);
}

bool Cq7LcdMu::ReadCommandReply(QString dataPath)
{
    CommandReply reply;
    if (!ReadCommandReplyInto(*this, dataPath, Settings().modeCelsius, &reply))
        return false;
    if (reply.recognised) {
        m_currentHumText.clear();
        if (reply.hasHumidity) {
            m_currentHum = reply.humidity;
            m_currentHumText = reply.humidityText;
        }
    }
    return true;
}

QDateTime Cq7LcdMu::ReadPdfDate(QString dataPath) const
{
    return ReadPdfCreatedAt(LoggerPdfPath(dataPath), tr("File Created at:"));
}

bool Cq7LcdMu::CopyPdf(QString localPdf, QString dataPath) { return CopyPdfToDrive(localPdf, dataPath); }

void Cq7LcdMu::SetPdfFile(QString localPdf)
{
    const QFileInfo info(localPdf);
    m_pdfSize = info.exists() ? quint32(info.size()) : 0;
    m_pdfPath = localPdf;
}

bool Cq7LcdMu::SendCommand(const LoggerRecord& record, const QString& line)
{
    return WriteCommandFile(record.m_dataPath, line);
}

bool Cq7LcdMu::SendSetClock(const LoggerRecord& record)
{
    return SendCommand(record, SetClockCommand(NowInZone(Settings().timeZone)));
}

bool Cq7LcdMu::SendStop(const LoggerRecord& record) { return SendCommand(record, ".2000\r\n"); }

bool Cq7LcdMu::SendTurnOff(const LoggerRecord& record) { return SendCommand(record, ".04\r\n"); }

bool Cq7LcdMu::SendRefresh(const LoggerRecord& record) { return SendCommand(record, ".39\r\n"); }

bool Cq7LcdMu::SendAdminMode(const LoggerRecord& record, bool on)
{
    return SendCommand(record, on ? ".3701\r\n" : ".3700\r\n");
}

bool Cq7LcdMu::SendRtdClear(const LoggerRecord& record, int which)
{
    return SendCommand(record, QString::asprintf(".53%02X\r\n", which));
}

bool Cq7LcdMu::SendRtdCalc(const LoggerRecord& record, int which)
{
    return SendCommand(record, QString::asprintf(".52%02X\r\n", which));
}

void Cq7LcdMu::ClearCalibration()
{
    SetBit(Quorv.intTemp.alarmEnable, CalibrationMark, false);
    Quorv.intTemp.alarmStatus &= 0x4F;
    for (F32LE& coefficient : Quorv.calibCoef)
        coefficient = 0.0f;
    SetBit(Quorv.intHum.alarmStatus, CoefficientsValid, false);
    Quorv.humCalibCoef[0] = 0.0f;
    Quorv.humCalibCoef[1] = 0.0f;
}

// The production bench: the recording ends now. The record counts sample words; the duration
// is the number of sampling moments times the interval.
QDateTime Cq7LcdMu::RebaseStart(LoggerRecord& record)
{
    const qint64 moments = record.m_sampleCount / qMax(1, record.m_wordsPerRecord);
    const qint64 duration = moments * record.m_interval;
    Quorv.firstRecTime.Set(QDateTime::currentDateTime().addSecs(-duration));
    KeepInRecording(*this, &LoggerConfig::firstRecTime);
    record.m_start = Quorv.firstRecTime.Get();
    m_loggerClock = record.m_start;
    return record.m_start.addSecs(duration);
}

qint32 Cq7LcdMu::CountSamples() { return CountFromSamples(*this); }

void Cq7LcdMu::SetDescriptionSuffix(LoggerRecord& record, const QString& suffix)
{
    record.m_description = record.m_description.section('|', 0, 0) + '|' + suffix;
    Quorv.strDeviceDescription.SetText(record.m_description);
}

void Cq7LcdMu::FillRecord(LoggerRecord& record) { FillQ7LcdMuRecord(Quorv, m_dataPath, record); }

void Cq7LcdMu::CopyAlarmsToRecord(LoggerRecord& record) { CopyQ7LcdMuAlarms(Quorv, record); }

void Cq7LcdMu::DecodeData(LoggerRecord& record, bool fromStart)
{
    m_f0Total = DecodeQ7LcdMuData(Quorv, m_raw, fromStart, Settings(), record, m_recording);
}

void Cq7LcdMu::Reassess(LoggerRecord& record) { Reassess(Quorv, record); }

void Cq7LcdMu::Reassess(LoggerConfig& sector, const LoggerRecord& record) const
{
    ReassessQ7LcdMuTemperature(sector, record, Settings().modeCelsius);
    ReassessQ7LcdMuHumidity(sector, record);
}

void Cq7LcdMu::SelectTrip(LoggerRecord& record, int trip)
{
    SelectQ7LcdMuTrip(Quorv, m_recording, Settings(), record, trip);
}

// The tree's child items are trips only in the customer mode's trips view; elsewhere they are
// channels, and the whole recording shows. Showing what is shown already leaves the sector be.
void Cq7LcdMu::ShowTrip(LoggerRecord& record, int trip)
{
    const bool tripsView = Settings().modeHVTEnable != 0 && Quorv.TripsMarked() && !record.m_tripMarks.isEmpty();
    const int shown = tripsView ? trip : -1;
    if (shown != m_recording.shownTrip)
        SelectTrip(record, shown);
}

bool Cq7LcdMu::ComputeLastRecordTime() { return ComputeQ7LcdMuLastRecordTime(Quorv); }

void Cq7LcdMu::ComputeBatteryLevel() { ComputeQ7LcdMuBatteryLevel(Quorv); }

QString Cq7LcdMu::SensorText() const { return Q7LcdMuSensorText(Quorv); }

QString Cq7LcdMu::MaxDurationText(quint32 interval, qint32 wordsPerRecord) const
{
    const qint64 seconds = qint64(Quorv.memSize) * interval / qMax(1, wordsPerRecord);
    return DurationMaxText(seconds);
}

// The configured range when nothing of the channel is recorded or the PDF range is "Full" (a
// humidity axis then spans the humidity range, not the temperature one); else the manual range
// when it is on, or the recorded extremes.
void Cq7LcdMu::GraphAxisRange(int channel, bool readings)
{
    const bool celsius = Settings().modeCelsius;
    const bool configured = Quorv.nbRec == 0 || !readings || TestBit(Quorv.status[1], PdfRangeFull);
    const AlarmChannel block = channel == 0 ? Quorv.intTemp : Quorv.HumidityLevels();
    PdfValueAxis axis;
    if (channel == 0 && configured)
        axis = ConfiguredAxis(block.rangeLow, block.rangeHigh, celsius);
    else if (channel == 0)
        axis = m_pdfManualRange1 ? TemperatureAxis(m_pdfRangeMin1, m_pdfRangeMax1, celsius)
                                 : TemperatureAxis(block.minValue / 100.0, block.maxValue / 100.0, celsius);
    else if (configured)
        axis = {block.rangeLow, block.rangeHigh, (block.rangeHigh - block.rangeLow) / 10};
    else
        axis = m_pdfManualRange2 ? HumidityAxis(m_pdfRangeMin2, m_pdfRangeMax2)
                                 : HumidityAxis(block.minValue / 100.0, block.maxValue / 100.0);
    m_axisMin = axis.min;
    m_axisMax = axis.max;
    m_axisStep = axis.step;
}

bool Cq7LcdMu::ReadSavedFile(QString path, bool ignoreWindow)
{
    m_fileError.clear();
    Q7LcdMuSavedFile saved;
    QByteArray bytes;
    quint16 written = 0;
    Q7LcdMuFileKind kind;
    const auto layout = [&](const QByteArray& read) { return Q7LcdMuSavedLayout(read, &kind); };
    const auto parse = [&](const QByteArray& readable) {
        const bool parsed = kind.loggerFile ? ParseQ7LcdMuLoggerFile(readable, ignoreWindow, &saved)
                                            : ParseQ7LcdMuSavedFile(readable, ignoreWindow, &saved);
        return parsed && RingStartHeld(saved.sector, path) ? &saved.sector : nullptr;
    };
    if (!ReadSavedRecording<LoggerConfig>(*this, path, LoggerConfig::HeadSize, 2, parse, layout, &bytes, &written))
        return false;
    if (kind.undecided)
        m_damage = JoinedDamage(m_damage, UndecidedLayoutDamage(saved.sector));
    TakeRead(Q7LcdMuSamplesAsRecorded(bytes, saved.sector));
    m_savedHead = bytes.left(LoggerConfig::HeadSize);
    Quorv = saved.sector;
    m_readTime = saved.readTime;
    m_graphNote = saved.note;
    m_notes = saved.notes;
    m_fullCount = saved.fullCount;
    m_fullStart = saved.fullStart;
    m_fullEnd = saved.fullEnd;
    m_countBeforeTrailer = saved.loggerMemory ? -1 : written;
    // A file without samples is a recording of none, as for the other families.
    KeepRecordingAsRead(*this, written);
    return true;
}

bool Cq7LcdMu::SaveLoggerFile(QString path) { return SaveLoggerFile(path, SavedSector(*this)); }

// The recording's sector; the driver's own keeps describing what the record shows.
bool Cq7LcdMu::SaveLoggerFile(QString path, const LoggerConfig& recording)
{
    m_savedPath = path;
    LoggerConfig sector = recording;
    QByteArray words;
    const int shown = m_recording.shownTrip;
    if (sector.TripsMarked() && shown >= 0 && shown < m_recording.trips.size()) {
        // One trip becomes a recording of its own: its samples in recording order without
        // their trip mark, in a sector that marks no trips, keeps no window and no ring. A word
        // the logger never wrote stays unwritten: without the mark it would read as a value. The
        // logger's no-reading mark is a word it wrote.
        const TripRecord& trip = m_recording.trips[shown];
        const int stride = 2 * m_recording.recordWords;
        const QList<qsizetype> offsets = Q7LcdMuRecordOffsets(m_recording, m_raw, trip.startIndex, trip.endIndex);
        for (qsizetype i = 0; i < offsets.size(); ++i) {
            QByteArray record = m_raw.mid(offsets[i], stride);
            const double value = trip.values.value(i);
            if (!std::isnan(value) || IsNoReadingMarkValue(value))
                record[0] = char(quint8(record[0]) & ~(kQ7LcdMuTripBit >> 8));
            words += record;
        }
        SetBit(sector.status2, HvtMode, false);
        SetBit(sector.status2, LoopMode, false);
        SetBit(sector.status2, FlagLoop, false);
        sector.recNbLoop = 0;
        sector.nbLoop = 0;
        sector.ClearWindow();
        sector.nbRec = quint16(words.size() / 2);
        PutFirstWordsInHead(sector, words);
        // The trip's own times and figures, as showing it set them.
        sector.firstRecTime = Quorv.firstRecTime;
        sector.lastRecTime = Quorv.lastRecTime;
        for (const auto channel : ReassessedChannels)
            TakeReassessed(sector.*channel, Quorv.*channel);
    } else {
        // The file keeps the whole recording and the window both, and the first-sample time
        // as the logger wrote it.
        if (sector.WindowOn()) {
            sector.nbRec = m_fullCount;
            if (m_fullStart.isValid())
                sector.firstRecTime.Set(m_fullStart);
            if (m_fullEnd.isValid())
                sector.lastRecTime.Set(m_fullEnd);
        } else if (m_recording.ringBaseKnown) {
            sector.firstRecTime = m_recording.ringBase;
        }
        words = Q7LcdMuWords(m_raw, sector.SampleOffset(), sector.nbRec);
    }
    const QByteArray file = BuildQ7LcdMuSavedFile(sector, words, m_readTime, m_graphNote, m_notes);
    // A logger's sector as read runs into the samples of older firmware.
    const QByteArray readHead =
        m_savedHead.isEmpty() ? m_raw.left(qMax<qsizetype>(LoggerConfig::Size, sector.SampleOffset())) : m_savedHead;
    return WriteSavedFile(*this, path, EndAtHeldSamples(*this, sector, file, LoggerConfig::HeadSize,
                                                        sector.SampleOffset(), 2, readHead));
}

void Cq7LcdMu::ApplyReassessmentWindow()
{
    if (Quorv.WindowOn())
        ApplyQ7LcdMuWindow(Quorv);
}

// Only the template's configuration is taken: the recording and its file stay the logger's.
bool Cq7LcdMu::LoadTemplate(QString path)
{
    Q7LcdMuSavedFile saved;
    if (!ReadTemplateFile(path, ParseQ7LcdMuSavedFile, &saved))
        return false;
    Quorv = MergeQ7LcdMuTemplate(Quorv, saved.sector);
    return true;
}

void Cq7LcdMu::NewConfig(const QString& model)
{
    Quorv = NewQ7LcdMuConfig(Settings(), model, tr("New file..."));
    m_recorded.reset();
    m_raw.clear();
    m_recording = Q7LcdMuRecording();
    m_notes = Q7LcdMuNotes();
}
