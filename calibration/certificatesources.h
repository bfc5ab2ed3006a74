#pragma once
// Where a calibration run's certificates come from: the loggers' data files in the report's
// logger folder, without the reference loggers' own files, and the reference's place in the
// chamber as its file name gives it ("..._(3,7,0).qrv": column, row, level).

#include <QString>
#include <QStringList>

// Paths of the data files (".qrv" in any case) of folder, leaving out every file that begins
// with the first 8 characters of a reference logger file's name.
QStringList ReportLoggerFiles(const QString& folder, const QString& referenceFile, const QString& referenceFileHum);

struct ChamberPosition
{
    int col = 0, row = 0, level = 0;
};
// False, position untouched, unless the name ends "_(c,r,l).qrv" with three whole numbers.
bool ReferencePosition(const QString& referenceFile, ChamberPosition& position);
