#pragma once
// Blocks that several logger families place in their sectors at a base offset of their own:
// the alarm channel (statistics, four alarm levels with their delays and counters), the seven
// calibration coefficients and the table of placeholder positions of the logger-resident PDF.

#include "sectorbytes.h"

#include <cstddef>

// What a configuration writes to a q7 logger's drive: the sector, then erased memory (a q7Mu of the
// second generation has a larger memory).
constexpr qsizetype kQ7DataFileSize = 65520;

// Whether a file of size bytes has the size of a logger's data file: what a configuration writes
// to the drive (configured), or the head and the memory its sector states after it. Each family's
// sector answers it for its own files (LoggerFileSize).
inline bool IsLoggerFileSize(qsizetype size, qsizetype configured, qsizetype head, qsizetype memory)
{
    return size == configured || size == head + memory;
}

// Level indexes of the four alarm arrays.
enum AlarmLevel { LevelEH = 0, LevelH = 1, LevelL = 2, LevelEL = 3, AlarmLevelCount = 4 };

// One measuring channel. Values in hundredths of the channel's unit, ranges in whole units,
// delays and counters in samples.
struct AlarmChannel
{
    U16LE head;  // family-specific: q7Lcd 1, oRik 20, multi-use q7 sensor flags in the low byte
    U16LE spare;
    S16LE lastValue;
    S16LE rangeLow;
    S16LE rangeHigh;
    S16LE minValue;
    S16LE avgValue;
    S16LE maxValue;
    S16LE mkt;
    std::array<S16LE, AlarmLevelCount> alarm; // thresholds EH, H, L, EL
    std::array<U16LE, AlarmLevelCount> alarmDelay; // consecutive samples beyond the level
    std::array<U16LE, AlarmLevelCount> alarmTotal; // samples beyond the level in all
    std::array<S16LE, AlarmLevelCount> alarmCount; // samples counted in alarm
    quint8 alarmEnable; // bits 0-3 levels enabled
    quint8 alarmStatus; // bits 0-3 levels reached

    bool LevelEnabled(int level) const { return TestBit(alarmEnable, level); }
    // No level set, none reached.
    void ClearLevels()
    {
        alarmEnable &= 0xF0;
        alarmStatus &= 0xF0;
        for (S16LE& count : alarmCount)
            count = 0;
    }
    // A value in the channel's unit within its measuring range.
    bool InRange(double value) const { return value >= rangeLow && value <= rangeHigh; }
    // value, read from word, or NaN where the logger wrote no reading of the channel: an unwritten
    // word (0xFFFF) whose value lies outside the measuring range.
    double Reading(quint16 word, double value) const
    {
        return word == kErasedWord && !InRange(value) ? std::numeric_limits<double>::quiet_NaN() : value;
    }
};
static_assert(sizeof(AlarmChannel) == 52);
static_assert(offsetof(AlarmChannel, lastValue) == 4);
static_assert(offsetof(AlarmChannel, rangeLow) == 6);
static_assert(offsetof(AlarmChannel, rangeHigh) == 8);
static_assert(offsetof(AlarmChannel, minValue) == 10);
static_assert(offsetof(AlarmChannel, avgValue) == 12);
static_assert(offsetof(AlarmChannel, maxValue) == 14);
static_assert(offsetof(AlarmChannel, mkt) == 16);
static_assert(offsetof(AlarmChannel, alarm) == 18);
static_assert(offsetof(AlarmChannel, alarmDelay) == 26);
static_assert(offsetof(AlarmChannel, alarmTotal) == 34);
static_assert(offsetof(AlarmChannel, alarmCount) == 42);
static_assert(offsetof(AlarmChannel, alarmEnable) == 50);
static_assert(offsetof(AlarmChannel, alarmStatus) == 51);

// Coefficients c0 to c6 of the sensor's calibration polynomial.
using CalibCoefficients = std::array<F32LE, 7>;
static_assert(sizeof(CalibCoefficients) == 28);

// Calibration flags of a channel whose coefficients follow it: bits of its alarm enable byte (F)
// and alarm status byte (F + 1). The 3-bit count field holds the number of coefficients minus 3.
namespace CalibFlag {
constexpr int EnableCountBit2 = 6;
constexpr int EnableCleared = 5; // cleared whenever a calibration is set
constexpr int EnableOffset = 4;  // the first coefficient is a plain offset (q7LcdMu)
constexpr int StatusCalibrated = 7;
constexpr int StatusCountBit1 = 5;
constexpr int StatusCountBit0 = 4;
} // namespace CalibFlag

// The calibration table of a logger calibrated by table (raw samples): the number of points,
// the reference of each point in signed hundredths of a degree and the logger's raw reading.
struct CalTableBlock
{
    static constexpr int MaxPoints = 32;
    U16LE count;
    std::array<S16LE, MaxPoints> reference;
    std::array<U16LE, MaxPoints> reading;
};
static_assert(sizeof(CalTableBlock) == 130);
static_assert(offsetof(CalTableBlock, reference) == 2);
static_assert(offsetof(CalTableBlock, reading) == 66);

// Where the logger writes its values into its own PDF: 16-bit character positions of the
// placeholders, then their lengths; the geometry of the report graph. The families differ only
// in the number of labelled fields after the colours (Extra).
template <int Extra>
struct PdfFieldBlockOf
{
    U16LE graphStartPos;
    U16LE graphEndPos;
    U16LE graphX;
    U16LE graphY;
    U16LE graphHeight;
    std::array<U16LE, 4> graphRowPos;
    std::array<U16LE, 18> fieldPos;
    std::array<U16LE, 13> gdPos;
    std::array<U16LE, 13> gtPos;
    std::array<U16LE, 13> gyPos;
    U16LE graphBoxPos;
    U16LE graphColumns;
    U16LE hMaxPos;
    U16LE hRangePos;
    U16LE graphTickPos;
    std::array<U16LE, 5> colourPos;
    U16LE alrPos;
    U16LE colour6Pos;
    std::array<U16LE, Extra> fieldPos2; // "Status:", "File Created at:", then the family's own
    std::array<quint8, 4> graphRowWidth;
    std::array<quint8, 18> fieldLen;
    quint8 gdLen;
    quint8 gtLen;
    quint8 gyLen;
    quint8 graphBoxWidth;
    quint8 hMaxLen;
    quint8 hRangeLen;
    quint8 graphTickLen;
    quint8 graphTickValue;
    quint8 colourLen;
    quint8 alrLen;
    quint8 colour6Len;
    std::array<quint8, Extra> fieldLen2;
};
// The q7 families: "Status:", "File Created at:", "Trip Number:", "Trips Remaining:".
using PdfFieldBlock = PdfFieldBlockOf<4>;
static_assert(sizeof(PdfFieldBlock) == 201);
static_assert(offsetof(PdfFieldBlock, graphHeight) == 8);
static_assert(offsetof(PdfFieldBlock, graphRowPos) == 10);
static_assert(offsetof(PdfFieldBlock, fieldPos) == 18);
static_assert(offsetof(PdfFieldBlock, gdPos) == 54);
static_assert(offsetof(PdfFieldBlock, gtPos) == 80);
static_assert(offsetof(PdfFieldBlock, gyPos) == 106);
static_assert(offsetof(PdfFieldBlock, graphBoxPos) == 132);
static_assert(offsetof(PdfFieldBlock, graphColumns) == 134);
static_assert(offsetof(PdfFieldBlock, hMaxPos) == 136);
static_assert(offsetof(PdfFieldBlock, hRangePos) == 138);
static_assert(offsetof(PdfFieldBlock, graphTickPos) == 140);
static_assert(offsetof(PdfFieldBlock, colourPos) == 142);
static_assert(offsetof(PdfFieldBlock, alrPos) == 152);
static_assert(offsetof(PdfFieldBlock, colour6Pos) == 154);
static_assert(offsetof(PdfFieldBlock, fieldPos2) == 156);
static_assert(offsetof(PdfFieldBlock, graphRowWidth) == 164);
static_assert(offsetof(PdfFieldBlock, fieldLen) == 168);
static_assert(offsetof(PdfFieldBlock, gdLen) == 186);
static_assert(offsetof(PdfFieldBlock, graphTickValue) == 193);
static_assert(offsetof(PdfFieldBlock, colourLen) == 194);
static_assert(offsetof(PdfFieldBlock, colour6Len) == 196);
static_assert(offsetof(PdfFieldBlock, fieldLen2) == 197);

// The same placeholders in a block with another number of extra fields; extras beyond the
// target's are dropped, missing ones read 0.
template <int To, int From>
PdfFieldBlockOf<To> ResizedPdfBlock(const PdfFieldBlockOf<From>& from)
{
    PdfFieldBlockOf<To> to{};
    constexpr size_t head = offsetof(PdfFieldBlockOf<From>, fieldPos2);
    constexpr size_t lengths = offsetof(PdfFieldBlockOf<From>, fieldLen2) - offsetof(PdfFieldBlockOf<From>, graphRowWidth);
    constexpr int extra = To < From ? To : From;
    std::memcpy(BytesOf(to), BytesOf(from), head);
    std::memcpy(to.graphRowWidth.data(), from.graphRowWidth.data(), lengths);
    for (int i = 0; i < extra; ++i) {
        to.fieldPos2[size_t(i)] = from.fieldPos2[size_t(i)];
        to.fieldLen2[size_t(i)] = from.fieldLen2[size_t(i)];
    }
    return to;
}
