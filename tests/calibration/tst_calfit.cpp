// The calibration fits: the polynomial fit against the certified values of the NIST StRD
// linear-regression datasets (the digits of agreement are printed), the fits of a calibration
// record against known polynomials and lines, and the figures of the error plot.
#include "testenv.h"

#include "calibration/calfit.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstring>

namespace QUORV_TEST_UNIT {

namespace {

// One NIST StRD dataset as the fixtures hold it: the certified B0, B1, ... and the (x, y) data.
struct StrdDataset
{
    QVector<double> certified, x, y;
};

StrdDataset LoadStrd(const QString& name)
{
    StrdDataset data;
    QFile file(":/strd/" + name + ".txt");
    if (!file.open(QIODevice::ReadOnly))
        return data;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (fields.isEmpty() || fields[0].startsWith('#'))
            continue;
        if (fields[0] == "certified") {
            for (int i = 1; i < fields.size(); ++i)
                data.certified << fields[i].toDouble();
        } else {
            data.y << fields[0].toDouble();
            data.x << fields[1].toDouble();
        }
    }
    return data;
}

// Significant digits in which an estimate agrees with the certified value (the log relative
// error; absolute for a certified 0); exact agreement counts as 15.
double DigitsOfAgreement(double estimate, double certified)
{
    const double error = certified == 0.0 ? std::abs(estimate) : std::abs(estimate - certified) / std::abs(certified);
    return error == 0.0 ? 15.0 : std::min(15.0, -std::log10(error));
}

// A record whose logger values are xs and whose references are the logger values corrected by
// the polynomial given highest power first.
CalibrationPoints Calibrated(const QVector<double>& xs, const QVector<double>& correction)
{
    CalibrationPoints points;
    points.calNbPoint = qint32(xs.size());
    for (int i = 0; i < xs.size(); ++i) {
        points.calLogg[size_t(i)] = xs[i];
        points.calRef[size_t(i)] = xs[i] + EvaluatePolynomial(correction.constData(), int(correction.size()), xs[i]);
    }
    return points;
}

// Byte for byte, so that a NaN compares equal to itself.
template <class T>
bool SameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameSet(const CalibrationPoints& a, const CalibrationPoints& b)
{
    return SameBytes(static_cast<const CalTabCoef&>(a), static_cast<const CalTabCoef&>(b)) && a.calNbPointHum == b.calNbPointHum
        && SameBytes(a.calRefHum, b.calRefHum) && SameBytes(a.calLoggHum, b.calLoggHum)
        && SameBytes(a.calAdjHum, b.calAdjHum) && SameBytes(a.calNewErrHum, b.calNewErrHum)
        && SameBytes(a.calNewValHum, b.calNewValHum) && a.calCoeffHumC0 == b.calCoeffHumC0
        && a.calCoeffHumC1 == b.calCoeffHumC1;
}

} // namespace

class TstCalFit : public QObject
{
    Q_OBJECT

private slots:
    // The polynomial fit of the calibration, run as it is on the certified datasets with as many
    // coefficients as each model has, agrees with NIST to at least the digits given (what GSL
    // reaches on this machine, with a margin).
    void certifiedDatasets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minimumDigits");
        QTest::newRow("Norris") << "Norris" << 13.0;
        QTest::newRow("Pontius") << "Pontius" << 12.0;
        QTest::newRow("Wampler1") << "Wampler1" << 12.0;
        QTest::newRow("Wampler2") << "Wampler2" << 12.0;
        QTest::newRow("Wampler3") << "Wampler3" << 12.0;
        QTest::newRow("Wampler4") << "Wampler4" << 10.0;
        QTest::newRow("Wampler5") << "Wampler5" << 8.5;
        QTest::newRow("Filip") << "Filip" << 7.0;
    }
    void certifiedDatasets()
    {
        QFETCH(QString, name);
        QFETCH(double, minimumDigits);
        const StrdDataset data = LoadStrd(name);
        QVERIFY(!data.certified.isEmpty() && data.x.size() > data.certified.size());
        const int k = int(data.certified.size());
        QVector<double> fitted(k);
        QVERIFY(PolyFit(int(data.x.size()), k, data.x.constData(), data.y.constData(), fitted.data()));

        double worst = 15.0;
        QStringList digits;
        for (int j = 0; j < k; ++j) {
            // The fit gives the highest power first; NIST lists B0 first.
            const double d = DigitsOfAgreement(fitted[k - 1 - j], data.certified[j]);
            worst = std::min(worst, d);
            digits << QString("B%1 %2").arg(j).arg(d, 0, 'f', 1);
        }
        qInfo("%s: digits of agreement %s; fewest %.1f (floor %.0f)", qPrintable(name), qPrintable(digits.join(", ")),
              worst, minimumDigits);
        QVERIFY2(worst >= minimumDigits, qPrintable(name));
    }

    // The humidity line goes through GSL's straight-line fit: Norris's certified line.
    void certifiedLine()
    {
        const StrdDataset data = LoadStrd("Norris");
        double c0 = 0.0, c1 = 0.0;
        QVERIFY(LineFit(int(data.x.size()), data.x.constData(), data.y.constData(), &c0, &c1));
        const double d0 = DigitsOfAgreement(c0, data.certified[0]);
        const double d1 = DigitsOfAgreement(c1, data.certified[1]);
        qInfo("Norris line: digits of agreement B0 %.1f, B1 %.1f", d0, d1);
        QVERIFY(d0 >= 12.0 && d1 >= 12.0);
    }

    // Three to seven points: as many coefficients as points, so the correction at the logger's
    // reading is exactly the logger's error and nothing remains.
    void interpolatingFits_data()
    {
        QTest::addColumn<QVector<double>>("loggerValues");
        QTest::newRow("three points") << QVector<double>{0.5, 20.3, 39.6};
        QTest::newRow("five points") << QVector<double>{-19.8, -0.4, 20.3, 39.6, 60.1};
        QTest::newRow("seven points") << QVector<double>{-39.5, -20.2, -0.3, 20.1, 40.4, 60.2, 79.8};
    }
    void interpolatingFits()
    {
        QFETCH(QVector<double>, loggerValues);
        CalibrationPoints points;
        const int n = int(loggerValues.size());
        points.calNbPoint = n;
        for (int i = 0; i < n; ++i) {
            points.calLogg[size_t(i)] = loggerValues[i];
            points.calRef[size_t(i)] = std::round(loggerValues[i] / 10.0) * 10.0;
        }
        const QStringList lines = FitTemperature(points);
        QCOMPARE(lines.size(), 1 + 2 * n);
        QCOMPARE(lines[0], QString());
        for (int i = 0; i < n; ++i) {
            const size_t p = size_t(i);
            QVERIFY2(std::abs(points.calNewErr[p]) < 1e-9, qPrintable(QString::number(points.calNewErr[p])));
            QCOMPARE(points.calNewVal[p], points.calLogg[p] + points.calAdj[p]);
            QVERIFY(std::abs(points.calNewVal[p] - points.calRef[p]) < 1e-9);
        }
    }

    // The correction of three points against an independent quadratic (Lagrange form) through
    // (logger, reference - logger); the coefficients lines carry 12 decimals.
    void threePointCoefficients()
    {
        CalibrationPoints points;
        points.calNbPoint = 3;
        const double x[3] = {0.5, 20.3, 39.6};
        const double y[3] = {-0.5, -0.3, 0.4};
        for (int i = 0; i < 3; ++i) {
            points.calLogg[size_t(i)] = x[i];
            points.calRef[size_t(i)] = x[i] + y[i];
        }
        double a = 0.0, b = 0.0, c = 0.0;
        for (int i = 0; i < 3; ++i) {
            const double xj = x[(i + 1) % 3], xk = x[(i + 2) % 3];
            const double w = y[i] / ((x[i] - xj) * (x[i] - xk));
            a += w;
            b -= w * (xj + xk);
            c += w * xj * xk;
        }
        const QStringList lines = FitTemperature(points);
        QVERIFY(std::abs(points.calCoeff[0] - a) < 1e-15);
        QVERIFY(std::abs(points.calCoeff[1] - b) < 1e-13);
        QVERIFY(std::abs(points.calCoeff[2] - c) < 1e-12);
        QCOMPARE(lines[1], QString::asprintf("c0=%13.12f", points.calCoeff[0]));
        QCOMPARE(lines[3], QString::asprintf("c2=%13.12f", points.calCoeff[2]));
        QCOMPARE(lines[4], QString::asprintf("Adj0=%5.3f, Val=%5.3f", -0.5, 0.0));
    }

    // Eight points: seven coefficients, the least-squares polynomial of degree 6, which recovers a
    // correction that is itself of degree 6; only the first seven points are listed.
    void eightPointsLeastSquares()
    {
        const QVector<double> correction{5e-16, -1e-12, 2e-9, -1e-6, 3e-4, -0.02, 0.5};
        CalibrationPoints points = Calibrated({-30.2, -15.1, 0.3, 14.8, 29.9, 45.2, 60.1, 75.4}, correction);
        const QStringList lines = FitTemperature(points);
        QCOMPARE(lines.size(), 1 + 7 + 7);
        QVERIFY(lines.last().startsWith("Adj6="));
        for (int j = 0; j < 7; ++j)
            QVERIFY2(std::abs(points.calCoeff[size_t(j)] - correction[j]) <= 1e-9 * std::abs(correction[j]) + 1e-15,
                     qPrintable(QString("c%1 %2").arg(j).arg(points.calCoeff[size_t(j)], 0, 'g', 17)));
        for (int i = 0; i < 8; ++i)
            QVERIFY(std::abs(points.calNewErr[size_t(i)]) < 1e-9);
    }

    // Ten humidity points all enter the line and all get their results; the line is reported
    // slope first, a negative offset as "+-".
    void humidityLine_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("line");
        QTest::newRow("positive offset") << 1.5 << "y=-0.020000x+1.500000";
        QTest::newRow("negative offset") << -1.5 << "y=-0.020000x+-1.500000";
    }
    void humidityLine()
    {
        QFETCH(double, offset);
        QFETCH(QString, line);
        CalibrationPoints points;
        points.calNbPointHum = 10;
        for (int i = 0; i < 10; ++i) {
            const double logger = 10.0 + 9.5 * i;
            points.calLoggHum[size_t(i)] = logger;
            points.calRefHum[size_t(i)] = logger + offset - 0.02 * logger;
        }
        QCOMPARE(FitHumidity(points), QStringList{line});
        QVERIFY(std::abs(points.calCoeffHumC0 - offset) < 1e-12);
        QVERIFY(std::abs(points.calCoeffHumC1 + 0.02) < 1e-14);
        for (int i = 0; i < 10; ++i)
            QVERIFY(std::abs(points.calNewErrHum[size_t(i)]) < 1e-12);
    }

    // Below three points, or with a point that is no number, a fit changes nothing and reports
    // nothing; GSL never aborts the program.
    void nothingToFit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("badValue");
        QTest::newRow("two points") << 2 << 21.0;
        QTest::newRow("not a number") << 4 << std::nan("");
        QTest::newRow("infinite") << 4 << HUGE_VAL;
    }
    void nothingToFit()
    {
        QFETCH(int, count);
        QFETCH(double, badValue);
        CalibrationPoints points = Calibrated({0.1, 20.2, 40.3, 60.4}, {0.01, 0.2});
        points.calNbPoint = count;
        points.calLogg[1] = badValue;
        points.calNbPointHum = count;
        points.calLoggHum = points.calLogg;
        points.calRefHum = points.calRef;
        points.calCoeff[0] = 7.0;
        const CalibrationPoints before = points;
        QVERIFY(FitTemperature(points).isEmpty());
        QVERIFY(FitHumidity(points).isEmpty());
        QVERIFY(SameSet(points, before));
    }

    // A count beyond the 32 entries of the arrays fits the 32 points there are.
    void countAbove32()
    {
        QVector<double> xs;
        for (int i = 0; i < 32; ++i)
            xs << -40.0 + 4.0 * i;
        CalibrationPoints points = Calibrated(xs, {1e-4, 0.01, -0.3});
        points.calNbPoint = 40;
        points.calNbPointHum = 40;
        points.calRefHum = points.calRef;
        points.calLoggHum = points.calLogg;
        QCOMPARE(FitTemperature(points).size(), 15);
        QCOMPARE(FitHumidity(points).size(), 1);
        QVERIFY(std::abs(points.calNewErr[31]) < 1e-9);
        QCOMPARE(ErrorPlot(points, true).references.size(), 32);
    }

    void truncatedErrors_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("shown");
        QTest::newRow("-0.0049") << -0.0049 << -0.004;
        QTest::newRow("0.1239") << 0.1239 << 0.123;
        QTest::newRow("-0.0004") << -0.0004 << 0.0;
    }
    void truncatedErrors()
    {
        QFETCH(double, value);
        QFETCH(double, shown);
        const double cut = TruncateToThousandths(value);
        QCOMPARE(cut, shown);
        QVERIFY(!std::signbit(cut) || cut != 0.0);
    }

    // References from -25.3 to 40.2: keys -30 to 50, 21 trend positions 4 apart; the logger-error
    // trend is the stored correction and the trend after adjustment follows the remaining errors.
    void errorPlotFigures()
    {
        CalibrationPoints points;
        points.calNbPoint = 3;
        const double refs[3] = {-25.3, 0.0, 40.2};
        const double loggers[3] = {-25.0, 0.2, 40.8};
        for (int i = 0; i < 3; ++i) {
            points.calRef[size_t(i)] = refs[i];
            points.calLogg[size_t(i)] = loggers[i];
        }
        FitTemperature(points);
        const ErrorPlotFigures figures = ErrorPlot(points, true);
        QVERIFY(!figures.empty);
        QCOMPARE(figures.keyLow, -30.0);
        QCOMPARE(figures.keyHigh, 50.0);
        QCOMPARE(figures.valueLow, -1.0); // logger errors -0.3 ... -0.6 cut to 0
        QCOMPARE(figures.valueHigh, 1.0);
        QCOMPARE(figures.trendKeys.size(), 21);
        QCOMPARE(figures.trendKeys[1] - figures.trendKeys[0], 4.0);
        const double errors[3] = {-0.3, -0.2, -0.6};
        for (int i = 0; i < 3; ++i)
            QVERIFY(std::abs(figures.loggerErrors[i] - errors[i]) < 1e-12);
        for (int i = 0; i < figures.trendKeys.size(); ++i) {
            const double key = figures.trendKeys[i];
            QCOMPARE(figures.trendLoggerError[i], EvaluatePolynomial(points.calCoeff.data(), 3, key));
            QVERIFY(std::abs(figures.trendAfterAdjustment[i]) < 1e-9);
        }

        points.calNbPointHum = 3;
        points.calRefHum = {20.0, 50.0, 80.0};
        points.calLoggHum = {22.5, 51.0, 78.0};
        const ErrorPlotFigures humidity = ErrorPlot(points, false);
        QCOMPARE(humidity.valueLow, -2.0 - 11.0);
        QCOMPARE(humidity.valueHigh, 2.0 + 11.0);
        QCOMPARE(humidity.keyLow, 10.0);
        QCOMPARE(humidity.keyHigh, 90.0);
    }

    void errorPlotEmpty()
    {
        CalibrationPoints points = Calibrated({0.1, 0.2, 40.3, 60.4, 80.0}, {0.01, 0.2});
        points.calRef[0] = 0.0;
        points.calRef[1] = 0.0;
        QVERIFY(ErrorPlot(points, true).empty);
        points.calRef[1] = 20.0;
        points.calNbPoint = 2;
        QVERIFY(ErrorPlot(points, true).empty);
    }
};

QUORV_TEST_MAIN(TstCalFit)
#include "tst_calfit.moc"
} // namespace QUORV_TEST_UNIT
