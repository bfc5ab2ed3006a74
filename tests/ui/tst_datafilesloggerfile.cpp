// A logger's own data file through the real window, offscreen, with the logger test double:
// configuring a logger whose samples were never saved, the saved copy as the logger's file, a
// damaged or erased recording, and an older logger's file by every road.
#include <QApplication>

#include "datafilesfixture.h"

namespace QUORV_TEST_UNIT {

class TestDataFilesLoggerFile : public DataFilesFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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
};

void TestDataFilesLoggerFile::init() { SetUpWindow(); }

void TestDataFilesLoggerFile::cleanup() { TearDownWindow(); }

// Configuring erases the logger's memory: samples never saved are saved first, as File > Save
// names them, the erasing is confirmed, and the record then shows the drive's empty memory.
void TestDataFilesLoggerFile::configureSavesUnsavedSamplesFirst()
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
void TestDataFilesLoggerFile::configureAsksWhenTheSamplesCannotBeSaved()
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

void TestDataFilesLoggerFile::savedRecordingIsTheLoggerFile_data()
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
void TestDataFilesLoggerFile::savedRecordingIsTheLoggerFile()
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

void TestDataFilesLoggerFile::damagedRecordingOpensForRecoverMode_data()
{
    QTest::addColumn<bool>("logger");
    QTest::newRow("saved file") << false;
    QTest::newRow("logger on its drive") << true;
}

// A recording cut after 8 of its 10 samples, read from a logger or opened: the 8 samples, what
// does not fit on the status bar (in place of the message before) and on the logger's tree item;
// Recover Mode then takes it over.
void TestDataFilesLoggerFile::damagedRecordingOpensForRecoverMode()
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

void TestDataFilesLoggerFile::erasedMemoryInsideTheCountIsNoSample_data() { damagedRecordingOpensForRecoverMode_data(); }

// A recording that counts 1,500 samples, of which its memory holds 1,000 and then erased words,
// read from a logger or opened: it is damaged, its 1,000 samples are shown, and the graph, the
// statistics table and the Data tab give their figures (5.00 to 5.90 °C), none of an erased word
// (491.51 °C as a sample).
void TestDataFilesLoggerFile::erasedMemoryInsideTheCountIsNoSample()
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

void TestDataFilesLoggerFile::loggerFileOfEveryFirmwareByEveryRoad_data()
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
void TestDataFilesLoggerFile::loggerFileOfEveryFirmwareByEveryRoad()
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
    const auto shown = [&](const LoggerRecord& record) { return AgainstRead(record, read); };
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

QUORV_TEST_WIDGETS_MAIN(TestDataFilesLoggerFile)
#include "tst_datafilesloggerfile.moc"
} // namespace QUORV_TEST_UNIT
