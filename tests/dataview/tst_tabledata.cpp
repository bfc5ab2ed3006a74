// The Data section: sample texts by family and channel (formats, raw words, invalid readings,
// bookmarks, padding), alarm colours, the merges on sample times and on first samples with
// offset clocks, elapsed times, the rows as the exports read them and the cases without rows.
#include <QApplication>

#include "testenv.h"

#include "tablefixtures.h"

#include "app/language.h"
#include "dataview/ctable.h"

#include <QScopeGuard>
#include <QTranslator>

#include <limits>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2024, 3, 1), QTime(10, 0));
constexpr quint16 DataOnly = 1 << 3;
constexpr quint16 OnFirstRecord = 1 << 4;
constexpr quint16 TextColour = 1 << 6;
constexpr quint16 Background = 1 << 7;

Fixture Lcd(const QString& serial, const QList<double>& values, const QDateTime& start = kStart, quint32 interval = 60)
{
    Fixture f(DeviceTypeQ7Lcd, "q7Lcd", serial);
    f.Samples(values, start, interval);
    return f;
}

// Alarm levels of a record's channel block: thresholds in °C (or % and lux), enable bits.
void Alarms(Fixture& f, int block, quint8 enabled, double eh, double h, double l, double el)
{
    ChannelAlarms& alarms = f.record.m_alarms[size_t(block)];
    alarms.thresholds = {eh, h, l, el};
    alarms.flags = enabled;
}

// A language whose words for the header are given.
class WordsTranslator : public QTranslator
{
public:
    explicit WordsTranslator(const QHash<QString, QString>& words)
        : m_words(words)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String("CTable") ? m_words.value(QString::fromUtf8(source)) : QString();
    }

private:
    QHash<QString, QString> m_words;
};

} // namespace

class TestTableData : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    CTable* m_table = nullptr;

    void Fill(const QList<const Fixture*>& fixtures, quint16 options = Background)
    {
        FillFor(*m_app, fixtures, quint16(DataOnly | options));
    }
    const TableSheet& Sheet() const { return m_table->m_sheet; }
    // Table row of data line r (the title takes row 0).
    QStringList Line(int r) const { return SheetRow(Sheet(), r + 1); }

private slots:
    void init()
    {
        m_app = TableApp();
        m_table = m_app->m_table;
    }
    void cleanup() { m_app.reset(); }

    void oneLogger()
    {
        const Fixture f = Lcd("A", {21.5, 22.25, -3.0});
        Fill({&f});
        QCOMPARE(Sheet().Text(0, 0), QString("Data"));
        QVERIFY(HasSpan(Sheet(), 0, 0, 4));
        QCOMPARE(Sheet().RowCount(), 4);
        QCOMPARE(Line(0), QStringList({"1", "000 00:00:00", "01/03/2024 10:00:00", "21.50"}));
        QCOMPARE(Line(1), QStringList({"2", "000 00:01:00", "01/03/2024 10:01:00", "22.25"}));
        QCOMPARE(Line(2), QStringList({"3", "000 00:02:00", "01/03/2024 10:02:00", "-3.00"}));
        QCOMPARE(Sheet().StyleAt(1, 3).alignment, Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(Sheet().StyleAt(1, 0).font, TableSheet::Font::Table);
        QCOMPARE(Sheet().WidgetFont(), TableSheet::Font::Table);
        QCOMPARE(Sheet().HeaderLabels(), QStringList({"#", "Elapsed", "Time", "Internal T.°C"}));
    }

    // The window shows the header and the labels in the language; the text exports, written in
    // Latin-1, take them as they are, or in English where Latin-1 would change a word.
    void exportLabelsInLatin1Letters_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("words"); // Elapsed, Time, Internal T., Device Name:
        QTest::addColumn<QStringList>("exported");
        QTest::newRow("German") << 2 << QStringList{"Verstrichen", "Zeit", "Innentemp.", "Gerätename:"}
                                << QStringList{"Verstrichen", "Zeit", "Innentemp.", "Gerätename:"};
        QTest::newRow("Polish") << 7 << QStringList{"Upłynęło", "Czas", "T wewn.", "Nazwa urządzenia:"}
                                << QStringList{"Elapsed", "Time", "Internal T.", "Device Name:"};
        QTest::newRow("Chinese") << 0 << QStringList{"经过时间", "时间", "内部温度", "设备名称:"}
                                 << QStringList{"Elapsed", "Time", "Internal T.", "Device Name:"};
    }
    void exportLabelsInLatin1Letters()
    {
        QFETCH(int, language);
        QFETCH(QStringList, words);
        QFETCH(QStringList, exported);
        SetExportLanguage(language);
        auto english = qScopeGuard([] { SetExportLanguage(3); });
        WordsTranslator translator({{"Elapsed", words[0]}, {"Time", words[1]}, {"Internal T.", words[2]},
                                    {"Device Name:", words[3]}});
        QCoreApplication::installTranslator(&translator);
        const Fixture f = Lcd("A", {21.5});
        Fill({&f});
        const SectionRow row = SectionRow::Labelled("Device Name:");
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(Sheet().HeaderLabels(), QStringList({"#", words[0], words[1], words[2] + "°C"}));
        QCOMPARE(m_table->m_exportLabels, QStringList({"#", exported[0], exported[1], exported[2] + "°C"}));
        QCOMPARE(row.label, words[3]);
        QCOMPARE(row.exportLabel, exported[3]);
    }

    // A on 10:00 and 10:10, B on 10:05 and 10:10: one line per time, "  -  " where a logger
    // has no sample.
    void mergedOnTime()
    {
        const Fixture a = Lcd("A", {1.0, 2.0}, kStart, 600);
        const Fixture b = Lcd("B", {3.0, 4.0}, kStart.addSecs(300), 300);
        Fill({&a, &b});
        QCOMPARE(m_table->m_dataRows.size(), 3);
        QCOMPARE(Line(0), QStringList({"1", "000 00:00:00", "01/03/2024 10:00:00", " 1.00", "  -  "}));
        QCOMPARE(Line(1), QStringList({"2", "000 00:05:00", "01/03/2024 10:05:00", "  -  ", " 3.00"}));
        QCOMPARE(Line(2), QStringList({"3", "000 00:10:00", "01/03/2024 10:10:00", " 2.00", " 4.00"}));
        QCOMPARE(Sheet().HeaderLabels(), QStringList({"#", "Elapsed", "Time", "A", "B"}));
        QVERIFY(HasSpan(Sheet(), 0, 0, 5));
    }

    // Line k shows every logger's k-th sample; no common time; elapsed by the last logger's
    // interval.
    void mergedOnFirstRecord()
    {
        const Fixture a = Lcd("A", {1.0, 2.0}, kStart, 600);
        const Fixture b = Lcd("B", {3.0, 4.0, 5.0}, kStart.addSecs(300), 300);
        Fill({&a, &b}, Background | OnFirstRecord);
        QCOMPARE(m_table->m_dataRows.size(), 3);
        QCOMPARE(Line(0), QStringList({"1", "000 00:00:00", "", " 1.00", " 3.00"}));
        QCOMPARE(Line(1), QStringList({"2", "000 00:05:00", "", " 2.00", " 4.00"}));
        QCOMPARE(Line(2), QStringList({"3", "000 00:10:00", "", "  -  ", " 5.00"}));
        // One logger keeps its times.
        Fill({&a}, Background | OnFirstRecord);
        QCOMPARE(Line(1), QStringList({"2", "000 00:10:00", "01/03/2024 10:10:00", " 2.00"}));
    }

    // Three loggers whose clocks are offset by seconds: every distinct time a line, in time
    // order, each logger at its own samples.
    void threeOffsetClocks()
    {
        const Fixture a = Lcd("A", {1, 2, 3}, kStart, 60);
        const Fixture b = Lcd("B", {4, 5, 6}, kStart.addSecs(20), 60);
        const Fixture c = Lcd("C", {7, 8}, kStart.addSecs(40), 60);
        Fill({&a, &b, &c});
        QCOMPARE(Sheet().HeaderLabels(), QStringList({"#", "Elapsed", "Time", "A", "B", "C"}));
        QCOMPARE(m_table->m_dataRows.size(), 8);
        const QStringList times = {"10:00:00", "10:00:20", "10:00:40", "10:01:00", "10:01:20", "10:01:40", "10:02:00",
                                   "10:02:20"};
        const QList<QStringList> values = {{" 1.00", "  -  ", "  -  "}, {"  -  ", " 4.00", "  -  "},
                                           {"  -  ", "  -  ", " 7.00"}, {" 2.00", "  -  ", "  -  "},
                                           {"  -  ", " 5.00", "  -  "}, {"  -  ", "  -  ", " 8.00"},
                                           {" 3.00", "  -  ", "  -  "}, {"  -  ", " 6.00", "  -  "}};
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(Line(r)[2], "01/03/2024 " + times[r]);
            QCOMPARE(Line(r).mid(3), values[r]);
        }
        QCOMPARE(Line(7)[1], QString("000 00:02:20"));
    }

    // Equal times meet in one line; a clock far in the future and one at zero interval still
    // end the merge.
    void mergeAlwaysEnds()
    {
        const Fixture a = Lcd("A", {1, 2}, kStart, 60);
        const Fixture b = Lcd("B", {3, 4}, kStart, 60);
        Fill({&a, &b});
        QCOMPARE(m_table->m_dataRows.size(), 2);
        QCOMPARE(Line(1).mid(3), QStringList({" 2.00", " 4.00"}));

        const Fixture future = Lcd("F", {5, 6}, QDateTime(QDate(3000, 1, 1), QTime(0, 0)).addYears(5), 60);
        const Fixture still = Lcd("S", {7, 8, 9}, kStart, 0);
        Fill({&a, &future, &still});
        QCOMPARE(m_table->m_dataRows.size(), 6);
        QCOMPARE(Line(0).mid(3), QStringList({" 1.00", "  -  ", " 7.00"}));
        QCOMPARE(Line(1).mid(3), QStringList({"  -  ", "  -  ", " 8.00"}));
        QCOMPARE(Line(2).mid(3), QStringList({"  -  ", "  -  ", " 9.00"}));
        QCOMPARE(Line(3).mid(3), QStringList({" 2.00", "  -  ", "  -  "}));
        QCOMPARE(Line(5).mid(3), QStringList({"  -  ", " 6.00", "  -  "}));
    }

    // Whole days count on past a year.
    void longElapsedTimes()
    {
        const Fixture f = Lcd("A", {1, 2, 3}, kStart, 366 * 86400);
        Fill({&f});
        QCOMPARE(Line(1)[1], QString("366 00:00:00"));
        QCOMPARE(Line(2)[1], QString("732 00:00:00"));
        QCOMPARE(ElapsedText(1000LL * 86400 + 3723), QString("1000 01:02:03"));
    }

    // The exports read the lines: one value per logger, the second channel beside at the same
    // positions.
    void rowsForExports()
    {
        Fixture a(DeviceTypeQ7LcdMu, "q7LcdMuH", "A");
        a.SetBit(11, 2).Samples({20.0, 21.0}, kStart, 60).Series(1, {50.0, 51.0}, kStart, 60);
        Fixture b(DeviceTypeQ7LcdMu, "q7LcdMuH", "B");
        b.SetBit(11, 2).Samples({22.0}, kStart.addSecs(60), 60).Series(1, {52.0}, kStart.addSecs(60), 60);
        a.Time(48, kStart);
        b.Time(48, kStart.addSecs(60));
        Fill({&a, &b});
        const DataRows& rows = m_table->m_dataRows;
        QCOMPARE(rows.size(), 2);
        const DataRow second = rows.at(1);
        QCOMPARE(second.time, kStart.addSecs(60));
        QCOMPARE(second.elapsed, 60);
        QCOMPARE(second.values, QStringList({"21.00", "22.00"}));
        QCOMPARE(second.values2, QStringList({"51.00", "52.00"}));
        QVERIFY(second.values3.isEmpty());
        QCOMPARE(rows.at(0).values, QStringList({"20.00", "  -  "}));
        QCOMPARE(rows.at(0).values2, QStringList({"50.00", "  -  "}));
        QCOMPARE(second.colours, QList<QColor>({Qt::black, Qt::black}));
        QCOMPARE(Line(1).mid(3), QStringList({"21.00", "51.00", "22.00", "52.00"}));
        QVERIFY(HasSpan(Sheet(), 0, 0, 8));
        // Every logger's own cells, as the listing pages read them.
        const SampleCell cell = m_table->m_loggerColumns[1].cells[LoggerColumns::Second].Cell(0);
        QCOMPARE(cell.time, kStart.addSecs(60));
        QCOMPARE(cell.texts, QStringList{"52.00"});
    }

    // First-channel readings at or below the model's floor (-50 °C or -300 °C, in the display unit
    // as the values are) are no readings; a reading above it in °C is one in °F too.
    void invalidReadings_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("T1 below floor") << "BrekT1" << -60.0 << "-----" << false << true;
        QTest::newRow("T1 at floor") << "BrekT1" << -50.0 << "-----" << false << true;
        QTest::newRow("T1 above floor") << "BrekT1" << -49.99 << "-49.99" << true << true;
        QTest::newRow("E below floor") << "q7LcdMuE" << -60.0 << "-----" << false << true;
        QTest::newRow("EC") << "q7LcdMuEC" << -60.0 << "-60.00" << true << true;
        QTest::newRow("EC at floor") << "q7LcdMuEC" << -300.0 << "-----" << false << true;
        QTest::newRow("-D, -190.00 °C in °F") << "q7LcdMu-D" << -310.0 << "-310.00" << true << false;
        QTest::newRow("-D at floor in °F") << "q7LcdMu-D" << -508.0 << "-----" << false << false;
        QTest::newRow("T1, -45.00 °C in °F") << "BrekT1" << -49.0 << "-49.00" << true << false;
        QTest::newRow("T1 at floor in °F") << "BrekT1" << -58.0 << "-----" << false << false;
    }
    void invalidReadings()
    {
        QFETCH(QString, model);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(bool, coloured);
        QFETCH(bool, celsius);
        m_app->m_settings.modeCelsius = celsius;
        Fixture f(DeviceTypeQ7LcdMu, model, "M");
        f.Samples({value}).Time(48, kStart);
        Alarms(f, 0, 0x0F, 100, 90, 0, -10);
        Fill({&f});
        QCOMPARE(Line(0)[3], text);
        QCOMPARE(Sheet().StyleAt(1, 3).background.isValid(), coloured);
    }

    // A sample without a reading of one channel (NaN): an empty cell without alarm colour, the
    // other channel's reading beside it; the exports' rows keep the cell, empty.
    void samplesWithoutReading()
    {
        const double none = std::numeric_limits<double>::quiet_NaN();
        Fixture f(DeviceTypeQ7LcdMu, "q7LcdMuH", "H");
        f.SetBit(11, 2).Samples({none, 21.0}, kStart, 60).Series(1, {50.0, none}, kStart, 60).Time(48, kStart);
        Alarms(f, 0, 0x0F, 0, -1, -2, -3);
        Alarms(f, 2, 0x0F, 0, -1, -2, -3);
        Fill({&f});
        QCOMPARE(Line(0).mid(3), QStringList({"", "50.00"}));
        QCOMPARE(Line(1).mid(3), QStringList({"21.00", ""}));
        QVERIFY(!Sheet().StyleAt(1, 3).background.isValid());
        QVERIFY(!Sheet().StyleAt(2, 4).background.isValid());
        QVERIFY(Sheet().StyleAt(2, 3).background.isValid());
        const DataRow second = m_table->m_dataRows.at(1);
        QCOMPARE(second.values2, QStringList({""}));
        QVERIFY(!second.values2.first().isNull());
    }

    // Each later level takes over: high, extra high, low, extra low.
    void alarmColours_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<quint8>("enabled");
        QTest::addColumn<int>("colour"); // 0 none, 1 HH, 2 H, 3 L, 4 LL
        QTest::newRow("at high") << 25.0 << quint8(0x0F) << 2;
        QTest::newRow("above extra high") << 31.0 << quint8(0x0F) << 1;
        QTest::newRow("extra high not enabled") << 31.0 << quint8(0x0E) << 2;
        QTest::newRow("between") << 10.0 << quint8(0x0F) << 0;
        QTest::newRow("at low") << 2.0 << quint8(0x0F) << 3;
        QTest::newRow("below extra low") << -5.0 << quint8(0x0F) << 4;
        QTest::newRow("nothing enabled") << -5.0 << quint8(0x00) << 0;
    }
    void alarmColours()
    {
        QFETCH(double, value);
        QFETCH(quint8, enabled);
        QFETCH(int, colour);
        Fixture f = Lcd("A", {value});
        Alarms(f, 0, enabled, 30, 25, 2, -2);
        const AppSettings& s = m_app->m_settings;
        const QColor colours[] = {QColor(), s.alarmHHColor, s.alarmHColor, s.alarmLColor, s.alarmLLColor};
        Fill({&f}, Background);
        QCOMPARE(Sheet().StyleAt(1, 3).background, colours[colour]);
        QCOMPARE(Sheet().StyleAt(1, 3).foreground, colour ? QColor(Qt::white) : QColor());
        Fill({&f}, TextColour);
        QCOMPARE(Sheet().StyleAt(1, 3).foreground, colour ? colours[colour] : QColor(Qt::black));
        QVERIFY(!Sheet().StyleAt(1, 3).background.isValid());
        Fill({&f}, 1 << 5);
        QVERIFY(!Sheet().StyleAt(1, 3).foreground.isValid());
        QCOMPARE(m_table->m_dataRows.at(0).colours, QList<QColor>{colour ? colours[colour] : QColor(Qt::black)});
    }

    // Thresholds are held in °C; the values in the display unit.
    void fahrenheitThresholds()
    {
        m_app->m_settings.modeCelsius = false;
        Fixture f = Lcd("A", {77.0, 76.9});
        Alarms(f, 0, 0x02, 0, 25, 0, 0);
        Fill({&f});
        QVERIFY(Sheet().StyleAt(1, 3).background.isValid());
        QVERIFY(!Sheet().StyleAt(2, 3).background.isValid());
        QCOMPARE(Sheet().HeaderLabels()[3], QString("Internal T.°F"));
    }

    // A bookmarked sample: arrows round the value, its line in bold.
    void bookmarks()
    {
        Fixture f = Lcd("A", {12.34, 5.0, 6.0});
        f.record.m_bookmarkCount = 9; // only the first eight count
        f.record.m_bookmarks = {0, 2, 2, 2, 2, 2, 2, 2};
        Fill({&f});
        QCOMPARE(Line(0)[3], QString("--> 12.34 <--"));
        QCOMPARE(Line(1)[3], QString(" 5.00"));
        QCOMPARE(Line(2)[3], QString("-->  6.00 <--"));
        for (int column = 0; column < 4; ++column)
            QCOMPARE(Sheet().StyleAt(1, column).font, TableSheet::Font::Bold);
        QCOMPARE(Sheet().StyleAt(2, 3).font, TableSheet::Font::Table);
    }

    void rawWords()
    {
        Fixture f = Lcd("A", {16385.0, 70000.0});
        f.SetBit(119, 6);
        f.record.m_bookmarkCount = 1;
        f.record.m_bookmarks[0] = 0;
        Alarms(f, 0, 0x0F, 0, 0, 0, 0);
        Fill({&f});
        QCOMPARE(Line(0)[3], QString("1"));
        QCOMPARE(Sheet().StyleAt(1, 3).font, TableSheet::Font::Table);
        QVERIFY(!Sheet().StyleAt(1, 3).background.isValid());
        // An oRik keeps all 16 bits.
        Fixture r(DeviceTypeORik, "oRik", "R");
        r.SetBit(119, 6).Samples({16385.0}).Series(1, {65535.0}, kStart, 60);
        Fill({&r});
        QCOMPARE(Line(0).mid(3), QStringList({"16385", "65535"}));
    }

    // Four-character texts get a blank in front (light counts), before the bookmark marks.
    void lightCounts()
    {
        Fixture f(DeviceTypeQ7LcdMu, "q7LcdMu", "L");
        f.SetBit(11, 3).Time(48, kStart).Samples({20.0, 21.0}).Series(1, {1234.9, 56.0}, kStart, 60);
        f.record.m_bookmarkCount = 1;
        f.record.m_bookmarks[0] = 0;
        Alarms(f, 3, 0x02, 0, 1000, 0, 0);
        Fill({&f});
        QCOMPARE(Sheet().HeaderLabels().mid(3), QStringList({"Internal T.°C", "Internal Lux"}));
        QCOMPARE(Line(0).mid(3), QStringList({"--> 20.00 <--", "-->  1234 <--"}));
        QCOMPARE(Line(1).mid(3), QStringList({"21.00", "56"}));
        // Light thresholds are lux, compared as they are.
        QVERIFY(Sheet().StyleAt(1, 4).background.isValid());
        QVERIFY(!Sheet().StyleAt(2, 4).background.isValid());
    }

    // A two-probe q7Mu colours its second probe by its own block, as temperatures.
    void secondProbe()
    {
        m_app->m_settings.modeCelsius = false;
        Fixture f(DeviceTypeQ7Mu, "q7HT", "P");
        f.SetBit(148, 2).Samples({70.0}).Series(1, {78.0}, kStart, 60);
        Alarms(f, 2, 0x02, 0, 25, 0, 0);
        Fill({&f});
        QCOMPARE(Line(0).mid(3), QStringList({"70.00", "78.00"}));
        QVERIFY(Sheet().StyleAt(1, 4).background.isValid());
        QVERIFY(!Sheet().StyleAt(1, 3).background.isValid());
    }

    void noRows_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("perRecord");
        QTest::newRow("no words") << 0 << 1;
        QTest::newRow("no words per record") << 10 << 0;
        QTest::newRow("fewer words than a record") << 1 << 2;
    }
    void noRows()
    {
        QFETCH(int, words);
        QFETCH(int, perRecord);
        Fixture a = Lcd("A", {1.0});
        Fixture b = Lcd("B", {2.0});
        b.U16(64, quint16(words));
        b.record.m_wordsPerRecord = perRecord;
        FillFor(*m_app, {&a, &b}, DataOnly | (1 << 0));
        QCOMPARE(m_table->AddData(25), 0);
        QVERIFY(m_table->m_dataRows.isEmpty());
        // The sections before it stay; no Data title.
        QCOMPARE(Sheet().Text(0, 0), QString("Specification & Configuration"));
        QCOMPARE(RowOf(Sheet(), "Data"), -1);
    }

    void dataSectionOff()
    {
        const Fixture f = Lcd("A", {1.0, 2.0});
        FillFor(*m_app, {&f}, 0);
        QCOMPARE(m_table->AddData(7), 7);
        QVERIFY(m_table->m_dataRows.isEmpty());
        QCOMPARE(Sheet().RowCount(), 0);
        // The loggers' cells are still made: the listings read them.
        QCOMPARE(m_table->m_loggerColumns[0].cells[0].count, 2);
    }

    // Fewer decoded values than the sector counts: the cells end with the values.
    void fewerValuesThanWords()
    {
        Fixture f = Lcd("A", {1.0, 2.0});
        f.U16(64, 10);
        Fill({&f});
        QCOMPARE(m_table->m_dataRows.size(), 2);
    }

    // Several families at once: each logger's cells by its own rules.
    void mixedFamilies()
    {
        Fixture lcd = Lcd("LCD", {1.0});
        Fixture r(DeviceTypeORik, "oRik", "R");
        r.Samples({2.0}).Series(1, {3.0}, kStart, 60);
        Fixture q8(DeviceTypeQ8, "q8", "Q8");
        q8.record.m_wordsPerRecord = 0;
        Fill({&lcd, &r});
        QCOMPARE(Sheet().HeaderLabels().mid(3), QStringList({"LCD", "R Int. T.°C", "R Ext. T.°C"}));
        QCOMPARE(Line(0).mid(3), QStringList({" 1.00", " 2.00", ""}));
        Fill({&r, &lcd});
        QCOMPARE(Line(0).mid(3), QStringList({" 2.00", " 3.00", " 1.00"}));
        Fill({&lcd, &q8});
        QVERIFY(m_table->m_dataRows.isEmpty());
    }
};

QUORV_TEST_WIDGETS_MAIN(TestTableData)
#include "tst_tabledata.moc"
} // namespace QUORV_TEST_UNIT
