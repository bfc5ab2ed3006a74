#pragma once
// A logger's battery as the reports, the data table and the drivers give it: the charge by the
// family's own rule and the one text every place prints. Volts in hundredths of a volt, the
// internal resistance of the multi-use families in hundredths of an ohm.

#include <QString>
#include <QtGlobal>

// Percent of charge, 0 to 100: the q7Lcd's display steps (a quarter from each of 2.60, 2.70,
// 2.80 and 2.90 V), the oRik's share of 3.00 V, and the multi-use families' mean of a voltage
// part and a resistance part.
int BatteryPercent(quint16 type, int volts, int resistance);

// "2.75V -  50%": the voltage capped at 3.00 V, except the q7LcdMu's shown as measured.
QString BatteryText(quint16 type, int volts, int resistance);
