#pragma once
// The production bench's rules that need no window and no drive: which family a logger counts
// as, the serial layout and its increments, the yearly log's line and the line searches of the
// history check and the test-record lookup. Written as functions of text so tests reach them
// directly.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct AppSettings;

// Bits of prodStatus, one per check box of the Production tab.
namespace ProdBit {
constexpr quint32 Enable = 1u << 0;
constexpr quint32 StopLogger = 1u << 1;
constexpr quint32 SaveQrv = 1u << 2;
constexpr quint32 SaveTxt = 1u << 3;
constexpr quint32 SaveCsv = 1u << 4;
constexpr quint32 SavePdf = 1u << 5;
constexpr quint32 SaveLoggerPdf = 1u << 6;
constexpr quint32 SaveJpg = 1u << 7;
constexpr quint32 Configure = 1u << 8;
constexpr quint32 UpgradeFirmware = 1u << 9;
constexpr quint32 SerialNumber = 1u << 10;
constexpr quint32 ReadSensor = 1u << 11;
constexpr quint32 TurnOff = 1u << 12;
constexpr quint32 CheckVersion = 1u << 13;
constexpr quint32 BarcodeReader = 1u << 14;
constexpr quint32 CleanCalibration = 1u << 15;
constexpr quint32 StatementOfAccuracy = 1u << 16;
constexpr quint32 DoubleCheck = 1u << 17;
constexpr quint32 GetCalibration = 1u << 18;
constexpr quint32 CreateStatement = 1u << 19;
constexpr quint32 CheckTime = 1u << 20;
constexpr quint32 CheckHistory = 1u << 21;
constexpr quint32 IncDescriptionNumber = 1u << 22;
constexpr quint32 CheckNbRecMin = 1u << 23;
constexpr quint32 CheckNbReset = 1u << 24;
constexpr quint32 CheckBattMin = 1u << 25;
constexpr quint32 CalPosition = 1u << 26;
constexpr quint32 Description = 1u << 27;
} // namespace ProdBit

enum class BenchFamily { None, Q7Lcd, Q7LcdMu, Q7Mu };

// Every "Vs4" of the production device name becomes "q7", in place.
QString& NormaliseProdDeviceName(QString& name);
// The family a logger of the type counts as for the production device name. looseLcd: the
// configuration steps also take "q7Lcd"; anyLcd: the end of a run takes every type 17 logger.
BenchFamily FamilyOf(quint16 type, const QString& deviceName, bool looseLcd = false, bool anyLcd = false);

// Serials: two-letter prefix, year code, month code 1-C, four decimal digits.
constexpr int SerialLength = 8;
bool IsValidSerial(const QString& serial);
// The serial prefix of a production device name, and its latest-serial field (null for none).
QString SerialPrefix(const QString& deviceName);
QString* LatestSerialField(AppSettings& settings, const QString& prefix);
// First four characters and the last four read as a number plus one, "%04d".
QString IncrementedSerial(const QString& serial);
// The trailing number of a description number plus one, keeping its width; unchanged when it
// has none. overflow is set when the number needs one more digit.
QString NextDescriptionNumberText(const QString& text, bool* overflow = nullptr);
// The highest six-character code after the prefix among the file paths (codes starting with "F"
// or with a "9" third are skipped), as prefix + code; the prefix alone when none qualifies.
QString LatestSerialOf(const QStringList& paths, const QString& prefix);
// The root of the serial search: prodPath up to the "/" after its year folder; empty for none.
QString SerialSearchRoot(const QString& prodPath);

// What the pre-checks read of a logger, by its type code alone: record count, battery level in
// percent and reset count. A type without a field reads 0 there (the record count comes from the
// record then).
struct PreCheckValues
{
    int records = 0, battery = 0, resets = 0;
};
PreCheckValues PreCheckValuesOf(quint16 type, int sampleCount, const QByteArray& sector);

// The yearly production log.
QChar LogSeparator(int csvSepIndex);
QString ProductionLogName(int year); // "QuorvManagerAdmin_2026.csv"
QString ProductionLogHeader(QChar separator);
// Free text in a log field: separators and line breaks become blanks, so the line keeps its
// fields, and a leading = + - @ is defused with an apostrophe.
QString NeutraliseLogField(const QString& text);

// The identity a log line carries, from the logger's configuration sector.
struct LogIdentity
{
    bool present = false; // the type and device name combination names the identity block
    QString name, serial, description, firmware;
    quint16 battery = 0; // hundredths of a volt
};
LogIdentity IdentityOf(quint16 type, const QString& deviceName, const QByteArray& sector);

// One record line, "\r\n" included. Its Success field is the run's verdict (failed), not a word
// search: a description or a verification result may read "ERROR" on a run that passed.
QString ProductionLogLine(const QDateTime& now, const LogIdentity& identity, const AppSettings& settings,
                          const QDateTime& loggerTime, const QString& results, bool failed);

// The line searches: lines holding the text, files in order, the newest stamp wins (a later
// line with an equal stamp does not). The history check reads every separator as ",".
QDateTime LogLineStamp(const QString& normalisedLine);
QString NormaliseLogLine(const QString& line);
// True when the newest line of the serial not written by a history check holds no failure.
bool HistoryAllows(const QStringList& lines);
QString NewestTestRecord(const QStringList& lines);
