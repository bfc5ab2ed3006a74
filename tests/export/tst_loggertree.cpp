// The logger tree's items by family, from fixture sectors of every family: model and serial
// from the family's name block, the LED strips and their bytes, the channel children and their
// ticks, the trips view of the customer mode, and no LEDs before anything was recorded.

#include "testenv.h"

#include "app/loggerrecord.h"
#include "export/loggertree.h"

#include <limits>

namespace QUORV_TEST_UNIT {

namespace {

struct SectorByte
{
    int offset;
    quint8 value;
};

// A sector of the family: marker, type, model and serial in its name block, a record count
// and the given bytes.
QByteArray Sector(quint16 type, int nameBlock, const QByteArray& model, const QByteArray& serial, quint16 count,
                  std::initializer_list<SectorByte> bytes = {})
{
    QByteArray sector(1024, '\0');
    sector[0] = char(0xAA);
    sector[1] = char(type);
    sector[64] = char(count & 0xFF);
    sector[65] = char(count >> 8);
    sector.replace(nameBlock, model.size(), model);
    sector.replace(nameBlock + 17, serial.size(), serial);
    for (const SectorByte& b : bytes)
        sector[b.offset] = char(b.value);
    return sector;
}

// A record whose every series holds readings (temperature, humidity or a second probe, light).
LoggerRecord Record(quint16 type, const QString& model, bool secondShown = true)
{
    LoggerRecord record;
    record.m_type = type;
    record.m_deviceName = model;
    record.m_serial = "record's own";
    record.m_channelShown[1] = secondShown;
    record.m_values = {QList<double>(5, 4.0), QList<double>(5, 50.0), QList<double>(5, 300.0)};
    return record;
}

struct Child
{
    QString text;
    bool leds;
    quint8 bits;
    bool checked;
    bool noReading = false;
};

void CompareChildren(const LoggerTreeItem& item, const QList<Child>& expected)
{
    QCOMPARE(item.children.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const LoggerTreeChild& child = item.children[i];
        QCOMPARE(child.text, expected[i].text);
        QCOMPARE(child.isTrip, false);
        QCOMPARE(child.hasLeds, expected[i].leds);
        if (child.hasLeds) {
            QCOMPARE(child.ledBits, expected[i].bits);
            QCOMPARE(child.noReading, expected[i].noReading);
        }
        QCOMPARE(child.checked, expected[i].checked);
    }
}

} // namespace

class TestLoggerTree : public QObject
{
    Q_OBJECT

private slots:
    void q7Lcd();
    void q7LcdMuChannels();
    void channelWithoutReadings_data();
    void channelWithoutReadings();
    void lightJudgedByItsOwnSeries_data();
    void lightJudgedByItsOwnSeries();
    void recordWithoutSamples_data();
    void recordWithoutSamples();
    void q7LcdMuTrips();
    void q7MuHumidityOrAmbientProbe();
    void oRik();
    void q8();
    void nothingRecordedShowsNoLeds();
    void recordWithoutDriverShowsItsOwnTexts();
};

void TestLoggerTree::q7Lcd()
{
    const QByteArray sector = Sector(17, 164, "q7LcdSu", "LS9A123456", 40, {{119, 0x42}, {563, 0x0F}});
    const LoggerTreeItem item = TreeItemOf(Record(17, "q7LcdSu"), sector, {}, true);
    QCOMPARE(item.model, QString("q7LcdSu"));
    QCOMPARE(item.serial, QString("LS9A123456"));
    QVERIFY(item.hasLeds);
    QCOMPARE(item.ledBits, quint8(0x02));
    CompareChildren(item, {{"intTemp.", true, 0x02, true}});
}

// Humidity and light by byte 11; the record's LEDs combine bytes 563 and 119.
void TestLoggerTree::q7LcdMuChannels()
{
    const QByteArray sector =
        Sector(18, 164, "q7LcdMuH", "LM9B000002", 10, {{11, 0x0C}, {119, 0x01}, {563, 0x08}, {643, 0x04}});
    const LoggerTreeItem item = TreeItemOf(Record(18, "q7LcdMuH"), sector, {}, false);
    QCOMPARE(item.ledBits, quint8(0x09));
    CompareChildren(item, {{"intTemp.", true, 0x01, true}, {"intHum.", true, 0x08, true},
                           {"intLight", true, 0x04, true}});

    // HVT Enable in the sector without the customer mode: channels still.
    const QByteArray hvt = Sector(18, 164, "q7LcdMu", "LM1", 10, {{248, 0x20}});
    QCOMPARE(TreeItemOf(Record(18, "q7LcdMu"), hvt, {{5, 0x0100}}, false).children.size(), 1);
}

void TestLoggerTree::channelWithoutReadings_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("nameBlock");
    QTest::addColumn<QList<int>>("status"); // offset of each channel's status byte
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("unread"); // the series without readings
    QTest::addColumn<bool>("flagged"); // its sector flags its High level reached
    struct Family
    {
        const char* name;
        quint16 type;
        const char* model;
        int nameBlock;
        QList<int> status;
        QStringList names;
    };
    const QList<Family> families{
        {"q7LcdMuH", 18, "q7LcdMuH", 164, {119, 563}, {"intTemp.", "intHum."}},
        {"q7MuH", 16, "q7MuH", 244, {119, 199}, {"intTemp.", "intHum."}},
        {"oRik", 33, "uDek", 444, {119, 299}, {"intTemp.", "extTemp."}},
    };
    for (const Family& f : families) {
        for (int unread : {0, 1}) {
            for (bool flagged : {false, true}) {
                QTest::addRow("%s %s %s", f.name, qPrintable(f.names[unread]), flagged ? "H flagged" : "none flagged")
                    << f.type << QString(f.model) << f.nameBlock << f.status << f.names << unread << flagged;
            }
        }
    }
}

// A channel whose every sample lacks a reading (a probe unplugged) lights no green LED, in its row
// or the record's, which is no pass; a level its sector flags stays lit, as the logger raised it.
// The channel read (Extra Low flagged) keeps its own LEDs.
void TestLoggerTree::channelWithoutReadings()
{
    QFETCH(quint16, type);
    QFETCH(QString, model);
    QFETCH(int, nameBlock);
    QFETCH(QList<int>, status);
    QFETCH(QStringList, names);
    QFETCH(int, unread);
    QFETCH(bool, flagged);
    const quint8 high = flagged ? 0x02 : 0x00;
    const quint8 bits[2] = {unread == 0 ? high : quint8(0x08), unread == 1 ? high : quint8(0x08)};
    const QByteArray sector = Sector(type, nameBlock, model.toLatin1(), "NR0000001", 10,
                                     {{11, 0x04}, {status[0], bits[0]}, {status[1], bits[1]}});
    LoggerRecord record = Record(type, model);
    record.m_values = {QList<double>(5, 4.0), QList<double>(5, 50.0)};
    record.m_values[unread].fill(std::numeric_limits<double>::quiet_NaN());
    const LoggerTreeItem item = TreeItemOf(record, sector, {}, false);
    // An oRik's LEDs are its internal probe's.
    const bool secondLeds = type != 33;
    QVERIFY(item.hasLeds);
    QCOMPARE(item.ledBits, quint8(bits[0] | (secondLeds ? bits[1] : 0)));
    QVERIFY(item.noReading);
    CompareChildren(item, {{names[0], true, bits[0], true, unread == 0},
                           {names[1], secondLeds, bits[1], true, unread == 1}});
}

void TestLoggerTree::lightJudgedByItsOwnSeries_data()
{
    QTest::addColumn<int>("unread"); // the series without readings
    QTest::newRow("humidity unread, light read") << 1;
    QTest::newRow("light unread, humidity read") << 2;
}

// A q7LcdMu recording humidity and light: the light's series follows the humidity's, and each
// channel's LEDs are judged by its own series.
void TestLoggerTree::lightJudgedByItsOwnSeries()
{
    QFETCH(int, unread);
    const QByteArray sector = Sector(18, 164, "q7LcdMuHL", "LM4", 15, {{11, 0x0C}});
    LoggerRecord record = Record(18, "q7LcdMuHL");
    record.m_values[unread].fill(std::numeric_limits<double>::quiet_NaN());
    const LoggerTreeItem item = TreeItemOf(record, sector, {}, false);
    QVERIFY(item.noReading);
    CompareChildren(item, {{"intTemp.", true, 0, true, false},
                           {"intHum.", true, 0, true, unread == 1},
                           {"intLight", true, 0, true, unread == 2}});
}

void TestLoggerTree::recordWithoutSamples_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("nameBlock");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("q7Lcd") << quint16(17) << "q7Lcd" << 164 << QStringList{"intTemp."};
    QTest::newRow("q7LcdMuH") << quint16(18) << "q7LcdMuH" << 164 << QStringList{"intTemp.", "intHum."};
    QTest::newRow("q7MuH") << quint16(16) << "q7MuH" << 244 << QStringList{"intTemp.", "intHum."};
    QTest::newRow("oRik") << quint16(33) << "uDek" << 444 << QStringList{"intTemp.", "extTemp."};
}

// A recording that holds no sample, though its sector counts some (a file cut before its first
// sample), is no pass: no green LED in the record's strip or a channel's.
void TestLoggerTree::recordWithoutSamples()
{
    QFETCH(quint16, type);
    QFETCH(QString, model);
    QFETCH(int, nameBlock);
    QFETCH(QStringList, names);
    const QByteArray sector = Sector(type, nameBlock, model.toLatin1(), "NS0000001", 10, {{11, 0x04}});
    LoggerRecord record = Record(type, model);
    record.m_values = {{}, {}};
    const LoggerTreeItem item = TreeItemOf(record, sector, {}, false);
    QVERIFY(item.hasLeds);
    QVERIFY(item.noReading);
    QList<Child> children;
    for (const QString& name : names)
        children << Child{name, name != "extTemp.", 0, true, true};
    CompareChildren(item, children);
}

// Customer mode and byte 248 bit 5: one child per trip, numbered from 1, LEDs of bits 8-11 of
// the trip's alarm status when it holds samples; no LEDs on the record.
void TestLoggerTree::q7LcdMuTrips()
{
    const QByteArray sector = Sector(18, 164, "q7LcdMu", "LM9B000003", 30, {{248, 0x21}, {119, 0x0F}});
    const QList<TreeTrip> trips = {{12, 0x0200}, {0, 0x0F00}, {7, 0x0000}};
    const LoggerTreeItem item = TreeItemOf(Record(18, "q7LcdMu"), sector, trips, true);
    QVERIFY(!item.hasLeds);
    QCOMPARE(item.children.size(), 3);
    const QStringList numbers = {"1", "2", "3"};
    const bool leds[] = {true, false, true};
    const quint8 bits[] = {0x02, 0x0F, 0x00};
    for (int i = 0; i < 3; ++i) {
        const LoggerTreeChild& trip = item.children[i];
        QVERIFY(trip.isTrip);
        QCOMPARE(trip.text, numbers[i]);
        QCOMPARE(trip.hasLeds, leds[i]);
        QCOMPARE(trip.ledBits, bits[i]);
    }
}

void TestLoggerTree::q7MuHumidityOrAmbientProbe()
{
    // Humidity: bytes 199 and 119 for the record.
    const QByteArray humid = Sector(16, 244, "q7MuH", "MU0001", 5, {{11, 0x04}, {119, 0x01}, {199, 0x02}});
    const LoggerTreeItem h = TreeItemOf(Record(16, "q7MuH"), humid, {}, false);
    QCOMPARE(h.model, QString("q7MuH"));
    QCOMPARE(h.serial, QString("MU0001"));
    QCOMPARE(h.ledBits, quint8(0x03));
    CompareChildren(h, {{"intTemp.", true, 0x01, true}, {"intHum.", true, 0x02, true}});

    // An HT model: its first channel is the external probe, as the graph and the report name it;
    // the ambient probe is ticked only when the record draws its second channel.
    const QByteArray ht = Sector(16, 244, "q7MuHT", "MU0002", 5, {{148, 0x04}, {199, 0x08}});
    CompareChildren(TreeItemOf(Record(16, "q7MuHT", false), ht, {}, false),
                    {{"extTemp.", true, 0x00, true}, {"ambient T.", true, 0x08, false}});
    CompareChildren(TreeItemOf(Record(16, "x Ardor Plus", true), ht, {}, false),
                    {{"extTemp.", true, 0x00, true}, {"ambient T.", true, 0x08, true}});
    // No ambient probe fitted: the external probe alone. Not a two-probe model: the internal sensor.
    const QByteArray noProbe = Sector(16, 244, "q7MuHT", "MU0003", 5);
    CompareChildren(TreeItemOf(Record(16, "q7MuHT"), noProbe, {}, false), {{"extTemp.", true, 0x00, true}});
    CompareChildren(TreeItemOf(Record(16, "q7MuHTx"), ht, {}, false), {{"intTemp.", true, 0x00, true}});
}

void TestLoggerTree::oRik()
{
    const QByteArray sector = Sector(33, 444, "uDek", "00001234", 3, {{119, 0x08}});
    const LoggerTreeItem item = TreeItemOf(Record(33, "uDek"), sector, {}, false);
    QCOMPARE(item.model, QString("uDek"));
    QCOMPARE(item.serial, QString("00001234"));
    QCOMPARE(item.ledBits, quint8(0x08));
    CompareChildren(item, {{"intTemp.", true, 0x08, true}, {"extTemp.", false, 0, true}});
}

void TestLoggerTree::q8()
{
    const LoggerTreeItem item = TreeItemOf(Record(32, "whatever"), QByteArray(), {}, false);
    QCOMPARE(item.model, QString("q8"));
    QVERIFY(item.serial.isEmpty());
    QVERIFY(!item.hasLeds);
    QVERIFY(item.children.isEmpty());
}

void TestLoggerTree::nothingRecordedShowsNoLeds()
{
    const QByteArray sector = Sector(18, 164, "q7LcdMuH", "LM2", 0, {{11, 0x04}, {119, 0x01}});
    const LoggerTreeItem item = TreeItemOf(Record(18, "q7LcdMuH"), sector, {}, false);
    QVERIFY(!item.hasLeds);
    CompareChildren(item, {{"intTemp.", false, 0, true}, {"intHum.", false, 0, true}});
}

void TestLoggerTree::recordWithoutDriverShowsItsOwnTexts()
{
    const LoggerTreeItem item = TreeItemOf(Record(17, "q7Lcd"), QByteArray(), {}, false);
    QCOMPARE(item.model, QString("q7Lcd"));
    QCOMPARE(item.serial, QString("record's own"));
    QVERIFY(!item.hasLeds);
    CompareChildren(item, {{"intTemp.", false, 0, true}});
}

QUORV_TEST_MAIN(TestLoggerTree)
#include "tst_loggertree.moc"
} // namespace QUORV_TEST_UNIT
