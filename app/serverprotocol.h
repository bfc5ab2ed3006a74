#pragma once
// The request forms and reply formats of the maker's server scripts, as pure functions: the
// addresses of the calibration exchanges per serial, the reading of their replies and of the
// upgrade information. Serials and texts from outside are checked before they shape a request.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class StringCipher;

namespace ServerProtocol {

// Serials as loggers carry them: letters and digits, inner "-" or "_", at most 17 characters.
bool IsValidSerial(const QString& serial);

// The address of path under the maker's server (base as MakerServerAddress gives it).
QUrl Address(const QUrl& base, const QString& path);
// A request to the update script "update.php": its address and the value of its one form field
// "set", which the HTTPS client sends, encoded, in the body of a POST. Empty when refused.
struct UpdateRequest
{
    QUrl url;
    QString set;
    bool IsValid() const { return !url.isEmpty() && !set.isEmpty(); }
};
// The calibration dates and description of a serial: set=" SERIAL=%1 GET".
UpdateRequest CalDatesQuery(const QUrl& base, const QString& serial);
// A certificate update: set= the enciphered parameter, every "+" of the cipher text written
// "%PLUS%" as the script expects. Empty without a working cipher.
UpdateRequest CalUpdate(const QUrl& base, StringCipher& cipher, const QString& parameter);
// The parameters of the two updates. Dates as "dd-MM-yyyy"; blanks of a description become "~".
QString CalDatesParameter(const QString& serial, const QDate& calDate, const QDate& dueDate);
QString CalDescriptionParameter(const QString& serial, const QString& description);
// A description is sent only when it cannot be mistaken for reply fields or extra parameters.
bool IsSendableDescription(const QString& description);
// The coefficient file of a serial: "Quorv/calCert/<serial>.ini".
QUrl CalibrationFile(const QUrl& base, const QString& serial);
// The upgrade information, the upgrade program and the maker's signature of the program.
QUrl UpgradeInfo(const QUrl& base);
QUrl UpgradeProgram(const QUrl& base);
QUrl UpgradeSignature(const QUrl& base);

// A dates reply: items split at " %&% ". Only a text holding "Desc=" is one, and at most one
// item of each kind is taken: a reply with two dates of a kind is refused.
struct CalDatesReply
{
    QString description;
    QStringList dateItems; // the "CalDate=..." and "CalDue=..." items, in reply order
};
std::optional<CalDatesReply> ParseCalDatesReply(const QString& text);

// The identifier after the first "sensorId=" up to the next line feed (a carriage return before
// it dropped); empty when there is none.
QString SensorId(const QString& coefficientText);

// The version of a "Ver=major.minor.patch" first line as major * 65536 + minor * 256 + patch;
// none when the text has fewer than two lines, another first line or not three numbers.
std::optional<quint32> VersionNumber(const QString& version);
struct UpgradeInfoReply
{
    bool found = false;   // a first line "Ver=..." with two lines at least
    bool readable = false; // ... whose version holds three numbers
    QString version;      // the text after "Ver="
    quint32 number = 0;
};
UpgradeInfoReply ParseUpgradeInfo(const QString& text);

} // namespace ServerProtocol
