// q7LcdMu decoding from bytes alone: the word forms of every model, temperature with humidity
// or light, loop mode, trips marked in the samples and their selection, the alarm
// reassessment, record filling, the last-sample time and the battery level.
#include "testenv.h"

#include "loggerdouble.h"

#include "app/commandfile.h"
#include "devices/q7lcdmu/q7lcdmudecode.h"

#include <cmath>
#include <vector>

namespace QUORV_TEST_UNIT {

namespace {

using namespace Q7LcdMuBit;

// Recordings in these tests start at this moment, so expected times are written as this value plus
// a number of intervals. It is local time, and both the sector and the expectations go through the
// same QDateTime.
const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
constexpr double kEnergy = 83.1447;
constexpr quint8 kIntTemp = 0x01;
// This byte alone gives two words a moment, temperature and humidity, even though the internal
// temperature bit 0x01 is clear, as long as the sensor is an internal one.
constexpr quint8 kTempHum = 0x04;
// This is 0x08, the light bit, together with 0x01, the internal temperature bit. The light bit
// without a temperature channel gives no words at all, so the two are set together.
constexpr quint8 kTempLight = 0x09;

AppSettings Settings(bool celsius = true)
{
    AppSettings settings;
    settings.modeCelsius = celsius;
    settings.mktActivationEvergy = kEnergy;
    return settings;
}

// Holds what one decoding leaves behind. The sector belongs to the result because decoding writes
// into it as well: figures, alarm counts and the start time of a wrapped ring.
struct Decoded
{
    Q7LcdMuConfig sector;
    LoggerRecord record;
    Q7LcdMuRecording recording;
};

// Takes the sector by const reference and decodes a copy, so a test can use its own sector again,
// as window() does, and still compare it with what came out.
Decoded Decode(const Q7LcdMuConfig& sector, const QByteArray& raw, bool celsius = true, bool fromStart = false)
{
    Decoded d{sector, {}, {}};
    // The record is filled from the sector before the samples are decoded into it. Both calls
    // share one sector, one record and one recording, which must stay together for a later trip
    // selection.
    FillQ7LcdMuRecord(d.sector, "/drive/LOGGER.QRV", d.record);
    DecodeQ7LcdMuData(d.sector, raw, fromStart, Settings(celsius), d.record, d.recording);
    return d;
}

// The last argument counts sampling moments, not words: a temperature and humidity recording of 3
// records needs 6 words in the list. The interval is fixed at 60 seconds, which the expected times
// rely on.
Decoded DecodeWords(const QString& model, quint8 channels, const QList<quint16>& words, int records)
{
    const Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, quint16(records));
    return Decode(sector, LoggerDouble::DataFileMu(sector, words));
}

// Encodes each value in the 14-bit form of hundredths of a degree, where a negative value is taken
// from 0x4000: -40.00 becomes 16384 - 4000 = 0x3060.
QList<quint16> Words14(const QList<double>& celsius)
{
    QList<quint16> words;
    for (double c : celsius)
        words.append(LoggerDouble::Word14(c));
    return words;
}

// The record keeps its times as doubles in seconds since the epoch, so expectations are converted
// the same way before the lists are compared.
double Epoch(const QDateTime& time)
{
    return double(time.toSecsSinceEpoch());
}

} // namespace

// Checks the decoder from the bytes of a data file to the finished record, without a device.
// LoggerDouble builds a sector and the matching file, the helpers above decode them, and the tests
// look at the record, the changed sector and the trips. Qt Test runs a slot once for each row of
// its _data slot, so rows share no state and every test builds its own sector. Expected values are
// mostly written as literal numbers, which keeps them independent of the conversion under test.
class TstQ7LcdMuDecode : public QObject
{
    Q_OBJECT
private slots:
    void wordForms_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("version");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<quint16>("word");
        QTest::addColumn<double>("value");
        // On this model the sign changes at 0x1C00, not at bit 13: 7168 - 16384 = -9216, or
        // -92.16, while the word just below it stays positive as 71.67.
        QTest::newRow("q7LcdMu 0x1C00 is negative") << "q7LcdMu" << quint16(0x0508) << false << quint16(0x1C00) << -92.16;
        QTest::newRow("q7LcdMu 0x1BFF") << "q7LcdMu" << quint16(0x0508) << false << quint16(0x1BFF) << 71.67;
        QTest::newRow("q7LcdMu -40.00") << "q7LcdMu" << quint16(0x0508) << false << quint16(0x3060) << -40.0;
        // The limit lies lower for this model: 0x1508 is 5384, and 5384 - 16384 = -11000 gives
        // -110.00. The next two rows show 0x1507 staying positive, so the limit is tested on both
        // sides.
        QTest::newRow("EC from 0x1508") << "q7LcdMuEC" << quint16(0x0508) << false << quint16(0x1508) << -110.0;
        QTest::newRow("EC below 0x1508") << "q7LcdMuEC" << quint16(0x0508) << false << quint16(0x1507) << 53.83;
        QTest::newRow("EL keeps 0x1507 positive") << "q7LcdMuEL" << quint16(0x0508) << false << quint16(0x1507) << 53.83;
        // The full 16 bits carry the sign here: 0xFF38 is 65336, and 65336 - 65536 = -200 gives
        // -2.00. The last row reads the same word with the raw flag set and gets 65336 back.
        QTest::newRow("C probe, signed 16-bit") << "q7LcdMuC" << quint16(0x0508) << false << quint16(0xFF38) << -2.0;
        QTest::newRow("Pelora-D probe") << "Pelora-D" << quint16(0x0508) << false << quint16(0xB1E0) << -200.0;
        // Taken as negative in 15 bits the word would be 16385 - 32768 = -16383, or -163.83. That
        // is too cold to be believed, so it reads as 163.85; 0x7060 in the next row gives a
        // believable -40.00.
        QTest::newRow("E 15-bit, implausible cold")
            << "q7LcdMuE" << quint16(0x0120) << false << quint16(0x4001) << 163.85;
        QTest::newRow("E 15-bit, cold") << "q7LcdMuE" << quint16(0x0120) << false << quint16(0x7060) << -40.0;
        QTest::newRow("raw word unscaled") << "q7LcdMuC" << quint16(0x0508) << true << quint16(0xFF38) << 65336.0;
    }
    void wordForms()
    {
        QFETCH(QString, model);
        QFETCH(quint16, version);
        QFETCH(bool, raw);
        QFETCH(quint16, word);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, kIntTemp, kStart, 60, 1);
        sector.version = version;
        // Raw mode is a flag in the temperature channel's alarm status, not an argument of the
        // decoder, so it has to be in the sector before decoding.
        SetBit(sector.intTemp.alarmStatus, RawData, raw);
        const QByteArray file = LoggerDouble::DataFileMu(sector, {word});
        // Versions below the long-head limit have a file of one fixed size, so the file built for
        // them is checked first; a wrong length would make the decoded value meaningless.
        if (version < Q7LcdMuConfig::LongHeadVersion)
            QCOMPARE(file.size(), LoggerDouble::DataFileSize);
        const Decoded d = Decode(sector, file);
        QTEST(d.record.m_values.first().first(), "value");
    }

    // Old "E" and "T1" loggers: between -41 and -32 °C the word reads as cold unless the value
    // before it was above 0.25 °C, then as above 100 °C.
    void guessedForm()
    {
        // 0x3300 is 13056, which reads as -33.28 or as 130.56. It is cold as the first word, hot
        // after 26.0, and cold again after -0.01. The words 0x3FFF and 0x3BE0 lie outside the
        // doubtful band and read as -0.01 and -10.56 whatever came before.
        const QList<quint16> words{0x3300, 2600, 0x3300, 0x3FFF, 0x3300, 0x3BE0};
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuE", kIntTemp, kStart, 60, 6);
        sector.version = 0x0110; // before 2.88 (and recording from byte 512)
        const Decoded d = Decode(sector, LoggerDouble::DataFileMu(sector, words));
        QCOMPARE(d.record.m_values.first(), (QList<double>{-33.28, 26.0, 130.56, -0.01, -33.28, -10.56}));
        // A BrekT logger with samples above bit 14 has the 15-bit form.
        const Decoded brek = DecodeWords("brek T1", kIntTemp, {0x4001, 0x0100}, 2);
        // 0x4001 has bit 14 set, which the 14-bit form cannot hold, so this one sample settles the
        // form for the recording.
        QCOMPARE(brek.record.m_values.first().first(), 163.85);
        // An unwritten word is a gap, not a sample above bit 14: the cold samples stay cold.
        const Decoded gap = DecodeWords("brek T1", kIntTemp, Words14({-5.0, -4.0}) << 0xFFFF << Words14({-3.0}), 4);
        const QList<double> values = gap.record.m_values.first();
        // Had 0xFFFF, which also has bit 14 set, switched the form to 15 bits, the word for -5.0
        // (16384 - 500 = 15884) would have come out as 158.84.
        QCOMPARE(values.mid(0, 2), (QList<double>{-5.0, -4.0}));
        QVERIFY(std::isnan(values[2]));
        QCOMPARE(values[3], -3.0);
        // The maximum confirms two things at once: the gap takes no part in the figures, and no
        // cold sample was turned into a hot one.
        QCOMPARE(gap.record.m_stats[LoggerRecord::StatMax], -3.0);
    }

    void temperatureAndHumidity()
    {
        // Temperature and humidity words alternate, temperature first. 10001 and 10000 stand on
        // the two sides of the 100.00 % limit, which itself is still a reading.
        const QList<quint16> words{LoggerDouble::Word14(21.5), LoggerDouble::HumidityWord(45.0),
                                   LoggerDouble::Word14(-3.25), 10001,
                                   LoggerDouble::Word14(22.0), 10000};
        const Decoded d = DecodeWords("q7LcdMuH", kTempHum, words, 3);
        QCOMPARE(d.record.m_wordsPerRecord, 2);
        QCOMPARE(d.record.m_channelKinds, (QList<qint32>{4, 5}));
        QCOMPARE(d.record.m_values.size(), 2);
        QCOMPARE(d.record.m_values[0], (QList<double>{21.5, -3.25, 22.0}));
        // Above 100 % is no reading, left out of the figures.
        QCOMPARE(d.record.m_values[1].size(), 3);
        QCOMPARE(d.record.m_values[1][0], 45.0);
        QVERIFY(std::isnan(d.record.m_values[1][1]));
        QCOMPARE(d.record.m_values[1][2], 100.0);
        QCOMPARE(d.record.m_times.first(), (QList<double>{Epoch(kStart), Epoch(kStart) + 60, Epoch(kStart) + 120}));
        // The figures lie in one flat array with four entries for each channel, so a channel's
        // block begins at four times its index.
        const double* humidity = d.record.m_stats.data() + 4 * LoggerRecord::ChannelC;
        QCOMPARE(humidity[LoggerRecord::StatMax], 100.0);
        // The second index chooses the extreme: 0 is the sample index of the maximum, 1 that of
        // the minimum. Here 100.0 is at moment 2 and 45.0 at moment 0; the gap at 1 still counts
        // as a position.
        QCOMPARE(d.record.m_statIndex[LoggerRecord::ChannelC][0], 2);
        QCOMPARE(humidity[LoggerRecord::StatMin], 45.0);
        QCOMPARE(d.record.m_statIndex[LoggerRecord::ChannelC][1], 0);
        // Divided by 2 and not by 3, because the moment without a humidity reading is left out of
        // both the sum and the count.
        QCOMPARE(humidity[LoggerRecord::StatAvg], 145.0 / 2.0);
        // The sector keeps its figures as hundredths in whole numbers, so 100.00 % is 10000 here
        // while the record holds 100.0.
        QCOMPARE(int(d.sector.intHum.maxValue), 10000);
        QCOMPARE(int(d.sector.intHum.lastValue), 10000);
        QVERIFY(d.record.m_channelShown[1]);

        // Raw-data mode keeps the humidity word as it is and the temperature unscaled, with the
        // sign of bit 13 taken.
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", kTempHum, kStart, 60, 2);
        SetBit(sector.intTemp.alarmStatus, RawData, true);
        const Decoded raw = Decode(sector, LoggerDouble::DataFileMu(sector, {2150, 10001, 0xFE41, 500}));
        // 0xFE41 is 65089 with bit 13 set, so 65089 - 16384 = 48705 remains; 2150 has the bit
        // clear and is unchanged. The humidity word 10001 is kept here, since the 100 % limit is
        // not applied to raw words.
        QCOMPARE(raw.record.m_values[0], (QList<double>{2150.0, 48705.0}));
        QCOMPARE(raw.record.m_values[1], (QList<double>{10001.0, 500.0}));
    }

    // Each channel byte's record: the words the record holds as the series, and their number as
    // the record's words per record, from a file that ends with the last record (an overread
    // is caught by the address sanitizer). An external temperature channel or an external STS40
    // probe is one temperature, whatever the humidity bit says.
    void recordLayouts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<quint8>("sensor");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("light");
        QTest::addColumn<int>("words");
        // The sensor byte is a mask with one bit for each sensor type, so the constants are shift
        // counts and not values to pass directly.
        const quint8 internal = 1 << SensorSts40Int;
        const quint8 external = 1 << SensorSts40Ext;
        QTest::newRow("internal temperature") << "q7LcdMu" << quint8(0x01) << internal << false << false << 1;
        QTest::newRow("humidity") << "q7LcdMuH" << quint8(0x04) << internal << true << false << 2;
        QTest::newRow("external temperature") << "q7LcdMu" << quint8(0x02) << internal << false << false << 1;
        // 0x06 is the external temperature bit 0x02 with the humidity bit 0x04. Counting a
        // humidity word here would give two words a record and turn every second temperature into
        // a humidity.
        QTest::newRow("external temperature, humidity bit") << "q7LcdMu" << quint8(0x06) << internal << false << false << 1;
        QTest::newRow("external probe, humidity bit") << "q7LcdMu" << quint8(0x04) << external << false << false << 1;
        QTest::newRow("internal temperature, light") << "q7LcdMu" << quint8(0x09) << internal << false << true << 2;
        QTest::newRow("light model without the light bit") << "q7LcdMuL" << quint8(0x01) << internal << false << false
                                                           << 1;
        QTest::newRow("humidity, light") << "q7LcdMuH" << quint8(0x0C) << internal << true << true << 3;
        QTest::newRow("external, humidity and light bits") << "q7LcdMu" << quint8(0x0E) << internal << false << true << 2;
        // With no temperature channel the record has no words, so the decoder must neither divide
        // by the record size nor produce samples.
        QTest::newRow("light bit alone") << "q7LcdMu" << quint8(0x08) << internal << false << false << 0;
    }
    void recordLayouts()
    {
        QFETCH(QString, model);
        QFETCH(quint8, channels);
        QFETCH(quint8, sensor);
        QFETCH(bool, humidity);
        QFETCH(bool, light);
        QFETCH(int, words);
        const QList<double> temperatures{20.0, 21.0, 22.0};
        const QList<double> humidities{45.0, 46.0, 47.0};
        const QList<double> lights{100.0, 110.0, 120.0};
        QList<quint16> samples;
        for (int r = 0; r < 3; ++r) {
            // A temperature word is written even for the row without words, so that row offers the
            // decoder data it has to leave alone.
            samples << LoggerDouble::Word14(temperatures[r]);
            if (humidity)
                samples << LoggerDouble::HumidityWord(humidities[r]);
            if (light)
                samples << quint16(lights[r]);
        }
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 3);
        // The sensor goes in after the sector is built, and the words per record depend on it:
        // 0x04 means two words with the internal sensor and one with the external probe.
        sector.SetSensor(sensor);
        // nbRec counts words. The sector was built for 3 moments, so it is set again from the
        // list: temperature, humidity and light make 9 words.
        sector.nbRec = quint16(samples.size());
        QCOMPARE(sector.WordsPerRecord(), words);
        // The 0 leaves no padding after the samples. The size check below proves it: the file is
        // the head up to the sample offset and two bytes for each word.
        const QByteArray file = LoggerDouble::DataFileMu(sector, samples, 0);
        QCOMPARE(file.size(), sector.SampleOffset() + 2 * samples.size());
        // A heap block of exactly the file's size, so that a read past it is caught.
        const std::vector<char> exact(file.begin(), file.end());
        // fromRawData does not copy, so the decoder reads the exact block itself, and that block
        // has to outlive the call. A copy in a QByteArray could have spare bytes that hide an
        // overread.
        const Decoded d = Decode(sector, QByteArray::fromRawData(exact.data(), qsizetype(exact.size())));
        QCOMPARE(d.record.m_wordsPerRecord, words);
        QList<QList<double>> series;
        if (words > 0)
            series << temperatures;
        if (humidity)
            series << humidities;
        if (light)
            series << lights;
        // A recording without words still has one series, which is empty, so code that takes the
        // first series finds one.
        QCOMPARE(d.record.m_values.size(), qMax(1, int(series.size())));
        for (qsizetype i = 0; i < series.size(); ++i)
            QCOMPARE(d.record.m_values[i], series[i]);
        if (words == 0)
            QVERIFY(d.record.m_values.value(0).isEmpty());
    }

    // A light word follows each temperature word; both belong to one sampling moment, one
    // interval apart from the next.
    void temperatureAndLight()
    {
        const QList<quint16> words{LoggerDouble::Word14(20.0), 120, LoggerDouble::Word14(21.0), 0,
                                   LoggerDouble::Word14(22.0), 240};
        // Six words make three moments. If each word were counted as a moment, the last time would
        // be 300 seconds after the start and not 120. The light word is taken unscaled: 120 stays
        // 120.0.
        const Decoded d = DecodeWords("q7LcdMuL", kTempLight, words, 3);
        QCOMPARE(d.record.m_wordsPerRecord, 2);
        QCOMPARE(d.record.m_channelKinds, (QList<qint32>{1, 6}));
        QCOMPARE(d.record.m_values[0], (QList<double>{20.0, 21.0, 22.0}));
        QCOMPARE(d.record.m_values[1], (QList<double>{120.0, 0.0, 240.0}));
        QCOMPARE(d.record.m_times.first().last(), Epoch(kStart) + 120);
    }

    // The light bit alone puts a light word in each record, whatever the model's name: a light
    // model ("L") whose drive's sector has it clear records one temperature word a sample. The
    // light series leaves the humidity block as the logger wrote it.
    void lightListFromTheLightBit_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<bool>("light");
        QTest::newRow("L without the light bit") << "q7LcdMuL" << kIntTemp << false;
        QTest::newRow("light bit") << "q7LcdMu" << kTempLight << true;
        QTest::newRow("L with the light bit") << "q7LcdMuL" << kTempLight << true;
        QTest::newRow("EL is no light model") << "q7LcdMuEL" << kIntTemp << false;
    }
    void lightListFromTheLightBit()
    {
        QFETCH(QString, model);
        QFETCH(quint8, channels);
        QFETCH(bool, light);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 2);
        // Four words are two moments with light and four without, so the same bytes are read in
        // two ways depending on the light bit alone.
        sector.nbRec = 4;
        // These values mark the humidity block. Light figures written into it by mistake would
        // change them, and the byte comparison at the end would notice.
        sector.intHum.minValue = 1111;
        sector.intHum.avgValue = 2222;
        sector.intHum.maxValue = 3333;
        sector.intHum.alarmStatus = 0x85;
        const QByteArray humidityBlock = QByteArray(reinterpret_cast<const char*>(&sector.intHum), sizeof(AlarmChannel));
        const Decoded d = Decode(sector, LoggerDouble::DataFileMu(sector, Words14({20.0, 1.2, 21.0, 3.4})));
        QCOMPARE(d.record.m_values.size(), light ? 2 : 1);
        if (light) {
            QCOMPARE(d.record.m_channelKinds, (QList<qint32>{1, 6}));
            QCOMPARE(d.record.m_values[0], (QList<double>{20.0, 21.0}));
        } else {
            QCOMPARE(d.record.m_values[0], (QList<double>{20.0, 1.2, 21.0, 3.4}));
        }
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&d.sector.intHum), sizeof(AlarmChannel)), humidityBlock);
    }

    // The ring is read from the next write position on; the first sample's time moves by what
    // the logger has written since its start, once, however often the recording is decoded.
    void loopMode_data()
    {
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<int>("wordsPerRecord");
        QTest::newRow("temperature") << kIntTemp << 1;
        QTest::newRow("temperature and humidity") << kTempHum << 2;
    }
    void loopMode()
    {
        QFETCH(quint8, channels);
        QFETCH(int, wordsPerRecord);
        QList<quint16> inOrder;
        QList<double> expected;
        // The temperatures rise by 0.1 from record to record, so a ring unrolled from the wrong
        // place gives a visible jump in the series.
        for (int r = 0; r < 100; ++r) {
            inOrder << LoggerDouble::Word14(r / 10.0);
            if (wordsPerRecord == 2)
                inOrder << LoggerDouble::HumidityWord(50.0);
            expected << r / 10.0;
        }
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", channels, kStart, 60, 100);
        SetBit(sector.status2, LoopMode, true);
        SetBit(sector.status2, FlagLoop, true);
        // The next write position is counted in words, so record 10 is at word 10 with temperature
        // alone and at word 20 with humidity. A position off a record boundary would swap the two
        // series.
        sector.recNbLoop = quint16(10 * wordsPerRecord);
        sector.nbLoop = 2;
        // RingWords lays the ordered words out as the logger's ring would hold them, and the
        // decoder has to undo that rotation.
        const QByteArray file = LoggerDouble::DataFileMu(sector, LoggerDouble::RingWords(inOrder, wordsPerRecord, 10));
        Decoded d = Decode(sector, file);
        QCOMPARE(d.record.m_values.first(), expected);
        // Two full passes of the memory and the part pass are words; multiplied by the interval
        // and divided by the words per record they become seconds. With a memSize of 100 and one
        // word a record this would be 210 records, or 12600 seconds. 2LL keeps the product in 64
        // bits.
        const qint64 shift = (2LL * sector.memSize + 10 * wordsPerRecord) * 60 / wordsPerRecord;
        QCOMPARE(d.record.m_start, kStart.addSecs(shift));
        QCOMPARE(d.sector.firstRecTime.Get(), kStart.addSecs(shift));

        // The second decoding is given the sector whose start has already moved, together with the
        // same recording, and must not add the shift again.
        DecodeQ7LcdMuData(d.sector, file, false, Settings(), d.record, d.recording);
        QCOMPARE(d.record.m_start, kStart.addSecs(shift));
    }

    // A wrapped ring without channels has nothing to decode and nothing to divide by.
    void loopWithoutChannels()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x00, kStart, 60, 0);
        // The word count is set by hand, because a sector built without channels would not claim
        // samples. The words per record are 0, which is the divisor in the ring's time shift.
        sector.nbRec = 100;
        SetBit(sector.status2, LoopMode, true);
        SetBit(sector.status2, FlagLoop, true);
        sector.recNbLoop = 10;
        const Decoded d = Decode(sector, LoggerDouble::DataFileMu(sector, QList<quint16>(100, 0x0100)));
        QCOMPARE(d.record.m_values.value(0).size(), 0);
        // No shift can be worked out without a record size, so the start stays as the sector gave
        // it.
        QCOMPARE(d.record.m_start, kStart);
    }

    // A sector claiming a wrapped ring with the largest counters and interval: the shift is
    // computed without overflow and, beyond what a start time can be, leaves none.
    void hugeRingShift()
    {
        // The shift would be (65535 * 65535 + 65535) * 4294967295 seconds, about 1.84e19, which is
        // twice what a signed 64-bit number holds.
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", kIntTemp, kStart, 0xFFFFFFFF, 3);
        SetBit(sector.status2, LoopMode, true);
        SetBit(sector.status2, FlagLoop, true);
        sector.nbLoop = 0xFFFF;
        sector.memSize = 0xFFFF;
        sector.recNbLoop = 0xFFFF;
        QVERIFY(!IsQ7LcdMuRingStartHeld(sector));
        const Decoded d = Decode(sector, LoggerDouble::DataFileMu(sector, Words14({1.0, 2.0, 3.0})));
        // The record gets an invalid start, not a wrong date, while the sector keeps the time it
        // came with. The samples are still decoded, so only the time axis is lost.
        QVERIFY(!d.record.m_start.isValid());
        QCOMPARE(d.sector.firstRecTime.Get(), kStart);
        QCOMPARE(d.record.m_values.first().size(), 3);
    }

    // Trips are marked in bit 15: marks per sample, each trip's samples and times; a trip still
    // open at the end keeps the last sample.
    void trips()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", kIntTemp, kStart, 60, 4);
        SetBit(sector.status2, HvtMode, true);
        // The low bits are the reading and bit 15 is the mark: 0x8001 is a marked 0.01. The third
        // word has no mark, which closes the first trip, and the fourth opens a second one.
        const Decoded d = Decode(sector, LoggerDouble::DataFileMu(sector, {0x8001, 0x8002, 0x0003, 0x8004}));
        // The marks count trips from 1, with 0 for a sample outside any trip, while the trips list
        // and the selection count from 0.
        QCOMPARE(d.record.m_tripMarks, (QList<double>{1, 1, 0, 2}));
        QCOMPARE(d.record.m_values.first(), (QList<double>{0.01, 0.02, 0.03, 0.04}));
        const QList<TripRecord>& trips = d.recording.trips;
        QCOMPARE(trips.size(), 2);
        QCOMPARE(trips[0].startIndex, 0);
        // The end index is exclusive: samples 0 and 1 belong to the trip and 2 is the first one
        // after it. The end time follows the same rule, at 2 * 60 = 120 seconds.
        QCOMPARE(trips[0].endIndex, 2);
        QCOMPARE(trips[0].values, (QList<double>{0.01, 0.02}));
        QCOMPARE(trips[0].start, kStart);
        QCOMPARE(trips[0].end, kStart.addSecs(120));
        QCOMPARE(trips[0].sampleCount, 2);
        QCOMPARE(trips[1].startIndex, 3);
        QCOMPARE(trips[1].endIndex, 4);
        QCOMPARE(trips[1].values, (QList<double>{0.04}));
        QCOMPARE(trips[1].times, (QList<double>{Epoch(kStart) + 180}));
        // An open trip ends one interval after its last sample: the sample is at 180 seconds, the
        // end at 240. So a trip of one sample still has a length.
        QCOMPARE(trips[1].endSeconds, Epoch(kStart) + 240);
        QCOMPARE(trips[1].sampleCount, 1);
        // The decoding ends with the whole recording shown.
        QCOMPARE(d.recording.shownTrip, -1);
        QCOMPARE(d.record.m_sampleCount, 4);
        QCOMPARE(int(d.sector.nbRec), 4);
    }

    // One trip shown and the whole recording back: sector, series and the record's figures are
    // exactly those of the decoding.
    void selectTripAndBack()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", kIntTemp, kStart, 60, 6);
        SetBit(sector.status2, HvtMode, true);
        // Thresholds are in hundredths, so this is 25.00. With a delay of 1 each sample above it
        // counts: 26, 30 and 31 in the whole recording, and only 30 and 31 in the second trip.
        sector.intTemp.alarm[LevelH] = 2500;
        sector.intTemp.alarmDelay[LevelH] = 1;
        SetBit(sector.intTemp.alarmEnable, LevelH, true);
        QList<quint16> words;
        for (double c : {10.0, 26.0, 12.0})
            words << LoggerDouble::TripMarked(LoggerDouble::Word14(c));
        words << LoggerDouble::Word14(5.0);
        for (double c : {30.0, 31.0})
            words << LoggerDouble::TripMarked(LoggerDouble::Word14(c));
        Decoded d = Decode(sector, LoggerDouble::DataFileMu(sector, words));
        // The sector is kept as bytes, so the comparison after going back covers its whole layout
        // and not only the fields named in this test.
        const QByteArray wholeSector = LayoutBytes(d.sector);
        const LoggerRecord whole = d.record;

        // The selection rewrites the sector and the record in place and takes the samples from the
        // recording, so all of them must come from the same decoding. The index counts from 0: 1
        // is the second trip.
        SelectQ7LcdMuTrip(d.sector, d.recording, Settings(), d.record, 1);
        QCOMPARE(d.record.m_values.first(), (QList<double>{30.0, 31.0}));
        QCOMPARE(d.record.m_times.first().size(), 2);
        QCOMPARE(d.record.m_sampleCount, 2);
        QCOMPARE(int(d.sector.nbRec), 2);
        // The trip begins at sample 4, after three marked samples and one unmarked, so its start
        // is 4 * 60 = 240 seconds later.
        QCOMPARE(d.sector.firstRecTime.Get(), kStart.addSecs(240));
        QCOMPARE(d.record.m_stats[LoggerRecord::StatMax], 31.0);
        QCOMPARE(d.record.m_stats[LoggerRecord::StatMin], 30.0);
        QCOMPARE(int(d.sector.intTemp.alarmCount[LevelH]), 2);
        // The raised levels are in the low four bits of the upper byte, with one bit for each
        // level; the shift is applied before the mask.
        QCOMPARE(d.recording.trips[1].alarmStatus >> 8 & 0x0F, 1 << LevelH);

        // -1 stands for the whole recording. A second selection starts from a sector already cut
        // down to one trip, so the old figures have to be put back and not derived from it.
        SelectQ7LcdMuTrip(d.sector, d.recording, Settings(), d.record, -1);
        QCOMPARE(LayoutBytes(d.sector), wholeSector);
        QCOMPARE(d.record.m_values, whole.m_values);
        QCOMPARE(d.record.m_times, whole.m_times);
        QCOMPARE(d.record.m_stats, whole.m_stats);
        QCOMPARE(d.record.m_statIndex, whole.m_statIndex);
        QCOMPARE(d.record.m_sampleCount, whole.m_sampleCount);
        QCOMPARE(int(d.sector.intTemp.alarmCount[LevelH]), 3);
    }

    // Consecutive and cumulative delays of one level; a disabled level is never looked at; the
    // minimum ignores values at the range's low end; °F readings are compared in °C.
    void reassessment_data()
    {
        QTest::addColumn<quint16>("delay");
        QTest::addColumn<quint16>("total");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("raised");
        // Samples 5 to 9 are above the threshold. With 3 in a row required, the count of 3 fits
        // samples 7, 8 and 9; a cumulative limit of 1 in the next row counts all five. A
        // cumulative 0 adds nothing.
        QTest::newRow("consecutive 3") << quint16(3) << quint16(0) << true << 3 << true;
        QTest::newRow("and cumulative 1") << quint16(3) << quint16(1) << true << 5 << true;
        QTest::newRow("level disabled") << quint16(3) << quint16(1) << false << 0 << false;
    }
    void reassessment()
    {
        QFETCH(quint16, delay);
        QFETCH(quint16, total);
        QFETCH(bool, enabled);
        QList<double> celsius(12, 20.0);
        for (int i = 5; i <= 9; ++i)
            celsius[i] = 33.0;
        celsius[11] = -40.0; // at the range's end: no minimum
        // Threshold and sector figures are in °C in both rounds. Compared without conversion, 20
        // °C would be 68 °F and exceed a limit of 32.00, so the count would be wrong.
        for (bool inCelsius : {true, false}) {
            Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", kIntTemp, kStart, 60, 12);
            sector.intTemp.alarm[LevelEH] = 3200;
            sector.intTemp.alarmDelay[LevelEH] = delay;
            sector.intTemp.alarmTotal[LevelEH] = total;
            // The level under test is bit 0, the only bit that differs; bit 7 stays set in both
            // cases.
            sector.intTemp.alarmEnable = enabled ? 0x81 : 0x80;
            const Decoded d = Decode(sector, LoggerDouble::DataFileMu(sector, Words14(celsius)), inCelsius);
            QTEST(int(d.sector.intTemp.alarmCount[LevelEH]), "count");
            QTEST(TestBit(d.sector.intTemp.alarmStatus, LevelEH), "raised");
            QCOMPARE(int(d.sector.intTemp.maxValue), 3300);
            // The -40.00 at the end is left out of the minimum, yet it is still the last value, so
            // the two fields differ on purpose.
            QCOMPARE(int(d.sector.intTemp.minValue), 2000);
            QCOMPARE(int(d.sector.intTemp.lastValue), -4000);
        }
    }

    void noReadingWords_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("version");
        QTest::addColumn<quint16>("mark"); // the word between -10.00 and 10.00 °C
        // 0x8000 is -32768, or -327.68, and so below the mark of -300; the next row is exactly on
        // the mark, which counts as no reading too.
        QTest::newRow("C: 0x8000") << "q7LcdMuC" << quint16(0x0508) << quint16(0x8000);
        QTest::newRow("-D: -300.00") << "q7LcdMu-D" << quint16(0x0508) << LoggerDouble::Word16(-300.0);
        QTest::newRow("E, 14-bit form: -50.00") << "q7LcdMuE" << quint16(0x0110) << LoggerDouble::Word14(-50.0);
        QTest::newRow("brek T1, 14-bit form: -50.00") << "brek T1" << quint16(0x0508) << LoggerDouble::Word14(-50.0);
    }

    // A word that converts to the model's no-reading mark or below (-300 °C, -50 °C on the models
    // ending "E" or "T1", whose forms read no colder word) is no reading: a gap in the series
    // (NaN), in no figure of the record or of the sector.
    void noReadingWords()
    {
        QFETCH(QString, model);
        QFETCH(quint16, version);
        QFETCH(quint16, mark);
        const bool signed16 = model.endsWith("C") || model.endsWith("-D");
        // Chooses the encoder that fits the model's word form, so that -10.00 and 10.00 around the
        // mark really decode to these values.
        const auto word = signed16 ? LoggerDouble::Word16 : LoggerDouble::Word14;
        const QList<quint16> words{word(-10.0), mark, word(10.0)};
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, kIntTemp, kStart, 60, 3);
        sector.version = version;
        // The range is made wide so that -50.00 lies well inside it. For the 14-bit rows the word
        // is therefore dropped as a no-reading mark and not as a value at the low end of the
        // range.
        sector.intTemp.rangeLow = -200;
        sector.intTemp.rangeHigh = 130;
        const Decoded d = Decode(sector, LoggerDouble::DataFileMu(sector, words));
        const QList<double>& values = d.record.m_values.first();
        QCOMPARE(values.size(), 3);
        QCOMPARE(values[0], -10.0);
        QVERIFY(std::isnan(values[1]));
        QCOMPARE(values[2], 10.0);
        QCOMPARE(d.record.m_stats[LoggerRecord::StatMin], -10.0);
        // (-10 + 10) / 2 is 0. If a -50 were counted, the average would be about -16.67, so this
        // figure shows clearly whether the gap was left out.
        QCOMPARE(d.record.m_stats[LoggerRecord::StatAvg], 0.0);
        QCOMPARE(int(d.sector.intTemp.minValue), -1000);
        QCOMPARE(int(d.sector.intTemp.avgValue), 0);
        QCOMPARE(int(d.sector.intTemp.maxValue), 1000);
        // The MKT of -10 and +10 °C alone lies between them, nearer the warmer.
        QVERIFY(qint16(d.sector.intTemp.mkt) > 0 && qint16(d.sector.intTemp.mkt) < 1000);
    }

    // F0: the trapezoid sum of 10^((T - 121) / 10) over the intervals.
    void f0()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuC", kIntTemp, kStart, 60, 3);
        const QByteArray file = LoggerDouble::DataFileMu(sector, QList<quint16>(3, LoggerDouble::Word16(121.0)));
        LoggerRecord record;
        Q7LcdMuRecording recording;
        FillQ7LcdMuRecord(sector, QString(), record);
        // At 121 °C the term is 10^0 = 1. Three samples have two intervals between them, so the
        // sum is 2 * 60 = 120.0: the result is in seconds, and it is the return value of the
        // decoder.
        QCOMPARE(DecodeQ7LcdMuData(sector, file, false, Settings(), record, recording), 120.0);
    }

    void noAndOneSample()
    {
        const Decoded none = DecodeWords("q7LcdMuH", kTempHum, {}, 0);
        QCOMPARE(none.record.m_values.value(0).size(), 0);
        QCOMPARE(int(none.sector.intTemp.mkt), 0);
        // With no sample to raise it, the maximum stays at its starting value of -200.00. Together
        // with the index -1 below it shows that there is no extreme to point at.
        QCOMPARE(int(none.sector.intTemp.maxValue), -20000);
        QCOMPARE(none.record.m_statIndex[LoggerRecord::ChannelA][0], -1);
        // The average of no samples must not come from dividing 0 by 0, which would put NaN into
        // the figures.
        QVERIFY(!std::isnan(none.record.m_stats[LoggerRecord::StatAvg]));

        // A single moment draws as a line, each series alike.
        const Decoded one = DecodeWords("q7LcdMuH", kTempHum, {LoggerDouble::Word14(5.0), 4000}, 1);
        // The one sample is repeated one interval later, in the times and in both series, so that
        // the lists keep equal lengths.
        QCOMPARE(one.record.m_times.first(), (QList<double>{Epoch(kStart), Epoch(kStart) + 60}));
        QCOMPARE(one.record.m_values[0], (QList<double>{5.0, 5.0}));
        QCOMPARE(one.record.m_values[1], (QList<double>{40.0, 40.0}));
    }

    // The window of a saved file starts the series at its first sample; from the start when the
    // caller asks for it.
    void window()
    {
        QList<double> celsius;
        for (int i = 0; i < 30; ++i)
            celsius << i;
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", kIntTemp, kStart, 60, 30);
        // The file is made from all thirty samples before the sector is narrowed, so the decoder
        // has data on both sides of the window to leave out.
        const QByteArray raw = LoggerDouble::DataFileMu(sector, Words14(celsius));
        SetBit(sector.status2, ReassessmentEnable, true);
        // The window counts samples and includes both ends: 10 to 19 are ten samples. nbRec and
        // the start time, 10 * 60 = 600 seconds later, are set to agree with it.
        sector.reassessmentStart = 10;
        sector.reassessmentEnd = 19;
        sector.nbRec = 10;
        sector.firstRecTime.Set(kStart.addSecs(600));
        QCOMPARE(Decode(sector, raw).record.m_values.first(), celsius.mid(10, 10));
        // Reading from the start changes only where the series begins. The length still comes from
        // nbRec, so ten samples are returned and not thirty.
        QCOMPARE(Decode(sector, raw, true, true).record.m_values.first(), celsius.mid(0, 10));
    }

    void fillRecord()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", kTempHum, kStart, 300, 5);
        // The sector stores the password scrambled; the check further down expects the record to
        // hold it in plain form.
        sector.strPassword.SetBytes(ScrambleText("secret"));
        sector.intHum.alarm[LevelL] = 2550;
        sector.intHum.alarmCount[LevelL] = 7;
        sector.intHum.alarmEnable = 0x84;
        sector.intHum.alarmStatus = 0x04;
        sector.bookmarkCount = 2;
        sector.bookmarks[1] = 4;
        LoggerRecord record;
        FillQ7LcdMuRecord(sector, "/drive/LOGGER.QRV", record);
        QCOMPARE(record.m_type, quint16(DeviceTypeQ7LcdMu));
        QCOMPARE(record.m_serial, QString("LM9B000001"));
        QCOMPARE(record.m_password, QString("secret"));
        // The count taken from the sector is in words: 5 moments of two words each make 10.
        QCOMPARE(record.m_sampleCount, 10);
        QCOMPARE(record.m_wordsPerRecord, 2);
        QCOMPARE(record.m_interval, 300u);
        QCOMPARE(record.m_range, (std::array<qint32, 4>{-40, 80, 0, 100}));
        const ChannelAlarms& humidity = record.m_alarms[LoggerRecord::ChannelC];
        // The threshold goes from hundredths in the sector, 2550, to a plain number in the record,
        // while the counter is copied as it is.
        QCOMPARE(humidity.thresholds[LevelL], 25.5);
        QCOMPARE(humidity.counters[LevelL], 7);
        // The channel's two bytes are joined in one number: the status 0x04 is the upper byte, the
        // enable bits 0x84 the lower.
        QCOMPARE(humidity.flags, quint16(0x0484));
        QCOMPARE(record.m_bookmarks[1], quint16(4));
        QCOMPARE(record.m_connected, quint8(1));
        QVERIFY(record.m_channelShown[0] && record.m_channelShown[1]);
    }

    void lastRecordTime_data()
    {
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("lastValid");
        QTest::addColumn<bool>("set");
        QTest::addColumn<int>("lastAfterSeconds");
        // Ten words are five moments here, and the last one comes four intervals after the first.
        // Counting words as moments would give nine intervals.
        QTest::newRow("recording, two words a moment") << kTempHum << false << true << true << 4 * 60;
        QTest::newRow("stopped with its own time") << kIntTemp << true << true << false << 0;
        QTest::newRow("stopped without") << kIntTemp << true << false << true << 9 * 60;
        // Without channels there is no number of words to divide by, so the function returns false
        // and leaves the stored time alone.
        QTest::newRow("no channels") << quint8(0) << false << true << false << 0;
    }
    void lastRecordTime()
    {
        QFETCH(quint8, channels);
        QFETCH(bool, stopped);
        QFETCH(bool, lastValid);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", channels, kStart, 60, 5);
        sector.nbRec = 10;
        SetBit(sector.status[0], Stopped, stopped);
        // Nine days lies far from any computed result, so a time that was kept cannot be mistaken
        // for one worked out from the samples.
        sector.lastRecTime.Set(lastValid ? kStart.addDays(9) : QDateTime());
        // This line makes the call as well as checking its return value, so it must come before
        // the time is compared.
        QTEST(ComputeQ7LcdMuLastRecordTime(sector), "set");
        QFETCH(bool, set);
        QFETCH(int, lastAfterSeconds);
        // Three outcomes are possible: the computed time when the function set one, the stored
        // nine-day time when it did not, or an invalid time where none was stored.
        QCOMPARE(sector.lastRecTime.Get(), set ? kStart.addSecs(lastAfterSeconds) : lastValid ? kStart.addDays(9) : QDateTime());
    }

    void batteryLevel_data()
    {
        QTest::addColumn<quint16>("volts");
        QTest::addColumn<quint16>("ohms");
        QTest::addColumn<int>("level");
        // Voltage and resistance each bring half of the level: good values of both give 100, bad
        // ones 0, and a good voltage beside a bad resistance 50.
        QTest::newRow("full") << quint16(300) << quint16(595) << 100;
        QTest::newRow("empty") << quint16(250) << quint16(7006) << 0;
        QTest::newRow("voltage only") << quint16(300) << quint16(7006) << 50;
    }
    void batteryLevel()
    {
        QFETCH(quint16, volts);
        QFETCH(quint16, ohms);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", kIntTemp, kStart, 60, 0);
        sector.vBatt = volts;
        sector.rBatt = ohms;
        ComputeQ7LcdMuBatteryLevel(sector);
        QTEST(int(sector.battLevel), "level");
    }

    void sensorText()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("brek TC", kIntTemp, kStart, 60, 0);
        // The mask names an internal and an external sensor together, so the text must list both;
        // the internal one adds a humidity line of its own.
        sector.SetSensor((1 << SensorSht40Int) | (1 << SensorRtdExt));
        // The text is compared exactly, with its tabs and its \r\n line ends. fromUtf8 is needed
        // because ± and ° take more than one byte in the source.
        QCOMPARE(Q7LcdMuSensorText(sector),
                 QString::fromUtf8("brek TC\r\nTemperature Int.:\tSHT40 - Accuracy:±0.2°C\t\tRange:-40 +80°C"
                                   "\r\nHumidity Int.:\tSHT40 - Accuracy:±1.8%R.H.\tRange:0 +100%"
                                   "\r\nTemperature Ext.:\tRTD - Accuracy:±0.5°C\tRange:-200 +200°C"));
    }
};

// The class with Q_OBJECT is defined in a source file, so the output of moc has to be included
// here, after the definition it refers to.
QUORV_TEST_MAIN(TstQ7LcdMuDecode)
#include "tst_q7lcdmudecode.moc"
} // namespace QUORV_TEST_UNIT
