#pragma once
// The one place that turns a device type into a driver class. Each family has one traits entry
// (its record pointer and whether it is a q7 family) and one case in DispatchType; everything
// that acts on "the driver of this record or kind" goes through here. The classes share
// operations by name, not by a base class, so the generic code below is templates.

#include "devices/q7lcd/cq7lcd.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/orik/corik.h"
#include "devices/q7mu/cq7mu.h"

#include "app/loggerrecord.h"
#include "devices/savedfiledriver.h"

#include <QByteArray>
#include <QDateTime>
#include <functional>
#include <optional>
#include <utility>

class CMainApp;

template <class Driver>
struct DriverTraits;

template <>
struct DriverTraits<Cq7Lcd>
{
    static constexpr Cq7Lcd* LoggerRecord::*Slot = &LoggerRecord::m_q7Lcd;
    static constexpr bool Q7Family = true;
};

template <>
struct DriverTraits<Cq7LcdMu>
{
    static constexpr Cq7LcdMu* LoggerRecord::*Slot = &LoggerRecord::m_q7LcdMu;
    static constexpr bool Q7Family = true;
};

template <>
struct DriverTraits<CoRik>
{
    static constexpr CoRik* LoggerRecord::*Slot = &LoggerRecord::m_oRik;
    static constexpr bool Q7Family = false;
};

template <>
struct DriverTraits<Cq7Mu>
{
    static constexpr Cq7Mu* LoggerRecord::*Slot = &LoggerRecord::m_q7Mu;
    static constexpr bool Q7Family = true;
};

template <class Driver>
struct DriverTag
{
    using Type = Driver;
};

// Calls fn(DriverTag<Class>{}) for the class of the type; false for a type without a class.
template <class Fn>
bool DispatchType(quint16 type, Fn&& fn)
{
    switch (type) {
    case DeviceTypeQ7Lcd:
        fn(DriverTag<Cq7Lcd>{});
        return true;
    case DeviceTypeQ7LcdMu:
        fn(DriverTag<Cq7LcdMu>{});
        return true;
    case DeviceTypeORik:
        fn(DriverTag<CoRik>{});
        return true;
    case DeviceTypeQ7Mu:
        fn(DriverTag<Cq7Mu>{});
        return true;
    default:
        return false;
    }
}

// Calls fn(driver) with the record's driver object; false when the record has none.
template <class Fn>
bool WithDriver(const LoggerRecord& record, Fn&& fn)
{
    bool called = false;
    DispatchType(record.m_type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        if (Driver* driver = record.*DriverTraits<Driver>::Slot) {
            fn(*driver);
            called = true;
        }
    });
    return called;
}

// Calls fn(bytes, size) with the record's configuration sector as writable bytes; false when the
// record has no driver. For the fields that every family keeps at the same offset.
template <class Fn>
bool WithConfigBytes(const LoggerRecord& record, Fn&& fn)
{
    return WithDriver(record, [&](auto& driver) { fn(BytesOf(driver.Quorv), sizeof(driver.Quorv)); });
}

// The driver's Reassess over the decoded series, taken into the recording unless that is damaged
// (it keeps the logger's figures until Recover Mode repairs it), and the alarm counts and states
// it rewrote in the configuration taken into the record, which the tree, the graph and the
// reports show.
template <class Driver>
void ReassessInto(Driver& driver, LoggerRecord& record)
{
    driver.Reassess(record);
    if (record.m_damage.isEmpty())
        TakeChannels(driver, TakeReassessed);
    // Filling a copy reads each family's channels into their places without touching the rest
    // of the record (its count, start and paths stay as decoded).
    LoggerRecord filled = record;
    driver.FillRecord(filled);
    record.m_alarms = filled.m_alarms;
}

// The record filled as every document of it shows it (DocumentedSector): a recording's own names
// and settings, not those the Configure tab holds for the next configuration. Each family fills
// the record from its configuration, for which the documented sector stands in meanwhile.
template <class Driver>
void FillDocumentedRecord(Driver& driver, LoggerRecord& record)
{
    WithDocumentedSector(driver, record, [&] { driver.FillRecord(record); });
}

// The record as the configuration the Configure tab shows fills it: the model, the record layout
// and the settings of the logger's next recording, which after Load Template are the template's,
// not those of the recording the record holds.
template <class Driver>
LoggerRecord ConfiguredRecord(Driver& driver, const LoggerRecord& record)
{
    LoggerRecord configured = record;
    driver.FillRecord(configured);
    return configured;
}

// The record's alarm levels, enable bits and results as every document of it shows them, which
// the graph's alarm lines, the status box and the tree take.
template <class Driver>
void ShowDocumentedAlarms(Driver& driver, LoggerRecord& record)
{
    LoggerRecord filled = record;
    FillDocumentedRecord(driver, filled);
    record.m_alarms = filled.m_alarms;
}

// A damaged recording, just read and decoded, into the record: what does not fit, and figures
// of the samples it holds, since the logger's own figures count samples the file has not.
template <class Driver>
void TakeDamage(Driver& driver, LoggerRecord& record)
{
    record.m_damage = driver.m_damage;
    if (!record.m_damage.isEmpty())
        ReassessInto(driver, record);
}

// The same for a change that the recording takes as well (recover mode, the reassessment
// window): fn runs on the configuration and, when the driver holds a recording, on its sector.
template <class Fn>
bool WithRecordingBytes(const LoggerRecord& record, Fn&& fn)
{
    return WithDriver(record, [&](auto& driver) {
        fn(BytesOf(driver.Quorv), sizeof(driver.Quorv));
        if (driver.m_recorded)
            fn(BytesOf(*driver.m_recorded), sizeof(*driver.m_recorded));
    });
}

// The q7 families: read without the cache, verified after a configuration, reloaded while they
// record, and they keep a PDF with its creation time.
bool IsQ7Type(quint16 type);

// Reads the driver's data file and fills the record from it: FillRecord, DecodeData from the
// window's start and the creation time of the logger's PDF. False when the file cannot be read.
template <class Driver>
bool ReadDriveIntoRecord(Driver& driver, LoggerRecord& record)
{
    if (!driver.ReadDriveFile(driver.m_dataPath))
        return false;
    driver.FillRecord(record);
    driver.DecodeData(record, false);
    TakeDamage(driver, record);
    if constexpr (DriverTraits<Driver>::Q7Family)
        record.m_pdfCreatedAt = driver.ReadPdfDate(driver.m_dataPath);
    return true;
}

// A logger drive whose data file was found but refused: the file and why.
struct DriveRefusal
{
    QString dataPath;
    QString reason;
};

// Detection of one kind: a new driver object (child of app) looks for its drive and reads it
// into a fresh record. When nothing is taken the object is deleted again and false returned;
// refusal then names a data file found but refused (its reason empty when none was).
bool DetectLogger(quint16 kind, CMainApp* app, LoggerRecord* record, DriveRefusal* refusal);
// The roots of every drive of the kind's family mounted now that holds a data file of its
// pattern, a logger of it taken or not.
QStringList LoggerDriveRoots(quint16 kind);

// Reads a connected q7 record's logger again into the same record; false (record unchanged)
// for other kinds or when the drive cannot be read.
bool ReloadFromDrive(LoggerRecord& record);

// What readers outside the drivers (the data table) take of a record's driver: the sector its
// documents show (DocumentedSector) as bytes, read there by offset, the time its data was read
// from the logger, and the F0 total of the families that accumulate one. Empty for a record
// without a driver. A family added to DispatchType provides these through its shared member
// names.
struct DriverFacts
{
    QByteArray config;
    QDateTime downloadTime;
    std::optional<double> f0Total; // seconds
};
DriverFacts FactsOf(const LoggerRecord& record);

// A user's edit of the Configure tab's alarm settings, which edit takes into the record's
// configuration: of the settings reach names (AlarmSetting bits), those it changes evaluate the
// recording from then on, and the record shows the results at once.
void TakeAlarmEdit(LoggerRecord& record, const std::function<void()>& edit, quint32 reach);

// The tree's trip choice (-1: none) copied into the record, which then shows that trip when its
// family records trips and the tree lists them; otherwise its whole recording, with the alarms
// its documents show. Called before a selection is drawn or tabulated.
void ShowTrip(LoggerRecord& record, qint32 trip);
