#pragma once
// The texts of the audit trail: file names, entry headers, messages and seals. An entry is a
// header line with the local time, its offset from UTC and the user, the message on one line,
// the seal line and an empty line. Line breaks inside a message are escaped, so no message can
// forge a header. The seal, "#" and 64 hexadecimal digits, is a keyed hash over the previous
// entry's seal (across days: a day's first entry takes the previous day's last seal), the file's
// name and this entry's header and message, so that a changed, removed or inserted entry, or a
// day's file under another day's name, breaks the chain.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace AuditText {

// ".QuorvManagerAudit-yyMMdd.txt"
QString FileName(const QDate& day);
// The day files of a folder, oldest first.
QStringList FilesIn(const QString& folder);
// "First Last (login)"; "(login)" for a user without names
QString UserText(const QString& firstName, const QString& lastName, const QString& login);
// "dd/MM/yy hh:mm:ss +hh:mm - User: " + user + "\n"
QString Header(const QDateTime& time, const QString& user);
// Backslash, carriage return and line feed as "\\", "\r" and "\n".
QString EscapeMessage(const QString& message);
QString UnescapeMessage(const QString& escaped);
// The entry with its seal: header, escaped message, seal line, empty line. `previous` is the
// seal of the file's last entry, empty for the first one.
QString SealedEntry(const QString& fileName, const QString& previous, const QDateTime& time, const QString& user,
                    const QString& message);
// The last seal of a file's text (its tail is enough), without the "#"; empty when none.
QString LastSeal(const QString& text);
bool HasSeal(const QString& text);
// One day's file read against the chain: the entries that do not verify (after one, the
// chain goes on from its seal, so that each later one is judged by itself; a damaged end is
// the index after the last whole entry), the number of whole entries and the last seal.
struct Chain
{
    QList<int> broken;
    int entries = 0;
    QString lastSeal;
};
Chain WalkFile(const QString& fileName, const QString& previous, const QString& text);
// -1 when every entry of the file's text is sealed in order, else the index of the first one
// that is not (or of the damaged end). `previous`: the last seal of the days before.
int FirstBrokenEntry(const QString& fileName, const QString& text, const QString& previous = QString());
// The text as people read it: the seal lines left out.
QString WithoutSeals(const QString& text);

} // namespace AuditText
