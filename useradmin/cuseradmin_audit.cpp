// The audit trail: one text file per day in the administration folder, appended to entry by
// entry and never rewritten. File names and headers are fixed texts, never translated, so
// every workstation writes and reads the same files. Entries are numbered and sealed in the
// order of writing over the whole folder; the head record holds the last one, and every append
// is announced there first, so that no crash leaves a half entry or a head behind its trail.
#include "cuseradmin.h"

#include "audittext.h"
#include "folderlock.h"
#include "integrity.h"
#include "trailhead.h"

#include "app/regularfile.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QRegularExpression>

namespace {

constexpr qint64 MaxDayBytes = 16 * 1024 * 1024;

QString Failed(const QString& what) { return "Audit trail check failed: " + what; }

} // namespace

QString CUserAdmin::AuditFilePath(const QDate& day) const
{
    return m_folder + "/" + AuditText::FileName(day);
}

// Entries written while nobody is logged in name the program and the workstation.
QString CUserAdmin::SystemName() const { return "System (" + QHostInfo::localHostName() + ")"; }

QList<DayFile> CUserAdmin::ReadDays() const
{
    QList<DayFile> days;
    for (const QString& name : AuditText::FilesIn(m_folder)) {
        DayFile day;
        day.name = name;
        if (const std::optional<QByteArray> bytes = RegularFile::Read(m_folder + "/" + name, MaxDayBytes, &day.error))
            day.bytes = *bytes;
        days.append(day);
    }
    return days;
}

// The trail against the head, a write the head still announces taken as it will be resolved:
// it is no damage.
TrailState CUserAdmin::WalkTrail(TrailHead& head) const
{
    QList<DayFile> days = ReadDays();
    if (!head.pendingFile.isEmpty()) {
        for (DayFile& day : days) {
            qint64 cut = -1;
            if (day.name == head.pendingFile) {
                ResolveAppend(head, day.bytes, &cut);
                if (cut >= 0)
                    day.bytes.truncate(cut);
            }
        }
        head.pendingFile.clear();
    }
    if (head.pendingGeneration != 0)
        ResolveSave(head, CurrentGeneration(false));
    return CheckTrail(days, head);
}

// Only under the folder's lock: nobody else is writing, so a write the head announces was cut
// short by a crash. When what it was cannot be settled on the disk now (a full disk), the head
// is given as it is, *settled false: it can be checked, not written on.
std::optional<TrailHead> CUserAdmin::OpenHead(QString* problem, bool* settled)
{
    *settled = true;
    std::optional<TrailHead> head = TrailHead::Read(HeadPath(), problem);
    if (!head || (head->pendingFile.isEmpty() && head->pendingGeneration == 0))
        return head;
    TrailHead resolved = *head;
    QStringList done;
    if (!resolved.pendingFile.isEmpty()) {
        const QString path = m_folder + "/" + resolved.pendingFile;
        qint64 cut = -1;
        QString error;
        done << ResolveAppend(resolved, RegularFile::Read(path, MaxDayBytes).value_or(QByteArray()), &cut);
        *settled = cut < 0 || RegularFile::Truncate(path, cut, &error) || Unwritable(path, error);
    }
    if (resolved.pendingGeneration != 0)
        done << ResolveSave(resolved, CurrentGeneration(false));
    *settled = *settled && WriteHead(resolved);
    if (!*settled)
        return head;
    head = resolved;
    for (const QString& text : done)
        AppendEntry(head, SystemName(), text, m_clock());
    return head;
}

bool CUserAdmin::WriteHead(const TrailHead& head)
{
    QString error;
    return head.Write(HeadPath(), &error, FilePermissions()) || Unwritable(HeadPath(), error);
}

std::optional<TrailHead> CUserAdmin::HeadToWriteOn(bool* settled)
{
    QString problem;
    std::optional<TrailHead> head = OpenHead(&problem, settled);
    if (!head && problem.isEmpty() && IsNewFolder())
        head = TrailHead();
    return head;
}

bool CUserAdmin::WriteAudit(const QString& text)
{
    const UserRecord* user = CurrentUser();
    return AppendAudit(user ? AuditText::UserText(user->firstName, user->lastName, user->login) : SystemName(), text);
}

bool CUserAdmin::WriteAuditAs(const UserRecord& user, const QString& text)
{
    return AppendAudit(AuditText::UserText(user.firstName, user.lastName, user.login), text);
}

// A time before the last entry's is written down with both times before the entry itself, once
// for each step of this workstation's clock: two workstations whose clocks differ find the same
// difference at every turn. What is known is that the clocks differ, not which one is wrong.
bool CUserAdmin::AppendAudit(const QString& who, const QString& text)
{
    if (!Integrity::HasKey())
        return false;
    m_unwritableFile.clear();
    FolderLock lock(this);
    if (!lock)
        return false;
    const QDateTime now = m_clock();
    bool settled = true;
    std::optional<TrailHead> head = HeadToWriteOn(&settled);
    if (!settled)
        return false;
    const qint64 offset = now.toMSecsSinceEpoch() - m_monotonic.elapsed();
    const bool told = m_toldClockOffset && qAbs(offset - *m_toldClockOffset) <= ClockToleranceMs;
    if (head && !told && head->lastTime - now.toMSecsSinceEpoch() > ClockToleranceMs) {
        const QDateTime last = now.addMSecs(head->lastTime - now.toMSecsSinceEpoch());
        if (AppendEntry(head, who,
                        "Clocks differ: this workstation's time " + AuditText::TimeText(now)
                            + " is before the last audit entry's, " + AuditText::TimeText(last),
                        now))
            m_toldClockOffset = offset;
    }
    return AppendEntry(head, who, text, now);
}

// Without a head record that holds, the entry chains to the last one found and the head stays
// as it is, for the check to report.
bool CUserAdmin::AppendEntry(std::optional<TrailHead>& head, const QString& who, const QString& text,
                             const QDateTime& time)
{
    const QString name = AuditText::FileName(time.date());
    const QString path = m_folder + "/" + name;
    TrailHead found;
    found.sequence = -1;
    const TrailState state = head ? TrailState() : WalkTrail(found);
    const qint64 number = head ? head->sequence + 1 : state.lastSequence + 1;
    const QByteArray entry =
        AuditText::SealedEntry(name, number, head ? head->seal : state.lastSeal, time, who, text).toUtf8();
    // An entry the check could not read back is not written.
    QString error;
    const qint64 size = RegularFile::Size(path, &error);
    if (size < 0)
        return Unwritable(path, error);
    if (size + entry.size() > MaxDayBytes)
        return Unwritable(path, QString("larger than %1 bytes").arg(MaxDayBytes));
    if (head) {
        head->pendingFile = name;
        head->pendingSize = size;
        if (!WriteHead(*head))
            return false;
    }
    Step("append announced");
    const bool appended = RegularFile::Append(path, entry, size, &error, FilePermissions()) || Unwritable(path, error);
    if (!head)
        return appended;
    Step("entry appended");
    head->pendingFile.clear();
    head->pendingSize = 0;
    if (appended) {
        head->sequence = number;
        head->seal = entry.mid(entry.lastIndexOf(' ') + 1, 64);
        head->lastTime = time.toMSecsSinceEpoch();
        head->latestTime = qMax(head->latestTime, head->lastTime);
    }
    // A head that cannot be written now still announces the entry: the next write completes it.
    WriteHead(*head);
    return appended;
}

QString CUserAdmin::ReadAudit(const QDate& day) const
{
    return QString::fromUtf8(RegularFile::Read(AuditFilePath(day), MaxDayBytes).value_or(QByteArray()));
}

int CUserAdmin::FirstBrokenAuditEntry(const QDate& day) const
{
    const std::optional<TrailHead> read = TrailHead::Read(HeadPath());
    TrailHead head = read.value_or(TrailHead());
    if (!read)
        head.sequence = -1;
    return WalkTrail(head).FirstBroken(AuditText::FileName(day));
}

// While another workstation holds the folder, nothing new is concluded.
QString CUserAdmin::TrailCheck()
{
    FolderLock lock(this);
    if (!lock)
        return m_trailProblem;
    RemoveLeftTemporaries();
    QString problem;
    bool settled = true;
    std::optional<TrailHead> head = OpenHead(&problem, &settled);
    if (!head && problem.isEmpty())
        return IsNewFolder() ? QString() : Failed("head record missing");
    if (!head)
        return Failed("head record " + problem);
    const QString found = WalkTrail(*head).Problem();
    if (!found.isEmpty() || m_storeState != StoreState::Ready)
        return found;
    QString userFile;
    const std::optional<UserStore> current = ReadCurrent(m_userFile, false, &userFile);
    if (!current)
        return Failed("the user file " + (userFile.isEmpty() ? QString("is missing") : userFile));
    if (current->generation != head->generation)
        return Failed(QString("the user file is not the last one written (generation %1, head record %2)")
                          .arg(current->generation)
                          .arg(head->generation));
    return QString();
}

// The first problem found is the one told and written: the entry that writes it is no news.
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

// The head record takes the folder as it is: its entries, the last one's seal, the user file's
// generation, and everything found in it as acknowledged. The times it has seen stay.
bool CUserAdmin::RebaseHead()
{
    FolderLock lock(this);
    if (!lock)
        return false;
    QString problem;
    bool settled = true;
    const std::optional<TrailHead> opened = OpenHead(&problem, &settled);
    if (!settled)
        return false;
    TrailHead head = opened.value_or(TrailHead());
    if (!opened)
        head.sequence = -1;
    TrailHead rebased = TakeAsItIs(head, WalkTrail(head));
    rebased.generation = qMax<qint64>(0, CurrentGeneration(true));
    return WriteHead(rebased);
}

// The confirmation is written first, so that the trail's latest time is then its time.
bool CUserAdmin::ConfirmClock()
{
    const QDateTime ahead = TrailTimeAhead();
    if (!ahead.isValid()) {
        m_clockConfirmationForced = false;
        return true;
    }
    FolderLock lock(this);
    if (!lock
        || !Authorize(UserRecord::Admin, "Confirm the time",
                      "Time confirmed: " + AuditText::TimeText(m_clock())
                          + ", the audit trail's latest time was " + AuditText::TimeText(ahead)))
        return false;
    QString problem;
    bool settled = true;
    std::optional<TrailHead> head = OpenHead(&problem, &settled);
    if (!head || !settled)
        return false;
    head->latestTime = head->lastTime;
    if (!WriteHead(*head))
        return false;
    m_clockConfirmationForced = false;
    return true;
}

void CUserAdmin::RemoveLeftTemporaries() const
{
    static const QRegularExpression temporary(
        QStringLiteral("^\\.(ua\\.bin|ua\\.head|QuorvManagerAudit-[0-9]{6}\\.txt)\\.[A-Za-z0-9]{6}$"));
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporary.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}
