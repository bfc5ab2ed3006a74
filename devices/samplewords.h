#pragma once
// Sample words of the q7 families as two's complement hundredths of a degree in the low 14 or
// 15 bits. The bits above are not masked: a logger never sets them in a temperature word.

#include <QtGlobal>

// Bit 13 is the sign: 0x3FFF is -1, 0x2000 -8192, 0x1FFF 8191.
inline int Bits14Hundredths(quint16 word)
{
    return (word & 0x2000) ? int(word) - 0x4000 : int(word);
}

// 0x3FFF is -0.01, 0x2000 -81.92, 0x1FFF 81.91.
inline double Bits14Celsius(quint16 word) { return Bits14Hundredths(word) / 100.0; }

// Bit 14 is the sign: 0x7FFF is -0.01.
inline double Bits15Celsius(quint16 word)
{
    return ((word & 0x4000) ? int(word) - 0x8000 : int(word)) / 100.0;
}
