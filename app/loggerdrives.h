#pragma once
// The drives that have held a logger since the program started. Nothing written for a recording
// goes onto one: a logger's drive is FAT, whose names match whatever their case, so a file of
// ours beside its data file would be the logger's own PDF or the name its firmware upgrade uses.
// A drive stays one after it is unplugged, so that a copy of its data file read from it, or the
// drive plugged back in, is judged the same.

#include <QHash>
#include <QString>
#include <QStringList>

class LoggerDrives
{
public:
    // A logger's drive by its root folder as listed, which is also kept as seen. An empty path
    // adds none.
    void Remember(const QString& root);
    // A path that a drive or a file was reached through, kept with what it resolves to now: once
    // the drive is unplugged, a link on the way dangles, and a path through it is judged by where
    // it led.
    void SeenAs(const QString& path);
    // True when path, or the file it names that is yet to be written, lies on such a drive.
    bool Hold(const QString& path) const;
    // The reason a file there was not written, for the user.
    static QString Refusal();

private:
    bool Within(const QString& resolved) const;

    QStringList m_roots;            // absolute, links resolved while the drive was there
    QHash<QString, QString> m_seen; // a path as given -> as it resolved then, where they differ
};
