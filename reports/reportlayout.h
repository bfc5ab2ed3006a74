#pragma once
// Measures and separators that the trip reports share.

#include <QString>

inline const QString kCell = QStringLiteral("\t|\t"); // between the cells of a text row
constexpr int kPlotHeight = 312;          // points, the temperature graph
constexpr int kHumidityPlotHeight = 310;  // points, the humidity graph
constexpr int kLargestBar = 60;           // points, the bar of the fullest bin
constexpr int kHistogramRoom = 75;        // points between the box's edge and the histogram's axis
