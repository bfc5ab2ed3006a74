#pragma once
// Small file utilities of the program and the settings store: appending and reading text
// files, recursive listing, line search, recognising a data file's device type, and loading
// and saving the settings record (native store plus the ".settings.ini" mirror).

#include "version.h"

#include <QObject>
#include <QStringList>

class QSettings;
struct AppSettings;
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
    void SaveSettings(AppSettings& settings);
    void WriteSettings(QSettings& store, AppSettings& settings);
    static QString MirrorPath(const AppSettings& settings);

    // File utilities
    void AppendText(const QString& path, const QString& text);
    bool WriteTextFile(const QString& path, const QString& text);
    QString ReadTextFile(const QString& path);
    QStringList ListFiles(const QString& folder, const QString& nameFilter, int depth);
    QStringList FindLines(const QString& path, const QString& text);
    int GetFileType(const QString& path);

    QObject* m_parent;
};
