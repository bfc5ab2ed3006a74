#include "plausibility.h"

#include "devices/orik/orikdecode.h"
#include "devices/q7lcd/q7lcddecode.h"
#include "devices/q7lcdmu/q7lcdmudecode.h"
#include "devices/q7mu/q7mudecode.h"
#include "devices/sectorbytes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>

// The context of the sentences of this file.
class Plausibility
{
    Q_DECLARE_TR_FUNCTIONS(Plausibility)
};

namespace {

// The Configure tab's interval editor ends at 99 days 23:59:59.
constexpr quint32 kLongestInterval = 100 * 86400;
// Device dates keep two year digits after 2000.
const QDateTime kEndOfDeviceDates(QDate(2100, 1, 1), QTime(0, 0));

// What a sector tells of its recording, in the unit of its count field (sample words where a
// family counts words, records for the box logger). memory: the memory's capacity the sector
// states, of which its reports print the memory used; 0 when it states none. held: what the file
// holds of the count after its head, up to its first record of erased memory; perRecord: the
// count of one sampling moment; written: the sample words a wrapped ring wrote before the first
// one it keeps.
struct RecordingShape
{
    QByteArray model;
    quint32 interval = 0; // seconds
    qint64 recorded = 0;
    qint64 memory = 0;
    qint64 held = 0;
    qint64 perRecord = 1;
    qint64 written = 0;
    QDateTime firstSample;
};

bool IsModelName(const QByteArray& name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// The samples would be dated past what a device date holds. Counted in sampling moments, one
// interval each, and in seconds: the moments of a long interval overflow a date-time's
// milliseconds.
bool RunsPastDeviceDates(const RecordingShape& shape, qint64 usable)
{
    const qint64 moments = (usable + shape.written) / std::max<qint64>(1, shape.perRecord);
    return moments * qint64(shape.interval) >= shape.firstSample.secsTo(kEndOfDeviceDates);
}

// A count in the unit of the sector's count field as samples, one a sampling moment: whole
// ones, or with a sample begun counted as one (what the logger counts).
qint64 SamplesOf(const RecordingShape& shape, qint64 units, bool begun = false)
{
    const qint64 perRecord = std::max<qint64>(1, shape.perRecord);
    return (units + (begun ? perRecord - 1 : 0)) / perRecord;
}

// The count the samples held give, in whole records.
qint64 UsableCount(const RecordingShape& shape)
{
    const qint64 usable = std::min(shape.recorded, shape.held);
    return usable < shape.recorded ? usable - usable % std::max<qint64>(1, shape.perRecord) : usable;
}

// The memory as the reports print it in "Memory Used", in the unit of the count field: where a
// sample takes two words, the words beside the samples.
QString PastTheMemory(const RecordingShape& shape, qint64 recorded)
{
    if (shape.perRecord == 1)
        return Plausibility::tr("it counts %1 samples in a memory of %2, the file holds %3")
            .arg(recorded)
            .arg(shape.memory)
            .arg(shape.held);
    return Plausibility::tr("it counts %1 samples (%2 words) in a memory of %3 words, the file holds %4")
        .arg(recorded)
        .arg(shape.recorded)
        .arg(shape.memory)
        .arg(SamplesOf(shape, shape.held));
}

RecordingFit FitOf(const RecordingShape& shape)
{
    RecordingFit fit;
    const qint64 usable = UsableCount(shape);
    fit.usable = quint16(usable);
    if (!IsModelName(shape.model))
        fit.refusal = Plausibility::tr("its device name is not the name of a logger model");
    else if (shape.interval > kLongestInterval)
        fit.refusal = Plausibility::tr("its sampling interval of %1 s is longer than 100 days").arg(shape.interval);
    else if (shape.recorded > 0 && shape.interval == 0)
        fit.refusal = Plausibility::tr("it holds %1 samples without a sampling interval")
                          .arg(SamplesOf(shape, shape.recorded, true));
    else if (shape.recorded > 0 && shape.firstSample.isValid() && RunsPastDeviceDates(shape, usable))
        fit.refusal = Plausibility::tr("its samples would run past the year 2099");
    if (shape.recorded == 0)
        return fit;

    // Said in samples, whatever the count field counts.
    const qint64 recorded = SamplesOf(shape, shape.recorded, true);
    QStringList damage;
    if (shape.memory > 0 && shape.recorded > shape.memory)
        damage << PastTheMemory(shape, recorded);
    else if (shape.recorded > shape.held)
        damage << Plausibility::tr("it counts %1 samples, the file holds %2")
                      .arg(recorded)
                      .arg(SamplesOf(shape, shape.held));
    if (!shape.firstSample.isValid())
        damage << Plausibility::tr("its first sample has no valid date");
    fit.damage = damage.join(QLatin1String("; "));
    return fit;
}

// How a family's count field counts its records: the bytes of one unit, the units of one
// record, and whether a record of erased memory (every byte 0xFF) reads as no value of its
// channels in every form its recordings take. Where an erased word can be a reading, a count ends
// at no such record. Then the words of a record whose 0xFFFF is no value of their channel as the
// recording reads them (bit w for word w).
struct CountUnit
{
    qsizetype bytes = 2;
    qint64 perRecord = 1;
    bool erasedIsNoReading = true;
    quint8 erasedWithoutReading = 0;
};

bool IsErasedRecord(const char* at, qsizetype bytes)
{
    return std::all_of(at, at + bytes, [](char byte) { return quint8(byte) == 0xFF; });
}

// The units of the file from its head up to upTo, before the first whole record that
// ends(record) takes for no record of the samples.
template <class Ends>
qint64 UnitsBefore(const QByteArray& bytes, qsizetype head, const CountUnit& unit, qint64 upTo, Ends ends)
{
    const qsizetype recordBytes = unit.bytes * unit.perRecord;
    const char* first = bytes.constData() + head;
    for (qint64 record = 0; (record + 1) * unit.perRecord <= upTo; ++record) {
        if (ends(first + recordBytes * record))
            return record * unit.perRecord;
    }
    return upTo;
}

// The units of the file from its head up to upTo, ended by the first whole record of erased
// memory: a count that runs into erased memory runs past the samples the logger wrote, and
// those after a hole in it are no longer at the times the count gives them.
qint64 UnitsWritten(const QByteArray& bytes, qsizetype head, const CountUnit& unit, qint64 upTo)
{
    if (!unit.erasedIsNoReading)
        return upTo;
    const qsizetype recordBytes = unit.bytes * unit.perRecord;
    return UnitsBefore(bytes, head, unit, upTo,
                       [&](const char* record) { return IsErasedRecord(record, recordBytes); });
}

// A record cut while the logger wrote it. The logger writes a record's words in order, so a cut
// record ends in its unwritten words (0xFFFF) after a written one, and among them is a word that
// its channel wrote in the record before (0xFFFF outside the channel's measuring range). A word
// left unwritten before a written one is a gap; a channel that reads nothing, from the first
// record or from any record on, cuts none.
bool IsCutRecord(const char* record, const char* before, const CountUnit& unit)
{
    const qsizetype words = unit.bytes * unit.perRecord / 2;
    qsizetype written = words;
    while (written > 0 && GetU16BE(record + 2 * (written - 1)) == kErasedWord)
        --written;
    // A record of 0xFFFF words alone is erased memory, or readings where the count covers it.
    if (written == 0)
        return false;
    for (qsizetype w = written; w < words; ++w) {
        if (TestBit(unit.erasedWithoutReading, int(w)) && GetU16BE(before + 2 * w) != kErasedWord)
            return true;
    }
    return false;
}

// Where erased memory starts among the first upTo units after the head, with nothing but the
// place of 0xFFFF words to tell it by. Where a record of them reads as no value, the first one.
// Where it can be a reading, the erased records that only erased ones follow in a memory past
// the units its stored count covers: one the logger wrote or counted is a reading. A saved
// file's samples end at its trailer, not at them.
qint64 ErasedMemoryFrom(const QByteArray& bytes, qsizetype head, const CountUnit& unit, qint64 upTo, bool saved,
                        qint64 stored)
{
    if (unit.erasedIsNoReading)
        return UnitsWritten(bytes, head, unit, upTo);
    if (saved)
        return upTo;
    const qsizetype recordBytes = unit.bytes * unit.perRecord;
    const qint64 counted = std::min(stored, upTo) / unit.perRecord;
    qint64 records = upTo / unit.perRecord;
    while (records > counted && IsErasedRecord(bytes.constData() + head + recordBytes * (records - 1), recordBytes))
        --records;
    return records < upTo / unit.perRecord ? records * unit.perRecord : upTo;
}

// The count a logger's memory stores in its sector where it lies within the memory the sector
// states; 0 past it, where it tells nothing.
template <class Sector>
qint64 StoredCount(const QByteArray& bytes)
{
    Sector stored = LayoutFrom<Sector>(bytes);
    const qint64 count = stored.RecordCount();
    const qint64 memory = stored.Capacity();
    return memory > 0 && count > memory ? 0 : count;
}

template <class Sector>
RecordingShape ShapeOf(const Sector& sector, qint64 recorded, const QByteArray& bytes, qsizetype head,
                       const CountUnit& unit)
{
    RecordingShape shape;
    Sector copy = sector;
    shape.model = copy.ModelText().Bytes();
    shape.interval = sector.interval;
    shape.recorded = recorded;
    shape.perRecord = unit.perRecord;
    const qint64 room = std::max<qint64>(0, (bytes.size() - head) / unit.bytes);
    shape.held = UnitsWritten(bytes, head, unit, std::min(recorded, room));
    shape.memory = sector.Capacity();
    shape.firstSample = sector.FirstSampleTime().Get();
    return shape;
}

qsizetype HeadOr(qsizetype head, qsizetype familyHead) { return head >= 0 ? head : familyHead; }

CountUnit UnitOf(const Q7LcdConfig& sector, const QByteArray&)
{
    const bool erased = ErasedIsNoReading(sector);
    return {2, 1, erased, quint8(erased ? 1 : 0)};
}
// A BrekT logger's form, which its words give, decides whether its temperature word under a
// trip mark reads.
CountUnit UnitOf(const Q7LcdMuConfig& sector, const QByteArray& bytes)
{
    const Q7LcdMuRecordLayout layout = sector.RecordLayout();
    return {2, std::max(1, layout.words), ErasedIsNoReading(sector), ErasedWordsWithoutReading(sector, bytes)};
}
CountUnit UnitOf(const Q7MuConfig& sector, const QByteArray&)
{
    return {2, std::max(1, LayoutOf(sector).wordsPerSample), ErasedIsNoReading(sector),
            ErasedWordsWithoutReading(sector)};
}
CountUnit UnitOf(const ORikConfig& sector, const QByteArray&)
{
    return {ORikConfig::RecordSize, 1, ErasedIsNoReading(sector), ErasedWordsWithoutReading(sector)};
}

qsizetype HeadOf(const Q7LcdConfig&) { return Q7LcdConfig::SampleOffset; }
qsizetype HeadOf(const Q7LcdMuConfig& sector) { return sector.SampleOffset(); }
qsizetype HeadOf(const Q7MuConfig&) { return Q7MuConfig::SampleOffset; }
qsizetype HeadOf(const ORikConfig&) { return ORikConfig::SampleOffset; }

// Where the configuration the program gives a logger ends in its memory: the sector, followed by
// erased memory. A q7LcdMu before 2.76 records from byte 512, over the last of its 928 bytes.
template <class Sector>
qsizetype ConfigurationEnd(const Sector& sector)
{
    return std::max<qsizetype>(HeadOf(sector), Sector::Size);
}

// A logger still recording may not have stored the count of its last samples yet.
bool StillRecording(const Q7LcdMuConfig& sector) { return TestBit(sector.status[0], Q7LcdMuBit::Recording); }
template <class Sector>
bool StillRecording(const Sector&)
{
    return false;
}

// The units up to the last written word before erased memory at erased: a record the logger
// was writing as it stopped ends in words it never wrote.
qint64 WordsReached(const QByteArray& bytes, qsizetype head, const CountUnit& unit, qint64 erased)
{
    qint64 reached = erased;
    while (reached > erased - unit.perRecord + 1
           && IsErasedRecord(bytes.constData() + head + unit.bytes * (reached - 1), unit.bytes))
        --reached;
    return reached;
}

// On a memory whose samples start inside the configuration the logger was last given, the words
// up to erased memory there may be the configuration's: the count a stopped logger stored ends
// its samples where it lies among them and the words after it end where the configuration does;
// otherwise nothing tells them from samples. Where the logger's words reach past the
// configuration, they have overwritten it. written: the units counted up to erased memory
// (erased), changed where the stored count ends the samples; gives how the count ends there,
// RecoverEnd::Samples where the configuration takes no part.
template <class Sector>
RecoverEnd LeaveOutConfiguration(const Sector& sector, const QByteArray& bytes, const CountUnit& unit, qint64 erased,
                                 qint64* written)
{
    // Erased memory is found a whole record at a time: the record holding the configuration's
    // end is part of it.
    const qint64 units = (ConfigurationEnd(sector) - HeadOf(sector)) / unit.bytes;
    const qint64 configured = (units + unit.perRecord - 1) / unit.perRecord * unit.perRecord;
    if (*written == 0 || erased > configured || WordsReached(bytes, HeadOf(sector), unit, erased) > units)
        return RecoverEnd::Samples;
    // A last record cut short before erased memory may be the configuration's last word alone:
    // the stored count is weighed against the words up to erased memory, not those counted.
    const qint64 stored = StoredCount<Sector>(bytes);
    if (stored > 0 && stored >= erased)
        return RecoverEnd::Samples;
    if (stored == 0 || erased != configured || StillRecording(sector))
        return RecoverEnd::MaybeConfiguration;
    *written = stored;
    return RecoverEnd::Configuration;
}

// Nothing tells unwritten memory from a record of 0xFFFF words but their place and the count the
// logger stored: erased memory ends the recording, past that count where such a record can be a
// reading, and a last record that the logger was writing as it stopped, before erased memory or
// at the end of a saved file's samples, is left out. A memory's last two words are never
// counted, its first unit always looked at; a saved file's samples end at its trailer.
template <class Sector>
RecoverExtent RecoverExtentOf(const Sector& sector, const QByteArray& bytes, qint32 countBeforeTrailer)
{
    const CountUnit unit = UnitOf(sector, bytes);
    const qsizetype head = HeadOf(sector);
    const bool saved = countBeforeTrailer >= 0;
    const qsizetype end = saved ? std::min(bytes.size(), head + unit.bytes * countBeforeTrailer) : bytes.size();
    const qint64 held = std::max<qint64>(0, (end - head) / unit.bytes);
    const qint64 erased = ErasedMemoryFrom(bytes, head, unit, held, saved, saved ? 0 : StoredCount<Sector>(bytes));
    const qsizetype recordBytes = unit.bytes * unit.perRecord;
    const char* at = bytes.constData() + head;
    qint64 written = erased;
    const qint64 records = erased / unit.perRecord;
    const bool writingStopped = erased < held || saved;
    if (writingStopped && records >= 2
        && IsCutRecord(at + recordBytes * (records - 1), at + recordBytes * (records - 2), unit))
        written -= unit.perRecord;
    const RecoverEnd configuration =
        saved ? RecoverEnd::Samples : LeaveOutConfiguration(sector, bytes, unit, erased, &written);
    const qint64 most = saved ? held : std::max<qint64>(unit.perRecord, held - 4 / unit.bytes);
    const qint64 counted = std::min<qint64>({written, most, 0xFFFF});
    const qint64 typed = std::min<qint64>(UnitsWritten(bytes, head, unit, held), 0xFFFF);
    RecoverExtent extent;
    extent.counted = quint16(counted - counted % unit.perRecord);
    if (configuration != RecoverEnd::Samples)
        extent.end = configuration;
    else if (written > most)
        extent.end = RecoverEnd::LastTwoWords;
    else if (written < erased)
        extent.end = RecoverEnd::NoReading;
    else if (written < held)
        extent.end = RecoverEnd::ErasedMemory;
    extent.held = quint16(typed - typed % unit.perRecord);
    return extent;
}

} // namespace

RecordingFit CheckRecording(const Q7LcdConfig& sector, const QByteArray& bytes, qsizetype head)
{
    return FitOf(ShapeOf(sector, sector.recordCount, bytes, HeadOr(head, HeadOf(sector)), UnitOf(sector, bytes)));
}

RecordingFit CheckRecording(const Q7LcdMuConfig& sector, const QByteArray& bytes, qsizetype head)
{
    RecordingShape shape = ShapeOf(sector, sector.nbRec, bytes, HeadOr(head, HeadOf(sector)), UnitOf(sector, bytes));
    // Once the ring has wrapped, the first sample kept lies as many words after the first-sample
    // time as the logger has written since.
    if (sector.Wrapped())
        shape.written = qint64(sector.nbLoop) * sector.memSize + sector.recNbLoop;
    return FitOf(shape);
}

RecordingFit CheckRecording(const Q7MuConfig& sector, const QByteArray& bytes, qsizetype head)
{
    return FitOf(ShapeOf(sector, sector.recordCount, bytes, HeadOr(head, HeadOf(sector)), UnitOf(sector, bytes)));
}

RecordingFit CheckRecording(const ORikConfig& sector, const QByteArray& bytes, qsizetype head)
{
    return FitOf(ShapeOf(sector, sector.recordCount, bytes, HeadOr(head, HeadOf(sector)), UnitOf(sector, bytes)));
}

RecoverExtent RecoverCount(const Q7LcdConfig& sector, const QByteArray& bytes, qint32 countBeforeTrailer)
{
    return RecoverExtentOf(sector, bytes, countBeforeTrailer);
}
RecoverExtent RecoverCount(const Q7LcdMuConfig& sector, const QByteArray& bytes, qint32 countBeforeTrailer)
{
    return RecoverExtentOf(sector, bytes, countBeforeTrailer);
}
RecoverExtent RecoverCount(const Q7MuConfig& sector, const QByteArray& bytes, qint32 countBeforeTrailer)
{
    return RecoverExtentOf(sector, bytes, countBeforeTrailer);
}
RecoverExtent RecoverCount(const ORikConfig& sector, const QByteArray& bytes, qint32 countBeforeTrailer)
{
    return RecoverExtentOf(sector, bytes, countBeforeTrailer);
}

QString TooShortFault(qsizetype size, qsizetype sectorSize)
{
    return Plausibility::tr("the file holds %1 bytes, fewer than its %2-byte configuration")
        .arg(size)
        .arg(sectorSize);
}

QString FamilyFault(quint8 typeByte, quint8 familyType)
{
    constexpr quint8 families[] = {Q7LcdConfig::Type, Q7LcdMuConfig::Type, Q7MuConfig::Type, ORikConfig::Type};
    const bool known = std::find(std::begin(families), std::end(families), typeByte) != std::end(families);
    if (!known || typeByte == familyType)
        return QString();
    return Plausibility::tr("its type byte %1 is that of another logger family, not %2")
        .arg(typeByte)
        .arg(familyType);
}

QString JoinedDamage(const QString& damage, const QString& more)
{
    return damage.isEmpty() ? more : damage + QLatin1String("; ") + more;
}

QString UndecidedLayoutDamage(const Q7LcdMuConfig& sector)
{
    // The head holds the first words in both.
    const int words = qMax(1, sector.WordsPerRecord());
    return Plausibility::tr("nothing in the file tells whether it is the logger's own file or a copy cut short, "
                            "so its samples from sample %1 on may not be at their times")
        .arg(Q7LcdMuConfig::OlderWordsInHead / words + 1);
}

QString DamageMessage(const QString& label, const QString& damage)
{
    return Plausibility::tr("The recording of %1 is damaged: %2. Only the samples it holds are shown; "
                            "Logger > Recover Mode can repair it.")
        .arg(label, damage);
}

namespace {

bool IsReading(double v) { return !std::isnan(v); }

// A series holding samples and none with a reading: a probe unplugged for the whole recording.
bool WithoutAnyReading(const QList<double>& series)
{
    return !series.isEmpty() && std::none_of(series.begin(), series.end(), IsReading);
}

// The sentence naming what the record's series measures; the probes by the names the graph gives them.
// A q7Mu whose records are of no layout it knows holds words, but none decodes to a value.
const char* NoReadingSentence(const LoggerRecord& record, int series)
{
    if (record.m_type == DeviceTypeQ7Mu && RecordLayoutUnknown(record))
        return QT_TRANSLATE_NOOP("Plausibility",
                                 "The layout of the records of %1 is unknown, so their values are not shown.");
    if (record.m_type == DeviceTypeORik)
        return series == 0 ? QT_TRANSLATE_NOOP("Plausibility", "%1 recorded no internal temperature reading.")
                           : QT_TRANSLATE_NOOP("Plausibility", "%1 recorded no external temperature reading.");
    if (record.m_type == DeviceTypeQ7Mu && IsHighTemperatureModel(record.m_deviceName))
        return series == 0 ? QT_TRANSLATE_NOOP("Plausibility", "%1 recorded no external temperature reading.")
                           : QT_TRANSLATE_NOOP("Plausibility", "%1 recorded no ambient temperature reading.");
    // A q7Mu's second series is humidity; a q7LcdMu's says what it is by its kind.
    const qint32 kind = record.m_type == DeviceTypeQ7Mu && series == 1 ? LoggerRecord::KindHumidity
                                                                        : record.m_channelKinds.value(series);
    if (kind == LoggerRecord::KindHumidity)
        return QT_TRANSLATE_NOOP("Plausibility", "%1 recorded no humidity reading.");
    if (kind == LoggerRecord::KindLight)
        return QT_TRANSLATE_NOOP("Plausibility", "%1 recorded no light reading.");
    return QT_TRANSLATE_NOOP("Plausibility", "%1 recorded no temperature reading.");
}

} // namespace

bool MissesReadings(const LoggerRecord& record)
{
    const auto missing = [](const QList<double>& series) {
        return std::any_of(series.begin(), series.end(), IsReading)
            && !std::all_of(series.begin(), series.end(), IsReading);
    };
    return std::any_of(record.m_values.begin(), record.m_values.end(), missing);
}

bool HoldsNoSample(const LoggerRecord& record)
{
    // A q8 file holds a configuration block, never samples: it is no recording.
    if (record.m_type == DeviceTypeQ8)
        return false;
    return std::all_of(record.m_values.begin(), record.m_values.end(),
                       [](const QList<double>& series) { return series.isEmpty(); });
}

QStringList NoReadingNotes(const LoggerRecord& record)
{
    QStringList notes;
    if (HoldsNoSample(record))
        notes << Plausibility::tr("%1 holds no sample.").arg(record.m_serial);
    for (int series = 0; series < record.m_values.size(); ++series) {
        if (WithoutAnyReading(record.m_values[series]))
            notes << Plausibility::tr(NoReadingSentence(record, series)).arg(record.m_serial);
    }
    return notes;
}

QString RecordWarning(const LoggerRecord& record)
{
    QStringList warning;
    if (!record.m_damage.isEmpty())
        warning << DamageMessage(record.m_serial, record.m_damage);
    if (MissesReadings(record))
        warning << Plausibility::tr("Readings of %1 are missing: some samples hold no reading of a channel. "
                                    "The missing readings are left out of every figure and shown as gaps and "
                                    "empty cells.")
                       .arg(record.m_serial);
    warning << NoReadingNotes(record);
    return warning.join(' ');
}
