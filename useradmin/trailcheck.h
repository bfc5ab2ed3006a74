#pragma once
// The audit trail of a folder read against its head record. Entries are put in the order they
// were written, by their numbers, whatever the names of the day files that hold them; each
// must carry the seal chained to the entry written before it. What the check finds, it names:
// the day file and the place in it, or the entry numbers that are missing. An administrator
// can take the folder as it is: the head then holds what was found as acknowledged.

#include "trailhead.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One day file as read from the folder; error says why it could not be read.
struct DayFile
{
    QString name;
    QByteArray bytes;
    QString error;
};

struct TrailFinding
{
    QString text;        // the audit trail's own words, never translated
    QString file;        // where: the day file ...
    int index = 0;       // ... and the place in it, counting from 0
    QString key;         // of a damaged piece, what an acknowledgement keeps; empty for a gap
    qint64 gapFirst = 0; // the numbers of missing entries
    qint64 gapLast = 0;
    bool unreadable = false; // the whole day file: told first, it explains what else is missing
    bool acknowledged = false;
};

struct TrailState
{
    QList<TrailFinding> findings; // unreadable files first, then by file name and place
    qint64 lastSequence = 0;      // the highest entry number found
    QByteArray lastSeal;          // the seal an entry written next chains to

    // "Audit trail check failed: " and the first finding nobody acknowledged; empty when none.
    QString Problem() const;
    // The first place in file where something was found, acknowledged or not; -1 when none.
    int FirstBroken(const QString& file) const;
};

// A head whose sequence is below 0 stands for none: the trail is taken as far as it goes.
TrailState CheckTrail(const QList<DayFile>& days, const TrailHead& head);

// The head that takes the folder as it is: every finding acknowledged, the next entry chained
// to the last one found, never numbered below an entry once written.
TrailHead TakeAsItIs(const TrailHead& head, const TrailState& state);

// The append the head announced and never finished, resolved against the day file's bytes as
// they are: the entry is taken when it is whole and sealed in its place, else whatever was
// written of it is cut off (truncateTo, -1 when nothing is). The head no longer announces it;
// the result is the audit text that tells what was done.
QString ResolveAppend(TrailHead& head, const QByteArray& bytes, qint64* truncateTo);

// The same for a save of the user file, against the generation the file now has.
QString ResolveSave(TrailHead& head, qint64 fileGeneration);
