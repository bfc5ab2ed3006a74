#pragma once
// The head record ".ua.head" of an administration folder: the number of audit entries written
// so far, the last one's seal, the generation of the user file (counted up by every save) and
// the damaged entries an administrator has acknowledged. It is advanced with every write and
// carries a keyed tag, so that a cut or deleted day of the audit trail, or an older user file
// copied back, no longer matches it.

#include <QString>
#include <QStringList>

#include <optional>

struct TrailHead
{
    qint64 sequence = 0;
    QString seal;
    qint64 generation = 0;
    QStringList accepted; // "<audit file name>:<entry index>"

    // The head of the file at path, when it is there and its tag holds.
    static std::optional<TrailHead> Read(const QString& path);
    // Written whole or not at all.
    bool Write(const QString& path) const;
};
