#pragma once
// The two configuration fields that recover mode edits by hand, the record count (u16 at byte
// 64) and the first-sample time (device date-time at byte 48), which every logger family keeps
// at the same place; and what Recover Mode counts of the samples held.

#include "devices/plausibility.h"

#include <QDateTime>
#include <QString>

struct LoggerRecord;

// Whether the record's family has these fields (a driver of the four families).
bool HasRecoverFields(const LoggerRecord& record);

quint16 ConfigRecordCount(const LoggerRecord& record);
void SetConfigRecordCount(LoggerRecord& record, quint16 count);
QDateTime ConfigStartTime(const LoggerRecord& record);
void SetConfigStartTime(LoggerRecord& record, const QDateTime& start);

// What Recover Mode counts in the driver's copy of the logger's memory or saved file
// (RecoverCount): the count from the samples, and the most a count typed by hand takes, so that
// a decoder never reads past the samples and a saved copy opens as shown.
RecoverExtent RecoverExtentOf(const LoggerRecord& record);

// A count typed into the table: a whole number from 1 on, limited to held (limited is set then).
// False when the text is no positive whole number (zero, negative, not a number).
bool ParseRecoverCount(const QString& text, quint16 held, quint16* count, bool* limited);

// Why the recording, saved as it now stands, could not be opened again (a count given to a sector
// without an interval, samples dated past 2099); empty when it could.
QString RecoverRefusal(const LoggerRecord& record);
