#pragma once
// Where a record's files are saved and how they are named. Serials, model names and
// descriptions come from the logger, which anybody may have configured, and become folder and
// file names on a mere plug-in: every such text passes one sanitiser, and every final path is
// checked to lie in the home path or one folder below it before anything is written.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

struct LoggerRecord;

// Bits of the subFolder setting.
namespace SubFolderBit {
constexpr quint8 Date = 1 << 0;
constexpr quint8 DeviceName = 1 << 1;
constexpr quint8 Serial = 1 << 2;
constexpr quint8 Description = 1 << 3;
constexpr quint8 NameAfterBar = 1 << 4; // with Description: file names after the "|"
} // namespace SubFolderBit

// One folder or file name from outside text: path separators, the characters Windows refuses
// and control characters become "_"; trailing dots and blanks go (so "." and ".." are empty);
// a device name such as "CON" or "com1.txt" gets a "_" in front; at most MaxNameLength
// characters. May be empty: the caller decides what stands in then.
QString SanitizeFileName(const QString& text);
constexpr int MaxNameLength = 100;

// The sub-folder that the setting chooses for the record (the first of bits 0 to 3 that is set;
// bits 1 to 3 only with a record), sanitised; empty for none.
QString SaveSubFolder(quint8 subFolder, const LoggerRecord* record, const QDate& today);

// The base name (no extension) that the description gives a record's files: its part after the
// first "|", sanitised, when subFolder has bits 3 and 4 and the description holds a "|"; else
// empty, and so is a part that sanitises to nothing: the default name stands then, so that no
// file is named by its extension alone.
QString DescriptionFileBase(quint8 subFolder, const QString& description);

// serial + "_%04d" of the trip, and "_yyyyMMdd_hhmmss" of now when stamped.
QString TripFileBase(const QString& serial, quint32 trip, bool stamped, const QDateTime& now);
// serial + "_yyyyMMdd_hhmmss" of now.
QString StampedFileBase(const QString& serial, const QDateTime& now);

// True when path names a file directly in home or in a folder directly below it, both after
// links are resolved, and home is an existing absolute folder.
bool IsWithinHome(const QString& path, const QString& home);

// The serial in the name block of a saved data file; empty when it cannot be read.
QString SerialOfDataFile(const QString& path);

// A description's name may be another logger's too: base stays when none of base + extensions
// exists in folder, or when its files there are this logger's: the data file base + ".qrv" this
// serial's, or, without one, each file that ours takes for this logger's; otherwise the files are
// named base + "_" + serial (sanitised), and renamed is set.
QString UnsharedFileBase(const QString& folder, const QString& base, const QString& serial,
                         const QStringList& extensions, const std::function<bool(const QString& path)>& ours,
                         bool* renamed);

// A path as volumes tell files apart: absolute and cleaned, its folder's links resolved where it
// exists, and without case, as most volumes compare names ("/home/" + "/A.pdf" is "/home/a.pdf").
QString PathKey(const QString& path);

// The paths of the files in folder that go by name, whatever their case.
QStringList FilesNamed(const QString& folder, const QString& name);

// base, or the first of base + "_2", "_3", ... (cut to MaxNameLength) that untaken accepts.
QString UntakenFileBase(const QString& base, const std::function<bool(const QString&)>& untaken);
