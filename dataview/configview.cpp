/*
 * Reads fields out of a logger's raw configuration bytes by offset. The constructor looks up the
 * row of offsets for the type, and the named getters ask FieldOffset for theirs, which is -1 when
 * the family or the field is missing. Byte answers 0 outside the data, so short data reads as
 * zeros in the number getters.
 */
#include "configview.h"

#include "app/loggerrecord.h"
#include "devices/q7lcd/q7lcdsector.h"

#include <iterator>

namespace {

// Families without a row here (the q8) have no table fields beyond the shared ones.
constexpr FamilyLayout Families[] = {
    // type                nameBlock letter zone battery resistance bookmarks calDue second light
    {DeviceTypeQ7Lcd,      164,      286,   287, 288,    -1,        291,      -1,    -1,    -1},
    {DeviceTypeQ7LcdMu,    164,      286,   287, 288,    886,       291,      156,   512,   592},
    {DeviceTypeQ7Mu,       244,      328,   329, 330,    350,       333,      236,   148,   -1},
    {DeviceTypeORik,       444,      566,   567, 568,    -1,        571,      -1,    -1,    -1},
};

// The q7Lcd row restates its sector layout; keep the two together.
constexpr const FamilyLayout& Q7Lcd = Families[0];
// Checked when compiling: a moved field in Q7LcdConfig stops the build. Counted from the name
// block, the serial follows 17 bytes later and the description after 34, so 164 gives 181 and 198.
static_assert(Q7Lcd.nameBlock == offsetof(Q7LcdConfig, deviceName));
static_assert(Q7Lcd.nameBlock + 17 == offsetof(Q7LcdConfig, serial));
static_assert(Q7Lcd.nameBlock + 34 == offsetof(Q7LcdConfig, description));
static_assert(Q7Lcd.versionLetter == offsetof(Q7LcdConfig, versionLetter));
static_assert(Q7Lcd.timeZone == offsetof(Q7LcdConfig, gmtCode));
static_assert(Q7Lcd.battery == offsetof(Q7LcdConfig, battery));
static_assert(Q7Lcd.bookmarkCount == offsetof(Q7LcdConfig, bookmarkCount));
static_assert(ConfigAt::FirstChannel == offsetof(Q7LcdConfig, intTemp));
static_assert(ConfigAt::Words == offsetof(Q7LcdConfig, recordCount));
static_assert(ConfigAt::StartTime == offsetof(Q7LcdConfig, startTime));
static_assert(ConfigAt::StopTime == offsetof(Q7LcdConfig, stopTime));
static_assert(ConfigAt::FirstSample == offsetof(Q7LcdConfig, firstSampleTime));
static_assert(ConfigAt::LastSample == offsetof(Q7LcdConfig, endTime));

// The pointer leads into the constant table, so it stays valid for as long as the program runs;
// null means an unlisted type.
const FamilyLayout* LayoutOf(quint16 type)
{
    for (const FamilyLayout& family : Families) {
        if (family.type == type)
            return &family;
    }
    return nullptr;
}

} // namespace

ConfigView::ConfigView(quint16 type, QByteArray bytes)
    : m_type(type)
    , m_bytes(std::move(bytes))
    , m_layout(LayoutOf(type))
{
}

quint8 ConfigView::Byte(int offset) const
{
    // The cast to quint8 keeps bytes above 127 from turning negative where char is signed, which
    // would spoil the OR in U16.
    return offset >= 0 && offset < m_bytes.size() ? quint8(m_bytes[offset]) : 0;
}

// Low byte first: 0x34 followed by 0x12 gives 0x1234.
quint16 ConfigView::U16(int offset) const { return quint16(Byte(offset) | (Byte(offset + 1) << 8)); }

// The upper half is widened before the shift, since a 16-bit value shifted as int could run into
// the sign bit.
quint32 ConfigView::U32(int offset) const { return U16(offset) | (quint32(U16(offset + 2)) << 16); }

QDateTime ConfigView::Time(int offset) const { return LayoutFrom<DeviceTimeField>(m_bytes, offset).Get(); }

QString ConfigView::TextAt(int offset, int size) const
{
    if (offset < 0)
        return QString();
    return size == 33 ? LayoutFrom<TextField<33>>(m_bytes, offset).Text()
                      : LayoutFrom<TextField<17>>(m_bytes, offset).Text();
}

int ConfigView::FieldOffset(int FamilyLayout::*field) const { return m_layout ? m_layout->*field : -1; }

QString ConfigView::DeviceName() const { return TextAt(FieldOffset(&FamilyLayout::nameBlock), 17); }

QString ConfigView::Serial() const
{
    const int block = FieldOffset(&FamilyLayout::nameBlock);
    // Without this test, -1 + 17 would be 16, an offset that can lie inside the data and give
    // unrelated bytes.
    return block < 0 ? QString() : TextAt(block + 17, 17);
}

QString ConfigView::Description() const
{
    const int block = FieldOffset(&FamilyLayout::nameBlock);
    return block < 0 ? QString() : TextAt(block + 34, 33);
}

quint8 ConfigView::VersionLetter() const { return Byte(FieldOffset(&FamilyLayout::versionLetter)); }

quint8 ConfigView::TimeZone() const { return Byte(FieldOffset(&FamilyLayout::timeZone)); }

quint16 ConfigView::Battery() const
{
    const int offset = FieldOffset(&FamilyLayout::battery);
    // Byte alone would answer 0 for -1, but U16 would still take byte 0 as its upper half, so the
    // missing field is caught here.
    return offset < 0 ? 0 : U16(offset);
}

quint16 ConfigView::BatteryResistance() const
{
    const int offset = FieldOffset(&FamilyLayout::batteryResistance);
    return offset < 0 ? 0 : U16(offset);
}

quint8 ConfigView::BookmarkCount() const { return Byte(FieldOffset(&FamilyLayout::bookmarkCount)); }

bool ConfigView::HasCalibrationDue() const { return FieldOffset(&FamilyLayout::calDue) >= 0; }

quint8 ConfigView::CalibrationDueYear() const
{
    const int offset = FieldOffset(&FamilyLayout::calDue);
    return offset < 0 ? 0 : Byte(offset + 2);
}

QDate ConfigView::CalibrationDue() const
{
    const int offset = FieldOffset(&FamilyLayout::calDue);
    if (offset < 0)
        return QDate();
    // The bytes hold day, month and years since 2000: 15, 6, 27 gives 15 June 2027. Bytes that
    // form no date, such as all zeros, give an invalid QDate.
    return QDate(2000 + Byte(offset + 2), Byte(offset + 1), Byte(offset));
}

AlarmChannel ConfigView::ChannelAt(int offset) const
{
    if (offset < 0)
        return LayoutFrom<AlarmChannel>(QByteArray());
    return LayoutFrom<AlarmChannel>(m_bytes, offset);
}

AlarmChannel ConfigView::SecondChannel() const { return ChannelAt(FieldOffset(&FamilyLayout::secondChannel)); }

AlarmChannel ConfigView::LightChannel() const { return ChannelAt(FieldOffset(&FamilyLayout::lightChannel)); }
