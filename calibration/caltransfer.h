#pragma once
// The calibration record into a logger's configuration record and the calibration tools' sector
// edits, written once over the shared blocks of devices/sharedlayouts.h: a polynomial into a
// channel's coefficient block, a humidity line, the two channels of a high-temperature model,
// the calibration table, the offset switches. Then one overload per family of the hooks below,
// which MainWindow reaches through WithDriver: a family added to the dispatch does not build
// until it has its own.

#include "app/appsettings.h"
#include "devices/q7lcd/q7lcdsector.h"
#include "devices/q7lcdmu/q7lcdmusector.h"
#include "devices/orik/oriksector.h"
#include "devices/q7mu/q7musector.h"

#include <QString>

struct LoggerRecord;

// A polynomial of the record's order (highest power first, the first min(count, 7) significant)
// into a coefficient block: the calibrated bit and the count field in the flag bytes, the seven
// floats lowest power first. count is the number of calibration points.
void StoreCoefficientBlock(quint8& enable, quint8& status, CalibCoefficients& block,
                           const CalTabCoef::Values& coefficients, qint32 count);
// The humidity line: calibrated bit, constant term and slope; cleared to 0 without humidity points.
void StoreHumidityLine(quint8& status, F32LE& constant, F32LE& slope, const CalibrationPoints& points);
// The two channels of a high-temperature model, each block with its own set's count.
void StoreHighTemperatureBlocks(quint8& enable, quint8& status, CalibCoefficients& block, quint8& enable2,
                                quint8& status2, CalibCoefficients& block2, const CalibrationPoints& points);
// The calibration table into the sector's table: at most the 32 points the table holds, and
// that number as its count.
void StoreCalTable(CalTableBlock& block, const CalibrationPoints::CalTable& table);

// Offset switches of a family that keeps offsets: unticking over a stored offset drops the
// channel's calibration with it; the offset bit then follows the box.
void SwitchTemperatureOffset(quint8& enable, quint8& status, CalibCoefficients& block, bool on);
void SwitchHumidityOffset(quint8& enable, quint8& status, F32LE& constant, F32LE& slope, bool on);

// Family hooks.
enum class CalChannel { Temperature, Humidity };
// "Set": the record's calibration into the configuration record held by the driver.
// "Get" from the logger itself; false when the family's calibration comes from the maker's server.
// "Clr": true when the family's calibration is cleared here, false when its driver clears it.
// The Offset page's switches; a family without offsets keeps its configuration.
void StoreCalibration(Q7LcdConfig& config, const CalibrationPoints& points, const LoggerRecord& record);
bool LoadCalibration(const Q7LcdConfig& config, CalibrationPoints& points);
bool ClearStoredCalibration(Q7LcdConfig& config);
void SwitchOffset(Q7LcdConfig& config, CalChannel channel, bool on);
void StoreCalibration(Q7LcdMuConfig& config, const CalibrationPoints& points, const LoggerRecord& record);
bool LoadCalibration(const Q7LcdMuConfig& config, CalibrationPoints& points);
bool ClearStoredCalibration(Q7LcdMuConfig& config);
void SwitchOffset(Q7LcdMuConfig& config, CalChannel channel, bool on);
// q7Mu: the temperature polynomial and the humidity line, or an HT model's two polynomials.
void StoreCalibration(Q7MuConfig& config, const CalibrationPoints& points, const LoggerRecord& record);
bool LoadCalibration(const Q7MuConfig& config, CalibrationPoints& points);
bool ClearStoredCalibration(Q7MuConfig& config);
void SwitchOffset(Q7MuConfig& config, CalChannel channel, bool on);
// The box logger: dates, count, coefficients and points, read back as the points were typed
// (references and readings to hundredths, errors to thousandths).
void StoreCalibration(ORikConfig& config, const CalibrationPoints& points, const LoggerRecord& record);
bool LoadCalibration(const ORikConfig& config, CalibrationPoints& points);
bool ClearStoredCalibration(ORikConfig& config);
void SwitchOffset(ORikConfig& config, CalChannel channel, bool on);
