// The automatic saves of loggers read while a message of an earlier one is open, or before the
// window's next tick: each saved in the order read, a logger unplugged before its turn from its
// record as read, lent to the list only while its files are written and never while a message is
// open, under which the window's timers go on ticking; and the notice on the record of writers
// told only once a save is done.
#include <QApplication>

#include "exportsfixture.h"
#include "modalanswerer.h"

#include "dataview/configview.h"

#include <QSettings>

namespace QUORV_TEST_UNIT {

namespace {

QString SerialOf(const LoggerDouble::Recording& recording, quint16 type)
{
    return ConfigView(type, recording.file).Serial();
}

// The name the automatic save gives the recording's set: serial and trip.
QString TripBase(const LoggerDouble::Recording& recording, quint16 type)
{
    const ConfigView sector(type, recording.file);
    return sector.Serial() + QString::asprintf("_%04u", sector.U16(ConfigAt::TripNumber));
}

} // namespace

class TestAutoSaveQueue : public ExportsFixture
{
    Q_OBJECT

    // The serials of the records in the list, in its order.
    QStringList Listed() const
    {
        QStringList serials;
        for (const LoggerRecord& record : m_app->m_loggers)
            serials << record.m_serial;
        return serials;
    }
    // The user's record of who wrote each file.
    static QString WrittenFilesStore()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorv", "QuorvManagerFiles").fileName();
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup()
    {
        TearDownWindow();
        QDir(WrittenFilesStore()).removeRecursively();
    }

    // No home path: each download's save says so. The second logger is read and unplugged while
    // the first one's message is open; while its own message is open, the one-second tick takes a
    // third logger and checks for unplugged ones. Its record, lent to the list for its save, is
    // gone by then: the tick finds nothing of it to remove, the third logger stays listed and is
    // saved in its turn.
    void ticksUnderTheMessageOfAnUnpluggedDownload()
    {
        m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv;
        const QString missing = m_home + "/gone/too";
        m_app->m_settings.HomePath = missing;
        const QList<quint16> types{DeviceTypeQ7Lcd, DeviceTypeQ7Mu, DeviceTypeQ7LcdMu};
        QList<LoggerDouble::Recording> recordings;
        QStringList serials;
        for (qsizetype i = 0; i < types.size(); ++i) {
            recordings << LoggerDouble::RecordingOf(types[i], kStart.addDays(i), 6 + int(i));
            serials << SerialOf(recordings[i], types[i]);
        }
        std::unique_ptr<LoggerDouble> third;
        QStringList listedUnderSecond;
        ModalAnswerer answers;
        answers.m_whileOpen = [&](const QString& text) {
            if (text.contains(serials[0])) {
                auto second = Plug(recordings[1]);
                Unplug(second);
            } else if (text.contains(serials[1])) {
                listedUnderSecond = Listed();
                third = Plug(recordings[2]);
                CoreTick();
            }
        };
        auto first = Plug(recordings[0]);

        QStringList told;
        for (const QString& serial : serials)
            told << QString("Nothing of the logger %1 was saved: this home path doesn't exist: %2").arg(serial, missing);
        QCOMPARE(answers.m_texts, told);
        QCOMPARE(listedUnderSecond, QStringList{serials[0]});
        QCOMPARE(Listed(), QStringList({serials[0], serials[2]}));
    }

    void downloadsSavedInTheOrderRead_data()
    {
        QTest::addColumn<bool>("underMessage");
        QTest::newRow("read under the message of an earlier save") << true;
        QTest::newRow("read before the window's next tick") << false;
    }
    // Two recordings of one logger, restarted on the same trip number, are read, the earlier one
    // unplugged before the later one is plugged in: while the first logger's message is open (its
    // text cannot be written: a folder of its name), or before the window's next tick, which a box
    // of the window's own work holds back (the configuration of Get, Set & Configure). Each is
    // saved in the order read, the later one under the numbered name, whether its logger is still
    // there or not, and the earlier one's record leaves the list once saved.
    void downloadsSavedInTheOrderRead()
    {
        QFETCH(bool, underMessage);
        m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt;
        const LoggerDouble::Recording first = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 6);
        if (underMessage)
            QVERIFY(QDir().mkpath(m_home + "/" + TripBase(first, DeviceTypeQ7Lcd) + ".txt"));
        const QList<LoggerDouble::Recording> later{LoggerDouble::RecordingOf(DeviceTypeQ7Mu, kStart.addDays(1), 7),
                                                   LoggerDouble::RecordingOf(DeviceTypeQ7Mu, kStart.addDays(2), 8)};
        const QString base = TripBase(later[0], DeviceTypeQ7Mu);
        QCOMPARE(TripBase(later[1], DeviceTypeQ7Mu), base);
        std::unique_ptr<LoggerDouble> plugged;
        // The later recordings read, the earlier one unplugged before the later one is plugged in;
        // the window's tick follows each step only under the message.
        const auto readLater = [&] {
            const auto tick = [&] {
                CoreTick();
                if (underMessage)
                    WindowTick();
            };
            auto unplugged = std::make_unique<LoggerDouble>(later[0].label);
            unplugged->WriteDataFile(later[0].file);
            tick();
            unplugged.reset();
            tick();
            plugged = std::make_unique<LoggerDouble>(later[1].label);
            plugged->WriteDataFile(later[1].file);
            tick();
        };
        ModalAnswerer answers;
        if (underMessage)
            answers.m_whileOpen = [&](const QString&) { readLater(); };
        auto logger = Plug(first);
        if (!underMessage) {
            readLater();
            WindowTick();
        }

        QCOMPARE(answers.m_texts.size(), underMessage ? 1 : 0);
        QCOMPARE(Listed(), QStringList({SerialOf(first, DeviceTypeQ7Lcd), SerialOf(later[1], DeviceTypeQ7Mu)}));
        for (qsizetype i = 0; i < later.size(); ++i) {
            const QString name = m_home + "/" + base + (i == 0 ? "" : "_2") + ".qrv";
            const QByteArray saved = QuorvTest::ReadTestFile(name);
            QVERIFY2(saved.startsWith(later[i].file.left(Q7MuConfig::Size)), qPrintable(name));
        }
    }

    // The record of who wrote each file cannot be read: the notice comes once the download's set
    // is written, not amid its naming, where its box would let the loggers of the tick in.
    void noticeOfAnUnreadableRecordAfterTheSave()
    {
        QFile::remove(WrittenFilesStore());
        QVERIFY(QDir().mkpath(WrittenFilesStore()));
        m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt;
        const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 9);
        QStringList filesAtNotice;
        ModalAnswerer answers;
        answers.m_whileOpen = [&](const QString&) { filesAtNotice = HomeFiles(); };
        auto logger = Plug(recording);
        QTRY_COMPARE(answers.m_texts.size(), 1);
        const QString base = TripBase(recording, DeviceTypeQ7Lcd);
        QCOMPARE(filesAtNotice, QStringList({base + ".qrv", base + ".txt"}));
    }
};

QUORV_TEST_WIDGETS_MAIN(TestAutoSaveQueue)
#include "tst_autosavequeue.moc"
} // namespace QUORV_TEST_UNIT
