// Damaged recordings, as logger data files and saved files of every family: taken with what does
// not fit, their samples as far as the file holds them, and the figures of those samples in the
// sector the Data tab and the reports read; a saved file whose interval no logger can have is
// refused with its reason.
#include "testenv.h"

#include "familyrows.h"
#include "loggerdouble.h"
#include "savedopen.h"

#include "app/devicetime.h"
#include "devices/driverdispatch.h"
#include "devices/orik/orikfiles.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "devices/q7lcdmu/q7lcdmufiles.h"
#include "devices/q7mu/q7mufiles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 2), QTime(6, 0));
const QDateTime kRead(QDate(2026, 3, 9), QTime(12, 0));

// Every family keeps its first-sample time, its count and its first channel's block here.
constexpr int kFirstSampleAt = 48;
constexpr int kCountAt = 64;
constexpr int kFirstChannelAt = 68;
constexpr int kFirstMaximumAt = kFirstChannelAt + 14;

// A logger's data file of the family that counts `count` samples, 4.00 °C up by a hundredth a
// sample, which it holds whole; the sector's maximum is that of all of them. interval in seconds.
QByteArray DataFileOf(quint16 type, int count, quint32 interval = 300, bool dated = true)
{
    QByteArray file = LoggerDouble::RecordingOf(type, kStart, count, interval, 0.01).file;
    auto* bytes = reinterpret_cast<quint8*>(file.data());
    SetU16LE(bytes + kFirstMaximumAt, quint16(400 + count - 1));
    if (!dated)
        std::fill(bytes + kFirstSampleAt, bytes + kFirstSampleAt + 8, quint8(0xFF));
    return file;
}

// The same recording as a saved file of its family.
QByteArray SavedFileOf(quint16 type, const QByteArray& dataFile)
{
    return LoggerDouble::SavedFileOf(type, dataFile, kRead);
}

// What a read gave: taken or not, why not, what does not fit, and the record and sector after it.
struct Outcome
{
    bool taken = false;
    QString refusal;
    QString damage;
    qint32 samples = 0;       // the record's
    qsizetype values = 0;     // the first series'
    quint16 count = 0;        // the sector's
    qint16 maxValue = 0;      // the sector's, hundredths
    qint16 mkt = 0;           // the sector's, hundredths
    QList<QList<double>> series; // the record's
};

// A logger's data file (saved false) or a saved file read into the record as the program reads it.
template <class Driver>
bool ReadInto(Driver& driver, const QString& path, bool saved, LoggerRecord& record)
{
    if (saved)
        return OpenSaved(driver, path, record);
    driver.m_dataPath = path;
    return ReadDriveIntoRecord(driver, record);
}

// Read, then, when saveTo is given, saved there as read.
template <class Driver>
Outcome Read(const AppSettings& settings, const QString& path, bool saved, const QString& saveTo = {})
{
    Driver driver(nullptr, settings);
    Outcome outcome;
    LoggerRecord record;
    if (saved) {
        outcome.taken = driver.ReadSavedFile(path, false);
        if (outcome.taken) {
            driver.FillRecord(record);
            driver.DecodeData(record, false);
            TakeDamage(driver, record);
        }
    } else {
        driver.m_dataPath = path;
        outcome.taken = ReadDriveIntoRecord(driver, record);
    }
    outcome.refusal = driver.m_readFault;
    outcome.damage = record.m_damage;
    outcome.samples = record.m_sampleCount;
    outcome.values = record.m_values.value(0).size();
    outcome.count = driver.Quorv.RecordCount();
    outcome.maxValue = driver.Quorv.intTemp.maxValue;
    outcome.mkt = driver.Quorv.intTemp.mkt;
    outcome.series = record.m_values;
    if (outcome.taken && !saveTo.isEmpty() && !driver.SaveLoggerFile(saveTo))
        outcome.refusal = "not saved: " + driver.m_fileError;
    return outcome;
}

Outcome ReadAs(quint16 type, const AppSettings& settings, const QString& path, bool saved, const QString& saveTo = {})
{
    Outcome outcome;
    DispatchType(type, [&](auto tag) { outcome = Read<typename decltype(tag)::Type>(settings, path, saved, saveTo); });
    return outcome;
}

// The head of each family's data file and the bytes of one sample.
qsizetype HeadOf(quint16 type) { return type == DeviceTypeQ7Lcd ? 512 : 1024; }
qsizetype SampleBytesOf(quint16 type) { return type == DeviceTypeORik ? 4 : 2; }

// A data file of the family that counts `count` samples (of two words each with humidity), the
// sector's maximum that of all of them, its memory erased from the count's unit `erasedFrom` up
// to `erasedTo` (-1: to the end of the memory).
QByteArray ErasedFrom(quint16 type, bool humidity, int count, int erasedFrom, int erasedTo = -1)
{
    QByteArray file = humidity ? LoggerDouble::HumidityRecordingOf(type, kStart, count, 300, 0.01).file
                               : DataFileOf(type, count);
    SetU16LE(reinterpret_cast<quint8*>(file.data()) + kFirstMaximumAt, quint16(400 + count - 1));
    const qsizetype from = HeadOf(type) + erasedFrom * SampleBytesOf(type);
    const qsizetype to = erasedTo < 0 ? file.size() : HeadOf(type) + erasedTo * SampleBytesOf(type);
    file.replace(from, to - from, QByteArray(to - from, char(0xFF)));
    return file;
}

// The sector of a data file changed by change(sector), given the family's sector type.
template <class Sector, class Change>
QByteArray WithSector(QByteArray file, Change change)
{
    Sector sector = LayoutFrom<Sector>(file);
    change(sector);
    return file.replace(0, Sector::Size, LayoutBytes(sector));
}

// The data file of another model of the family.
QByteArray Renamed(const QByteArray& file, quint16 type, const char* model)
{
    QByteArray named;
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        named = WithSector<Sector>(file, [&](Sector& sector) { sector.ModelText().SetText(model); });
    });
    return named;
}

// The words from the count's unit `from` on set to 0xFFFF (each word of a box logger's record
// counting as a unit of its own).
QByteArray WordsOfAllOnes(QByteArray file, qsizetype head, qsizetype from, qsizetype words)
{
    return file.replace(head + 2 * from, 2 * words, QByteArray(2 * words, char(0xFF)));
}

// A data file of two words a record (from byte 1024) whose channel `word` reads nothing, its word
// left unwritten, from record `from` up to `records`.
QByteArray ChannelDeadFrom(QByteArray file, int word, int from, int records)
{
    for (int record = from; record < records; ++record)
        file = WordsOfAllOnes(file, 1024, 2 * record + word, 1);
    return file;
}

// Each family's reassessment window switched on, from sample 10 to 50.
void OpenWindow(Q7LcdConfig& s)
{
    s.reassessmentFlags = 1;
    s.reassessmentStart = 10;
    s.reassessmentStop = 50;
}
void OpenWindow(Q7LcdMuConfig& s)
{
    SetBit(s.status2, Q7LcdMuBit::ReassessmentEnable, true);
    s.reassessmentStart = 10;
    s.reassessmentEnd = 50;
}
void OpenWindow(Q7MuConfig& s)
{
    s.reassessmentEnable = 1;
    s.reassessmentStart = 10;
    s.reassessmentStop = 50;
}
void OpenWindow(ORikConfig& s)
{
    s.reassessmentFlags = 1;
    s.reassessmentStart = 10;
    s.reassessmentStop = 50;
}

// What reading a saved file completes in a sector, left as a logger without a PDF template and
// with its description erased has them: no graph height (the box logger keeps none) and a
// description of 0xFF bytes.
template <class Sector>
void Uncompleted(Sector& s)
{
    s.DescriptionText().bytes.fill(0xFF);
    if constexpr (!std::is_same_v<Sector, ORikConfig>)
        s.pdf.graphHeight = 0;
}

// A sector's memory, in the unit of its count, as its reports print it ("Memory Used: n/M").
void SetMemory(Q7LcdMuConfig& s, quint16 memory) { s.memSize = memory; }
template <class Sector>
void SetMemory(Sector& s, quint16 memory)
{
    s.capacity = memory;
}

QByteArray WithWindow(quint16 type, const QByteArray& file)
{
    QByteArray windowed;
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        windowed = WithSector<Sector>(file, [](Sector& sector) { OpenWindow(sector); });
    });
    return windowed;
}

} // namespace

class TstDamagedRecording : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QuorvTest::HomeDir() + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }

    void cutDataFile_data();
    void cutDataFile();
    void savedFileCutInsideASample_data();
    void savedFileCutInsideASample();
    void firstSampleWithoutDate_data();
    void firstSampleWithoutDate();
    void oRikCountingOneRecordPastItsMemory();
    void savedFileWithIntervalOver100Days_data();
    void savedFileWithIntervalOver100Days();
    void erasedMemoryInsideTheCount_data();
    void erasedMemoryInsideTheCount();
    void wordsOfAllOnesThatReadAsValues_data();
    void wordsOfAllOnesThatReadAsValues();
    void readingOfAllOnesWhileRecordingSavedAndReopened_data();
    void readingOfAllOnesWhileRecordingSavedAndReopened();
    void recoverCountEndsBeforeErasedMemoryOrACutRecord_data();
    void recoverCountEndsBeforeErasedMemoryOrACutRecord();
    void recoverStopsAtTheTrailerAndErasedMemory_data();
    void recoverStopsAtTheTrailerAndErasedMemory();
    void recoverCountsWrittenHumidityAbove100_data();
    void recoverCountsWrittenHumidityAbove100();
    void recoverTakesEverySampleOfAFileWithoutTrailer_data();
    void recoverTakesEverySampleOfAFileWithoutTrailer();
    void erasedMemorySavedAgainAndReopened_data();
    void erasedMemorySavedAgainAndReopened();
    void twoWordRecordingCutInsideItsLastSample_data();
    void twoWordRecordingCutInsideItsLastSample();
    void q7MuOneErasedSampleSavedAndReopened();
    void savedCopyKeepsTheDamage_data();
    void savedCopyKeepsTheDamage();
    void wrappedRingDatedPast2099_data();
    void wrappedRingDatedPast2099();
    void damagedSavedFileSavedAgainAsRead_data();
    void damagedSavedFileSavedAgainAsRead();
    void recoverEditOfADamagedRecordingIsSaved_data();
    void recoverEditOfADamagedRecordingIsSaved();
    void countPastTheStatedMemory_data() { AddFamilyRows(); }
    void countPastTheStatedMemory();
    void damagedCopyKeepsTheBytesAsRead_data();
    void damagedCopyKeepsTheBytesAsRead();
    void damagedCopyKeepsItsTrailerUntilEdited_data();
    void damagedCopyKeepsItsTrailerUntilEdited();
};

// Each family's logger data file and saved file.
void AddFamiliesAndForms()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s logger", family.name) << family.type << false;
        QTest::addRow("%s saved", family.name) << family.type << true;
    }
}

void TstDamagedRecording::cutDataFile_data() { AddFamilyRows(); }

// A data file of 864 samples cut after its 494th: 494 samples, the count and the largest
// value those samples give (4.00 + 4.93 = 8.93 °C), not the logger's 864 and 12.63 °C.
void TstDamagedRecording::cutDataFile()
{
    QFETCH(quint16, type);
    const QByteArray whole = DataFileOf(type, 864);
    const QString path = Write("LOGGER.QRV", whole.left(HeadOf(type) + 494 * SampleBytesOf(type)));
    const Outcome read = ReadAs(type, m_settings, path, false);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    QCOMPARE(read.damage, QString("it counts 864 samples, the file holds 494"));
    QCOMPARE(read.samples, 494);
    QCOMPARE(read.values, qsizetype(494));
    QCOMPARE(int(read.count), 494);
    QCOMPARE(int(read.maxValue), 893);
}

void TstDamagedRecording::savedFileCutInsideASample_data() { AddFamilyRows(); }

// A saved file of 30 samples cut one byte into its 21st: its trailer is gone with the rest,
// and the 20 whole samples are read.
void TstDamagedRecording::savedFileCutInsideASample()
{
    QFETCH(quint16, type);
    const QByteArray saved = SavedFileOf(type, DataFileOf(type, 30));
    const QString path = Write("cut.qrv", saved.left(HeadOf(type) + 20 * SampleBytesOf(type) + 1));
    const Outcome read = ReadAs(type, m_settings, path, true);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    QCOMPARE(read.damage, QString("it counts 30 samples, the file holds 20"));
    QCOMPARE(read.samples, 20);
    QCOMPARE(read.values, qsizetype(20));
    QCOMPARE(int(read.maxValue), 419);
}

void TstDamagedRecording::firstSampleWithoutDate_data() { AddFamiliesAndForms(); }

// The samples are all there; their time is for Recover Mode to give.
void TstDamagedRecording::firstSampleWithoutDate()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    const QByteArray data = DataFileOf(type, 30, 300, false);
    const QString path = Write(saved ? "undated.qrv" : "LOGGER.QRV", saved ? SavedFileOf(type, data) : data);
    const Outcome read = ReadAs(type, m_settings, path, saved);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    QCOMPARE(read.damage, QString("its first sample has no valid date"));
    QCOMPARE(read.samples, 30);
    QCOMPARE(read.values, qsizetype(30));
}

// A full-size box logger file (65,024 bytes: 16,000 records of 4 bytes after 1,024) counting
// 16,001 records: taken as damaged with its 16,000.
void TstDamagedRecording::oRikCountingOneRecordPastItsMemory()
{
    LoggerDouble logger("oRik");
    QByteArray file = LoggerDouble::RecordingOf(DeviceTypeORik, kStart, 16000, 60).file;
    file.replace(0, ORikConfig::Size, LayoutBytes(LoggerDouble::ORikRecordingSector(kStart, 60, 16001)));
    logger.WriteDataFile(file);
    QCOMPARE(logger.ReadFile("LOGGER.QRV").size(), 65024);
    CoRik driver(nullptr, m_settings);
    QVERIFY(driver.FindDrive());
    LoggerRecord record;
    QVERIFY(ReadDriveIntoRecord(driver, record));
    QCOMPARE(record.m_damage, QString("it counts 16001 samples in a memory of 16000, the file holds 16000"));
    QCOMPARE(record.m_sampleCount, 16000);
    QCOMPARE(record.m_values.value(0).size(), qsizetype(16000));
}

void TstDamagedRecording::savedFileWithIntervalOver100Days_data() { AddFamilyRows(); }

// 100 days and a second: 8,640,001 s, beyond the longest interval a logger is set to.
void TstDamagedRecording::savedFileWithIntervalOver100Days()
{
    QFETCH(quint16, type);
    const QString path = Write("slow.qrv", SavedFileOf(type, DataFileOf(type, 3, 100 * 86400 + 1)));
    const Outcome read = ReadAs(type, m_settings, path, true);
    QVERIFY(!read.taken);
    QCOMPARE(read.refusal, QString("its sampling interval of 8640001 s is longer than 100 days"));
}

void TstDamagedRecording::erasedMemoryInsideTheCount_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("humidity");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("erasedFrom");
    QTest::addColumn<int>("erasedTo");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("values");
    const auto rows = [](const char* name, quint16 type, bool humidity, int count, std::pair<int, int> erased,
                         const char* damage, int samples, int values) {
        for (bool saved : {false, true}) {
            QTest::addRow("%s %s", name, saved ? "saved" : "logger") << type << humidity << saved << count
                                                                      << erased.first << erased.second
                                                                      << QString(damage) << samples << values;
        }
    };
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        rows(family.name, family.type, false, 30, {20, -1}, "it counts 30 samples, the file holds 20", 20, 20);
        // Samples 10 to 12 erased, the rest written: the count stops at the hole.
        rows(qPrintable(QString(family.name) + ", a hole"), family.type, false, 30, {10, 13},
             "it counts 30 samples, the file holds 10", 10, 10);
    }
    // Counted in words, 60 for 30 samples, and said in samples; the last sample erased, then a
    // hole of samples 10 to 12.
    for (const auto& [name, type] : {std::pair("q7LcdMu", DeviceTypeQ7LcdMu), std::pair("q7Mu", DeviceTypeQ7Mu)}) {
        rows(qPrintable(QString(name) + " with humidity"), type, true, 30, {58, -1},
             "it counts 30 samples, the file holds 29", 58, 29);
        rows(qPrintable(QString(name) + " with humidity, a hole"), type, true, 30, {20, 26},
             "it counts 30 samples, the file holds 10", 20, 10);
    }
    rows("q7Mu, its one sample", DeviceTypeQ7Mu, false, 1, {0, -1}, "it counts 1 samples, the file holds 0", 0, 0);
}

// A count running into erased memory (records of 0xFFFF words that read as no value) runs past
// the samples the logger wrote, at its end or at a hole: the recording is damaged, read up to the
// first erased record, and no figure of the record or of the sector comes from an erased word (as
// samples they read 491.51 °C or 655.35 %RH).
void TstDamagedRecording::erasedMemoryInsideTheCount()
{
    QFETCH(quint16, type);
    QFETCH(bool, humidity);
    QFETCH(bool, saved);
    QFETCH(int, count);
    QFETCH(int, erasedFrom);
    QFETCH(int, erasedTo);
    const QByteArray data = ErasedFrom(type, humidity, count, erasedFrom, erasedTo);
    const QString path = Write(saved ? "erased.qrv" : "LOGGER.QRV", saved ? SavedFileOf(type, data) : data);
    const Outcome read = ReadAs(type, m_settings, path, saved);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    QTEST(read.damage, "damage");
    QTEST(read.samples, "samples");
    QTEST(int(read.count), "samples");
    QTEST(int(read.values), "values");
    QFETCH(int, values);
    if (values == 0)
        return;
    // The ramp from 4.00 °C by 0.01 a sample, and 50.00 % beside it.
    for (const QList<double>& series : read.series) {
        for (double v : series)
            QVERIFY2(v < 60.0 && v > -20.0, qPrintable(QString::number(v)));
    }
    QCOMPARE(int(read.maxValue), 400 + values - 1);
    QVERIFY2(read.mkt >= 400 && read.mkt <= 400 + values - 1, qPrintable(QString::number(read.mkt)));
}

void TstDamagedRecording::wordsOfAllOnesThatReadAsValues_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("last");
    const QByteArray lcd = DataFileOf(DeviceTypeQ7Lcd, 30);
    const QByteArray mu = DataFileOf(DeviceTypeQ7LcdMu, 30);
    const QByteArray q7Mu = DataFileOf(DeviceTypeQ7Mu, 30);
    const QByteArray muHumidity = LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 30, 300, 0.01).file;
    const QByteArray q7MuHumidity = LoggerDouble::HumidityRecordingOf(DeviceTypeQ7Mu, kStart, 30, 300, 0.01).file;
    const QByteArray oRik = DataFileOf(DeviceTypeORik, 30);
    // A newer q7Mu keeps bit 15 of its words for itself: 0xFFFF is -0.01 °C in its 15-bit form.
    const QByteArray newer = WithSector<Q7MuConfig>(q7Mu, [](Q7MuConfig& sector) {
        sector.version = quint16(Q7MuConfig::NewFormatsMajor << 8 | 1);
        sector.status[3] = 1 << Q7MuBit::OneWord;
        sector.intTemp.head = 1 << Q7MuBit::Sts40;
    });
    const auto rows = [](const char* name, quint16 type, const QByteArray& data, int series, double last) {
        for (bool saved : {false, true})
            QTest::addRow("%s %s", name, saved ? "saved" : "logger") << type << saved << data << series << last;
    };
    // A store held at 0 °C: the signed 16-bit models' last three readings of -0.01 °C.
    rows("q7LcdC", DeviceTypeQ7Lcd, WordsOfAllOnes(Renamed(lcd, DeviceTypeQ7Lcd, "q7LcdC"), 512, 27, 3), 0, -0.01);
    rows("q7LcdMuC", DeviceTypeQ7LcdMu, WordsOfAllOnes(Renamed(mu, DeviceTypeQ7LcdMu, "q7LcdMuC"), 1024, 27, 3), 0,
         -0.01);
    rows("newer q7Mu", DeviceTypeQ7Mu, WordsOfAllOnes(newer, 1024, 27, 3), 0, -0.01);
    // The last record's second word 0xFFFF beside its written first word: outside the channel's
    // range, the sample holds no reading of it (NaN).
    rows("q7LcdMu with humidity", DeviceTypeQ7LcdMu, WordsOfAllOnes(muHumidity, 1024, 59, 1), 1, qQNaN());
    rows("q7Mu with humidity", DeviceTypeQ7Mu, WordsOfAllOnes(q7MuHumidity, 1024, 59, 1), 1, qQNaN());
    rows("oRik", DeviceTypeORik, WordsOfAllOnes(oRik, 1024, 59, 1), 1, qQNaN());
}

// A word of 0xFFFF that the format reads as a value, or that sits beside a written word of its
// record, is a sample: the recording is whole, every sample there, the last as the format reads
// it.
void TstDamagedRecording::wordsOfAllOnesThatReadAsValues()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    QFETCH(QByteArray, data);
    QFETCH(int, series);
    const QString path = Write(saved ? "ones.qrv" : "LOGGER.QRV", saved ? SavedFileOf(type, data) : data);
    const Outcome read = ReadAs(type, m_settings, path, saved);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    QCOMPARE(read.damage, QString());
    QCOMPARE(read.values, qsizetype(30));
    QCOMPARE(int(read.count), GetU16LE(data.constData() + kCountAt));
    QCOMPARE(read.series.value(series).size(), qsizetype(30));
    QTEST(read.series[series].last(), "last");
}

void TstDamagedRecording::readingOfAllOnesWhileRecordingSavedAndReopened_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("wordsPerSample");
    const auto newer = [](const QByteArray& file, bool humidity) {
        return WithSector<Q7MuConfig>(file, [&](Q7MuConfig& sector) {
            sector.version = quint16(Q7MuConfig::NewFormatsMajor << 8 | 1);
            sector.status[3] = 1 << (humidity ? Q7MuBit::Humidity : Q7MuBit::OneWord);
            sector.intTemp.head = 1 << (humidity ? Q7MuBit::Sht40 : Q7MuBit::Sts40);
            sector.intHum.head = humidity ? 1 << Q7MuBit::Sht40 : 0;
        });
    };
    const struct
    {
        const char* name;
        quint16 type;
        int words;
        std::function<QByteArray(int)> file;
    } forms[] = {
        {"q7LcdC", DeviceTypeQ7Lcd, 1,
         [](int n) { return Renamed(DataFileOf(DeviceTypeQ7Lcd, n), DeviceTypeQ7Lcd, "q7LcdC"); }},
        {"q7LcdMuC", DeviceTypeQ7LcdMu, 1,
         [](int n) { return Renamed(DataFileOf(DeviceTypeQ7LcdMu, n), DeviceTypeQ7LcdMu, "q7LcdMuC"); }},
        {"newer q7Mu (D1)", DeviceTypeQ7Mu, 1, [&](int n) { return newer(DataFileOf(DeviceTypeQ7Mu, n), false); }},
        {"newer q7MuH (D2)", DeviceTypeQ7Mu, 2,
         [&](int n) {
             return newer(LoggerDouble::HumidityRecordingOf(DeviceTypeQ7Mu, kStart, n, 300, 0.01).file, true);
         }},
    };
    for (const auto& form : forms) {
        for (int samples = 1; samples <= 3; ++samples) {
            for (int minus = 0; minus < samples; ++minus) {
                QByteArray data = WordsOfAllOnes(form.file(samples), HeadOf(form.type), form.words * minus, 1);
                data[8] = char(quint8(data[8]) | 1); // recording
                QTest::addRow("%s, %d samples, sample %d -0.01 °C", form.name, samples, minus + 1)
                    << form.type << data << samples << form.words;
            }
        }
    }
}

// A logger read while it records, counting at most three samples, one of them a word of all ones
// that its form reads as -0.01 °C: its copy reopens with the samples it was saved with.
void TstDamagedRecording::readingOfAllOnesWhileRecordingSavedAndReopened()
{
    QFETCH(quint16, type);
    QFETCH(QByteArray, data);
    QFETCH(int, samples);
    const QString copy = QuorvTest::HomeDir() + "/running.qrv";
    const Outcome read = ReadAs(type, m_settings, Write("LOGGER.QRV", data), false, copy);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    QCOMPARE(read.damage, QString());
    QFETCH(int, wordsPerSample);
    QCOMPARE(int(read.count), samples * wordsPerSample);
    QVERIFY(read.series.first().contains(-0.01));
    const Outcome reopened = ReadAs(type, m_settings, copy, true);
    QVERIFY2(reopened.taken, qPrintable(reopened.refusal));
    QCOMPARE(reopened.damage, QString());
    QCOMPARE(int(reopened.count), samples * wordsPerSample);
    QCOMPARE(reopened.series, read.series);
}

void TstDamagedRecording::recoverCountEndsBeforeErasedMemoryOrACutRecord_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("count");  // in the unit of the sector's count
    QTest::addColumn<bool>("saved"); // a saved file of the data
    QTest::addColumn<int>("stored"); // the sector's count; a saved file's trailer follows its samples
    const auto row = [](const QString& name, quint16 type, const QByteArray& data, int count, bool saved = false,
                        int stored = 0) {
        QTest::newRow(qPrintable(name)) << type << data << count << saved << stored;
    };
    const QByteArray lcdMu = LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 30, 300, 0.01).file;
    const QByteArray q7Mu = LoggerDouble::HumidityRecordingOf(DeviceTypeQ7Mu, kStart, 30, 300, 0.01).file;
    const QByteArray oRik = DataFileOf(DeviceTypeORik, 30);
    // One word 0xFFFF beside a written word, outside its channel's range: no reading. In a record in
    // the middle it ends no count. The logger writes a record's words in order: in the last record,
    // before erased memory or a saved file's trailer, a word left unwritten after a written one
    // that its channel wrote in the record before was cut as the logger wrote the record, which is
    // left out; one before a written word is a gap in a whole record. A channel that reads nothing
    // from a record on, or from the first, ends no count either. The box logger counts records,
    // the others words.
    const struct
    {
        const char* channel;
        quint16 type;
        QByteArray data;
        int word;
    } channels[] = {{"q7LcdMu temperature", DeviceTypeQ7LcdMu, lcdMu, 0}, {"q7LcdMu humidity", DeviceTypeQ7LcdMu, lcdMu, 1},
                    {"q7Mu temperature", DeviceTypeQ7Mu, q7Mu, 0},       {"q7Mu humidity", DeviceTypeQ7Mu, q7Mu, 1},
                    {"oRik internal probe", DeviceTypeORik, oRik, 0},    {"oRik external probe", DeviceTypeORik, oRik, 1}};
    for (const auto& c : channels) {
        const int unitsPerRecord = c.type == DeviceTypeORik ? 1 : 2;
        const QString name(c.channel);
        row(name + " in record 10", c.type, WordsOfAllOnes(c.data, 1024, 2 * 10 + c.word, 1), 30 * unitsPerRecord);
        const QByteArray last = WordsOfAllOnes(c.data, 1024, 2 * 29 + c.word, 1);
        const int records = c.word == 0 ? 30 : 29;
        row(name + " in record 29, the last", c.type, last, records * unitsPerRecord);
        row(name + " in record 29, the last, saved", c.type, last, records * unitsPerRecord, true, 30 * unitsPerRecord);
        for (int from : {0, 10})
            row(name + QString(" read nothing from record %1 on").arg(from), c.type,
                ChannelDeadFrom(c.data, c.word, from, 30), 30 * unitsPerRecord);
    }
    // Three words a record, light after humidity: cut after its temperature or its humidity, or a
    // gap before a written light word.
    QList<quint16> lit;
    for (int i = 0; i < 30; ++i)
        lit << LoggerDouble::Word14(4.0 + 0.01 * i) << LoggerDouble::HumidityWord(50.0) << quint16(120);
    const QByteArray light =
        LoggerDouble::DataFileMu(LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x0C, kStart, 300, 30), lit);
    const std::pair<const char*, QList<int>> lastRecords[] = {
        {"[t, -, lux]", {1}}, {"[-, h, lux]", {0}}, {"[t, h, -]", {2}}, {"[t, -, -]", {1, 2}}, {"[-, h, -]", {0, 2}}};
    for (const auto& [name, unwritten] : lastRecords) {
        QByteArray data = light;
        for (int word : unwritten)
            data = WordsOfAllOnes(data, 1024, 3 * 29 + word, 1);
        const int records = unwritten.last() == 2 ? 29 : 30;
        for (bool saved : {false, true})
            row(QString("q7LcdMu light after humidity, the last record %1%2").arg(name, saved ? ", saved" : ""),
                DeviceTypeQ7LcdMu, data, 3 * records, saved, saved ? 90 : 0);
    }
    // A q7LcdMu humidity above 100.00 % (101.01) was written: a sample without a humidity reading.
    row("q7LcdMu humidity of 101.01 %", DeviceTypeQ7LcdMu, QByteArray(lcdMu).replace(1024 + 2 * 21, 2, "\x27\x75"), 60);
    // Where 0xFFFF reads as -0.01 °C, a newer q7Mu's temperature word of them is a reading.
    const QByteArray newer = WithSector<Q7MuConfig>(q7Mu, [](Q7MuConfig& sector) {
        sector.version = quint16(Q7MuConfig::NewFormatsMajor << 8 | 1);
        sector.intTemp.head = 1 << Q7MuBit::Sht40;
        sector.intHum.head = 1 << Q7MuBit::Sht40;
    });
    row("newer q7Mu temperature of -0.01 °C", DeviceTypeQ7Mu, WordsOfAllOnes(newer, 1024, 20, 1), 60);
    // A whole record of them ends the count: wherever it lies where they read as no value, and at
    // the end of a memory where they read as -0.01 °C, unless the count the logger stored covers
    // it: without that count nothing else tells unwritten memory.
    row("q7LcdMu, a whole record", DeviceTypeQ7LcdMu, WordsOfAllOnes(lcdMu, 1024, 20, 2), 20);
    const QByteArray lcdC = Renamed(DataFileOf(DeviceTypeQ7Lcd, 30), DeviceTypeQ7Lcd, "q7LcdC");
    const QByteArray lcdMuC = Renamed(DataFileOf(DeviceTypeQ7LcdMu, 30), DeviceTypeQ7LcdMu, "q7LcdMuC");
    row("q7LcdC, then erased memory", DeviceTypeQ7Lcd, lcdC, 30);
    row("q7LcdMuC, then erased memory", DeviceTypeQ7LcdMu, lcdMuC, 30);
    // The last three samples -0.01 °C: samples where the count the logger stored lies within its
    // memory and covers them; past the memory it tells nothing.
    const QByteArray newerOneWord = WithSector<Q7MuConfig>(DataFileOf(DeviceTypeQ7Mu, 30), [](Q7MuConfig& sector) {
        sector.version = quint16(Q7MuConfig::NewFormatsMajor << 8 | 1);
        sector.status[3] = 1 << Q7MuBit::OneWord;
        sector.intTemp.head = 1 << Q7MuBit::Sts40;
    });
    const struct
    {
        const char* model;
        quint16 type;
        QByteArray data;
        qsizetype head;
    } cold[] = {{"q7LcdC", DeviceTypeQ7Lcd, lcdC, 512},
                {"q7LcdMuC", DeviceTypeQ7LcdMu, lcdMuC, 1024},
                {"newer q7Mu", DeviceTypeQ7Mu, newerOneWord, 1024}};
    for (const auto& c : cold) {
        const QByteArray data = WordsOfAllOnes(c.data, c.head, 27, 3);
        const QString name = QString(c.model) + ", the last three samples -0.01 °C, ";
        row(name + "counting 30", c.type, data, 30, false, 30);
        row(name + "counting 28", c.type, data, 28, false, 28);
        row(name + "counting none", c.type, data, 27);
        QByteArray pastMemory;
        DispatchType(c.type, [&](auto tag) {
            using Sector = typename decltype(tag)::Type::LoggerConfig;
            pastMemory = WithSector<Sector>(data, [](Sector& sector) { SetMemory(sector, 20); });
        });
        row(name + "counting 30 in a memory of 20", c.type, pastMemory, 27, false, 30);
    }
}

// Recover Mode's count from a logger's memory, its sector counting none or the count given, or
// from a saved file, ends before erased memory, or before a last record that the logger was
// writing as it stopped.
void TstDamagedRecording::recoverCountEndsBeforeErasedMemoryOrACutRecord()
{
    QFETCH(quint16, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, saved);
    QFETCH(int, stored);
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        using Sector = typename Driver::LoggerConfig;
        const QByteArray counted =
            WithSector<Sector>(data, [&](Sector& sector) { sector.RecordCount() = quint16(stored); });
        const QString path = Write(saved ? "cut.qrv" : "LOGGER.QRV", saved ? SavedFileOf(type, counted) : counted);
        Driver driver(nullptr, m_settings);
        QVERIFY(saved ? driver.ReadSavedFile(path, false) : driver.ReadDriveFile(path));
        QTEST(driver.CountSamples(), "count");
    });
}

void TstDamagedRecording::recoverStopsAtTheTrailerAndErasedMemory_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("held");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        const QByteArray whole = DataFileOf(family.type, 60);
        const QByteArray counted340 = ErasedFrom(family.type, false, 340, 39);
        for (bool saved : {false, true}) {
            const char* form = saved ? "saved" : "logger";
            QTest::addRow("%s %s, 60 samples", family.name, form) << family.type << saved << whole << 60;
            QTest::addRow("%s %s, counting 340 of which 39 written", family.name, form)
                << family.type << saved << counted340 << 39;
        }
        QTest::addRow("%s saved, 60 samples, its window on", family.name)
            << family.type << true << WithWindow(family.type, whole) << 60;
    }
}

// Recover Mode on a logger's memory or a saved file: the count from the samples and the most a
// typed count takes both stop before the saved file's trailer (its read time and note are no
// samples) and at the first record of erased memory.
void TstDamagedRecording::recoverStopsAtTheTrailerAndErasedMemory()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    QFETCH(QByteArray, data);
    QFETCH(int, held);
    const QString path = Write(saved ? "saved.qrv" : "LOGGER.QRV", saved ? SavedFileOf(type, data) : data);
    DispatchType(type, [&](auto tag) {
        typename decltype(tag)::Type driver(nullptr, m_settings);
        QVERIFY(saved ? driver.ReadSavedFile(path, false) : driver.ReadDriveFile(path));
        QCOMPARE(int(RecoverCount(driver.Quorv, driver.m_raw, driver.m_countBeforeTrailer).held), held);
        QCOMPARE(driver.CountSamples(), held);
    });
}

void TstDamagedRecording::recoverCountsWrittenHumidityAbove100_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("rawData");
    QTest::addColumn<quint16>("humidity"); // the word of samples 5 to 14
    QTest::addColumn<int>("missing");      // samples without a humidity reading
    for (bool saved : {false, true}) {
        const char* form = saved ? "saved" : "logger";
        QTest::addRow("%s, 100.00 %%", form) << saved << false << quint16(10000) << 0;
        QTest::addRow("%s, 100.50 %%", form) << saved << false << quint16(10050) << 10;
        // Raw data keeps no factor 100: 10050 is a reading like any other.
        QTest::addRow("%s, raw data of 10050", form) << saved << true << quint16(10050) << 0;
    }
}

// A q7LcdMuH of 20 samples whose samples 5 to 14 hold a written humidity word of 100.00 % or
// more, as a sensor in condensation writes them: Recover's count from a logger's memory (its
// sector counting none) or a saved file takes all 20; above 100.00 % the sample is one without a
// humidity reading.
void TstDamagedRecording::recoverCountsWrittenHumidityAbove100()
{
    QFETCH(bool, saved);
    QFETCH(bool, rawData);
    QFETCH(quint16, humidity);
    QByteArray data = LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 20, 300, 0.01).file;
    for (int sample = 5; sample < 15; ++sample)
        SetU16BE(data.data() + 1024 + 4 * sample + 2, humidity);
    data = WithSector<Q7LcdMuConfig>(data, [&](Q7LcdMuConfig& sector) {
        SetBit(sector.intTemp.alarmStatus, Q7LcdMuBit::RawData, rawData);
        if (!saved)
            sector.nbRec = 0;
    });
    const QString path = Write(saved ? "wet.qrv" : "LOGGER.QRV", saved ? SavedFileOf(DeviceTypeQ7LcdMu, data) : data);
    Cq7LcdMu driver(nullptr, m_settings);
    QVERIFY(saved ? driver.ReadSavedFile(path, false) : driver.ReadDriveFile(path));
    QCOMPARE(driver.CountSamples(), 40);
    LoggerRecord record;
    driver.FillRecord(record);
    driver.DecodeData(record, false);
    const QList<double> shown = record.m_values.value(1);
    QCOMPARE(shown.size(), qsizetype(20));
    QTEST(int(std::count_if(shown.begin(), shown.end(), [](double v) { return std::isnan(v); })), "missing");
}

void TstDamagedRecording::recoverTakesEverySampleOfAFileWithoutTrailer_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QByteArray>("data"); // counting 700 units, of which the file holds 333
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("end");
    const auto rows = [](const QString& name, quint16 type, const QByteArray& data, int lastTwoWords, int whole) {
        QTest::addRow("%s logger", qPrintable(name))
            << type << false << data << 333 - lastTwoWords - (333 - lastTwoWords) % whole << 333 - 333 % whole
            << int(RecoverEnd::LastTwoWords);
        QTest::addRow("%s saved", qPrintable(name))
            << type << true << data << 333 - 333 % whole << 333 - 333 % whole << int(RecoverEnd::Samples);
    };
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        rows(family.name, family.type, DataFileOf(family.type, 700), family.type == DeviceTypeORik ? 1 : 2, 1);
    for (const auto& [name, type] : {std::pair("q7LcdMu", DeviceTypeQ7LcdMu), std::pair("q7Mu", DeviceTypeQ7Mu)})
        rows(QString(name) + " with humidity", type, LoggerDouble::HumidityRecordingOf(type, kStart, 350).file, 2, 2);
}

// A recording counting 700 units whose file holds 333 of them and nothing after, as a logger's
// data file or as a saved file that lost its trailer with the rest: Recover counts every whole
// record of a saved file; only a logger's memory keeps its last two words out of the count.
void TstDamagedRecording::recoverTakesEverySampleOfAFileWithoutTrailer()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    QFETCH(QByteArray, data);
    const QByteArray file = saved ? SavedFileOf(type, data) : data;
    const QString path = Write(saved ? "cut.qrv" : "LOGGER.QRV", file.left(HeadOf(type) + 333 * SampleBytesOf(type)));
    DispatchType(type, [&](auto tag) {
        typename decltype(tag)::Type driver(nullptr, m_settings);
        QVERIFY(saved ? driver.ReadSavedFile(path, false) : driver.ReadDriveFile(path));
        const RecoverExtent extent = RecoverCount(driver.Quorv, driver.m_raw, driver.m_countBeforeTrailer);
        QTEST(int(extent.counted), "counted");
        QTEST(int(extent.held), "held");
        QTEST(int(extent.end), "end");
    });
}

void TstDamagedRecording::erasedMemorySavedAgainAndReopened_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("held");
    const auto rows = [](const QString& name, quint16 type, bool humidity, int erasedFrom) {
        const QByteArray data = ErasedFrom(type, humidity, 40, erasedFrom);
        for (bool saved : {false, true})
            QTest::addRow("%s %s", qPrintable(name), saved ? "saved" : "logger") << type << saved << data << erasedFrom;
    };
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        rows(QString(family.name) + ", its last sample erased", family.type, false, 39);
        rows(QString(family.name) + ", every sample erased", family.type, false, 0);
    }
    rows("q7LcdMu with humidity, its last sample erased", DeviceTypeQ7LcdMu, true, 78);
    rows("q7Mu with humidity, its last sample erased", DeviceTypeQ7Mu, true, 78);
}

// A recording whose count ends in erased memory, read from the logger or a saved file and saved:
// the copy keeps the count as read and the samples held, nothing after them (no trailer byte is
// ever a sample), and opens again, saved or not, as the same damaged recording with the same
// samples.
void TstDamagedRecording::erasedMemorySavedAgainAndReopened()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    QFETCH(QByteArray, data);
    QFETCH(int, held);
    const QString path = Write(saved ? "erased.qrv" : "LOGGER.QRV", saved ? SavedFileOf(type, data) : data);
    const QString copy = QuorvTest::HomeDir() + "/copy.qrv";
    const Outcome read = ReadAs(type, m_settings, path, saved, copy);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    QCOMPARE(int(read.count), held);
    const QByteArray written = QuorvTest::ReadTestFile(copy);
    const qsizetype samples = held * SampleBytesOf(type);
    QCOMPARE(written.size(), HeadOf(type) + samples);
    QCOMPARE(written.mid(HeadOf(type)), data.mid(HeadOf(type), samples));
    QCOMPARE(GetU16LE(written.constData() + kCountAt), GetU16LE(data.constData() + kCountAt));

    const QString again = QuorvTest::HomeDir() + "/again.qrv";
    const Outcome reopened = ReadAs(type, m_settings, copy, true, again);
    QVERIFY2(reopened.taken, qPrintable(reopened.refusal));
    QCOMPARE(reopened.damage, read.damage);
    QCOMPARE(reopened.series, read.series);
    QCOMPARE(QuorvTest::ReadTestFile(again), written);
}

void TstDamagedRecording::twoWordRecordingCutInsideItsLastSample_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("words"); // the sector's count
    QTest::addColumn<QString>("damage");
    for (const auto& [name, type] : {std::pair("q7LcdMu", DeviceTypeQ7LcdMu), std::pair("q7Mu", DeviceTypeQ7Mu)}) {
        for (bool saved : {false, true}) {
            const char* form = saved ? "saved" : "logger";
            QTest::addRow("%s %s", name, form) << quint16(type) << saved << 60
                                               << "it counts 30 samples, the file holds 20";
            // A count that ends inside a record: the logger counts the sample it began.
            QTest::addRow("%s %s, counting 61 words", name, form) << quint16(type) << saved << 61
                                                                  << "it counts 31 samples, the file holds 20";
        }
    }
}

// A humidity recording of 30 samples (60 words, or 61 with a 31st begun) cut between the two
// words of its 21st: the 20 whole samples, counted as their 40 words, and nothing of the cut one;
// the message counts samples.
void TstDamagedRecording::twoWordRecordingCutInsideItsLastSample()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    QFETCH(int, words);
    QByteArray data = LoggerDouble::HumidityRecordingOf(type, kStart, 30, 300, 0.01).file;
    SetU16LE(reinterpret_cast<quint8*>(data.data()) + kCountAt, quint16(words));
    const QByteArray file = saved ? SavedFileOf(type, data) : data;
    const QString path = Write(saved ? "cut.qrv" : "LOGGER.QRV", file.left(HeadOf(type) + 41 * 2));
    const Outcome read = ReadAs(type, m_settings, path, saved);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    QTEST(read.damage, "damage");
    QCOMPARE(read.samples, 40);
    QCOMPARE(int(read.count), 40);
    QCOMPARE(read.series.size(), 2);
    QCOMPARE(read.series[0].size(), qsizetype(20));
    QCOMPARE(read.series[0].last(), 4.19);
    QCOMPARE(read.series[1], QList<double>(20, 50.0));
}

// A q7Mu logger that counts one sample whose word is erased has recorded none: read from its
// drive, then saved and opened again, it shows none either time.
void TstDamagedRecording::q7MuOneErasedSampleSavedAndReopened()
{
    LoggerDouble logger("q7Mu");
    logger.WriteDataFile(ErasedFrom(DeviceTypeQ7Mu, false, 1, 0));
    Cq7Mu driver(nullptr, m_settings);
    QVERIFY(driver.FindDrive());
    LoggerRecord record;
    QVERIFY(ReadDriveIntoRecord(driver, record));
    QCOMPARE(record.m_values.value(0).size(), qsizetype(0));
    const QString path = QuorvTest::HomeDir() + "/one.qrv";
    QVERIFY2(driver.SaveLoggerFile(path), qPrintable(driver.m_fileError));

    Cq7Mu reopened(nullptr, m_settings);
    QVERIFY2(reopened.ReadSavedFile(path, false), qPrintable(reopened.m_readFault));
    LoggerRecord again;
    reopened.FillRecord(again);
    reopened.DecodeData(again, false);
    QCOMPARE(again.m_sampleCount, record.m_sampleCount);
    QCOMPARE(again.m_values.value(0).size(), qsizetype(0));
}

void TstDamagedRecording::savedCopyKeepsTheDamage_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("window");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (bool saved : {false, true}) {
            for (bool window : {false, true}) {
                QTest::addRow("%s %s%s", family.name, saved ? "saved" : "logger", window ? ", its window on" : "")
                    << family.type << saved << window;
            }
        }
    }
}

// A recording of 100 samples whose High level (4.79 °C) its samples 80 to 99 passed, cut after its
// 60th and saved: the copy holds the logger's sector (its count, maximum, average, High count and
// flag) and the 60 samples, and opens as the same damaged recording, with the same figures; saved
// again, it is the same file. A reassessment window it had goes with the damage, in every family.
void TstDamagedRecording::savedCopyKeepsTheDamage()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    QFETCH(bool, window);
    QByteArray data = DataFileOf(type, 100);
    if (window)
        data = WithWindow(type, data);
    AlarmChannel channel = LayoutFrom<AlarmChannel>(data, kFirstChannelAt);
    channel.avgValue = 450;
    channel.alarm[LevelH] = 479;
    channel.alarmDelay[LevelH] = 1;
    channel.alarmTotal[LevelH] = 1;
    channel.alarmEnable = quint8(channel.alarmEnable | 1 << LevelH);
    channel.alarmCount[LevelH] = 20;
    channel.alarmStatus = quint8(channel.alarmStatus | 1 << LevelH);
    data.replace(kFirstChannelAt, sizeof channel, LayoutBytes(channel));
    const QByteArray whole = saved ? SavedFileOf(type, data) : data;
    const qsizetype head = HeadOf(type) + 60 * SampleBytesOf(type);
    const QString cut = Write(saved ? "cut.qrv" : "LOGGER.QRV", whole.left(head));

    const QString copy = QuorvTest::HomeDir() + "/copy.qrv";
    const Outcome read = ReadAs(type, m_settings, cut, saved, copy);
    QVERIFY2(read.taken, qPrintable(read.refusal));
    const QByteArray written = QuorvTest::ReadTestFile(copy);
    QCOMPARE(written.size(), head);
    QCOMPARE(written.mid(HeadOf(type)), whole.mid(HeadOf(type), 60 * SampleBytesOf(type)));
    const auto* sector = reinterpret_cast<const quint8*>(written.constData());
    QCOMPARE(GetU16LE(sector + kCountAt), quint16(100));
    const AlarmChannel kept = LayoutFrom<AlarmChannel>(written, kFirstChannelAt);
    QCOMPARE(qint16(kept.maxValue), qint16(499));
    QCOMPARE(qint16(kept.avgValue), qint16(450));
    QCOMPARE(qint16(kept.alarmCount[LevelH]), qint16(20));
    QVERIFY(TestBit(kept.alarmStatus, LevelH));

    const QString again = QuorvTest::HomeDir() + "/again.qrv";
    const Outcome reopened = ReadAs(type, m_settings, copy, true, again);
    QVERIFY2(reopened.taken, qPrintable(reopened.refusal));
    QCOMPARE(reopened.damage, read.damage);
    QCOMPARE(reopened.damage, QString("it counts 100 samples, the file holds 60"));
    QCOMPARE(reopened.samples, read.samples);
    QCOMPARE(reopened.values, qsizetype(60));
    QCOMPARE(int(reopened.maxValue), 459);
    QCOMPARE(QuorvTest::ReadTestFile(again), written);
}

void TstDamagedRecording::wrappedRingDatedPast2099_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("logger") << false;
    QTest::newRow("saved") << true;
}

// A q7LcdMu whose ring has wrapped once through 1,000 words at 100 days a sample, with no sample
// counted yet: its first sample would lie centuries on. Refused, and the reason said.
void TstDamagedRecording::wrappedRingDatedPast2099()
{
    QFETCH(bool, saved);
    const QByteArray data = LoggerDouble::LongWrappedRingMu(kStart);
    const QString path = Write(saved ? "ring.qrv" : "LOGGER.QRV", saved ? SavedFileOf(DeviceTypeQ7LcdMu, data) : data);
    const Outcome read = ReadAs(DeviceTypeQ7LcdMu, m_settings, path, saved);
    QVERIFY(!read.taken);
    QCOMPARE(read.refusal, QString("its recording would start after the year 2099"));
}

void TstDamagedRecording::damagedSavedFileSavedAgainAsRead_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("evaluated");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<int>("held");     // the samples the file is cut after; 40: not cut
    QTest::addColumn<int>("capacity"); // -1: the logger's own
    QTest::addColumn<QString>("damage");
    const struct
    {
        const char* name;
        bool dated;
        int held;
        int capacity;
        const char* damage;
    } damages[] = {
        {"cut", true, 25, -1, "it counts 40 samples, the file holds 25"},
        {"undated", false, 40, -1, "its first sample has no valid date"},
        {"past its memory", true, 25, 30, "it counts 40 samples in a memory of 30, the file holds 25"},
        {"undated and cut", false, 25, -1, "it counts 40 samples, the file holds 25; its first sample has no valid date"},
    };
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const auto& d : damages) {
            for (bool saved : {true, false}) {
                for (bool evaluated : {false, true}) {
                    QTest::addRow("%s %s %s, %s", family.name, saved ? "saved" : "logger", d.name,
                                  evaluated ? "with File > Save" : "as read")
                        << family.type << saved << evaluated << d.dated << d.held << d.capacity << QString(d.damage);
                }
            }
        }
    }
}

// A recording of 40 samples, damaged in each way a read tells (cut after its 25th sample, its
// first sample undated, a count past its memory, or two of them), whose sector reading completes
// (no graph height, an erased description, a reassessment window), read from the logger or from
// a saved file and saved, as read or as File > Save evaluates it without edits: the copy is what
// was read, byte for byte, up to its last whole sample; a saved file that only lost its date is
// the same file again.
void TstDamagedRecording::damagedSavedFileSavedAgainAsRead()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    QFETCH(bool, evaluated);
    QFETCH(bool, dated);
    QFETCH(int, held);
    QFETCH(int, capacity);
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        using Sector = typename Driver::LoggerConfig;
        const QByteArray data = WithSector<Sector>(DataFileOf(type, 40, 300, dated), [&](Sector& s) {
            Uncompleted(s);
            OpenWindow(s);
            if (capacity < 0)
                return;
            if constexpr (std::is_same_v<Sector, Q7LcdMuConfig>)
                s.memSize = quint16(capacity);
            else
                s.capacity = quint16(capacity);
        });
        const QByteArray whole = saved ? SavedFileOf(type, data) : data;
        const qsizetype samplesEnd = HeadOf(type) + held * SampleBytesOf(type);
        const QByteArray read = held < 40 ? whole.left(samplesEnd + 1) : whole;
        const QString path = Write(saved ? "damaged.qrv" : "LOGGER.QRV", read);
        Driver driver(nullptr, m_settings);
        LoggerRecord record;
        QVERIFY2(ReadInto(driver, path, saved, record), qPrintable(driver.m_readFault));
        QTEST(record.m_damage, "damage");
        const QString copy = QuorvTest::HomeDir() + "/copy.qrv";
        QVERIFY2(evaluated ? driver.SaveLoggerFile(copy, EvaluatedRecording(driver, record)) : driver.SaveLoggerFile(copy),
                 qPrintable(driver.m_fileError));
        const QByteArray written = QuorvTest::ReadTestFile(copy);
        if (saved && held == 40)
            QCOMPARE(written, read);
        else
            QCOMPARE(written.left(samplesEnd), read.left(samplesEnd));
        if (held < 40)
            QCOMPARE(written.size(), samplesEnd);
    });
}

void TstDamagedRecording::recoverEditOfADamagedRecordingIsSaved_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<int>("held");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (bool saved : {true, false}) {
            QTest::addRow("%s %s undated", family.name, saved ? "saved" : "logger") << family.type << saved << false << 40;
            QTest::addRow("%s %s cut", family.name, saved ? "saved" : "logger") << family.type << saved << true << 25;
        }
    }
}

// The start Recover Mode gives a damaged recording (written into the configuration and the
// recording both) reaches its copy, which opens with it: only an unchanged recording is saved as
// it was read.
void TstDamagedRecording::recoverEditOfADamagedRecordingIsSaved()
{
    QFETCH(quint16, type);
    QFETCH(bool, saved);
    QFETCH(bool, dated);
    QFETCH(int, held);
    const QDateTime given(QDate(2026, 4, 1), QTime(9, 30));
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        const QByteArray data = DataFileOf(type, 40, 300, dated);
        const QByteArray whole = saved ? SavedFileOf(type, data) : data;
        const QByteArray read = held < 40 ? whole.left(HeadOf(type) + held * SampleBytesOf(type) + 1) : whole;
        const QString path = Write(saved ? "damaged.qrv" : "LOGGER.QRV", read);
        Driver driver(nullptr, m_settings);
        LoggerRecord record;
        if (saved) {
            QVERIFY(driver.ReadSavedFile(path, false));
            driver.FillRecord(record);
            driver.DecodeData(record, false);
            TakeDamage(driver, record);
        } else {
            driver.m_dataPath = path;
            QVERIFY(ReadDriveIntoRecord(driver, record));
        }
        QVERIFY(!record.m_damage.isEmpty());
        driver.Quorv.FirstSampleTime().Set(given);
        driver.m_recorded->FirstSampleTime().Set(given);
        driver.m_fullStart = given;
        const QString copy = QuorvTest::HomeDir() + "/given.qrv";
        QVERIFY2(driver.SaveLoggerFile(copy), qPrintable(driver.m_fileError));
        QCOMPARE(DecodeDeviceTime(reinterpret_cast<const quint8*>(QuorvTest::ReadTestFile(copy).constData())
                                  + kFirstSampleAt),
                 given);
        Driver reopened(nullptr, m_settings);
        QVERIFY2(reopened.ReadSavedFile(copy, false), qPrintable(reopened.m_readFault));
        LoggerRecord again;
        reopened.FillRecord(again);
        reopened.DecodeData(again, false);
        QCOMPARE(again.m_start, given);
    });
}

// A recording that counts 700 samples in the memory of 650 its sector states, whose logger's file
// holds 600 and has room for many more: the count runs past the memory, said with the memory's
// size, read from the logger and from its saved copy.
void TstDamagedRecording::countPastTheStatedMemory()
{
    QFETCH(quint16, type);
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        const QByteArray data = WithSector<Sector>(DataFileOf(type, 600), [](Sector& s) {
            s.RecordCount() = 700;
            SetMemory(s, 650);
        });
        const QString copy = QuorvTest::HomeDir() + "/copy.qrv";
        const Outcome read = ReadAs(type, m_settings, Write("LOGGER.QRV", data), false, copy);
        QVERIFY2(read.taken, qPrintable(read.refusal));
        QCOMPARE(read.damage, QString("it counts 700 samples in a memory of 650, the file holds 600"));
        QCOMPARE(read.samples, 600);
        const Outcome reopened = ReadAs(type, m_settings, copy, true);
        QVERIFY2(reopened.taken, qPrintable(reopened.refusal));
        QCOMPARE(reopened.damage, read.damage);
        QCOMPARE(reopened.values, qsizetype(600));
    });
}

void TstDamagedRecording::damagedCopyKeepsTheBytesAsRead_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<quint16>("version"); // 0: the logger's own
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("evaluated");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<int>("held"); // the samples the file is cut after; 40: not cut
    const struct
    {
        const char* name;
        bool dated;
        int held;
    } damages[] = {{"undated", false, 40}, {"cut", true, 25}, {"undated and cut", false, 25}};
    QList<std::tuple<QString, quint16, quint16>> forms;
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        forms.append({QString::fromLatin1(family.name), family.type, quint16(0)});
    // Older firmware: its data file's samples start at byte 512, inside the sector as read.
    forms.append({QStringLiteral("q7LcdMu firmware 1.10"), quint16(DeviceTypeQ7LcdMu), quint16(0x010A)});
    for (const auto& [name, type, version] : forms) {
        for (const auto& d : damages) {
            for (bool saved : {true, false}) {
                // An older logger's memory cut inside the sector as read is no recording.
                if (version != 0 && !saved && d.held < 40)
                    continue;
                for (bool evaluated : {false, true}) {
                    QTest::addRow("%s %s %s, %s", qPrintable(name), saved ? "saved" : "logger", d.name,
                                  evaluated ? "with File > Save" : "as read")
                        << type << version << saved << evaluated << d.dated << d.held;
                }
            }
        }
    }
}

// A damaged recording of 40 samples whose file holds bytes other than 0xFF between its sector
// and its samples and, saved, a read time with the time-spec byte 0xFF (a zone the toolkit does
// not write), read from the logger or from the saved file and saved unedited: the copy is the
// bytes as read from its head through its last whole sample and, where it keeps the trailer, the
// trailer as stored; so a saved file that only lost its date is the same file again.
void TstDamagedRecording::damagedCopyKeepsTheBytesAsRead()
{
    QFETCH(quint16, type);
    QFETCH(quint16, version);
    QFETCH(bool, saved);
    QFETCH(bool, evaluated);
    QFETCH(bool, dated);
    QFETCH(int, held);
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        using Sector = typename Driver::LoggerConfig;
        QByteArray data = DataFileOf(type, 40, 300, dated);
        if (version != 0) {
            Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(data);
            sector.version = version;
            QList<quint16> words;
            for (int i = 0; i < 40; ++i)
                words << GetU16BE(data.constData() + Q7LcdMuConfig::HeadSize + 2 * i);
            data = LoggerDouble::DataFileMu(sector, words);
        }
        data = WithSector<Sector>(data, [](Sector& s) {
            Uncompleted(s);
            OpenWindow(s);
        });
        const auto unerased = [](QByteArray& bytes, qsizetype from, qsizetype to) {
            if (to > from)
                bytes.replace(from, to - from, QByteArray(to - from, char(0x5A)));
        };
        // The bytes a logger keeps between its sector and its samples.
        unerased(data, Sector::Size, version != 0 ? 512 : HeadOf(type));
        QByteArray whole = data;
        if (saved) {
            whole = SavedFileOf(type, data);
            // Older firmware's copy pads its head, where only its logger's memory holds words; the
            // figures it fills in past byte 512, where the logger has samples, are its own.
            if (version == 0)
                unerased(whole, Sector::Size, HeadOf(type));
            const qsizetype figures = offsetof(Q7LcdMuConfig, intHum) + offsetof(AlarmChannel, minValue);
            if (version != 0)
                unerased(whole, figures, figures + 8);
            // The read time after the samples: its day (8 bytes), milliseconds (4), then its zone byte.
            whole[HeadOf(type) + 40 * SampleBytesOf(type) + 12] = char(0xFF);
        }
        const qsizetype samplesEnd = HeadOf(type) + held * SampleBytesOf(type);
        const qsizetype samplesAt = !saved && version != 0 ? 512 : HeadOf(type);
        const QByteArray read = held < 40 ? whole.left(samplesAt + held * SampleBytesOf(type) + 1) : whole;
        const QString path = Write(saved ? "damaged.qrv" : "LOGGER.QRV", read);
        Driver driver(nullptr, m_settings);
        LoggerRecord record;
        QVERIFY2(ReadInto(driver, path, saved, record), qPrintable(driver.m_readFault));
        QVERIFY(!record.m_damage.isEmpty());
        const QString copy = QuorvTest::HomeDir() + "/copy.qrv";
        QVERIFY2(evaluated ? driver.SaveLoggerFile(copy, EvaluatedRecording(driver, record)) : driver.SaveLoggerFile(copy),
                 qPrintable(driver.m_fileError));
        const QByteArray written = QuorvTest::ReadTestFile(copy);
        if (saved && held == 40) {
            QCOMPARE(written, read);
            return;
        }
        // A logger's memory of older firmware has its samples where the copy's head goes on.
        const qsizetype asRead = samplesAt < Sector::Size ? qsizetype(Sector::Size) : samplesAt;
        QCOMPARE(written.left(asRead), read.left(asRead));
        QCOMPARE(written.mid(HeadOf(type), samplesEnd - HeadOf(type)), read.mid(samplesAt, samplesEnd - HeadOf(type)));
        if (held < 40)
            QCOMPARE(written.size(), samplesEnd);
    });
}

void TstDamagedRecording::damagedCopyKeepsItsTrailerUntilEdited_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("trailer");
    QTest::addColumn<QString>("edit");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QStringList trailers = {"a read time in no zone", "a note stored as a null string"};
        QStringList edits = {"nothing", "the note"};
        if (family.type == DeviceTypeQ7LcdMu) {
            trailers << "no count of annotations";
            edits << "the annotations";
        }
        for (const QString& trailer : trailers) {
            for (const QString& edit : edits)
                QTest::addRow("%s, %s, %s edited", family.name, qPrintable(trailer), qPrintable(edit))
                    << family.type << trailer << edit;
        }
    }
}

// A saved file of 40 samples whose first sample lost its date, with a trailer the program would
// write otherwise (a read time with the time-spec byte 0xFF, a note stored as a null string of
// length 0xFFFFFFFF, a q7LcdMu's annotation count 0xFFFFFFFF), saved as read and with File > Save:
// unedited, the copy is the file byte for byte; once the note or the annotations are edited, its
// trailer is written anew with them, after the bytes as read.
void TstDamagedRecording::damagedCopyKeepsItsTrailerUntilEdited()
{
    QFETCH(quint16, type);
    QFETCH(QString, trailer);
    QFETCH(QString, edit);
    // The trailer: the read time's day (8 bytes), milliseconds (4) and zone byte, the empty note
    // (00 00 00 01 00), then a q7LcdMu's annotation count (4).
    const qsizetype trailerAt = HeadOf(type) + 40 * SampleBytesOf(type);
    QByteArray file = SavedFileOf(type, DataFileOf(type, 40, 300, false));
    if (trailer == "a read time in no zone")
        file[trailerAt + 12] = char(0xFF);
    else if (trailer == "a note stored as a null string")
        file.replace(trailerAt + 13, 5, QByteArray(4, char(0xFF)));
    else
        file.replace(trailerAt + 18, 4, QByteArray(4, char(0xFF)));
    const QString path = Write("damaged.qrv", file);
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        Driver driver(nullptr, m_settings);
        LoggerRecord record;
        QVERIFY2(ReadInto(driver, path, true, record), qPrintable(driver.m_readFault));
        QVERIFY(!record.m_damage.isEmpty());
        const QString note = edit == "the note" ? "Door opened at 10:15" : "";
        EditTrailer(driver, driver.m_graphNote, note);
        if constexpr (std::is_same_v<Driver, Cq7LcdMu>) {
            if (edit == "the annotations")
                EditTrailer(driver, driver.m_notes, Q7LcdMuNotes{{"Door"}, {3.0}, {5.5}});
        }
        const QString copy = QuorvTest::HomeDir() + "/copy.qrv";
        for (const bool evaluated : {false, true}) {
            QVERIFY2(evaluated ? driver.SaveLoggerFile(copy, EvaluatedRecording(driver, record))
                               : driver.SaveLoggerFile(copy),
                     qPrintable(driver.m_fileError));
            const QByteArray written = QuorvTest::ReadTestFile(copy);
            if (edit == "nothing") {
                QCOMPARE(written, file);
                continue;
            }
            QCOMPARE(written.left(trailerAt), file.left(trailerAt));
            Driver reopened(nullptr, m_settings);
            LoggerRecord again;
            QVERIFY2(OpenSaved(reopened, copy, again), qPrintable(reopened.m_readFault));
            QCOMPARE(reopened.m_graphNote, note);
            if constexpr (std::is_same_v<Driver, Cq7LcdMu>)
                QCOMPARE(reopened.m_notes.texts, edit == "the annotations" ? QStringList{"Door"} : QStringList());
        }
    });
}

QUORV_TEST_MAIN(TstDamagedRecording)
#include "tst_damagedrecording.moc"
} // namespace QUORV_TEST_UNIT
