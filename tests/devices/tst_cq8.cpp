// q8 files: which files are q8 blocks, reading them into the record, the block's layout and the
// q8's own date-time and durations.

#include "testenv.h"

#include "devices/q8/cq8.h"

#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

// Takes ints because a byte such as 0xA5 in braces would be a narrowing error where char is
// signed; each is cast on its own instead.
QByteArray Head(std::initializer_list<int> bytes)
{
    QByteArray head;
    for (int b : bytes)
        head.append(char(b));
    return head;
}

} // namespace

class TestCq8 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the `_data` slot fills the table and its namesake then runs
    // once per row, so the two must be renamed together.
    void recognisesQ8Files_data();
    void recognisesQ8Files();
    void readsBlockIntoRecord();
    void layoutFields();
    void encodesItsOwnTime();
    void durations_data();
    void durations();
};

void TestCq8::recognisesQ8Files_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("q8");

    // With the A5 A5 mark and type bytes 20 00, sizes up to 760 pass: 100 is accepted, 761 is not.
    QTest::newRow("marked block") << Head({0xA5, 0xA5, 0x20, 0x00}) << qint64(760) << true;
    QTest::newRow("marked, shorter") << Head({0xA5, 0xA5, 0x20, 0x00}) << qint64(100) << true;
    QTest::newRow("marked, longer than a block") << Head({0xA5, 0xA5, 0x20, 0x00}) << qint64(761) << false;
    // Without the mark the size must be exactly 760, since the type word alone is weaker evidence.
    QTest::newRow("no mark, type word 32, a block") << Head({0x00, 0x00, 0x20, 0x00}) << qint64(760) << true;
    QTest::newRow("no mark, type word 32, other size") << Head({0x00, 0x00, 0x20, 0x00}) << qint64(700) << false;
    QTest::newRow("q7Lcd sector") << Head({0xAA, 0x11, 0x01, 0x01}) << qint64(760) << false;
    QTest::newRow("mark with another type") << Head({0xA5, 0xA5, 0x21, 0x00}) << qint64(760) << false;
    // Three bytes end inside the type word, which takes the third and fourth.
    QTest::newRow("too short to tell") << Head({0xA5, 0xA5, 0x20}) << qint64(3) << false;
}

void TestCq8::recognisesQ8Files()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(bool, q8);
    QCOMPARE(CQ8::IsQ8File(head, size), q8);
}

// Every byte is kept as it is; a short file reads as zeros past its end; a file that cannot be
// opened leaves the record as it was.
void TestCq8::readsBlockIntoRecord()
{
    QTemporaryDir dir;
    // The pattern i * 7 wraps modulo 256 and, 7 being odd, repeats only after 256 bytes, so a
    // shifted or dropped byte shows.
    QByteArray bytes(760, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    QVERIFY(QuorvTest::WriteTestFile(dir.path() + "/whole.qrv", bytes));
    QVERIFY(QuorvTest::WriteTestFile(dir.path() + "/short.qrv", bytes.left(10)));

    CQ8 q8(nullptr);
    LoggerRecord record;
    QVERIFY(q8.ReadSavedFile(dir.path() + "/whole.qrv", record));
    QCOMPARE(record.m_q8Config, bytes);
    // The same record is reused on purpose: bytes 10 to 759 of the earlier read must give way to
    // zeros.
    QVERIFY(q8.ReadSavedFile(dir.path() + "/short.qrv", record));
    QCOMPARE(record.m_q8Config, bytes.left(10) + QByteArray(750, '\0'));
    QVERIFY(!q8.ReadSavedFile(dir.path() + "/missing.qrv", record));
    // A directory stands for a path that exists but cannot be read as a file.
    QVERIFY(!q8.ReadSavedFile(dir.path(), record));
    QCOMPARE(record.m_q8Config.size(), 760);
}

// The fields at the block's offsets, read back from the bytes.
void TestCq8::layoutFields()
{
    Q8Config block = LayoutFrom<Q8Config>(QByteArray());
    block.interval = 600;
    block.intTempAlarm[2].Set(-1250.0);
    block.intTempAlarmTotal[3] = 86400;
    block.serial.SetText("Q8SERIAL-0123456789");
    block.description.SetText(QString(200, 'd'));
    LoggerRecord record;
    CQ8::SetBlock(record, block);
    const QByteArray& bytes = record.m_q8Config;
    QCOMPARE(bytes.size(), 760);
    QCOMPARE(GetU32LE(bytes.constData() + 16), 600u);
    // -1250.0 is the double 0xC093880000000000, stored low byte first.
    QCOMPARE(bytes.mid(104, 8), QByteArray::fromHex("00000000008893c0"));
    QCOMPARE(GetU32LE(bytes.constData() + 148), 86400u);
    // The 19 characters are cut to 15 plus a terminating zero; the explicit length 16 keeps that
    // zero in the expected bytes.
    QCOMPARE(bytes.mid(624, 16), QByteArray("Q8SERIAL-012345\0", 16));
    // Likewise 119 of 200 characters remain, and 640 + 120 ends exactly at the block's 760.
    QCOMPARE(bytes.mid(640, 120), QByteArray(119, 'd') + QByteArray(1, '\0'));
    QCOMPARE(CQ8::Block(record).intTempAlarm[2].Get(), -1250.0);
}

void TestCq8::encodesItsOwnTime()
{
    // 13 December 2026 is a Sunday.
    const QDateTime moment(QDate(2026, 12, 13), QTime(11, 2, 58));
    const Q8Time time = CQ8::EncodeTime(moment);
    // In order: year 26, a zero, day, month, hour, weekday with Sunday as 7, second, minute. The
    // outer parentheses keep the macro from splitting at the commas.
    QCOMPARE(time.bytes, (std::array<quint8, 8>{26, 0, 13, 12, 11, 7, 58, 2}));
    QCOMPARE(time.Get(), moment);
}

void TestCq8::durations_data()
{
    QTest::addColumn<QDateTime>("editor");
    QTest::addColumn<quint32>("seconds");
    // The year carries the days: 2003 gives 3 * 86400 + 3600 = 262800.
    QTest::newRow("three days and an hour") << QDateTime(QDate(2003, 1, 1), QTime(1, 0)) << 262800u;
    QTest::newRow("year taken modulo 100") << QDateTime(QDate(2103, 1, 1), QTime(1, 0)) << 262800u;
    // Year 2000 means no days, leaving 10 * 60 + 5 = 605.
    QTest::newRow("time of day only") << QDateTime(QDate(2000, 1, 1), QTime(0, 10, 5)) << 605u;
}

void TestCq8::durations()
{
    QFETCH(QDateTime, editor);
    QFETCH(quint32, seconds);
    QCOMPARE(CQ8::DurationToSeconds(editor), seconds);
}

QUORV_TEST_MAIN(TestCq8)
#include "tst_cq8.moc"
} // namespace QUORV_TEST_UNIT
