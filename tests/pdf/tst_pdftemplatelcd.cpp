// The q7Lcd logger-resident template, written from a canned configuration sector and read
// back: what the page shows, the placeholders the driver and the firmware rely on, the links.
#include "testenv.h"
#include "pdftools.h"

#include "devices/q7lcd/cq7lcd.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

// A configuration as the Configure tab builds it: limited trips, start and stop at set times,
// three of four alarm levels on, a calibration certificate due in a year.
Q7LcdConfig CannedConfig()
{
    Q7LcdConfig c;
    std::memset(BytesOf(c), 0, sizeof c);
    c.marker = SectorMarker;
    c.type = DeviceTypeQ7Lcd;
    c.version = 0x0403;
    // A finite limit, so the page has a "Trips Remaining:" row. specificationRows swaps in 0xFFFF
    // to get the unlimited case with "Conf. Trip Dur.:" instead.
    c.tripMax = 1;
    c.status[0] = 0x18; // start and stop times set
    c.interval = 300;
    c.startDelay = 3600;
    c.startTime.Set(QDateTime(QDate(2026, 3, 2), QTime(8, 30)));
    c.stopTime.Set(QDateTime(QDate(2026, 3, 9), QTime(17, 45)));
    c.intTemp.rangeLow = -40;
    c.intTemp.rangeHigh = 80;
    // Thresholds are hundredths of a degree, while the range above is in whole degrees: 3200 is
    // printed as +32.00°C and -1850 as -18.50°C. The order is EH, H, L, EL, the same as that of
    // the enable bits.
    const qint16 thresholds[] = {3200, 3000, 2000, -1850};
    for (int i = 0; i < 4; ++i) {
        c.intTemp.alarm[i] = thresholds[i];
        // Delays and totals count sampling intervals, so their printed time depends on c.interval.
        // For H, i is 1: the delay 2 × 300 s gives 00:10:00 and the total 24 × 300 s gives
        // 02:00:00, as alarmRows expects.
        c.intTemp.alarmDelay[i] = quint16(i + 1);
        c.intTemp.alarmTotal[i] = quint16(12 * (i + 1));
    }
    // 0x0B is binary 1011: bits 0, 1 and 3 enable EH, H and EL, and the clear bit 2 leaves L "not
    // set". Bit 5 is clear too, which selects the calibration certificate instead of the statement
    // of accuracy.
    c.intTemp.alarmEnable = 0x80 | 0x0B; // EH, H and EL
    // Relative to the day of the run, so the due date stays in the future and the default page has
    // the plain black calibration row.
    c.calDue.Set(QDate::currentDate().addYears(1));
    c.deviceName.SetText(QStringLiteral("q7Lcd"));
    c.serial.SetText(QStringLiteral("LS8A0001"));
    c.description.SetText(QStringLiteral("Cold room 4"));
    c.versionLetter = 'B';
    c.gmtCode = 0x10; // +1
    return c;
}

// The literal strings of the file, escapes resolved, in stream order.
QList<QByteArray> Strings(const QByteArray& pdf)
{
    QList<QByteArray> found;
    // Matches a parenthesised string made of plain characters or backslash pairs, so an escaped
    // ")" does not end it. It searches the raw bytes of the file and so depends on uncompressed
    // streams, which readableInEveryLanguage checks.
    static const QRegularExpression literal(QStringLiteral("\\(((?:[^()\\\\]|\\\\.)*)\\)"));
    const QString text = QString::fromLatin1(pdf);
    for (auto it = literal.globalMatch(text); it.hasNext();)
        found.append(Unescape(it.next().captured(1).toLatin1()));
    return found;
}

// The link targets, unescaped, in file order. The pattern needs a string right after "/URI ", so
// the action type "/S /URI" is passed over.
QList<QByteArray> Uris(const QByteArray& pdf)
{
    QList<QByteArray> found;
    static const QRegularExpression uri(QStringLiteral("/URI \\(((?:[^()\\\\]|\\\\.)*)\\)"));
    for (auto it = uri.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
        found.append(Unescape(it.next().captured(1).toLatin1()));
    return found;
}

} // namespace

// Each test takes the canned configuration, changed where needed, passes it to Write and examines
// the result as text extracted from the saved file, as literal strings in stream order, or as
// positioned runs with font and fill. The cases share one path in m_dir, so the file behind a
// Written is good until the next Write.
class TstPdfTemplateLcd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;
    // The initials of the user who configures, as the configuration step gives them.
    static constexpr const char* kInitials = "QXJ";

    struct Written
    {
        QByteArray pdf;
        QString path;
        QStringList snippets;
        Content content;
        // Stays at -1 when Write gives up early, so a test that compares it with 0 fails on that
        // line rather than on missing content further down.
        int libraryErrors = -1;
    };

    // Builds a driver around the given sector, wraps it in a record and lets CPdf write the
    // template. Model and serial go into the record separately from the sector's own deviceName
    // and serial, so a test can make them differ; one that wants them equal must set both.
    Written Write(const AppSettings& settings, const Q7LcdConfig& config,
                  const QString& model = QStringLiteral("q7Lcd"), const QString& serial = QStringLiteral("LS8A0001"))
    {
        Cq7Lcd driver(nullptr, settings);
        driver.Quorv = config;
        driver.m_tripDurationText = QStringLiteral("010d 00h00m00s");
        LoggerRecord record;
        record.m_type = DeviceTypeQ7Lcd;
        record.m_q7Lcd = &driver;
        record.m_deviceName = model;
        record.m_serial = serial;
        Written w;
        w.path = m_dir.filePath(QStringLiteral("template.pdf"));
        // Without this a failed write could leave the previous case's file in place, and its
        // content would be read as the new one.
        QFile::remove(w.path);
        CPdf pdf(nullptr, settings, m_table);
        pdf.m_userInitials = kInitials;
        const QString result = pdf.CreateTemplateLcd(&record, w.path);
        // An empty result string means success, and the document and page handles must be back to
        // null once the file is saved. Otherwise the Written goes back with just its path filled
        // in and the error count at -1.
        if (!result.isEmpty() || pdf.m_doc || pdf.m_page)
            return w;
        w.libraryErrors = pdf.m_libraryErrors;
        w.pdf = FileBytes(w.path);
        w.snippets = driver.m_pdfSnippets;
        w.content = ReadContent(w.pdf);
        return w;
    }

    static AppSettings Settings(int language = 3)
    {
        AppSettings s = EnglishSettings();
        s.language = language;
        s.curveLogPdfColor = QColor(128, 0, 128);
        s.curveLogPdfWidth = 1;
        s.logPdfAlarmWidthHH = s.logPdfAlarmWidthH = s.logPdfAlarmWidthL = s.logPdfAlarmWidthLL = 1;
        return s;
    }

    // The value cell of a specification row: the text drawn 100 points right of its label.
    static QByteArray ValueOf(const Content& c, const QByteArray& label)
    {
        const QList<TextRun> labels = c.TextsOf(label);
        if (labels.size() != 1)
            return "<" + QByteArray::number(labels.size()) + " labels>";
        for (const TextRun& t : c.texts) {
            // Both coordinates are compared exactly: the value has to share the label's baseline
            // and start 100 points to its right, so moving the value column breaks the tests that
            // use ValueOf.
            if (t.y == labels.first().y && t.x == labels.first().x + 100)
                return t.bytes;
        }
        return "<no value>";
    }

private slots:
    // Runs before each test function and each data row, because the pattern set here holds for the
    // current one alone. A libharu warning then fails the test even if the page looks right.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    // The template stays in the standard fonts whatever the interface language.
    void readableInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 3;
        QTest::newRow("French") << 4;
        QTest::newRow("Chinese") << 0;
        QTest::newRow("Japanese") << 9;
    }

    void readableInEveryLanguage()
    {
        QFETCH(int, language);
        const Written w = Write(Settings(language), CannedConfig());
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(w.path));
        // Strings, Uris and the snippet check below search the raw file, so compressed streams
        // would hide the text from them.
        QVERIFY(!w.pdf.contains("/FlateDecode"));
        QVERIFY(w.pdf.contains("/BaseFont /Courier"));
        QVERIFY(!w.pdf.contains("SimSun") && !w.pdf.contains("Mincho"));
        const QString text = PdfText(w.path);
        const char* expected[] = {"Specification & Configuration",
                                  "Device Name:",
                                  "Serial Number:",
                                  "LS8A0001",
                                  "Time Zone",
                                  "GMT:+1",
                                  "Firmware Version:",
                                  "4.03B",
                                  "Software Version:",
                                  "1.26.02 Admin",
                                  "Trip Number:",
                                  "Trips Remaining:",
                                  "Temp. Unit:",
                                  "Celsius",
                                  "Temp. Range:",
                                  "-40 to +80°C",
                                  "Battery:",
                                  "Total Records:",
                                  "Sampling Rate:",
                                  "00:05:00",
                                  "Start Delay:",
                                  "01:00:00",
                                  "Start Time:",
                                  "02/03/26 08:30",
                                  "Stop Time:",
                                  "09/03/26 17:45",
                                  "Alarms (Time above / below Alarms)",
                                  "Type:",
                                  "Consecutive",
                                  "Out of Spec.",
                                  "EH:",
                                  "+32.00°C",
                                  "-18.50°C",
                                  "not set",
                                  "00:05:00",
                                  "01:00:00",
                                  "Summary / Statistics",
                                  "File Created at:",
                                  "Maximum Temperature:",
                                  "Mean Kinetic Temp:",
                                  "Memory Used:",
                                  "Calibration due:",
                                  "Description: Cold room 4",
                                  "Time/Date (dd/mm/yy)",
                                  "#Readings",
                                  "Notes:",
                                  "Temperature °C",
                                  "HMax.000011",
                                  "HRange......00017",
                                  "GY0",
                                  "GTCxx008",
                                  "GDCxx008",
                                  "ALR05",
                                  "EL",
                                  "This q7Lcd with an accuracy of +/-0.3°C",
                                  "calibrated in the calibration chamber of Quorv.",
                                  "traceable to National Institute of Standards",
                                  "#LS8A0001",
                                  "quorv.com"};
        for (const char* t : expected)
            QVERIFY2(text.contains(QString::fromUtf8(t)), t);
        QCOMPARE(w.snippets,
                 (QStringList{QStringLiteral("135 404 m\n136 404 l\n"), QStringLiteral("110 95 -60 10 re\n"),
                              QStringLiteral("130 399 10 10")}));
        // Each snippet must be found in the file byte for byte at the start of a line, hence the
        // newline in front; "135 404 m" inside a longer number such as "1135 404 m" does not
        // count.
        for (const QString& s : w.snippets)
            QVERIFY2(w.pdf.contains("\n" + s.toLatin1()), qPrintable(s));
        QVERIFY(w.pdf.contains("/Producer (Haru Free PDF Library " HPDF_VERSION_TEXT ")"));
    }

    // Each run is a string of its own whose trailing number is its length, in stream order.
    void runsCarryTheirOwnLength()
    {
        const Written w = Write(Settings(), CannedConfig());
        QList<QByteArray> runs;
        for (const QByteArray& s : Strings(w.pdf)) {
            const qsizetype xx = s.indexOf("xx");
            if (xx < 0)
                continue;
            // A time or date key counts its whole text, a run from its "xx".
            const QByteArray run = s.startsWith('G') ? s : s.mid(xx);
            // The number after the padding is read as decimal: "xx       012" is 2 + 7 + 3 = 12
            // characters. Adding or removing a blank without changing the number fails here. For
            // "GT0xx008" all 8 characters count, the two letters and the digit included.
            QCOMPARE(s.mid(xx + 2).trimmed().toInt(), int(run.size()));
            runs.append(run);
        }
        const QByteArray v = "xx0000000012", u = "xx           016", d = "xx        013", m = "xx            017";
        QList<QByteArray> expected{"xx005",
                                   "xx005",
                                   "xx       012",
                                   "xx005",
                                   "xx       012",
                                   "xx       012",
                                   "xx       012",
                                   "xx       012",
                                   m,
                                   v,
                                   "xx           0017",
                                   v,
                                   d,
                                   v,
                                   d,
                                   v,
                                   m,
                                   "xx3",
                                   m,
                                   u,
                                   m,
                                   u};
        // Thirteen pairs of time and date keys. %X writes the index as one hexadecimal digit, 9
        // being followed by A, so index 12 gives "GTCxx008" and each key stays 8 characters long.
        for (int i = 0; i <= 12; ++i)
            expected << QString::asprintf("GT%Xxx008", i).toLatin1() << QString::asprintf("GD%Xxx008", i).toLatin1();
        QCOMPARE(runs, expected);
    }

    // Keys and marker colours once each, the colours in the indicator's order.
    void keysAndColoursOnce()
    {
        const Written w = Write(Settings(), CannedConfig());
        const QList<QByteArray> strings = Strings(w.pdf);
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(strings.count(QString::asprintf("GY%X", i).toLatin1()), 1);
        QCOMPARE(strings.count("HMax.000011"), 1);
        QCOMPARE(strings.count("HRange......00017"), 1);
        QCOMPARE(strings.count("ALR05"), 1);
        qsizetype at = 0;
        // The six fills are almost the same colour and differ in the third decimal of blue, which
        // is what tells the markers apart. The list is the expected drawing order, not a numeric
        // one: 0.996 comes last, after 0.991.
        for (const char* blue : {"0.995", "0.994", "0.993", "0.992", "0.991", "0.996"}) {
            const QByteArray op = QByteArray("\n0.99 0.99 ") + blue + " rg\n";
            QCOMPARE(w.pdf.count(op), 1);
            QVERIFY2(w.pdf.indexOf(op) > at, blue);
            at = w.pdf.indexOf(op);
        }
    }

    void specificationRows_data()
    {
        QTest::addColumn<bool>("userAdmin");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<quint16>("tripMax");
        QTest::addColumn<quint8>("gmtCode");
        QTest::addColumn<QByteArrayList>("present");
        QTest::addColumn<QByteArrayList>("absent");

        const QByteArray today = QDate::currentDate().toString(QStringLiteral("dd/MM/yy")).toLatin1();
        // User administration swaps two rows for two others: off shows "Device Type:" and "Temp.
        // Range:", on shows "Configured by:" and "Configured on:" in their stead, so the number of
        // rows stays the same.
        QTest::newRow("user administration off")
            << false << true << quint16(1) << quint8(0x10) << QByteArrayList{"Device Type:", "Temp. Range:"}
            << QByteArrayList{"Configured by:", kInitials, "Configured on:"};
        QTest::newRow("user administration on")
            << true << true << quint16(1) << quint8(0x10)
            << QByteArrayList{"Configured by:", kInitials, "Configured on:", today}
            << QByteArrayList{"Device Type:", "Temp. Range:"};
        QTest::newRow("unlimited trips") << false << true << quint16(0xFFFF) << quint8(0x10)
                                         << QByteArrayList{"Conf. Trip Dur.:", "010d 00h00m00s"}
                                         << QByteArrayList{"Trips Remaining:"};
        // The range ends and the thresholds are converted: 80 × 1.8 + 32 = 176 and 32.00 × 1.8 +
        // 32 = 89.60, while -40 is the same on both scales. The literals are split after \xB0
        // because "F" is a hexadecimal digit and would be taken into the escape.
        QTest::newRow("Fahrenheit") << false << false << quint16(1) << quint8(0x10)
                                    << QByteArrayList{"Fahrenheit",
                                                      "-40 to +176\xB0"
                                                      "F",
                                                      "+89.60\xB0"
                                                      "F"}
                                    << QByteArrayList{"Celsius"};
        QTest::newRow("half-hour zone west, summer time")
            << false << true << quint16(1) << quint8(0x5E) << QByteArrayList{"GMT:-530 DST"} << QByteArrayList{};
    }

    void specificationRows()
    {
        QFETCH(bool, userAdmin);
        QFETCH(bool, celsius);
        QFETCH(quint16, tripMax);
        QFETCH(quint8, gmtCode);
        QFETCH(QByteArrayList, present);
        QFETCH(QByteArrayList, absent);
        AppSettings settings = Settings();
        settings.modeUAEnable = userAdmin ? 1 : 0;
        settings.modeCelsius = celsius;
        Q7LcdConfig config = CannedConfig();
        config.tripMax = tripMax;
        config.gmtCode = gmtCode;
        const Written w = Write(settings, config);
        QCOMPARE(w.libraryErrors, 0);
        const QList<QByteArray> strings = Strings(w.pdf);
        for (const QByteArray& p : present)
            QVERIFY2(strings.contains(p), p);
        for (const QByteArray& a : absent)
            QVERIFY2(!strings.contains(a), a);
        // Always sixteen rows: the last one sits on the box's last line.
        const TextRun stop = w.content.TextsOf("Stop Time:").value(0);
        // The label at the bottom depends on user administration. value(0) gives a default run
        // when the label is missing, so the comparison decides instead of an access into an empty
        // list.
        const TextRun last = userAdmin ? w.content.TextsOf("Configured on:").value(0) : stop;
        QCOMPARE(last.y, 434.0);
        QCOMPARE(ValueOf(w.content, "Device Name:"), QByteArray("q7Lcd"));
        QCOMPARE(ValueOf(w.content, "Time Zone"), QByteArray("GMT:") + (gmtCode == 0x10 ? "+1" : "-530 DST"));
    }

    void startAndStopNotSet()
    {
        Q7LcdConfig config = CannedConfig();
        // Clears the two bits but keeps startTime and stopTime, so the page has to go by the bits
        // and not by the dates.
        config.status[0] = 0;
        const Written w = Write(Settings(), config);
        QCOMPARE(ValueOf(w.content, "Start Time:"), QByteArray("Parameter not set"));
        QCOMPARE(ValueOf(w.content, "Stop Time:"), QByteArray("Parameter not set"));
    }

    // A disabled level shows "not set" and no delays; an enabled one the delays in time.
    void alarmRows()
    {
        const Written w = Write(Settings(), CannedConfig());
        const TextRun h = w.content.TextsOf("H:").value(0);
        const TextRun l = w.content.TextsOf("L:").value(0);
        QByteArrayList hRow, lRow;
        for (const TextRun& t : w.content.texts) {
            if (t.y == h.y && t.x > h.x)
                hRow << t.bytes;
            if (t.y == l.y && t.x > l.x)
                lRow << t.bytes;
        }
        // Cells are trimmed; empty ones show nothing.
        QCOMPARE(hRow,
                 (QByteArrayList{"+30.00\xB0"
                                 "C",
                                 "00:10:00", "02:00:00", "xx       012"}));
        // L has a delay of 3 and a total of 36 in the sector, yet with its enable bit clear just
        // "not set" and the placeholder run are drawn.
        QCOMPARE(lRow, (QByteArrayList{"not set", "xx       012"}));
    }

    void calibrationDue_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QByteArray>("fill");
        const QDate today = QDate::currentDate();
        // The due day itself already counts as due: red for today, black if the date is tomorrow.
        QTest::newRow("today") << today << false << QByteArray("1 0 0");
        QTest::newRow("tomorrow") << today.addDays(1) << false << QByteArray("0 0 0");
        // A logger never given a due date shows it as not set, in black.
        QTest::newRow("no valid date") << QDate() << false << QByteArray("0 0 0");
        // A past date that is still expected in black. Whether the cell shows the date or "not
        // set" follows from IsSet in the test.
        QTest::newRow("01/01/2000") << QDate(2000, 1, 1) << false << QByteArray("0 0 0");
        QTest::newRow("statement of accuracy") << today << true << QByteArray();
    }

    void calibrationDue()
    {
        QFETCH(QDate, due);
        QFETCH(bool, statement);
        QFETCH(QByteArray, fill);
        Q7LcdConfig config = CannedConfig();
        // An invalid QDate selects the raw values 31, 2, 26 instead, a 31 February, to imitate a
        // sector without a usable date.
        if (due.isValid())
            config.calDue.Set(due);
        else
            config.calDue = {31, 2, 26};
        const bool set = config.calDue.IsSet();
        // Bit 5 switches the page from certificate to statement of accuracy; the bits of the alarm
        // levels keep their values.
        SetBit(config.intTemp.alarmEnable, 5, statement);
        const Written w = Write(Settings(), config);
        QCOMPARE(w.libraryErrors, 0);
        const QList<TextRun> label = w.content.TextsOf("Calibration due:");
        if (fill.isEmpty()) {
            QVERIFY(label.isEmpty());
            return;
        }
        QCOMPARE(label.size(), 1);
        QCOMPARE(label.first().fill, fill);
        QByteArrayList cells;
        for (const TextRun& t : w.content.texts) {
            if (t.y == label.first().y && t.x > label.first().x) {
                cells << t.bytes;
                QCOMPARE(t.fill, fill);
            }
        }
        QCOMPARE(cells, set ? QByteArrayList{due.toString(QStringLiteral("dd/MM/yyyy")).toLatin1()}
                            : QByteArrayList{"not set"});
        // Red cells are bold, plain ones in the normal font of the row.
        QCOMPARE(label.first().font == w.content.TextsOf("Stopped by:").value(0).font, fill == "0 0 0");
    }

    void footerLinks_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QByteArray>("uri");

        QTest::newRow("certificate") << false << "q7Lcd"
                                     << "LS8A0001"
                                     << QByteArray("https://quorv.com/Quorv/calCert/CalCert_LS8A0001_Latest.pdf");
        // With a statement, the link depends on model and serial. The two characters after "LS"
        // are read as a hexadecimal number: 8A is above 86, so the file for this serial in the
        // 2018 folder is expected.
        QTest::newRow("statement, later serial")
            << true << "q7Lcd"
            << "LS8A0001" << QByteArray("https://quorv.com/Quorv/2018/QuorvStatementOfAccuracy_LS8A0001.pdf");
        QTest::newRow("statement, q7LcdSu of 2021")
            << true << "q7LcdSu"
            << "LSB70042" << QByteArray("https://quorv.com/Quorv/2021/QuorvStatementOfAccuracy_LSB70042.pdf");
        // The limit itself falls on the other side: 86 gives the general q7Lcd statement in
        // calCert, without the serial.
        QTest::newRow("statement, 0x86 is not above")
            << true << "q7Lcd"
            << "LS860001" << QByteArray("https://quorv.com/Quorv/calCert/QuorvStatementOfAccuracy_q7Lcd.pdf");
        // The serial is above the limit, but the model is not a q7Lcd, so the general statement is
        // expected again.
        QTest::newRow("statement, other model")
            << true << "Pelora"
            << "LS8A0001" << QByteArray("https://quorv.com/Quorv/calCert/QuorvStatementOfAccuracy_q7Lcd.pdf");
    }

    void footerLinks()
    {
        QFETCH(bool, statement);
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QByteArray, uri);
        Q7LcdConfig config = CannedConfig();
        config.serial.SetText(serial);
        SetBit(config.intTemp.alarmEnable, 5, statement);
        const Written w = Write(Settings(), config, model, serial);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(Uris(w.pdf).contains(uri));
        // The blue "#" + serial that carries the link, on the second footer line.
        const TextRun link = w.content.TextsOf("#" + serial.toLatin1()).value(0);
        QCOMPARE(link.fill, QByteArray("0 0 1"));
        QCOMPARE(link.y, 24.0);
        const QList<QByteArray> strings = Strings(w.pdf);
        QCOMPARE(strings.contains("Statement of accuracy: "), statement);
        bool traceable = false, calibrated = false;
        for (const QByteArray& s : strings) {
            traceable = traceable || s.startsWith("The reference equipment used is traceable");
            calibrated = calibrated || (s.startsWith("This q7Lcd with an accuracy") && s.endsWith("of Quorv."));
        }
        // The two calibration sentences belong to the certificate and must be gone when a
        // statement is shown.
        QCOMPARE(traceable, !statement);
        QCOMPARE(calibrated, !statement);
    }

    // A serial from the sector cannot leave its path segment.
    void serialIsEncodedInTheLink()
    {
        Q7LcdConfig config = CannedConfig();
        // Characters with a meaning in a URL are percent-encoded: "/" as %2F, "?" as %3F, "#" as
        // %23 and the blank as %20, while the dots stay. The record keeps its default serial
        // LS8A0001, so the expected link shows that the sector's serial is used.
        config.serial.SetText(QStringLiteral("A/../B?x#y z"));
        const Written w = Write(Settings(), config);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(Uris(w.pdf).contains("https://quorv.com/Quorv/calCert/CalCert_A%2F..%2FB%3Fx%23y%20z_Latest.pdf"));
    }
};

QUORV_TEST_MAIN(TstPdfTemplateLcd)
#include "tst_pdftemplatelcd.moc"
} // namespace QUORV_TEST_UNIT
