#pragma once
// The two configuration fields that recover mode edits by hand, the record count (u16 at byte
// 64) and the first-sample time (device date-time at byte 48), which every logger family keeps
// at the same place; and how many samples the data held in memory can give at most, so that a
// count typed by hand never makes a decoder read past the data.

#include <QDateTime>
#include <QString>

struct LoggerRecord;

// Whether the record's family has these fields (a driver of the four families).
bool HasRecoverFields(const LoggerRecord& record);

quint16 ConfigRecordCount(const LoggerRecord& record);
void SetConfigRecordCount(LoggerRecord& record, quint16 count);
QDateTime ConfigStartTime(const LoggerRecord& record);
void SetConfigStartTime(LoggerRecord& record, const QDateTime& start);

// The largest record count the driver's copy of the data file holds after the configuration
// sector, in the unit of the count field (words, or records for the box logger); 0 without data.
quint16 RecordCountHeld(const LoggerRecord& record);

// A count typed into the table: a whole number from 1 on, limited to held (limited is set then).
// False when the text is no positive whole number (zero, negative, not a number).
bool ParseRecoverCount(const QString& text, quint16 held, quint16* count, bool* limited);

// Whether a count from memory stopped at the most it takes, two words short of the data held
// (the last two words of the data are never counted), rather than at an erased word.
bool CountStoppedShort(const LoggerRecord& record, quint16 count);

// Why the recording, saved as it now stands, could not be opened again (a count given to a sector
// without an interval, samples dated past 2099); empty when it could.
QString RecoverRefusal(const LoggerRecord& record);
