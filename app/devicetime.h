#pragma once
// The loggers' packed date-time, the duration values of the Configure tab's editors, and the
// two-digit years of the time axes.

#include <QDateTime>
#include <array>

// 8 bytes, local time: year-2000, 0, day, month, hour, day of week (1 Monday..7 Sunday, binary),
// second, minute; every field BCD except the day of week.
using DeviceDateTime = std::array<quint8, 8>;

DeviceDateTime EncodeDeviceTime(const QDateTime& dateTime);
// Invalid date-time for bytes that are not BCD (erased memory) or no valid date.
QDateTime DecodeDeviceTime(const quint8* bytes);
inline QDateTime DecodeDeviceTime(const DeviceDateTime& bytes) { return DecodeDeviceTime(bytes.data()); }

// A duration is a date-time whose year counts days from 2000 and whose time holds the rest.
QDateTime SecondsToDuration(qint32 seconds);
qint32 DurationToSeconds(const QDateTime& duration);     // year taken modulo 1000
qint32 DurationEditToSeconds(const QDateTime& duration); // year - 2000
// Rounds to the nearest multiple of interval (the truncated middle goes up); false when the
// interval is 0 or the value is already a non-zero multiple, true otherwise (also for 0 s).
bool RoundToInterval(QDateTime& duration, qint32 intervalSeconds);

// The date format of labels from first to last: its two-digit years ("yy") as four digits where
// those dates lie in different centuries, whose two-digit years a reader cannot tell apart (an
// undated recording from 1970 of a long interval runs for centuries).
QString DistinctYearFormat(const QString& format, const QDate& first, const QDate& last);
