/*
 * Builds the addresses and form values of requests and turns reply texts into values, without
 * touching the network or keeping state of its own. Addresses all come from Address, so an empty
 * base yields an empty URL and an UpdateRequest that is not valid. For an update, the text of
 * CalDatesParameter or CalDescriptionParameter goes on to CalUpdate, which enciphers it. Those two
 * check nothing, so IsValidSerial and IsSendableDescription have to be asked before them.
 */
#include "serverprotocol.h"

#include "stringcipher.h"

#include <QDate>
#include <QRegularExpression>

namespace ServerProtocol {

namespace {

const QString kSeparator = QStringLiteral(" %&% ");

} // namespace

bool IsValidSerial(const QString& serial)
{
    // The optional group admits a single character; with it the length is 2 to 17 (1 + up to 15 +
    // 1). Slashes, dots, blanks and "=" never match, so a serial can neither change a path nor add
    // a parameter.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]([A-Za-z0-9_-]{0,15}[A-Za-z0-9])?")));
    return pattern.match(serial).hasMatch();
}

QUrl Address(const QUrl& base, const QString& path)
{
    if (base.isEmpty())
        return QUrl();
    QUrl url = base;
    QString folder = url.path();
    // Without the slash, a base path "/srv" would give "/srvupdate.php".
    if (!folder.endsWith('/'))
        folder += '/';
    url.setPath(folder + path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

UpdateRequest CalDatesQuery(const QUrl& base, const QString& serial)
{
    if (!IsValidSerial(serial))
        return {};
    return {Address(base, QStringLiteral("update.php")), QStringLiteral(" SERIAL=%1 GET").arg(serial)};
}

UpdateRequest CalUpdate(const QUrl& base, StringCipher& cipher, const QString& parameter)
{
    QString sealed = cipher.EncryptToString(parameter);
    // Encrypt sets m_lastError whether it succeeds or not, so the value tested here belongs to
    // this call.
    if (cipher.m_lastError != StringCipher::ErrorNone || sealed.isEmpty())
        return {};
    return {Address(base, QStringLiteral("update.php")), sealed.replace('+', QStringLiteral("%PLUS%"))};
}

QString CalDatesParameter(const QString& serial, const QDate& calDate, const QDate& dueDate)
{
    return QStringLiteral(" SERIAL=%1 CALDATE=%2 CALDUE=%3")
        .arg(serial, calDate.toString(QStringLiteral("dd-MM-yyyy")), dueDate.toString(QStringLiteral("dd-MM-yyyy")));
}

QString CalDescriptionParameter(const QString& serial, const QString& description)
{
    // Both texts are filled in by one arg call, so a "%1" inside the description stays as it is.
    return QStringLiteral(" SERIAL=%1 DESC=%2").arg(serial, QString(description).replace(' ', '~'));
}

bool IsSendableDescription(const QString& description)
{
    // Refused even without the blanks of kSeparator; "=" is refused because it could form a field
    // such as "CalDate=".
    if (description.contains(QStringLiteral("%&%")) || description.contains('='))
        return false;
    for (const QChar c : description) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QUrl CalibrationFile(const QUrl& base, const QString& serial)
{
    if (!IsValidSerial(serial))
        return QUrl();
    return Address(base, QStringLiteral("Quorv/calCert/%1.ini").arg(serial));
}

QUrl UpgradeInfo(const QUrl& base) { return Address(base, QStringLiteral("app/hvt/RezOvova/QuorvAdminUpdate.txt")); }

QUrl UpgradeProgram(const QUrl& base) { return Address(base, QStringLiteral("app/hvt/RezOvova/QuorvUpgrade.exe")); }

QUrl UpgradeSignature(const QUrl& base)
{
    return Address(base, QStringLiteral("app/hvt/RezOvova/QuorvUpgrade.exe.sig"));
}

std::optional<CalDatesReply> ParseCalDatesReply(const QString& text)
{
    if (!text.contains(QStringLiteral("Desc=")))
        return std::nullopt;
    CalDatesReply reply;
    int calDates = 0;
    int calDues = 0;
    for (const QString& part : text.split(kSeparator)) {
        if (part.startsWith(QStringLiteral("Desc=")))
            reply.description = QString(part).remove(QStringLiteral("Desc="));
        const bool calDate = part.startsWith(QStringLiteral("CalDate="));
        const bool calDue = part.startsWith(QStringLiteral("CalDue="));
        calDates += calDate;
        calDues += calDue;
        // Items keep their prefix: "Desc=Lab %&% CalDate=01-02-2026" gives the description "Lab"
        // and the one item "CalDate=01-02-2026".
        if (calDate || calDue)
            reply.dateItems.append(part);
    }
    // Two dates of a kind mean a description carried fields of its own.
    if (calDates > 1 || calDues > 1)
        return std::nullopt;
    return reply;
}

QString SensorId(const QString& coefficientText)
{
    const QString key = QStringLiteral("sensorId=");
    const qsizetype start = coefficientText.indexOf(key);
    if (start < 0)
        return QString();
    const qsizetype end = coefficientText.indexOf('\n', start);
    // An unterminated last line counts as no identifier, so a text cut off there yields no partial
    // one.
    if (end < 0)
        return QString();
    QString id = coefficientText.mid(start + key.size(), end - start - key.size());
    if (id.endsWith('\r'))
        id.chop(1);
    return id;
}

std::optional<quint32> VersionNumber(const QString& version)
{
    const QStringList parts = version.trimmed().split('.');
    if (parts.size() != 3)
        return std::nullopt;
    // Each part fills one byte, so numeric order is version order: "1.26.02" gives 1 * 65536 + 26
    // * 256 + 2 = 72194. A part above 255 would spill into its neighbour.
    quint32 number = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok);
        if (!ok || value > 255)
            return std::nullopt;
        number = number * 256 + value;
    }
    return number;
}

UpgradeInfoReply ParseUpgradeInfo(const QString& text)
{
    UpgradeInfoReply reply;
    const QStringList lines = text.split('\n');
    if (lines.size() < 2 || !lines.first().startsWith(QStringLiteral("Ver=")))
        return reply;
    reply.found = true;
    reply.version = lines.first().mid(4).trimmed();
    const std::optional<quint32> number = VersionNumber(reply.version);
    // A number of 0 also stands for version "0.0.0", so only readable tells whether it counts.
    reply.readable = number.has_value();
    reply.number = number.value_or(0);
    return reply;
}

} // namespace ServerProtocol
