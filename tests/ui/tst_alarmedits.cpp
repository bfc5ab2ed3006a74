// What an alarm edit on the Configure tab makes the current recording's documents evaluate, with
// the real window offscreen and the logger test double: a level without either time ticked on or
// given another threshold after the tab's interval changed, a time still being typed when a
// document is asked for, and a time set to 0 after Load Template changed the other time of its
// level. Each edited recording's documents are those of the same recording read with the times
// the tab shows. A sample word that is no reading counts in no figure or level of any document,
// edited, reassessed or saved. After Load Template, they keep the recording's own serial and
// description, in their texts and file names, until a description is typed, and its own model,
// while the tab's figures are those of the template's model and record layout, also at an
// interval typed then, in the plugged logger's memory; the configuration written keeps that
// memory, and the PDF it writes onto the logger is that of the configuration.
#include <QApplication>
#include <QDirIterator>

#include "modalanswerer.h"
#include "windowfixture.h"

#include "app/devicetime.h"
#include "export/savenames.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace QUORV_TEST_UNIT {

namespace {

// A one-temperature q7LcdMu model of the firmware version that recorded words five minutes apart,
// in its measuring range low to high (°C), keeping the figures of its readings (maximum, minimum
// and average, in hundredths).
LoggerDouble::Recording OneChannelRecording(const QString& model, quint16 version, const QList<quint16>& words,
                                            qint16 low, qint16 high, const QList<int>& figures)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, 1 << Q7LcdMuBit::IntTempChannel, kStart, 300,
                                                           quint16(words.size()));
    sector.version = version;
    sector.intTemp.rangeLow = low;
    sector.intTemp.rangeHigh = high;
    sector.intTemp.maxValue = qint16(figures[0]);
    sector.intTemp.minValue = qint16(figures[1]);
    sector.intTemp.avgValue = qint16(figures[2]);
    ComputeQ7LcdMuBatteryLevel(sector);
    return {"q7LcdMu", LoggerDouble::DataFileMu(sector, words), sector.SampleOffset() + 2 * words.size()};
}

} // namespace

class TestAlarmEdits : public WindowFixture
{
    Q_OBJECT

    // A logger holding file plugged in alone, with the Data tab's specification and alarm rows and
    // the report's default pages.
    void PlugAlone(LoggerDouble& logger, const QByteArray& file)
    {
        Invoke("on_m_actionCloseAllFiles_triggered");
        m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
        m_app->m_settings.pdfstatus = 0;
        PlugFile(logger, file);
        QCOMPARE(m_app->m_loggers.size(), 1);
    }
    // The documents of file read as the logger wrote it.
    Documents ReadDocuments(LoggerDouble& logger, const QByteArray& file)
    {
        PlugAlone(logger, file);
        const Documents read = CurrentDocuments();
        Invoke("on_m_actionCloseAllFiles_triggered");
        return read;
    }
    // The text of the file an export action wrote, named on the status line, without its lines
    // of the moment; the file is removed.
    QString Exported(const char* slot)
    {
        Invoke(slot);
        const QString path = Status().mid(QString("Saved:").size());
        QStringList lines = path.endsWith(".pdf") ? PdfTest::PdfText(path).split('\n')
                                                  : QString::fromLatin1(QuorvTest::ReadTestFile(path)).split("\r\n");
        QFile::remove(path);
        lines.removeIf([](const QString& line) { return line.contains("Created"); });
        return lines.join('\n');
    }
    // One document asked for: the tool bar's "report", Export Batch's "batch report", or the file
    // File > Save writes up to the end of the recording, before the time of its read ("saved").
    QString Asked(const QString& document, qsizetype recordingBytes)
    {
        if (document == "report")
            return Exported("on_m_actionSavePdfFile_triggered");
        if (document == "batch report")
            return Exported("on_m_actionExportBatchPdf_triggered");
        return QString::fromLatin1(SavedData().left(recordingBytes));
    }
    // The files written under the home path, its folders included, by path, each as its path
    // there, then what it holds: a report's text without its lines of the moment, a data file up
    // to the end of its recording, before the time of its read. The files are removed.
    QStringList Written(qsizetype recordingBytes)
    {
        QStringList paths;
        QDirIterator found(m_home, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            paths << found.next();
        paths.sort();
        QStringList files;
        for (const QString& path : paths) {
            QStringList lines = path.endsWith(".pdf")
                ? PdfTest::PdfText(path).split('\n')
                : QStringList{QString::fromLatin1(QuorvTest::ReadTestFile(path).left(recordingBytes))};
            lines.removeIf([](const QString& line) { return line.contains("Created"); });
            files << path.mid(m_home.size()) + "\n" + lines.join('\n');
            QFile::remove(path);
        }
        return files;
    }
    // What the current recording's documents hold, and under which names: the tool bar's report,
    // File > Save's copy, then the automatic save's report and copy.
    QStringList RecordingCopies(qsizetype recordingBytes)
    {
        Invoke("on_m_actionSavePdfFile_triggered");
        QStringList copies = Written(recordingBytes);
        Invoke("on_m_actionSave_triggered");
        copies += Written(recordingBytes);
        const quint16 automation = m_app->m_settings.automtion;
        m_app->m_settings.automtion = automation | AppSettings::AutoSaveQrv | AppSettings::AutoSavePdf;
        const LoggerRecord& current = m_app->m_loggers[m_app->m_current];
        m_app->m_downloadsToSave.append({DriverObject(current), current.m_serial, {}});
        m_app->AutoSave();
        m_app->m_settings.automtion = automation;
        return copies + Written(recordingBytes);
    }
    // The same without the names.
    static QStringList Unnamed(QStringList copies)
    {
        for (QString& copy : copies)
            copy = copy.section('\n', 1);
        return copies;
    }

private slots:
    void init() { SetUpWindow(); }
    void cleanup() { TearDownWindow(); }

    void levelWithoutTimesTakesTheTotalTheTabShows_data();
    void levelWithoutTimesTakesTheTotalTheTabShows();
    void timeStillBeingTypedReachesTheDocuments_data();
    void timeStillBeingTypedReachesTheDocuments();
    void timeSetToZeroAfterLoadTemplate_data();
    void timeSetToZeroAfterLoadTemplate();
    void wordWithoutReadingCountsNowhere_data();
    void wordWithoutReadingCountsNowhere();
    void loadTemplateKeepsTheRecordingsNames_data();
    void loadTemplateKeepsTheRecordingsNames();
    void nextConfigurationsModelOnTheTabOnly_data();
    void nextConfigurationsModelOnTheTabOnly();
    void loadTemplateKeepsTheLoggersMemory_data();
    void loadTemplateKeepsTheLoggersMemory();
    void loggersPdfIsTheTemplatesConfiguration_data();
    void loggersPdfIsTheTemplatesConfiguration();
};

void TestAlarmEdits::levelWithoutTimesTakesTheTotalTheTabShows_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("humidity"); // a humidity model's recording, else the temperature ramp
    QTest::addColumn<int>("page"); // the Configure tab's alarm page: internal, humidity
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("beyond"); // samples beyond the threshold
    QTest::addColumn<int>("recordingSeconds"); // the recording's interval
    QTest::addColumn<int>("tabMinutes"); // the tab's interval, set before the edit
    QTest::addColumn<bool>("tickedOn"); // the level ticked on, else its threshold edited
    QTest::addColumn<int>("total"); // the tab's total of one interval, in the recording's samples

    struct Level
    {
        const char* name;
        quint16 type;
        bool humidity;
        int page;
        int level;
        int threshold;
        int beyond;
    };
    // The ramp passes 8.00 °C in its last three samples and stays below 5.50 °C in its first
    // three; the humidity stays at 50.00 % all along.
    const QList<Level> levels = {
        {"q7Lcd High", DeviceTypeQ7Lcd, false, 0, LevelH, 800, 3},
        {"q7LcdMu High", DeviceTypeQ7LcdMu, false, 0, LevelH, 800, 3},
        {"q7Mu Low", DeviceTypeQ7Mu, false, 0, LevelL, 550, 3},
        {"oRik Low", DeviceTypeORik, false, 0, LevelL, 550, 3},
        {"q7LcdMuH RH High", DeviceTypeQ7LcdMu, true, 1, LevelH, 4000, 12},
    };
    struct Intervals
    {
        const char* name;
        int recordingSeconds;
        int tabMinutes;
        int total;
    };
    const QList<Intervals> intervals = {
        {"the same interval", 300, 5, 1},
        {"1-minute samples, a 10-minute tab", 60, 10, 10},
        {"2-minute samples, a 5-minute tab", 120, 5, 3}, // 2.5 samples, to the nearest
    };
    for (const Level& l : levels) {
        for (const Intervals& i : intervals) {
            for (const bool tickedOn : {true, false}) {
                QTest::addRow("%s, %s, %s", l.name, i.name, tickedOn ? "ticked on" : "threshold edited")
                    << l.type << l.humidity << l.page << l.level << l.threshold << l.beyond << i.recordingSeconds
                    << i.tabMinutes << tickedOn << i.total;
            }
        }
    }
}

// A level without a delay or a total, off or on at another threshold, after the tab's interval
// was set for the next recording: the tab shows the level a total of one of its intervals. Ticked
// on, or given its threshold, the level is evaluated with that total counted in the recording's
// samples: every document is that of the recording read with it, and a later interval of the tab
// changes none.
void TestAlarmEdits::levelWithoutTimesTakesTheTotalTheTabShows()
{
    QFETCH(quint16, type);
    QFETCH(bool, humidity);
    QFETCH(int, page);
    QFETCH(int, level);
    QFETCH(int, threshold);
    QFETCH(int, beyond);
    QFETCH(int, recordingSeconds);
    QFETCH(int, tabMinutes);
    QFETCH(bool, tickedOn);
    QFETCH(int, total);
    const size_t channel = size_t(page);
    const quint32 interval = quint32(recordingSeconds);
    const LoggerDouble::Recording recording = humidity
        ? LoggerDouble::HumidityRecordingOf(type, kStart, 12, interval)
        : LoggerDouble::RecordingOf(type, kStart, 12, interval);
    const int inAlarm = qMax(0, beyond - total + 1);
    LoggerDouble logger(recording.label);
    const Documents read = ReadDocuments(
        logger, WithLevel(type, recording.file, channel, level, qint16(threshold), 0, quint16(total), quint16(inAlarm)));

    const int recordedThreshold = tickedOn ? threshold : threshold + (level == LevelL ? -100 : 100);
    QByteArray file = WithLevel(type, recording.file, channel, level, qint16(recordedThreshold), 0, 0, 0);
    PlugAlone(logger, tickedOn ? WithLevelOff(type, file, channel, level) : file);
    SetTabInterval(tabMinutes);
    const AlarmWidgets widgets = LevelWidgets(page, level);
    QCOMPARE(DurationEditToSeconds(widgets.delay->dateTime()), 0);
    QCOMPARE(DurationEditToSeconds(widgets.total->dateTime()), 60 * tabMinutes);
    if (tickedOn) {
        widgets.enable->setChecked(true);
        Invoke(qPrintable("on_" + widgets.enable->objectName() + "_clicked"));
    } else {
        widgets.threshold->setValue(threshold / 100.0);
        Invoke(qPrintable("on_" + widgets.threshold->objectName() + "_editingFinished"));
    }
    WindowTick();
    const Documents edited = CurrentDocuments();
    const AlarmChannel saved = ChannelOf(type, edited.saved, channel);
    QCOMPARE(int(saved.alarmDelay[size_t(level)]), 0);
    QCOMPARE(int(saved.alarmTotal[size_t(level)]), total);
    QCOMPARE(int(saved.alarmCount[size_t(level)]), inAlarm);
    CompareWithRead(edited, read, recording.recordingBytes);

    SetTabInterval(15);
    WindowTick();
    CompareDocuments(CurrentDocuments(), edited);
}

void TestAlarmEdits::timeStillBeingTypedReachesTheDocuments_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("delay"); // the delay typed, else the total
    QTest::addColumn<QString>("document");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const bool delay : {true, false}) {
            for (const char* document : {"report", "batch report", "saved"})
                QTest::addRow("%s, %s, %s", family.name, delay ? "delay" : "total", document)
                    << family.type << delay << QString(document);
        }
    }
}

// The High level reached by one sample above it in a row (or in all), its delay (or total) typed
// to 20 minutes, four 5-minute samples, its field not yet left, when the tool bar's report, Export
// Batch or File > Save is asked for (their buttons take no focus): the document is that
// of the recording read with the time typed, with which the three samples above 8.00 °C never
// reach the level.
void TestAlarmEdits::timeStillBeingTypedReachesTheDocuments()
{
    QFETCH(quint16, type);
    QFETCH(bool, delay);
    QFETCH(QString, document);
    const LoggerDouble::Recording ramp = LoggerDouble::RecordingOf(type, kStart, 12);
    const auto recording = [&](quint16 samples, quint16 inAlarm) {
        return WithLevel(type, ramp.file, 0, LevelH, 800, delay ? samples : 0, delay ? 0 : samples, inAlarm);
    };
    // The exports take the records the Data tab selects.
    LoggerDouble logger(ramp.label);
    PlugAlone(logger, recording(4, 0));
    DataTab();
    const QString read = Asked(document, ramp.recordingBytes);
    PlugAlone(logger, recording(1, 3));
    DataTab();
    QVERIFY2(Asked(document, ramp.recordingBytes) != read, "the document shows the time");

    const AlarmWidgets widgets = LevelWidgets(0, LevelH);
    QDateTimeEdit* field = delay ? widgets.delay : widgets.total;
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    field->setFocus();
    QVERIFY(QApplication::focusWidget() == field || field->isAncestorOf(QApplication::focusWidget()));
    field->setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClicks(field, "20");
    QCOMPARE(DurationEditToSeconds(field->dateTime()), 20 * 60);
    QCOMPARE(Asked(document, ramp.recordingBytes), read);
}

void TestAlarmEdits::timeSetToZeroAfterLoadTemplate_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("recordedDelay"); // the High times, in 5-minute samples
    QTest::addColumn<int>("recordedTotal");
    QTest::addColumn<int>("templateDelay");
    QTest::addColumn<int>("templateTotal");
    QTest::addColumn<QString>("edit"); // the time typed, in minutes
    QTest::addColumn<int>("delay"); // the times the tab then shows
    QTest::addColumn<int>("total");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, total set to 0 after the template's delay", family.name)
            << family.type << 0 << 2 << 3 << 2 << "total 0" << 3 << 0;
        QTest::addRow("%s, delay set to 0 after the template's total", family.name)
            << family.type << 2 << 0 << 2 << 3 << "delay 0" << 0 << 3;
    }
}

// A recording whose High level of 8.00 °C three samples passed, and a template whose High level
// has another delay (or total) loaded with Load Template; the recording's other time of that
// level set to 0 on the tab, beside the template's time. The recording's own time of that level
// is no longer what the tab shows, and with the other at 0 would never reach the level: every
// document evaluates the times the tab shows, as the recording read with them.
void TestAlarmEdits::timeSetToZeroAfterLoadTemplate()
{
    QFETCH(quint16, type);
    QFETCH(int, recordedDelay);
    QFETCH(int, recordedTotal);
    QFETCH(int, templateDelay);
    QFETCH(int, templateTotal);
    QFETCH(QString, edit);
    QFETCH(int, delay);
    QFETCH(int, total);
    const LoggerDouble::Recording ramp = LoggerDouble::RecordingOf(type, kStart, 12);
    const auto recording = [&](int delaySamples, int totalSamples, int inAlarm) {
        return WithLevel(type, ramp.file, 0, LevelH, 800, quint16(delaySamples), quint16(totalSamples),
                         quint16(inAlarm));
    };
    LoggerDouble logger(ramp.label);
    // Three samples beyond in a row: a delay of three counts the last of them.
    const Documents read = ReadDocuments(logger, recording(delay, total, 1));
    PlugAlone(logger, recording(templateDelay, templateTotal, 2));
    const QString templatePath = m_files + "/template.qrv";
    QVERIFY(QuorvTest::WriteTestFile(templatePath, SavedData()));

    PlugAlone(logger, recording(recordedDelay, recordedTotal, 2));
    ModalAnswerer answerer;
    answerer.m_path = templatePath;
    Form()->m_actionLoadTemplate->trigger();
    QCOMPARE(answerer.m_fileDialogs, 1);
    WindowTick();
    const AlarmWidgets widgets = LevelWidgets(0, LevelH);
    QCOMPARE(DurationEditToSeconds(widgets.delay->dateTime()), 300 * templateDelay);
    QCOMPARE(DurationEditToSeconds(widgets.total->dateTime()), 300 * templateTotal);
    TypeTimes(widgets, edit);
    QCOMPARE(DurationEditToSeconds(widgets.delay->dateTime()), 300 * delay);
    QCOMPARE(DurationEditToSeconds(widgets.total->dateTime()), 300 * total);
    WindowTick();
    const Documents edited = CurrentDocuments();
    const AlarmChannel saved = ChannelOf(type, edited.saved, 0);
    QCOMPARE(int(saved.alarmDelay[LevelH]), delay);
    QCOMPARE(int(saved.alarmTotal[LevelH]), total);
    QCOMPARE(int(saved.alarmCount[LevelH]), 1);
    CompareWithRead(edited, read, ramp.recordingBytes);
}

void TestAlarmEdits::wordWithoutReadingCountsNowhere_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("wordBytes"); // the recording's samples, the last bytes of its recording
    QTest::addColumn<int>("recordingBytes");
    QTest::addColumn<int>("channel"); // and the Configure tab's alarm page: internal, humidity
    QTest::addColumn<int>("low"); // the Low level edited to, in hundredths
    QTest::addColumn<int>("below"); // readings below it
    QTest::addColumn<QList<int>>("figures"); // the channel's maximum, minimum and average

    // The signed 16-bit form: a word at or below -300 °C (0x8000, a probe unplugged) is no reading;
    // the 14-bit form of the models ending "E" or "T1": their mark, -50.00 °C.
    struct OneChannel
    {
        const char* name;
        const char* model;
        quint16 version;
        QList<quint16> words;
        qint16 rangeLow;
        qint16 rangeHigh;
        int low;
        int below;
        QList<int> figures;
    };
    const auto word = LoggerDouble::Word16;
    const auto word14 = LoggerDouble::Word14;
    const QList<OneChannel> oneChannel = {
        {"q7LcdMuC, 0x8000 between -10.00 and 10.00", "q7LcdMuC", 0x0508, {word(-10.0), 0x8000, word(10.0)}, -200, 130,
         0, 1, {1000, -1000, 0}},
        {"q7LcdMuTB, 0x8000 below a range of -40 to 80", "q7LcdMuTB", 0x0508, {word(-45.0), 0x8000, word(-42.0)}, -40,
         80, -4000, 2, {-4200, -4500, -4350}},
        {"q7LcdMu-D, -300.00 and 0x8000 last", "q7LcdMu-D", 0x0508,
         {word(20.0), word(-300.0), word(22.0), word(21.0), 0x8000}, -200, 200, 2150, 2, {2200, 2000, 2100}},
        {"brek T1 14-bit, -50.00 between -10.00 and 10.00", "brek T1", 0x0508,
         {word14(-10.0), word14(-50.0), word14(10.0)}, -40, 80, 0, 1, {1000, -1000, 0}},
    };
    for (const OneChannel& r : oneChannel) {
        const LoggerDouble::Recording recording =
            OneChannelRecording(r.model, r.version, r.words, r.rangeLow, r.rangeHigh, r.figures);
        QTest::newRow(r.name) << quint16(DeviceTypeQ7LcdMu) << recording.label << recording.file
                              << int(2 * r.words.size()) << int(recording.recordingBytes) << 0 << r.low << r.below
                              << r.figures;
    }

    // The unwritten word (0xFFFF) of each family with a second channel.
    const double gap = std::numeric_limits<double>::quiet_NaN();
    const QList<double> temperature{18.0, 24.0, 20.0, 22.0, 21.0};
    const QList<double> second[2] = {{40.0, 60.0, 50.0, 45.0, 55.0}, {-18.0, -16.0, -20.0, -17.0, -19.0}};
    struct Gap
    {
        const char* name;
        quint16 type;
        int channel;
        int low;
        QList<int> figures;
    };
    const QList<Gap> gaps = {
        {"q7LcdMuH temperature", DeviceTypeQ7LcdMu, 0, 2150, {2400, 1800, 2125}},
        {"q7LcdMuH humidity", DeviceTypeQ7LcdMu, 1, 4700, {6000, 4000, 5000}},
        {"q7MuH temperature", DeviceTypeQ7Mu, 0, 2150, {2400, 1800, 2125}},
        {"q7MuH humidity", DeviceTypeQ7Mu, 1, 4700, {6000, 4000, 5000}},
        {"oRik internal probe", DeviceTypeORik, 0, 2150, {2400, 1800, 2125}},
    };
    for (const Gap& g : gaps) {
        QList<double> values[2] = {temperature, second[g.type == DeviceTypeORik ? 1 : 0]};
        values[g.channel][2] = gap;
        const LoggerDouble::Recording recording = LoggerDouble::TwoChannelRecordingOf(g.type, kStart, values[0], values[1]);
        QTest::addRow("%s, 0xFFFF", g.name) << g.type << recording.label << recording.file << 4 * 5
                                           << int(recording.recordingBytes) << g.channel << g.low << 2
                                           << g.figures;
    }
}

// A recording holding a word without a reading, reassessed through a window of all its samples,
// its Low level (off) then ticked on at a threshold on the Configure tab, and saved: the word is
// below no level, and the figures the Data tab shows, the report prints, the saved copy keeps and
// the graph draws are those of the readings alone; the copy keeps the word as written.
void TestAlarmEdits::wordWithoutReadingCountsNowhere()
{
    QFETCH(quint16, type);
    QFETCH(QString, label);
    QFETCH(QByteArray, file);
    QFETCH(int, wordBytes);
    QFETCH(int, recordingBytes);
    QFETCH(int, channel);
    QFETCH(int, low);
    QFETCH(int, below);
    QFETCH(QList<int>, figures);
    LoggerDouble logger(label);
    PlugAlone(logger, WithLevelOff(type, WithLevel(type, file, size_t(channel), LevelL, qint16(low + 100), 1, 0, 0),
                                   size_t(channel), LevelL));
    m_app->m_settings.dataStatus |= AppSettings::DataStatistics;
    // Logger > Reassessment over a window of every sample, saved and read again with it.
    Form()->m_actionReassessment->trigger();
    QVERIFY(Form()->m_actionReassessment->isChecked());
    Form()->m_checkBoxReassessmentStart->click();
    Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart);
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
    QVERIFY(!Form()->m_actionReassessment->isChecked());
    const AlarmWidgets widgets = LevelWidgets(channel, LevelL);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    widgets.enable->setChecked(true);
    Invoke(qPrintable("on_" + widgets.enable->objectName() + "_clicked"));
    widgets.threshold->setValue(low / 100.0);
    Invoke(qPrintable("on_" + widgets.threshold->objectName() + "_editingFinished"));
    WindowTick();

    // What the documents say of the channel: the saved copy's figures, words and Low level, the
    // Data tab's figures and the report's.
    const bool humidity = type != DeviceTypeORik && channel == 1;
    const auto printed = [humidity](int hundredths) {
        return QString::asprintf("%+.2f", hundredths / 100.0) + (humidity ? "%" : "°C");
    };
    const int column = 3 + channel;
    const QStringList labels{"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:"};
    const QString reportFigures = printed(figures[0]) + "\n" + printed(figures[1]) + "\n" + printed(figures[2]);
    const auto said = [&](const Documents& documents) {
        const AlarmChannel saved = ChannelOf(type, documents.saved, size_t(channel));
        const int at = recordingBytes - wordBytes;
        QStringList lines{printed(saved.maxValue) + " " + printed(saved.minValue) + " " + printed(saved.avgValue),
                          documents.saved.mid(at, wordBytes) == file.mid(at, wordBytes) ? "words kept" : "words changed",
                          QString("Low %1 %2").arg(int(saved.alarmCount[LevelL])).arg(TestBit(saved.alarmStatus, LevelL))};
        for (const QString& label : labels)
            lines << label + " " + Value(documents.table, label, column);
        lines << (documents.report.contains(reportFigures) ? reportFigures : documents.report);
        return lines;
    };
    QStringList expected{printed(figures[0]) + " " + printed(figures[1]) + " " + printed(figures[2]), "words kept",
                         QString("Low %1 1").arg(below)};
    for (int i = 0; i < labels.size(); ++i)
        expected << labels[i] + " " + printed(figures[i]);
    expected << reportFigures;
    QCOMPARE(said(CurrentDocuments()).join(" | "), expected.join(" | "));

    // The graph draws the readings alone: the channel's curve spans the maximum and minimum.
    m_window->ShowSelection(m_app->m_selection, true);
    const QCPGraph* curve = Form()->m_widgetGraph->graph(channel);
    QVERIFY(curve);
    double lowest = qInf();
    double highest = -qInf();
    for (const QCPGraphData& point : *curve->data()) {
        if (!std::isnan(point.value)) {
            lowest = qMin(lowest, point.value);
            highest = qMax(highest, point.value);
        }
    }
    QCOMPARE(printed(qRound(highest * 100.0)) + " " + printed(qRound(lowest * 100.0)),
             printed(figures[0]) + " " + printed(figures[1]));
}

void TestAlarmEdits::loadTemplateKeepsTheRecordingsNames_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("humidity"); // a humidity model's recording, else the temperature ramp
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::addRow("%s", family.name) << family.type << false;
    QTest::addRow("q7LcdMuH") << quint16(DeviceTypeQ7LcdMu) << true;
}

// A plugged logger's recording, and Load Template with the saved file of another logger of the
// model (another serial and description); the save folder and file names follow the description.
// The recording's report, File > Save's copy and the automatic save's copy and report keep its
// own serial and description, in their texts and their names, while the tab shows the
// template's description for the next configuration. A description typed then reaches the report
// and File > Save's copy as if the recording had been read with it, and the automatic save's
// report (its copy stays the recording as read); the template loaded again changes none.
void TestAlarmEdits::loadTemplateKeepsTheRecordingsNames()
{
    QFETCH(quint16, type);
    QFETCH(bool, humidity);
    const LoggerDouble::Recording recording = humidity ? LoggerDouble::HumidityRecordingOf(type, kStart, 12)
                                                       : LoggerDouble::RecordingOf(type, kStart, 12);
    const auto named = [&](const char* serial, const char* description) {
        QByteArray file = recording.file;
        DispatchType(type, [&](auto tag) {
            using Sector = typename decltype(tag)::Type::LoggerConfig;
            Sector sector = LayoutFrom<Sector>(file);
            sector.SerialText().SetText(serial);
            sector.DescriptionText().SetText(description);
            file.replace(0, Sector::Size, LayoutBytes(sector));
        });
        return file;
    };
    LoggerDouble logger(recording.label);
    PlugAlone(logger, named("TP0000417", "Trucks|Tick H 2min Ghent"));
    const QString templatePath = m_files + "/template.qrv";
    QVERIFY(QuorvTest::WriteTestFile(templatePath, SavedData()));
    m_app->m_settings.subFolder = SubFolderBit::Description | SubFolderBit::NameAfterBar;
    const QByteArray own = named("QV0000123", "Cold room|Template Brno");
    const QByteArray typed = named("QV0000123", "Cold room|Brno typed");
    PlugAlone(logger, typed);
    QStringList readTyped = Unnamed(RecordingCopies(recording.recordingBytes));
    PlugAlone(logger, own);
    const QStringList read = RecordingCopies(recording.recordingBytes);
    QVERIFY2(read.join('\n').contains("Template Brno"), qPrintable(read.join('\n')));
    QCOMPARE(read.size(), 4);

    ModalAnswerer answerer;
    answerer.m_path = templatePath;
    Form()->m_actionLoadTemplate->trigger();
    QCOMPARE(answerer.m_fileDialogs, 1);
    WindowTick();
    QCOMPARE(Form()->m_lineEditConfDeviceDescription->text(), QString("Trucks|Tick H 2min Ghent"));
    QCOMPARE(RecordingCopies(recording.recordingBytes), read);

    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_lineEditConfDeviceDescription->setText("Cold room|Brno typed");
    WindowTick();
    readTyped.last() = Unnamed(read).last();
    QCOMPARE(Unnamed(RecordingCopies(recording.recordingBytes)), readTyped);

    Form()->m_actionLoadTemplate->trigger();
    QCOMPARE(answerer.m_fileDialogs, 2);
    WindowTick();
    QCOMPARE(Unnamed(RecordingCopies(recording.recordingBytes)), readTyped);
}

namespace {

// A data file of the family recording one day with its stop delay (in words of words a record, at
// its interval), under its own model, serial and description.
QByteArray OneDayOf(quint16 type, QByteArray file, int words, const QString& model, const char* serial,
                    const char* description)
{
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(file);
        SetBit(sector.status[0], 2, true);
        sector.stopDelay = quint32(86400 / sector.interval * quint32(words));
        sector.ModelText().SetText(model);
        sector.SerialText().SetText(serial);
        sector.DescriptionText().SetText(description);
        file.replace(0, Sector::Size, LayoutBytes(sector));
    });
    return file;
}

using MakeRecording = LoggerDouble::Recording (*)(quint16, const QDateTime&, int, quint32, double);

// A logger's recording and a template of another model of its family, of the other record layout
// where the family has one: the models and their words a record.
struct TemplateLayouts
{
    const char* name;
    quint16 type;
    MakeRecording recording;
    const char* model;
    int words;
    MakeRecording templ;
    const char* templateModel;
    int templateWords;
};

QList<TemplateLayouts> TemplatesOfAnotherModel()
{
    const MakeRecording one = LoggerDouble::RecordingOf;
    const MakeRecording two = LoggerDouble::HumidityRecordingOf;
    return {
        {"q7LcdMu, a q7LcdMuH template", DeviceTypeQ7LcdMu, one, "q7LcdMu", 1, two, "q7LcdMuH", 2},
        {"q7LcdMuH, a q7LcdMu template", DeviceTypeQ7LcdMu, two, "q7LcdMuH", 2, one, "q7LcdMu", 1},
        {"q7Mu, a q7MuH template", DeviceTypeQ7Mu, one, "q7Mu", 1, two, "q7MuH", 2},
        {"q7MuH, a q7Mu template", DeviceTypeQ7Mu, two, "q7MuH", 2, one, "q7Mu", 1},
        {"q7Lcd, a q7LcdSu template", DeviceTypeQ7Lcd, one, "q7Lcd", 1, one, "q7LcdSu", 1},
    };
}

// A duration as the Configure tab's duration fields show it.
QString DurationText(qint64 seconds)
{
    return QString::asprintf("%03dd %02dh%02dm%02ds", int(seconds / 86400), int(seconds % 86400 / 3600),
                             int(seconds % 3600 / 60), int(seconds % 60));
}

} // namespace

void TestAlarmEdits::nextConfigurationsModelOnTheTabOnly_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("recordingBytes");
    QTest::addColumn<QByteArray>("templateFile"); // empty: the model typed on the tab instead
    QTest::addColumn<QString>("model"); // the tab's after Load Template or the typing
    QTest::addColumn<int>("interval"); // the tab's, seconds
    QTest::addColumn<int>("words"); // a record of the tab's configuration, 0 for a family without memory text

    for (const TemplateLayouts& l : TemplatesOfAnotherModel()) {
        const LoggerDouble::Recording recording = l.recording(l.type, kStart, 12, 60, 0.5);
        const QByteArray file = OneDayOf(l.type, recording.file, l.words, l.model, "QV0000123", "Cold room|Brno");
        const QByteArray templateFile = OneDayOf(l.type, l.templ(l.type, kStart, 12, 600, 0.5).file, l.templateWords,
                                                 l.templateModel, "TP0000417", "Trucks|Ghent");
        QTest::newRow(l.name) << l.type << recording.label << file << int(recording.recordingBytes) << templateFile
                              << QString(l.templateModel) << 600 << l.templateWords;
    }
    // The box logger's tab shows no memory text; its stop delay counts samples.
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(family.type, kStart, 12, 60);
        const QByteArray file = OneDayOf(family.type, recording.file, 1, family.name, "QV0000123", "Cold room|Brno");
        QTest::addRow("%s, a model typed", family.name)
            << family.type << recording.label << file << int(recording.recordingBytes) << QByteArray()
            << QString("Typed model") << 60 << (family.type == DeviceTypeORik ? 0 : 1);
    }
}

// A plugged logger's recording of one minute, and the next configuration's model changed on the
// Configure tab: by Load Template of a file of another model at ten minutes, of another record
// layout where the family has one, or by typing a model. The tab shows that model, and the
// longest recording, the stop delay and the Max button's recording in records of its layout: the
// memory the tab shows at the tab's interval, and the template's day. The recording keeps its own
// model after the window's refresh: its report, File > Save's copy and the automatic save's copy
// and report hold what they held, in the model's folder of the save path.
void TestAlarmEdits::nextConfigurationsModelOnTheTabOnly()
{
    QFETCH(quint16, type);
    QFETCH(QString, label);
    QFETCH(QByteArray, file);
    QFETCH(int, recordingBytes);
    QFETCH(QByteArray, templateFile);
    QFETCH(QString, model);
    QFETCH(int, interval);
    QFETCH(int, words);
    LoggerDouble logger(label);
    const QString templatePath = m_files + "/template.qrv";
    if (!templateFile.isEmpty()) {
        PlugAlone(logger, templateFile);
        QVERIFY(QuorvTest::WriteTestFile(templatePath, SavedData()));
    }
    m_app->m_settings.subFolder = SubFolderBit::DeviceName | SubFolderBit::Description | SubFolderBit::NameAfterBar;
    PlugAlone(logger, file);
    const QStringList read = RecordingCopies(recordingBytes);
    QCOMPARE(read.size(), 4);

    ModalAnswerer answerer;
    answerer.m_path = templatePath;
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    if (templateFile.isEmpty()) {
        Form()->m_lineEditConfDeviceName->setText(model);
        Invoke("on_m_lineEditConfDeviceName_editingFinished");
    } else {
        Form()->m_actionLoadTemplate->trigger();
        QCOMPARE(answerer.m_fileDialogs, 1);
    }
    WindowTick();
    QCOMPARE(Form()->m_lineEditConfDeviceName->text(), model);
    QCOMPARE(DurationEditToSeconds(Form()->m_dateTimeEditConfInterval->dateTime()), interval);
    const qint64 memory = words == 0 ? 0 : qint64(Form()->m_progressBarMem->maximum()) * interval / words;
    QCOMPARE(Form()->m_labelConfDurationMax->text(), words == 0 ? QString() : "(=" + DurationText(memory) + " max.)");
    QCOMPARE(Form()->m_dateTimeEditConfStopDelay->text(), DurationText(86400));
    QCOMPARE(RecordingCopies(recordingBytes), read);

    // The Max button's recording: the memory, at most a year.
    if (words != 0) {
        Form()->m_pushButtonConfMax->click();
        QCOMPARE(Form()->m_dateTimeEditConfStopDelay->text(), DurationText(qMin<qint64>(memory, 365 * 86400)));
    }

    // An interval typed then: the longest recording and the Max button's, in records of the
    // tab's layout at that interval.
    if (words != 0) {
        SetTabInterval(20);
        const qint64 longest = qint64(Form()->m_progressBarMem->maximum()) * 1200 / words;
        QCOMPARE(Form()->m_labelConfDurationMax->text(), "(=" + DurationText(longest) + " max.)");
        QCOMPARE(Form()->m_dateTimeEditConfStopDelay->text(), DurationText(qMin<qint64>(longest, 365 * 86400)));
    }
}

namespace {

// The same file with the memory its sector states: words, records for the box logger.
QByteArray WithMemory(quint16 type, QByteArray file, quint16 memory)
{
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(file);
        if constexpr (std::is_same_v<Sector, Q7LcdMuConfig>)
            sector.memSize = memory;
        else
            sector.capacity = memory;
        file.replace(0, Sector::Size, LayoutBytes(sector));
    });
    return file;
}

} // namespace

void TestAlarmEdits::loadTemplateKeepsTheLoggersMemory_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("memory"); // the logger's
    QTest::addColumn<int>("templateMemory");
    QTest::addColumn<bool>("memoryText"); // the tab shows the longest recording

    QTest::newRow("q7Mu, a V5 template") << quint16(DeviceTypeQ7Mu) << 12792 << 45568 << true;
    QTest::newRow("q7Mu V5, a standard template") << quint16(DeviceTypeQ7Mu) << 45568 << 12792 << true;
    QTest::newRow("q7LcdMu, a larger memory's template") << quint16(DeviceTypeQ7LcdMu) << 32000 << 44543 << true;
    QTest::newRow("q7LcdMu, a smaller memory's template") << quint16(DeviceTypeQ7LcdMu) << 32000 << 1000 << true;
    QTest::newRow("q7Lcd, a larger memory's template") << quint16(DeviceTypeQ7Lcd) << 20216 << 32000 << true;
    QTest::newRow("oRik, a smaller memory's template") << quint16(DeviceTypeORik) << 16000 << 8000 << false;
}

// A plugged logger given a template of a logger of another memory: the tab counts the plugged
// logger's memory in its longest recording, its memory bar and the Max button's recording (at the
// template's ten-minute interval, one word a record), and the configuration written keeps it,
// with a recording that fits in it.
void TestAlarmEdits::loadTemplateKeepsTheLoggersMemory()
{
    QFETCH(quint16, type);
    QFETCH(int, memory);
    QFETCH(int, templateMemory);
    QFETCH(bool, memoryText);
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 12, 60);
    LoggerDouble logger(recording.label);
    const QString templatePath = m_files + "/template.qrv";
    const QByteArray templateFile = OneDayOf(type, LoggerDouble::RecordingOf(type, kStart, 12, 600).file, 1,
                                             recording.label, "TP0000417", "Trucks");
    PlugAlone(logger, WithMemory(type, templateFile, quint16(templateMemory)));
    QVERIFY(QuorvTest::WriteTestFile(templatePath, SavedData()));
    PlugAlone(logger, WithMemory(type, recording.file, quint16(memory)));

    ModalAnswerer answerer(QMessageBox::Yes);
    answerer.m_path = templatePath;
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_actionLoadTemplate->trigger();
    WindowTick();
    QCOMPARE(DurationEditToSeconds(Form()->m_dateTimeEditConfInterval->dateTime()), 600);
    QCOMPARE(Form()->m_progressBarMem->maximum(), memory);
    QVERIFY2(Form()->m_progressBarMem->format().endsWith(QString("/%1").arg(memory)),
             qPrintable(Form()->m_progressBarMem->format()));
    const qint64 longest = qint64(memory) * 600;
    if (memoryText) {
        QCOMPARE(Form()->m_labelConfDurationMax->text(), "(=" + DurationText(longest) + " max.)");
        Form()->m_pushButtonConfMax->click();
        QCOMPARE(Form()->m_dateTimeEditConfStopDelay->text(), DurationText(longest));
    }

    logger.StartAnswering();
    Invoke("on_m_pushButtonConfigureLogger_clicked");
    const QByteArray written = QuorvTest::ReadTestFile(logger.DataPath());
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        const Sector sector = LayoutFrom<Sector>(written);
        QCOMPARE(int(sector.Capacity()), memory);
        if (memoryText)
            QCOMPARE(qint64(sector.stopDelay), qint64(memory));
    });
}

namespace {

// A q7LcdMuL's recording: a temperature word and a light word (lux) a record, on the light scale
// a configuration gives it.
LoggerDouble::Recording LightRecordingOf(quint16, const QDateTime& firstSample, int count, quint32 interval,
                                         double step)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(
        "q7LcdMuL", 1 << Q7LcdMuBit::IntTempChannel | 1 << Q7LcdMuBit::LightChannel, firstSample, interval,
        quint16(count));
    sector.intLight.rangeLow = 0;
    sector.intLight.rangeHigh = 240;
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word14(4.0 + step * i) << quint16(120);
    return {"q7LcdMu", LoggerDouble::DataFileMu(sector, words), sector.SampleOffset() + 4 * count};
}

// The family's recording of a logger that asks for a statement of accuracy.
LoggerDouble::Recording StatementRecordingOf(quint16 type, const QDateTime& firstSample, int count, quint32 interval,
                                             double step)
{
    LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, firstSample, count, interval, step);
    AlarmChannel channel = LayoutFrom<AlarmChannel>(recording.file, kFirstChannelAt);
    SetBit(channel.alarmEnable, Q7LcdBit::Statement, true);
    recording.file.replace(kFirstChannelAt, sizeof channel, LayoutBytes(channel));
    return recording;
}

} // namespace

void TestAlarmEdits::loggersPdfIsTheTemplatesConfiguration_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("templateFile");

    const MakeRecording one = LoggerDouble::RecordingOf;
    QList<TemplateLayouts> layouts = TemplatesOfAnotherModel();
    // Models the logger's PDF tells apart beyond its texts: a light curve, a partner's model the
    // maker does not calibrate, a model whose statement of accuracy the serial names.
    layouts += QList<TemplateLayouts>{
        {"q7LcdMuL, a q7LcdMu template", DeviceTypeQ7LcdMu, LightRecordingOf, "q7LcdMuL", 2, one, "q7LcdMu", 1},
        {"q7LcdMu, a q7LcdMuL template", DeviceTypeQ7LcdMu, one, "q7LcdMu", 1, LightRecordingOf, "q7LcdMuL", 2},
        {"PeloraMu, a q7Mu template", DeviceTypeQ7Mu, one, "PeloraMu", 1, one, "q7Mu", 1},
        {"Pelora, a q7LcdSu template with a statement", DeviceTypeQ7Lcd, one, "Pelora", 1, StatementRecordingOf,
         "q7LcdSu", 1},
        {"oRik, a uDek template", DeviceTypeORik, one, "oRik", 1, one, "uDek", 1},
    };
    for (const TemplateLayouts& l : layouts) {
        QTest::newRow(l.name) << l.type
                              << OneDayOf(l.type, l.recording(l.type, kStart, 12, 60, 0.5).file, l.words, l.model,
                                          "LS9A123456", "Cold room")
                              << OneDayOf(l.type, l.templ(l.type, kStart, 12, 600, 0.5).file, l.templateWords,
                                          l.templateModel, "TP0000417", "Trucks");
    }
}

// The PDF that a configuration after Load Template writes onto the logger is that of the
// configuration, not of the recording the logger held: byte for byte the PDF that the same
// configuration, written again without a template, gives.
void TestAlarmEdits::loggersPdfIsTheTemplatesConfiguration()
{
    QFETCH(quint16, type);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, templateFile);
    LoggerDouble logger(LoggerDouble::RecordingOf(type, kStart, 1).label);
    const QString templatePath = m_files + "/template.qrv";
    PlugAlone(logger, templateFile);
    QVERIFY(QuorvTest::WriteTestFile(templatePath, SavedData()));
    PlugAlone(logger, file);

    ModalAnswerer answerer(QMessageBox::Yes);
    answerer.m_path = templatePath;
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_actionLoadTemplate->trigger();
    WindowTick();
    logger.StartAnswering();
    const auto configured = [&] {
        Invoke("on_m_pushButtonConfigureLogger_clicked");
        return logger.ReadFile("LOGGER.PDF");
    };
    const QByteArray loaded = configured();
    QVERIFY(loaded.startsWith("%PDF"));

    Invoke("on_m_actionCloseAllFiles_triggered");
    CoreTick();
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 0);
    QVERIFY(configured() == loaded);
}

QUORV_TEST_WIDGETS_MAIN(TestAlarmEdits)
#include "tst_alarmedits.moc"
} // namespace QUORV_TEST_UNIT
