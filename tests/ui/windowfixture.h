#pragma once
// A window offscreen over a home of the test's own, a logger of each family plugged into it
// through the logger test double, and what the current record's documents say: the Data tab, the
// tool bar's report, the text export and File > Save's file; with the recordings and Configure-tab
// steps of the tests of what the tab's edits reach of a recording.

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "../pdf/pdftools.h"
#include "uafixture.h"

#include "app/cmainapp.h"
#include "devices/configtab/configtabfields.h"
#include "devices/driverdispatch.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QStatusBar>
#include <QTest>

#include <memory>

inline const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
inline constexpr quint16 kNoReload = 1 << 14;

// Every family keeps its first channel's alarm block here.
inline constexpr int kFirstChannelAt = 68;

// A logger of the family that recorded 12 samples, from 4.00 °C up by 0.50 every 5 minutes, and
// whose High level of 8.00 °C the last three passed: counted in alarm and flagged.
inline LoggerDouble::Recording HighPassedRecording(quint16 type)
{
    LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, kStart, 12);
    AlarmChannel channel = LayoutFrom<AlarmChannel>(recording.file, kFirstChannelAt);
    channel.alarm[LevelH] = 800;
    channel.alarmDelay[LevelH] = 1;
    channel.alarmTotal[LevelH] = 1;
    channel.alarmEnable = quint8(channel.alarmEnable | 1 << LevelH);
    channel.alarmCount[LevelH] = 3;
    channel.alarmStatus = quint8(channel.alarmStatus | 1 << LevelH);
    recording.file.replace(kFirstChannelAt, sizeof channel, LayoutBytes(channel));
    return recording;
}

// The same recording with the High level's delay only: the level is reached after delay samples
// above it in a row, never by a total.
inline LoggerDouble::Recording HighDelayedRecording(quint16 type)
{
    LoggerDouble::Recording recording = HighPassedRecording(type);
    AlarmChannel channel = LayoutFrom<AlarmChannel>(recording.file, kFirstChannelAt);
    channel.alarmTotal[LevelH] = 0;
    recording.file.replace(kFirstChannelAt, sizeof channel, LayoutBytes(channel));
    return recording;
}

// The alarm block of one of a data file's channels, by its index among those Reassess rewrites.
inline AlarmChannel ChannelOf(quint16 type, const QByteArray& file, size_t channel)
{
    AlarmChannel levels;
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        levels = LayoutFrom<typename Driver::LoggerConfig>(file).*Driver::ReassessedChannels.at(channel);
    });
    return levels;
}

// A logger data file of the family with a level of one of its channels (its index among those
// Reassess rewrites) enabled at threshold (hundredths), reached after delay samples beyond it in a
// row or total samples beyond it, and inAlarm samples counted in alarm, the level flagged reached
// when there are any.
inline QByteArray WithLevel(quint16 type, QByteArray file, size_t channel, int level, qint16 threshold, quint16 delay,
                     quint16 total, quint16 inAlarm)
{
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        using Sector = typename Driver::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(file);
        AlarmChannel& levels = sector.*Driver::ReassessedChannels.at(channel);
        const size_t l = size_t(level);
        levels.alarm[l] = threshold;
        levels.alarmDelay[l] = delay;
        levels.alarmTotal[l] = total;
        levels.alarmCount[l] = inAlarm;
        SetBit(levels.alarmEnable, level, true);
        SetBit(levels.alarmStatus, level, inAlarm > 0);
        file.replace(0, Sector::Size, LayoutBytes(sector));
    });
    return file;
}

// The same file with a level of a channel off.
inline QByteArray WithLevelOff(quint16 type, QByteArray file, size_t channel, int level)
{
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        using Sector = typename Driver::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(file);
        SetBit((sector.*Driver::ReassessedChannels.at(channel)).alarmEnable, level, false);
        file.replace(0, Sector::Size, LayoutBytes(sector));
    });
    return file;
}

// The stored settings a new window starts from: this version, English, °C, nothing online.
inline void StoreSettings()
{
    StoreWindowSettings({{"apparenceConfFrame", 1}});
}

class WindowFixture : public QObject
{
protected:
    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    QString m_home;
    QString m_files; // fixture files, outside the home path

    void MakeWindow()
    {
        StoreSettings();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = kNoReload;
        m_app->m_settings.HomePath = m_home;
        m_app->m_settings.subFolder = 0;
    }
    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    void Invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot)); }
    Ui::MainWindow* Form() const { return m_window->ui; }
    QString Status() const { return m_window->statusBar()->currentMessage(); }
    QStringList HomeFiles(const QString& sub = QString()) const
    {
        return QDir(m_home + sub).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // A logger plugged in with its data file and taken by the poll; the window's tick then runs
    // its requests.
    void PlugFile(LoggerDouble& logger, const QByteArray& file)
    {
        logger.WriteDataFile(file);
        logger.WritePdf(kStart);
        CoreTick();
        WindowTick();
    }
    // A logger of the family holding HighDelayedRecording plugged in and taken, with the Data
    // tab's specification and alarm rows and the report's default pages.
    std::unique_ptr<LoggerDouble> PlugHighDelayed(quint16 type)
    {
        m_app->m_settings.dataStatus = AppSettings::DataSpecification | AppSettings::DataAlarms;
        m_app->m_settings.pdfstatus = 0;
        const LoggerDouble::Recording recording = HighDelayedRecording(type);
        auto logger = std::make_unique<LoggerDouble>(recording.label);
        PlugFile(*logger, recording.file);
        return logger;
    }
    // The Data tab refilled for the current record: each row's cells joined by tabs.
    QStringList DataTab()
    {
        Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
        m_window->UpdateDataTable(m_app->m_current, true);
        return ShownDataTab();
    }
    // The Data tab as the window last filled it.
    QStringList ShownDataTab() const
    {
        const QAbstractItemModel* model = Form()->m_tableWidgetTable->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            rows << cells.join('\t');
        }
        return rows;
    }
    // The first value (or the one in the column given) of the Data tab's row labelled so.
    static QString Value(const QStringList& rows, const QString& label, int column = 3)
    {
        for (const QString& row : rows) {
            if (row.startsWith(label + '\t'))
                return row.section('\t', column, column);
        }
        return "<no row " + label + ">";
    }
    // The trip report of the tool bar's PDF button, as text, without its lines of the moment.
    QString ToolBarReport()
    {
        Invoke("on_m_actionSavePdfFile_triggered");
        const QString path = Status().mid(QString("Saved:").size());
        QStringList lines = PdfTest::PdfText(path).split('\n');
        QFile::remove(path);
        lines.removeIf([](const QString& line) { return line.contains("Created"); });
        return lines.join('\n');
    }
    // The export of the Data tab's rows, without its line of the moment.
    QStringList TextExport()
    {
        QString error;
        const QString path = m_files + "/rows.txt";
        if (!m_window->ExportSelectionText(path, true, &error))
            return {error};
        return QString::fromLatin1(QuorvTest::ReadTestFile(path)).split("\r\n").mid(1);
    }
    // File > Save's file, taken from the save folder.
    QByteArray SavedData()
    {
        Invoke("on_m_actionSave_triggered");
        const QStringList files = HomeFiles();
        if (files.size() != 1)
            return "files: " + files.join(", ").toUtf8();
        const QByteArray bytes = QuorvTest::ReadTestFile(m_home + "/" + files[0]);
        QFile::remove(m_files + "/saved.qrv");
        QFile::rename(m_home + "/" + files[0], m_files + "/saved.qrv");
        return bytes;
    }

    // What the documents of the current record say: the Data tab, the tool bar's report, the
    // text export and File > Save's file.
    struct Documents
    {
        QStringList table;
        QString report;
        QStringList text;
        QByteArray saved;
    };
    Documents CurrentDocuments() { return {DataTab(), ToolBarReport(), TextExport(), SavedData()}; }
    static void CompareDocuments(const Documents& now, const Documents& expected)
    {
        QCOMPARE(now.table, expected.table);
        QCOMPARE(now.report, expected.report);
        QCOMPARE(now.text, expected.text);
        QCOMPARE(now.saved, expected.saved);
    }

    // The widgets of a level on a Configure alarm page: internal, humidity, external.
    AlarmWidgets LevelWidgets(int page, int level) const
    {
        using Page = std::array<AlarmWidgets, AlarmLevelCount> (*)(Ui::MainWindow*);
        constexpr Page pages[3] = {IntTempAlarms, HumidityAlarms, ExtTempAlarms};
        return pages[page](Form())[size_t(level)];
    }
    // Times typed into a level's fields on the Configure tab, in order ("delay 0, total 10", in
    // minutes), each field left after its time.
    void TypeTimes(const AlarmWidgets& level, const QString& edits)
    {
        Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
        for (const QString& edit : edits.split(", ")) {
            QDateTimeEdit* field = edit.startsWith("delay") ? level.delay : level.total;
            field->setDateTime(DurationOf(60 * edit.section(' ', 1).toInt()));
            Invoke(qPrintable("on_" + field->objectName() + "_editingFinished"));
        }
    }
    // The tab's interval set for the next recording, its field left.
    void SetTabInterval(int minutes)
    {
        Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
        const QTime interval(minutes / 60, minutes % 60);
        Form()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), interval));
        Invoke("on_m_dateTimeEditConfInterval_editingFinished");
    }
    // The documents of an edited recording and those of the same recording read with the
    // settings and results of the edit: their saved files differ only in the time of their
    // reads, which follows the recording's bytes.
    static void CompareWithRead(const Documents& edited, const Documents& read, qsizetype recordingBytes)
    {
        QCOMPARE(edited.table, read.table);
        QCOMPARE(edited.report, read.report);
        QCOMPARE(edited.text, read.text);
        QCOMPARE(edited.saved.size(), read.saved.size());
        QCOMPARE(edited.saved.left(recordingBytes), read.saved.left(recordingBytes));
    }

    // A record as it stands against the one the plug-in read: its damage, then whether its
    // samples keep their times and values ("at their times, as read").
    static QString AgainstRead(const LoggerRecord& record, const LoggerRecord& read)
    {
        return record.m_damage + (record.m_times == read.m_times ? "at their times" : "elsewhere")
            + (record.m_values == read.m_values ? ", as read" : ", other values");
    }

    // A window over home and fixture folders emptied for the test.
    void SetUpWindow()
    {
        qunsetenv("QUORV_DRIVES");
        m_home = QDir::homePath() + "/saves";
        m_files = QDir::homePath() + "/fixtures";
        QDir(m_home).removeRecursively();
        QDir(m_files).removeRecursively();
        QDir(UaFixture::LocalFolder()).removeRecursively();
        QDir().mkpath(m_home);
        QDir().mkpath(m_files);
        MakeWindow();
    }
    void TearDownWindow()
    {
        m_app->m_userAdmin->m_currentUser = -1;
        m_window.reset();
        QDir::setCurrent(QDir::homePath());
    }
};
