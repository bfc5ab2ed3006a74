// The user store: what the folder holds at start, the user file read with its tag checked
// before anything else, and every save a change of the file as it is now, made under the
// folder's lock and announced in the head record, so that two workstations lose nothing and a
// crash leaves the one file or the other.
#include "cuseradmin.h"

#include "audittext.h"
#include "folderlock.h"
#include "integrity.h"
#include "passwordhash.h"
#include "trailhead.h"

#include "app/installation.h"
#include "app/regularfile.h"

#include <QFileInfo>

namespace {

constexpr qint64 MaxUserFileBytes = 16 * 1024 * 1024;
constexpr int LastEmployeeNumber = 99;
constexpr int AccountYears = 10;

UserRecord NewRecord(const QString& login, const QDateTime& now)
{
    UserRecord user;
    user.login = login;
    user.expiry = now.addYears(AccountYears);
    // A new user starts with no right; the administrator account is the exception.
    user.flags = UserRecord::UnlockByAdmin | UserRecord::Active;
    if (login == QLatin1String("admin"))
        user.flags |= UserRecord::Admin;
    return user;
}

// Links count: a link where a file of the folder belongs is there, whatever it points to.
bool Exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

// A first start happens where the installation allows one; without the installation's word,
// as it always did, in a folder without user file and audit trail.
bool CUserAdmin::FirstStartAllowed() const
{
    if (m_forced)
        return SystemInstallationValue(QStringLiteral("userAdminFirstStart")).toBool();
    return AuditText::FilesIn(m_folder).isEmpty();
}

bool CUserAdmin::IsNewFolder() const
{
    return !Exists(m_userFile) && !Exists(HeadPath()) && AuditText::FilesIn(m_folder).isEmpty();
}

// An untagged file is taken only in a folder this program has never written to: once it has,
// the folder has a head record and its audit trail carries seals, and a file without a tag can
// only be a forged one.
bool CUserAdmin::OlderFormAllowed() const
{
    if (Exists(HeadPath()))
        return false;
    for (const DayFile& day : ReadDays()) {
        if (AuditText::HasSeal(QString::fromUtf8(day.bytes)))
            return false;
    }
    return true;
}

bool CUserAdmin::ReloadStore()
{
    m_currentUser = -1;
    TakeStore(UserStore());
    m_loaded = UserStore();
    m_storeReason.clear();
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
        m_storeState = StoreState::Unreachable;
    else if (!Exists(m_userFile) && FirstStartAllowed())
        m_storeState = StoreState::FirstStart;
    else if (!Exists(m_userFile))
        m_storeState = m_forced && IsNewFolder() ? StoreState::NoFirstStart : StoreState::Missing;
    else
        Load(m_userFile);
    m_trailProblem = m_storeState == StoreState::Ready ? TrailCheck() : QString();
    m_auditedProblem.clear();
    return m_storeState == StoreState::Ready;
}

bool CUserAdmin::Load(const QString& path)
{
    QString error;
    const std::optional<QByteArray> bytes = RegularFile::Read(path, MaxUserFileBytes, &error);
    if (!bytes) {
        m_storeState = StoreState::Unreadable;
        m_storeReason = error;
        return false;
    }
    const UserFile::Content content = UserFile::Parse(*bytes, [this] { return OlderFormAllowed(); });
    if (content.form == UserFile::Form::Tampered) {
        m_storeState = StoreState::Tampered;
        return false;
    }
    TakeStore(content.store);
    m_loaded = content.store;
    m_storeState = StoreState::Ready;
    if (content.form == UserFile::Form::Older)
        Migrate(content.version);
    return true;
}

// The passwords of an older file may be clear text: they are hashed now, once, and the folder
// and its file are this program's from then on.
void CUserAdmin::Migrate(const QString& version)
{
    for (QList<UserRecord>* list : {&m_users, &m_disabledUsers}) {
        for (UserRecord& user : *list) {
            for (QString* password : {&user.password, &user.previousPassword}) {
                if (!PasswordHash::IsHashed(*password))
                    *password = PasswordHash::Hash(*password);
            }
        }
    }
    RebaseHead();
    Write(m_userFile, true);
    WriteAudit("User file converted from version " + version);
}

UserStore CUserAdmin::Mine() const
{
    UserStore store;
    store.users = m_users;
    store.disabledUsers = m_disabledUsers;
    store.generation = m_generation;
    store.modeOn = m_modeOn;
    store.failedLogins = m_failedLogins;
    store.lockedUntil = m_lockedUntil;
    store.passwordDays = m_passwordDays;
    store.logoutMinutes = m_adminTimeoutMinutes;
    return store;
}

// The logged-in user stays logged in wherever the file now puts them.
void CUserAdmin::TakeStore(const UserStore& store)
{
    const QString current = CurrentUserName();
    m_users = store.users;
    m_disabledUsers = store.disabledUsers;
    m_generation = store.generation;
    m_modeOn = store.modeOn;
    m_failedLogins = store.failedLogins;
    m_lockedUntil = store.lockedUntil;
    m_passwordDays = store.passwordDays;
    m_adminTimeoutMinutes = store.logoutMinutes;
    ApplyTimeout();
    m_currentUser = -1;
    for (int i = 0; i < m_users.size() && !current.isEmpty(); ++i) {
        if (m_users[i].login == current) {
            m_currentUser = i;
            break;
        }
    }
}

std::optional<UserStore> CUserAdmin::ReadCurrent(const QString& path, bool olderAllowed, QString* problem) const
{
    problem->clear();
    if (!Exists(path))
        return std::nullopt;
    QString error;
    const std::optional<QByteArray> bytes = RegularFile::Read(path, MaxUserFileBytes, &error);
    if (!bytes) {
        *problem = "cannot be read (" + error + ")";
        return std::nullopt;
    }
    const UserFile::Content content = UserFile::Parse(*bytes, [olderAllowed] { return olderAllowed; });
    if (content.form == UserFile::Form::Tampered) {
        *problem = "changed outside the program";
        return std::nullopt;
    }
    return content.store;
}

qint64 CUserAdmin::CurrentGeneration(bool olderAllowed) const
{
    QString problem;
    const std::optional<UserStore> current = ReadCurrent(m_userFile, olderAllowed, &problem);
    return current ? current->generation : -1;
}

bool CUserAdmin::Refresh()
{
    if (m_storeState != StoreState::Ready)
        return false;
    FolderLock lock(this);
    QString problem;
    bool settled = true;
    const std::optional<TrailHead> head = lock ? OpenHead(&problem, &settled) : std::nullopt;
    const std::optional<UserStore> current = head ? ReadCurrent(m_userFile, false, &problem) : std::nullopt;
    // A file that is not the last one written is not taken.
    if (!current || current->generation != head->generation)
        return false;
    TakeStore(MergeStores(m_loaded, Mine(), *current));
    m_loaded = *current;
    return true;
}

bool CUserAdmin::Save(const QString& path) { return Write(path, false); }

// The save is announced in the head record before the file is replaced and recorded there
// after: a crash in between is completed or rolled back at the next write or start.
bool CUserAdmin::Write(const QString& path, bool olderFileAllowed)
{
    if ((m_storeState != StoreState::Ready && m_storeState != StoreState::FirstStart) || !Integrity::HasKey())
        return false;
    m_unwritableFile.clear();
    FolderLock lock(this);
    if (!lock)
        return false;
    bool settled = true;
    std::optional<TrailHead> head = HeadToWriteOn(&settled);
    QString problem;
    const std::optional<UserStore> current = head ? ReadCurrent(path, olderFileAllowed, &problem) : std::nullopt;
    if (!settled || !head || (!current && (!problem.isEmpty() || m_storeState != StoreState::FirstStart)))
        return false;
    // Nothing is written over a file that is not the last one written: it stays refused.
    const UserStore theirs = current.value_or(UserStore());
    if (theirs.generation != head->generation)
        return false;
    UserStore merged = MergeStores(m_loaded, Mine(), theirs);
    merged.generation = head->generation + 1;
    const QByteArray bytes = UserFile::Write(merged);
    head->pendingGeneration = merged.generation;
    if (bytes.isEmpty() || !WriteHead(*head))
        return false;
    Step("save announced");
    QString error;
    if (!RegularFile::Write(path, bytes, &error, FilePermissions())) {
        Unwritable(path, error);
        head->pendingGeneration = 0;
        WriteHead(*head);
        return false;
    }
    Step("user file written");
    head->generation = merged.generation;
    head->pendingGeneration = 0;
    WriteHead(*head);
    TakeStore(merged);
    m_loaded = merged;
    if (m_storeState == StoreState::FirstStart)
        m_storeState = StoreState::Ready;
    return true;
}

bool CUserAdmin::AddUser(const QString& login)
{
    UserRecord user = NewRecord(login, m_clock());
    int number = 0;
    if (login != QLatin1String("admin")) {
        number = 1;
        while (number <= LastEmployeeNumber && IndexOfEmployeeNumber(number) != -1)
            ++number;
        if (number > LastEmployeeNumber)
            number = -1;
    }
    user.employeeNumber = QString::number(number);
    m_users.append(user);
    return Save(m_userFile);
}

// The first administrator chooses a password before anybody works; there is no built-in one.
// A trail the folder already holds (refusals written before the installation allowed the first
// start) is taken as it is.
bool CUserAdmin::CreateAdministrator(const QString& password)
{
    if (m_storeState != StoreState::FirstStart)
        return false;
    UserRecord admin = NewRecord("admin", m_clock());
    if (!CheckPasswordRule(admin, password))
        return false;
    admin.employeeNumber = "0";
    admin.password = PasswordHash::Hash(password);
    admin.passwordChangeDate = m_clock().date().addDays(DefaultPasswordDays);
    FolderLock lock(this);
    if (!lock || !RebaseHead())
        return false;
    m_users = {admin};
    m_disabledUsers.clear();
    if (!Save(m_userFile)) {
        m_users.clear();
        return false;
    }
    WriteAudit("Add new user: admin");
    WriteAudit("User: admin Change password: **** --> ****");
    return true;
}

int CUserAdmin::IndexOfEmployeeNumber(int number) const
{
    int index = 0;
    for (const QList<UserRecord>* list : {&m_users, &m_disabledUsers}) {
        for (const UserRecord& user : *list) {
            if (user.employeeNumber.toInt() == number)
                return index;
            ++index;
        }
    }
    return -1;
}

int CUserAdmin::IndexOfUserName(const QString& login) const
{
    int index = 0;
    for (const QList<UserRecord>* list : {&m_users, &m_disabledUsers}) {
        for (const UserRecord& user : *list) {
            if (user.login == login)
                return index;
            ++index;
        }
    }
    return -1;
}
