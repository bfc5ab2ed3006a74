#pragma once
// The drives that have held a logger since the program started. Nothing written for a recording
// goes onto one: a logger's drive is FAT, whose names match whatever their case, so a file of
// ours beside its data file would be the logger's own PDF or the name its firmware upgrade uses.
// A drive stays one after it is unplugged, so that a copy of its data file read from it, or the
// drive plugged back in, is judged the same.

#include <QString>
#include <QStringList>

class LoggerDrives
{
public:
    // The drive of a logger's data file, which lies in the drive's root folder; an empty path
    // adds none.
    void Remember(const QString& dataPath);
    // True when path, or the file it names that is yet to be written, lies on such a drive.
    bool Hold(const QString& path) const;
    // The reason a file there was not written, for the user.
    static QString Refusal();

private:
    QStringList m_roots; // absolute, links resolved while the drive was there
};
