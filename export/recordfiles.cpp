#include "recordfiles.h"

#include "devices/driverdispatch.h"
#include "devices/q8/cq8.h"

#include <QCoreApplication>

namespace {

template <class Driver>
bool ReadWith(const QString& path, bool whole, QObject* parent, const AppSettings& settings, LoggerRecord* record,
              QString* fault)
{
    auto* driver = new Driver(parent, settings);
    if (!driver->ReadSavedFile(path, whole)) {
        if (fault)
            *fault = driver->m_readFault;
        delete driver;
        return false;
    }
    LoggerRecord fresh;
    fresh.*DriverTraits<Driver>::Slot = driver;
    driver->FillRecord(fresh);
    driver->DecodeData(fresh, whole);
    TakeDamage(*driver, fresh);
    *record = fresh;
    return true;
}

} // namespace

bool ReadRecordFile(quint16 type, const QString& path, bool whole, QObject* parent, const AppSettings& settings,
                    LoggerRecord* record, QString* fault)
{
    bool read = false;
    DispatchType(type, [&](auto tag) {
        read = ReadWith<typename decltype(tag)::Type>(path, whole, parent, settings, record, fault);
    });
    return read;
}

const QObject* DriverObject(const LoggerRecord& record)
{
    if (record.m_q8)
        return record.m_q8;
    const QObject* object = nullptr;
    WithDriver(record, [&](const auto& driver) { object = &driver; });
    return object;
}

bool SavesDataFile(const LoggerRecord& record)
{
    return WithDriver(record, [](const auto&) {});
}

bool SaveRecordFile(const LoggerRecord& record, const QString& path, QString* error, bool evaluated)
{
    bool saved = false;
    if (!WithDriver(record, [&](auto& driver) {
            saved = driver.SaveLoggerFile(path, evaluated ? EvaluatedRecording(driver, record) : SavedSector(driver));
            *error = driver.m_fileError;
        }))
        *error = QCoreApplication::translate("CMainApp", "This record has no data file to save.");
    return saved;
}
