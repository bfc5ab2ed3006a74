#pragma once
// Driver of the q7Lcd family (q7Lcd, q7LcdSu, q7LcdC, Pelora, PeloraC, Vs4Lcd, Vs4LcdSu): one
// logger's or one file's 512-byte configuration sector, its data-file bytes and paths, and the
// operations on its drive, its files and its commands. Decoding lives in q7lcddecode.h and the
// file formats in q7lcdfiles.h; this class adds the file and drive access and the settings.
// Its Configure-tab exchange is Cq7LcdConfigTab, above the drivers in devices/configtab/.

#include "q7lcdsector.h"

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

class Cq7Lcd : public QObject, public PdfGraphRanges
{
    Q_OBJECT
public:
    using LoggerConfig = Q7LcdConfig;
    // The channels Reassess rewrites.
    static constexpr std::array<AlarmChannel LoggerConfig::*, 1> ReassessedChannels{&LoggerConfig::intTemp};

    // settings: the application's settings record, which outlives the driver.
    Cq7Lcd(QObject* parent, const AppSettings& settings);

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
    bool CopyPdfNoOp(QString localPdf, QString dataPath);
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

    // The PDF graph's value axis into m_axisMin, m_axisMax and m_axisStep
    void GraphAxisRange();

    // Files on the computer
    bool ReadSavedFile(QString path, bool whole);
    // The recording as read (savedfiledriver.h), or the recording given.
    bool SaveLoggerFile(QString path);
    bool SaveLoggerFile(QString path, const LoggerConfig& recording);
    void LoadTemplate(QString path);
    void NewConfig();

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
    QString m_replyText;
    // The recording as read, before a reassessment window shortened it.
    quint16 m_fullCount = 0;
    QDateTime m_fullStart;
    QDateTime m_fullEnd;
    // Left by the PDF template: the operator texts of its graph's curve start, first histogram
    // bar and first bookmark square, which the template preparation looks up.
    QStringList m_pdfSnippets;
    // The Configure tab's stop delay, which the template shows when trips are unlimited; the
    // exchange of devices/configtab/ fills it.
    QString m_tripDurationText;

private:
    const AppSettings& m_settings;

    bool SendCommand(const LoggerRecord& record, const QString& line);
    static QString PdfLabel(const char* source);
    bool StorePdfFields(QByteArray& text, PdfFieldBlock& block) const;
    bool StorePdfGraph(const QByteArray& text, PdfFieldBlock& block) const;
};
