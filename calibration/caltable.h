#pragma once
// Calibration table files of loggers calibrated by table: section "calTable" with the
// identifier, the dates, the number of points and one reference / raw-reading pair per point.
// The coefficient-file readers load such a file into the record's calibration table.

#include "app/appsettings.h"

#include <QList>
#include <QString>

// One point of a table: the reference and the logger's raw reading averaged over a plateau.
struct CalTablePoint
{
    double reference = 0.0;
    double reading = 0.0;
};

// The points as a calibration table; a logger's table holds 32 points, so later ones are left out.
CalibrationPoints::CalTable MakeCalTable(const QList<CalTablePoint>& points);

// Writes the table into "<sensorId>[_yyyyMMdd_hhmmss]_table.ini" in CalHomePath; the count
// written is the table's. False when the file did not reach the disk (error: why), the file
// whole or not at all.
bool WriteCalTableFile(const AppSettings& settings, const CalibrationPoints::CalTable& table, bool timeStamp,
                       QString* writtenPath = nullptr, QString* error = nullptr);
