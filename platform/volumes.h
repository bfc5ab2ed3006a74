#pragma once
// The mounted volumes with their labels, the way the drivers look for a logger's drive.
// Besides the operating system's volumes, any folder can be presented as a drive:
// QUORV_DRIVES="/path/to/folder=q7Lcd;/other/folder=oRik" (label after the last '=').

#include <QList>
#include <QString>

namespace Platform {

struct Volume
{
    QString rootPath; // ends with "/"
    QString label;
};

// OS volumes in root-path order, then the simulated drives in the order given. A simulated
// drive whose folder does not exist is not listed. Cheap enough to call several times a second.
QList<Volume> ListVolumes();

} // namespace Platform
