// The user file ".ua.bin": the toolkit's data stream, header texts, a count and the records,
// then the text "state" and a map of what the records have no field for (the generation, the
// mode, lock-outs, failed logins, password durations), then a keyed tag over all of it. Readers
// of the format stop after the records, so the rest changes nothing for them; this program
// trusts a file only when the tag holds.
#include "cuseradmin.h"

#include "audittext.h"
#include "integrity.h"
#include "passwordhash.h"
#include "trailhead.h"

#include "app/version.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr const char* VersionDate = "03/12/2026";
const QString StateMarker = QStringLiteral("state");
constexpr qint64 MaxUserFileBytes = 16 * 1024 * 1024;
constexpr int LastEmployeeNumber = 99;
constexpr int AccountYears = 10;

QDataStream& operator>>(QDataStream& in, UserRecord& user)
{
    qint16 flags = 0;
    in >> user.login >> user.firstName >> user.lastName >> user.password >> user.previousPassword
        >> user.employeeNumber >> user.expiry >> user.passwordChangeDate >> flags;
    user.flags = quint16(flags);
    return in;
}

QDataStream& operator<<(QDataStream& out, const UserRecord& user)
{
    return out << user.login << user.firstName << user.lastName << user.password << user.previousPassword
               << user.employeeNumber << user.expiry << user.passwordChangeDate << qint16(user.flags);
}

// A record still being made on the User / Admin tab stays out of the file until it is named.
bool IsWritten(const UserRecord& user)
{
    return !user.login.isEmpty() && !user.login.contains(QLatin1String("New User"));
}

UserRecord NewRecord(const QString& login)
{
    UserRecord user;
    user.login = login;
    user.expiry = QDateTime::currentDateTime().addYears(AccountYears);
    // A new user starts with no right; the administrator account is the exception.
    user.flags = UserRecord::UnlockByAdmin | UserRecord::Active;
    if (login == QLatin1String("admin"))
        user.flags |= UserRecord::Admin;
    return user;
}

template <typename T>
QVariantMap ToMap(const QHash<QString, T>& hash)
{
    QVariantMap map;
    for (auto it = hash.begin(); it != hash.end(); ++it)
        map.insert(it.key(), QVariant::fromValue(it.value()));
    return map;
}

template <typename T>
QHash<QString, T> FromMap(const QVariant& value)
{
    QHash<QString, T> hash;
    const QVariantMap map = value.toMap();
    for (auto it = map.begin(); it != map.end(); ++it)
        hash.insert(it.key(), it.value().value<T>());
    return hash;
}

} // namespace

bool CUserAdmin::ReloadStore()
{
    m_users.clear();
    m_disabledUsers.clear();
    m_currentUser = -1;
    m_generation = 0;
    m_modeOn = true;
    m_failedLogins.clear();
    m_lockedUntil.clear();
    m_passwordDays.clear();
    if (!QFileInfo(m_folder).isDir())
        m_storeState = StoreState::Unreachable;
    else if (!QFileInfo::exists(m_userFile))
        m_storeState = AuditText::FilesIn(m_folder).isEmpty() ? StoreState::FirstStart : StoreState::Missing;
    else
        Load(m_userFile);
    m_trailProblem = m_storeState == StoreState::Ready ? TrailCheck() : QString();
    m_auditedProblem.clear();
    return m_storeState == StoreState::Ready;
}

bool CUserAdmin::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_storeState = StoreState::Unreadable;
        return false;
    }
    if (file.size() > MaxUserFileBytes) {
        m_storeState = StoreState::Tampered;
        return false;
    }
    const QByteArray bytes = file.readAll();
    m_storeState = file.error() == QFileDevice::NoError ? ReadStore(bytes) : StoreState::Unreadable;
    return m_storeState == StoreState::Ready;
}

CUserAdmin::StoreState CUserAdmin::ReadStore(const QByteArray& bytes)
{
    QDataStream in(bytes);
    QString product;
    QString version;
    QString date;
    quint16 count = 0;
    in >> product >> version >> date >> count;
    QList<UserRecord> active;
    QList<UserRecord> disabled;
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        UserRecord user;
        in >> user;
        if (in.status() != QDataStream::Ok || user.login.isEmpty())
            continue;
        if (user.login == QLatin1String("admin"))
            user.flags |= UserRecord::Admin;
        (user.flags & UserRecord::Disabled ? disabled : active).append(user);
    }
    qint64 tagged = in.device()->pos();
    QString tag;
    in >> tag;
    QVariantMap state;
    if (tag == StateMarker) {
        in >> state;
        tagged = in.device()->pos();
        in >> tag;
    }
    if (in.status() == QDataStream::Ok && in.atEnd() && tag.startsWith(Integrity::TagPrefix)) {
        const QByteArray expected = QByteArray::fromHex(tag.mid(Integrity::TagPrefix.size()).toLatin1());
        if (!Integrity::TagMatches(bytes.left(tagged), expected))
            return StoreState::Tampered;
        m_users = active;
        m_disabledUsers = disabled;
        TakeState(state);
        return StoreState::Ready;
    }
    if (HasSealedAudit())
        return StoreState::Tampered;
    m_users = active;
    m_disabledUsers = disabled;
    Migrate(version);
    return StoreState::Ready;
}

// An untagged file is taken only in a folder this program has never written to: once it has,
// its audit trail carries seals, and a file without a tag can only be a forged one.
bool CUserAdmin::HasSealedAudit() const
{
    for (const QString& name : AuditText::FilesIn(m_folder)) {
        QFile file(m_folder + "/" + name);
        if (file.open(QIODevice::ReadOnly) && AuditText::HasSeal(QString::fromUtf8(file.readAll())))
            return true;
    }
    return false;
}

// The passwords of an older file may be clear text: they are hashed now, once, and the file
// is written in this program's form.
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
    m_storeState = StoreState::Ready;
    Save(m_userFile);
    RebaseHead();
    WriteAudit("User file converted from version " + version);
}

void CUserAdmin::TakeState(const QVariantMap& state)
{
    m_generation = state.value("generation").toLongLong();
    m_modeOn = state.value("userAdmin", true).toBool();
    m_failedLogins = FromMap<int>(state.value("failedLogins"));
    m_lockedUntil = FromMap<QDateTime>(state.value("lockedUntil"));
    m_passwordDays = FromMap<int>(state.value("passwordDays"));
}

QVariantMap CUserAdmin::State(qint64 generation) const
{
    return {{"generation", generation},
            {"userAdmin", m_modeOn},
            {"failedLogins", ToMap(m_failedLogins)},
            {"lockedUntil", ToMap(m_lockedUntil)},
            {"passwordDays", ToMap(m_passwordDays)}};
}

// Each save counts the generation up, in the file and in the head record; a head record that
// does not hold the generation read stays as it is, for the check to report.
bool CUserAdmin::Save(const QString& path)
{
    if ((m_storeState != StoreState::Ready && m_storeState != StoreState::FirstStart) || !Integrity::HasKey())
        return false;
    QList<const UserRecord*> written;
    for (const QList<UserRecord>* list : {&m_users, &m_disabledUsers}) {
        for (const UserRecord& user : *list) {
            if (IsWritten(user))
                written.append(&user);
        }
    }
    const qint64 generation = m_generation + 1;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QString(ProgramName) << QString(ProgramVersion) << QString(VersionDate) << qint16(written.size());
    for (const UserRecord* user : written)
        out << *user;
    out << StateMarker << State(generation);
    out << Integrity::TagPrefix + QString::fromLatin1(Integrity::Tag(bytes).toHex());

    QLockFile lock(LockPath());
    if (!lock.tryLock(LockWaitMs))
        return false;
    // Written whole or not at all: a failed write leaves the previous file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    Protect(path);
    std::optional<TrailHead> head = TrailHead::Read(HeadPath());
    if (head && head->generation == m_generation) {
        head->generation = generation;
        head->Write(HeadPath());
    }
    m_generation = generation;
    if (m_storeState == StoreState::FirstStart)
        m_storeState = StoreState::Ready;
    return true;
}

bool CUserAdmin::AddUser(const QString& login)
{
    UserRecord user = NewRecord(login);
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

// The first administrator of a new folder chooses a password before anybody works; there is
// no built-in one.
bool CUserAdmin::CreateAdministrator(const QString& password)
{
    if (m_storeState != StoreState::FirstStart)
        return false;
    UserRecord admin = NewRecord("admin");
    if (!CheckPasswordRule(admin, password))
        return false;
    admin.employeeNumber = "0";
    admin.password = PasswordHash::Hash(password);
    admin.passwordChangeDate = QDate::currentDate().addDays(DefaultPasswordDays);
    m_users = {admin};
    m_disabledUsers.clear();
    if (!Save(m_userFile) || !RebaseHead()) {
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
