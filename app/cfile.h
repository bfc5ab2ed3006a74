#pragma once
// Small file utilities of the program and the settings store: appending and reading text
// files, recursive listing, line search, recognising a data file's device type, and loading
// and saving the settings record (native store plus the ".settings.ini" mirror).

#include "version.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDate;
class QSettings;
struct AppSettings;
struct CalibrationPoints;
class StringCipher;

class CFile : public QObject
{
    Q_OBJECT
public:
    explicit CFile(QObject* parent);

    static constexpr const char* Organization = "Quorv";
    static constexpr const char* Application = "QuorvManagerAdmin";
    static constexpr const char* ProgramVersion = ::ProgramVersion;

    // Settings store
    void LoadSettings(AppSettings& settings);
    void ReadSettings(QSettings& store, AppSettings& settings);
    // The record into the store and, when user administration is remote, its mirror, each file
    // whole or not at all; false (and SettingsNotSaved with the reason) when one was not written.
    bool SaveSettings(AppSettings& settings);
    // The start's save: only when the record is not what LoadSettings read from the store.
    void SaveSettingsIfChanged(AppSettings& settings);
    void WriteSettings(QSettings& store, AppSettings& settings);
    static QString MirrorPath(const AppSettings& settings);

    // File utilities
    void AppendText(const QString& path, const QString& text);
    bool WriteTextFile(const QString& path, const QString& text);
    QString ReadTextFile(const QString& path);
    QStringList ListFiles(const QString& folder, const QString& nameFilter, int depth);
    QStringList FindLines(const QString& path, const QString& text);
    int GetFileType(const QString& path);

    // Calibration coefficient files (humidity and ambient variants). A reader changes the record
    // only when the file exists and reads whole; a damaged value refuses the file. A writer
    // reports whether the file reached the disk and gives its path.
    static bool ReadCalFile(const QString& path, CalibrationPoints& points);
    static bool ReadCalFileAmbient(const QString& path, CalibrationPoints& points);
    static bool WriteCalFile(const AppSettings& settings, bool timeStamp, QString* writtenPath = nullptr,
                             QString* error = nullptr);
    static bool WriteCalFileAmbient(const AppSettings& settings, bool timeStamp, QString* writtenPath = nullptr,
                                    QString* error = nullptr);
    // A calibration file of the record's serial in CalHomePath: the serial, the local time as
    // "_yyyyMMdd_hhmmss" when asked for, then suffix. Empty when that folder does not exist or the
    // serial is no plain file name.
    static QString CalFilePath(const AppSettings& settings, bool timeStamp, const QString& suffix);
    static QString CalDateText(const QDate& date); // "MM/dd/yyyy", empty for a null date
    // No folder separator, drive colon or control character: the name stays in its folder.
    static bool IsPlainFileName(const QString& name);

    QObject* m_parent;

signals:
    void SettingsNotSaved(const QString& reason);

private:
    bool ReadRecord(QSettings& store, AppSettings& settings);
    bool SaveStore(AppSettings& settings, QString* error);

    QVariantMap m_storedValues; // the record as the store held it when loaded; empty when unknown
};
