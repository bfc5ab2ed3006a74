// Edges of the q7LcdMu reader met with crafted recordings, each read from the logger's drive and
// from its saved copy: a temperature word a BrekT "T1" never wrote among samples in the guessed
// 14-bit form, a stored 0xFFFF under a trip mark in either of the BrekT forms and in the signed
// 16-bit form, and the extremes of the trips of a raw-data recording and of a trip without readings.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/driverdispatch.h"
#include "devices/plausibility.h"
#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

using namespace Q7LcdMuBit;

const QDateTime kStart(QDate(2026, 4, 6), QTime(7, 30));
constexpr quint32 kInterval = 600;
constexpr quint16 kUnwritten = 0xFFFF;
constexpr quint8 kTemperatureAndLight = 0x09; // status byte 11: a temperature and a light word a record
constexpr quint16 kLux = 150;

// A recording as the program holds it: its driver and record.
struct Held
{
    std::unique_ptr<Cq7LcdMu> driver;
    LoggerRecord record;
};

// A logger holding file, found on its drive and read as a plugged logger is.
Held FromDrive(const QByteArray& file, const AppSettings& settings)
{
    LoggerDouble logger("brekTx");
    logger.WriteDataFile(file, "B0001.QRV");
    Held held{std::make_unique<Cq7LcdMu>(nullptr, settings), {}};
    if (!held.driver->FindDrive() || !ReadDriveIntoRecord(*held.driver, held.record))
        held.driver.reset();
    return held;
}

// The recording saved by the driver that holds it, then opened as File > Open opens it.
Held SavedCopy(Cq7LcdMu& driver, const QString& path, const AppSettings& settings)
{
    Held held{std::make_unique<Cq7LcdMu>(nullptr, settings), {}};
    if (!driver.SaveLoggerFile(path) || !held.driver->ReadSavedFile(path, false))
        return {};
    held.driver->FillRecord(held.record);
    held.driver->DecodeData(held.record, false);
    TakeDamage(*held.driver, held.record);
    return held;
}

// A "brek T1" data file of records of a temperature word and, with light, a light word; a
// temperature of NaN is a word left unwritten, a light word beside it written. word converts a
// temperature.
QByteArray BrekTFile(const QList<double>& celsius, quint16 (*word)(double), bool tripsMarked, bool light = true)
{
    QList<quint16> words;
    for (double c : celsius) {
        const quint16 temperature = std::isnan(c) ? kUnwritten : word(c);
        words << (tripsMarked ? LoggerDouble::TripMarked(temperature) : temperature);
        if (light)
            words << kLux;
    }
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("brek T1", light ? kTemperatureAndLight : 0x01, kStart,
                                                           kInterval, quint16(celsius.size()));
    SetBit(sector.status2, HvtMode, tripsMarked);
    return LoggerDouble::DataFileMu(sector, words);
}

// A 14-bit word as the guessed form reads it: above 100 °C, the word itself when it would read
// as a deep cold after a hot value.
quint16 GuessedWord(double celsius)
{
    return celsius > 100.0 ? quint16(std::lround(celsius * 100.0)) : LoggerDouble::Word14(celsius);
}

// A ramp of count samples up from -20.00 °C.
QList<double> ColdRamp(int count)
{
    QList<double> celsius;
    for (int i = 0; i < count; ++i)
        celsius << -20.0 + 0.07 * i;
    return celsius;
}

bool SameSample(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

class TstQ7LcdMuEdges : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init() { qunsetenv("QUORV_DRIVES"); }

    // The guessed form reads a word between -41 and -32 °C by the value before it. A word never
    // written changes no other sample: the recording reads as the same recording without that
    // record, but for its gap, in its samples, figures and trips.
    void unwrittenWordInTheGuessedForm_data()
    {
        QTest::addColumn<QList<double>>("celsius"); // NaN: the word left unwritten
        QTest::addColumn<bool>("tripsMarked");
        QList<double> cold = ColdRamp(30);
        cold[5] = std::nan("");
        cold[6] = cold[7] = -35.0;
        QTest::newRow("cold before the gap") << cold << false;
        QTest::newRow("cold before the gap, trips marked") << cold << true;
        QList<double> hot = ColdRamp(12);
        hot[4] = 26.0;
        hot[5] = std::nan("");
        hot[6] = 130.56; // the word of -33.28 °C, after a hot value
        QTest::newRow("hot before the gap") << hot << false;
        QList<double> first = ColdRamp(6);
        first[0] = std::nan("");
        first[1] = -35.0;
        QTest::newRow("the first word unwritten") << first << true;
    }
    void unwrittenWordInTheGuessedForm()
    {
        QFETCH(QList<double>, celsius);
        QFETCH(bool, tripsMarked);
        const qsizetype gap = std::find_if(celsius.begin(), celsius.end(), [](double c) { return std::isnan(c); })
            - celsius.begin();
        QList<double> absent = celsius;
        absent.removeAt(gap);
        Held without = FromDrive(BrekTFile(absent, GuessedWord, tripsMarked), m_settings);
        QVERIFY(without.driver);
        QCOMPARE(without.record.m_values[0], absent);

        Held read = FromDrive(BrekTFile(celsius, GuessedWord, tripsMarked), m_settings);
        QVERIFY(read.driver);
        Held copy = SavedCopy(*read.driver, m_dir.filePath("guessed.qrv"), m_settings);
        QVERIFY(copy.driver);
        for (Held* held : {&read, &copy}) {
            const LoggerRecord& record = held->record;
            QCOMPARE(record.m_damage, QString());
            QList<double> temperatures = record.m_values[0];
            QVERIFY2(std::isnan(temperatures[gap]), qPrintable(QString::number(temperatures[gap])));
            temperatures.removeAt(gap);
            QCOMPARE(temperatures, absent);
            QCOMPARE(record.m_values[1][gap], double(kLux));
            for (int stat : {LoggerRecord::StatMax, LoggerRecord::StatMin, LoggerRecord::StatAvg, LoggerRecord::StatMkt})
                QVERIFY(qAbs(record.m_stats[stat] - without.record.m_stats[stat]) < 1e-9);
            const AlarmChannel& figures = held->driver->Quorv.intTemp;
            const AlarmChannel& expected = without.driver->Quorv.intTemp;
            QCOMPARE(int(figures.maxValue), int(expected.maxValue));
            QCOMPARE(int(figures.minValue), int(expected.minValue));
            QCOMPARE(int(figures.avgValue), int(expected.avgValue));
            QCOMPARE(int(figures.mkt), int(expected.mkt));
            for (int level = 0; level < AlarmLevelCount; ++level)
                QCOMPARE(int(figures.alarmCount[level]), int(expected.alarmCount[level]));
            const QList<TripRecord>& trips = held->driver->m_recording.trips;
            QCOMPARE(trips.size(), without.driver->m_recording.trips.size());
            for (qsizetype t = 0; t < trips.size(); ++t) {
                QCOMPARE(trips[t].max, without.driver->m_recording.trips[t].max);
                QCOMPARE(trips[t].min, without.driver->m_recording.trips[t].min);
                QVERIFY(qAbs(trips[t].mkt - without.driver->m_recording.trips[t].mkt) < 1e-9);
            }
        }
    }

    // Under the trip mark a stored 0xFFFF is -0.01 °C in the 15-bit form, as on the "E" models, and
    // no reading in the 14-bit form, whose readings never set bit 14. Either way it ends no count:
    // the drive read, the damage judgement, Recover's count and a typed count take every sample
    // the logger recorded, and the saved copy, opened again and recovered, holds them all. Only a
    // last -0.01 °C alone in its record reads like the erased memory after it to Recover, which
    // has no count to tell them apart by.
    void wordUnderTheTripMark_data()
    {
        QTest::addColumn<QList<quint16>>("words");    // temperature words as stored
        QTest::addColumn<QList<double>>("celsius");   // as read; NaN: no reading
        QTest::addColumn<int>("recoveredUncounted"); // samples Recover counts in a memory counting none
        const auto marked = [](const QList<double>& celsius, quint16 (*word)(double)) {
            QList<quint16> words;
            for (double c : celsius)
                words << LoggerDouble::TripMarked(std::isnan(c) ? kUnwritten : word(c));
            return words;
        };
        const auto row = [&](const char* name, const QList<double>& celsius, int recovered = -1) {
            QTest::newRow(name) << marked(celsius, LoggerDouble::Word15) << celsius
                                << (recovered < 0 ? int(celsius.size()) : recovered);
        };
        row("-0.01 °C inside the trip", {2.0, 1.0, 0.5, 0.0, -0.01, -0.5, -1.0, -2.0, -3.0, -4.0});
        row("-0.01 °C first", {-0.01, -0.5, -1.0, 2.0, 1.0});
        row("-0.01 °C last", {2.0, 1.0, -0.5, -1.0, -0.01}, 4);
        row("-0.01 °C twice", {2.0, -0.01, -0.01, -1.0, 3.0});
        row("-0.01 °C twice last", {2.0, 1.0, -0.5, -1.0, -0.01, -0.01}, 4);
        // Its only reading below 0 °C is the word the 15-bit form reads: the 14-bit form then.
        QTest::newRow("-0.01 °C the only reading below 0 °C")
            << marked({2.0, 1.0, 0.5, 0.0, -0.01, 0.5, 1.0}, LoggerDouble::Word15)
            << QList<double>{2.0, 1.0, 0.5, 0.0, std::nan(""), 0.5, 1.0} << 7;
        // Out of a trip the word is 0x7FFF, whose bit 14 gives the 15-bit form.
        QList<quint16> inAndOut = marked({2.0, -0.01, -0.5, 3.0}, LoggerDouble::Word15);
        for (qsizetype i : {0, 1})
            inAndOut[i] &= quint16(~0x8000);
        inAndOut << LoggerDouble::Word15(-0.01) << LoggerDouble::Word15(1.0);
        QTest::newRow("-0.01 °C in and out of a trip")
            << inAndOut << QList<double>{2.0, -0.01, -0.5, 3.0, -0.01, 1.0} << 6;
        const QList<double> cold14{4.0, 5.0, -5.0, std::nan(""), 6.0, -3.0};
        QTest::newRow("the 14-bit form") << marked(cold14, LoggerDouble::Word14) << cold14 << 6;
    }
    void wordUnderTheTripMark()
    {
        QFETCH(QList<quint16>, words);
        QFETCH(QList<double>, celsius);
        QFETCH(int, recoveredUncounted);
        // Each run of marked samples is a trip, numbered from 1.
        QList<double> marks;
        double trips = 0.0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const bool inTrip = words[i] & 0x8000;
            if (inTrip && (i == 0 || !(words[i - 1] & 0x8000)))
                trips += 1.0;
            marks << (inTrip ? trips : 0.0);
        }
        QList<double> readings;
        std::copy_if(celsius.begin(), celsius.end(), std::back_inserter(readings), [](double c) { return !std::isnan(c); });
        const auto [lowest, highest] = std::minmax_element(readings.begin(), readings.end());

        for (bool light : {false, true}) {
            QList<quint16> stored;
            for (quint16 word : words) {
                stored << word;
                if (light)
                    stored << kLux;
            }
            const int perSample = light ? 2 : 1;
            Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("brek T1", light ? kTemperatureAndLight : 0x01,
                                                                   kStart, kInterval, quint16(words.size()));
            SetBit(sector.status2, HvtMode, true);
            Held read = FromDrive(LoggerDouble::DataFileMu(sector, stored), m_settings);
            QVERIFY(read.driver);
            Held copy = SavedCopy(*read.driver, m_dir.filePath("marked.qrv"), m_settings);
            QVERIFY(copy.driver);
            for (Held* held : {&read, &copy}) {
                const QString where = QString(held == &read ? "from the drive" : "from the saved copy")
                    + (light ? ", light beside" : "");
                Cq7LcdMu& driver = *held->driver;
                LoggerRecord& record = held->record;
                const auto readAsRecorded = [&](const char* step) {
                    const QString context = where + ", " + step;
                    QVERIFY2(record.m_damage.isEmpty(), qPrintable(context + ": " + record.m_damage));
                    const QList<double>& temperatures = record.m_values[0];
                    QVERIFY2(temperatures.size() == celsius.size(), qPrintable(context));
                    for (qsizetype i = 0; i < celsius.size(); ++i)
                        QVERIFY2(SameSample(temperatures[i], celsius[i]),
                                 qPrintable(context + QString(": sample %1 reads %2").arg(i).arg(temperatures[i])));
                    QVERIFY2(record.m_stats[LoggerRecord::StatMin] == *lowest, qPrintable(context));
                    QVERIFY2(record.m_stats[LoggerRecord::StatMax] == *highest, qPrintable(context));
                    QVERIFY2(record.m_tripMarks == marks, qPrintable(context));
                };
                readAsRecorded("as read");
                QVERIFY2(TestBit(ErasedWordsWithoutReading(driver.Quorv, driver.m_raw), 0)
                             == std::any_of(celsius.begin(), celsius.end(), [](double c) { return std::isnan(c); }),
                         qPrintable(where));

                // The count the logger stored covers every sample, -0.01 °C last too.
                const RecoverExtent recover = RecoverCount(driver.Quorv, driver.m_raw, driver.m_countBeforeTrailer);
                QVERIFY2(int(recover.counted) == perSample * celsius.size(),
                         qPrintable(where + QString(": Recover counts %1 words").arg(recover.counted)));
                QVERIFY2(int(recover.held) >= perSample * celsius.size(), qPrintable(where));
                if (held == &read) {
                    // Without a count, a last -0.01 °C alone in its record is taken for erased
                    // memory; beside a written light word it is none.
                    QByteArray uncounted = driver.m_raw;
                    Q7LcdMuConfig counting = LayoutFrom<Q7LcdMuConfig>(uncounted);
                    counting.nbRec = 0;
                    uncounted.replace(0, Q7LcdMuConfig::Size, LayoutBytes(counting));
                    const int counted = RecoverCount(driver.Quorv, uncounted).counted;
                    QVERIFY2(counted == perSample * (light ? int(celsius.size()) : recoveredUncounted),
                             qPrintable(where + QString(", counting none: Recover counts %1 words").arg(counted)));
                }
                QCOMPARE(driver.CountSamples(), perSample * int(celsius.size()));
                driver.FillRecord(record);
                driver.DecodeData(record, false);
                TakeDamage(driver, record);
                readAsRecorded("recovered");
                // File > Save writes what Recover counted.
                Held again = SavedCopy(driver, m_dir.filePath("recovered.qrv"), m_settings);
                QVERIFY2(again.driver, qPrintable(where));
                record = again.record;
                readAsRecorded("recovered, saved and opened again");
            }
        }
    }

    // A model of the signed 16-bit form that marks trips reads a word with its mark taken off: a
    // stored 0xFFFF is 327.67 °C, outside its range, so no reading beside a written light word, and
    // a record of it alone erased memory, which a count running into ends at.
    void signed16WordUnderTheTripMark()
    {
        Q7LcdMuConfig sector =
            LoggerDouble::RecordingSectorMu("q7LcdMuC", kTemperatureAndLight, kStart, kInterval, 3);
        SetBit(sector.status2, HvtMode, true);
        const quint16 four = LoggerDouble::TripMarked(400);
        const quint16 five = LoggerDouble::TripMarked(500);
        Held light = FromDrive(LoggerDouble::DataFileMu(sector, {four, kLux, kUnwritten, kLux, five, kLux}), m_settings);
        QVERIFY(light.driver);
        QCOMPARE(light.record.m_damage, QString());
        QCOMPARE(light.record.m_values[0].size(), qsizetype(3));
        QVERIFY2(std::isnan(light.record.m_values[0][1]), qPrintable(QString::number(light.record.m_values[0][1])));
        QCOMPARE(light.record.m_stats[LoggerRecord::StatMin], 4.0);

        Q7LcdMuConfig one = LoggerDouble::RecordingSectorMu("q7LcdMuC", 0x01, kStart, kInterval, 4);
        SetBit(one.status2, HvtMode, true);
        Held alone = FromDrive(LoggerDouble::DataFileMu(one, {four, five}), m_settings);
        QVERIFY(alone.driver);
        QCOMPARE(alone.record.m_damage, QString("it counts 4 samples, the file holds 2"));
        QCOMPARE(int(RecoverCount(alone.driver->Quorv, alone.driver->m_raw).counted), 2);
    }

    // A trip without a reading has no extremes: figures 0 and indexes -1, never the infinities its
    // search starts from, in the trip and in the record showing it.
    void tripWithoutReadings()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, kInterval, 3);
        SetBit(sector.status2, HvtMode, true);
        LoggerRecord record;
        Q7LcdMuRecording recording;
        TripRecord trip;
        trip.endIndex = 3;
        trip.times = {0.0, 600.0, 1200.0};
        trip.values = QList<double>(3, std::nan(""));
        recording.trips = {trip};
        recording.allTimes = trip.times;
        recording.allValues = {trip.values};
        recording.fullConfig = sector;
        recording.recordWords = 1;
        record.m_times = {trip.times};
        record.m_values = {trip.values};
        SelectQ7LcdMuTrip(sector, recording, m_settings, record, 0);
        const TripRecord& shown = recording.trips[0];
        QCOMPARE(shown.max, 0.0);
        QCOMPARE(shown.min, 0.0);
        QCOMPARE(shown.maxIndex, -1);
        QCOMPARE(shown.minIndex, -1);
        QCOMPARE(record.m_stats[LoggerRecord::StatMax], 0.0);
        QCOMPARE(record.m_stats[LoggerRecord::StatMin], 0.0);
        QCOMPARE(record.m_statIndex[LoggerRecord::ChannelA][0], -1);
    }

    // A trip's extremes are values of its readings, wherever they lie: raw-data words far above
    // any temperature, in either display unit; a later trip's lower values take their own indexes.
    void rawDataTripExtremes_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("°C") << true;
        QTest::newRow("°F") << false;
    }
    void rawDataTripExtremes()
    {
        QFETCH(bool, celsius);
        AppSettings settings = m_settings;
        settings.modeCelsius = celsius;
        // Two trips: 21000 to 21006 with their extremes inside, and a lower one after a pause.
        const QList<quint16> first{21003, 21006, 21001, 21000, 21005, 21002, 21004};
        const QList<quint16> second{20990, 20980, 20985};
        QList<quint16> words{21100};
        for (quint16 w : first)
            words << LoggerDouble::TripMarked(w);
        words << 21200;
        for (quint16 w : second)
            words << LoggerDouble::TripMarked(w);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, kInterval, quint16(words.size()));
        SetBit(sector.status2, HvtMode, true);
        SetBit(sector.intTemp.alarmStatus, RawData, true);
        Held read = FromDrive(LoggerDouble::DataFileMu(sector, words), settings);
        QVERIFY(read.driver);
        Held copy = SavedCopy(*read.driver, m_dir.filePath("raw.qrv"), settings);
        QVERIFY(copy.driver);
        const auto shown = [&](double word) { return celsius ? word : word * 9.0 / 5.0 + 32.0; };
        const struct
        {
            double maxWord;
            double minWord;
            int maxIndex;
            int minIndex;
            double averageWord;
        } expected[] = {{21006, 21000, 1, 3, 21003}, {20990, 20980, 0, 1, 20985}};
        for (Held* held : {&read, &copy}) {
            Cq7LcdMu& driver = *held->driver;
            QCOMPARE(driver.m_recording.trips.size(), 2);
            for (int t = 0; t < 2; ++t) {
                driver.SelectTrip(held->record, t);
                const TripRecord& trip = driver.m_recording.trips[t];
                QCOMPARE(trip.max, shown(expected[t].maxWord));
                QCOMPARE(trip.min, shown(expected[t].minWord));
                QCOMPARE(trip.maxIndex, expected[t].maxIndex);
                QCOMPARE(trip.minIndex, expected[t].minIndex);
                QVERIFY(qAbs(trip.average - shown(expected[t].averageWord)) < 1e-6);
                // The record's channel A: extremes in °C, their samples where the indexes point.
                const LoggerRecord& record = held->record;
                QVERIFY(qAbs(record.m_stats[LoggerRecord::StatMax] - expected[t].maxWord) < 1e-6);
                QVERIFY(qAbs(record.m_stats[LoggerRecord::StatMin] - expected[t].minWord) < 1e-6);
                QCOMPARE(record.m_statIndex[LoggerRecord::ChannelA][0], expected[t].maxIndex);
                QCOMPARE(record.m_statIndex[LoggerRecord::ChannelA][1], expected[t].minIndex);
                QCOMPARE(record.m_values[0][expected[t].maxIndex], shown(expected[t].maxWord));
                QCOMPARE(record.m_values[0][expected[t].minIndex], shown(expected[t].minWord));
            }
            driver.SelectTrip(held->record, -1);
        }
    }

    // A logger before 2.76 records from byte 512 over the last of its configuration, which ends
    // at byte 928 (word 208): the count a stopped logger stored ends its samples where the words
    // after it end there, whatever its words a record, three of which leave the record holding
    // byte 928 part erased; a logger still recording may not have stored its last count yet, and
    // Recover asks for the count.
    void olderLoggersCountBeforeItsConfiguration_data()
    {
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("end");
        const quint8 humidity = 1 << Q7LcdMuBit::HumidityChannel;
        const quint8 light = 1 << Q7LcdMuBit::LightChannel;
        const QList<std::pair<const char*, quint8>> layouts = {
            {"temperature", 0x01}, {"temperature and light", quint8(0x01 | light)},
            {"humidity", humidity}, {"humidity and light", quint8(humidity | light)}};
        for (const auto& [name, channels] : layouts) {
            QTest::addRow("%s, stopped", name) << channels << false << int(RecoverEnd::Configuration);
            QTest::addRow("%s, still recording", name) << channels << true << int(RecoverEnd::MaybeConfiguration);
        }
    }
    void olderLoggersCountBeforeItsConfiguration()
    {
        QFETCH(quint8, channels);
        QFETCH(bool, recording);
        constexpr int records = 30;
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", channels, kStart, 300, records);
        sector.version = 0x0110;
        sector.memSize = quint16((LoggerDouble::DataFileSize - 512) / 2);
        sector.status[0] = recording ? 1 << Q7LcdMuBit::Recording : 1 << Q7LcdMuBit::Stopped;
        sector.intHum.rangeHigh = 100;
        sector.intLight.rangeHigh = 240;
        const int words = sector.WordsPerRecord();
        QByteArray memory = LayoutBytes(sector);
        memory.append(LoggerDouble::DataFileSize - memory.size(), char(0xFF));
        // The configuration's words, none of them erased, up to byte 928.
        for (int word = 0; word < 208; ++word)
            QVERIFY(memory.mid(512 + 2 * word, 2) != QByteArray(2, char(0xFF)));
        for (int word = 0; word < records * words; ++word)
            SetU16BE(memory.data() + 512 + 2 * word, quint16(0x0400 + word));
        const RecoverExtent extent = RecoverCount(sector, memory);
        QTEST(int(extent.end), "end");
        if (!recording)
            QCOMPARE(int(extent.counted), records * words);
    }
};

QUORV_TEST_MAIN(TstQ7LcdMuEdges)
#include "tst_q7lcdmuedges.moc"
} // namespace QUORV_TEST_UNIT
