// The data-file commands of the real window, offscreen, with the logger test double: a logger
// read, saved, closed and opened again is the same record; saved files of each q7Lcd form open;
// damaged and foreign files are refused with a message and change nothing; q8 files; drops and
// the command line; a logger plugged beside records of its drive; Save and Save As names,
// failures, audit entries and the file of another recording they would replace; closing; the
// automatic save with hostile logger texts, of the download whatever the tree selects, and told
// when not written; configuring a logger whose samples were never saved;
// what the Configure tab's edits reach of a recording; and what Recover Mode makes of one.
#include <QApplication>

#include "testenv.h"

#include "../devices/familyrows.h"
#include "../devices/loggerdouble.h"
#include "../pdf/pdftools.h"
#include "modalanswerer.h"
#include "viewerrecorder.h"
#include "windowfixture.h"

#include "app/cmainapp.h"
#include "app/devicetime.h"
#include "dataview/cplot.h"
#include "dataview/ctable.h"
#include "devices/configtab/configtabfields.h"
#include "devices/driverdispatch.h"
#include "devices/orik/corik.h"
#include "devices/q7lcd/cq7lcd.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "devices/q7lcdmu/q7lcdmufiles.h"
#include "devices/q8/cq8.h"
#include "export/reassesswindow.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <cmath>
#include <limits>
#include <memory>

#include <sys/stat.h>

namespace {

const QString kSerial = "LS9A123456";
constexpr quint16 kSaveQrv = 1 << 1;
constexpr quint16 kStamp = 1 << 7;
constexpr quint16 kSavePdf = 1 << 4;
constexpr quint16 kOpenPdf = 1 << 6;
constexpr quint16 kSaveJpg = 1 << 5;

// A recording: 20 °C rising by 0.25 °C a sample, one sample far above 30 °C.
QList<quint16> Words(int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word14(i == 5 ? 41.5 : 20.0 + 0.25 * i);
    return words;
}

Q7LcdConfig Sector(int count, const QString& description = "Test logger", const QString& serial = kSerial)
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, quint16(count));
    sector.description.SetText(description);
    sector.serial.SetText(serial);
    sector.tripNumber = 3;
    sector.intTemp.alarmEnable = 0x81;
    sector.intTemp.alarmStatus = 0x01;
    return sector;
}

QByteArray SavedFile(const Q7LcdConfig& sector, const QList<quint16>& words, const QString& note = QString())
{
    return BuildQ7LcdSavedFile(sector, LoggerDouble::DataFile(sector, words), kStart.addDays(30), note);
}

// A recording of two channels whose second channel's High level of 40.00 its samples of 50.00
// passed (the RH of a humidity model, an HT model's ambient probe), counted and flagged.
template <class Sector>
QByteArray WithSecondHighPassed(QByteArray file)
{
    Sector sector = LayoutFrom<Sector>(file);
    AlarmChannel& humidity = sector.intHum;
    humidity.alarm[LevelH] = 4000;
    humidity.alarmDelay[LevelH] = 1;
    humidity.alarmEnable = quint8(humidity.alarmEnable | 1 << LevelH);
    humidity.alarmCount[LevelH] = 12;
    humidity.alarmStatus = quint8(humidity.alarmStatus | 1 << LevelH);
    return file.replace(0, Sector::Size, LayoutBytes(sector));
}

// A q7HT logger that recorded 12 samples 5 minutes apart: the ramp on its external probe and
// 50.00 °C on its ambient probe, the second channel.
LoggerDouble::Recording AmbientRecording()
{
    const Q7MuConfig sector = LoggerDouble::Q7MuHtRecordingSector(kStart, 300, 12);
    QList<quint16> words;
    for (int i = 0; i < 12; ++i)
        words << LoggerDouble::Word15(4.0 + 0.5 * i) << LoggerDouble::Word15(50.0);
    return {"q7HT", LoggerDouble::Q7MuDataFile(sector, words), Q7MuConfig::SampleOffset + 4 * 12};
}

// A logger data file of the family with its sector's count and interval (seconds) replaced; the
// samples stay in its memory.
QByteArray WithCountAndInterval(quint16 type, QByteArray file, quint16 count, quint32 interval)
{
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(file);
        sector.RecordCount() = count;
        sector.interval = interval;
        file.replace(0, Sector::Size, LayoutBytes(sector));
    });
    return file;
}

// The data file with its first sample undated (erased), as every family keeps it at byte 48.
QByteArray Undated(QByteArray file)
{
    return file.replace(48, 8, QByteArray(8, char(0xFF)));
}

} // namespace

class TestDataFiles : public WindowFixture
{
    Q_OBJECT

    // A drag entering the window at a point, then its drop there, as a desktop delivers them:
    // the drop goes to whoever took the entering drag. True when the window took it.
    bool DragAndDrop(const QPoint& at, const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
        return enter.isAccepted();
    }
    QString Fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }
    // A logger plugged in and taken by the poll; the window's tick then runs its requests.
    void Plug(LoggerDouble& logger, const Q7LcdConfig& sector, int count)
    {
        logger.WriteDataFile(LoggerDouble::DataFile(sector, Words(count)));
        logger.WritePdf(kStart);
        CoreTick();
        WindowTick();
    }
    void LogIn(quint16 flags)
    {
        m_app->m_settings.modeUAEnable = 1;
        UserRecord user;
        user.login = "olsen";
        user.firstName = "Mara";
        user.lastName = "Olsen";
        user.flags = flags | UserRecord::Active;
        m_app->m_userAdmin->m_enabled = true;
        m_app->m_userAdmin->m_users = {user};
        m_app->m_userAdmin->m_currentUser = 0;
        QFile::remove(m_app->m_userAdmin->AuditFilePath(QDate::currentDate()));
    }
    QString Audit() const
    {
        return AuditText::WithoutSeals(m_app->m_userAdmin->ReadAudit(QDate::currentDate()));
    }

private slots:
    void init();
    void cleanup();

    // Opening
    void roundTripThroughSaveAndOpen();
    void oRikRoundTripThroughTheWindow();
    void savedFormsOpen_data();
    void savedFormsOpen();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void listOpensEachFileLastCurrent();
    void startTabAfterOpening();
    void q8Files();
    void q8FileShowsNoOtherRecordsFigures_data();
    void q8FileShowsNoOtherRecordsFigures();
    void dropOpensFilesInOrder();
    void dropNeedsOpenRight();
    void dropOnCalReportReferenceEdits();
    void commandLineOpensOneFile();
    void pluggedLoggerShowsBesideItsRecords_data();
    void pluggedLoggerShowsBesideItsRecords();

    // Save and Save As
    void saveNames_data();
    void saveNames();
    void saveFailuresTellTheirCause();
    void saveAuditsAfterTheOutcome();
    void saveNeedsRightInsideTheSlot();
    void saveOfQ8DoesNothing();
    void sharedDescriptionKeepsBothFiles();
    void saveAsksBeforeReplacingAnotherRecording_data();
    void saveAsksBeforeReplacingAnotherRecording();
    void saveAs();
    void saveAsTextAndCsv();
    void saveAsTripReport();
    void labelLinesOnlyFromSectionsBuilt();

    // Closing
    void closeCurrentOfSeveral();
    void closeOnlyRecordAndCloseAllWhenEmpty();
    void quitClosesWithoutAsking();

    // Automatic save
    void autoSaveFolders_data();
    void autoSaveFolders();
    void autoSaveHostileNamesStayUnderHome_data();
    void autoSaveHostileNamesStayUnderHome();
    void autoSaveFailureIsToldAndAudited();
    void autoSaveWritesTheTextExports();
    void autoSaveKeepsAnotherRecording();
    void autoSaveNamesEachDownloadByItsTime();
    void autoSaveWritesTheTripReport_data();
    void autoSaveWritesTheTripReport();
    void channelWithoutReadingsInEveryDocument_data();
    void channelWithoutReadingsInEveryDocument();
    void channelWithoutReadingsIsNoPass_data();
    void channelWithoutReadingsIsNoPass();
    void levelSwitchedOffWithoutReadings_data();
    void levelSwitchedOffWithoutReadings();
    void recordingWithoutSamplesIsNoPass_data();
    void recordingWithoutSamplesIsNoPass();
    void autoSaveReportFailureLeavesNoFile();
    void autoSaveWritesTheGraphPicture_data();
    void autoSaveWritesTheGraphPicture();
    void autoSaveSavesTheDownloadWhateverIsSelected_data();
    void autoSaveSavesTheDownloadWhateverIsSelected();
    void autoSaveNotWrittenIsTold_data();
    void autoSaveNotWrittenIsTold();

    // Configuring a logger with unsaved samples
    void configureSavesUnsavedSamplesFirst();
    void configureAsksWhenTheSamplesCannotBeSaved();
    void savedRecordingIsTheLoggerFile_data();
    void savedRecordingIsTheLoggerFile();
    void damagedRecordingOpensForRecoverMode_data();
    void damagedRecordingOpensForRecoverMode();
    void erasedMemoryInsideTheCountIsNoSample_data();
    void erasedMemoryInsideTheCountIsNoSample();
    void loggerFileOfEveryFirmwareByEveryRoad_data();
    void loggerFileOfEveryFirmwareByEveryRoad();

    // What the Configure tab's edits reach, and Recover Mode
    void configureTabEvaluatesEveryDocument_data();
    void configureTabEvaluatesEveryDocument();
    void nextRecordingSettingsChangeNoDocument_data();
    void nextRecordingSettingsChangeNoDocument();
    void editedDelayCountsTheRecordingsSamples_data();
    void editedDelayCountsTheRecordingsSamples();
    void editedTimeOutlastsTheTabsInterval_data();
    void editedTimeOutlastsTheTabsInterval();
    void alarmEditAfterTheIntervalEdit_data();
    void alarmEditAfterTheIntervalEdit();
    void timeNoWholeMultipleOfTheRecordingsInterval_data();
    void timeNoWholeMultipleOfTheRecordingsInterval();
    void timeSetToZeroTakesTheTotalTheTabSets_data();
    void timeSetToZeroTakesTheTotalTheTabSets();
    void levelEnabledWithoutTimesTakesTheTotalTheTabShows_data();
    void levelEnabledWithoutTimesTakesTheTotalTheTabShows();
    void everyViewShowsTheEditedLevels_data();
    void everyViewShowsTheEditedLevels();
    void levelStillBeingTypedReachesTheDocuments_data();
    void levelStillBeingTypedReachesTheDocuments();
    void secondChannelLevelEditReachesEveryView_data();
    void secondChannelLevelEditReachesEveryView();
    void recoverReassessKeepsTheRecordToSave_data();
    void recoverReassessKeepsTheRecordToSave();
    void recoverMakesOnlyRecordingsThatOpen_data();
    void recoverMakesOnlyRecordingsThatOpen();
    void recoverSaysWhyItsCountStops_data();
    void recoverSaysWhyItsCountStops();
    void recoverLeavesOutTheConfigurationAnOlderLoggerRecordsOver_data();
    void recoverLeavesOutTheConfigurationAnOlderLoggerRecordsOver();
    void recoverDatesNowOnlyWhatOpens_data();
    void recoverDatesNowOnlyWhatOpens();
    void recoverDatedNowShowsWhatItsCopyHolds_data();
    void recoverDatedNowShowsWhatItsCopyHolds();
    void recoverSavesTheMktOfItsSamples_data();
    void recoverSavesTheMktOfItsSamples();
    void recoverTableEditsCloseTheirEditors_data();
    void recoverTableEditsCloseTheirEditors();
    void recoverOnASavedFileShowsWhatItsCopyHolds_data();
    void recoverOnASavedFileShowsWhatItsCopyHolds();
    void recoverTypedCountStopsAtErasedMemory_data();
    void recoverTypedCountStopsAtErasedMemory();
    void recoverCountsTwoWordRecordsAsRecords_data();
    void recoverCountsTwoWordRecordsAsRecords();
    void damageShownForTheCurrentRecordOnly();
    void damageShownForAnOpenedFile_data();
    void damageShownForAnOpenedFile();
    void undatedFileSavedAgainIsTheSameFile();
};

void TestDataFiles::init() { SetUpWindow(); }

void TestDataFiles::cleanup() { TearDownWindow(); }

// A logger read from its drive, saved, closed and opened again: the same series, statistics,
// alarms and texts; only the ties to the drive differ.
void TestDataFiles::roundTripThroughSaveAndOpen()
{
    LoggerDouble logger;
    Plug(logger, Sector(12), 12);
    QCOMPARE(m_app->m_loggers.size(), 1);
    const LoggerRecord downloaded = m_app->m_loggers[0];
    QVERIFY(downloaded.m_connected);
    QCOMPARE(downloaded.m_sampleCount, 12);

    Invoke("on_m_actionSave_triggered");
    const QString saved = m_home + "/" + kSerial + "_0003.qrv";
    QCOMPARE(Status(), "Saved:" + saved);
    Invoke("on_m_actionCloseAllFiles_triggered");
    logger.Unplug();
    QVERIFY(m_app->m_loggers.isEmpty());

    m_window->OpenFiles({saved});
    QCOMPARE(m_app->m_loggers.size(), 1);
    const LoggerRecord& opened = m_app->m_loggers[0];
    QCOMPARE(opened.m_connected, quint8(0));
    QCOMPARE(opened.m_dataPath, saved);
    QCOMPARE(opened.m_firstCal, quint8(1));
    QCOMPARE(opened.m_type, downloaded.m_type);
    QCOMPARE(opened.m_serial, downloaded.m_serial);
    QCOMPARE(opened.m_deviceName, downloaded.m_deviceName);
    QCOMPARE(opened.m_description, downloaded.m_description);
    QCOMPARE(opened.m_interval, downloaded.m_interval);
    QCOMPARE(opened.m_start, downloaded.m_start);
    QCOMPARE(opened.m_sampleCount, downloaded.m_sampleCount);
    QCOMPARE(opened.m_times, downloaded.m_times);
    QCOMPARE(opened.m_values, downloaded.m_values);
    QCOMPARE(opened.m_stats, downloaded.m_stats);
    QCOMPARE(opened.m_statIndex, downloaded.m_statIndex);
    for (int channel = 0; channel < 4; ++channel) {
        QCOMPARE(opened.m_alarms[channel].flags, downloaded.m_alarms[channel].flags);
        QCOMPARE(opened.m_alarms[channel].thresholds, downloaded.m_alarms[channel].thresholds);
        QCOMPARE(opened.m_alarms[channel].counters, downloaded.m_alarms[channel].counters);
    }
    // The same recording's sector (not the configuration the Configure tab took in on saving), but
    // for the height a saved file's template graph is given when it has none.
    QVERIFY(opened.m_q7Lcd->m_recorded && downloaded.m_q7Lcd->m_recorded);
    Q7LcdConfig openedSector = *opened.m_q7Lcd->m_recorded;
    QCOMPARE(int(openedSector.pdf.graphHeight), 312);
    openedSector.pdf.graphHeight = downloaded.m_q7Lcd->m_recorded->pdf.graphHeight;
    QCOMPARE(LayoutBytes(openedSector), LayoutBytes(*downloaded.m_q7Lcd->m_recorded));
}

// A saved file with a reassessment window, one with a note and one of raw words all open; the
// window applies unless Logger > Reassessment is checked.
void TestDataFiles::savedFormsOpen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("reassessment");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QString>("note");

    Q7LcdConfig windowed = Sector(10);
    windowed.reassessmentFlags = 1;
    windowed.reassessmentStart = 2;
    windowed.reassessmentStop = 6;
    QTest::newRow("windowed") << SavedFile(windowed, Words(10)) << false << 5 << "";
    QTest::newRow("windowed, read whole") << SavedFile(windowed, Words(10)) << true << 10 << "";
    QTest::newRow("with a note") << SavedFile(Sector(4), Words(4), "Door opened at 10:15") << false << 4
                                 << "Door opened at 10:15";
    Q7LcdConfig raw = Sector(3);
    raw.intTemp.alarmStatus |= 1 << Q7LcdBit::RawData;
    QTest::newRow("raw words") << SavedFile(raw, {0x1234, 0x0042, 0x3FFF}) << false << 3 << "";
}

void TestDataFiles::savedFormsOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, reassessment);
    QFETCH(int, samples);
    QFETCH(QString, note);
    Form()->m_actionReassessment->setChecked(reassessment);
    const QString path = Fixture("form.qrv", bytes);
    ModalAnswerer answers;
    m_window->OpenFiles({path});
    QVERIFY(answers.m_texts.isEmpty());
    QCOMPARE(m_app->m_loggers.size(), 1);
    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_sampleCount, samples);
    QCOMPARE(record.m_values.value(0).size(), samples);
    QCOMPARE(record.m_q7Lcd->m_graphNote, note);
}

// Each refused file is named with its reason; the record list, the current record and the
// tree stay as they were.
void TestDataFiles::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray whole = SavedFile(Sector(10), Words(10));
    QTest::newRow("truncated") << "cut.qrv" << whole.left(whole.size() - 9) << "the file is damaged or cut short";
    QTest::newRow("sector only half") << "half.qrv" << whole.left(300)
                                      << "the file holds 300 bytes, fewer than its 512-byte configuration";
    QByteArray noise(4000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    noise[0] = char(0xAA);
    noise[1] = char(17);
    QTest::newRow("random bytes behind a q7Lcd mark") << "noise.qrv" << noise
                                                      << "its device name is not the name of a logger model";
    noise[0] = char(0x3C);
    noise[1] = char(0x9C);
    QTest::newRow("random bytes") << "random.qrv" << noise << "not a data file of a known logger";
    QTest::newRow("empty") << "empty.qrv" << QByteArray() << "not a data file of a known logger";
    QTest::newRow("wrong extension") << "data.txt" << whole << "not a data file (.qrv)";
    QTest::newRow("folder") << "folder.qrv" << QByteArray() << "this is a folder";
    QTest::newRow("unreadable") << "dangling.qrv" << QByteArray() << "No such file or directory";
    QTest::newRow("memory dump") << "dump.HEX" << QByteArray(":00000001FF\n") << "not a logger memory dump";
    QTest::newRow("FIFO") << "fifo.qrv" << QByteArray() << "it is not a regular file";
    QTest::newRow("link to a device") << "zero.qrv" << QByteArray() << "it is not a regular file";
    QTest::newRow("FIFO as a dump") << "fifo.hex" << QByteArray() << "it is not a regular file";
}

void TestDataFiles::refusedFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString good = Fixture("good.qrv", SavedFile(Sector(4), Words(4)));
    m_window->OpenFiles({good});
    WindowTick();
    QString path = m_files + "/" + name;
    if (name == "folder.qrv")
        QVERIFY(QDir().mkdir(path));
    else if (name == "dangling.qrv")
        QVERIFY(QFile::link(m_files + "/missing", path));
    else if (name.startsWith("fifo."))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (name == "zero.qrv")
        QVERIFY(QFile::link("/dev/zero", path));
    else
        Fixture(name, bytes);

    ModalAnswerer answers;
    m_window->OpenFiles({path});
    QCOMPARE(answers.m_texts, QStringList{"These files were not opened:\n" + path + ": " + reason});
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_current, 0);
    QVERIFY(!m_window->m_refreshPending);
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 1);
}

void TestDataFiles::listOpensEachFileLastCurrent()
{
    const QString a = Fixture("a.qrv", SavedFile(Sector(4, "first"), Words(4)));
    const QString b = Fixture("b.QRV", SavedFile(Sector(6, "second"), Words(6)));
    m_window->OpenFiles({a, QString(), b});
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_current, 1);
    QCOMPARE(m_app->m_loggers[1].m_description, QString("second"));
    QVERIFY(m_window->m_refreshPending);
    WindowTick();
    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    QCOMPARE(tree->topLevelItemCount(), 2);
    QVERIFY(tree->topLevelItem(1)->isSelected());
    QCOMPARE(m_app->m_selection, QList<qint32>{1});

    // The same file twice is two records.
    m_window->OpenFiles({a});
    QCOMPARE(m_app->m_loggers.size(), 3);
}

void TestDataFiles::startTabAfterOpening()
{
    const QString path = Fixture("a.qrv", SavedFile(Sector(4), Words(4)));
    m_app->m_settings.automtion = kNoReload | 1;
    m_app->m_settings.autoSetTab = 2;
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    m_window->OpenFiles({path});
    QCOMPARE(Form()->m_tabWidget->currentWidget(), Form()->m_table);

    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    m_app->m_currentTemplateButton = 3;
    m_window->OpenFiles({path});
    QCOMPARE(Form()->m_tabWidget->currentWidget(), Form()->m_configure);
}

// q8 files open with their block mark or without it; the block goes to the Configure tab;
// the same file again replaces its record. The status box and line show no sample state.
void TestDataFiles::q8Files()
{
    Q8Config block = LayoutFrom<Q8Config>(QByteArray());
    block.mark = Q8Config::Mark;
    block.channels = 0x01;
    block.interval = 300;
    block.intTempAlarmEnable = 0x85;
    block.intTempAlarm[0].Set(2550.0);
    block.deviceName.SetText("q8 Fridge");
    block.serial.SetText("Q8000042");
    block.description.SetText("Pharmacy shelf 2");
    const QByteArray marked = LayoutBytes(block);
    QByteArray unmarked = marked;
    unmarked[0] = 0;
    unmarked[1] = 0;

    const QString a = Fixture("marked.qrv", marked);
    const QString b = Fixture("unmarked.qrv", unmarked);
    ModalAnswerer answers;
    m_window->OpenFiles({a, b, a});
    QVERIFY(answers.m_texts.isEmpty());
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_current, 0);
    const LoggerRecord& q8 = m_app->m_loggers[0];
    QCOMPARE(q8.m_type, quint16(DeviceTypeQ8));
    QCOMPARE(q8.m_dataPath, a);
    QCOMPARE(q8.m_label, QString("q8 Fridge"));
    QCOMPARE(qint16(GetU16LE(q8.m_q8Config.constData() + 70)), qint16(-40));
    QCOMPARE(Form()->m_lineEditConfDeviceSerial->text(), QString("Q8000042"));
    QCOMPARE(Form()->m_lineEditConfDeviceDescription->text(), QString("Pharmacy shelf 2"));
    QCOMPARE(Form()->m_spinBoxConfAlarm_IT_HH->value(), 25.5);
    QVERIFY(Form()->m_checkBoxConfAlarm_IT_HH->isChecked());
    QVERIFY(Form()->m_checkBoxConfAlarm_IT_L->isChecked());
    QVERIFY(!Form()->m_checkBoxConfAlarm_IT_H->isChecked());
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItem(0)->text(0), QString("q8"));
    // A q8 file holds no recording: no note that it holds no sample, and no "NO READING".
    WindowTick();
    QCOMPARE(Form()->m_labelStatusAlarm->text(), QString("OK"));
    QVERIFY2(!Status().contains("holds no sample"), qPrintable(Status()));

    // The tab back into the block, in memory only.
    Form()->m_lineEditConfDeviceDescription->setText("Pharmacy shelf 3");
    Form()->m_spinBoxConfAlarm_IT_H->setValue(-12.5);
    m_window->ApplyConfigureTab();
    const Q8Config taken = CQ8::Block(m_app->m_loggers[0]);
    QCOMPARE(taken.description.Text(), QString("Pharmacy shelf 3"));
    QCOMPARE(taken.intTempAlarm[1].Get(), -1250.0);
    QCOMPARE(taken.interval.Get(), 300u);
    QCOMPARE(taken.mark, Q8Config::Mark);
    QCOMPARE(QuorvTest::ReadTestFile(a), marked);

    // A marked file longer than a block is no q8 file.
    m_window->OpenFiles({Fixture("long.qrv", marked + "x")});
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(answers.m_texts.size(), 1);
}

// A q8 file beside a plugged logger of each family, shown once opened and once chosen again in
// the tree after the logger.
void TestDataFiles::q8FileShowsNoOtherRecordsFigures_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("chosenAgain");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, opened", family.name) << family.type << false;
        QTest::addRow("%s, chosen again in the tree", family.name) << family.type << true;
    }
}

// A q8 block holds no firmware version, trips, battery or memory: the Configure tab shows none,
// not those of the logger shown before, and the block keeps its own alarm boxes.
void TestDataFiles::q8FileShowsNoOtherRecordsFigures()
{
    QFETCH(quint16, type);
    QFETCH(bool, chosenAgain);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 12);
    LoggerDouble logger(recording.label);
    PlugFile(logger, recording.file);
    QVERIFY(!Form()->m_lineEditConfFirmwareVersion->text().isEmpty());

    Q8Config block = LayoutFrom<Q8Config>(QByteArray());
    block.mark = Q8Config::Mark;
    block.channels = 0x01;
    block.interval = 300;
    block.intTempAlarmEnable = 0x85;
    block.deviceName.SetText("q8 Fridge");
    ModalAnswerer answers;
    m_window->OpenFiles({Fixture("q8.qrv", LayoutBytes(block))});
    WindowTick();
    QCOMPARE(m_app->m_current, 1);
    if (chosenAgain) {
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        tree->clearSelection();
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(m_app->m_current, 1);
    }
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(Form()->m_lineEditConfDeviceName->text(), QString("q8 Fridge"));
    QCOMPARE(Form()->m_lineEditConfFirmwareVersion->text(), QString());
    QCOMPARE(Form()->m_lineEditConfCurrentTrip->text(), QString());
    QCOMPARE(Form()->m_lineEditConfMaxTrip->text(), QString());
    QVERIFY(Form()->m_labelBatt->isHidden());
    QCOMPARE(Form()->m_labelConfDurationMax->text(), QString());
    QCOMPARE(Form()->m_progressBarMem->format(), QString("Memory Used:"));
    QCOMPARE(CQ8::Block(m_app->m_loggers[1]).intTempAlarmEnable & 0x0F, 0x05);
}

// An oRik box logger read from its drive, saved with File > Save and Save As, closed and opened
// again through the window: both probes' series, statistics and alarms come back, the sector
// is the logger's, and the graph draws the external probe as its second curve under the
// logger's own title.
void TestDataFiles::oRikRoundTripThroughTheWindow()
{
    m_app->m_settings.showTitle = true;
    ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 5);
    sector.tripNumber = 4;
    sector.description.SetText("Box 7");
    sector.extTemp.alarm[0] = -1650;
    SetBit(sector.extTemp.alarmEnable, 0, true);
    QList<std::pair<quint16, quint16>> records;
    for (int i = 0; i < 5; ++i)
        records.append({LoggerDouble::Word14(4.0 + i), LoggerDouble::Word14(-18.0 + 0.5 * i)});
    LoggerDouble logger("oRik");
    logger.WriteDataFile(LoggerDouble::ORikDataFile(sector, records));
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    const LoggerRecord downloaded = m_app->m_loggers[0];
    QCOMPARE(downloaded.m_type, quint16(DeviceTypeORik));
    QCOMPARE(downloaded.m_values.value(1).value(4), -16.0);

    Invoke("on_m_actionSave_triggered");
    const QString saved = m_home + "/" + downloaded.m_serial + "_0004.qrv";
    QCOMPARE(Status(), "Saved:" + saved);
    ModalAnswerer answers;
    answers.m_path = m_files + "/box.qrv";
    Invoke("on_m_actionSave_As_triggered");
    QCOMPARE(Status(), "Saved:" + answers.m_path);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    Invoke("on_m_actionCloseAllFiles_triggered");
    logger.Unplug();
    QVERIFY(m_app->m_loggers.isEmpty());

    m_window->OpenFiles({saved, answers.m_path});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 2);
    for (const LoggerRecord& opened : m_app->m_loggers) {
        QCOMPARE(opened.m_type, quint16(DeviceTypeORik));
        QCOMPARE(opened.m_connected, quint8(0));
        QCOMPARE(opened.m_serial, downloaded.m_serial);
        QCOMPARE(opened.m_description, QString("Box 7"));
        QCOMPARE(opened.m_sampleCount, downloaded.m_sampleCount);
        QCOMPARE(opened.m_times, downloaded.m_times);
        QCOMPARE(opened.m_values, downloaded.m_values);
        QCOMPARE(opened.m_stats, downloaded.m_stats);
        for (int channel = 0; channel < 4; ++channel) {
            QCOMPARE(opened.m_alarms[channel].flags, downloaded.m_alarms[channel].flags);
            QCOMPARE(opened.m_alarms[channel].thresholds, downloaded.m_alarms[channel].thresholds);
        }
        QVERIFY(opened.m_oRik->m_recorded && downloaded.m_oRik->m_recorded);
        QCOMPARE(LayoutBytes(*opened.m_oRik->m_recorded), LayoutBytes(*downloaded.m_oRik->m_recorded));
    }
    QCOMPARE(m_app->m_loggers[1].m_dataPath, answers.m_path);

    const CPlot* plot = m_window->m_plot;
    QVERIFY(plot && plot->m_graph2);
    QCOMPARE(plot->m_graph2->name(), QString("External Temperature(°C)"));
    QCOMPARE(plot->m_graph2->data()->size(), 5);
    QVERIFY(plot->m_title);
    QCOMPARE(plot->m_title->text(), sector.deviceName.Text() + " " + downloaded.m_serial + " Box 7");
}

// Dropped files open in drop order; a dropped text file is named as refused.
void TestDataFiles::dropOpensFilesInOrder()
{
    const QString a = Fixture("a.qrv", SavedFile(Sector(4, "first"), Words(4)));
    const QString b = Fixture("b.qrv", SavedFile(Sector(6, "second"), Words(6)));
    const QString text = Fixture("notes.txt", "x");
    ModalAnswerer answers;
    QVERIFY(DragAndDrop(QPoint(10, 10), {a, text, b}));
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_loggers[0].m_description, QString("first"));
    QCOMPARE(m_app->m_current, 1);
    QCOMPARE(answers.m_texts, QStringList{"These files were not opened:\n" + text + ": not a data file (.qrv)"});

    QMimeData plain;
    plain.setText("a.qrv");
    QDragEnterEvent textOnly(QPoint(10, 10), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    textOnly.setAccepted(false);
    QApplication::sendEvent(m_window.get(), &textOnly);
    QVERIFY(!textOnly.isAccepted());
}

// A user without the Viewer right neither drops nor opens files, whichever way the slot is
// reached.
void TestDataFiles::dropNeedsOpenRight()
{
    LogIn(UserRecord::Configure);
    m_window->RefreshControls();
    QVERIFY(!Form()->m_actionOpen->isEnabled());
    const QString a = Fixture("a.qrv", SavedFile(Sector(4), Words(4)));
    DragAndDrop(QPoint(10, 10), {a});
    m_window->OpenFiles({a});
    QVERIFY(m_app->m_loggers.isEmpty());
    QCOMPARE(Audit().count("Access denied: Open files"), 1);
}

// A file dropped on a reference-file edit of the calibration report becomes that reference
// and is not opened; the temperature reference also names the loggers' folder. The edits leave
// drops to the window, and the settings keep what was dropped.
void TestDataFiles::dropOnCalReportReferenceEdits()
{
    m_window->show();
    Form()->m_tabWidget->setCurrentWidget(Form()->m_tabCalibration);
    Form()->m_tabWidgetCalibration->setCurrentWidget(Form()->m_tabReport);
    QDir().mkpath(m_files + "/humidity");
    const QString reference = Fixture("reference.qrv", SavedFile(Sector(4), Words(4)));
    const QString humidity = Fixture("humidity/reference.csv", "x");
    const auto dropOn = [&](QLineEdit* edit, const QString& path) {
        QVERIFY(!edit->acceptDrops());
        DragAndDrop(edit->mapTo(m_window.get(), edit->rect().center()), {path});
    };
    ModalAnswerer answers;
    dropOn(Form()->m_lineEditCalReportRefFile, reference);
    dropOn(Form()->m_lineEditCalReportRefFileHum, humidity);
    QVERIFY(m_app->m_loggers.isEmpty());
    QVERIFY(answers.m_texts.isEmpty());
    QCOMPARE(Form()->m_lineEditCalReportRefFile->text(), reference);
    QCOMPARE(Form()->m_lineEditCalReportLoggerPath->text(), m_files);
    QCOMPARE(Form()->m_lineEditCalReportRefFileHum->text(), humidity);
    QSettings store("Quorv", "QuorvManagerAdmin");
    store.beginGroup("Settings");
    QCOMPARE(store.value("calRepRefFile").toString(), reference);
    QCOMPARE(store.value("calRepLoggerPath").toString(), m_files);
    QCOMPARE(store.value("calRepRefFileHum").toString(), humidity);

    // The same file dropped beside the edits opens.
    DragAndDrop(QPoint(10, 10), {reference});
    QCOMPARE(m_app->m_loggers.size(), 1);
}

void TestDataFiles::commandLineOpensOneFile()
{
    const QString path = Fixture(QString::fromUtf8("Kühlraum ä.qrv"), SavedFile(Sector(4), Words(4)));
    m_window->OpenCommandLineFile(path);
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_loggers[0].m_dataPath, path);
}

void TestDataFiles::pluggedLoggerShowsBesideItsRecords_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("reassessed");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, its LOGGER.QRV opened", family.name) << family.type << false;
        QTest::addRow("%s, plugged again after Recover Mode's Reassess", family.name) << family.type << true;
    }
}

// A logger on its drive is read whatever records are open: beside a record opened from its own
// data file, and plugged in again after Recover Mode reassessed its recording into a file (which
// holds the drive, so that the same recording is not read twice, only while it stays plugged in).
void TestDataFiles::pluggedLoggerShowsBesideItsRecords()
{
    QFETCH(quint16, type);
    QFETCH(bool, reassessed);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 12);
    LoggerDouble logger(recording.label);
    if (reassessed) {
        PlugFile(logger, recording.file);
        Invoke("on_m_actionRecoverMode_triggered");
        Invoke("on_m_pushButtonRecoverModeReassess_clicked");
        for (int tick = 0; tick < 3; ++tick) {
            CoreTick();
            WindowTick();
            QCOMPARE(m_app->m_loggers.size(), 1);
        }
        logger.Unplug();
        CoreTick();
        QVERIFY(QDir().mkpath(logger.RootPath()));
        PlugFile(logger, recording.file);
    } else {
        logger.WriteDataFile(recording.file);
        logger.WritePdf(kStart);
        ModalAnswerer answers;
        m_window->OpenFiles({logger.DataPath()});
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        CoreTick();
        WindowTick();
    }
    QCOMPARE(m_app->m_loggers.size(), 2);
    QVERIFY(!m_app->m_loggers[0].m_connected);
    QVERIFY(m_app->m_loggers[1].m_connected);
    QCOMPARE(m_app->m_loggers[1].m_sampleCount, 12);
}

void TestDataFiles::saveNames_data()
{
    QTest::addColumn<quint16>("automtion");
    QTest::addColumn<quint8>("subFolder");
    QTest::addColumn<QString>("description");
    QTest::addColumn<quint16>("trip");
    QTest::addColumn<QString>("expected"); // relative to the home path; "*" stands for a time stamp

    QTest::newRow("serial and trip") << kNoReload << quint8(0) << "x" << quint16(3) << kSerial + "_0003.qrv";
    QTest::newRow("five-digit trip") << kNoReload << quint8(0) << "x" << quint16(12345) << kSerial + "_12345.qrv";
    QTest::newRow("date and time") << quint16(kNoReload | kStamp) << quint8(0) << "x" << quint16(3)
                                   << kSerial + "_0003_*.qrv";
    QTest::newRow("description part") << kNoReload << quint8(0x18) << "Plant A|Fridge 3" << quint16(3)
                                      << "Plant A/Fridge 3.qrv";
    QTest::newRow("empty part keeps the default name") << kNoReload << quint8(0x18) << "Plant A|" << quint16(3)
                                                        << "Plant A/" + kSerial + "_0003.qrv";
    QTest::newRow("no bar") << kNoReload << quint8(0x18) << "Plant A" << quint16(3) << kSerial + "_0003.qrv";
    QTest::newRow("hostile description") << kNoReload << quint8(0x18) << "../..|../../x" << quint16(3)
                                         << ".._/.._.._x.qrv";
    QTest::newRow("serial folder") << kNoReload << quint8(0x04) << "x" << quint16(3)
                                   << kSerial + "/" + kSerial + "_0003.qrv";
}

void TestDataFiles::saveNames()
{
    QFETCH(quint16, automtion);
    QFETCH(quint8, subFolder);
    QFETCH(QString, description);
    QFETCH(quint16, trip);
    QFETCH(QString, expected);
    Q7LcdConfig sector = Sector(4, description);
    sector.tripNumber = trip;
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(sector, Words(4)))});
    WindowTick();
    m_app->m_settings.automtion = automtion;
    m_app->m_settings.subFolder = subFolder;
    ModalAnswerer answers;
    Invoke("on_m_actionSave_triggered");
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));

    const QString folder = expected.contains('/') ? "/" + expected.section('/', 0, 0) : QString();
    const QStringList files = HomeFiles(folder);
    QCOMPARE(files.size(), 1);
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(expected.section('/', -1)).replace("\\*", "\\d{8}_\\d{6}")));
    QVERIFY2(pattern.match(files[0]).hasMatch(), qPrintable(files[0]));
    QCOMPARE(Status(), "Saved:" + m_home + folder + "/" + files[0]);
    // The record keeps pointing at the file it was opened from.
    QCOMPARE(m_app->m_loggers[0].m_dataPath, m_files + "/a.qrv");
}

// A folder in the way of the file, a missing home path: the cause is told, nothing claims
// "Saved", the older file stays whole.
void TestDataFiles::saveFailuresTellTheirCause()
{
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(4), Words(4)))});
    WindowTick();
    ModalAnswerer answers;
    QVERIFY(QDir().mkdir(m_home + "/" + kSerial + "_0003.qrv"));
    Invoke("on_m_actionSave_triggered");
    QCOMPARE(answers.m_texts,
             QStringList{"The file was not saved: " + m_home + "/" + kSerial + "_0003.qrv\nIs a directory"});
    QVERIFY(!Status().startsWith("Saved"));

    answers.m_texts.clear();
    m_app->m_settings.HomePath = m_home + "/gone/deeper";
    Invoke("on_m_actionSave_triggered");
    QCOMPARE(answers.m_texts, QStringList{"This home path doesn't exist: " + m_home + "/gone/deeper"});
}

// With user administration on, the entry follows the outcome: "Save file: " after a file was
// written, "Save file failed: " with the cause otherwise.
void TestDataFiles::saveAuditsAfterTheOutcome()
{
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(4), Words(4)))});
    WindowTick();
    LogIn(UserRecord::Download);
    Invoke("on_m_actionSave_triggered");
    const QString path = m_home + "/" + kSerial + "_0003.qrv";
    QVERIFY2(Audit().contains("(olsen)\nSave file: " + path + "\n"), qPrintable(Audit()));

    ModalAnswerer answers;
    QFile::remove(path);
    QVERIFY(QDir().mkdir(path));
    Invoke("on_m_actionSave_triggered");
    QVERIFY(Audit().contains("\nSave file failed: " + path + " (Is a directory)\n"));
    QCOMPARE(Audit().count("\nSave file: "), 1);
}

void TestDataFiles::saveNeedsRightInsideTheSlot()
{
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(4), Words(4)))});
    WindowTick();
    LogIn(UserRecord::Configure);
    Invoke("on_m_actionSave_triggered");
    QVERIFY(HomeFiles().isEmpty());
    QCOMPARE(Audit().count("\nAccess denied: Save file"), 1);
}

void TestDataFiles::saveOfQ8DoesNothing()
{
    QByteArray block(760, '\0');
    block.replace(0, 4, QByteArray::fromHex("a5a52000"));
    m_window->OpenFiles({Fixture("q8.qrv", block)});
    ModalAnswerer answers;
    Invoke("on_m_actionSave_triggered");
    QVERIFY(HomeFiles().isEmpty());
    QVERIFY(answers.m_texts.isEmpty());
}

// Two loggers whose descriptions name the same file: the second keeps its serial in the name
// instead of replacing the first; the first's own save replaces its file.
void TestDataFiles::sharedDescriptionKeepsBothFiles()
{
    m_app->m_settings.subFolder = 0x18;
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(4, "Room|Box 3", "A0000001"), Words(4)))});
    WindowTick();
    Invoke("on_m_actionSave_triggered");
    Invoke("on_m_actionSave_triggered");
    m_window->OpenFiles({Fixture("b.qrv", SavedFile(Sector(6, "Room|Box 3", "B0000002"), Words(6)))});
    WindowTick();
    Invoke("on_m_actionSave_triggered");
    QCOMPARE(HomeFiles("/Room"), QStringList({"Box 3.qrv", "Box 3_B0000002.qrv"}));
    QVERIFY(Status().contains("another logger's description names the same file"));
    QCOMPARE(QuorvTest::ReadTestFile(m_home + "/Room/Box 3.qrv").mid(181, 8), QByteArray("A0000001"));
}

void TestDataFiles::saveAsksBeforeReplacingAnotherRecording_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("first"); // the logger's data file when first saved
    QTest::addColumn<QByteArray>("then");  // and when saved again
    QTest::addColumn<bool>("spoilt");      // the file first saved no longer reads as a recording
    QTest::addColumn<bool>("asked");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        const QByteArray whole = LoggerDouble::RecordingOf(family.type, kStart, 12).file;
        const QByteArray part = LoggerDouble::RecordingOf(family.type, kStart, 8).file;
        const QByteArray later = LoggerDouble::RecordingOf(family.type, kStart.addDays(1), 12).file;
        QTest::addRow("%s, the same recording", family.name) << family.type << whole << whole << false << false;
        QTest::addRow("%s, grown since", family.name) << family.type << part << whole << false << false;
        // One sample is drawn as a line; the point drawn twice is no second sample.
        QTest::addRow("%s, grown from one sample", family.name)
            << family.type << LoggerDouble::RecordingOf(family.type, kStart, 1).file << whole << false << false;
        QTest::addRow("%s, a part over the whole", family.name) << family.type << whole << part << false << true;
        QTest::addRow("%s, another start", family.name) << family.type << whole << later << false << true;
        QTest::addRow("%s, no recording there", family.name) << family.type << whole << whole << true << true;
    }
}

// File > Save onto the file its name gives, which an earlier save of the same logger and trip
// wrote: silent when that file holds the recording or an earlier part of it; otherwise it asks,
// keeps the file on No, without a second box, and replaces it on Yes.
void TestDataFiles::saveAsksBeforeReplacingAnotherRecording()
{
    QFETCH(quint16, type);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, then);
    QFETCH(bool, spoilt);
    QFETCH(bool, asked);
    LoggerDouble logger(LoggerDouble::RecordingOf(type, kStart, 1).label);
    PlugFile(logger, first);
    Invoke("on_m_actionSave_triggered");
    QVERIFY2(Status().startsWith("Saved:"), qPrintable(Status()));
    const QString path = Status().mid(QString("Saved:").size());
    if (spoilt)
        QVERIFY(QuorvTest::WriteTestFile(path, "not a recording"));
    const QByteArray before = QuorvTest::ReadTestFile(path);
    Invoke("on_m_actionCloseAllFiles_triggered");
    logger.WriteDataFile(then);
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);

    const QString question = "The file " + path + " already exists.";
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        m_window->statusBar()->clearMessage();
        ModalAnswerer answers(answer);
        Invoke("on_m_actionSave_triggered");
        QCOMPARE(answers.m_texts.value(0).startsWith(question), asked);
        const bool replaced = !asked || answer == QMessageBox::Yes;
        QCOMPARE(Status(), replaced ? "Saved:" + path : QString());
        if (asked)
            QCOMPARE(QuorvTest::ReadTestFile(path) == before, !replaced);
        // The question alone: on No the answer was the user's own, no box says the file was kept.
        QVERIFY2(answers.m_texts.size() == (asked ? 1 : 0), qPrintable(answers.m_texts.join('|')));
    }
}

// The chosen name's ending decides; only a written data file becomes the path of a record
// opened from a file; an ending the program does not write is told, a cancelled dialog does
// nothing.
void TestDataFiles::saveAs()
{
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(4), Words(4)))});
    WindowTick();
    ModalAnswerer answers;
    answers.m_path = m_files + "/copy.qrv";
    Invoke("on_m_actionSave_As_triggered");
    QVERIFY(QFile::exists(m_files + "/copy.qrv"));
    QCOMPARE(m_app->m_loggers[0].m_dataPath, m_files + "/copy.qrv");
    QCOMPARE(Status(), "Saved:" + m_files + "/copy.qrv");

    answers.m_path = m_files + "/copy.CSV";
    Invoke("on_m_actionSave_As_triggered");
    QVERIFY(!QFile::exists(m_files + "/copy.CSV"));
    QCOMPARE(answers.m_texts.value(0),
             "Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.\n" + m_files + "/copy.CSV");
    QCOMPARE(m_app->m_loggers[0].m_dataPath, m_files + "/copy.qrv");

    answers.m_path.clear();
    const QStringList before = QDir(m_files).entryList(QDir::Files);
    Invoke("on_m_actionSave_As_triggered");
    QCOMPARE(QDir(m_files).entryList(QDir::Files), before);
}

// Save As with a text name writes the selection's table with the specification rows as its
// label lines, in the form its name chooses.
void TestDataFiles::saveAsTextAndCsv()
{
    m_app->m_settings.dataStatus = 0x0F;
    m_app->m_settings.csvSepIndex = 1;
    m_app->m_settings.csvDecIndex = 1;
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(3), Words(3)))});
    WindowTick();
    ModalAnswerer answers;
    answers.m_path = m_files + "/table.txt";
    Invoke("on_m_actionSave_As_triggered");
    const QStringList txt = QString::fromLatin1(QuorvTest::ReadTestFile(m_files + "/table.txt")).split("\r\n");
    QVERIFY2(txt.value(0).startsWith("File Created at:\t"), qPrintable(txt.value(0)));
    QCOMPARE(txt.value(1), QString("Device Name:\tq7Lcd"));
    QCOMPARE(txt.value(2), "Serial Number:\t" + kSerial);
    QCOMPARE(txt.value(3), QString("Trip Number:\t3"));
    QCOMPARE(txt.value(4), QString::fromUtf8("#\tElapsed\t\tDate\t\tTime\t\tInternal T.°C\t"));
    QCOMPARE(txt.value(5), QString("1\t000 00:00:00\t01/01/2026\t00:00:00\t20.00\t"));
    QCOMPARE(txt.value(7), QString("3\t000 00:02:00\t01/01/2026\t00:02:00\t20.50\t"));
    QCOMPARE(txt.size(), 9);
    QCOMPARE(Status(), "Saved:" + m_files + "/table.txt");
    // Only a data file becomes the record's path.
    QCOMPARE(m_app->m_loggers[0].m_dataPath, m_files + "/a.qrv");

    answers.m_path = m_files + "/table.csv";
    Invoke("on_m_actionSave_As_triggered");
    const QStringList csv = QString::fromLatin1(QuorvTest::ReadTestFile(m_files + "/table.csv")).split("\r\n");
    QVERIFY2(csv.value(0).startsWith("File Created at:\t"), qPrintable(csv.value(0)));
    QCOMPARE(csv.value(4), QString::fromUtf8("#;Elapsed;Date;Time;Internal T.°C;"));
    QCOMPARE(csv.value(6), QString("2;000 00:01:00;01/01/2026;00:01:00;20,25;"));
    QVERIFY(answers.m_texts.isEmpty());
}

// Save As with a PDF name writes the record's trip report and audits it, leaves the record's
// data path and the Data tab's selection as they were, and opens no viewer.
void TestDataFiles::saveAsTripReport()
{
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(4, "first", "FIRST0001"), Words(4)))});
    m_window->OpenFiles({Fixture("b.qrv", SavedFile(Sector(6), Words(6)))});
    WindowTick();
    m_app->m_selection = {0, 1};
    Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
    LogIn(UserRecord::Download);
    ViewerRecorder viewer;
    ModalAnswerer answers;
    const QString report = m_files + "/report.pdf";
    answers.m_path = report;
    Invoke("on_m_actionSave_As_triggered");
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(Status(), "Saved:" + report);
    const QString text = PdfTest::PdfText(report);
    QVERIFY2(text.contains(kSerial) && !text.contains("FIRST0001"), qPrintable(text));
    QCOMPARE(m_app->m_loggers[1].m_dataPath, m_files + "/b.qrv");
    QCOMPARE(m_app->m_table->m_loggerColumns.size(), 2);
    QVERIFY(viewer.m_opened.isEmpty());
    QVERIFY2(Audit().contains("\nSave file: " + report + "\n"), qPrintable(Audit()));
}

// With the specification section switched off, the specification rows of an earlier fill
// (another logger's) are not written.
void TestDataFiles::labelLinesOnlyFromSectionsBuilt()
{
    m_app->m_settings.dataStatus = 0x0F;
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(3, "first", "FIRST0001"), Words(3)))});
    WindowTick();
    m_window->FillDataTable();
    m_window->OpenFiles({Fixture("b.qrv", SavedFile(Sector(3, "second", "SECOND002"), Words(3)))});
    WindowTick();
    m_app->m_settings.dataStatus = 0x08;
    ModalAnswerer answers;
    answers.m_path = m_files + "/b.txt";
    Invoke("on_m_actionSave_As_triggered");
    const QString text = QString::fromLatin1(QuorvTest::ReadTestFile(m_files + "/b.txt"));
    QVERIFY(!text.contains("FIRST0001"));
    QVERIFY(text.section("\r\n", 1, 1).startsWith("#\tElapsed"));
}

void TestDataFiles::closeCurrentOfSeveral()
{
    for (int i = 0; i < 5; ++i)
        m_window->OpenFiles({Fixture(QString("f%1.qrv").arg(i), SavedFile(Sector(4, QString::number(i)), Words(4)))});
    WindowTick();
    m_app->m_current = 2;
    m_app->m_selection = {2};
    Invoke("on_m_actionCloseCurrentFile_triggered");
    QCOMPARE(m_app->m_loggers.size(), 4);
    QCOMPARE(m_app->m_loggers[2].m_description, QString("3"));
    QCOMPARE(m_app->m_current, 0);
    QCOMPARE(m_app->m_selection, QList<qint32>{0});
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 4);
    QVERIFY(Form()->m_treeWidgetLogger->topLevelItem(0)->isSelected());
}

void TestDataFiles::closeOnlyRecordAndCloseAllWhenEmpty()
{
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(4), Words(4)))});
    WindowTick();
    Invoke("on_m_actionCloseCurrentFile_triggered");
    QVERIFY(m_app->m_loggers.isEmpty());
    QCOMPARE(m_app->m_current, -1);
    QVERIFY(m_app->m_selection.isEmpty());
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 0);
    Invoke("on_m_actionCloseCurrentFile_triggered");
    Invoke("on_m_actionCloseAllFiles_triggered");
    QCOMPARE(m_app->m_current, -1);
    QVERIFY(!Form()->m_groupBoxConfGeneral->isEnabled());
}

// Quit asks nothing, unsaved logger samples or not: they stay on the logger.
void TestDataFiles::quitClosesWithoutAsking()
{
    LoggerDouble logger;
    Plug(logger, Sector(12), 12);
    m_window->show();
    ModalAnswerer answers;
    Invoke("on_m_actionQuit_triggered");
    QVERIFY(!m_window->isVisible());
    QVERIFY(answers.m_texts.isEmpty());
    QVERIFY(HomeFiles().isEmpty());
}

void TestDataFiles::autoSaveFolders_data()
{
    QTest::addColumn<quint8>("subFolder");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");

    QTest::newRow("home path") << quint8(0) << "Cold room 4|Shipment 17" << kSerial + "_0003.qrv";
    QTest::newRow("date") << quint8(0x01) << "x" << QDate::currentDate().toString("yyyyMMdd") + "/" + kSerial + "_0003.qrv";
    QTest::newRow("device name") << quint8(0x02) << "x" << "q7Lcd/" + kSerial + "_0003.qrv";
    QTest::newRow("serial") << quint8(0x04) << "x" << kSerial + "/" + kSerial + "_0003.qrv";
    QTest::newRow("description") << quint8(0x08) << "Cold room 4" << "Cold room 4/" + kSerial + "_0003.qrv";
    QTest::newRow("description part") << quint8(0x18) << "Cold room 4|Shipment 17" << "Cold room 4/Shipment 17.qrv";
}

void TestDataFiles::autoSaveFolders()
{
    QFETCH(quint8, subFolder);
    QFETCH(QString, description);
    QFETCH(QString, expected);
    m_app->m_settings.automtion = kNoReload | kSaveQrv;
    m_app->m_settings.subFolder = subFolder;
    LoggerDouble logger;
    Plug(logger, Sector(8, description), 8);
    QVERIFY2(QFile::exists(m_home + "/" + expected), qPrintable(HomeFiles().join(',')));
    QCOMPARE(Status(), "Files have successfully been saved:" + m_home + "/" + expected);
    QCOMPARE(m_app->m_loggers[0].m_savedSamples, 8);
}

// Whatever the logger calls itself, every file lands in the home path or one folder below it.
void TestDataFiles::autoSaveHostileNamesStayUnderHome_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("description");
    QTest::addColumn<quint8>("subFolder");

    for (const char* text : {"../x", "a/b", "CON", "", "..", "/etc", "a\\..\\..\\b"}) {
        QTest::addRow("serial %s", text) << QString(text) << "Room" << quint8(0x04);
        QTest::addRow("description %s", text) << kSerial << QString(text) << quint8(0x08);
        QTest::addRow("description part %s", text) << kSerial << QString("x|") + text << quint8(0x18);
        QTest::addRow("description folder %s", text) << kSerial << QString(text) + "|y" << quint8(0x18);
    }
    QTest::newRow("longest serial") << QString(16, '.') << QString(32, '/') << quint8(0x08);
}

void TestDataFiles::autoSaveHostileNamesStayUnderHome()
{
    QFETCH(QString, serial);
    QFETCH(QString, description);
    QFETCH(quint8, subFolder);
    m_app->m_settings.automtion = kNoReload | kSaveQrv;
    m_app->m_settings.subFolder = subFolder;
    const auto besideHome = [] {
        return QDir(QDir::homePath() + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QStringList home = QDir(QDir::homePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QStringList beside = besideHome();
    ModalAnswerer answers;
    LoggerDouble logger;
    Plug(logger, Sector(4, description, serial), 4);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QVERIFY2(Status().startsWith("Files have successfully been saved:" + m_home + "/"), qPrintable(Status()));
    // Nothing beside the home path, nothing deeper than one folder below it.
    QCOMPARE(QDir(QDir::homePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), home);
    QCOMPARE(besideHome(), beside);
    const QString saved = Status().mid(QString("Files have successfully been saved:").size());
    QVERIFY(QFile::exists(saved));
    const QString relative = QDir(QFileInfo(m_home).canonicalFilePath())
                                 .relativeFilePath(QFileInfo(saved).canonicalFilePath());
    QVERIFY2(!relative.startsWith("../") && relative.count('/') <= 1, qPrintable(relative));
}

// A save folder that cannot be made, a data file that cannot be written: the user is told
// which file and why, and the audit trail has the failure.
void TestDataFiles::autoSaveFailureIsToldAndAudited()
{
    m_app->m_settings.automtion = kNoReload | kSaveQrv;
    LoggerDouble logger;
    logger.WriteDataFile(LoggerDouble::DataFile(Sector(4), Words(4)));
    LogIn(UserRecord::Download);
    QVERIFY(QDir().mkdir(m_home + "/" + kSerial + "_0003.qrv"));
    ModalAnswerer answers;
    CoreTick();
    WindowTick();
    const QString path = m_home + "/" + kSerial + "_0003.qrv";
    QCOMPARE(answers.m_texts,
             QStringList{"These files of the automatic save were not written:\n" + path + ": Is a directory"});
    QVERIFY(Audit().contains("\nSave file failed: " + path + " (Is a directory)\n"));
    QVERIFY(!Status().startsWith("Files have"));
}

// The automatic save of a logger's cut copy (8 of its 12 samples) where its complete recording
// was saved under the same name: nobody is there to ask, so the complete file is kept and the
// cut copy saved beside it under "_2". The recording grown again replaces the complete one as
// before, as it replaces the download of its first sample.
void TestDataFiles::autoSaveKeepsAnotherRecording()
{
    m_app->m_settings.automtion = kNoReload | kSaveQrv;
    const QString path = m_home + "/" + kSerial + "_0003.qrv";
    const auto download = [this](int samples) {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerDouble::DataFile(Sector(samples), Words(samples)));
        CoreTick();
        WindowTick();
        Invoke("on_m_actionCloseAllFiles_triggered");
    };
    ModalAnswerer answers;
    download(1);
    download(12);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(LayoutFrom<Q7LcdConfig>(QuorvTest::ReadTestFile(path)).recordCount, quint16(12));
    const QByteArray complete = QuorvTest::ReadTestFile(path);
    download(8);
    QCOMPARE(QuorvTest::ReadTestFile(path), complete);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QString cut = m_home + "/" + kSerial + "_0003_2.qrv";
    QCOMPARE(LayoutFrom<Q7LcdConfig>(QuorvTest::ReadTestFile(cut)).recordCount, quint16(8));
    download(14);
    QVERIFY(answers.m_texts.isEmpty());
    QCOMPARE(LayoutFrom<Q7LcdConfig>(QuorvTest::ReadTestFile(path)).recordCount, quint16(14));
    QCOMPARE(LayoutFrom<Q7LcdConfig>(QuorvTest::ReadTestFile(cut)).recordCount, quint16(8));
    QCOMPARE(HomeFiles().size(), 2);
}

// With the date and time in the names, a later download of the logger's grown recording is a set
// of its own: the earlier set stays as it was.
void TestDataFiles::autoSaveNamesEachDownloadByItsTime()
{
    m_app->m_settings.automtion = kNoReload | kSaveQrv | kSavePdf | kStamp;
    ModalAnswerer answers;
    {
        LoggerDouble logger;
        Plug(logger, Sector(6), 6);
    }
    Invoke("on_m_actionCloseAllFiles_triggered");
    const QStringList earlier = HomeFiles();
    QCOMPARE(earlier.size(), 2);
    QList<QByteArray> earlierBytes;
    for (const QString& name : earlier)
        earlierBytes << QuorvTest::ReadTestFile(m_home + "/" + name);
    for (const qint64 second = QDateTime::currentSecsSinceEpoch(); QDateTime::currentSecsSinceEpoch() == second;)
        QTest::qWait(20);
    LoggerDouble logger;
    Plug(logger, Sector(9), 9);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QStringList files = HomeFiles();
    QCOMPARE(files.size(), 4);
    const QRegularExpression stamped(QRegularExpression::anchoredPattern(kSerial + "_0003_\\d{8}_\\d{6}\\.(pdf|qrv)"));
    for (const QString& name : files)
        QVERIFY2(stamped.match(name).hasMatch(), qPrintable(name));
    for (qsizetype i = 0; i < earlier.size(); ++i)
        QCOMPARE(QuorvTest::ReadTestFile(m_home + "/" + earlier[i]), earlierBytes[i]);
}

// Data file, TXT and CSV of one download with the same name in the save folder; the text
// exports carry the summary rows.
void TestDataFiles::autoSaveWritesTheTextExports()
{
    m_app->m_settings.automtion = kNoReload | kSaveQrv | (1 << 2) | (1 << 3);
    m_app->m_settings.dataStatus = 0x0F;
    m_app->m_settings.subFolder = 0x18;
    m_app->m_settings.csvSepIndex = 1;
    LoggerDouble logger;
    ModalAnswerer answers;
    Plug(logger, Sector(5, "Cold room 4|Shipment 17"), 5);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(HomeFiles("/Cold room 4"), QStringList({"Shipment 17.csv", "Shipment 17.qrv", "Shipment 17.txt"}));
    const QStringList txt =
        QString::fromLatin1(QuorvTest::ReadTestFile(m_home + "/Cold room 4/Shipment 17.txt")).split("\r\n");
    const QList<SectionRow>& summary = m_app->m_table->m_sectionRows;
    QVERIFY(summary.size() >= 5);
    QCOMPARE(txt.value(1), summary[0].label + "\t" + summary[0].values.value(0));
    QCOMPARE(txt.value(2), summary[1].label + "\t" + summary[1].values.value(0));
    QCOMPARE(txt.value(3), summary[4].label + "\t" + summary[4].values.value(0));
    QCOMPARE(txt.size(), 1 + 3 + 1 + 5 + 1);
    const QString csv = QString::fromLatin1(QuorvTest::ReadTestFile(m_home + "/Cold room 4/Shipment 17.csv"));
    QVERIFY2(csv.contains("\r\n5;000 00:04:00;01/01/2026;00:04:00;21.00;\r\n"), qPrintable(csv));
}

// The automatic save's trip report holds the logger's serial, is audited like the other files,
// and goes to the viewer only when "Open PDF" asks for it.
void TestDataFiles::autoSaveWritesTheTripReport_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("kept closed") << false;
    QTest::newRow("opened") << true;
}

void TestDataFiles::autoSaveWritesTheTripReport()
{
    QFETCH(bool, open);
    m_app->m_settings.automtion = kNoReload | kSaveQrv | kSavePdf | (open ? kOpenPdf : 0);
    LogIn(UserRecord::Download);
    ViewerRecorder viewer;
    ModalAnswerer answers;
    LoggerDouble logger;
    Plug(logger, Sector(6), 6);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QString report = m_home + "/" + kSerial + "_0003.pdf";
    QCOMPARE(HomeFiles(), QStringList({kSerial + "_0003.pdf", kSerial + "_0003.qrv"}));
    QVERIFY(PdfTest::QpdfCheckPasses(report));
    const QString text = PdfTest::PdfText(report);
    QVERIFY2(text.contains(kSerial), qPrintable(text));
    QCOMPARE(viewer.m_opened, open ? QStringList{report} : QStringList());
    QVERIFY2(Audit().contains("\nSave file: " + report + "\n"), qPrintable(Audit()));
}

namespace {

// Twelve samples of the family's two channels, channel without any reading (a probe unplugged),
// the other a ramp.
LoggerDouble::Recording WithoutReadingsOf(quint16 type, int channel)
{
    QList<double> values[2];
    for (int i = 0; i < 12; ++i) {
        values[0] << 4.0 + 0.5 * i;
        values[1] << (type == DeviceTypeORik ? -18.0 : 50.0 + i);
    }
    values[channel].fill(std::numeric_limits<double>::quiet_NaN());
    return LoggerDouble::TwoChannelRecordingOf(type, kStart, values[0], values[1]);
}

} // namespace

void TestDataFiles::channelWithoutReadingsInEveryDocument_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("channel");
    QTest::newRow("q7LcdMuH humidity") << quint16(DeviceTypeQ7LcdMu) << 1;
    QTest::newRow("q7LcdMuH temperature") << quint16(DeviceTypeQ7LcdMu) << 0;
    QTest::newRow("q7MuH humidity") << quint16(DeviceTypeQ7Mu) << 1;
    QTest::newRow("oRik external probe") << quint16(DeviceTypeORik) << 1;
}

// A logger that wrote no word of one channel (a probe unplugged), the other complete, downloaded
// with the automatic save of its data file and trip report: both are written, nothing is told.
// The report, the tool bar's report, the Data tab, the statistics table under the graph and the
// text export show the other channel's figures and no figure of the channel without readings;
// the saved copy opened again shows the same, and a report of both records is written.
void TestDataFiles::channelWithoutReadingsInEveryDocument()
{
    QFETCH(quint16, type);
    QFETCH(int, channel);
    m_app->m_settings.automtion = kNoReload | kSaveQrv | kSavePdf;
    m_app->m_settings.dataStatus =
        AppSettings::DataSpecification | AppSettings::DataAlarms | AppSettings::DataStatistics;
    m_app->m_settings.pdfstatus = 0;
    m_app->m_settings.showStatisticsTable = true;
    LogIn(UserRecord::Download | UserRecord::Viewer);
    const LoggerDouble::Recording recording = WithoutReadingsOf(type, channel);
    ModalAnswerer answers;
    LoggerDouble logger(recording.label);
    PlugFile(logger, recording.file);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const QString serial = m_app->m_loggers[0].m_serial;
    const QStringList files = HomeFiles();
    QCOMPARE(files.size(), 2);
    QVERIFY2(files[0].endsWith(".pdf") && files[1].endsWith(".qrv"), qPrintable(files.join(' ')));

    // The start values of the figures of a channel without readings, and what a logger keeps.
    const QStringList startValues{"200.00", "100.00%", "+0.00%"};
    const QString named = channel == 0 ? "temperature" : type == DeviceTypeORik ? "external temperature" : "humidity";
    const QString note = serial + " recorded no " + named + " reading.";
    const QString report = PdfTest::PdfText(m_home + "/" + files[0]);
    for (const QString& text : {report, ToolBarReport()}) {
        QVERIFY2(text.count(note) == (type == DeviceTypeORik ? 1 : 2), qPrintable(text));
        for (const QString& figure : startValues)
            QVERIFY2(!text.contains(figure), qPrintable(figure + " in " + text));
    }

    // The Data tab and its export: the channel's column (the oRik shows its internal probe's
    // alone) has no figures, the other channel's has.
    const int column = type == DeviceTypeORik ? -1 : 3 + channel;
    const int other = channel == 0 ? 4 : 3;
    const QStringList table = DataTab();
    const QStringList labels{"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:",
                             "Time within Specifications:"};
    for (const QString& label : labels) {
        if (column > 0)
            QCOMPARE(Value(table, label, column), QString());
        QVERIFY2(!Value(table, label, other).isEmpty(), qPrintable(label));
    }
    const QStringList text = TextExport();
    for (const QString& label : {"Maximum Temperature:", "Minimum Temperature:"})
        QVERIFY2(text.contains(label + QString('\t') + Value(table, label)), qPrintable(text.join('\n')));
    for (const QString& figure : startValues)
        QVERIFY2(!text.join('\n').contains(figure), qPrintable(figure));

    // The statistics under the graph, of the samples: maximum, minimum, average (and MKT) of each
    // channel.
    const QTableWidget* statistics = Form()->m_tableWidgetMultiStat;
    const auto cell = [statistics](int c) {
        return statistics->item(0, c) ? statistics->item(0, c)->text() : QString();
    };
    const QString shownMaximum = channel == 0 ? "61.00" : "9.50";
    QCOMPARE(cell(channel == 0 ? 5 : 1), shownMaximum);
    for (int c : channel == 0 ? QList<int>{1, 2, 3, 4} : QList<int>{5, 6, 7})
        QCOMPARE(cell(c), QString());

    // The saved copy opened again shows what the download showed.
    m_window->OpenFiles({m_home + "/" + files[1]});
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_current, 1);
    QCOMPARE(DataTab(), table);
    QCOMPARE(ToolBarReport().count(note), type == DeviceTypeORik ? 1 : 2);
    if (type != DeviceTypeQ7LcdMu)
        return;
    m_app->m_selection = {0, 1};
    m_window->SavePdf(m_files);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QStringList several = QDir(m_files).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(several.size(), 1);
    QVERIFY(PdfTest::PdfText(m_files + "/" + several[0]).contains(note));
}

namespace {

// The LEDs of a strip (left to right) or a column (top to bottom) picture as their colours:
// "green", "red", "blue" or "off".
QStringList Leds(const QImage& picture, bool strip)
{
    QStringList leds;
    const int step = (strip ? picture.width() : picture.height()) / 5;
    for (int i = 0; i < 5; ++i) {
        const int along = step * i + step / 2;
        const QColor c = picture.pixelColor(strip ? along : picture.width() / 2, strip ? picture.height() / 2 : along);
        const int hue = c.hsvHue();
        leds << (c.hsvSaturation() < 80 || hue < 0 ? "off"
                 : hue > 60 && hue < 180           ? "green"
                 : hue >= 180 && hue < 300         ? "blue"
                                                   : "red");
    }
    return leds;
}

} // namespace

void TestDataFiles::channelWithoutReadingsIsNoPass_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("flagged"); // its sector flags its High level passed
    QTest::addColumn<QString>("named"); // the channel in the note
    for (const TwoChannelRow& c : TwoChannelRows()) {
        for (const bool flagged : {false, true}) {
            // The levels the oRik's status box and report show are its internal probe's.
            if (flagged && c.type == DeviceTypeORik && c.channel == 1)
                continue;
            QTest::addRow("%s, %s", c.name, flagged ? "High flagged" : "no level flagged")
                << c.type << c.channel << flagged << QString(c.named);
        }
    }
}

// A channel that read nothing is no pass. Without a level flagged in its sector, the status box
// says it holds no reading, no LED of it or of its record is lit (in the status box and the tree)
// and its report page's indicator says so too; a High level its sector flags stays shown as the
// logger raised it (ALARM, its red LED). The status line and the report name the channel in the
// note. The channel read keeps its green LED and its page its "OK"; an oRik's report and status
// box show its internal probe's levels.
void TestDataFiles::channelWithoutReadingsIsNoPass()
{
    QFETCH(quint16, type);
    QFETCH(int, channel);
    QFETCH(bool, flagged);
    QFETCH(QString, named);
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording recording = WithoutReadingsOf(type, channel);
    LoggerDouble logger(recording.label);
    PlugFile(logger, flagged ? WithLevel(type, recording.file, size_t(channel), LevelH, 1000, 1, 0, 3) : recording.file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    WindowTick();
    const QString note = m_app->m_loggers[0].m_serial + " recorded no " + named + " reading.";
    QVERIFY2(Status().contains(note), qPrintable(Status()));
    QVERIFY2(!Status().contains("are missing"), qPrintable(Status()));

    // Strips from Extra Low to Extra High, columns from Extra High to Extra Low.
    const QStringList dark{"off", "off", "off", "off", "off"};
    const QStringList strip = flagged ? QStringList{"off", "off", "off", "red", "off"} : dark;
    const QStringList column = flagged ? QStringList{"off", "red", "off", "off", "off"} : dark;
    const QStringList passed{"off", "off", "green", "off", "off"};
    const bool oRik = type == DeviceTypeORik;
    QCOMPARE(Form()->m_labelStatusAlarm->text(), QString(flagged ? "ALARM" : "NO READING"));
    QTreeWidgetItem* item = Form()->m_treeWidgetLogger->topLevelItem(0);
    QCOMPARE(Leds(item->icon(2).pixmap(75, 15).toImage(), true), strip);
    if (!oRik || channel == 0) {
        QLabel* lights = channel == 0 ? Form()->m_labelStatusAlarmT : Form()->m_labelStatusAlarmH;
        QCOMPARE(Leds(lights->pixmap().toImage(), false), column);
        QCOMPARE(Leds(item->child(channel)->icon(2).pixmap(75, 15).toImage(), true), strip);
    }
    if (!oRik)
        QCOMPARE(Leds(item->child(1 - channel)->icon(2).pixmap(75, 15).toImage(), true), passed);
    else if (channel == 1)
        QCOMPARE(Leds(Form()->m_labelStatusAlarmT->pixmap().toImage(), false), passed);

    // The indicators' verdicts, a line each.
    const QString report = ToolBarReport();
    QVERIFY2(report.simplified().contains(note), qPrintable(report));
    const QStringList lines = report.split('\n');
    QCOMPARE(lines.contains("ALARM"), flagged);
    QCOMPARE(lines.contains("NO READING"), !flagged && (!oRik || channel == 0));
    QCOMPARE(lines.contains("OK"), !oRik || channel == 1);
}

void TestDataFiles::levelSwitchedOffWithoutReadings_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("channel");
    for (const TwoChannelRow& c : TwoChannelRows()) {
        // The levels the oRik's status box and report show are its internal probe's.
        if (c.type != DeviceTypeORik || c.channel == 0)
            QTest::newRow(c.name) << c.type << c.channel;
    }
}

// A channel that read nothing, whose sector flags its High and Low levels passed, High switched
// off on the Configure tab: High is no longer reached anywhere (the report prints it "not set"
// and counts it nowhere, the status box and the lamps show Low alone, the saved copy clears it),
// while Low stays as the logger flagged it.
void TestDataFiles::levelSwitchedOffWithoutReadings()
{
    QFETCH(quint16, type);
    QFETCH(int, channel);
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording recording = WithoutReadingsOf(type, channel);
    const QByteArray high = WithLevel(type, recording.file, size_t(channel), LevelH, 1000, 1, 0, 3);
    LoggerDouble logger(recording.label);
    PlugFile(logger, WithLevel(type, high, size_t(channel), LevelL, 100, 1, 0, 2));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const AlarmWidgets widgets = LevelWidgets(channel, LevelH);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    widgets.enable->setChecked(false);
    Invoke(qPrintable("on_" + widgets.enable->objectName() + "_clicked"));
    WindowTick();

    // Strips from Extra Low to Extra High, columns from Extra High to Extra Low.
    QCOMPARE(Form()->m_labelStatusAlarm->text(), QString("ALARM"));
    QTreeWidgetItem* item = Form()->m_treeWidgetLogger->topLevelItem(0);
    const QStringList lowStrip{"off", "blue", "off", "off", "off"};
    QCOMPARE(Leds(item->icon(2).pixmap(75, 15).toImage(), true), lowStrip);
    QLabel* lights = channel == 0 ? Form()->m_labelStatusAlarmT : Form()->m_labelStatusAlarmH;
    QCOMPARE(Leds(lights->pixmap().toImage(), false), (QStringList{"off", "off", "off", "blue", "off"}));
    if (type != DeviceTypeORik)
        QCOMPARE(Leds(item->child(channel)->icon(2).pixmap(75, 15).toImage(), true), lowStrip);

    // The report's levels of the channel's page: High not set, Low's threshold, Low in alarm.
    const QString report = ToolBarReport();
    const QString threshold = channel == 1 ? "+1.00%" : "+1.00°C";
    QVERIFY2(report.contains("\nnot set\nnot set\n" + threshold + "\nnot set\n"), qPrintable(report));
    QVERIFY2(report.split('\n').contains("ALARM"), qPrintable(report));
    const AlarmChannel saved = ChannelOf(type, SavedData(), size_t(channel));
    QVERIFY(!TestBit(saved.alarmStatus, LevelH));
    QCOMPARE(int(saved.alarmCount[LevelH]), 0);
    QVERIFY(TestBit(saved.alarmStatus, LevelL));
    QCOMPARE(int(saved.alarmCount[LevelL]), 2);
}

void TestDataFiles::recordingWithoutSamplesIsNoPass_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("source");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const char* source : {"logger", "saved copy", "after Recover"})
            QTest::addRow("%s, %s", family.name, source) << family.type << QString(source);
    }
}

// A recording that holds no sample is no pass, as a channel without any reading: the status box
// says it holds no reading and lights no LED, the tree lights no green one, the report's indicator
// says "NO READING" and nowhere "OK", and the status line and the report's note say that it holds
// no sample. So from a logger that counts none, from its saved copy, and after Recover Mode
// counted none on a memory that holds none of the samples its sector counts.
void TestDataFiles::recordingWithoutSamplesIsNoPass()
{
    QFETCH(quint16, type);
    QFETCH(QString, source);
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 0);
    LoggerDouble logger(recording.label);
    const bool recover = source == "after Recover";
    PlugFile(logger, recover ? WithCountAndInterval(type, recording.file, 10, 300) : recording.file);
    if (source == "saved copy") {
        SavedData();
        Invoke("on_m_actionCloseAllFiles_triggered");
        logger.Unplug();
        m_window->OpenFiles({m_files + "/saved.qrv"});
    } else if (recover) {
        Invoke("on_m_actionRecoverMode_triggered");
        Form()->m_tableWidgetRecoverMode->item(0, 1)->setText("10");
        QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString("0"));
    }
    QCOMPARE(m_app->m_loggers.size(), 1);
    WindowTick();
    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_values.value(0).size(), qsizetype(0));
    const QString note = record.m_serial + " holds no sample.";
    if (!recover)
        QVERIFY2(Status().contains(note), qPrintable(Status()));

    const QStringList dark{"off", "off", "off", "off", "off"};
    QCOMPARE(Form()->m_labelStatusAlarm->text(), QString("NO READING"));
    QCOMPARE(Leds(Form()->m_labelStatusAlarmT->pixmap().toImage(), false), dark);
    QCOMPARE(Leds(Form()->m_labelStatusAlarmH->pixmap().toImage(), false), dark);
    QTreeWidgetItem* item = Form()->m_treeWidgetLogger->topLevelItem(0);
    QList<QTreeWidgetItem*> rows{item};
    for (int i = 0; i < item->childCount(); ++i)
        rows << item->child(i);
    for (QTreeWidgetItem* row : rows) {
        const QIcon icon = row->icon(2);
        QVERIFY(icon.isNull() || Leds(icon.pixmap(75, 15).toImage(), true) == dark);
    }

    const QString report = ToolBarReport();
    QVERIFY2(report.simplified().contains(note), qPrintable(report));
    const QStringList lines = report.split('\n');
    QVERIFY2(lines.contains("NO READING"), qPrintable(report));
    QVERIFY2(!lines.contains("OK"), qPrintable(report));
}

// A report that cannot be written is told with its cause and audited, leaves no file and is
// not opened; the data file of the same download is still saved.
void TestDataFiles::autoSaveReportFailureLeavesNoFile()
{
    m_app->m_settings.automtion = kNoReload | kSaveQrv | kSavePdf | kOpenPdf;
    LogIn(UserRecord::Download);
    const QString report = m_home + "/" + kSerial + "_0003.pdf";
    QVERIFY(QDir().mkdir(report));
    ViewerRecorder viewer;
    ModalAnswerer answers;
    LoggerDouble logger;
    Plug(logger, Sector(6), 6);
    QCOMPARE(answers.m_texts.size(), 1);
    const QString prefix = "These files of the automatic save were not written:\n" + report + ": ";
    const QString message = answers.m_texts[0];
    QVERIFY2(message.startsWith(prefix) && !message.contains(".qrv"), qPrintable(message));
    QVERIFY(Audit().contains("\nSave file failed: " + report + " (" + message.mid(prefix.size()) + ")\n"));
    QCOMPARE(HomeFiles(), QStringList{kSerial + "_0003.qrv"});
    QVERIFY(QFileInfo(report).isDir());
    QVERIFY(viewer.m_opened.isEmpty());
}

// The download's graph as a 1024 x 768 picture beside its data file, the same picture the
// Graph tab gives; a picture that cannot be written is told with its cause and audited, and
// leaves the data file saved.
void TestDataFiles::autoSaveWritesTheGraphPicture_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("written") << false;
    QTest::newRow("a folder in the way") << true;
}

void TestDataFiles::autoSaveWritesTheGraphPicture()
{
    QFETCH(bool, blocked);
    m_app->m_settings.automtion = kNoReload | kSaveQrv | kSaveJpg;
    LogIn(UserRecord::Download);
    const QString picture = m_home + "/" + kSerial + "_0003.jpg";
    if (blocked)
        QVERIFY(QDir().mkdir(picture));
    ModalAnswerer answers;
    LoggerDouble logger;
    Plug(logger, Sector(6), 6);
    if (blocked) {
        QCOMPARE(answers.m_texts.size(), 1);
        const QString prefix = "These files of the automatic save were not written:\n" + picture + ": ";
        const QString message = answers.m_texts[0];
        QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
        QVERIFY(Audit().contains("\nSave file failed: " + picture + " (" + message.mid(prefix.size()) + ")\n"));
        QCOMPARE(HomeFiles(), QStringList{kSerial + "_0003.qrv"});
        QVERIFY(QFileInfo(picture).isDir());
        return;
    }
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(HomeFiles(), QStringList({kSerial + "_0003.jpg", kSerial + "_0003.qrv"}));
    QVERIFY2(Audit().contains("\nSave file: " + picture + "\n"), qPrintable(Audit()));
    const QImage saved = QImageReader(picture).read();
    QCOMPARE(saved.size(), QSize(1024, 768));
    const QString again = m_files + "/again.jpg";
    QVERIFY(m_window->SaveGraphJpg(again));
    QCOMPARE(saved, QImageReader(again).read());
}

// Two recordings opened beside the download to come, selected in the tree as the row says: none,
// one, or both (compared), which leaves no record current once the download joins the tree.
void TestDataFiles::autoSaveSavesTheDownloadWhateverIsSelected_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<quint16>("saves");

    constexpr quint16 kSaveText = (1 << 2) | (1 << 3);
    const QList<std::pair<const char*, quint16>> settings = {
        {"data file", kSaveQrv},   {"text exports", kSaveText},
        {"report", kSavePdf},      {"picture", kSaveJpg},
        {"all five", kSaveQrv | kSaveText | kSavePdf | kSaveJpg},
    };
    const QList<std::pair<const char*, QList<int>>> selections = {
        {"nothing selected", {}}, {"another recording selected", {1}}, {"two recordings compared", {0, 1}}};
    for (const auto& [selection, selected] : selections) {
        for (const auto& [setting, saves] : settings)
            QTest::addRow("%s, %s", selection, setting) << selected << saves;
    }
}

// The download's own files, whatever the tree selects when it is taken: its data file, its rows,
// its trip report and its graph, each the same as with the download selected alone afterwards.
void TestDataFiles::autoSaveSavesTheDownloadWhateverIsSelected()
{
    QFETCH(QList<int>, selected);
    QFETCH(quint16, saves);
    m_app->m_settings.dataStatus = 0x0F;
    const QString other = "LS9A000777";
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(9, "Freezer", other), Words(9))),
                         Fixture("b.qrv", SavedFile(Sector(4, "Cellar", "LS9A000888"), Words(4)))});
    WindowTick();
    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    QCOMPARE(tree->topLevelItemCount(), 2);
    tree->clearSelection();
    for (int row : selected)
        tree->topLevelItem(row)->setSelected(true);
    QCOMPARE(m_app->m_selection, selected);

    m_app->m_settings.automtion = kNoReload | saves;
    ModalAnswerer answers;
    LoggerDouble logger;
    Plug(logger, Sector(6), 6);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QString base = m_home + "/" + kSerial + "_0003";
    QStringList expected;
    for (const char* extension : {".qrv", ".txt", ".csv", ".pdf", ".jpg"}) {
        if (QFile::exists(base + extension))
            expected << base + extension;
    }
    QCOMPARE(expected.size(), qPopulationCount(saves));
    QCOMPARE(Status(), "Files have successfully been saved:" + expected.join(", "));

    // The download selected alone gives the same documents.
    tree->clearSelection();
    tree->topLevelItem(2)->setSelected(true);
    QCOMPARE(m_app->m_selection, QList<int>{2});
    const auto withoutMoment = [](QStringList lines) {
        lines.removeIf([](const QString& line) { return line.contains("Created"); });
        return lines;
    };
    QString error;
    if (saves & kSaveQrv) {
        const QByteArray saved = QuorvTest::ReadTestFile(base + ".qrv");
        QCOMPARE(LayoutFrom<Q7LcdConfig>(saved).serial.Text(), kSerial);
        QCOMPARE(LayoutFrom<Q7LcdConfig>(saved).recordCount, quint16(6));
    }
    for (const char* extension : {".txt", ".csv"}) {
        if (!QFile::exists(base + extension))
            continue;
        const QString alone = m_files + "/alone" + extension;
        QVERIFY2(m_window->ExportSelectionText(alone, true, &error), qPrintable(error));
        QCOMPARE(withoutMoment(QString::fromLatin1(QuorvTest::ReadTestFile(base + extension)).split("\r\n")),
                 withoutMoment(QString::fromLatin1(QuorvTest::ReadTestFile(alone)).split("\r\n")));
    }
    if (saves & kSavePdf) {
        const QString alone = m_files + "/alone.pdf";
        QVERIFY2(m_window->WriteTripReport(2, alone, &error), qPrintable(error));
        const QString report = PdfTest::PdfText(base + ".pdf");
        QVERIFY2(!report.contains(other), qPrintable(report));
        QCOMPARE(withoutMoment(report.split('\n')), withoutMoment(PdfTest::PdfText(alone).split('\n')));
    }
    if (saves & kSaveJpg) {
        const QString alone = m_files + "/alone.jpg";
        QVERIFY(m_window->SaveGraphJpg(alone));
        QCOMPARE(QImageReader(base + ".jpg").read(), QImageReader(alone).read());
    }
}

// A download that is closed before the window's next tick saves it, or whose user may not save
// it, is told: nothing else would say that its recording is nowhere.
void TestDataFiles::autoSaveNotWrittenIsTold_data()
{
    QTest::addColumn<bool>("closed"); // else saved by a user without the right
    QTest::newRow("closed before its save") << true;
    QTest::newRow("a user without the right") << false;
}

void TestDataFiles::autoSaveNotWrittenIsTold()
{
    QFETCH(bool, closed);
    m_app->m_settings.automtion = kNoReload | kSaveQrv | kSavePdf;
    if (!closed)
        LogIn(UserRecord::Configure);
    ModalAnswerer answers;
    LoggerDouble logger;
    logger.WriteDataFile(LoggerDouble::DataFile(Sector(6), Words(6)));
    CoreTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    if (closed)
        Invoke("on_m_actionCloseAllFiles_triggered");
    WindowTick();
    QVERIFY(HomeFiles().isEmpty());
    if (closed)
        QCOMPARE(answers.m_texts, QStringList{"The logger " + kSerial + " was closed before its automatic save: "
                                              "nothing of its recording was saved."});
    else
        QCOMPARE(Status(), "Access denied: Automatic save: " + kSerial);
}

// Configuring erases the logger's memory: samples never saved are saved first, as File > Save
// names them, the erasing is confirmed, and the record then shows the drive's empty memory.
void TestDataFiles::configureSavesUnsavedSamplesFirst()
{
    LoggerDouble logger;
    logger.StartAnswering();
    Plug(logger, Sector(9), 9);
    m_app->m_settings.automtion = kNoReload;
    ModalAnswerer answers(QMessageBox::Yes);
    Invoke("on_m_pushButtonConfigureLogger_clicked");
    const QString saved = m_home + "/" + kSerial + "_0003.qrv";
    QVERIFY2(QFile::exists(saved), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(answers.m_texts.size(), 1);
    QVERIFY2(answers.m_texts[0].contains(saved), qPrintable(answers.m_texts[0]));
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 0);

    // The saved file holds the recording as it was read.
    m_window->OpenFiles({saved});
    QCOMPARE(m_app->m_loggers.last().m_sampleCount, 9);
}

// When the samples cannot be saved the user decides; "No" leaves the logger as it was.
void TestDataFiles::configureAsksWhenTheSamplesCannotBeSaved()
{
    LoggerDouble logger;
    logger.StartAnswering();
    Plug(logger, Sector(9), 9);
    const QByteArray before = logger.ReadFile("LOGGER.QRV");
    m_app->m_settings.HomePath = m_home + "/missing/deeper";
    ModalAnswerer answers;
    answers.m_button = QMessageBox::No;
    Invoke("on_m_pushButtonConfigureLogger_clicked");
    QCOMPARE(answers.m_texts.size(), 1);
    QVERIFY2(answers.m_texts[0].startsWith("The 9 samples of the logger " + kSerial + " could not be saved ("),
             qPrintable(answers.m_texts[0]));
    QCOMPARE(logger.ReadFile("LOGGER.QRV"), before);
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 9);

    answers.m_button = QMessageBox::Yes;
    Invoke("on_m_pushButtonConfigureLogger_clicked");
    QVERIFY(logger.ReadFile("LOGGER.QRV") != before);
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 0);
}

void TestDataFiles::savedRecordingIsTheLoggerFile_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("configure");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, File > Save", family.name) << family.type << false;
        QTest::addRow("%s, saved before configuring", family.name) << family.type << true;
    }
}

// File > Save of a logger just read, and the copy saved before configuring after edits on the
// Configure tab that the user then does not send (the erase question answered No): the saved
// file holds the logger's configuration sector and samples byte for byte, and the logger is left
// as it was.
void TestDataFiles::savedRecordingIsTheLoggerFile()
{
    QFETCH(quint16, type);
    QFETCH(bool, configure);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 9);
    LoggerDouble logger(recording.label);
    logger.StartAnswering();
    logger.WriteDataFile(recording.file);
    logger.WritePdf(kStart);
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);

    ModalAnswerer answers(QMessageBox::No);
    if (configure) {
        Form()->m_lineEditConfDeviceDescription->setText("Edited, never sent");
        Form()->m_spinBoxConfAlarm_IT_HH->setValue(999);
        Form()->m_checkBoxConfStartDelay->setChecked(true);
        m_window->ApplyConfigureTab();
        Invoke("on_m_pushButtonConfigureLogger_clicked");
        QCOMPARE(answers.m_texts.size(), 1);
    } else {
        Invoke("on_m_actionSave_triggered");
        QVERIFY(answers.m_texts.isEmpty());
    }
    const QStringList saved = HomeFiles();
    QCOMPARE(saved.size(), 1);
    const QByteArray bytes = QuorvTest::ReadTestFile(m_home + "/" + saved[0]);
    QCOMPARE(bytes.left(recording.recordingBytes), recording.file.left(recording.recordingBytes));
    QCOMPARE(logger.ReadFile("LOGGER.QRV"), recording.file);
}

void TestDataFiles::damagedRecordingOpensForRecoverMode_data()
{
    QTest::addColumn<bool>("logger");
    QTest::newRow("saved file") << false;
    QTest::newRow("logger on its drive") << true;
}

// A recording cut after 8 of its 10 samples, read from a logger or opened: the 8 samples, what
// does not fit on the status bar (in place of the message before) and on the logger's tree item;
// Recover Mode then takes it over.
void TestDataFiles::damagedRecordingOpensForRecoverMode()
{
    QFETCH(bool, logger);
    const QString message = "The recording of " + kSerial
        + " is damaged: it counts 10 samples, the file holds 8. Only the samples it holds are shown; "
          "Logger > Recover Mode can repair it.";
    m_window->ShowStatusMessage("Saved: an earlier file", 10);
    LoggerDouble drive;
    if (logger) {
        drive.WriteDataFile(LoggerDouble::DataFile(Sector(10), Words(8), 512 + 2 * 8));
        CoreTick();
    } else {
        const QByteArray whole = SavedFile(Sector(10), Words(10));
        ModalAnswerer answers;
        m_window->OpenFiles({Fixture("cut.qrv", whole.left(512 + 2 * 8 + 1))});
        QVERIFY(answers.m_texts.isEmpty());
    }
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 8);
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(8));
    QCOMPARE(Status(), message);
    QTreeWidgetItem* item = Form()->m_treeWidgetLogger->topLevelItem(0);
    QVERIFY(item);
    QVERIFY2(item->toolTip(0).endsWith('\n' + message), qPrintable(item->toolTip(0)));
    QVERIFY(!item->icon(0).isNull());

    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    WindowTick();
    QVERIFY(m_app->m_loggers[0].m_damage.isEmpty());
    QVERIFY(!Form()->m_treeWidgetLogger->topLevelItem(0)->toolTip(0).contains(message));
}

void TestDataFiles::erasedMemoryInsideTheCountIsNoSample_data() { damagedRecordingOpensForRecoverMode_data(); }

// A recording that counts 1,500 samples, of which its memory holds 1,000 and then erased words,
// read from a logger or opened: it is damaged, its 1,000 samples are shown, and the graph, the
// statistics table and the Data tab give their figures (5.00 to 5.90 °C), none of an erased word
// (491.51 °C as a sample).
void TestDataFiles::erasedMemoryInsideTheCountIsNoSample()
{
    QFETCH(bool, logger);
    const QString message = "The recording of " + kSerial
        + " is damaged: it counts 1500 samples, the file holds 1000. Only the samples it holds are shown; "
          "Logger > Recover Mode can repair it.";
    m_app->m_settings.showStatisticsTable = true;
    m_app->m_settings.dataStatus |= AppSettings::DataStatistics;
    QList<quint16> words;
    for (int i = 0; i < 1000; ++i)
        words << LoggerDouble::Word14(5.0 + (i % 10) / 10.0);
    words += QList<quint16>(500, 0xFFFF);
    const Q7LcdConfig sector = Sector(1500);
    LoggerDouble drive;
    if (logger) {
        drive.WriteDataFile(LoggerDouble::DataFile(sector, words));
        CoreTick();
    } else {
        ModalAnswerer answers;
        m_window->OpenFiles({Fixture("erased.qrv", SavedFile(sector, words))});
        QVERIFY(answers.m_texts.isEmpty());
    }
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(Status(), message);
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(1000));

    bool found = false;
    QCustomPlot* graph = Form()->m_widgetGraph;
    QVERIFY(graph->graphCount() > 0);
    const QCPRange drawn = graph->graph(0)->getValueRange(found);
    QVERIFY(found);
    QCOMPARE(drawn.lower, 5.0);
    QCOMPARE(drawn.upper, 5.9);
    QTableWidget* statistics = Form()->m_tableWidgetMultiStat;
    QCOMPARE(statistics->item(0, 1)->text(), QString("5.90"));
    const QString mkt = statistics->item(0, 4)->text();
    QVERIFY2(mkt.toDouble() > 5.0 && mkt.toDouble() < 5.9, qPrintable(mkt));

    Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
    const QAbstractItemModel* data = Form()->m_tableWidgetTable->model();
    const auto value = [data](const QString& label) {
        for (int row = 0; row < data->rowCount(); ++row) {
            if (data->index(row, 0).data().toString() == label)
                return data->index(row, 3).data().toString();
        }
        return "<no row " + label + ">";
    };
    QCOMPARE(value("Maximum Temperature:"), QString("+5.90°C"));
    QCOMPARE(value("Mean Kinetic Temperature:"), "+" + mkt + "°C");
}

void TestDataFiles::loggerFileOfEveryFirmwareByEveryRoad_data()
{
    QTest::addColumn<quint16>("version");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("road");
    const QStringList roads{"File > Open of its file", "File > Open of a copy", "Reassessment", "Recover Mode",
                            "Save and Update Data"};
    for (const quint16 version : {0x0110, 0x0113, 0x0114}) {
        for (const int records : {90, 400}) {
            for (const QString& road : roads)
                QTest::addRow("%04X, %d samples, %s", version, records, qPrintable(road)) << version << records << road;
        }
    }
    // Counts that leave after the words the 8 erased bytes of an empty trailer where a saved
    // copy's would start (memory less 4 or 260 words), or end the file where a saved copy's
    // samples would end (less 256); their neighbours are read in tst_cq7lcdmufiles.
    const int memory = int((LoggerDouble::DataFileSize - 512) / 2);
    for (const int less : {4, 256, 260}) {
        for (const QString& road : roads)
            QTest::addRow("0110, memory less %d words, %s", less, qPrintable(road)) << quint16(0x0110) << memory - less
                                                                                    << road;
    }
}

// A plugged q7LcdMu's own data file read again through the saved-file reader: before 2.76 it
// records from byte 512, from 2.76 (0x0114) from byte 1024. Opened (the drive's file or a plain
// copy of it), reloaded by Logger > Reassessment, counted by Recover Mode, saved and read again by
// Save and Update Data: every sample at its time as the drive read took it, no damage; the copy
// File > Save then writes opens the same.
void TestDataFiles::loggerFileOfEveryFirmwareByEveryRoad()
{
    QFETCH(quint16, version);
    QFETCH(int, records);
    QFETCH(QString, road);
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 300, quint16(records));
    sector.version = version;
    sector.memSize = quint16((LoggerDouble::DataFileSize - sector.SampleOffset()) / 2);
    QList<quint16> words;
    for (int r = 0; r < records; ++r)
        words << LoggerDouble::Word14(r % 400 / 5.0);
    const QByteArray file = LoggerDouble::DataFileMu(sector, words);
    LoggerDouble logger("q7LcdMu");
    PlugFile(logger, file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    const LoggerRecord read = m_app->m_loggers[0];
    QCOMPARE(read.m_values.value(0).size(), qsizetype(records));
    QCOMPARE(read.m_times.value(0).last(), double(kStart.addSecs(300 * (records - 1)).toSecsSinceEpoch()));
    const auto shown = [&](const LoggerRecord& record) {
        return record.m_damage + (record.m_times == read.m_times ? "at their times" : "elsewhere")
            + (record.m_values == read.m_values ? ", as read" : ", other values");
    };
    const QString asRead = "at their times, as read";

    ModalAnswerer answers(QMessageBox::Yes);
    if (road == "File > Open of its file") {
        m_window->OpenFiles({logger.DataPath()});
    } else if (road == "File > Open of a copy") {
        m_window->OpenFiles({Fixture("archived.qrv", file)});
    } else if (road == "Reassessment") {
        Form()->m_actionReassessment->trigger();
        QVERIFY(Form()->m_actionReassessment->isChecked());
    } else if (road == "Recover Mode") {
        m_window->OpenFiles({Fixture("archived.qrv", file)});
        WindowTick();
        Invoke("on_m_actionRecoverMode_triggered");
        Invoke("on_m_pushButtonRecoverMode_clicked");
        QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString::number(records));
    } else {
        Form()->m_actionReassessment->trigger();
        Form()->m_checkBoxReassessmentStart->click();
        Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart);
        Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
        const QStringList saved = HomeFiles();
        QCOMPARE(saved.size(), 1);
        const QByteArray copy = QuorvTest::ReadTestFile(m_home + "/" + saved[0]);
        QCOMPARE(int(LayoutFrom<Q7LcdMuConfig>(copy).nbRec), records);
        QCOMPARE(copy.mid(1024, 2 * records), file.mid(sector.SampleOffset(), 2 * records));
    }
    WindowTick();
    QCOMPARE(shown(m_app->m_loggers.last()), asRead);
    QCOMPARE(logger.ReadFile("LOGGER.QRV"), file);

    // File > Save of that record, and the copy opened.
    m_app->m_current = qint32(m_app->m_loggers.size() - 1);
    Invoke("on_m_actionSave_triggered");
    QVERIFY2(Status().startsWith("Saved:"), qPrintable(Status()));
    const QString path = Status().mid(QString("Saved:").size());
    const qsizetype open = m_app->m_loggers.size();
    m_window->OpenFiles({path});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), open + 1);
    QCOMPARE(shown(m_app->m_loggers.last()), asRead);
}

void TestDataFiles::configureTabEvaluatesEveryDocument_data()
{
    QTest::addColumn<quint16>("type");
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type;
}

// A logger whose High level of 8.00 °C three samples passed, its High level set to 30.00 °C and
// its description changed on the Configure tab, nothing sent: the Data tab, the tool bar's report,
// the text export and the saved file, opened again, all show 30.00 °C with the results it gives
// (no time out of specification, no alarm) and the new description. Then the interval and a start
// mode changed for the next configuration: none of them changes.
void TestDataFiles::configureTabEvaluatesEveryDocument()
{
    QFETCH(quint16, type);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording recording = HighPassedRecording(type);
    LoggerDouble logger(recording.label);
    PlugFile(logger, recording.file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    const QStringList read = DataTab();
    QCOMPARE(Value(read, "High Out of Specification:"), CTable::FormatDuration(3, 300));
    QVERIFY(ToolBarReport().contains("ALARM"));

    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_spinBoxConfAlarm_IT_H->setValue(30.0);
    Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    Form()->m_lineEditConfDeviceDescription->setText("EDITED UNSENT");
    const QStringList table = DataTab();
    const QString level = Value(table, "High Alarm:");
    QVERIFY2(level.contains("30.00"), qPrintable(level));
    // A level not reached shows no time out of specification.
    QCOMPARE(Value(table, "High Out of Specification:"), QString());
    const QString report = ToolBarReport();
    QVERIFY2(report.contains("EDITED UNSENT") && report.contains("30.00") && report.contains("OK")
                 && !report.contains("ALARM"),
             qPrintable(report));
    const QStringList text = TextExport();
    QVERIFY2(text.contains("High Alarm:\t" + level), qPrintable(text.join('\n')));
    const QByteArray saved = SavedData();
    QVERIFY(saved.contains("EDITED UNSENT"));
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_current, 1);
    const QStringList reopened = DataTab();
    for (const char* label : {"High Alarm:", "High Consecutive delay before alarm:", "High Total delay before alarm:",
                              "High Out of Specification:"})
        QCOMPARE(Value(reopened, label), Value(table, label));
    const QString reopenedReport = ToolBarReport();
    QVERIFY2(reopenedReport.contains("EDITED UNSENT") && reopenedReport.contains("OK")
                 && !reopenedReport.contains("ALARM"),
             qPrintable(reopenedReport));
    Invoke("on_m_actionCloseCurrentFile_triggered");

    // Settings of the next recording: none of the documents of this one changes.
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2, 30)));
    Form()->m_checkBoxConfStartDelay->click();
    m_window->ApplyConfigureTab();
    QCOMPARE(DataTab(), table);
    QCOMPARE(ToolBarReport(), report);
    QCOMPARE(TextExport(), text);
    QCOMPARE(SavedData(), saved);
}

void TestDataFiles::nextRecordingSettingsChangeNoDocument_data() { configureTabEvaluatesEveryDocument_data(); }

// A recording whose High level three samples passed with a delay of one 5-minute sample: the
// interval, the start and the stop changed on the Configure tab, which rounds the delays to the
// new interval for the next recording. No document of this recording changes: the Data tab, the
// report, the text export and the saved file.
void TestDataFiles::nextRecordingSettingsChangeNoDocument()
{
    QFETCH(quint16, type);
    const auto logger = PlugHighDelayed(type);
    QCOMPARE(m_app->m_loggers.size(), 1);
    const QStringList table = DataTab();
    const QString report = ToolBarReport();
    QVERIFY(report.contains("ALARM"));
    const QStringList text = TextExport();
    const QByteArray saved = SavedData();

    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10)));
    Invoke("on_m_dateTimeEditConfInterval_editingFinished");
    Form()->m_checkBoxConfStartDelay->click();
    Form()->m_checkBoxConfStopDelay->click();
    Form()->m_dateTimeEditConfStopDelay->setDateTime(StopDelayEditorValue(2 * 86400));
    Invoke("on_m_dateTimeEditConfStopDelay_editingFinished");
    WindowTick();
    QCOMPARE(DataTab(), table);
    QCOMPARE(ToolBarReport(), report);
    QCOMPARE(TextExport(), text);
    QCOMPARE(SavedData(), saved);
}

void TestDataFiles::editedDelayCountsTheRecordingsSamples_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("delayMinutes");
    QTest::addColumn<int>("inAlarm");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, 10 minutes", family.name) << family.type << 10 << 2;
        QTest::addRow("%s, 20 minutes", family.name) << family.type << 20 << 0;
    }
}

// The same recording, the tab's interval set to 10 minutes for the next recording, then the High
// delay edited: it counts in the recording's own 5-minute samples (10 minutes are two of them),
// and the three samples above the level are counted by it in every document.
void TestDataFiles::editedDelayCountsTheRecordingsSamples()
{
    QFETCH(quint16, type);
    QFETCH(int, delayMinutes);
    QFETCH(int, inAlarm);
    const auto logger = PlugHighDelayed(type);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10)));
    Form()->m_timeEditConfAlarmDelayIntTempH->setDateTime(DurationOf(delayMinutes * 60));
    Invoke("on_m_timeEditConfAlarmDelayIntTempH_editingFinished");

    const QString report = ToolBarReport();
    QVERIFY2(report.contains(inAlarm > 0 ? "ALARM" : "OK"), qPrintable(report));
    const AlarmChannel read = LayoutFrom<AlarmChannel>(HighDelayedRecording(type).file, kFirstChannelAt);
    const AlarmChannel saved = LayoutFrom<AlarmChannel>(SavedData(), kFirstChannelAt);
    QCOMPARE(int(saved.alarmDelay[LevelH]), delayMinutes / 5);
    QCOMPARE(int(saved.alarmCount[LevelH]), inAlarm);
    QCOMPARE(saved.alarmStatus & 1 << LevelH, inAlarm > 0 ? 1 << LevelH : 0);
    // The delays not edited stay the recording's, whatever the tab rounded them to.
    for (int level : {LevelEH, LevelL, LevelEL})
        QCOMPARE(int(saved.alarmDelay[level]), int(read.alarmDelay[level]));
}

void TestDataFiles::editedTimeOutlastsTheTabsInterval_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("setBackMinutes"); // typed after the 10 minutes, or none (-1)
    QTest::addColumn<int>("samples"); // the time's samples in the evaluated recording
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, delay edited", family.name) << family.type << int(SettingDelay) << -1 << 2;
        QTest::addRow("%s, delay set back", family.name) << family.type << int(SettingDelay) << 5 << 1;
        QTest::addRow("%s, total edited", family.name) << family.type << int(SettingTotal) << -1 << 2;
    }
}

// The recording's High delay of one 5-minute sample (or its total of none) edited to 10 minutes on
// the Configure tab, and set back, then the tab's interval set to 15 minutes for the next
// recording, which rounds the tab's times to it: the time stays the one typed, counted in the
// recording's samples, and every document stays as with the time edit alone (set back: as read).
// Selecting the logger's row and the tabs again, and the tab's rounding after a reselection,
// change none.
void TestDataFiles::editedTimeOutlastsTheTabsInterval()
{
    QFETCH(quint16, type);
    QFETCH(int, setting);
    QFETCH(int, setBackMinutes);
    QFETCH(int, samples);
    const auto logger = PlugHighDelayed(type);
    const Documents read = CurrentDocuments();
    const bool delay = setting == SettingDelay;
    QDateTimeEdit* field = delay ? Form()->m_timeEditConfAlarmDelayIntTempH : Form()->m_timeEditConfAlarmTotalIntTempH;
    const auto typeTime = [&](int minutes) {
        Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
        field->setDateTime(DurationOf(minutes * 60));
        Invoke(delay ? "on_m_timeEditConfAlarmDelayIntTempH_editingFinished"
                     : "on_m_timeEditConfAlarmTotalIntTempH_editingFinished");
    };
    typeTime(10);
    if (setBackMinutes >= 0)
        typeTime(setBackMinutes);
    WindowTick();
    const Documents edited = CurrentDocuments();
    AlarmChannel saved = LayoutFrom<AlarmChannel>(edited.saved, kFirstChannelAt);
    QCOMPARE(int(AlarmTime(saved, LevelH, AlarmSetting(setting))), samples);
    if (setBackMinutes >= 0)
        CompareDocuments(edited, read);

    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 15)));
    Invoke("on_m_dateTimeEditConfInterval_editingFinished");
    WindowTick();
    const int shown = DurationEditToSeconds(field->dateTime());
    const int typed = 60 * (setBackMinutes >= 0 ? setBackMinutes : 10);
    QVERIFY2(shown % 900 == 0 && shown != typed, "the tab rounds its times to its interval");
    CompareDocuments(CurrentDocuments(), edited);

    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    tree->clearSelection();
    tree->setCurrentItem(tree->topLevelItem(0));
    Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    m_window->m_alarmDelayLimitsPending = 1;
    WindowTick();
    CompareDocuments(CurrentDocuments(), edited);
}

void TestDataFiles::alarmEditAfterTheIntervalEdit_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("checkBox"); // the High High box clicked, else the High level moved
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, level", family.name) << family.type << false;
        QTest::addRow("%s, check box", family.name) << family.type << true;
    }
}

// The recording's High delay of one 5-minute sample edited to 10 minutes, two samples, then the
// tab's interval set to 15 minutes for the next recording, which rounds the tab's delay to 15
// minutes: a later alarm edit, the High level moved to 7.00 °C or the High High box clicked,
// keeps the delay typed (two samples, not the three of the tab's 15 minutes), and once that edit
// is undone every document is as after the interval edit.
void TestDataFiles::alarmEditAfterTheIntervalEdit()
{
    QFETCH(quint16, type);
    QFETCH(bool, checkBox);
    const auto logger = PlugHighDelayed(type);
    TypeTimes(LevelWidgets(0, LevelH), "delay 10");
    SetTabInterval(15);
    WindowTick();
    const Documents edited = CurrentDocuments();
    QCOMPARE(int(ChannelOf(type, edited.saved, 0).alarmDelay[LevelH]), 2);

    const auto alarmEdit = [&](double level) {
        if (checkBox) {
            QCheckBox* box = Form()->m_checkBoxConfAlarm_IT_HH;
            const bool checked = box->isChecked();
            box->click();
            QCOMPARE(box->isChecked(), !checked);
            return;
        }
        Form()->m_spinBoxConfAlarm_IT_H->setValue(level);
        Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    };
    alarmEdit(7.0);
    const AlarmChannel saved = ChannelOf(type, SavedData(), 0);
    QCOMPARE(int(saved.alarmDelay[LevelH]), 2);
    // Two samples in a row beyond reach the level: of the 5 beyond 7.00 °C, or the 3 beyond 8.00.
    QCOMPARE(int(saved.alarmCount[LevelH]), checkBox ? 2 : 4);
    alarmEdit(8.0);
    WindowTick();
    CompareDocuments(CurrentDocuments(), edited);
}

void TestDataFiles::timeNoWholeMultipleOfTheRecordingsInterval_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("tabMinutes"); // the tab's interval, set before the time is typed
    QTest::addColumn<QString>("edits"); // the times typed, in minutes
    QTest::addColumn<int>("delay"); // the High times then evaluated, in 5-minute samples
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("inAlarm"); // of the 3 samples beyond 8.00 °C
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        const char* name = family.name;
        const quint16 type = family.type;
        QTest::addRow("%s, delay of 9 minutes at a 3-minute tab", name) << type << 3 << "delay 9" << 2 << 0 << 2;
        QTest::addRow("%s, delay of 14 minutes at a 2-minute tab", name) << type << 2 << "delay 14" << 3 << 0 << 1;
        QTest::addRow("%s, total of 9 minutes at a 3-minute tab", name) << type << 3 << "total 9" << 1 << 2 << 3;
        // A time shown above 0 is one sample at least: 0 samples check nothing.
        QTest::addRow("%s, delay of 2 minutes at a 2-minute tab", name) << type << 2 << "delay 2" << 1 << 0 << 3;
        QTest::addRow("%s, delay set to 0 at a 2-minute tab", name) << type << 2 << "delay 0" << 0 << 1 << 3;
    }
}

// The recording's High delay of one 5-minute sample (total none), the tab's interval set for the
// next recording, then a High time typed that is no whole number of 5 minutes: it counts in the
// recording's samples to the nearest, and every document is that of the same recording read with
// those times and the results they give.
void TestDataFiles::timeNoWholeMultipleOfTheRecordingsInterval()
{
    QFETCH(quint16, type);
    QFETCH(int, tabMinutes);
    QFETCH(QString, edits);
    QFETCH(int, delay);
    QFETCH(int, total);
    QFETCH(int, inAlarm);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording ramp = LoggerDouble::RecordingOf(type, kStart, 12);
    LoggerDouble logger(ramp.label);
    PlugFile(logger, WithLevel(type, ramp.file, 0, LevelH, 800, quint16(delay), quint16(total), quint16(inAlarm)));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const Documents read = CurrentDocuments();
    Invoke("on_m_actionCloseAllFiles_triggered");

    PlugFile(logger, HighDelayedRecording(type).file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    SetTabInterval(tabMinutes);
    TypeTimes(LevelWidgets(0, LevelH), edits);
    WindowTick();
    const Documents edited = CurrentDocuments();
    const AlarmChannel saved = ChannelOf(type, edited.saved, 0);
    QCOMPARE(int(saved.alarmDelay[LevelH]), delay);
    QCOMPARE(int(saved.alarmTotal[LevelH]), total);
    QCOMPARE(int(saved.alarmCount[LevelH]), inAlarm);
    CompareWithRead(edited, read, ramp.recordingBytes);
}

void TestDataFiles::timeSetToZeroTakesTheTotalTheTabSets_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("recordingBytes");
    QTest::addColumn<int>("page"); // the Configure tab's alarm page: internal, humidity, external
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("beyond"); // samples beyond the threshold, all in a row
    QTest::addColumn<int>("recordedDelay");
    QTest::addColumn<int>("recordedTotal");
    QTest::addColumn<QString>("edits"); // the times typed, in minutes, in order
    QTest::addColumn<int>("delay"); // the times the tab then shows, in 5-minute samples
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("missed"); // samples beyond not in alarm with those times

    struct Level
    {
        const char* name;
        LoggerDouble::Recording recording;
        quint16 type;
        int page;
        int level;
        int threshold;
        int beyond;
    };
    const auto ramp = [](quint16 type) { return LoggerDouble::RecordingOf(type, kStart, 12); };
    const auto humid = [](quint16 type) { return LoggerDouble::HumidityRecordingOf(type, kStart, 12); };
    // The ramp passes 8.00 °C in its last three samples and stays below 5.50 °C in its first
    // three; the humidity and the q7HT's ambient probe stay at 50.00 all along.
    const QList<Level> reported = {
        {"q7Lcd High", ramp(DeviceTypeQ7Lcd), DeviceTypeQ7Lcd, 0, LevelH, 800, 3},
        {"q7Mu Low", ramp(DeviceTypeQ7Mu), DeviceTypeQ7Mu, 0, LevelL, 550, 3},
        {"q7LcdMuH RH High", humid(DeviceTypeQ7LcdMu), DeviceTypeQ7LcdMu, 1, LevelH, 4000, 12},
        {"oRik Low", ramp(DeviceTypeORik), DeviceTypeORik, 0, LevelL, 550, 3},
    };
    const QList<Level> others = {
        {"q7Lcd Low", ramp(DeviceTypeQ7Lcd), DeviceTypeQ7Lcd, 0, LevelL, 550, 3},
        {"q7LcdMu High High", ramp(DeviceTypeQ7LcdMu), DeviceTypeQ7LcdMu, 0, LevelEH, 800, 3},
        {"q7LcdMuH RH Low Low", humid(DeviceTypeQ7LcdMu), DeviceTypeQ7LcdMu, 1, LevelEL, 6000, 12},
        {"q7MuH RH Low", humid(DeviceTypeQ7Mu), DeviceTypeQ7Mu, 1, LevelL, 6000, 12},
        {"q7HT ambient High", AmbientRecording(), DeviceTypeQ7Mu, 2, LevelH, 4000, 12},
        {"oRik High", ramp(DeviceTypeORik), DeviceTypeORik, 0, LevelH, 800, 3},
    };
    struct Edit
    {
        const char* name;
        int recordedDelay;
        int recordedTotal;
        const char* edits;
        int delay;
        int total;
        int missed;
    };
    // With a delay set to 0 beside a total of 0 the tab shows a total of one interval.
    const QList<Edit> asked = {
        {"delay set to 0", 2, 0, "delay 0", 0, 1, 0},
        {"total set to 0 beside a delay of 0", 2, 0, "delay 0, total 0", 0, 1, 0},
    };
    const QList<Edit> neighbours = {
        {"total, then delay set to 0", 2, 3, "total 0, delay 0", 0, 1, 0},
        {"total set to 0 beside a recorded delay of 0", 0, 2, "total 0", 0, 1, 0},
        {"delay set to 0 and back", 2, 0, "delay 0, delay 10", 2, 1, 0},
        {"delay and total set back", 2, 0, "delay 0, delay 10, total 0", 2, 0, 1},
    };
    const auto add = [](const QList<Level>& levels, const QList<Edit>& edits) {
        for (const Level& l : levels) {
            for (const Edit& e : edits) {
                QTest::addRow("%s, %s", l.name, e.name)
                    << l.recording.label << l.type << l.recording.file << l.recording.recordingBytes << l.page
                    << l.level << l.threshold << l.beyond << e.recordedDelay << e.recordedTotal << QString(e.edits)
                    << e.delay << e.total << e.missed;
            }
        }
    };
    add(reported, asked + neighbours);
    add(others, asked);
}

// A level's delay or total set to 0 on the Configure tab, at the recording's own interval: where
// the tab itself sets the total beside it to keep the level from never being reached, every
// document evaluates the times the tab then shows. The Data tab, the report, the text export, the
// saved file and the alarms the tree and status box show are those of the same recording read
// with those times and the counts they give, and the saved file holds them. A later interval
// edit changes none of them.
void TestDataFiles::timeSetToZeroTakesTheTotalTheTabSets()
{
    QFETCH(QString, label);
    QFETCH(quint16, type);
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, recordingBytes);
    QFETCH(int, page);
    QFETCH(int, level);
    QFETCH(int, threshold);
    QFETCH(int, beyond);
    QFETCH(int, recordedDelay);
    QFETCH(int, recordedTotal);
    QFETCH(QString, edits);
    QFETCH(int, delay);
    QFETCH(int, total);
    QFETCH(int, missed);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    const size_t channel = page == 0 ? 0 : 1;
    const int shownChannel = page == 0 ? LoggerRecord::ChannelA : LoggerRecord::ChannelC;
    const auto recording = [&](int delaySamples, int totalSamples, int inAlarm) {
        return WithLevel(type, file, channel, level, qint16(threshold), quint16(delaySamples), quint16(totalSamples),
                         quint16(inAlarm));
    };
    LoggerDouble logger(label);
    PlugFile(logger, recording(delay, total, beyond - missed));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const Documents read = CurrentDocuments();
    const ChannelAlarms alarms = m_app->m_loggers[0].m_alarms[shownChannel];
    Invoke("on_m_actionCloseAllFiles_triggered");

    PlugFile(logger, recording(recordedDelay, recordedTotal, beyond - 1));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const AlarmWidgets widgets = LevelWidgets(page, level);
    TypeTimes(widgets, edits);
    QCOMPARE(DurationEditToSeconds(widgets.delay->dateTime()), 300 * delay);
    QCOMPARE(DurationEditToSeconds(widgets.total->dateTime()), 300 * total);
    WindowTick();
    const ChannelAlarms& shown = m_app->m_loggers[0].m_alarms[shownChannel];
    QCOMPARE(shown.counters, alarms.counters);
    QCOMPARE(shown.flags, alarms.flags);
    const Documents edited = CurrentDocuments();
    const AlarmChannel saved = ChannelOf(type, edited.saved, channel);
    QCOMPARE(int(saved.alarmDelay[size_t(level)]), delay);
    QCOMPARE(int(saved.alarmTotal[size_t(level)]), total);
    QCOMPARE(int(saved.alarmCount[size_t(level)]), beyond - missed);
    QCOMPARE(saved.alarmStatus & 1 << level, 1 << level);
    CompareWithRead(edited, read, recordingBytes);

    // The tab's interval for the next recording, which rounds the tab's times again, changes none.
    SetTabInterval(15);
    WindowTick();
    CompareDocuments(CurrentDocuments(), edited);
}


void TestDataFiles::levelEnabledWithoutTimesTakesTheTotalTheTabShows_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("recordingBytes");
    QTest::addColumn<int>("page"); // the Configure tab's alarm page: internal, humidity, external
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("beyond"); // samples beyond the threshold
    const auto add = [](const char* name, const LoggerDouble::Recording& recording, quint16 type, int page,
                        int level, int threshold, int beyond) {
        QTest::newRow(name) << recording.label << type << recording.file << recording.recordingBytes << page << level
                            << threshold << beyond;
    };
    const auto ramp = [](quint16 type) { return LoggerDouble::RecordingOf(type, kStart, 12); };
    add("q7Lcd High", ramp(DeviceTypeQ7Lcd), DeviceTypeQ7Lcd, 0, LevelH, 800, 3);
    add("q7Mu Low", ramp(DeviceTypeQ7Mu), DeviceTypeQ7Mu, 0, LevelL, 550, 3);
    add("q7LcdMuH RH High", LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 12), DeviceTypeQ7LcdMu, 1,
        LevelH, 4000, 12);
    add("oRik Low", ramp(DeviceTypeORik), DeviceTypeORik, 0, LevelL, 550, 3);
}

// A level the recording had off, with neither a delay nor a total, ticked on the Configure tab:
// the tab shows it a total of one interval, and every document evaluates it so, as the same
// recording read with that total.
void TestDataFiles::levelEnabledWithoutTimesTakesTheTotalTheTabShows()
{
    QFETCH(QString, label);
    QFETCH(quint16, type);
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, recordingBytes);
    QFETCH(int, page);
    QFETCH(int, level);
    QFETCH(int, threshold);
    QFETCH(int, beyond);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    const size_t channel = page == 0 ? 0 : 1;
    LoggerDouble logger(label);
    PlugFile(logger, WithLevel(type, file, channel, level, qint16(threshold), 0, 1, quint16(beyond)));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const Documents read = CurrentDocuments();
    Invoke("on_m_actionCloseAllFiles_triggered");

    PlugFile(logger, WithLevelOff(type, WithLevel(type, file, channel, level, qint16(threshold), 0, 0, 0), channel, level));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const AlarmWidgets widgets = LevelWidgets(page, level);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    widgets.enable->setChecked(true);
    Invoke(qPrintable("on_" + widgets.enable->objectName() + "_clicked"));
    QCOMPARE(DurationEditToSeconds(widgets.delay->dateTime()), 0);
    QCOMPARE(DurationEditToSeconds(widgets.total->dateTime()), 300);
    WindowTick();
    const Documents edited = CurrentDocuments();
    const AlarmChannel saved = ChannelOf(type, edited.saved, channel);
    QCOMPARE(int(saved.alarmTotal[size_t(level)]), 1);
    QCOMPARE(int(saved.alarmCount[size_t(level)]), beyond);
    CompareWithRead(edited, read, recordingBytes);
}

void TestDataFiles::everyViewShowsTheEditedLevels_data() { configureTabEvaluatesEveryDocument_data(); }

// The High level moved from 8.00 to 9.00 °C on the Configure tab: on the window's next tick, with
// nothing else asked, the Data tab, the graph's alarm line, the status box and the record the tree
// shows hold the level and the one sample above it, as the report then prints.
void TestDataFiles::everyViewShowsTheEditedLevels()
{
    QFETCH(quint16, type);
    m_app->m_settings.alarmStyle = 1;
    m_app->m_settings.alarmWidthH = 1;
    const auto logger = PlugHighDelayed(type);
    QCOMPARE(Value(DataTab(), "High Out of Specification:"), CTable::FormatDuration(3, 300));

    Form()->m_spinBoxConfAlarm_IT_H->setValue(9.0);
    Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    WindowTick();
    const QStringList rows = ShownDataTab();
    QVERIFY2(Value(rows, "High Alarm:").contains("9.00"), qPrintable(rows.join('\n')));
    QCOMPARE(Value(rows, "High Out of Specification:"), CTable::FormatDuration(1, 300));
    const ChannelAlarms& shown = m_app->m_loggers[0].m_alarms[LoggerRecord::ChannelA];
    QCOMPARE(shown.thresholds[LevelH], 9.0);
    QCOMPARE(shown.counters[LevelH], 1);
    QCustomPlot* graph = Form()->m_widgetGraph;
    QList<double> lines;
    for (int i = 0; i < graph->itemCount(); ++i) {
        if (const auto* line = qobject_cast<QCPItemLine*>(graph->item(i)))
            lines << line->start->coords().y();
    }
    QVERIFY(lines.contains(9.0));
    QVERIFY(!lines.contains(8.0));
    QVERIFY2(ToolBarReport().contains("9.00"), "the report prints the level the window shows");
}

void TestDataFiles::levelStillBeingTypedReachesTheDocuments_data() { configureTabEvaluatesEveryDocument_data(); }

// A High level typed on the Configure tab, its field not yet left, when the tool bar's report and
// text export are asked for (their buttons take no focus): both take the level the tab shows.
void TestDataFiles::levelStillBeingTypedReachesTheDocuments()
{
    QFETCH(quint16, type);
    const auto logger = PlugHighDelayed(type);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QDoubleSpinBox* level = Form()->m_spinBoxConfAlarm_IT_H;
    level->setFocus();
    QVERIFY(QApplication::focusWidget() == level || level->isAncestorOf(QApplication::focusWidget()));
    level->selectAll();
    QTest::keyClicks(level, "30");

    const QString report = ToolBarReport();
    QVERIFY2(report.contains("30.00") && !report.contains("ALARM"), qPrintable(report));
    const QStringList text = TextExport();
    QVERIFY2(text.contains("High Alarm:\t+30.00°C"), qPrintable(text.join('\n')));
}

void TestDataFiles::secondChannelLevelEditReachesEveryView_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("shown");
    QTest::newRow("q7LcdMu humidity") << quint16(DeviceTypeQ7LcdMu) << false << 80.0 << "+80.00%";
    QTest::newRow("q7Mu humidity") << quint16(DeviceTypeQ7Mu) << false << 80.0 << "+80.00%";
    QTest::newRow("q7HT ambient probe, external page") << quint16(DeviceTypeQ7Mu) << true << 60.0 << "+60.00°C";
}

// A logger whose second channel's High level of 40 every sample of 50 passed (humidity in %, an
// HT model's ambient probe in °C): the level moved on that channel's page (humidity, or the
// external page of an HT model), and on the next tick the record every view draws from, the Data
// tab, the report and the saved file hold the new level and no sample in alarm.
void TestDataFiles::secondChannelLevelEditReachesEveryView()
{
    QFETCH(quint16, type);
    QFETCH(bool, ambient);
    QFETCH(double, level);
    QFETCH(QString, shown);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    LoggerDouble::Recording recording =
        ambient ? AmbientRecording() : LoggerDouble::HumidityRecordingOf(type, kStart, 12);
    recording.file = type == DeviceTypeQ7LcdMu ? WithSecondHighPassed<Q7LcdMuConfig>(recording.file)
                                               : WithSecondHighPassed<Q7MuConfig>(recording.file);
    LoggerDouble logger(recording.label);
    PlugFile(logger, recording.file);
    QCOMPARE(m_app->m_loggers[0].m_alarms[LoggerRecord::ChannelC].counters[LevelH], 12);

    Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
    (ambient ? Form()->m_spinBoxConfAlarm_ET_H : Form()->m_spinBoxConfAlarm_IH_H)->setValue(level);
    Invoke(ambient ? "on_m_spinBoxConfAlarm_ET_H_editingFinished" : "on_m_spinBoxConfAlarm_IH_H_editingFinished");
    WindowTick();
    const ChannelAlarms& alarms = m_app->m_loggers[0].m_alarms[LoggerRecord::ChannelC];
    QCOMPARE(alarms.thresholds[LevelH], level);
    QCOMPARE(alarms.counters[LevelH], 0);
    QCOMPARE(alarms.flags & 1 << (8 + LevelH), 0);
    const QStringList rows = ShownDataTab();
    constexpr int kSecondColumn = 4;
    QCOMPARE(Value(rows, "High Alarm:", kSecondColumn), shown);
    QCOMPARE(Value(rows, "High Out of Specification:", kSecondColumn), QString());
    const QString report = ToolBarReport();
    QVERIFY2(report.contains(QString::number(level, 'f', 1)) && !report.contains("ALARM"), qPrintable(report));
    const QByteArray saved = SavedData();
    const AlarmChannel second = type == DeviceTypeQ7LcdMu ? LayoutFrom<Q7LcdMuConfig>(saved).intHum
                                                          : LayoutFrom<Q7MuConfig>(saved).intHum;
    QCOMPARE(int(second.alarm[LevelH]), qRound(level * 100));
    QCOMPARE(int(second.alarmCount[LevelH]), 0);
    QCOMPARE(second.alarmStatus & 1 << LevelH, 0);
}

void TestDataFiles::recoverReassessKeepsTheRecordToSave_data()
{
    QTest::addColumn<bool>("logger");
    QTest::newRow("logger on its drive") << true;
    QTest::newRow("opened file") << false;
}

// Recover Mode's Reassess with a High level changed on the Configure tab: the record reassessed
// stays the one current (the logger's drive is not read again as another record while it is
// open), File > Save stays enabled, and the file it writes is that record with the new level.
void TestDataFiles::recoverReassessKeepsTheRecordToSave()
{
    QFETCH(bool, logger);
    const LoggerDouble::Recording recording = HighPassedRecording(DeviceTypeQ7Lcd);
    LoggerDouble drive;
    if (logger)
        PlugFile(drive, recording.file);
    else
        m_window->OpenFiles({Fixture("a.qrv", BuildQ7LcdSavedFile(LayoutFrom<Q7LcdConfig>(recording.file),
                                                                   recording.file, kStart.addDays(1), QString()))});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    Form()->m_spinBoxConfAlarm_IT_H->setValue(30.0);
    Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    Invoke("on_m_pushButtonRecoverModeReassess_clicked");
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_current, 0);
    QVERIFY(Form()->m_actionSave->isEnabled());
    const Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(SavedData());
    QCOMPARE(qint16(sector.intTemp.alarm[LevelH]), qint16(3000));
    QCOMPARE(qint16(sector.intTemp.alarmCount[LevelH]), qint16(0));
}

void TestDataFiles::recoverMakesOnlyRecordingsThatOpen_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<quint32>("interval");
    QTest::addColumn<QString>("reason");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, no interval", family.name)
            << family.type << kStart << quint32(0) << "it holds 30 samples without a sampling interval";
        QTest::addRow("%s, 99 days from 2095", family.name)
            << family.type << QDateTime(QDate(2095, 1, 1), QTime(0, 0)) << quint32(99 * 86400)
            << "its samples would run past the year 2099";
    }
}

// A logger's sector that counts no sample over a memory holding 30: Recover counts them, but a
// recording of them could not be opened again; it is left as it was, and the reason said.
void TestDataFiles::recoverMakesOnlyRecordingsThatOpen()
{
    QFETCH(quint16, type);
    QFETCH(QDateTime, start);
    QFETCH(quint32, interval);
    QFETCH(QString, reason);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, start, 30);
    LoggerDouble logger(recording.label);
    PlugFile(logger, WithCountAndInterval(type, recording.file, 0, interval));
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    ModalAnswerer answers;
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QCOMPARE(answers.m_texts, QStringList{"Recover Mode left the recording as it was: saved so, it could not be "
                                          "opened again ("
                                          + reason + ")."});
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 0);
    SavedData();
    answers.m_texts.clear();
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(m_app->m_loggers.size(), 2);
}

void TestDataFiles::recoverSaysWhyItsCountStops_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("missing"); // readings in the records counted
    const QString lastTwoWords = "Recover counted 6 records. The last two words of the data are never counted, so a "
                                 "file cut short loses its last samples.";
    QTest::newRow("logger's memory cut after 8 samples")
        << "q7Lcd" << LoggerDouble::DataFile(Sector(10), Words(8), 512 + 2 * 8) << false << 6 << lastTwoWords << false;
    QTest::newRow("saved file cut after 8 samples")
        << "q7Lcd" << SavedFile(Sector(10), Words(10)).left(512 + 2 * 8) << true << 8 << QString() << false;
    QTest::newRow("logger, 20 samples, then erased memory")
        << "q7Lcd" << LoggerDouble::DataFile(Sector(0), Words(20)) << false << 20
        << "Recover counted 20 records: record 21 is erased memory, so the count ends before it." << false;

    // A q7LcdMuH of 20 samples: a humidity word never written in record 11, counted with its gap;
    // the same in record 20, the last, before erased memory: a record the logger was writing as
    // it stopped, left out; or samples 5 to 14 at 100.50 % (written, without a humidity reading).
    const LoggerDouble::Recording recording = LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 20);
    QByteArray unwritten = WithCountAndInterval(DeviceTypeQ7LcdMu, recording.file, 0, 300);
    QByteArray cut = unwritten;
    SetU16BE(unwritten.data() + 1024 + 4 * 10 + 2, 0xFFFF);
    SetU16BE(cut.data() + 1024 + 4 * 19 + 2, 0xFFFF);
    QByteArray wet = recording.file;
    for (int sample = 5; sample < 15; ++sample)
        SetU16BE(wet.data() + 1024 + 4 * sample + 2, 10050);
    const Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(wet);
    const QByteArray wetSaved = BuildQ7LcdMuSavedFile(sector, Q7LcdMuWords(wet, 1024, sector.nbRec), kStart.addDays(1),
                                                      QString(), {});
    QTest::newRow("q7LcdMuH logger, a humidity word never written")
        << recording.label << unwritten << false << 20
        << "Recover counted 20 records: record 21 is erased memory, so the count ends before it." << true;
    QTest::newRow("q7LcdMuH logger, its last record cut")
        << recording.label << cut << false << 19
        << "Recover counted 19 records: record 20 holds a word that was never written, so the count ends before it."
        << false;
    QTest::newRow("q7LcdMuH logger, humidity of 100.50 %")
        << recording.label << WithCountAndInterval(DeviceTypeQ7LcdMu, wet, 0, 300) << false << 20
        << "Recover counted 20 records: record 21 is erased memory, so the count ends before it." << true;
    QTest::newRow("q7LcdMuH saved file, humidity of 100.50 %")
        << recording.label << wetSaved << true << 20 << QString() << true;
}

// Recover Mode's Recover on a logger's memory or an opened file: the count takes every record up
// to the end of the samples held (a saved file's trailer or end, a memory's last two words left
// out); where it stops before them for a reason the screen does not show, the status line says it,
// beside the warning of readings missing in the records counted, and the window's next tick keeps
// both, until a count is typed.
void TestDataFiles::recoverSaysWhyItsCountStops()
{
    QFETCH(QString, label);
    QFETCH(QByteArray, file);
    QFETCH(bool, saved);
    LoggerDouble logger(label);
    if (saved)
        m_window->OpenFiles({Fixture("cut.qrv", file)});
    else
        PlugFile(logger, file);
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QFETCH(int, records);
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString::number(records));
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(records));
    WindowTick();
    QFETCH(QString, status);
    QFETCH(bool, missing);
    const QString warning = RecordWarning(m_app->m_loggers[0]);
    QCOMPARE(warning.isEmpty(), !missing);
    QCOMPARE(Status(), status.isEmpty() ? warning : missing ? status + ' ' + warning : status);
    if (!missing)
        return;
    // A count typed afterwards is no longer Recover's: the line keeps the recording's warning.
    Form()->m_tableWidgetRecoverMode->item(0, 1)->setText(QString::number(records - 2));
    WindowTick();
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(records - 2));
    QCOMPARE(Status(), RecordWarning(m_app->m_loggers[0]));
    // The line that joins them goes with its recording: another one made current clears it.
    m_window->OpenFiles({Fixture("whole.qrv", SavedFile(Sector(10), Words(10)))});
    WindowTick();
    QCOMPARE(m_app->CurrentRecord()->m_serial, m_app->m_loggers.last().m_serial);
    QCOMPARE(Status(), QString());
}

void TestDataFiles::recoverLeavesOutTheConfigurationAnOlderLoggerRecordsOver_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("stored"); // the count the logger stored, or 0
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("erasedWord"); // a word of the configuration erased, or -1
    const auto configuration = [](int records) {
        return QString("Recover counted %1 records, where the logger says its samples end: the words after them are "
                       "its configuration, which it records over.")
            .arg(records);
    };
    const auto erased = [](int records) {
        return QString("Recover counted %1 records: record %2 is erased memory, so the count ends before it.")
            .arg(records)
            .arg(records + 1);
    };
    const auto unsure = [](int records) {
        return QString("Recover counted %1 records up to erased memory, but this logger records over its "
                       "configuration and no count it stored tells where its samples end: the last of them may be "
                       "words of its configuration. Type the number of records it recorded.")
            .arg(records);
    };
    for (const int samples : {0, 1, 90, 207, 208, 255}) {
        if (samples > 0 && samples < 208)
            QTest::addRow("%d samples, count stored", samples) << samples << true << true << samples
                                                               << configuration(samples) << -1;
        else if (samples > 0)
            QTest::addRow("%d samples, count stored", samples)
                << samples << true << true << samples << erased(samples) << -1;
        QTest::addRow("%d samples, count 0", samples) << samples << false << true << qMax(samples, 208)
                                                      << (samples > 208 ? erased(samples) : unsure(208)) << -1;
    }
    QTest::newRow("configured, never started") << 0 << false << false << 208 << unsure(208) << -1;
    // Where the words after the stored count end before the configuration does, the count is
    // no longer told apart from samples the logger went on writing.
    QTest::newRow("90 samples, count stored, a word of the configuration erased")
        << 90 << true << true << 150 << unsure(150) << 150;
}

// A q7LcdMu before 2.76 records from byte 512 over the last of the 928 bytes a configuration
// writes: Recover on its memory takes no word of the configuration for a sample where the logger
// tells where its samples end (the count it stored, lying among the words before erased memory),
// and says that the count may take them in where nothing tells; File > Save writes the samples
// counted, and its copy opens with them.
void TestDataFiles::recoverLeavesOutTheConfigurationAnOlderLoggerRecordsOver()
{
    QFETCH(int, samples);
    QFETCH(bool, stored);
    QFETCH(bool, started);
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 300, quint16(stored ? samples : 0));
    sector.version = 0x0110;
    sector.memSize = quint16((LoggerDouble::DataFileSize - 512) / 2);
    sector.status[0] = started ? 1 << Q7LcdMuBit::Stopped : 1 << Q7LcdMuBit::Armed;
    // The humidity and light blocks a configuration writes beyond byte 512.
    sector.intHum.rangeHigh = 100;
    const qint16 levels[AlarmLevelCount] = {9000, 8000, 2000, 1000};
    for (int level = 0; level < AlarmLevelCount; ++level)
        sector.intHum.alarm[level] = levels[level];
    sector.intLight.rangeHigh = 240;
    QByteArray file = LayoutBytes(sector);
    file.append(LoggerDouble::DataFileSize - file.size(), char(0xFF));
    QFETCH(int, erasedWord);
    if (erasedWord >= 0)
        SetU16BE(file.data() + 512 + 2 * erasedWord, 0xFFFF);
    QList<double> recorded;
    for (int r = 0; r < samples; ++r) {
        recorded << 5.0 + r % 10 / 10.0;
        SetU16BE(file.data() + 512 + 2 * r, LoggerDouble::Word14(recorded.last()));
    }
    LoggerDouble logger("q7LcdMu");
    PlugFile(logger, file);
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    WindowTick();
    QFETCH(int, records);
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString::number(records));
    const LoggerRecord& recovered = m_app->m_loggers[0];
    QCOMPARE(recovered.m_sampleCount, records);
    const QList<double> shown = recovered.m_values.value(0);
    QCOMPARE(shown.mid(0, samples), recorded.mid(0, records));
    QFETCH(QString, status);
    const QString warning = RecordWarning(recovered);
    QCOMPARE(Status(), warning.isEmpty() ? status : status + ' ' + warning);

    Invoke("on_m_actionSave_triggered");
    QVERIFY2(Status().startsWith("Saved:"), qPrintable(Status()));
    m_window->OpenFiles({Status().mid(QString("Saved:").size())});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_loggers.last().m_values.value(0), shown);
}

void TestDataFiles::recoverDatesNowOnlyWhatOpens_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        const QByteArray file = LoggerDouble::RecordingOf(family.type, kStart, 300).file;
        QTest::addRow("%s, 300 samples 100 days apart", family.name)
            << family.type << Undated(WithCountAndInterval(family.type, file, 300, 100 * 86400))
            << "its samples would run past the year 2099";
    }
    QTest::newRow("q7LcdMu, wrapped ring") << quint16(DeviceTypeQ7LcdMu)
                                           << Undated(LoggerDouble::LongWrappedRingMu(kStart))
                                           << "its recording would start after the year 2099";
}

// A logger whose recording has no start: Recover Mode's table would date it now, but a recording
// so dated could not be opened again. It stays undated, the reason is said, and the file saved
// opens again.
void TestDataFiles::recoverDatesNowOnlyWhatOpens()
{
    QFETCH(quint16, type);
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    LoggerDouble logger(LoggerDouble::RecordingOf(type, kStart, 1).label);
    PlugFile(logger, file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    ModalAnswerer answers;
    Invoke("on_m_actionRecoverMode_triggered");
    const QStringList told{"Recover Mode left the start empty: with the current date and time as its start, the "
                           "recording could not be opened again ("
                           + reason + ")."};
    QCOMPARE(answers.m_texts, told);
    QVERIFY(!m_app->m_loggers[0].m_start.isValid());
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(1, 1)->text(), QString());
    // Said once: the table filled again after Recover leaves the start undated, silently.
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QCOMPARE(answers.m_texts, told);
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(1, 1)->text(), QString());
    SavedData();
    answers.m_texts.clear();
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(m_app->m_loggers.size(), 2);
}

void TestDataFiles::recoverDatedNowShowsWhatItsCopyHolds_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("held");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::newRow(family.name) << family.type << 30;
        QTest::addRow("%s, its file cut after 20 samples", family.name) << family.type << 20;
    }
}

// A logger whose recording of 30 samples has no start, all of them in its file or 20: Recover
// Mode's table dates it now, and the view shows it so, at once (not from 1 January 1970), as
// Save's copy opens.
void TestDataFiles::recoverDatedNowShowsWhatItsCopyHolds()
{
    QFETCH(quint16, type);
    QFETCH(int, held);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 30);
    LoggerDouble logger(recording.label);
    PlugFile(logger, Undated(recording.file).left(LoggerDouble::RecordingOf(type, kStart, held).recordingBytes));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const QDateTime switchedOn = QDateTime::currentDateTime().addSecs(-1);
    Invoke("on_m_actionRecoverMode_triggered");
    const LoggerRecord shown = m_app->m_loggers[0];
    QVERIFY2(shown.m_start >= switchedOn, qPrintable(shown.m_start.toString(Qt::ISODate)));
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(1, 1)->text(), shown.m_start.toString("dd/MM/yyyy hh:mm:ss"));
    QCOMPARE(shown.m_times.value(0).value(0), double(shown.m_start.toSecsSinceEpoch()));
    QCOMPARE(shown.m_values.value(0).size(), qsizetype(held));
    SavedData();
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QCOMPARE(m_app->m_loggers.size(), 2);
    const LoggerRecord& copy = m_app->m_loggers[1];
    QCOMPARE(copy.m_damage, shown.m_damage);
    QCOMPARE(copy.m_start, shown.m_start);
    QCOMPARE(copy.m_times, shown.m_times);
    QCOMPARE(copy.m_values, shown.m_values);
}

void TestDataFiles::recoverSavesTheMktOfItsSamples_data()
{
    QTest::addColumn<quint16>("type");
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type;
}

// A logger's sector that counts none of the 12 samples its memory holds and keeps the MKT word of
// another recording: Recover counts them, and the file saved has their MKT beside their other
// figures, within a hundredth of one computed here (4.00 °C up by 0.50 a sample).
void TestDataFiles::recoverSavesTheMktOfItsSamples()
{
    QFETCH(quint16, type);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 12);
    QByteArray file = WithCountAndInterval(type, recording.file, 0, 300);
    AlarmChannel channel = LayoutFrom<AlarmChannel>(file, kFirstChannelAt);
    channel.mkt = 611;
    file.replace(kFirstChannelAt, sizeof channel, LayoutBytes(channel));
    LoggerDouble logger(recording.label);
    PlugFile(logger, file);
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 12);

    const double energyOverR = m_app->m_settings.mktActivationEvergy * 1000.0 / 8.314462618;
    QVERIFY(energyOverR > 0.0);
    double sum = 0.0;
    for (int i = 0; i < 12; ++i)
        sum += std::exp(-energyOverR / (4.0 + 0.5 * i + 273.15));
    const double mkt = energyOverR / -std::log(sum / 12.0) - 273.15;
    const AlarmChannel saved = LayoutFrom<AlarmChannel>(SavedData(), kFirstChannelAt);
    QVERIFY2(qAbs(qint16(saved.mkt) - mkt * 100.0) <= 1.0, qPrintable(QString::number(qint16(saved.mkt))));
}

void TestDataFiles::recoverTableEditsCloseTheirEditors_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("count") << 0 << "6";
    QTest::newRow("start") << 1 << "01/01/2026 06:00:00";
}

// A value typed into Recover Mode's table and ended with Enter, as a user does: taken, and its
// editor closes without a warning on the terminal.
void TestDataFiles::recoverTableEditsCloseTheirEditors()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    static QStringList warnings;
    warnings.clear();
    LoggerDouble logger;
    Plug(logger, Sector(0), 12);
    Invoke("on_m_actionRecoverMode_triggered");
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    table->editItem(table->item(row, 1));
    auto* editor = qobject_cast<QLineEdit*>(table->viewport()->focusWidget());
    QVERIFY(editor);
    editor->setText(text);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg)
                warnings << message;
        });
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
    QCOMPARE(table->item(row, 1)->text(), text);
}

void TestDataFiles::recoverOnASavedFileShowsWhatItsCopyHolds_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("window");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::newRow(family.name) << family.type << false;
        QTest::addRow("%s, its window on", family.name) << family.type << true;
    }
}

// A logger's 40 samples saved (with a reassessment window over samples 10 to 30, or none), the
// file opened and Recover Mode's Recover: the count stops before the file's trailer (its read
// time and note are no samples), the whole recording is shown, and Save's copy opens with what
// was shown.
void TestDataFiles::recoverOnASavedFileShowsWhatItsCopyHolds()
{
    QFETCH(quint16, type);
    QFETCH(bool, window);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 40);
    {
        LoggerDouble logger(recording.label);
        PlugFile(logger, recording.file);
        QVERIFY(!window || WriteWindow(m_app->m_loggers[0], {true, 10, 30}));
        SavedData();
    }
    CoreTick();
    QCOMPARE(m_app->m_loggers.size(), 0);
    m_window->OpenFiles({m_files + "/saved.qrv"});
    WindowTick();
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(window ? 21 : 40));

    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString("40"));
    const LoggerRecord shown = m_app->m_loggers[0];
    QCOMPARE(shown.m_values.value(0).size(), qsizetype(40));
    QCOMPARE(shown.m_start, kStart);
    SavedData();
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QCOMPARE(m_app->m_loggers.size(), 2);
    const LoggerRecord& copy = m_app->m_loggers[1];
    QVERIFY2(copy.m_damage.isEmpty(), qPrintable(copy.m_damage));
    QCOMPARE(copy.m_start, shown.m_start);
    QCOMPARE(copy.m_values, shown.m_values);
}

void TestDataFiles::recoverTypedCountStopsAtErasedMemory_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("words"); // of a record
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type << 1;
    QTest::newRow("q7LcdMu with humidity") << quint16(DeviceTypeQ7LcdMu) << 2;
    QTest::newRow("q7Mu with humidity") << quint16(DeviceTypeQ7Mu) << 2;
}

// A logger counting 340 samples of which its memory holds 39, then erased memory: 340 typed in
// Recover Mode takes the 39 and says so, in records where a record has two words; no erased word
// is shown as a sample, and Save's copy opens with the 39, whole.
void TestDataFiles::recoverTypedCountStopsAtErasedMemory()
{
    QFETCH(quint16, type);
    QFETCH(int, words);
    const LoggerDouble::Recording recording = words == 2 ? LoggerDouble::HumidityRecordingOf(type, kStart, 39)
                                                         : LoggerDouble::RecordingOf(type, kStart, 39);
    LoggerDouble logger(recording.label);
    PlugFile(logger, WithCountAndInterval(type, recording.file, quint16(340 * words), 300));
    Invoke("on_m_actionRecoverMode_triggered");
    Form()->m_tableWidgetRecoverMode->item(0, 1)->setText("340");
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString("39"));
    QCOMPARE(Status(), QString("The memory holds no more than 39 records."));
    const LoggerRecord shown = m_app->m_loggers[0];
    QCOMPARE(shown.m_values.value(0).size(), qsizetype(39));
    QVERIFY(shown.m_damage.isEmpty());
    SavedData();
    ModalAnswerer answers;
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(m_app->m_loggers.size(), 2);
    QVERIFY2(m_app->m_loggers[1].m_damage.isEmpty(), qPrintable(m_app->m_loggers[1].m_damage));
    QCOMPARE(m_app->m_loggers[1].m_values, shown.m_values);
}

void TestDataFiles::recoverCountsTwoWordRecordsAsRecords_data()
{
    QTest::addColumn<quint16>("type");
    QTest::newRow("q7LcdMu with humidity") << quint16(DeviceTypeQ7LcdMu);
    QTest::newRow("q7Mu with humidity") << quint16(DeviceTypeQ7Mu);
}

// A humidity logger of two words a record whose sector counts none of its 288 records: Recover
// Mode's table counts them as records, and a count typed there is one of records.
void TestDataFiles::recoverCountsTwoWordRecordsAsRecords()
{
    QFETCH(quint16, type);
    const LoggerDouble::Recording recording = LoggerDouble::HumidityRecordingOf(type, kStart, 288);
    LoggerDouble logger(recording.label);
    PlugFile(logger, WithCountAndInterval(type, recording.file, 0, 300));
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    QCOMPARE(table->item(0, 1)->text(), QString("288"));
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(288));
    table->item(0, 1)->setText("100");
    QCOMPARE(table->item(0, 1)->text(), QString("100"));
    QCOMPARE(m_app->m_loggers[0].m_values.value(1).size(), qsizetype(100));
}

// The damage of a recording is said on the status line while its record is current: another
// logger plugged in takes its place there, and choosing the damaged record brings it back.
void TestDataFiles::damageShownForTheCurrentRecordOnly()
{
    const QString message = "The recording of " + kSerial
        + " is damaged: it counts 10 samples, the file holds 8. Only the samples it holds are shown; "
          "Logger > Recover Mode can repair it.";
    const QByteArray whole = SavedFile(Sector(10), Words(10));
    m_window->OpenFiles({Fixture("cut.qrv", whole.left(512 + 2 * 8 + 1))});
    WindowTick();
    QCOMPARE(Status(), message);
    LoggerDouble logger;
    Plug(logger, Sector(4, "Whole", "LS9A000002"), 4);
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(Status(), QString());
    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    tree->setCurrentItem(tree->topLevelItem(0));
    QCOMPARE(m_app->m_current, 0);
    QCOMPARE(Status(), message);
    tree->setCurrentItem(tree->topLevelItem(1));
    QCOMPARE(Status(), QString());
}

void TestDataFiles::damageShownForAnOpenedFile_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("the same damage said before, then a save's message") << "save";
    QTest::newRow("the Configure tab's edits kept for the record shown before") << "edit";
}

// A damaged saved file opened with File > Open says its damage while it is the current record,
// whatever was said before: a copy of a recording whose damage was said, then replaced by a
// save's message, or what the Configure tab says of the edits it kept for the record it showed.
void TestDataFiles::damageShownForAnOpenedFile()
{
    QFETCH(QString, before);
    const QString message = "The recording of " + kSerial
        + " is damaged: it counts 10 samples, the file holds 8. Only the samples it holds are shown; "
          "Logger > Recover Mode can repair it.";
    const QString cut = Fixture("cut.qrv", SavedFile(Sector(10), Words(10)).left(512 + 2 * 8 + 1));
    m_window->OpenFiles({before == "save" ? cut : Fixture("whole.qrv", SavedFile(Sector(4, "Whole", "LS9A000002"), Words(4)))});
    WindowTick();
    if (before == "save") {
        QCOMPARE(Status(), message);
        m_window->ShowStatusMessage("Saved:" + cut, 10);
    } else {
        Form()->m_spinBoxConfStartTemp->setValue(-12);
    }
    m_window->OpenFiles({cut});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_current, 1);
    QCOMPARE(Status(), message);
}

// A saved file whose only damage is its undated first sample, with a reassessment window and no
// graph height, opened with File > Open and saved again unedited with File > Save: the same file,
// byte for byte.
void TestDataFiles::undatedFileSavedAgainIsTheSameFile()
{
    Q7LcdConfig sector = Sector(4);
    sector.firstSampleTime.bytes.fill(0xFF);
    sector.reassessmentFlags = 1;
    sector.reassessmentStart = 1;
    sector.reassessmentStop = 2;
    sector.pdf.graphHeight = 0;
    const QByteArray file = SavedFile(sector, Words(4));
    m_window->OpenFiles({Fixture("undated.qrv", file)});
    WindowTick();
    QVERIFY2(Status().contains("its first sample has no valid date"), qPrintable(Status()));
    Invoke("on_m_actionSave_triggered");
    const QStringList files = HomeFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(QuorvTest::ReadTestFile(m_home + "/" + files[0]), file);
}

QUORV_TEST_WIDGETS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
