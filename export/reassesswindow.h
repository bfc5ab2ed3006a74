#pragma once
// The reassessment window of a record: an enable flag and the first and last sample index of
// the part of the recording that is evaluated, kept in each family's configuration sector at
// its own offsets. Indexes are limited to the recording here; a stop of 0 means no stop.

#include <QDateTime>
#include <QtGlobal>

struct LoggerRecord;

struct ReassessWindow
{
    bool on = false;
    quint16 start = 0;
    quint16 stop = 0;
};

// False for a record without a driver of the four families (the window is then left alone).
bool ReadWindow(const LoggerRecord& record, ReassessWindow* window);
bool WriteWindow(LoggerRecord& record, const ReassessWindow& window);

// The record count over the words per sample record, minus 1; 0 for an empty recording.
quint16 LastSampleIndex(const LoggerRecord& record);
// The first sample of the whole recording, which a record showing only its window starts after.
QDateTime RecordingStart(const LoggerRecord& record);
// The whole recording's first-sample time plus index times the interval.
QDateTime TimeOfIndex(const LoggerRecord& record, quint16 index);
// Whole seconds from the first sample over the interval, truncated, limited to 0..last index.
quint16 IndexOfTime(const LoggerRecord& record, const QDateTime& time);

// The driver's Reassess over the decoded series, and the alarm counts and states it rewrote in
// the configuration taken into the record, which the tree, the graph and the reports show.
void ReassessRecord(LoggerRecord& record);
