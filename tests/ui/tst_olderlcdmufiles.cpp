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
    void recoverOnAnOlderMemory_data();
    void recoverOnAnOlderMemory();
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
