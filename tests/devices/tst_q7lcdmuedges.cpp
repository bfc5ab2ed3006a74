// Edges of the q7LcdMu reader met with crafted recordings, each read from the logger's drive and
// from its saved copy: a temperature word a BrekT "T1" never wrote among samples in the guessed
// 14-bit form, the same word under a trip mark in either of the BrekT forms, and the extremes of
// the trips of a raw-data recording.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/driverdispatch.h"
#include "devices/plausibility.h"
#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QTemporaryDir>

#include <cmath>
#include <memory>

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

    // Under the trip mark a stored 0xFFFF reads -0.01 °C in the 15-bit form and nothing in the
    // 14-bit one; which form the other words give must not decide. It is no reading in either,
    // as the decoder and Recover's count both take it: a gap beside a written light word, which
    // leaves the trip as the sample before did; a one-channel record of it is erased memory, which
    // ends the samples.
    void unwrittenWordUnderTheTripMark_data()
    {
        QTest::addColumn<bool>("wide15");
        QTest::addColumn<bool>("light");
        for (bool wide15 : {false, true}) {
            const char* form = wide15 ? "15-bit form" : "14-bit form";
            QTest::addRow("%s, beside a light word", form) << wide15 << true;
            QTest::addRow("%s, one channel", form) << wide15 << false;
        }
    }
    void unwrittenWordUnderTheTripMark()
    {
        QFETCH(bool, wide15);
        QFETCH(bool, light);
        constexpr int kGap = 3;
        // Cold samples in the 15-bit form have bit 14 set, which gives that form; warm ones are
        // alike in both.
        const QList<double> celsius{4.0, 5.0, 6.0, std::nan(""), 7.0, wide15 ? -5.0 : 8.0};
        Held read = FromDrive(BrekTFile(celsius, LoggerDouble::Word15, true, light), m_settings);
        QVERIFY(read.driver);
        Held copy = SavedCopy(*read.driver, m_dir.filePath("marked.qrv"), m_settings);
        QVERIFY(copy.driver);
        const QList<double> before = celsius.first(kGap);
        for (Held* held : {&read, &copy}) {
            const Cq7LcdMu& driver = *held->driver;
            const QList<double>& temperatures = held->record.m_values[0];
            QVERIFY(TestBit(ErasedWordsWithoutReading(driver.Quorv), 0));
            const RecoverExtent recover = RecoverCount(driver.Quorv, driver.m_raw, driver.m_countBeforeTrailer);
            QCOMPARE(int(recover.counted), (light ? 2 : 1) * kGap);
            if (!light) {
                QCOMPARE(temperatures.first(kGap), before);
                QCOMPARE(held->record.m_sampleCount, kGap);
                continue;
            }
            QCOMPARE(temperatures.size(), celsius.size());
            for (qsizetype i = 0; i < celsius.size(); ++i)
                QVERIFY2(SameSample(temperatures[i], celsius[i]), qPrintable(QString::number(temperatures[i])));
            QCOMPARE(driver.m_recording.trips.size(), 1);
            QCOMPARE(driver.m_recording.trips[0].startIndex, 0);
            QCOMPARE(driver.m_recording.trips[0].endIndex, int(celsius.size()));
            QCOMPARE(held->record.m_tripMarks, QList<double>(celsius.size(), 1.0));
        }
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
};

QUORV_TEST_MAIN(TstQ7LcdMuEdges)
#include "tst_q7lcdmuedges.moc"
