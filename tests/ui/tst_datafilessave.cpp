// File > Save and Save As through the real window, offscreen, with the logger test double: their
// names, failures, audit entries and the file of another recording they would replace; closing.
#include <QApplication>

#include "datafilesfixture.h"

namespace QUORV_TEST_UNIT {

class TestDataFilesSave : public DataFilesFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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
};

void TestDataFilesSave::init() { SetUpWindow(); }

void TestDataFilesSave::cleanup() { TearDownWindow(); }

void TestDataFilesSave::saveNames_data()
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

void TestDataFilesSave::saveNames()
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
void TestDataFilesSave::saveFailuresTellTheirCause()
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
void TestDataFilesSave::saveAuditsAfterTheOutcome()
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

void TestDataFilesSave::saveNeedsRightInsideTheSlot()
{
    m_window->OpenFiles({Fixture("a.qrv", SavedFile(Sector(4), Words(4)))});
    WindowTick();
    LogIn(UserRecord::Configure);
    Invoke("on_m_actionSave_triggered");
    QVERIFY(HomeFiles().isEmpty());
    QCOMPARE(Audit().count("\nAccess denied: Save file"), 1);
}

void TestDataFilesSave::saveOfQ8DoesNothing()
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
void TestDataFilesSave::sharedDescriptionKeepsBothFiles()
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

void TestDataFilesSave::saveAsksBeforeReplacingAnotherRecording_data()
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
void TestDataFilesSave::saveAsksBeforeReplacingAnotherRecording()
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
void TestDataFilesSave::saveAs()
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
void TestDataFilesSave::saveAsTextAndCsv()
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
void TestDataFilesSave::saveAsTripReport()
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
void TestDataFilesSave::labelLinesOnlyFromSectionsBuilt()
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

void TestDataFilesSave::closeCurrentOfSeveral()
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

void TestDataFilesSave::closeOnlyRecordAndCloseAllWhenEmpty()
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
void TestDataFilesSave::quitClosesWithoutAsking()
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

QUORV_TEST_WIDGETS_MAIN(TestDataFilesSave)
#include "tst_datafilessave.moc"
} // namespace QUORV_TEST_UNIT
