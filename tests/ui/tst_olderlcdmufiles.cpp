// A q7LcdMu before firmware 2.76 through the window: its own data file read whole by every road
// whatever bytes end its memory, and Recover on its memory, which it records over its
// configuration from byte 512.
#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "modalanswerer.h"
#include "windowfixture.h"

#include "devices/plausibility.h"

#include <QMessageBox>

namespace QUORV_TEST_UNIT {

namespace {

const QByteArray kWrittenEnd("\0\x12\x34\x56\0\0", 6);
const int kMemory = int((LoggerDouble::DataFileSize - 512) / 2);

Q7LcdMuConfig OlderSector(const QString& model, quint8 channels, int count)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 300, quint16(count));
    sector.version = 0x0113;
    sector.memSize = quint16(kMemory);
    sector.status[0] = 1 << Q7LcdMuBit::Stopped;
    return sector;
}

QList<quint16> Ramp(int words)
{
    QList<quint16> ramp;
    for (int w = 0; w < words; ++w)
        ramp << LoggerDouble::Word14(w % 400 / 5.0);
    return ramp;
}

// A recording of two channels near 21.5 °C and 45 %, as rooms give them.
QList<quint16> RoomWords(int records)
{
    QList<quint16> words;
    for (int r = 0; r < records; ++r)
        words << LoggerDouble::Word14(21.5 + (r * 7 % 11 - 5) / 100.0) << LoggerDouble::HumidityWord(45.0 + r % 9 / 10.0);
    return words;
}

// What a file opened from a road is said to be against the drive read of its logger.
QString FirstSamples(const LoggerRecord& record, const LoggerRecord& read)
{
    const qsizetype n = record.m_sampleCount / qMax(1, record.m_wordsPerRecord);
    bool first = record.m_values.size() == read.m_values.size()
        && record.m_times.value(0).mid(0, n) == read.m_times.value(0).mid(0, n);
    for (qsizetype s = 0; first && s < record.m_values.size(); ++s)
        first = record.m_values[s].mid(0, n) == read.m_values[s].mid(0, n);
    return QString("%1, %2 samples, %3")
        .arg(record.m_damage.isEmpty() ? "no damage said" : "damaged")
        .arg(n)
        .arg(first ? "the first of the logger's at their times" : "elsewhere");
}

QString Configuration(int records)
{
    return QString("Recover counted %1 records, where the logger says its samples end: the words after them are "
                   "its configuration, which it records over.")
        .arg(records);
}

} // namespace

class TestOlderLcdMuFiles : public WindowFixture
{
    Q_OBJECT

    QString Fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }

private slots:
    void init() { SetUpWindow(); }
    void cleanup() { TearDownWindow(); }

    void loggerFileWhateverEndsItsMemory_data();
    void loggerFileWhateverEndsItsMemory();
    void olderFilesByEveryRoad_data();
    void olderFilesByEveryRoad();
    void recoverOnAnOlderMemory_data();
    void recoverOnAnOlderMemory();

private:
    // The record a file opens as, the last of the list.
    const LoggerRecord& Opened(const QString& path)
    {
        m_window->OpenFiles({path});
        WindowTick();
        return m_app->m_loggers.last();
    }
};

void TestOlderLcdMuFiles::loggerFileWhateverEndsItsMemory_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("road");
    QMap<QString, QByteArray> files;
    // Fewer than 208 samples, the configuration's bytes after them up to 928.
    for (const int samples : {1, 90, 207})
        files[QString("%1 samples").arg(samples)] =
            LoggerDouble::OlderMemoryMu(OlderSector("q7LcdMu", 0x01, samples), Ramp(samples), kWrittenEnd);
    // Counts within 256 words of the memory's end, where a copy's counted words would end past it.
    for (const int less : {256, 3}) {
        const int count = kMemory - less;
        files[QString("memory less %1 words").arg(less)] =
            LoggerDouble::OlderMemoryMu(OlderSector("q7LcdMu", 0x01, count), Ramp(count), kWrittenEnd.left(4));
    }
    // Words 208 to 255 all 0xFFFF (-0.01 °C on this model), where a copy pads its head.
    QList<quint16> unwritten = Ramp(kMemory - 204);
    for (int w = 208; w < 256; ++w)
        unwritten[w] = 0xFFFF;
    files["words 208-255 0xFFFF, memory less 204 words"] =
        LoggerDouble::OlderMemoryMu(OlderSector("q7LcdMuC", 0x01, kMemory - 204), unwritten, kWrittenEnd.left(4));
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        for (const char* road :
             {"File > Open of LOGGER.QRV", "File > Open of a copy", "Reassessment", "Save and Update Data"})
            QTest::addRow("%s, last bytes written, %s", qPrintable(file.key()), road) << file.value() << road;
    }
}

// An older q7LcdMu's own file whose memory ends in bytes not erased: opened from the drive or as a
// copy, reloaded by Logger > Reassessment, saved and read again by Save and Update Data, every
// sample at its time as the drive read took them, no damage; File > Save's copy of that record
// opens the same.
void TestOlderLcdMuFiles::loggerFileWhateverEndsItsMemory()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, road);
    LoggerDouble logger("q7LcdMu");
    PlugFile(logger, file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    const LoggerRecord read = m_app->m_loggers[0];
    QVERIFY(read.m_damage.isEmpty());
    QCOMPARE(read.m_sampleCount, int(LayoutFrom<Q7LcdMuConfig>(file).nbRec));
    const auto shown = [&](const LoggerRecord& record) { return AgainstRead(record, read); };
    const QString asRead = "at their times, as read";

    ModalAnswerer answers(QMessageBox::Yes);
    if (road == "File > Open of LOGGER.QRV") {
        m_window->OpenFiles({logger.DataPath()});
    } else if (road == "File > Open of a copy") {
        m_window->OpenFiles({Fixture("archived.qrv", file)});
    } else {
        Form()->m_actionReassessment->trigger();
        QVERIFY(Form()->m_actionReassessment->isChecked());
        QVERIFY2(!Status().contains("no data file"), qPrintable(Status()));
    }
    if (road == "Save and Update Data") {
        Form()->m_checkBoxReassessmentStart->click();
        Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart);
        Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
        const QStringList saved = HomeFiles();
        QCOMPARE(saved.size(), 1);
        const QByteArray copy = QuorvTest::ReadTestFile(m_home + "/" + saved[0]);
        const int count = LayoutFrom<Q7LcdMuConfig>(file).nbRec;
        QCOMPARE(int(LayoutFrom<Q7LcdMuConfig>(copy).nbRec), count);
        QCOMPARE(copy.mid(1024, 2 * count), file.mid(512, 2 * count));
    }
    WindowTick();
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('\n')));
    QCOMPARE(m_app->m_loggers.size(), road.startsWith("File > Open") ? 2 : 1);
    QCOMPARE(shown(m_app->m_loggers.last()), asRead);

    m_app->m_current = qint32(m_app->m_loggers.size() - 1);
    Invoke("on_m_actionSave_triggered");
    QVERIFY2(Status().startsWith("Saved:"), qPrintable(Status()));
    const qsizetype open = m_app->m_loggers.size();
    m_window->OpenFiles({Status().mid(QString("Saved:").size())});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), open + 1);
    QCOMPARE(shown(m_app->m_loggers.last()), asRead);
}

void TestOlderLcdMuFiles::olderFilesByEveryRoad_data()
{
    QTest::addColumn<QByteArray>("logger"); // its drive's data file
    QTest::addColumn<QString>("layout");    // what is opened: the logger's file or a copy of it
    const quint8 humidity = 1 << Q7LcdMuBit::HumidityChannel;
    const auto older = [](Q7LcdMuConfig sector) {
        sector.version = 0x0110;
        return sector;
    };
    // The logger's own files, whatever follows their count.
    const int full = kMemory - 1;
    QList<quint16> lastErased = Ramp(full);
    lastErased.last() = 0xFFFF;
    QTest::newRow("memory less 1 word, its last word erased")
        << LoggerDouble::OlderMemoryMu(older(OlderSector("q7LcdMu", 0x01, full)), lastErased) << "logger";
    QTest::newRow("memory less 1 word, its last word written")
        << LoggerDouble::OlderMemoryMu(older(OlderSector("q7LcdMu", 0x01, full)), Ramp(full)) << "logger";
    QList<quint16> earlier = Ramp(kMemory - 256);
    for (int w = kMemory - 256; w < kMemory; ++w)
        earlier << LoggerDouble::Word14(30.0 + w % 300 / 7.0);
    const QByteArray earlierAfter = LoggerDouble::OlderMemoryMu(OlderSector("q7LcdMu", 0x01, kMemory - 256), earlier);
    QTest::newRow("memory less 256 words, an earlier recording after") << earlierAfter << "logger";
    Q7LcdMuConfig small = OlderSector("q7LcdMu", 0x01, 344);
    small.memSize = 600;
    QList<quint16> smallWords = Ramp(344);
    for (int w = 344; w < 600; ++w)
        smallWords << LoggerDouble::Word14(30.0 + w % 300 / 7.0);
    QTest::newRow("a memory of 600 words, 344 counted, an earlier recording after")
        << LoggerDouble::OlderMemoryMu(small, smallWords).left(512 + 2 * 600) << "logger";
    QList<quint16> unwritten = Ramp(32300);
    for (int w = 208; w < 256; ++w)
        unwritten[w] = 0xFFFF;
    QTest::newRow("words 208-255 0xFFFF on a model that reads them, 32300 counted")
        << LoggerDouble::OlderMemoryMu(older(OlderSector("q7LcdMuC", 0x01, 32300)), unwritten) << "logger";
    QList<quint16> hole = Ramp(kMemory - 100);
    hole[100] = 0xFFFF;
    QTest::newRow("a word never written inside its count, memory less 100 words")
        << LoggerDouble::OlderMemoryMu(older(OlderSector("q7LcdMu", 0x01, kMemory - 100)), hole) << "logger";
    QTest::newRow("the logger file's bytes up to its count, as a version before saved it")
        << earlierAfter << "the bytes up to its count";
    // The program's copies, cut short elsewhere or by the program itself.
    const QByteArray room = LoggerDouble::OlderMemoryMu(older(OlderSector("q7LcdMuH", humidity, 5000)), RoomWords(5000));
    for (const int cut : {2, 254})
        QTest::addRow("two channels near 21.5 °C and 45 %%, the copy cut by %d words", cut) << room << QString("cut %1").arg(cut);
    QTest::newRow("one channel reading 0xFFFF, the copy cut by 127 words")
        << LoggerDouble::OlderMemoryMu(older(OlderSector("q7LcdMuC", 0x01, 3000)), Ramp(3000)) << "cut 127";
    // Every word of the memory written, the count past it: the automatic save's copy is cut.
    QTest::newRow("one channel reading 0xFFFF, its count past the memory, the automatic save's copy")
        << LoggerDouble::OlderMemoryMu(older(OlderSector("q7LcdMuC", 0x01, kMemory + 40)), Ramp(kMemory))
        << "automatic save";
    QTest::newRow("two channels, its count past the memory, the automatic save's copy")
        << LoggerDouble::OlderMemoryMu(older(OlderSector("q7LcdMuH", humidity, kMemory / 2 + 20)), RoomWords(kMemory / 2))
        << "automatic save";
    // A logger's file cut short inside its count, whose range reads 0xFFFF as a value.
    Q7LcdMuConfig ranged = older(OlderSector("q7LcdMu", 0x01, 596));
    ranged.intTemp.rangeHigh = 600;
    QTest::newRow("cut inside its count, its range reading 0xFFFF as a value, File > Save's copy")
        << LoggerDouble::OlderMemoryMu(ranged, Ramp(596)).left(512 + 2 * 376) << "File > Save";
}

// Each file of an older q7LcdMu, the logger's own or a copy of it, by every road that reads it:
// File > Open of the file and of a renamed copy, Logger > Reassessment, Save and Update Data, and
// File > Save's copy opened again. The logger's file, and the program's copies of it, show the
// samples the drive read took, at their times; a copy cut short elsewhere shows its first ones
// at their times and says it is damaged.
void TestOlderLcdMuFiles::olderFilesByEveryRoad()
{
    QFETCH(QByteArray, logger);
    QFETCH(QString, layout);
    if (layout == "automatic save")
        m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv;
    LoggerDouble drive("q7LcdMu");
    PlugFile(drive, logger);
    QCOMPARE(m_app->m_loggers.size(), 1);
    const LoggerRecord read = m_app->m_loggers[0];
    const int count = LayoutFrom<Q7LcdMuConfig>(logger).nbRec;
    QString path = m_files + "/opened.qrv";
    QString wanted = AgainstRead(read, read);
    if (layout == "logger") {
        path = drive.DataPath();
    } else if (layout == "the bytes up to its count") {
        QuorvTest::WriteTestFile(path, logger.left(512 + 2 * count));
    } else if (layout == "automatic save") {
        QCOMPARE(HomeFiles().size(), 1);
        QVERIFY(QFile::rename(m_home + "/" + HomeFiles()[0], path));
        m_app->m_settings.automtion = kNoReload;
    } else {
        QuorvTest::WriteTestFile(path, SavedData());
        if (layout.startsWith("cut")) {
            const int cut = layout.section(' ', 1).toInt();
            const int held = count - cut;
            QuorvTest::WriteTestFile(path, QuorvTest::ReadTestFile(path).left(1024 + 2 * held));
            wanted = FirstSamples(read, read).replace(QString::number(read.m_sampleCount / read.m_wordsPerRecord),
                                                      QString::number(held / read.m_wordsPerRecord))
                         .replace("no damage said", "damaged");
        }
    }
    const auto against = [&](const LoggerRecord& record) {
        return layout.startsWith("cut") ? FirstSamples(record, read) : AgainstRead(record, read);
    };

    ModalAnswerer answers(QMessageBox::Yes);
    QCOMPARE(against(Opened(path)), wanted);
    const QString renamed = m_files + "/renamed archive.qrv";
    QuorvTest::WriteTestFile(renamed, QuorvTest::ReadTestFile(path));
    QCOMPARE(against(Opened(renamed)), wanted);

    m_app->m_current = qint32(m_app->m_loggers.size() - 1);
    m_app->m_selection = {m_app->m_current};
    Form()->m_actionReassessment->trigger();
    QVERIFY2(!Status().contains("no data file"), qPrintable(Status()));
    WindowTick();
    QCOMPARE(against(m_app->m_loggers[m_app->m_current]), wanted);

    for (const QString& file : HomeFiles())
        QFile::remove(m_home + "/" + file);
    Form()->m_checkBoxReassessmentStart->click();
    Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart);
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
    QCOMPARE(HomeFiles().size(), 1);
    QCOMPARE(against(Opened(m_home + "/" + HomeFiles()[0])), wanted);

    QVERIFY(QFile::remove(m_home + "/" + HomeFiles()[0]));
    m_app->m_current = qint32(m_app->m_loggers.size() - 1);
    const QByteArray saved = SavedData();
    QVERIFY2(saved.size() > 1024, saved.constData());
    QCOMPARE(against(Opened(m_files + "/saved.qrv")), wanted);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('\n')));
}

void TestOlderLcdMuFiles::recoverOnAnOlderMemory_data()
{
    QTest::addColumn<quint8>("channels");
    QTest::addColumn<int>("count"); // records stored
    QTest::addColumn<int>("words"); // written from byte 512, the configuration's after them
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("status");
    const quint8 humidity = 1 << Q7LcdMuBit::HumidityChannel;
    const quint8 threeWords = humidity | 1 << Q7LcdMuBit::LightChannel;
    // Three words a record: record 70 holds the configuration's last word alone before byte 928.
    QTest::newRow("three words, count ends one word before byte 928")
        << threeWords << 69 << 207 << 69 << Configuration(69);
    QTest::newRow("three words, count ends four words before byte 928")
        << threeWords << 68 << 204 << 68 << Configuration(68);
    QTest::newRow("two words, count ends two words before byte 928") << humidity << 103 << 206 << 103
                                                                      << Configuration(103);
    // The logger wrote two words of record 70 as it stopped, the second at byte 928, past the
    // configuration, which its words overwrote: no word of the configuration is left.
    QTest::newRow("three words, count ends one word before byte 928, record 70 cut past it")
        << threeWords << 69 << 209 << 69
        << QString("Recover counted 69 records: record 70 holds a word that was never written, so the count ends "
                   "before it.");
    // An empty memory, erased from byte 512: nothing of a configuration is left to tell.
    const QString erased = "Recover counted 0 records: record 1 is erased memory, so the count ends before it.";
    for (const quint8 channels : {quint8(0x01), threeWords}) {
        QTest::addRow("empty memory, %d words a record, no count", channels == 0x01 ? 1 : 3)
            << channels << 0 << -1 << 0 << erased;
        QTest::addRow("empty memory, %d words a record, a count", channels == 0x01 ? 1 : 3)
            << channels << 10 << -1 << 0 << erased;
    }
}

// Recover on an older logger's memory says where its count stopped: at the count the logger
// stored, before its configuration's words, however a record holds them; at erased memory on a
// memory erased from byte 512, where no configuration is left.
void TestOlderLcdMuFiles::recoverOnAnOlderMemory()
{
    QFETCH(quint8, channels);
    QFETCH(int, count);
    QFETCH(int, words);
    QByteArray file = LoggerDouble::OlderMemoryMu(OlderSector("q7LcdMu", channels, count), Ramp(qMax(0, words)));
    if (words < 0)
        file.replace(512, file.size() - 512, QByteArray(file.size() - 512, char(0xFF)));
    LoggerDouble logger("q7LcdMu");
    PlugFile(logger, file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    WindowTick();
    QFETCH(int, records);
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString::number(records));
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(records));
    QFETCH(QString, status);
    const QString warning = RecordWarning(m_app->m_loggers[0]);
    QCOMPARE(Status(), warning.isEmpty() ? status : status + ' ' + warning);
}

QUORV_TEST_WIDGETS_MAIN(TestOlderLcdMuFiles)
#include "tst_olderlcdmufiles.moc"
} // namespace QUORV_TEST_UNIT
