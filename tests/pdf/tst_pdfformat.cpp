// The value formatters: exact texts for a table of inputs.
#include "testenv.h"

#include "app/appsettings.h"
#include "app/devicetime.h"
#include "app/loggerrecord.h"
#include "pdf/cpdf.h"

#include <cmath>

namespace QUORV_TEST_UNIT {

// Runs the CPdf formatters and the sample lookup by time on tables of inputs and compares exact
// results, without opening a document. Qt Test calls each _data() function first, then the
// function of the same name once per row. A new CPdf is built for each row from the shared
// settings, so a function that depends on the temperature unit sets modeCelsius itself and does
// not rely on what an earlier row left there.
class TstPdfFormat : public QObject
{
    Q_OBJECT

    AppSettings m_settings;
    QList<TextTableEntry> m_table;

    // Builds a row's total seconds: Days(5, 3, 20) is (5 * 24 + 3) * 60 + 20 = 7400 minutes, or
    // 444000 seconds. The sum is a 32-bit int, which holds about 24855 days.
    static qint32 Days(int days, int hours = 0, int minutes = 0, int seconds = 0)
    {
        return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    }

private slots:
    void formatDuration_data()
    {
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0 sec";
        QTest::newRow("seconds only") << 59 << "59 sec";
        // From 60 seconds on the text changes from a count with "sec" to a clock with hours, even
        // when the hours are 00.
        QTest::newRow("one minute") << 60 << "00:01:00";
        QTest::newRow("hours") << Days(0, 2, 0, 5) << "02:00:05";
        // 90000 is 86400 + 3600. The day part appears from one full day on, has at least two
        // digits and grows beyond 99 instead of being cut.
        QTest::newRow("a day and an hour") << 90000 << "01d 01:00:00";
        QTest::newRow("days") << Days(5, 3, 20) << "05d 03:20:00";
        QTest::newRow("100 days") << Days(100) << "100d 00:00:00";
        QTest::newRow("1000 days keep every digit") << Days(1000, 0, 0, 1) << "1000d 00:00:01";
    }

    void formatDuration()
    {
        QFETCH(qint32, seconds);
        QFETCH(QString, text);
        QCOMPARE(CPdf(nullptr, m_settings, m_table).FormatDuration(SecondsToDuration(seconds)), text);
    }

    void formatElapsed_data()
    {
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<QString>("text");
        // Below one day four blanks stand in for "00d ", so texts up to 99 days are 12 characters
        // wide; 100 days need 13. Unlike FormatDuration, zero keeps the clock form.
        QTest::newRow("zero") << 0 << "    00:00:00";
        QTest::newRow("hour minute second") << 3661 << "    01:01:01";
        QTest::newRow("days") << Days(7, 12) << "07d 12:00:00";
        QTest::newRow("99 days") << Days(99, 23, 59, 59) << "99d 23:59:59";
        QTest::newRow("100 days") << Days(100, 1) << "100d 01:00:00";
        QTest::newRow("1234 days") << Days(1234) << "1234d 00:00:00";
    }

    void formatElapsed()
    {
        QFETCH(qint32, seconds);
        QFETCH(QString, text);
        QCOMPARE(CPdf(nullptr, m_settings, m_table).FormatElapsed(SecondsToDuration(seconds)), text);
    }

    void formatTemperatures_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("four");
        QTest::newRow("C positive") << true << 2150 << "+21.50" << "+21.5000";
        // 21.50 * 1.8 + 32 = 70.70.
        QTest::newRow("F positive") << false << 2150 << "+70.70" << "+70.7000";
        // The whole part is 0 here, so the minus sign cannot be taken from it.
        QTest::newRow("C below zero") << true << -25 << "-0.25" << "-0.2500";
        // The sign follows the converted value: -0.25 * 1.8 + 32 = 31.55, so it becomes a plus.
        QTest::newRow("F of a small negative") << false << -25 << "+31.55" << "+31.5500";
        QTest::newRow("C zero") << true << 0 << "+0.00" << "+0.0000";
        QTest::newRow("F -40 is -40") << false << -4000 << "-40.00" << "-40.0000";
        QTest::newRow("F boiling") << false << 10000 << "+212.00" << "+212.0000";
        QTest::newRow("C lowest 16-bit") << true << -32768 << "-327.68" << "-327.6800";
        // FormatTemperature2 reads the low 16 bits as signed, so 65535 is -1 hundredth.
        // FormatTemperature4 takes a double and keeps 655.35.
        QTest::newRow("C only low 16 bits count") << true << 65535 << "-0.01" << "+655.3500";
    }

    void formatTemperatures()
    {
        QFETCH(bool, celsius);
        QFETCH(int, hundredths);
        QFETCH(QString, two);
        QFETCH(QString, four);
        // The object is built with the opposite unit, so one that remembered it would fail: 2150
        // in Celsius would come out as +70.70.
        m_settings.modeCelsius = !celsius;
        CPdf pdf(nullptr, m_settings, m_table);
        // The unit is read at each call, not when the object was made.
        m_settings.modeCelsius = celsius;
        QCOMPARE(pdf.FormatTemperature2(hundredths), two);
        // This one takes degrees, not hundredths, hence the division by 100.0; an integer division
        // would lose the decimals.
        QCOMPARE(pdf.FormatTemperature4(hundredths / 100.0), four);
    }

    void formatValue2_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("humidity") << 4550 << "+45.50";
        QTest::newRow("zero") << 0 << "+0.00";
        QTest::newRow("negative") << -5 << "-0.05";
        QTest::newRow("lowest") << -32768 << "-327.68";
        QTest::newRow("highest") << 32767 << "+327.67";
        QTest::newRow("low 16 bits") << 65535 << "-0.01";
    }

    void formatValue2()
    {
        QFETCH(int, hundredths);
        QFETCH(QString, text);
        // In Fahrenheit mode a wrong conversion would show: 45.50 would become 113.90.
        m_settings.modeCelsius = false; // never converted
        QCOMPARE(CPdf(nullptr, m_settings, m_table).FormatValue2(hundredths), text);
    }

    void formatCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Counts are right-aligned to five characters, enough for 65535.
        QTest::newRow("small") << 42 << "   42";
        QTest::newRow("zero") << 0 << "    0";
        QTest::newRow("highest") << 65535 << "65535";
        QTest::newRow("low 16 bits") << 65536 + 7 << "    7";
        // The low 16 bits are unsigned here, so -1 gives 65535, where FormatValue2 reads the same
        // bits as -0.01.
        QTest::newRow("negative wraps") << -1 << "65535";
    }

    void formatCount()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(CPdf(nullptr, m_settings, m_table).FormatCount(count), text);
    }

    void valueAtTime_data()
    {
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("second"); // ValueAtTime2
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<double>("value"); // NaN for none

        const double none = std::nan("");
        // The u suffix and the qint64() casts are needed: Qt Test requires each value to have
        // exactly its column's type.
        QTest::newRow("first sample") << 60u << 10 << 1 << false << qint64(0) << 0.0;
        // The nearest sample wins: 89 / 60 = 1.48 gives index 1, 90 / 60 = 1.5 gives index 2.
        QTest::newRow("just below half") << 60u << 10 << 1 << false << qint64(89) << 1.0;
        QTest::newRow("half rounds up") << 60u << 10 << 1 << false << qint64(90) << 2.0;
        QTest::newRow("first half") << 60u << 10 << 1 << false << qint64(30) << 1.0;
        QTest::newRow("last sample") << 60u << 10 << 1 << false << qint64(540) << 9.0;
        // Rounding alone would still give index 9, so the time must be checked against the last
        // sample at 9 * 60 = 540 seconds. The same holds for -1 before the start.
        QTest::newRow("after the last") << 60u << 10 << 1 << false << qint64(541) << none;
        QTest::newRow("before the first") << 60u << 10 << 1 << false << qint64(-1) << none;
        QTest::newRow("second channel") << 60u << 10 << 2 << true << qint64(120) << 102.0;
        QTest::newRow("no second channel") << 60u << 10 << 1 << true << qint64(0) << none;
        QTest::newRow("no samples") << 60u << 0 << 1 << false << qint64(0) << none;
        // With interval 0 only the start time has a value, and the lookup must not divide by the
        // interval.
        QTest::newRow("interval 0 at the start") << 0u << 3 << 1 << false << qint64(0) << 0.0;
        QTest::newRow("interval 0 later") << 0u << 3 << 1 << false << qint64(1) << none;
    }

    void valueAtTime()
    {
        QFETCH(quint32, interval);
        QFETCH(int, count);
        QFETCH(int, channels);
        QFETCH(bool, second);
        QFETCH(qint64, offset);
        QFETCH(double, value);
        LoggerRecord record;
        record.m_start = QDateTime(QDate(2024, 2, 1), QTime(10, 0));
        record.m_interval = interval;
        record.m_values.resize(channels);
        for (int c = 0; c < channels; ++c) {
            // The value names its channel and index: 102 is index 2 of the second channel. With
            // count 0 the channel exists but is empty, unlike the row where the second channel is
            // absent.
            for (int i = 0; i < count; ++i)
                record.m_values[c].append(100 * c + i);
        }
        CPdf pdf(nullptr, m_settings, m_table);
        const QDateTime at = record.m_start.addSecs(offset);
        const double got = second ? pdf.ValueAtTime2(record, at) : pdf.ValueAtTime(record, at);
        // NaN is unequal to itself under ==, so "no value" is tested with isnan().
        if (std::isnan(value))
            QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
        else
            QCOMPARE(got, value);
    }
};

QUORV_TEST_MAIN(TstPdfFormat)
#include "tst_pdfformat.moc"
} // namespace QUORV_TEST_UNIT
