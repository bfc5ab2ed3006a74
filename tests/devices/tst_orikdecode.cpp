// Box-logger decoding from bytes alone: the sample word rule, both probes' series with their
// extremes, indexes and averages, the internal probe's MKT, units, windows, one and no sample,
// short files; record filling; the reassessment of the internal probe; counting records in
// recover mode.
#include "testenv.h"

#include "loggerdouble.h"

#include "app/commandfile.h"
#include "devices/orik/corik.h"
#include "devices/orik/orikdecode.h"

#include <cmath>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 2, 1), QTime(6, 0));
constexpr double kEnergy = 83.1447;
using Records = QList<std::pair<quint16, quint16>>;

AppSettings Settings(bool celsius = true)
{
    AppSettings settings;
    settings.modeCelsius = celsius;
    settings.mktActivationEvergy = kEnergy;
    return settings;
}

// MKT straight from its definition, independently of the accumulator.
double ExpectedMkt(const QList<double>& celsius)
{
    const double energyOverR = kEnergy * 1000.0 / 8.3144;
    double sum = 0.0;
    for (double t : celsius)
        sum += std::exp(-energyOverR / (t + 273.15));
    return energyOverR / -std::log(sum / celsius.size()) - 273.15;
}

Records Probes(const QList<double>& internal, const QList<double>& external)
{
    Records records;
    for (qsizetype i = 0; i < internal.size(); ++i)
        records.append({LoggerDouble::Word14(internal[i]), LoggerDouble::Word14(external[i])});
    return records;
}

struct Decoded
{
    ORikConfig sector;
    LoggerRecord record;
};

Decoded Decode(const ORikConfig& sector, const QByteArray& raw, bool fromStart = false, bool celsius = true)
{
    Decoded d{sector, {}};
    FillORikRecord(d.sector, "/drive/LOGGER.QRV", d.record);
    DecodeORikData(d.sector, raw, fromStart, Settings(celsius), d.record);
    return d;
}

double Stat(const LoggerRecord& r, LoggerRecord::Channel channel, LoggerRecord::StatIndex which)
{
    return r.m_stats[size_t(4 * channel + which)];
}

} // namespace

class TstORikDecode : public QObject
{
    Q_OBJECT
private slots:
    // Bit 13 is the sign of a 14-bit value; the bits above are not masked, and the bytes of a
    // word come low first.
    void sampleWords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("celsius");
        QTest::newRow("sign bit alone") << QByteArray("\x00\x20", 2) << -81.92;
        QTest::newRow("largest positive") << QByteArray("\xFF\x1F", 2) << 81.91;
        QTest::newRow("minus one hundredth") << QByteArray("\xFF\x3F", 2) << -0.01;
        QTest::newRow("erased: no reading") << QByteArray("\xFF\xFF", 2) << qQNaN();
        QTest::newRow("low byte first") << QByteArray("\x34\x12", 2) << 46.60;
        QTest::newRow("zero") << QByteArray("\x00\x00", 2) << 0.0;
    }
    void sampleWords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, celsius);
        // The same word in both probes of one record.
        QByteArray raw = LoggerDouble::ORikDataFile(LoggerDouble::ORikRecordingSector(kStart, 60, 1), {}, 1024);
        raw += bytes + bytes;
        const Decoded d = Decode(LoggerDouble::ORikRecordingSector(kStart, 60, 1), raw);
        QCOMPARE(d.record.m_values[0][0], celsius);
        QCOMPARE(d.record.m_values[1][0], celsius);
    }

    // Each probe's figures come from its own word: channel A is the internal probe, whose MKT
    // also goes into the sector; channel C the external probe.
    void bothProbes()
    {
        const QList<double> internal = {4.0, 5.5, 3.25, 6.0, 4.75};
        const QList<double> external = {-18.0, -20.5, -17.25, -19.0, -21.0};
        const ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 300, 5);
        const Decoded d = Decode(sector, LoggerDouble::ORikDataFile(sector, Probes(internal, external)));
        const LoggerRecord& r = d.record;

        QCOMPARE(r.m_values.size(), 2);
        QCOMPARE(r.m_values[0], internal);
        QCOMPARE(r.m_values[1], external);
        QCOMPARE(r.m_times.size(), 1);
        const double t0 = double(kStart.toSecsSinceEpoch());
        QCOMPARE(r.m_times[0], (QList<double>{t0, t0 + 300, t0 + 600, t0 + 900, t0 + 1200}));
        QCOMPARE(r.m_start, kStart);

        QCOMPARE(Stat(r, LoggerRecord::ChannelA, LoggerRecord::StatMax), 6.0);
        QCOMPARE(Stat(r, LoggerRecord::ChannelA, LoggerRecord::StatMin), 3.25);
        QCOMPARE(Stat(r, LoggerRecord::ChannelA, LoggerRecord::StatAvg), 4.7);
        QCOMPARE(r.m_statIndex[LoggerRecord::ChannelA][0], 3);
        QCOMPARE(r.m_statIndex[LoggerRecord::ChannelA][1], 2);
        QCOMPARE(Stat(r, LoggerRecord::ChannelC, LoggerRecord::StatMax), -17.25);
        QCOMPARE(Stat(r, LoggerRecord::ChannelC, LoggerRecord::StatMin), -21.0);
        QCOMPARE(Stat(r, LoggerRecord::ChannelC, LoggerRecord::StatAvg), -19.15);
        QCOMPARE(r.m_statIndex[LoggerRecord::ChannelC][0], 2);
        QCOMPARE(r.m_statIndex[LoggerRecord::ChannelC][1], 4);

        QCOMPARE(int(d.sector.intTemp.mkt), int(std::round(ExpectedMkt(internal) * 100.0)));
        // Reading the same file again writes the same MKT.
        const Decoded again = Decode(d.sector, LoggerDouble::ORikDataFile(sector, Probes(internal, external)));
        QCOMPARE(int(again.sector.intTemp.mkt), int(d.sector.intTemp.mkt));
    }

    // In °F the series and averages follow the unit; the extremes stay in °C.
    void fahrenheit()
    {
        const ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 2);
        const Decoded d = Decode(sector, LoggerDouble::ORikDataFile(sector, Probes({0.0, 10.0}, {-40.0, 20.0})),
                                 false, false);
        QCOMPARE(d.record.m_values[0], (QList<double>{32.0, 50.0}));
        QCOMPARE(d.record.m_values[1], (QList<double>{-40.0, 68.0}));
        QCOMPARE(Stat(d.record, LoggerRecord::ChannelA, LoggerRecord::StatMax), 10.0);
        QCOMPARE(Stat(d.record, LoggerRecord::ChannelA, LoggerRecord::StatAvg), 41.0);
        QCOMPARE(Stat(d.record, LoggerRecord::ChannelC, LoggerRecord::StatMin), -40.0);
        QCOMPARE(Stat(d.record, LoggerRecord::ChannelC, LoggerRecord::StatAvg), 14.0);
    }

    // The extremes start from the probe's readings, not from its range's ends: values on an end
    // count, and the first one reaching an extreme keeps it.
    void extremesStartFromTheReadings()
    {
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 3);
        sector.intTemp.rangeLow = 10;
        sector.intTemp.rangeHigh = 12;
        const Decoded d
            = Decode(sector, LoggerDouble::ORikDataFile(sector, Probes({10.0, 11.0, 12.0}, {5.0, 5.0, 5.0})));
        QCOMPARE(Stat(d.record, LoggerRecord::ChannelA, LoggerRecord::StatMax), 12.0);
        QCOMPARE(d.record.m_statIndex[LoggerRecord::ChannelA][0], 2);
        QCOMPARE(Stat(d.record, LoggerRecord::ChannelA, LoggerRecord::StatMin), 10.0);
        QCOMPARE(d.record.m_statIndex[LoggerRecord::ChannelA][1], 0);

        const Decoded inside
            = Decode(sector, LoggerDouble::ORikDataFile(sector, Probes({10.0, 10.0, 10.0}, {5.0, 5.0, 5.0})));
        QCOMPARE(inside.record.m_statIndex[LoggerRecord::ChannelA][0], 0);
        QCOMPARE(Stat(inside.record, LoggerRecord::ChannelA, LoggerRecord::StatMax), 10.0);
        // Equal values keep the first index.
        QCOMPARE(inside.record.m_statIndex[LoggerRecord::ChannelC][0], 0);
        QCOMPARE(inside.record.m_statIndex[LoggerRecord::ChannelC][1], 0);
    }

    // A single sample draws as a line one interval long; no sample leaves no NaN anywhere.
    void oneAndNoSample()
    {
        const ORikConfig one = LoggerDouble::ORikRecordingSector(kStart, 120, 1);
        const Decoded d = Decode(one, LoggerDouble::ORikDataFile(one, Probes({7.5}, {-2.5})));
        const double t0 = double(kStart.toSecsSinceEpoch());
        QCOMPARE(d.record.m_times[0], (QList<double>{t0, t0 + 120}));
        QCOMPARE(d.record.m_values[0], (QList<double>{7.5, 7.5}));
        QCOMPARE(d.record.m_values[1], (QList<double>{-2.5, -2.5}));

        const ORikConfig none = LoggerDouble::ORikRecordingSector(kStart, 120, 0);
        const Decoded empty = Decode(none, LoggerDouble::ORikDataFile(none, {}));
        QVERIFY(empty.record.m_values[0].isEmpty());
        QCOMPARE(int(empty.sector.intTemp.mkt), 0);
        QVERIFY(std::none_of(empty.record.m_stats.begin(), empty.record.m_stats.end(),
                             [](double v) { return std::isnan(v); }));
    }

    // Only whole records the file holds are decoded, whatever the sector's count says.
    void countBeyondTheFile()
    {
        const ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 500);
        QByteArray raw = LoggerDouble::ORikDataFile(sector, Probes({1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}), 0);
        raw.append('\x01'); // half a word of a fourth record
        const Decoded d = Decode(sector, raw);
        QCOMPARE(d.record.m_values[0], (QList<double>{1.0, 2.0, 3.0}));
        QCOMPARE(d.record.m_times[0].size(), 3);
        const Decoded sectorOnly = Decode(sector, raw.left(ORikConfig::Size));
        QVERIFY(sectorOnly.record.m_values[0].isEmpty());
    }

    // A window applied to the sector (a saved file opened with its window) starts the series at
    // the window's first record; from the start, the whole recording.
    void window()
    {
        ORikConfig full = LoggerDouble::ORikRecordingSector(kStart, 60, 6);
        const QByteArray raw = LoggerDouble::ORikDataFile(
            full, Probes({0.0, 1.0, 2.0, 3.0, 4.0, 5.0}, {10.0, 11.0, 12.0, 13.0, 14.0, 15.0}));
        ORikConfig windowed = full;
        windowed.reassessmentFlags = 1;
        windowed.reassessmentStart = 2;
        windowed.reassessmentStop = 4;
        windowed.recordCount = 3;
        windowed.firstSampleTime.Set(kStart.addSecs(120));
        const Decoded d = Decode(windowed, raw);
        QCOMPARE(d.record.m_values[0], (QList<double>{2.0, 3.0, 4.0}));
        QCOMPARE(d.record.m_values[1], (QList<double>{12.0, 13.0, 14.0}));
        QCOMPARE(d.record.m_times[0].first(), double(kStart.addSecs(120).toSecsSinceEpoch()));

        full.reassessmentFlags = 1;
        full.reassessmentStart = 2;
        full.reassessmentStop = 4;
        const Decoded whole = Decode(full, raw, true);
        QCOMPARE(whole.record.m_values[0].size(), 6);
    }

    void fillRecord()
    {
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 900, 4);
        sector.marker = 0x12;
        sector.type = 0x34;
        sector.password.SetBytes(ScrambleText("secret"));
        sector.intTemp.alarm[LevelEH] = 850;
        sector.intTemp.alarm[LevelEL] = -125;
        sector.intTemp.alarmCount[LevelH] = 7;
        sector.intTemp.alarmEnable = 0x83;
        sector.intTemp.alarmStatus = 0x02;
        sector.extTemp.alarm[LevelH] = -1800;
        sector.extTemp.alarmCount[LevelL] = 3;
        sector.extTemp.alarmEnable = 0x84;
        sector.extTemp.alarmStatus = 0x04;
        sector.intTemp.rangeLow = -20;
        sector.intTemp.rangeHigh = 60;
        sector.bookmarkCount = 2;
        sector.bookmarks[0] = 5;
        sector.bookmarks[1] = 9;
        sector.status = {0x21, 0x00, 0x40, 0x21};

        LoggerRecord r;
        FillORikRecord(sector, "/drive/A.QRV", r);
        QCOMPARE(int(sector.marker), 0xAA);
        QCOMPARE(int(sector.type), 33);
        QCOMPARE(r.m_type, quint16(DeviceTypeORik));
        QCOMPARE(r.m_marker, qint16(0xAA));
        QCOMPARE(r.m_dataPath, QString("/drive/A.QRV"));
        QCOMPARE(r.m_deviceName, QString("oRik"));
        QCOMPARE(r.m_serial, QString("OR2A000417"));
        QCOMPARE(r.m_description, QString("Test box"));
        QCOMPARE(r.m_password, QString("secret"));
        QCOMPARE(r.m_range[0], -20);
        QCOMPARE(r.m_range[1], 60);
        QCOMPARE(r.m_sampleCount, 4);
        QCOMPARE(r.m_wordsPerRecord, 1);
        QCOMPARE(r.m_interval, quint32(900));
        QCOMPARE(r.m_statusFlags, quint32(0x21400021));
        QCOMPARE(r.m_alarms[0].thresholds[LevelEH], 8.5);
        QCOMPARE(r.m_alarms[0].thresholds[LevelEL], -1.25);
        QCOMPARE(r.m_alarms[0].counters[LevelH], 7);
        QCOMPARE(r.m_alarms[0].flags, quint16(0x0283));
        QCOMPARE(r.m_alarms[1].thresholds[LevelH], -18.0);
        QCOMPARE(r.m_alarms[1].counters[LevelL], 3);
        QCOMPARE(r.m_alarms[1].flags, quint16(0x0484));
        QVERIFY(r.m_channelShown[0] && r.m_channelShown[1]);
        QCOMPARE(r.m_bookmarkCount, quint8(2));
        QCOMPARE(r.m_bookmarks[1], quint16(9));
        QCOMPARE(r.m_connected, quint8(1));
        QCOMPARE(r.m_fromFile, quint8(0));
    }

    // An erased or empty name slot or password reads empty.
    void erasedTexts()
    {
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 0);
        sector.deviceName.bytes.fill(0xFF);
        sector.description.bytes.fill(0xFF);
        sector.password.bytes.fill(0xFF);
        LoggerRecord r;
        FillORikRecord(sector, QString(), r);
        QVERIFY(r.m_deviceName.isEmpty());
        QVERIFY(r.m_description.isEmpty());
        QVERIFY(r.m_password.isEmpty());
        sector.password.bytes.fill(0);
        FillORikRecord(sector, QString(), r);
        QVERIFY(r.m_password.isEmpty());
    }

    // The internal probe's block is reassessed as a q7Lcd's: counters and extremes from the
    // internal series only.
    void reassessInternalProbe()
    {
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 4);
        sector.intTemp.alarm[LevelH] = 500;
        sector.intTemp.alarmDelay[LevelH] = 2;
        sector.intTemp.alarmTotal[LevelH] = 0;
        SetBit(sector.intTemp.alarmEnable, LevelH, true);
        AppSettings settings = Settings();
        CoRik driver(nullptr, settings);
        driver.Quorv = sector;
        driver.m_raw = LoggerDouble::ORikDataFile(sector, Probes({4.0, 6.0, 7.0, 3.0}, {60.0, 70.0, 70.0, 70.0}));
        LoggerRecord r;
        driver.FillRecord(r);
        driver.DecodeData(r, false);
        driver.Reassess(r);
        QVERIFY(TestBit(driver.Quorv.intTemp.alarmStatus, LevelH));
        QCOMPARE(int(driver.Quorv.intTemp.alarmCount[LevelH]), 1);
        QCOMPARE(int(driver.Quorv.intTemp.maxValue), 700);
        QCOMPARE(int(driver.Quorv.intTemp.minValue), 300);
        QCOMPARE(int(driver.Quorv.intTemp.avgValue), 500);
        QCOMPARE(int(driver.Quorv.extTemp.maxValue), 0);
    }

    // Recover mode counts records, the unit the decoder reads: up to the first record of erased
    // memory (a record with one probe's word written is a sample), never further than one record
    // short of the end.
    void countRecords_data()
    {
        QTest::addColumn<Records>("records");
        QTest::addColumn<qsizetype>("size"); // bytes after the sample area's start
        QTest::addColumn<int>("count");
        const auto r = [](int n) {
            Records list;
            for (int i = 0; i < n; ++i)
                list.append({quint16(100 + i), quint16(200 + i)});
            return list;
        };
        QTest::newRow("erased after three") << r(3) << qsizetype(400) << 3;
        // A probe's erased word (491.51 °C) is no reading. The logger writes the internal word
        // first: a last record whose external word is erased was cut and ends the count; one
        // whose internal word alone is erased is a whole record with a gap.
        QTest::newRow("erased external word")
            << (r(2) << std::pair<quint16, quint16>{5, 0xFFFF}) << qsizetype(400) << 2;
        QTest::newRow("erased internal word")
            << (r(2) << std::pair<quint16, quint16>{0xFFFF, 5}) << qsizetype(400) << 3;
        QTest::newRow("erased record") << (r(2) << std::pair<quint16, quint16>{0xFFFF, 0xFFFF} << r(1))
                                       << qsizetype(400) << 2;
        QTest::newRow("memory full: one short of the end") << r(10) << qsizetype(40) << 9;
        QTest::newRow("one record held") << r(1) << qsizetype(4) << 1;
        QTest::newRow("nothing recorded") << Records() << qsizetype(400) << 0;
        QTest::newRow("no sample area") << Records() << qsizetype(0) << 0;
    }
    void countRecords()
    {
        QFETCH(Records, records);
        QFETCH(qsizetype, size);
        QFETCH(int, count);
        AppSettings settings = Settings();
        CoRik driver(nullptr, settings);
        driver.Quorv = LoggerDouble::ORikRecordingSector(kStart, 60, 0);
        driver.m_raw = LoggerDouble::ORikDataFile(driver.Quorv, records, 1024 + size).left(1024 + size);
        QCOMPARE(driver.CountSamples(), count);
        QCOMPARE(int(driver.Quorv.recordCount), count);

        // The decoder then reads exactly the counted records.
        LoggerRecord r;
        driver.FillRecord(r);
        driver.DecodeData(r, false);
        QCOMPARE(r.m_values[0].size(), count == 1 ? 2 : count);
    }
};

QUORV_TEST_MAIN(TstORikDecode)
#include "tst_orikdecode.moc"
} // namespace QUORV_TEST_UNIT
