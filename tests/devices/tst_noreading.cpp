// A sample word the logger left unwritten (0xFFFF, outside its channel's measuring range) beside a
// written one, and a q7LcdMu humidity above 100 %, in every family with a second word: that
// channel's value of the sample is no reading, left out of its figures and alarm counts, while
// the other word stays a sample; a saved copy keeps the word and opens with the same gap; the
// record says readings are missing. The same for a q7LcdMu light model's words, trips marked in
// the temperature words or not, and a q7LcdMu's no-reading mark in a trip saved alone. A channel
// without any reading is named in the note.
#include "testenv.h"

#include "familyrows.h"
#include "loggerdouble.h"
#include "savedopen.h"

#include "app/noreadingmark.h"
#include "devices/driverdispatch.h"
#include "devices/plausibility.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/q7mu/q7mudecode.h"
#include "devices/savedfiledriver.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 2), QTime(6, 0));
constexpr quint32 kInterval = 900;
constexpr double kEnergy = 83.1447;

// Five samples of both channels: temperature, and humidity or an oRik's external probe.
const QList<double> kFirst{18.0, 24.0, 20.0, 22.0, 21.0};
const QList<double> kHumidity{40.0, 60.0, 50.0, 45.0, 55.0};
const QList<double> kExternal{-18.0, -16.0, -20.0, -17.0, -19.0};
const QList<double> kLight{120.0, 0.0, 240.0, 60.0, 30.0}; // lux

// High just below the highest value and Low just above the lowest, one sample beyond each.
void ArmLevels(AlarmChannel& channel, const QList<double>& values)
{
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    channel.alarm[LevelH] = qint16(std::lround(*highest * 100.0) - 100);
    channel.alarm[LevelL] = qint16(std::lround(*lowest * 100.0) + 100);
    for (int level : {LevelH, LevelL}) {
        SetBit(channel.alarmEnable, level, true);
        channel.alarmDelay[level] = 1;
        channel.alarmTotal[level] = 0;
    }
}

// The logger's data file of the family, the word of channel (0 or 1) at sample replaced.
QByteArray DataFile(quint16 type, int channel, int sample, quint16 word)
{
    QList<quint16> first;
    QList<quint16> second;
    for (int i = 0; i < kFirst.size(); ++i) {
        first << LoggerDouble::Word14(kFirst[i]);
        second << (type == DeviceTypeORik ? LoggerDouble::Word14(kExternal[i]) : LoggerDouble::HumidityWord(kHumidity[i]));
    }
    (channel == 0 ? first : second)[sample] = word;
    const quint16 samples = quint16(kFirst.size());
    if (type == DeviceTypeORik) {
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, kInterval, samples);
        ArmLevels(sector.intTemp, kFirst);
        QList<std::pair<quint16, quint16>> records;
        for (int i = 0; i < first.size(); ++i)
            records.append({first[i], second[i]});
        return LoggerDouble::ORikDataFile(sector, records);
    }
    QList<quint16> words;
    for (int i = 0; i < first.size(); ++i)
        words << first[i] << second[i];
    if (type == DeviceTypeQ7LcdMu) {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 1 << Q7LcdMuBit::HumidityChannel, kStart,
                                                               kInterval, samples);
        ArmLevels(sector.intTemp, kFirst);
        ArmLevels(sector.intHum, kHumidity);
        return LoggerDouble::DataFileMu(sector, words);
    }
    Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7MuH", kStart, kInterval, samples);
    ArmLevels(sector.intTemp, kFirst);
    ArmLevels(sector.intHum, kHumidity);
    return LoggerDouble::Q7MuDataFile(sector, words);
}

// A q7LcdMu light model's data file (status byte 11 bits 0 and 3: a temperature and a light word a
// record), the temperature words of the samples in marks (bit i: sample i) trip-marked, the word
// of channel (0 or 1) at sample left unwritten.
QByteArray LightDataFile(quint8 marks, int channel, int sample)
{
    QList<quint16> words;
    for (int i = 0; i < kFirst.size(); ++i) {
        const quint16 temperature = LoggerDouble::Word14(kFirst[i]);
        words << (TestBit(marks, i) ? LoggerDouble::TripMarked(temperature) : temperature) << quint16(kLight[i]);
    }
    words[2 * sample + channel] = 0xFFFF;
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuL", 0x09, kStart, kInterval, quint16(kFirst.size()));
    SetBit(sector.status2, Q7LcdMuBit::HvtMode, marks != 0);
    ArmLevels(sector.intTemp, kFirst);
    return LoggerDouble::DataFileMu(sector, words);
}

// A q7HT's data file of both probes, or of the external one alone when its ambient flag is off,
// each word of one probe (0 the external, 1 the ambient) unwritten.
QByteArray ProbeDataFile(int unread, bool ambient = true)
{
    QList<quint16> words;
    for (double celsius : kFirst) {
        const quint16 word = LoggerDouble::Word15(celsius);
        words << (unread == 0 ? kErasedWord : word);
        if (ambient)
            words << (unread == 1 ? kErasedWord : word);
    }
    const quint16 samples = quint16(kFirst.size());
    return LoggerDouble::Q7MuDataFile(LoggerDouble::Q7MuHtRecordingSector(kStart, kInterval, samples, ambient), words);
}

// A q7LcdMu light model's data file (its channels: status byte 11), each light word unwritten.
QByteArray UnlitDataFile(const QString& model, quint8 channels)
{
    const bool humidity = TestBit(channels, Q7LcdMuBit::HumidityChannel);
    QList<quint16> words;
    for (int i = 0; i < kFirst.size(); ++i) {
        words << LoggerDouble::Word14(kFirst[i]);
        if (humidity)
            words << LoggerDouble::HumidityWord(kHumidity[i]);
        words << kErasedWord;
    }
    const quint16 samples = quint16(kFirst.size());
    const Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, kInterval, samples);
    return LoggerDouble::DataFileMu(sector, words);
}

// A q7Mu's data file of written temperature words whose status byte 11 is layout.
QByteArray LayoutDataFile(quint8 layout)
{
    Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, kInterval, quint16(kFirst.size()));
    sector.status[3] = layout;
    sector.recordCount = quint16(kFirst.size() * LayoutOf(sector).wordsPerSample);
    QList<quint16> words;
    for (double celsius : kFirst)
        words << LoggerDouble::Word14(celsius);
    return LoggerDouble::Q7MuDataFile(sector, words);
}

// A q7LcdMuC's data file of the external temperature alone (status byte 11: 0x02), its probe
// unplugged through the recording: each word 0x8000.
QByteArray UnpluggedDataFile()
{
    const Q7LcdMuConfig sector =
        LoggerDouble::RecordingSectorMu("q7LcdMuC", 0x02, kStart, kInterval, quint16(kFirst.size()));
    return LoggerDouble::DataFileMu(sector, QList<quint16>(kFirst.size(), 0x8000));
}

// The values from from up to to, the one at gap left out.
QList<double> ReadingsOf(const QList<double>& values, qsizetype from, qsizetype to, qsizetype gap)
{
    QList<double> readings;
    for (qsizetype i = from; i < to; ++i) {
        if (i != gap)
            readings << values[i];
    }
    return readings;
}

double Average(const QList<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double Mkt(const QList<double>& celsius)
{
    double sum = 0.0;
    const double energyOverR = kEnergy * 1000.0 / 8.3144;
    for (double c : celsius)
        sum += std::exp(-energyOverR / (c + 273.15));
    return energyOverR / -std::log(sum / double(celsius.size())) - 273.15;
}

// A read or opened recording: its record, and the channel blocks an evaluation of its samples
// (as a damaged recording or an edit of the Configure tab has it) gives every document.
struct Shown
{
    LoggerRecord record;
    std::array<AlarmChannel, 2> reassessed{};
    bool reassessedSecond = false; // the family works the second block out from the samples
};

template <class Driver>
Shown Take(const Driver& driver, const LoggerRecord& record)
{
    Shown shown{record, {}, false};
    auto sector = driver.Quorv;
    driver.Reassess(sector, record);
    shown.reassessed[0] = sector.intTemp;
    if constexpr (Driver::ReassessedChannels.size() > 1) {
        shown.reassessed[1] = sector.*Driver::ReassessedChannels[1];
        shown.reassessedSecond = true;
    }
    return shown;
}

// Read as the logger's drive file, then saved and opened again.
template <class Driver>
std::pair<Shown, Shown> ReadAndReopen(const QString& dataPath, const QString& savedPath)
{
    AppSettings settings = QuietSettings();
    settings.mktActivationEvergy = kEnergy;
    Driver logger(nullptr, settings);
    logger.m_dataPath = dataPath;
    LoggerRecord read;
    if (!ReadDriveIntoRecord(logger, read) || !logger.SaveLoggerFile(savedPath))
        return {};
    Driver file(nullptr, settings);
    LoggerRecord opened;
    if (!OpenSaved(file, savedPath, opened))
        return {};
    return {Take(logger, read), Take(file, opened)};
}

// The warning of a recording of count samples of the family's ramp, read from its logger's
// drive ("not read" when the read fails), and the serial it names.
QString DriveWarning(quint16 type, int count, QString* serial = nullptr)
{
    QTemporaryDir dir;
    const QString dataPath = dir.filePath("LOGGER.QRV");
    QFile data(dataPath);
    if (!data.open(QIODevice::WriteOnly))
        return "not written";
    data.write(LoggerDouble::RecordingOf(type, kStart, count).file);
    data.close();
    QString warning = "not read";
    const AppSettings settings = QuietSettings();
    DispatchType(type, [&](auto tag) {
        typename decltype(tag)::Type driver(nullptr, settings);
        driver.m_dataPath = dataPath;
        LoggerRecord record;
        if (ReadDriveIntoRecord(driver, record)) {
            warning = RecordWarning(record);
            if (serial)
                *serial = record.m_serial;
        }
    });
    return warning;
}

} // namespace

class TstNoReading : public QObject
{
    Q_OBJECT
private slots:
    void wordWithoutReading_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("sample");
        QTest::addColumn<quint16>("word");
        for (const auto& [name, sample] : {std::pair{"middle", 2}, std::pair{"last", 4}}) {
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s, %s record", what, name); };
            row("q7LcdMu temperature") << quint16(DeviceTypeQ7LcdMu) << 0 << sample << quint16(0xFFFF);
            row("q7LcdMu humidity") << quint16(DeviceTypeQ7LcdMu) << 1 << sample << quint16(0xFFFF);
            row("q7LcdMu humidity 100.01 %") << quint16(DeviceTypeQ7LcdMu) << 1 << sample << quint16(10001);
            row("q7Mu temperature") << quint16(DeviceTypeQ7Mu) << 0 << sample << quint16(0xFFFF);
            row("q7Mu humidity") << quint16(DeviceTypeQ7Mu) << 1 << sample << quint16(0xFFFF);
            row("oRik internal probe") << quint16(DeviceTypeORik) << 0 << sample << quint16(0xFFFF);
            row("oRik external probe") << quint16(DeviceTypeORik) << 1 << sample << quint16(0xFFFF);
        }
    }

    void wordWithoutReading()
    {
        QFETCH(quint16, type);
        QFETCH(int, channel);
        QFETCH(int, sample);
        QFETCH(quint16, word);
        QTemporaryDir dir;
        const QString dataPath = dir.filePath("LOGGER.QRV");
        const QString savedPath = dir.filePath("saved.qrv");
        QFile data(dataPath);
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(DataFile(type, channel, sample, word));
        data.close();

        std::pair<Shown, Shown> both;
        DispatchType(type, [&](auto tag) {
            both = ReadAndReopen<typename decltype(tag)::Type>(dataPath, savedPath);
        });
        const QList<double> second = type == DeviceTypeORik ? kExternal : kHumidity;
        QList<double> readings = channel == 0 ? kFirst : second;
        readings.removeAt(sample);
        const auto [lowest, highest] = std::minmax_element(readings.begin(), readings.end());
        const double average = std::accumulate(readings.begin(), readings.end(), 0.0) / double(readings.size());

        for (const Shown* shown : {&both.first, &both.second}) {
            const LoggerRecord& record = shown->record;
            QVERIFY(record.m_damage.isEmpty());
            QCOMPARE(record.m_values.size(), 2);
            QCOMPARE(record.m_values[0].size(), kFirst.size());
            // The gap, beside the other channel's reading of the sample.
            QVERIFY(std::isnan(record.m_values[channel][sample]));
            QCOMPARE(record.m_values[1 - channel][sample], (channel == 0 ? second : kFirst)[sample]);
            QCOMPARE(std::count_if(record.m_values[channel].begin(), record.m_values[channel].end(),
                                   [](double v) { return std::isnan(v); }),
                     1);

            // The figures of the record, the graph's and the Data tab's statistics.
            const int block = channel == 0 ? LoggerRecord::ChannelA : LoggerRecord::ChannelC;
            QCOMPARE(record.m_stats[4 * block + LoggerRecord::StatMax], *highest);
            QCOMPARE(record.m_stats[4 * block + LoggerRecord::StatMin], *lowest);
            QVERIFY(qAbs(record.m_stats[4 * block + LoggerRecord::StatAvg] - average) < 1e-9);
            if (channel == 0)
                QVERIFY(qAbs(record.m_stats[LoggerRecord::StatMkt] - Mkt(readings)) < 1e-4);

            // The sector the documents print: figures and alarm counts of the readings.
            if (channel == 0 || shown->reassessedSecond) {
                const AlarmChannel& documented = shown->reassessed[size_t(channel)];
                QCOMPARE(int(documented.maxValue), int(std::lround(*highest * 100.0)));
                QCOMPARE(int(documented.minValue), int(std::lround(*lowest * 100.0)));
                QCOMPARE(int(documented.avgValue), int(std::lround(average * 100.0)));
                QCOMPARE(int(documented.alarmCount[LevelEH]), 0);
                QCOMPARE(int(documented.alarmCount[LevelH]), 1);
                QCOMPARE(int(documented.alarmCount[LevelL]), 1);
            }
            QVERIFY(RecordWarning(record).contains(record.m_serial));
        }
        // The copy keeps the word as the logger wrote it.
        QFile saved(savedPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const char written[2] = {char(word >> 8), char(word & 0xFF)};
        QVERIFY(bytes.contains(QByteArray(written, 2)));
    }

    // A light model's unwritten word, of the light (no 65535 lux) or of the temperature, trips
    // marked or not: the mark is no part of the judgement, since the word as stored is 0xFFFF. The
    // recording's and each trip's figures are those of the readings, an unwritten word opens or
    // closes no trip, and Recover's count goes past the record, ending before it only where it is
    // the last, cut while the logger wrote it: its light word, written after the temperature, left
    // unwritten. Read from the logger, from its saved copy, and, for a trip holding the gap, from
    // the trip saved alone.
    void lightModelWordWithoutReading_data()
    {
        QTest::addColumn<quint8>("marks");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("sample");
        QTest::addColumn<QList<int>>("trips"); // first and after-last sample of each trip
        QTest::newRow("light, middle record") << quint8(0) << 1 << 2 << QList<int>{};
        QTest::newRow("light, last record") << quint8(0) << 1 << 4 << QList<int>{};
        QTest::newRow("temperature, middle record") << quint8(0) << 0 << 2 << QList<int>{};
        QTest::newRow("temperature, trips marked, inside a trip") << quint8(0x1F) << 0 << 2 << QList<int>{0, 5};
        QTest::newRow("temperature, trips marked, a trip's last record") << quint8(0x1F) << 0 << 4 << QList<int>{0, 5};
        QTest::newRow("temperature, trips marked, between trips") << quint8(0x11) << 0 << 2 << QList<int>{0, 1, 4, 5};
        QTest::newRow("light, trips marked, inside a trip") << quint8(0x1F) << 1 << 2 << QList<int>{0, 5};
    }
    void lightModelWordWithoutReading()
    {
        QFETCH(quint8, marks);
        QFETCH(int, channel);
        QFETCH(int, sample);
        QFETCH(QList<int>, trips);
        QTemporaryDir dir;
        const QString dataPath = dir.filePath("LOGGER.QRV");
        QuorvTest::WriteTestFile(dataPath, LightDataFile(marks, channel, sample));
        AppSettings settings = QuietSettings();
        settings.mktActivationEvergy = kEnergy;
        const QList<double> temperatures = ReadingsOf(kFirst, 0, kFirst.size(), channel == 0 ? sample : -1);

        const auto check = [&](Cq7LcdMu& driver, LoggerRecord& record) {
            QCOMPARE(record.m_values.size(), 2);
            const QList<double>& gapped = record.m_values[channel];
            QVERIFY2(std::isnan(gapped[sample]), qPrintable(QString::number(gapped[sample])));
            for (int i = 0; i < kFirst.size(); ++i) {
                if (i != sample)
                    QCOMPARE(gapped[i], (channel == 0 ? kFirst : kLight)[i]);
            }
            QCOMPARE(record.m_values[1 - channel][sample], (channel == 0 ? kLight : kFirst)[sample]);
            const auto [lowest, highest] = std::minmax_element(temperatures.begin(), temperatures.end());
            QCOMPARE(record.m_stats[LoggerRecord::StatMax], *highest);
            QCOMPARE(record.m_stats[LoggerRecord::StatMin], *lowest);
            QVERIFY(qAbs(record.m_stats[LoggerRecord::StatAvg] - Average(temperatures)) < 1e-9);
            QVERIFY(qAbs(record.m_stats[LoggerRecord::StatMkt] - Mkt(temperatures)) < 1e-4);
            QVERIFY(RecordWarning(record).contains(record.m_serial));
            const int recovered = sample == kFirst.size() - 1 && channel == 1 ? sample : int(kFirst.size());
            QCOMPARE(int(RecoverCount(driver.Quorv, driver.m_raw, driver.m_countBeforeTrailer).counted), 2 * recovered);

            QCOMPARE(driver.m_recording.trips.size(), trips.size() / 2);
            for (qsizetype t = 0; t < driver.m_recording.trips.size(); ++t) {
                const TripRecord& trip = driver.m_recording.trips[t];
                QCOMPARE(trip.startIndex, trips[2 * t]);
                QCOMPARE(trip.endIndex, trips[2 * t + 1]);
                const QList<double> readings =
                    ReadingsOf(kFirst, trip.startIndex, trip.endIndex, channel == 0 ? sample : -1);
                const auto [low, high] = std::minmax_element(readings.begin(), readings.end());
                QCOMPARE(trip.max, *high);
                QCOMPARE(trip.min, *low);
                QVERIFY(qAbs(trip.average - Average(readings)) < 1e-9);
                QVERIFY(qAbs(trip.mkt - Mkt(readings)) < 1e-4);
            }
        };

        Cq7LcdMu logger(nullptr, settings);
        logger.m_dataPath = dataPath;
        LoggerRecord read;
        QVERIFY(ReadDriveIntoRecord(logger, read));
        check(logger, read);
        if (QTest::currentTestFailed())
            return;
        const QString savedPath = dir.filePath("saved.qrv");
        QVERIFY(logger.SaveLoggerFile(savedPath));
        Cq7LcdMu file(nullptr, settings);
        LoggerRecord opened;
        QVERIFY(OpenSaved(file, savedPath, opened));
        check(file, opened);
        if (QTest::currentTestFailed())
            return;

        // The trip that holds the gap, saved alone, opens with it.
        const qsizetype holding = trips.size() >= 2 && trips[0] <= sample && sample < trips[1] ? 0 : -1;
        if (holding < 0)
            return;
        logger.SelectTrip(read, int(holding));
        const QList<QList<double>> shown = read.m_values;
        const QString tripPath = dir.filePath("trip.qrv");
        QVERIFY(logger.SaveLoggerFile(tripPath));
        Cq7LcdMu trip(nullptr, settings);
        LoggerRecord alone;
        QVERIFY(OpenSaved(trip, tripPath, alone));
        QCOMPARE(alone.m_values.size(), shown.size());
        for (qsizetype c = 0; c < shown.size(); ++c) {
            QCOMPARE(alone.m_values[c].size(), shown[c].size());
            for (qsizetype i = 0; i < shown[c].size(); ++i) {
                if (std::isnan(shown[c][i]))
                    QVERIFY2(std::isnan(alone.m_values[c][i]), qPrintable(QString::number(alone.m_values[c][i])));
                else
                    QCOMPARE(alone.m_values[c][i], shown[c][i]);
            }
        }
        QVERIFY(qAbs(alone.m_stats[LoggerRecord::StatMax] - read.m_stats[LoggerRecord::StatMax]) < 1e-9);
        QVERIFY(qAbs(alone.m_stats[LoggerRecord::StatAvg] - read.m_stats[LoggerRecord::StatAvg]) < 1e-9);
    }

    void markInATripSavedAlone_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("version");
        QTest::newRow("brek T1") << "brek T1" << quint16(0x0508);
        QTest::newRow("q7LcdMuE") << "q7LcdMuE" << quint16(0x0110);
    }

    // A one-temperature logger that marks trips, its no-reading mark (-50.00 °C) inside a trip:
    // the trip saved alone keeps the word without its trip mark, as every written word, and opens
    // with the mark where the trip showed it, no reading, its other samples as they were.
    void markInATripSavedAlone()
    {
        QFETCH(QString, model);
        QFETCH(quint16, version);
        QList<quint16> words;
        for (double c : {-10.0, -50.0, 10.0})
            words << LoggerDouble::TripMarked(LoggerDouble::Word14(c));
        words << LoggerDouble::Word14(5.0);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, 1 << Q7LcdMuBit::IntTempChannel, kStart,
                                                               kInterval, quint16(words.size()));
        sector.version = version;
        sector.intTemp.rangeLow = -40;
        sector.intTemp.rangeHigh = 80;
        SetBit(sector.status2, Q7LcdMuBit::HvtMode, true);
        QTemporaryDir dir;
        const QString dataPath = dir.filePath("LOGGER.QRV");
        QuorvTest::WriteTestFile(dataPath, LoggerDouble::DataFileMu(sector, words));
        const AppSettings settings = QuietSettings();
        Cq7LcdMu logger(nullptr, settings);
        logger.m_dataPath = dataPath;
        LoggerRecord read;
        QVERIFY(ReadDriveIntoRecord(logger, read));
        QCOMPARE(logger.m_recording.trips.size(), 1);
        logger.SelectTrip(read, 0);
        QVERIFY(IsNoReadingMarkValue(read.m_values[0][1]));
        const QString tripPath = dir.filePath("trip.qrv");
        QVERIFY(logger.SaveLoggerFile(tripPath));
        Cq7LcdMu trip(nullptr, settings);
        LoggerRecord alone;
        QVERIFY(OpenSaved(trip, tripPath, alone));
        QCOMPARE(alone.m_values[0].size(), qsizetype(3));
        QCOMPARE(alone.m_values[0][0], -10.0);
        QVERIFY2(IsNoReadingMarkValue(alone.m_values[0][1]), qPrintable(QString::number(alone.m_values[0][1])));
        QCOMPARE(alone.m_values[0][2], 10.0);
    }

    // A channel holding samples and no reading is named in the note as the graph and the report
    // name it: a q7HT's external or ambient probe, a light channel alone or after humidity. A
    // q7Mu whose status byte names no record layout holds words that no layout decodes: its note
    // says that, not that it recorded no reading. A recording whose channels all read says
    // nothing. From the logger and from its saved copy.
    void noReadingSentence_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("sentence");
        const quint16 q7Mu = DeviceTypeQ7Mu;
        const quint16 q7LcdMu = DeviceTypeQ7LcdMu;
        QTest::newRow("q7HT external probe") << q7Mu << ProbeDataFile(0)
                                             << "%1 recorded no external temperature reading.";
        QTest::newRow("q7HT ambient probe") << q7Mu << ProbeDataFile(1)
                                            << "%1 recorded no ambient temperature reading.";
        // Its ambient flag off, a q7HT records the external probe alone: no series of the
        // ambient one, and nothing to say.
        QTest::newRow("q7HT, its ambient flag off") << q7Mu << ProbeDataFile(-1, false) << QString();
        QTest::newRow("q7LcdMu light after temperature")
            << q7LcdMu << UnlitDataFile("q7LcdMuL", 0x09) << "%1 recorded no light reading.";
        QTest::newRow("q7LcdMu light after humidity")
            << q7LcdMu << UnlitDataFile("q7LcdMuH", 0x0C) << "%1 recorded no light reading.";
        // A q7LcdMu's channel byte of the external temperature alone names no q7Mu layout: its
        // probe unplugged (0x8000, -327.68 °C) says so, not that the layout is unknown.
        QTest::newRow("q7LcdMuC, its external probe")
            << q7LcdMu << UnpluggedDataFile() << "%1 recorded no temperature reading.";
        const QString unknown = "The layout of the records of %1 is unknown, so their values are not shown.";
        const std::pair<const char*, quint8> layouts[] = {
            {"no layout bit", 0x20}, {"external-channel bit alone", 0x22}, {"one-word bit alone", 0x28}};
        for (const auto& [name, layout] : layouts)
            QTest::addRow("q7Mu, %s", name) << q7Mu << LayoutDataFile(layout) << unknown;
    }
    void noReadingSentence()
    {
        QFETCH(quint16, type);
        QFETCH(QByteArray, file);
        QFETCH(QString, sentence);
        QTemporaryDir dir;
        const QString dataPath = dir.filePath("LOGGER.QRV");
        QuorvTest::WriteTestFile(dataPath, file);
        std::pair<Shown, Shown> both;
        DispatchType(type, [&](auto tag) {
            both = ReadAndReopen<typename decltype(tag)::Type>(dataPath, dir.filePath("saved.qrv"));
        });
        for (const Shown* shown : {&both.first, &both.second}) {
            const LoggerRecord& record = shown->record;
            QVERIFY(!record.m_serial.isEmpty());
            const QStringList notes = sentence.isEmpty() ? QStringList() : QStringList{sentence.arg(record.m_serial)};
            QCOMPARE(NoReadingNotes(record), notes);
        }
    }

    // Without such a word nothing is said.
    void wholeRecordingSaysNothing_data() { AddFamilyRows(); }
    void wholeRecordingSaysNothing()
    {
        QFETCH(quint16, type);
        QCOMPARE(DriveWarning(type, 20), QString());
    }

    // A recording without any sample says so, once, naming no channel.
    void recordingWithoutSamplesSaysSo_data() { AddFamilyRows(); }
    void recordingWithoutSamplesSaysSo()
    {
        QFETCH(quint16, type);
        QString serial;
        const QString warning = DriveWarning(type, 0, &serial);
        QCOMPARE(warning, serial + " holds no sample.");
    }
};

QUORV_TEST_MAIN(TstNoReading)
#include "tst_noreading.moc"
} // namespace QUORV_TEST_UNIT
