// Through the real window, offscreen, against the logger test double: the Configure tab of a q8
// file after a record whose humidity page was shown, the humidity levels of an older two-channel
// q7LcdMu that keeps none, the automatic save of a download while two records are selected,
// the several-logger report beside a raw dataset of its name, and a logger's drive whose only
// data file is hidden.
#include <QApplication>

#include "modalanswerer.h"
#include "windowfixture.h"

#include "devices/q8/cq8.h"
#include "export/exportnames.h"
#include "export/savenames.h"

#include <QTreeWidget>

namespace QUORV_TEST_UNIT {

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
        QTest::addColumn<quint8>("channels"); // of the q8 block
        const quint8 both = 1 << Q8Bit::IntTemp | 1 << Q8Bit::IntHum;
        QTest::newRow("after a q7LcdMuH") << kNewerVersion << both;
        QTest::newRow("after an older q7LcdMuH") << kOlderVersion << both;
        QTest::newRow("after a q7LcdMuH, a block of no page") << kNewerVersion << quint8(0);
    }
    // A q8 block keeps no times for its humidity and external levels: opened after a record whose
    // humidity page was shown, it shows none of that record's times nor its sliders' positions,
    // and opens on its first page, also where it enables none.
    void q8FileShowsItsOwnAlarmPages()
    {
        QFETCH(quint16, version);
        QFETCH(quint8, channels);
        LoggerDouble logger("q7LcdMu");
        PlugFile(logger, HumidityLevelsFile(version));
        QTabWidget* pages = Form()->m_tabWidgetAlarm;
        pages->setCurrentWidget(Form()->m_tabIntHum);

        Q8Config block = LayoutFrom<Q8Config>(QByteArray());
        block.mark = Q8Config::Mark;
        block.channels = channels;
        block.interval = 300;
        block.intHumAlarmEnable = 1 << LevelH;
        block.deviceName.SetText("q8 Fridge");
        ModalAnswerer answers;
        m_window->OpenFiles({Fixture("q8.qrv", LayoutBytes(block))});
        WindowTick();
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(m_app->m_loggers[m_app->m_current].m_type, quint16(DeviceTypeQ8));
        QCOMPARE(pages->currentWidget(), Form()->m_tabIntTemp);
        QCOMPARE(pages->isTabEnabled(pages->indexOf(Form()->m_tabIntHum)), channels != 0);
        for (int page : {1, 2}) {
            for (int level = 0; level < AlarmLevelCount; ++level) {
                const AlarmWidgets w = LevelWidgets(page, level);
                QCOMPARE(w.enable->isChecked(), page == 1 && level == LevelH);
                QCOMPARE(w.threshold->value(), 0.0);
                QCOMPARE(w.slider->value(), 0);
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

    void autoSaveWhileTwoRecordsAreSelected_data()
    {
        QTest::addColumn<quint8>("subFolder");
        QTest::addColumn<QString>("folder");
        QTest::newRow("a folder per serial") << SubFolderBit::Serial << "LS9A123456";
        QTest::newRow("a folder per description") << SubFolderBit::Description << "Cold room 4";
    }
    // Two records selected when a logger is read: the download's files go into the save folder its
    // own serial or description gives, none into the home path, and the selection stays what the
    // tree shows, none.
    void autoSaveWhileTwoRecordsAreSelected()
    {
        QFETCH(quint8, subFolder);
        QFETCH(QString, folder);
        m_window->OpenFiles({Fixture("mu.qrv", LoggerDouble::RecordingOf(DeviceTypeQ7Mu, kStart, 9).file),
                             Fixture("box.qrv", LoggerDouble::RecordingOf(DeviceTypeORik, kStart, 4).file)});
        WindowTick();
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);
        tree->clearSelection();
        for (int row : {0, 1})
            tree->topLevelItem(row)->setSelected(true);
        QCOMPARE(m_app->m_selection, QList<qint32>({0, 1}));

        m_app->m_settings.subFolder = subFolder;
        m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt;
        LoggerDouble::Recording download = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 6);
        Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(download.file);
        sector.description.SetText("Cold room 4");
        download.file.replace(0, sizeof sector, LayoutBytes(sector));
        ModalAnswerer answers;
        LoggerDouble logger(download.label);
        PlugFile(logger, download.file);
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(m_app->m_loggers.size(), 3);
        QCOMPARE(HomeFiles(), QStringList());
        const QStringList saved = HomeFiles("/" + folder);
        QCOMPARE(saved.size(), 2);
        QVERIFY2(saved[0].endsWith(".qrv") && saved[1].endsWith(".txt"), qPrintable(saved.join(',')));
        QVERIFY2(Status().contains(m_home + "/" + folder + "/" + saved[0]), qPrintable(Status()));
        QVERIFY(tree->selectedItems().isEmpty());
        QCOMPARE(m_app->m_selection, QList<qint32>());
    }

    // The several-logger report takes no name under which a raw dataset lies alone: its own
    // dataset would replace that one.
    void severalLoggerReportBesideADatasetOfItsName()
    {
        QStringList opened;
        for (const char* serial : {"MUSERIAL1", "MUSERIAL2"}) {
            QByteArray file = LoggerDouble::RecordingOf(DeviceTypeQ7LcdMu, kStart, 6).file;
            Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(file);
            sector.strDeviceSerial.SetText(serial);
            file.replace(0, sizeof sector, LayoutBytes(sector));
            opened << Fixture(QString(serial) + ".qrv", file);
        }
        m_window->OpenFiles(opened);
        WindowTick();
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        for (int row : {0, 1})
            tree->topLevelItem(row)->setSelected(true);
        QCOMPARE(m_app->m_selection, QList<qint32>({0, 1}));

        // A dataset of every name the next seconds give, each alone.
        const QString model = m_app->m_loggers[m_app->m_current].m_deviceName;
        const QDateTime now = QDateTime::currentDateTime();
        QMap<QString, QByteArray> datasets;
        for (int second = 0; second < 5; ++second) {
            const QString stamp = now.addSecs(second).toString("_yyyyMMdd_hhmmss");
            const QString name = SanitizeFileName(MultiReportBase(model, stamp)) + ".csv";
            datasets.insert(name, "another report's dataset " + QByteArray::number(second));
            QuorvTest::WriteTestFile(m_home + "/" + name, datasets[name]);
        }
        ModalAnswerer answers;
        Invoke("on_m_actionSavePdfFile_triggered");
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        for (auto dataset = datasets.cbegin(); dataset != datasets.cend(); ++dataset)
            QCOMPARE(QuorvTest::ReadTestFile(m_home + "/" + dataset.key()), dataset.value());
        const QStringList reports = QDir(m_home).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].endsWith("_2.pdf"), qPrintable(reports[0]));
        QVERIFY(QFileInfo::exists(m_home + "/" + QString(reports[0]).replace(".pdf", ".csv")));
    }

    void aDriveWhoseOnlyDataFileIsHidden_data()
    {
        QTest::addColumn<quint16>("type");
        for (const LoggerDouble::Family& family : LoggerDouble::Families())
            QTest::newRow(family.name) << family.type;
    }
    // A drive under a logger's label whose only data file is hidden holds no logger the detection
    // takes, and is a logger's drive all the same: a home path on it takes no file of the
    // automatic save of another logger, and the drive keeps what it holds.
    void aDriveWhoseOnlyDataFileIsHidden()
    {
        QFETCH(quint16, type);
        const LoggerDouble::Recording hidden = LoggerDouble::RecordingOf(type, kStart, 12);
        LoggerDouble drive(hidden.label);
        drive.WriteFile(".LOGGER.QRV", hidden.file);
        CoreTick();
        QVERIFY(m_app->m_loggers.isEmpty());
        const auto entries = [&drive] {
            return QDir(drive.RootPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = entries();

        m_app->m_settings.HomePath = drive.RootPath().chopped(1);
        m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt;
        const LoggerDouble::Recording other =
            LoggerDouble::RecordingOf(type == DeviceTypeQ7Mu ? DeviceTypeQ7Lcd : DeviceTypeQ7Mu, kStart, 6);
        ModalAnswerer answers;
        LoggerDouble logger(other.label);
        PlugFile(logger, other.file);
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(answers.m_texts.size(), 1);
        QCOMPARE(answers.m_texts[0].count("it would lie on a logger's drive"), 2);
        QCOMPARE(entries(), before);
        QCOMPARE(drive.ReadFile(".LOGGER.QRV"), hidden.file);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestSmallMends)
#include "tst_smallmends.moc"
} // namespace QUORV_TEST_UNIT
