#pragma once
// The merge of a temperature-and-humidity logger's two calibration runs: one data file whose
// header and temperature words come from the temperature run and whose humidity words come from
// the humidity run, record by record; the same for the two runs' text files, line by line; and
// the listing of the two run folders that pairs their files by the logger's serial.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace CalMerge {

constexpr qsizetype HeaderSize = 1024; // configuration sector and padding
constexpr qsizetype RecordSize = 4;    // temperature word, humidity word
constexpr quint16 FirstLongHeadVersion = 276;

struct Result
{
    QString path;  // the file written; empty when none was
    QString error; // why none was
    qsizetype records = 0;
    // Temperature records left out because the humidity run has no record for them: a missing
    // humidity reading has no mark in the file and must not become a reading of 0 %RH.
    qsizetype dropped = 0;
};

// The part of a file name before its first "_", the whole name without one.
QString SerialOfName(const QString& name);
QString MergedFileName(const QString& temperatureName);
QString MergedTextName(const QString& temperatureTextName);

Result MergeCalFiles(const QString& temperaturePath, const QString& humidityPath, const QString& outputFolder);
Result MergeCalTextFiles(const QString& temperaturePath, const QString& humidityPath, const QString& outputFolder);

struct Listing
{
    QStringList temperatureFiles, humidityFiles; // names with a partner, sorted
    int rows = 0;                                // the longer list before the partner filter
    QString temperatureText, humidityText;       // first text file of each folder, or as before
};

// An empty folder setting lists nothing: merged files never land in the working folder.
Listing ListFolders(const QString& temperatureFolder, const QString& humidityFolder, const Listing& previous);

} // namespace CalMerge
