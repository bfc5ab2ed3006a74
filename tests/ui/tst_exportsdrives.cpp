// Recordings on a logger's drive, through the real window offscreen with the logger test double:
// every command leaves the drive's files as they were, whatever the detection passes over, and
// a file opened through a link keeps its folder after the unplug.
#include <QApplication>

#include "exportsfixture.h"

namespace QUORV_TEST_UNIT {

class TestExportsDrives : public ExportsFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordingsOnALoggersDriveWriteNothingThere_data();
    void recordingsOnALoggersDriveWriteNothingThere();
    void aLoggersDriveChosenToSaveOnIsRefused_data();
    void aLoggersDriveChosenToSaveOnIsRefused();
    void aDriveTheDetectionPassesOverKeepsItsFiles_data();
    void aDriveTheDetectionPassesOverKeepsItsFiles();
    void aDrivesFileOpenedThroughALinkAfterItIsUnplugged_data();
    void aDrivesFileOpenedThroughALinkAfterItIsUnplugged();
};

void TestExportsDrives::init() { OpenWindow(); }

void TestExportsDrives::cleanup() { TearDownWindow(); }

void TestExportsDrives::recordingsOnALoggersDriveWriteNothingThere_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("writer");
    const QList<const char*> writers{"Export Batch PDF",  "Export Batch Text",    "Export Batch Excel",
                                     "Add Text to Graph", "Save and Update Data", "File > Save"};
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const char* road : {"File > Open", "File > Open, a second logger's", "Reassessment", "Recover, unplugged",
                                 "Recover, plugged back"}) {
            // The other families on the writers that go by the drive: the batch, the graph text.
            for (const char* writer : family.type == DeviceTypeQ7Lcd ? writers : writers.mid(0, 1) + writers.mid(3, 1))
                QTest::addRow("%s, %s: %s", family.name, road, writer) << family.type << QString(road) << QString(writer);
        }
    }
}

// A logger's recording that no longer counts as the logger's is judged by where its data file
// lies: the drive's file opened with File > Open while the logger is plugged, or a second
// logger's that waits behind the first of its kind, the logger's record reloaded from it by the
// reassessment, or reassessed in Recover Mode and its drive
// unplugged, then plugged back in. What each command writes for it goes into the save folder,
// as for the plugged logger beside it; the drive keeps every file byte for byte and gains no
// name, in any case of the letters.
void TestExportsDrives::recordingsOnALoggersDriveWriteNothingThere()
{
    QFETCH(quint16, type);
    QFETCH(QString, road);
    QFETCH(QString, writer);
    LoggerDouble logger(DriveLabel(type));
    const QMap<QString, QByteArray> drive = PlugDriveLogger(logger, type);
    QCOMPARE(m_app->m_loggers.size(), 1);
    int onDrive = 0; // the record of the drive's file that is no logger's now
    std::unique_ptr<LoggerDouble> second;
    QMap<QString, QByteArray> secondDrive;
    if (road == "File > Open") {
        m_window->OpenFiles({logger.DataPath()});
        onDrive = 1;
    } else if (road == "File > Open, a second logger's") {
        second = std::make_unique<LoggerDouble>(DriveLabel(type));
        secondDrive = PlugDriveLogger(*second, type);
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_window->OpenFiles({second->DataPath()});
        onDrive = 1;
    } else if (road == "Reassessment") {
        Form()->m_actionReassessment->trigger();
    } else {
        Form()->m_actionRecoverMode->trigger();
        Invoke("on_m_pushButtonRecoverModeReassess_clicked");
        logger.Unplug();
        CoreTick();
        if (road == "Recover, plugged back") {
            QVERIFY(QDir().mkpath(logger.RootPath()));
            for (auto file = drive.begin(); file != drive.end(); ++file) {
                if (file.key().endsWith('/'))
                    QVERIFY(QDir().mkpath(logger.FilePath(file.key())));
                else
                    logger.WriteFile(file.key(), file.value());
            }
        }
    }
    CoreTick();
    WindowTick();
    const int records = road == "Recover, unplugged" ? 1 : 2;
    QCOMPARE(m_app->m_loggers.size(), records);
    QCOMPARE(m_app->m_loggers[onDrive].m_connected, quint8(0));
    QCOMPARE(m_app->m_loggers[onDrive].m_dataPath, (second ? *second : logger).DataPath());
    QList<int> all(records);
    std::iota(all.begin(), all.end(), 0);
    Select(all);
    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    tree->setCurrentItem(tree->topLevelItem(onDrive), 0, QItemSelectionModel::NoUpdate);
    m_app->m_current = onDrive;

    ModalAnswerer answers;
    const QString base = DriveRecordingBase(type);
    if (writer.startsWith("Export Batch")) {
        const QString extension = ExportBatch(writer);
        QStringList expected{base + extension};
        if (records == 2)
            expected << base + "_2" + extension;
        QCOMPARE(Files(m_home, "*" + extension), expected);
    } else if (writer == "Add Text to Graph") {
        AddGraphText("Dock 4");
        // With its drive gone, the recording is told where Save As puts it.
        const QString notSaved = road == "Recover, unplugged"
            ? "Not saved (data file on a logger's drive, use Save As into " + m_home + "): "
            : "Not saved (connected logger, use Save As): ";
        QCOMPARE(Status().count(notSaved + m_app->m_loggers[onDrive].m_serial), records);
        QCOMPARE(Files(m_home, "*"), QStringList());
    } else if (writer == "Save and Update Data") {
        if (!Form()->m_actionReassessment->isChecked())
            Form()->m_actionReassessment->trigger();
        Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
        QCOMPARE(Files(m_home, "*"), QStringList{base + ".qrv"});
        QCOMPARE(m_app->m_loggers[onDrive].m_dataPath, m_home + "/" + base + ".qrv");
    } else {
        Invoke("on_m_actionSave_triggered");
        QCOMPARE(Files(m_home, "*"), QStringList{base + ".qrv"});
    }
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    if (road == "Recover, unplugged")
        QVERIFY(!QFileInfo::exists(logger.RootPath()));
    else
        CompareDrive(logger, drive);
    if (second)
        CompareDrive(*second, secondDrive);
}

void TestExportsDrives::aLoggersDriveChosenToSaveOnIsRefused_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("subFolder");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const char* writer : {"automatic save", "File > Save", "Save As", "Save and Update Data", "Save Text",
                                   "Save Excel", "Save PDF", "Export Batch Text", "Export Batch Excel",
                                   "Export Batch PDF"}) {
            QTest::addRow("%s, %s", family.name, writer) << family.type << QString(writer) << 0;
            QTest::addRow("%s, %s, a folder per serial", family.name, writer)
                << family.type << QString(writer) << int(SubFolderBit::Serial);
        }
    }
}

// A home path on a logger's drive, or a name chosen there in the Save As dialog: nothing is
// written onto the drive, not even a sub-folder of the save folder, and the user is told why.
void TestExportsDrives::aLoggersDriveChosenToSaveOnIsRefused()
{
    QFETCH(quint16, type);
    QFETCH(QString, writer);
    QFETCH(int, subFolder);
    LoggerDouble logger(DriveLabel(type));
    m_app->m_settings.subFolder = quint8(subFolder);
    if (writer != "Save As") {
        m_app->m_settings.HomePath = logger.RootPath().chopped(1);
        if (writer == "automatic save")
            m_app->m_settings.automtion |= AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt;
    }
    ModalAnswerer answers;
    answers.m_path = logger.FilePath("copy.qrv");
    const QMap<QString, QByteArray> drive = PlugDriveLogger(logger, type);
    QCOMPARE(m_app->m_loggers.size(), 1);
    Select({0});
    const QMap<QString, const char*> commands{{"File > Save", "on_m_actionSave_triggered"},
                                              {"Save As", "on_m_actionSave_As_triggered"},
                                              {"Save and Update Data", "on_m_pushButtonReassessmentUpdateData_clicked"},
                                              {"Save Text", "on_m_actionSaveTextFile_triggered"},
                                              {"Save Excel", "on_m_actionSaveExcelFile_triggered"},
                                              {"Save PDF", "on_m_actionSavePdfFile_triggered"},
                                              {"Export Batch Text", "on_m_actionExportBatchText_triggered"},
                                              {"Export Batch Excel", "on_m_actionExportBatchExcel_triggered"},
                                              {"Export Batch PDF", "on_m_actionExportBatchPdf_triggered"}};
    if (commands.contains(writer))
        Invoke(commands[writer]);
    CompareDrive(logger, drive);
    QCOMPARE(answers.m_texts.size(), 1);
    QVERIFY2(answers.m_texts[0].contains("it would lie on a logger's drive"), qPrintable(answers.m_texts[0]));
    QCOMPARE(Files(m_home, "*"), QStringList());
}

void TestExportsDrives::aDriveTheDetectionPassesOverKeepsItsFiles_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QStringList>("names"); // the drive's data files, the logger's first
    QTest::addColumn<QString>("writer");
    const std::pair<const char*, QStringList> drives[] = {
        {"a saved copy sorting first", {"LOGGER.QRV", "DRIVE0001_0002.qrv"}},
        {"a copy of another name", {"LOGGER.QRV", "a_copy.qrv"}},
        {"lower-case names", {"logger.qrv"}},
    };
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const auto& [drive, names] : drives) {
            for (const char* writer : {"Export Batch PDF", "Add Text to Graph", "automatic save"})
                QTest::addRow("%s, %s: %s", family.name, drive, writer) << family.type << names << QString(writer);
        }
    }
}

// A drive under a logger's label whose logger the detection passes over, since a copy of ours
// sorts before the logger's data file or the names show in lower case, is a logger's drive all
// the same: its file opened with File > Open has its batch in the save folder and its graph text
// not saved there, and a home path on it takes none of the automatic save's files of another
// logger. The drive keeps every file byte for byte and gains no name.
void TestExportsDrives::aDriveTheDetectionPassesOverKeepsItsFiles()
{
    QFETCH(quint16, type);
    QFETCH(QStringList, names);
    QFETCH(QString, writer);
    LoggerDouble drive(DriveLabel(type));
    const QByteArray data = DriveRecording(type);
    drive.WriteFile(names.first(), data);
    for (const QString& copy : names.mid(1))
        drive.WriteFile(copy, LoggerDouble::SavedFileOf(type, data, kStart.addDays(30)));
    drive.WriteFile(QString(names.first()).replace(".QRV", ".PDF").replace(".qrv", ".pdf"), "%PDF-1.3 the logger's");
    const QMap<QString, QByteArray> files = DriveFiles(drive);
    CoreTick();
    WindowTick();
    ModalAnswerer answers;
    if (writer == "automatic save") {
        m_app->m_settings.HomePath = drive.RootPath().chopped(1);
        m_app->m_settings.automtion |= AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv
            | AppSettings::AutoSavePdf;
        // Another family's logger, taken whatever the detection made of the drive.
        const auto other = Plug(NamedRecording(type == DeviceTypeQ7Mu ? DeviceTypeQ7Lcd : DeviceTypeQ7Mu, 10,
                                               "OTHER0001", "Dock"));
        QCOMPARE(answers.m_texts.size(), 1);
        QCOMPARE(answers.m_texts[0].count("it would lie on a logger's drive"), 4);
    } else {
        m_window->OpenFiles({drive.FilePath(names.first())});
        WindowTick();
        const int opened = int(m_app->m_loggers.size()) - 1;
        QCOMPARE(m_app->m_loggers[opened].m_dataPath, drive.FilePath(names.first()));
        Select({opened});
        m_app->m_current = opened;
        if (writer == "Export Batch PDF") {
            ExportBatch(writer);
            QCOMPARE(Files(m_home, "*.pdf"), QStringList{DriveRecordingBase(type) + ".pdf"});
        } else {
            AddGraphText("Dock 4");
            QCOMPARE(Status(), "Not saved (connected logger, use Save As): " + m_app->m_loggers[opened].m_serial);
        }
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    }
    CompareDrive(drive, files);
}

void TestExportsDrives::aDrivesFileOpenedThroughALinkAfterItIsUnplugged_data()
{
    QTest::addColumn<QString>("writer");
    for (const char* writer : {"Export Batch PDF", "Export Batch Text", "Export Batch Excel", "Add Text to Graph",
                               "a file beside it"})
        QTest::newRow(writer) << QString(writer);
}

// A logger's data file opened through a link to its drive's folder, the drive then unplugged: the
// link dangles, and the recording is judged as while the drive was there. The batch writes into
// the save folder, and the graph text, not saved, names that folder as the one Save As saves into;
// a file beside it named through the same link lies on the drive too.
void TestExportsDrives::aDrivesFileOpenedThroughALinkAfterItIsUnplugged()
{
    QFETCH(QString, writer);
    auto logger = std::make_unique<LoggerDouble>();
    PlugDriveLogger(*logger);
    const QString link = m_files + "/drive";
    QVERIFY(QFile::link(logger->RootPath(), link));
    m_window->OpenFiles({link + "/LOGGER.QRV"});
    Unplug(logger);
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_loggers[0].m_dataPath, link + "/LOGGER.QRV");
    Select({0});
    m_app->m_current = 0;
    ModalAnswerer answers;
    const QString base = DriveRecordingBase(DeviceTypeQ7Lcd);
    if (writer.startsWith("Export Batch")) {
        const QString extension = ExportBatch(writer);
        QCOMPARE(Files(m_home, "*"), QStringList{base + extension});
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    } else if (writer == "a file beside it") {
        // What a home path or a name typed through the same link would write there.
        QVERIFY(m_app->m_loggerDrives.Hold(link + "/COPY.qrv"));
        QVERIFY(m_app->m_loggerDrives.Hold(link + "/saves/COPY.qrv"));
        QVERIFY(!m_app->m_loggerDrives.Hold(m_files + "/COPY.qrv"));
    } else {
        AddGraphText("Dock 4");
        QCOMPARE(Status(), "Not saved (data file on a logger's drive, use Save As into " + m_home + "): DRIVE0001");
        QCOMPARE(Files(m_home, "*"), QStringList());
    }
}

QUORV_TEST_WIDGETS_MAIN(TestExportsDrives)
#include "tst_exportsdrives.moc"
} // namespace QUORV_TEST_UNIT
