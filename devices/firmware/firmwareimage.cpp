/*
 * Turns HEX text into a fixed-size image and decides whether an image fits a logger.
 * FirmwareFormatFor picks a row of kFormats, and the functions that build, read or check an image
 * take their offsets, spans and limits from that row. ConvertHexImage starts with an erased image,
 * places each record's bytes through ImageOffset and ends with StoreChecksums. CheckFirmwareImage
 * works on the finished image, from its size through its checksums to the version block. No state
 * is kept between calls.
 */
#include "firmwareimage.h"

#include "app/loggerrecord.h"

#include <QCoreApplication>
#include <QList>

namespace {

// The major is read from a single byte, so this upper limit refuses none.
constexpr int kAnyMajor = 255;

// Every family and generation; the box logger has one generation.
const FirmwareFormat kFormats[] = {
    {"q7Lcd 1", DeviceTypeQ7Lcd, 1, 0xFC00, HexRules::Address16, false, 1,
     {{{0, 0xFBFD, 0xFBFE, false}, {}}}, 0xFBFA, 0xFBFB, 0xFBFC, 0xFBFD, 0xFBFE, 1, 4},
    {"q7Lcd 2", DeviceTypeQ7Lcd, 2, 0x55000, HexRules::Linear, true, 1,
     {{{0, 0x54FFB, 0x54FFC, true}, {}}}, 0x54FF0, 0x54FF1, 0x54FF4, 0x54FF5, 0x54FFC, 5, kAnyMajor},
    {"q7LcdMu 1", DeviceTypeQ7LcdMu, 1, 0x1F800, HexRules::Linear, false, 1,
     {{{0, 0x1F7FD, 0x1F7FE, false}, {}}}, 0x1F7FA, 0x1F7FB, 0x1F7FC, 0x1F7FD, 0x1F7FE, 1, 1},
    {"q7LcdMu 2", DeviceTypeQ7LcdMu, 2, 0x55000, HexRules::Linear, true, 1,
     {{{0, 0x54FFB, 0x54FFC, true}, {}}}, 0x54FF0, 0x54FF1, 0x54FF4, 0x54FF5, 0x54FFC, 2, kAnyMajor},
    {"q7Mu 1", DeviceTypeQ7Mu, 1, 0xFC00, HexRules::Address16, false, 1,
     {{{0, 0xFBFD, 0xFBFE, false}, {}}}, 0xFBFA, 0xFBFB, 0xFBFC, 0xFBFD, 0xFBFE, 1, 4},
    {"q7Mu 2", DeviceTypeQ7Mu, 2, 0x20800, HexRules::Q7MuSplit, false, 2,
     {{{0, 0x1FFFD, 0x1FFFE, false}, {0x20000, 0x207FD, 0x207FE, false}}}, 0x1FFF8, 0x1FFF9, 0x1FFFA, 0x1FFFB,
     0x1FFFC, 5, kAnyMajor},
    {"oRik", DeviceTypeORik, 1, 0x2A800, HexRules::Linear, true, 1,
     {{{0, 0x2A7FB, 0x2A7FC, false}, {}}}, 0x2A7F4, 0x2A7F5, 0x2A7F8, 0x2A7F9, 0x2A7FC, 1, kAnyMajor},
};

// End of the q7Mu main area and start of the second one, which fills the last 0x800 bytes of the
// 0x20800 byte image.
constexpr qsizetype kQ7MuMainArea = 0x20000;

// The context of the messages, declared so that lupdate finds them.
struct ImageText
{
    Q_DECLARE_TR_FUNCTIONS(FirmwareImage)
};

quint8 At(const QByteArray& bytes, qsizetype offset) { return quint8(bytes.at(offset)); }

// The sum wraps at 16 bits. With skipFourth, the bytes 01 02 03 FF at offsets 0 to 3 add up to 6,
// and the result is 0xFFFA. Each span in kFormats ends just before its stored word, so a checksum
// never counts itself.
quint16 Sum(const QByteArray& image, const ChecksumSpan& span)
{
    quint16 sum = 0;
    for (qsizetype i = span.begin; i <= span.end; ++i) {
        if (!span.skipFourth || i % 4 != 3)
            sum = quint16(sum + At(image, i));
    }
    return quint16(-sum);
}

// One record of a HEX line: ":" count(2) address(4) type(2) data(2 × count) checksum(2).
struct HexRecord
{
    quint8 type = 0;
    quint16 address = 0;
    QByteArray data;
};

bool ParseRecord(const QByteArray& line, HexRecord* record, QString* why)
{
    // The shortest record is the colon and five bytes, 11 characters. ":020000040002F8" decodes to
    // 7 bytes, which is 5 plus its count of 2. The tests run in this order so that the count byte
    // is read only from a non-empty array.
    bool ok = line.size() >= 11 && line.at(0) == ':';
    const QByteArray bytes = ok ? QByteArray::fromHex(line.mid(1)) : QByteArray();
    // fromHex skips what is not hexadecimal, so the length tells a clean line.
    ok = ok && bytes.size() * 2 == line.size() - 1 && bytes.size() == 5 + At(bytes, 0);
    if (!ok) {
        *why = ImageText::tr("Malformed or truncated HEX record: ") + QString::fromLatin1(line.left(20));
        return false;
    }
    // The record's checksum byte is part of the sum, so a good record gives 0: the bytes of
    // ":020000040002F8" add up to 0x100.
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    if (sum != 0) {
        *why = ImageText::tr("HEX record checksum error: ") + QString::fromLatin1(line.left(20));
        return false;
    }
    record->address = quint16(At(bytes, 1) << 8 | At(bytes, 2));
    record->type = At(bytes, 3);
    record->data = bytes.mid(4, At(bytes, 0));
    return true;
}

// The image offset of a data byte, -1 when it lies in no area of the image.
qsizetype ImageOffset(const FirmwareFormat& format, quint32 base, quint16 address, int index)
{
    // The addition is wider than 16 bits, so a record does not wrap to the start of the image:
    // address 0xFFFF with index 1 gives 0x10000, which is outside.
    if (format.rules == HexRules::Address16) {
        const qsizetype offset = qsizetype(address) + index;
        return offset < format.size ? offset : -1;
    }
    if (format.rules == HexRules::Linear) {
        const qsizetype offset = qsizetype(base) + address + index;
        return offset < format.size ? offset : -1;
    }
    // A record stays in its area: the main area or the second one above it.
    const qsizetype start = qsizetype(base | address);
    // With base 0x10000 and address 0xFFF8, index 8 would land on 0x20000; it is dropped instead
    // of spilling into the second area.
    const qsizetype offset = qsizetype(base) + address + index;
    if (start < kQ7MuMainArea)
        return offset < kQ7MuMainArea ? offset : -1;
    return start < format.size && offset < format.size ? offset : -1;
}

// The base that an extended linear address record sets.
quint32 LinearBase(const FirmwareFormat& format, quint16 upper)
{
    if (format.rules != HexRules::Q7MuSplit)
        return quint32(upper) << 16;
    // Only the lowest bit counts here: 0x1D00 gives base 0 and 0x1D01 gives 0x10000. Values from
    // 0x1D02 to 0x1FC0 select the second area, and larger ones give a base beyond the image, so
    // ImageOffset drops their data.
    if (upper <= 0x1D01)
        return quint32(upper & 1) << 16;
    if (upper <= 0x1FC0)
        return quint32(kQ7MuMainArea);
    return quint32(upper) << 16;
}

} // namespace

QString FirmwareVersionText(const FirmwareInfo& info)
{
    // Major 5, minor 3 and letter B give "5.03B".
    QString text = QString::asprintf("%d.%02d", info.major, info.minor);
    if (info.letter != 0)
        text += QLatin1Char(info.letter);
    return text;
}

int SecondGenerationMajor(quint16 deviceType)
{
    // These majors must equal minMajor of the generation 2 rows in kFormats; otherwise
    // FirmwareFormatFor could choose a format that refuses the logger's own major.
    switch (deviceType) {
    case DeviceTypeQ7Lcd:
    case DeviceTypeQ7Mu:
        return 5;
    case DeviceTypeQ7LcdMu:
        return 2;
    default:
        return 0;
    }
}

const FirmwareFormat* FirmwareFormatFor(quint16 deviceType, int loggerMajor)
{
    const int threshold = SecondGenerationMajor(deviceType);
    // A threshold of 0 means a single generation, whatever the major. A q7LcdMu logger with major
    // 1 gets "q7LcdMu 1", with major 2 "q7LcdMu 2".
    const int generation = threshold > 0 && loggerMajor >= threshold ? 2 : 1;
    // The result points into the static table, so the caller must not free it.
    for (const FirmwareFormat& format : kFormats) {
        if (format.deviceType == deviceType && format.generation == generation)
            return &format;
    }
    return nullptr;
}

bool ConvertHexImage(const QByteArray& hexText, const FirmwareFormat& format, QByteArray* image, QString* why)
{
    // Built apart from the output, so *image stays unchanged when the conversion fails.
    QByteArray built(format.size, char(0xFF));
    quint32 base = 0;
    QByteArray lastLine;
    for (QByteArray line : hexText.split('\n')) {
        line.replace('\r', QByteArray());
        if (line.isEmpty())
            continue;
        lastLine = line;
        HexRecord record;
        if (!ParseRecord(line, &record, why))
            return false;
        // Lines after the end record are not read.
        if (record.type == 1)
            break;
        // Other record types still have to parse and pass their checksum, but they place nothing.
        if (record.type == 4 && format.rules != HexRules::Address16 && record.data.size() == 2) {
            base = LinearBase(format, quint16(At(record.data, 0) << 8 | At(record.data, 1)));
        } else if (record.type == 0) {
            for (int i = 0; i < record.data.size(); ++i) {
                // Worked out per byte, so a record that crosses the end of the image keeps its
                // inner part; the bytes outside are dropped without an error.
                const qsizetype offset = ImageOffset(format, base, record.address, i);
                if (offset >= 0)
                    built[offset] = record.data.at(i);
            }
        }
    }
    // Compares the exact text of the last line read, capitals included.
    if (format.endRecordRequired && lastLine != ":00000001FF") {
        *why = ImageText::tr("The HEX file has no end record.");
        return false;
    }
    // Overwrites what the HEX file holds at the checksum offsets. A converted image therefore
    // always passes ChecksumsMatch, and damage to the text can show only in the record checks
    // above.
    StoreChecksums(built, format);
    *image = built;
    return true;
}

void StoreChecksums(QByteArray& image, const FirmwareFormat& format)
{
    // The image must already have the format's full size, as the offsets are not tested here.
    for (int i = 0; i < format.sumCount; ++i) {
        const quint16 sum = Sum(image, format.sums[i]);
        image[format.sums[i].storedAt] = char(sum >> 8);
        image[format.sums[i].storedAt + 1] = char(sum & 0xFF);
    }
}

bool ChecksumsMatch(const QByteArray& image, const FirmwareFormat& format)
{
    // Tested first because the sums read fixed offsets.
    if (image.size() != format.size)
        return false;
    for (int i = 0; i < format.sumCount; ++i) {
        const ChecksumSpan& span = format.sums[i];
        if (Sum(image, span) != quint16(At(image, span.storedAt) << 8 | At(image, span.storedAt + 1)))
            return false;
    }
    return true;
}

FirmwareInfo ReadFirmwareInfo(const QByteArray& image, const FirmwareFormat& format)
{
    FirmwareInfo info;
    // A short image gives the zeroed defaults instead of a read past its end.
    if (image.size() < format.size)
        return info;
    info.typeCode = At(image, format.typeAt);
    info.major = At(image, format.majorAt);
    info.minor = At(image, format.minorAt);
    info.letter = char(At(image, format.letterAt));
    // In every format but "q7Mu 2" this word is the stored checksum itself.
    info.checksum = At(image, format.checkWordAt) << 8 | At(image, format.checkWordAt + 1);
    return info;
}

QString CheckFirmwareImage(const QByteArray& image, const FirmwareFormat& format)
{
    if (image.size() != format.size)
        return ImageText::tr("The image has %1 bytes; a %2 image has %3.").arg(image.size()).arg(format.name).arg(format.size);
    // Comes before the version block, whose bytes mean nothing in a damaged image.
    if (!ChecksumsMatch(image, format))
        return ImageText::tr("The image checksum is wrong.");
    const FirmwareInfo info = ReadFirmwareInfo(image, format);
    if (info.typeCode != format.deviceType)
        return ImageText::tr("The image is not for this logger family (tag %1).").arg(info.typeCode, 2, 16, QLatin1Char('0'));
    // A q7Lcd logger with major 5 gets a format for majors 5 to 255, so an image with major 4 is
    // refused.
    if (info.major < format.minMajor || info.major > format.maxMajor)
        return ImageText::tr("Firmware %1 does not run on this logger's generation.").arg(FirmwareVersionText(info));
    return QString();
}
