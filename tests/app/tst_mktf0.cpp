// Mean kinetic temperature and F0 lethality against hand-worked values.

#include "app/f0calculator.h"
#include "app/mktaccumulator.h"
#include "testenv.h"

#include <QRegularExpression>

namespace QUORV_TEST_UNIT {

namespace {
constexpr double kDefaultEnergy = 83.1447; // kJ/mol
}

class TestMktF0 : public QObject
{
    Q_OBJECT

private slots:
    void mkt_data();
    void mkt();
    void mktWithoutSamplesIsNaN();
    void mktReset();
    void f0_data();
    void f0();
    void f0ComputeRepeats();
};

void TestMktF0::mkt_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<QList<double>>("temperatures");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Averaging equal terms and converting back must return the input, whatever the energy.
    QTest::newRow("constant series") << kDefaultEnergy << QList<double>{25.0, 25.0, 25.0} << 25.0 << 1e-9;
    QTest::newRow("single sample") << kDefaultEnergy << QList<double>{-3.5} << -3.5 << 1e-9;
    // Weighted towards the warmer sample: above the arithmetic mean of 25.0.
    QTest::newRow("20 and 30") << kDefaultEnergy << QList<double>{20.0, 30.0} << 26.26 << 0.005;
    // Same series with 273.15 in single precision (273.1499938964844); the double 273.15 would
    // give 26.259897205, 5e-8 lower.
    QTest::newRow("20 and 30, float kelvin offset")
        << kDefaultEnergy << QList<double>{20.0, 30.0} << 26.259897253879842 << 1e-9;
    // A lower energy weights warm samples less, so the result moves from 26.26 towards the mean of
    // 25.
    QTest::newRow("lower energy") << 60.0 << QList<double>{20.0, 30.0} << 25.907477 << 1e-5;
    // The arithmetic mean is 18.75; the two warm samples pull the result about 10 degrees above
    // it.
    QTest::newRow("cold chain excursion")
        << kDefaultEnergy << QList<double>{2.0, 8.0, 25.0, 40.0} << 28.914917 << 1e-5;
    QTest::newRow("freezer") << kDefaultEnergy << QList<double>{-20.0, -18.0} << -18.926809 << 1e-5;
}

void TestMktF0::mkt()
{
    QFETCH(double, energy);
    QFETCH(QList<double>, temperatures);
    QFETCH(double, expected);
    QFETCH(double, tolerance);

    MktAccumulator mkt(energy);
    for (const double t : temperatures)
        mkt.Add(t);
    const double result = mkt.Result();
    // Seventeen significant digits identify a double exactly, so a failure shows even differences
    // near 1e-9.
    QVERIFY2(qAbs(result - expected) <= tolerance, qPrintable(QString::number(result, 'g', 17)));
    // Result() also stores what it returns.
    QCOMPARE(mkt.result, result);
    QCOMPARE(mkt.count, temperatures.size());
}

void TestMktF0::mktWithoutSamplesIsNaN()
{
    // Callers check the count first; the accumulator itself reports 0/0 as NaN.
    MktAccumulator mkt(kDefaultEnergy);
    // NaN equals nothing, not even itself, so it needs qIsNaN rather than a comparison with an
    // expected value.
    QVERIFY(qIsNaN(mkt.Result()));
}

void TestMktF0::mktReset()
{
    MktAccumulator mkt(kDefaultEnergy);
    // 83.1447 kJ/mol is 83144.7 J/mol, and 83144.7 / 8.3144 = 10000.084. A gas constant of 8.31447
    // would give 10000.000 and fail.
    QVERIFY(qAbs(mkt.dHoverR - 10000.084) < 1e-3); // kelvin
    // Samples far from the later ones: if Reset left them in the sum, the result would be well
    // above 26.26.
    mkt.Add(100.0);
    mkt.Add(100.0);
    mkt.Result();

    mkt.Reset();
    QCOMPARE(mkt.count, 0);
    QCOMPARE(mkt.sum, 0.0);
    // Add returns the running sum, which after a reset consists of this one term.
    QCOMPARE(mkt.Add(20.0), mkt.sum);
    mkt.Add(30.0);
    QVERIFY(qAbs(mkt.Result() - 26.26) < 0.005);

    // The activation energy may change between uses; Reset takes it over.
    mkt.dH = 60.0;
    // Setting dH alone is not enough; Reset must come before the first Add, so that all terms use
    // the new energy.
    mkt.Reset();
    mkt.Add(20.0);
    mkt.Add(30.0);
    QVERIFY(qAbs(mkt.Result() - 25.907477) < 1e-5);
}

void TestMktF0::f0_data()
{
    QTest::addColumn<quint32>("step"); // seconds
    QTest::addColumn<QList<double>>("temperatures");
    QTest::addColumn<double>("expected"); // seconds at 121 °C

    QTest::newRow("no sample") << 60u << QList<double>{} << 0.0;
    // Time passes only between samples, so a single one spans no interval and gives 0.
    QTest::newRow("one sample") << 60u << QList<double>{121.0} << 0.0;
    QTest::newRow("one minute at reference") << 60u << QList<double>{121.0, 121.0} << 60.0;
    // Terms 0.1 and 1: (0.1 + 1) / 2 * 60.
    QTest::newRow("ramp 111 to 121") << 60u << QList<double>{111.0, 121.0} << 33.0;
    // Three samples enclose two intervals: 2 * 10 s at rate 1 is 20.
    QTest::newRow("three samples, 10 s step") << 10u << QList<double>{121.0, 121.0, 121.0} << 20.0;
    // Terms 0.01, 0.1, 1, 0.1, 0.01: trapezoids 0.055 + 0.55 + 0.55 + 0.055 = 1.21, times 60.
    QTest::newRow("heat up and cool down")
        << 60u << QList<double>{101.0, 111.0, 121.0, 111.0, 101.0} << 72.6;
    // Ten degrees above the reference make the rate 10, so 30 s count as 300.
    QTest::newRow("above reference") << 30u << QList<double>{131.0, 131.0} << 300.0;
}

void TestMktF0::f0()
{
    QFETCH(quint32, step);
    QFETCH(QList<double>, temperatures);
    QFETCH(double, expected);

    // Each sample's term is 10 to the power (t - 121) / 10, so 111 gives 0.1; the last argument is
    // the temperature step for a factor of ten.
    F0Calculator f0(step, 121.0, 10.0);
    for (const double t : temperatures)
        f0.AddSample(t);
    const double result = f0.Compute();
    QVERIFY2(qAbs(result - expected) < 1e-9, qPrintable(QString::number(result, 'g', 17)));
    QCOMPARE(f0.f0, result);
    // One term is kept per sample, including when there are too few for an interval.
    QCOMPARE(f0.terms.size(), temperatures.size());
}

void TestMktF0::f0ComputeRepeats()
{
    // Compute starts from zero each time; it does not add to the last result.
    F0Calculator f0(60, 121.0, 10.0);
    f0.AddSample(121.0);
    f0.AddSample(121.0);
    QCOMPARE(f0.Compute(), 60.0);
    f0.AddSample(111.0);
    // The terms are now 1, 1 and 0.1: 60 + (1 + 0.1) / 2 * 60 = 93. Adding to the earlier result
    // would give 153.
    QCOMPARE(f0.Compute(), 93.0);
}

QUORV_TEST_MAIN(TestMktF0)
#include "tst_mktf0.moc"
} // namespace QUORV_TEST_UNIT
