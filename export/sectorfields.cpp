/*
 * Reads single fields out of a raw configuration sector by their offsets. Reads past the end give
 * 0 or a shorter text, so a truncated sector needs no check by the caller.
 */
#include "sectorfields.h"

#include "app/loggerrecord.h"

namespace {

constexpr int kTextWidth = 17; // model and serial slots, NUL included

QString NameBlockText(const QByteArray& sector, int field)
{
    if (SectorByte(sector, 0) != SectorMarker)
        return QString();
    const int block = NameBlockOffset(SectorByte(sector, 1));
    if (block < 0)
        return QString();
    const QByteArray bytes = sector.mid(block + field * kTextWidth, kTextWidth - 1);
    // Stops at the first NUL or after 16 bytes, so a slot filled without a NUL does not run into
    // the next.
    return QString::fromLatin1(bytes.left(qsizetype(qstrnlen(bytes.constData(), size_t(bytes.size())))));
}

} // namespace

int NameBlockOffset(quint16 type)
{
    switch (type) {
    case DeviceTypeQ7Lcd:
    case DeviceTypeQ7LcdMu:
        return 164;
    case DeviceTypeQ7Mu:
        return 244;
    case DeviceTypeORik:
        return 444;
    default:
        return -1;
    }
}

quint8 SectorByte(const QByteArray& sector, int offset)
{
    return offset >= 0 && offset < sector.size() ? quint8(sector[offset]) : 0;
}

quint16 SectorWord(const QByteArray& sector, int offset)
{
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    return quint16(SectorByte(sector, offset) | SectorByte(sector, offset + 1) << 8);
}

QString SectorModel(const QByteArray& sector) { return NameBlockText(sector, 0); }

QString SectorSerial(const QByteArray& sector) { return NameBlockText(sector, 1); }
