// The files of each recording kept apart by the exports, the batch and the automatic save,
// through the real window offscreen with real data files and the logger test double: a
// restarted logger's set, a data file replaced on the user's word, one recording written again.
#include <QApplication>

#include "exportsfixture.h"

namespace QUORV_TEST_UNIT {

class TestExportsApart : public ExportsFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void filesOfAnotherRecordingKeptApart();
    void loggerAndItsSavedFileInOneBatch_data();
    void loggerAndItsSavedFileInOneBatch();
    void restartedLoggersDataFileGoesWhereItsSetIs_data();
    void restartedLoggersDataFileGoesWhereItsSetIs();
    void dataFileReplacedOnTheUsersWordTakesNoOtherFile_data();
    void dataFileReplacedOnTheUsersWordTakesNoOtherFile();
    void saveAsExportIsTheRecordingsOwn();
    void sameRecordingWrittenAgainInPlace_data();
    void sameRecordingWrittenAgainInPlace();
};

void TestExportsApart::init() { OpenWindow(); }

void TestExportsApart::cleanup() { TearDownWindow(); }

namespace {

// Each text export's rows, without its line of the moment.
QStringList TextRows(const QString& path)
{
    return QString::fromLatin1(QuorvTest::ReadTestFile(path)).split("\r\n").mid(1);
}

} // namespace

// A q7Lcd and a q7Mu of one serial and trip, downloaded one after the other with the automatic
// save of data file, texts and report: the second set takes "_2" whole, beside the first kept
// byte for byte, and the status line names its files. Each export of both writes each
// recording's files over its own set only, and the first logger's recording grown and
// downloaded again updates its own set in place.
void TestExportsApart::filesOfAnotherRecordingKeptApart()
{
    m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt
        | AppSettings::AutoSaveCsv | AppSettings::AutoSavePdf;
    const QStringList extensions = {".qrv", ".txt", ".csv", ".pdf"};
    const QString first = m_home + "/QL31121901_0000";
    const QString second = first + "_2";
    const auto set = [&](const QString& base) {
        QStringList paths;
        for (const QString& extension : extensions)
            paths << base + extension;
        return paths;
    };
    const auto contents = [&](const QString& base) {
        QList<QByteArray> bytes;
        for (const QString& path : set(base))
            bytes << QuorvTest::ReadTestFile(path);
        return bytes;
    };
    const auto samples = [](const QString& path) { return TextRows(path).filter(QRegularExpression("^\\d+\t000 ")).size(); };
    ModalAnswerer answers;
    auto lcd = Plug(NamedRecording(DeviceTypeQ7Lcd, 12, "QL31121901", QByteArray()));
    const QList<QByteArray> lcdFiles = contents(first);
    auto mu = Plug(NamedRecording(DeviceTypeQ7Mu, 6, "QL31121901", QByteArray()));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(contents(first), lcdFiles);
    QCOMPARE(Status(), "Files have successfully been saved:" + set(second).join(", "));
    QCOMPARE(Files(m_home, "*"), QStringList({"QL31121901_0000.csv", "QL31121901_0000.pdf", "QL31121901_0000.qrv",
                                              "QL31121901_0000.txt", "QL31121901_0000_2.csv", "QL31121901_0000_2.pdf",
                                              "QL31121901_0000_2.qrv", "QL31121901_0000_2.txt"}));
    QCOMPARE(quint8(QuorvTest::ReadTestFile(second + ".qrv").at(1)), quint8(DeviceTypeQ7Mu));
    QCOMPARE(samples(first + ".txt"), 12);
    QCOMPARE(samples(second + ".txt"), 6);
    QVERIFY(PdfTest::PdfText(second + ".pdf").contains("q7Mu"));

    Select({0, 1});
    for (const char* slot : {"on_m_actionExportBatchPdf_triggered", "on_m_actionExportBatchText_triggered",
                             "on_m_actionExportBatchExcel_triggered"}) {
        Invoke(slot);
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(Files(m_home, "*").size(), 8);
    }
    QCOMPARE(Status(), "Saved:" + first + ".csv, " + second + ".csv");
    QCOMPARE(samples(first + ".txt"), 12);
    QCOMPARE(samples(second + ".txt"), 6);
    QCOMPARE(samples(first + ".csv"), 12);
    QCOMPARE(samples(second + ".csv"), 6);
    QVERIFY(!PdfTest::PdfText(first + ".pdf").contains("q7Mu"));
    QVERIFY(PdfTest::PdfText(second + ".pdf").contains("q7Mu"));

    const QList<QByteArray> muFiles = contents(second);
    Unplug(lcd);
    lcd = Plug(NamedRecording(DeviceTypeQ7Lcd, 14, "QL31121901", QByteArray()));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(Status(), "Files have successfully been saved:" + set(first).join(", "));
    QCOMPARE(Files(m_home, "*").size(), 8);
    QCOMPARE(samples(first + ".txt"), 14);
    QCOMPARE(contents(second), muFiles);
}

void TestExportsApart::loggerAndItsSavedFileInOneBatch_data()
{
    QTest::addColumn<bool>("loggerFirst");
    QTest::addColumn<QString>("homeEnd");
    QTest::newRow("logger first") << true << QString();
    QTest::newRow("file first") << false << QString();
    QTest::newRow("logger first, home path ending in /") << true << QString("/");
    QTest::newRow("file first, home path ending in /") << false << QString("/");
}

// A logger and the file its automatic save wrote, opened from the save folder, in one batch in
// either order: the two write two files, "_2" added to the second, and the status line names
// both; the data file stays as saved.
void TestExportsApart::loggerAndItsSavedFileInOneBatch()
{
    QFETCH(bool, loggerFirst);
    QFETCH(QString, homeEnd);
    m_app->m_settings.HomePath = m_home + homeEnd;
    m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv;
    const LoggerDouble::Recording recording = NamedRecording(DeviceTypeQ7Lcd, 7, QByteArray(), QByteArray());
    const QString saved = m_home + "/LS9A123456_0000";
    auto logger = Plug(recording);
    if (!loggerFirst) {
        Unplug(logger);
        Invoke("on_m_actionCloseAllFiles_triggered");
    }
    m_window->OpenFiles({saved + ".qrv"});
    if (!loggerFirst)
        logger = Plug(recording);
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_loggers[loggerFirst ? 1 : 0].m_dataPath, saved + ".qrv");
    const QByteArray data = QuorvTest::ReadTestFile(saved + ".qrv");
    Select({0, 1});
    ModalAnswerer answers;
    for (const QString extension : {".pdf", ".txt", ".csv"}) {
        Invoke(qPrintable("on_m_actionExportBatch" + QString(extension == ".pdf"   ? "Pdf"
                                                             : extension == ".txt" ? "Text"
                                                                                   : "Excel")
                          + "_triggered"));
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(Files(m_home, "*" + extension),
                 QStringList({"LS9A123456_0000" + extension, "LS9A123456_0000_2" + extension}));
        QVERIFY2(Status() == "Saved:" + saved + extension + ", " + saved + "_2" + extension
                     || Status() == "Saved:" + saved + "_2" + extension + ", " + saved + extension,
                 qPrintable(Status()));
    }
    QCOMPARE(QuorvTest::ReadTestFile(saved + ".qrv"), data);
}

namespace {

constexpr quint16 kPdfOnly = AppSettings::AutoSavePdf;
constexpr quint16 kFourFiles =
    AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv | AppSettings::AutoSavePdf;
constexpr quint8 kNamesAfterBar = SubFolderBit::Description | SubFolderBit::NameAfterBar;
const QByteArray kRestartedSerial = "QL40000004";

// The names of a set's files with these extensions.
QStringList SetNames(const QString& base, const QStringList& extensions)
{
    QStringList names;
    for (const QString& extension : extensions)
        names << base + extension;
    return names;
}

QStringList AutoSaved(quint16 automation)
{
    return automation == kPdfOnly ? QStringList{".pdf"} : QStringList{".qrv", ".txt", ".csv", ".pdf"};
}

} // namespace

void TestExportsApart::restartedLoggersDataFileGoesWhereItsSetIs_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<quint16>("automation");
    QTest::addColumn<QString>("writer"); // of the second recording's data file
    QTest::addColumn<bool>("described"); // files named by the description "Store|Box 4"
    QTest::addColumn<QString>("first");  // base of the first recording's set
    QTest::addColumn<QString>("second"); // and of the second's
    const QString trip = kRestartedSerial + "_0000";
    const auto addRow = [&](const LoggerDouble::Family& family, quint16 automation, const char* writer, bool described) {
        const QString second = (described ? "Box 4" : trip) + "_2";
        QTest::addRow("%s, automatic save of %s, %s%s", family.name, automation == kPdfOnly ? "the PDF" : "four files",
                      writer, described ? ", described" : "")
            << family.type << automation << QString(writer) << described << (described ? "Box 4" : trip) << second;
    };
    for (const quint16 automation : {kPdfOnly, kFourFiles}) {
        for (const LoggerDouble::Family& family : LoggerDouble::Families())
            addRow(family, automation, "File > Save", false);
        const LoggerDouble::Family lcd = LoggerDouble::Families().first();
        addRow(lcd, automation, "Save and Update Data", false);
        addRow(lcd, automation, "saved before configuring", false);
        addRow(lcd, automation, "File > Save", true);
    }
}

// One logger downloaded with the automatic save, then restarted on the same trip number and
// downloaded again: the second recording's set is numbered beside the first's. Its data file,
// saved by hand, goes where its set is, without a question; its next download and every export
// write into that set; the first recording's files stay byte for byte.
void TestExportsApart::restartedLoggersDataFileGoesWhereItsSetIs()
{
    QFETCH(quint16, type);
    QFETCH(quint16, automation);
    QFETCH(QString, writer);
    QFETCH(bool, described);
    QFETCH(QString, first);
    QFETCH(QString, second);
    m_app->m_settings.automtion = kNoReload | automation;
    m_app->m_settings.subFolder = described ? kNamesAfterBar : 0;
    const QByteArray description = described ? "Store|Box 4" : QByteArray();
    const QString folder = m_home + (described ? "/Store" : "");
    const QDateTime restart = kStart.addDays(2);
    const QStringList autoSaved = AutoSaved(automation);
    ModalAnswerer answers(QMessageBox::No);
    auto logger = Plug(NamedRecording(type, 9, kRestartedSerial, description));
    const QMap<QString, QByteArray> firstFiles = FolderFiles(folder);
    QStringList names = SetNames(first, autoSaved);
    names.sort();
    QCOMPARE(firstFiles.keys(), names);
    const auto firstKept = [&] {
        const QMap<QString, QByteArray> now = FolderFiles(folder);
        for (auto file = firstFiles.begin(); file != firstFiles.end(); ++file)
            QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
    };
    Unplug(logger);
    logger = Plug(NamedRecording(type, 5, kRestartedSerial, description, restart));
    QCOMPARE(Status(), "Files have successfully been saved:" + SetNames(folder + "/" + second, autoSaved).join(", "));

    const QString dataFile = folder + "/" + second + ".qrv";
    if (writer == "File > Save") {
        Invoke("on_m_actionSave_triggered");
        QCOMPARE(Status(), "Saved:" + dataFile);
    } else if (writer == "Save and Update Data") {
        Form()->m_actionReassessment->trigger();
        Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
        QCOMPARE(Status(), "Saved:" + dataFile);
    } else {
        logger->StartAnswering();
        Invoke("on_m_pushButtonConfigureLogger_clicked");
        QVERIFY2(answers.m_texts.value(0).contains(" are saved in " + dataFile + "."), qPrintable(answers.m_texts.join('|')));
        answers.m_texts.clear();
    }
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    names += SetNames(second, autoSaved);
    if (!names.contains(second + ".qrv"))
        names << second + ".qrv";
    names.sort();
    QCOMPARE(Files(folder, "*"), names);
    firstKept();

    // Downloaded again, its files are updated in its own set.
    Unplug(logger);
    logger = Plug(NamedRecording(type, 6, kRestartedSerial, description, restart));
    QVERIFY2(Status().endsWith(SetNames(folder + "/" + second, autoSaved).join(", ")), qPrintable(Status()));
    QCOMPARE(Files(folder, "*"), names);
    firstKept();

    SelectLast();
    for (const auto& [slot, extension] : {std::pair{"on_m_actionExportBatchPdf_triggered", ".pdf"},
                                          {"on_m_actionExportBatchText_triggered", ".txt"},
                                          {"on_m_actionExportBatchExcel_triggered", ".csv"}}) {
        Invoke(slot);
        QCOMPARE(Status(), "Saved:" + folder + "/" + second + extension);
    }
    firstKept();
    for (const auto& [slot, extension] : {std::pair{"on_m_actionSaveTextFile_triggered", ".txt"},
                                          {"on_m_actionSaveExcelFile_triggered", ".csv"},
                                          {"on_m_actionSavePdfFile_triggered", ".pdf"}}) {
        Invoke(slot);
        const QString saved = Status().mid(QString("Saved:").size());
        QVERIFY2(Status().startsWith("Saved:" + folder + "/"), qPrintable(Status()));
        if (described)
            QCOMPARE(saved, folder + "/" + second + extension);
    }
    firstKept();
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestExportsApart::dataFileReplacedOnTheUsersWordTakesNoOtherFile_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("restarted"); // the program, before the next download
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::addRow("%s, Save As over its data file", family.name) << family.type << QString("Save As") << false;
    QTest::newRow("q7Lcd, File > Save, its report beside its data file")
        << quint16(DeviceTypeQ7Lcd) << QString("File > Save") << false;
    QTest::newRow("q7Lcd, Save As over its data file, program restarted")
        << quint16(DeviceTypeQ7Lcd) << QString("Save As") << true;
    QTest::newRow("q7LcdMu, Save As over its data file, program restarted")
        << quint16(DeviceTypeQ7LcdMu) << QString("Save As") << true;
}

// The automatic save wrote a recording's data file, texts and report; the logger restarted on the
// same trip number. Its second recording saved by hand over the first one's data file, chosen in
// the Save As dialog, takes over none of the first one's other files: its next download writes
// its own set. File > Save, which asks about a data file alone under its name, does not offer to
// replace one that has files of its set beside it: it goes to the numbered name. The program
// restarted in between knows the first one's files still.
void TestExportsApart::dataFileReplacedOnTheUsersWordTakesNoOtherFile()
{
    QFETCH(quint16, type);
    QFETCH(QString, road);
    QFETCH(bool, restarted);
    const QString first = m_home + "/" + kRestartedSerial + "_0000";
    const QString second = first + "_2";
    const QDateTime restart = kStart.addDays(2);
    m_app->m_settings.automtion = kNoReload | kFourFiles;
    ModalAnswerer answers(QMessageBox::Yes);
    auto logger = Plug(NamedRecording(type, 9, kRestartedSerial, QByteArray()));
    QMap<QString, QByteArray> others = FolderFiles(m_home);
    if (road == "Save As")
        others.remove(QFileInfo(first).fileName() + ".qrv");
    Unplug(logger);
    if (road == "File > Save")
        m_app->m_settings.automtion = kNoReload;
    logger = Plug(NamedRecording(type, 5, kRestartedSerial, QByteArray(), restart));
    if (road == "Save As") {
        // The dialog's own question on replacing the file comes while the first answerer is still
        // accepting the dialog: a second one says Yes to it.
        ModalAnswerer replace(QMessageBox::Yes);
        answers.m_path = replace.m_path = first + ".qrv";
        Invoke("on_m_actionSave_As_triggered");
        QCOMPARE(answers.m_fileDialogs + replace.m_fileDialogs, 1);
        QCOMPARE(Status(), "Saved:" + first + ".qrv");
    } else {
        Invoke("on_m_actionSave_triggered");
        QCOMPARE(Status(), "Saved:" + second + ".qrv");
    }
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));

    m_app->m_settings.automtion = kNoReload | kFourFiles;
    Unplug(logger);
    if (restarted)
        RestartProgram();
    logger = Plug(NamedRecording(type, 6, kRestartedSerial, QByteArray(), restart));
    QCOMPARE(Status(), "Files have successfully been saved:" + SetNames(second, AutoSaved(kFourFiles)).join(", "));
    SelectLast();
    Invoke("on_m_actionExportBatchPdf_triggered");
    QCOMPARE(Status(), "Saved:" + second + ".pdf");
    const QMap<QString, QByteArray> now = FolderFiles(m_home);
    for (auto file = others.begin(); file != others.end(); ++file)
        QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

// A report or text saved with Save As under the name of the recording's set is the recording's:
// its automatic save updates it in place, where another recording's would take "_2".
void TestExportsApart::saveAsExportIsTheRecordingsOwn()
{
    const LoggerDouble::Recording recording = NamedRecording(DeviceTypeQ7Lcd, 9, kRestartedSerial, QByteArray());
    const QString base = m_home + "/" + kRestartedSerial + "_0000";
    ModalAnswerer answers;
    auto logger = Plug(recording);
    SelectLast();
    for (const char* extension : {".pdf", ".txt"}) {
        answers.m_path = base + extension;
        Invoke("on_m_actionSave_As_triggered");
        QCOMPARE(Status(), "Saved:" + base + extension);
    }
    m_app->m_settings.automtion = kNoReload | AppSettings::AutoSavePdf | AppSettings::AutoSaveTxt;
    Unplug(logger);
    logger = Plug(recording);
    QCOMPARE(Status(), "Files have successfully been saved:" + base + ".txt, " + base + ".pdf");
    QCOMPARE(Files(m_home, "*"), QStringList({kRestartedSerial + "_0000.pdf", kRestartedSerial + "_0000.txt"}));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestExportsApart::sameRecordingWrittenAgainInPlace_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("described"); // files named by the description "Store|Box 4"
    for (const char* writer : {"automatic save of the texts and the PDF", "Export Batch PDF", "File > Save"}) {
        QTest::addRow("%s", writer) << QString(writer) << false;
        QTest::addRow("%s, described", writer) << QString(writer) << true;
    }
    // Without a description these name each file by the moment it is written.
    for (const char* writer : {"Save Text", "Save Excel", "Save PDF"})
        QTest::addRow("%s, described", writer) << QString(writer) << true;
}

// A plugged logger's recording written twice by one writer, with no data file beside its files
// but for File > Save's own: the second time updates the files of the first, under the same
// names; no "_2", no serial added.
void TestExportsApart::sameRecordingWrittenAgainInPlace()
{
    QFETCH(QString, writer);
    QFETCH(bool, described);
    const bool automatic = writer.startsWith("automatic");
    m_app->m_settings.automtion =
        kNoReload | (automatic ? AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv | AppSettings::AutoSavePdf : 0);
    m_app->m_settings.subFolder = described ? kNamesAfterBar : 0;
    const QString folder = m_home + (described ? "/Store" : "");
    const LoggerDouble::Recording recording =
        NamedRecording(DeviceTypeQ7Lcd, 9, kRestartedSerial, described ? "Store|Box 4" : QByteArray());
    ModalAnswerer answers;
    auto logger = Plug(recording);
    const auto write = [&] {
        if (automatic) {
            Unplug(logger);
            logger = Plug(recording);
            return;
        }
        SelectLast();
        Invoke(writer == "Export Batch PDF" ? "on_m_actionExportBatchPdf_triggered"
                   : writer == "File > Save"    ? "on_m_actionSave_triggered"
                   : writer == "Save Text"      ? "on_m_actionSaveTextFile_triggered"
                   : writer == "Save Excel"     ? "on_m_actionSaveExcelFile_triggered"
                                                : "on_m_actionSavePdfFile_triggered");
    };
    if (!automatic)
        write();
    const QStringList once = Files(folder, "*");
    const QString status = Status();
    QVERIFY2(!once.isEmpty() && status.contains(folder + "/" + (described ? "Box 4." : kRestartedSerial + "_0000.")),
             qPrintable(status));
    write();
    QCOMPARE(Files(folder, "*"), once);
    QCOMPARE(Status(), status);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

QUORV_TEST_WIDGETS_MAIN(TestExportsApart)
#include "tst_exportsapart.moc"
} // namespace QUORV_TEST_UNIT
