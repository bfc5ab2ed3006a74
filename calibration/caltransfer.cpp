#include "caltransfer.h"

#include "app/logcategories.h"
#include "calfit.h"

#include "app/loggerrecord.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {

// The whole number of a value kept to its low 16 bits, as the logger's words take it.
quint16 Low16(double value)
{
    constexpr double kLimit = 4.0e18;
    return quint16(qint64(std::trunc(qBound(-kLimit, value, kLimit))));
}

// Rounded half away from zero to 1/steps: the box logger's points come back as they were typed.
double RoundToStep(double value, double steps)
{
    const double scaled = value * steps;
    return double(qint64(qBound(-4.0e18, scaled + (scaled < 0.0 ? -0.5 : 0.5), 4.0e18))) / steps;
}

} // namespace

void StoreCoefficientBlock(quint8& enable, quint8& status, CalibCoefficients& block,
                           const CalTabCoef::Values& coefficients, qint32 count)
{
    const int n = UsablePoints(count);
    const int k = std::min(n, MaxCalCoefficients);
    SetBit(status, CalibFlag::StatusCalibrated, n >= 3);
    SetBit(enable, CalibFlag::EnableCountBit2, false);
    SetBit(enable, CalibFlag::EnableCleared, false);
    SetBit(status, CalibFlag::StatusCountBit1, false);
    SetBit(status, CalibFlag::StatusCountBit0, false);
    if (n >= 3) {
        const int field = k - 3;
        SetBit(enable, CalibFlag::EnableCountBit2, TestBit(quint8(field), 2));
        SetBit(status, CalibFlag::StatusCountBit1, TestBit(quint8(field), 1));
        SetBit(status, CalibFlag::StatusCountBit0, TestBit(quint8(field), 0));
    }
    for (F32LE& value : block)
        value = 0.0f;
    // The logger keeps the constant term first.
    for (int i = 0; i < k; ++i)
        block[size_t(i)] = float(coefficients[size_t(k - 1 - i)]);
}

void StoreHumidityLine(quint8& status, F32LE& constant, F32LE& slope, const CalibrationPoints& points)
{
    const bool calibrated = points.calNbPointHum != 0;
    SetBit(status, CalibFlag::StatusCalibrated, calibrated);
    constant = calibrated ? float(points.calCoeffHumC0) : 0.0f;
    slope = calibrated ? float(points.calCoeffHumC1) : 0.0f;
}

void StoreHighTemperatureBlocks(quint8& enable, quint8& status, CalibCoefficients& block, quint8& enable2,
                                quint8& status2, CalibCoefficients& block2, const CalibrationPoints& points)
{
    StoreCoefficientBlock(enable, status, block, points.calTabCoefIntHT.calCoeff, points.calNbPoint);
    const CalTabCoef& ambient = points.calTabCoefAmbientHT;
    StoreCoefficientBlock(enable2, status2, block2, ambient.calCoeff, ambient.calNbPoint);
    const int k = std::min(UsablePoints(ambient.calNbPoint), MaxCalCoefficients);
    for (int i = 0; i < k; ++i)
        qCDebug(lcCalibration, "====> log->m_q7Mu->Quorv.intHum.calibCoef[%d]=%f", i, double(block2[size_t(i)].Get()));
}

void StoreCalTable(CalTableBlock& block, const CalibrationPoints::CalTable& table)
{
    const int points = UsablePoints(table.calNbPoint);
    block.count = quint16(points);
    for (int i = 0; i < points; ++i) {
        block.reference[size_t(i)] = qint16(Low16(table.calRef[size_t(i)] * 100.0));
        block.reading[size_t(i)] = Low16(table.calLogg[size_t(i)]);
    }
}

void SwitchTemperatureOffset(quint8& enable, quint8& status, CalibCoefficients& block, bool on)
{
    if (!on && TestBit(enable, CalibFlag::EnableOffset)) {
        SetBit(status, CalibFlag::StatusCalibrated, false);
        SetBit(enable, CalibFlag::EnableCountBit2, false);
        SetBit(status, CalibFlag::StatusCountBit1, false);
        SetBit(status, CalibFlag::StatusCountBit0, false);
        for (F32LE& value : block)
            value = 0.0f;
    }
    SetBit(enable, CalibFlag::EnableOffset, on);
}

void SwitchHumidityOffset(quint8& enable, quint8& status, F32LE& constant, F32LE& slope, bool on)
{
    if (!on && TestBit(enable, CalibFlag::EnableOffset)) {
        SetBit(status, CalibFlag::StatusCalibrated, false);
        constant = 0.0f;
        slope = 0.0f;
    }
    SetBit(enable, CalibFlag::EnableOffset, on);
}

void StoreCalibration(Q7LcdConfig& config, const CalibrationPoints& points, const LoggerRecord& record)
{
    Q_UNUSED(record);
    if (points.calNbPoint != 0)
        StoreCoefficientBlock(config.intTemp.alarmEnable, config.intTemp.alarmStatus, config.calibCoef,
                              points.calCoeff, points.calNbPoint);
}

// The temperature polynomial with the humidity line, and a calibration table whenever the record
// holds one (loggers that store raw readings are calibrated by table).
void StoreCalibration(Q7LcdMuConfig& config, const CalibrationPoints& points, const LoggerRecord& record)
{
    Q_UNUSED(record);
    if (points.calNbPoint != 0) {
        StoreCoefficientBlock(config.intTemp.alarmEnable, config.intTemp.alarmStatus, config.calibCoef,
                              points.calCoeff, points.calNbPoint);
        StoreHumidityLine(config.intHum.alarmStatus, config.humCalibCoef[0], config.humCalibCoef[1], points);
    }
    // The table shares its bytes with the second PDF block of a humidity or light logger.
    if (points.calTable.calNbPoint != 0 && !config.HasHumidity() && !config.HasLight())
        StoreCalTable(config.calTable, points.calTable);
}

void SwitchOffset(Q7LcdMuConfig& config, CalChannel channel, bool on)
{
    if (channel == CalChannel::Temperature)
        SwitchTemperatureOffset(config.intTemp.alarmEnable, config.intTemp.alarmStatus, config.calibCoef, on);
    else
        SwitchHumidityOffset(config.intHum.alarmEnable, config.intHum.alarmStatus, config.humCalibCoef[0],
                             config.humCalibCoef[1], on);
}

void StoreCalibration(Q7MuConfig& config, const CalibrationPoints& points, const LoggerRecord& record)
{
    if (points.calNbPoint == 0)
        return;
    if (IsHighTemperatureModel(record.m_deviceName)) {
        StoreHighTemperatureBlocks(config.intTemp.alarmEnable, config.intTemp.alarmStatus, config.calibCoef,
                                   config.intHum.alarmEnable, config.intHum.alarmStatus, config.humCalibCoef, points);
        return;
    }
    StoreCoefficientBlock(config.intTemp.alarmEnable, config.intTemp.alarmStatus, config.calibCoef, points.calCoeff,
                          points.calNbPoint);
    StoreHumidityLine(config.intHum.alarmStatus, config.humCalibCoef[0], config.humCalibCoef[1], points);
}

// The q7 families file their calibration on the maker's server under the serial, and clear it
// through their drivers.
bool LoadCalibration(const Q7LcdConfig&, CalibrationPoints&) { return false; }
bool LoadCalibration(const Q7LcdMuConfig&, CalibrationPoints&) { return false; }
bool LoadCalibration(const Q7MuConfig&, CalibrationPoints&) { return false; }
bool ClearStoredCalibration(Q7LcdConfig&) { return false; }
bool ClearStoredCalibration(Q7LcdMuConfig&) { return false; }
bool ClearStoredCalibration(Q7MuConfig&) { return false; }

// Only the q7LcdMu family keeps user offsets.
void SwitchOffset(Q7LcdConfig&, CalChannel, bool) {}
void SwitchOffset(Q7MuConfig&, CalChannel, bool) {}
void SwitchOffset(ORikConfig&, CalChannel, bool) {}

// The box logger keeps the whole calibration, points included, in the record's own order: the
// coefficients highest power first. Its point count (byte 120) also tells that the dates are set.
void StoreCalibration(ORikConfig& config, const CalibrationPoints& points, const LoggerRecord& record)
{
    Q_UNUSED(record);
    config.calDate.Set(points.calDate);
    config.calDue.Set(points.calDue);
    config.calDatePresent = quint8(points.calNbPoint);
    if (points.calNbPoint != 0)
        SetBit(config.intTemp.alarmStatus, ORikBit::Calibrated, true);
    for (size_t i = 0; i < config.calibCoef.size(); ++i) {
        config.calibCoef[i] = float(points.calCoeff[i]);
        config.calibRef[i] = float(points.calRef[i]);
        config.calibLogger[i] = float(points.calLogg[i]);
        config.calibError[i] = float(points.calNewErr[i]);
    }
}

// More points than a record holds is no calibration the box logger can have written (erased
// memory reads 255).
bool LoadCalibration(const ORikConfig& config, CalibrationPoints& points)
{
    points.sensorId = QString::asprintf("%08X%08X", quint32(config.sensorSerialHigh), quint32(config.sensorSerialLow));
    points.calDate = config.calDate.Get();
    points.calDue = config.calDue.Get();
    points.calNbPoint = config.calDatePresent <= CalTabCoef::MaxPoints ? config.calDatePresent : 0;
    for (size_t i = 0; i < config.calibCoef.size(); ++i) {
        points.calCoeff[i] = config.calibCoef[i].Get();
        points.calRef[i] = RoundToStep(config.calibRef[i].Get(), 100.0);
        points.calLogg[i] = RoundToStep(config.calibLogger[i].Get(), 100.0);
        points.calNewErr[i] = RoundToStep(config.calibError[i].Get(), 1000.0);
    }
    return true;
}

bool ClearStoredCalibration(ORikConfig& config)
{
    config.calDatePresent = 0;
    SetBit(config.intTemp.alarmStatus, ORikBit::Calibrated, false);
    for (CalibCoefficients* block : {&config.calibCoef, &config.calibRef, &config.calibLogger, &config.calibError}) {
        for (F32LE& value : *block)
            value = 0.0f;
    }
    return true;
}
