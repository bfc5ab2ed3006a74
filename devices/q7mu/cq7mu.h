#pragma once
// Driver of the q7Mu family (q7, q7Mu, q7MuH, q7MuV5, q7MuHV5, q7HT, PeloraMu, PeloraHT, Vs4Mu,
// Brek1Way and the "Ardor Plus" models): one logger's or one file's 784-byte configuration
// sector, its data-file bytes and paths, and the operations on its drive, its files and its
// commands. Decoding lives in q7mudecode.h and the file formats in q7mufiles.h; this class adds
// the file and drive access and the settings. Its Configure-tab exchange is Cq7MuConfigTab,
// above the drivers in devices/configtab/.

#include "q7musector.h"

#include "devices/alarmedits.h"
#include "devices/pdfgraphranges.h"

#include "app/loggerrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct AppSettings;

class Cq7Mu : public QObject, public PdfGraphRanges
{
    Q_OBJECT
public:
    using LoggerConfig = Q7MuConfig;
    // The channels Reassess rewrites.
    static constexpr std::array<AlarmChannel LoggerConfig::*, 2> ReassessedChannels{&LoggerConfig::intTemp,
                                                                                  &LoggerConfig::intHum};

    // settings: the application's settings record, which outlives the driver.
    Cq7Mu(QObject* parent, const AppSettings& settings);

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
    bool SendSetClock(const LoggerRecord& record);
    bool SendStop(const LoggerRecord& record);
    bool SendTurnOff(const LoggerRecord& record);
    bool CopyPdf(QString localPdf, QString dataPath);
    void SetPdfFile(QString localPdf);
    QDateTime ReadPdfDate(QString dataPath) const;

    // The logger-resident PDF template: its placeholders recorded in the sector and blanked
    bool PreparePdfTemplate(QString path);
    bool StorePdfField(QByteArray& text, const QString& tag, U16LE& position, quint8& length, qsizetype from) const;

    // Sector edits of the calibration tool, the production bench and recover mode
    void ClearCalibration();
    QDateTime RebaseStart(LoggerRecord& record);
    qint32 CountSamples();

    // Decoding
    void FillRecord(LoggerRecord& record);
    void DecodeData(LoggerRecord& record, bool fromStart);
    void Reassess(LoggerRecord& record);
    // The same over the record's series on another sector.
    void Reassess(LoggerConfig& sector, const LoggerRecord& record) const;
    QString MaxDurationText(quint32 interval, qint32 wordsPerRecord) const;
    QString SensorText() const;
    // The PDF graph axis of channel 0 (temperature) or 1 (humidity) into m_axisMin/Max/Step;
    // readings: whether the channel holds one.
    void GraphAxisRange(int channel = 0, bool readings = true);

    // Files on the computer
    bool ReadSavedFile(QString path, bool whole);
    // The recording as read (savedfiledriver.h), or the recording given.
    bool SaveLoggerFile(QString path);
    bool SaveLoggerFile(QString path, const LoggerConfig& recording);
    void LoadTemplate(QString path);
    void NewConfig(const QString& model);

    const AppSettings& Settings() const;

    LoggerConfig Quorv{};
    // The recording's sector as read; none for a configuration without recording (savedfiledriver.h).
    std::optional<LoggerConfig> m_recorded;
    // m_recorded as the read left it, before anything changed it (savedfiledriver.h).
    std::optional<LoggerConfig> m_readRecording;
    // The alarm settings the user edited on the Configure tab since the recording was read
    // (alarmedits.h): only these evaluate it.
    AlarmEdits m_alarmEdits;
    LoggerConfig m_snapshot{};
    QByteArray m_raw;
    // A saved file's samples in m_raw end at its trailer, after this count (in the unit of the
    // count field); -1 for a logger's memory, whose words may go on past its count.
    qint32 m_countBeforeTrailer = -1;
    QString m_dataPath;
    QString m_pdfPath;
    quint32 m_pdfSize = 0;
    QString m_savedPath;
    QString m_fileError; // why the last SaveLoggerFile failed
    QDateTime m_readTime;
    // Why the last file read was refused; empty after a read that was taken.
    QString m_readFault;
    // What does not fit in the recording last read (read as far as it holds samples); empty when
    // it is whole.
    QString m_damage;
    QString m_graphNote;
    bool m_trailerEdited = false; // the note edited since the read (EditTrailer)
    QDateTime m_loggerClock;
    double m_currentTemp = 0.0; // °C
    QString m_currentTempText;
    double m_currentHum = 0.0; // %RH
    QString m_currentHumText;
    QString m_replyText;
    double m_f0Total = 0.0; // seconds, channel 1 of the last decoding
    // Seconds from 2020-01-01 00:00 to the production reference time, less the recording.
    qint32 m_productionOffset = 0;
    // The recording as read, before a reassessment window shortened it.
    quint16 m_fullCount = 0;
    QDateTime m_fullStart;
    QDateTime m_fullEnd;
    // A saved file asked for the logger's figures to be recomputed; the next decoding does it.
    bool m_reassessNeeded = false;
    // Left by the PDF template for each of its pages: the operator texts of the graph's curve
    // start, first histogram bar and first bookmark square, which the preparation looks up.
    QStringList m_graphMarkers;
    QStringList m_graphMarkers2;
    // The Configure tab's stop delay, which the template shows when trips are unlimited; the
    // exchange of devices/configtab/ fills it.
    QString m_stopDelayText;

private:
    const AppSettings& m_settings;

    bool SendCommand(const LoggerRecord& record, const QString& line);
    static QString PdfLabel(const char* source);
    bool StorePdfGraph(const QByteArray& text, const QStringList& markers, qsizetype from, quint16 height,
                       PdfFieldBlock& block) const;
};
