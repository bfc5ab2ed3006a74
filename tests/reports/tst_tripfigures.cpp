// One recording of every family, read back from where a user files its figures: the trip
// report's first page (pdftotext), the Data tab, the Graph tab's statistics table for one logger
// and for several, and the TXT and CSV exports. Each figure must read the same everywhere, and
// be the right one: 240 samples of a minute last four hours whatever the family, the battery
// charge follows the family's own rule, Total Records counts samples, not words, and a second
// temperature carries no "%".
#include <QApplication>

#include "testenv.h"
#include "lcdmufixtures.h"

#include "app/mktaccumulator.h"
#include "dataview/tablesheet.h"
#include "devices/orik/corik.h"
#include "devices/q7mu/cq7mu.h"
#include "export/tableexport.h"
#include "export/textexport.h"

#include <QRegularExpression>
#include <QTableWidget>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
constexpr qsizetype kSamples = 240;
constexpr qsizetype kBeyondHigh = 26; // samples above the High level of 25 °C

// A cold room around 5 °C that warms beyond 25 °C for kBeyondHigh samples in the afternoon.
QList<double> ColdRoom()
{
    QList<double> values;
    for (qsizetype i = 0; i < kSamples; ++i) {
        const bool warm = i >= 150 && i < 150 + kBeyondHigh;
        values.append(std::round((warm ? 26.13 + 0.07 * (i % 5) : 5.0 + 1.5 * std::sin(double(i) / 25.0)) * 100) / 100);
    }
    return values;
}

// A recording of any family with its driver, the way the table and the report read it.
struct Recording
{
    std::shared_ptr<void> driver;
    LoggerRecord record;
    std::function<QByteArray()> sector;
    std::optional<double> f0;

    TableSource Source() const { return {&record, ConfigView(record.m_type, sector()), {}, f0}; }
};

template <class Driver>
Recording Made(DriverRecording<Driver> made, Driver* LoggerRecord::*slot, std::optional<double> f0 = {})
{
    std::shared_ptr<Driver> driver(std::move(made.driver));
    Recording r{driver, made.record, [d = driver.get()] { return LayoutBytes(d->Quorv); }, f0};
    r.record.*slot = driver.get();
    return r;
}

// Every level on with a delay of one sample, as the families' alarm blocks share them.
void ColdRoomLevels(AlarmChannel& channel)
{
    const qint16 levels[AlarmLevelCount] = {3000, 2500, 200, 0};
    for (int level = 0; level < AlarmLevelCount; ++level) {
        channel.alarm[level] = levels[level];
        channel.alarmDelay[level] = 1;
        channel.alarmTotal[level] = 1;
    }
    channel.alarmEnable = quint8((channel.alarmEnable & 0xF0) | 0x0F);
}

Recording Lcd(const AppSettings& settings)
{
    Q7LcdConfig sector = LcdSector(60, kSamples);
    sector.battery = 275;
    return Made(DecodedRecording(settings, sector, ColdRoom()), &LoggerRecord::m_q7Lcd);
}

Recording Smart(const AppSettings& settings)
{
    ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, quint16(kSamples));
    sector.status[0] = 0x40;
    sector.status[2] = 0x21;
    sector.battery = 325;
    ColdRoomLevels(sector.intTemp);
    QList<std::pair<quint16, quint16>> words;
    for (double c : ColdRoom())
        words.append({LoggerDouble::Word14(c), LoggerDouble::Word14(6.6)});
    return Made(ReassessedRecording<CoRik>(settings, sector, LoggerDouble::ORikDataFile(sector, words)),
                &LoggerRecord::m_oRik);
}

// The multi-use families' sample words: the temperature, and a humidity word after it.
QList<quint16> MultiUseWords(bool humidity)
{
    QList<quint16> words;
    const QList<double> celsius = ColdRoom();
    const QList<double> percent = Humidities(kSamples);
    for (qsizetype i = 0; i < kSamples; ++i) {
        words << LoggerDouble::Word14(celsius[i]);
        if (humidity)
            words << LoggerDouble::HumidityWord(percent[i]);
    }
    return words;
}

Recording LcdMu(const AppSettings& settings, bool humidity)
{
    const QList<quint16> words = MultiUseWords(humidity);
    Q7LcdMuConfig sector = LcdMuSector("LM9B000001", humidity ? kMuHumidity : kMuTemperature, kStart, 60, kSamples);
    sector.vBatt = 275;
    sector.rBatt = 3000;
    LcdMuRecording made = DecodedMu(settings, sector, words);
    const double f0 = made.driver->m_f0Total;
    return Made(std::move(made), &LoggerRecord::m_q7LcdMu, f0);
}

Recording Mu(const AppSettings& settings, bool humidity)
{
    Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector(humidity ? "q7MuH" : "q7Mu", kStart, 60, quint16(kSamples));
    sector.status[0] = 0x40;
    sector.status[2] = 0x21;
    sector.battery = 275;
    sector.batteryResistance = 3000;
    ColdRoomLevels(sector.intTemp);
    const QList<quint16> words = MultiUseWords(humidity);
    DriverRecording<Cq7Mu> made = ReassessedRecording<Cq7Mu>(settings, sector, LoggerDouble::Q7MuDataFile(sector, words));
    const double f0 = made.driver->m_f0Total;
    return Made(std::move(made), &LoggerRecord::m_q7Mu, f0);
}

using Maker = std::function<Recording(const AppSettings&)>;

// The mean kinetic temperature of the readings, worked out whole and shown to the hundredth.
QString ShownMkt(const QList<double>& celsius, const AppSettings& settings)
{
    MktAccumulator mkt(settings.mktActivationEvergy);
    for (double c : celsius)
        mkt.Add(c);
    const double hundredths = std::round(mkt.Result() * 100.0) / 100.0;
    const double shown = settings.modeCelsius ? hundredths : hundredths * 9.0 / 5.0 + 32.0;
    return QString::asprintf("%+.2f", shown) + (settings.modeCelsius ? "°C" : "°F");
}

QString Latin1File(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

class TstTripFigures : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;
    std::unique_ptr<CMainApp> m_app;

private slots:
    void initTestCase() { m_app = ReportApp(); }
    void cleanupTestCase() { m_app.reset(); }

    void figuresReadAlike_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("battery");
        QTest::addColumn<bool>("humidity");
        // Charge at 2.75 V: the q7Lcd's display steps give 50 %; the multi-use families mix 2.75 V
        // with 30.00 ohms; the oRik's 3.25 V shows as 3.00 V.
        QTest::newRow("q7Lcd") << Maker(Lcd) << true << "2.75V -  50%" << false;
        QTest::newRow("q7Lcd, °F") << Maker(Lcd) << false << "2.75V -  50%" << false;
        QTest::newRow("oRik") << Maker(Smart) << true << "3.00V - 100%" << false;
        QTest::newRow("q7LcdMu") << Maker([](const AppSettings& s) { return LcdMu(s, false); }) << true
                                 << "2.75V -  56%" << false;
        QTest::newRow("q7LcdMu, humidity") << Maker([](const AppSettings& s) { return LcdMu(s, true); }) << true
                                           << "2.75V -  56%" << true;
        QTest::newRow("q7Mu") << Maker([](const AppSettings& s) { return Mu(s, false); }) << true << "2.75V -  56%"
                              << false;
        QTest::newRow("q7Mu, humidity, °F") << Maker([](const AppSettings& s) { return Mu(s, true); }) << false
                                            << "2.75V -  56%" << true;
    }
    void figuresReadAlike()
    {
        QFETCH(Maker, make);
        QFETCH(bool, celsius);
        QFETCH(QString, battery);
        QFETCH(bool, humidity);
        m_app->m_settings = ReportSettings(3, celsius);
        m_app->m_settings.showStatisticsTable = true;
        const AppSettings& settings = m_app->m_settings;
        Recording r = make(settings);
        const TableSource source = r.Source();
        const WrittenReport w = WriteTripReport(*m_app, m_table, source, r.record, m_dir.filePath("trip.pdf"),
                                                "figures-");
        QVERIFY(w.saved);
        const QString page = PageText(w.path, 1);
        const TableSheet& sheet = m_app->m_table->m_sheet;
        const auto table = [&](const char* label) { return TableValue(sheet, QString::fromUtf8(label)).simplified(); };

        // The right figures in the Data tab.
        QCOMPARE(table("Battery:"), battery.simplified());
        QCOMPARE(table("Total Records:"), QString::number(kSamples));
        QCOMPARE(table("Trip Duration:"), QStringLiteral("04:00:00"));
        QCOMPARE(table("Time within Specifications:"), CTable::FormatDuration(kSamples - kBeyondHigh, 60));
        QCOMPARE(table("Mean Kinetic Temperature:"), ShownMkt(ColdRoom(), settings));
        QCOMPARE(table("Stopped Time:"), kStart.addSecs(60 * (kSamples - 1)).toString("dd/MM/yy hh:mm:ss"));

        // The same in the report.
        const std::pair<const char*, const char*> same[] = {
            {"Battery:", "Battery:"},
            {"Total Records:", "Total Records:"},
            {"Trip Duration:", "Trip Duration:"},
            {"Time within Spec:", "Time within Specifications:"},
            {"Maximum Temperature:", "Maximum Temperature:"},
            {"Minimum Temperature:", "Minimum Temperature:"},
            {"Average Temperature:", "Average Temperature:"},
            {"Mean Kinetic Temp:", "Mean Kinetic Temperature:"},
            {"Started Time:", "Started Time:"},
            {"Stopped Time:", "Stopped Time:"},
        };
        for (const auto& [reportLabel, tableLabel] : same) {
            const QString expected = QString::fromUtf8(reportLabel) + ' ' + table(tableLabel);
            QVERIFY2(page.contains(expected), qPrintable(expected + " in " + page));
        }

        // The TXT and CSV exports of the Data tab: the summary's label rows, a line a sample, and
        // "%" after a humidity alone.
        for (const char* name : {"figures.txt", "figures.csv"}) {
            const QString path = m_dir.filePath(QString::fromLatin1(name));
            QString error;
            QVERIFY2(ExportTableText(path, {0}, *m_app->m_table, m_app->m_table->m_sectionRows, 1, 0, &error),
                     qPrintable(error));
            const QStringList lines = Latin1File(path).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            const bool csv = path.endsWith(".csv");
            for (const char* label : {"Maximum Temperature:", "Minimum Temperature:"}) {
                const QString value = table(label);
                const QString expected = QString::fromLatin1(label) + (csv ? ";" + CsvField(value, ';', true) : '\t' + value);
                QVERIFY2(lines.contains(expected), qPrintable(expected));
            }
            const QStringList samples = lines.filter(QRegularExpression(QStringLiteral("^\\d+[\\t;]")));
            QCOMPARE(samples.size(), kSamples);
            const bool secondColumn = humidity || source.Type() == DeviceTypeORik;
            const bool percent = samples.first().endsWith('%');
            QCOMPARE(percent, humidity && !csv);
            QCOMPARE(samples.first().count(QRegularExpression(QStringLiteral("\\d\\.\\d\\d"))), secondColumn ? 2 : 1);
        }

        // The Graph tab's statistics table, for the logger alone and beside another.
        for (const QList<TableSource>& selection : {QList<TableSource>{source}, QList<TableSource>{source, source}}) {
            QTableWidget statistics;
            m_app->m_table->FillStatTable(&statistics, selection);
            const QString unit = celsius ? "°C" : "°F";
            const char* const columns[] = {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:",
                                           "Mean Kinetic Temperature:"};
            for (int column = 1; column <= 4; ++column) {
                QVERIFY(statistics.item(0, column));
                // Figures worked out from the record's series (one logger, or a q7LcdMu whose
                // sector keeps no whole-recording MKT) go without their plus sign.
                QString expected = table(columns[column - 1]).remove(unit);
                const bool series = selection.size() == 1 || source.Type() == DeviceTypeQ7LcdMu;
                if (series && expected.startsWith('+'))
                    expected.remove(0, 1);
                QCOMPARE(statistics.item(0, column)->text(), expected);
            }
        }
    }
};

QUORV_TEST_WIDGETS_MAIN(TstTripFigures)
#include "tst_tripfigures.moc"
} // namespace QUORV_TEST_UNIT
