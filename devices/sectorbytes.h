#pragma once
// The one way the drivers touch the bytes of a configuration sector or a data file: little- and
// big-endian numbers, floats, the loggers' BCD date-time, day-month-year dates and Latin-1 text
// fields. A sector layout is a struct of these byte-aligned field types, so the struct's member
// offsets are the sector's byte offsets and the struct can be copied to and from the file as is.

#include "app/devicetime.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

// A sample word of flash memory that was never written.
constexpr quint16 kErasedWord = 0xFFFF;

// Raw buffers (sample words, byte blocks of a file).
inline quint16 GetU16LE(const void* at)
{
    const auto* p = static_cast<const quint8*>(at);
    return quint16(p[0] | (p[1] << 8));
}
inline quint16 GetU16BE(const void* at)
{
    const auto* p = static_cast<const quint8*>(at);
    return quint16((p[0] << 8) | p[1]);
}
inline quint32 GetU32LE(const void* at)
{
    const auto* p = static_cast<const quint8*>(at);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
inline void SetU16LE(void* at, quint16 value)
{
    auto* p = static_cast<quint8*>(at);
    p[0] = quint8(value);
    p[1] = quint8(value >> 8);
}
inline void SetU16BE(void* at, quint16 value)
{
    auto* p = static_cast<quint8*>(at);
    p[0] = quint8(value >> 8);
    p[1] = quint8(value);
}
inline void SetU32LE(void* at, quint32 value)
{
    auto* p = static_cast<quint8*>(at);
    for (int i = 0; i < 4; ++i)
        p[i] = quint8(value >> (8 * i));
}
inline float GetF32LE(const void* at)
{
    const quint32 bits = GetU32LE(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
inline void SetF32LE(void* at, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    SetU32LE(at, bits);
}

// Bit flags of a status byte.
constexpr bool TestBit(quint8 byte, int bit) { return (byte >> bit) & 1; }
inline void SetBit(quint8& byte, int bit, bool on)
{
    byte = on ? quint8(byte | (1u << bit)) : quint8(byte & ~(1u << bit));
}

// A number stored in a sector at byte alignment; reads and assigns like the number itself.
enum class Endian { Little, Big };

template <typename T, Endian E>
struct SectorNumber
{
    static_assert(sizeof(T) == 2 || sizeof(T) == 4, "16- and 32-bit fields only");
    static_assert(sizeof(T) == 2 || E == Endian::Little, "the loggers store 32-bit fields little-endian");
    std::array<quint8, sizeof(T)> bytes;

    T Get() const
    {
        if constexpr (std::is_floating_point_v<T>) {
            return GetF32LE(bytes.data());
        } else if constexpr (sizeof(T) == 4) {
            return T(GetU32LE(bytes.data()));
        } else {
            return T(E == Endian::Little ? GetU16LE(bytes.data()) : GetU16BE(bytes.data()));
        }
    }
    void Set(T value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            SetF32LE(bytes.data(), value);
        } else if constexpr (sizeof(T) == 4) {
            SetU32LE(bytes.data(), quint32(value));
        } else if constexpr (E == Endian::Little) {
            SetU16LE(bytes.data(), quint16(value));
        } else {
            SetU16BE(bytes.data(), quint16(value));
        }
    }
    operator T() const { return Get(); }
    SectorNumber& operator=(T value)
    {
        Set(value);
        return *this;
    }
};

using U16LE = SectorNumber<quint16, Endian::Little>;
using S16LE = SectorNumber<qint16, Endian::Little>;
using U32LE = SectorNumber<quint32, Endian::Little>;
using F32LE = SectorNumber<float, Endian::Little>;
using U16BE = SectorNumber<quint16, Endian::Big>;

// The loggers' 8-byte BCD date-time (local time).
struct DeviceTimeField
{
    static constexpr int HourByte = 4;
    DeviceDateTime bytes;

    QDateTime Get() const { return DecodeDeviceTime(bytes); }
    void Set(const QDateTime& dateTime) { bytes = EncodeDeviceTime(dateTime); }
};

// A date as three plain bytes: day, month, year - 2000.
struct DayMonthYear
{
    quint8 day;
    quint8 month;
    quint8 year;

    QDate Get() const { return QDate(2000 + year, month, day); }
    // A date the logger was given: not erased or zero, and not 01/01/2000, which a date editor
    // without a date wrote into loggers configured before.
    bool IsSet() const { return Get().isValid() && Get() > QDate(2000, 1, 1); }
    void Set(const QDate& date)
    {
        day = quint8(date.day());
        month = quint8(date.month());
        year = quint8(date.year() - 2000);
    }
};

// A zero-terminated Latin-1 text of at most N - 1 characters. A first byte of 0 or 0xFF (erased
// memory) means empty; a longer text is cut so that the terminating zero stays in the field.
template <int N>
struct TextField
{
    std::array<quint8, N> bytes;

    bool IsEmpty() const { return bytes[0] == 0 || bytes[0] == 0xFF; }
    QByteArray Bytes() const
    {
        if (IsEmpty())
            return QByteArray();
        const auto* data = reinterpret_cast<const char*>(bytes.data());
        return QByteArray(data, qsizetype(qstrnlen(data, N - 1)));
    }
    QString Text() const { return QString::fromLatin1(Bytes()); }
    void SetBytes(const QByteArray& value)
    {
        bytes.fill(0);
        std::memcpy(bytes.data(), value.constData(), size_t(qMin<qsizetype>(value.size(), N - 1)));
    }
    void SetText(const QString& text) { SetBytes(text.toLatin1()); }
};

// Whole layouts.
template <class Layout>
const quint8* BytesOf(const Layout& layout)
{
    static_assert(std::is_trivially_copyable_v<Layout> && std::is_standard_layout_v<Layout>);
    return reinterpret_cast<const quint8*>(&layout);
}
template <class Layout>
quint8* BytesOf(Layout& layout)
{
    static_assert(std::is_trivially_copyable_v<Layout> && std::is_standard_layout_v<Layout>);
    return reinterpret_cast<quint8*>(&layout);
}
template <class Layout>
QByteArray LayoutBytes(const Layout& layout)
{
    return QByteArray(reinterpret_cast<const char*>(BytesOf(layout)), qsizetype(sizeof(Layout)));
}
// The layout from data at offset; bytes beyond the end of data read as 0.
template <class Layout>
Layout LayoutFrom(const QByteArray& data, qsizetype offset = 0)
{
    Layout layout;
    std::memset(BytesOf(layout), 0, sizeof(Layout));
    const qsizetype available = qBound<qsizetype>(0, data.size() - offset, qsizetype(sizeof(Layout)));
    if (available > 0)
        std::memcpy(BytesOf(layout), data.constData() + offset, size_t(available));
    return layout;
}
template <class Layout>
bool SameBytes(const Layout& a, const Layout& b, size_t from, size_t count)
{
    return std::memcmp(BytesOf(a) + from, BytesOf(b) + from, count) == 0;
}

// A value in hundredths (or any real) truncated toward zero into a signed 16-bit field. NaN
// gives 0 and values beyond the field's range stop at its ends instead of wrapping. Inline:
// the reassessments call it for every sample of a recording.
inline qint16 TruncateToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    // Compare before converting: converting an out-of-range double is undefined. The ends are
    // whole numbers, so the value compares as its truncation would, and the conversion truncates.
    if (value <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    if (value >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    return qint16(value);
}
// The same, to the nearest whole number: for a figure worked out in doubles (a reading
// converted back from the display unit, an average, an MKT) whose hundredths must not lose one
// to the binary form of a decimal (9.70 x 100 is 969.999...).
// Halves away from zero as std::round, without its library call: inside the field's range the
// conversion to int truncates exactly and value - whole is exact, so a half is recognised
// exactly as std::round recognises it; beyond it, both end at the field's ends. No branch on
// the part: a reading times 100 lies just above or just below a whole number at random, and
// the reassessments round every sample.
inline qint16 RoundToInt16(double value)
{
    if (!(std::fabs(value) < 32768.0))
        return TruncateToInt16(value);
    const int whole = int(value);
    const double part = value - whole;
    const int rounded = whole + int(part >= 0.5) - int(part <= -0.5);
    return qint16(qMin(rounded, int(std::numeric_limits<qint16>::max()))); // 32767.5 up to 32768
}
