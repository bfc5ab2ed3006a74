#pragma once
// What the file commands do with a record through its family's driver: reading a saved data
// file into a new record and writing the record's data file. A family added to the dispatch of devices/driverdispatch.h is
// saved here without further code.

#include <QByteArray>
#include <QString>

class QObject;
struct AppSettings;
struct LoggerRecord;

// A saved data file of a driver family into a new record: a driver of the type (a child of
// parent) reads it, fills the record and decodes it, the whole recording or, with whole false,
// the reassessment window it holds. False when the type has no driver or the file does not
// read as one of its data files; the driver is deleted again then, record is untouched and
// fault receives why a file that read was refused (empty when it did not read).
bool ReadRecordFile(quint16 type, const QString& path, bool whole, QObject* parent, const AppSettings& settings,
                    LoggerRecord* record, QString* fault = nullptr);

// The record's driver object; null without one. Records keep their driver for as long as they
// are open, so it tells a record again after the list changed.
const QObject* DriverObject(const LoggerRecord& record);

// Whether the record's family writes data files.
bool SavesDataFile(const LoggerRecord& record);

// Writes the record's data file through its driver's SaveLoggerFile; false with the reason in
// error when it was not written. A recording is saved as read, or, with evaluated, as the
// Configure tab evaluates it (its alarm settings and description, and the results they give).
bool SaveRecordFile(const LoggerRecord& record, const QString& path, QString* error, bool evaluated);

// Whether the data file at path holds the recording that the record saves, or an earlier part of
// it: the same logger's recording from the same start, its samples the first of the record's (a
// trip saved again as it grew). Both are decoded whole as the family reads its saved files; a
// file that does not read so holds no part of it. What a save may replace without asking.
bool HoldsPartOfRecording(const LoggerRecord& record, const QString& path, const AppSettings& settings);
