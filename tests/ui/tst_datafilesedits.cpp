// What the Configure tab's edits reach of a recording, through the real window, offscreen, with
// the logger test double: every document and view, its delays and totals at the tab's interval.
#include <QApplication>

#include "datafilesfixture.h"

namespace QUORV_TEST_UNIT {

namespace {

// A recording of two channels whose second channel's High level of 40.00 its samples of 50.00
// passed (the RH of a humidity model, an HT model's ambient probe), counted and flagged.
template <class Sector>
QByteArray WithSecondHighPassed(QByteArray file)
{
    Sector sector = LayoutFrom<Sector>(file);
    AlarmChannel& humidity = sector.intHum;
    humidity.alarm[LevelH] = 4000;
    humidity.alarmDelay[LevelH] = 1;
    humidity.alarmEnable = quint8(humidity.alarmEnable | 1 << LevelH);
    humidity.alarmCount[LevelH] = 12;
    humidity.alarmStatus = quint8(humidity.alarmStatus | 1 << LevelH);
    return file.replace(0, Sector::Size, LayoutBytes(sector));
}

// A q7HT logger that recorded 12 samples 5 minutes apart: the ramp on its external probe and
// 50.00 °C on its ambient probe, the second channel.
LoggerDouble::Recording AmbientRecording()
{
    const Q7MuConfig sector = LoggerDouble::Q7MuHtRecordingSector(kStart, 300, 12);
    QList<quint16> words;
    for (int i = 0; i < 12; ++i)
        words << LoggerDouble::Word15(4.0 + 0.5 * i) << LoggerDouble::Word15(50.0);
    return {"q7HT", LoggerDouble::Q7MuDataFile(sector, words), Q7MuConfig::SampleOffset + 4 * 12};
}

} // namespace

class TestDataFilesEdits : public DataFilesFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void configureTabEvaluatesEveryDocument_data();
    void configureTabEvaluatesEveryDocument();
    void nextRecordingSettingsChangeNoDocument_data();
    void nextRecordingSettingsChangeNoDocument();
    void editedDelayCountsTheRecordingsSamples_data();
    void editedDelayCountsTheRecordingsSamples();
    void editedTimeOutlastsTheTabsInterval_data();
    void editedTimeOutlastsTheTabsInterval();
    void alarmEditAfterTheIntervalEdit_data();
    void alarmEditAfterTheIntervalEdit();
    void timeNoWholeMultipleOfTheRecordingsInterval_data();
    void timeNoWholeMultipleOfTheRecordingsInterval();
    void timeSetToZeroTakesTheTotalTheTabSets_data();
    void timeSetToZeroTakesTheTotalTheTabSets();
    void levelEnabledWithoutTimesTakesTheTotalTheTabShows_data();
    void levelEnabledWithoutTimesTakesTheTotalTheTabShows();
    void everyViewShowsTheEditedLevels_data();
    void everyViewShowsTheEditedLevels();
    void levelStillBeingTypedReachesTheDocuments_data();
    void levelStillBeingTypedReachesTheDocuments();
    void secondChannelLevelEditReachesEveryView_data();
    void secondChannelLevelEditReachesEveryView();
};

void TestDataFilesEdits::init() { SetUpWindow(); }

void TestDataFilesEdits::cleanup() { TearDownWindow(); }

void TestDataFilesEdits::configureTabEvaluatesEveryDocument_data()
{
    QTest::addColumn<quint16>("type");
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type;
}

// A logger whose High level of 8.00 °C three samples passed, its High level set to 30.00 °C and
// its description changed on the Configure tab, nothing sent: the Data tab, the tool bar's report,
// the text export and the saved file, opened again, all show 30.00 °C with the results it gives
// (no time out of specification, no alarm) and the new description. Then the interval and a start
// mode changed for the next configuration: none of them changes.
void TestDataFilesEdits::configureTabEvaluatesEveryDocument()
{
    QFETCH(quint16, type);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording recording = HighPassedRecording(type);
    LoggerDouble logger(recording.label);
    PlugFile(logger, recording.file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    const QStringList read = DataTab();
    QCOMPARE(Value(read, "High Out of Specification:"), CTable::FormatDuration(3, 300));
    QVERIFY(ToolBarReport().contains("ALARM"));

    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_spinBoxConfAlarm_IT_H->setValue(30.0);
    Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    Form()->m_lineEditConfDeviceDescription->setText("EDITED UNSENT");
    const QStringList table = DataTab();
    const QString level = Value(table, "High Alarm:");
    QVERIFY2(level.contains("30.00"), qPrintable(level));
    // A level not reached shows no time out of specification.
    QCOMPARE(Value(table, "High Out of Specification:"), QString());
    const QString report = ToolBarReport();
    QVERIFY2(report.contains("EDITED UNSENT") && report.contains("30.00") && report.contains("OK")
                 && !report.contains("ALARM"),
             qPrintable(report));
    const QStringList text = TextExport();
    QVERIFY2(text.contains("High Alarm:\t" + level), qPrintable(text.join('\n')));
    const QByteArray saved = SavedData();
    QVERIFY(saved.contains("EDITED UNSENT"));
    m_window->OpenFiles({m_files + "/saved.qrv"});
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_current, 1);
    const QStringList reopened = DataTab();
    for (const char* label : {"High Alarm:", "High Consecutive delay before alarm:", "High Total delay before alarm:",
                              "High Out of Specification:"})
        QCOMPARE(Value(reopened, label), Value(table, label));
    const QString reopenedReport = ToolBarReport();
    QVERIFY2(reopenedReport.contains("EDITED UNSENT") && reopenedReport.contains("OK")
                 && !reopenedReport.contains("ALARM"),
             qPrintable(reopenedReport));
    Invoke("on_m_actionCloseCurrentFile_triggered");

    // Settings of the next recording: none of the documents of this one changes.
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2, 30)));
    Form()->m_checkBoxConfStartDelay->click();
    m_window->ApplyConfigureTab();
    QCOMPARE(DataTab(), table);
    QCOMPARE(ToolBarReport(), report);
    QCOMPARE(TextExport(), text);
    QCOMPARE(SavedData(), saved);
}

void TestDataFilesEdits::nextRecordingSettingsChangeNoDocument_data() { configureTabEvaluatesEveryDocument_data(); }

// A recording whose High level three samples passed with a delay of one 5-minute sample: the
// interval, the start and the stop changed on the Configure tab, which rounds the delays to the
// new interval for the next recording. No document of this recording changes: the Data tab, the
// report, the text export and the saved file.
void TestDataFilesEdits::nextRecordingSettingsChangeNoDocument()
{
    QFETCH(quint16, type);
    const auto logger = PlugHighDelayed(type);
    QCOMPARE(m_app->m_loggers.size(), 1);
    const QStringList table = DataTab();
    const QString report = ToolBarReport();
    QVERIFY(report.contains("ALARM"));
    const QStringList text = TextExport();
    const QByteArray saved = SavedData();

    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10)));
    Invoke("on_m_dateTimeEditConfInterval_editingFinished");
    Form()->m_checkBoxConfStartDelay->click();
    Form()->m_checkBoxConfStopDelay->click();
    Form()->m_dateTimeEditConfStopDelay->setDateTime(StopDelayEditorValue(2 * 86400));
    Invoke("on_m_dateTimeEditConfStopDelay_editingFinished");
    WindowTick();
    QCOMPARE(DataTab(), table);
    QCOMPARE(ToolBarReport(), report);
    QCOMPARE(TextExport(), text);
    QCOMPARE(SavedData(), saved);
}

void TestDataFilesEdits::editedDelayCountsTheRecordingsSamples_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("delayMinutes");
    QTest::addColumn<int>("inAlarm");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, 10 minutes", family.name) << family.type << 10 << 2;
        QTest::addRow("%s, 20 minutes", family.name) << family.type << 20 << 0;
    }
}

// The same recording, the tab's interval set to 10 minutes for the next recording, then the High
// delay edited: it counts in the recording's own 5-minute samples (10 minutes are two of them),
// and the three samples above the level are counted by it in every document.
void TestDataFilesEdits::editedDelayCountsTheRecordingsSamples()
{
    QFETCH(quint16, type);
    QFETCH(int, delayMinutes);
    QFETCH(int, inAlarm);
    const auto logger = PlugHighDelayed(type);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10)));
    Form()->m_timeEditConfAlarmDelayIntTempH->setDateTime(DurationOf(delayMinutes * 60));
    Invoke("on_m_timeEditConfAlarmDelayIntTempH_editingFinished");

    const QString report = ToolBarReport();
    QVERIFY2(report.contains(inAlarm > 0 ? "ALARM" : "OK"), qPrintable(report));
    const AlarmChannel read = LayoutFrom<AlarmChannel>(HighDelayedRecording(type).file, kFirstChannelAt);
    const AlarmChannel saved = LayoutFrom<AlarmChannel>(SavedData(), kFirstChannelAt);
    QCOMPARE(int(saved.alarmDelay[LevelH]), delayMinutes / 5);
    QCOMPARE(int(saved.alarmCount[LevelH]), inAlarm);
    QCOMPARE(saved.alarmStatus & 1 << LevelH, inAlarm > 0 ? 1 << LevelH : 0);
    // The delays not edited stay the recording's, whatever the tab rounded them to.
    for (int level : {LevelEH, LevelL, LevelEL})
        QCOMPARE(int(saved.alarmDelay[level]), int(read.alarmDelay[level]));
}

void TestDataFilesEdits::editedTimeOutlastsTheTabsInterval_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("setBackMinutes"); // typed after the 10 minutes, or none (-1)
    QTest::addColumn<int>("samples"); // the time's samples in the evaluated recording
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, delay edited", family.name) << family.type << int(SettingDelay) << -1 << 2;
        QTest::addRow("%s, delay set back", family.name) << family.type << int(SettingDelay) << 5 << 1;
        QTest::addRow("%s, total edited", family.name) << family.type << int(SettingTotal) << -1 << 2;
    }
}

// The recording's High delay of one 5-minute sample (or its total of none) edited to 10 minutes on
// the Configure tab, and set back, then the tab's interval set to 15 minutes for the next
// recording, which rounds the tab's times to it: the time stays the one typed, counted in the
// recording's samples, and every document stays as with the time edit alone (set back: as read).
// Selecting the logger's row and the tabs again, and the tab's rounding after a reselection,
// change none.
void TestDataFilesEdits::editedTimeOutlastsTheTabsInterval()
{
    QFETCH(quint16, type);
    QFETCH(int, setting);
    QFETCH(int, setBackMinutes);
    QFETCH(int, samples);
    const auto logger = PlugHighDelayed(type);
    const Documents read = CurrentDocuments();
    const bool delay = setting == SettingDelay;
    QDateTimeEdit* field = delay ? Form()->m_timeEditConfAlarmDelayIntTempH : Form()->m_timeEditConfAlarmTotalIntTempH;
    const auto typeTime = [&](int minutes) {
        Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
        field->setDateTime(DurationOf(minutes * 60));
        Invoke(delay ? "on_m_timeEditConfAlarmDelayIntTempH_editingFinished"
                     : "on_m_timeEditConfAlarmTotalIntTempH_editingFinished");
    };
    typeTime(10);
    if (setBackMinutes >= 0)
        typeTime(setBackMinutes);
    WindowTick();
    const Documents edited = CurrentDocuments();
    AlarmChannel saved = LayoutFrom<AlarmChannel>(edited.saved, kFirstChannelAt);
    QCOMPARE(int(AlarmTime(saved, LevelH, AlarmSetting(setting))), samples);
    if (setBackMinutes >= 0)
        CompareDocuments(edited, read);

    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 15)));
    Invoke("on_m_dateTimeEditConfInterval_editingFinished");
    WindowTick();
    const int shown = DurationEditToSeconds(field->dateTime());
    const int typed = 60 * (setBackMinutes >= 0 ? setBackMinutes : 10);
    QVERIFY2(shown % 900 == 0 && shown != typed, "the tab rounds its times to its interval");
    CompareDocuments(CurrentDocuments(), edited);

    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    tree->clearSelection();
    tree->setCurrentItem(tree->topLevelItem(0));
    Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    m_window->m_alarmDelayLimitsPending = 1;
    WindowTick();
    CompareDocuments(CurrentDocuments(), edited);
}

void TestDataFilesEdits::alarmEditAfterTheIntervalEdit_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("checkBox"); // the High High box clicked, else the High level moved
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        QTest::addRow("%s, level", family.name) << family.type << false;
        QTest::addRow("%s, check box", family.name) << family.type << true;
    }
}

// The recording's High delay of one 5-minute sample edited to 10 minutes, two samples, then the
// tab's interval set to 15 minutes for the next recording, which rounds the tab's delay to 15
// minutes: a later alarm edit, the High level moved to 7.00 °C or the High High box clicked,
// keeps the delay typed (two samples, not the three of the tab's 15 minutes), and once that edit
// is undone every document is as after the interval edit.
void TestDataFilesEdits::alarmEditAfterTheIntervalEdit()
{
    QFETCH(quint16, type);
    QFETCH(bool, checkBox);
    const auto logger = PlugHighDelayed(type);
    TypeTimes(LevelWidgets(0, LevelH), "delay 10");
    SetTabInterval(15);
    WindowTick();
    const Documents edited = CurrentDocuments();
    QCOMPARE(int(ChannelOf(type, edited.saved, 0).alarmDelay[LevelH]), 2);

    const auto alarmEdit = [&](double level) {
        if (checkBox) {
            QCheckBox* box = Form()->m_checkBoxConfAlarm_IT_HH;
            const bool checked = box->isChecked();
            box->click();
            QCOMPARE(box->isChecked(), !checked);
            return;
        }
        Form()->m_spinBoxConfAlarm_IT_H->setValue(level);
        Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    };
    alarmEdit(7.0);
    const AlarmChannel saved = ChannelOf(type, SavedData(), 0);
    QCOMPARE(int(saved.alarmDelay[LevelH]), 2);
    // Two samples in a row beyond reach the level: of the 5 beyond 7.00 °C, or the 3 beyond 8.00.
    QCOMPARE(int(saved.alarmCount[LevelH]), checkBox ? 2 : 4);
    alarmEdit(8.0);
    WindowTick();
    CompareDocuments(CurrentDocuments(), edited);
}

void TestDataFilesEdits::timeNoWholeMultipleOfTheRecordingsInterval_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("tabMinutes"); // the tab's interval, set before the time is typed
    QTest::addColumn<QString>("edits"); // the times typed, in minutes
    QTest::addColumn<int>("delay"); // the High times then evaluated, in 5-minute samples
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("inAlarm"); // of the 3 samples beyond 8.00 °C
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        const char* name = family.name;
        const quint16 type = family.type;
        QTest::addRow("%s, delay of 9 minutes at a 3-minute tab", name) << type << 3 << "delay 9" << 2 << 0 << 2;
        QTest::addRow("%s, delay of 14 minutes at a 2-minute tab", name) << type << 2 << "delay 14" << 3 << 0 << 1;
        QTest::addRow("%s, total of 9 minutes at a 3-minute tab", name) << type << 3 << "total 9" << 1 << 2 << 3;
        // A time shown above 0 is one sample at least: 0 samples check nothing.
        QTest::addRow("%s, delay of 2 minutes at a 2-minute tab", name) << type << 2 << "delay 2" << 1 << 0 << 3;
        QTest::addRow("%s, delay set to 0 at a 2-minute tab", name) << type << 2 << "delay 0" << 0 << 1 << 3;
    }
}

// The recording's High delay of one 5-minute sample (total none), the tab's interval set for the
// next recording, then a High time typed that is no whole number of 5 minutes: it counts in the
// recording's samples to the nearest, and every document is that of the same recording read with
// those times and the results they give.
void TestDataFilesEdits::timeNoWholeMultipleOfTheRecordingsInterval()
{
    QFETCH(quint16, type);
    QFETCH(int, tabMinutes);
    QFETCH(QString, edits);
    QFETCH(int, delay);
    QFETCH(int, total);
    QFETCH(int, inAlarm);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording ramp = LoggerDouble::RecordingOf(type, kStart, 12);
    LoggerDouble logger(ramp.label);
    PlugFile(logger, WithLevel(type, ramp.file, 0, LevelH, 800, quint16(delay), quint16(total), quint16(inAlarm)));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const Documents read = CurrentDocuments();
    Invoke("on_m_actionCloseAllFiles_triggered");

    PlugFile(logger, HighDelayedRecording(type).file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    SetTabInterval(tabMinutes);
    TypeTimes(LevelWidgets(0, LevelH), edits);
    WindowTick();
    const Documents edited = CurrentDocuments();
    const AlarmChannel saved = ChannelOf(type, edited.saved, 0);
    QCOMPARE(int(saved.alarmDelay[LevelH]), delay);
    QCOMPARE(int(saved.alarmTotal[LevelH]), total);
    QCOMPARE(int(saved.alarmCount[LevelH]), inAlarm);
    CompareWithRead(edited, read, ramp.recordingBytes);
}

void TestDataFilesEdits::timeSetToZeroTakesTheTotalTheTabSets_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("recordingBytes");
    QTest::addColumn<int>("page"); // the Configure tab's alarm page: internal, humidity, external
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("beyond"); // samples beyond the threshold, all in a row
    QTest::addColumn<int>("recordedDelay");
    QTest::addColumn<int>("recordedTotal");
    QTest::addColumn<QString>("edits"); // the times typed, in minutes, in order
    QTest::addColumn<int>("delay"); // the times the tab then shows, in 5-minute samples
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("missed"); // samples beyond not in alarm with those times

    struct Level
    {
        const char* name;
        LoggerDouble::Recording recording;
        quint16 type;
        int page;
        int level;
        int threshold;
        int beyond;
    };
    const auto ramp = [](quint16 type) { return LoggerDouble::RecordingOf(type, kStart, 12); };
    const auto humid = [](quint16 type) { return LoggerDouble::HumidityRecordingOf(type, kStart, 12); };
    // The ramp passes 8.00 °C in its last three samples and stays below 5.50 °C in its first
    // three; the humidity and the q7HT's ambient probe stay at 50.00 all along.
    const QList<Level> reported = {
        {"q7Lcd High", ramp(DeviceTypeQ7Lcd), DeviceTypeQ7Lcd, 0, LevelH, 800, 3},
        {"q7Mu Low", ramp(DeviceTypeQ7Mu), DeviceTypeQ7Mu, 0, LevelL, 550, 3},
        {"q7LcdMuH RH High", humid(DeviceTypeQ7LcdMu), DeviceTypeQ7LcdMu, 1, LevelH, 4000, 12},
        {"oRik Low", ramp(DeviceTypeORik), DeviceTypeORik, 0, LevelL, 550, 3},
    };
    const QList<Level> others = {
        {"q7Lcd Low", ramp(DeviceTypeQ7Lcd), DeviceTypeQ7Lcd, 0, LevelL, 550, 3},
        {"q7LcdMu High High", ramp(DeviceTypeQ7LcdMu), DeviceTypeQ7LcdMu, 0, LevelEH, 800, 3},
        {"q7LcdMuH RH Low Low", humid(DeviceTypeQ7LcdMu), DeviceTypeQ7LcdMu, 1, LevelEL, 6000, 12},
        {"q7MuH RH Low", humid(DeviceTypeQ7Mu), DeviceTypeQ7Mu, 1, LevelL, 6000, 12},
        {"q7HT ambient High", AmbientRecording(), DeviceTypeQ7Mu, 2, LevelH, 4000, 12},
        {"oRik High", ramp(DeviceTypeORik), DeviceTypeORik, 0, LevelH, 800, 3},
    };
    struct Edit
    {
        const char* name;
        int recordedDelay;
        int recordedTotal;
        const char* edits;
        int delay;
        int total;
        int missed;
    };
    // With a delay set to 0 beside a total of 0 the tab shows a total of one interval.
    const QList<Edit> asked = {
        {"delay set to 0", 2, 0, "delay 0", 0, 1, 0},
        {"total set to 0 beside a delay of 0", 2, 0, "delay 0, total 0", 0, 1, 0},
    };
    const QList<Edit> neighbours = {
        {"total, then delay set to 0", 2, 3, "total 0, delay 0", 0, 1, 0},
        {"total set to 0 beside a recorded delay of 0", 0, 2, "total 0", 0, 1, 0},
        {"delay set to 0 and back", 2, 0, "delay 0, delay 10", 2, 1, 0},
        {"delay and total set back", 2, 0, "delay 0, delay 10, total 0", 2, 0, 1},
    };
    const auto add = [](const QList<Level>& levels, const QList<Edit>& edits) {
        for (const Level& l : levels) {
            for (const Edit& e : edits) {
                QTest::addRow("%s, %s", l.name, e.name)
                    << l.recording.label << l.type << l.recording.file << l.recording.recordingBytes << l.page
                    << l.level << l.threshold << l.beyond << e.recordedDelay << e.recordedTotal << QString(e.edits)
                    << e.delay << e.total << e.missed;
            }
        }
    };
    add(reported, asked + neighbours);
    add(others, asked);
}

// A level's delay or total set to 0 on the Configure tab, at the recording's own interval: where
// the tab itself sets the total beside it to keep the level from never being reached, every
// document evaluates the times the tab then shows. The Data tab, the report, the text export, the
// saved file and the alarms the tree and status box show are those of the same recording read
// with those times and the counts they give, and the saved file holds them. A later interval
// edit changes none of them.
void TestDataFilesEdits::timeSetToZeroTakesTheTotalTheTabSets()
{
    QFETCH(QString, label);
    QFETCH(quint16, type);
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, recordingBytes);
    QFETCH(int, page);
    QFETCH(int, level);
    QFETCH(int, threshold);
    QFETCH(int, beyond);
    QFETCH(int, recordedDelay);
    QFETCH(int, recordedTotal);
    QFETCH(QString, edits);
    QFETCH(int, delay);
    QFETCH(int, total);
    QFETCH(int, missed);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    const size_t channel = page == 0 ? 0 : 1;
    const int shownChannel = page == 0 ? LoggerRecord::ChannelA : LoggerRecord::ChannelC;
    const auto recording = [&](int delaySamples, int totalSamples, int inAlarm) {
        return WithLevel(type, file, channel, level, qint16(threshold), quint16(delaySamples), quint16(totalSamples),
                         quint16(inAlarm));
    };
    LoggerDouble logger(label);
    PlugFile(logger, recording(delay, total, beyond - missed));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const Documents read = CurrentDocuments();
    const ChannelAlarms alarms = m_app->m_loggers[0].m_alarms[shownChannel];
    Invoke("on_m_actionCloseAllFiles_triggered");

    PlugFile(logger, recording(recordedDelay, recordedTotal, beyond - 1));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const AlarmWidgets widgets = LevelWidgets(page, level);
    TypeTimes(widgets, edits);
    QCOMPARE(DurationEditToSeconds(widgets.delay->dateTime()), 300 * delay);
    QCOMPARE(DurationEditToSeconds(widgets.total->dateTime()), 300 * total);
    WindowTick();
    const ChannelAlarms& shown = m_app->m_loggers[0].m_alarms[shownChannel];
    QCOMPARE(shown.counters, alarms.counters);
    QCOMPARE(shown.flags, alarms.flags);
    const Documents edited = CurrentDocuments();
    const AlarmChannel saved = ChannelOf(type, edited.saved, channel);
    QCOMPARE(int(saved.alarmDelay[size_t(level)]), delay);
    QCOMPARE(int(saved.alarmTotal[size_t(level)]), total);
    QCOMPARE(int(saved.alarmCount[size_t(level)]), beyond - missed);
    QCOMPARE(saved.alarmStatus & 1 << level, 1 << level);
    CompareWithRead(edited, read, recordingBytes);

    // The tab's interval for the next recording, which rounds the tab's times again, changes none.
    SetTabInterval(15);
    WindowTick();
    CompareDocuments(CurrentDocuments(), edited);
}

void TestDataFilesEdits::levelEnabledWithoutTimesTakesTheTotalTheTabShows_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("recordingBytes");
    QTest::addColumn<int>("page"); // the Configure tab's alarm page: internal, humidity, external
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("beyond"); // samples beyond the threshold
    const auto add = [](const char* name, const LoggerDouble::Recording& recording, quint16 type, int page,
                        int level, int threshold, int beyond) {
        QTest::newRow(name) << recording.label << type << recording.file << recording.recordingBytes << page << level
                            << threshold << beyond;
    };
    const auto ramp = [](quint16 type) { return LoggerDouble::RecordingOf(type, kStart, 12); };
    add("q7Lcd High", ramp(DeviceTypeQ7Lcd), DeviceTypeQ7Lcd, 0, LevelH, 800, 3);
    add("q7Mu Low", ramp(DeviceTypeQ7Mu), DeviceTypeQ7Mu, 0, LevelL, 550, 3);
    add("q7LcdMuH RH High", LoggerDouble::HumidityRecordingOf(DeviceTypeQ7LcdMu, kStart, 12), DeviceTypeQ7LcdMu, 1,
        LevelH, 4000, 12);
    add("oRik Low", ramp(DeviceTypeORik), DeviceTypeORik, 0, LevelL, 550, 3);
}

// A level the recording had off, with neither a delay nor a total, ticked on the Configure tab:
// the tab shows it a total of one interval, and every document evaluates it so, as the same
// recording read with that total.
void TestDataFilesEdits::levelEnabledWithoutTimesTakesTheTotalTheTabShows()
{
    QFETCH(QString, label);
    QFETCH(quint16, type);
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, recordingBytes);
    QFETCH(int, page);
    QFETCH(int, level);
    QFETCH(int, threshold);
    QFETCH(int, beyond);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    const size_t channel = page == 0 ? 0 : 1;
    LoggerDouble logger(label);
    PlugFile(logger, WithLevel(type, file, channel, level, qint16(threshold), 0, 1, quint16(beyond)));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const Documents read = CurrentDocuments();
    Invoke("on_m_actionCloseAllFiles_triggered");

    PlugFile(logger, WithLevelOff(type, WithLevel(type, file, channel, level, qint16(threshold), 0, 0, 0), channel, level));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const AlarmWidgets widgets = LevelWidgets(page, level);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    widgets.enable->setChecked(true);
    Invoke(qPrintable("on_" + widgets.enable->objectName() + "_clicked"));
    QCOMPARE(DurationEditToSeconds(widgets.delay->dateTime()), 0);
    QCOMPARE(DurationEditToSeconds(widgets.total->dateTime()), 300);
    WindowTick();
    const Documents edited = CurrentDocuments();
    const AlarmChannel saved = ChannelOf(type, edited.saved, channel);
    QCOMPARE(int(saved.alarmTotal[size_t(level)]), 1);
    QCOMPARE(int(saved.alarmCount[size_t(level)]), beyond);
    CompareWithRead(edited, read, recordingBytes);
}

void TestDataFilesEdits::everyViewShowsTheEditedLevels_data() { configureTabEvaluatesEveryDocument_data(); }

// The High level moved from 8.00 to 9.00 °C on the Configure tab: on the window's next tick, with
// nothing else asked, the Data tab, the graph's alarm line, the status box and the record the tree
// shows hold the level and the one sample above it, as the report then prints.
void TestDataFilesEdits::everyViewShowsTheEditedLevels()
{
    QFETCH(quint16, type);
    m_app->m_settings.alarmStyle = 1;
    m_app->m_settings.alarmWidthH = 1;
    const auto logger = PlugHighDelayed(type);
    QCOMPARE(Value(DataTab(), "High Out of Specification:"), CTable::FormatDuration(3, 300));

    Form()->m_spinBoxConfAlarm_IT_H->setValue(9.0);
    Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    WindowTick();
    const QStringList rows = ShownDataTab();
    QVERIFY2(Value(rows, "High Alarm:").contains("9.00"), qPrintable(rows.join('\n')));
    QCOMPARE(Value(rows, "High Out of Specification:"), CTable::FormatDuration(1, 300));
    const ChannelAlarms& shown = m_app->m_loggers[0].m_alarms[LoggerRecord::ChannelA];
    QCOMPARE(shown.thresholds[LevelH], 9.0);
    QCOMPARE(shown.counters[LevelH], 1);
    QCustomPlot* graph = Form()->m_widgetGraph;
    QList<double> lines;
    for (int i = 0; i < graph->itemCount(); ++i) {
        if (const auto* line = qobject_cast<QCPItemLine*>(graph->item(i)))
            lines << line->start->coords().y();
    }
    QVERIFY(lines.contains(9.0));
    QVERIFY(!lines.contains(8.0));
    QVERIFY2(ToolBarReport().contains("9.00"), "the report prints the level the window shows");
}

void TestDataFilesEdits::levelStillBeingTypedReachesTheDocuments_data() { configureTabEvaluatesEveryDocument_data(); }

// A High level typed on the Configure tab, its field not yet left, when the tool bar's report and
// text export are asked for (their buttons take no focus): both take the level the tab shows.
void TestDataFilesEdits::levelStillBeingTypedReachesTheDocuments()
{
    QFETCH(quint16, type);
    const auto logger = PlugHighDelayed(type);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QDoubleSpinBox* level = Form()->m_spinBoxConfAlarm_IT_H;
    level->setFocus();
    QVERIFY(QApplication::focusWidget() == level || level->isAncestorOf(QApplication::focusWidget()));
    level->selectAll();
    QTest::keyClicks(level, "30");

    const QString report = ToolBarReport();
    QVERIFY2(report.contains("30.00") && !report.contains("ALARM"), qPrintable(report));
    const QStringList text = TextExport();
    QVERIFY2(text.contains("High Alarm:\t+30.00°C"), qPrintable(text.join('\n')));
}

void TestDataFilesEdits::secondChannelLevelEditReachesEveryView_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("shown");
    QTest::newRow("q7LcdMu humidity") << quint16(DeviceTypeQ7LcdMu) << false << 80.0 << "+80.00%";
    QTest::newRow("q7Mu humidity") << quint16(DeviceTypeQ7Mu) << false << 80.0 << "+80.00%";
    QTest::newRow("q7HT ambient probe, external page") << quint16(DeviceTypeQ7Mu) << true << 60.0 << "+60.00°C";
}

// A logger whose second channel's High level of 40 every sample of 50 passed (humidity in %, an
// HT model's ambient probe in °C): the level moved on that channel's page (humidity, or the
// external page of an HT model), and on the next tick the record every view draws from, the Data
// tab, the report and the saved file hold the new level and no sample in alarm.
void TestDataFilesEdits::secondChannelLevelEditReachesEveryView()
{
    QFETCH(quint16, type);
    QFETCH(bool, ambient);
    QFETCH(double, level);
    QFETCH(QString, shown);
    m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
    m_app->m_settings.pdfstatus = 0;
    LoggerDouble::Recording recording =
        ambient ? AmbientRecording() : LoggerDouble::HumidityRecordingOf(type, kStart, 12);
    recording.file = type == DeviceTypeQ7LcdMu ? WithSecondHighPassed<Q7LcdMuConfig>(recording.file)
                                               : WithSecondHighPassed<Q7MuConfig>(recording.file);
    LoggerDouble logger(recording.label);
    PlugFile(logger, recording.file);
    QCOMPARE(m_app->m_loggers[0].m_alarms[LoggerRecord::ChannelC].counters[LevelH], 12);

    Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
    (ambient ? Form()->m_spinBoxConfAlarm_ET_H : Form()->m_spinBoxConfAlarm_IH_H)->setValue(level);
    Invoke(ambient ? "on_m_spinBoxConfAlarm_ET_H_editingFinished" : "on_m_spinBoxConfAlarm_IH_H_editingFinished");
    WindowTick();
    const ChannelAlarms& alarms = m_app->m_loggers[0].m_alarms[LoggerRecord::ChannelC];
    QCOMPARE(alarms.thresholds[LevelH], level);
    QCOMPARE(alarms.counters[LevelH], 0);
    QCOMPARE(alarms.flags & 1 << (8 + LevelH), 0);
    const QStringList rows = ShownDataTab();
    constexpr int kSecondColumn = 4;
    QCOMPARE(Value(rows, "High Alarm:", kSecondColumn), shown);
    QCOMPARE(Value(rows, "High Out of Specification:", kSecondColumn), QString());
    const QString report = ToolBarReport();
    QVERIFY2(report.contains(QString::number(level, 'f', 1)) && !report.contains("ALARM"), qPrintable(report));
    const QByteArray saved = SavedData();
    const AlarmChannel second = type == DeviceTypeQ7LcdMu ? LayoutFrom<Q7LcdMuConfig>(saved).intHum
                                                          : LayoutFrom<Q7MuConfig>(saved).intHum;
    QCOMPARE(int(second.alarm[LevelH]), qRound(level * 100));
    QCOMPARE(int(second.alarmCount[LevelH]), 0);
    QCOMPARE(second.alarmStatus & 1 << LevelH, 0);
}

QUORV_TEST_WIDGETS_MAIN(TestDataFilesEdits)
#include "tst_datafilesedits.moc"
} // namespace QUORV_TEST_UNIT
