// Whose the files of a recording's set are, whoever reads the logger: a second user on the same
// save folder, or files restored from a backup, leave no one the program does not know as written
// for a recording or that does not show it; and the automatic save of every download, in turn,
// while a message of an earlier one is open.
#include <QApplication>

#include "exportsfixture.h"
#include "modalanswerer.h"

#include "app/language.h"
#include "dataview/configview.h"
#include "export/recordfiles.h"
#include "export/savenames.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QSettings>
#include <QTranslator>

#include <limits>

namespace QUORV_TEST_UNIT {

namespace {

constexpr int kEnglish = 3;
constexpr int kGerman = 2;
constexpr quint16 kPdfOnly = AppSettings::AutoSavePdf;
constexpr quint16 kFourFiles =
    AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv | AppSettings::AutoSavePdf;
constexpr quint16 kTextsAndReport = AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv | AppSettings::AutoSavePdf;
constexpr quint16 kPicture = AppSettings::AutoSaveJpg;

// The files the automatic save writes, in its order.
QStringList Extensions(quint16 automation)
{
    QStringList extensions;
    const std::pair<quint16, const char*> files[] = {{AppSettings::AutoSaveQrv, ".qrv"}, {AppSettings::AutoSaveTxt, ".txt"},
                                                     {AppSettings::AutoSaveCsv, ".csv"}, {AppSettings::AutoSavePdf, ".pdf"},
                                                     {AppSettings::AutoSaveJpg, ".jpg"}};
    for (const auto& [bit, extension] : files) {
        if (automation & bit)
            extensions << extension;
    }
    return extensions;
}

QString AutomationName(quint16 automation) { return Extensions(automation).join(" "); }

QString SerialOf(quint16 type, const LoggerDouble::Recording& recording)
{
    return ConfigView(type, recording.file).Serial();
}

// The name the automatic save gives the recording's set: serial and trip.
QString TripBase(quint16 type, const LoggerDouble::Recording& recording)
{
    const ConfigView sector(type, recording.file);
    return sector.Serial() + QString::asprintf("_%04u", sector.U16(ConfigAt::TripNumber));
}

// A q7Lcd recording of 9 samples (or count) every 300 s (or interval) from kStart (or start) with the
// description and, where given, the serial.
LoggerDouble::Recording Described(const QString& description, const QString& serial = QString(), double step = 0.5,
                                  const QDateTime& start = kStart, int count = 9, quint32 interval = 300)
{
    LoggerDouble::Recording recording = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, start, count, interval, step);
    Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(recording.file);
    sector.description.SetText(description);
    if (!serial.isEmpty())
        sector.serial.SetText(serial);
    recording.file.replace(0, Q7LcdConfig::Size, LayoutBytes(sector));
    return recording;
}

} // namespace

class TestSetOwners : public ExportsFixture
{
    Q_OBJECT

    QString m_otherUser; // the second user's configuration folder
    QTranslator m_translator;

    // The interface in the language: its translation, and the exports' labels in it.
    void UseLanguage(int language)
    {
        QCoreApplication::removeTranslator(&m_translator);
        if (language != kEnglish) {
            QVERIFY(m_translator.load(TranslationFileForLanguage(language)));
            QCoreApplication::installTranslator(&m_translator);
        }
        SetExportLanguage(language);
    }

    QStringList HomeFiles() const { return Files(m_home, "*"); }
    // The program closed and started again with the same settings, by the second user: the same
    // save folder, a configuration folder of its own.
    void StartAsSecondUser()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_otherUser);
        StoreSettings();
        RestartProgram();
    }
    // The files copied back from a backup: the same bytes, written anew, so that the record of
    // writers no longer knows them.
    void Restore(const QMap<QString, QByteArray>& files, const QString& folder)
    {
        for (auto file = files.begin(); file != files.end(); ++file) {
            QVERIFY(QuorvTest::WriteTestFile(folder + "/" + file.key(), file.value()));
            QFile restored(folder + "/" + file.key());
            QVERIFY(restored.open(QIODevice::ReadWrite));
            QVERIFY(restored.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
    }
    // The record of writers knows the files no more, by road: a second user reads on the same save
    // folder, or the files are restored from a backup.
    void ForgetWriters(const QString& road, const QMap<QString, QByteArray>& files)
    {
        if (road == "second user")
            StartAsSecondUser();
        else
            Restore(files, m_home);
    }
    // What the status line says of the automatic save of a set under stem.
    static QString SavedStatus(const QString& stem, quint16 automation)
    {
        QStringList names;
        for (const QString& extension : Extensions(automation))
            names << stem + extension;
        return "Files have successfully been saved:" + names.join(", ");
    }
    // The files of folder are still those, byte for byte.
    void CompareKept(const QMap<QString, QByteArray>& kept, const QString& folder)
    {
        const QMap<QString, QByteArray> now = FolderFiles(folder);
        for (auto file = kept.begin(); file != kept.end(); ++file)
            QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key() + " replaced: " + Status()));
    }
    // The first recording's logger plugged in and taken, every message box then opened answered:
    // whileFirstOpen runs while the first is open. The boxes' texts.
    QStringList PlugAnswering(const LoggerDouble::Recording& first, const std::function<void()>& whileFirstOpen)
    {
        QStringList texts;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            if (texts.size() == 1)
                whileFirstOpen();
            box->accept();
        });
        answer.start(5);
        LoggerDouble logger(first.label);
        logger.WriteDataFile(first.file);
        CoreTick();
        WindowTick();
        return texts;
    }
    // Save As of the current record onto path, saying Yes to every question.
    void SaveAs(ModalAnswerer& answers, const QString& path)
    {
        // The dialog's own question on replacing the file comes while the first answerer is still
        // accepting the dialog: a second one says Yes to it.
        ModalAnswerer replace(QMessageBox::Yes);
        answers.m_path = replace.m_path = path;
        Invoke("on_m_actionSave_As_triggered");
        QCOMPARE(answers.m_fileDialogs + replace.m_fileDialogs, 1);
        QCOMPARE(Status(), "Saved:" + path);
        answers.m_path.clear();
        answers.m_texts.clear();
    }

private slots:
    void init();
    void cleanup();
    void setFilesNotKnownAreTheRecordingsWhereTheyShowIt_data();
    void setFilesNotKnownAreTheRecordingsWhereTheyShowIt();
    void sameRecordingOfASecondUserUpdatedInPlace_data();
    void sameRecordingOfASecondUserUpdatedInPlace();
    void saveAsProposesTheNameOfTheSetRule();
    void textsAndReportsShowTheirRecording_data();
    void textsAndReportsShowTheirRecording();
    void everyDownloadIsSavedInTurn_data();
    void everyDownloadIsSavedInTurn();
    void unreadableRecordOfWritersIsToldOnce();
    void anotherLoggersTextOfTheSameStartStays_data();
    void anotherLoggersTextOfTheSameStartStays();
    void sameRecordingUpdatedInPlaceWhateverTheDataTabShows_data();
    void sameRecordingUpdatedInPlaceWhateverTheDataTabShows();
    void eachDownloadNotSavedForAMissingHomePathIsNamed();
    void sameRecordingNamedByDescriptionKeepsItsFiles_data();
    void sameRecordingNamedByDescriptionKeepsItsFiles();
    void twinsOfOneSerialAndTripKeepTheirSets_data();
    void twinsOfOneSerialAndTripKeepTheirSets();
    void startsTheComputerReadsAlikeKeepTheirSets_data();
    void startsTheComputerReadsAlikeKeepTheirSets();
    void sameLoggerRestartedKeepsTheDescriptionsNameForASecondUser_data();
    void sameLoggerRestartedKeepsTheDescriptionsNameForASecondUser();
};

void TestSetOwners::init()
{
    m_otherUser = QDir::homePath() + "/otheruser";
    QDir(m_otherUser).removeRecursively();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    QFile::remove(QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorv", "QuorvManagerFiles").fileName());
    OpenWindow();
}

void TestSetOwners::cleanup()
{
    TearDownWindow();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
}

void TestSetOwners::setFilesNotKnownAreTheRecordingsWhereTheyShowIt_data()
{
    QTest::addColumn<quint16>("automation");
    QTest::addColumn<QString>("road"); // by which the first recording's files are no longer known
    for (const quint16 automation : {kPdfOnly, kFourFiles}) {
        for (const char* road : {"second user", "files restored"})
            QTest::addRow("automatic save of %s, %s", automation == kPdfOnly ? "the PDF" : "four files", road)
                << automation << QString(road);
    }
}

// One logger's recording of 90 samples saved by the automatic save, the logger restarted on the
// same trip number, its 50 samples saved beside under "_2", then saved by hand in the Save As
// dialog over the first one's data file name (replacing that file on the user's Yes). Read again
// by a second user, or by the same one once the first recording's files were restored from a
// backup (same bytes, new times), the second recording's files go to its own numbered set, which
// shows it; the first recording's files stay byte for byte, and nobody is asked anything.
void TestSetOwners::setFilesNotKnownAreTheRecordingsWhereTheyShowIt()
{
    QFETCH(quint16, automation);
    QFETCH(QString, road);
    m_app->m_settings.automtion = kNoReload | automation;
    ModalAnswerer answers(QMessageBox::Yes);
    const LoggerDouble::Recording second = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart.addDays(2), 50);
    const QString base = TripBase(DeviceTypeQ7Lcd, second);
    auto logger = Plug(LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 90));
    Unplug(logger);
    logger = Plug(second);
    QMap<QString, QByteArray> firsts = FolderFiles(m_home);
    for (const QString& extension : Extensions(automation))
        QVERIFY(firsts.remove(base + "_2" + extension));
    firsts.remove(base + ".qrv");
    SaveAs(answers, m_home + "/" + base + ".qrv");
    Unplug(logger);

    ForgetWriters(road, firsts);
    logger = Plug(second);
    QCOMPARE(Status(), SavedStatus(m_home + "/" + base + "_2", automation));
    CompareKept(firsts, m_home);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestSetOwners::sameRecordingOfASecondUserUpdatedInPlace_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<quint16>("automation");
    for (const quint16 automation : {kPdfOnly, kFourFiles, kPicture}) {
        for (const LoggerDouble::Family& family : LoggerDouble::Families())
            QTest::addRow("%s, automatic save of %s", family.name, qPrintable(AutomationName(automation)))
                << family.type << automation;
    }
}

// A recording saved by one user and read again by a second one, whose record of writers knows
// none of its files: they show its recording, and are updated in place. Grown meanwhile, so that
// the files are an earlier part of it, they are too.
void TestSetOwners::sameRecordingOfASecondUserUpdatedInPlace()
{
    QFETCH(quint16, type);
    QFETCH(quint16, automation);
    m_app->m_settings.automtion = kNoReload | automation;
    ModalAnswerer answers;
    auto logger = Plug(LoggerDouble::RecordingOf(type, kStart, 9));
    const QStringList once = HomeFiles();
    const QString status = Status();
    QCOMPARE(once.size(), Extensions(automation).size());
    Unplug(logger);
    StartAsSecondUser();
    logger = Plug(LoggerDouble::RecordingOf(type, kStart, 9));
    QCOMPARE(HomeFiles(), once);
    QCOMPARE(Status(), status);
    Unplug(logger);
    StartAsSecondUser();
    logger = Plug(LoggerDouble::RecordingOf(type, kStart, 12));
    QCOMPARE(HomeFiles(), once);
    QCOMPARE(Status(), status);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

// Save As proposes the data file's name that File > Save would take: numbered where the name of a
// description holds another recording's files.
void TestSetOwners::saveAsProposesTheNameOfTheSetRule()
{
    m_app->m_settings.automtion = kNoReload | kFourFiles;
    m_app->m_settings.subFolder = SubFolderBit::Description | SubFolderBit::NameAfterBar;
    LoggerDouble::Recording first = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 9);
    LoggerDouble::Recording second = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart.addDays(2), 5);
    for (LoggerDouble::Recording* recording : {&first, &second}) {
        Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(recording->file);
        sector.description.SetText("Store|Box 4");
        recording->file.replace(0, Q7LcdConfig::Size, LayoutBytes(sector));
    }
    auto logger = Plug(first);
    QVERIFY2(Status().endsWith(m_home + "/Store/Box 4.pdf"), qPrintable(Status()));
    Unplug(logger);
    logger = Plug(second);
    QVERIFY2(Status().endsWith(m_home + "/Store/Box 4_2.pdf"), qPrintable(Status()));
    QString proposed;
    ModalAnswerer answers;
    answers.m_other = [&](QWidget*) {};
    QTimer peek;
    connect(&peek, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        }
    });
    peek.start(1);
    Invoke("on_m_actionSave_As_triggered");
    QCOMPARE(proposed, m_home + "/Store/Box 4_2.qrv");
}

void TestSetOwners::textsAndReportsShowTheirRecording_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("separator"); // the CSV's, by the preferences' index
    QTest::addColumn<int>("decimalMark");
    QTest::addColumn<int>("language"); // of the interface that writes the file
    QTest::addColumn<bool>("firstReading"); // the first line has one
    QTest::newRow("automatic save's text") << "auto .txt" << 0 << 0 << kEnglish << true;
    QTest::newRow("automatic save's CSV, semicolons") << "auto .csv" << 1 << 1 << kEnglish << true;
    QTest::newRow("automatic save's CSV, spaces") << "auto .csv" << 3 << 0 << kEnglish << true;
    QTest::newRow("automatic save's CSV, commas") << "auto .csv" << 2 << 1 << kEnglish << true;
    QTest::newRow("automatic save's report") << "auto .pdf" << 0 << 0 << kEnglish << true;
    QTest::newRow("automatic save's picture") << "auto .jpg" << 0 << 0 << kEnglish << true;
    QTest::newRow("Save Text") << "on_m_actionSaveTextFile_triggered" << 0 << 0 << kEnglish << true;
    QTest::newRow("Save Excel") << "on_m_actionSaveExcelFile_triggered" << 1 << 0 << kEnglish << true;
    QTest::newRow("Save PDF") << "on_m_actionSavePdfFile_triggered" << 0 << 0 << kEnglish << true;
    // Whatever language wrote the label rows.
    QTest::newRow("Save Text, in German") << "on_m_actionSaveTextFile_triggered" << 0 << 0 << kGerman << true;
    QTest::newRow("Save Excel, in German") << "on_m_actionSaveExcelFile_triggered" << 1 << 1 << kGerman << true;
    QTest::newRow("automatic save's CSV, in German") << "auto .csv" << 1 << 1 << kGerman << true;
    // A first line without a reading ends in separators.
    QTest::newRow("automatic save's text, no first reading") << "auto .txt" << 0 << 0 << kEnglish << false;
    QTest::newRow("Save Text, no first reading") << "on_m_actionSaveTextFile_triggered" << 0 << 0 << kEnglish << false;
    QTest::newRow("Save Excel, tabs, no first reading") << "on_m_actionSaveExcelFile_triggered" << 0 << 0 << kEnglish << false;
    QTest::newRow("Save Excel, spaces, no first reading")
        << "on_m_actionSaveExcelFile_triggered" << 3 << 0 << kEnglish << false;
}

// Each text, CSV, report and picture the program writes for a recording shows it, whatever its
// separator, decimal mark and language, and shows no other: not another logger's of the same
// first sample, another model's of the same serial, a recording of another interval, a later
// start of the same logger, nor a part of it that goes on longer than the recording.
void TestSetOwners::textsAndReportsShowTheirRecording()
{
    QFETCH(QString, writer);
    QFETCH(int, separator);
    QFETCH(int, decimalMark);
    QFETCH(int, language);
    QFETCH(bool, firstReading);
    m_app->m_settings.csvSepIndex = separator;
    m_app->m_settings.csvDecIndex = decimalMark;
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The q7LcdMuH's first record: no temperature written, a humidity above 100 %.
    const LoggerDouble::Recording recording = firstReading
        ? LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 9)
        : LoggerDouble::TwoChannelRecordingOf(DeviceTypeQ7LcdMu, kStart, {none, 5, 6, 7, 8, 9, 10, 11, 12},
                                              {101, 50, 50, 50, 50, 50, 50, 50, 50});
    const auto shownInEnglish = qScopeGuard([this] { UseLanguage(kEnglish); });
    UseLanguage(language);
    if (writer.startsWith("auto")) {
        const QString extension = writer.mid(5);
        m_app->m_settings.automtion = kNoReload
            | (extension == ".txt"       ? AppSettings::AutoSaveTxt
                   : extension == ".csv" ? AppSettings::AutoSaveCsv
                   : extension == ".pdf" ? AppSettings::AutoSavePdf
                                         : AppSettings::AutoSaveJpg);
    }
    auto logger = Plug(recording);
    if (!writer.startsWith("auto"))
        Invoke(writer.toLatin1().constData());
    // The status line's words, then the file.
    const QString path = Status().section(':', 1);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    UseLanguage(kEnglish);
    const RecordingMark mark = m_window->RecordingMarkOf(0);
    const QString first = kStart.toString("dd/MM/yyyy hh:mm:ss");
    QCOMPARE(mark.serial, SerialOf(firstReading ? DeviceTypeQ7Lcd : DeviceTypeQ7LcdMu, recording));
    QCOMPARE(mark.firstLine, first);
    QVERIFY2(mark.loggerClock.startsWith(first + " GMT"), qPrintable(mark.loggerClock));
    QCOMPARE(mark.lines, 9);
    QCOMPARE(mark.interval, 300u);
    QVERIFY(ShowsRecording(path, mark));
    const auto with = [&](const std::function<void(RecordingMark&)>& change) {
        RecordingMark other = mark;
        change(other);
        return other;
    };
    QVERIFY(ShowsRecording(path, with([](RecordingMark& m) { m.lines = 12; })));
    QVERIFY(!ShowsRecording(path, with([](RecordingMark& m) { m.lines = 8; })));
    QVERIFY(!ShowsRecording(path, with([](RecordingMark& m) { m.interval = 600; })));
    QVERIFY(!ShowsRecording(path, with([](RecordingMark& m) {
        m.firstLine = kStart.addSecs(1).toString("dd/MM/yyyy hh:mm:ss");
        m.loggerClock.replace(":00 GMT", ":01 GMT");
    })));
    // The automatic save's texts carry summary rows, which name neither serial nor model.
    if (writer.startsWith("auto .txt") || writer.startsWith("auto .csv"))
        return;
    QVERIFY(!ShowsRecording(path, with([](RecordingMark& m) { m.serial = "OTHER0001"; })));
    QVERIFY(!ShowsRecording(path, with([](RecordingMark& m) { m.model = "q7Mu"; })));
}

void TestSetOwners::everyDownloadIsSavedInTurn_data()
{
    QTest::addColumn<QList<quint16>>("types"); // of the loggers read in turn
    QTest::newRow("three families") << QList<quint16>{DeviceTypeQ7Lcd, DeviceTypeQ7Mu, DeviceTypeQ7LcdMu};
    QTest::newRow("two of one family, then another")
        << QList<quint16>{DeviceTypeQ7Lcd, DeviceTypeQ7Mu, DeviceTypeQ7Mu, DeviceTypeORik};
}

// The first logger's automatic save cannot write its report (a folder of that name) and says so;
// while that message is open, the other loggers are read in turn, each unplugged before the next.
// Once it is closed, each of them is saved in the order read, as it was read; the last, closed by
// the user meanwhile, is told by its serial.
void TestSetOwners::everyDownloadIsSavedInTurn()
{
    QFETCH(QList<quint16>, types);
    m_app->m_settings.automtion = kNoReload | kFourFiles;
    QList<LoggerDouble::Recording> recordings;
    for (int i = 0; i < types.size(); ++i)
        recordings << LoggerDouble::RecordingOf(types[i], kStart.addDays(i), 6 + i);
    const auto baseOf = [&](qsizetype i) { return TripBase(types[i], recordings[i]); };
    QVERIFY(QDir().mkpath(m_home + "/" + baseOf(0) + ".pdf"));
    // Read while the first message is open, each ticked through the window: the later ones,
    // unplugged in turn but for the last, which the user closes before its turn.
    const QStringList texts = PlugAnswering(recordings[0], [&] {
        for (qsizetype i = 1; i < recordings.size(); ++i) {
            auto logger = std::make_unique<LoggerDouble>(recordings[i].label);
            logger->WriteDataFile(recordings[i].file);
            CoreTick();
            WindowTick();
            QCOMPARE(m_app->m_loggers.size(), 2);
            if (i + 1 < recordings.size()) {
                logger.reset();
                CoreTick();
                WindowTick();
            } else {
                Invoke("on_m_actionCloseCurrentFile_triggered");
            }
        }
    });
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].contains(m_home + "/" + baseOf(0) + ".pdf"), qPrintable(texts[0]));
    QCOMPARE(texts[1], QString("The logger %1 was closed before its automatic save: nothing of its recording was "
                               "saved.")
                           .arg(SerialOf(types.last(), recordings.last())));
    // The first one's set but its report, then the set of each saved, the second of a serial
    // and trip numbered.
    QStringList names = {baseOf(0) + ".csv", baseOf(0) + ".qrv", baseOf(0) + ".txt"};
    for (qsizetype i = 1; i + 1 < recordings.size(); ++i) {
        const QString base = names.contains(baseOf(i) + ".qrv") ? baseOf(i) + "_2" : baseOf(i);
        for (const QString& extension : Extensions(kFourFiles))
            names << base + extension;
    }
    names.sort();
    QCOMPARE(HomeFiles(), names);
}

// A record of writers that cannot be read or written is told once in the window, and the files
// are still named by what they show.
void TestSetOwners::unreadableRecordOfWritersIsToldOnce()
{
    const QString store = QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorv", "QuorvManagerFiles").fileName();
    QVERIFY(QDir().mkpath(store));
    m_app->m_settings.automtion = kNoReload | kFourFiles;
    ModalAnswerer answers;
    auto logger = Plug(LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 9));
    const QStringList once = HomeFiles();
    QTRY_COMPARE(answers.m_texts.size(), 1);
    QVERIFY2(answers.m_texts[0].contains(QDir::toNativeSeparators(store)), qPrintable(answers.m_texts[0]));
    Unplug(logger);
    logger = Plug(LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 9));
    QCOMPARE(HomeFiles(), once);
    QTest::qWait(20);
    QCOMPARE(answers.m_texts.size(), 1);
    QDir(store).removeRecursively();
}

void TestSetOwners::anotherLoggersTextOfTheSameStartStays_data()
{
    QTest::addColumn<quint16>("automation");
    QTest::addColumn<QString>("description");
    QTest::newRow("text") << quint16(AppSettings::AutoSaveTxt) << "Store|Box 4";
    QTest::newRow("CSV") << quint16(AppSettings::AutoSaveCsv) << "Store|Box 4";
    QTest::newRow("text and CSV") << quint16(AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv) << "Store|Box 4";
    // The description names the second logger's serial as the set rule would add it.
    QTest::newRow("text, a description ending in the other's serial")
        << quint16(AppSettings::AutoSaveTxt) << "Store|Box_LS9A654321";
    QTest::newRow("CSV, a description ending in the other's serial")
        << quint16(AppSettings::AutoSaveCsv) << "Store|Box_LS9A654321";
}

// Two loggers of one description started at the same moment (a programmed start), named by
// their description: the first one's text, saved by one user, names no serial. Read by a second
// user, whose record of writers does not know it, the other logger's set does not take its name.
void TestSetOwners::anotherLoggersTextOfTheSameStartStays()
{
    QFETCH(quint16, automation);
    QFETCH(QString, description);
    m_app->m_settings.automtion = kNoReload | automation;
    m_app->m_settings.subFolder = SubFolderBit::Description | SubFolderBit::NameAfterBar;
    const LoggerDouble::Recording first = Described(description);
    const LoggerDouble::Recording second = Described(description, "LS9A654321", 0.7);
    ModalAnswerer answers;
    auto logger = Plug(first);
    const QMap<QString, QByteArray> firsts = FolderFiles(m_home + "/Store");
    QVERIFY(!firsts.isEmpty());
    Unplug(logger);
    StartAsSecondUser();
    logger = Plug(second);
    const QMap<QString, QByteArray> now = FolderFiles(m_home + "/Store");
    for (auto file = firsts.begin(); file != firsts.end(); ++file)
        QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key() + " replaced: " + Status()));
    QCOMPARE(now.size(), 2 * firsts.size());
}

void TestSetOwners::sameRecordingUpdatedInPlaceWhateverTheDataTabShows_data()
{
    QTest::addColumn<quint16>("automation");
    QTest::addColumn<quint16>("sections"); // of the Data tab
    QTest::newRow("automatic save of the PDF, specification, alarms and statistics") << kPdfOnly << quint16(0x07);
    QTest::newRow("automatic save of the PDF, no section") << kPdfOnly << quint16(0);
    QTest::newRow("automatic save of four files, no section") << kFourFiles << quint16(0);
    QTest::newRow("automatic save of the texts, specification only") << kTextsAndReport << quint16(0x01);
    // The texts' label rows are then the alarms', whose values ("not set") are no readings.
    QTest::newRow("automatic save of four files, alarms without statistics") << kFourFiles << quint16(0x0B);
}

// The Data tab's sections are the user's view, and the trip report and the texts hold the
// recording's lines whichever show: the same recording read again by a second user, whose record
// of writers knows none of its files, finds them its own.
void TestSetOwners::sameRecordingUpdatedInPlaceWhateverTheDataTabShows()
{
    QFETCH(quint16, automation);
    QFETCH(quint16, sections);
    m_app->m_settings.automtion = kNoReload | automation;
    m_app->m_settings.dataStatus = sections;
    ModalAnswerer answers;
    auto logger = Plug(LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 9));
    const QStringList once = HomeFiles();
    QCOMPARE(once.size(), Extensions(automation).size());
    Unplug(logger);
    StartAsSecondUser();
    logger = Plug(LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 9));
    QCOMPARE(HomeFiles(), once);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

// The home path is gone: the first logger's automatic save says so; two more loggers read while
// that message is open are told too, each by its serial, once it is closed.
void TestSetOwners::eachDownloadNotSavedForAMissingHomePathIsNamed()
{
    m_app->m_settings.automtion = kNoReload | kFourFiles;
    m_app->m_settings.HomePath = m_home + "/gone/too";
    const QList<quint16> types{DeviceTypeQ7Lcd, DeviceTypeQ7Mu, DeviceTypeQ7LcdMu};
    QList<LoggerDouble::Recording> recordings;
    for (int i = 0; i < types.size(); ++i)
        recordings << LoggerDouble::RecordingOf(types[i], kStart.addDays(i), 6 + i);
    const QStringList texts = PlugAnswering(recordings[0], [&] {
        for (qsizetype i = 1; i < recordings.size(); ++i) {
            LoggerDouble logger(recordings[i].label);
            logger.WriteDataFile(recordings[i].file);
            CoreTick();
            WindowTick();
        }
        CoreTick();
    });
    QCOMPARE(texts.size(), recordings.size());
    for (int i = 0; i < types.size(); ++i) {
        const QString serial = SerialOf(types[i], recordings[i]);
        QVERIFY2(texts[i].contains(serial), qPrintable(serial + " not named: " + texts[i]));
    }
}

void TestSetOwners::sameRecordingNamedByDescriptionKeepsItsFiles_data()
{
    QTest::addColumn<quint16>("automation");
    QTest::newRow("text") << quint16(AppSettings::AutoSaveTxt);
    QTest::newRow("CSV") << quint16(AppSettings::AutoSaveCsv);
    QTest::newRow("four files") << kFourFiles;
}

// A text or CSV of the automatic save names no serial in its rows, nor, named by a description,
// in its name: read again by a second user, whose record of writers knows none of them, the same
// recording cannot be told from another logger's of the same start. Nothing is replaced; its set
// is saved again beside, under another name.
void TestSetOwners::sameRecordingNamedByDescriptionKeepsItsFiles()
{
    QFETCH(quint16, automation);
    m_app->m_settings.automtion = kNoReload | automation;
    m_app->m_settings.subFolder = SubFolderBit::Description | SubFolderBit::NameAfterBar;
    const LoggerDouble::Recording recording = Described("Store|Box 4");
    ModalAnswerer answers;
    auto logger = Plug(recording);
    const QMap<QString, QByteArray> once = FolderFiles(m_home + "/Store");
    QVERIFY(!once.isEmpty());
    Unplug(logger);
    StartAsSecondUser();
    logger = Plug(recording);
    const QMap<QString, QByteArray> now = FolderFiles(m_home + "/Store");
    for (auto file = once.begin(); file != once.end(); ++file)
        QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
    QCOMPARE(now.size(), 2 * once.size());
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestSetOwners::twinsOfOneSerialAndTripKeepTheirSets_data()
{
    QTest::addColumn<quint16>("automation");
    QTest::addColumn<QString>("road"); // by which the first logger's files are no longer known
    for (const quint16 automation : {kPdfOnly, kTextsAndReport}) {
        for (const char* road : {"second user", "files restored"})
            QTest::addRow("automatic save of %s, %s", qPrintable(AutomationName(automation)), road)
                << automation << QString(road);
    }
}

// A q7Mu and a q7Lcd of one serial and trip, started at the same configured moment: the q7Mu's
// 45 samples saved by one user, then, read by a second user or once restored from a backup, the
// q7Lcd's 70 samples of the same interval. Its report names its model, which the q7Mu's does not
// share: the q7Lcd's set goes beside under "_2", the q7Mu's stays byte for byte.
void TestSetOwners::twinsOfOneSerialAndTripKeepTheirSets()
{
    QFETCH(quint16, automation);
    QFETCH(QString, road);
    m_app->m_settings.automtion = kNoReload | automation;
    const QDateTime start(QDate(2026, 11, 25), QTime(10, 30));
    const auto twin = [&](quint16 type, int count) {
        LoggerDouble::Recording recording = NamedRecording(type, count, "TW44140801", QByteArray(), start);
        recording.file[ConfigAt::TripNumber] = 1;
        recording.file[ConfigAt::TripNumber + 1] = 0;
        return recording;
    };
    const LoggerDouble::Recording mu = twin(DeviceTypeQ7Mu, 45);
    const LoggerDouble::Recording lcd = twin(DeviceTypeQ7Lcd, 70);
    ModalAnswerer answers;
    auto logger = Plug(mu);
    const QMap<QString, QByteArray> mus = FolderFiles(m_home);
    QVERIFY2(mus.contains("TW44140801_0001.pdf"), qPrintable(mus.keys().join(", ")));
    Unplug(logger);
    ForgetWriters(road, mus);
    logger = Plug(lcd);
    QCOMPARE(Status(), SavedStatus(m_home + "/TW44140801_0001_2", automation));
    CompareKept(mus, m_home);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestSetOwners::startsTheComputerReadsAlikeKeepTheirSets_data()
{
    QTest::addColumn<quint16>("automation");
    QTest::addColumn<QString>("zone");       // of the computer, where it matters
    QTest::addColumn<QTime>("firstStart");   // on the logger's clock, 29/03/2026
    QTest::addColumn<quint8>("firstZone");   // the logger's, as its sector keeps it
    QTest::addColumn<QTime>("secondStart");
    QTest::addColumn<quint8>("secondZone");
    constexpr quint8 kCentral = 0x10;        // GMT+1
    constexpr quint8 kCentralSummer = 0x18;  // GMT+1, daylight saving
    for (const quint16 automation : {kPdfOnly, kPicture}) {
        const QByteArray files = AutomationName(automation).toLatin1();
        QTest::addRow("%s, the logger's clock turned back an hour", files.constData())
            << automation << QString() << QTime(10, 30) << kCentralSummer << QTime(10, 30) << kCentral;
        QTest::addRow("%s, the users' zones differ", files.constData())
            << automation << QString() << QTime(10, 30) << kCentral << QTime(10, 30) << quint8(0);
    }
    // The computer's zone skips 02:00 to 03:00 that night.
    QTest::newRow(".pdf, starts in the gap of daylight saving")
        << kPdfOnly << "Europe/Paris" << QTime(2, 0) << kCentral << QTime(2, 30) << kCentral;
}

// The same logger restarted on its trip number, its second start one the computer reads as the
// first one's: on the same clock time after its clock was turned back, or by a logger configured
// in another zone, or two times of a gap of the computer's daylight saving. Read by a second user,
// the report and the picture of the first start still show their own, by the logger's clock.
void TestSetOwners::startsTheComputerReadsAlikeKeepTheirSets()
{
    QFETCH(quint16, automation);
    QFETCH(QString, zone);
    QFETCH(QTime, firstStart);
    QFETCH(quint8, firstZone);
    QFETCH(QTime, secondStart);
    QFETCH(quint8, secondZone);
    const QByteArray computerZone = qgetenv("TZ");
    const auto zoneBack = qScopeGuard([&] {
        computerZone.isNull() ? qunsetenv("TZ") : qputenv("TZ", computerZone);
        tzset();
    });
    if (!zone.isEmpty()) {
        qputenv("TZ", zone.toLatin1());
        tzset();
    }
    m_app->m_settings.automtion = kNoReload | automation;
    const auto recording = [](const QTime& start, quint8 loggerZone, int count) {
        LoggerDouble::Recording made =
            LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, QDateTime(QDate(2026, 3, 29), start), count);
        made.file[offsetof(Q7LcdConfig, gmtCode)] = char(loggerZone);
        return made;
    };
    const LoggerDouble::Recording first = recording(firstStart, firstZone, 45);
    const LoggerDouble::Recording second = recording(secondStart, secondZone, 70);
    ModalAnswerer answers;
    auto logger = Plug(first);
    const QMap<QString, QByteArray> firsts = FolderFiles(m_home);
    QCOMPARE(firsts.size(), 1);
    Unplug(logger);
    StartAsSecondUser();
    logger = Plug(second);
    const QString base = TripBase(DeviceTypeQ7Lcd, second);
    QCOMPARE(Status(), SavedStatus(m_home + "/" + base + "_2", automation));
    CompareKept(firsts, m_home);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestSetOwners::sameLoggerRestartedKeepsTheDescriptionsNameForASecondUser_data()
{
    QTest::addColumn<quint16>("automation");
    QTest::addColumn<quint32>("interval"); // of the second recording; the first's is 300 s
    for (const quint16 automation : {kPdfOnly, kPicture}) {
        for (const quint32 interval : {300u, 600u})
            QTest::addRow("automatic save of %s, every %u s", qPrintable(AutomationName(automation)), interval)
                << automation << interval;
    }
}

// One logger named by its description "Store|Box 9", restarted on its trip number (or configured
// anew at another interval), its first recording's report or picture saved by one user: read by a
// second user, the second recording's is numbered beside it, as the same logger's, not renamed as
// another logger's.
void TestSetOwners::sameLoggerRestartedKeepsTheDescriptionsNameForASecondUser()
{
    QFETCH(quint16, automation);
    QFETCH(quint32, interval);
    m_app->m_settings.automtion = kNoReload | automation;
    m_app->m_settings.subFolder = SubFolderBit::Description | SubFolderBit::NameAfterBar;
    ModalAnswerer answers;
    auto logger = Plug(Described("Store|Box 9"));
    const QString folder = m_home + "/Store";
    const QMap<QString, QByteArray> firsts = FolderFiles(folder);
    Unplug(logger);
    StartAsSecondUser();
    logger = Plug(Described("Store|Box 9", QString(), 0.5, kStart.addDays(2), 12, interval));
    QCOMPARE(Status(), SavedStatus(folder + "/Box 9_2", automation));
    Invoke("on_m_actionSave_triggered");
    QCOMPARE(Status(), "Saved:" + folder + "/Box 9_2.qrv");
    CompareKept(firsts, folder);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

QUORV_TEST_WIDGETS_MAIN(TestSetOwners)
#include "tst_setowners.moc"
} // namespace QUORV_TEST_UNIT
