// q7Mu decoding from bytes alone: the channel layouts and sample formats of the models, the
// value rules, the series with extremes, indexes, averages and both MKTs, windows, one and no
// sample, short files; record filling; the alarm reassessment of both channels; the end time,
// the battery level, the sensor text and the longest-duration text.
#include "testenv.h"

#include "loggerdouble.h"

#include "app/commandfile.h"
#include "devices/q7mu/cq7mu.h"
#include "devices/q7mu/q7mudecode.h"

#include <cmath>

namespace QUORV_TEST_UNIT {

namespace {

// The decoded times the tests expect are built on this moment: 1767225600 is 2026-01-01 00:00 UTC
// in seconds, and at a 60 s interval each later sample adds 60.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
// In kJ/mol, hence the factor of 1000 in ExpectedMkt; divided by the gas constant it gives an
// exponent of about 10000 K.
constexpr double kEnergy = 83.1447;

AppSettings Settings(bool celsius = true)
{
    // The display unit and the activation energy are set explicitly because the expected figures
    // depend on them; the other settings keep their defaults.
    AppSettings settings;
    settings.modeCelsius = celsius;
    settings.mktActivationEvergy = kEnergy;
    return settings;
}

// MKT straight from its definition, independently of the accumulator.
double ExpectedMkt(const QList<double>& celsius)
{
    // Each temperature is weighted by exp(-E/RT) in kelvin, the weights are averaged, and the mean
    // is turned back into a temperature, so a constant series returns its own value. An empty list
    // would divide zero by zero, so callers pass at least one value.
    const double energyOverR = kEnergy * 1000.0 / 8.3144;
    double sum = 0.0;
    for (double t : celsius)
        sum += std::exp(-energyOverR / (t + 273.15));
    return energyOverR / -std::log(sum / celsius.size()) - 273.15;
}

// For example, 30 °C becomes 86 °F, the threshold used in reassessInFahrenheit.
double Fahrenheit(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }

// A sector of the given layout: status byte 11, the two channels' sensor flags, firmware major.
Q7MuConfig Sector(const QString& model, quint8 layout, quint8 flags1, quint8 flags2, quint8 major, quint16 samples)
{
    // Starts from a complete recording sector with one sample every 60 s from kStart, then
    // overrides the fields that decide the layout.
    Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, 0);
    sector.deviceName.SetText(model);
    sector.status[3] = layout;
    sector.intTemp.head = flags1;
    sector.intHum.head = flags2;
    // The major number sits in the high byte with a fixed minor of 1, so major 6 gives 0x0601.
    sector.version = quint16(major << 8 | 1);
    // Set last, because LayoutOf needs the model, layout, flags and version assigned above. The
    // field counts words, not samples: 3 samples of a two-word layout give 6.
    sector.recordCount = quint16(samples * LayoutOf(sector).wordsPerSample);
    return sector;
}

// Keeps the sector next to the record because decoding writes results into both: the rounded MKTs
// go into the sector's channels, the series and statistics into the record.
struct Decoded
{
    Q7MuConfig sector;
    LoggerRecord record;
    double f0 = 0.0;
};

// The path most decoding tests take: fill the record from the sector, build a data file from the
// same sector and the given words, then decode that file into the record. The two switches are
// separate: fromStart ignores a reassessment window, celsius picks the display unit.
Decoded Decode(const Q7MuConfig& sector, const QList<quint16>& words, bool fromStart = false, bool celsius = true)
{
    // Works on a copy, so the caller's sector stays unchanged and can be decoded again, as
    // reassessmentWindow does.
    Decoded d{sector, {}};
    FillQ7MuRecord(d.sector, "/drive/LOGGER.QRV", d.record);
    d.f0 = DecodeQ7MuData(d.sector, LoggerDouble::Q7MuDataFile(sector, words), fromStart, Settings(celsius), d.record);
    return d;
}

// Two words a sample: the first channel's, then the second's.
QList<quint16> Interleaved(const QList<quint16>& first, const QList<quint16>& second)
{
    // The loop runs over the first list, so the second must be at least as long. Channels {a, b}
    // and {c, d} become a, c, b, d.
    QList<quint16> words;
    for (qsizetype i = 0; i < first.size(); ++i)
        words << first[i] << second[i];
    return words;
}

// Encode can be anything that takes a double and returns a word: the encoders of LoggerDouble or a
// lambda.
template <class Encode>
QList<quint16> Words(const QList<double>& values, Encode encode)
{
    QList<quint16> words;
    for (double v : values)
        words.append(encode(v));
    return words;
}

// A 14-bit word reaches only from -81.92 to 81.91, so hotter probe readings such as 120.5 need
// Words15.
QList<quint16> Words14(const QList<double>& celsius) { return Words(celsius, LoggerDouble::Word14); }
QList<quint16> Words15(const QList<double>& celsius) { return Words(celsius, LoggerDouble::Word15); }
QList<quint16> Hundredths(const QList<double>& values)
{
    // Humidity is stored as plain hundredths: 45.2 becomes 4520. Rounding matters because the
    // product can land just below the whole number, and a bare cast would then lose a hundredth.
    return Words(values, [](double v) { return quint16(std::lround(v * 100.0)); });
}

// m_stats is one flat array with four figures a channel, so figure s of channel c is at 4 * c + s.
double Stat(const LoggerRecord& record, int channel, int stat) { return record.m_stats[size_t(4 * channel + stat)]; }

// The three layout bytes share 0x20, which alone selects no layout; the low bits 0x01, 0x04 and
// 0x08 tell them apart.
constexpr quint8 kOneChannel = 0x21;  // one temperature word, stop button
constexpr quint8 kHumidity = 0x24;    // temperature and humidity words
constexpr quint8 kOneWord = 0x28;     // the newer models' one word
// Sensor bits for a channel's head byte. A zero head on the second channel means that it has no
// sensor, which can halve the words of a sample.
constexpr quint8 kSts40 = 1 << 2;
constexpr quint8 kSht40 = 1 << 3;

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own sectors and records, so none depends on another
// having run.
class TstQ7MuDecode : public QObject
{
    Q_OBJECT
private slots:
    void valueRules()
    {
        // The low 14 bits are a two's complement count of hundredths: 0x3FFF is 16383 - 16384 =
        // -1, so -0.01, and 0x2000 is the most negative value, -8192 hundredths.
        QCOMPARE(Bits14Value(0x3FFF, false), -0.01);
        QCOMPARE(Bits14Value(0x2000, false), -81.92);
        QCOMPARE(Bits14Value(0x1FFF, false), 81.91);
        // The same rule one bit wider: 0x4000 is 16384 - 32768 = -16384 hundredths, or -163.84.
        QCOMPARE(Bits15Value(0x7FFF, false), -0.01);
        QCOMPARE(Bits15Value(0x4000, false), -163.84);
        QCOMPARE(Bits15Value(0x3FFF, false), 163.83);
        // In raw mode the number comes back unsigned and unscaled: 0x0BB8 is 3000 rather than
        // 30.00, and 0x7FFF is 32767 rather than -0.01.
        QCOMPARE(Bits14Value(0x0BB8, true), 3000.0);
        QCOMPARE(Bits15Value(0x7FFF, true), 32767.0);
    }

    void layouts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<quint8>("flags1");
        QTest::addColumn<quint8>("flags2");
        QTest::addColumn<quint8>("major");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("twoChannels");
        // The explicit reference return type lets the << chain fill the row Qt Test holds; a
        // deduced return type would try to copy it.
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        row("q7Mu one channel") << "q7Mu" << kOneChannel << quint8(1) << quint8(0) << quint8(1)
                                << int(Q7MuFormat::A) << 1 << false;
        row("q7MuH humidity") << "q7MuH" << kHumidity << quint8(1) << quint8(0) << quint8(1)
                              << int(Q7MuFormat::B) << 2 << true;
        // Differs from the first row only in the firmware major, 5 instead of 1, and must still
        // give format A.
        row("q7MuV5 one channel") << "q7Mu" << kOneChannel << quint8(1) << quint8(0) << quint8(5)
                                  << int(Q7MuFormat::A) << 1 << false;
        row("q7HT both probes") << "q7HT" << quint8(0x20) << kSts40 << kSts40 << quint8(3)
                                << int(Q7MuFormat::C) << 2 << true;
        // Clearing the second channel's flags is the only change from the row above; it drops the
        // layout from two words to one and hides the second channel.
        row("q7HT external probe only") << "q7HT" << quint8(0x20) << kSts40 << quint8(0) << quint8(3)
                                        << int(Q7MuFormat::C) << 1 << false;
        // Firmware 6 does not by itself select the newer formats: this model keeps format C, like
        // the q7HT.
        row("Ardor Plus of firmware 6") << "Ardor Plus" << quint8(0x20) << kSts40 << kSts40 << quint8(6)
                                        << int(Q7MuFormat::C) << 2 << true;
        row("newer, one sensor") << "q7Mu" << kOneWord << kSts40 << quint8(0) << quint8(6)
                                 << int(Q7MuFormat::D1) << 1 << false;
        // The layout byte is the same 0x24 as in the older humidity row, yet firmware 6 with SHT40
        // flags gives D2 instead of B.
        row("newer, humidity sensor") << "q7MuH" << kHumidity << kSht40 << kSht40 << quint8(6)
                                      << int(Q7MuFormat::D2) << 2 << true;
        // Even without a usable format the layout reports one word a sample, so the word count is
        // never zero in these rows.
        row("old, external channel only") << "q7Mu" << quint8(0x22) << quint8(1) << quint8(0) << quint8(1)
                                          << int(Q7MuFormat::None) << 1 << false;
        row("no layout bit") << "q7Mu" << quint8(0x20) << quint8(0) << quint8(0) << quint8(1)
                             << int(Q7MuFormat::None) << 1 << false;
    }
    void layouts()
    {
        QFETCH(QString, model);
        QFETCH(quint8, layout);
        QFETCH(quint8, flags1);
        QFETCH(quint8, flags2);
        QFETCH(quint8, major);
        const Q7MuLayout found = LayoutOf(Sector(model, layout, flags1, flags2, major, 0));
        QTEST(int(found.format), "format");
        QTEST(found.wordsPerSample, "words");
        QTEST(found.twoChannels, "twoChannels");
    }

    // Each format's samples with the channels, times and figures they give.
    void oneTemperatureWord()
    {
        // The highest and lowest values sit at indexes 2 and 1, away from both ends, so an index
        // left at the first or last sample would fail.
        const QList<double> c{20.5, -3.25, 30.0, 4.0};
        const Decoded d = Decode(Sector("q7Mu", kOneChannel, 1, 0, 1, 4), Words14(c));
        QCOMPARE(d.record.m_values.size(), 1);
        QCOMPARE(d.record.m_values[0], c);
        QCOMPARE(d.record.m_times[0], (QList<double>{1767225600, 1767225660, 1767225720, 1767225780}));
        QCOMPARE(Stat(d.record, 0, LoggerRecord::StatMax), 30.0);
        QCOMPARE(Stat(d.record, 0, LoggerRecord::StatMin), -3.25);
        QCOMPARE(d.record.m_statIndex[0][0], 2);
        QCOMPARE(d.record.m_statIndex[0][1], 1);
        QCOMPARE(Stat(d.record, 0, LoggerRecord::StatAvg), (20.5 - 3.25 + 30.0 + 4.0) / 4);
        // The sector holds the MKT as signed, rounded hundredths of a degree, while the statistic
        // below keeps the unrounded value and needs a tolerance.
        QCOMPARE(qint16(d.sector.intTemp.mkt), qint16(std::round(ExpectedMkt(c) * 100.0)));
        QVERIFY(qAbs(Stat(d.record, 0, LoggerRecord::StatMkt) - ExpectedMkt(c)) < 1e-6);
    }

    void temperatureAndHumidityWords()
    {
        const QList<double> c{21.0, 22.5, -1.5};
        const QList<double> h{45.2, 80.0, 99.99};
        const Decoded d = Decode(Sector("q7MuH", kHumidity, 1, 0, 1, 3), Interleaved(Words14(c), Hundredths(h)));
        // The sample count is in words: three samples of two words give 6, though each series has
        // three entries.
        QCOMPARE(d.record.m_sampleCount, 6);
        QCOMPARE(d.record.m_values[0], c);
        QCOMPARE(d.record.m_values[1], h);
        QCOMPARE(d.record.m_times[0].size(), 3);
        // The second channel's figures are expected under both ChannelB and ChannelC, so a change
        // to one must keep the other in step.
        for (int channel : {int(LoggerRecord::ChannelB), int(LoggerRecord::ChannelC)}) {
            QCOMPARE(Stat(d.record, channel, LoggerRecord::StatMax), 99.99);
            QCOMPARE(Stat(d.record, channel, LoggerRecord::StatMin), 45.2);
            QCOMPARE(d.record.m_statIndex[size_t(channel)][0], 2);
            QCOMPARE(d.record.m_statIndex[size_t(channel)][1], 0);
            QVERIFY(qAbs(Stat(d.record, channel, LoggerRecord::StatAvg) - (45.2 + 80.0 + 99.99) / 3) < 1e-9);
        }
        // Humidity has no MKT.
        QCOMPARE(qint16(d.sector.intHum.mkt), qint16(0));
    }

    void externalAndAmbientWords()
    {
        // 120.5 and 100.0 lie above the 14-bit limit of 81.91, so a decoder that used the narrower
        // rule here would return wrong values.
        const QList<double> probe{120.5, -30.0, 100.0};
        const QList<double> ambient{25.0, -5.5, 30.25};
        const Decoded d = Decode(Sector("q7HT", 0x20, kSts40, kSts40, 3, 3),
                                 Interleaved(Words15(probe), Words15(ambient)), false, false);
        QCOMPARE(d.record.m_values[0], (QList<double>{Fahrenheit(120.5), Fahrenheit(-30.0), Fahrenheit(100.0)}));
        QCOMPARE(d.record.m_values[1], (QList<double>{Fahrenheit(25.0), Fahrenheit(-5.5), Fahrenheit(30.25)}));
        // Extremes stay in °C; the averages are in the display unit.
        QCOMPARE(Stat(d.record, LoggerRecord::ChannelC, LoggerRecord::StatMax), 30.25);
        QCOMPARE(Stat(d.record, LoggerRecord::ChannelC, LoggerRecord::StatMin), -5.5);
        // The conversion is linear, so converting the mean equals averaging converted values:
        // 49.75 / 3 is about 16.58 °C, or 61.85 °F.
        QVERIFY(qAbs(Stat(d.record, LoggerRecord::ChannelC, LoggerRecord::StatAvg)
                     - Fahrenheit((25.0 - 5.5 + 30.25) / 3)) < 1e-9);
        // The MKT is worked out from °C although this decode displays °F; fed with °F values, the
        // exponential would give a different result.
        QCOMPARE(qint16(d.sector.intHum.mkt), qint16(std::round(ExpectedMkt(ambient) * 100.0)));
        QCOMPARE(qint16(d.sector.intTemp.mkt), qint16(std::round(ExpectedMkt(probe) * 100.0)));
    }

    // Without its ambient probe an HT logger stores one word a sample.
    void externalProbeAlone()
    {
        // Three words must give three samples. Read as pairs, the first channel would get 110 and
        // then 112.
        const QList<double> probe{110.0, 111.0, 112.0};
        const Decoded d = Decode(Sector("q7HT", 0x20, kSts40, 0, 3, 3), Words15(probe));
        QCOMPARE(d.record.m_values[0], probe);
        // value(1) returns an empty list when there is no second entry, so the check holds whether
        // the series is absent or empty.
        QVERIFY(d.record.m_values.value(1).isEmpty());
        QCOMPARE(d.record.m_channelShown[1], false);
    }

    void newerModels()
    {
        // Bit 15 of the first channel's word is not part of the value.
        QList<quint16> words = Words15({22.0, -12.5});
        // 22.0 is stored as 0x0898 and becomes 0x8898 here; the decoder has to mask the top bit to
        // get 22.0 again.
        words[0] |= 0x8000;
        const Decoded one = Decode(Sector("q7Mu", kOneWord, kSts40, 0, 6, 2), words);
        QCOMPARE(one.record.m_values[0], (QList<double>{22.0, -12.5}));

        // One word a sample, one after the other, also when the humidity flag gives two words
        // a record.
        const Q7MuConfig d1 = Sector("q7Mu", kOneWord, kSht40, kSht40, 6, 3);
        QCOMPARE(LayoutOf(d1).format, Q7MuFormat::D1);
        QCOMPARE(LayoutOf(d1).wordsPerSample, 2);
        // Six words at two words a record count as three samples, and those are read from the
        // first three consecutive words: 20.0, 20.5, 21.0, not 20.0, 21.0, 22.0.
        const Decoded pairs = Decode(d1, Words15({20.0, 20.5, 21.0, 21.5, 22.0, 22.5}));
        QCOMPARE(pairs.record.m_values[0], (QList<double>{20.0, 20.5, 21.0}));

        // The humidity of the newer models is never shown as a temperature.
        const Decoded two = Decode(Sector("q7MuH", kHumidity, kSht40, kSht40, 6, 2),
                                   Interleaved(Words15({20.0, 21.0}), Hundredths({55.5, 56.25})), false, false);
        QCOMPARE(two.record.m_values[0], (QList<double>{Fahrenheit(20.0), Fahrenheit(21.0)}));
        // Display is in °F here, so the first channel is converted, while 55.5 must come through
        // as stored.
        QCOMPARE(two.record.m_values[1], (QList<double>{55.5, 56.25}));
    }

    void rawSamples()
    {
        Q7MuConfig sector = Sector("q7MuH", kHumidity, 1, 0, 1, 1);
        // The bit is set on the first channel only, yet it governs both: the second word 0x1234
        // comes back as 4660, not 46.60.
        SetBit(sector.intTemp.alarmStatus, Q7MuBit::RawData, true);
        const Decoded d = Decode(sector, {0x0BB8, 0x1234});
        QCOMPARE(d.record.m_values[0].first(), 3000.0);
        QCOMPARE(d.record.m_values[1].first(), double(0x1234));
    }

    void fahrenheitKeepsExtremesInCelsius()
    {
        // The series is converted to 32 °F and about 52 °F, while the statistics keep 0.0 and
        // 11.11.
        const Decoded d = Decode(Sector("q7Mu", kOneChannel, 1, 0, 1, 2), Words14({0.0, 11.11}), false, false);
        QCOMPARE(d.record.m_values[0], (QList<double>{32.0, Fahrenheit(11.11)}));
        QCOMPARE(Stat(d.record, 0, LoggerRecord::StatMax), 11.11);
        QCOMPARE(Stat(d.record, 0, LoggerRecord::StatMin), 0.0);
    }

    void singleSampleDrawsASegment()
    {
        // A line needs two points, so the only sample is repeated one interval later, at
        // 1767225660, with the same values in both channels.
        const Decoded d = Decode(Sector("q7MuH", kHumidity, 1, 0, 1, 1), {LoggerDouble::Word14(5.0), 4000});
        QCOMPARE(d.record.m_times[0], (QList<double>{1767225600, 1767225660}));
        QCOMPARE(d.record.m_values[0], (QList<double>{5.0, 5.0}));
        QCOMPARE(d.record.m_values[1], (QList<double>{40.0, 40.0}));
    }

    void noSamplesGiveNoNaN()
    {
        // With no samples, an average would be 0 / 0 and an MKT would take the logarithm of it.
        // The figures must stay numbers, and the first series must exist but be empty.
        const Decoded d = Decode(Sector("q7HT", 0x20, kSts40, kSts40, 3, 0), {});
        QVERIFY(d.record.m_values[0].isEmpty());
        QVERIFY(std::none_of(d.record.m_stats.begin(), d.record.m_stats.end(), [](double v) { return std::isnan(v); }));
        QCOMPARE(qint16(d.sector.intTemp.mkt), qint16(0));
        QCOMPARE(d.f0, 0.0);
    }

    // A sector that claims more than the file holds decodes what is there.
    void shortFile()
    {
        Q7MuConfig sector = Sector("q7MuH", kHumidity, 1, 0, 1, 2);
        // Counts words, so the sector claims 250 samples while the file holds two.
        sector.recordCount = 500;
        Decoded d{sector, {}};
        FillQ7MuRecord(d.sector, "/drive/F.QRV", d.record);
        // The steps of Decode are done by hand here because the bytes must be cut between building
        // the file and decoding it.
        QByteArray raw = LoggerDouble::Q7MuDataFile(sector, Interleaved(Words14({1.0, 2.0}), Hundredths({10, 20})), 0);
        raw.chop(1); // the second sample's humidity word is cut
        DecodeQ7MuData(d.sector, raw, false, Settings(), d.record);
        // The half-stored second sample is dropped from both channels. The one left is then drawn
        // as a segment, which is why 1.0 appears twice.
        QCOMPARE(d.record.m_values[0], (QList<double>{1.0, 1.0}));
    }

    void reassessmentWindow()
    {
        // Each value equals its index, so the first decoded value shows directly where decoding
        // began.
        QList<double> c;
        for (int i = 0; i < 30; ++i)
            c.append(i);
        Q7MuConfig sector = Sector("q7Mu", kOneChannel, 1, 0, 1, 30);
        sector.reassessmentEnable = 1;
        // Both ends are included: samples 10 to 19 are ten samples, the first 10 * 60 = 600 s
        // after the start and the last 19 * 60 = 1140 s after it.
        sector.reassessmentStart = 10;
        sector.reassessmentStop = 19;
        Q7MuConfig windowed = sector;
        ApplyLoopWindow(windowed);
        QCOMPARE(quint16(windowed.recordCount), quint16(10));
        QCOMPARE(windowed.firstSampleTime.Get(), kStart.addSecs(600));
        QCOMPARE(windowed.endTime.Get(), kStart.addSecs(19 * 60));

        // The file still holds all 30 words although the windowed sector counts 10, so the decoder
        // itself must skip the first ten.
        const Decoded inWindow = Decode(windowed, Words14(c));
        QCOMPARE(inWindow.record.m_values[0].first(), 10.0);
        QCOMPARE(inWindow.record.m_values[0].size(), 10);
        QCOMPARE(inWindow.record.m_times[0].first(), double(kStart.addSecs(600).toSecsSinceEpoch()));
        // With the Reassessment action on the window is ignored.
        const Decoded whole = Decode(windowed, Words14(c), true);
        QCOMPARE(whole.record.m_values[0].first(), 0.0);

        // Two words a sample count twice in the window.
        Q7MuConfig humidity = Sector("q7MuH", kHumidity, 1, 0, 1, 30);
        humidity.reassessmentStart = 10;
        humidity.reassessmentStop = 19;
        ApplyLoopWindow(humidity);
        // recordCount is in words, so ten samples of temperature and humidity give 20.
        QCOMPARE(quint16(humidity.recordCount), quint16(20));
    }

    void fillRecord()
    {
        Q7MuConfig sector = Sector("q7MuH", kHumidity, 1, 0, 1, 3);
        // The sector stores the password scrambled; filling the record must turn it back into
        // plain text.
        sector.password.SetBytes(ScrambleText("secret"));
        // Thresholds are stored in hundredths and become 80.5 in the record, while the counter is
        // copied without scaling.
        sector.intHum.alarm[LevelH] = 8050;
        sector.intHum.alarmCount[LevelH] = 7;
        sector.intHum.alarmStatus = 0x02;
        LoggerRecord record;
        FillQ7MuRecord(sector, "/d/F.QRV", record);
        // The type is that of the family and does not change with the model name q7MuH.
        QCOMPARE(record.m_type, quint16(DeviceTypeQ7Mu));
        QCOMPARE(record.m_deviceName, QString("q7MuH"));
        QCOMPARE(record.m_serial, QString("1M9A123456"));
        QCOMPARE(record.m_password, QString("secret"));
        QCOMPARE(record.m_wordsPerRecord, 2);
        // Low and high limit of the first channel, then of the second: -40 to 80 °C and 0 to 100 %
        // humidity.
        QCOMPARE(record.m_range, (std::array<qint32, 4>{-40, 80, 0, 100}));
        QCOMPARE(record.m_alarms[LoggerRecord::ChannelC].thresholds[LevelH], 80.5);
        QCOMPARE(record.m_alarms[LoggerRecord::ChannelC].counters[LevelH], 7);
        // The channel's status 0x02 appears in the high byte of the flags.
        QCOMPARE(record.m_alarms[LoggerRecord::ChannelC].flags, quint16(0x0280));
        QCOMPARE(record.m_channelShown[1], true);

        // A one-channel logger leaves the second channel's alarms alone.
        LoggerRecord single;
        Q7MuConfig one = Sector("q7Mu", kOneChannel, 1, 0, 1, 3);
        // Sets all four level bits in the unused channel, so copying it by mistake would leave
        // nonzero flags.
        one.intHum.alarmStatus = 0x0F;
        FillQ7MuRecord(one, "/d/F.QRV", single);
        QCOMPARE(single.m_alarms[LoggerRecord::ChannelC].flags, quint16(0));
        QCOMPARE(single.m_channelShown[1], false);
        QCOMPARE(single.m_password, QString());
    }

    // Two exceeding samples, one normal and three exceeding ones with a consecutive delay of 3:
    // the level is reached on the sixth sample, which alone counts.
    void reassessConsecutiveDelay()
    {
        Q7MuConfig sector = Sector("q7Mu", kOneChannel, 1, 0, 1, 6);
        AlarmChannel& channel = sector.intTemp;
        channel.alarmEnable = 0x80 | (1 << LevelH);
        // Thresholds are in hundredths of a degree: 3000 is 30.00, which 31.0 exceeds and 25.0
        // does not.
        channel.alarm[LevelH] = 3000;
        channel.alarmDelay[LevelH] = 3;
        // Zero goes with the consecutive count: 25.0 restarts it. A cumulative count would reach 3
        // on the fourth sample and leave a counter of 3 instead of 1.
        channel.alarmTotal[LevelH] = 0;
        LoggerRecord record;
        record.m_values = {{31.0, 31.0, 25.0, 31.0, 31.0, 31.0}};
        // Reassessment reads the decoded series in the record, not the data file, so the values
        // are simply put there. The last argument says whether they are in °C.
        ReassessQ7Mu(sector, record, true);
        QCOMPARE(quint8(channel.alarmStatus & 0x0F), quint8(1 << LevelH));
        QCOMPARE(qint16(channel.alarmCount[LevelH]), qint16(1));
        // The extremes and the last value are recomputed from the series and written back in
        // hundredths.
        QCOMPARE(qint16(channel.maxValue), qint16(3100));
        QCOMPARE(qint16(channel.minValue), qint16(2500));
        QCOMPARE(qint16(channel.lastValue), qint16(3100));
    }

    // Values in °F are compared with the thresholds in °C; humidity is never converted.
    void reassessInFahrenheit()
    {
        Q7MuConfig sector = Sector("q7MuH", kHumidity, 1, 0, 1, 2);
        for (AlarmChannel* channel : {&sector.intTemp, &sector.intHum}) {
            channel->alarmEnable = 0x80 | (1 << LevelEH);
            channel->alarmDelay[LevelEH] = 1;
            channel->alarmTotal[LevelEH] = 0;
        }
        sector.intTemp.alarm[LevelEH] = 3000; // 86 °F
        sector.intHum.alarm[LevelEH] = 5000;
        LoggerRecord record;
        // 29 °C arrives as 84.2, below the threshold of 86 °F; compared unconverted with 30.00 it
        // would raise a false alarm.
        record.m_values = {{Fahrenheit(25.0), Fahrenheit(29.0)}, {45.0, 55.0}};
        ReassessQ7Mu(sector, record, false);
        QCOMPARE(quint8(sector.intTemp.alarmStatus & 0x0F), quint8(0));
        QCOMPARE(qint16(sector.intTemp.maxValue), qint16(2900));
        // 55.0 exceeds 50.00 as it stands; treated as °F it would become about 12.8 and miss the
        // alarm.
        QCOMPARE(quint8(sector.intHum.alarmStatus & 0x0F), quint8(1 << LevelEH));
        QCOMPARE(qint16(sector.intHum.maxValue), qint16(5500));
        QCOMPARE(qint16(sector.intHum.alarmCount[LevelEH]), qint16(1));

        // An HT model's ambient channel is a temperature in the display unit.
        Q7MuConfig ht = Sector("q7HT", 0x20, kSts40, kSts40, 3, 2);
        ht.intHum.alarmEnable = 0x80 | (1 << LevelEH);
        ht.intHum.alarm[LevelEH] = 5000;
        ht.intHum.alarmDelay[LevelEH] = 1;
        // The ambient values arrive as 113 and 131 °F. Converted back, only 55 °C passes 50 °C;
        // unconverted, both would count and the maximum would be 13100.
        record.m_values = {{Fahrenheit(20.0)}, {Fahrenheit(45.0), Fahrenheit(55.0)}};
        ReassessQ7Mu(ht, record, false);
        QCOMPARE(qint16(ht.intHum.maxValue), qint16(5500));
        QCOMPARE(qint16(ht.intHum.alarmCount[LevelEH]), qint16(1));
    }

    // The reassessment a saved file asked for runs once, with the decoding.
    void pendingReassessmentRunsOnDecoding()
    {
        const AppSettings settings = Settings(); // the driver keeps a reference to it
        Cq7Mu driver(nullptr, settings);
        driver.Quorv = Sector("q7Mu", kOneChannel, 1, 0, 1, 2);
        // Cleared beforehand, so the 1450 checked below has to be written during DecodeData.
        driver.Quorv.intTemp.maxValue = 0;
        driver.m_raw = LoggerDouble::Q7MuDataFile(driver.Quorv, Words14({12.0, 14.5}));
        driver.m_reassessNeeded = true;
        LoggerRecord record;
        // The record is filled before decoding, the same order Decode uses.
        driver.FillRecord(record);
        driver.DecodeData(record, false);
        QCOMPARE(qint16(driver.Quorv.intTemp.maxValue), qint16(1450));
        // Decoding must clear the request, or each later decode would run the reassessment again.
        QVERIFY(!driver.m_reassessNeeded);
        QVERIFY(driver.m_f0Total > 0.0);
    }

    void lastRecordTime_data()
    {
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<quint8>("modes");
        QTest::addColumn<bool>("storedValid");
        QTest::addColumn<int>("expectedMinutes"); // after the first sample; -1 keeps the stored
        // The sector holds ten words. One word a sample puts the last sample nine intervals after
        // the first; pairs make five samples, the last four intervals after it.
        QTest::newRow("one word a sample") << kOneChannel << quint8(0) << true << 9;
        QTest::newRow("pairs of words") << kHumidity << quint8(0) << true << 4;
        // With 0x40 in the mode byte a valid stored end time wins; if its bytes are erased, the
        // time is calculated as in the first row.
        QTest::newRow("the logger's own, valid") << kOneChannel << quint8(0x40) << true << -1;
        QTest::newRow("the logger's own, erased") << kOneChannel << quint8(0x40) << false << 9;
    }
    void lastRecordTime()
    {
        QFETCH(quint8, layout);
        QFETCH(quint8, modes);
        QFETCH(bool, storedValid);
        QFETCH(int, expectedMinutes);
        Q7MuConfig sector = Sector("q7Mu", layout, 1, 0, 1, 0);
        // Overrides the count directly in words, so both layouts start from the same ten.
        sector.recordCount = 10;
        sector.status[0] = modes;
        const QDateTime stored(QDate(2030, 3, 3), QTime(3, 3));
        if (storedValid)
            sector.endTime.Set(stored);
        else
            sector.endTime.bytes.fill(0xFF);
        ComputeLastRecordTime(sector);
        QCOMPARE(sector.endTime.Get(), expectedMinutes < 0 ? stored : kStart.addSecs(60 * expectedMinutes));
    }

    void batteryLevel_data()
    {
        QTest::addColumn<quint16>("volts");
        QTest::addColumn<quint16>("resistance");
        QTest::addColumn<quint16>("level");
        // The level is the sum of two halves of up to 50 points. The rows fit one voltage point
        // for each unit above 250, so 290 gives 40, and 595 gives the full 50 for resistance.
        QTest::newRow("new battery") << quint16(290) << quint16(595) << quint16(90);
        QTest::newRow("both at their floors") << quint16(250) << quint16(7006) << quint16(0);
        // A resistance beyond its floor of 7006 adds nothing; a negative share would pull the
        // result below 50. The next row checks the same for a voltage under 250.
        QTest::newRow("voltage alone") << quint16(300) << quint16(8000) << quint16(50);
        QTest::newRow("resistance alone") << quint16(200) << quint16(595) << quint16(50);
    }
    void batteryLevel()
    {
        QFETCH(quint16, volts);
        QFETCH(quint16, resistance);
        Q7MuConfig sector = Sector("q7Mu", kOneChannel, 1, 0, 1, 0);
        sector.battery = volts;
        sector.batteryResistance = resistance;
        ComputeBatteryLevel(sector);
        QTEST(quint16(sector.batteryLevel), "level");
    }

    void sensorText()
    {
        // The model decides the labels and the range: an STS40 reads Ext. and Ambient. up to
        // +125°C here, but Int. up to +80°C on the q7Mu below.
        QCOMPARE(Q7MuSensorText(Sector("q7HT", 0x20, kSts40, kSts40, 3, 0)),
                 QString("q7HT\r\nTemperature Ext.:\tSTS40 - Accuracy:±0.2°C Range:-40 +125°C"
                         "\r\nTemperature Ambient.:\tSTS40 - Accuracy:±0.2°C Range:-40 +125°C"));
        QCOMPARE(Q7MuSensorText(Sector("q7MuH", kHumidity, kSht40, kSht40, 6, 0)),
                 QString("q7MuH\r\nTemperature Int.:\tSHT40 - Accuracy:±0.2°C Range:-40 +80°C"
                         "\r\nHumidity Int.:\tSHT40 - Accuracy:±1.8%R.H. Range:0 +100%"));
        QCOMPARE(Q7MuSensorText(Sector("q7Mu", kOneWord, kSts40, 0, 6, 0)),
                 QString("q7Mu\r\nTemperature Int.:\tSTS40 - Accuracy:±0.2°C Range:-40 +80°C"));
    }

    void maxDurationText()
    {
        const AppSettings settings = Settings(); // the driver keeps a reference to it
        Cq7Mu driver(nullptr, settings);
        driver.Quorv = Sector("q7Mu", kOneChannel, 1, 0, 1, 0);
        // 8 d 21 h 12 min is 12792 minutes, so 12792 samples at 60 s. Two words a sample halve
        // that to 6396 minutes, or 4 d 10 h 36 min.
        QCOMPARE(driver.MaxDurationText(60, 1), QString("(=008d 21h12m00s max.)"));
        QCOMPARE(driver.MaxDurationText(60, 2), QString("(=004d 10h36m00s max.)"));
    }
};

// Q_OBJECT is used inside a .cpp, so the generated moc file has to be included below, after the
// class it describes.
QUORV_TEST_MAIN(TstQ7MuDecode)
#include "tst_q7mudecode.moc"
} // namespace QUORV_TEST_UNIT
