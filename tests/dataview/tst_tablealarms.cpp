// The Alarms section: thresholds, delays and times out of specification from each family's
// alarm blocks, the selection-wide rules of the q7Mu, the colours of raised levels, the LED
// strips of the title row and the layout of one- and two-channel loggers.
#include <QApplication>

#include "testenv.h"

#include "tablefixtures.h"

#include "dataview/ctable.h"

#include <limits>

namespace QUORV_TEST_UNIT {

namespace {

// Writes alarm settings into fake logger records, lets the table build its Alarms section from
// them and checks the texts, colours and images that come out. A test starts from a fixture with a
// known interval and readings, adds levels at byte offsets of an alarm block, then fills the table
// and reads the result from the section's rows or from the sheet. The fixtures stay with the test,
// so one can be altered and filled again. The app and its table are shared by a test's steps and
// renewed between tests.
constexpr quint16 AlarmsOnly = 1 << 1;
// Offsets inside a block, for level n: threshold at 2n, consecutive delay at 8 + 2n, total delay
// at 16 + 2n, counter at 24 + 2n, then one enable byte at 32 and one status byte at 33. For High
// (n = 1) in this block that gives 88, 96, 104 and 112, with bit 1 of bytes 118 and 119.
constexpr int FirstBlock = 86; // thresholds, consecutive and total delays, counters, enable, status
// Serves the q7Mu's second channel whether that is humidity or a second probe; the model decides
// if the same words read as % or as °C.
constexpr int MuSecondBlock = 166;
constexpr int HumidityBlock = 530;
constexpr int LightBlock = 610;
// The order is part of the record layout: the value is both the word index and the bit number, so
// EH is bit 0 and EL bit 3. The function Level below hides this type name, which is why levels are
// passed as int.
enum Level { EH, H, L, EL };

// A logger that counts 100 words, each channel's series holding readings.
Fixture Logger(quint16 type, const QString& model = "q7Logger", const QString& serial = "SN1")
{
    Fixture f(type, model, serial);
    // Word 12 is the sample interval in seconds, so with 60 a count of samples reads directly as
    // minutes in the expected texts. Tests that need another interval overwrite it afterwards.
    f.U32(12, 60).U16(64, 100);
    f.record.m_sampleCount = 100;
    f.record.m_values = {QList<double>(100, 20.0), QList<double>(100, 50.0), QList<double>(100, 300.0)};
    return f;
}

// A configured level: threshold in hundredths, delays in samples.
Fixture& Level(Fixture& f, int block, int level, qint16 threshold, quint16 consecutive, quint16 total)
{
    // The delays are stored as sample counts, not as times: 15 at an interval of 60 s is shown as
    // 00:15:00.
    f.S16(block + 2 * level, threshold).U16(block + 8 + 2 * level, consecutive).U16(block + 16 + 2 * level, total);
    // Without the enable bit the table shows "not set", whatever the threshold word holds; with
    // it, even a threshold or delay of 0 counts as configured.
    return f.SetBit(block + 32, level);
}

// A raised level with its out-of-specification count.
Fixture& Raised(Fixture& f, int block, int level, qint16 samples)
{
    // Leaves the enable bit alone, so a test can raise a level that was never configured. The
    // count is shown only together with the status bit set here.
    return f.S16(block + 24 + 2 * level, samples).SetBit(block + 33, level);
}

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each of them and
// each of their data rows. A slot ending in _data only supplies the rows of the slot it is named
// after.
class TestTableAlarms : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    // Points into m_app and does not own the table, so it is valid only between init and cleanup.
    CTable* m_table = nullptr;

    // Bit 7 colours the background of an alarm cell and bit 6 its text. The filled table replaces
    // the earlier one, so a test may call this several times.
    void Fill(const QList<const Fixture*>& fixtures, quint16 colouring = 1 << 7)
    {
        FillFor(*m_app, fixtures, quint16(AlarmsOnly | colouring));
    }
    // One text per logger, in the order the fixtures were passed. Values reads the first channel
    // and Values2 the second.
    QStringList Values(const QString& label) const { return RowLabelled(m_table->m_sectionRows, label).values; }
    QStringList Values2(const QString& label) const { return RowLabelled(m_table->m_sectionRows, label).values2; }

private slots:
    void init()
    {
        m_app = TableApp();
        m_table = m_app->m_table;
    }
    void cleanup() { m_app.reset(); }

    void oneLevelConfigured()
    {
        Fixture f = Logger(DeviceTypeQ7Lcd);
        Level(f, FirstBlock, H, 2500, 15, 30);
        Raised(f, FirstBlock, H, 30);
        // Twelve samples would read 00:12:00, so an empty Low cell below proves that the status
        // bit decides and not the counter.
        f.S16(FirstBlock + 24 + 2 * L, 12); // counted, but the level was not raised
        Fill({&f});
        QCOMPARE(Values("High Alarm:"), QStringList{"+25.00°C"});
        QCOMPARE(Values("High Consecutive delay before alarm:"), QStringList{"00:15:00"});
        QCOMPARE(Values("High Total delay before alarm:"), QStringList{"00:30:00"});
        QCOMPARE(Values("High Out of Specification:"), QStringList{"00:30:00"});
        for (const char* level : {"Extra High", "Low", "Extra Low"}) {
            QCOMPARE(Values(QString("%1 Alarm:").arg(level)), QStringList{"not set"});
            QCOMPARE(Values(QString("%1 Consecutive delay before alarm:").arg(level)), QStringList{"not set"});
            QCOMPARE(Values(QString("%1 Total delay before alarm:").arg(level)), QStringList{"not set"});
            // The Low counter holds samples, but the level was not raised.
            QCOMPARE(Values(QString("%1 Out of Specification:").arg(level)), QStringList{""});
        }
        // Four levels with four rows each: threshold, consecutive delay, total delay, time out of
        // specification. The last row of each group carries the level's bit, hence 1, 2 and 8 at
        // rows 3, 7 and 15, while a threshold row such as row 0 has none.
        QCOMPARE(m_table->m_sectionRows.size(), 16);
        QCOMPARE(m_table->m_sectionRows[3].alarmBits, quint8(1));
        QCOMPARE(m_table->m_sectionRows[7].alarmBits, quint8(2));
        QCOMPARE(m_table->m_sectionRows[15].alarmBits, quint8(8));
        QCOMPARE(m_table->m_sectionRows[0].alarmBits, quint8(0));
        // One number per logger, joining the enable byte and the status byte. High is bit 1 in
        // both, so each byte is 0x02.
        QCOMPARE(m_table->m_sectionRows[0].status1, QList<int>{0x0202});
    }

    void thresholdTexts_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("text");
        // The word is signed hundredths of a degree Celsius: 2500 is 25.00 °C, and 25 * 9 / 5 + 32
        // gives 77.00 °F. The row with -550 would fail if the word were read as unsigned.
        QTest::newRow("celsius") << true << 2500 << "+25.00°C";
        QTest::newRow("fahrenheit") << false << 2500 << "+77.00°F";
        QTest::newRow("negative") << true << -550 << "-5.50°C";
    }
    void thresholdTexts()
    {
        QFETCH(bool, celsius);
        QFETCH(int, word);
        QFETCH(QString, text);
        // Must be set before Fill, because the texts are made while the table is filled.
        m_app->m_settings.modeCelsius = celsius;
        Fixture f = Logger(DeviceTypeQ7Lcd);
        Level(f, FirstBlock, EH, qint16(word), 0, 0);
        Fill({&f});
        QCOMPARE(Values("Extra High Alarm:"), QStringList{text});
    }

    void delayTexts_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("text");
        // A configured delay of zero samples is a time, 00:00:00, and not "not set".
        QTest::newRow("none") << 60 << 0 << "00:00:00";
        // The day part appears once a full day is reached: 2880 * 60 s = 172800 s, two days. It
        // takes at least two digits and grows beyond them, as 3600 * 3600 s = 150 days shows in
        // the next row.
        QTest::newRow("two days") << 60 << 2880 << "02d 00:00:00";
        QTest::newRow("150 days") << 3600 << 3600 << "150d 00:00:00";
        QTest::newRow("seconds") << 10 << 3 << "00:00:30";
    }
    void delayTexts()
    {
        QFETCH(int, interval);
        QFETCH(int, samples);
        QFETCH(QString, text);
        Fixture f = Logger(DeviceTypeQ7Lcd);
        f.U32(12, quint32(interval));
        Level(f, FirstBlock, L, 0, quint16(samples), quint16(samples));
        Fill({&f});
        QCOMPARE(Values("Low Consecutive delay before alarm:"), QStringList{text});
        QCOMPARE(Values("Low Total delay before alarm:"), QStringList{text});
    }

    void outOfSpecificationTimes()
    {
        Fixture f = Logger(DeviceTypeQ7Lcd);
        f.U32(12, 3600);
        // The level is raised but not configured, and its time still appears: 25 samples of 3600 s
        // are 25 hours, one day and one hour.
        Raised(f, FirstBlock, EL, 25);
        Fill({&f});
        QCOMPARE(Values("Extra Low Out of Specification:"), QStringList{"01d 01:00:00"});
    }

    // A level that one q7Mu of the selection leaves unset blanks every logger's delays of it.
    void q7MuSelectionMarks()
    {
        Fixture a = Logger(DeviceTypeQ7Mu, "q7Mu", "A");
        Fixture b = Logger(DeviceTypeQ7Mu, "q7Mu", "B");
        Level(a, FirstBlock, H, 2500, 5, 6);
        Level(a, FirstBlock, L, 200, 7, 8);
        // B sets Low but not High. High's delays must therefore vanish for A too, although A holds
        // 5 and 6 samples, while Low keeps 7 and 9 minutes because both loggers set it.
        Level(b, FirstBlock, L, 300, 9, 10);
        Fill({&a, &b});
        QCOMPARE(Values("High Alarm:"), QStringList({"+25.00°C", "not set"}));
        QCOMPARE(Values("High Consecutive delay before alarm:"), QStringList({"", ""}));
        QCOMPARE(Values("High Total delay before alarm:"), QStringList({"", ""}));
        QCOMPARE(Values("Low Consecutive delay before alarm:"), QStringList({"00:07:00", "00:09:00"}));
        // One q7Mu: an unset level shows "not set" and empty delays.
        Fill({&b});
        // The q7Lcd writes "not set" in the delay rows of an unset level as well; the q7Mu leaves
        // them empty.
        QCOMPARE(Values("High Alarm:"), QStringList{"not set"});
        QCOMPARE(Values("High Consecutive delay before alarm:"), QStringList{""});
    }

    void q7MuHumidity()
    {
        Fixture f = Logger(DeviceTypeQ7Mu, "q7MuH", "H");
        // Bit 2 of byte 11 gives the logger its humidity channel; bit 3, used further down, gives
        // it light.
        f.SetBit(11, 2);
        Level(f, MuSecondBlock, EL, 1500, 4, 12);
        Raised(f, MuSecondBlock, EL, 3);
        Fill({&f});
        QCOMPARE(Values2("Extra Low Alarm:"), QStringList{"+15.00%"});
        QCOMPARE(Values2("Extra Low Consecutive delay before alarm:"), QStringList{"00:04:00"});
        QCOMPARE(Values2("Extra Low Total delay before alarm:"), QStringList{"00:12:00"});
        QCOMPARE(Values2("Extra Low Out of Specification:"), QStringList{"00:03:00"});
        QCOMPARE(Values2("High Alarm:"), QStringList{"not set"});
        // A level not configured: "not set" and empty delays.
        QCOMPARE(Values2("High Consecutive delay before alarm:"), QStringList{""});
        const TableSheet& sheet = m_table->m_sheet;
        // In the sheet the two channels of a logger stand side by side. The first shows "not set"
        // because only the second block was written.
        QCOMPARE(ValuesOf(sheet, "Extra Low Alarm:"), QStringList({"not set", "+15.00%"}));
        // The closing row runs over the three label columns and one column per channel: 3 + 2 = 5.
        QVERIFY(HasSpan(sheet, sheet.RowCount() - 1, 0, 5));
        QCOMPARE(m_table->m_sectionRows[0].status2, QList<int>{0x0808});
    }

    void q7MuSecondProbe_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("HT") << "q7HT";
        QTest::newRow("Ardor Plus") << "Ardor Plus";
    }
    void q7MuSecondProbe()
    {
        QFETCH(QString, model);
        Fixture f = Logger(DeviceTypeQ7Mu, model, "P");
        // The second probe is switched on by a bit of byte 148, not of byte 11 as humidity is.
        f.SetBit(148, 2);
        // Gives the levels different thresholds, 40, 30, 20 and 10 °C from EH to EL, so that a
        // mixed-up word order would show.
        for (int level = EH; level <= EL; ++level)
            Level(f, MuSecondBlock, level, qint16(4000 - 1000 * level), 1, 2);
        Fill({&f});
        QCOMPARE(Values2("Extra High Alarm:"), QStringList{"+40.00°C"});
        QCOMPARE(Values2("High Alarm:"), QStringList{"+30.00°C"});
        QCOMPARE(Values2("Low Alarm:"), QStringList{"+20.00°C"});
        QCOMPARE(Values2("Extra Low Alarm:"), QStringList{"+10.00°C"});
        QCOMPARE(Values2("Low Total delay before alarm:"), QStringList{"00:02:00"});
    }

    void q7LcdMuHumidityAndLight()
    {
        Fixture h = Logger(DeviceTypeQ7LcdMu, "q7LcdMuH", "H");
        h.SetBit(11, 2);
        Level(h, HumidityBlock, EH, 8000, 2, 9);
        Fill({&h});
        QCOMPARE(Values2("Extra High Alarm:"), QStringList{"+80.00%"});
        QCOMPARE(Values2("Extra High Consecutive delay before alarm:"), QStringList{"00:02:00"});
        QCOMPARE(Values2("Extra High Total delay before alarm:"), QStringList{"00:09:00"});
        QCOMPARE(Values2("High Alarm:"), QStringList{"not set"});
        // Unlike the q7Mu, this family writes "not set" for the delays of an unset level in its
        // second channel.
        QCOMPARE(Values2("High Consecutive delay before alarm:"), QStringList{"not set"});

        Fixture l = Logger(DeviceTypeQ7LcdMu, "q7LcdMu", "L");
        // Light also fills the second value of the rows, but comes from its own block, and its
        // bits go to status3 instead of status2.
        l.SetBit(11, 3);
        Level(l, LightBlock, H, 1000, 1, 1);
        Raised(l, LightBlock, H, 5);
        Fill({&l});
        QCOMPARE(Values2("High Alarm:"), QStringList{"+10.00Lux"});
        QCOMPARE(Values2("High Out of Specification:"), QStringList{"00:05:00"});
        QCOMPARE(Values2("Low Alarm:"), QStringList{"not set"});
        QCOMPARE(m_table->m_sectionRows[0].status3, QList<int>{0x0202});

        // A logger without a second channel beside one with it.
        Fixture t = Logger(DeviceTypeQ7LcdMu, "q7LcdMu", "T");
        // T has no second channel, yet keeps its place in the second values, so the lists stay
        // aligned with the loggers.
        Fill({&h, &t});
        QCOMPARE(Values2("Extra High Alarm:"), QStringList({"+80.00%", "not set"}));
        QCOMPARE(Values2("Extra High Out of Specification:"), QStringList({"", ""}));
    }

    // Only an out-of-specification cell that has a time is coloured, by its level's colour.
    void colouredOutOfSpecification()
    {
        Fixture f = Logger(DeviceTypeQ7Lcd);
        Raised(f, FirstBlock, L, 10);
        Fill({&f}, 1 << 7);
        const TableSheet& sheet = m_table->m_sheet;
        const int low = RowOf(sheet, "Low Out of Specification:");
        // Column 3 is the first value column, after the three that the title spans.
        QCOMPARE(sheet.StyleAt(low, 3).background, m_app->m_settings.alarmLColor);
        QCOMPARE(sheet.StyleAt(low, 3).foreground, QColor(Qt::white));
        const int high = RowOf(sheet, "High Out of Specification:");
        QVERIFY(!sheet.StyleAt(high, 3).background.isValid());
        QVERIFY(!sheet.StyleAt(RowOf(sheet, "Low Alarm:"), 3).background.isValid());

        // The same fixture gives the same rows again, so the row index found above stays valid.
        // With text colouring the level's colour moves to the foreground, on white.
        Fill({&f}, 1 << 6);
        QCOMPARE(m_table->m_sheet.StyleAt(low, 3).foreground, m_app->m_settings.alarmLColor);
        QCOMPARE(m_table->m_sheet.StyleAt(low, 3).background, QColor(Qt::white));

        Fill({&f}, 1 << 5);
        QVERIFY(!m_table->m_sheet.StyleAt(low, 3).foreground.isValid());
    }

    // The title row carries each logger's LEDs once it has recorded; the second channel's
    // strip beside them.
    void ledStrips()
    {
        Fixture a = Logger(DeviceTypeQ7Mu, "q7MuH", "A");
        Fixture b = Logger(DeviceTypeQ7Mu, "q7MuH", "B");
        a.SetBit(11, 2);
        b.SetBit(11, 2);
        // Only A's first channel is raised. Columns 3 and 4 belong to A, 5 and 6 to B, so 3 and 5
        // must differ while the second channels in 4 and 6 stay equal.
        Raised(a, FirstBlock, H, 1);
        Fill({&a, &b});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(sheet.Text(0, 0), QString("Alarms (Time above / below Alarms)"));
        QVERIFY(HasSpan(sheet, 0, 0, 3));
        for (int column : {3, 4, 5, 6}) {
            const QPixmap strip = sheet.Decoration(0, column);
            QVERIFY2(!strip.isNull(), qPrintable(QString::number(column)));
            QCOMPARE(strip.size(), QSize(75, 15));
        }
        // The raised High level lights a red LED: the strips of the two loggers differ.
        QVERIFY(sheet.Decoration(0, 3).toImage() != sheet.Decoration(0, 5).toImage());
        QCOMPARE(sheet.Decoration(0, 4).toImage(), sheet.Decoration(0, 6).toImage());

        // Only B is emptied, but the check is on column 3, which is A's: one logger without
        // samples takes the strip from the other too.
        b.record.m_sampleCount = 0;
        Fill({&a, &b});
        QVERIFY(m_table->m_sheet.Decoration(0, 3).isNull());
    }

    // A humidity channel that read nothing is no pass: its strip lacks the green LED that the same
    // channel read shows, and keeps a level the logger raised (the strips of both then agree).
    void ledStripOfAChannelWithoutReadings()
    {
        Fixture a = Logger(DeviceTypeQ7Mu, "q7MuH", "A");
        Fixture b = Logger(DeviceTypeQ7Mu, "q7MuH", "B");
        for (Fixture* f : {&a, &b}) {
            f->SetBit(11, 2);
            // Two words per record split the 100 counted words into 50 readings per channel, the
            // length of the series below.
            f->record.m_wordsPerRecord = 2;
            f->record.m_values = {QList<double>(50, 4.0), QList<double>(50, 55.0)};
        }
        // NaN marks a sample without a reading. The series keeps its length, so only the missing
        // readings tell A from B.
        a.record.m_values[1].fill(std::numeric_limits<double>::quiet_NaN());
        Fill({&a, &b});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(sheet.Decoration(0, 3).toImage(), sheet.Decoration(0, 5).toImage());
        QVERIFY(sheet.Decoration(0, 4).toImage() != sheet.Decoration(0, 6).toImage());

        // With High raised in both, the strips agree again, so missing readings neither hide the
        // raised level nor add a difference beside it.
        Raised(a, MuSecondBlock, H, 1);
        Raised(b, MuSecondBlock, H, 1);
        Fill({&a, &b});
        QCOMPARE(m_table->m_sheet.Decoration(0, 4).toImage(), m_table->m_sheet.Decoration(0, 6).toImage());
    }

    void ledStripsJudgeEachChannelByItsOwnSeries_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("channelBits"); // of status byte 11
        QTest::addColumn<int>("unread"); // the series without readings
        QTest::addColumn<int>("column"); // its strip's column; -1 none
        // The last two numbers are the index of the series to blank and the strip, counted from
        // the logger's first column, that must change.
        QTest::newRow("q7MuH temperature") << quint16(DeviceTypeQ7Mu) << "q7MuH" << QList<int>{2} << 0 << 0;
        QTest::newRow("q7LcdMuHL temperature") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMuHL" << QList<int>{2, 3} << 0
                                                << 0;
        // The light's strip stands in the second column; its series follows the humidity's.
        QTest::newRow("q7LcdMuHL light") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMuHL" << QList<int>{2, 3} << 2 << 1;
        // With both humidity and light present the second strip belongs to light, so blanking
        // humidity may change neither strip.
        QTest::newRow("q7LcdMuHL humidity") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMuHL" << QList<int>{2, 3} << 1
                                             << -1;
        // Without humidity the light series moves up from index 2 to 1, while its strip stays in
        // the second column.
        QTest::newRow("q7LcdMuL light") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMuL" << QList<int>{3} << 1 << 1;
    }

    // A channel that read nothing shows no green LED; a logger whose every channel read shows it
    // beside. Each strip is judged by its own channel's series, never another's.
    void ledStripsJudgeEachChannelByItsOwnSeries()
    {
        QFETCH(quint16, type);
        QFETCH(QString, model);
        QFETCH(QList<int>, channelBits);
        QFETCH(int, unread);
        QFETCH(int, column);
        Fixture a = Logger(type, model, "A");
        Fixture b = Logger(type, model, "B");
        // One word for temperature and one for each extra channel, so 3 for q7LcdMuHL. The word
        // count then becomes 20 * 3 = 60, which makes 20 records.
        const int words = 1 + int(channelBits.size());
        for (Fixture* f : {&a, &b}) {
            for (int bit : channelBits)
                f->SetBit(11, bit);
            f->U16(64, quint16(20 * words));
            f->record.m_wordsPerRecord = words;
            f->record.m_values = {QList<double>(20, 4.0), QList<double>(20, 55.0), QList<double>(20, 300.0)};
            // Drops the series of channels this model lacks. The unread index must stay below the
            // number of words, or the access below runs past the list.
            f->record.m_values.resize(words);
        }
        a.record.m_values[unread].fill(std::numeric_limits<double>::quiet_NaN());
        Fill({&a, &b});
        const TableSheet& sheet = m_table->m_sheet;
        for (int shown : {0, 1}) {
            const bool same = sheet.Decoration(0, 3 + shown).toImage() == sheet.Decoration(0, 5 + shown).toImage();
            // The strips of A and B must match except in the expected column. With -1 the right
            // side is true for both columns, so both must match.
            QVERIFY2(same == (shown != column), qPrintable(QString::number(shown)));
        }
    }

    void oRikLayout()
    {
        Fixture f = Logger(DeviceTypeORik, "oRik", "R");
        Level(f, FirstBlock, H, 3000, 0, 0);
        Fill({&f});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(ValuesOf(sheet, "High Alarm:"), QStringList({"+30.00°C", ""}));
        // An oRik takes two columns but has one set of alarms, so the value cell spans both and
        // the second holds no text.
        QVERIFY(HasSpan(sheet, RowOf(sheet, "High Alarm:"), 3, 2));
        QVERIFY(HasSpan(sheet, sheet.RowCount() - 1, 0, 5));
    }

    void q8HasTitleAndClosingRow()
    {
        Fixture q8(DeviceTypeQ8, "q8", "Q8");
        FillFor(*m_app, {&q8}, AlarmsOnly);
        // Starts at row 4 and returns the next free row: a title at 4 and a closing row at 5 give
        // 6, with no level rows between.
        QCOMPARE(m_table->AddAlarms(4), 6);
        QCOMPARE(m_table->m_sheet.Text(4, 0), QString("Alarms (Time above / below Alarms)"));
        QVERIFY(m_table->m_sectionRows.isEmpty());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QUORV_TEST_WIDGETS_MAIN(TestTableAlarms)
#include "tst_tablealarms.moc"
} // namespace QUORV_TEST_UNIT
