// Firmware images: HEX conversion into each family's image, the version block, and the checks
// that keep a damaged or foreign image from a logger.
#include "firmwarefixture.h"

#include "app/loggerrecord.h"
#include "devices/firmware/firmwareimage.h"

#include <QtTest>

#include "testenv.h"

namespace QUORV_TEST_UNIT {

using namespace FirmwareFixture;

class TestFirmwareImage : public QObject
{
    Q_OBJECT

    static void AddFormats()
    {
        QTest::addColumn<const FirmwareFormat*>("format");
        QTest::addColumn<int>("major");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("q7Lcd 4.x") << FirmwareFormatFor(DeviceTypeQ7Lcd, 4) << 4 << qsizetype(0xFC00);
        QTest::newRow("q7Lcd 5.x") << FirmwareFormatFor(DeviceTypeQ7Lcd, 5) << 5 << qsizetype(0x55000);
        QTest::newRow("q7LcdMu 1.x") << FirmwareFormatFor(DeviceTypeQ7LcdMu, 1) << 1 << qsizetype(0x1F800);
        QTest::newRow("q7LcdMu 6.x") << FirmwareFormatFor(DeviceTypeQ7LcdMu, 6) << 6 << qsizetype(0x55000);
        QTest::newRow("q7Mu 4.x") << FirmwareFormatFor(DeviceTypeQ7Mu, 4) << 4 << qsizetype(0xFC00);
        QTest::newRow("q7Mu 6.x") << FirmwareFormatFor(DeviceTypeQ7Mu, 6) << 6 << qsizetype(0x20800);
        QTest::newRow("oRik") << FirmwareFormatFor(DeviceTypeORik, 2) << 2 << qsizetype(0x2A800);
    }

private slots:
    // The family and the logger's major choose the format; HEX text converts into the image it
    // describes, checksums included, and the version block reads back.
    void convertsEveryFormat_data() { AddFormats(); }
    void convertsEveryFormat()
    {
        QFETCH(const FirmwareFormat*, format);
        QFETCH(int, major);
        QFETCH(qsizetype, size);
        QVERIFY(format);
        QCOMPARE(format->size, size);
        const QByteArray image = Image(*format, major, 7, 'b');
        QByteArray converted;
        QString why;
        QVERIFY2(ConvertHexImage(Hex(image, *format), *format, &converted, &why), qPrintable(why));
        QCOMPARE(converted.size(), image.size());
        QVERIFY(converted == image);
        QCOMPARE(CheckFirmwareImage(converted, *format), QString());
        const FirmwareInfo info = ReadFirmwareInfo(converted, *format);
        QCOMPARE(info.typeCode, int(format->deviceType));
        QCOMPARE(FirmwareVersionText(info), QString::number(major) + ".07b");
    }

    void typesWithoutFirmware()
    {
        QVERIFY(!FirmwareFormatFor(DeviceTypeQ8, 5));
        QVERIFY(!FirmwareFormatFor(DeviceTypeNone, 5));
    }

    // What must keep an image away from a logger, each against the format of the logger it is
    // meant for.
    void refusesDamagedOrForeignImages_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<quint16>("loggerType");
        QTest::addColumn<int>("loggerMajor");
        QTest::addColumn<QString>("reason");
        const FirmwareFormat& lcd2 = *FirmwareFormatFor(DeviceTypeQ7Lcd, 5);
        const FirmwareFormat& mu2 = *FirmwareFormatFor(DeviceTypeQ7Mu, 5);
        const QByteArray good = Image(lcd2, 5, 10);
        QByteArray flipped = good;
        flipped[0x1234] = char(flipped[0x1234] ^ 0x01);
        QTest::newRow("a flipped byte") << flipped << quint16(DeviceTypeQ7Lcd) << 5 << "checksum";
        QTest::newRow("cut short") << good.left(0x50000) << quint16(DeviceTypeQ7Lcd) << 5 << "bytes";
        QTest::newRow("one byte too many") << good + char(0) << quint16(DeviceTypeQ7Lcd) << 5 << "bytes";
        // The display loggers share the second-generation size: only the tag tells them apart.
        QTest::newRow("q7Lcd image for a q7LcdMu") << good << quint16(DeviceTypeQ7LcdMu) << 6 << "family";
        QTest::newRow("q7Mu image for a q7Lcd") << Image(mu2, 5, 10) << quint16(DeviceTypeQ7Lcd) << 5 << "bytes";
        QTest::newRow("first-generation major in a second-generation image")
            << Image(lcd2, 4, 10) << quint16(DeviceTypeQ7Lcd) << 5 << "generation";
        QTest::newRow("erased memory") << QByteArray(lcd2.size, char(0xFF)) << quint16(DeviceTypeQ7Lcd) << 5
                                       << "checksum";
    }
    void refusesDamagedOrForeignImages()
    {
        QFETCH(QByteArray, image);
        QFETCH(quint16, loggerType);
        QFETCH(int, loggerMajor);
        QFETCH(QString, reason);
        const QString why = CheckFirmwareImage(image, *FirmwareFormatFor(loggerType, loggerMajor));
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // A HEX file that is damaged or cut off converts into nothing.
    void refusesDamagedHex_data()
    {
        QTest::addColumn<int>("loggerType");
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QString>("reason");
        const FirmwareFormat& lcd2 = *FirmwareFormatFor(DeviceTypeQ7Lcd, 5);
        const FirmwareFormat& lcd1 = *FirmwareFormatFor(DeviceTypeQ7Lcd, 1);
        const FirmwareFormat& orik = *FirmwareFormatFor(DeviceTypeORik, 1);
        const QByteArray hex2 = Hex(Image(lcd2, 5, 1), lcd2);
        const QByteArray hex1 = Hex(Image(lcd1, 4, 1), lcd1);
        QByteArray badSum = hex1;
        badSum[100] = badSum[100] == '0' ? '1' : '0'; // a data digit of the third record
        QTest::newRow("record checksum") << int(DeviceTypeQ7Lcd) << badSum << "checksum";
        QTest::newRow("cut inside a record") << int(DeviceTypeQ7Lcd) << hex1.left(hex1.size() / 2 + 7) << "truncated";
        QTest::newRow("cut at a record's end, end record needed")
            << int(DeviceTypeQ7Lcd) << hex2.left(hex2.lastIndexOf(':', hex2.size() / 2)) << "end record";
        QTest::newRow("box logger without end record")
            << int(DeviceTypeORik) << Hex(Image(orik, 2, 1), orik).replace(":00000001FF\r\n", "") << "end record";
        QTest::newRow("no colon") << int(DeviceTypeQ7Lcd) << QByteArray("10000000") + hex1.mid(9) << "truncated";
        QTest::newRow("not hexadecimal") << int(DeviceTypeQ7Lcd) << QByteArray(":10000000ZZ") + hex1.mid(11)
                                         << "truncated";
    }
    void refusesDamagedHex()
    {
        QFETCH(int, loggerType);
        QFETCH(QByteArray, hex);
        QFETCH(QString, reason);
        const FirmwareFormat* format = FirmwareFormatFor(quint16(loggerType), loggerType == DeviceTypeORik ? 1 : 5);
        if (loggerType == DeviceTypeQ7Lcd && !hex.contains(":02000004"))
            format = FirmwareFormatFor(DeviceTypeQ7Lcd, 1);
        QByteArray image;
        QString why;
        QVERIFY(!ConvertHexImage(hex, *format, &image, &why));
        QVERIFY2(why.contains(reason), qPrintable(why));
        QVERIFY(image.isEmpty());
    }

    // Stored words worked out by hand. An erased range of n counted bytes sums to n × 0xFF, so
    // its word is -(n × 0xFF) mod 0x10000; a byte cleared to 0 at a range's end takes 0xFF off
    // the sum, which a range one byte short would not see. Of the display loggers' second
    // generation the end byte 0x54FFB is a fourth byte, left out: its last counted byte is 0x54FFA.
    void checksumKnownAnswers_data()
    {
        QTest::addColumn<quint16>("loggerType");
        QTest::addColumn<int>("loggerMajor");
        QTest::addColumn<qsizetype>("cleared"); // the byte set to 0 before the sums; -1 none
        QTest::addColumn<QList<int>>("words");
        const qsizetype none = -1;
        // 0xFBFE bytes: 0xFBFE × 0xFF = 0x0202 mod 0x10000
        QTest::newRow("q7Lcd 1, erased") << quint16(DeviceTypeQ7Lcd) << 4 << none << QList<int>{0xFDFE};
        QTest::newRow("q7Lcd 1, letter cleared") << quint16(DeviceTypeQ7Lcd) << 4 << qsizetype(0xFBFD)
                                                 << QList<int>{0xFEFD};
        QTest::newRow("q7Mu 1, erased") << quint16(DeviceTypeQ7Mu) << 4 << none << QList<int>{0xFDFE};
        QTest::newRow("q7Mu 1, letter cleared") << quint16(DeviceTypeQ7Mu) << 4 << qsizetype(0xFBFD)
                                                << QList<int>{0xFEFD};
        // 0x1F7FE bytes: sum 0x0602
        QTest::newRow("q7LcdMu 1, erased") << quint16(DeviceTypeQ7LcdMu) << 1 << none << QList<int>{0xF9FE};
        QTest::newRow("q7LcdMu 1, letter cleared") << quint16(DeviceTypeQ7LcdMu) << 1 << qsizetype(0x1F7FD)
                                                   << QList<int>{0xFAFD};
        // 0x54FFC bytes, three of each four counted: 0x3FBFD bytes, sum 0x0103
        QTest::newRow("q7Lcd 2, erased") << quint16(DeviceTypeQ7Lcd) << 5 << none << QList<int>{0xFEFD};
        QTest::newRow("q7Lcd 2, last counted byte cleared")
            << quint16(DeviceTypeQ7Lcd) << 5 << qsizetype(0x54FFA) << QList<int>{0xFFFC};
        QTest::newRow("q7Lcd 2, end byte cleared, a fourth byte")
            << quint16(DeviceTypeQ7Lcd) << 5 << qsizetype(0x54FFB) << QList<int>{0xFEFD};
        QTest::newRow("q7LcdMu 2, last counted byte cleared")
            << quint16(DeviceTypeQ7LcdMu) << 2 << qsizetype(0x54FFA) << QList<int>{0xFFFC};
        // 0x1FFFE bytes: sum 0xFE02; 0x7FE bytes: sum 0xF602
        QTest::newRow("q7Mu 2, erased") << quint16(DeviceTypeQ7Mu) << 5 << none << QList<int>{0x01FE, 0x09FE};
        QTest::newRow("q7Mu 2, main area's end cleared")
            << quint16(DeviceTypeQ7Mu) << 5 << qsizetype(0x1FFFD) << QList<int>{0x02FD, 0x09FE};
        QTest::newRow("q7Mu 2, second area's end cleared")
            << quint16(DeviceTypeQ7Mu) << 5 << qsizetype(0x207FD) << QList<int>{0x01FE, 0x0AFD};
        // 0x2A7FC bytes: sum 0x5404
        QTest::newRow("oRik, erased") << quint16(DeviceTypeORik) << 1 << none << QList<int>{0xABFC};
        QTest::newRow("oRik, end cleared") << quint16(DeviceTypeORik) << 1 << qsizetype(0x2A7FB) << QList<int>{0xACFB};
    }
    void checksumKnownAnswers()
    {
        QFETCH(quint16, loggerType);
        QFETCH(int, loggerMajor);
        QFETCH(qsizetype, cleared);
        QFETCH(QList<int>, words);
        const FirmwareFormat& format = *FirmwareFormatFor(loggerType, loggerMajor);
        QCOMPARE(format.sumCount, words.size());
        QByteArray image(format.size, char(0xFF));
        if (cleared >= 0)
            image[cleared] = 0;
        StoreChecksums(image, format);
        for (int i = 0; i < format.sumCount; ++i) {
            const qsizetype at = format.sums[i].storedAt;
            QCOMPARE(int(quint8(image[at])) << 8 | int(quint8(image[at + 1])), words[i]);
        }
        QVERIFY(ChecksumsMatch(image, format));
    }

    // The display loggers' second-generation sum leaves out the fourth byte of each group.
    void secondGenerationSumSkipsEveryFourthByte()
    {
        const FirmwareFormat& format = *FirmwareFormatFor(DeviceTypeQ7LcdMu, 5);
        QByteArray image = Image(format, 5, 2);
        image[0x103] = char(image[0x103] ^ 0x5A);
        QVERIFY(ChecksumsMatch(image, format));
        image[0x102] = char(image[0x102] ^ 0x5A);
        QVERIFY(!ChecksumsMatch(image, format));
    }

    // The q7Mu folds its address space: the low bit of a small upper word picks the 64 KiB half
    // of the main area, a word from 0x1D02 to 0x1FC0 the second area, anything above nothing.
    void q7MuAddressFolding()
    {
        const FirmwareFormat& format = *FirmwareFormatFor(DeviceTypeQ7Mu, 5);
        const QByteArray data("\x11\x22\x33\x44", 4);
        const QByteArray hex = Record(4, 0, QByteArray("\x00\x03", 2)) + Record(0, 0x0010, data)
                               + Record(4, 0, QByteArray("\x1F\xC0", 2)) + Record(0, 0x0020, data)
                               + Record(4, 0, QByteArray("\x1F\xC1", 2)) + Record(0, 0x0030, data)
                               + Record(4, 0, QByteArray("\x1D\x01", 2)) + Record(0, 0x0040, data)
                               + Record(4, 0, QByteArray("\x1D\x02", 2)) + Record(0, 0x0050, data)
                               + Record(4, 0, QByteArray("\x00\x00", 2)) + Record(0, 0xFFFE, data);
        QByteArray image;
        QString why;
        QVERIFY2(ConvertHexImage(hex, format, &image, &why), qPrintable(why));
        QCOMPARE(image.mid(0x10010, 4), data);
        QCOMPARE(image.mid(0x20020, 4), data);
        // On either side of the boundary: 0x1D01 is still a small word (odd: the upper half of
        // the main area), 0x1D02 already the second area.
        QCOMPARE(image.mid(0x10040, 4), data);
        QCOMPARE(image.mid(0x20050, 4), data);
        // Main-area records run on into the second 64 KiB block but never into the second area.
        QCOMPARE(image.mid(0xFFFE, 4), data);
        QByteArray erased(format.size, char(0xFF));
        erased.replace(0x10010, 4, data).replace(0x20020, 4, data).replace(0xFFFE, 4, data);
        erased.replace(0x10040, 4, data).replace(0x20050, 4, data);
        StoreChecksums(erased, format);
        QVERIFY(image == erased);
    }
};

QUORV_TEST_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
} // namespace QUORV_TEST_UNIT
