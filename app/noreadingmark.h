#pragma once
// A sample without a reading is NaN in a record's series, so that every figure and curve leaves
// it out. The logger's own no-reading mark (a probe unplugged) is a NaN of its own: the listings
// show it as the Data tab's rule, bookmarked, where another missing reading is an empty cell.
// Copies of a series keep the NaN's bits, so the mark travels with every trip and window of it.

#include <cstdint>
#include <cstring>

constexpr std::uint64_t kNoReadingMarkBits = 0x7FF800000000514DULL; // a quiet NaN with a payload

inline double NoReadingMarkValue()
{
    double value;
    std::memcpy(&value, &kNoReadingMarkBits, sizeof value);
    return value;
}

inline bool IsNoReadingMarkValue(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits == kNoReadingMarkBits;
}
