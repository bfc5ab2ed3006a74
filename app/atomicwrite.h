#pragma once
// Whole files written so that a failure at any step leaves the previous file as it was: the
// bytes go to a temporary file beside the target, which replaces the target only once it is
// complete. Saves and exports go through here; the reason of a failure is kept for the user.

#include <QByteArray>
#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

#include <functional>

class QSettings;

// Writes bytes as the whole file at path. On failure error (when given) receives the reason,
// as the system gives it ("Permission denied", "No such file or directory", ...). With
// permissions given, the file has them before it holds a byte, whatever the umask.
bool WriteFileAtomic(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                     QFileDevice::Permissions permissions = {});

// An INI file written the same way: fill writes its keys into a copy of the file at path (which
// keeps the file's other keys), and the copy replaces the file once it is known whole. QSettings
// writing the file itself would not notice a full disk.
bool WriteIniFileAtomic(const QString& path, const std::function<void(QSettings&)>& fill, QString* error = nullptr,
                        QFileDevice::Permissions permissions = {});

// For writers that produce their file piece by piece: open, write, then Commit. Nothing reaches
// path before a successful Commit; a writer that gives up just lets the object go.
class AtomicFile
{
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)

public:
    // permissions: those of the new file, set before anything is written to it; none given, the
    // file keeps the old one's or takes the umask's.
    explicit AtomicFile(const QString& path, QFileDevice::Permissions permissions = {});

    bool Open();
    bool Write(const QByteArray& bytes);
    bool Commit();
    // The reason of the first failure; empty while none occurred.
    QString Error() const { return m_error; }

private:
    bool Fail();

    QSaveFile m_file;
    QFileDevice::Permissions m_permissions;
    QString m_error;
};
