// Data files that cannot be a recording of their family: each out-of-range sector field of each
// family is refused with its reason, and a recording as a logger writes it is taken.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/plausibility.h"

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

enum class Family { Q7Lcd, Q7LcdMu, Q7Mu, ORik };
} // namespace
Q_DECLARE_METATYPE(Family)
namespace {

QString FaultOf(Family family, const QByteArray& bytes)
{
    switch (family) {
    case Family::Q7Lcd:
        return DataFileFault<Q7LcdConfig>(bytes);
    case Family::Q7LcdMu:
        return DataFileFault<Q7LcdMuConfig>(bytes);
    case Family::Q7Mu:
        return DataFileFault<Q7MuConfig>(bytes);
    case Family::ORik:
        return DataFileFault<ORikConfig>(bytes);
    }
    return QString();
}

// The shared fields of every family's sector, set the way a damaged file holds them.
template <class Sector>
struct Breaks
{
    static Sector Interval(Sector s)
    {
        s.interval = 100 * 86400 + 1;
        return s;
    }
    static Sector NoInterval(Sector s)
    {
        s.interval = 0;
        return s;
    }
    static Sector NoDate(Sector s)
    {
        // Erased memory: no BCD digits.
        const_cast<DeviceTimeField&>(s.FirstSampleTime()).bytes.fill(0xFF);
        return s;
    }
    static Sector Name(Sector s)
    {
        s.ModelText().SetBytes("\xE0n\xF3");
        return s;
    }
    static Sector LateDate(Sector s)
    {
        s.interval = 100 * 86400;
        return s;
    }
};

template <class Sector>
void AddRows(const char* family, Family kind, const Sector& good, Sector overCount)
{
    using B = Breaks<Sector>;
    const auto row = [&](const char* name, const Sector& sector, const char* reason) {
        QTest::addRow("%s %s", family, name) << kind << LayoutBytes(sector) << QString(reason);
    };
    row("recording", good, "");
    row("interval over 100 days", B::Interval(good), "longer than 100 days");
    row("samples without interval", B::NoInterval(good), "without a sampling interval");
    row("more samples than memory", overCount, "in a memory of");
    row("first sample not a date", B::NoDate(good), "no valid date");
    row("samples past 2099", B::LateDate(good), "past the year 2099");
    row("device name", B::Name(good), "device name");
    QTest::addRow("%s too short", family) << kind << LayoutBytes(good).left(Sector::Size - 1)
                                          << QString("fewer than its %1-byte").arg(Sector::Size);
}

} // namespace

class TstPlausibility : public QObject
{
    Q_OBJECT

private slots:
    void dataFileFault_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        Q7LcdConfig lcd = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 800);
        Q7LcdConfig lcdOver = lcd;
        lcdOver.recordCount = quint16(lcd.capacity + 1);
        AddRows("q7Lcd", Family::Q7Lcd, lcd, lcdOver);

        Q7LcdMuConfig mu = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 800);
        Q7LcdMuConfig muOver = mu;
        muOver.nbRec = quint16(mu.memSize + 1);
        AddRows("q7LcdMu", Family::Q7LcdMu, mu, muOver);

        Q7MuConfig q7Mu = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, 800);
        Q7MuConfig q7MuOver = q7Mu;
        q7MuOver.recordCount = quint16(q7Mu.capacity + 1);
        AddRows("q7Mu", Family::Q7Mu, q7Mu, q7MuOver);

        ORikConfig oRik = LoggerDouble::ORikRecordingSector(kStart, 60, 800);
        ORikConfig oRikOver = oRik;
        oRikOver.recordCount = quint16(oRik.capacity + 1);
        AddRows("oRik", Family::ORik, oRik, oRikOver);

        // A logger that has not recorded yet, as a blank drive holds it.
        QTest::newRow("erased q7Lcd") << Family::Q7Lcd << QByteArray(LoggerDouble::DataFileSize, '\0') << QString();
    }
    void dataFileFault()
    {
        QFETCH(Family, family);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString fault = FaultOf(family, bytes);
        if (reason.isEmpty())
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        else
            QVERIFY2(fault.contains(reason), qPrintable(fault));
    }

    // A ring that has wrapped more often than its interval allows up to 2099 is no recording.
    void wrappedRingPast2099()
    {
        Q7LcdMuConfig mu = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 800);
        SetBit(mu.status2, Q7LcdMuBit::FlagLoop, true);
        mu.nbLoop = 10;
        QVERIFY(SectorFault(mu, LoggerDouble::DataFileSize).isEmpty());
        mu.nbLoop = 60000;
        QVERIFY(SectorFault(mu, LoggerDouble::DataFileSize).contains("past the year 2099"));
    }
};

QUORV_TEST_MAIN(TstPlausibility)
#include "tst_plausibility.moc"
