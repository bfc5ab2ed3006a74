/*
 * Turns a device type or a record into calls on its concrete driver class, for detection,
 * reloading, facts, alarm edits and trip display. The work goes through DispatchType or
 * WithDriver, whose generic lambda is compiled for each driver class, so members that only some
 * classes have are guarded with if constexpr. A type without a class, or a record without a
 * driver, runs no lambda, and the result set beforehand stands.
 */
#include "driverdispatch.h"

#include "app/cmainapp.h"

#include <algorithm>
#include <type_traits>

namespace {

// The fallback when m_f0Total does not compile on the class; the specialisation below wins where
// it does, so a family opts in just by having the member.
template <class Driver, class = void>
struct HasF0Total : std::false_type
{
};
template <class Driver>
struct HasF0Total<Driver, std::void_t<decltype(std::declval<Driver&>().m_f0Total)>> : std::true_type
{
};

template <class Driver, class = void>
struct HasTrips : std::false_type
{
};
template <class Driver>
struct HasTrips<Driver, std::void_t<decltype(std::declval<Driver&>().ShowTrip(std::declval<LoggerRecord&>(), 0))>>
    : std::true_type
{
};

// A drive whose logger an open record was reassessed from in Recover Mode is not read again as
// a second record of the same recording while it stays plugged in.
bool HeldByOpenRecord(const CMainApp& app, const QString& dataPath)
{
    return std::any_of(app.m_loggers.begin(), app.m_loggers.end(),
                       [&](const LoggerRecord& open) { return open.m_heldDrive == dataPath; });
}

template <class Driver>
bool Detect(CMainApp* app, LoggerRecord* record, DriveRefusal* refusal)
{
    auto* driver = new Driver(app, app->m_settings);
    LoggerRecord fresh;
    fresh.*DriverTraits<Driver>::Slot = driver;
    // The order matters: the held-drive test needs the path of the drive found, and a held drive
    // is not read. A failure leaves *record untouched, and the refusal is filled before the driver
    // it is taken from is deleted.
    if (!driver->FindDrive() || HeldByOpenRecord(*app, driver->m_dataPath)
        || !ReadDriveIntoRecord(*driver, fresh)) {
        *refusal = {driver->m_dataPath, driver->m_readFault};
        delete driver;
        return false;
    }
    *record = fresh;
    return true;
}

} // namespace

bool IsQ7Type(quint16 type)
{
    bool q7 = false;
    DispatchType(type, [&](auto tag) { q7 = DriverTraits<typename decltype(tag)::Type>::Q7Family; });
    return q7;
}

bool DetectLogger(quint16 kind, CMainApp* app, LoggerRecord* record, DriveRefusal* refusal)
{
    bool found = false;
    DispatchType(kind, [&](auto tag) { found = Detect<typename decltype(tag)::Type>(app, record, refusal); });
    return found;
}

QStringList LoggerDriveRoots(quint16 kind)
{
    QStringList found;
    DispatchType(kind, [&](auto tag) { found = decltype(tag)::Type::LoggerDriveRoots(); });
    return found;
}

bool ReloadFromDrive(LoggerRecord& record)
{
    bool read = false;
    WithDriver(record, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        if constexpr (DriverTraits<Driver>::Q7Family)
            read = ReadDriveIntoRecord(driver, record);
    });
    return read;
}

DriverFacts FactsOf(const LoggerRecord& record)
{
    DriverFacts facts;
    WithDriver(record, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        facts.config = LayoutBytes(DocumentedSector(driver, record));
        facts.downloadTime = driver.m_readTime;
        if constexpr (HasF0Total<Driver>::value)
            facts.f0Total = driver.m_f0Total;
    });
    return facts;
}

void TakeAlarmEdit(LoggerRecord& record, const std::function<void()>& edit, quint32 reach)
{
    const bool driven = WithDriver(record, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        // The copy must precede edit(), since the changed settings are found from the sector
        // before and after it.
        const auto before = driver.Quorv;
        edit();
        TakeAlarmEdits<Driver>(driver.m_alarmEdits, before, driver.Quorv, reach);
        ShowDocumentedAlarms(driver, record);
    });
    // Without a driver there is nothing to compare, but the edit still runs, once in either case.
    if (!driven)
        edit();
}

void ShowTrip(LoggerRecord& record, qint32 trip)
{
    record.m_selectedTrip = trip;
    WithDriver(record, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        if constexpr (HasTrips<Driver>::value)
            driver.ShowTrip(record, trip);
        // Takes only m_alarms from a filled copy, so the rest of what the trip display put in the
        // record stays.
        ShowDocumentedAlarms(driver, record);
    });
}
