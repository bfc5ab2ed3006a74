// The numbers behind the report trend graphs against cases worked out by hand: time ticks,
// value axes of both channel kinds, histogram bins, scaling and column spans.
#include "devices/reportgraph.h"

#include <QtTest>

#include "testenv.h"

#include <limits>

namespace QUORV_TEST_UNIT {

using namespace ReportGraph;

using namespace ReportGraph;

// Each test calls a ReportGraph function directly with literal inputs, so the slots share no state
// and may run in any order. Qt Test runs a slot once per row of its _data partner, and each QFETCH
// must match a column there by name and type. Outputs of one function serve as inputs of another:
// an axis goes into the histogram and the scaling, a sample range into a column span, and spans
// into the clamping.
class TstReportGraph : public QObject
{
    Q_OBJECT

private slots:
    // A tick's offset is span x tick / 12 in whole seconds, with tick 0 on the first sample and
    // tick 12 on the last.
    void timeTicks_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<int>("tick");
        QTest::addColumn<qint64>("offset");
        QTest::newRow("first tick is the first sample") << qint64(43200) << 0 << qint64(0);
        QTest::newRow("half way") << qint64(43200) << 6 << qint64(21600);
        QTest::newRow("last tick is the last sample") << qint64(43200) << 12 << qint64(43200);
        // Multiplication first, then the truncating division.
        QTest::newRow("13 s: tick 1") << qint64(13) << 1 << qint64(1);
        // 13 x 11 / 12 is 11.92, so this row tells truncation from rounding, which would give 12.
        QTest::newRow("13 s: tick 11") << qint64(13) << 11 << qint64(11);
        // Twelve times a recording of seven years does not fit in 32 bits.
        QTest::newRow("seven years") << qint64(7) * 365 * 86400 << 12 << qint64(7) * 365 * 86400;
    }
    void timeTicks()
    {
        QFETCH(qint64, span);
        QFETCH(int, tick);
        QFETCH(qint64, offset);
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        // Both times are built from the same UTC start, so the comparison doesn't depend on the
        // time zone of the machine running the test.
        QCOMPARE(GraphTimeTick(start, start.addSecs(span), tick), start.addSecs(offset));
    }

    // Either end being invalid is enough to make the tick invalid; the two checks pass the invalid
    // time once as the end and once as the start.
    void timeTicksOfAnInvalidTimeAreInvalid()
    {
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
        QVERIFY(!GraphTimeTick(start, QDateTime(), 3).isValid());
        QVERIFY(!GraphTimeTick(QDateTime(), start, 3).isValid());
    }

    // The limits are first widened to whole degrees, low downwards and high upwards, and d is
    // their difference. Up to d 58 the axis spans twelve steps, six either side of the centre,
    // after the centre has been brought to a multiple of the step. The rows sit on both sides of
    // each change of step, so moving a threshold by one degree fails a row.
    void temperatureAxis_data()
    {
        QTest::addColumn<int>("minimum"); // hundredths of °C
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<GraphAxis>("axis");
        // 18.37 and 24.02 widen to 18 and 25. The centre is (18 + 25) / 2 = 21 in integer
        // division, and six steps of 1 either side give 15 to 27.
        QTest::newRow("18.37 to 24.02: d 7, step 1 around 21") << 1837 << 2402 << false << GraphAxis{15, 27, 1};
        // Widening outward takes -2.50 to -3 and -0.20 to 0. The integer division -3 / 2 truncates
        // towards zero, hence a centre of -1 and not -2.
        QTest::newRow("-2.50 to -0.20: low -3, high 0, centre -1") << -250 << -20 << false << GraphAxis{-7, 5, 1};
        // Above d 58 the axis isn't centred: it starts at the low limit, and the step is the
        // smallest whose twelve steps cover d. Here 12 x 5 = 60 is short of 70, while 12 x 6 = 72
        // covers it.
        QTest::newRow("0 to 70: d above 58, step grows to 6") << 0 << 7000 << false << GraphAxis{0, 72, 6};
        QTest::newRow("0 to 60: d above 58, 12 steps fit") << 0 << 6000 << false << GraphAxis{0, 60, 5};
        QTest::newRow("d 58: step 5") << 0 << 5800 << false << GraphAxis{-5, 55, 5};
        // The centre 24 is not a multiple of 5, so it drops to 20, and 20 - 30 and 20 + 30 give
        // the two ends.
        QTest::newRow("d 49: step 5") << 0 << 4900 << false << GraphAxis{-10, 50, 5};
        QTest::newRow("d 48: step 4") << 0 << 4800 << false << GraphAxis{0, 48, 4};
        QTest::newRow("d 37: step 4") << 0 << 3700 << false << GraphAxis{-8, 40, 4};
        QTest::newRow("d 36: step 3") << 0 << 3600 << false << GraphAxis{0, 36, 3};
        QTest::newRow("d 25: step 3") << 0 << 2500 << false << GraphAxis{-6, 30, 3};
        QTest::newRow("d 24: step 2") << 0 << 2400 << false << GraphAxis{0, 24, 2};
        QTest::newRow("d 13: step 2") << 0 << 1300 << false << GraphAxis{-6, 18, 2};
        QTest::newRow("d 12: step 1") << 0 << 1200 << false << GraphAxis{0, 12, 1};
        // A centre of -13 moves up to the step: -13 % 2 is -1.
        QTest::newRow("negative centre on a step of 2") << -2100 << -600 << false << GraphAxis{-24, 0, 2};
        // 18.37 °C is 65.07 °F, 24.02 °C 75.24 °F: 65 to 76, d 11, step 1 around 70.
        QTest::newRow("Fahrenheit, outward") << 1837 << 2402 << true << GraphAxis{64, 76, 1};
        // 27.5 to 31.64 °F: 27 to 32, centre 29.
        QTest::newRow("Fahrenheit below zero") << -250 << -20 << true << GraphAxis{23, 35, 1};
        // -41 °C is -41.8 °F: the axis goes down to -42, not up to -41 past the reading.
        QTest::newRow("Fahrenheit below -40") << -4100 << -3500 << true << GraphAxis{-42, -30, 1};
        // 30 °C is 86 °F exactly (not a hair above it).
        QTest::newRow("Fahrenheit of whole degrees") << 3000 << 3000 << true << GraphAxis{80, 92, 1};
    }
    void temperatureAxis()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, fahrenheit);
        QFETCH(GraphAxis, axis);
        QCOMPARE(TemperatureAxis(minimum, maximum, fahrenheit), axis);
    }

    // The second channel has ten steps, so its axis reaches five steps either side of the centre,
    // and its thresholds lie at multiples of 10. Above d 50 the flag chooses between the sensor's
    // range and the data's own span.
    void secondAxis_data()
    {
        QTest::addColumn<int>("minimum"); // hundredths of %RH
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("spanAboveFifty");
        QTest::addColumn<GraphAxis>("axis");
        // The limits widen to 40 and 63, whose centre is 51. That is already a multiple of 3, so
        // 51 - 15 and 51 + 15 give the ends.
        QTest::newRow("40.0 to 62.5: d 23, step 3 around 51") << 4000 << 6250 << false << GraphAxis{36, 66, 3};
        QTest::newRow("d 50: step 5") << 1000 << 6000 << false << GraphAxis{10, 60, 5};
        QTest::newRow("d 41: step 5") << 1000 << 5100 << false << GraphAxis{5, 55, 5};
        // The centre 30 isn't a multiple of 4 and drops to 28, so the axis is 8 to 48 although the
        // data spans 10 to 50.
        QTest::newRow("d 40: step 4") << 1000 << 5000 << false << GraphAxis{8, 48, 4};
        QTest::newRow("d 31: step 4") << 1000 << 4100 << false << GraphAxis{4, 44, 4};
        QTest::newRow("d 30: step 3") << 1000 << 4000 << false << GraphAxis{9, 39, 3};
        QTest::newRow("d 21: step 3") << 1000 << 3100 << false << GraphAxis{3, 33, 3};
        QTest::newRow("d 20: step 2") << 1000 << 3000 << false << GraphAxis{10, 30, 2};
        QTest::newRow("d 11: step 2") << 1000 << 2100 << false << GraphAxis{4, 24, 2};
        QTest::newRow("d 10: step 1") << 1000 << 2000 << false << GraphAxis{10, 20, 1};
        QTest::newRow("d above 50: the sensor's range") << 500 << 9000 << false << GraphAxis{0, 100, 10};
        // With the flag set, the span of 60 is divided into ten steps of 6 starting at the data's
        // low limit.
        QTest::newRow("d above 50: the data's span") << 1000 << 7000 << true << GraphAxis{10, 70, 6};
    }
    void secondAxis()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, spanAboveFifty);
        QFETCH(GraphAxis, axis);
        // 0 and 100 are the sensor's range in whole %RH, while the minimum and maximum are in
        // hundredths.
        QCOMPARE(SecondAxis(minimum, maximum, 0, 100, spanAboveFifty), axis);
    }

    void rangeAxis_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<GraphAxis>("axis");
        QTest::newRow("sensor range -40 to 80") << -40 << 80 << GraphAxis{-40, 80, 10};
        // 13 / 12 truncates to a step of 1, and the high end stays at 13 although twelve steps
        // reach only 12.
        QTest::newRow("a span of 13: step 1") << 0 << 13 << GraphAxis{0, 13, 1};
        // An erased sector's range: one unit per step instead of a step of 0.
        QTest::newRow("no span") << 5 << 5 << GraphAxis{5, 17, 1};
    }
    void rangeAxis()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(GraphAxis, axis);
        QCOMPARE(RangeAxis(low, high, TemperatureSteps), axis);
    }

    // A bin is half an axis step wide, so the twelve steps make 24 bins, numbered from 0. The
    // fullest bin gets the whole bar length and the others a proportional share; maxText gives the
    // number of samples in the fullest bin and rangeText its two edges.
    void histogram_data()
    {
        QTest::addColumn<GraphAxis>("axis");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("bars"); // bin, length pairs of the non-empty bars
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QString>("rangeText");
        const GraphAxis axis{15, 27, 1}; // bins of 0.5 from 15.0
        // 21.37 lies 6.37 above the axis's low end, and 6.37 / 0.5 truncates to bin 12. Its three
        // samples take the full length of 60, so the single samples in bins 6 and 13 get 60 x 1 /
        // 3 = 20.
        QTest::newRow("fullest bin scaled to the bar length")
            << axis << QList<double>{21.37, 21.37, 21.37, 21.60, 18.10} << 5 << QList<int>{6, 20, 12, 60, 13, 20}
            << "Max. #3" << "+21.0/+21.5°C";
        // 15.20 falls in bin 0, 27.00 in bin 24: neither is counted.
        QTest::newRow("bin 0 and beyond the last bin are not counted")
            << axis << QList<double>{15.20, 27.00, 26.99} << 3 << QList<int>{23, 60} << "Max. #1" << "+26.5/+27.0°C";
        // Samples exist but none is counted, so the range text falls back to bin 0's edges. It is
        // blank only when there are no records or no readings.
        QTest::newRow("every sample outside the axis")
            << axis << QList<double>{40.0, -3.0} << 2 << QList<int>{} << "Max. #0" << "+15.0/+15.5°C";
        // The values beyond the count must be ignored: counting both 18.10 samples would make bin
        // 6 the fullest.
        QTest::newRow("only the recorded count is counted")
            << axis << QList<double>{21.37, 18.10, 18.10} << 1 << QList<int>{12, 60} << "Max. #1" << "+21.0/+21.5°C";
        QTest::newRow("no records") << axis << QList<double>{} << 0 << QList<int>{} << "Max. #0" << " ";
        // A channel without a reading has no fullest bin, as an empty recording.
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("no reading") << axis << QList<double>{none, none} << 2 << QList<int>{} << "Max. #0" << " ";
        // The bin from -0.5 to 0.0 keeps its minus sign.
        QTest::newRow("below zero") << GraphAxis{-7, 5, 1} << QList<double>{-0.40, -0.40, -2.75} << 3
                                    << QList<int>{8, 30, 13, 60} << "Max. #2" << "-0.5/0.0°C";
        // Hundredths read back from doubles keep their digit: 21.50 is bin 13, not bin 12.
        QTest::newRow("a value on a bin edge") << axis << QList<double>{2150 / 100.0} << 1 << QList<int>{13, 60}
                                               << "Max. #1" << "+21.5/+22.0°C";
    }
    void histogram()
    {
        QFETCH(GraphAxis, axis);
        QFETCH(QList<double>, values);
        QFETCH(int, count);
        QFETCH(QList<int>, bars);
        QFETCH(QString, maxText);
        QFETCH(QString, rangeText);
        const GraphHistogram h = BuildHistogram(values, count, axis, TemperatureBins, 60, "°C");
        QCOMPARE(h.bars.size(), TemperatureBins);
        // Only non-empty bars are collected, each as its index followed by its length, so a row
        // lists just the bars it expects and a stray bar still fails the comparison.
        QList<int> shown;
        for (int k = 0; k < h.bars.size(); ++k) {
            if (h.bars.at(k) != 0)
                shown << k << h.bars.at(k);
        }
        QCOMPARE(shown, bars);
        QCOMPARE(h.maxText, maxText);
        QCOMPARE(h.rangeText, rangeText);
    }

    void humidityHistogramHasTwentyBins()
    {
        const GraphHistogram h = BuildHistogram({51.0, 51.2, 65.9}, 3, GraphAxis{36, 66, 3},
                                                SecondBins, 60, QStringLiteral("%"));
        QCOMPARE(h.bars.size(), 20);
        // 51.0 and 51.2 both fall in bin 10, which therefore holds two samples and takes the full
        // length. 65.9 is alone in bin 19 and gets half of it.
        QCOMPARE(h.bars.at(10), 60); // (5100 - 3600) / 150
        QCOMPARE(h.bars.at(19), 30);
        QCOMPARE(h.rangeText, QStringLiteral("+51.0/+52.5%"));
    }

    void scaling_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<GraphAxis>("axis");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<int>("height");
        // (2550 - 1500) x 312 / 1200 = 273, with the reading and the axis both in hundredths.
        QTest::newRow("25.50 °C on 15 to 27") << qint64(2550) << GraphAxis{15, 27, 1} << false << 273;
        QTest::newRow("the axis's low value") << qint64(1500) << GraphAxis{15, 27, 1} << false << 0;
        QTest::newRow("the axis's high value") << qint64(2700) << GraphAxis{15, 27, 1} << false << 312;
        // 25.50 °C is 77.90 °F: (7790 - 5800) x 312 / 2400.
        QTest::newRow("Fahrenheit") << qint64(2550) << GraphAxis{58, 82, 2} << true << 258;
        // The result isn't clamped to the plot: 3 °C below the low end gives -300 x 312 / 1200 =
        // -78. Limiting the height is left to ClampColumns.
        QTest::newRow("below the axis") << qint64(1200) << GraphAxis{15, 27, 1} << false << -78;
        // A span of zero must give 0, since the scaling would otherwise divide by it.
        QTest::newRow("an axis without span") << qint64(1200) << GraphAxis{15, 15, 0} << false << 0;
    }
    void scaling()
    {
        QFETCH(qint64, hundredths);
        QFETCH(GraphAxis, axis);
        QFETCH(bool, fahrenheit);
        QFETCH(int, height);
        QCOMPARE(ScaleToGraph(hundredths, axis, 312, fahrenheit), height);
    }

    // The height passed is 310 but 308 is used: 1400 x 308 / 3000 truncates to 143, where 310
    // would give 144.
    void secondChannelScalesTwoPointsLower()
    {
        // (5000 - 3600) x 308 / 3000, without a unit conversion.
        QCOMPARE(ScaleToGraphCh2(5000, GraphAxis{36, 66, 3}, 310), 143);
    }

    // The first sample of a column is column x n / 600, truncated. With fewer samples than
    // columns, neighbouring columns repeat a sample, so no column is left empty.
    void columnSamples_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("300 samples: column 5 shows sample 2") << 300 << 5 << 2 << 2;
        QTest::newRow("300 samples: column 599") << 300 << 599 << 299 << 299;
        QTest::newRow("600 samples: one each") << 600 << 17 << 17 << 17;
        // Column 1 runs from sample 2 to sample 4, and the same proportion makes 4 the first
        // sample of column 2, so the neighbouring columns share a sample.
        QTest::newRow("1200 samples: two more after the first") << 1200 << 1 << 2 << 4;
        QTest::newRow("one sample") << 1 << 599 << 0 << 0;
        // A last index below the first marks an empty range.
        QTest::newRow("no samples") << 0 << 0 << 0 << -1;
    }
    void columnSamples()
    {
        QFETCH(int, n);
        QFETCH(int, column);
        QFETCH(int, first);
        QFETCH(int, last);
        const ColumnSamples s = GraphColumnSamples(n, n, column, Columns);
        QCOMPARE(int(s.first), first);
        QCOMPARE(int(s.last), last);
    }

    void columnSpanCoversItsSamples()
    {
        const QList<double> values{20.0, 22.0, 18.0, 30.0};
        const GraphAxis axis{15, 27, 1};
        // The range includes both ends, so samples 0 to 2 count and the 30.0 at index 3 doesn't.
        // Lowest and highest are heights on the plot, while lowestValue stays in hundredths of the
        // reading.
        const ColumnSpan span = GraphColumnRange(values, {0, 2}, axis, 312);
        QVERIFY(span.valid);
        QCOMPARE(span.lowest, 78);   // 18.00
        QCOMPARE(span.highest, 182); // 22.00
        QCOMPARE(span.lowestValue, qint64(1800));
        // Samples beyond the values held are left out.
        QCOMPARE(GraphColumnRange(values, {3, 9}, axis, 312).highest, 390);
        // The range starts past the four values held, so nothing remains to draw and the span is
        // marked invalid.
        QVERIFY(!GraphColumnRange(values, {4, 9}, axis, 312).valid);
    }

    void clampingLiftsZeroAndKeepsGaps()
    {
        // The fields are lowest height, highest height, lowest value in hundredths, and validity.
        // The first column leaves the plot at both ends, the second touches the bottom, and the
        // third lies wholly below it.
        QList<ColumnSpan> columns{{-20, 400, -500, true}, {0, 5, 1500, true}, {-200, -200, -20000, true}};
        ClampColumns(columns, 312, true);
        QCOMPARE(columns.at(0).lowest, 1);
        QCOMPARE(columns.at(0).highest, 312);
        QCOMPARE(columns.at(1).lowest, 1);
        QCOMPARE(columns.at(2).lowest, -200); // a missing sample stays below the plot: a gap
        QList<ColumnSpan> second{{0, 5, 1500, true}};
        // With the last argument false a height of 0 stays 0; with true it is lifted to 1, as the
        // columns above show.
        ClampColumns(second, 310, false);
        QCOMPARE(second.at(0).lowest, 0);
    }

    void lightOnItsFixedScale()
    {
        // 120 reaches half of the 312 height, so on a linear scale from 0 the top is 240. 300 is
        // past that and stops at 312, and -5 is held at 0 instead of going below the plot.
        const QList<ColumnSpan> c = FixedScaleColumns({120.0, 300.0, -5.0}, 3, 3, 3, 312);
        QCOMPARE(c.at(0).highest, 156);
        QCOMPARE(c.at(1).highest, 312);
        QCOMPARE(c.at(2).lowest, 0);
    }
};

QUORV_TEST_MAIN(TstReportGraph)
#include "tst_reportgraph.moc"
} // namespace QUORV_TEST_UNIT
