/*
 * Selects a run's data files by name and reads a position from a reference file's name; no file is
 * opened. ReportLoggerFiles lists the folder sorted by name, then drops the files that share a
 * prefix with either reference.
 */
#include "certificatesources.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int kReferencePrefixLength = 8;

// Only a reference logger's data file has files of its own among the loggers'.
QString ReferencePrefix(const QString& referenceFile)
{
    if (!referenceFile.endsWith(".qrv"))
        return {};
    // From "/data/A1234567_(3,7,0).qrv" this takes "A1234567", the first 8 characters after the
    // last slash.
    return referenceFile.section('/', -1).left(kReferencePrefixLength);
}

} // namespace

QStringList ReportLoggerFiles(const QString& folder, const QString& referenceFile, const QString& referenceFileHum)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return {};
    QStringList names = QDir(folder).entryList({"*.qrv"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& reference : {referenceFile, referenceFileHum}) {
        // An empty prefix must be skipped: every name starts with an empty string, so the whole
        // list would be removed.
        const QString prefix = ReferencePrefix(reference);
        if (!prefix.isEmpty())
            names.removeIf([&prefix](const QString& name) { return name.startsWith(prefix); });
    }
    QStringList paths;
    for (const QString& name : std::as_const(names))
        paths << folder + "/" + name;
    return paths;
}

bool ReferencePosition(const QString& referenceFile, ChamberPosition& position)
{
    static const QRegularExpression pattern(R"(_\((-?\d+),(-?\d+),(-?\d+)\)\.qrv$)");
    const QRegularExpressionMatch match = pattern.match(referenceFile.section('/', -1));
    if (!match.hasMatch())
        return false;
    position = {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    return true;
}
