#pragma once
// Whether the bytes of a logger's data file or saved file can be a recording of its family at
// all. A damaged or foreign file is refused before anything is decoded from it: its interval,
// counts and dates would otherwise set the size of every series, table and graph built from it.

#include "devices/orik/oriksector.h"
#include "devices/q7lcd/q7lcdsector.h"
#include "devices/q7lcdmu/q7lcdmusector.h"
#include "devices/q7mu/q7musector.h"

#include <QByteArray>
#include <QString>

// Why the sector at the head of a file of fileSize bytes cannot be a recording of its family, in
// a sentence for the user; empty when it can be.
QString SectorFault(const Q7LcdConfig& sector, qsizetype fileSize);
QString SectorFault(const Q7LcdMuConfig& sector, qsizetype fileSize);
QString SectorFault(const Q7MuConfig& sector, qsizetype fileSize);
QString SectorFault(const ORikConfig& sector, qsizetype fileSize);

// The same for a whole file that starts with the sector; a file too short to hold it is refused.
QString TooShortFault(qsizetype size, qsizetype sectorSize);
template <class Sector>
QString DataFileFault(const QByteArray& bytes)
{
    if (bytes.size() < Sector::Size)
        return TooShortFault(bytes.size(), Sector::Size);
    return SectorFault(LayoutFrom<Sector>(bytes), bytes.size());
}
