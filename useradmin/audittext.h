#pragma once
// The texts of the audit trail: file names, entry headers, messages and seals. An entry is a
// header line with the local time, its offset from UTC and the user, the message on one line,
// the seal line and an empty line. Line breaks inside a message are escaped, so no message can
// forge a header. The seal line, "#", the entry's number in the order of writing over the whole
// folder, a blank and 64 hexadecimal digits, is a keyed hash over the day file's name, that
// number, the seal of the entry written before it and this entry's header and message: a
// changed, removed, inserted or moved entry breaks the chain, whatever the days and the time
// zones of the workstations that wrote them.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace AuditText {

// ".QuorvManagerAudit-yyMMdd.txt"
QString FileName(const QDate& day);
// Whether name is a day file's name, exactly.
bool IsDayFileName(const QString& name);
// The day files of a folder, in name order (whatever their kind: reading them tells).
QStringList FilesIn(const QString& folder);
// "First Last (login)"; "(login)" for a user without names
QString UserText(const QString& firstName, const QString& lastName, const QString& login);
// "dd/MM/yy hh:mm:ss +hh:mm - User: " + user + "\n"
QString Header(const QDateTime& time, const QString& user);
// "dd/MM/yy hh:mm:ss +hh:mm", as the header shows a time.
QString TimeText(const QDateTime& time);
// Backslash, carriage return and line feed as "\\", "\r" and "\n".
QString EscapeMessage(const QString& message);
QString UnescapeMessage(const QString& escaped);
// The seal, 64 hexadecimal digits; empty without the installation's key.
QByteArray Seal(const QString& fileName, qint64 sequence, const QByteArray& previous, const QByteArray& header,
                const QByteArray& message);
// The entry number `sequence` of the file, chained to the seal written before it.
QString SealedEntry(const QString& fileName, qint64 sequence, const QByteArray& previous, const QDateTime& time,
                    const QString& user, const QString& message);
// Whether text holds a seal line of this program (or of its earlier form).
bool HasSeal(const QString& text);
// The text as people read it: the seal lines left out.
QString WithoutSeals(const QString& text);

// One piece of a day file: an entry, or text that is no whole entry.
struct Item
{
    int index = 0;        // position in the file, entries and stray text counted alike
    qint64 sequence = 0;  // 0 for text that is no entry
    QByteArray header;    // the header line, without its line feed
    QByteArray message;   // the message line
    QByteArray seal;      // the 64 digits of the seal line
    QByteArray text;      // everything the piece holds, for telling it again
    bool IsEntry() const { return sequence > 0; }
};
QList<Item> ParseDay(const QByteArray& bytes);

} // namespace AuditText
