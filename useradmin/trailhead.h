#pragma once
// The head record ".ua.head" of an administration folder: the number and the seal of the last
// audit entry written, the generation of the user file (counted up by every save), the times
// of the last entry and the latest one, a write in progress, and the damage an administrator
// has acknowledged. It carries a keyed tag, so that a cut or deleted day of the audit trail,
// or an older user file copied back, no longer matches it.
//
// A write announces itself here first (the day file and its size before the entry, or the
// user file's next generation), so that a write cut short by a crash is completed or rolled
// back at the next one, never taken for damage.

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TrailHead
{
    qint64 sequence = 0;      // number of the last entry written
    QByteArray seal;          // the seal the next entry chains to
    qint64 generation = 0;    // of the user file
    qint64 lastTime = 0;      // of the last entry written, ms since the epoch (UTC)
    qint64 latestTime = 0;    // the latest time the trail has seen, ms since the epoch (UTC)
    QString pendingFile;      // the day file an entry is being appended to
    qint64 pendingSize = 0;   // its size before the entry
    qint64 pendingGeneration = 0; // the user file's generation being written
    QStringList accepted;     // keys of damaged pieces an administrator took as they are
    QList<QPair<qint64, qint64>> gaps; // entry numbers an administrator took as missing

    bool IsAccepted(qint64 first, qint64 last) const;

    // The head of the file at path, when it is a regular file whose tag holds, whose times are
    // ones a clock gives and whose counts a trail can reach. Otherwise nothing, and problem (when
    // given) says why; it is empty when there is no file at all.
    static std::optional<TrailHead> Read(const QString& path, QString* problem = nullptr);
    // Written whole or not at all, a new file with the permissions given.
    bool Write(const QString& path, QString* error = nullptr, QFileDevice::Permissions permissions = {}) const;
};
