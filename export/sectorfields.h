#pragma once
// The few fields of a configuration sector that the file commands and the logger tree read,
// by offset, for every family alike: the current trip, the record count, single bytes, and the
// name block (model, serial, description), which each family keeps at an offset of its own.

#include <QByteArray>
#include <QString>

// Offset of the model name in the family's name block; the serial follows 17 bytes later.
// -1 for a type without a name block.
int NameBlockOffset(quint16 type);

// A byte of the sector; 0 beyond its end.
quint8 SectorByte(const QByteArray& sector, int offset);
// A 16-bit little-endian word; 0 beyond the end.
quint16 SectorWord(const QByteArray& sector, int offset);
// The current trip number (byte 4) and the record count (byte 64).
inline quint16 SectorTrip(const QByteArray& sector) { return SectorWord(sector, 4); }
inline quint16 SectorRecordCount(const QByteArray& sector) { return SectorWord(sector, 64); }

// The model name and the serial of the name block, up to the first NUL, by the type byte (1)
// of a sector that starts with the marker; empty otherwise.
QString SectorModel(const QByteArray& sector);
QString SectorSerial(const QByteArray& sector);
