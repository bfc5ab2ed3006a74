#pragma once
// Driver of the q7LcdMu family (q7LcdMu and its variants, the BrekT models, Pelora-R, Pelora-D,
// Vs4LcdMu): one logger's or one file's 928-byte configuration sector, its data-file bytes and
// paths, the decoded trips, and the operations on its drive, its files and its commands.
// Decoding lives in q7lcdmudecode.h and the file formats in q7lcdmufiles.h; this class adds the
// file and drive access and the settings. Its Configure-tab exchange is Cq7LcdMuConfigTab,
// above the drivers in devices/configtab/.

#include "q7lcdmudecode.h"
#include "q7lcdmufiles.h"
#include "q7lcdmusector.h"

#include "app/loggerrecord.h"
#include "devices/alarmedits.h"
#include "devices/pdfgraphranges.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct AppSettings;

class Cq7LcdMu : public QObject, public PdfGraphRanges
{
    Q_OBJECT
public:
    using LoggerConfig = Q7LcdMuConfig;
    // The channels Reassess rewrites.
    static constexpr std::array<AlarmChannel LoggerConfig::*, 2> ReassessedChannels{&LoggerConfig::intTemp,
                                                                                  &LoggerConfig::intHum};

    // settings: the application's settings record, which outlives the driver.
    Cq7LcdMu(QObject* parent, const AppSettings& settings);

    // Drive
    bool FindDrive();
    // The roots of every drive of the family mounted now that holds a data file of its pattern.
    static QStringList LoggerDriveRoots();
    bool ReadDriveFile(QString path);
    bool WriteConfig(QString path);
    void SnapshotConfig();
    bool Compare_Quorv2QuorvMem() const;
    bool ComparePdfFiles(QString dataPath, QString localPdf) const;
    bool CheckLoggerRTC();
    bool ReadCommandReply(QString dataPath);
    QDateTime ReadPdfDate(QString dataPath) const;
    bool CopyPdf(QString localPdf, QString dataPath);
    void SetPdfFile(QString localPdf);

    // Commands through "CMD.TXT"
    bool SendSetClock(const LoggerRecord& record);
    bool SendStop(const LoggerRecord& record);
    bool SendTurnOff(const LoggerRecord& record);
    bool SendRefresh(const LoggerRecord& record);
    bool SendAdminMode(const LoggerRecord& record, bool on);
    // which: 0 the measuring current, 1 the reference
    bool SendRtdClear(const LoggerRecord& record, int which);
    bool SendRtdCalc(const LoggerRecord& record, int which);

    // The logger-resident PDF template: its placeholders recorded in the sector and blanked
    bool PreparePdfTemplate(QString path);
    bool StorePdfField(QByteArray& text, const QString& tag, U16LE& position, quint8& length, qsizetype from) const;

    // Sector edits of the calibration tool, the production bench and recover mode
    void ClearCalibration();
    QDateTime RebaseStart(LoggerRecord& record);
    qint32 CountSamples();
    void SetDescriptionSuffix(LoggerRecord& record, const QString& suffix);

    // Decoding, statistics and trips
    void FillRecord(LoggerRecord& record);
    void CopyAlarmsToRecord(LoggerRecord& record);
    void DecodeData(LoggerRecord& record, bool fromStart);
    void Reassess(LoggerRecord& record);
    // The same over the record's series on another sector.
    void Reassess(LoggerConfig& sector, const LoggerRecord& record) const;
    void SelectTrip(LoggerRecord& record, int trip);
    void ShowTrip(LoggerRecord& record, int trip);
    bool ComputeLastRecordTime();
    void ComputeBatteryLevel();
    QString SensorText() const;
    QString MaxDurationText(quint32 interval, qint32 wordsPerRecord) const;
    // The value axis of the PDF graph of channel 0 (temperature) or 1 (humidity); readings:
    // whether the channel holds one.
    void GraphAxisRange(int channel = 0, bool readings = true);

    // Files on the computer
    bool ReadSavedFile(QString path, bool ignoreWindow);
    // The recording as read (savedfiledriver.h), or the recording given.
    bool SaveLoggerFile(QString path);
    bool SaveLoggerFile(QString path, const LoggerConfig& recording);
    void ApplyReassessmentWindow();
    bool LoadTemplate(QString path);
    void NewConfig(const QString& model);

    const AppSettings& Settings() const;

    QString m_dataPath;
    QString m_pdfPath;
    QString m_savedPath;
    QString m_fileError; // why the last file read or SaveLoggerFile failed, when known
    quint32 m_pdfSize = 0;
    // Left by the PDF template for each of its two graphs (page 1; page 2 or the light curve):
    // the operator texts of the curve's start, the first histogram bar and the first bookmark
    // square, which the template preparation looks up.
    QStringList m_graphMarkers;
    QStringList m_graphMarkers2;
    LoggerConfig Quorv{};
    // The recording's sector as read; none for a configuration without recording (savedfiledriver.h).
    std::optional<LoggerConfig> m_recorded;
    // m_recorded as the read left it, before anything changed it (savedfiledriver.h).
    std::optional<LoggerConfig> m_readRecording;
    // The alarm settings the user edited on the Configure tab since the recording was read
    // (alarmedits.h): only these evaluate it.
    AlarmEdits m_alarmEdits;
    LoggerConfig m_snapshot{};
    // The recording as read, before a reassessment window shortened it.
    quint16 m_fullCount = 0;
    QDateTime m_fullStart;
    QDateTime m_fullEnd;
    QDateTime m_readTime;
    // Why the last file read was refused; empty after a read that was taken.
    QString m_readFault;
    // What does not fit in the recording last read (read as far as it holds samples); empty when
    // it is whole.
    QString m_damage;
    QString m_graphNote;
    Q7LcdMuNotes m_notes; // the graph's text annotations, saved with the recording
    bool m_trailerEdited = false; // the note or the annotations edited since the read (EditTrailer)
    // The trips and the whole recording while one trip is shown.
    Q7LcdMuRecording m_recording;
    double m_f0Total = 0.0; // F0 of the last decoding, seconds at 121 °C
    QByteArray m_raw;
    // A saved file's head (the sector and the bytes up to its samples at HeadSize) as read, which
    // m_raw gives up where older firmware has its samples from byte 512; empty after a logger's read.
    QByteArray m_savedHead;
    // A saved file's samples in m_raw end at its trailer, after this count (in the unit of the
    // count field); -1 for a logger's memory, whose words may go on past its count.
    qint32 m_countBeforeTrailer = -1;
    double m_currentTemp = 0.0; // °C
    double m_currentHum = 0.0;  // %
    QString m_currentTempText;
    QString m_currentHumText;
    QDateTime m_loggerClock;
    QString m_replyText;
    // The Configure tab's recording duration, which the template shows when trips are
    // unlimited; the exchange of devices/configtab/ fills it.
    QString m_stopDelayText;

    // Why a sector's wrapped ring could not be dated (it would start past 2099); empty when it can.
    static QString RingStartFault(const LoggerConfig& sector);

private:
    bool SendCommand(const LoggerRecord& record, const QString& line);
    bool RingStartHeld(const LoggerConfig& sector, const QString& path);
    void TakeRead(const QByteArray& bytes);
    void NameBrekTModels();
    bool StorePdfGraphs(const QByteArray& text, PdfFieldBlock& pdf, PdfFieldBlock& pdf2) const;

    const AppSettings& m_settings;
};
