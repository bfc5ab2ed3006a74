// What a file of a recording's set that the record of writers does not know is judged by: the
// mark of the recording being named, not of the current one; a text's serial in whichever of the
// program's languages it was written; and the Data tab, whose table the mark is made in, showing
// the selection again afterwards.
#include <QApplication>

#include "exportsfixture.h"
#include "modalanswerer.h"

#include "app/language.h"

#include <QScopeGuard>
#include <QTranslator>

namespace QUORV_TEST_UNIT {

namespace {

constexpr int kEnglish = 3;

} // namespace

class TestSetMarks : public ExportsFixture
{
    Q_OBJECT

    // Two saved recordings of the same start opened, the second current and both selected: the
    // files of the first (y.qrv, index 0) and of the second (x.qrv, index 1).
    void OpenTwoSelected()
    {
        m_window->OpenFiles({Fixture("y.qrv", LcdFile(9, "LY0000002")), Fixture("x.qrv", LcdFile(9, "LX0000001"))});
        WindowTick();
        Select({0, 1});
        QCOMPARE(m_app->m_current, 1);
    }
    // The program's texts and its exports' labels in the language of the index.
    void Speak(QTranslator& translator, int language)
    {
        QCoreApplication::removeTranslator(&translator);
        SetExportLanguage(language);
        if (language != kEnglish) {
            QVERIFY(translator.load(TranslationFileForLanguage(language)));
            QCoreApplication::installTranslator(&translator);
        }
    }
    // The file is no longer as it was written (restored from a backup): nobody is known to have
    // written it.
    static void Restore(const QString& path)
    {
        QFile restored(path);
        QVERIFY(restored.open(QIODevice::ReadWrite));
        QVERIFY(restored.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { TearDownWindow(); }

    // The set of the first recording holds a text of the current recording, written beside by
    // nobody the program knows: Export Batch Text judges it by the first recording's mark, finds
    // it another's and numbers that set. The text stays as it was.
    void batchJudgesEachSetByItsOwnRecording()
    {
        ModalAnswerer answers;
        OpenTwoSelected();
        SelectLast();
        Invoke("on_m_actionSaveTextFile_triggered");
        const QString current = Status().mid(QString("Saved:").size());
        QVERIFY(QFile::copy(current, m_files + "/y.txt"));
        const QByteArray other = QuorvTest::ReadTestFile(m_files + "/y.txt");
        Select({0, 1});

        Invoke("on_m_actionExportBatchText_triggered");
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(Status(), "Saved:" + m_files + "/y_2.txt, " + m_files + "/x.txt");
        QCOMPARE(QuorvTest::ReadTestFile(m_files + "/y.txt"), other);
    }

    void textOfAnotherLanguageShowsItsRecording_data()
    {
        QTest::addColumn<int>("written"); // the interface language's index when it was written
        QTest::addColumn<int>("read");
        QTest::newRow("German, read in English") << 2 << kEnglish;
        QTest::newRow("French, read in German") << 4 << 2;
    }
    // A text saved with Save Text, named by the description, names its logger in its label rows
    // alone, in the language it was written in. Unknown to the record of writers and read in
    // another language, it is still the recording's: Save Text updates it in place.
    void textOfAnotherLanguageShowsItsRecording()
    {
        QFETCH(int, written);
        QFETCH(int, read);
        m_app->m_settings.subFolder = SubFolderBit::Description | SubFolderBit::NameAfterBar;
        QTranslator translator;
        const auto english = qScopeGuard([&] { Speak(translator, kEnglish); });
        ModalAnswerer answers;
        auto logger = Plug(NamedRecording(DeviceTypeQ7Lcd, 9, QByteArray(), "Store|Box 4"));
        Speak(translator, written);
        Invoke("on_m_actionSaveTextFile_triggered");
        const QString path = m_home + "/Store/Box 4.txt";
        QCOMPARE(Files(m_home + "/Store", "*"), QStringList{"Box 4.txt"});
        const QString label = translator.translate("CTable", "Serial Number:");
        QVERIFY2(QString::fromLatin1(QuorvTest::ReadTestFile(path)).contains(label), qPrintable(label));
        Restore(path);

        Speak(translator, read);
        Invoke("on_m_actionSaveTextFile_triggered");
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(Files(m_home + "/Store", "*"), QStringList{"Box 4.txt"});
    }

    void dataTabShowsTheSelectionAfterAMark_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("File > Save of the current one") << false;
        QTest::newRow("the automatic save of a download, not current") << true;
    }
    // Two recordings selected, a text of a set's name lying there that nobody is known to have
    // written: the mark made to judge it, for the current recording at File > Save or for a
    // download that the rebuilt tree leaves not current, fills the table of the Data tab with
    // that recording alone, which then shows the window's selection again.
    void dataTabShowsTheSelectionAfterAMark()
    {
        QFETCH(bool, download);
        ModalAnswerer answers;
        OpenTwoSelected();
        Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
        const QStringList shown = ShownDataTab();
        QVERIFY(!shown.isEmpty());
        std::unique_ptr<LoggerDouble> logger;
        if (download) {
            m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv;
            const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, kStart, 6);
            const ConfigView sector(DeviceTypeQ7Lcd, recording.file);
            const QString base =
                m_home + "/" + sector.Serial() + QString::asprintf("_%04u", sector.U16(ConfigAt::TripNumber));
            QuorvTest::WriteTestFile(base + ".txt", "a text of someone else's");
            logger = Plug(recording);
            QCOMPARE(Status(), "Files have successfully been saved:" + base + "_2.qrv");
        } else {
            QuorvTest::WriteTestFile(m_home + "/LX0000001_0003.txt", "a text of someone else's");
            Invoke("on_m_actionSave_triggered");
            QCOMPARE(Status(), "Saved:" + m_home + "/LX0000001_0003_2.qrv");
            QCOMPARE(ShownDataTab(), shown);
        }
        const QStringList after = ShownDataTab();
        m_window->UpdateDataTable(m_app->m_current, true);
        QCOMPARE(after, ShownDataTab());
    }
};

QUORV_TEST_WIDGETS_MAIN(TestSetMarks)
#include "tst_setmarks.moc"
} // namespace QUORV_TEST_UNIT
