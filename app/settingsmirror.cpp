/*
 * Reduces INI text to entries that hold plain text, one line at a time. Each value is decoded by
 * UnescapeValue, tested in that decoded form, and encoded afresh by QuotedValue. A line that fails
 * a step is left out without any report, and the rest still go through.
 */
#include "settingsmirror.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace {

// One value as the toolkit's INI reader sees it: quotes group, a backslash escapes, an unquoted
// ";" starts a comment, blanks around the value do not count. False for a line continued on
// the next one.
bool UnescapeValue(QStringView raw, QString& value)
{
    value.clear();
    bool quoted = false;
    qsizetype i = 0;
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
        ++i;
    for (; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            break;
        } else if (c != '\\') {
            value += c;
        } else if (++i == raw.size()) {
            return false;
        } else {
            static const QString escaped = QStringLiteral("abfnrtv");
            static const QString meant = QStringLiteral("\a\b\f\n\r\t\v");
            // Position in one string selects the character in the other, so both must keep the
            // same order. Other escaped characters, such as a quote or backslash, stand for
            // themselves.
            const qsizetype kind = escaped.indexOf(raw[i]);
            if (raw[i] == 'x' || raw[i].isDigit())
                return false; // numeric escapes: never in a value this program writes
            value += kind >= 0 ? meant[kind] : raw[i];
        }
    }
    if (!quoted)
        while (!value.isEmpty() && (value.back() == ' ' || value.back() == '\t'))
            value.chop(1);
    return true;
}

QString QuotedValue(const QString& value)
{
    QString quoted = "\"";
    for (const QChar c : value) {
        // The added backslash precedes the character itself, so C:\logs becomes "C:\\logs". Line
        // breaks become two-character escapes, which keeps the entry on one line.
        if (c == '\\' || c == '"')
            quoted += '\\';
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '\t')
            quoted += "\\t";
        else
            quoted += c;
    }
    return quoted + "\"";
}

} // namespace

QByteArray PlainIniText(const QByteArray& ini)
{
    QByteArray plain;
    for (const QByteArray& rawLine : ini.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(';') || (line.startsWith('[') && line.endsWith(']'))) {
            plain += line.toUtf8() + '\n';
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        QString value;
        // Drops lines without "=" or with nothing before it, as well as values that cannot be
        // decoded.
        if (equals <= 0 || !UnescapeValue(QStringView(line).mid(equals + 1), value))
            continue;
        // Tested after decoding, so quotes or a backslash before the "@" do not hide it. A leading
        // "@@" is the toolkit's escape for a literal "@" and stays.
        const bool typed = value.startsWith('@') && !value.startsWith(QLatin1String("@@"));
        // UnescapeValue can produce control characters such as "\a", but QuotedValue has escapes
        // only for the three exempted here.
        const bool control = std::any_of(value.begin(), value.end(), [](QChar c) {
            return c.unicode() < 0x20 && c != '\n' && c != '\r' && c != '\t';
        });
        if (typed || control)
            continue;
        plain += (line.left(equals).trimmed() + "=" + QuotedValue(value)).toUtf8() + '\n';
    }
    return plain;
}
