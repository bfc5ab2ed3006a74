// The audit trail: one text file per day in the administration folder, appended to entry by
// entry and never rewritten. File names and headers are fixed texts, never translated, so
// every workstation writes and reads the same files.
#include "cuseradmin.h"

#include "audittext.h"

#include <QFile>
#include <QLockFile>

namespace {

constexpr int LockWaitMs = 2000;
constexpr qint64 SealTailBytes = 4096; // holds the last entry's seal line

} // namespace

QString CUserAdmin::AuditFilePath(const QDate& day) const
{
    return m_folder + "/" + AuditText::FileName(day);
}

// Workstations that share the folder take turns, so that each entry chains to the last one.
bool CUserAdmin::WriteAudit(const QString& text)
{
    const UserRecord* user = CurrentUser();
    const QString who = user ? AuditText::UserText(user->firstName, user->lastName, user->login) : QString();
    const QDateTime now = QDateTime::currentDateTime();
    const QString name = AuditText::FileName(now.date());

    QLockFile lock(m_folder + "/.audit.lock");
    if (!lock.tryLock(LockWaitMs))
        return false;
    QFile file(m_folder + "/" + name);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    file.seek(qMax<qint64>(0, file.size() - SealTailBytes));
    const QString previous = AuditText::LastSeal(QString::fromUtf8(file.read(SealTailBytes)));
    const QByteArray entry = AuditText::SealedEntry(name, previous, now, who, text).toUtf8();
    file.seek(file.size());
    const bool written = file.write(entry) == entry.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString CUserAdmin::ReadAudit(const QDate& day) const
{
    QFile file(AuditFilePath(day));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

int CUserAdmin::FirstBrokenAuditEntry(const QDate& day) const
{
    return AuditText::FirstBrokenEntry(AuditText::FileName(day), ReadAudit(day));
}
