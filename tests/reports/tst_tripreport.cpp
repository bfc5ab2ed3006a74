// The trip report frame and the q7Lcd trip report: the rows of the three boxes worked out from
// sector values, and whole reports written from recordings made the way a download makes them,
// read back with qpdf and poppler: texts, figures, footer, link, languages, failed writes.
#include <QApplication>

#include "testenv.h"
#include "reportfixtures.h"
#include "../pdf/pdftools.h"

#include "dataview/tablesheet.h"
#include "pdf/cpdf.h"
#include "reports/tripsector.h"

#include <QStringEncoder>
#include <QTranslator>
#include <functional>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

// The cell separator as the row functions return it, a bar between two tabs. specificationRows
// compares a whole row with it; ValueOf and Labels split on the bar alone and trim the tabs away,
// so they don't depend on it.
const QString kCell = QStringLiteral("\t|\t");

// A sector as the frame reads it: a stopped recording of 1234 samples at 60 s.
TripSector BaseSector()
{
    // The sector tests start from this sector and change only the fields they are about. Their
    // expected texts are worked out from the numbers below, so a change here moves expectations in
    // several tests.
    TripSector s;
    s.deviceName = QStringLiteral("q7Lcd");
    s.serial = QStringLiteral("LS9A123456");
    s.description = QStringLiteral("Cold room 4");
    s.deviceType = QStringLiteral("Single use Int.Temp.");
    s.versionMajor = 5;
    // The minor version is shown with two digits and the letter follows it directly: 5, 8 and 'A'
    // read "5.08A".
    s.versionMinor = 8;
    s.versionLetter = 'A';
    s.tripNumber = 1;
    s.tripsAllowed = 1;
    // Here 0x40 is the stopped state, 0x20 of the causes a manual start and 0x01 a manual stop, so
    // summaryRows expects "Stopped" and "Manual" twice. summaryValues_data goes through the other
    // bits.
    s.state = 0x40;
    s.causes = 0x21;
    s.interval = 60;
    s.firstSample = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    // 1234 samples have 1233 intervals between them, so the last one falls 20:33:00 after the
    // first, at 04:33 the next day. The trip duration counts an interval for every sample and is a
    // minute longer, 20:34:00.
    s.lastSample = s.firstSample.addSecs(60 * 1233);
    s.words = 1234;
    s.capacity = 10000;
    // The range is in whole degrees Celsius, while the readings below are in hundredths: 350 is
    // shown as +3.50°C and 2744 as +27.44°C.
    s.channel.rangeLow = -40;
    s.channel.rangeHigh = 80;
    s.channel.minValue = 350;
    s.channel.avgValue = 607;
    s.channel.maxValue = 2744;
    s.channel.mkt = 880;
    // Alarm levels in hundredths of a degree, from extra high down to extra low. The last one is 0
    // on purpose: alarmRows checks that a level of zero degrees is shown as a level and not taken
    // for one that is off.
    const qint16 levels[AlarmLevelCount] = {3000, 2500, 200, 0};
    for (int level = 0; level < AlarmLevelCount; ++level) {
        s.channel.alarm[level] = levels[level];
        s.channel.alarmDelay[level] = 1;
        s.channel.alarmTotal[level] = 5;
        s.channel.alarmCount[level] = 0;
    }
    // The only samples out of specification: 14 of a minute give 00:14:00 in the H row, and leave
    // 1234 - 14 = 1220 minutes, 20:20:00, within specification.
    s.channel.alarmCount[LevelH] = 14;
    // One bit for each level, all four on. Clearing bit 2, as alarmRows does with 0x0B, switches
    // off L.
    s.channel.alarmEnable = 0x0F;
    // Counted from today, because a due date that has been reached changes both the label and the
    // value of its row. A fixed date would make summaryRows fail from that day on.
    s.calibrationDue.Set(QDate::currentDate().addYears(1));
    // Erased bytes, read as no configuration date. Under user administration this also hides the
    // name of the configuring user.
    s.configuredOn = {0xFF, 0xFF, 0xFF};
    s.timeZone = 0x10;
    s.battery = 312;
    return s;
}

// The value of the row whose label cell is label, or "<none>".
QString ValueOf(const QStringList& rows, const QString& label, int cell = 1)
{
    // Rows hold label and value in turn, so labels are looked for at even positions only: in
    // "A|1|B|2" at 0 and 2. A value that happens to equal a label is therefore not taken for one.
    // The bound on i + cell keeps a short row from being read past its end.
    for (const QString& row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        for (int i = 0; i + cell < cells.size(); i += 2) {
            if (cells.at(i).trimmed() == label)
                return cells.at(i + cell).trimmed();
        }
    }
    // Differs from an empty value on purpose: several cases expect "", and a row that is missing
    // must not pass for a row that is blank.
    return QStringLiteral("<none>");
}

// An elapsed time as the alarms box shows it.
QString ElapsedOf(qint64 seconds)
{
    // QTime wraps at midnight, so only the remainder of the day goes into the clock and the whole
    // days are put in front. 120000 seconds are one day and 33600 seconds, "01d 09:20:00"; below a
    // day there is no day part.
    const QTime clock = QTime(0, 0).addSecs(int(seconds % 86400));
    const qint64 days = seconds / 86400;
    return (days > 0 ? QString::asprintf("%02lldd ", days) : QString()) + clock.toString("hh:mm:ss");
}

// The line of the report's text that starts with start.
QString Line(const QString& text, const QString& start)
{
    // Needs the text with its line breaks, as pdftotext gives it, not the simplified one. The
    // space after start makes it match as a whole label, and the first such line wins.
    for (const QString& line : text.split('\n')) {
        if (line.startsWith(start + " "))
            return line.trimmed();
    }
    // Names the missing label, so that a failed comparison says which line the report lacks.
    return "<no line " + start + ">";
}

// The text after label up to the next label of the summary box.
QString ValueAfter(const QString& text, const QString& label)
{
    // Works on the first occurrence of the label only; a missing label gives an empty string,
    // which SecondsOf turns into -1.
    const qsizetype at = text.indexOf(label);
    if (at < 0)
        return QString();
    const QString rest = text.mid(at + label.size());
    // Only white space may stand between the label and the time. A label with a blank value thus
    // gives nothing, instead of the duration of some later label.
    static const QRegularExpression value(QStringLiteral("^\\s*((?:\\d+d )?\\d\\d:\\d\\d:\\d\\d)"));
    return value.match(rest).captured(1);
}

// "1d 00:55:00", "01d 00:55:00" and "00:55:00" as seconds; -1 for anything else.
qint64 SecondsOf(const QString& duration)
{
    // The day part is optional and may have any number of digits, so the table's "1d" and the
    // report's "01d" come out equal. The anchors refuse text with anything before or after the
    // duration.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d+)d )?(\\d\\d):(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch m = form.match(duration.trimmed());
    if (!m.hasMatch())
        return -1;
    // Without a day part the first capture is empty and converts to 0. "1d 00:55:00" gives 86400 +
    // 55 * 60 = 89700.
    return m.captured(1).toLongLong() * 86400 + m.captured(2).toLongLong() * 3600 + m.captured(3).toLongLong() * 60
        + m.captured(4).toLongLong();
}

// A listing row read back: number, elapsed time, date and time, value.
struct ListingLine
{
    int number = 0;
    QString elapsed;
    QString time;
    QString value;
};

QList<ListingLine> ListingLines(const QString& text)
{
    // A listing row is a number of five digits or more, elapsed days of three digits or more with
    // a clock time, a date with a four-digit year and a time, then the value as the rest of the
    // line. The boxes of the first page don't have this shape.
    static const QRegularExpression row(
        QStringLiteral("^(\\d{5,}) (\\d{3,} \\d\\d:\\d\\d:\\d\\d) (\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d) (.*)$"));
    QList<ListingLine> lines;
    // Lines of another shape are dropped without a word, so a caller has to compare the number of
    // rows found with the number of samples before it looks at single rows.
    for (const QString& line : text.split('\n')) {
        const QRegularExpressionMatch m = row.match(line.trimmed());
        if (m.hasMatch())
            lines.append({m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4).trimmed()});
    }
    return lines;
}

// Gives the first label of each row only. A summary row carries a second label further right,
// which ValueOf finds and this does not.
QStringList Labels(const QStringList& rows)
{
    QStringList labels;
    for (const QString& row : rows)
        labels.append(row.split(QLatin1Char('|')).first().trimmed());
    return labels;
}

using Texts = QHash<QString, QString>;

// Chinese, Japanese and Vietnamese texts for a few of the report's labels and its footer.
class FakeTranslator : public QTranslator
{
public:
    explicit FakeTranslator(Texts texts)
        : m_texts(std::move(texts))
    {
    }
    // A QTranslator that has loaded no file calls itself empty, and installTranslator doesn't
    // count an empty one as installed successfully. The texts here come from m_texts, so the
    // answer has to be overridden.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no text, and the source text is used in
        // the end. Labels of other classes therefore stay in English.
        if (qstrcmp(context, "CPdf") != 0)
            return QString();
        // A source text that is not in the hash also gives a null string, so each language case
        // needs to list only the few texts it checks. The source is read as UTF-8 because the
        // accuracy sentence holds degree signs.
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    Texts m_texts;
};

// Serves as the key of the translated accuracy sentence. It must equal the source text that CPdf
// translates, character for character; otherwise FakeTranslator finds nothing and the footer stays
// English.
const char kSentence[] = "This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                         "+176°F) and a resolution of 0.01°C (°F).";
// The key of the second footer sentence, under the same rule. The report continues it with "#" and
// the serial number.
const char kTraceable[]
    = "The reference equipment used is traceable to National Institute of Standards and Technology. Device:";

} // namespace

// Tests at two levels. Rows asks CPdf for the rows of one box without beginning a document, which
// suits many small cases. Write makes a whole report from a decoded recording and reads it back as
// bytes and as text. The second kind shares one application object, whose settings Use replaces
// and whose data table Write fills.
class TstTripReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Stays empty and is the default text table of every CPdf made here; languages builds a table
    // of its own and passes it to Write.
    QList<TextTableEntry> m_table;
    // Lives from initTestCase to cleanupTestCase, so its settings and its filled table carry over
    // from one test to the next. A test that reads them has to call Use and fill the table first.
    std::unique_ptr<CMainApp> m_app;

    // The settings that the drivers, the data table and the PDF writer of a test share.
    const AppSettings& Use(const AppSettings& settings)
    {
        // The returned reference is to the application's own copy, not to the argument. A later
        // change of m_settings shows through references handed out before, which
        // listingWithTheDataSectionHidden makes use of.
        m_app->m_settings = settings;
        return m_app->m_settings;
    }

    struct Written
    {
        bool saved = false;
        // Starts at -1, as saved starts at false, so that a result never filled in can't pass for
        // a good one.
        int libraryErrors = -1;
        QString path;
        QString text;
        QByteArray pdf;
        int pages = 0;
    };

    // The order matters: the table is filled from the recording, its columns go into the report,
    // and only then is the file read back. Afterwards the application's table still holds the same
    // recording, so a test can compare the two.
    Written Write(const AppSettings& settings, LcdRecording& r, const QString& name = QStringLiteral("report.pdf"),
                  const QList<TextTableEntry>* table = nullptr)
    {
        Written w;
        w.path = m_dir.filePath(name);
        // Takes away the report of an earlier test, so that a failed write can't be mistaken for a
        // good one by reading the old file. A folder of that name is not removed, which
        // unwritablePathFails relies on.
        QFile::remove(w.path);
        const LoggerColumns& columns = FillTableFor(*m_app, r);
        CPdf pdf(nullptr, settings, table ? *table : m_table);
        w.saved = pdf.CreateTripReport(&r.record, columns, w.path);
        w.libraryErrors = pdf.m_libraryErrors;
        w.pdf = FileBytes(w.path);
        // In the order the page draws its texts: a row's cells on one line.
        w.text = QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), w.path, "-"}).out);
        // Counts the page objects in the raw bytes. The line end belongs to the pattern, with
        // either kind of line break: without it the page tree's "/Type /Pages" would be counted
        // too.
        w.pages = int(w.pdf.count("/Type /Page\r\n") + w.pdf.count("/Type /Page\n"));
        return w;
    }

    // Takes the box as a pointer to a member function, so one helper serves the specification,
    // alarm and summary rows. Each call makes a new CPdf with the given settings, and nothing
    // carries over between calls.
    QStringList Rows(const TripSector& s, const AppSettings& settings,
                     QStringList (CPdf::*rows)(const TripSector&) const)
    {
        CPdf pdf(nullptr, settings, m_table);
        return (pdf.*rows)(s);
    }

private slots:
    void initTestCase() { m_app = ReportApp(); }
    void cleanupTestCase() { m_app.reset(); }
    // Qt Test forgets these patterns after each test function, so they are set before each one.
    // From here on a warning that mentions libharu fails the running test, even if the report
    // itself looks right.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    // A report saved over an older one on a full disk keeps the older one and says why.
    void fullDiskKeepsTheOlderReport()
    {
        QuorvTest::FullDisk disk(QStringLiteral("report.pdf"));
        // Mounting needs rights that an ordinary user may not have; the test is then skipped and
        // not counted as failed.
        if (!disk.IsMounted())
            QSKIP("needs the right to mount a small file system");
        const AppSettings settings = ReportSettings();
        CPdf pdf(nullptr, settings, m_table);
        // Begins an empty report and saves it directly, without a recording or a table, so the
        // save is the one step that can fail here.
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        QVERIFY(!pdf.SaveReport(disk.FilePath()));
        // The system's own words for ENOSPC, so the cause reaches the caller unchanged.
        QCOMPARE(pdf.m_saveError, QString("No space left on device"));
        QVERIFY(disk.OldFileKept());
    }

    void specificationRows()
    {
        const QStringList rows = Rows(BaseSector(), ReportSettings(), &CPdf::TripSpecificationRows);
        // Fixes the order of the rows as well as their presence. "Conf. Trip Dur.:" is not among
        // them because the base sector allows a limited number of trips; the unlimited case below
        // looks for it.
        QCOMPARE(Labels(rows),
                 QStringList({"Device Name:", "Device Type:", "Serial Number:", "Time Zone", "Firmware Version:",
                              "Software Version:", "Trip Number:", "Trips Remaining:", "Temp. Unit:", "Temp. Range:",
                              "Battery:", "Total Records:", "Sampling Rate:", "Start Delay:", "Start Time:",
                              "Stop Time:"}));
        QCOMPARE(rows.first(), QStringLiteral("Device Name:") + kCell + QStringLiteral("q7Lcd"));
        QCOMPARE(ValueOf(rows, "Firmware Version:"), QStringLiteral("5.08A"));
        QCOMPARE(ValueOf(rows, "Software Version:"), QStringLiteral("1.26.02 Admin"));
        QCOMPARE(ValueOf(rows, "Temp. Range:"), QStringLiteral("-40 to +80°C"));
        QCOMPARE(ValueOf(rows, "Sampling Rate:"), QStringLiteral("00:01:00"));
        QCOMPARE(ValueOf(rows, "Start Delay:"), QStringLiteral("0 sec"));
        // Nothing is set in the base sector. The case "start time set" turns on bit 0x08 of the
        // state together with the time itself.
        QCOMPARE(ValueOf(rows, "Start Time:"), QStringLiteral("Parameter not set"));
        QCOMPARE(ValueOf(rows, "Stop Time:"), QStringLiteral("Parameter not set"));
    }

    void specificationValues_data()
    {
        QTest::addColumn<QString>("label");
        // Each case is a change applied to a fresh base sector. The lambdas are wrapped in Change
        // because Qt Test compares the type of a value with that of its column, and a bare lambda
        // has a type of its own.
        QTest::addColumn<std::function<void(TripSector&)>>("change");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("value");
        using Change = std::function<void(TripSector&)>;
        // The high four bits are the hours, 0x10 for one and 0xA0 for ten. In the low four bits
        // 0x08 adds "DST", and 0x06 in the third case gives a minus sign and thirty minutes, so
        // 0x36 reads -330.
        QTest::newRow("time zone 0x00") << "Time Zone" << Change([](TripSector& s) { s.timeZone = 0x00; }) << true
                                        << "GMT:+0";
        QTest::newRow("time zone 0x36") << "Time Zone" << Change([](TripSector& s) { s.timeZone = 0x36; }) << true
                                        << "GMT:-330";
        QTest::newRow("time zone 0x18") << "Time Zone" << Change([](TripSector& s) { s.timeZone = 0x18; }) << true
                                        << "GMT:+1 DST";
        QTest::newRow("time zone 0xA0") << "Time Zone" << Change([](TripSector& s) { s.timeZone = 0xA0; }) << true
                                        << "GMT:+10";
        // The charge moves in steps, not in proportion to the voltage: 2.59 V is still 0% and 2.60
        // V is already 25%. The case with 259 holds the lower side of that step.
        QTest::newRow("battery 260") << "Battery:" << Change([](TripSector& s) { s.battery = 260; }) << true
                                     << "2.60V -  25%";
        QTest::newRow("battery 284") << "Battery:" << Change([](TripSector& s) { s.battery = 284; }) << true
                                     << "2.84V -  75%";
        QTest::newRow("battery 299") << "Battery:" << Change([](TripSector& s) { s.battery = 299; }) << true
                                     << "2.99V - 100%";
        QTest::newRow("battery 300") << "Battery:" << Change([](TripSector& s) { s.battery = 300; }) << true
                                     << "3.00V - 100%";
        QTest::newRow("battery 259") << "Battery:" << Change([](TripSector& s) { s.battery = 259; }) << true
                                     << "2.59V -   0%";
        // The difference is shown as it is, 3 - 5 = -2. It is neither held at zero nor wrapped
        // round to a large unsigned number.
        QTest::newRow("trip 5 of 3 allowed") << "Trips Remaining:" << Change([](TripSector& s) {
            s.tripNumber = 5;
            s.tripsAllowed = 3;
        }) << true << "-2";
        // 0xFFFF trips allowed means no limit, and the box then has a row for the configured trip
        // duration, whose text is taken over unchanged.
        QTest::newRow("unlimited trips") << "Conf. Trip Dur.:" << Change([](TripSector& s) {
            s.tripsAllowed = 0xFFFF;
            s.tripDuration = QStringLiteral("030d 12h00m00s");
        }) << true << "030d 12h00m00s";
        // A zero letter adds nothing to the version, not even a null character, which would make
        // the comparison fail.
        QTest::newRow("no firmware letter") << "Firmware Version:"
                                            << Change([](TripSector& s) { s.versionLetter = 0; }) << true << "5.08";
        // The sector holds 08:30:45, but this row shows hours and minutes only; the seconds are
        // cut.
        QTest::newRow("start time set") << "Start Time:" << Change([](TripSector& s) {
            s.state |= 0x08;
            s.startTime = QDateTime(QDate(2026, 3, 2), QTime(8, 30, 45));
        }) << true << "02/03/26 08:30";
        // 90000 seconds are 86400 + 3600, one day and one hour. A delay of zero reads "0 sec"
        // instead, as specificationRows expects.
        QTest::newRow("start delay of a day") << "Start Delay:"
                                              << Change([](TripSector& s) { s.startDelay = 90000; }) << true
                                              << "01d 01:00:00";
        QTest::newRow("Fahrenheit unit") << "Temp. Unit:" << Change([](TripSector&) {}) << false << "Fahrenheit";
        // -40 °C is -40 °F; 80 °C is 176 °F; -5 °C (23 °F) and 63 °C (145.4 °F) cut to whole degrees.
        QTest::newRow("Fahrenheit range") << "Temp. Range:" << Change([](TripSector&) {}) << false
                                          << "-40 to +176°F";
        // The upper end carries a plus sign and the lower end doesn't, so -5 °C becomes a plain
        // "23".
        QTest::newRow("Fahrenheit range cut") << "Temp. Range:" << Change([](TripSector& s) {
            s.channel.rangeLow = -5;
            s.channel.rangeHigh = 63;
        }) << false << "23 to +145°F";
    }
    void specificationValues()
    {
        QFETCH(QString, label);
        QFETCH(std::function<void(TripSector&)>, change);
        QFETCH(bool, celsius);
        QFETCH(QString, value);
        TripSector s = BaseSector();
        change(s);
        // The number 3 selects the language whose labels are the English ones looked up here; the
        // flag beside it selects Celsius or Fahrenheit.
        QCOMPARE(ValueOf(Rows(s, ReportSettings(3, celsius), &CPdf::TripSpecificationRows), label), value);
    }

    // Under user administration the type and range rows give way; the configuring user and
    // date show only when the sector holds a date.
    void userAdministrationRows()
    {
        AppSettings settings = ReportSettings();
        settings.modeUAEnable = 1;
        TripSector s = BaseSector();
        QStringList labels = Labels(Rows(s, settings, &CPdf::TripSpecificationRows));
        QVERIFY(!labels.contains("Device Type:"));
        QVERIFY(!labels.contains("Temp. Range:"));
        QVERIFY(!labels.contains("Configured by:"));
        s.configuredBy = QStringLiteral("J.Doe");
        s.configuredOn = {7, 3, 26};
        const QStringList rows = Rows(s, settings, &CPdf::TripSpecificationRows);
        // User administration takes two of the sixteen rows away, which leaves fourteen at
        // positions 0 to 13. The two configuration rows therefore start at position 14, at the end
        // of the box.
        QCOMPARE(Labels(rows).mid(14), QStringList({"Configured by:", "Configured on:"}));
        QCOMPARE(ValueOf(rows, "Configured by:"), QStringLiteral("J.Doe"));
        QCOMPARE(ValueOf(rows, "Configured on:"), QStringLiteral("07/03/26"));
        // Day, month and year since 2000, one byte each. An erased year alone is enough to count
        // as no date, although day and month are still valid.
        s.configuredOn = {7, 3, 0xFF};
        QVERIFY(!Labels(Rows(s, settings, &CPdf::TripSpecificationRows)).contains("Configured on:"));
    }

    void alarmRows()
    {
        TripSector s = BaseSector();
        s.channel.alarmEnable = 0x0B; // L off
        s.channel.alarmDelay[LevelEH] = 3;
        s.channel.alarmTotal[LevelEH] = 2000;
        const QStringList rows = Rows(s, ReportSettings(), &CPdf::TripAlarmRows);
        // The heading and one row for each of the four levels, whether the level is on or off.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.at(0), QStringLiteral("[B]Type:\t|\tTemp.\t|\tConsecutive\t|\tTotal\t|\tOut of Spec."));
        // 3 samples of 60 s; 2000 samples are 1 day 9:20; 14 samples beyond H.
        QCOMPARE(rows.at(1).split('|').size(), 5);
        QCOMPARE(rows.at(1).split('|').at(1).trimmed(), QStringLiteral("+30.00°C"));
        QCOMPARE(rows.at(1).split('|').at(2).trimmed(), QStringLiteral("00:03:00"));
        QCOMPARE(rows.at(1).split('|').at(3).trimmed(), QStringLiteral("01d 09:20:00"));
        QCOMPARE(rows.at(2).split('|').at(4).trimmed(), QStringLiteral("00:14:00"));
        // A level that is off still gives five cells, so the columns stay in line. Its 2.00 °C,
        // delay and total are in the sector but are not shown.
        QCOMPARE(rows.at(3), QStringLiteral("L:\t|\tnot set\t|\t\t|\t\t|\t"));
        // EL is on at zero degrees. The enable bit decides between a temperature and "not set",
        // not the value.
        QCOMPARE(rows.at(4).split('|').at(1).trimmed(), QStringLiteral("+0.00°C"));
        const QStringList fahrenheit = Rows(s, ReportSettings(3, false), &CPdf::TripAlarmRows);
        QCOMPARE(fahrenheit.at(1).split('|').at(1).trimmed(), QStringLiteral("+86.00°F"));
    }

    void summaryRows()
    {
        const QStringList rows = Rows(BaseSector(), ReportSettings(), &CPdf::TripSummaryRows);
        // Fourteen figures in seven rows, two pairs of label and value to a row. ValueOf finds the
        // right-hand pair at the third cell.
        QCOMPARE(rows.size(), 7);
        QCOMPARE(ValueOf(rows, "Maximum Temperature:"), QStringLiteral("+27.44°C"));
        QCOMPARE(ValueOf(rows, "Minimum Temperature:"), QStringLiteral("+3.50°C"));
        QCOMPARE(ValueOf(rows, "Average Temperature:"), QStringLiteral("+6.07°C"));
        QCOMPARE(ValueOf(rows, "Mean Kinetic Temp:"), QStringLiteral("+8.80°C"));
        QCOMPARE(ValueOf(rows, "Status:"), QStringLiteral("Stopped"));
        // 1234 records of a minute, 14 of them beyond H.
        QCOMPARE(ValueOf(rows, "Trip Duration:"), QStringLiteral("20:34:00"));
        QCOMPARE(ValueOf(rows, "Time within Spec:"), QStringLiteral("20:20:00"));
        QCOMPARE(ValueOf(rows, "Started Time:"), QStringLiteral("01/03/26 08:00:00"));
        QCOMPARE(ValueOf(rows, "Stopped Time:"), QStringLiteral("02/03/26 04:33:00"));
        QCOMPARE(ValueOf(rows, "Active Bookmarks:"), QStringLiteral("0"));
        QCOMPARE(ValueOf(rows, "Started by:"), QStringLiteral("Manual"));
        // 1234 of 10000 is 12.34 %, shown in whole percent.
        QCOMPARE(ValueOf(rows, "Memory Used:"), QStringLiteral("12% 1234/10000"));
        QCOMPARE(ValueOf(rows, "Stopped by:"), QStringLiteral("Manual"));
        QCOMPARE(ValueOf(rows, "Calibration due:"), QDate::currentDate().addYears(1).toString("dd/MM/yyyy"));
    }

    void summaryValues_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("cell");
        QTest::addColumn<std::function<void(TripSector&)>>("change");
        QTest::addColumn<QString>("value");
        using Change = std::function<void(TripSector&)>;
        // Without records the duration and time cells stay blank, although the sector still holds
        // the dates of a first and a last sample. Those must not be shown for a trip that recorded
        // nothing.
        QTest::newRow("no records: trip duration") << "Trip Duration:" << 1
                                                    << Change([](TripSector& s) { s.words = 0; }) << "";
        QTest::newRow("no records: within spec") << "Time within Spec:" << 1
                                                  << Change([](TripSector& s) { s.words = 0; }) << "";
        QTest::newRow("no records: started") << "Started Time:" << 1 << Change([](TripSector& s) { s.words = 0; })
                                             << "";
        QTest::newRow("no records: stopped") << "Stopped Time:" << 1 << Change([](TripSector& s) { s.words = 0; })
                                             << "";
        QTest::newRow("no records: memory") << "Memory Used:" << 1 << Change([](TripSector& s) { s.words = 0; })
                                            << "0% 0/10000";
        // A capacity of zero gives 0% and must not lead to a division by zero.
        QTest::newRow("no memory size") << "Memory Used:" << 1 << Change([](TripSector& s) { s.capacity = 0; })
                                        << "0% 1234/0";
        // One sample stands for one whole interval, so the duration is 00:01:00 and not zero.
        QTest::newRow("one record") << "Trip Duration:" << 1 << Change([](TripSector& s) { s.words = 1; })
                                    << "00:01:00";
        // 1234 hours are 51 days of 24 hours, 1224, and 10 hours more.
        QTest::newRow("long trip") << "Trip Duration:" << 1 << Change([](TripSector& s) { s.interval = 3600; })
                                   << "51d 10:00:00";
        // 2468 hours are 102 days and 20 hours: the day part grows to three digits and is not cut
        // to two.
        QTest::newRow("longer trip") << "Trip Duration:" << 1 << Change([](TripSector& s) { s.interval = 7200; })
                                     << "102d 20:00:00";
        QTest::newRow("within spec over a day") << "Time within Spec:" << 1
                                                << Change([](TripSector& s) { s.interval = 3600; })
                                                << "50d 20:00:00";
        // The counters of H and L add up to 14 + 5000, more than the 1234 records. The rest would
        // be -3780 samples, so the time within specification is held at zero.
        QTest::newRow("counters beyond the records") << "Time within Spec:" << 1
                                                     << Change([](TripSector& s) { s.channel.alarmCount[LevelL] = 5000; })
                                                     << "00:00:00";
        // The last state that applies: ready, in start delay, recording, stopped.
        QTest::newRow("ready and in delay") << "Status:" << 1 << Change([](TripSector& s) { s.state = 0xA0; })
                                            << "In start delay";
        // 0x01 is recording and 0x40 stopped. With both set, the later state is the one shown.
        QTest::newRow("recording and stopped") << "Status:" << 1 << Change([](TripSector& s) { s.state = 0x41; })
                                               << "Stopped";
        QTest::newRow("no state") << "Status:" << 1 << Change([](TripSector& s) { s.state = 0; }) << "";
        // 0x40 alone is the start timer, as the next case shows, so the added 0x80 is the
        // temperature start, and it wins over the timer.
        QTest::newRow("start by timer and temperature") << "Started by:" << 1
                                                        << Change([](TripSector& s) { s.causes = 0xC0; })
                                                        << "Temperature";
        QTest::newRow("start timer") << "Started by:" << 1 << Change([](TripSector& s) { s.causes = 0x40; })
                                     << "Start timer";
        // 0x03 is a code of its own and not "manual" and "#Records reached" together, though it
        // contains the bits of both. It has to be recognised before the single bits are looked at.
        QTest::newRow("low battery") << "Stopped by:" << 1 << Change([](TripSector& s) { s.causes = 0x03; })
                                     << "Low batt.";
        // 0x08 wins over 0x02 when both are set, so a full memory is named as the cause even if
        // the number of records was reached as well.
        QTest::newRow("memory full before records") << "Stopped by:" << 1
                                                    << Change([](TripSector& s) { s.causes = 0x0A; })
                                                    << "Memory full";
        QTest::newRow("records reached") << "Stopped by:" << 1 << Change([](TripSector& s) { s.causes = 0x02; })
                                         << "#Records reached";
        QTest::newRow("reset") << "Stopped by:" << 1 << Change([](TripSector& s) { s.causes = 0x10; }) << "Reset";
        // The two spaces belong to the label's text. ValueOf trims only the ends of a cell, so
        // they have to be here too.
        QTest::newRow("stop timer") << "Stopped by:" << 1 << Change([](TripSector& s) { s.causes = 0x04; })
                                    << "Stop  timer";
        // The cause bit for a manual stop is set, but the state says the logger is still
        // recording, so no stop cause is shown.
        QTest::newRow("still recording") << "Stopped by:" << 1 << Change([](TripSector& s) {
            s.state = 0x01;
            s.causes = 0x01;
        }) << "";
        // The last day that is not marked. Together with the next case it fixes the limit: the
        // mark comes on the due date itself, not the day after.
        QTest::newRow("due tomorrow") << "Calibration due:" << 1 << Change([](TripSector& s) {
            s.calibrationDue.Set(QDate::currentDate().addDays(1));
        }) << QDate::currentDate().addDays(1).toString("dd/MM/yyyy");
        QTest::newRow("due today") << "[R][B]Calibration due:" << 1 << Change([](TripSector& s) {
            s.calibrationDue.Set(QDate::currentDate());
        }) << "[R][B]" + QDate::currentDate().toString("dd/MM/yyyy");
        // A logger never given a due date (erased, zero, or the empty date editor's 01/01/2000
        // that earlier configurations wrote) is not overdue.
        QTest::newRow("no due date") << "Calibration due:" << 1
                                     << Change([](TripSector& s) { s.calibrationDue = {0xFF, 0xFF, 0xFF}; })
                                     << "not set";
        QTest::newRow("due date zero") << "Calibration due:" << 1
                                       << Change([](TripSector& s) { s.calibrationDue = {0, 0, 0}; }) << "not set";
        QTest::newRow("due 01/01/2000") << "Calibration due:" << 1
                                        << Change([](TripSector& s) { s.calibrationDue = {1, 1, 0}; }) << "not set";
    }
    void summaryValues()
    {
        QFETCH(QString, label);
        QFETCH(int, cell);
        QFETCH(std::function<void(TripSector&)>, change);
        QFETCH(QString, value);
        TripSector s = BaseSector();
        change(s);
        QCOMPARE(ValueOf(Rows(s, ReportSettings(), &CPdf::TripSummaryRows), label, cell), value);
    }

    void japaneseDueDateReadsYearFirst()
    {
        TripSector s = BaseSector();
        s.calibrationDue.Set(QDate(2031, 4, 5));
        // Language 9 is Japanese, for which the date reads year, month, day.
        QCOMPARE(ValueOf(Rows(s, ReportSettings(9), &CPdf::TripSummaryRows), "Calibration due:"),
                 QStringLiteral("2031/04/05"));
    }

    // Recordings as downloads give them, each written as a report that qpdf accepts and whose
    // text carries the recorded figures, worked out here from the samples themselves.
    void fixtureRecordings_data()
    {
        QTest::addColumn<QList<double>>("celsius");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<bool>("celsiusShown");
        QTest::addColumn<int>("bookmarks");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("alarm raised") << FridgeDay(300) << quint32(300) << true << 0 << "ALARM";
        // A constant reading between the L and H levels, so no level is reached and the verdict is
        // "OK".
        QTest::newRow("no alarm") << QList<double>(200, 5.25) << quint32(60) << true << 0 << "OK";
        QTest::newRow("bookmarks") << FridgeDay(500) << quint32(60) << true << 3 << "ALARM";
        QTest::newRow("Fahrenheit") << FridgeDay(300) << quint32(300) << false << 0 << "ALARM";
        // One sample is highest, lowest and average at once, and its listing still takes a page.
        QTest::newRow("one sample") << QList<double>{4.5} << quint32(60) << true << 0 << "OK";
        // 32504 readings fill 89 pages, the last only in part, which makes 90 with the first page.
        QTest::newRow("largest recording") << FridgeDay(32504) << quint32(60) << true << 8 << "ALARM";
    }
    // The report's figures are the data table's, box by box, and its listing is the table's
    // Data section row by row.
    void fixtureRecordings()
    {
        QFETCH(QList<double>, celsius);
        QFETCH(quint32, interval);
        QFETCH(bool, celsiusShown);
        QFETCH(int, bookmarks);
        QFETCH(QString, verdict);
        // Has to come before the recording is decoded, so that driver, table and report all work
        // with the same unit and language.
        const AppSettings& settings = Use(ReportSettings(3, celsiusShown));
        Q7LcdConfig sector = LcdSector(interval, celsius.size());
        sector.bookmarkCount = quint8(bookmarks);
        // Spreads the bookmarks over the recording in eighths: three of them in 500 samples fall
        // at 0, 62 and 125. With eight at most, the last lies at seven eighths and so within the
        // samples.
        for (int k = 0; k < bookmarks; ++k)
            sector.bookmarks[k] = quint16(celsius.size() * k / 8);
        LcdRecording r = DecodedRecording(settings, sector, celsius);
        const Written w = Write(settings, r);
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(w.path));
        // The first page and then 368 readings to a page; adding 367 rounds the division up. 300
        // readings give 1 + 1 pages and 500 give 1 + 2.
        QCOMPARE(w.pages, 1 + int((celsius.size() + 367) / 368));

        // Formats a reading as the report does, with a sign on positive values too and two
        // decimals. The conversion is done from the sample, independently of the program's own.
        const auto shown = [&](double c) {
            const double v = celsiusShown ? c : c * 9 / 5 + 32;
            return QString::asprintf("%+.2f", v) + (celsiusShown ? "°C" : "°F");
        };
        // Line breaks become single spaces, so a label and its value match however the text was
        // broken up. The searches by line below need w.text as it was read.
        const QString text = QString(w.text).simplified();
        const double highest = *std::max_element(celsius.begin(), celsius.end());
        const double lowest = *std::min_element(celsius.begin(), celsius.end());
        QVERIFY2(text.contains("Maximum Temperature: " + shown(highest)), qPrintable(shown(highest)));
        QVERIFY2(text.contains("Minimum Temperature: " + shown(lowest)), qPrintable(shown(lowest)));
        QVERIFY(text.contains("Total Records: " + QString::number(celsius.size())));
        QVERIFY(text.contains("Active Bookmarks: " + QString::number(bookmarks)));
        QVERIFY(text.contains(verdict));
        QVERIFY(text.contains("Description: Cold room 4"));
        QVERIFY(text.contains(celsiusShown ? "Temp. Unit: Celsius" : "Temp. Unit: Fahrenheit"));
        // Only readings above the level count; one of exactly 25.00 °C is still within
        // specification.
        const qint64 beyondH = std::count_if(celsius.begin(), celsius.end(), [](double c) { return c > 25.0; });
        // The last figure of a level's line is its time out of specification, one interval for
        // every sample beyond the level.
        QVERIFY(Line(w.text, "H:").endsWith(ElapsedOf(beyondH * interval)));

        const TableSheet& sheet = m_app->m_table->m_sheet;
        const auto table = [&](const char* label) { return TableValue(sheet, QString::fromLatin1(label)); };
        // The report's label beside the table's. They differ where the report has the shorter
        // form, so the same figure is looked up under two names.
        const std::pair<const char*, const char*> same[] = {
            {"Maximum Temperature:", "Maximum Temperature:"}, {"Minimum Temperature:", "Minimum Temperature:"},
            {"Average Temperature:", "Average Temperature:"}, {"Mean Kinetic Temp:", "Mean Kinetic Temperature:"},
            {"Active Bookmarks:", "Active Bookmarks:"},       {"Status:", "Status:"},
            {"Time within Spec:", "Time within Specifications:"}, {"Started Time:", "Started Time:"},
            {"Stopped Time:", "Stopped Time:"},               {"Started by:", "Started by:"},
            {"Memory Used:", "Memory Used:"},                 {"Stopped by:", "Stopped by:"},
        };
        for (const auto& [reportLabel, tableLabel] : same) {
            const QString expected = QString::fromLatin1(reportLabel) + " " + table(tableLabel);
            QVERIFY2(text.contains(expected), qPrintable(expected));
        }
        // The trip duration in the table's short form ("1d 00:55:00") and the report's.
        QCOMPARE(SecondsOf(ValueAfter(w.text, "Trip Duration:")), SecondsOf(table("Trip Duration:")));
        // This array and the next run in step, one index for the table's name of a level and the
        // report's label of it. A level moved in one has to move in the other.
        const char* const levels[] = {"Extra High", "High", "Low", "Extra Low"};
        const char* const labels[] = {"EH:", "H:", "L:", "EL:"};
        for (int level = 0; level < 4; ++level) {
            const QString name = QString::fromLatin1(levels[level]);
            QString outOfSpec = TableValue(sheet, name + " Out of Specification:");
            if (outOfSpec.isEmpty()) // a level not reached shows no time in the table
                outOfSpec = QStringLiteral("00:00:00");
            // Puts the whole line of the alarms box together from four cells of the table, in the
            // order of the box's columns: temperature, consecutive, total and out of
            // specification.
            const QString expected = QString::fromLatin1(labels[level]) + " " + TableValue(sheet, name + " Alarm:") + " "
                + TableValue(sheet, name + " Consecutive delay before alarm:") + " "
                + TableValue(sheet, name + " Total delay before alarm:") + " " + outOfSpec;
            QCOMPARE(Line(w.text, labels[level]), expected);
        }

        // Keeps the reports for looking at when the variable names a folder, each under the name
        // of its case. QFile::copy doesn't replace a file that is already there, so an earlier
        // copy stays.
        if (qEnvironmentVariableIsSet("QUORV_KEEP_REPORTS"))
            QFile::copy(w.path, qEnvironmentVariable("QUORV_KEEP_REPORTS") + "/" + QTest::currentDataTag() + ".pdf");
        // Every reading, numbered on across columns and pages, as the Data tab shows it.
        const SampleColumn& rows = m_app->m_table->m_loggerColumns.first().cells[LoggerColumns::First];
        const QList<ListingLine> listed = ListingLines(w.text);
        // Compared before the loop, which runs over the rows found: without this a short or empty
        // listing would pass.
        QCOMPARE(listed.size(), celsius.size());
        for (int i = 0; i < listed.size(); ++i) {
            const ListingLine& line = listed.at(i);
            QCOMPARE(line.number, i + 1);
            const SampleCell cell = rows.Cell(i);
            QCOMPARE(line.time, cell.time.toString("dd/MM/yyyy hh:mm:ss"));
            // The table marks some readings with arrows that the listing doesn't print, so they
            // are removed before comparing. The removal changes the string in place and is
            // therefore done on a copy.
            QCOMPARE(line.value, QString(cell.texts.first()).remove("-->").remove(" <--").trimmed());
        }
    }

    // Callers fill the table with the sections the user shows; with the Data section hidden the
    // listing still holds every reading.
    void listingWithTheDataSectionHidden()
    {
        const AppSettings& settings = Use(ReportSettings());
        LcdRecording r = DecodedRecording(settings, LcdSector(60, 100), FridgeDay(100));
        // settings refers to this same object, so the PDF writer below sees the hidden Data
        // section as well as the table does.
        m_app->m_settings.dataStatus = 0;
        // Fills the table by hand instead of through Write, since the point is a table filled
        // while the Data section is hidden.
        m_app->m_table->FillHeader(QList<TableSource>{SourceOf(r)});
        m_app->m_table->FillTable(QList<TableSource>{SourceOf(r)});
        const QString path = m_dir.filePath(QStringLiteral("hidden.pdf"));
        CPdf pdf(nullptr, settings, m_table);
        QVERIFY(pdf.CreateTripReport(&r.record, m_app->m_table->m_loggerColumns.first(), path));
        const QByteArray text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, "-"}).out;
        const QList<ListingLine> listed = ListingLines(QString::fromUtf8(text));
        QCOMPARE(listed.size(), 100);
        QCOMPARE(listed.last().number, 100);
    }

    void listingOffGivesOnePage()
    {
        AppSettings plain = ReportSettings();
        // Switches the listing off. With it, the 400 readings below would add two pages to the
        // first.
        plain.pdfstatus = 0;
        const AppSettings& settings = Use(plain);
        LcdRecording r = DecodedRecording(settings, LcdSector(60, 400), FridgeDay(400));
        const Written w = Write(settings, r);
        QVERIFY(w.saved);
        QCOMPARE(w.pages, 1);
    }

    // Nothing is written where the folder is missing or the name is a folder, and the report
    // says so.
    void unwritablePathFails()
    {
        const AppSettings& settings = Use(ReportSettings());
        LcdRecording r = DecodedRecording(settings, LcdSector(60, 10), QList<double>(10, 5.0));
        const Written missing = Write(settings, r, QStringLiteral("no such folder/report.pdf"));
        QVERIFY(!missing.saved);
        QVERIFY(!QFile::exists(missing.path));
        // The folder has the name the next report is to be written under, so the save fails at the
        // last step and not for want of a path.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("a folder.pdf")));
        const Written folder = Write(settings, r, QStringLiteral("a folder.pdf"));
        QVERIFY(!folder.saved);
        QVERIFY(QFileInfo(folder.path).isDir());
    }

    // The producer is the program, "Elapsed" is written in capitals, and the file is complete
    // at its final name (no temporary file left beside it).
    void finishedInOneWrite()
    {
        const AppSettings& settings = Use(ReportSettings());
        LcdRecording r = DecodedRecording(settings, LcdSector(60, 10), QList<double>(10, 5.0));
        const Written w = Write(settings, r, QStringLiteral("finished.pdf"));
        QVERIFY(w.saved);
        QVERIFY(w.pdf.contains("QuorvManager 1.26.02"));
        QVERIFY(!w.pdf.contains("Haru Free PDF Library"));
        // The pattern also matches a temporary file named after the report, so one left behind
        // would show up as a second entry.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("finished*")}, QDir::Files),
                 QStringList{QStringLiteral("finished.pdf")});
    }

    void footerLink_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QByteArray>("uri");
        QTest::newRow("certificate") << "q7Lcd" << "LS9A123456" << false
                                     << QByteArray("https://quorv.com/Quorv/calCert/CalCert_LS9A123456_Latest.pdf");
        // The third character of the serial stands for the year of the statement: 9 is 2019.
        QTest::newRow("own statement, 2019") << "q7Lcd" << "LS9123456" << true
                                             << QByteArray("https://quorv.com/Quorv/2019/"
                                                           "QuorvStatementOfAccuracy_LS9123456.pdf");
        // After 9 the year goes on with letters, so A is 2020.
        QTest::newRow("own statement, 2020") << "q7LcdSu" << "LSA023456" << true
                                             << QByteArray("https://quorv.com/Quorv/2020/"
                                                           "QuorvStatementOfAccuracy_LSA023456.pdf");
        // A serial with 86 after its two letters has no statement of its own, and the link leads
        // to the one for the model.
        QTest::newRow("serial 86: the model's statement")
            << "q7Lcd" << "LS8612345" << true
            << QByteArray("https://quorv.com/Quorv/calCert/QuorvStatementOfAccuracy_q7Lcd.pdf");
        // The serial is the same as in the 2019 case and only the model differs, which shows that
        // the model is looked at before the year.
        QTest::newRow("another model: the general statement")
            << "Pelora" << "LS9123456" << true
            << QByteArray("https://quorv.com/Quorv/calCert/QuorvStatementOfAccuracy_q7Lcd.pdf");
        // A serial cannot reach another path or a query.
        QTest::newRow("hostile serial") << "q7Lcd" << "A/../b?c#d" << false
                                        << QByteArray("https://quorv.com/Quorv/calCert/"
                                                      "CalCert_A%2F..%2Fb%3Fc%23d_Latest.pdf");
    }
    void footerLink()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, statement);
        QFETCH(QByteArray, uri);
        const AppSettings& settings = Use(ReportSettings());
        Q7LcdConfig sector = LcdSector(60, 10);
        sector.deviceName.SetText(model);
        sector.serial.SetText(serial);
        // The statement flag shares its byte with the enable bits of the alarm levels, so it is
        // set as a single bit and the levels keep theirs.
        SetBit(sector.intTemp.alarmEnable, Q7LcdBit::Statement, statement);
        LcdRecording r = DecodedRecording(settings, sector, QList<double>(10, 5.0));
        const Written w = Write(settings, r);
        QVERIFY(w.saved);
        // The PDF may hold characters of the link in escaped form, so the bytes are unescaped
        // before the search.
        QVERIFY2(Unescape(w.pdf).contains("/URI (" + uri + ")"), uri.constData());
        const QString text = QString(w.text).simplified();
        QVERIFY(text.contains("This " + model + " has an accuracy of +/-0.3°C"));
        QVERIFY(text.contains("File Created by:QuorvManager"));
        QVERIFY(text.contains(QString(kTraceable) + "#" + serial));
        // The link and the summary box follow the same flag: a logger with a statement of accuracy
        // has no calibration due date in its report.
        QCOMPARE(text.contains("Calibration due:"), !statement);
    }

    // Chinese, Japanese, Vietnamese and Polish reports: the translated labels, the footer sentences
    // and the serial in the bytes of the fonts' code page, never "?", and read back as written.
    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QByteArray>("codePage"); // of the footer, as ICU writes it
        QTest::addColumn<QList<QByteArray>>("bytes");
        QTest::addColumn<QStringList>("readBack");
        const QString sentence = QString::fromUtf8(kSentence);
        QTest::newRow("Chinese") << 0
                                 << Texts{{"Specification & Configuration", "参数 & 配置"},
                                                            {"Device Name:", "设备名称:"},
                                                            {sentence, "此q7Lcd的精度为+/-0.3°C。"},
                                                            {"File Created by:", "文件创建者:"},
                                                            {kTraceable, "所用参考设备可溯源至国家标准。设备:"}}
                                 << QByteArray("GBK")
                                 << QList<QByteArray>{QByteArray::fromHex("B2CECAFD202620C5E4D6C3"),
                                                      QByteArray::fromHex("C9E8B1B8C3FBB3C6")}
                                 << QStringList{"此q7Lcd的精度为+/-0.3°C。", "文件创建者:QuorvManager",
                                                "所用参考设备可溯源至国家标准。设备:#LS9A123456", "设备名称"};
        QTest::newRow("Japanese") << 9
                                  << Texts{{"Specification & Configuration", "仕様及び設定"},
                                                             {"Device Name:", "装置名:"},
                                                             {sentence, "このq7Lcdの精度は+/-0.3°Cです。"},
                                                             {"File Created by:", "作成:"},
                                                             {kTraceable, "基準器は国家標準に遡れます。装置:"}}
                                  << QByteArray("windows-31j") << QList<QByteArray>{}
                                  << QStringList{"このq7Lcdの精度は+/-0.3°Cです。", "作成:QuorvManager",
                                                 "基準器は国家標準に遡れます。装置:#LS9A123456", "仕様及び設定",
                                                 "装置名:"};
        // The Vietnamese letters are in the embedded font's glyphs; the reader gets them back.
        QTest::newRow("Vietnamese") << 11
                                    << Texts{{"Device Name:", "Tên thiết bị:"},
                                                               {sentence, "Thiết bị q7Lcd có độ chính xác +/-0.3°C."}}
                                    << QByteArray() << QList<QByteArray>{}
                                    << QStringList{"Tên thiết bị", "Thiết bị q7Lcd có độ chính xác +/-0.3°C."};
        // The letter is written as an octal escape, which ends after three digits. A hexadecimal
        // one would take the following "d" as a further digit.
        QTest::newRow("Polish") << 7
                                << Texts{{"Device Name:", "Nazwa urządzenia:"},
                                                           {sentence, "Ten q7Lcd ma dokładność +/-0.3°C."}}
                                << QByteArray("windows-1250") << QList<QByteArray>{QByteArray("Nazwa urz\271dzenia:")}
                                << QStringList{"Nazwa urządzenia:", "Ten q7Lcd ma dokładność +/-0.3°C."};
    }
    void languages()
    {
        QFETCH(int, language);
        QFETCH(Texts, texts);
        QFETCH(QByteArray, codePage);
        QFETCH(QList<QByteArray>, bytes);
        QFETCH(QStringList, readBack);
        FakeTranslator translator(texts);
        QCoreApplication::installTranslator(&translator);
        // Only Chinese and Japanese get a filled text table; the other languages run with an empty
        // one and rely on the translator alone.
        QList<TextTableEntry> table;
        if (language == 0)
            TextTable::BuildChineseTexts(table);
        if (language == 9)
            TextTable::BuildJapaneseTexts(table);
        const AppSettings& settings = Use(ReportSettings(language));
        LcdRecording r = DecodedRecording(settings, LcdSector(300, 300), FridgeDay(300));
        const Written w = Write(settings, r, QStringLiteral("language.pdf"), &table);
        // Done before the first check, because a failed QVERIFY leaves the function at once. The
        // tests that follow look for English labels.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(w.path));
        const QByteArray content = Unescape(w.pdf);
        // A PDF string may be written as plain bytes or as hexadecimal digits, so either form is
        // accepted.
        for (const QByteArray& b : bytes)
            QVERIFY2(content.contains(b) || content.contains(b.toHex().toUpper()), b.toHex().constData());
        // Vietnamese has no code page here, since its text is stored as glyphs of the embedded
        // font; only the text read back is checked for it.
        if (!codePage.isEmpty()) {
            QStringEncoder encoder(codePage.constData());
            const QString sentence = texts.value(QString::fromUtf8(kSentence));
            const QByteArray footer = encoder.encode(sentence);
            // Checks the expectation itself: the encoder puts "?" for a letter the code page
            // lacks, and such a footer would prove nothing when found in the report.
            QVERIFY(!footer.contains('?'));
            QVERIFY2(content.contains(footer.toHex().toUpper()) || content.contains(footer), footer.toHex().constData());
        }
        // Poppler reads the ASCII of the CJK fonts as full-width letters, and the Japanese
        // font's hyphen as a non-breaking one.
        const QString text = QString(w.text).replace(QChar(0x2011), QLatin1Char('-')).normalized(QString::NormalizationForm_KC);
        if (qEnvironmentVariableIsSet("QUORV_KEEP_REPORTS"))
            QFile::copy(w.path, qEnvironmentVariable("QUORV_KEEP_REPORTS") + "/" + QTest::currentDataTag() + ".pdf");
        for (const QString& t : readBack)
            QVERIFY2(text.contains(t), qPrintable(t));
    }

    // A statement of accuracy takes the place of a calibration certificate: no due date.
    void statementHasNoDueDate()
    {
        TripSector s = BaseSector();
        s.statement = true;
        const QStringList last = Rows(s, ReportSettings(), &CPdf::TripSummaryRows).last().split('|');
        // One pair instead of two: the right half of the last row is left out, not printed with an
        // empty value.
        QCOMPARE(last.size(), 2);
        QCOMPARE(last.at(0).trimmed(), QStringLiteral("Stopped by:"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstTripReport)
#include "tst_tripreport.moc"
} // namespace QUORV_TEST_UNIT
