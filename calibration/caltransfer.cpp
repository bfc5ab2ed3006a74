#include "caltransfer.h"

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
        qDebug("====> log->m_q7Mu->Quorv.intHum.calibCoef[%d]=%f", i, double(block2[size_t(i)].Get()));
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

bool IsHighTemperatureModel(const QString& deviceName)
{
    return deviceName.endsWith(QLatin1String("HT")) || deviceName.endsWith(QLatin1String("Ardor Plus"));
}

void StoreCalibration(Q7LcdConfig& config, const CalibrationPoints& points, const LoggerRecord& record)
{
    Q_UNUSED(record);
    if (points.calNbPoint != 0)
        StoreCoefficientBlock(config.intTemp.alarmEnable, config.intTemp.alarmStatus, config.calibCoef,
                              points.calCoeff, points.calNbPoint);
}

bool LoadCalibration(const Q7LcdConfig& config, CalibrationPoints& points)
{
    Q_UNUSED(config);
    Q_UNUSED(points);
    return false;
}

void SwitchOffset(Q7LcdConfig& config, CalChannel channel, bool on)
{
    Q_UNUSED(config);
    Q_UNUSED(channel);
    Q_UNUSED(on);
}
