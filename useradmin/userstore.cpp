/*
 * Turns a user store into the tagged bytes of the user file and back, and merges two changed
 * stores over their common base. Write streams header, count, records and state, then appends a
 * tag over them; Parse cuts the tag off first and reads the body only once it has matched. Bytes
 * without a tag go through the older form if the caller allows it. Reading and writing rely on the
 * same field order and key names, so both halves have to change together.
 */
#include "userstore.h"

#include "integrity.h"

#include "app/version.h"

#include <QDataStream>
#include <QIODevice>
#include <QSet>
#include <QVariantMap>

#include <optional>

namespace {

constexpr const char* VersionDate = "03/12/2026";
const QString StateMarker = QStringLiteral("state");
// The tag as the data stream writes a text: its length in bytes, then UTF-16, big-endian.
constexpr qsizetype TagChars = 12 + 64; // Integrity::TagPrefix and 64 hexadecimal digits
// 4 + 2 * 76 = 156 bytes, a fixed size, so the tag can be looked for without parsing what comes
// before it.
constexpr qsizetype TagBytes = 4 + 2 * TagChars;

QDataStream& operator>>(QDataStream& in, UserRecord& user)
{
    // The file holds the flags signed: Active alone, bit 15, is stored as -32768 and the cast back
    // to quint16 makes it 32768 again.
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

// The tag at the end of a file, when the file ends in one.
std::optional<QByteArray> TagAtEnd(const QByteArray& bytes)
{
    if (bytes.size() < TagBytes)
        return std::nullopt;
    QDataStream in(bytes.right(TagBytes));
    QString text;
    in >> text;
    // Anything else in the last 156 bytes means no tag rather than a wrong one, so Parse then asks
    // whether the older form is allowed.
    if (in.status() != QDataStream::Ok || text.size() != TagChars || !text.startsWith(Integrity::TagPrefix))
        return std::nullopt;
    const QString hex = text.mid(Integrity::TagPrefix.size());
    for (const QChar c : hex) {
        if (!c.isDigit() && (c < 'a' || c > 'f'))
            return std::nullopt;
    }
    return QByteArray::fromHex(hex.toLatin1());
}

// The header texts, the count and the records; a record without login is dropped and
// "admin" is always an administrator. Reading stops where the data end.
void ReadRecords(QDataStream& in, UserFile::Content& content)
{
    QString product;
    QString date;
    // Write stores the count as qint16; the same two bytes read unsigned keep a count above 32767
    // from turning negative.
    quint16 count = 0;
    in >> product >> content.version >> date >> count;
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        UserRecord user;
        in >> user;
        // A record cut off halfway is dropped here, and the failed status then ends the loop.
        if (in.status() != QDataStream::Ok || user.login.isEmpty())
            continue;
        if (user.login == QLatin1String("admin"))
            user.flags |= UserRecord::Admin;
        (user.flags & UserRecord::Disabled ? content.store.disabledUsers : content.store.users).append(user);
    }
}

// The map sorts by key, so equal hashes give the same bytes whatever order the hash iterates in.
template <typename T> QVariantMap ToMap(const QHash<QString, T>& hash)
{
    QVariantMap map;
    for (auto it = hash.begin(); it != hash.end(); ++it)
        map.insert(it.key(), QVariant::fromValue(it.value()));
    return map;
}

template <typename T> QHash<QString, T> FromMap(const QVariant& value)
{
    QHash<QString, T> hash;
    const QVariantMap map = value.toMap();
    for (auto it = map.begin(); it != map.end(); ++it)
        hash.insert(it.key(), it.value().value<T>());
    return hash;
}

// Read only once the tag has held: the map goes through the toolkit's general deserializer.
void TakeState(const QVariantMap& state, UserStore& store)
{
    // A key the map lacks gives 0 or an empty hash, except the mode, which counts as on.
    store.generation = state.value("generation").toLongLong();
    store.modeOn = state.value("userAdmin", true).toBool();
    store.failedLogins = FromMap<int>(state.value("failedLogins"));
    store.lockedUntil = FromMap<QDateTime>(state.value("lockedUntil"));
    store.passwordDays = FromMap<int>(state.value("passwordDays"));
    store.logoutMinutes = state.value("logoutMinutes").toInt();
}

// The keys must stay those TakeState asks for; one spelled differently would be read back as its
// default without any error.
QVariantMap State(const UserStore& store)
{
    return {{"generation", store.generation},
            {"userAdmin", store.modeOn},
            {"failedLogins", ToMap(store.failedLogins)},
            {"lockedUntil", ToMap(store.lockedUntil)},
            {"passwordDays", ToMap(store.passwordDays)},
            {"logoutMinutes", store.logoutMinutes}};
}

// A fresh Content, so that records already read before a check failed never reach the caller.
UserFile::Content Tampered() { return UserFile::Content(); }

// A value this workstation changed since base is its own; otherwise it is the file's.
template <typename T> T Merged(const T& base, const T& mine, const T& theirs) { return mine != base ? mine : theirs; }

UserRecord MergeRecord(const UserRecord& base, const UserRecord& mine, const UserRecord& theirs)
{
    UserRecord merged = theirs;
    for (QString UserRecord::*text : {&UserRecord::firstName, &UserRecord::lastName, &UserRecord::password,
                                      &UserRecord::previousPassword, &UserRecord::employeeNumber})
        merged.*text = Merged(base.*text, mine.*text, theirs.*text);
    merged.expiry = Merged(base.expiry, mine.expiry, theirs.expiry);
    merged.passwordChangeDate = Merged(base.passwordChangeDate, mine.passwordChangeDate, theirs.passwordChangeDate);
    // The bits flipped here since base. With base 1 (Admin), mine 3 (Viewer added) and theirs 5
    // (Download added), changed is 2 and the result (5 & ~2) | (3 & 2) = 7 keeps both additions.
    const quint16 changed = mine.flags ^ base.flags;
    merged.flags = quint16((theirs.flags & ~changed) | (mine.flags & changed));
    return merged;
}

template <typename T>
QHash<QString, T> MergeHash(const QHash<QString, T>& base, const QHash<QString, T>& mine,
                            const QHash<QString, T>& theirs)
{
    QHash<QString, T> merged = theirs;
    QList<QString> keys = base.keys();
    keys += mine.keys();
    for (const QString& key : keys) {
        // An optional tells a missing key from a stored default. If base has 2 for a login, mine
        // has no entry and theirs has 3, the entry counts as removed here and goes.
        const std::optional<T> had = base.contains(key) ? std::optional<T>(base.value(key)) : std::nullopt;
        const std::optional<T> has = mine.contains(key) ? std::optional<T>(mine.value(key)) : std::nullopt;
        if (had == has)
            continue;
        if (has)
            merged.insert(key, *has);
        else
            merged.remove(key);
    }
    return merged;
}

// Both lists go into one hash, so a user disabled on one side is still matched with the active
// record on the other.
QHash<QString, UserRecord> ByLogin(const UserStore& store)
{
    QHash<QString, UserRecord> users;
    for (const QList<UserRecord>* list : {&store.users, &store.disabledUsers}) {
        for (const UserRecord& user : *list)
            users.insert(user.login, user);
    }
    return users;
}

void Place(UserStore& store, const UserRecord& user)
{
    (user.flags & UserRecord::Disabled ? store.disabledUsers : store.users).append(user);
}

} // namespace

bool UserRecord::operator==(const UserRecord& other) const
{
    return login == other.login && firstName == other.firstName && lastName == other.lastName
        && password == other.password && previousPassword == other.previousPassword
        && employeeNumber == other.employeeNumber && expiry == other.expiry
        && passwordChangeDate == other.passwordChangeDate && flags == other.flags;
}

// The order of the lists counts, as does the generation: the same users in another order make a
// different store.
bool UserStore::operator==(const UserStore& other) const
{
    return users == other.users && disabledUsers == other.disabledUsers && generation == other.generation
        && modeOn == other.modeOn && failedLogins == other.failedLogins && lockedUntil == other.lockedUntil
        && passwordDays == other.passwordDays && logoutMinutes == other.logoutMinutes;
}

bool IsWritten(const UserRecord& user)
{
    return !user.login.isEmpty() && !user.login.contains(QLatin1String("New User"));
}

namespace UserFile {

Content Parse(const QByteArray& bytes, const std::function<bool()>& olderAllowed)
{
    Content content;
    if (const std::optional<QByteArray> tag = TagAtEnd(bytes)) {
        const QByteArray body = bytes.left(bytes.size() - TagBytes);
        if (!Integrity::TagMatches(body, *tag))
            return Tampered();
        QDataStream in(body);
        ReadRecords(in, content);
        QString marker;
        QVariantMap state;
        in >> marker >> state;
        // The state has to end exactly where the tag began; leftover bytes are refused even under
        // a matching tag.
        if (in.status() != QDataStream::Ok || !in.atEnd() || marker != StateMarker)
            return Tampered();
        TakeState(state, content.store);
        content.form = Form::Tagged;
        return content;
    }
    if (!olderAllowed())
        return Tampered();
    // An older program wrote the records and nothing after them.
    QDataStream in(bytes);
    ReadRecords(in, content);
    // Bytes left after the records, such as the state of a file that lost its tag, rule out the
    // older form.
    if (in.status() == QDataStream::Ok && !in.atEnd())
        return Tampered();
    content.form = Form::Older;
    return content;
}

QByteArray Write(const UserStore& store)
{
    // Collected first because the count precedes the records and must leave out those not yet
    // named. The pointers refer to the lists of store, which stay unchanged during the call.
    QList<const UserRecord*> written;
    for (const QList<UserRecord>* list : {&store.users, &store.disabledUsers}) {
        for (const UserRecord& user : *list) {
            if (IsWritten(user))
                written.append(&user);
        }
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QString(ProgramName) << QString(ProgramVersion) << QString(VersionDate) << qint16(written.size());
    for (const UserRecord* user : written)
        out << *user;
    out << StateMarker << State(store);
    // Computed before the tag text is appended, so it covers exactly the bytes Parse later takes
    // as body.
    const QByteArray tag = Integrity::Tag(bytes);
    if (tag.isEmpty())
        return QByteArray();
    out << Integrity::TagPrefix + QString::fromLatin1(tag.toHex());
    return bytes;
}

} // namespace UserFile

// Users come out in the order of mine, followed by those added in theirs. A changed login works as
// a deletion and an addition: the new one is unknown to base and stays, the old one is in base but
// not in mine and goes.
UserStore MergeStores(const UserStore& base, const UserStore& mine, const UserStore& theirs)
{
    const QHash<QString, UserRecord> before = ByLogin(base);
    const QHash<QString, UserRecord> now = ByLogin(theirs);
    UserStore merged;
    QSet<QString> placed;
    for (const QList<UserRecord>* list : {&mine.users, &mine.disabledUsers}) {
        for (const UserRecord& user : *list) {
            placed.insert(user.login);
            const bool known = before.contains(user.login);
            // A login added on both sides has no base to compare with, so this workstation's whole
            // record is taken. One in base but gone from the file was deleted there and is left
            // out, unless it is an unnamed record, which the file never held.
            if (now.contains(user.login))
                Place(merged, known ? MergeRecord(before[user.login], user, now[user.login]) : user);
            else if (!known || !IsWritten(user))
                Place(merged, user); // added here, or still being made
        }
    }
    for (const QList<UserRecord>* list : {&theirs.users, &theirs.disabledUsers}) {
        for (const UserRecord& user : *list) {
            // A login that base has but mine lacks was deleted here, so it is not brought back.
            if (!placed.contains(user.login) && !before.contains(user.login))
                Place(merged, user); // added there
        }
    }
    // Taken from the file as it is; the merge itself does not count it up.
    merged.generation = theirs.generation;
    merged.modeOn = Merged(base.modeOn, mine.modeOn, theirs.modeOn);
    merged.failedLogins = MergeHash(base.failedLogins, mine.failedLogins, theirs.failedLogins);
    merged.lockedUntil = MergeHash(base.lockedUntil, mine.lockedUntil, theirs.lockedUntil);
    merged.passwordDays = MergeHash(base.passwordDays, mine.passwordDays, theirs.passwordDays);
    merged.logoutMinutes = Merged(base.logoutMinutes, mine.logoutMinutes, theirs.logoutMinutes);
    return merged;
}
