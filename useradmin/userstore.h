#pragma once
// The users and the user file ".ua.bin" as bytes: the toolkit's data stream with the header
// texts, a count and the records that older readers know, then the text "state" and a map of
// what the records have no field for (the generation, the mode, lock-outs, failed logins,
// password durations, the idle time-out), then a keyed tag over all of it. The tag, at its fixed place at the end,
// is checked before anything else of a file is read.
//
// Two workstations change one file: each save merges what this workstation changed since it
// last read the file into the file as it is now.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// One user of the administration, in the order of the user file.
struct UserRecord
{
    enum Flag : quint16 {
        Admin = 1 << 0,
        Viewer = 1 << 1,
        Download = 1 << 2,
        Configure = 1 << 3,
        Disabled = 1 << 13,      // removed; kept in the disabled list for the record
        UnlockByAdmin = 1 << 14, // who may unblock the account: an administrator, else the user
        Active = 1 << 15,
    };
    static constexpr quint16 Rights = Admin | Viewer | Download | Configure;

    QString login;
    QString firstName;
    QString lastName;
    QString password;         // stored form, never clear text
    QString previousPassword; // stored form
    QString employeeNumber;   // decimal text
    QDateTime expiry;         // logins are refused from this moment on
    QDate passwordChangeDate; // from this day on a login asks for a new password; null: at once
    quint16 flags = 0;

    bool operator==(const UserRecord& other) const;
    bool operator!=(const UserRecord& other) const { return !(*this == other); }
};

// Everything the user file holds.
struct UserStore
{
    QList<UserRecord> users;         // active users, in file order
    QList<UserRecord> disabledUsers; // removed users
    qint64 generation = 0;           // counted up by every save
    bool modeOn = true;              // user administration on
    QHash<QString, int> failedLogins;      // by login
    QHash<QString, QDateTime> lockedUntil; // by login
    QHash<QString, int> passwordDays;      // by login
    int logoutMinutes = 0;                 // the administrator's idle time-out; 0: none set

    bool operator==(const UserStore& other) const;
};

// A record still being made on the User / Admin tab stays out of the file until it is named.
bool IsWritten(const UserRecord& user);

namespace UserFile {

enum class Form {
    Tagged,   // this program's file, its tag holds
    Older,    // an older program's file: the records alone, no tag
    Tampered, // a tag that does not hold, or anything else
};

struct Content
{
    Form form = Form::Tampered;
    UserStore store;
    QString version; // the program version the file names
};

// An older program's form is read only where olderAllowed says so (a folder this program has
// never written to), asked only of a file without tag; otherwise, as any form but this
// program's, it is Tampered, and nothing of the file but its tag has been read.
Content Parse(const QByteArray& bytes, const std::function<bool()>& olderAllowed);
// The file of store, tagged; empty without the installation's key.
QByteArray Write(const UserStore& store);

} // namespace UserFile

// The file as it is now (theirs) with this workstation's changes since base (mine) applied:
// each field and each flag bit changed here takes this workstation's value, every other one
// stays as the file has it. Users are told apart by their login; users added on either side
// stay, users deleted on either side go.
UserStore MergeStores(const UserStore& base, const UserStore& mine, const UserStore& theirs);
