#include "audittext.h"

#include "integrity.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace AuditText {

namespace {

const QRegularExpression SealLine(QStringLiteral("^#[0-9a-f]{64}$"), QRegularExpression::MultilineOption);

// Every seal names its day's file, so that no day's entries pass for another day's.
QString Seal(const QString& fileName, const QString& previous, const QString& header, const QString& message)
{
    return QString::fromLatin1(Integrity::Tag((fileName + "\n" + previous + "\n" + header + message).toUtf8()).toHex());
}

} // namespace

QString FileName(const QDate& day)
{
    return ".QuorvManagerAudit-" + day.toString(QStringLiteral("yyMMdd")) + ".txt";
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList({".QuorvManagerAudit-*.txt"}, QDir::Files | QDir::Hidden, QDir::Name);
}

QString UserText(const QString& firstName, const QString& lastName, const QString& login)
{
    const QString names = (firstName + " " + lastName).trimmed();
    return (names.isEmpty() ? QString() : names + " ") + "(" + login + ")";
}

// The offset keeps entries of workstations in other zones, and of both sides of a daylight
// saving change, in their true order.
QString Header(const QDateTime& time, const QString& user)
{
    const int offset = time.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    const QString zone = QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return time.toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + " " + zone + " - User: " + user + "\n";
}

QString EscapeMessage(const QString& message)
{
    QString escaped;
    escaped.reserve(message.size());
    for (const QChar c : message) {
        if (c == '\\')
            escaped += QLatin1String("\\\\");
        else if (c == '\n')
            escaped += QLatin1String("\\n");
        else if (c == '\r')
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString UnescapeMessage(const QString& escaped)
{
    QString message;
    message.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        if (c != '\\' || i + 1 == escaped.size()) {
            message += c;
            continue;
        }
        const QChar next = escaped[++i];
        message += next == 'n' ? QChar('\n') : next == 'r' ? QChar('\r') : next;
    }
    return message;
}

QString SealedEntry(const QString& fileName, const QString& previous, const QDateTime& time, const QString& user,
                    const QString& message)
{
    const QString header = Header(time, user);
    const QString escaped = EscapeMessage(message);
    return header + escaped + "\n#" + Seal(fileName, previous, header, escaped) + "\n\n";
}

QString LastSeal(const QString& text)
{
    QRegularExpressionMatchIterator matches = SealLine.globalMatch(text);
    QString last;
    while (matches.hasNext())
        last = matches.next().captured(0).mid(1);
    return last;
}

bool HasSeal(const QString& text) { return SealLine.match(text).hasMatch(); }

Chain WalkFile(const QString& fileName, const QString& previous, const QString& text)
{
    Chain chain;
    chain.lastSeal = previous;
    const QStringList lines = text.split('\n');
    qsizetype line = 0;
    for (; line + 3 < lines.size(); line += 4, ++chain.entries) {
        const QString header = lines[line] + "\n";
        const QString& message = lines[line + 1];
        const QString& seal = lines[line + 2];
        if (!SealLine.match(seal).hasMatch() || !lines[line + 3].isEmpty()) {
            chain.broken.append(chain.entries);
            return chain;
        }
        if (!Integrity::SameBytes(seal.mid(1).toLatin1(), Seal(fileName, chain.lastSeal, header, message).toLatin1()))
            chain.broken.append(chain.entries);
        chain.lastSeal = seal.mid(1);
    }
    // What is left after the last entry is the empty text after its empty line.
    if (line + 1 != lines.size() || !lines[line].isEmpty())
        chain.broken.append(chain.entries);
    return chain;
}

int FirstBrokenEntry(const QString& fileName, const QString& text, const QString& previous)
{
    const Chain chain = WalkFile(fileName, previous, text);
    return chain.broken.isEmpty() ? -1 : chain.broken.first();
}

QString WithoutSeals(const QString& text)
{
    QString shown = text;
    return shown.remove(QRegularExpression(QStringLiteral("^#[0-9a-f]{64}\n"),
                                           QRegularExpression::MultilineOption));
}

} // namespace AuditText
