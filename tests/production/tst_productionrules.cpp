// The bench's rules as functions of text: serial layout and increments, the description number,
// the serial search, the production log's line and the line searches that read it back.
#include "testenv.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "production/productionrules.h"

namespace QUORV_TEST_UNIT {

namespace {

// Fixed rather than read from the clock, so log lines can be compared as whole strings. Day 12 and
// month 3 differ, which makes the day-first output 12/03/2026 unambiguous.
const QDateTime kNow(QDate(2026, 3, 12), QTime(10, 15, 0));

// A q7Lcd-sized sector with the identity block of the family.
QByteArray Sector(int block, int letter, int battery, const QByteArray& name, const QByteArray& serial,
                  const QByteArray& description)
{
    // The zero fill ends each text field: the name has 17 bytes before the serial begins, and the
    // serial 17 before the description. Each replace swaps as many bytes as it inserts, so the
    // sector stays 1024 bytes long and the later offsets hold.
    QByteArray sector(1024, '\0');
    // Bytes 2 and 3 and the letter together print as 5.08A in the log line that logLine expects.
    sector[0] = char(0xAA);
    sector[2] = 5;
    sector[3] = 8;
    sector.replace(block, name.size(), name);
    sector.replace(block + 17, serial.size(), serial);
    sector.replace(block + 34, description.size(), description);
    sector[letter] = 'A';
    // Low byte first: 0x2C + 0x01 * 256 = 300, in hundredths of a volt.
    sector[battery] = char(0x2C); // 300: 3.00 V
    sector[battery + 1] = char(0x01);
    return sector;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot once per row of the matching _data
// slot. The slots share only the constant kNow; each builds its own settings and sectors, so they
// can run alone or in any order.
class TstProductionRules : public QObject
{
    Q_OBJECT

private slots:
    // A serial is a two-character prefix, one character for the year, one for the month and four
    // sequence digits: LMB30012 is LM, B, 3, 0012. The year may go past F, while the month stops
    // before D and may not be 0.
    void serialLayout_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("valid");
        QTest::newRow("q7LcdMu") << "LMB30012" << true;
        QTest::newRow("q7") << "7SB30012" << true;
        QTest::newRow("year past F") << "LSG10001" << true;
        QTest::newRow("month 0") << "LMB00012" << false;
        QTest::newRow("month D") << "LMBD0012" << false;
        QTest::newRow("sequence overflow") << "LMB310000" << false;
        QTest::newRow("first of a prefix") << "LM0001" << false;
        QTest::newRow("unknown prefix") << "XXB30001" << false;
        // A serial with path characters in it must fail, whether they stand in the prefix or after
        // it.
        QTest::newRow("traversal") << "../B3001" << false;
        QTest::newRow("separator") << "LM/30012" << false;
        QTest::newRow("lower case") << "lmb30012" << false;
        QTest::newRow("empty") << "" << false;
    }
    void serialLayout()
    {
        QFETCH(QString, serial);
        QFETCH(bool, valid);
        QCOMPARE(IsValidSerial(serial), valid);
    }

    void increments()
    {
        QCOMPARE(IncrementedSerial("LMB30012"), QString("LMB30013"));
        // The sequence is padded to four digits but not cut to them: 9999 becomes 10000, giving
        // nine characters, which serialLayout refuses as "sequence overflow".
        QCOMPARE(IncrementedSerial("LMB39999"), QString("LMB310000")); // and no longer a serial
        QCOMPARE(IncrementedSerial("LM"), QString("LM0001"));
        // A sequence that is not a number counts as 0, so the next one is 0001.
        QCOMPARE(IncrementedSerial("LMB3abcd"), QString("LMB30001"));

        // Only the digits at the end count up, and leading zeros keep their width: X0099 gives
        // X0100. Text without digits comes back unchanged.
        const QList<QPair<QString, QString>> numbers = {
            {"Box 12", "Box 13"}, {"X0099", "X0100"}, {"99", "100"}, {"ABC", "ABC"}, {"A007", "A008"}};
        for (const auto& [before, after] : numbers)
            QCOMPARE(NextDescriptionNumberText(before), after);
        bool overflow = false;
        // The flag reports that the digits ran out of width, as 99 does here; only the flag is
        // checked, not the returned text.
        NextDescriptionNumberText("B99", &overflow);
        QVERIFY(overflow);
    }

    void serialSearch()
    {
        // The root is the folder just below the year, so sibling boxes of Line1 are searched
        // together. The year folder itself gives an empty root.
        QCOMPARE(SerialSearchRoot("D:/Prod/2024/Line1/Box3"), QString("D:/Prod/2024/Line1"));
        QCOMPARE(SerialSearchRoot("D:/Prod/2024"), QString());
        const QStringList files = {"/p/2024/a/LMB20040.qrv", "/p/2024/a/LMB30012.qrv", "/p/2024/a/LMB39001.qrv",
                                   "/p/2024/a/LMFC0005.qrv"};
        // The expected serial is neither the last in the list nor the one with the highest
        // sequence: LMB20040 loses on its earlier month, and LMB39001 and LMFC0005 are passed over
        // although they sort later.
        QCOMPARE(LatestSerialOf(files, "LM"), QString("LMB30012"));
        // With no files the bare prefix comes back, which IncrementedSerial turns into LM0001.
        QCOMPARE(LatestSerialOf({}, "LM"), QString("LM"));

        AppSettings s;
        QString name = "Vs4LcdMu";
        // NormaliseProdDeviceName also rewrites its argument, so name has to be a variable, and
        // the check of its new value must come after this call.
        QCOMPARE(SerialPrefix(NormaliseProdDeviceName(name)), QString("LM"));
        QCOMPARE(name, QString("q7LcdMu"));
        // The result points into the settings object, so a caller can write the latest serial
        // through it. A prefix without a field gives null, which callers must test for.
        QCOMPARE(LatestSerialField(s, "8L"), &s.latestProdSerial8L);
        QCOMPARE(LatestSerialField(s, "UD"), nullptr);
    }

    // Device type and name must agree, and the name alone may not be enough: q7Lcd type accepts
    // q7LcdSu but not plain q7Lcd, while q7Mu type does accept q7. Enums travel as int so that
    // addColumn and QFETCH name the same plain type.
    void families_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("family");
        QTest::newRow("q7LcdSu") << int(DeviceTypeQ7Lcd) << "q7LcdSu" << int(BenchFamily::Q7Lcd);
        QTest::newRow("q7Lcd strict") << int(DeviceTypeQ7Lcd) << "q7Lcd" << int(BenchFamily::None);
        QTest::newRow("q7LcdMu") << int(DeviceTypeQ7LcdMu) << "q7LcdMu" << int(BenchFamily::Q7LcdMu);
        QTest::newRow("q7LcdMu on q7Mu") << int(DeviceTypeQ7LcdMu) << "q7Mu" << int(BenchFamily::None);
        QTest::newRow("q7Mu on q7") << int(DeviceTypeQ7Mu) << "q7" << int(BenchFamily::Q7Mu);
        QTest::newRow("box logger") << int(DeviceTypeORik) << "q7" << int(BenchFamily::None);
    }
    void families()
    {
        QFETCH(int, type);
        QFETCH(QString, device);
        QFETCH(int, family);
        QCOMPARE(int(FamilyOf(quint16(type), device)), family);
    }

    // The line the quality report reads later: fields in order, free text that cannot shift them.
    void logLine()
    {
        AppSettings s;
        // Index 1 selects the semicolon, which is why the semicolon inside the logger's
        // description must become a space.
        s.csvSepIndex = 1;
        s.prodStatus = ProdBit::TurnOff | ProdBit::Description;
        s.prodDescription = "=cmd|x";
        const QByteArray sector = Sector(164, 286, 288, "q7LcdMu", "LMB30012", "Box;1\r\nA,B");
        const LogIdentity id = IdentityOf(DeviceTypeQ7LcdMu, "q7LcdMu", sector);
        const QString line = ProductionLogLine(kNow, id, s, kNow.addSecs(-5), "Done...T=21.5  H=40.2", false);
        // Sixteen fields: the fifteen of the header, then the bench description, present because
        // its bit is set. In "Box;1\r\nA,B" each separator or line-end character turns into one
        // space, hence two spaces before A. The version text is not passed in, so a change of it
        // in the program has to be repeated here.
        QCOMPARE(line, QString("10:15:00 12/03/2026;q7LcdMu;LMB30012;Box 1  A B;5.08A;Configuration not set;Yes;-;-;"
                               "-;10:14:55 12/03/2026;Done...T=21.5  H=40.2;3.00;1.26.02 Admin;YES;'=cmd|x\r\n"));

        // Another family than the device type: no identity fields; a failed run.
        const LogIdentity none = IdentityOf(DeviceTypeQ7LcdMu, "q7Mu", sector);
        // Index 7 still yields semicolons, as the split below relies on.
        s.csvSepIndex = 7;
        s.prodStatus = ProdBit::Configure;
        s.prodTemplate = "-t.qrv";
        const QString shortLine = ProductionLogLine(kNow, none, s, kNow, "ERROR... LowBatt", true);
        // Without an identity the name, serial, description, firmware and battery fields are left
        // out, not written empty. prodDescription is still filled, but its bit is now clear, so
        // the line ends with the verdict.
        QCOMPARE(shortLine.split(';').size(), 15 - 5);
        QVERIFY(shortLine.contains(";'-t.qrv;"));
        QVERIFY(shortLine.endsWith(";ERROR\r\n"));

        QCOMPARE(ProductionLogHeader('\t').split('\t').size(), 15);
        QCOMPARE(ProductionLogName(2026), QString("QuorvManagerAdmin_2026.csv"));
        // This type keeps its identity block at 244 instead of 164, so the serial is read from 244
        // + 17 = 261.
        QCOMPARE(IdentityOf(DeviceTypeQ7Mu, "q7Mu", Sector(244, 328, 330, "q7Mu", "7MB30001", "")).serial,
                 QString("7MB30001"));
    }

    // The history check reads any separator, takes the newest line of the serial that a history
    // check did not write, and refuses it when that run failed.
    void history_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("allows");
        const QString ok = "10:00:00 01/03/2026;LS;LSB30001;d;2.01b;-;-;-;-;-;x;Done...;2.85;1.26.02 Admin;YES\r\n";
        const QString failed = "11:00:00 01/03/2026;LS;LSB30001;d;2.01b;-;-;-;-;-;x;ERROR... LowBatt;2.85;1.26.02 Admin;ERROR\r\n";
        // "His:OK" in the results marks a line written by a history check. It is stamped 12:00,
        // later than the failed run at 11:00, so it would decide the outcome if it were not
        // skipped.
        QString checked = ok;
        checked.replace("10:00:00", "12:00:00").replace("Done...", "Done... His:OK");
        QString tabs = failed;
        tabs.replace(';', '\t');
        QString older = ok;
        older.replace("10:00:00", "09:00:00").replace(";YES", ";Error");
        // A logger described "ERROR rack" whose run passed; its results name an error too.
        QString wordy = ok;
        wordy.replace(";d;", ";ERROR rack;").replace("Done...", "Done... Error cleared");
        QString described = ok;
        described.replace(";YES", ";YES;Error bench 2"); // the bench's description follows the verdict
        // The description now ends in "Admin" like the version field, but the field after it is
        // 2.01b, no verdict. The search must go on to the real version and the ERROR behind it.
        QString versionLike = failed;
        versionLike.replace(";d;", ";7 Admin;");
        QTest::newRow("none") << QStringList{} << true;
        QTest::newRow("newest failed") << QStringList{ok, failed} << false;
        QTest::newRow("newest passed") << QStringList{failed, QString(ok).replace("10:00:00", "13:00:00")} << true;
        QTest::newRow("history lines skipped") << QStringList{failed, checked} << false;
        QTest::newRow("tab separated") << QStringList{ok, tabs} << false;
        QTest::newRow("old mixed case") << QStringList{older} << false;
        QTest::newRow("error in free text, run passed") << QStringList{wordy} << true;
        QTest::newRow("error in the bench description") << QStringList{described} << true;
        QTest::newRow("description ends like the version") << QStringList{versionLike} << false;
        // A line without a readable time cannot be ranked, so it counts as no history, and no
        // history allows the run.
        QTest::newRow("no stamp") << QStringList{"garbage;ERROR\r\n"} << true;
    }
    void history()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, allows);
        QCOMPARE(HistoryAllows(lines), allows);
    }

    // The history check of the lines the log writer writes: a run's verdict is its Success
    // field, whatever its description, results or the bench description after it say.
    void historyOfWrittenLines_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("results");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("benchDescription");
        QTest::addColumn<bool>("allows");
        QTest::newRow("passed") << "Rack 4" << "Done...T=21.5" << false << "" << true;
        QTest::newRow("passed, logger described ERROR rack") << "ERROR rack" << "Done...T=21.5" << false << "" << true;
        QTest::newRow("passed, verification failed") << "Rack 4" << "Done...T=21.5 Double Check: ERROR" << false
                                                     << "" << true;
        QTest::newRow("passed, bench described ERROR") << "Rack 4" << "Done..." << false << "ERROR bench" << true;
        QTest::newRow("failed") << "Rack 4" << "ERROR... LowBatt" << true << "" << false;
        QTest::newRow("failed, bench description after the verdict") << "Rack 4" << "ERROR... LowBatt" << true
                                                                      << "Bench 2" << false;
        QTest::newRow("failed firmware, bench description") << "Rack 4" << "Firmware version: ERROR " << true
                                                            << "Bench 2" << false;
    }
    // Runs the whole path from sector to identity to log line to HistoryAllows, so a change of the
    // written format that the reader does not follow fails here. With a single line in the list,
    // only the reading of the verdict decides.
    void historyOfWrittenLines()
    {
        QFETCH(QString, description);
        QFETCH(QString, results);
        QFETCH(bool, failed);
        QFETCH(QString, benchDescription);
        QFETCH(bool, allows);
        AppSettings s;
        s.csvSepIndex = 1;
        s.prodStatus = ProdBit::Configure | ProdBit::DoubleCheck;
        // The bit decides whether a field follows the verdict, so the rows cover the verdict both
        // as the last field and as the last but one.
        if (!benchDescription.isEmpty())
            s.prodStatus |= ProdBit::Description;
        s.prodDescription = benchDescription;
        const LogIdentity id = IdentityOf(DeviceTypeQ7LcdMu, "q7LcdMu",
                                          Sector(164, 286, 288, "q7LcdMu", "LMB30012", description.toLatin1()));
        const QString line = ProductionLogLine(kNow, id, s, kNow, results, failed);
        QCOMPARE(HistoryAllows({line}), allows);
    }

    void testRecord()
    {
        const QString a = "10:00:00 01/03/2026;q7;7SB30001;x\r\n";
        const QString b = "12/30/45 01/03/2026\t7SB30001\ty\r\n"; // slashes in the time still date it
        // 12:30:45 is later than 10:00:00, so b wins. The result has commas whatever the separator
        // was, and keeps the slashes in the time.
        QCOMPARE(NewestTestRecord({a, b}), QString("12/30/45 01/03/2026,7SB30001,y\r\n"));
        // Both stamps are equal, and the first record stays.
        QCOMPARE(NewestTestRecord({a, QString(a).replace("x", "z")}), QString(a).replace(';', ','));
        QCOMPARE(NewestTestRecord({}), QString());
    }

    // The pre-checks read the battery only where a family keeps a level; the q7Lcd has none.
    void preCheckValues()
    {
        // Each offset holds a different number, so a value read from another family's offset shows
        // up in the comparison.
        QByteArray sector(1024, '\0');
        sector[64] = 99;
        sector[308] = 3;
        sector[874] = 4;
        sector[888] = 50;
        sector[782] = 49;
        sector[228] = 5;
        const PreCheckValues lcd = PreCheckValuesOf(DeviceTypeQ7Lcd, 7, sector);
        const PreCheckValues lcdMu = PreCheckValuesOf(DeviceTypeQ7LcdMu, 7, sector);
        const PreCheckValues mu = PreCheckValuesOf(DeviceTypeQ7Mu, 7, sector);
        const PreCheckValues box = PreCheckValuesOf(DeviceTypeORik, 7, sector);
        QCOMPARE(QList<int>({lcd.records, lcd.battery, lcd.resets}), QList<int>({99, 0, 3}));
        QCOMPARE(QList<int>({lcdMu.records, lcdMu.battery, lcdMu.resets}), QList<int>({99, 50, 4}));
        QCOMPARE(QList<int>({mu.records, mu.battery, mu.resets}), QList<int>({99, 49, 5}));
        // The box logger takes its record count from the argument 7 and nothing from the sector;
        // the other types ignore the argument and read 99 from byte 64.
        QCOMPARE(QList<int>({box.records, box.battery, box.resets}), QList<int>({7, 0, 0}));
    }

    void neutralised()
    {
        // Each separator or line end becomes one space, so the length is kept apart from the
        // leading apostrophe. That is added only when the text starts with a character a
        // spreadsheet reads as a formula, here + and @, and = and - in logLine.
        QCOMPARE(NeutraliseLogField("+1,2;3\t4\n"), QString("'+1 2 3 4 "));
        QCOMPARE(NeutraliseLogField("@SUM"), QString("'@SUM"));
        QCOMPARE(NeutraliseLogField("plain"), QString("plain"));
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QUORV_TEST_MAIN(TstProductionRules)
#include "tst_productionrules.moc"
} // namespace QUORV_TEST_UNIT
