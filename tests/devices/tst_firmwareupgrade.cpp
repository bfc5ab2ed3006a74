// Firmware files and their upload: the commands and files each family's logger receives, and
// that a file which fails a check reaches no logger.
#include "firmwarefixture.h"
#include "loggerdouble.h"

#include "app/loggerrecord.h"
#include "devices/firmware/firmwareupload.h"
#include "platform/drivefile.h"

#include <QTemporaryDir>
#include <QtTest>

#include "testenv.h"

namespace QUORV_TEST_UNIT {

using namespace FirmwareFixture;

// Each test builds an image with the fixture, runs it through the conversion or upload code and
// compares what a logger double recorded. The files of all tests and rows go into one temporary
// directory, deleted with the object, so a file name used twice means the later test finds or
// replaces the earlier file.
class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

private slots:
    // QtTest runs this once before the first test, and a failure here keeps the other tests from
    // running.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Set before any test runs, so that code looking up the home directory finds the temporary
        // one and not the user's.
        qputenv("HOME", QFile::encodeName(m_files.path()));
        QVERIFY(m_files.isValid());
    }

    // Per family and generation: the logger takes ".FD" (the box logger ".0B01" before and
    // ".08", ".26" after), then the image as the file and in the pieces its firmware expects.
    void uploadSequencePerFamily_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint16>("type");
        QTest::addColumn<int>("major");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("writes");
        const QStringList fd{".FD"};
        // Five pieces of 65536 bytes and a rest of 20480 make an image of 348160 bytes. Order and
        // sizes both count, since the whole list is compared.
        const QStringList pieces{"LOGGER.QRV 65536", "LOGGER.QRV 65536", "LOGGER.QRV 65536",
                                 "LOGGER.QRV 65536", "LOGGER.QRV 65536", "LOGGER.QRV 20480"};
        QTest::newRow("q7Lcd 5") << "q7Lcd" << quint16(DeviceTypeQ7Lcd) << 5 << fd << pieces;
        QTest::newRow("q7LcdMu 6") << "q7LcdMu" << quint16(DeviceTypeQ7LcdMu) << 6 << fd << pieces;
        QTest::newRow("q7Mu 6") << "q7Mu" << quint16(DeviceTypeQ7Mu) << 6 << fd << QStringList{"LOGGER.QRV 133120"};
        // The type alone does not settle the target: major 5 of this type goes out as LOGGER.QRV
        // in pieces, major 4 as a single LOGGER.TXT.
        QTest::newRow("q7Lcd 4") << "q7Lcd" << quint16(DeviceTypeQ7Lcd) << 4 << fd << QStringList{"LOGGER.TXT 64512"};
        QTest::newRow("q7LcdMu 1") << "q7LcdMu" << quint16(DeviceTypeQ7LcdMu) << 1 << fd
                                   << QStringList{"LOGGER.TXT 129024"};
        QTest::newRow("q7Mu 4") << "q7Mu" << quint16(DeviceTypeQ7Mu) << 4 << fd << QStringList{"LOGGER.TXT 64512"};
        QTest::newRow("oRik") << "oRik" << quint16(DeviceTypeORik) << 2 << QStringList{".0B01", ".08", ".26"}
                              << QStringList{"FIRMWARE.QRV 174080"};
    }
    void uploadSequencePerFamily()
    {
        QFETCH(QString, label);
        QFETCH(quint16, type);
        QFETCH(int, major);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, writes);
        LoggerDouble logger(label);
        logger.WriteDataFile(QByteArray(1024, char(0xAA)));
        // The pointer is dereferenced unchecked, so each row must name a type and major that have
        // a format.
        const FirmwareFormat& format = *FirmwareFormatFor(type, major);
        const QByteArray image = Image(format, major, 12, 'c');
        const QString hexPath = m_files.filePath("new.hex");
        QVERIFY(Write(hexPath, Hex(image, format)));

        QString why;
        QVERIFY2(ConvertHexFirmware(hexPath, format, &why), qPrintable(why));
        const QString imagePath = ConvertedImagePath(hexPath);
        QCOMPARE(imagePath, m_files.filePath("new.qvf"));
        const FirmwareFile loaded = LoadFirmwareFile(imagePath, format);
        QVERIFY2(loaded.Usable(), qPrintable(loaded.error));
        // The major comes from the row, the rest from the arguments of Image: major 5, 12 and 'c'
        // read back as "5.12c".
        QCOMPARE(FirmwareVersionText(loaded.info), QString::number(major) + ".12c");

        QVERIFY2(UpgradeFirmware(logger.DataPath(), imagePath, format, &why, logger.Writer()), qPrintable(why));
        QCOMPARE(logger.Commands(), commands);
        QCOMPARE(logger.FirmwareWrites(), writes);
        // The sizes above would also match wrong content; this compares the bytes that arrived.
        QVERIFY(logger.ReceivedFirmware() == image);
        // A finished upload leaves none of its staging files behind, whichever of these names the
        // family used.
        for (const char* staging : {"temp.bin", "temp.txt", "firmware.qvf", "temp.cmd"})
            QVERIFY(!QFile::exists(Platform::StagingPath(staging)));
    }

    // Nothing is written to a logger when the file fails a check, and the reason is given.
    void refusedFileWritesNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The same type and major that the test passes to the upload, so a row is refused for its
        // own defect and not for a mismatched format.
        const FirmwareFormat& lcd2 = *FirmwareFormatFor(DeviceTypeQ7Lcd, 5);
        const FirmwareFormat& mu2 = *FirmwareFormatFor(DeviceTypeQ7LcdMu, 5);
        const QByteArray good = Image(lcd2, 5, 3);
        QByteArray flipped = good;
        // Flipping one bit at offset 196608, well inside the image, keeps the size right and
        // leaves the checksum to catch it.
        flipped[0x30000] = char(flipped[0x30000] ^ 0x80);
        QTest::newRow("bad checksum") << "a.qvf" << flipped << "checksum";
        QTest::newRow("wrong family") << "b.qvf" << Image(mu2, 5, 3) << "family";
        QTest::newRow("truncated") << "c.qvf" << good.left(good.size() - 100) << "bytes";
        QTest::newRow("HEX text") << "d.hex" << Hex(good, lcd2) << "converted";
        // An empty name tells the test to write no file; it then asks for absent.qvf, which no
        // test creates.
        QTest::newRow("missing") << "" << QByteArray() << "Cannot read";
    }
    void refusedFileWritesNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        LoggerDouble logger("q7Lcd");
        const QByteArray data(4096, char(0x5A));
        logger.WriteDataFile(data);
        const QString path = m_files.filePath(fileName.isEmpty() ? "absent.qvf" : fileName);
        if (!fileName.isEmpty())
            QVERIFY(Write(path, bytes));
        QString why;
        QVERIFY(!UpgradeFirmware(logger.DataPath(), path, *FirmwareFormatFor(DeviceTypeQ7Lcd, 5), &why,
                                 logger.Writer()));
        // Matching a word of the reason shows that the intended check refused the file, not an
        // earlier one.
        QVERIFY2(why.contains(reason), qPrintable(why));
        QVERIFY(logger.Commands().isEmpty());
        QVERIFY(logger.FirmwareWrites().isEmpty());
        QCOMPARE(logger.ReadFile("LOGGER.QRV"), data);
        // Commands travel as CMD.TXT, so its absence shows that not even the first one was put on
        // the drive.
        QVERIFY(!QFile::exists(logger.FilePath("CMD.TXT")));
    }

    // A write that fails stops the upload there: no further piece and no later command.
    void failedWriteStopsTheUpload()
    {
        LoggerDouble logger("oRik");
        logger.WriteDataFile(QByteArray(1024, char(0xAA)));
        const FirmwareFormat& format = *FirmwareFormatFor(DeviceTypeORik, 1);
        const QString path = m_files.filePath("orik.qvf");
        QVERIFY(Write(path, Image(format, 3, 1)));
        const DriveWriter double_ = logger.Writer();
        QStringList targets;
        // Wraps the double's writer and notes each target before deciding its result, so the
        // refused write is listed too. The captures are by reference, which holds because the
        // upload runs while these locals live.
        const DriveWriter failingImage = [&](const QString& staging, const QString& target, const QByteArray& bytes) {
            targets << target.section('/', -1);
            // For the image the left side is false and the double is never called; CMD.TXT passes
            // through and is recorded as usual.
            return !target.endsWith("FIRMWARE.QRV") && double_(staging, target, bytes);
        };
        QString why;
        QVERIFY(!UpgradeFirmware(logger.DataPath(), path, format, &why, failingImage));
        QVERIFY(why.contains("FIRMWARE.QRV"));
        // One command, then one attempt at the image: a retry or a further command would lengthen
        // this list.
        QCOMPARE(targets, QStringList({"CMD.TXT", "FIRMWARE.QRV"}));
        QCOMPARE(logger.Commands(), QStringList{".0B01"});
    }

    // The image beside a HEX file is written whole or not at all; a damaged HEX file leaves an
    // earlier image of that name as it was.
    void conversionKeepsEarlierImageOnFailure()
    {
        const FirmwareFormat& format = *FirmwareFormatFor(DeviceTypeQ7Mu, 4);
        const QString hexPath = m_files.filePath("keep.hex");
        const QString imagePath = ConvertedImagePath(hexPath);
        // Must be in place before the conversion runs, as it is what a failed conversion could
        // overwrite.
        QVERIFY(Write(imagePath, "earlier image"));
        QByteArray hex = Hex(Image(format, 4, 2), format);
        // Picks a character that differs from the present one, so the text is changed whatever
        // stood there: 'A' becomes 'B', anything else becomes 'A'.
        hex[20] = hex[20] == 'A' ? 'B' : 'A';
        QVERIFY(Write(hexPath, hex));
        QString why;
        QVERIFY(!ConvertHexFirmware(hexPath, format, &why));
        QFile image(imagePath);
        // Opening fails if the conversion removed the earlier image; the comparison after it
        // catches one that was truncated or partly replaced.
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(image.readAll(), QByteArray("earlier image"));
    }
};

QUORV_TEST_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
} // namespace QUORV_TEST_UNIT
