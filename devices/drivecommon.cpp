/*
 * Finds logger drives by volume label, copies and compares the PDF beside the data file, decodes
 * the logger's text reply, and builds the clock line and the texts shown to the user. The
 * functions keep no state between calls; the PDF and "CMD.TXT" paths are derived from the data
 * path that FindLoggerDataFiles returns. Failure comes back as false, an empty list or an invalid
 * QDateTime, so a result needs testing before use.
 */
#include "drivecommon.h"

#include "sectorbytes.h"

#include "platform/volumes.h"

#include <QFile>
#include <QTimeZone>

#include <algorithm>

namespace {

// The local PDF is itself the home folder's "temp.pdf" during a configuration, so the copy to
// the drive is staged under a name of its own.
constexpr const char* kPdfCopyStaging = "tempcopy.pdf";

// A logger's PDF is a few dozen kilobytes; a FIFO or device in its place is not waited on.
constexpr qsizetype kLargestPdf = qsizetype(16) << 20;

bool ReadWholeFile(const QString& path, QByteArray* bytes)
{
    QString error;
    return Platform::ReadRegularFile(path, bytes, kLargestPdf, &error);
}

// "dd/MM/yy hh:mm:ss" with the century put in after the last "/"; invalid when it doesn't read.
QDateTime ReadShortYearDateTime(QString text)
{
    // "05/03/24 10:20:30" becomes "05/03/2024 10:20:30". With no "/" the index is -1 + 1 = 0, the
    // "20" lands in front and the format rejects the text.
    text.insert(text.lastIndexOf('/') + 1, "20");
    return QDateTime::fromString(text, "dd/MM/yyyy hh:mm:ss");
}

// The label's entry of labels; null for a volume of another label.
const DriveLabel* LabelOf(const Platform::Volume& volume, const QList<DriveLabel>& labels)
{
    const auto rule = std::find_if(labels.begin(), labels.end(),
                                   [&](const DriveLabel& l) { return volume.label == QLatin1String(l.label); });
    // The pointer leads into labels, so it is good only while the caller's list lives unchanged.
    return rule == labels.end() ? nullptr : &*rule;
}

} // namespace

QStringList FindLoggerDataFiles(const QList<DriveLabel>& labels, QDir::SortFlags sort)
{
    QStringList found;
    for (const Platform::Volume& volume : Platform::ListVolumes()) {
        const DriveLabel* rule = LabelOf(volume, labels);
        if (!rule)
            continue;
        const QDir root(volume.rootPath);
        // The filter ignores case and hidden files stay out of the list, so sort decides which
        // name comes first and is tested against the extension.
        const QStringList names = root.entryList({QString::fromLatin1(rule->nameFilter)}, QDir::Files, sort);
        // Only the first entry counts; a name the file system shows in lower case is not the logger's.
        if (!names.isEmpty() && names.first().endsWith(QLatin1String(rule->extension)))
            found << root.absoluteFilePath(names.first());
    }
    return found;
}

QStringList FindLoggerDrives(const QList<DriveLabel>& labels)
{
    QStringList found;
    for (const Platform::Volume& volume : Platform::ListVolumes()) {
        const DriveLabel* rule = LabelOf(volume, labels);
        // The name filter matches whatever the case.
        if (rule
            && !QDir(volume.rootPath)
                    .entryList({QString::fromLatin1(rule->nameFilter)}, QDir::Files | QDir::Hidden | QDir::System)
                    .isEmpty())
            found << volume.rootPath;
    }
    return found;
}

QString LoggerPdfPath(const QString& dataPath)
{
    QString path = dataPath;
    return path.replace(".QRV", ".PDF").replace(".JRV", ".PDF");
}

QString CommandFilePath(const QString& dataPath)
{
    return dataPath.left(dataPath.lastIndexOf('/') + 1) + "CMD.TXT";
}

bool CopyPdfToDrive(const QString& localPdf, const QString& dataPath)
{
    QByteArray bytes;
    // The read comes first, so an unreadable local PDF leaves the logger's copy untouched.
    return ReadWholeFile(localPdf, &bytes)
        && Platform::WriteFileStaged(kPdfCopyStaging, LoggerPdfPath(dataPath), bytes, Platform::WriteMode::Truncate);
}

bool ComparePdfWithDrive(const QString& dataPath, const QString& localPdf, bool pastCache)
{
    QByteArray onDrive;
    QByteArray local;
    const QString drivePdf = LoggerPdfPath(dataPath);
    const bool read = pastCache ? Platform::ReadFileUncached(drivePdf, &onDrive) : ReadWholeFile(drivePdf, &onDrive);
    if (!read || !ReadWholeFile(localPdf, &local))
        return false;
    // Only a surplus at the end of the drive's copy is forgiven; a copy shorter than the local PDF
    // compares unequal.
    if (local.size() < onDrive.size())
        onDrive.truncate(local.size());
    return onDrive == local;
}

QDateTime ReadPdfCreatedAt(const QString& pdfPath, const QString& label)
{
    QByteArray bytes;
    if (!ReadWholeFile(pdfPath, &bytes))
        return QDateTime();
    return ParsePdfCreatedAt(QString::fromUtf8(bytes), label);
}

QDateTime ParsePdfCreatedAt(const QString& text, const QString& label)
{
    const qsizetype at = text.indexOf(label);
    // Each search starts from the last hit, and a miss is passed on as -1. With the label "File
    // Created at:" the ": " found is the label's own colon, so the date runs from two characters
    // after it up to the next ")".
    const qsizetype colon = at < 0 ? -1 : text.indexOf(": ", at);
    const qsizetype close = colon < 0 ? -1 : text.indexOf(')', colon + 2);
    if (close < 0)
        return QDateTime();
    return ReadShortYearDateTime(text.mid(colon + 2, close - colon - 2));
}

CommandReply ParseCommandReply(const QString& text, bool celsius)
{
    CommandReply reply;
    // The text holds a backslash and the digits 260, not a degree character. Without one of these
    // marks the reply stays unrecognised with its defaults.
    if (!text.contains("\\260") && !text.contains("C  ") && !text.contains("C\t"))
        return reply;
    QString fields = text;
    // Below zero a logger writes its sign after a plus: "+-5.25".
    fields.replace("\\260C", "\t").replace("\\260F", "\t").replace("+-", "-");
    // "+23.45\260C\t45.60%\t05/03/24 10:20:30" has two tabs after 23.45 by now; merging them keeps
    // an empty part from taking the humidity's place, and the split gives three parts.
    fields.replace("C", "\t").replace("\t\t", "\t");
    const QStringList parts = fields.trimmed().split('\t');
    reply.recognised = true;
    reply.temperature = parts.first().toDouble();
    const double shown = celsius ? reply.temperature : reply.temperature * 9.0 / 5.0 + 32.0;
    // The plus is fixed in the format, so -5.25 prints as "+-5.25" and is cut to "-5.25"; 23.45 °C
    // shown in Fahrenheit is "+74.21°F".
    reply.temperatureText = QString::asprintf("+%3.2f", shown).replace("+-", "-") + (celsius ? "°C" : "°F");
    if (parts.size() >= 2) {
        reply.hasClockPart = true;
        reply.clock = ReadShortYearDateTime(parts.last());
    }
    // Temperature, humidity and clock: the middle part is the humidity.
    if (parts.size() >= 3 && !parts.at(1).isEmpty()) {
        reply.hasHumidity = true;
        reply.humidity = QString(parts.at(1)).remove('%').toDouble();
        reply.humidityText = QString::asprintf("%3.2f%%", reply.humidity);
    }
    return reply;
}

QString SetClockCommand(const QDateTime& wallClock)
{
    const QDate date = wallClock.date();
    const QTime time = wallClock.time();
    // Tuesday 5 March 2024, 10:20:30 gives ".310A141E02050318", as Qt counts Monday as 1. The year
    // must lie in 2000 to 2255 for its field to stay two digits wide.
    return QString::asprintf(".31%02X%02X%02X%02X%02X%02X%02X\r\n", time.hour(), time.minute(), time.second(),
                             date.dayOfWeek(), date.day(), date.month(), date.year() - 2000);
}

QDateTime NowInZone(const QString& zoneName)
{
    const QTimeZone zone(zoneName.toUtf8());
    return zone.isValid() ? QDateTime::currentDateTimeUtc().toTimeZone(zone) : QDateTime::currentDateTime();
}

bool ClockWithinTolerance(const QDateTime& loggerClock, const QDateTime& nowUtc, const QString& zoneName)
{
    if (!loggerClock.isValid())
        return false;
    const QTimeZone zone(zoneName.toUtf8());
    QDateTime clock = loggerClock;
    QDateTime now = nowUtc.toLocalTime();
    if (zone.isValid()) {
        // A clock parsed from the reply carries local time, though its digits are meant in the
        // named zone. Rebuilding it from the same date and time changes the zone and keeps the
        // digits; a conversion would shift them.
        if (clock.timeSpec() != Qt::TimeZone || clock.timeZone() != zone)
            clock = QDateTime(loggerClock.date(), loggerClock.time(), zone);
        now = nowUtc.toTimeZone(zone);
    }
    // The limit is exclusive in both directions: 2999 ms off passes, 3000 ms fails.
    return qAbs(clock.msecsTo(now)) < 3000;
}

QString DurationMaxText(qint64 seconds)
{
    // The year's last three digits are the days.
    const QDateTime duration(QDate(int(2000 + seconds / 86400), 1, 1), QTime(0, 0).addSecs(int(seconds % 86400)));
    // 90061 seconds are 1 day and 01:01:01, so the year is 2001 and the text "2001d 01h01m01s";
    // dropping the first digit leaves "001d 01h01m01s". This holds for 0 to 999 days.
    const QString text = duration.toString(QStringLiteral("yyyy'd' hh'h'mm'm'ss's'"));
    return QCoreApplication::translate("Duration", "(=%1 max.)").arg(text.mid(1));
}

// A failed re-read is reported in place of any configuration difference, while the PDF and the
// clock are judged on their own, so up to three sentences come back.
QStringList VerificationFailures(bool reread, bool sameConfig, const QStringList& fields, bool samePdf, bool clockOk)
{
    QStringList failures;
    if (!reread)
        failures << QCoreApplication::translate("Verification", "the logger's data file could not be read back");
    else if (!sameConfig && fields.isEmpty())
        failures << QCoreApplication::translate("Verification", "the configuration read back differs from the one written");
    else if (!sameConfig)
        failures << QCoreApplication::translate("Verification", "the configuration read back differs in: %1")
                        .arg(fields.join(", "));
    if (!samePdf)
        failures << QCoreApplication::translate("Verification", "the logger's PDF differs from the one written");
    if (!clockOk)
        failures << QCoreApplication::translate("Verification",
                                                "the logger's clock did not answer or is 3 s or more off");
    return failures;
}
