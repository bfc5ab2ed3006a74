// One average for the whole recording: with every sample in view the graph's statistics show the
// average the sector keeps, which the Data tab and the reports show (the logger's, truncated to
// the hundredth); a window of part of the recording shows the average of its own samples. Read
// through each family's driver from a saved file.
#include <QApplication>

#include "testenv.h"

#include "plotfixtures.h"

#include "devices/driverdispatch.h"
#include "devices/orik/orikfiles.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "devices/q7mu/q7mufiles.h"
#include "export/recordfiles.h"

namespace QUORV_TEST_UNIT {

using namespace PlotFixtures;

namespace {

const QDateTime kRead(QDate(2026, 3, 9), QTime(12, 0));
// Their exact average is 30.95 / 6 = 5.158333 °C; a logger stores 515, truncated.
const QList<double> kSamples{5.10, 5.20, 5.15, 5.17, 5.13, 5.20};
constexpr qint16 kStoredAverage = 515;

QByteArray BigEndianWords(const QList<double>& celsius)
{
    QByteArray bytes;
    for (double c : celsius) {
        const auto word = quint16(qRound(c * 100.0));
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    return bytes;
}

// The sector's figures of a recording of kSamples, as its logger stores them.
template <class Sector>
void Recorded(Sector& sector)
{
    sector.interval = 60;
    sector.firstSampleTime.Set(kStart);
    sector.endTime.Set(kStart.addSecs(60 * (kSamples.size() - 1)));
    sector.recordCount = quint16(kSamples.size());
    sector.intTemp.maxValue = 520;
    sector.intTemp.minValue = 510;
    sector.intTemp.avgValue = kStoredAverage;
}

QByteArray SavedFile(quint16 type, const AppSettings& settings)
{
    switch (type) {
    case DeviceTypeQ7Lcd: {
        Q7LcdConfig sector = NewQ7LcdConfig(settings, "Average");
        Recorded(sector);
        return BuildQ7LcdSavedFile(sector, LayoutBytes(sector) + BigEndianWords(kSamples), kRead, QString());
    }
    case DeviceTypeQ7Mu: {
        Q7MuConfig sector = NewQ7MuConfig("q7Mu", settings, "Average");
        Recorded(sector);
        QByteArray raw = LayoutBytes(sector);
        raw.append(Q7MuConfig::SampleOffset - raw.size(), char(0xFF));
        return BuildQ7MuSavedFile(sector, raw + BigEndianWords(kSamples), kRead, QString());
    }
    case DeviceTypeORik: {
        ORikConfig sector = NewORikConfig(settings, "Average");
        sector.capacity = 16000;
        Recorded(sector);
        QByteArray raw = LayoutBytes(sector);
        raw.append(ORikConfig::SampleOffset - raw.size(), char(0xFF));
        for (double c : kSamples) {
            const auto word = quint16(qRound(c * 100.0));
            raw.append(char(word & 0xFF)).append(char(word >> 8)).append(char(word & 0xFF)).append(char(word >> 8));
        }
        return BuildORikSavedFile(sector, raw, kRead, QString());
    }
    }
    return {};
}

} // namespace

class TestPlotAverage : public QObject
{
    Q_OBJECT

private slots:
    void wholeRecordingShowsTheStoredAverage_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::newRow("q7Lcd") << quint16(DeviceTypeQ7Lcd);
        QTest::newRow("q7Mu") << quint16(DeviceTypeQ7Mu);
        QTest::newRow("oRik") << quint16(DeviceTypeORik);
    }
    void wholeRecordingShowsTheStoredAverage()
    {
        QFETCH(quint16, type);
        AppSettings settings = Settings();
        const QString path = QuorvTest::HomeDir() + "/average.qrv";
        QVERIFY(QuorvTest::WriteTestFile(path, SavedFile(type, settings)));
        QList<LoggerRecord> records(1);
        QString fault;
        QVERIFY2(ReadRecordFile(type, path, false, this, settings, &records[0], &fault), qPrintable(fault));
        QCOMPARE(records[0].m_values.value(0).size(), kSamples.size());

        QCustomPlot widget;
        widget.resize(1000, 600);
        CPlot plot;
        plot.BuildGraph(&records, {0}, &widget, settings, true, false);
        const QList<double>& t = records[0].m_times[0];
        widget.xAxis->setRange(t.first() - 30, t.last() + 30);
        plot.ComputeVisibleStatistics(records[0], &widget, settings);
        QCOMPARE(records[0].m_stats[LoggerRecord::StatAvg], 5.15);

        // Samples 1 to 3: (5.20 + 5.15 + 5.17) / 3.
        widget.xAxis->setRange(t[1], t[3]);
        plot.ComputeVisibleStatistics(records[0], &widget, settings);
        QVERIFY(qAbs(records[0].m_stats[LoggerRecord::StatAvg] - 15.52 / 3) < 1e-9);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestPlotAverage)
#include "tst_plotaverage.moc"
} // namespace QUORV_TEST_UNIT
