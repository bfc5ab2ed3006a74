// The value axis of a record's PDF graph: the temperature axis rules on a table of worked
// cases, the unit, and where the q7Lcd driver takes its ends from (manual range, configured
// range of an empty recording, recorded extremes).
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/pdfgraphranges.h"
#include "devices/q7lcd/cq7lcd.h"

namespace QUORV_TEST_UNIT {

class TstPdfGraphRanges : public QObject
{
    Q_OBJECT

private slots:
    void temperatureAxis_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::newRow("18.37 to 24.02: step 1 around 21") << 18.37 << 24.02 << true << 15 << 27 << 1;
        QTest::newRow("-2.50 to -0.20: ends -3 and 0") << -2.5 << -0.2 << true << -7 << 5 << 1;
        QTest::newRow("0 to 70: twelve steps of 6") << 0.0 << 70.0 << true << 0 << 72 << 6;
        QTest::newRow("0 to 48.5: step 5 on a centre of 20") << 0.0 << 48.5 << true << -10 << 50 << 5;
        QTest::newRow("span 30: step 3 on a centre of 18") << 5.0 << 35.0 << true << 0 << 36 << 3;
        QTest::newRow("Fahrenheit: 20 to 25 °C") << 20.0 << 25.0 << false << 66 << 78 << 1;
        // A whole °F kept in °C converts back to the same whole °F, not one below.
        QTest::newRow("whole °F in °C") << (68.0 - 32.0) * 5.0 / 9.0 << (78.0 - 32.0) * 5.0 / 9.0 << false << 67 << 79
                                        << 1;
    }
    void temperatureAxis()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, celsius);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, step);
        const PdfValueAxis axis = TemperatureAxis(low, high, celsius);
        QCOMPARE(axis.min, min);
        QCOMPARE(axis.max, max);
        QCOMPARE(axis.step, step);
    }

    void q7LcdAxisSources()
    {
        AppSettings settings = QuietSettings();
        Cq7Lcd driver(nullptr, settings);
        driver.Quorv = LoggerDouble::RecordingSector("q7Lcd", QDateTime(QDate(2026, 1, 1), QTime(0, 0)), 60, 0);
        driver.Quorv.intTemp.rangeLow = -40;
        driver.Quorv.intTemp.rangeHigh = 80;
        driver.GraphAxisRange();
        QCOMPARE(driver.m_axisMin, -40);
        QCOMPARE(driver.m_axisMax, 80);
        QCOMPARE(driver.m_axisStep, 10);

        driver.Quorv.recordCount = 10;
        driver.Quorv.intTemp.minValue = 1837;
        driver.Quorv.intTemp.maxValue = 2402;
        driver.GraphAxisRange();
        QCOMPARE(driver.m_axisMin, 15);
        QCOMPARE(driver.m_axisMax, 27);

        driver.m_pdfManualRange1 = 1;
        driver.m_pdfRangeMin1 = 0.0;
        driver.m_pdfRangeMax1 = 70.0;
        driver.GraphAxisRange();
        QCOMPARE(driver.m_axisMin, 0);
        QCOMPARE(driver.m_axisMax, 72);

        settings.modeCelsius = false;
        driver.GraphAxisRange();
        QCOMPARE(driver.m_axisMin, 32);
        QCOMPARE(driver.m_axisMax, 164); // 32 to 158 °F: a span of 126, steps of 11
    }
};

QUORV_TEST_MAIN(TstPdfGraphRanges)
#include "tst_pdfgraphranges.moc"
} // namespace QUORV_TEST_UNIT
