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

bool AtomicFile::Write(const QByteArray& bytes)
{
    if (!m_error.isEmpty())
        return false;
    return m_file.write(bytes) == bytes.size() || Fail();
}

bool AtomicFile::Commit()
{
    if (!m_error.isEmpty())
        return false;
    return m_file.commit() || Fail();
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
