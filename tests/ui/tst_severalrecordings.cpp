// A text or CSV of several selected recordings is no one recording's: named by the current
// logger's model and the moment as the several-logger report is, beside no file of that name,
// written for none of them; the automatic save of each logger afterwards leaves it in place.
#include <QApplication>

#include "exportsfixture.h"

#include "export/exportnames.h"

#include <QRegularExpression>

#include <numeric>
#include <vector>

namespace QUORV_TEST_UNIT {

namespace {

constexpr quint16 kDataAndTexts = AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv;
constexpr quint8 kByDescription = SubFolderBit::Description | SubFolderBit::NameAfterBar;

// The loggers read, the q7Lcd last: it is the current one.
QList<quint16> Families(int count)
{
    return count == 2 ? QList<quint16>{DeviceTypeQ7Mu, DeviceTypeQ7Lcd}
                      : QList<quint16>{DeviceTypeORik, DeviceTypeQ7LcdMu, DeviceTypeQ7Lcd};
}

QByteArray SerialOf(int logger) { return "SEVERAL0" + QByteArray::number(logger); }

// The recording of the logger-th of loggers, count samples: its own serial, the last one's
// description "Cold|Box 9", the others' of the same folder.
LoggerDouble::Recording RecordingOf(const QList<quint16>& loggers, int logger, int count)
{
    const QByteArray box = logger + 1 == loggers.size() ? "9" : QByteArray::number(logger + 1);
    return NamedRecording(loggers[logger], count, SerialOf(logger), "Cold|Box " + box);
}

QString ExtensionOf(const QString& writer)
{
    return writer.contains("Pdf") ? ".pdf" : writer.contains("Text") ? ".txt" : ".csv";
}

} // namespace

class TestSeveralRecordings : public ExportsFixture
{
    Q_OBJECT

    // Every file below the home path, by its path there, with its bytes.
    QMap<QString, QByteArray> HomeTree() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& path : FilesBelow(m_home, QString()))
            files[path] = QuorvTest::ReadTestFile(m_home + "/" + path);
        return files;
    }
    // The loggers plugged in turn and saved, then all selected, the last current.
    std::vector<std::unique_ptr<LoggerDouble>> PlugAndSelect(const QList<quint16>& types)
    {
        std::vector<std::unique_ptr<LoggerDouble>> loggers;
        for (int i = 0; i < types.size(); ++i)
            loggers.push_back(Plug(RecordingOf(types, i, Count(size_t(i)))));
        SelectLast();
        QList<int> all(types.size());
        std::iota(all.begin(), all.end(), 0);
        Select(all);
        return loggers;
    }
    // The tool bar's or menu's action of that name, triggered; the path the status line names.
    QString Trigger(const QString& action)
    {
        m_window->findChild<QAction*>(action)->trigger();
        return Status().mid(QString("Saved:").size()).section(", ", 0, 0);
    }

private slots:
    void init();
    void cleanup();
    void textOfSeveralRecordingsIsNoRecordings_data();
    void textOfSeveralRecordingsIsNoRecordings();
    void textOfSeveralRecordingsSavedAsOverASetsText_data();
    void textOfSeveralRecordingsSavedAsOverASetsText();
    void severalRecordingsTakeNoNameOfAFileThere_data();
    void severalRecordingsTakeNoNameOfAFileThere();
};

void TestSeveralRecordings::init()
{
    QFile::remove(QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorv", "QuorvManagerFiles").fileName());
    OpenWindow();
}

void TestSeveralRecordings::cleanup() { TearDownWindow(); }

void TestSeveralRecordings::textOfSeveralRecordingsIsNoRecordings_data()
{
    QTest::addColumn<QString>("writer"); // the action
    QTest::addColumn<int>("count");      // of the loggers read and selected
    QTest::addColumn<quint8>("subFolder");
    for (const char* writer : {"m_actionSaveTextFile", "m_actionSaveExcelFile"}) {
        for (const int count : {2, 3}) {
            for (const quint8 subFolder : {kByDescription, SubFolderBit::Serial})
                QTest::addRow("%s, %d recordings, named by %s", ExtensionOf(writer) == ".txt" ? "Save Text" : "Save Excel",
                              count, subFolder == kByDescription ? "description" : "serial")
                    << QString(writer) << count << subFolder;
        }
    }
}

// Loggers read and saved (the current one's set "Cold/Box 9" or "<serial>_<trip>" in its serial's
// folder, with its text and CSV), all selected: Save Text and Save Excel write the text of every
// recording into the current one's save folder under the model and the moment, replace nothing
// and record it for none. The next download of each logger updates its own set in place, and
// the export stays as written.
void TestSeveralRecordings::textOfSeveralRecordingsIsNoRecordings()
{
    QFETCH(QString, writer);
    QFETCH(int, count);
    QFETCH(quint8, subFolder);
    m_app->m_settings.automtion = kNoReload | kDataAndTexts;
    m_app->m_settings.subFolder = subFolder;
    const QList<quint16> types = Families(count);
    ModalAnswerer answers;
    std::vector<std::unique_ptr<LoggerDouble>> loggers = PlugAndSelect(types);
    const QMap<QString, QByteArray> sets = HomeTree();
    QCOMPARE(sets.size(), 3 * count);

    const QString path = Trigger(writer);
    const QString model = QString(m_app->m_loggers[m_app->m_current].m_deviceName).remove(' ');
    const QRegularExpression named(QRegularExpression::escape(m_app->GetSaveFolder() + "/" + model)
                                   + "_[0-9]{8}_[0-9]{6}" + QRegularExpression::escape(ExtensionOf(writer)));
    QVERIFY2(named.match(path).hasMatch(), qPrintable(path));
    QVERIFY(!m_app->m_writtenFiles.In(QFileInfo(path).path()).contains(PathKey(path)));
    const QString exported = QDir(m_home).relativeFilePath(path);
    QMap<QString, QByteArray> now = HomeTree();
    const QByteArray text = now.take(exported);
    QVERIFY(now == sets);
    for (int i = 0; i < count; ++i)
        QVERIFY2(text.contains(SerialOf(i)), SerialOf(i).constData());

    for (int i = 0; i < count; ++i) {
        Unplug(loggers[size_t(i)]);
        loggers[size_t(i)] = Plug(RecordingOf(types, i, Count(size_t(i)) + 3));
    }
    now = HomeTree();
    QCOMPARE(now.take(exported), text);
    QCOMPARE(now.keys(), sets.keys());
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestSeveralRecordings::textOfSeveralRecordingsSavedAsOverASetsText_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("text") << ".txt";
    QTest::newRow("CSV") << ".csv";
}

// Save As of the text of both recordings over the current one's own text of its set, on the
// user's Yes: the file is written for neither recording, so the next download of the logger
// leaves it in place, its set taking "_2".
void TestSeveralRecordings::textOfSeveralRecordingsSavedAsOverASetsText()
{
    QFETCH(QString, extension);
    m_app->m_settings.automtion = kNoReload | kDataAndTexts;
    m_app->m_settings.subFolder = kByDescription;
    const QList<quint16> types = Families(2);
    ModalAnswerer answers(QMessageBox::Yes);
    std::vector<std::unique_ptr<LoggerDouble>> loggers = PlugAndSelect(types);
    const QString own = m_home + "/Cold/Box 9" + extension;
    QVERIFY(QFileInfo::exists(own));
    {
        // The dialog's own question on replacing the file comes while the first answerer is still
        // accepting the dialog: a second one says Yes to it.
        ModalAnswerer replace(QMessageBox::Yes);
        answers.m_path = replace.m_path = own;
        Invoke("on_m_actionSave_As_triggered");
        answers.m_path.clear();
        answers.m_texts.clear();
    }
    QCOMPARE(Status(), "Saved:" + own);
    const QByteArray text = QuorvTest::ReadTestFile(own);
    QVERIFY(text.contains(SerialOf(0)) && text.contains(SerialOf(1)));

    Unplug(loggers[1]);
    loggers[1] = Plug(RecordingOf(types, 1, Count(1) + 3));
    QCOMPARE(QuorvTest::ReadTestFile(own), text);
    for (const char* ending : {".qrv", ".txt", ".csv"})
        QVERIFY2(QFileInfo::exists(m_home + "/Cold/Box 9_2" + ending), qPrintable(Status()));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestSeveralRecordings::severalRecordingsTakeNoNameOfAFileThere_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("there"); // the extension of the file of that name there
    QTest::newRow("Save Text beside an earlier text of several recordings") << "m_actionSaveTextFile" << ".txt";
    QTest::newRow("Save Text beside an earlier CSV of several recordings") << "m_actionSaveTextFile" << ".csv";
    QTest::newRow("Save Excel beside an earlier CSV of several recordings") << "m_actionSaveExcelFile" << ".csv";
    QTest::newRow("Save Excel beside a recording's data file") << "m_actionSaveExcelFile" << ".qrv";
    QTest::newRow("Save Text beside a recording's picture") << "m_actionSaveTextFile" << ".jpg";
    QTest::newRow("Save Text beside a several-logger report") << "m_actionSaveTextFile" << ".pdf";
    QTest::newRow("Save PDF beside a text of several recordings") << "m_actionSavePdfFile" << ".txt";
}

// A file of every name the next seconds give, each alone: the export of two q7LcdMu recordings
// takes the name with "_2", and every file there stays as it was.
void TestSeveralRecordings::severalRecordingsTakeNoNameOfAFileThere()
{
    QFETCH(QString, writer);
    QFETCH(QString, there);
    m_window->OpenFiles({Fixture("one.qrv", LcdMuFile(8, "MUSERIAL1")), Fixture("two.qrv", LcdMuFile(6, "MUSERIAL2"))});
    WindowTick();
    SelectLast();
    Select({0, 1});
    const QString model = m_app->m_loggers[m_app->m_current].m_deviceName;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList bases;
    for (int second = 0; second < 5; ++second) {
        bases << SanitizeFileName(MultiReportBase(model, now.addSecs(second).toString("_yyyyMMdd_hhmmss")));
        QuorvTest::WriteTestFile(m_home + "/" + bases.last() + there, "another's file " + bases.last().toUtf8());
    }
    const QMap<QString, QByteArray> before = HomeTree();
    ModalAnswerer answers;
    const QString path = Trigger(writer);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QFileInfo written(path);
    QCOMPARE(written.path(), m_home);
    QCOMPARE(written.suffix(), ExtensionOf(writer).mid(1));
    QVERIFY2(written.completeBaseName().endsWith("_2") && bases.contains(written.completeBaseName().chopped(2)),
             qPrintable(path));
    QMap<QString, QByteArray> after = HomeTree();
    QVERIFY(after.remove(written.fileName()));
    if (ExtensionOf(writer) == ".pdf")
        QVERIFY(after.remove(written.completeBaseName() + ".csv"));
    QVERIFY(after == before);
}

QUORV_TEST_WIDGETS_MAIN(TestSeveralRecordings)
#include "tst_severalrecordings.moc"
} // namespace QUORV_TEST_UNIT
