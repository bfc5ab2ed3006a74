// Through the real window, offscreen, against the logger test double: the Configure tab of a q8
// file after a record whose humidity page was shown, and the humidity levels of an older
// two-channel q7LcdMu that keeps none.
#include <QApplication>

#include "modalanswerer.h"
#include "windowfixture.h"

#include "devices/q8/cq8.h"

namespace {

constexpr quint16 kOlderVersion = Q7LcdMuConfig::LongHeadVersion - 1;
constexpr quint16 kNewerVersion = 0x0508;

// A q7LcdMuH recording of 20 records whose humidity block (bytes 512-563) holds EH 89.80 % and
// L 100.00 %, both enabled with delays: the logger's levels from firmware 2.76 on, sample words
// before it.
QByteArray HumidityLevelsFile(quint16 version)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 1 << Q7LcdMuBit::HumidityChannel, kStart, 300, 20);
    sector.version = version;
    AlarmChannel levels = sector.intHum;
    levels.alarm[LevelEH] = 8980;
    levels.alarm[LevelL] = 10000;
    levels.alarmDelay[LevelEH] = 3;
    levels.alarmTotal[LevelL] = 4;
    levels.alarmEnable = quint8(1 << LevelEH | 1 << LevelL);
    QList<quint16> words;
    for (int r = 0; r < 20; ++r)
        words << LoggerDouble::Word14(20.0 + 0.1 * r) << LoggerDouble::HumidityWord(50.0 + r);
    QByteArray file = LoggerDouble::DataFileMu(sector, words);
    file.replace(offsetof(Q7LcdMuConfig, intHum), sizeof levels, LayoutBytes(levels));
    return file;
}

} // namespace

class TestSmallMends : public WindowFixture
{
    Q_OBJECT

    // The file opened from the fixture folder.
    QString Fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }
    static QDateTime Zero() { return DurationOf(0); }

private slots:
    void init() { SetUpWindow(); }
    void cleanup() { TearDownWindow(); }

    void q8FileShowsItsOwnAlarmPages_data()
    {
        QTest::addColumn<quint16>("version");
        QTest::newRow("after a q7LcdMuH") << kNewerVersion;
        QTest::newRow("after an older q7LcdMuH") << kOlderVersion;
    }
    // A q8 block keeps no times for its humidity and external levels: opened after a record whose
    // humidity page was shown, it shows none of that record's times, and opens on its first page.
    void q8FileShowsItsOwnAlarmPages()
    {
        QFETCH(quint16, version);
        LoggerDouble logger("q7LcdMu");
        PlugFile(logger, HumidityLevelsFile(version));
        QTabWidget* pages = Form()->m_tabWidgetAlarm;
        pages->setCurrentWidget(Form()->m_tabIntHum);

        Q8Config block = LayoutFrom<Q8Config>(QByteArray());
        block.mark = Q8Config::Mark;
        block.channels = 1 << Q8Bit::IntTemp | 1 << Q8Bit::IntHum;
        block.interval = 300;
        block.intHumAlarmEnable = 1 << LevelH;
        block.deviceName.SetText("q8 Fridge");
        ModalAnswerer answers;
        m_window->OpenFiles({Fixture("q8.qrv", LayoutBytes(block))});
        WindowTick();
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(m_app->m_loggers[m_app->m_current].m_type, quint16(DeviceTypeQ8));
        QCOMPARE(pages->currentWidget(), Form()->m_tabIntTemp);
        QVERIFY(pages->isTabEnabled(pages->indexOf(Form()->m_tabIntHum)));
        for (int page : {1, 2}) {
            for (int level = 0; level < AlarmLevelCount; ++level) {
                const AlarmWidgets w = LevelWidgets(page, level);
                QCOMPARE(w.enable->isChecked(), page == 1 && level == LevelH);
                QCOMPARE(w.threshold->value(), 0.0);
                QCOMPARE(w.delay->dateTime(), Zero());
                QCOMPARE(w.total->dateTime(), Zero());
            }
        }
    }

    void humidityLevelsOnlyWhereTheLoggerKeepsThem_data()
    {
        QTest::addColumn<quint16>("version");
        QTest::newRow("2.76 on: its levels") << kNewerVersion;
        QTest::newRow("before 2.76: sample words") << kOlderVersion;
    }
    // The Configure tab shows the humidity levels of a logger that keeps them, and a configuration
    // from the tab writes them; an older logger records samples where they would lie: its humidity
    // page shows none and is disabled, and the configuration keeps those bytes as they are.
    void humidityLevelsOnlyWhereTheLoggerKeepsThem()
    {
        QFETCH(quint16, version);
        const bool keeps = version == kNewerVersion;
        LoggerDouble logger("q7LcdMu");
        PlugFile(logger, HumidityLevelsFile(version));
        QTabWidget* pages = Form()->m_tabWidgetAlarm;
        QCOMPARE(pages->isTabEnabled(pages->indexOf(Form()->m_tabIntHum)), keeps);
        const AlarmWidgets high = LevelWidgets(1, LevelEH);
        const AlarmWidgets low = LevelWidgets(1, LevelL);
        QCOMPARE(high.enable->isChecked(), keeps);
        QCOMPARE(low.enable->isChecked(), keeps);
        QCOMPARE(high.threshold->value(), keeps ? 89.8 : 0.0);
        QCOMPARE(low.threshold->value(), keeps ? 100.0 : 0.0);
        QCOMPARE(high.delay->dateTime(), keeps ? DurationOf(3 * 300) : Zero());

        const Cq7LcdMu& driver = *m_app->m_loggers[m_app->m_current].m_q7LcdMu;
        const QByteArray before = LayoutBytes(driver.Quorv.intHum);
        high.enable->setChecked(true);
        high.threshold->setValue(55.5);
        low.enable->setChecked(false);
        m_window->ApplyConfigureTab();
        const AlarmChannel written = driver.Quorv.intHum;
        if (!keeps) {
            QCOMPARE(LayoutBytes(written), before);
            return;
        }
        QCOMPARE(qint16(written.alarm[LevelEH]), qint16(5550));
        QCOMPARE(written.alarmEnable & 0x0F, 1 << LevelEH);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestSmallMends)
#include "tst_smallmends.moc"
