// A logger's own data file and the program's copies of it, in every family, for every count of a
// small memory and the counts near both ends of a full one, whatever follows the count. A q7LcdMu
// before 2.76 records from byte 512, where the program's copy keeps its 1024-byte head, so there
// the two are told apart by what only one of them holds. Each layout is read as what it is: the
// logger's file by the drive read and by File > Open alike, whatever its memory holds after the
// count; the program's copy (whole, or its own cut copy of a damaged recording) as it was saved;
// a copy cut short elsewhere as a damaged copy with each sample at its time; and the copy a
// version before wrote of an older q7LcdMu's file it misread (the file's bytes up to its counted
// words) with every sample at its time.
#include "testenv.h"

#include "loggerdouble.h"
#include "savedopen.h"

#include "devices/driverdispatch.h"

#include <QDir>

#include <cmath>
#include <optional>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 5, 4), QTime(6, 0));
constexpr quint32 kInterval = 120;
constexpr int kSmallMemory = 272; // counts: past the 256 words an older q7LcdMu copy's head spans

enum class Tail { Erased, Written, Earlier, LastBytes, Hole, ErasedRecordBeforeEarlier };
const char* const kTailNames[] = {"erased", "written", "an earlier recording's words", "only its last bytes written",
                                  "a word never written inside the count",
                                  "an earlier recording's words, a record never written inside the count"};

// A family's form: its model, channels and firmware, and how its records are counted and held.
struct Form
{
    quint16 type = 0;
    QString model;
    quint8 channels = 0x01; // q7LcdMu: status byte 11
    quint16 version = 0;    // 0: the logger double's own
    int unitBytes = 2;      // the bytes of one count: a word, an oRik record
    int perRecord = 1;      // counts a record
    bool signed16 = false;  // temperatures in the signed 16-bit form, 0xFFFF reading -0.01 °C

    bool OlderQ7LcdMu() const { return type == DeviceTypeQ7LcdMu && version < Q7LcdMuConfig::LongHeadVersion; }
    // Where a logger's file and where the program's copy hold the first sample.
    qsizetype LoggerHead() const
    {
        return type == DeviceTypeQ7Lcd || OlderQ7LcdMu() ? 512 : 1024;
    }
    qsizetype CopyHead() const { return type == DeviceTypeQ7Lcd ? 512 : 1024; }
    int FullMemory() const
    {
        const qsizetype size = type == DeviceTypeQ7Mu && (version >> 8) > Q7MuConfig::SecondGenerationMajor ? 135168
                                                                                                            : 65520;
        return type == DeviceTypeORik ? int(LoggerDouble::ORikCapacity) : int((size - LoggerHead()) / unitBytes);
    }
};

// Record r of a recording: a temperature that never repeats 256 words on and, on two channels, a
// humidity or the oRik's external temperature. base sets another recording apart.
QByteArray RecordBytes(const Form& form, int r, double base)
{
    const double celsius = base + r % 397 / 8.0;
    QByteArray bytes;
    const auto put = [&](quint16 word, bool littleEndian) {
        bytes.append(char(littleEndian ? word & 0xFF : word >> 8));
        bytes.append(char(littleEndian ? word >> 8 : word & 0xFF));
    };
    switch (form.type) {
    case DeviceTypeORik:
        put(LoggerDouble::Word14(celsius), true);
        put(LoggerDouble::Word14(-18.0 + r % 13 / 4.0), true);
        return bytes;
    case DeviceTypeQ7Mu:
        put(LoggerDouble::Word15(celsius), false);
        return bytes;
    default:
        put(form.signed16 ? LoggerDouble::Word16(celsius) : LoggerDouble::Word14(celsius), false);
        if (form.perRecord == 2)
            put(LoggerDouble::HumidityWord(35.0 + r % 41 / 2.0), false);
        return bytes;
    }
}

// The records of a recording from its first, count units of them.
QByteArray Records(const Form& form, int units, double base)
{
    QByteArray bytes;
    for (int r = 0; bytes.size() < qsizetype(units) * form.unitBytes; ++r)
        bytes += RecordBytes(form, r, base);
    return bytes.left(qsizetype(units) * form.unitBytes);
}

QByteArray NewSectorBytes(const Form& form, int memory)
{
    switch (form.type) {
    case DeviceTypeQ7Lcd: {
        Q7LcdConfig sector = LoggerDouble::RecordingSector(form.model, kStart, kInterval, 0);
        sector.capacity = quint16(memory);
        sector.pdf.graphHeight = 312;
        return LayoutBytes(sector);
    }
    case DeviceTypeQ7LcdMu: {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(form.model, form.channels, kStart, kInterval, 0);
        sector.version = form.version;
        sector.memSize = quint16(memory);
        sector.status[0] = 1 << Q7LcdMuBit::Stopped;
        sector.intHum.rangeHigh = 100;
        sector.intLight.rangeHigh = 240;
        sector.pdf.graphHeight = 312;
        return LayoutBytes(sector);
    }
    case DeviceTypeQ7Mu: {
        Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector(form.model, kStart, kInterval, 0);
        sector.version = form.version;
        sector.capacity = quint16(memory);
        sector.pdf.graphHeight = 312;
        return LayoutBytes(sector);
    }
    default: {
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, kInterval, 0);
        sector.capacity = quint16(memory);
        return LayoutBytes(sector);
    }
    }
}

// The sector of a recording of count units in a memory of the form, made once a form and memory.
QByteArray SectorBytes(const Form& form, int memory, int count)
{
    static QHash<QString, QByteArray> made;
    const QString key = QString("%1 %2 %3 %4").arg(form.model).arg(form.channels).arg(form.version).arg(memory);
    if (!made.contains(key))
        made.insert(key, NewSectorBytes(form, memory));
    QByteArray bytes = made.value(key);
    DispatchType(form.type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(bytes);
        sector.RecordCount() = quint16(count);
        bytes = LayoutBytes(sector);
    });
    return bytes;
}

// The logger's data file: the sector a configuration wrote and erased memory after it, then, from
// its first sample's place, count units over whatever was there (an older q7LcdMu records over
// the end of its sector), and after them what tail says.
QByteArray LoggerFile(const Form& form, int memory, int count, Tail tail)
{
    const qsizetype head = form.LoggerHead();
    QByteArray file = SectorBytes(form, memory, count);
    file.append(head + qsizetype(memory) * form.unitBytes - file.size(), char(0xFF));
    const auto put = [&](const QByteArray& bytes) { file.replace(head, bytes.size(), bytes); };
    if (tail == Tail::Written)
        put(Records(form, memory, 0.0));
    if (tail == Tail::Earlier || tail == Tail::ErasedRecordBeforeEarlier)
        put(Records(form, memory, 60.0));
    put(Records(form, qMin(count, memory), 0.0));
    if (tail == Tail::LastBytes)
        file.replace(file.size() - 4, 4, QByteArray("\x12\x34\x56\x00", 4));
    if (tail == Tail::Hole || tail == Tail::ErasedRecordBeforeEarlier) {
        const qsizetype record = qMin(count, memory) / form.perRecord / 2 * form.perRecord;
        const qsizetype bytes = tail == Tail::Hole ? 2 : form.perRecord * form.unitBytes;
        file.replace(head + record * form.unitBytes, bytes, QByteArray(bytes, char(0xFF)));
    }
    return file;
}

// The forms of every family: one and two channels and the form that reads 0xFFFF as a value of
// the q7LcdMu in two older versions and a newer one, and each other family.
QList<std::pair<const char*, Form>> Forms()
{
    const quint8 humidity = 1 << Q7LcdMuBit::HumidityChannel;
    return {
        {"q7LcdMu 1.16", {DeviceTypeQ7LcdMu, "q7LcdMu", 0x01, 0x0110}},
        {"q7LcdMuH 1.16", {DeviceTypeQ7LcdMu, "q7LcdMuH", humidity, 0x0110, 2, 2}},
        {"q7LcdMuC 1.16", {DeviceTypeQ7LcdMu, "q7LcdMuC", 0x01, 0x0110, 2, 1, true}},
        {"q7LcdMu 1.19", {DeviceTypeQ7LcdMu, "q7LcdMu", 0x01, 0x0113}},
        {"q7LcdMuH 1.19", {DeviceTypeQ7LcdMu, "q7LcdMuH", humidity, 0x0113, 2, 2}},
        {"q7LcdMuC 1.19", {DeviceTypeQ7LcdMu, "q7LcdMuC", 0x01, 0x0113, 2, 1, true}},
        {"q7LcdMu 1.20", {DeviceTypeQ7LcdMu, "q7LcdMu", 0x01, 0x0114}},
        {"q7LcdMuH 1.20", {DeviceTypeQ7LcdMu, "q7LcdMuH", humidity, 0x0114, 2, 2}},
        {"q7LcdMuC 1.20", {DeviceTypeQ7LcdMu, "q7LcdMuC", 0x01, 0x0114, 2, 1, true}},
        {"q7Lcd", {DeviceTypeQ7Lcd, "q7Lcd"}},
        {"q7Mu", {DeviceTypeQ7Mu, "q7Mu", 0x01, 0x0101}},
        {"q7Mu second generation", {DeviceTypeQ7Mu, "q7MuV5", 0x01, 0x0501}},
        {"oRik", {DeviceTypeORik, "oRik", 0x01, 0, 4}},
    };
}

// Which counts of a memory a row takes: every one; those near both ends and one past; those near
// its end and one past; or a few where the memory is as large as a logger's and the reading turns
// on no count.
enum class CountSet { Every, NearBothEnds, NearTheEnd, Few };

// The counts, in whole records.
QList<int> Counts(const Form& form, int memory, CountSet set)
{
    QList<int> units;
    switch (set) {
    case CountSet::Every:
        for (int c = 0; c <= memory + 1; ++c)
            units << c;
        break;
    case CountSet::NearBothEnds:
        units = {0, 1, 207, 208, 255, 256, memory - 257, memory - 256, memory - 255, memory - 2, memory - 1, memory,
                 memory + 10};
        break;
    case CountSet::NearTheEnd:
        units = {memory - 256, memory - 1, memory + 10};
        break;
    case CountSet::Few:
        units = {1, memory - 1};
        break;
    }
    QList<int> counts;
    for (const int u : units) {
        const int whole = u / form.perRecord * form.perRecord;
        if (!counts.contains(whole))
            counts << whole;
    }
    return counts;
}

// What a record shows of its recording: its damage, and per series the samples at their times.
struct Shown
{
    QString damage;
    int samples = 0;
    QList<QList<double>> times;
    QList<QList<double>> values;
};

Shown ShownOf(const LoggerRecord& record)
{
    Shown shown{record.m_damage, record.m_sampleCount / qMax(1, record.m_wordsPerRecord), {}, {}};
    // A single sample draws as a line of two points; only the samples count.
    for (const QList<double>& times : record.m_times)
        shown.times << times.mid(0, shown.samples);
    for (const QList<double>& values : record.m_values)
        shown.values << values.mid(0, shown.samples);
    return shown;
}

bool SameValues(const QList<double>& a, const QList<double>& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
                      [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

bool SameShown(const Shown& a, const Shown& b)
{
    if (a.damage != b.damage || a.samples != b.samples || a.times != b.times || a.values.size() != b.values.size())
        return false;
    for (qsizetype s = 0; s < a.values.size(); ++s) {
        if (!SameValues(a.values[s], b.values[s]))
            return false;
    }
    return true;
}

// What a driver took of a file: its damage, the count it decodes, the first sample's time and
// the sample bytes of that count, where the decoding reads them.
struct Taken
{
    QString damage;
    int count = 0;
    QDateTime first;
    QByteArray samples;
};

bool SameTaken(const Taken& a, const Taken& b)
{
    return a.damage == b.damage && a.count == b.count && a.first == b.first && a.samples == b.samples;
}

QString Describe(const QString& damage, int count)
{
    return QString("%1 counted, damage \"%2\"").arg(count).arg(damage);
}

} // namespace

class TstDataFileLayouts : public QObject
{
    Q_OBJECT

    // Files go to a file system in memory where the test may mount one: the drive read takes
    // them past the cache, which on a disk writes each one back first.
    QuorvTest::SmallFileSystem m_disk{1 << 16};
    QTemporaryDir m_fallback;
    AppSettings m_settings = QuietSettings();
    QStringList m_faults;

    QString Path(const QString& name) const
    {
        return (m_disk.IsMounted() ? m_disk.Path() : m_fallback.path()) + "/" + name;
    }

    bool Write(const QString& name, const QByteArray& bytes) { return QuorvTest::WriteTestFile(Path(name), bytes); }

    void Fault(const QString& what, const QString& layout, const QString& got, const QString& wanted)
    {
        m_faults << QString("%1, %2: %3, wanted %4").arg(what, layout, got, wanted);
    }

    template <class Driver>
    static Taken TakenBy(Driver& driver, const Form& form)
    {
        const int count = driver.Quorv.RecordCount();
        const qsizetype head = form.LoggerHead();
        return {driver.m_damage, count, driver.Quorv.FirstSampleTime().Get(),
                driver.m_raw.mid(head, qsizetype(count) * form.unitBytes)};
    }

    // The file at name read by a new driver of the family as File > Open reads it; the decoded
    // record where shown is given, the bytes its save writes again where again is given.
    template <class Driver>
    std::optional<Taken> Open(const Form& form, const QString& name, Shown* shown = nullptr, QByteArray* again = nullptr)
    {
        Driver driver(nullptr, m_settings);
        LoggerRecord record;
        if (!driver.ReadSavedFile(Path(name), false))
            return std::nullopt;
        if (shown) {
            driver.FillRecord(record);
            driver.DecodeData(record, false);
            TakeDamage(driver, record);
            *shown = ShownOf(record);
        }
        if (again && driver.SaveLoggerFile(Path("again.qrv")))
            *again = QuorvTest::ReadTestFile(Path("again.qrv"));
        return TakenBy(driver, form);
    }

    // Every layout of one logger file. Both readers read the logger's file alike, decoded where
    // decoded is set; the copies are compared by what their reader takes, which it decodes the
    // same way.
    template <class Driver>
    void CheckLayouts(const Form& form, const QString& what, const QByteArray& logger, int count, int cut, bool decoded)
    {
        QVERIFY(Write("LOGGER.QRV", logger));
        Driver drive(nullptr, m_settings);
        if (!drive.ReadDriveFile(Path("LOGGER.QRV")))
            return Fault(what, "the drive read", "refused: " + drive.m_readFault, "read");
        const Taken taken = TakenBy(drive, form);
        const QString wanted = Describe(taken.damage, taken.count);
        if (decoded) {
            LoggerRecord read;
            drive.FillRecord(read);
            drive.DecodeData(read, false);
            TakeDamage(drive, read);
            Shown opened;
            if (!Open<Driver>(form, "LOGGER.QRV", &opened))
                Fault(what, "the logger's file opened", "refused", wanted);
            else if (!SameShown(opened, ShownOf(read)))
                Fault(what, "the logger's file opened", Describe(opened.damage, opened.samples), wanted);
        } else {
            const std::optional<Taken> opened = Open<Driver>(form, "LOGGER.QRV");
            if (!opened || !SameTaken(*opened, taken))
                Fault(what, "the logger's file opened", opened ? Describe(opened->damage, opened->count) : "refused",
                      wanted);
        }

        // The program's copy reopens as it was saved, and saves again the same.
        QVERIFY(drive.SaveLoggerFile(Path("copy.qrv")));
        const QByteArray copy = QuorvTest::ReadTestFile(Path("copy.qrv"));
        QByteArray again;
        const std::optional<Taken> reopened = Open<Driver>(form, "copy.qrv", nullptr, decoded ? &again : nullptr);
        if (!reopened || !SameTaken(*reopened, taken))
            Fault(what, "the program's copy", reopened ? Describe(reopened->damage, reopened->count) : "refused", wanted);
        else if (decoded && again != copy)
            Fault(what, "the program's copy", "saved again otherwise", "the same bytes");

        // Cut short elsewhere, it is a damaged copy of the samples it holds, each at its time.
        const qsizetype copyHead = form.CopyHead();
        const int held = int(qMin<qsizetype>(taken.count, (copy.size() - copyHead) / form.unitBytes));
        if (const int k = qMin(cut, held); k > 0) {
            const QString layout = QString("the program's copy cut by %1 of its %2 counts").arg(k).arg(held);
            QVERIFY(Write("cut.qrv", copy.left(copyHead + qsizetype(held - k) * form.unitBytes)));
            const std::optional<Taken> got = Open<Driver>(form, "cut.qrv");
            if (!got)
                Fault(what, layout, "refused", "a damaged copy");
            else if (got->damage.isEmpty() || got->count > held - k || got->first != taken.first
                     || !taken.samples.startsWith(got->samples))
                Fault(what, layout, Describe(got->damage, got->count) + (got->first != taken.first ? ", moved" : ""),
                      QString("a damaged copy of at most %1, at their times").arg(held - k));
        }

        // The copy a version before wrote of such a file it took for a cut copy: the logger
        // file's bytes up to its counted words.
        const qsizetype counted = form.LoggerHead() + qsizetype(count) * form.unitBytes;
        if (form.OlderQ7LcdMu() && counted >= 1024) {
            QVERIFY(Write("before.qrv", logger.left(counted)));
            const std::optional<Taken> got = Open<Driver>(form, "before.qrv");
            if (!got || !SameTaken(*got, taken))
                Fault(what, "the logger file's bytes up to its count", got ? Describe(got->damage, got->count) : "refused",
                      wanted);
        }
    }

private slots:
    void everyLayoutReadAsWhatItIs_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<int>("memory");
        QTest::addColumn<CountSet>("counts");
        for (const auto& [name, form] : Forms()) {
            // Every count of the older q7LcdMu's small memory in one older version, and its full
            // memory's counts near both ends (near its end on the other older forms); a few of the
            // other forms' full memories, where only the file's size differs.
            const bool every = form.OlderQ7LcdMu() && form.version == 0x0113;
            QTest::addRow("%s, %s", name, every ? "every count of a small memory" : "a small memory")
                << form << kSmallMemory << (every ? CountSet::Every : CountSet::NearBothEnds);
            const CountSet full = !form.OlderQ7LcdMu() ? CountSet::Few
                : every && form.perRecord == 1 && !form.signed16 ? CountSet::NearBothEnds
                                                                 : CountSet::NearTheEnd;
            QTest::addRow("%s, a full memory", name) << form << form.FullMemory() << full;
        }
    }
    void everyLayoutReadAsWhatItIs()
    {
        QFETCH(Form, form);
        QFETCH(int, memory);
        QFETCH(CountSet, counts);
        CheckLoggerFiles(form, memory, Counts(form, memory, counts),
                         {Tail::Erased, Tail::Written, Tail::Earlier, Tail::LastBytes, Tail::Hole},
                         counts != CountSet::Every);
        VerifyNoFault();
    }

    // A logger's file damaged by a record it never wrote inside its count, with an earlier
    // recording's words after the count to the end of its memory: File > Open reads it as the
    // drive read does, in every family, and its copies as they were saved.
    void damagedFileWithWordsAfterItsCount_data()
    {
        QTest::addColumn<Form>("form");
        for (const auto& [name, form] : Forms())
            QTest::newRow(name) << form;
    }
    void damagedFileWithWordsAfterItsCount()
    {
        QFETCH(Form, form);
        for (const int memory : {kSmallMemory, form.FullMemory()}) {
            const int whole = memory / form.perRecord * form.perRecord;
            CheckLoggerFiles(form, memory, {whole / 2, whole - form.perRecord}, {Tail::ErasedRecordBeforeEarlier}, true);
        }
        VerifyNoFault();
    }

private:
    // Each count of a memory with each tail after it, every layout of its logger's file.
    void CheckLoggerFiles(const Form& form, int memory, const QList<int>& counts, const QList<Tail>& tails, bool decoded)
    {
        int cut = 0;
        for (const int count : counts) {
            for (const Tail tail : tails) {
                if (tail == Tail::Hole && count < 2 * form.perRecord)
                    continue;
                // The cuts run through 1 to 300 counts over the table.
                cut = cut % 300 + 1;
                const QString what = QString("count %1 of %2, after it %3").arg(count).arg(memory).arg(kTailNames[int(tail)]);
                const QByteArray logger = LoggerFile(form, memory, count, tail);
                DispatchType(form.type, [&](auto tag) {
                    CheckLayouts<typename decltype(tag)::Type>(form, what, logger, count, cut, decoded);
                });
            }
        }
    }

    void VerifyNoFault()
    {
        const QStringList faults = m_faults;
        m_faults.clear();
        for (const QString& fault : faults.mid(0, 60))
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 layouts read otherwise").arg(faults.size())));
    }
};

QUORV_TEST_MAIN(TstDataFileLayouts)
#include "tst_datafilelayouts.moc"
} // namespace QUORV_TEST_UNIT
