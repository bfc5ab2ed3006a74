// The Specification & Configuration section: every row's text for fixture sectors of each
// family (time zones, firmware, trips, units and ranges, batteries, durations, programmed
// times, calibration rows), the rows each family has, and the columns and spans of the layout.
#include <QApplication>

#include "testenv.h"

#include "tablefixtures.h"

#include "dataview/ctable.h"

namespace QUORV_TEST_UNIT {

namespace {

// Only programmedTimes reads this; its expected texts "01/03/24 10:00" and "03/03/24 10:00" are
// this moment and two days later, so they have to change together.
const QDateTime kStart(QDate(2024, 3, 1), QTime(10, 0));
// Section bit 0 of the selection mask. With it the sheet holds the section's title row, its
// labelled rows and one closing row, which is where the "+ 2" and "RowCount() - 1" in the layout
// tests come from.
constexpr quint16 SpecOnly = 1 << 0;

// A logger of type with its sector's identity and a recording of words.
Fixture Logger(quint16 type, const QString& model = QString(), const QString& serial = "SN1")
{
    // An empty model falls back to a plain name, so tests that care only about stored values can
    // leave it out.
    const QString name = model.isEmpty() ? QStringLiteral("q7Logger") : model;
    Fixture f(type, name, serial);
    // Defaults that many expected texts rest on: firmware bytes 1 and 5 read "1.05", the interval
    // is 60 s, 100 words are recorded, and the range is -40 to 80 °C. Changing the interval, for
    // example, breaks every word-counted row of recordingDuration.
    f.U8(2, 1).U8(3, 5).U32(12, 60).U16(64, 100).S16(74, -40).S16(76, 80);
    return f;
}

// Offset of the firmware letter, which differs by family; q7Lcd and q7LcdMu share 286. The time
// zone code sits in the byte right after it, so timeZone writes at LetterAt + 1.
int LetterAt(quint16 type) { return type == DeviceTypeQ7Mu ? 328 : type == DeviceTypeORik ? 566 : 286; }
// Offset of the battery voltage word, in hundredths of a volt: 250 reads "2.50V". In each family
// it lies two bytes after the letter, past the time zone code.
int BatteryAt(quint16 type) { return type == DeviceTypeQ7Mu ? 330 : type == DeviceTypeORik ? 568 : 288; }

} // namespace

// Tests write raw values into a fixture's sector, fill the table from it, and read the result at
// one of two levels. Row texts come from m_specRows by label, one value per logger in fill order;
// columns, spans and styles come from m_sheet. A fixture changed after a fill has no effect on the
// checks until Fill runs again, which is why several tests alternate edits and fills.
class TestTableSpec : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    // Borrowed from m_app and valid only between init and cleanup; it dangles once m_app is reset,
    // until the next init sets it again.
    CTable* m_table = nullptr;

    // Replaces whatever the previous fill left, so one test can fill several times. The order of
    // the list is the order of the loggers' values and columns.
    void Fill(const QList<const Fixture*>& fixtures) { FillFor(*m_app, fixtures, quint16(SpecOnly | (1 << 7))); }
    // A label with no row gives the single value "<missing>", so a check for an absent row
    // compares value(0) with that text rather than expecting an empty list.
    QStringList Values(const QString& label) const { return RowLabelled(m_table->m_specRows, label).values; }
    QString Value(const Fixture& f, const QString& label)
    {
        Fill({&f});
        return Values(label).value(0, "<none>");
    }

private slots:
    // Qt Test runs init and cleanup around each data row as well as each plain test, so settings
    // such as modeCelsius changed in one row do not reach the next.
    void init()
    {
        m_app = TableApp();
        m_table = m_app->m_table;
    }
    void cleanup() { m_app.reset(); }

    // The rows fit a packed byte: the high four bits are hours, bit 3 is daylight, bit 2 the minus
    // sign and the low two bits quarter hours. 0x5B gives 5 hours, daylight and 3 quarters, so
    // +5:45; 0x16 gives 1 hour, minus and 2 quarters, so -1:30. The expected texts end in a space.
    void timeZone_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTC") << 0x00 << "GMT:+0:00 ";
        QTest::newRow("west, half hours") << 0x16 << "GMT:-1:30 ";
        QTest::newRow("quarter hours, daylight") << 0x5B << "GMT:+5:45 Daylight ";
        QTest::newRow("daylight") << 0x58 << "GMT:+5:00 Daylight ";
    }
    void timeZone()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        // The code means the same in all four families and only its offset moves, so each data row
        // is checked against each of them.
        for (quint16 type : {DeviceTypeQ7Lcd, DeviceTypeQ7LcdMu, DeviceTypeQ7Mu, DeviceTypeORik}) {
            Fixture f = Logger(type);
            f.U8(LetterAt(type) + 1, quint8(code));
            QCOMPARE(Value(f, "Time Zone:"), text);
        }
    }

    void identityAndCounters()
    {
        Fixture f = Logger(DeviceTypeQ7Mu, "q7MuH", "MU123");
        // Word 4 is the trip number and word 6 the trips allowed, so the remaining trips below are
        // 5 - 7 = -2. The letter 'B' is appended to the version number.
        f.U8(LetterAt(DeviceTypeQ7Mu), 'B').Text(244 + 34, "Cold room 3").U16(4, 7).U16(6, 5);
        Fill({&f});
        QCOMPARE(Values("Device Name:"), QStringList{"q7MuH"});
        QCOMPARE(Values("Serial Number:"), QStringList{"MU123"});
        QCOMPARE(Values("Firmware Version:"), QStringList{"1.05B"});
        QCOMPARE(Values("Description:"), QStringList{"Cold room 3"});
        QCOMPARE(Values("Trip Number:"), QStringList{"7"});
        // More trips used than allowed reads negative.
        QCOMPARE(Values("Trips Remaining:"), QStringList{"-2"});
        QCOMPARE(Values("Total Records:"), QStringList{"100"});
        // 0xFFFF allowed trips stands for no limit and reads "Multiple" instead of a subtraction;
        // a zero letter byte leaves the version without a suffix.
        f.U16(6, 0xFFFF).U8(LetterAt(DeviceTypeQ7Mu), 0);
        Fill({&f});
        QCOMPARE(Values("Trips Remaining:"), QStringList{"Multiple"});
        QCOMPARE(Values("Firmware Version:"), QStringList{"1.05"});
        // Records, not words: a humidity logger keeps two words a record.
        f.U16(64, 480).record.m_wordsPerRecord = 2;
        Fill({&f});
        QCOMPARE(Values("Total Records:"), QStringList{"240"});
    }

    void unitAndRange_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("unitByte");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("range");
        // The lower limit reads -40 in both units because the scales meet there, while 80 °C
        // becomes 80 * 9 / 5 + 32 = 176 °F. The plus sign before the upper limit is fixed text,
        // hence "+-10" for a negative one.
        QTest::newRow("celsius") << true << 0 << 80 << "Celsius" << "-40 to +80°C";
        QTest::newRow("fahrenheit display") << false << 1 << 80 << "Fahrenheit" << "-40 to +176°F";
        QTest::newRow("negative high") << true << 0 << -10 << "Celsius" << "-40 to +-10°C";
    }
    void unitAndRange()
    {
        QFETCH(bool, celsius);
        QFETCH(int, unitByte);
        QFETCH(int, high);
        QFETCH(QString, unit);
        QFETCH(QString, range);
        // The display setting and the logger's unit byte change together in the data rows, so no
        // row shows what happens when they disagree.
        m_app->m_settings.modeCelsius = celsius;
        Fixture f = Logger(DeviceTypeQ7Lcd);
        f.U8(9, quint8(unitByte)).S16(76, qint16(high));
        QCOMPARE(Value(f, "Temp. Unit:"), unit);
        QCOMPARE(Values("Temp. Range:"), QStringList{range});
    }

    // Each family's own charge rule: the q7Lcd's display steps from 2.60 V, the oRik's share of
    // 3.00 V, the multi-use families' mean of a voltage and an internal-resistance part; the
    // voltage stops at 3.00 V except on a q7LcdMu.
    void battery_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("resistance"); // hundredths of an ohm, the multi-use families
        QTest::addColumn<QString>("text");
        QTest::newRow("q7Lcd 320") << int(DeviceTypeQ7Lcd) << 320 << 0 << "3.00V - 100%";
        // The multi-use rows fit a mean of (word - 250) / 50 and (7006 - resistance) / (7006 -
        // 595). The voltage part uses the word before it is cut to 3.00 V: 320 gives 140%, and
        // with 0% for the resistance the mean is 70%, not 50%.
        QTest::newRow("q7Mu 320, worn") << int(DeviceTypeQ7Mu) << 320 << 7006 << "3.00V -  70%";
        // Here the mean is (140 + 100) / 2 = 120%, shown as 100%, and the voltage keeps its 3.20
        // V.
        QTest::newRow("q7LcdMu 320, new") << int(DeviceTypeQ7LcdMu) << 320 << 595 << "3.20V - 100%";
        QTest::newRow("q7Lcd 250") << int(DeviceTypeQ7Lcd) << 250 << 0 << "2.50V -   0%";
        QTest::newRow("q7Lcd 275") << int(DeviceTypeQ7Lcd) << 275 << 0 << "2.75V -  50%";
        QTest::newRow("q7Lcd 289") << int(DeviceTypeQ7Lcd) << 289 << 0 << "2.89V -  75%";
        // 250 / 300 is 83%; the same voltage on a q7Lcd reads 0%.
        QTest::newRow("oRik 250") << int(DeviceTypeORik) << 250 << 0 << "2.50V -  83%";
        QTest::newRow("oRik 325") << int(DeviceTypeORik) << 325 << 0 << "3.00V - 100%";
        QTest::newRow("q7LcdMu 250, worn") << int(DeviceTypeQ7LcdMu) << 250 << 7006 << "2.50V -   0%";
        QTest::newRow("q7Mu 250, new") << int(DeviceTypeQ7Mu) << 250 << 595 << "2.50V -  50%";
        // The voltage part is negative below 2.50 V: (229 - 250) / 50 is -42%, so the mean is -21%
        // and the text stops at 0%.
        QTest::newRow("q7LcdMu 229, worn") << int(DeviceTypeQ7LcdMu) << 229 << 7006 << "2.29V -   0%";
        QTest::newRow("q7Mu 300, new") << int(DeviceTypeQ7Mu) << 300 << 595 << "3.00V - 100%";
        // The voltage part is 50% and the resistance part 4006 / 6411, about 62.5%, so the mean is
        // 56%.
        QTest::newRow("q7Mu 275") << int(DeviceTypeQ7Mu) << 275 << 3000 << "2.75V -  56%";
        QTest::newRow("q7LcdMu 275") << int(DeviceTypeQ7LcdMu) << 275 << 3000 << "2.75V -  56%";
    }
    void battery()
    {
        QFETCH(int, type);
        QFETCH(int, word);
        QFETCH(int, resistance);
        QFETCH(QString, text);
        Fixture f = Logger(quint16(type));
        f.U16(BatteryAt(quint16(type)), quint16(word));
        // The resistance word has its own offset in each multi-use family. The other families get
        // none written, and the 0 in their data rows is a filler.
        if (type == DeviceTypeQ7Mu || type == DeviceTypeQ7LcdMu)
            f.U16(type == DeviceTypeQ7Mu ? 350 : 886, quint16(resistance));
        QCOMPARE(Value(f, "Battery:"), text);
    }

    // From seconds to days, through the PDF engine's duration text.
    void samplingRateAndStartDelay_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << 30 << "30 sec";
        QTest::newRow("minutes") << 600 << "00:10:00";
        QTest::newRow("a day") << 86400 << "01d 00:00:00";
        // 262861 seconds: three days plus 3600 + 60 + 1, so each field of the text is non-zero and
        // a swapped or dropped one shows up.
        QTest::newRow("days and time") << 3 * 86400 + 3661 << "03d 01:01:01";
    }
    void samplingRateAndStartDelay()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        Fixture f = Logger(DeviceTypeQ7Lcd);
        f.U32(12, quint32(seconds)).U32(16, quint32(seconds));
        // Both rows take the same seconds, the interval at 12 and the delay at 16, and have to
        // format them alike. Value has to come first, since it does the fill that Values reads.
        QCOMPARE(Value(f, "Sampling Rate:"), text);
        QCOMPARE(Values("Start Delay:"), QStringList{text});
    }

    void programmedTimes()
    {
        Fixture f = Logger(DeviceTypeQ7LcdMu);
        // The stop time is stored but its flag, bit 4, is not set yet, so the row has to say
        // "Parameter not set" instead of showing the stored date. Setting that flag alone makes
        // the same date appear.
        f.Time(24, kStart).Time(32, kStart.addDays(2)).SetBit(8, 3);
        Fill({&f});
        QCOMPARE(Values("Start Time:"), QStringList{"01/03/24 10:00"});
        QCOMPARE(Values("Stop Time:"), QStringList{"Parameter not set"});
        f.SetBit(8, 4);
        Fill({&f});
        QCOMPARE(Values("Stop Time:"), QStringList{"03/03/24 10:00"});
    }

    // Samples x interval, the samples counted at the record size the recording was read with,
    // as the trip duration counts them; the oRik's records to record.
    void recordingDuration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("wordsPerRecord");
        QTest::addColumn<QString>("text");
        QTest::newRow("q7Lcd") << int(DeviceTypeQ7Lcd) << 2880 << 1 << "002d 00h00m00s";
        // The largest count a 16-bit word holds: 65535 * 60 s = 3932100 s, which is 45 days and
        // 44100 s, or 12h15m.
        QTest::newRow("q7Lcd long") << int(DeviceTypeQ7Lcd) << 65535 << 1 << "045d 12h15m00s";
        // 2880 words at two a record are 1440 samples, one a minute, so one day; the next row
        // reads the same words singly and gets two.
        QTest::newRow("q7LcdMu humidity") << int(DeviceTypeQ7LcdMu) << 2880 << 2 << "001d 00h00m00s";
        QTest::newRow("q7LcdMu one word") << int(DeviceTypeQ7LcdMu) << 2880 << 1 << "002d 00h00m00s";
        // A record size of zero has to give an empty text rather than a division by zero.
        QTest::newRow("q7LcdMu no record size") << int(DeviceTypeQ7LcdMu) << 2880 << 0 << "";
        QTest::newRow("no words") << int(DeviceTypeQ7Lcd) << 0 << 1 << "";
        QTest::newRow("q7Mu humidity") << int(DeviceTypeQ7Mu) << 2880 << 2 << "001d 00h00m00s";
        QTest::newRow("q7Mu one word") << int(DeviceTypeQ7Mu) << 2880 << 1 << "002d 00h00m00s";
        // One word does not fill a two-word record, so there are no whole samples and the text is
        // empty.
        QTest::newRow("q7Mu less than a record") << int(DeviceTypeQ7Mu) << 1 << 2 << "";
    }
    void recordingDuration()
    {
        QFETCH(int, type);
        QFETCH(int, words);
        QFETCH(int, wordsPerRecord);
        QFETCH(QString, text);
        Fixture f = Logger(quint16(type));
        f.U16(64, quint16(words));
        f.record.m_wordsPerRecord = wordsPerRecord;
        QCOMPARE(Value(f, "Recording Duration:"), text);
    }

    void oRikRecordingDuration()
    {
        Fixture f = Logger(DeviceTypeORik, "oRik");
        // 1440 records at 120 s are 172800 s, two days. The word count of 100 from Logger stays in
        // the sector and has to be ignored; it would give only 12000 s.
        f.U32(20, 1440).U32(12, 120);
        QCOMPARE(Value(f, "Recording Duration:"), QString("002d 00h00m00s"));
    }

    // The due date shows unless the last logger has none or states its accuracy instead; the
    // adjusted-calibration flag exists from the firmware that keeps it.
    void calibrationRows()
    {
        Fixture a = Logger(DeviceTypeQ7LcdMu, "q7LcdMu", "A");
        Fixture b = Logger(DeviceTypeQ7LcdMu, "q7LcdMu", "B");
        // Bytes 156 to 158 are day, month and two-digit year, so 5, 6, 25 reads 05/06/2025. Bit 7
        // of 119 is the adjusted flag, set on the first logger alone to get "Yes" beside "No".
        a.U8(156, 5).U8(157, 6).U8(158, 25).U8(2, 0x01).U8(3, 0x17).SetBit(119, 7);
        b.U8(156, 7).U8(157, 8).U8(158, 26).U8(2, 0x01).U8(3, 0x17);
        Fill({&a, &b});
        QCOMPARE(Values("Calibration Due:"), QStringList({"05/06/2025", "07/08/2026"}));
        QCOMPARE(Values("Adjusted Calibration:"), QStringList({"Yes", "No"}));
        // Marks the last logger as having no due date to show, which removes the row for both
        // although the first still has its date.
        b.SetBit(118, 5);
        // One step down in the firmware byte of the first logger is enough to drop the adjusted
        // row for both, even with the second still at 0x17.
        a.U8(3, 0x16);
        Fill({&a, &b});
        QCOMPARE(Values("Calibration Due:").value(0), QString("<missing>"));
        QCOMPARE(Values("Adjusted Calibration:").value(0), QString("<missing>"));

        Fixture mu = Logger(DeviceTypeQ7Mu, "q7Mu");
        // The q7Mu keeps the date at 236 to 238. Its adjusted row shows with firmware byte 0x12
        // and is gone with 0x13 below, so its condition differs from the q7LcdMu's.
        mu.U8(236, 1).U8(237, 2).U8(238, 27).U8(2, 1).U8(3, 0x12);
        Fill({&mu});
        QCOMPARE(Values("Calibration Due:"), QStringList{"01/02/2027"});
        QCOMPARE(Values("Adjusted Calibration:"), QStringList{"No"});
        mu.U8(3, 0x13);
        Fill({&mu});
        QCOMPARE(Values("Adjusted Calibration:").value(0), QString("<missing>"));
    }

    void rowsOfEachFamily_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("description");
        QTest::newRow("q7Lcd") << int(DeviceTypeQ7Lcd) << false;
        QTest::newRow("q7LcdMu") << int(DeviceTypeQ7LcdMu) << true;
        QTest::newRow("q7Mu") << int(DeviceTypeQ7Mu) << true;
        QTest::newRow("oRik") << int(DeviceTypeORik) << false;
    }
    void rowsOfEachFamily()
    {
        QFETCH(int, type);
        QFETCH(bool, description);
        // Firmware without the adjusted-calibration row, no calibration due date.
        Fixture f = Logger(quint16(type));
        // Major version 2 leaves out the adjusted-calibration row in all four families; with no
        // calibration bytes written the due-date row is absent too.
        f.U8(2, 2);
        Fill({&f});
        QStringList labels;
        for (const SectionRow& row : m_table->m_specRows)
            labels << row.label;
        QStringList expected = {"Device Name:", "Serial Number:", "Time Zone:", "Firmware Version:"};
        if (description)
            expected << "Description:";
        expected << "Trip Number:" << "Trips Remaining:" << "Temp. Unit:" << "Temp. Range:" << "Battery:"
                 << "Total Records:" << "Sampling Rate:" << "Start Delay:" << "Start Time:" << "Stop Time:"
                 << "Recording Duration:";
        // Compares the whole list, so an extra row, a missing one or a changed order fails, not
        // just a wrong label.
        QCOMPARE(labels, expected);
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(sheet.Text(0, 0), QString("Specification & Configuration"));
        QCOMPARE(sheet.RowCount(), int(expected.size()) + 2);
        QCOMPARE(sheet.Text(1, 0), QString("Device Name:"));
        QVERIFY(HasSpan(sheet, 1, 0, 3));
        QCOMPARE(sheet.StyleAt(0, 0).background, QColor(230, 230, 230));
        QCOMPARE(sheet.StyleAt(0, 0).foreground, QColor(128, 128, 128));
        QCOMPARE(sheet.StyleAt(0, 0).font, TableSheet::Font::Title);
        QCOMPARE(sheet.StyleAt(1, 0).font, TableSheet::Font::Label);
        QCOMPARE(sheet.StyleAt(1, 3).font, TableSheet::Font::Table);
    }

    // A q8 has no specification rows. Alone it leaves the title and closing rows but no columns,
    // and so nothing to span.
    void q8HasTitleOnly()
    {
        Fixture q8(DeviceTypeQ8, "q8", "Q8");
        Fill({&q8});
        QVERIFY(m_table->m_specRows.isEmpty());
        QCOMPARE(m_table->m_sheet.RowCount(), 2);
        QCOMPARE(m_table->m_sheet.ColumnCount(), 0);
        QVERIFY(m_table->m_sheet.Spans().isEmpty());
    }

    // Humidity beside temperature in the unit and range rows; every other value spans both
    // columns of its logger.
    void humidityLayout()
    {
        Fixture f = Logger(DeviceTypeQ7LcdMu, "q7LcdMuEL", "H1");
        // Value 0x04 in byte 11 turns on the humidity channel, and words 518 and 520 are its
        // range. The channel adds a fifth column and extends the unit and range labels.
        f.U8(11, 0x04).S16(518, 0).S16(520, 100);
        Fill({&f});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(sheet.HeaderLabels(), QStringList({"#", "Elapsed", "Time", "External T.°C", "Internal R.H.%"}));
        QCOMPARE(ValuesOf(sheet, "Temp. Unit: / Hum. Unit:"), QStringList({"Celsius", "%R.H."}));
        QCOMPARE(ValuesOf(sheet, "Temp. Range: / Hum. Range:"), QStringList({"-40 to +80°C", "0 to 100%R.H."}));
        const int unitRow = RowOf(sheet, "Temp. Unit: / Hum. Unit:");
        // Title at 0, then device, serial, time zone, firmware, description, trip number and trips
        // remaining at 1 to 7. The description row counts even though the fixture writes no text
        // for it.
        QCOMPARE(unitRow, 8);
        QVERIFY(!HasSpan(sheet, unitRow, 3, 2));
        QVERIFY(HasSpan(sheet, RowOf(sheet, "Battery:"), 3, 2));
        QVERIFY(HasSpan(sheet, 0, 0, 6));
        QVERIFY(HasSpan(sheet, sheet.RowCount() - 1, 0, 5));
    }

    void lightLayout()
    {
        Fixture f = Logger(DeviceTypeQ7LcdMu, "q7LcdMu", "L1");
        // Value 0x08 in byte 11 turns on the light channel, with its range in words 598 and 600.
        f.U8(11, 0x08).S16(598, 0).S16(600, 20000);
        Fill({&f});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(ValuesOf(sheet, "Temp. Unit: / Lux Unit:"), QStringList({"Celsius", "Lux"}));
        QCOMPARE(ValuesOf(sheet, "Temp. Range: / Light Range:"), QStringList({"-40 to +80°C", "0 to 20000Lux"}));
        // Only a humidity logger's values span.
        QVERIFY(!HasSpan(sheet, RowOf(sheet, "Battery:"), 3, 2));
    }

    void secondProbeShowsTemperatureTwice()
    {
        Fixture f = Logger(DeviceTypeQ7Mu, "q7HT", "P1");
        // This flag adds the second temperature. Both probes share one unit and range, so the
        // values repeat and the labels stay in their plain form.
        f.SetBit(148, 2);
        Fill({&f});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(ValuesOf(sheet, "Temp. Unit:"), QStringList({"Celsius", "Celsius"}));
        QCOMPARE(ValuesOf(sheet, "Temp. Range:"), QStringList({"-40 to +80°C", "-40 to +80°C"}));
        QCOMPARE(sheet.HeaderLabels().mid(3), QStringList({"External T.°C", "Ambient T.°C"}));
    }

    // The first logger decides the layout: one column each, labels not extended, and the
    // second logger's humidity not written.
    void layoutFollowsTheFirstLogger()
    {
        Fixture a = Logger(DeviceTypeQ7LcdMu, "q7LcdMu", "A");
        Fixture b = Logger(DeviceTypeQ7LcdMu, "q7LcdMuH", "B");
        b.U8(11, 0x04);
        Fill({&a, &b});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(sheet.HeaderLabels(), QStringList({"#", "Elapsed", "Time", "A", "B T.°C", "B R.H.%"}));
        // The second logger still gets its humidity column, so there are three values, but the
        // last stays empty because the first logger has no humidity.
        QCOMPARE(ValuesOf(sheet, "Temp. Unit:"), QStringList({"Celsius", "Celsius", ""}));
        QCOMPARE(sheet.Text(0, 0), QString("Specification & Configuration"));
        // Three fixed columns plus one for each logger make 5; the second logger's extra humidity
        // column is not counted.
        QVERIFY(HasSpan(sheet, 0, 0, 5));
    }

    // Three loggers: each logger's value in its own column; the header's widths.
    void threeLoggers()
    {
        Fixture a = Logger(DeviceTypeQ7Lcd, "q7Lcd", "A");
        Fixture b = Logger(DeviceTypeQ7Lcd, "q7Lcd", "B");
        Fixture c = Logger(DeviceTypeQ7Lcd, "q7Lcd", "C");
        Fill({&a, &b, &c});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(sheet.HeaderLabels(), QStringList({"#", "Elapsed", "Time", "A", "B", "C"}));
        // The first three widths belong to the fixed columns, and each logger column adds 135.
        QCOMPARE(sheet.ColumnWidths(), QList<int>({65, 120, 160, 135, 135, 135}));
        QCOMPARE(ValuesOf(sheet, "Serial Number:"), QStringList({"A", "B", "C"}));
        QVERIFY(HasSpan(sheet, 0, 0, 6));
        QVERIFY(HasSpan(sheet, sheet.RowCount() - 1, 0, 4));
    }

    // Each oRik's values span its two probe columns.
    void oRikLayout()
    {
        Fixture a = Logger(DeviceTypeORik, "oRik", "R1");
        Fixture b = Logger(DeviceTypeORik, "oRik", "R2");
        Fill({&a});
        QCOMPARE(m_table->m_sheet.HeaderLabels().mid(3), QStringList({"Internal T.°C", "External T.°C"}));
        QVERIFY(HasSpan(m_table->m_sheet, RowOf(m_table->m_sheet, "Battery:"), 3, 2));
        QVERIFY(HasSpan(m_table->m_sheet, 0, 0, 5));
        Fill({&a, &b});
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(sheet.HeaderLabels().mid(3), QStringList({"R1 Int. T.°C", "R1 Ext. T.°C", "R2 Int. T.°C", "R2 Ext. T.°C"}));
        // A value is written in the first of its logger's two columns and the second stays empty
        // under the span, so the second logger starts at column 3 + 2 = 5.
        QCOMPARE(ValuesOf(sheet, "Serial Number:"), QStringList({"R1", "", "R2", ""}));
        QVERIFY(HasSpan(sheet, RowOf(sheet, "Battery:"), 5, 2));
    }

    // Several families at once: every logger is read through its own family's offsets.
    void mixedFamilies()
    {
        Fixture lcd = Logger(DeviceTypeQ7Lcd, "q7Lcd", "LCD");
        Fixture mu = Logger(DeviceTypeQ7Mu, "q7Mu", "MU");
        Fixture q8(DeviceTypeQ8, "q8", "Q8");
        // The same 2.50 V is stored at each family's own offset. The q7Lcd reads 0%, while the
        // q7Mu averages 0% for the voltage with 100% for a new cell's resistance and reads 50%.
        lcd.U16(288, 250);
        mu.U16(330, 250).U16(350, 595);
        Fill({&lcd, &mu, &q8});
        // The q8 has no specification values but still keeps its place in each row with an empty
        // text, so values stay lined up with the loggers.
        QCOMPARE(Values("Serial Number:"), QStringList({"LCD", "MU", ""}));
        QCOMPARE(Values("Battery:"), QStringList({"2.50V -   0%", "2.50V -  50%", ""}));
    }
};

QUORV_TEST_WIDGETS_MAIN(TestTableSpec)
#include "tst_tablespec.moc"
} // namespace QUORV_TEST_UNIT
