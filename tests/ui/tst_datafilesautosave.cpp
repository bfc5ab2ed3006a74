// The automatic save of a logger read through the real window, offscreen, with the logger test
// double: its folders, hostile logger texts, its files, of the download whatever the tree
// selects, and told when not written.
#include <QApplication>

#include "datafilesfixture.h"

namespace QUORV_TEST_UNIT {

class TestDataFilesAutoSave : public DataFilesFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void autoSaveFolders_data();
    void autoSaveFolders();
    void autoSaveHostileNamesStayUnderHome_data();
    void autoSaveHostileNamesStayUnderHome();
    void autoSaveFailureIsToldAndAudited();
    void autoSaveKeepsAnotherRecording();
    void autoSaveNamesEachDownloadByItsTime();
    void autoSaveWritesTheTextExports();
    void autoSaveWritesTheTripReport_data();
    void autoSaveWritesTheTripReport();
    void autoSaveReportFailureLeavesNoFile();
    void autoSaveWritesTheGraphPicture_data();
    void autoSaveWritesTheGraphPicture();
    void autoSaveSavesTheDownloadWhateverIsSelected_data();
    void autoSaveSavesTheDownloadWhateverIsSelected();
    void autoSaveNotWrittenIsTold_data();
    void autoSaveNotWrittenIsTold();
};

void TestDataFilesAutoSave::init() { SetUpWindow(); }

void TestDataFilesAutoSave::cleanup() { TearDownWindow(); }

void TestDataFilesAutoSave::autoSaveFolders_data()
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

void TestDataFilesAutoSave::autoSaveFolders()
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
void TestDataFilesAutoSave::autoSaveHostileNamesStayUnderHome_data()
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

void TestDataFilesAutoSave::autoSaveHostileNamesStayUnderHome()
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
void TestDataFilesAutoSave::autoSaveFailureIsToldAndAudited()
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
void TestDataFilesAutoSave::autoSaveKeepsAnotherRecording()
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
void TestDataFilesAutoSave::autoSaveNamesEachDownloadByItsTime()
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
void TestDataFilesAutoSave::autoSaveWritesTheTextExports()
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
void TestDataFilesAutoSave::autoSaveWritesTheTripReport_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("kept closed") << false;
    QTest::newRow("opened") << true;
}

void TestDataFilesAutoSave::autoSaveWritesTheTripReport()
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

// A report that cannot be written is told with its cause and audited, leaves no file and is
// not opened; the data file of the same download is still saved.
void TestDataFilesAutoSave::autoSaveReportFailureLeavesNoFile()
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
void TestDataFilesAutoSave::autoSaveWritesTheGraphPicture_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("written") << false;
    QTest::newRow("a folder in the way") << true;
}

void TestDataFilesAutoSave::autoSaveWritesTheGraphPicture()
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
void TestDataFilesAutoSave::autoSaveSavesTheDownloadWhateverIsSelected_data()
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
void TestDataFilesAutoSave::autoSaveSavesTheDownloadWhateverIsSelected()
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
void TestDataFilesAutoSave::autoSaveNotWrittenIsTold_data()
{
    QTest::addColumn<bool>("closed"); // else saved by a user without the right
    QTest::newRow("closed before its save") << true;
    QTest::newRow("a user without the right") << false;
}

void TestDataFilesAutoSave::autoSaveNotWrittenIsTold()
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

QUORV_TEST_WIDGETS_MAIN(TestDataFilesAutoSave)
#include "tst_datafilesautosave.moc"
} // namespace QUORV_TEST_UNIT
