// Files that no logger writes where a data file is looked for: a FIFO, a device, a link to
// one, a file larger than any logger's memory. Each family's driver refuses them at once with
// the reason, as the data file on a logger drive and as a saved file, instead of waiting on them.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/driverdispatch.h"

#include <QElapsedTimer>

#include <sys/stat.h>

namespace QUORV_TEST_UNIT {

namespace {

enum class Kind { Fifo, DeviceLink, Oversized };

constexpr qsizetype kOversized = 1024 + 4 * 65535 + (qsizetype(1) << 20) + 1;

struct Refusal
{
    bool read = true;
    QString reason;
};

template <class Driver>
Refusal ReadAs(const AppSettings& settings, const QString& path, bool saved)
{
    Driver driver(nullptr, settings);
    Refusal refusal;
    refusal.read = saved ? driver.ReadSavedFile(path, false) : driver.ReadDriveFile(path);
    refusal.reason = driver.m_readFault;
    return refusal;
}

Refusal ReadAs(quint16 type, const AppSettings& settings, const QString& path, bool saved)
{
    Refusal refusal;
    DispatchType(type, [&](auto tag) { refusal = ReadAs<typename decltype(tag)::Type>(settings, path, saved); });
    return refusal;
}

// The file at path, made of its kind; false when this system does not let it be made.
bool Make(Kind kind, const QString& path)
{
    switch (kind) {
    case Kind::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Kind::DeviceLink:
        return QFile::link("/dev/zero", path);
    case Kind::Oversized: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(kOversized);
    }
    }
    return false;
}

} // namespace

class TstOutsideFiles : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }

    void refusedAtOnce_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("reason");
        const QString notRegular = "it is not a regular file";
        for (const LoggerDouble::Family& f : LoggerDouble::Families()) {
            for (const bool saved : {false, true}) {
                const char* as = saved ? "saved" : "logger";
                QTest::addRow("%s %s FIFO", f.name, as) << f.type << Kind::Fifo << saved << notRegular;
                QTest::addRow("%s %s link to a device", f.name, as) << f.type << Kind::DeviceLink << saved
                                                                   << notRegular;
            }
        }
        // The largest logger memory is 1,024 + 4 x 65,535 = 263,164 bytes; a saved file adds 1 MiB
        // of note and annotations.
        QTest::newRow("q7Lcd logger too large") << quint16(DeviceTypeQ7Lcd) << Kind::Oversized << false
                                                << "it holds more than the 263164 bytes a file of its kind can hold";
        QTest::newRow("oRik saved too large") << quint16(DeviceTypeORik) << Kind::Oversized << true
                                              << "it holds more than the 1311740 bytes a file of its kind can hold";
    }
    void refusedAtOnce()
    {
        QFETCH(quint16, type);
        QFETCH(Kind, kind);
        QFETCH(bool, saved);
        QFETCH(QString, reason);
        const QString path = QuorvTest::HomeDir() + "/LOGGER.QRV";
        QFile::remove(path);
        if (!Make(kind, path))
            QSKIP("this file system cannot hold the file");
        QElapsedTimer clock;
        clock.start();
        const Refusal refusal = ReadAs(type, m_settings, path, saved);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!refusal.read);
        QCOMPARE(refusal.reason, reason);
    }

    // A FIFO or a link to a device as a logger's data file: the drive scan takes nothing and
    // goes on at once.
    void driveScanGoesOn_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("FIFO") << Kind::Fifo;
        QTest::newRow("link to a device") << Kind::DeviceLink;
    }
    void driveScanGoesOn()
    {
        QFETCH(Kind, kind);
        LoggerDouble logger("q7Lcd");
        if (!Make(kind, logger.RootPath() + "LOGGER.QRV"))
            QSKIP("this file system cannot hold the file");
        QElapsedTimer clock;
        clock.start();
        Cq7Lcd driver(nullptr, m_settings);
        LoggerRecord record;
        const bool found = driver.FindDrive();
        QVERIFY(!found || !ReadDriveIntoRecord(driver, record));
        QVERIFY(clock.elapsed() < 1000);
        if (found)
            QCOMPARE(driver.m_readFault, QString("it is not a regular file"));
    }
};

QUORV_TEST_MAIN(TstOutsideFiles)
#include "tst_outsidefiles.moc"
} // namespace QUORV_TEST_UNIT
