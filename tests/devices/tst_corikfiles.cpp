// Box-logger files on the computer: saved data files written and read back, files that must be
// refused, the reassessment window with the records it shows, templates taken into a logger and
// the new-logger sector.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/orik/corik.h"

#include <QDataStream>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

// Drives the box logger's file code through real files in a temporary folder, with no drive
// involved. Most tests build a driver in memory with Recording, save it, open the file with a
// second driver and compare sector bytes, raw bytes or decoded values. Three views of a recording
// must agree: the sector in Quorv, the file image in m_raw, and the m_full fields, which keep the
// whole extent while a window narrows the sector. The expected numbers come from the ramp below
// and a start at 06:00 with one record a minute.
const QDateTime kStart(QDate(2026, 2, 1), QTime(6, 0));
using Records = QList<std::pair<quint16, quint16>>;

// Record i: internal i - 5.5 °C, external -20 + i / 4 °C.
Records Ramp(int count)
{
    // The two channels step by different amounts (1 and 0.25), so swapped channels or a shifted
    // first record change the decoded numbers. Record 4 is internal 4 - 5.5 = -1.5 and external
    // -20 + 1 = -19.
    Records records;
    for (int i = 0; i < count; ++i)
        records.append({LoggerDouble::Word14(i - 5.5), LoggerDouble::Word14(-20.0 + i / 4.0)});
    return records;
}

// A file that cannot be opened gives an empty array, so the size or content comparison after it
// fails.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test writes the files it reads, under names of its own, so the tests need no particular
// order among themselves.
class TstCoRikFiles : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();
    // One folder serves all the tests and goes away with this object.
    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A driver holding a recording as the drive read left it.
    std::unique_ptr<CoRik> Recording(int count)
    {
        // The sector comes first, because the raw image is built from it. The end time is that of
        // the last record, not one interval after it: 100 records at 60 s end 99 minutes after the
        // start. The count must be at least 1, or the end would fall before the start.
        auto driver = std::make_unique<CoRik>(nullptr, m_settings);
        driver->Quorv = LoggerDouble::ORikRecordingSector(kStart, 60, quint16(count));
        driver->m_raw = LoggerDouble::ORikDataFile(driver->Quorv, Ramp(count));
        driver->m_fullCount = quint16(count);
        driver->m_fullStart = kStart;
        driver->m_fullEnd = kStart.addSecs(60 * (count - 1));
        return driver;
    }

    // A saved file of 30 records with the window given, read back as stored or not.
    std::unique_ptr<CoRik> ReadWithWindow(quint32 flags, quint16 first, quint16 last, bool asStored)
    {
        // The window is set after the raw image was built, so it reaches the file only because
        // saving takes the sector from Quorv. Both positions count from 0 and both records belong
        // to the window.
        auto writer = Recording(30);
        writer->Quorv.reassessmentFlags = flags;
        writer->Quorv.reassessmentStart = first;
        writer->Quorv.reassessmentStop = last;
        writer->SaveLoggerFile(Path("window.qrv"));
        auto reader = std::make_unique<CoRik>(nullptr, m_settings);
        reader->ReadSavedFile(Path("window.qrv"), asStored);
        return reader;
    }

    // FillRecord has to run before DecodeData, as in OpenSaved. The tests that read a file as
    // stored pass fromStart as true, to get every record despite the window.
    static LoggerRecord Decoded(CoRik& driver, bool fromStart = false)
    {
        LoggerRecord record;
        driver.FillRecord(record);
        driver.DecodeData(record, fromStart);
        return record;
    }

private slots:
    // With an invalid folder Path would return an empty string; failing here makes Qt Test skip
    // the tests instead.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void savedFileRoundTrip_data()
    {
        // The rows cross a valid and an invalid read time with a filled and an empty note, since
        // the trailer holds both. The dash in the first note lies outside Latin-1, so a narrowing
        // text conversion would show.
        QTest::addColumn<bool>("withReadTime");
        QTest::addColumn<QString>("note");
        QTest::newRow("read time and note") << true << QString::fromUtf8("Box 3 – lid open at 14:00");
        QTest::newRow("read time, empty note") << true << QString();
        QTest::newRow("no read time, note") << false << QString("made with File > New");
        QTest::newRow("no read time, empty note") << false << QString();
    }
    void savedFileRoundTrip()
    {
        QFETCH(bool, withReadTime);
        QFETCH(QString, note);
        auto saved = Recording(100);
        saved->m_readTime = withReadTime ? QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)) : QDateTime();
        saved->m_graphNote = note;
        saved->m_dataPath = "/drive/LOGGER.QRV";
        QVERIFY(saved->SaveLoggerFile(Path("round.qrv")));
        QCOMPARE(saved->m_savedPath, Path("round.qrv"));
        // A configuration after the save still goes to the logger.
        QCOMPARE(saved->m_dataPath, QString("/drive/LOGGER.QRV"));

        // Expected layout for 100 records: the sector in bytes 0 to 795, 228 erased bytes up to
        // 1024, then 100 * 4 = 400 bytes of records up to 1424, where the trailer starts.
        const QByteArray file = ReadBytes(Path("round.qrv"));
        QCOMPARE(file.left(796), LayoutBytes(saved->Quorv));
        QCOMPARE(file.mid(796, 228), QByteArray(228, char(0xFF)));
        QCOMPARE(file.mid(1024, 400), saved->m_raw.mid(1024, 400));
        // The explicit length 5 is needed because the literal starts with zero bytes and would
        // otherwise be taken as an empty string.
        if (note.isEmpty())
            QVERIFY(file.endsWith(QByteArray("\0\0\0\1\0", 5)));
        if (withReadTime) {
            // The trailer starts right after the 100 records.
            QDataStream in(file.mid(1424));
            QDateTime readTime;
            in >> readTime;
            QCOMPARE(readTime, saved->m_readTime);
        }

        CoRik read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("round.qrv"), false));
        QCOMPARE(LayoutBytes(read.Quorv), LayoutBytes(saved->Quorv));
        // The reader keeps the complete file in m_raw, trailer included.
        QCOMPARE(read.m_raw, file);
        QCOMPARE(read.m_readTime, saved->m_readTime);
        QCOMPARE(read.m_graphNote, note);
        // The reopened raw image has a trailer where the original has none; equal values and times
        // show that decoding stops at the record count.
        const LoggerRecord original = Decoded(*saved);
        const LoggerRecord reopened = Decoded(read);
        QCOMPARE(reopened.m_values, original.m_values);
        QCOMPARE(reopened.m_times, original.m_times);
    }

    // A logger's own data file opens as a saved file: records, then erased memory.
    void loggerDataFileOpens()
    {
        const ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 3);
        QVERIFY(QuorvTest::WriteTestFile(Path("LOGGER.QRV"), LoggerDouble::ORikDataFile(sector, Ramp(3))));
        CoRik read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("LOGGER.QRV"), false));
        // This file has no trailer to take a read time from, and opening it must still succeed.
        QVERIFY(!read.m_readTime.isValid());
        QCOMPARE(Decoded(read).m_values[0], (QList<double>{-5.5, -4.5, -3.5}));
    }

    // Files that are no box-logger recording are refused and change nothing.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The good file is made once, and the rows carry altered copies of its bytes: 700 is less
        // than the 796 of the sector, and the other two rows damage only the end of the trailer.
        auto saved = Recording(10);
        saved->m_graphNote = "note";
        saved->SaveLoggerFile(Path("good.qrv"));
        const QByteArray good = ReadBytes(Path("good.qrv"));
        QTest::newRow("shorter than the sector") << good.left(700);
        // A file cut inside its records is read as damaged (tst_damagedrecording).
        QTest::newRow("trailer cut") << good.left(good.size() - 2);
        QTest::newRow("garbage after the note") << good + "junk";
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(QuorvTest::WriteTestFile(Path("bad.qrv"), bytes));
        // The driver already holds 5 records, unlike the 10 in the file, so a refused file that
        // still replaced something would show in the sector or the raw bytes.
        auto driver = Recording(5);
        const QByteArray sector = LayoutBytes(driver->Quorv);
        const QByteArray raw = driver->m_raw;
        QVERIFY(!driver->ReadSavedFile(Path("bad.qrv"), false));
        QVERIFY(!driver->ReadSavedFile(Path("missing.qrv"), false));
        QCOMPARE(LayoutBytes(driver->Quorv), sector);
        QCOMPARE(driver->m_raw, raw);
    }

    // An erased name slot reads as empty.
    void erasedNameSlots()
    {
        // Only the first byte of each slot is erased and the text behind it stays. That byte alone
        // marks the slot, and reading turns it into 0, which ends the text at once.
        auto saved = Recording(2);
        saved->Quorv.description.bytes[0] = 0xFF;
        saved->Quorv.deviceName.bytes[0] = 0xFF;
        saved->Quorv.serial.bytes[0] = 0xFF;
        QVERIFY(saved->SaveLoggerFile(Path("erased.qrv")));
        CoRik read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("erased.qrv"), false));
        QCOMPARE(int(read.Quorv.description.bytes[0]), 0);
        QCOMPARE(int(read.Quorv.deviceName.bytes[0]), 0);
        QCOMPARE(int(read.Quorv.serial.bytes[0]), 0);
    }

    // A valid window shows the records from its first to its last at their own times: the
    // count is the window's records, the first-sample time moves to the window's first record.
    void windowApplied()
    {
        // Records 4 to 9 are 9 - 4 + 1 = 6 records, from 06:04 to 06:09. The m_full fields keep
        // the 30 records and the 06:00 start, which a later save needs.
        auto read = ReadWithWindow(1, 4, 9, false);
        QCOMPARE(int(read->Quorv.recordCount), 6);
        QCOMPARE(read->Quorv.firstSampleTime.Get(), kStart.addSecs(4 * 60));
        QCOMPARE(read->Quorv.endTime.Get(), kStart.addSecs(9 * 60));
        QCOMPARE(int(read->m_fullCount), 30);
        QCOMPARE(read->m_fullStart, kStart);

        const LoggerRecord shown = Decoded(*read);
        QCOMPARE(shown.m_values[0], (QList<double>{-1.5, -0.5, 0.5, 1.5, 2.5, 3.5}));
        QCOMPARE(shown.m_values[1], (QList<double>{-19.0, -18.75, -18.5, -18.25, -18.0, -17.75}));
        QCOMPARE(shown.m_times[0].first(), double(kStart.addSecs(4 * 60).toSecsSinceEpoch()));

        // As stored: the whole recording, the window kept for the reassessment.
        auto stored = ReadWithWindow(1, 4, 9, true);
        QCOMPARE(int(stored->Quorv.recordCount), 30);
        QVERIFY(stored->Quorv.WindowOn());
        QCOMPARE(Decoded(*stored, true).m_values[0].size(), 30);
    }

    void invalidWindowCleared_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint16>("first");
        QTest::addColumn<quint16>("last");
        // All bits set would also pass a plain test for flag 1, so erased flags need a check of
        // their own.
        QTest::newRow("erased flags") << 0xFFFFFFFFu << quint16(2) << quint16(5);
        QTest::newRow("erased first") << 1u << quint16(0xFFFF) << quint16(5);
        QTest::newRow("erased last") << 1u << quint16(2) << quint16(0xFFFF);
        QTest::newRow("last 0") << 1u << quint16(0) << quint16(0);
        // A window needs at least two records, so equal positions are refused.
        QTest::newRow("first not below last") << 1u << quint16(5) << quint16(5);
        // With 30 records the last valid position is 29.
        QTest::newRow("last beyond the recording") << 1u << quint16(2) << quint16(30);
    }
    void invalidWindowCleared()
    {
        QFETCH(quint32, flags);
        QFETCH(quint16, first);
        QFETCH(quint16, last);
        auto read = ReadWithWindow(flags, first, last, false);
        // A refused window is zeroed in the sector, not just ignored, and the recording stays
        // whole.
        QCOMPARE(quint32(read->Quorv.reassessmentFlags), 0u);
        QCOMPARE(int(read->Quorv.reassessmentStart), 0);
        QCOMPARE(int(read->Quorv.reassessmentStop), 0);
        QCOMPARE(int(read->Quorv.recordCount), 30);
        QCOMPARE(read->Quorv.firstSampleTime.Get(), kStart);
    }

    // Saving a windowed file keeps the whole recording and the window both.
    void savingWindowedFileKeepsWholeRecording()
    {
        // The sector now says 6 records, so the save has to put back the full count and times.
        // Reading the new file as stored shows what was written, before a window is applied.
        auto read = ReadWithWindow(1, 4, 9, false);
        QVERIFY(read->SaveLoggerFile(Path("again.qrv")));
        CoRik again(nullptr, m_settings);
        QVERIFY(again.ReadSavedFile(Path("again.qrv"), true));
        QCOMPARE(int(again.Quorv.recordCount), 30);
        QCOMPARE(again.Quorv.firstSampleTime.Get(), kStart);
        QCOMPARE(again.Quorv.endTime.Get(), kStart.addSecs(29 * 60));
        QCOMPARE(int(again.Quorv.reassessmentStart), 4);
        QCOMPARE(int(again.Quorv.reassessmentStop), 9);
        QCOMPARE(Decoded(again, true).m_values[0].size(), 30);
    }

    // A template configures a logger but never its identity, trips or calibration; a logger
    // without a serial of its own takes the template's.
    void loadTemplate_data()
    {
        QTest::addColumn<QString>("loggerSerial");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("model");
        // The template's model comes along with its serial: NewConfig names it uDek, while the
        // logger is an oRik.
        QTest::newRow("logger keeps its identity") << "OR2A000417" << "OR2A000417" << "oRik";
        QTest::newRow("new logger takes the template's") << "00000000" << "OR9TEMPLATE" << "uDek";
        QTest::newRow("serial ending in six zeros") << "OR000000" << "OR9TEMPLATE" << "uDek";
    }
    void loadTemplate()
    {
        QFETCH(QString, loggerSerial);
        QFETCH(QString, serial);
        QFETCH(QString, model);
        // The template's values differ from the logger's, so a field taken from the wrong side
        // shows. It also carries 12 records and a valid window, neither of which may reach the
        // logger.
        CoRik templ(nullptr, m_settings);
        templ.NewConfig();
        templ.Quorv.serial.SetText("OR9TEMPLATE");
        templ.Quorv.version = 0x0909;
        templ.Quorv.versionLetter = 'Z';
        templ.Quorv.tripNumber = 99;
        templ.Quorv.tripMax = 100;
        templ.Quorv.interval = 900;
        templ.Quorv.intTemp.alarm[LevelH] = 800;
        templ.Quorv.extTemp.alarm[LevelL] = -2500;
        templ.Quorv.intTemp.alarmStatus = 0x45;
        for (F32LE& c : templ.Quorv.calibCoef)
            c = 9.0f;
        templ.Quorv.recordCount = 12;
        templ.Quorv.reassessmentFlags = 1;
        templ.Quorv.reassessmentStart = 2;
        templ.Quorv.reassessmentStop = 8;
        templ.m_raw = LoggerDouble::ORikDataFile(templ.Quorv, Ramp(12));
        QVERIFY(templ.SaveLoggerFile(Path("template.qrv")));

        auto logger = Recording(20);
        logger->Quorv.serial.SetText(loggerSerial);
        logger->Quorv.tripNumber = 3;
        logger->Quorv.tripMax = 10;
        // Bit 7 is set only in the logger and clear in the template's 0x45, so the merged byte is
        // 0x80 | 0x45 = 0xC5.
        logger->Quorv.intTemp.alarmStatus = 0x80;
        logger->Quorv.calibCoef[0] = 0.25f;
        logger->m_dataPath = "/drive/LOGGER.QRV";
        // A copy by value, since LoadTemplate changes the sector in place.
        const ORikConfig before = logger->Quorv;
        QVERIFY(logger->LoadTemplate(Path("template.qrv")));
        const ORikConfig& after = logger->Quorv;

        QCOMPARE(after.serial.Text(), serial);
        QCOMPARE(after.deviceName.Text(), model);
        QCOMPARE(quint16(after.version), quint16(before.version));
        QCOMPARE(after.versionLetter, before.versionLetter);
        QCOMPARE(int(after.tripNumber), 3);
        QCOMPARE(int(after.tripMax), 10);
        QCOMPARE(LayoutBytes(after.calibCoef), LayoutBytes(before.calibCoef));
        QCOMPARE(int(after.intTemp.alarmStatus), 0xC5); // the logger's bit 7, the rest the template's
        QCOMPARE(int(after.interval), 900);
        QCOMPARE(int(after.intTemp.alarm[LevelH]), 800);
        QCOMPARE(int(after.extTemp.alarm[LevelL]), -2500);
        // Neither the template's 12 records nor the logger's 20 survive: the new configuration
        // starts empty.
        QCOMPARE(int(after.recordCount), 0);
        QVERIFY(!after.WindowOn());
        QCOMPARE(int(after.reassessmentStart), 0);
        QCOMPARE(logger->m_dataPath, QString("/drive/LOGGER.QRV"));

        QVERIFY(!logger->LoadTemplate(Path("missing.qrv")));
        QCOMPARE(LayoutBytes(logger->Quorv), LayoutBytes(after));
    }

    void newConfig()
    {
        AppSettings fahrenheit = m_settings;
        fahrenheit.modeCelsius = false;
        // 90.5 is exact as a float, so the byte comparison meets no rounding.
        fahrenheit.mktActivationEvergy = 90.5;
        CoRik driver(nullptr, fahrenheit);
        // The filler makes any byte that NewConfig leaves untouched differ from the expected
        // sector.
        std::memset(BytesOf(driver.Quorv), 0x5A, sizeof driver.Quorv);
        driver.NewConfig();
        QByteArray expected(796, 0);
        // Writes the low byte first: 3200 is 0x0C80 and becomes 80 0C, and -40 becomes D8 FF.
        const auto put16 = [&](int at, int value) {
            expected[at] = char(value & 0xFF);
            expected[at + 1] = char((value >> 8) & 0xFF);
        };
        expected[0] = char(0xAA);
        expected[1] = char(33);
        expected[2] = 1;
        expected[3] = 1;
        put16(6, 0xFFFF);
        expected[8] = 6;
        expected[9] = 1;
        expected[11] = 0x21;
        expected[12] = 60;
        const float energy = 90.5f;
        std::memcpy(expected.data() + 40, &energy, 4);
        // Both blocks get the same defaults at the same offsets. Each inner pass fills one entry
        // in three adjacent runs of four 16-bit values, at block + 18, + 26 and + 34.
        for (int block : {68, 248}) {
            put16(block, 20);
            put16(block + 6, -40);
            put16(block + 8, 80);
            const int levels[] = {3200, 3000, 2000, 1800};
            for (int i = 0; i < 4; ++i) {
                put16(block + 18 + 2 * i, levels[i]);
                put16(block + 26 + 2 * i, 1);
                put16(block + 34 + 2 * i, 1);
            }
            expected[block + 50] = char(0x80);
        }
        // Each length equals that of its text; otherwise replace would resize the array and shift
        // all bytes behind it.
        expected.replace(444, 4, "uDek");
        expected.replace(461, 8, "00000000");
        expected.replace(478, 16, "New oRik file...");
        // The whole sector is compared, so a changed default or a moved field must be entered
        // above as well.
        QCOMPARE(LayoutBytes(driver.Quorv), expected);
    }
};

QUORV_TEST_MAIN(TstCoRikFiles)
#include "tst_corikfiles.moc"
} // namespace QUORV_TEST_UNIT
