// The byte-access toolkit and the q7Lcd layout: byte order inside fields, text-field rules,
// the BCD date-time and the safe truncation into 16-bit fields.
#include "testenv.h"

#include "devices/q7lcd/q7lcdsector.h"

#include <cmath>
#include <limits>

namespace QUORV_TEST_UNIT {

namespace {

// Checks the q7Lcd sector by setting fields and comparing raw bytes from LayoutBytes or BytesOf,
// and by rebuilding a sector from bytes with LayoutFrom. Tests that edit a sector start from this
// one, laid out from an empty array, so bytes they leave alone read as zero. The text, date and
// 16-bit conversion helpers are checked apart from it, partly with tables of rows. The slots share
// no state, so their order does not matter.
Q7LcdConfig ZeroSector() { return LayoutFrom<Q7LcdConfig>(QByteArray()); }

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the rows for
// its namesake.
class TstSectorBytes : public QObject
{
    Q_OBJECT
private slots:
    void numbersLandWhereTheSectorKeepsThem()
    {
        Q7LcdConfig sector = ZeroSector();
        sector.version = 0x0403; // big-endian: major first
        sector.interval = 0x01020304;
        // -10000 is 0xD8F0 in two's complement, so the bytes at offset 86 must be F0, then D8.
        sector.intTemp.alarm[LevelEH] = -10000;
        sector.recordCount = 0xABCD;
        sector.activationEnergy = 83.1447f;
        const QByteArray bytes = LayoutBytes(sector);
        // Padding between fields would change this size and shift the offsets checked below.
        QCOMPARE(bytes.size(), 512);
        // Version and interval both begin 04 03, for opposite reasons: version 0x0403 is stored
        // high byte first, interval 0x01020304 low byte first.
        QCOMPARE(bytes.mid(2, 2), QByteArray("\x04\x03"));
        QCOMPARE(bytes.mid(12, 4), QByteArray("\x04\x03\x02\x01"));
        QCOMPARE(bytes.mid(86, 2), QByteArray("\xF0\xD8"));
        QCOMPARE(bytes.mid(64, 2), QByteArray("\xCD\xAB"));

        const Q7LcdConfig back = LayoutFrom<Q7LcdConfig>(bytes);
        QCOMPARE(quint16(back.version), quint16(0x0403));
        QCOMPARE(quint32(back.interval), quint32(0x01020304));
        QCOMPARE(qint16(back.intTemp.alarm[LevelEH]), qint16(-10000));
        QCOMPARE(float(back.activationEnergy), 83.1447f);
    }

    void layoutFromShortDataReadsZeros()
    {
        // Reading starts at offset 4 of 10 bytes, so six bytes land in sector bytes 0 to 5 and the
        // rest, 6 to 511, must be zero.
        const Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(QByteArray(10, char(0x11)), 4);
        QCOMPARE(sector.marker, quint8(0x11));
        QCOMPARE(BytesOf(sector)[5], quint8(0x11));
        QCOMPARE(BytesOf(sector)[6], quint8(0));
        QCOMPARE(BytesOf(sector)[511], quint8(0));
    }

    void textFields_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        // The explicit length keeps the bytes after the embedded zero, which Text() must ignore.
        QTest::newRow("plain") << QByteArray("q7Lcd\0zz", 8) << "q7Lcd";
        QTest::newRow("erased first byte") << QByteArray("\xFFq7Lcd", 6) << "";
        QTest::newRow("zero first byte") << QByteArray("\0q7Lcd", 6) << "";
        // A lone E9 is é in Latin-1 but malformed in UTF-8, so this row fixes the decoding.
        QTest::newRow("Latin-1") << QByteArray("Caf\xE9\0", 5) << QString::fromUtf8("Café");
        // All 17 bytes are filled, yet 16 are read: the last one is kept for the terminator.
        QTest::newRow("no terminator: field width") << QByteArray(17, 'A') << QString(16, 'A');
    }
    void textFields()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        TextField<17> field;
        field.bytes.fill(0);
        // Copying at most 17 bytes keeps the row inside the field; shorter rows end in the zeros
        // filled in above.
        std::memcpy(field.bytes.data(), stored.constData(), size_t(qMin<qsizetype>(stored.size(), 17)));
        QCOMPARE(field.Text(), text);
        QCOMPARE(field.IsEmpty(), text.isEmpty());
    }

    void longTextIsCutInsideItsField()
    {
        Q7LcdConfig sector = ZeroSector();
        sector.serial.bytes.fill(0x55);
        sector.description.bytes.fill(0x55); // the field after the model must stay untouched
        // Of 30 letters 16 fit, byte 16 becomes the terminator, and the 0x55 in serial shows
        // whether the write ran on.
        sector.deviceName.SetText(QString(30, 'M'));
        QCOMPARE(sector.deviceName.Text(), QString(16, 'M'));
        QCOMPARE(sector.deviceName.bytes[16], quint8(0));
        QCOMPARE(sector.serial.bytes[0], quint8(0x55));

        // é takes one byte, so the six letters end at byte 6, where the terminator must replace an
        // M of the longer text.
        sector.deviceName.SetText(QString::fromUtf8("Pélora"));
        QCOMPARE(sector.deviceName.bytes[1], quint8(0xE9));
        QCOMPARE(sector.deviceName.bytes[6], quint8(0));
    }

    void deviceTime()
    {
        DeviceTimeField field;
        const QDateTime sunday(QDate(2026, 12, 13), QTime(11, 2, 58));
        field.Set(sunday);
        // BCD in the order year, zero, day, month, hour, weekday (Sunday is 7), second, minute;
        // seconds come before minutes.
        const DeviceDateTime expected{0x26, 0x00, 0x13, 0x12, 0x11, 0x07, 0x58, 0x02};
        QCOMPARE(field.bytes, expected);
        QCOMPARE(field.Get(), sunday);
        field.bytes.fill(0xFF);
        QVERIFY(!field.Get().isValid());
    }

    void dayMonthYear()
    {
        DayMonthYear date{};
        date.Set(QDate(2031, 2, 28));
        // Plain binary here, not BCD, with the year counted from 2000: 2031 is stored as 31.
        QCOMPARE(date.day, quint8(28));
        QCOMPARE(date.month, quint8(2));
        QCOMPARE(date.year, quint8(31));
        QCOMPARE(date.Get(), QDate(2031, 2, 28));
    }

    void truncateToInt16_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("toward zero, positive") << 3000.99 << 3000;
        QTest::newRow("toward zero, negative") << -3000.99 << -3000;
        QTest::newRow("small negative") << -0.5 << 0;
        // Converting NaN or an out-of-range double to an integer is undefined in C++, so these
        // cases must be settled before the cast.
        QTest::newRow("NaN") << std::nan("") << 0;
        QTest::newRow("above the field") << 6553500.0 << 32767;
        QTest::newRow("below the field") << -1e12 << -32768;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 32767;
        QTest::newRow("inside the low end") << -32767.5 << -32767;
        QTest::newRow("inside the high end") << 32766.9 << 32766;
        QTest::newRow("within one of the low end") << -32768.5 << -32768;
    }
    void truncateToInt16()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int(TruncateToInt16(value)), expected);
    }

    // Halves away from zero as std::round, and no half mistaken near one.
    void roundToInt16_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("half, positive") << 2.5 << 3;
        QTest::newRow("half, negative") << -2.5 << -3;
        // Adding 0.5 to this value gives exactly 1.0 in double arithmetic, so rounding by floor(x
        // + 0.5) would return 1.
        QTest::newRow("just below a half") << 0.49999999999999994 << 0;
        QTest::newRow("just below a negative half") << -1.4999999999999998 << -1;
        // The product is slightly below 970 in binary, so plain truncation would give 969.
        QTest::newRow("9.70 x 100") << 9.70 * 100.0 << 970;
        QTest::newRow("-9.70 x 100") << -9.70 * 100.0 << -970;
        QTest::newRow("NaN") << std::nan("") << 0;
        QTest::newRow("above the field") << 32767.5 << 32767;
        QTest::newRow("below the field") << -32768.5 << -32768;
        QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << -32768;
    }
    void roundToInt16()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int(RoundToInt16(value)), expected);
        QCOMPARE(int(RoundToInt16(value)), int(TruncateToInt16(std::round(value))));
    }

    void statusBitsThroughAccessors()
    {
        Q7LcdConfig sector = ZeroSector();
        // The flags are read low byte first: the last byte, 0x21, becomes the top of 0x21000001.
        sector.status = {0x01, 0x00, 0x00, 0x21};
        QCOMPARE(sector.StatusFlags(), quint32(0x21000001));
        SetBit(sector.intTemp.alarmStatus, 6, true);
        QVERIFY(sector.RawData());
        QCOMPARE(BytesOf(sector)[119], quint8(0x40));
        sector.reassessmentFlags = 1;
        // The whole window is made non-zero first, so clearing only the flag would leave bytes in
        // 276 to 283 and fail.
        sector.unused277 = {1, 2, 3};
        sector.reassessmentStart = 10;
        sector.reassessmentStop = 20;
        sector.ClearWindow();
        QCOMPARE(LayoutBytes(sector).mid(276, 8), QByteArray(8, '\0'));
    }
};

QUORV_TEST_MAIN(TstSectorBytes)
#include "tst_sectorbytes.moc"
} // namespace QUORV_TEST_UNIT
