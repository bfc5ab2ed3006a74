/*
 * Builds one recording out of two runs, taking temperature from one file and humidity from the
 * other. The binary merge puts two bytes of each run into every record behind the temperature
 * run's header; the text merge joins tab-separated columns line by line. Both check their inputs
 * and the output folder, assemble the result in memory and only then write it. The folder listing
 * pairs candidates by serial, the part of a file name before its first underscore.
 */
#include "calmerge.h"

#include "app/atomicwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CalMerge {

namespace {

// The context of the messages, declared so that lupdate finds them.
struct MergeText
{
    // Translations are looked up under this context name; if it differs from the one in the
    // translation files, tr returns the untranslated text.
    Q_DECLARE_TR_FUNCTIONS(CMainApp)
};

// On false, bytes is left as it was.
bool ReadWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

// An empty folder is refused because the output path, folder + "/" + name, would then start at the
// root.
bool OutputFolderExists(const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

// Integer division ignores a record cut off at the end: two and a half records count as 2.
qsizetype WholeRecords(const QByteArray& file)
{
    return file.size() > HeaderSize ? (file.size() - HeaderSize) / RecordSize : 0;
}

// An empty path would make QDir list the current directory, hence the early return.
QStringList SortedNames(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Only name is cut to its serial; the others are searched whole, so "1234_t.qrv" matches
// "1234_h.qrv".
bool SerialOccursIn(const QString& name, const QStringList& others)
{
    const QString serial = SerialOfName(name);
    for (const QString& other : others) {
        if (other.contains(serial))
            return true;
    }
    return false;
}

} // namespace

// Without an underscore the whole name, extension included, is the serial.
QString SerialOfName(const QString& name)
{
    const qsizetype bar = name.indexOf('_');
    return bar < 0 ? name : name.left(bar);
}

QString MergedFileName(const QString& temperatureName) { return SerialOfName(temperatureName) + "_merge.qrv"; }

// "1234_t.txt" becomes "1234_t_merge.txt". The search is case-sensitive, so "A.TXT" becomes
// "A.TXT_merge.txt".
QString MergedTextName(const QString& temperatureTextName)
{
    const qsizetype at = temperatureTextName.indexOf(".txt");
    if (at < 0)
        return temperatureTextName + "_merge.txt";
    return QString(temperatureTextName).insert(at, "_merge");
}

Result MergeCalFiles(const QString& temperaturePath, const QString& humidityPath, const QString& outputFolder)
{
    Result result;
    QByteArray temperature, humidity;
    if (!ReadWhole(temperaturePath, temperature)) {
        result.error = MergeText::tr("Cannot read the temperature run's file: ") + temperaturePath;
        return result;
    }
    if (!ReadWhole(humidityPath, humidity)) {
        result.error = MergeText::tr("Cannot read the humidity run's file: ") + humidityPath;
        return result;
    }
    // Must come before the header bytes at 2, 3 and 11 are read below.
    if (temperature.size() < HeaderSize) {
        result.error = MergeText::tr("The temperature run's file is shorter than its header: ") + temperaturePath;
        return result;
    }
    // Older loggers start their samples at byte 512: their bytes would be merged out of step.
    const quint16 version = quint16((quint8(temperature[2]) << 8) | quint8(temperature[3]));
    // The version is stored high byte first: bytes 1 and 44 give 256 + 44 = 300.
    if (version < FirstLongHeadVersion) {
        result.error = MergeText::tr("The temperature run's file has the older layout, which cannot be merged: ") + temperaturePath;
        return result;
    }
    if (!(quint8(temperature[11]) & 0x04)) {
        result.error = MergeText::tr("The temperature run's file records no humidity: ") + temperaturePath;
        return result;
    }
    if (!OutputFolderExists(outputFolder)) {
        result.error = MergeText::tr("The output folder does not exist: ") + outputFolder;
        return result;
    }
    const qsizetype available = WholeRecords(temperature);
    result.records = std::min(available, WholeRecords(humidity));
    // Counts only temperature records without a humidity partner: 100 against 90 gives 10, 90
    // against 100 gives 0.
    result.dropped = available - result.records;
    QByteArray out = temperature.left(HeaderSize);
    out.reserve(HeaderSize + RecordSize * result.records);
    for (qsizetype k = 0; k < result.records; ++k) {
        // Both files are read at the same offset, which stays inside each because records is the
        // smaller of the two counts.
        const qsizetype at = HeaderSize + RecordSize * k;
        out.append(temperature.constData() + at, 2);
        out.append(humidity.constData() + at + 2, 2);
    }
    const QString path = outputFolder + "/" + MergedFileName(QFileInfo(temperaturePath).fileName());
    QString why;
    if (!WriteFileAtomic(path, out, &why)) {
        result.error = MergeText::tr("Cannot write the merged file: ") + path + " (" + why + ")";
        return result;
    }
    // Set only after the write succeeded, so a failed merge reports no path.
    result.path = path;
    return result;
}

Result MergeCalTextFiles(const QString& temperaturePath, const QString& humidityPath, const QString& outputFolder)
{
    Result result;
    QByteArray temperatureBytes, humidityBytes;
    if (!ReadWhole(temperaturePath, temperatureBytes) || !ReadWhole(humidityPath, humidityBytes)) {
        result.error = MergeText::tr("Cannot read the text files to merge: ") + temperaturePath + ", " + humidityPath;
        return result;
    }
    if (!OutputFolderExists(outputFolder)) {
        result.error = MergeText::tr("The output folder does not exist: ") + outputFolder;
        return result;
    }
    const QStringList temperatureLines = QString::fromUtf8(temperatureBytes).split('\n');
    const QStringList humidityLines = QString::fromUtf8(humidityBytes).split('\n');
    QString text;
    for (qsizetype n = 0; n < temperatureLines.size(); ++n) {
        QString line = temperatureLines[n];
        // Done before the split: a field holding only the seven dashes becomes empty but still
        // counts as a field.
        line.remove("-------").remove('\r');
        const QStringList fields = line.split('\t');
        // The fourth column and anything after it give way to the humidity; shorter lines, such as
        // headings, keep their text.
        if (fields.size() >= 4)
            line = fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t";
        // A humidity line that is missing or too short leaves the field empty, not 0 %RH.
        const QStringList humidity = n < humidityLines.size() ? humidityLines[n].split('\t') : QStringList();
        if (humidity.size() >= 4)
            line += QString(humidity[3]).remove('\r');
        else
            result.dropped += fields.size() >= 4 ? 1 : 0;
        text += line + "\r\n";
        // Counts lines written, not samples.
        ++result.records;
    }
    const QString path = outputFolder + "/" + MergedTextName(QFileInfo(temperaturePath).fileName());
    QString why;
    if (!WriteFileAtomic(path, text.toUtf8(), &why)) {
        result.error = MergeText::tr("Cannot write the merged file: ") + path + " (" + why + ")";
        return result;
    }
    result.path = path;
    return result;
}

Listing ListFolders(const QString& temperatureFolder, const QString& humidityFolder, const Listing& previous)
{
    Listing listing;
    listing.temperatureFiles = SortedNames(temperatureFolder, "*.qrv");
    listing.humidityFiles = SortedNames(humidityFolder, "*.qrv");
    // Taken before the filtering below, so it is the larger of the unfiltered counts.
    listing.rows = int(std::max(listing.temperatureFiles.size(), listing.humidityFiles.size()));
    const QStringList humidityNames = listing.humidityFiles;
    listing.temperatureFiles.removeIf([&](const QString& name) { return !SerialOccursIn(name, humidityNames); });
    const QStringList temperatureNames = listing.temperatureFiles;
    // Tested against the temperature names that survived the first filter.
    listing.humidityFiles.removeIf([&](const QString& name) { return !SerialOccursIn(name, temperatureNames); });
    const QStringList temperatureTexts = SortedNames(temperatureFolder, "*.txt");
    const QStringList humidityTexts = SortedNames(humidityFolder, "*.txt");
    // A folder without text files keeps the name from the previous listing.
    listing.temperatureText = temperatureTexts.isEmpty() ? previous.temperatureText : temperatureTexts.first();
    listing.humidityText = humidityTexts.isEmpty() ? previous.humidityText : humidityTexts.first();
    return listing;
}

} // namespace CalMerge
