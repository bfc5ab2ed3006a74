// q7Lcd decoding from bytes alone: sample forms, the series with extremes, indexes, average and
// MKT, windows, one and no sample, short files; record filling; the alarm reassessment; counting
// recorded words and the longest-duration text.
#include "testenv.h"

#include "loggerdouble.h"

#include "app/commandfile.h"
#include "devices/drivecommon.h"
#include "devices/plausibility.h"
#include "devices/q7lcd/q7lcddecode.h"
#include "devices/reassess.h"

#include <cmath>

namespace QUORV_TEST_UNIT {

namespace {

// A QDateTime built from a date and a time alone is in local time, so its epoch seconds depend on
// the machine's zone. The tests derive expected times from kStart, not from fixed numbers.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
// In kJ/mol, as ExpectedMkt multiplies it by 1000 before dividing by the gas constant: 83144.7 /
// 8.3144 gives about 10,000 K.
constexpr double kEnergy = 83.1447;

// Sets just the two settings these tests depend on, the display unit and the activation energy;
// the rest stay as AppSettings constructs them.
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
    // Each exponential is below 1, so the logarithm of their mean is negative and the minus sign
    // makes the divisor positive. The list must not be empty: 0.0 / 0 would turn the result into
    // NaN.
    return energyOverR / -std::log(sum / celsius.size()) - 273.15;
}

// Keeps the sector beside the record because decoding writes to both: the series and statistics go
// into the record, the MKT into the sector's intTemp.mkt.
struct Decoded
{
    Q7LcdConfig sector;
    LoggerRecord record;
};

// Takes the record's fields from the sector first, then decodes the samples into the same record.
// It works on its own copy of the sector, so a caller can decode one sector several times, with
// fromStart on and off, without results of the first run leaking into the second.
Decoded Decode(const Q7LcdConfig& sector, const QByteArray& raw, bool fromStart = false, bool celsius = true)
{
    Decoded d{sector, {}};
    FillQ7LcdRecord(d.sector, "/drive/LOGGER.QRV", d.record);
    DecodeQ7LcdData(d.sector, raw, fromStart, Settings(celsius), d.record);
    return d;
}

// Encodes each temperature as a 14-bit word in hundredths of a degree, so 30.0 becomes 3000
// (0x0BB8) and -40.0 becomes 16384 - 4000 = 12384 (0x3060).
QList<quint16> Words14(const QList<double>& celsius)
{
    QList<quint16> words;
    for (double c : celsius)
        words.append(LoggerDouble::Word14(c));
    return words;
}

// Looks at the statistics alone; a NaN among the sample values would not be found here.
bool HasNaN(const LoggerRecord& record)
{
    return std::any_of(record.m_stats.begin(), record.m_stats.end(), [](double v) { return std::isnan(v); });
}

// Builds a channel with one enabled alarm level. The threshold is in hundredths of °C (3000 is
// 30.00 °C), delay is the run of consecutive samples that raises the alarm, and total is the
// number of samples beyond the level in the whole series. A delay or total of 0 switches that
// check off.
AlarmChannel ChannelWithLevel(int level, qint16 threshold, quint16 delay, quint16 total)
{
    AlarmChannel channel = LayoutFrom<AlarmChannel>(QByteArray());
    channel.alarm[level] = threshold;
    channel.alarmDelay[level] = delay;
    channel.alarmTotal[level] = total;
    SetBit(channel.alarmEnable, level, true);
    return channel;
}

} // namespace

// Qt Test runs each private slot as a test and, before it, the slot of the same name ending in
// _data for its rows. The two names must change together, or QFETCH finds no columns.
class TstQ7LcdDecode : public QObject
{
    Q_OBJECT
private slots:
    // Three ways to read a stored word: 14-bit with sign, 16-bit with sign for models whose name
    // ends in C, and the raw word without sign or scaling.
    void sampleForms_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<quint16>("word");
        QTest::addColumn<double>("value");
        QTest::newRow("14-bit 30.00") << "q7Lcd" << false << quint16(0x0BB8) << 30.0;
        QTest::newRow("14-bit 80.00") << "q7LcdSu" << false << quint16(0x1F40) << 80.0;
        // 0x3060 is 12384; less 16384 that is -4000 hundredths.
        QTest::newRow("14-bit -40.00") << "Pelora" << false << quint16(0x3060) << -40.0;
        QTest::newRow("14-bit -0.01") << "q7Lcd" << false << quint16(0x3FFF) << -0.01;
        // 0x4001 is 16385 and stays so: the bits above the fourteenth are not masked off, which
        // would have given 0.01.
        QTest::newRow("14-bit upper bits kept") << "q7Lcd" << false << quint16(0x4001) << 163.85;
        // 0xD8F0 is 55536; less 65536 that is -10000 hundredths, a value 14 bits could not hold.
        QTest::newRow("C model -100.00") << "q7LcdC" << false << quint16(0xD8F0) << -100.0;
        QTest::newRow("PeloraC model") << "PeloraC" << false << quint16(0xFC18) << -10.0;
        // The C counts just at the end of the name; here the same word as for -40.00 above must
        // not be read as 16-bit, which would give 123.84.
        QTest::newRow("C in the middle is 14-bit") << "q7LcdCx" << false << quint16(0x3060) << -40.0;
        QTest::newRow("raw word") << "q7Lcd" << true << quint16(0xD8F0) << 55536.0;
        // With the raw bit set the model no longer matters: 0x0BB8 stays 3000 and does not become
        // 30.00.
        QTest::newRow("raw beats C model") << "q7LcdC" << true << quint16(0x0BB8) << 3000.0;
    }
    void sampleForms()
    {
        QFETCH(QString, model);
        QFETCH(bool, raw);
        QFETCH(quint16, word);
        QFETCH(double, value);
        Q7LcdConfig sector = LoggerDouble::RecordingSector(model, kStart, 60, 1);
        // Bit 6 of the alarm status marks a recording of raw words. It is written for both cases,
        // so the row decides and not the sector's initial state.
        SetBit(sector.intTemp.alarmStatus, 6, raw);
        // The conversion is checked on its own first, then through a whole one-sample file, so a
        // failure shows whether the form or the decoding around it is at fault.
        QCOMPARE(SampleCelsius(word, SampleFormOf(model, sector)), value);

        const Decoded d = Decode(sector, LoggerDouble::DataFile(sector, {word}));
        QCOMPARE(d.record.m_values.first().first(), value);
    }

    void seriesWithExtremesAverageAndMkt()
    {
        // The maximum 30.0 stands at indexes 3 and 5 and the minimum -5.25 at 2 and 4, so the
        // index checks can tell a first occurrence from a later one. The values add up to 107.
        const QList<double> celsius{20.0, 25.5, -5.25, 30.0, -5.25, 30.0, 12.0};
        const Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 300, quint16(celsius.size()));
        const Decoded d = Decode(sector, LoggerDouble::DataFile(sector, Words14(celsius)));

        QCOMPARE(d.record.m_start, kStart);
        QCOMPARE(d.record.m_values.size(), 1);
        QCOMPARE(d.record.m_values.first(), celsius);
        const double t0 = double(kStart.toSecsSinceEpoch());
        QCOMPARE(d.record.m_times.first().first(), t0);
        // Seven samples span six intervals: the last lies 6 x 300 = 1800 s after the first.
        QCOMPARE(d.record.m_times.first().last(), t0 + 6 * 300.0);
        // The first occurrence of an extreme wins.
        QCOMPARE(d.record.m_stats[LoggerRecord::StatMax], 30.0);
        QCOMPARE(d.record.m_statIndex[LoggerRecord::ChannelA][0], 3);
        QCOMPARE(d.record.m_stats[LoggerRecord::StatMin], -5.25);
        QCOMPARE(d.record.m_statIndex[LoggerRecord::ChannelA][1], 2);
        QVERIFY(qAbs(d.record.m_stats[LoggerRecord::StatAvg] - 107.0 / 7.0) < 1e-9);
        // Hundredths, to the nearest; the accumulator's single-precision 273.15 may shift the last digit.
        const int expected = int(std::round(ExpectedMkt(celsius) * 100.0));
        // The field holds a 16-bit word in hundredths of °C; the cast to qint16 gives it its sign
        // back.
        const int mkt = qint16(d.sector.intTemp.mkt);
        QVERIFY2(qAbs(mkt - expected) <= 1, qPrintable(QString("%1 vs %2").arg(mkt).arg(expected)));
    }

    // With Fahrenheit chosen, the series and the average are in the display unit while both
    // extremes stay in °C, so code that reads m_stats must not treat its entries as sharing one
    // unit.
    void fahrenheitKeepsExtremesInCelsius()
    {
        const QList<double> celsius{-40.0, 0.0, 30.0};
        const Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
        const Decoded d = Decode(sector, LoggerDouble::DataFile(sector, Words14(celsius)), false, false);
        QCOMPARE(d.record.m_values.first(), (QList<double>{-40.0, 32.0, 86.0}));
        QCOMPARE(d.record.m_stats[LoggerRecord::StatMax], 30.0);
        QCOMPARE(d.record.m_stats[LoggerRecord::StatMin], -40.0);
        // The average of the displayed values: (-40 + 32 + 86) / 3 = 26 °F. In °C it would be -10
        // / 3.
        QCOMPARE(d.record.m_stats[LoggerRecord::StatAvg], 78.0 / 3.0);
        // The MKT stays in °C whatever the display unit.
        QCOMPARE(int(qint16(d.sector.intTemp.mkt)) / 100, int(ExpectedMkt(celsius)));
    }

    // The extremes start from the readings, not from the measuring range: values that never pass
    // an end still give both extremes, each at the first sample holding it.
    void extremesStartFromTheReadings_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("maxAt");
        QTest::addColumn<double>("min");
        QTest::addColumn<int>("minAt");
        // Had the maximum started from the low end of the range, neither reading would exceed it
        // and the range's end would be reported instead of -45.00.
        QTest::newRow("all below the range") << "q7Lcd" << Words14({-45.0, -50.0}) << -45.0 << 0 << -50.0 << 1;
        QTest::newRow("all above the range") << "q7Lcd" << Words14({81.5, 80.5}) << 81.5 << 0 << 80.5 << 1;
        // Needs 16-bit words, since 14 bits reach down to -81.92 °C and no further. The minimum
        // comes first here, so both index orders are covered.
        QTest::newRow("C model, deep cold")
            << "q7LcdC" << QList<quint16>{LoggerDouble::Word16(-99.99), LoggerDouble::Word16(-20.0)} << -20.0 << 1
            << -99.99 << 0;
    }
    void extremesStartFromTheReadings()
    {
        QFETCH(QString, model);
        QFETCH(QList<quint16>, words);
        Q7LcdConfig sector = LoggerDouble::RecordingSector(model, kStart, 60, quint16(words.size()));
        // Puts the range's low end at -100 °C, so that -99.99 lies just inside it.
        if (model.endsWith("LcdC"))
            sector.intTemp.rangeLow = -100;
        const Decoded d = Decode(sector, LoggerDouble::DataFile(sector, words));
        // QTEST compares with the column of that name in the current row, which is why the four
        // expected values are not fetched above.
        QTEST(d.record.m_stats[LoggerRecord::StatMax], "max");
        QTEST(d.record.m_statIndex[LoggerRecord::ChannelA][0], "maxAt");
        QTEST(d.record.m_stats[LoggerRecord::StatMin], "min");
        QTEST(d.record.m_statIndex[LoggerRecord::ChannelA][1], "minAt");
    }

    void windowStartsAtItsFirstSample()
    {
        QList<double> celsius;
        // Each value equals its index in the file, so a decoded value tells which word it was read
        // from.
        for (int i = 0; i < 30; ++i)
            celsius.append(i);
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 30);
        // Built before the sector is changed, so the file holds all 30 words and its own head
        // still counts 30. The decoder goes by the sector it is handed, not by the head inside the
        // bytes.
        const QByteArray raw = LoggerDouble::DataFile(sector, Words14(celsius));
        // As a saved file with the window applied leaves it: ten samples, the start moved.
        sector.reassessmentFlags = 1;
        // Both ends belong to the window: 10 to 19 are ten samples, and the start moves by 10 x 60
        // = 600 s.
        sector.reassessmentStart = 10;
        sector.reassessmentStop = 19;
        sector.recordCount = 10;
        sector.firstSampleTime.Set(kStart.addSecs(600));

        const Decoded window = Decode(sector, raw);
        QCOMPARE(window.record.m_values.first(), celsius.mid(10, 10));
        QCOMPARE(window.record.m_times.first().first(), double(kStart.addSecs(600).toSecsSinceEpoch()));
        // Indexes count from the start of the window: the maximum 19 is the tenth decoded value,
        // index 9, though it is word 19 of the file.
        QCOMPARE(window.record.m_statIndex[LoggerRecord::ChannelA][0], 9);

        // fromStart skips the window's offset but not the sector's count: it reads ten samples,
        // beginning at word 0.
        const Decoded fromStart = Decode(sector, raw, true);
        QCOMPARE(fromStart.record.m_values.first(), celsius.mid(0, 10));
    }

    // A single sample is entered twice, one interval apart, because a line needs two points. The
    // length of the series is therefore 2 where the sector counts 1, and must not be taken as the
    // number of samples.
    void oneSampleDrawsAsALine()
    {
        const Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 1);
        const Decoded d = Decode(sector, LoggerDouble::DataFile(sector, Words14({-12.34})));
        QCOMPARE(d.record.m_values.first(), (QList<double>{-12.34, -12.34}));
        const double t0 = double(kStart.toSecsSinceEpoch());
        QCOMPARE(d.record.m_times.first(), (QList<double>{t0, t0 + 60}));
        QCOMPARE(d.record.m_stats[LoggerRecord::StatAvg], -12.34);
        QCOMPARE(qint16(d.sector.intTemp.mkt), qint16(-1234)); // -12.33999... to the nearest hundredth, not cut to -12.33
        QVERIFY(!HasNaN(d.record));
    }

    // Without samples the channel still has its value and time lists, both empty, so taking the
    // first list stays valid. The average is 0.0, not the result of 0 / 0, and an index of -1
    // stands for no extreme.
    void noSampleGivesEmptySeriesAndNoNaN()
    {
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 0);
        // A leftover from an earlier calculation, which decoding has to overwrite with 0 even when
        // there is nothing to average.
        sector.intTemp.mkt = 1234;
        const Decoded d = Decode(sector, LoggerDouble::DataFile(sector, {}));
        QCOMPARE(d.record.m_values.size(), 1);
        QVERIFY(d.record.m_values.first().isEmpty());
        QCOMPARE(d.record.m_times.size(), 1);
        QVERIFY(d.record.m_times.first().isEmpty());
        QCOMPARE(d.record.m_stats[LoggerRecord::StatAvg], 0.0);
        QCOMPARE(qint16(d.sector.intTemp.mkt), qint16(0));
        QCOMPARE(d.record.m_statIndex[LoggerRecord::ChannelA][0], -1);
        QVERIFY(!HasNaN(d.record));
    }

    // A sector that claims more samples than the file holds: only whole words are read.
    void shortFilesAreReadOnlyAsFarAsTheyGo_data()
    {
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<int>("decoded");
        // 21 bytes after the 512-byte sector are ten words and one odd byte, which is dropped.
        QTest::newRow("ten words and a half") << 512 + 21 << 10;
        QTest::newRow("sector only") << 512 << 0;
        QTest::newRow("shorter than the sector") << 100 << 0;
        QTest::newRow("empty") << 0 << 0;
    }
    void shortFilesAreReadOnlyAsFarAsTheyGo()
    {
        QFETCH(int, fileSize);
        // The sector claims 60,000 samples, far more than any row's file holds, so the file's size
        // has to set the limit.
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 60000);
        sector.reassessmentFlags = 1;
        sector.reassessmentStart = 5; // a window past what the file holds reads nothing more
        const QByteArray raw = LoggerDouble::DataFile(sector, Words14(QList<double>(20, 21.0)), 0).left(fileSize);
        const Decoded fromStart = Decode(sector, raw, true);
        QTEST(int(fromStart.record.m_values.first().size()), "decoded");
        const Decoded window = Decode(sector, raw);
        // The window begins five words in, so at most five of ten words remain; qMax keeps the
        // bound at 0 for files that hold none.
        QVERIFY(window.record.m_values.first().size() <= qMax(0, fromStart.record.m_values.first().size() - 5));
        QVERIFY(!HasNaN(window.record));
    }

    // A reload refills the record; a copy that someone took before keeps its series.
    void decodingAgainLeavesCopiesAlone()
    {
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
        Decoded d = Decode(sector, LoggerDouble::DataFile(sector, Words14({1.0, 2.0, 3.0})));
        // QList shares its data between copies until one of them is changed, so a decoder that
        // filled the lists without detaching them would alter this copy too.
        const LoggerRecord copy = d.record;
        DecodeQ7LcdData(d.sector, LoggerDouble::DataFile(sector, Words14({7.0, 8.0, 9.0})), false, Settings(),
                        d.record);
        QCOMPARE(d.record.m_values.first(), (QList<double>{7.0, 8.0, 9.0}));
        QCOMPARE(copy.m_values.first(), (QList<double>{1.0, 2.0, 3.0}));

        // 516 bytes are the sector and two words, although the sector counts three. The third
        // value and time of the previous decoding must not stay behind.
        DecodeQ7LcdData(d.sector, LoggerDouble::DataFile(sector, Words14({4.0, 5.0})).left(516), false, Settings(),
                        d.record);
        QCOMPARE(d.record.m_values.first(), (QList<double>{4.0, 5.0}));
        QCOMPARE(d.record.m_times.first().size(), 2);
    }

    // Goes through the fields copied from sector to record, with values chosen so that a swapped,
    // unscaled or forgotten one shows.
    void fillRecordTakesTheSector()
    {
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7LcdSu", kStart, 120, 42);
        // Cleared because filling the record also writes to the sector: it must put back the
        // marker 0xAA and the type 17.
        sector.marker = 0;
        sector.type = 0;
        sector.version = 0x0403;
        // The four bytes form one number with the lowest first: 21 20 00 21 becomes 0x21002021.
        sector.status = {0x21, 0x20, 0x00, 0x21};
        sector.description.SetText("Cold room");
        // The sector keeps the password scrambled, while the record receives the plain text.
        sector.password.SetBytes(ScrambleText("abc"));
        sector.intTemp.rangeLow = -100;
        sector.intTemp.rangeHigh = 80;
        sector.intTemp.alarm = {S16LE{}, S16LE{}, S16LE{}, S16LE{}};
        const qint16 levels[4] = {3250, 3000, -1000, -2575};
        for (int k = 0; k < 4; ++k) {
            sector.intTemp.alarm[k] = levels[k];
            sector.intTemp.alarmCount[k] = qint16(k + 1);
        }
        // Enable and status bytes end up in one word of the record, the status in the upper half:
        // 0x42 and 0x8F give 0x428F.
        sector.intTemp.alarmEnable = 0x8F;
        sector.intTemp.alarmStatus = 0x42;
        sector.bookmarkCount = 2;
        sector.bookmarks[0] = 7;
        sector.bookmarks[1] = 40;

        LoggerRecord record;
        // Set to 1 beforehand so the checks below prove that filling resets both, as needed when a
        // record is used again.
        record.m_locked = 1;
        record.m_fromFile = 1;
        FillQ7LcdRecord(sector, "/drive/LOGGER.QRV", record);
        QCOMPARE(sector.marker, quint8(0xAA));
        QCOMPARE(sector.type, quint8(17));
        QCOMPARE(record.m_marker, qint16(0xAA));
        QCOMPARE(record.m_type, quint16(17));
        QCOMPARE(record.m_dataPath, QString("/drive/LOGGER.QRV"));
        QCOMPARE(record.m_deviceName, QString("q7LcdSu"));
        QCOMPARE(record.m_serial, QString("LS9A123456"));
        QCOMPARE(record.m_description, QString("Cold room"));
        QCOMPARE(record.m_password, QString("abc"));
        QCOMPARE(record.m_statusFlags, quint32(0x21002021));
        QCOMPARE(record.m_range[0], -100);
        QCOMPARE(record.m_range[1], 80);
        const ChannelAlarms& alarms = record.m_alarms[LoggerRecord::ChannelA];
        QCOMPARE(alarms.rangeLow, qint16(-100));
        QCOMPARE(alarms.flags, quint16(0x428F));
        // Thresholds change from hundredths to degrees on the way, -2575 to -25.75; the range
        // limits are whole degrees in both places.
        QCOMPARE(alarms.thresholds, (std::array<double, 4>{32.5, 30.0, -10.0, -25.75}));
        QCOMPARE(alarms.counters, (std::array<qint32, 4>{1, 2, 3, 4}));
        QCOMPARE(record.m_sampleCount, 42);
        QCOMPARE(record.m_wordsPerRecord, 1);
        QCOMPARE(record.m_firmwareVersion, quint16(0x0403));
        QCOMPARE(record.m_bookmarkCount, quint8(2));
        QCOMPARE(record.m_bookmarks[1], quint16(40));
        QCOMPARE(record.m_interval, quint32(120));
        QCOMPARE(record.m_connected, quint8(1));
        QCOMPARE(record.m_locked, quint8(0));
        QCOMPARE(record.m_fromFile, quint8(0));
        QVERIFY(record.m_channelShown[0]);
        QVERIFY(!record.m_channelShown[1]);
        QCOMPARE(record.m_statIndex[LoggerRecord::ChannelA][0], -1);
        QCOMPARE(record.m_statIndex[LoggerRecord::ChannelC][1], -1);

        // A first byte of 0xFF means that no password is stored. The same record is filled again,
        // so the earlier "abc" has to disappear.
        sector.password.bytes[0] = 0xFF;
        FillQ7LcdRecord(sector, "/drive/LOGGER.QRV", record);
        QVERIFY(record.m_password.isEmpty());
    }

    // One level at a time; thresholds in hundredths, values in °C.
    void reassessAlarms_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<int>("count");
        QTest::newRow("consecutive 3") << int(LevelEH) << 3000 << 3 << 0 << QList<double>{31, 31, 31, 29} << true << 1;
        // The 29 splits the readings into two runs of two, and the run starts again from zero
        // after it, so neither reaches three.
        QTest::newRow("consecutive run broken") << int(LevelEH) << 3000 << 3 << 0 << QList<double>{31, 31, 29, 31, 31}
                                                << false << 0;
        // The total does not need neighbouring samples: the two readings of 31 count across the
        // 29.
        QTest::newRow("cumulative 2") << int(LevelEH) << 3000 << 0 << 2 << QList<double>{31, 29, 31} << true << 1;
        // The run of two is complete at the second sample and the total of three at the fourth,
        // which makes two events on one level.
        QTest::newRow("both, each counts once") << int(LevelH) << 3000 << 2 << 3 << QList<double>{31, 31, 29, 31}
                                                << true << 2;
        // The comparison is strict: a reading of exactly 30.00 does not raise a level of 30.00.
        QTest::newRow("at the level is not beyond") << int(LevelH) << 3000 << 1 << 0 << QList<double>{30, 30} << false
                                                    << 0;
        // With a delay of 1, each separate dip below 20.00 is an event: 19 is one, and 19.99 after
        // the return to 21 is another.
        QTest::newRow("low level") << int(LevelL) << 2000 << 1 << 0 << QList<double>{19, 21, 19.99} << true << 2;
        QTest::newRow("extra low, negative") << int(LevelEL) << -2000 << 0 << 1 << QList<double>{-20.01, -19} << true
                                             << 1;
        // With delay and total both 0 no alarm is raised, however far the readings lie beyond the
        // level.
        QTest::newRow("no delay at all") << int(LevelEH) << 3000 << 0 << 0 << QList<double>{40, 40} << false << 0;
        // Unsigned, as stored: a long delay is not reached by three samples.
        QTest::newRow("delay above 32767") << int(LevelEH) << 3000 << 40000 << 0 << QList<double>{31, 31, 31} << false
                                           << 0;
        // Taken as a signed 16-bit number, 50000 would be -15536, which two samples would already
        // exceed.
        QTest::newRow("total above 32767") << int(LevelEH) << 3000 << 0 << 50000 << QList<double>{31, 31} << false << 0;
    }
    void reassessAlarms()
    {
        QFETCH(int, level);
        QFETCH(int, threshold);
        QFETCH(int, delay);
        QFETCH(int, total);
        QFETCH(QList<double>, values);
        QFETCH(bool, reached);
        QFETCH(int, count);
        AlarmChannel channel = ChannelWithLevel(level, qint16(threshold), quint16(delay), quint16(total));
        channel.alarmStatus = 0xF0 | quint8(1 << ((level + 1) % 4)); // stale status of another level goes
        channel.alarmCount[(level + 1) % 4] = 9;
        ReassessChannel(channel, values, true);
        QCOMPARE(TestBit(channel.alarmStatus, level), reached);
        QCOMPARE(channel.alarmStatus & 0x0F & ~(1 << level), 0);
        // Only the lower four bits belong to the levels. The upper ones must survive a
        // reassessment; bit 6 among them tells the decoder that the words are raw, so losing it
        // would change how the samples are read.
        QCOMPARE(channel.alarmStatus & 0xF0, 0xF0);
        QCOMPARE(int(qint16(channel.alarmCount[level])), count);
        QCOMPARE(int(qint16(channel.alarmCount[(level + 1) % 4])), 0);
    }

    void reassessStatistics()
    {
        AlarmChannel channel = ChannelWithLevel(LevelEH, 3000, 1, 0);
        // °F on screen: 87.8 °F is 31 °C, 32 °F is 0, -4 °F is -20.
        ReassessChannel(channel, {87.8, 32.0, -4.0, 50.0}, false);
        QCOMPARE(qint16(channel.maxValue), qint16(3100));
        QCOMPARE(qint16(channel.minValue), qint16(-2000));
        // In hundredths of °C: 2100 / 4 = 525, that is 5.25 °C.
        QCOMPARE(qint16(channel.avgValue), qint16((3100 + 0 - 2000 + 1000) / 4));
        QCOMPARE(qint16(channel.lastValue), qint16(1000));
        QVERIFY(TestBit(channel.alarmStatus, LevelEH));
        QCOMPARE(qint16(channel.alarmCount[LevelEH]), qint16(1));

        ReassessChannel(channel, {}, true);
        // With no values, the minimum lies above the maximum (100.00 against -100.00). Nothing of
        // the previous reassessment may remain, neither its statistics nor its alarm bit and
        // count.
        QCOMPARE(qint16(channel.minValue), qint16(10000));
        QCOMPARE(qint16(channel.avgValue), qint16(-10000));
        QCOMPARE(qint16(channel.maxValue), qint16(-10000));
        QCOMPARE(channel.alarmStatus & 0x0F, 0);
        QCOMPARE(qint16(channel.alarmCount[LevelEH]), qint16(0));
    }

    // A value at the range's low end is no minimum where the family says so, and still goes
    // beyond a low level: the levels are checked against every value.
    void reassessBelowRangeLow()
    {
        AlarmChannel channel = ChannelWithLevel(LevelEL, -3000, 1, 0);
        // The range's low end is in whole degrees, while the threshold of -3000 is in hundredths.
        channel.rangeLow = -40;
        // The -40.0 equals the low end and is left out of the minimum, which becomes 20.00, yet it
        // lies below -30.00 and raises the extra low level once.
        ReassessChannel(channel, {20.0, -40.0, 21.0}, true, ReassessStart{20000, -20000, true});
        QCOMPARE(qint16(channel.minValue), qint16(2000));
        QVERIFY(TestBit(channel.alarmStatus, LevelEL));
        QCOMPARE(qint16(channel.alarmCount[LevelEL]), qint16(1));
    }

    void countRecordedWords_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("count");
        const QByteArray sector(512, '\0');
        // 65,008 bytes are 32,504 words, but the expected count is 32,502, two fewer; a changed
        // loop end shows up here.
        QTest::newRow("full memory") << sector + QByteArray(65008, '\x01') << 32502;
        QTest::newRow("erased after ten") << sector + QByteArray(20, '\x01') + QByteArray(100, '\xFF') << 10;
        QTest::newRow("erased at once") << sector + QByteArray(100, '\xFF') << 0;
        // The first word has 0xFF in one of its two bytes and still counts as recorded; the
        // second, with both bytes 0xFF, ends the count. The length 4 is given explicitly to fix
        // how many bytes are taken.
        QTest::newRow("0xFF low byte only") << sector + QByteArray("\x01\xFF\xFF\xFF", 4) + QByteArray(8, '\xFF') << 1;
        QTest::newRow("sector only") << sector << 0;
        QTest::newRow("one word, always looked at") << sector + QByteArray(2, '\x01') << 1;
        QTest::newRow("odd byte at the end") << sector + QByteArray(3, '\x01') << 1;
        // A file shorter than the 512-byte sector must give 0, not a negative or wrapped word
        // count.
        QTest::newRow("shorter than the sector") << QByteArray(100, '\x01') << 0;
    }
    void countRecordedWords()
    {
        QFETCH(QByteArray, raw);
        // Each row passes the same default sector, so the differences in the count come from the
        // bytes alone.
        QTEST(int(RecoverCount(Q7LcdConfig{}, raw).counted), "count");
    }

    void durationMaxText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // 20216 x 60 = 1,212,960 s, which is 14 days of 86,400 s and 3,360 s more, or 56 minutes.
        QTest::newRow("20216 samples at 60 s") << qint64(20216) * 60 << "(=014d 00h56m00s max.)";
        QTest::newRow("under a day") << qint64(3725) << "(=000d 01h02m05s max.)";
        QTest::newRow("999 days") << qint64(999) * 86400 + 59 << "(=999d 00h00m59s max.)";
    }
    void durationMaxText()
    {
        QFETCH(qint64, seconds);
        QTEST(DurationMaxText(seconds), "text");
    }
};

// A class with Q_OBJECT in a .cpp file needs its generated .moc included in that file after the
// class; without it the meta-object is missing and the test does not link.
QUORV_TEST_MAIN(TstQ7LcdDecode)
#include "tst_q7lcddecode.moc"
} // namespace QUORV_TEST_UNIT
