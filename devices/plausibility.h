#pragma once
// Whether the bytes of a logger's data file or saved file can be a recording of its family at
// all, and what in a recording that can be does not fit. A foreign file, or one whose interval
// or dates no logger writes, is refused before anything is decoded from it. A damaged recording
// (its first-sample time lost, a count past the memory or past the file) is read as far as the
// file holds samples, with what does not fit said, so that Recover Mode can repair it.

#include "devices/orik/oriksector.h"
#include "devices/q7lcd/q7lcdsector.h"
#include "devices/q7lcdmu/q7lcdmusector.h"
#include "devices/q7mu/q7musector.h"

#include "app/loggerrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the sector at the head of a file's bytes tells of its recording. Its count ends at the first
// record of erased memory: every word 0xFFFF, where the family's format reads 0xFFFF as no value
// of the channel (outside its measuring range) in every form its recordings take. A count that
// runs into one is damaged.
struct RecordingFit
{
    // Why it cannot be a recording of its family, in a sentence for the user; empty when it can.
    QString refusal;
    // What does not fit in the recording, were it read; empty when everything does.
    QString damage;
    // The count (in the unit of the sector's count field) that the samples held can give: the
    // sector's own when nothing is missing, else what the file holds of it in whole records.
    quint16 usable = 0;
};

// head: where the file's samples start when not where the family's data file has them (a saved
// q7LcdMu file of older firmware).
RecordingFit CheckRecording(const Q7LcdConfig& sector, const QByteArray& bytes, qsizetype head = -1);
RecordingFit CheckRecording(const Q7LcdMuConfig& sector, const QByteArray& bytes, qsizetype head = -1);
RecordingFit CheckRecording(const Q7MuConfig& sector, const QByteArray& bytes, qsizetype head = -1);
RecordingFit CheckRecording(const ORikConfig& sector, const QByteArray& bytes, qsizetype head = -1);

// Where Recover's count from the samples ended.
enum class RecoverEnd
{
    Samples,      // at the end of the samples held: a saved file's trailer, the end of the file
    LastTwoWords, // at a memory's last two words, never counted
    ErasedMemory, // before erased memory
    NoReading,    // before a last record cut while the logger wrote it: a word never written
    // Where the samples start inside the configuration the logger was last given (a q7LcdMu
    // before 2.76): before its words, at the count the logger stored; or at erased memory within
    // it, the logger having stored no count that tells its words from samples.
    Configuration,
    MaybeConfiguration,
};

// What Recover Mode counts of a recording, in the unit of the sector's count field.
struct RecoverExtent
{
    // The count from the samples: up to erased memory, less a last record before it or before a
    // saved file's trailer that the logger was writing as it stopped (its unwritten words at its
    // end, after a written one, and among them a word that its channel wrote in the record
    // before, 0xFFFF outside the channel's measuring range); never past a saved file's trailer,
    // nor a memory's last two words. Where a record of 0xFFFF words reads as no value, the first
    // one is erased memory; where it can be a reading (-0.01 °C), only the erased records of a
    // memory that nothing written follows and that the count its sector stores, within the
    // memory, does not cover. A written word counts whatever it reads, and a channel that reads
    // nothing ends no count. On a logger that records over its configuration, no word of it
    // where the logger tells where its samples end.
    quint16 counted = 0;
    RecoverEnd end = RecoverEnd::Samples;
    // The most a count typed by hand takes: the records before the trailer and before the first
    // record of erased memory as the recording reads it, which a saved copy opens with.
    quint16 held = 0;
};

// bytes: a logger's memory (its data file) or a saved file whose trailer follows
// countBeforeTrailer units of samples; -1 for a memory, whose words may go on past its count.
RecoverExtent RecoverCount(const Q7LcdConfig& sector, const QByteArray& bytes, qint32 countBeforeTrailer = -1);
RecoverExtent RecoverCount(const Q7LcdMuConfig& sector, const QByteArray& bytes, qint32 countBeforeTrailer = -1);
RecoverExtent RecoverCount(const Q7MuConfig& sector, const QByteArray& bytes, qint32 countBeforeTrailer = -1);
RecoverExtent RecoverCount(const ORikConfig& sector, const QByteArray& bytes, qint32 countBeforeTrailer = -1);

// The refusal alone.
template <class Sector>
QString SectorFault(const Sector& sector, const QByteArray& bytes)
{
    return CheckRecording(sector, bytes).refusal;
}

// A file too short to hold its sector, and a logger's data file whose type byte is another
// family's: the type byte decides which family a file belongs to. A byte that is no family's code
// (a sector never written holds 0x00 or 0xFF) leaves the decision to the other checks.
QString TooShortFault(qsizetype size, qsizetype sectorSize);
QString FamilyFault(quint8 typeByte, quint8 familyType);

// The same for a logger's whole data file that starts with the sector.
template <class Sector>
RecordingFit CheckDataFile(const QByteArray& bytes)
{
    if (bytes.size() < Sector::Size)
        return {TooShortFault(bytes.size(), Sector::Size), QString(), 0};
    const Sector sector = LayoutFrom<Sector>(bytes);
    const QString foreign = FamilyFault(sector.type, Sector::Type);
    if (!foreign.isEmpty())
        return {foreign, QString(), 0};
    return CheckRecording(sector, bytes);
}

template <class Sector>
QString DataFileFault(const QByteArray& bytes)
{
    return CheckDataFile<Sector>(bytes).refusal;
}

// A damaged recording's message for the user: what does not fit and that Recover Mode repairs it.
QString DamageMessage(const QString& label, const QString& damage);

// What a recording's damage says with more said of it.
QString JoinedDamage(const QString& damage, const QString& more);

// The damage of a file of a q7LcdMu before 2.76 whose bytes cannot tell the logger's own data file
// from a copy cut short (Q7LcdMuFileKind::undecided).
QString UndecidedLayoutDamage(const Q7LcdMuConfig& sector);

// Whether a channel of the record holds readings and samples without one (NaN in its series).
bool MissesReadings(const LoggerRecord& record);

// Whether the record is a recording that holds no sample at all (a count of 0, a configuration or
// template file, a damaged file without a whole sample): it shows no pass, as a channel without
// any reading. A q8 file is none.
bool HoldsNoSample(const LoggerRecord& record);

// For each channel of the record whose samples hold no reading at all, a sentence naming the
// channel ("LM0000001 recorded no humidity reading."), in the order of the series; for a record
// without any sample, the sentence that it holds none.
QStringList NoReadingNotes(const LoggerRecord& record);

// What the user is told of a record as it is chosen: its damage, that readings are missing where
// a channel holds some, and which channel holds none. Empty when none of these.
QString RecordWarning(const LoggerRecord& record);
