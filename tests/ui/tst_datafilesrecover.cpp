// What Recover Mode makes of a recording, through the real window, offscreen, with the logger test
// double, and the damage of a recording shown while it is current.
#include <QApplication>

#include "datafilesfixture.h"

namespace QUORV_TEST_UNIT {

namespace {

// The data file with its first sample undated (erased), as every family keeps it at byte 48.
QByteArray Undated(QByteArray file)
{
    return file.replace(48, 8, QByteArray(8, char(0xFF)));
}

} // namespace

class TestDataFilesRecover : public DataFilesFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recoverReassessKeepsTheRecordToSave_data();
    void recoverReassessKeepsTheRecordToSave();
    void recoverMakesOnlyRecordingsThatOpen_data();
    void recoverMakesOnlyRecordingsThatOpen();
    void recoverSaysWhyItsCountStops_data();
    void recoverSaysWhyItsCountStops();
    void recoverLeavesOutTheConfigurationAnOlderLoggerRecordsOver_data();
    void recoverLeavesOutTheConfigurationAnOlderLoggerRecordsOver();
    void recoverDatesNowOnlyWhatOpens_data();
    void recoverDatesNowOnlyWhatOpens();
    void recoverDatedNowShowsWhatItsCopyHolds_data();
    void recoverDatedNowShowsWhatItsCopyHolds();
    void recoverSavesTheMktOfItsSamples_data();
    void recoverSavesTheMktOfItsSamples();
    void recoverTableEditsCloseTheirEditors_data();
    void recoverTableEditsCloseTheirEditors();
    void recoverOnASavedFileShowsWhatItsCopyHolds_data();
    void recoverOnASavedFileShowsWhatItsCopyHolds();
    void recoverTypedCountStopsAtErasedMemory_data();
    void recoverTypedCountStopsAtErasedMemory();
    void recoverCountsTwoWordRecordsAsRecords_data();
    void recoverCountsTwoWordRecordsAsRecords();
    void damageShownForTheCurrentRecordOnly();
    void damageShownForAnOpenedFile_data();
    void damageShownForAnOpenedFile();
    void undatedFileSavedAgainIsTheSameFile();
};

void TestDataFilesRecover::init() { SetUpWindow(); }

void TestDataFilesRecover::cleanup() { TearDownWindow(); }

void TestDataFilesRecover::recoverReassessKeepsTheRecordToSave_data()
{
    QTest::addColumn<bool>("logger");
    QTest::newRow("logger on its drive") << true;
    QTest::newRow("opened file") << false;
}

// Recover Mode's Reassess with a High level changed on the Configure tab: the record reassessed
// stays the one current (the logger's drive is not read again as another record while it is
// open), File > Save stays enabled, and the file it writes is that record with the new level.
void TestDataFilesRecover::recoverReassessKeepsTheRecordToSave()
{
    QFETCH(bool, logger);
    const LoggerDouble::Recording recording = HighPassedRecording(DeviceTypeQ7Lcd);
    LoggerDouble drive;
    if (logger)
        PlugFile(drive, recording.file);
    else
        m_window->OpenFiles({Fixture("a.qrv", BuildQ7LcdSavedFile(LayoutFrom<Q7LcdConfig>(recording.file),
                                                                   recording.file, kStart.addDays(1), QString()))});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    Form()->m_spinBoxConfAlarm_IT_H->setValue(30.0);
    Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    Invoke("on_m_pushButtonRecoverModeReassess_clicked");
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_current, 0);
    QVERIFY(Form()->m_actionSave->isEnabled());
    const Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(SavedData());
    QCOMPARE(qint16(sector.intTemp.alarm[LevelH]), qint16(3000));
    QCOMPARE(qint16(sector.intTemp.alarmCount[LevelH]), qint16(0));
}

void TestDataFilesRecover::recoverMakesOnlyRecordingsThatOpen_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<quint32>("interval");
    QTest::addColumn<QString>("reason");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, no interval", family.name)
            << family.type << kStart << quint32(0) << "it holds 30 samples without a sampling interval";
        QTest::addRow("%s, 99 days from 2095", family.name)
            << family.type << QDateTime(QDate(2095, 1, 1), QTime(0, 0)) << quint32(99 * 86400)
            << "its samples would run past the year 2099";
    }
}

// A logger's sector that counts no sample over a memory holding 30: Recover counts them, but a
// recording of them could not be opened again; it is left as it was, and the reason said.
void TestDataFilesRecover::recoverMakesOnlyRecordingsThatOpen()
{
    QFETCH(quint16, type);
    QFETCH(QDateTime, start);
    QFETCH(quint32, interval);
    QFETCH(QString, reason);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, start, 30);
    LoggerDouble logger(recording.label);
    PlugFile(logger, WithCountAndInterval(type, recording.file, 0, interval));
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    ModalAnswerer answers;
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QCOMPARE(answers.m_texts, QStringList{"Recover Mode left the recording as it was: saved so, it could not be "
                                          "opened again ("
                                          + reason + ")."});
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 0);
    SavedData();
    answers.m_texts.clear();
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(m_app->m_loggers.size(), 2);
}

void TestDataFilesRecover::recoverSaysWhyItsCountStops_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("missing"); // readings in the records counted
    const QString lastTwoWords = "Recover counted 6 records. The last two words of the data are never counted, so a "
                                 "file cut short loses its last samples.";
    QTest::newRow("logger's memory cut after 8 samples")
        << "q7Lcd" << LoggerDouble::DataFile(Sector(10), Words(8), 512 + 2 * 8) << false << 6 << lastTwoWords << false;
    QTest::newRow("saved file cut after 8 samples")
        << "q7Lcd" << SavedFile(Sector(10), Words(10)).left(512 + 2 * 8) << true << 8 << QString() << false;
    QTest::newRow("logger, 20 samples, then erased memory")
        << "q7Lcd" << LoggerDouble::DataFile(Sector(0), Words(20)) << false << 20
        << "Recover counted 20 records: record 21 is erased memory, so the count ends before it." << false;

    // A q7LcdMuH of 20 samples: a humidity word never written in record 11, counted with its gap;
    // the same in record 20, the last, before erased memory: a record the logger was writing as
    // it stopped, left out; or samples 5 to 14 at 100.50 % (written, without a humidity reading).
    const LoggerDouble::Recording recording = LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 20);
    QByteArray unwritten = WithCountAndInterval(DeviceTypeQ7LcdMu, recording.file, 0, 300);
    QByteArray cut = unwritten;
    SetU16BE(unwritten.data() + 1024 + 4 * 10 + 2, 0xFFFF);
    SetU16BE(cut.data() + 1024 + 4 * 19 + 2, 0xFFFF);
    QByteArray wet = recording.file;
    for (int sample = 5; sample < 15; ++sample)
        SetU16BE(wet.data() + 1024 + 4 * sample + 2, 10050);
    const Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(wet);
    const QByteArray wetSaved = BuildQ7LcdMuSavedFile(sector, Q7LcdMuWords(wet, 1024, sector.nbRec), kStart.addDays(1),
                                                      QString(), {});
    QTest::newRow("q7LcdMuH logger, a humidity word never written")
        << recording.label << unwritten << false << 20
        << "Recover counted 20 records: record 21 is erased memory, so the count ends before it." << true;
    QTest::newRow("q7LcdMuH logger, its last record cut")
        << recording.label << cut << false << 19
        << "Recover counted 19 records: record 20 holds a word that was never written, so the count ends before it."
        << false;
    QTest::newRow("q7LcdMuH logger, humidity of 100.50 %")
        << recording.label << WithCountAndInterval(DeviceTypeQ7LcdMu, wet, 0, 300) << false << 20
        << "Recover counted 20 records: record 21 is erased memory, so the count ends before it." << true;
    QTest::newRow("q7LcdMuH saved file, humidity of 100.50 %")
        << recording.label << wetSaved << true << 20 << QString() << true;
}

// Recover Mode's Recover on a logger's memory or an opened file: the count takes every record up
// to the end of the samples held (a saved file's trailer or end, a memory's last two words left
// out); where it stops before them for a reason the screen does not show, the status line says it,
// beside the warning of readings missing in the records counted, and the window's next tick keeps
// both, until a count is typed.
void TestDataFilesRecover::recoverSaysWhyItsCountStops()
{
    QFETCH(QString, label);
    QFETCH(QByteArray, file);
    QFETCH(bool, saved);
    LoggerDouble logger(label);
    if (saved)
        m_window->OpenFiles({Fixture("cut.qrv", file)});
    else
        PlugFile(logger, file);
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QFETCH(int, records);
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString::number(records));
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(records));
    WindowTick();
    QFETCH(QString, status);
    QFETCH(bool, missing);
    const QString warning = RecordWarning(m_app->m_loggers[0]);
    QCOMPARE(warning.isEmpty(), !missing);
    QCOMPARE(Status(), status.isEmpty() ? warning : missing ? status + ' ' + warning : status);
    if (!missing)
        return;
    // A count typed afterwards is no longer Recover's: the line keeps the recording's warning.
    Form()->m_tableWidgetRecoverMode->item(0, 1)->setText(QString::number(records - 2));
    WindowTick();
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(records - 2));
    QCOMPARE(Status(), RecordWarning(m_app->m_loggers[0]));
    // The line that joins them goes with its recording: another one made current clears it.
    m_window->OpenFiles({Fixture("whole.qrv", SavedFile(Sector(10), Words(10)))});
    WindowTick();
    QCOMPARE(m_app->CurrentRecord()->m_serial, m_app->m_loggers.last().m_serial);
    QCOMPARE(Status(), QString());
}

void TestDataFilesRecover::recoverLeavesOutTheConfigurationAnOlderLoggerRecordsOver_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("stored"); // the count the logger stored, or 0
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("erasedWord"); // a word of the configuration erased, or -1
    const auto configuration = [](int records) {
        return QString("Recover counted %1 records, where the logger says its samples end: the words after them are "
                       "its configuration, which it records over.")
            .arg(records);
    };
    const auto erased = [](int records) {
        return QString("Recover counted %1 records: record %2 is erased memory, so the count ends before it.")
            .arg(records)
            .arg(records + 1);
    };
    const auto unsure = [](int records) {
        return QString("Recover counted %1 records up to erased memory, but this logger records over its "
                       "configuration and no count it stored tells where its samples end: the last of them may be "
                       "words of its configuration. Type the number of records it recorded.")
            .arg(records);
    };
    for (const int samples : {0, 1, 90, 207, 208, 255}) {
        if (samples > 0 && samples < 208)
            QTest::addRow("%d samples, count stored", samples) << samples << true << true << samples
                                                               << configuration(samples) << -1;
        else if (samples > 0)
            QTest::addRow("%d samples, count stored", samples)
                << samples << true << true << samples << erased(samples) << -1;
        QTest::addRow("%d samples, count 0", samples) << samples << false << true << qMax(samples, 208)
                                                      << (samples > 208 ? erased(samples) : unsure(208)) << -1;
    }
    QTest::newRow("configured, never started") << 0 << false << false << 208 << unsure(208) << -1;
    // Where the words after the stored count end before the configuration does, the count is
    // no longer told apart from samples the logger went on writing.
    QTest::newRow("90 samples, count stored, a word of the configuration erased")
        << 90 << true << true << 150 << unsure(150) << 150;
}

// A q7LcdMu before 2.76 records from byte 512 over the last of the 928 bytes a configuration
// writes: Recover on its memory takes no word of the configuration for a sample where the logger
// tells where its samples end (the count it stored, lying among the words before erased memory),
// and says that the count may take them in where nothing tells; File > Save writes the samples
// counted, and its copy opens with them.
void TestDataFilesRecover::recoverLeavesOutTheConfigurationAnOlderLoggerRecordsOver()
{
    QFETCH(int, samples);
    QFETCH(bool, stored);
    QFETCH(bool, started);
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 300, quint16(stored ? samples : 0));
    sector.version = 0x0110;
    sector.memSize = quint16((LoggerDouble::DataFileSize - 512) / 2);
    sector.status[0] = started ? 1 << Q7LcdMuBit::Stopped : 1 << Q7LcdMuBit::Armed;
    // The humidity and light blocks a configuration writes beyond byte 512.
    sector.intHum.rangeHigh = 100;
    const qint16 levels[AlarmLevelCount] = {9000, 8000, 2000, 1000};
    for (int level = 0; level < AlarmLevelCount; ++level)
        sector.intHum.alarm[level] = levels[level];
    sector.intLight.rangeHigh = 240;
    QByteArray file = LayoutBytes(sector);
    file.append(LoggerDouble::DataFileSize - file.size(), char(0xFF));
    QFETCH(int, erasedWord);
    if (erasedWord >= 0)
        SetU16BE(file.data() + 512 + 2 * erasedWord, 0xFFFF);
    QList<double> recorded;
    for (int r = 0; r < samples; ++r) {
        recorded << 5.0 + r % 10 / 10.0;
        SetU16BE(file.data() + 512 + 2 * r, LoggerDouble::Word14(recorded.last()));
    }
    LoggerDouble logger("q7LcdMu");
    PlugFile(logger, file);
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    WindowTick();
    QFETCH(int, records);
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString::number(records));
    const LoggerRecord& recovered = m_app->m_loggers[0];
    QCOMPARE(recovered.m_sampleCount, records);
    const QList<double> shown = recovered.m_values.value(0);
    QCOMPARE(shown.mid(0, samples), recorded.mid(0, records));
    QFETCH(QString, status);
    const QString warning = RecordWarning(recovered);
    QCOMPARE(Status(), warning.isEmpty() ? status : status + ' ' + warning);

    Invoke("on_m_actionSave_triggered");
    QVERIFY2(Status().startsWith("Saved:"), qPrintable(Status()));
    m_window->OpenFiles({Status().mid(QString("Saved:").size())});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_loggers.last().m_values.value(0), shown);
}

void TestDataFilesRecover::recoverDatesNowOnlyWhatOpens_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        const QByteArray file = LoggerDouble::RecordingOf(family.type, kStart, 300).file;
        QTest::addRow("%s, 300 samples 100 days apart", family.name)
            << family.type << Undated(WithCountAndInterval(family.type, file, 300, 100 * 86400))
            << "its samples would run past the year 2099";
    }
    QTest::newRow("q7LcdMu, wrapped ring") << quint16(DeviceTypeQ7LcdMu)
                                           << Undated(LoggerDouble::LongWrappedRingMu(kStart))
                                           << "its recording would start after the year 2099";
}

// A logger whose recording has no start: Recover Mode's table would date it now, but a recording
// so dated could not be opened again. It stays undated, the reason is said, and the file saved
// opens again.
void TestDataFilesRecover::recoverDatesNowOnlyWhatOpens()
{
    QFETCH(quint16, type);
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    LoggerDouble logger(LoggerDouble::RecordingOf(type, kStart, 1).label);
    PlugFile(logger, file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    ModalAnswerer answers;
    Invoke("on_m_actionRecoverMode_triggered");
    const QStringList told{"Recover Mode left the start empty: with the current date and time as its start, the "
                           "recording could not be opened again ("
                           + reason + ")."};
    QCOMPARE(answers.m_texts, told);
    QVERIFY(!m_app->m_loggers[0].m_start.isValid());
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(1, 1)->text(), QString());
    // Said once: the table filled again after Recover leaves the start undated, silently.
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QCOMPARE(answers.m_texts, told);
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(1, 1)->text(), QString());
    SavedData();
    answers.m_texts.clear();
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(m_app->m_loggers.size(), 2);
}

void TestDataFilesRecover::recoverDatedNowShowsWhatItsCopyHolds_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("held");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::newRow(family.name) << family.type << 30;
        QTest::addRow("%s, its file cut after 20 samples", family.name) << family.type << 20;
    }
}

// A logger whose recording of 30 samples has no start, all of them in its file or 20: Recover
// Mode's table dates it now, and the view shows it so, at once (not from 1 January 1970), as
// Save's copy opens.
void TestDataFilesRecover::recoverDatedNowShowsWhatItsCopyHolds()
{
    QFETCH(quint16, type);
    QFETCH(int, held);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 30);
    LoggerDouble logger(recording.label);
    PlugFile(logger, Undated(recording.file).left(LoggerDouble::RecordingOf(type, kStart, held).recordingBytes));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const QDateTime switchedOn = QDateTime::currentDateTime().addSecs(-1);
    Invoke("on_m_actionRecoverMode_triggered");
    const LoggerRecord shown = m_app->m_loggers[0];
    QVERIFY2(shown.m_start >= switchedOn, qPrintable(shown.m_start.toString(Qt::ISODate)));
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(1, 1)->text(), shown.m_start.toString("dd/MM/yyyy hh:mm:ss"));
    QCOMPARE(shown.m_times.value(0).value(0), double(shown.m_start.toSecsSinceEpoch()));
    QCOMPARE(shown.m_values.value(0).size(), qsizetype(held));
    SavedData();
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QCOMPARE(m_app->m_loggers.size(), 2);
    const LoggerRecord& copy = m_app->m_loggers[1];
    QCOMPARE(copy.m_damage, shown.m_damage);
    QCOMPARE(copy.m_start, shown.m_start);
    QCOMPARE(copy.m_times, shown.m_times);
    QCOMPARE(copy.m_values, shown.m_values);
}

void TestDataFilesRecover::recoverSavesTheMktOfItsSamples_data()
{
    QTest::addColumn<quint16>("type");
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type;
}

// A logger's sector that counts none of the 12 samples its memory holds and keeps the MKT word of
// another recording: Recover counts them, and the file saved has their MKT beside their other
// figures, within a hundredth of one computed here (4.00 °C up by 0.50 a sample).
void TestDataFilesRecover::recoverSavesTheMktOfItsSamples()
{
    QFETCH(quint16, type);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 12);
    QByteArray file = WithCountAndInterval(type, recording.file, 0, 300);
    AlarmChannel channel = LayoutFrom<AlarmChannel>(file, kFirstChannelAt);
    channel.mkt = 611;
    file.replace(kFirstChannelAt, sizeof channel, LayoutBytes(channel));
    LoggerDouble logger(recording.label);
    PlugFile(logger, file);
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 12);

    const double energyOverR = m_app->m_settings.mktActivationEvergy * 1000.0 / 8.314462618;
    QVERIFY(energyOverR > 0.0);
    double sum = 0.0;
    for (int i = 0; i < 12; ++i)
        sum += std::exp(-energyOverR / (4.0 + 0.5 * i + 273.15));
    const double mkt = energyOverR / -std::log(sum / 12.0) - 273.15;
    const AlarmChannel saved = LayoutFrom<AlarmChannel>(SavedData(), kFirstChannelAt);
    QVERIFY2(qAbs(qint16(saved.mkt) - mkt * 100.0) <= 1.0, qPrintable(QString::number(qint16(saved.mkt))));
}

void TestDataFilesRecover::recoverTableEditsCloseTheirEditors_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("count") << 0 << "6";
    QTest::newRow("start") << 1 << "01/01/2026 06:00:00";
}

// A value typed into Recover Mode's table and ended with Enter, as a user does: taken, and its
// editor closes without a warning on the terminal.
void TestDataFilesRecover::recoverTableEditsCloseTheirEditors()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    static QStringList warnings;
    warnings.clear();
    LoggerDouble logger;
    Plug(logger, Sector(0), 12);
    Invoke("on_m_actionRecoverMode_triggered");
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    table->editItem(table->item(row, 1));
    auto* editor = qobject_cast<QLineEdit*>(table->viewport()->focusWidget());
    QVERIFY(editor);
    editor->setText(text);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg)
                warnings << message;
        });
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
    QCOMPARE(table->item(row, 1)->text(), text);
}

void TestDataFilesRecover::recoverOnASavedFileShowsWhatItsCopyHolds_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("window");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::newRow(family.name) << family.type << false;
        QTest::addRow("%s, its window on", family.name) << family.type << true;
    }
}

// A logger's 40 samples saved (with a reassessment window over samples 10 to 30, or none), the
// file opened and Recover Mode's Recover: the count stops before the file's trailer (its read
// time and note are no samples), the whole recording is shown, and Save's copy opens with what
// was shown.
void TestDataFilesRecover::recoverOnASavedFileShowsWhatItsCopyHolds()
{
    QFETCH(quint16, type);
    QFETCH(bool, window);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 40);
    {
        LoggerDouble logger(recording.label);
        PlugFile(logger, recording.file);
        QVERIFY(!window || WriteWindow(m_app->m_loggers[0], {true, 10, 30}));
        SavedData();
    }
    CoreTick();
    QCOMPARE(m_app->m_loggers.size(), 0);
    m_window->OpenFiles({m_files + "/saved.qrv"});
    WindowTick();
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(window ? 21 : 40));

    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString("40"));
    const LoggerRecord shown = m_app->m_loggers[0];
    QCOMPARE(shown.m_values.value(0).size(), qsizetype(40));
    QCOMPARE(shown.m_start, kStart);
    SavedData();
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QCOMPARE(m_app->m_loggers.size(), 2);
    const LoggerRecord& copy = m_app->m_loggers[1];
    QVERIFY2(copy.m_damage.isEmpty(), qPrintable(copy.m_damage));
    QCOMPARE(copy.m_start, shown.m_start);
    QCOMPARE(copy.m_values, shown.m_values);
}

void TestDataFilesRecover::recoverTypedCountStopsAtErasedMemory_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("words"); // of a record
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type << 1;
    QTest::newRow("q7LcdMu with humidity") << quint16(DeviceTypeQ7LcdMu) << 2;
    QTest::newRow("q7Mu with humidity") << quint16(DeviceTypeQ7Mu) << 2;
}

// A logger counting 340 samples of which its memory holds 39, then erased memory: 340 typed in
// Recover Mode takes the 39 and says so, in records where a record has two words; no erased word
// is shown as a sample, and Save's copy opens with the 39, whole.
void TestDataFilesRecover::recoverTypedCountStopsAtErasedMemory()
{
    QFETCH(quint16, type);
    QFETCH(int, words);
    const LoggerDouble::Recording recording = words == 2 ? LoggerDouble::HumidityRecordingOf(type, kStart, 39)
                                                         : LoggerDouble::RecordingOf(type, kStart, 39);
    LoggerDouble logger(recording.label);
    PlugFile(logger, WithCountAndInterval(type, recording.file, quint16(340 * words), 300));
    Invoke("on_m_actionRecoverMode_triggered");
    Form()->m_tableWidgetRecoverMode->item(0, 1)->setText("340");
    QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString("39"));
    QCOMPARE(Status(), QString("The memory holds no more than 39 records."));
    const LoggerRecord shown = m_app->m_loggers[0];
    QCOMPARE(shown.m_values.value(0).size(), qsizetype(39));
    QVERIFY(shown.m_damage.isEmpty());
    SavedData();
    ModalAnswerer answers;
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(m_app->m_loggers.size(), 2);
    QVERIFY2(m_app->m_loggers[1].m_damage.isEmpty(), qPrintable(m_app->m_loggers[1].m_damage));
    QCOMPARE(m_app->m_loggers[1].m_values, shown.m_values);
}

void TestDataFilesRecover::recoverCountsTwoWordRecordsAsRecords_data()
{
    QTest::addColumn<quint16>("type");
    QTest::newRow("q7LcdMu with humidity") << quint16(DeviceTypeQ7LcdMu);
    QTest::newRow("q7Mu with humidity") << quint16(DeviceTypeQ7Mu);
}

// A humidity logger of two words a record whose sector counts none of its 288 records: Recover
// Mode's table counts them as records, and a count typed there is one of records.
void TestDataFilesRecover::recoverCountsTwoWordRecordsAsRecords()
{
    QFETCH(quint16, type);
    const LoggerDouble::Recording recording = LoggerDouble::HumidityRecordingOf(type, kStart, 288);
    LoggerDouble logger(recording.label);
    PlugFile(logger, WithCountAndInterval(type, recording.file, 0, 300));
    Invoke("on_m_actionRecoverMode_triggered");
    Invoke("on_m_pushButtonRecoverMode_clicked");
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    QCOMPARE(table->item(0, 1)->text(), QString("288"));
    QCOMPARE(m_app->m_loggers[0].m_values.value(0).size(), qsizetype(288));
    table->item(0, 1)->setText("100");
    QCOMPARE(table->item(0, 1)->text(), QString("100"));
    QCOMPARE(m_app->m_loggers[0].m_values.value(1).size(), qsizetype(100));
}

// The damage of a recording is said on the status line while its record is current: another
// logger plugged in takes its place there, and choosing the damaged record brings it back.
void TestDataFilesRecover::damageShownForTheCurrentRecordOnly()
{
    const QString message = "The recording of " + kSerial
        + " is damaged: it counts 10 samples, the file holds 8. Only the samples it holds are shown; "
          "Logger > Recover Mode can repair it.";
    const QByteArray whole = SavedFile(Sector(10), Words(10));
    m_window->OpenFiles({Fixture("cut.qrv", whole.left(512 + 2 * 8 + 1))});
    WindowTick();
    QCOMPARE(Status(), message);
    LoggerDouble logger;
    Plug(logger, Sector(4, "Whole", "LS9A000002"), 4);
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(Status(), QString());
    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    tree->setCurrentItem(tree->topLevelItem(0));
    QCOMPARE(m_app->m_current, 0);
    QCOMPARE(Status(), message);
    tree->setCurrentItem(tree->topLevelItem(1));
    QCOMPARE(Status(), QString());
}

void TestDataFilesRecover::damageShownForAnOpenedFile_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("the same damage said before, then a save's message") << "save";
    QTest::newRow("the Configure tab's edits kept for the record shown before") << "edit";
}

// A damaged saved file opened with File > Open says its damage while it is the current record,
// whatever was said before: a copy of a recording whose damage was said, then replaced by a
// save's message, or what the Configure tab says of the edits it kept for the record it showed.
void TestDataFilesRecover::damageShownForAnOpenedFile()
{
    QFETCH(QString, before);
    const QString message = "The recording of " + kSerial
        + " is damaged: it counts 10 samples, the file holds 8. Only the samples it holds are shown; "
          "Logger > Recover Mode can repair it.";
    const QString cut = Fixture("cut.qrv", SavedFile(Sector(10), Words(10)).left(512 + 2 * 8 + 1));
    m_window->OpenFiles({before == "save" ? cut : Fixture("whole.qrv", SavedFile(Sector(4, "Whole", "LS9A000002"), Words(4)))});
    WindowTick();
    if (before == "save") {
        QCOMPARE(Status(), message);
        m_window->ShowStatusMessage("Saved:" + cut, 10);
    } else {
        Form()->m_spinBoxConfStartTemp->setValue(-12);
    }
    m_window->OpenFiles({cut});
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_current, 1);
    QCOMPARE(Status(), message);
}

// A saved file whose only damage is its undated first sample, with a reassessment window and no
// graph height, opened with File > Open and saved again unedited with File > Save: the same file,
// byte for byte.
void TestDataFilesRecover::undatedFileSavedAgainIsTheSameFile()
{
    Q7LcdConfig sector = Sector(4);
    sector.firstSampleTime.bytes.fill(0xFF);
    sector.reassessmentFlags = 1;
    sector.reassessmentStart = 1;
    sector.reassessmentStop = 2;
    sector.pdf.graphHeight = 0;
    const QByteArray file = SavedFile(sector, Words(4));
    m_window->OpenFiles({Fixture("undated.qrv", file)});
    WindowTick();
    QVERIFY2(Status().contains("its first sample has no valid date"), qPrintable(Status()));
    Invoke("on_m_actionSave_triggered");
    const QStringList files = HomeFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(QuorvTest::ReadTestFile(m_home + "/" + files[0]), file);
}

QUORV_TEST_WIDGETS_MAIN(TestDataFilesRecover)
#include "tst_datafilesrecover.moc"
} // namespace QUORV_TEST_UNIT
