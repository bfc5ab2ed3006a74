// The packed time-zone code of the settings: hours of the standard offset, quarters, the west
// bit and the daylight bit, and the offset text, for zones at a winter and a summer moment.
#include "testenv.h"

#include "preferences/zonecode.h"

namespace QUORV_TEST_UNIT {

class TstZoneCode : public QObject
{
    Q_OBJECT

private slots:
    void pack_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<QString>("offset");
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("UTC") << "UTC" << winter << 0x00 << "+0:00";
        QTest::newRow("Kolkata, half hour") << "Asia/Kolkata" << summer << 0x52 << "+5:30";
        QTest::newRow("Kathmandu, three quarters") << "Asia/Kathmandu" << winter << 0x53 << "+5:45";
        QTest::newRow("Paris, winter") << "Europe/Paris" << winter << 0x10 << "+1:00";
        QTest::newRow("Paris, summer") << "Europe/Paris" << summer << 0x18 << "+1:00";
        QTest::newRow("New York, winter") << "America/New_York" << winter << 0x54 << "-5:00";
        QTest::newRow("New York, summer") << "America/New_York" << summer << 0x5C << "-5:00";
        // A negative half hour keeps its quarters: -2 in two's complement is 2.
        QTest::newRow("St John's, winter") << "America/St_Johns" << winter << 0x36 << "-3:30";
        QTest::newRow("St John's, summer") << "America/St_Johns" << summer << 0x3E << "-3:30";
        QTest::newRow("Chatham, summer south") << "Pacific/Chatham" << winter << 0xCB << "+12:45";
        QTest::newRow("Kiritimati") << "Pacific/Kiritimati" << winter << 0xE0 << "+14:00";
    }
    void pack()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, utc);
        QFETCH(int, gmt);
        QFETCH(QString, offset);
        const QTimeZone timeZone(zone.toLatin1());
        QVERIFY(timeZone.isValid());
        const ZoneCode code = PackZoneCode(timeZone, utc);
        QCOMPARE(code.gmt, gmt);
        QCOMPARE(code.offsetText, offset);
    }
};

QUORV_TEST_MAIN(TstZoneCode)
#include "tst_zonecode.moc"
} // namespace QUORV_TEST_UNIT
