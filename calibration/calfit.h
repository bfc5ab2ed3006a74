#pragma once
// The calibration fits as plain functions over the calibration record: a polynomial correction
// of the temperature points and a straight-line correction of the humidity points, solved by
// GSL, and the figures of the error plot. Both corrections are functions of the logger's own
// reading, the value the logger applies them to, so they are fitted against the logger values
// and a fit through as many points as coefficients leaves no error at those points.

#include "app/appsettings.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The temperature polynomial has at most this many coefficients (the logger stores seven).
constexpr int MaxCalCoefficients = 7;

// A point count as the arrays can hold it: 0 to 32.
int UsablePoints(qint32 count);

// Least-squares polynomial of k coefficients through m points; the coefficients go to out
// highest power first. False (out untouched) for a point that is no number, or when GSL fails.
bool PolyFit(int m, int k, const double* x, const double* y, double* out);
// Least-squares line y = c0 + c1 x through m points; false as for PolyFit.
bool LineFit(int m, const double* x, const double* y, double* c0, double* c1);
// The polynomial of count coefficients, highest power first, at x.
double EvaluatePolynomial(const double* coefficients, int count, double x);

// Fit of the working temperature set: coefficients, corrections, adjusted values and remaining
// errors of every point. Returns the lines for the information list, starting with the empty
// line that clears it; nothing changes and no line comes with fewer than three points.
QStringList FitTemperature(CalibrationPoints& points);
// Fit of the humidity set, one information line "y=<slope>x+<offset>"; nothing below three points.
QStringList FitHumidity(CalibrationPoints& points);

// A remaining error as the points table shows it: cut toward zero to thousandths.
double TruncateToThousandths(double value);

// What the error plot of one channel draws: the points, the trend of the logger error (the
// fitted correction), the trend after adjustment (a quadratic through the remaining errors) and
// the axis ranges. Empty below three points or when the first two references are both 0.
struct ErrorPlotFigures
{
    bool empty = true;
    QVector<double> references, loggerErrors, remainingErrors;
    QVector<double> trendKeys, trendLoggerError, trendAfterAdjustment;
    double keyLow = 0.0, keyHigh = 0.0, valueLow = 0.0, valueHigh = 0.0;
};
ErrorPlotFigures ErrorPlot(const CalibrationPoints& points, bool temperature);
