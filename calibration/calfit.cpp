#include "calfit.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fit.h>
#include <gsl/gsl_linalg.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit.h>
#include <gsl/gsl_vector.h>

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

// GSL's default handler aborts the program on a failed solve (for example an SVD that does not
// converge on NaN input); inside a fit a failure is a result.
class QuietGslErrors
{
public:
    QuietGslErrors()
        : m_previous(gsl_set_error_handler_off())
    {
    }
    ~QuietGslErrors() { gsl_set_error_handler(m_previous); }
    QuietGslErrors(const QuietGslErrors&) = delete;
    QuietGslErrors& operator=(const QuietGslErrors&) = delete;

private:
    gsl_error_handler_t* m_previous;
};

bool AllFinite(const double* values, int count)
{
    return std::all_of(values, values + count, [](double v) { return std::isfinite(v); });
}

// Observation r less its fitted value, in long double.
long double Residual(const gsl_matrix* design, const gsl_vector* observations, const gsl_vector* coefficients, size_t r)
{
    long double residual = gsl_vector_get(observations, r);
    for (size_t q = 0; q < design->size2; ++q)
        residual -= static_cast<long double>(gsl_matrix_get(design, r, q)) * gsl_vector_get(coefficients, q);
    return residual;
}

// The gradient X'(y - Xc) of the sum of squares, scaled like the normal equations, summed in
// long double.
void ScaledGradient(const gsl_matrix* design, const gsl_vector* observations, const gsl_vector* coefficients,
                    gsl_vector* gradient, const gsl_vector* scale)
{
    for (size_t p = 0; p < design->size2; ++p) {
        long double sum = 0.0L;
        for (size_t r = 0; r < design->size1; ++r)
            sum += Residual(design, observations, coefficients, r) * gsl_matrix_get(design, r, p);
        gsl_vector_set(gradient, p, double(sum * gsl_vector_get(scale, p)));
    }
}

// The normal equations X'X scaled to unit diagonal, factored by GSL's Cholesky; false when the
// system is too badly conditioned for that.
bool FactorNormalEquations(const gsl_matrix* design, gsl_matrix* normal, gsl_vector* scale)
{
    const size_t m = design->size1, k = design->size2;
    for (size_t p = 0; p < k; ++p) {
        for (size_t q = 0; q < k; ++q) {
            long double sum = 0.0L;
            for (size_t r = 0; r < m; ++r)
                sum += static_cast<long double>(gsl_matrix_get(design, r, p)) * gsl_matrix_get(design, r, q);
            gsl_matrix_set(normal, p, q, double(sum));
        }
    }
    for (size_t p = 0; p < k; ++p)
        gsl_vector_set(scale, p, 1.0 / std::sqrt(gsl_matrix_get(normal, p, p)));
    if (!AllFinite(scale->data, int(k)))
        return false;
    for (size_t p = 0; p < k; ++p)
        for (size_t q = 0; q < k; ++q)
            gsl_matrix_set(normal, p, q, gsl_matrix_get(normal, p, q) * gsl_vector_get(scale, p) * gsl_vector_get(scale, q));
    return gsl_linalg_cholesky_decomp1(normal) == GSL_SUCCESS;
}

// Iterative refinement of GSL's least-squares solution through the normal equations: the
// gradient X'(y - Xc) is summed in long double, so the correction does not drown in the
// rounding of a large residual (high powers of large readings). A refinement only polishes: a
// step that would move the solution by more than a thousandth of its size is not taken.
void RefineLeastSquares(const gsl_matrix* design, const gsl_vector* observations, gsl_vector* coefficients)
{
    constexpr int kSteps = 2;
    constexpr double kLargestStep = 1e-3;
    const size_t k = design->size2;
    gsl_matrix* normal = gsl_matrix_alloc(k, k);
    gsl_vector* scale = gsl_vector_alloc(k);
    gsl_vector* step = gsl_vector_alloc(k);
    bool polishing = FactorNormalEquations(design, normal, scale);
    for (int i = 0; polishing && i < kSteps; ++i) {
        ScaledGradient(design, observations, coefficients, step, scale);
        polishing = gsl_linalg_cholesky_svx(normal, step) == GSL_SUCCESS && AllFinite(step->data, int(k));
        // In the scaled unknowns, where every column weighs the same.
        double stepLength = 0.0, solutionLength = 0.0;
        for (size_t p = 0; p < k; ++p) {
            stepLength += std::pow(gsl_vector_get(step, p), 2);
            solutionLength += std::pow(gsl_vector_get(coefficients, p) / gsl_vector_get(scale, p), 2);
        }
        polishing = polishing && std::sqrt(stepLength) <= kLargestStep * std::sqrt(solutionLength);
        if (polishing) {
            gsl_vector_mul(step, scale);
            gsl_vector_add(coefficients, step);
        }
    }
    gsl_vector_free(step);
    gsl_vector_free(scale);
    gsl_matrix_free(normal);
}

// The axis steps of the error plot work on whole numbers; a huge value is held within int.
int TruncateToInt(double value) { return int(std::trunc(qBound(-1e9, value, 1e9))); }

} // namespace

int UsablePoints(qint32 count) { return qBound(0, count, CalTabCoef::MaxPoints); }

bool PolyFit(int m, int k, const double* x, const double* y, double* out)
{
    if (m < 1 || k < 1 || k > m || !AllFinite(x, m) || !AllFinite(y, m))
        return false;
    const QuietGslErrors quiet;
    gsl_matrix* design = gsl_matrix_alloc(size_t(m), size_t(k));
    gsl_vector* observations = gsl_vector_alloc(size_t(m));
    gsl_vector* coefficients = gsl_vector_alloc(size_t(k));
    gsl_matrix* covariance = gsl_matrix_alloc(size_t(k), size_t(k));
    for (int r = 0; r < m; ++r) {
        for (int p = 0; p < k; ++p)
            gsl_matrix_set(design, size_t(r), size_t(p), std::pow(x[r], p));
        gsl_vector_set(observations, size_t(r), y[r]);
    }
    gsl_multifit_linear_workspace* work = gsl_multifit_linear_alloc(size_t(m), size_t(k));
    double chiSquare = 0.0;
    int status = gsl_multifit_linear(design, observations, coefficients, covariance, &chiSquare, work);
    if (status == GSL_SUCCESS)
        RefineLeastSquares(design, observations, coefficients);
    const bool solved = status == GSL_SUCCESS && AllFinite(coefficients->data, k);
    // Coefficient p multiplies x^p; the record keeps the highest power first.
    if (solved) {
        for (int i = 0; i < k; ++i)
            out[i] = gsl_vector_get(coefficients, size_t(k - 1 - i));
    }
    gsl_multifit_linear_free(work);
    gsl_matrix_free(covariance);
    gsl_matrix_free(design);
    gsl_vector_free(coefficients);
    gsl_vector_free(observations);
    return solved;
}

bool LineFit(int m, const double* x, const double* y, double* c0, double* c1)
{
    if (m < 2 || !AllFinite(x, m) || !AllFinite(y, m))
        return false;
    const QuietGslErrors quiet;
    double line[2] = {};
    double cov00 = 0.0, cov01 = 0.0, cov11 = 0.0, sumSquares = 0.0;
    const int status = gsl_fit_linear(x, 1, y, 1, size_t(m), &line[0], &line[1], &cov00, &cov01, &cov11, &sumSquares);
    if (status != GSL_SUCCESS || !AllFinite(line, 2))
        return false;
    *c0 = line[0];
    *c1 = line[1];
    return true;
}

double EvaluatePolynomial(const double* coefficients, int count, double x)
{
    double sum = 0.0;
    for (int j = 0; j < count; ++j)
        sum += coefficients[j] * std::pow(x, count - 1 - j);
    return sum;
}

QStringList FitTemperature(CalibrationPoints& points)
{
    const int n = UsablePoints(points.calNbPoint);
    if (n < 3)
        return {};
    const int k = std::min(n, MaxCalCoefficients);
    CalTabCoef::Values x{}, y{};
    for (int i = 0; i < n; ++i) {
        x[size_t(i)] = points.calLogg[size_t(i)];
        y[size_t(i)] = points.calRef[size_t(i)] - points.calLogg[size_t(i)];
    }
    double c[MaxCalCoefficients] = {};
    if (!PolyFit(n, k, x.data(), y.data(), c))
        return {};

    for (int i = 0; i < n; ++i) {
        const size_t p = size_t(i);
        points.calAdj[p] = EvaluatePolynomial(c, k, points.calLogg[p]);
        points.calNewVal[p] = points.calLogg[p] + points.calAdj[p];
        points.calNewErr[p] = points.calRef[p] - points.calNewVal[p];
    }
    QStringList lines{QString()};
    for (int j = 0; j < k; ++j)
        lines << QString::asprintf("c%d=%13.12f", j, c[j]);
    // The first k points only, as many as there are coefficients.
    for (int j = 0; j < k; ++j)
        lines << QString::asprintf("Adj%d=%5.3f, Val=%5.3f", j, points.calAdj[size_t(j)], points.calNewVal[size_t(j)]);
    for (int j = 0; j < k; ++j)
        points.calCoeff[size_t(j)] = c[j];
    return lines;
}

QStringList FitHumidity(CalibrationPoints& points)
{
    const int n = UsablePoints(points.calNbPointHum);
    if (n < 3)
        return {};
    CalTabCoef::Values x{}, y{};
    for (int i = 0; i < n; ++i) {
        x[size_t(i)] = points.calLoggHum[size_t(i)];
        y[size_t(i)] = points.calRefHum[size_t(i)] - points.calLoggHum[size_t(i)];
    }
    double c0 = 0.0, c1 = 0.0;
    if (!LineFit(n, x.data(), y.data(), &c0, &c1))
        return {};
    for (int i = 0; i < n; ++i) {
        const size_t p = size_t(i);
        points.calAdjHum[p] = c0 + c1 * points.calLoggHum[p];
        points.calNewValHum[p] = points.calLoggHum[p] + points.calAdjHum[p];
        points.calNewErrHum[p] = points.calRefHum[p] - points.calNewValHum[p];
    }
    points.calCoeffHumC0 = c0;
    points.calCoeffHumC1 = c1;
    return {QString::asprintf("y=%fx+%f", c1, c0)};
}

// Adding 0 turns a cut -0 into 0.
double TruncateToThousandths(double value) { return std::trunc(value * 1000.0) / 1000.0 + 0.0; }

ErrorPlotFigures ErrorPlot(const CalibrationPoints& points, bool temperature)
{
    ErrorPlotFigures figures;
    const int n = UsablePoints(temperature ? points.calNbPoint : points.calNbPointHum);
    const CalTabCoef::Values& ref = temperature ? points.calRef : points.calRefHum;
    const CalTabCoef::Values& logg = temperature ? points.calLogg : points.calLoggHum;
    const CalTabCoef::Values& err = temperature ? points.calNewErr : points.calNewErrHum;
    if (n < 3 || (ref[0] == 0.0 && ref[1] == 0.0))
        return figures;

    double minRef = 1000.0, maxRef = -1000.0, minErr = 1000.0, maxErr = -1000.0;
    for (int i = 0; i < n; ++i) {
        const size_t p = size_t(i);
        figures.references << ref[p];
        figures.loggerErrors << ref[p] - logg[p];
        figures.remainingErrors << err[p];
        minRef = std::min(minRef, ref[p]);
        maxRef = std::max(maxRef, ref[p]);
        minErr = std::min(minErr, ref[p] - logg[p]);
        maxErr = std::max(maxErr, ref[p] - logg[p]);
    }
    // Whole tens around the references; integer divisions cut toward zero.
    const int low = TruncateToInt(minRef) / 10 * 10 - 10;
    const int high = (TruncateToInt(maxRef) / 10 + 1) * 10;
    const int margin = temperature ? 1 : 11;
    figures.keyLow = low;
    figures.keyHigh = high;
    figures.valueLow = TruncateToInt(minErr) - margin;
    figures.valueHigh = TruncateToInt(maxErr) + margin;

    // The trend after adjustment: a quadratic through the remaining errors over the references.
    double after[3] = {};
    const bool afterFitted = PolyFit(n, 3, figures.references.constData(), figures.remainingErrors.constData(), after);
    const int k = std::min(n, MaxCalCoefficients);
    const double step = double(high - low) / 20.0;
    for (double key = low; key <= high; key += step) {
        figures.trendKeys << key;
        figures.trendLoggerError << (temperature ? EvaluatePolynomial(points.calCoeff.data(), k, key)
                                                 : points.calCoeffHumC0 + points.calCoeffHumC1 * key);
        figures.trendAfterAdjustment << (afterFitted ? EvaluatePolynomial(after, 3, key) : 0.0);
    }
    figures.empty = false;
    return figures;
}
