#include "atomicwrite.h"

#include <QFileInfo>

AtomicFile::AtomicFile(const QString& path)
    : m_file(path)
{
}

// A folder of that name would otherwise be reported as a failure to create the temporary file.
bool AtomicFile::Open()
{
    if (QFileInfo(m_file.fileName()).isDir()) {
        m_error = tr("Is a directory");
        return false;
    }
    return m_file.open(QIODevice::WriteOnly) || Fail();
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

bool WriteFileAtomic(const QString& path, const QByteArray& bytes, QString* error)
{
    AtomicFile file(path);
    const bool written = file.Open() && file.Write(bytes) && file.Commit();
    if (!written && error)
        *error = file.Error();
    return written;
}
