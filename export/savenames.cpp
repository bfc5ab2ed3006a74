/*
 * Turns record texts and settings into folder and file names, and answers questions about paths
 * already on the disk. SaveSubFolder and DescriptionFileBase can split one description between
 * them, the folder before the bar and the file name after it, both through SanitizeFileName.
 * UnsharedFileBase asks SerialOfDataFile whose data a name already holds, while PathKey and
 * FilesNamed deal with names that differ only in case. Nothing here creates or writes a file, so
 * an answer about the disk holds only until the disk changes.
 */
#include "savenames.h"

#include "app/loggerrecord.h"
#include "dataview/configview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Both slashes are in the set, so a sanitised text cannot add a folder level to a path.
const QString kReservedCharacters = QStringLiteral("\\/:*?\"<>|");

// Names that Windows gives to devices, whatever follows them after a dot.
bool IsDeviceName(const QString& name)
{
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[0-9]|LPT[0-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Only the part before the first dot counts, without its blanks: "com1 .txt" is tested as
    // "com1".
    return device.match(name.section('.', 0, 0).trimmed()).hasMatch();
}

QString WithoutTrailingDotsAndBlanks(QString name)
{
    // One loop takes dots and blanks in any mixture: "a. ." ends as "a".
    while (!name.isEmpty() && (name.endsWith('.') || name.back().isSpace()))
        name.chop(1);
    return name;
}

// Reaches past the name block of every family.
constexpr qint64 kNameBlockEnd = 512;

// Empty for a missing path or a file. Links are resolved, so two results can be compared as plain
// text.
QString CanonicalFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

} // namespace

QString SanitizeFileName(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text)
        name += (c.unicode() < 0x20 || c.unicode() == 0x7F || kReservedCharacters.contains(c)) ? QChar('_') : c;
    name = WithoutTrailingDotsAndBlanks(name);
    if (IsDeviceName(name))
        name.prepend('_');
    if (name.size() > MaxNameLength) {
        name.truncate(MaxNameLength);
        // The cut may fall inside a surrogate pair; its first half alone is no character, so it
        // goes too.
        if (name.back().isHighSurrogate())
            name.chop(1);
        // The cut can bring a dot or a blank to the end that stood in the middle before.
        name = WithoutTrailingDotsAndBlanks(name);
    }
    return name;
}

QString SaveSubFolder(quint8 subFolder, const LoggerRecord* record, const QDate& today)
{
    // The date needs no record, so it is settled before the null test that the other choices
    // depend on.
    if (subFolder & SubFolderBit::Date)
        return today.toString("yyyyMMdd");
    if (!record)
        return QString();
    if (subFolder & SubFolderBit::DeviceName)
        return SanitizeFileName(record->m_deviceName);
    if (subFolder & SubFolderBit::Serial)
        return SanitizeFileName(record->m_serial);
    if (!(subFolder & SubFolderBit::Description))
        return QString();
    if (!(subFolder & SubFolderBit::NameAfterBar))
        return SanitizeFileName(record->m_description);
    // With bits 3 and 4 set, "Site|Run" gives the folder "Site" here and the file name "Run" in
    // DescriptionFileBase. Without a bar there is no sub-folder.
    const int bar = record->m_description.indexOf('|');
    return bar < 0 ? QString() : SanitizeFileName(record->m_description.left(bar));
}

QString DescriptionFileBase(quint8 subFolder, const QString& description)
{
    const quint8 afterBar = SubFolderBit::Description | SubFolderBit::NameAfterBar;
    if ((subFolder & afterBar) != afterBar || !description.contains('|'))
        return QString();
    // Takes the text between the first and the second bar: "A|B|C" gives "B".
    return SanitizeFileName(description.section('|', 1, 1));
}

QString TripFileBase(const QString& serial, quint32 trip, bool stamped, const QDateTime& now)
{
    // Four digits are the least, not the limit: trip 7 gives "_0007", trip 12345 keeps all five.
    QString base = serial + QString::asprintf("_%04u", trip);
    if (stamped)
        base += now.toString("_yyyyMMdd_hhmmss");
    return base;
}

QString StampedFileBase(const QString& serial, const QDateTime& now) { return serial + now.toString("_yyyyMMdd_hhmmss"); }

bool IsWithinHome(const QString& path, const QString& home)
{
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return false;
    const QString root = CanonicalFolder(home);
    const QFileInfo file(path);
    if (root.isEmpty() || !file.isAbsolute() || file.fileName().isEmpty())
        return false;
    // The folder is resolved, not the file, so the file need not exist yet but its folder must.
    const QString folder = CanonicalFolder(file.absolutePath());
    if (folder.isEmpty())
        return false;
    // With home "/h", the folder "/h/a" passes because its parent is "/h"; "/h/a/b" has the parent
    // "/h/a" and is refused.
    return folder == root || QFileInfo(folder).absolutePath() == root;
}

QString SerialOfDataFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(kNameBlockEnd);
    // The marker and the type byte must both be there before the type can choose how the block is
    // read.
    if (head.size() < 2 || quint8(head[0]) != SectorMarker)
        return QString();
    return ConfigView(quint8(head[1]), head).Serial();
}

QString UnsharedFileBase(const QString& folder, const QString& base, const QString& serial,
                         const QStringList& extensions, const std::function<bool(const QString& path)>& ours,
                         bool* renamed)
{
    const QString stem = folder + "/" + base;
    QStringList there;
    for (const QString& extension : extensions) {
        if (QFileInfo::exists(stem + extension))
            there << stem + extension;
    }
    // An existing ".qrv" file decides alone, even when the list of extensions lacks it; ours is
    // asked only without one. An unreadable data file yields an empty serial, which matches no
    // real one, so its name counts as another logger's.
    const bool loggers = QFileInfo::exists(stem + ".qrv") ? SerialOfDataFile(stem + ".qrv") == serial
                                                          : std::all_of(there.begin(), there.end(), ours);
    *renamed = !there.isEmpty() && !loggers;
    return *renamed ? SanitizeFileName(base + "_" + serial) : base;
}

QString PathKey(const QString& path)
{
    const QFileInfo file(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // Empty when the folder does not exist; the absolute path then stands in, so a file still to
    // be written has a key as well.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return ((folder.isEmpty() ? file.absolutePath() : folder) + "/" + file.fileName()).toCaseFolded();
}

QStringList FilesNamed(const QString& folder, const QString& name)
{
    QStringList paths;
    // Hidden and system entries are left out of a listing unless asked for, yet they occupy their
    // names too.
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            paths << folder + "/" + entry;
    }
    return paths;
}

QString UntakenFileBase(const QString& base, const std::function<bool(const QString&)>& untaken)
{
    QString name = base;
    for (int n = 2; !untaken(name); ++n) {
        const QString suffix = "_" + QString::number(n);
        // Each try starts from base again, so suffixes do not pile up: "a_2" is followed by "a_3".
        // A base of 100 characters keeps 98 before "_2" and 97 before "_10". The loop ends only
        // when untaken accepts a name.
        name = base.left(MaxNameLength - suffix.size()) + suffix;
    }
    return name;
}
