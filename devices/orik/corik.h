#pragma once
// Driver of the box logger (oRik, uDek): one logger's or one file's 796-byte configuration
// sector with its two probes, its data-file bytes and paths, and the operations on its drive,
// its files and its commands. Unlike the q7 families the box logger is read through the cache,
// takes its commands in "SYSTEM/CMD.TXT", answers none of them and is not read back after a
// configuration. Decoding lives in orikdecode.h and the file formats in orikfiles.h; its
// Configure-tab exchange is CORikConfigTab, above the drivers in devices/configtab/.

#include "oriksector.h"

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

class CoRik : public QObject, public PdfGraphRanges
{
    Q_OBJECT
public:
    using LoggerConfig = ORikConfig;
    // The channels Reassess rewrites.
    static constexpr std::array<AlarmChannel LoggerConfig::*, 1> ReassessedChannels{&LoggerConfig::intTemp};

    // settings: the application's settings record, which outlives the driver.
    CoRik(QObject* parent, const AppSettings& settings);

    // The PDF graph's value axis of the internal probe into m_axisMin/Max/Step.
    void GraphAxisRange();

    // Drive
    bool FindDrive();
    // The roots of every drive of the family mounted now that holds a data file of its pattern.
    static QStringList LoggerDriveRoots();
    bool ReadDriveFile(QString path);
    bool WriteConfig(QString path);
    bool CopyPdf(QString localPdf, QString dataPath);
    quint32 SetPdfFile(QString localPdf);

    // Commands through the drive's "SYSTEM/CMD.TXT"; the logger answers none.
    bool WriteCommandFile(QString commandPath, QString text);
    bool SendCommand(const LoggerRecord& record, QString text);
    bool SendSetClock(const LoggerRecord& record);

    // The logger-resident PDF template: its placeholders recorded in the sector and blanked
    bool PreparePdfTemplate(QString path);

    // Sector edits of the calibration tool and recover mode
    void ClearCalibration();
    qint32 CountSamples();

    // Decoding
    void FillRecord(LoggerRecord& record);
    void DecodeData(LoggerRecord& record, bool fromStart);
    void Reassess(LoggerRecord& record);
    // The same over the record's series on another sector.
    void Reassess(LoggerConfig& sector, const LoggerRecord& record) const;

    // Files on the computer
    bool ReadSavedFile(QString path, bool asStored);
    // The recording as read (savedfiledriver.h), or the recording given.
    bool SaveLoggerFile(QString path);
    bool SaveLoggerFile(QString path, const LoggerConfig& recording);
    bool LoadTemplate(QString path);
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
    QByteArray m_raw;
    // A saved file's samples in m_raw end at its trailer, after this count (in the unit of the
    // count field); -1 for a logger's memory, whose words may go on past its count.
    qint32 m_countBeforeTrailer = -1;
    QString m_dataPath;
    QString m_pdfPath;
    quint32 m_pdfSize = 0;
    QString m_savedPath;
    QString m_fileError; // why the last SaveLoggerFile failed
    QString m_commandError; // why the last command was not written
    QDateTime m_readTime;
    // Why the last file read was refused; empty after a read that was taken.
    QString m_readFault;
    // What does not fit in the recording last read (read as far as it holds samples); empty when
    // it is whole.
    QString m_damage;
    QString m_graphNote;
    bool m_trailerEdited = false; // the note edited since the read (EditTrailer)
    // The recording as read, before a reassessment window shortened it.
    quint16 m_fullCount = 0;
    QDateTime m_fullStart;
    QDateTime m_fullEnd;
    // Left by the PDF template: the operator texts of its graph's first curve start, first
    // histogram bar and marker square, which the template preparation looks up.
    QStringList m_graphMarkers;

private:
    bool StorePdfGraph(const QByteArray& text, PdfFieldBlock& block) const;

    const AppSettings& m_settings;
};
