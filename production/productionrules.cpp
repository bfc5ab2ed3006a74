/*
 * Turns device names, serials, configuration sectors and log text into the values a production run
 * works with. IdentityOf asks FamilyOf for the family, picks a sector layout by it and cuts out
 * the fields that ProductionLogLine joins with the settings' flags into a record. Reading goes the
 * other way: HistoryAllows and NewestTestRecord pass lines through NormaliseLogLine, which has to
 * come before LogLineStamp because the stamp is cut at the first comma. Writer and reader share
 * the stamp format and the " Admin" field before the verdict, so a change to either belongs on
 * both sides. No function keeps state between calls.
 */
#include "productionrules.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "app/version.h"

#include <QRegularExpression>

namespace {

const QString kStampFormat = "hh:mm:ss dd/MM/yyyy";
const QString kStampFormatSlashes = "hh/mm/ss dd/MM/yyyy";

// Where the identity of a family lies in its sector.
struct IdentityLayout
{
    int block;   // model name; serial at +17, description at +34
    int letter;  // firmware revision letter
    int battery; // battery voltage word, little-endian
};
// The text fields take 17 + 17 + 33 = 67 bytes from block on, here 164 to 230, so the letter and
// the battery word lie behind them. IdentityOf relies on the battery word being the last item of a
// layout.
constexpr IdentityLayout kLcdLayout{164, 286, 288};
constexpr IdentityLayout kMuLayout{244, 328, 330};
constexpr int kNameBytes = 17;
constexpr int kDescriptionBytes = 33;

// A field that does not fit wholly in the sector reads as empty. The text ends at the first zero
// byte, or fills the whole width when there is none.
QString SectorText(const QByteArray& sector, int offset, int width)
{
    if (offset + width > sector.size())
        return {};
    const QByteArray field = sector.mid(offset, width);
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

} // namespace

QString& NormaliseProdDeviceName(QString& name)
{
    // FamilyOf and SerialPrefix compare with "q7" names, so an older name has to pass through here
    // first: "Vs4LcdMu" becomes "q7LcdMu".
    name.replace("Vs4", "q7");
    return name;
}

// Type and name must agree, otherwise the result is None. anyLcd waives the name for the Lcd type
// only; the other two types still need theirs.
BenchFamily FamilyOf(quint16 type, const QString& deviceName, bool looseLcd, bool anyLcd)
{
    if (type == DeviceTypeQ7Lcd
        && (anyLcd || deviceName == "q7LcdSu" || deviceName == "Pelora" || (looseLcd && deviceName == "q7Lcd")))
        return BenchFamily::Q7Lcd;
    if (type == DeviceTypeQ7LcdMu && deviceName == "q7LcdMu")
        return BenchFamily::Q7LcdMu;
    if (type == DeviceTypeQ7Mu && (deviceName.startsWith("q7") || deviceName == "PeloraMu"))
        return BenchFamily::Q7Mu;
    return BenchFamily::None;
}

bool IsValidSerial(const QString& serial)
{
    // "7S6A0012" matches, while "7S6D0012" fails because the month code ends at C.
    static const QRegularExpression pattern("^(7S|7M|LS|LM|8L|UD)[0-9A-Z][1-9A-C][0-9]{4}$");
    return pattern.match(serial).hasMatch();
}

QString SerialPrefix(const QString& deviceName)
{
    static const QList<QPair<QString, QString>> prefixes = {
        {"q7", "7S"}, {"q7Mu", "7M"}, {"q7LcdSu", "LS"}, {"q7LcdMu", "LM"}, {"q8", "8L"}, {"uDek", "UD"}};
    for (const auto& [name, prefix] : prefixes) {
        // The whole name has to match, so "q7Mu" does not stop at the "q7" entry. An unlisted name
        // gives an empty prefix.
        if (name == deviceName)
            return prefix;
    }
    return {};
}

// The pointer leads into the caller's settings: writing through it changes them, and it lasts no
// longer than they do. "UD" has no field here, so a prefix from SerialPrefix can still give null.
QString* LatestSerialField(AppSettings& s, const QString& prefix)
{
    if (prefix == "7S")
        return &s.latestProdSerial7S;
    if (prefix == "7M")
        return &s.latestProdSerial7M;
    if (prefix == "LS")
        return &s.latestProdSerialLS;
    if (prefix == "LM")
        return &s.latestProdSerialLM;
    if (prefix == "8L")
        return &s.latestProdSerial8L;
    return nullptr;
}

QString IncrementedSerial(const QString& serial)
{
    bool ok = false;
    // A tail that is no number counts as 0 and yields 0001. "%04d" sets only a least width: after
    // 9999 come five digits, and IsValidSerial rejects that text.
    int sequence = serial.right(4).toInt(&ok);
    if (!ok)
        sequence = 0;
    return serial.left(4) + QString::asprintf("%04d", sequence + 1);
}

QString NextDescriptionNumberText(const QString& text, bool* overflow)
{
    // The lazy first group leaves as many trailing digits as it can, up to ten, to the second, so
    // leading zeros stay in the number and count towards its width.
    static const QRegularExpression pattern("^(.*?)(\\d{1,10})$");
    const QRegularExpressionMatch match = pattern.match(text);
    if (overflow)
        *overflow = false;
    if (!match.hasMatch())
        return text;
    bool ok = false;
    const QString digits = match.captured(2);
    const qint32 number = digits.toInt(&ok);
    if (!ok)
        return text;
    // Adding in 64 bits keeps 2147483647 + 1 from overflowing; larger numbers already failed toInt
    // and left the text unchanged.
    const QString next = QString::number(qint64(number) + 1);
    // "Lot 007" gives "8", padded back to "Lot 008". "Lot 99" gives "100", one digit wider, so
    // overflow is set and "Lot 100" is still returned.
    if (next.size() > digits.size()) {
        if (overflow)
            *overflow = true;
        return match.captured(1) + next;
    }
    return match.captured(1) + next.rightJustified(digits.size(), '0');
}

QString LatestSerialOf(const QStringList& paths, const QString& prefix)
{
    qint64 best = -1;
    QString bestCode;
    for (const QString& path : paths) {
        // The code is taken by position, after the last "/" and the prefix's length; the prefix
        // itself is not compared, so the paths should already belong to it.
        const QString code = path.mid(path.lastIndexOf('/') + 1 + prefix.size(), 6);
        if (code.startsWith('F') || code.mid(2, 1) == "9")
            continue;
        bool ok = false;
        // Read as hexadecimal, month codes A to C rank above 1 to 9: 6A0001 beats 610500. A code
        // that is not hexadecimal counts as 0, which still beats the starting -1.
        qint64 value = code.toLongLong(&ok, 16);
        if (!ok)
            value = 0;
        if (value > best) {
            best = value;
            bestCode = code;
        }
    }
    return prefix + bestCode;
}

QString SerialSearchRoot(const QString& prodPath)
{
    // The folder below the year folder: the first "/" past "/yyyy/".
    constexpr int yearFolder = 6;
    const qsizetype year = prodPath.indexOf("/20");
    // In "/Prod/2026/q7/05" the year is found at 5, the search starts at 11 and the result is
    // "/Prod/2026/q7".
    const qsizetype slash = prodPath.indexOf('/', year < 0 ? 0 : year + yearFolder);
    return slash < 0 ? QString() : prodPath.left(slash);
}

PreCheckValues PreCheckValuesOf(quint16 type, int sampleCount, const QByteArray& sector)
{
    // Bytes past the end read as 0, so a short sector gives zeros. The quint8 cast keeps bytes
    // above 127 from turning negative.
    auto u8 = [&](int at) { return at < sector.size() ? int(quint8(sector[at])) : 0; };
    auto u16 = [&](int at) { return u8(at) | u8(at + 1) << 8; };
    PreCheckValues values;
    values.records = sampleCount;
    switch (type) {
    case DeviceTypeQ7Lcd:
        // The order is records, battery, resets. The whole struct is replaced, so sampleCount
        // survives only for types not listed here.
        values = {u16(64), 0, u8(308)};
        break;
    case DeviceTypeQ7LcdMu:
        values = {u16(64), u8(888), u8(874)};
        break;
    case DeviceTypeQ7Mu:
        values = {u16(64), u16(782), u8(228)};
        break;
    default:
        break;
    }
    return values;
}

QChar LogSeparator(int csvSepIndex)
{
    switch (csvSepIndex) {
    case 0:
        return '\t';
    case 2:
        return ',';
    case 3:
        return ' ';
    default:
        return ';';
    }
}

QString ProductionLogName(int year) { return QString("QuorvManagerAdmin_%1.csv").arg(year, 4, 10, QChar('0')); }

QString ProductionLogHeader(QChar separator)
{
    // The order has to match ProductionLogLine. A record without an identity leaves out the four
    // identity fields and vBatt, so it has ten fields instead of fifteen.
    static const QStringList names = {"Date", "Name", "Serial", "Description", "Firmware", "Template", "Turn OFF",
                                      "Clean Cal.", "Statement of Accuracy", "Double Check", "Logger Time",
                                      "Results", "vBatt", "ManagerVersion", "Success"};
    return names.join(separator) + "\r\n";
}

QString NeutraliseLogField(const QString& text)
{
    QString field = text;
    // All separators go, not just the one in use, because NormaliseLogLine later turns ";" and
    // tabs into commas and would split the field.
    for (QChar c : {QChar(','), QChar(';'), QChar('\t'), QChar('\r'), QChar('\n')})
        field.replace(c, ' ');
    if (!field.isEmpty() && QString("=+-@").contains(field.front()))
        field.prepend('\'');
    return field;
}

LogIdentity IdentityOf(quint16 type, const QString& deviceName, const QByteArray& sector)
{
    LogIdentity identity;
    // Called without the loose flags, so the plain name "q7Lcd" gives no identity.
    const BenchFamily family = FamilyOf(type, deviceName);
    if (family == BenchFamily::None || sector.size() < 4)
        return identity;
    const IdentityLayout& at = family == BenchFamily::Q7Mu ? kMuLayout : kLcdLayout;
    // The battery word ends the layout, so this one check covers every read below: 290 bytes for
    // the Lcd families, 332 for Q7Mu.
    if (sector.size() < at.battery + 2)
        return identity;
    identity.present = true;
    identity.name = SectorText(sector, at.block, kNameBytes);
    identity.serial = SectorText(sector, at.block + kNameBytes, kNameBytes);
    identity.description = SectorText(sector, at.block + 2 * kNameBytes, kDescriptionBytes);
    const char letter = sector[at.letter];
    // Bytes 1 and 5 with the letter "b" read "1.05b"; a zero letter adds nothing.
    identity.firmware = QString::asprintf("%d.%02d", quint8(sector[2]), quint8(sector[3]))
        + (letter ? QString(QChar::fromLatin1(letter)) : QString());
    identity.battery = quint16(quint8(sector[at.battery]) | quint8(sector[at.battery + 1]) << 8);
    return identity;
}

QString ProductionLogLine(const QDateTime& now, const LogIdentity& identity, const AppSettings& s,
                          const QDateTime& loggerTime, const QString& results, bool failed)
{
    const QChar sep = LogSeparator(s.csvSepIndex);
    auto flag = [&](quint32 bit) { return (s.prodStatus & bit) ? QString("Yes") : QString("-"); };
    QStringList fields{now.toString(kStampFormat)};
    if (identity.present)
        fields << NeutraliseLogField(identity.name) << NeutraliseLogField(identity.serial)
               << NeutraliseLogField(identity.description) << NeutraliseLogField(identity.firmware);
    fields << ((s.prodStatus & ProdBit::Configure) ? NeutraliseLogField(s.prodTemplate) : "Configuration not set")
           << flag(ProdBit::TurnOff) << flag(ProdBit::CleanCalibration) << flag(ProdBit::StatementOfAccuracy)
           << flag(ProdBit::DoubleCheck) << loggerTime.toString(kStampFormat) << NeutraliseLogField(results);
    if (identity.present)
        fields << QString::asprintf("%3.2f", identity.battery / 100.0);
    // RunFailed finds the verdict by this " Admin" ending. With another ending, it would take
    // failed runs as passed.
    fields << QString("%1 Admin").arg(ProgramVersion);
    // The verdict has to follow the version field directly, and the optional description comes
    // after it.
    QString line = fields.join(sep) + sep + (failed ? "ERROR" : "YES");
    if (s.prodStatus & ProdBit::Description)
        line += sep + NeutraliseLogField(s.prodDescription);
    return line + "\r\n";
}

QString NormaliseLogLine(const QString& line)
{
    QString normalised = line;
    normalised.replace(';', ',').replace('\t', ',');
    return normalised;
}

QDateTime LogLineStamp(const QString& normalisedLine)
{
    const QString first = normalisedLine.section(',', 0, 0);
    // Text that fits neither format gives an invalid stamp, which is how NewestLine passes over
    // the header line.
    QDateTime stamp = QDateTime::fromString(first, kStampFormat);
    if (!stamp.isValid())
        stamp = QDateTime::fromString(first, kStampFormatSlashes);
    return stamp;
}

namespace {

// The newest line by its stamp; the first of equal stamps; none before 2000.
qsizetype NewestLine(const QStringList& normalised)
{
    QDateTime newest(QDate(2000, 1, 1), QTime(0, 0));
    qsizetype taken = -1;
    for (qsizetype i = 0; i < normalised.size(); ++i) {
        const QDateTime stamp = LogLineStamp(normalised[i]);
        if (stamp.isValid() && stamp > newest) {
            newest = stamp;
            taken = i;
        }
    }
    return taken;
}

// A run's own verdict: the Success field, which follows the program-version field
// ("1.26.02 Admin"). Searched from the end, since only the optional description comes after it
// and the free-text fields before it may hold anything.
bool RunFailed(const QString& normalisedLine)
{
    // Trimming removes the line break, which would otherwise cling to a closing "ERROR" and spoil
    // the comparison.
    const QStringList fields = normalisedLine.trimmed().split(',');
    // Starting at the last field but one keeps i + 1 in range and means a closing description that
    // itself ends in " Admin" is not taken for the version.
    for (qsizetype i = fields.size() - 2; i >= 1; --i) {
        if (fields[i].endsWith(QLatin1String(" Admin")))
            return fields[i + 1].compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

} // namespace

bool HistoryAllows(const QStringList& lines)
{
    QStringList normalised;
    for (const QString& line : lines) {
        // Lines of runs that checked the history themselves carry that check's verdict.
        if (!line.contains("His:"))
            normalised << NormaliseLogLine(line);
    }
    // The index counts in the filtered list, not in lines. With no dated line left, the history
    // allows the run.
    const qsizetype taken = NewestLine(normalised);
    // A failed run's line reads "ERROR"; older lines may read "Error". A description or result
    // that holds the word is no verdict.
    return taken < 0 || !RunFailed(normalised[taken]);
}

// Unlike HistoryAllows, this keeps the "His:" lines. The record comes back in its comma form, or
// empty when no line has a usable stamp.
QString NewestTestRecord(const QStringList& lines)
{
    QStringList normalised;
    for (const QString& line : lines)
        normalised << NormaliseLogLine(line);
    const qsizetype taken = NewestLine(normalised);
    return taken < 0 ? QString() : normalised[taken];
}
