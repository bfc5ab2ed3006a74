#include "atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

AtomicFile::AtomicFile(const QString& path, QFileDevice::Permissions permissions)
    : m_file(path)
    , m_permissions(permissions)
{
}

// A folder of that name would otherwise be reported as a failure to create the temporary file.
bool AtomicFile::Open()
{
    if (QFileInfo(m_file.fileName()).isDir()) {
        m_error = tr("Is a directory");
        return false;
    }
    return (m_file.open(QIODevice::WriteOnly) && (!m_permissions || m_file.setPermissions(m_permissions))) || Fail();
}

// A write or flush cut short by a full disk stops without a reason; the next attempt at the rest
// meets the cause itself ("No space left on device"), which the user is told.
bool AtomicFile::Write(const QByteArray& bytes)
{
    if (!m_error.isEmpty())
        return false;
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return Fail();
        done += written;
    }
    return true;
}

// QSaveFile::commit() does not look at the result of its own final flush: on a full disk it
// would put a short or empty file in place of the old one and report success. The buffer is
// flushed here first, so a failure keeps the old file.
bool AtomicFile::Commit()
{
    if (!m_error.isEmpty())
        return false;
    return ((m_file.flush() || m_file.flush()) && m_file.commit()) || Fail();
}

bool AtomicFile::Fail()
{
    m_error = m_file.errorString();
    if (m_error.isEmpty())
        m_error = tr("Unknown error");
    m_file.cancelWriting();
    return false;
}

namespace {

QMap<QString, QString> ValuesOf(const QSettings& ini)
{
    QMap<QString, QString> values;
    for (const QString& key : ini.allKeys())
        values.insert(key, ini.value(key).toString());
    return values;
}

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool WriteIniFileAtomic(const QString& path, const std::function<void(QSettings&)>& fill, QString* error,
                        QFileDevice::Permissions permissions)
{
    QTemporaryDir dir;
    const QString draft = dir.filePath("draft.ini");
    const QString written = dir.filePath("written.ini");
    const QString noCopy = AtomicFile::tr("no copy of the file could be written in %1").arg(QDir::tempPath());
    if (!dir.isValid() || (QFileInfo::exists(path) && !QFile::copy(path, draft)))
        return Fail(error, noCopy);
    QMap<QString, QString> expected;
    bool synced = false;
    {
        QSettings ini(draft, QSettings::IniFormat);
        fill(ini);
        ini.sync();
        synced = ini.status() == QSettings::NoError;
        expected = ValuesOf(ini);
    }
    // QSettings does not notice that its file came out short: the draft is read again under a
    // name no settings object has cached, and must give back every value.
    if (!synced || !QFile::rename(draft, written) || ValuesOf(QSettings(written, QSettings::IniFormat)) != expected)
        return Fail(error, noCopy);
    QFile file(written);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, file.errorString());
    return WriteFileAtomic(path, file.readAll(), error, permissions);
}

bool WriteFileAtomic(const QString& path, const QByteArray& bytes, QString* error, QFileDevice::Permissions permissions)
{
    AtomicFile file(path, permissions);
    const bool written = file.Open() && file.Write(bytes) && file.Commit();
    if (!written && error)
        *error = file.Error();
    return written;
}
