// Data files that cannot be a recording of their family: each out-of-range sector field of each
// family is refused with its reason, and a recording as a logger writes it is taken. A damaged
// recording (first sample without a date, a count past the memory or the file) is taken with
// what does not fit, as far as the file holds samples. Saved files of every family are judged
// alike.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/driverdispatch.h"
#include "devices/plausibility.h"
#include "devices/q7mu/q7mudecode.h"

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

enum class Family { Q7Lcd, Q7LcdMu, Q7Mu, ORik };

RecordingFit FitOf(Family family, const QByteArray& bytes)
{
    switch (family) {
    case Family::Q7Lcd:
        return CheckDataFile<Q7LcdConfig>(bytes);
    case Family::Q7LcdMu:
        return CheckDataFile<Q7LcdMuConfig>(bytes);
    case Family::Q7Mu:
        return CheckDataFile<Q7MuConfig>(bytes);
    case Family::ORik:
        return CheckDataFile<ORikConfig>(bytes);
    }
    return {};
}

// The units of the count field that make one sample: the words of a record where a family counts
// words.
int UnitsPerSample(Family family, const QByteArray& bytes)
{
    if (family == Family::Q7LcdMu)
        return qMax(1, LayoutFrom<Q7LcdMuConfig>(bytes).WordsPerRecord());
    if (family == Family::Q7Mu)
        return qMax(1, LayoutOf(LayoutFrom<Q7MuConfig>(bytes)).wordsPerSample);
    return 1;
}

void VerifyContains(const QString& text, const QString& part)
{
    if (part.isEmpty())
        QVERIFY2(text.isEmpty(), qPrintable(text));
    else
        QVERIFY2(text.contains(part), qPrintable(text));
}

// The shared fields of every family's sector, set the way a damaged file holds them.
template <class Sector>
struct Breaks
{
    static Sector Interval(Sector s)
    {
        s.interval = 100 * 86400 + 1;
        return s;
    }
    static Sector NoInterval(Sector s)
    {
        s.interval = 0;
        return s;
    }
    static Sector NoDate(Sector s)
    {
        // Erased memory: no BCD digits.
        const_cast<DeviceTimeField&>(s.FirstSampleTime()).bytes.fill(0xFF);
        return s;
    }
    static Sector Name(Sector s)
    {
        s.ModelText().SetBytes("\xE0n\xF3");
        return s;
    }
    static Sector LateDate(Sector s)
    {
        s.interval = 100 * 86400;
        return s;
    }
};

qsizetype SamplesAt(const Q7LcdConfig&) { return Q7LcdConfig::SampleOffset; }
qsizetype SamplesAt(const Q7LcdMuConfig& sector) { return sector.SampleOffset(); }
qsizetype SamplesAt(const Q7MuConfig&) { return Q7MuConfig::SampleOffset; }
qsizetype SamplesAt(const ORikConfig&) { return ORikConfig::SampleOffset; }

// A logger's data file: the sector, then its memory up to size bytes, written (0x0101 words) as
// far as the sector counts, or as written units when given, and erased after that.
template <class Sector>
QByteArray WholeFile(Sector sector, qsizetype size, qsizetype written = -1)
{
    QByteArray bytes = LayoutBytes(sector);
    const qsizetype head = SamplesAt(sector);
    bytes.append(head - bytes.size(), char(0xFF));
    const qsizetype unit = std::is_same_v<Sector, ORikConfig> ? ORikConfig::RecordSize : 2;
    const qsizetype units = written >= 0 ? written : qsizetype(sector.RecordCount());
    bytes.append(std::min(size - head, unit * units), char(0x01));
    bytes.append(size - bytes.size(), char(0xFF));
    return bytes;
}

// Data files whose count is the number of words (records for the box logger) given, each
// family's sector as a new logger of the model has it.
constexpr quint16 kErased = 0xFFFF;
quint16 T(double celsius) { return LoggerDouble::Word14(celsius); }

QByteArray Q7LcdFile(const QString& model, const QList<quint16>& words)
{
    return LoggerDouble::DataFile(LoggerDouble::RecordingSector(model, kStart, 60, quint16(words.size())), words);
}

QByteArray Q7LcdMuFile(const QString& model, quint8 channels, const QList<quint16>& words, bool tripsMarked = false)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 0);
    sector.nbRec = quint16(words.size());
    SetBit(sector.status2, Q7LcdMuBit::HvtMode, tripsMarked);
    return LoggerDouble::DataFileMu(sector, words);
}

// status: byte 11; sensors: the two channels' sensor flags; major: the firmware's.
QByteArray Q7MuFile(const QString& model, quint8 status, quint8 sensors, quint8 major, const QList<quint16>& words)
{
    Q7MuConfig sector = model == "q7HT" ? LoggerDouble::Q7MuHtRecordingSector(kStart, 60, 0)
                                        : LoggerDouble::Q7MuRecordingSector(model, kStart, 60, 0);
    if (model != "q7HT") {
        sector.status[3] = status;
        sector.intTemp.head = sensors;
        sector.intHum.head = sensors;
        sector.version = quint16(major << 8 | 1);
    }
    sector.recordCount = quint16(words.size());
    return LoggerDouble::Q7MuDataFile(sector, words);
}

QByteArray ORikFile(const QList<std::pair<quint16, quint16>>& records)
{
    return LoggerDouble::ORikDataFile(LoggerDouble::ORikRecordingSector(kStart, 60, quint16(records.size())), records);
}

// overCount: one sample more than the memory or the file holds.
template <class Sector>
void AddRows(const char* family, Family kind, const Sector& good, Sector overCount, qsizetype size)
{
    using B = Breaks<Sector>;
    const auto row = [&](const char* name, const Sector& sector, const char* refusal, const char* damage) {
        QTest::addRow("%s %s", family, name) << kind << WholeFile(sector, size) << QString(refusal) << QString(damage);
    };
    row("recording", good, "", "");
    row("interval over 100 days", B::Interval(good), "longer than 100 days", "");
    row("samples without interval", B::NoInterval(good), "without a sampling interval", "");
    row("more samples than memory", overCount, "", "in a memory of");
    row("first sample not a date", B::NoDate(good), "", "no valid date");
    row("samples past 2099", B::LateDate(good), "past the year 2099", "");
    row("device name", B::Name(good), "device name", "");
    QTest::addRow("%s too short", family) << kind << LayoutBytes(good).left(Sector::Size - 1)
                                          << QString("fewer than its %1-byte").arg(Sector::Size) << QString();
    Sector foreign = good;
    foreign.type = Sector::Type == 17 ? 16 : 17;
    QTest::addRow("%s of another family", family)
        << kind << WholeFile(foreign, size)
        << QString("its type byte %1 is that of another logger family, not %2").arg(foreign.type).arg(Sector::Type)
        << QString();
}

} // namespace

class TstPlausibility : public QObject
{
    Q_OBJECT

private slots:
    void dataFileFault_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("damage");

        // The count runs one past the file after its head, and past the memory the sector states:
        // a q7 data file of 65,520 bytes holds (65520 - 512) / 2 = 32,504 words after a 512-byte
        // head and (65520 - 1024) / 2 = 32,248 after a 1,024-byte one; the box logger's 65,024
        // bytes hold (65024 - 1024) / 4 = 16,000 records of 4 bytes.
        constexpr qsizetype size = LoggerDouble::DataFileSize;
        Q7LcdConfig lcd = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 800);
        Q7LcdConfig lcdOver = lcd;
        lcdOver.recordCount = 32505;
        AddRows("q7Lcd", Family::Q7Lcd, lcd, lcdOver, size);

        Q7LcdMuConfig mu = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 800);
        Q7LcdMuConfig muOver = mu;
        muOver.nbRec = 32249;
        AddRows("q7LcdMu", Family::Q7LcdMu, mu, muOver, size);

        Q7MuConfig q7Mu = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, 800);
        Q7MuConfig q7MuOver = q7Mu;
        q7MuOver.recordCount = 32249;
        AddRows("q7Mu", Family::Q7Mu, q7Mu, q7MuOver, size);

        ORikConfig oRik = LoggerDouble::ORikRecordingSector(kStart, 60, 800);
        ORikConfig oRikOver = oRik;
        oRikOver.recordCount = 16001;
        AddRows("oRik", Family::ORik, oRik, oRikOver, LoggerDouble::ORikDataFileSize);

        // A logger that has not recorded yet, as a blank drive holds it.
        QTest::newRow("erased q7Lcd") << Family::Q7Lcd << QByteArray(LoggerDouble::DataFileSize, '\0') << QString()
                                      << QString();
    }
    void dataFileFault()
    {
        QFETCH(Family, family);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QFETCH(QString, damage);
        const RecordingFit fit = FitOf(family, bytes);
        VerifyContains(fit.refusal, refusal);
        if (refusal.isEmpty())
            VerifyContains(fit.damage, damage);
    }

    // Erased memory is a record whose words are all 0xFFFF where the model's format reads 0xFFFF
    // as no value of the channel (491.51 °C, 655.35 %RH, 65,535 lux, outside the measuring
    // range): the count ends at the first one, at the end or in a hole, and is damaged. A word of
    // 0xFFFF that reads as a value in a form the model's recordings take (-0.01 °C of a signed
    // 16-bit or a newer q7Mu model, and of a BrekT logger marking trips, whose 15-bit form leaves
    // -0.01 °C after the mark), or beside a written word of its record, is a sample. usable: in the
    // unit of the count.
    void erasedMemoryEndsTheCount_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("usable");
        const quint16 h = LoggerDouble::HumidityWord(50.0);
        const quint16 E = kErased;
        const quint16 w15 = LoggerDouble::Word15(5.0);
        constexpr quint8 intTemp = 0x01, humidity = 0x04, light = 0x09;
        constexpr quint8 sts40 = 1 << Q7MuBit::Sts40, sht40 = 1 << Q7MuBit::Sht40;
        const auto row = [](const char* name, Family family, const QByteArray& bytes, int usable) {
            QTest::newRow(name) << family << bytes << usable;
        };
        row("q7Lcd, erased after its samples", Family::Q7Lcd, Q7LcdFile("q7Lcd", {T(4), T(5), T(6), T(7), E, E}), 4);
        row("q7Lcd, a hole", Family::Q7Lcd, Q7LcdFile("q7Lcd", {T(4), T(5), E, E, T(6), T(7)}), 2);
        for (const char* model : {"q7LcdC", "PeloraC", "Vs4LcdC"}) {
            QTest::addRow("%s, -0.01 °C at the end", model)
                << Family::Q7Lcd << Q7LcdFile(model, {T(1), T(0.5), T(0), E, E}) << 5;
        }
        row("q7LcdMu, erased after its samples", Family::Q7LcdMu, Q7LcdMuFile("q7LcdMu", intTemp, {T(4), T(5), E, E}), 2);
        row("q7LcdMu, a hole", Family::Q7LcdMu, Q7LcdMuFile("q7LcdMu", intTemp, {T(4), E, T(5), T(6)}), 1);
        row("q7LcdMuC, -0.01 °C at the end", Family::Q7LcdMu, Q7LcdMuFile("q7LcdMuC", intTemp, {T(1), T(0), E, E}), 4);
        row("q7LcdMuH, its last humidity word 0xFFFF", Family::Q7LcdMu,
            Q7LcdMuFile("q7LcdMuH", humidity, {T(4), h, T(5), E}), 4);
        row("q7LcdMuH, its last temperature word 0xFFFF", Family::Q7LcdMu,
            Q7LcdMuFile("q7LcdMuH", humidity, {T(4), h, E, h}), 4);
        row("q7LcdMuH, its last record erased", Family::Q7LcdMu,
            Q7LcdMuFile("q7LcdMuH", humidity, {T(4), h, T(5), h, E, E}), 4);
        row("q7LcdMuH, a humidity word 0xFFFF before an erased record", Family::Q7LcdMu,
            Q7LcdMuFile("q7LcdMuH", humidity, {T(4), h, T(5), E, E, E}), 4);
        row("q7LcdMuH, a hole", Family::Q7LcdMu, Q7LcdMuFile("q7LcdMuH", humidity, {T(4), h, E, E, T(5), h}), 2);
        row("q7LcdMuL, its last light word 0xFFFF", Family::Q7LcdMu,
            Q7LcdMuFile("q7LcdMuL", light, {T(4), 120, T(5), E}), 4);
        row("q7LcdMuL, its last record erased", Family::Q7LcdMu, Q7LcdMuFile("q7LcdMuL", light, {T(4), 120, E, E}), 2);
        row("brekT1, erased after its samples", Family::Q7LcdMu, Q7LcdMuFile("brekT1", intTemp, {T(4), T(5), E, E}), 2);
        row("brekT1 marking trips, -0.01 °C after the mark", Family::Q7LcdMu,
            Q7LcdMuFile("brekT1", intTemp, {T(4), T(5), E, E}, true), 4);
        row("q7Mu, erased after its samples", Family::Q7Mu, Q7MuFile("q7Mu", 0x21, 0, 1, {T(4), T(5), E, E}), 2);
        row("q7MuH, its last humidity word 0xFFFF", Family::Q7Mu, Q7MuFile("q7MuH", 0x24, 0, 1, {T(4), h, T(5), E}), 4);
        row("q7MuH, its last record erased", Family::Q7Mu, Q7MuFile("q7MuH", 0x24, 0, 1, {T(4), h, E, E}), 2);
        row("newer q7Mu, -0.01 °C at the end", Family::Q7Mu, Q7MuFile("q7Mu", 0x28, sts40, 6, {w15, w15, E, E}), 4);
        row("newer q7MuH, a record of 0xFFFF words", Family::Q7Mu,
            Q7MuFile("q7MuH", 0x24, sht40, 6, {w15, w15, E, E}), 4);
        row("q7HT, its last record erased", Family::Q7Mu, Q7MuFile("q7HT", 0, 0, 0, {w15, w15, E, E}), 2);
        row("oRik, its last external word 0xFFFF", Family::ORik, ORikFile({{T(4), T(-18)}, {T(5), E}}), 2);
        row("oRik, a hole", Family::ORik, ORikFile({{T(4), T(-18)}, {E, E}, {T(5), T(-18)}}), 1);
    }
    void erasedMemoryEndsTheCount()
    {
        QFETCH(Family, family);
        QFETCH(QByteArray, bytes);
        QFETCH(int, usable);
        const RecordingFit fit = FitOf(family, bytes);
        QCOMPARE(fit.refusal, QString());
        QCOMPARE(int(fit.usable), usable);
        const int counted = GetU16LE(bytes.constData() + 64);
        // Said in samples, a sample begun counted whole.
        const int perSample = UnitsPerSample(family, bytes);
        const QString damage = usable < counted ? QString("it counts %1 samples, the file holds %2")
                                                      .arg((counted + perSample - 1) / perSample)
                                                      .arg(usable / perSample)
                                                : QString();
        QCOMPARE(fit.damage, damage);
    }

    // A ring that has wrapped more often than its interval allows up to 2099 is no recording.
    void wrappedRingPast2099()
    {
        Q7LcdMuConfig mu = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 800);
        SetBit(mu.status2, Q7LcdMuBit::FlagLoop, true);
        mu.nbLoop = 10;
        QVERIFY(SectorFault(mu, WholeFile(mu, LoggerDouble::DataFileSize)).isEmpty());
        mu.nbLoop = 60000;
        QVERIFY(SectorFault(mu, WholeFile(mu, LoggerDouble::DataFileSize)).contains("past the year 2099"));
        // The largest counters at the longest interval: 65,535 x 32,000 + 65,535 words of
        // 8,640,000 s, some 1.8e16 s, more than a date-time's milliseconds can count.
        mu.nbLoop = 0xFFFF;
        mu.recNbLoop = 0xFFFF;
        mu.interval = 100 * 86400;
        QCOMPARE(SectorFault(mu, WholeFile(mu, LoggerDouble::DataFileSize)),
                 QString("its samples would run past the year 2099"));
    }

    // Samples a day apart from 1 January 2090: 3,651 of them end on 30 December 2099, the 3,652nd
    // would fall in 2100. A family that counts words counts two for each sample of a two-word
    // recording, which is dated as one.
    void pastDeviceDatesCountsSamplingMoments_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        const QDateTime start(QDate(2090, 1, 1), QTime(0, 0));
        constexpr quint32 day = 86400;
        constexpr qsizetype size = LoggerDouble::DataFileSize;
        const auto rows = [&](const char* name, Family family, auto sectorOf, qsizetype fileSize) {
            for (int samples : {2000, 3651, 3652}) {
                QTest::addRow("%s, %d samples", name, samples)
                    << family << WholeFile(sectorOf(quint16(samples)), fileSize) << (samples > 3651);
            }
        };
        rows("q7Lcd", Family::Q7Lcd, [&](quint16 n) { return LoggerDouble::RecordingSector("q7Lcd", start, day, n); },
             size);
        rows("oRik", Family::ORik, [&](quint16 n) { return LoggerDouble::ORikRecordingSector(start, day, n); },
             LoggerDouble::ORikDataFileSize);
        rows("q7LcdMu with humidity", Family::Q7LcdMu,
             [&](quint16 n) { return LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, start, day, n); }, size);
        rows("q7Mu with humidity", Family::Q7Mu,
             [&](quint16 n) { return LoggerDouble::Q7MuRecordingSector("q7MuH", start, day, n); }, size);
        rows("q7Mu HT with ambient", Family::Q7Mu,
             [&](quint16 n) { return LoggerDouble::Q7MuHtRecordingSector(start, day, n); }, size);
        rows("newer q7Mu with humidity", Family::Q7Mu,
             [&](quint16 n) {
                 Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7MuH", start, day, 0);
                 sector.version = quint16(Q7MuConfig::NewFormatsMajor << 8 | 1);
                 sector.intTemp.head = 1 << Q7MuBit::Sht40;
                 sector.intHum.head = 1 << Q7MuBit::Sht40;
                 sector.recordCount = quint16(2 * n);
                 return sector;
             },
             size);
    }
    void pastDeviceDatesCountsSamplingMoments()
    {
        QFETCH(Family, family);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        QCOMPARE(FitOf(family, bytes).refusal,
                 refused ? QString("its samples would run past the year 2099") : QString());
    }

    // The type byte decides the family: a data file of another family on a drive labelled for
    // this one is refused with its reason, whichever way round.
    void foreignFamilyOnTheDrive_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("reason");
        QTest::newRow("q7Mu file in a q7Lcd drive")
            << "q7Lcd" << quint16(DeviceTypeQ7Mu) << "its type byte 16 is that of another logger family, not 17";
        QTest::newRow("q7Lcd file in a q7LcdMu drive")
            << "q7LcdMu" << quint16(DeviceTypeQ7Lcd) << "its type byte 17 is that of another logger family, not 18";
        QTest::newRow("q7LcdMu file in a q7Mu drive")
            << "q7Mu" << quint16(DeviceTypeQ7LcdMu) << "its type byte 18 is that of another logger family, not 16";
        QTest::newRow("q7Lcd file in an oRik drive")
            << "oRik" << quint16(DeviceTypeQ7Lcd) << "its type byte 17 is that of another logger family, not 33";
    }
    void foreignFamilyOnTheDrive()
    {
        QFETCH(QString, label);
        QFETCH(quint16, type);
        QFETCH(QString, reason);
        qunsetenv("QUORV_DRIVES");
        LoggerDouble logger(label);
        logger.WriteDataFile(LoggerDouble::RecordingOf(type, kStart, 10).file);
        const AppSettings settings = QuietSettings();
        const quint16 family = label == "q7Lcd" ? DeviceTypeQ7Lcd
            : label == "q7LcdMu"                ? DeviceTypeQ7LcdMu
            : label == "q7Mu"                   ? DeviceTypeQ7Mu
                                                : DeviceTypeORik;
        DispatchType(family, [&](auto tag) {
            typename decltype(tag)::Type driver(nullptr, settings);
            QVERIFY(driver.FindDrive());
            LoggerRecord record;
            QVERIFY(!ReadDriveIntoRecord(driver, record));
            QCOMPARE(driver.m_readFault, reason);
        });
    }

    // The memory counts the box logger's records of 4 bytes: a full-size file that counts one
    // record more than its 16,000 is read as damaged, as far as its 16,000 records go.
    void fullORikFileOneRecordPastItsMemory()
    {
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 16001);
        const RecordingFit fit = CheckDataFile<ORikConfig>(WholeFile(sector, LoggerDouble::ORikDataFileSize));
        QCOMPARE(fit.refusal, QString());
        QCOMPARE(fit.damage, QString("it counts 16001 samples in a memory of 16000, the file holds 16000"));
        QCOMPARE(int(fit.usable), 16000);
    }

    void countPastTheMemorySaysWhatTheFileHolds_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("damage");
        constexpr qsizetype size = LoggerDouble::DataFileSize;
        // Memories as new loggers state them: 20,216 samples of a q7Lcd, 32,000 words of the
        // q7LcdMu double, 12,792 words of a q7Mu, 16,000 records of an oRik.
        Q7LcdConfig lcd = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 40000);
        QTest::newRow("q7Lcd, memory written whole")
            << Family::Q7Lcd << WholeFile(lcd, size) << "it counts 40000 samples in a memory of 20216, the file holds 32504";
        QTest::newRow("q7Lcd, erased after 800")
            << Family::Q7Lcd << WholeFile(lcd, size, 800) << "it counts 40000 samples in a memory of 20216, the file holds 800";
        // Two words a sample: said in samples, with the words beside, and the memory in the words
        // that "Memory Used" prints.
        Q7LcdMuConfig mu = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 20000);
        QTest::newRow("q7LcdMuH, erased after 800 words")
            << Family::Q7LcdMu << WholeFile(mu, size, 800)
            << "it counts 20000 samples (40000 words) in a memory of 32000 words, the file holds 400";
        const Q7MuConfig q7MuH = LoggerDouble::Q7MuRecordingSector("q7MuH", kStart, 60, 7500);
        QTest::newRow("q7MuH, erased after 1600 words")
            << Family::Q7Mu << WholeFile(q7MuH, size, 1600)
            << "it counts 7500 samples (15000 words) in a memory of 12792 words, the file holds 800";
        Q7MuConfig q7Mu = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, 40000);
        QTest::newRow("q7Mu, erased after 800")
            << Family::Q7Mu << WholeFile(q7Mu, size, 800) << "it counts 40000 samples in a memory of 12792, the file holds 800";
        ORikConfig oRik = LoggerDouble::ORikRecordingSector(kStart, 60, 20000);
        QTest::newRow("oRik, erased after 800")
            << Family::ORik << WholeFile(oRik, LoggerDouble::ORikDataFileSize, 800)
            << "it counts 20000 samples in a memory of 16000, the file holds 800";

        // A count past the memory the sector states, which the reports print as the memory used
        // of, but not past what the logger's file has room for.
        lcd.recordCount = 25000;
        QTest::newRow("q7Lcd, 25000 in its 20216")
            << Family::Q7Lcd << WholeFile(lcd, size, 600) << "it counts 25000 samples in a memory of 20216, the file holds 600";
        Q7LcdMuConfig oneWord = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 32100);
        QTest::newRow("q7LcdMu, 32100 in its 32000")
            << Family::Q7LcdMu << WholeFile(oneWord, size, 600) << "it counts 32100 samples in a memory of 32000, the file holds 600";
        q7Mu.recordCount = 20000;
        QTest::newRow("q7Mu, 20000 in its 12792")
            << Family::Q7Mu << WholeFile(q7Mu, size, 600) << "it counts 20000 samples in a memory of 12792, the file holds 600";
        Q7MuConfig held = q7Mu;
        held.recordCount = 13000;
        QTest::newRow("q7Mu, 13000 in its 12792, all held")
            << Family::Q7Mu << WholeFile(held, size) << "it counts 13000 samples in a memory of 12792, the file holds 13000";
        oRik.recordCount = 14000;
        oRik.capacity = 12000;
        QTest::newRow("oRik, 14000 in its 12000")
            << Family::ORik << WholeFile(oRik, LoggerDouble::ORikDataFileSize, 600)
            << "it counts 14000 samples in a memory of 12000, the file holds 600";
        // A sector that states no memory is judged by its samples alone.
        lcd.capacity = 0;
        QTest::newRow("q7Lcd, no memory stated")
            << Family::Q7Lcd << WholeFile(lcd, size, 600) << "it counts 25000 samples, the file holds 600";
    }
    // A count past the memory says, as every damage does, how many samples the file holds.
    void countPastTheMemorySaysWhatTheFileHolds()
    {
        QFETCH(Family, family);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, damage);
        const RecordingFit fit = FitOf(family, bytes);
        QCOMPARE(fit.refusal, QString());
        QCOMPARE(fit.damage, damage);
    }
};

QUORV_TEST_MAIN(TstPlausibility)
#include "tst_plausibility.moc"
} // namespace QUORV_TEST_UNIT
