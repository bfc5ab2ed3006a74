// A recording's maximum and minimum in every family and channel, where the readings lie against
// the channel's measuring range: all above it, all below it, all on one of its bounds, and inside
// it. The figures are values of the readings and their indexes point at the first sample holding
// them; the sector's figures, as a reassessment writes them for the documents, agree. Read from
// the logger's drive and from its saved copy.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/driverdispatch.h"

#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 5, 4), QTime(8, 0));
constexpr quint32 kInterval = 600;

// The models of the table, each with the words its samples take.
enum class Model { Q7Lcd, Q7LcdMu, Q7LcdMuRaw, Q7LcdMuH, Q7LcdMuHRaw, Q7Mu, Q7MuH, Q7HT, ORik };

// value as the model's word: hundredths in the model's form, or the value itself as raw data.
quint16 FirstWord(Model model, double value)
{
    switch (model) {
    case Model::Q7LcdMuRaw:
    case Model::Q7LcdMuHRaw:
        return quint16(value);
    case Model::Q7HT:
        return LoggerDouble::Word15(value);
    default:
        return LoggerDouble::Word14(value);
    }
}

quint16 SecondWord(Model model, double value)
{
    switch (model) {
    case Model::Q7LcdMuHRaw:
        return quint16(value);
    case Model::Q7HT:
        return LoggerDouble::Word15(value);
    case Model::ORik:
        return LoggerDouble::Word14(value);
    default:
        return LoggerDouble::HumidityWord(value);
    }
}

// The measuring ranges the rows are written against: temperature -40 to 70 °C (a q7LcdMu's 14-bit
// words reach 79.99 °C), humidity 0 to 100 %, set here so that the rows read alone.
constexpr qint16 kLow = -40;
constexpr qint16 kHigh = 70;
void SetRange(AlarmChannel& channel, qint16 low, qint16 high)
{
    channel.rangeLow = low;
    channel.rangeHigh = high;
}

// The logger's data file of the model's recording: first and, for a two-channel model, second
// the values of each sample. label: the volume label of its drive.
std::pair<QString, QByteArray> DataFile(Model model, const QList<double>& first, const QList<double>& second)
{
    const quint16 count = quint16(first.size());
    QList<quint16> words;
    for (qsizetype i = 0; i < first.size(); ++i) {
        words << FirstWord(model, first[i]);
        if (!second.isEmpty())
            words << SecondWord(model, second[i]);
    }
    switch (model) {
    case Model::Q7Lcd: {
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, kInterval, count);
        SetRange(sector.intTemp, kLow, kHigh);
        return {"q7Lcd", LoggerDouble::DataFile(sector, words)};
    }
    case Model::Q7LcdMu:
    case Model::Q7LcdMuRaw:
    case Model::Q7LcdMuH:
    case Model::Q7LcdMuHRaw: {
        const bool humidity = !second.isEmpty();
        Q7LcdMuConfig sector = humidity ? LoggerDouble::RecordingSectorMu("q7LcdMuH", 1 << Q7LcdMuBit::HumidityChannel,
                                                                          kStart, kInterval, count)
                                        : LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, kInterval, count);
        SetRange(sector.intTemp, kLow, kHigh);
        SetRange(sector.intHum, 0, 100);
        SetBit(sector.intTemp.alarmStatus, Q7LcdMuBit::RawData, model == Model::Q7LcdMuRaw || model == Model::Q7LcdMuHRaw);
        return {"q7LcdMu", LoggerDouble::DataFileMu(sector, words)};
    }
    case Model::Q7Mu:
    case Model::Q7MuH: {
        Q7MuConfig sector =
            LoggerDouble::Q7MuRecordingSector(model == Model::Q7MuH ? "q7MuH" : "q7Mu", kStart, kInterval, count);
        SetRange(sector.intTemp, kLow, kHigh);
        SetRange(sector.intHum, 0, 100);
        return {"q7Mu", LoggerDouble::Q7MuDataFile(sector, words)};
    }
    case Model::Q7HT: // its probe from -40 to 125 °C, the ambient one from -40 to 80 °C
        return {"q7Mu", LoggerDouble::Q7MuDataFile(LoggerDouble::Q7MuHtRecordingSector(kStart, kInterval, count), words)};
    case Model::ORik: {
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, kInterval, count);
        SetRange(sector.intTemp, kLow, kHigh);
        SetRange(sector.extTemp, kLow, kHigh);
        QList<std::pair<quint16, quint16>> records;
        for (qsizetype i = 0; i < words.size(); i += 2)
            records.append({words[i], words[i + 1]});
        return {"oRik", LoggerDouble::ORikDataFile(sector, records)};
    }
    }
    return {};
}

quint16 TypeOf(Model model)
{
    switch (model) {
    case Model::Q7Lcd:
        return DeviceTypeQ7Lcd;
    case Model::Q7Mu:
    case Model::Q7MuH:
    case Model::Q7HT:
        return DeviceTypeQ7Mu;
    case Model::ORik:
        return DeviceTypeORik;
    default:
        return DeviceTypeQ7LcdMu;
    }
}

// What a row expects of the channel: its extremes (°C, %, or raw words) and their first samples.
struct Expected
{
    int series; // 0 the first channel, 1 the second
    double max;
    double min;
    int maxIndex;
    int minIndex;
};

// The figures of the record and of the sector a reassessment writes for the documents.
template <class Driver>
void Check(const Driver& driver, const LoggerRecord& record, const Expected& e, const char* read)
{
    const int block = e.series == 0 ? LoggerRecord::ChannelA : LoggerRecord::ChannelC;
    const QList<double> values = record.m_values.value(e.series);
    const auto& indexes = record.m_statIndex[size_t(block)];
    QVERIFY2(indexes[0] == e.maxIndex && indexes[1] == e.minIndex,
             qPrintable(QString("%1: indexes %2, %3").arg(read).arg(indexes[0]).arg(indexes[1])));
    QCOMPARE(values.value(e.maxIndex), e.max);
    QCOMPARE(values.value(e.minIndex), e.min);
    QCOMPARE(record.m_stats[size_t(4 * block + LoggerRecord::StatMax)], e.max);
    QCOMPARE(record.m_stats[size_t(4 * block + LoggerRecord::StatMin)], e.min);

    auto sector = driver.Quorv;
    driver.Reassess(sector, record);
    if (size_t(e.series) < Driver::ReassessedChannels.size()) {
        const AlarmChannel& channel = sector.*Driver::ReassessedChannels[size_t(e.series)];
        QVERIFY2(int(channel.maxValue) == RoundToInt16(e.max * 100.0) && int(channel.minValue) == RoundToInt16(e.min * 100.0),
                 qPrintable(QString("%1: sector %2, %3").arg(read).arg(int(channel.maxValue)).arg(int(channel.minValue))));
    }
}

} // namespace

class TstExtremes : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }

    void extremesAreReadings_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<double>>("first");
        QTest::addColumn<QList<double>>("second"); // empty for a one-channel model
        QTest::addColumn<int>("series");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("min");
        QTest::addColumn<int>("maxIndex");
        QTest::addColumn<int>("minIndex");

        // One shape for every channel: the maximum first reached at sample 1, the minimum at 2.
        const auto spread = [](double base, double up, double down) {
            return QList<double>{base, base + up, base - down, base + up, base - down};
        };
        const QList<double> inside = spread(5.0, 1.5, 2.0);
        const QList<double> above = spread(kHigh + 1.0, 0.5, 0.75);
        const QList<double> below = spread(kLow - 1.0, 0.5, 4.0);
        const QList<double> onLow(5, kLow);
        const QList<double> onHigh(5, kHigh);
        const QList<double> none;
        const struct
        {
            const char* name;
            Model model;
        } temperatureModels[] = {{"q7Lcd", Model::Q7Lcd}, {"q7LcdMu", Model::Q7LcdMu}, {"q7Mu", Model::Q7Mu}};
        for (const auto& m : temperatureModels) {
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", m.name, what) << int(m.model);
            };
            row("inside the range") << inside << none << 0 << 6.5 << 3.0 << 1 << 2;
            row("above the range") << above << none << 0 << kHigh + 1.5 << kHigh + 0.25 << 1 << 2;
            row("below the range") << below << none << 0 << kLow - 0.5 << kLow - 5.0 << 1 << 2;
            row("on its low end") << onLow << none << 0 << double(kLow) << double(kLow) << 0 << 0;
            row("on its high end") << onHigh << none << 0 << double(kHigh) << double(kHigh) << 0 << 0;
        }
        // Raw data: words far above any temperature.
        const QList<double> raw = spread(21100.0, 100.0, 100.0);
        QTest::addRow("q7LcdMu raw data") << int(Model::Q7LcdMuRaw) << raw << none << 0 << 21200.0 << 21000.0 << 1 << 2;

        // Second channels: humidity, raw or not, an HT model's ambient probe, an oRik's probes.
        const QList<double> humidity = spread(50.0, 10.0, 20.0);
        const struct
        {
            const char* name;
            Model model;
        } humidityModels[] = {{"q7LcdMuH", Model::Q7LcdMuH}, {"q7MuH", Model::Q7MuH}};
        for (const auto& m : humidityModels) {
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", m.name, what) << int(m.model);
            };
            row("humidity inside the range") << inside << humidity << 1 << 60.0 << 30.0 << 1 << 2;
            row("humidity on its low end") << inside << QList<double>(5, 0.0) << 1 << 0.0 << 0.0 << 0 << 0;
            row("humidity on its high end") << inside << QList<double>(5, 100.0) << 1 << 100.0 << 100.0 << 0 << 0;
            row("temperature above the range") << above << humidity << 0 << kHigh + 1.5 << kHigh + 0.25 << 1 << 2;
            row("temperature below the range") << below << humidity << 0 << kLow - 0.5 << kLow - 5.0 << 1 << 2;
        }
        QTest::addRow("q7LcdMuH raw data, humidity") << int(Model::Q7LcdMuHRaw) << raw << raw << 1 << 21200.0 << 21000.0
                                                     << 1 << 2;
        QTest::addRow("q7LcdMuH raw data, temperature") << int(Model::Q7LcdMuHRaw) << raw << raw << 0 << 21200.0
                                                        << 21000.0 << 1 << 2;
        QTest::addRow("q7HT, ambient below 0 °C") << int(Model::Q7HT) << inside << spread(-20.0, 1.0, 2.0) << 1 << -19.0
                                                  << -22.0 << 1 << 2;
        QTest::addRow("q7HT, ambient below its range") << int(Model::Q7HT) << inside << below << 1 << kLow - 0.5 << kLow - 5.0 << 1
                                                       << 2;
        // An HT probe reads beyond the figures its logger starts from (-100 and 100 °C).
        QTest::addRow("q7HT, probe below -100 °C") << int(Model::Q7HT) << spread(-110.0, 2.5, 10.0) << inside << 0
                                                   << -107.5 << -120.0 << 1 << 2;
        QTest::addRow("q7HT, probe above 100 °C") << int(Model::Q7HT) << spread(110.0, 5.0, 4.0) << inside << 0 << 115.0
                                                  << 106.0 << 1 << 2;

        const struct
        {
            const char* name;
            int series;
        } probes[] = {{"internal", 0}, {"external", 1}};
        for (const auto& p : probes) {
            const auto row = [&](const char* what, const QList<double>& values) -> QTestData& {
                return QTest::addRow("oRik %s probe, %s", p.name, what)
                    << int(Model::ORik) << (p.series == 0 ? values : inside) << (p.series == 1 ? values : inside)
                    << p.series;
            };
            row("inside the range", inside) << 6.5 << 3.0 << 1 << 2;
            row("above the range", above) << kHigh + 1.5 << kHigh + 0.25 << 1 << 2;
            row("below the range", below) << kLow - 0.5 << kLow - 5.0 << 1 << 2;
            row("on its low end", onLow) << double(kLow) << double(kLow) << 0 << 0;
            row("on its high end", onHigh) << double(kHigh) << double(kHigh) << 0 << 0;
        }
    }

    void extremesAreReadings()
    {
        QFETCH(int, model);
        QFETCH(QList<double>, first);
        QFETCH(QList<double>, second);
        QFETCH(int, series);
        QFETCH(double, max);
        QFETCH(double, min);
        QFETCH(int, maxIndex);
        QFETCH(int, minIndex);
        const Expected expected{series, max, min, maxIndex, minIndex};
        const auto [label, file] = DataFile(Model(model), first, second);
        LoggerDouble logger(label);
        logger.WriteDataFile(file);
        QTemporaryDir dir;
        const QString savedPath = dir.filePath("saved.qrv");

        const bool known = DispatchType(TypeOf(Model(model)), [&](auto tag) {
            using Driver = typename decltype(tag)::Type;
            Driver drive(nullptr, m_settings);
            LoggerRecord read;
            QVERIFY(drive.FindDrive());
            QVERIFY(ReadDriveIntoRecord(drive, read));
            Check(drive, read, expected, "drive");
            if (QTest::currentTestFailed())
                return;
            QVERIFY(drive.SaveLoggerFile(savedPath));

            Driver copy(nullptr, m_settings);
            LoggerRecord opened;
            QVERIFY(copy.ReadSavedFile(savedPath, false));
            copy.FillRecord(opened);
            copy.DecodeData(opened, false);
            TakeDamage(copy, opened);
            Check(copy, opened, expected, "saved copy");
        });
        QVERIFY(known);
    }
};

QUORV_TEST_MAIN(TstExtremes)
#include "tst_extremes.moc"
} // namespace QUORV_TEST_UNIT
