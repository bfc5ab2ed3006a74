// Device date-time bytes and the duration values of the Configure tab's editors.

#include "app/devicetime.h"
#include "testenv.h"

namespace QUORV_TEST_UNIT {

namespace {

// Without a time spec QDateTime takes local time, which is what decoding is expected to return.
QDateTime Local(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The hex text must not hold more bytes than DeviceDateTime has room for, as std::copy checks no
// bounds; bytes left out stay zero.
DeviceDateTime Bytes(const char* hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    DeviceDateTime bytes{};
    std::copy(raw.begin(), raw.end(), bytes.begin());
    return bytes;
}

// The spaces between the bytes let a failed comparison be read field by field.
QByteArray Hex(const DeviceDateTime& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())).toHex(' ');
}

} // namespace

class TestDeviceTime : public QObject
{
    Q_OBJECT

private slots:
    void encodeRoundTrip_data();
    void encodeRoundTrip();
    void encodeOutsideBcdYears();
    void decode_data();
    void decode();
    void durationRoundTrip_data();
    void durationRoundTrip();
    void durationYearRules_data();
    void durationYearRules();
    void roundToInterval_data();
    void roundToInterval();
};

void TestDeviceTime::encodeRoundTrip_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QByteArray>("bytes"); // year, 0, day, month, hour, weekday, second, minute

    // Two fields hold 05 here: the sixth byte is the weekday, Friday, and the last is the minute.
    // Each number is packed as two decimal digits, so the hex reads like the date, and weekdays
    // count from Monday 1 to Sunday 7.
    QTest::newRow("friday afternoon") << Local(2026, 3, 13, 14, 5, 9) << QByteArray("26 00 13 03 14 05 09 05");
    QTest::newRow("first representable") << Local(2000, 1, 1, 0, 0, 0) << QByteArray("00 00 01 01 00 06 00 00");
    QTest::newRow("last representable") << Local(2099, 12, 31, 23, 59, 59) << QByteArray("99 00 31 12 23 04 59 59");
    QTest::newRow("leap day, sunday") << Local(2032, 2, 29, 8, 30, 0) << QByteArray("32 00 29 02 08 07 00 30");
}

void TestDeviceTime::encodeRoundTrip()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(QByteArray, bytes);

    const DeviceDateTime encoded = EncodeDeviceTime(dateTime);
    QCOMPARE(Hex(encoded), bytes);
    QCOMPARE(DecodeDeviceTime(encoded), dateTime);
}

void TestDeviceTime::encodeOutsideBcdYears()
{
    // 2100 packs to 0xA0: not BCD, so the logger's own date reads back as invalid.
    const DeviceDateTime encoded = EncodeDeviceTime(Local(2100, 1, 1, 0, 0, 0));
    // 100 years past 2000 split into 10 tens and 0 units; the 10 fills the upper nibble as A.
    QCOMPARE(encoded[0], quint8(0xA0));
    QVERIFY(!DecodeDeviceTime(encoded).isValid());
}

void TestDeviceTime::decode_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QDateTime>("expected"); // invalid for bytes that are no date-time

    const QDateTime friday = Local(2026, 3, 13, 14, 5, 9);
    QTest::newRow("plain") << QByteArray("2600130314050905") << friday;
    // The weekday follows from the date, so a byte that contradicts it does no harm: 01 stands
    // here for a Friday.
    QTest::newRow("wrong weekday ignored") << QByteArray("2600130314010905") << friday;
    QTest::newRow("byte 1 ignored") << QByteArray("26FF130314050905") << friday;
    QTest::newRow("leap day") << QByteArray("2400290212045959") << Local(2024, 2, 29, 12, 59, 59);
    QTest::newRow("erased memory") << QByteArray("FFFFFFFFFFFFFFFF") << QDateTime();
    // Each nibble has to be checked by itself, not just the resulting number: 1A would otherwise
    // count as 1 * 10 + 10 = 20, a valid minute. The hour 1A, the day 1F (25) and the year A6
    // (2106) would slip through in the same way.
    QTest::newRow("minute units nibble 0xA") << QByteArray("260013031405091A") << QDateTime();
    QTest::newRow("second tens nibble 0xB") << QByteArray("260013031405B005") << QDateTime();
    QTest::newRow("hour units nibble 0xA") << QByteArray("260013031A050905") << QDateTime();
    QTest::newRow("year tens nibble 0xA") << QByteArray("A600130314050905") << QDateTime();
    QTest::newRow("day units nibble 0xF") << QByteArray("26001F0314050905") << QDateTime();
    QTest::newRow("february 30") << QByteArray("2600300214050905") << QDateTime();
    QTest::newRow("february 29, no leap year") << QByteArray("2600290214050905") << QDateTime();
    QTest::newRow("month 13") << QByteArray("2600011314050905") << QDateTime();
    QTest::newRow("day 0") << QByteArray("2600000314050905") << QDateTime();
    // Zeros are proper digits and a proper midnight, but month 0 and day 0 make no date.
    QTest::newRow("all zero") << QByteArray("0000000000000000") << QDateTime();
    // An impossible time must not pass as midnight of a valid day.
    QTest::newRow("hour 24") << QByteArray("2600130324050905") << QDateTime();
    QTest::newRow("minute 60") << QByteArray("2600130314050960") << QDateTime();
}

void TestDeviceTime::decode()
{
    QFETCH(QByteArray, hex);
    QFETCH(QDateTime, expected);

    const QDateTime decoded = DecodeDeviceTime(Bytes(hex));
    // Validity is compared first and separately; the value matters only where a date-time is
    // expected.
    QCOMPARE(decoded.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(decoded, expected);
        // Equality of QDateTime compares moments, so a result in UTC could pass the line above;
        // the spec has to be checked on its own.
        QCOMPARE(decoded.timeSpec(), Qt::LocalTime);
    }
}

void TestDeviceTime::durationRoundTrip_data()
{
    QTest::addColumn<qint32>("seconds");
    // The editors hold a duration as a date-time: whole days are years past 2000, the rest is the
    // time of day on 1 January. 90061 s is 86400 + 3661, so the year is 2001 and the time
    // 01:01:01.
    QTest::addColumn<QDateTime>("duration");

    QTest::newRow("zero") << 0 << Local(2000, 1, 1, 0, 0, 0);
    QTest::newRow("last second of day 0") << 86399 << Local(2000, 1, 1, 23, 59, 59);
    QTest::newRow("one day") << 86400 << Local(2001, 1, 1, 0, 0, 0);
    QTest::newRow("1 d 1 h 1 min 1 s") << 90061 << Local(2001, 1, 1, 1, 1, 1);
    QTest::newRow("37 days 12 h") << 37 * 86400 + 43200 << Local(2037, 1, 1, 12, 0, 0);
    // The year 2999 is the last one for which both ways back to seconds still agree.
    QTest::newRow("999 days 1 s") << 999 * 86400 + 1 << Local(2999, 1, 1, 0, 0, 1);
}

void TestDeviceTime::durationRoundTrip()
{
    QFETCH(qint32, seconds);
    QFETCH(QDateTime, duration);

    QCOMPARE(SecondsToDuration(seconds), duration);
    QCOMPARE(DurationToSeconds(duration), seconds);
    QCOMPARE(DurationEditToSeconds(duration), seconds);
}

void TestDeviceTime::durationYearRules_data()
{
    QTest::addColumn<QDateTime>("duration");
    // The two conversions part outside the years 2000 to 2999: one takes the year modulo 1000, the
    // other subtracts 2000 and may go negative.
    QTest::addColumn<qint32>("toSeconds");     // year modulo 1000
    QTest::addColumn<qint32>("editToSeconds"); // year - 2000

    // Only year and time count: one day plus one hour is 86400 + 3600 = 90000, despite June 15.
    QTest::newRow("month and day never read") << Local(2001, 6, 15, 1, 0, 0) << 90000 << 90000;
    QTest::newRow("year 3000") << Local(3000, 1, 1, 0, 0, 5) << 5 << 1000 * 86400 + 5;
    // 1999 modulo 1000 is 999 days, while 1999 - 2000 is -1 day; the one minute is added to
    // either.
    QTest::newRow("year 1999") << Local(1999, 1, 1, 0, 1, 0) << 999 * 86400 + 60 << -86400 + 60;
}

void TestDeviceTime::durationYearRules()
{
    QFETCH(QDateTime, duration);
    QFETCH(qint32, toSeconds);
    QFETCH(qint32, editToSeconds);

    QCOMPARE(DurationToSeconds(duration), toSeconds);
    QCOMPARE(DurationEditToSeconds(duration), editToSeconds);
}

void TestDeviceTime::roundToInterval_data()
{
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<qint32>("interval");
    QTest::addColumn<qint32>("rounded");
    // Holds the function's return value, which doesn't always mean a different duration, as the
    // zero rows show.
    QTest::addColumn<bool>("changed");

    // Between 60 and 120 the middle is 90: below goes down, from it up.
    QTest::newRow("89 s / 60") << 89 << 60 << 60 << true;
    QTest::newRow("90 s / 60") << 90 << 60 << 120 << true;
    QTest::newRow("29 s / 60") << 29 << 60 << 0 << true;
    QTest::newRow("30 s / 60") << 30 << 60 << 60 << true;
    QTest::newRow("multiple stays") << 120 << 60 << 120 << false;
    // Zero with an interval of 60 reports true although it stays 0, whereas 120, a multiple above
    // zero, reports false.
    QTest::newRow("zero is set, stays zero") << 0 << 60 << 0 << true;
    // The truncated middle of 3 and 6 is 4, which already goes up.
    QTest::newRow("4 s / 3") << 4 << 3 << 6 << true;
    // With an interval of 1 a zero duration is raised to one second, the only row in which zero
    // doesn't stay zero.
    QTest::newRow("zero / 1 becomes 1") << 0 << 1 << 1 << true;
    QTest::newRow("any / 1 stays") << 7 << 1 << 7 << false;
    // An interval of 0 has no multiples to round to, so the duration stays as it is and false
    // comes back, for zero too.
    QTest::newRow("interval 0") << 100 << 0 << 100 << false;
    QTest::newRow("interval 0, zero") << 0 << 0 << 0 << false;
    // The middle between 86340 and 86400 is 86370, so 86399 goes up. That carries into the day,
    // which the editor holds as the year 2001 at midnight.
    QTest::newRow("up into the next day") << 86399 << 60 << 86400 << true;
    // Half an hour is the middle here: 30 s past two days falls back to the full days, 1800 s goes
    // up to the next hour.
    QTest::newRow("2 d 30 s / 1 h") << 2 * 86400 + 30 << 3600 << 2 * 86400 << true;
    QTest::newRow("2 d 30 min / 1 h") << 2 * 86400 + 1800 << 3600 << 2 * 86400 + 3600 << true;
}

void TestDeviceTime::roundToInterval()
{
    QFETCH(qint32, seconds);
    QFETCH(qint32, interval);
    QFETCH(qint32, rounded);
    QFETCH(bool, changed);

    // RoundToInterval changes this variable in place, so the new duration can be compared only
    // after the call in the next line.
    QDateTime duration = SecondsToDuration(seconds);
    QCOMPARE(RoundToInterval(duration, interval), changed);
    QCOMPARE(duration, SecondsToDuration(rounded));
}

QUORV_TEST_MAIN(TestDeviceTime)
#include "tst_devicetime.moc"
} // namespace QUORV_TEST_UNIT
