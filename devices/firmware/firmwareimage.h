#pragma once
// Firmware images of the logger families: the layout of each family's image per firmware
// generation, the Intel HEX conversion into it, its checksums and version block, and the check
// an image passes before a byte of it may go to a logger. Pure functions of bytes.

#include <QByteArray>
#include <QString>

#include <array>

// The version block of an image, as the firmware dialog shows it ("%d.%02d%c").
struct FirmwareInfo
{
    int typeCode = 0; // the block's tag: the device type code of the family the image is for
    int major = 0;
    int minor = 0;
    int checksum = 0; // 16-bit word of the block, high byte first
    char letter = 0;
};

QString FirmwareVersionText(const FirmwareInfo& info);

// How a converter reads the records of a HEX file.
enum class HexRules {
    Address16,  // data records with 16-bit addresses only; 0xFC00 and up belong to no image
    Linear,     // data and extended linear address records
    Q7MuSplit,  // extended linear addresses folded onto a main and a second area
};

// One checksum: the 16-bit sum of the bytes from begin to end (inclusive), negated, stored high
// byte first at storedAt. skipFourth leaves out every byte whose offset mod 4 is 3.
struct ChecksumSpan
{
    qsizetype begin;
    qsizetype end;
    qsizetype storedAt;
    bool skipFourth;
};

struct FirmwareFormat
{
    const char* name;
    quint16 deviceType;
    int generation; // 1 or 2; the box logger has one
    qsizetype size;
    HexRules rules;
    bool endRecordRequired;
    int sumCount;
    std::array<ChecksumSpan, 2> sums;
    // The version block
    qsizetype typeAt, majorAt, minorAt, letterAt, checkWordAt;
    // Majors that this generation runs; an image outside is for the other generation.
    int minMajor, maxMajor;
};

// The firmware major from which a q7 family runs its second generation (5, 2, 5); 0 for the
// box logger and for types without firmware images.
int SecondGenerationMajor(quint16 deviceType);

// The image format of a logger of the type whose firmware major is loggerMajor; nullptr for a
// type without firmware images.
const FirmwareFormat* FirmwareFormatFor(quint16 deviceType, int loggerMajor);

// Builds the image from HEX text: erased bytes (0xFF) where the file gives none, the checksums
// stored. False, with the reason in why, on a malformed or truncated record, a record checksum
// that does not match, or a missing end record where the format needs one.
bool ConvertHexImage(const QByteArray& hexText, const FirmwareFormat& format, QByteArray* image, QString* why);

void StoreChecksums(QByteArray& image, const FirmwareFormat& format);
bool ChecksumsMatch(const QByteArray& image, const FirmwareFormat& format);

FirmwareInfo ReadFirmwareInfo(const QByteArray& image, const FirmwareFormat& format);

// Empty when the image may be written to a logger of the format's family and generation: exact
// size, checksums, a tag naming the family and a major of the generation. Otherwise the reason.
QString CheckFirmwareImage(const QByteArray& image, const FirmwareFormat& format);
