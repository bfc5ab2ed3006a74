// The data-file commands of the real window, offscreen, with the logger test double, as a file
// is opened: a logger read, saved, closed and opened again is the same record; saved files of
// each q7Lcd form open; damaged and foreign files are refused with a message and change nothing;
// q8 files; drops and the command line; a logger plugged beside records of its drive.
#include <QApplication>

#include "datafilesfixture.h"

namespace QUORV_TEST_UNIT {

class TestDataFiles : public DataFilesFixture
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

private slots:
    void init();
    void cleanup();

    void roundTripThroughSaveAndOpen();
    void savedFormsOpen_data();
    void savedFormsOpen();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void listOpensEachFileLastCurrent();
    void startTabAfterOpening();
    void q8Files();
    void q8FileShowsNoOtherRecordsFigures_data();
    void q8FileShowsNoOtherRecordsFigures();
    void oRikRoundTripThroughTheWindow();
    void dropOpensFilesInOrder();
    void dropNeedsOpenRight();
    void dropOnCalReportReferenceEdits();
    void commandLineOpensOneFile();
    void pluggedLoggerShowsBesideItsRecords_data();
    void pluggedLoggerShowsBesideItsRecords();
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

QUORV_TEST_WIDGETS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
} // namespace QUORV_TEST_UNIT
