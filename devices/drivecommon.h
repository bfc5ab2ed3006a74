#pragma once
// The steps that the logger families share on a logger drive, written once: finding the data
// file by volume label, the logger's own PDF beside it, the reply in "CMD.TXT", the set-clock
// line and the clock check, counting recorded words, the longest-duration text and the
// read-back verification after a configuration. The templates work on any driver class with
// the shared member names (m_dataPath, m_loggerClock, m_currentTemp, ...).

#include "platform/drivefile.h"
#include "app/logcategories.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstring>

// A volume label of a family's models, the name filter of its root listing and the extension
// (upper case) that the first listed name must end in.
struct DriveLabel
{
    const char* label;
    const char* nameFilter;
    const char* extension;
};

// The data file of every drive whose label is one of labels (whole and case-sensitive) and whose
// first root entry, listed in sort order, ends in the label's extension, in the order the drives
// are listed.
QStringList FindLoggerDataFiles(const QList<DriveLabel>& labels, QDir::SortFlags sort);
// The root of every drive whose label is one of labels and whose root holds a file matching the
// label's name filter, in any case, anywhere in its listing: a logger's drive, whether or not the
// data file search above takes it.
QStringList FindLoggerDrives(const QList<DriveLabel>& labels);

// The logger's own PDF: the data file's name with ".PDF" for ".QRV" and ".JRV".
QString LoggerPdfPath(const QString& dataPath);
// "CMD.TXT" in the data file's folder.
QString CommandFilePath(const QString& dataPath);

// Writes the local PDF over the logger's PDF, cutting off whatever a longer old PDF left.
bool CopyPdfToDrive(const QString& localPdf, const QString& dataPath);
// True when the logger's PDF, cut to the local PDF's length, equals the local one. pastCache reads
// the logger's copy as the drive holds it now.
bool ComparePdfWithDrive(const QString& dataPath, const QString& localPdf, bool pastCache = false);
// The date-time after label ("File Created at:") in a logger's PDF; invalid when not found.
QDateTime ReadPdfCreatedAt(const QString& pdfPath, const QString& label);
QDateTime ParsePdfCreatedAt(const QString& text, const QString& label);

// A logger's answer in "CMD.TXT": the temperature in °C, a humidity logger's humidity in %, then
// its clock as dd/MM/yy hh:mm:ss.
struct CommandReply
{
    bool recognised = false;
    double temperature = 0.0;  // °C
    QString temperatureText;   // in the display unit, "+23.45°C"
    bool hasHumidity = false;  // a part between the temperature and the clock
    double humidity = 0.0;     // %
    QString humidityText;      // "45.60%"
    bool hasClockPart = false; // a clock text was there (it may still not read as a date)
    QDateTime clock;
};
CommandReply ParseCommandReply(const QString& text, bool celsius);

// Reads the reply beside dataPath past the cache into the driver's reply members; members that
// an unrecognised reply does not give keep their values. False when the file cannot be read.
// parsed receives the reply for what a family reads beyond the temperature and the clock.
template <class Driver>
bool ReadCommandReplyInto(Driver& driver, const QString& dataPath, bool celsius, CommandReply* parsed = nullptr)
{
    QByteArray bytes;
    if (!Platform::ReadFileUncached(CommandFilePath(dataPath), &bytes))
        return false;
    driver.m_replyText = QString::fromUtf8(bytes);
    const CommandReply reply = ParseCommandReply(driver.m_replyText, celsius);
    if (parsed)
        *parsed = reply;
    if (reply.recognised) {
        driver.m_currentTemp = reply.temperature;
        driver.m_currentTempText = reply.temperatureText;
        if (reply.hasClockPart)
            driver.m_loggerClock = reply.clock;
    }
    return true;
}

// ".31" and hour, minute, second, day of week, day, month, year - 2000 as hexadecimal pairs.
QString SetClockCommand(const QDateTime& wallClock);
// The current wall-clock time in the named zone; the local time when the name is no zone.
QDateTime NowInZone(const QString& zoneName);
// The logger clock, a wall-clock time in the named zone, is less than 3 s from now. A clock that
// could not be read fails.
bool ClockWithinTolerance(const QDateTime& loggerClock, const QDateTime& nowUtc, const QString& zoneName);

// "(=ddd'd' hh'h'mm'm'ss's' max.)" for a duration in seconds, in the translated frame. The duration
// keeps the form of the Configure tab's duration editors in every language: the longest
// recording reads like the editor beside it.
QString DurationMaxText(qint64 seconds);

// The configuration fields the user sets, by name, that differ between two sectors of a family.
template <class Sector>
QStringList DifferingFields(const Sector& written, const Sector& read)
{
    Sector w = written; // the text accessors are not const
    const auto differs = [&](const auto& field) {
        const qsizetype at = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&w);
        return std::memcmp(reinterpret_cast<const char*>(&read) + at, &field, sizeof(field)) != 0;
    };
    const struct
    {
        bool differs;
        const char* name;
    } fields[] = {
        {differs(w.interval), QT_TRANSLATE_NOOP("Verification", "interval")},
        {differs(w.startDelay), QT_TRANSLATE_NOOP("Verification", "start delay")},
        {differs(w.stopDelay), QT_TRANSLATE_NOOP("Verification", "stop delay")},
        {differs(w.startTime), QT_TRANSLATE_NOOP("Verification", "start time")},
        {differs(w.stopTime), QT_TRANSLATE_NOOP("Verification", "stop time")},
        {differs(w.intTemp.alarm), QT_TRANSLATE_NOOP("Verification", "alarm levels")},
        {differs(w.intTemp.alarmDelay) || differs(w.intTemp.alarmTotal),
         QT_TRANSLATE_NOOP("Verification", "alarm delays")},
        {differs(w.intTemp.alarmEnable), QT_TRANSLATE_NOOP("Verification", "alarms enabled")},
        {differs(w.ModelText()), QT_TRANSLATE_NOOP("Verification", "model")},
        {differs(w.SerialText()), QT_TRANSLATE_NOOP("Verification", "serial")},
        {differs(w.DescriptionText()), QT_TRANSLATE_NOOP("Verification", "description")},
        {differs(w.PasswordText()), QT_TRANSLATE_NOOP("Verification", "password")},
    };
    QStringList differing;
    for (const auto& field : fields) {
        if (field.differs)
            differing << QCoreApplication::translate("Verification", field.name);
    }
    return differing;
}

// What a failed read-back found, in sentences for the user; empty when everything agreed.
// fields: the named configuration fields that differ (none named: others did).
QStringList VerificationFailures(bool reread, bool sameConfig, const QStringList& fields, bool samePdf, bool clockOk);

// The read-back after a configuration: snapshot, re-read, compare the configuration, the PDF
// and the clock. A failed re-read fails the comparison; failures receives what failed.
template <class Driver>
bool VerifyConfiguration(Driver& driver, const QString& recordDataPath, const QString& localPdf,
                         QStringList* failures = nullptr)
{
    driver.SnapshotConfig();
    const bool reread = driver.ReadDriveFile(driver.m_dataPath);
    const bool sameConfig = reread && driver.Compare_Quorv2QuorvMem();
    const bool samePdf = driver.ComparePdfFiles(recordDataPath, localPdf);
    const bool clockOk = driver.CheckLoggerRTC();
    qCDebug(lcDevices) << "Compare_Quorv2QuorvMem:" << sameConfig;
    qCDebug(lcDevices) << "ComparePdfFiles:" << samePdf;
    qCDebug(lcDevices) << "CheckLoggerRTC:" << clockOk;
    if (failures) {
        const QStringList fields = reread && !sameConfig ? DifferingFields(driver.m_snapshot, driver.Quorv) : QStringList();
        *failures = VerificationFailures(reread, sameConfig, fields, samePdf, clockOk);
    }
    return sameConfig && samePdf && clockOk;
}
