// The audit trail: one text file per day in the administration folder, appended to entry by
// entry and never rewritten. File names and headers are fixed texts, never translated, so
// every workstation writes and reads the same files. The seals chain from day to day through
// the head record, which every entry advances; the whole trail is checked against it.
#include "cuseradmin.h"

#include "audittext.h"
#include "integrity.h"
#include "trailhead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLockFile>

namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every day's file in order, each chained to the days before.
struct TrailWalk
{
    QStringList broken; // "<file>:<entry index>"
    qint64 entries = 0;
    QString lastSeal;
};

TrailWalk WalkTrail(const QString& folder)
{
    TrailWalk walk;
    for (const QString& name : AuditText::FilesIn(folder)) {
        const AuditText::Chain chain = AuditText::WalkFile(name, walk.lastSeal, ReadText(folder + "/" + name));
        for (const int entry : chain.broken)
            walk.broken.append(name + ":" + QString::number(entry));
        walk.entries += chain.entries;
        walk.lastSeal = chain.lastSeal;
    }
    return walk;
}

} // namespace

QString CUserAdmin::AuditFilePath(const QDate& day) const
{
    return m_folder + "/" + AuditText::FileName(day);
}

// Entries written while nobody is logged in name the program and the workstation.
QString CUserAdmin::SystemName() const { return "System (" + QHostInfo::localHostName() + ")"; }

// Workstations that share the folder take turns, so that each entry chains to the last one.
// Without a head record that holds (a new folder has one from its first user on) the entry
// chains to the last one found and the head stays as it is, for the check to report.
bool CUserAdmin::WriteAudit(const QString& text)
{
    if (!Integrity::HasKey())
        return false;
    const UserRecord* user = CurrentUser();
    const QString who = user ? AuditText::UserText(user->firstName, user->lastName, user->login) : SystemName();
    const QDateTime now = QDateTime::currentDateTime();
    const QString name = AuditText::FileName(now.date());

    QLockFile lock(LockPath());
    if (!lock.tryLock(LockWaitMs))
        return false;
    std::optional<TrailHead> head = TrailHead::Read(HeadPath());
    if (!head && !QFileInfo::exists(HeadPath()) && !QFileInfo::exists(m_userFile) && AuditText::FilesIn(m_folder).isEmpty())
        head = TrailHead(); // a new folder
    QString previous;
    if (head) {
        previous = head->seal;
    } else if (const QStringList files = AuditText::FilesIn(m_folder); !files.isEmpty()) {
        previous = AuditText::LastSeal(ReadText(m_folder + "/" + files.last()));
    }
    QFile file(m_folder + "/" + name);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    Protect(file.fileName());
    const QByteArray entry = AuditText::SealedEntry(name, previous, now, who, text).toUtf8();
    const bool written = file.write(entry) == entry.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return false;
    if (!head)
        return true;
    ++head->sequence;
    head->seal = AuditText::LastSeal(QString::fromUtf8(entry));
    const bool advanced = head->Write(HeadPath());
    Protect(HeadPath());
    return advanced;
}

QString CUserAdmin::ReadAudit(const QDate& day) const { return ReadText(AuditFilePath(day)); }

int CUserAdmin::FirstBrokenAuditEntry(const QDate& day) const
{
    const QString name = AuditText::FileName(day);
    QString previous;
    for (const QString& earlier : AuditText::FilesIn(m_folder)) {
        if (earlier >= name)
            break;
        previous = AuditText::LastSeal(ReadText(m_folder + "/" + earlier));
    }
    return AuditText::FirstBrokenEntry(name, ReadAudit(day), previous);
}

// A folder without a head record is trusted only while it holds nothing else.
QString CUserAdmin::TrailCheck() const
{
    const std::optional<TrailHead> head = TrailHead::Read(HeadPath());
    if (!head) {
        if (QFileInfo::exists(HeadPath()))
            return "Audit trail check failed: head record changed outside the program";
        if (AuditText::FilesIn(m_folder).isEmpty() && !QFileInfo::exists(m_userFile))
            return QString();
        return "Audit trail check failed: head record missing";
    }
    const TrailWalk walk = WalkTrail(m_folder);
    for (const QString& broken : walk.broken) {
        if (head->accepted.contains(broken))
            continue;
        const QString file = broken.section(':', 0, 0);
        const int entry = broken.section(':', 1).toInt();
        return QString("Audit trail check failed: entry %1 of %2 does not verify").arg(entry + 1).arg(file)
            + (entry == 0 ? " (a day before it is missing, or this file was changed or renamed)" : "");
    }
    if (walk.entries != head->sequence || walk.lastSeal != head->seal)
        return QString("Audit trail check failed: entries missing at the end (%1 found, %2 written)")
            .arg(walk.entries)
            .arg(head->sequence);
    if (m_storeState == StoreState::Ready && m_generation != head->generation)
        return QString("Audit trail check failed: the user file is not the last one written (generation %1, head "
                       "record %2)")
            .arg(m_generation)
            .arg(head->generation);
    return QString();
}

// The first problem found is the one told and written: the entry that writes it breaks the chain
// once more, and that is no news.
QString CUserAdmin::VerifyTrail()
{
    const QString found = TrailCheck();
    if (found.isEmpty()) {
        m_trailProblem.clear();
        m_auditedProblem.clear();
        return QString();
    }
    if (m_auditedProblem.isEmpty()) {
        m_trailProblem = found;
        if (WriteAudit(found))
            m_auditedProblem = found;
    }
    return m_trailProblem;
}

// The acknowledgement is written first, so that it is part of the state the head then takes.
bool CUserAdmin::AcknowledgeTrail()
{
    if (TrailCheck().isEmpty())
        return true;
    const QString problem = m_trailProblem.isEmpty() ? TrailCheck() : m_trailProblem;
    if (!Authorize(UserRecord::Admin, "Acknowledge audit trail damage", "Audit trail damage acknowledged: " + problem)
        || !RebaseHead())
        return false;
    return VerifyTrail().isEmpty();
}

// The head record takes the folder as it is: its entries, its last seal, the user file's
// generation, and every entry that does not verify as acknowledged.
bool CUserAdmin::RebaseHead()
{
    QLockFile lock(LockPath());
    if (!lock.tryLock(LockWaitMs))
        return false;
    const TrailWalk walk = WalkTrail(m_folder);
    TrailHead head;
    head.sequence = walk.entries;
    head.seal = walk.lastSeal;
    head.generation = m_generation;
    head.accepted = walk.broken;
    const bool written = head.Write(HeadPath());
    Protect(HeadPath());
    return written;
}
