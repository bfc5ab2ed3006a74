// A recording with a channel or a level without readings, or with no sample, through the real
// window, offscreen, with the logger test double: what every document and light says of it.
#include <QApplication>

#include "datafilesfixture.h"

namespace QUORV_TEST_UNIT {

class TestDataFilesNoReadings : public DataFilesFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelWithoutReadingsInEveryDocument_data();
    void channelWithoutReadingsInEveryDocument();
    void channelWithoutReadingsIsNoPass_data();
    void channelWithoutReadingsIsNoPass();
    void levelSwitchedOffWithoutReadings_data();
    void levelSwitchedOffWithoutReadings();
    void recordingWithoutSamplesIsNoPass_data();
    void recordingWithoutSamplesIsNoPass();
};

void TestDataFilesNoReadings::init() { SetUpWindow(); }

void TestDataFilesNoReadings::cleanup() { TearDownWindow(); }

namespace {

// Twelve samples of the family's two channels, channel without any reading (a probe unplugged),
// the other a ramp.
LoggerDouble::Recording WithoutReadingsOf(quint16 type, int channel)
{
    QList<double> values[2];
    for (int i = 0; i < 12; ++i) {
        values[0] << 4.0 + 0.5 * i;
        values[1] << (type == DeviceTypeORik ? -18.0 : 50.0 + i);
    }
    values[channel].fill(std::numeric_limits<double>::quiet_NaN());
    return LoggerDouble::TwoChannelRecordingOf(type, kStart, values[0], values[1]);
}

} // namespace

void TestDataFilesNoReadings::channelWithoutReadingsInEveryDocument_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("channel");
    QTest::newRow("q7LcdMuH humidity") << quint16(DeviceTypeQ7LcdMu) << 1;
    QTest::newRow("q7LcdMuH temperature") << quint16(DeviceTypeQ7LcdMu) << 0;
    QTest::newRow("q7MuH humidity") << quint16(DeviceTypeQ7Mu) << 1;
    QTest::newRow("oRik external probe") << quint16(DeviceTypeORik) << 1;
}

// A logger that wrote no word of one channel (a probe unplugged), the other complete, downloaded
// with the automatic save of its data file and trip report: both are written, nothing is told.
// The report, the tool bar's report, the Data tab, the statistics table under the graph and the
// text export show the other channel's figures and no figure of the channel without readings;
// the saved copy opened again shows the same, and a report of both records is written.
void TestDataFilesNoReadings::channelWithoutReadingsInEveryDocument()
{
    QFETCH(quint16, type);
    QFETCH(int, channel);
    m_app->m_settings.automtion = kNoReload | kSaveQrv | kSavePdf;
    m_app->m_settings.dataStatus =
        AppSettings::DataSpecification | AppSettings::DataAlarms | AppSettings::DataStatistics;
    m_app->m_settings.pdfstatus = 0;
    m_app->m_settings.showStatisticsTable = true;
    LogIn(UserRecord::Download | UserRecord::Viewer);
    const LoggerDouble::Recording recording = WithoutReadingsOf(type, channel);
    ModalAnswerer answers;
    LoggerDouble logger(recording.label);
    PlugFile(logger, recording.file);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const QString serial = m_app->m_loggers[0].m_serial;
    const QStringList files = HomeFiles();
    QCOMPARE(files.size(), 2);
    QVERIFY2(files[0].endsWith(".pdf") && files[1].endsWith(".qrv"), qPrintable(files.join(' ')));

    // The start values of the figures of a channel without readings, and what a logger keeps.
    const QStringList startValues{"200.00", "100.00%", "+0.00%"};
    const QString named = channel == 0 ? "temperature" : type == DeviceTypeORik ? "external temperature" : "humidity";
    const QString note = serial + " recorded no " + named + " reading.";
    const QString report = PdfTest::PdfText(m_home + "/" + files[0]);
    for (const QString& text : {report, ToolBarReport()}) {
        QVERIFY2(text.count(note) == (type == DeviceTypeORik ? 1 : 2), qPrintable(text));
        for (const QString& figure : startValues)
            QVERIFY2(!text.contains(figure), qPrintable(figure + " in " + text));
    }

    // The Data tab and its export: the channel's column (the oRik shows its internal probe's
    // alone) has no figures, the other channel's has.
    const int column = type == DeviceTypeORik ? -1 : 3 + channel;
    const int other = channel == 0 ? 4 : 3;
    const QStringList table = DataTab();
    const QStringList labels{"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:",
                             "Time within Specifications:"};
    for (const QString& label : labels) {
        if (column > 0)
            QCOMPARE(Value(table, label, column), QString());
        QVERIFY2(!Value(table, label, other).isEmpty(), qPrintable(label));
    }
    const QStringList text = TextExport();
    for (const QString& label : {"Maximum Temperature:", "Minimum Temperature:"})
        QVERIFY2(text.contains(label + QString('\t') + Value(table, label)), qPrintable(text.join('\n')));
    for (const QString& figure : startValues)
        QVERIFY2(!text.join('\n').contains(figure), qPrintable(figure));

    // The statistics under the graph, of the samples: maximum, minimum, average (and MKT) of each
    // channel.
    const QTableWidget* statistics = Form()->m_tableWidgetMultiStat;
    const auto cell = [statistics](int c) {
        return statistics->item(0, c) ? statistics->item(0, c)->text() : QString();
    };
    const QString shownMaximum = channel == 0 ? "61.00" : "9.50";
    QCOMPARE(cell(channel == 0 ? 5 : 1), shownMaximum);
    for (int c : channel == 0 ? QList<int>{1, 2, 3, 4} : QList<int>{5, 6, 7})
        QCOMPARE(cell(c), QString());

    // The saved copy opened again shows what the download showed.
    m_window->OpenFiles({m_home + "/" + files[1]});
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_current, 1);
    QCOMPARE(DataTab(), table);
    QCOMPARE(ToolBarReport().count(note), type == DeviceTypeORik ? 1 : 2);
    if (type != DeviceTypeQ7LcdMu)
        return;
    m_app->m_selection = {0, 1};
    m_window->SavePdf(m_files);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QStringList several = QDir(m_files).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(several.size(), 1);
    QVERIFY(PdfTest::PdfText(m_files + "/" + several[0]).contains(note));
}

namespace {

// The LEDs of a strip (left to right) or a column (top to bottom) picture as their colours:
// "green", "red", "blue" or "off".
QStringList Leds(const QImage& picture, bool strip)
{
    QStringList leds;
    const int step = (strip ? picture.width() : picture.height()) / 5;
    for (int i = 0; i < 5; ++i) {
        const int along = step * i + step / 2;
        const QColor c = picture.pixelColor(strip ? along : picture.width() / 2, strip ? picture.height() / 2 : along);
        const int hue = c.hsvHue();
        leds << (c.hsvSaturation() < 80 || hue < 0 ? "off"
                 : hue > 60 && hue < 180           ? "green"
                 : hue >= 180 && hue < 300         ? "blue"
                                                   : "red");
    }
    return leds;
}

} // namespace

void TestDataFilesNoReadings::channelWithoutReadingsIsNoPass_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("flagged"); // its sector flags its High level passed
    QTest::addColumn<QString>("named"); // the channel in the note
    for (const TwoChannelRow& c : TwoChannelRows()) {
        for (const bool flagged : {false, true}) {
            // The levels the oRik's status box and report show are its internal probe's.
            if (flagged && c.type == DeviceTypeORik && c.channel == 1)
                continue;
            QTest::addRow("%s, %s", c.name, flagged ? "High flagged" : "no level flagged")
                << c.type << c.channel << flagged << QString(c.named);
        }
    }
}

// A channel that read nothing is no pass. Without a level flagged in its sector, the status box
// says it holds no reading, no LED of it or of its record is lit (in the status box and the tree)
// and its report page's indicator says so too; a High level its sector flags stays shown as the
// logger raised it (ALARM, its red LED). The status line and the report name the channel in the
// note. The channel read keeps its green LED and its page its "OK"; an oRik's report and status
// box show its internal probe's levels.
void TestDataFilesNoReadings::channelWithoutReadingsIsNoPass()
{
    QFETCH(quint16, type);
    QFETCH(int, channel);
    QFETCH(bool, flagged);
    QFETCH(QString, named);
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording recording = WithoutReadingsOf(type, channel);
    LoggerDouble logger(recording.label);
    PlugFile(logger, flagged ? WithLevel(type, recording.file, size_t(channel), LevelH, 1000, 1, 0, 3) : recording.file);
    QCOMPARE(m_app->m_loggers.size(), 1);
    WindowTick();
    const QString note = m_app->m_loggers[0].m_serial + " recorded no " + named + " reading.";
    QVERIFY2(Status().contains(note), qPrintable(Status()));
    QVERIFY2(!Status().contains("are missing"), qPrintable(Status()));

    // Strips from Extra Low to Extra High, columns from Extra High to Extra Low.
    const QStringList dark{"off", "off", "off", "off", "off"};
    const QStringList strip = flagged ? QStringList{"off", "off", "off", "red", "off"} : dark;
    const QStringList column = flagged ? QStringList{"off", "red", "off", "off", "off"} : dark;
    const QStringList passed{"off", "off", "green", "off", "off"};
    const bool oRik = type == DeviceTypeORik;
    QCOMPARE(Form()->m_labelStatusAlarm->text(), QString(flagged ? "ALARM" : "NO READING"));
    QTreeWidgetItem* item = Form()->m_treeWidgetLogger->topLevelItem(0);
    QCOMPARE(Leds(item->icon(2).pixmap(75, 15).toImage(), true), strip);
    if (!oRik || channel == 0) {
        QLabel* lights = channel == 0 ? Form()->m_labelStatusAlarmT : Form()->m_labelStatusAlarmH;
        QCOMPARE(Leds(lights->pixmap().toImage(), false), column);
        QCOMPARE(Leds(item->child(channel)->icon(2).pixmap(75, 15).toImage(), true), strip);
    }
    if (!oRik)
        QCOMPARE(Leds(item->child(1 - channel)->icon(2).pixmap(75, 15).toImage(), true), passed);
    else if (channel == 1)
        QCOMPARE(Leds(Form()->m_labelStatusAlarmT->pixmap().toImage(), false), passed);

    // The indicators' verdicts, a line each.
    const QString report = ToolBarReport();
    QVERIFY2(report.simplified().contains(note), qPrintable(report));
    const QStringList lines = report.split('\n');
    QCOMPARE(lines.contains("ALARM"), flagged);
    QCOMPARE(lines.contains("NO READING"), !flagged && (!oRik || channel == 0));
    QCOMPARE(lines.contains("OK"), !oRik || channel == 1);
}

void TestDataFilesNoReadings::levelSwitchedOffWithoutReadings_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<int>("channel");
    for (const TwoChannelRow& c : TwoChannelRows()) {
        // The levels the oRik's status box and report show are its internal probe's.
        if (c.type != DeviceTypeORik || c.channel == 0)
            QTest::newRow(c.name) << c.type << c.channel;
    }
}

// A channel that read nothing, whose sector flags its High and Low levels passed, High switched
// off on the Configure tab: High is no longer reached anywhere (the report prints it "not set"
// and counts it nowhere, the status box and the lamps show Low alone, the saved copy clears it),
// while Low stays as the logger flagged it.
void TestDataFilesNoReadings::levelSwitchedOffWithoutReadings()
{
    QFETCH(quint16, type);
    QFETCH(int, channel);
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording recording = WithoutReadingsOf(type, channel);
    const QByteArray high = WithLevel(type, recording.file, size_t(channel), LevelH, 1000, 1, 0, 3);
    LoggerDouble logger(recording.label);
    PlugFile(logger, WithLevel(type, high, size_t(channel), LevelL, 100, 1, 0, 2));
    QCOMPARE(m_app->m_loggers.size(), 1);
    const AlarmWidgets widgets = LevelWidgets(channel, LevelH);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    widgets.enable->setChecked(false);
    Invoke(qPrintable("on_" + widgets.enable->objectName() + "_clicked"));
    WindowTick();

    // Strips from Extra Low to Extra High, columns from Extra High to Extra Low.
    QCOMPARE(Form()->m_labelStatusAlarm->text(), QString("ALARM"));
    QTreeWidgetItem* item = Form()->m_treeWidgetLogger->topLevelItem(0);
    const QStringList lowStrip{"off", "blue", "off", "off", "off"};
    QCOMPARE(Leds(item->icon(2).pixmap(75, 15).toImage(), true), lowStrip);
    QLabel* lights = channel == 0 ? Form()->m_labelStatusAlarmT : Form()->m_labelStatusAlarmH;
    QCOMPARE(Leds(lights->pixmap().toImage(), false), (QStringList{"off", "off", "off", "blue", "off"}));
    if (type != DeviceTypeORik)
        QCOMPARE(Leds(item->child(channel)->icon(2).pixmap(75, 15).toImage(), true), lowStrip);

    // The report's levels of the channel's page: High not set, Low's threshold, Low in alarm.
    const QString report = ToolBarReport();
    const QString threshold = channel == 1 ? "+1.00%" : "+1.00°C";
    QVERIFY2(report.contains("\nnot set\nnot set\n" + threshold + "\nnot set\n"), qPrintable(report));
    QVERIFY2(report.split('\n').contains("ALARM"), qPrintable(report));
    const AlarmChannel saved = ChannelOf(type, SavedData(), size_t(channel));
    QVERIFY(!TestBit(saved.alarmStatus, LevelH));
    QCOMPARE(int(saved.alarmCount[LevelH]), 0);
    QVERIFY(TestBit(saved.alarmStatus, LevelL));
    QCOMPARE(int(saved.alarmCount[LevelL]), 2);
}

void TestDataFilesNoReadings::recordingWithoutSamplesIsNoPass_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("source");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const char* source : {"logger", "saved copy", "after Recover"})
            QTest::addRow("%s, %s", family.name, source) << family.type << QString(source);
    }
}

// A recording that holds no sample is no pass, as a channel without any reading: the status box
// says it holds no reading and lights no LED, the tree lights no green one, the report's indicator
// says "NO READING" and nowhere "OK", and the status line and the report's note say that it holds
// no sample. So from a logger that counts none, from its saved copy, and after Recover Mode
// counted none on a memory that holds none of the samples its sector counts.
void TestDataFilesNoReadings::recordingWithoutSamplesIsNoPass()
{
    QFETCH(quint16, type);
    QFETCH(QString, source);
    m_app->m_settings.pdfstatus = 0;
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 0);
    LoggerDouble logger(recording.label);
    const bool recover = source == "after Recover";
    PlugFile(logger, recover ? WithCountAndInterval(type, recording.file, 10, 300) : recording.file);
    if (source == "saved copy") {
        SavedData();
        Invoke("on_m_actionCloseAllFiles_triggered");
        logger.Unplug();
        m_window->OpenFiles({m_files + "/saved.qrv"});
    } else if (recover) {
        Invoke("on_m_actionRecoverMode_triggered");
        Form()->m_tableWidgetRecoverMode->item(0, 1)->setText("10");
        QCOMPARE(Form()->m_tableWidgetRecoverMode->item(0, 1)->text(), QString("0"));
    }
    QCOMPARE(m_app->m_loggers.size(), 1);
    WindowTick();
    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_values.value(0).size(), qsizetype(0));
    const QString note = record.m_serial + " holds no sample.";
    if (!recover)
        QVERIFY2(Status().contains(note), qPrintable(Status()));

    const QStringList dark{"off", "off", "off", "off", "off"};
    QCOMPARE(Form()->m_labelStatusAlarm->text(), QString("NO READING"));
    QCOMPARE(Leds(Form()->m_labelStatusAlarmT->pixmap().toImage(), false), dark);
    QCOMPARE(Leds(Form()->m_labelStatusAlarmH->pixmap().toImage(), false), dark);
    QTreeWidgetItem* item = Form()->m_treeWidgetLogger->topLevelItem(0);
    QList<QTreeWidgetItem*> rows{item};
    for (int i = 0; i < item->childCount(); ++i)
        rows << item->child(i);
    for (QTreeWidgetItem* row : rows) {
        const QIcon icon = row->icon(2);
        QVERIFY(icon.isNull() || Leds(icon.pixmap(75, 15).toImage(), true) == dark);
    }

    const QString report = ToolBarReport();
    QVERIFY2(report.simplified().contains(note), qPrintable(report));
    const QStringList lines = report.split('\n');
    QVERIFY2(lines.contains("NO READING"), qPrintable(report));
    QVERIFY2(!lines.contains("OK"), qPrintable(report));
}

QUORV_TEST_WIDGETS_MAIN(TestDataFilesNoReadings)
#include "tst_datafilesnoreadings.moc"
} // namespace QUORV_TEST_UNIT
