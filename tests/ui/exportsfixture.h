#pragma once
// The window of the export tests, its helpers and data files of every family: the real window
// offscreen over a home of the test's own, with real data files and the logger test double.

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "../pdf/pdftools.h"
#include "modalanswerer.h"
#include "windowfixture.h"

#include "app/cmainapp.h"
#include "dataview/configview.h"
#include "devices/driverdispatch.h"
#include "devices/orik/orikfiles.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "devices/q7lcdmu/q7lcdmufiles.h"
#include "devices/q7mu/q7mufiles.h"
#include "export/recordfiles.h"
#include "export/savenames.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"

#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTreeWidget>

#include <memory>
#include <numeric>

// Samples from a temperature, rising by 0.25 °C each.
inline QList<quint16> RisingWords(int count, double from = 20.0)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word14(from + 0.25 * i);
    return words;
}

inline Q7LcdConfig LcdSector(int count, const QString& serial, const QString& description)
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, quint16(count));
    sector.serial.SetText(serial);
    sector.description.SetText(description);
    sector.tripNumber = 3;
    return sector;
}

inline QByteArray LcdFile(int count, const QString& serial, const QString& description = "Cold room")
{
    const Q7LcdConfig sector = LcdSector(count, serial, description);
    return BuildQ7LcdSavedFile(sector, LoggerDouble::DataFile(sector, RisingWords(count)), kStart.addDays(30), QString());
}

inline QByteArray MuFile(int count, const QString& serial)
{
    Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 120, quint16(count));
    sector.serial.SetText(serial);
    sector.description.SetText("Truck 9");
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word15(4.0 + 0.5 * i);
    return BuildQ7MuSavedFile(sector, LoggerDouble::Q7MuDataFile(sector, words), kStart.addDays(30), QString());
}

inline QByteArray ORikFile(int count, const QString& serial)
{
    ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 300, quint16(count));
    sector.serial.SetText(serial);
    sector.description.SetText("Freezer");
    QList<std::pair<quint16, quint16>> records;
    for (int i = 0; i < count; ++i)
        records << std::pair<quint16, quint16>{LoggerDouble::Word14(-18.0 + 0.1 * i), LoggerDouble::Word14(20.0)};
    return BuildORikSavedFile(sector, LoggerDouble::ORikDataFile(sector, records), kStart.addDays(30), QString());
}

inline QByteArray LcdMuFile(int records, const QString& serial)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, quint16(records));
    sector.strDeviceSerial.SetText(serial);
    const QByteArray raw = LoggerDouble::DataFileMu(sector, RisingWords(records, 3.0));
    return BuildQ7LcdMuSavedFile(sector, Q7LcdMuWords(raw, sector.SampleOffset(), records), kStart.addDays(30),
                                 QString(), Q7LcdMuNotes());
}

// A logger's recording of count samples of the family from start, its serial and description (in
// that order in every family's name block) replaced by those given.
inline LoggerDouble::Recording NamedRecording(quint16 type, int count, const QByteArray& serial, const QByteArray& description,
                                       const QDateTime& start = kStart)
{
    LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, start, count);
    const qsizetype serialAt = recording.file.indexOf(ConfigView(type, recording.file).Serial().toLatin1());
    if (!serial.isEmpty())
        recording.file.replace(serialAt, 17, serial.leftJustified(17, '\0'));
    if (!description.isEmpty())
        recording.file.replace(serialAt + 17, 33, description.leftJustified(33, '\0'));
    return recording;
}

inline int Count(size_t logger) { return 5 + int(logger); }

// The recording on the logger's drive of the drive tests: serial DRIVE0001, description "Dock".
inline QByteArray DriveRecording(quint16 type)
{
    if (type == DeviceTypeQ7Lcd)
        return LoggerDouble::DataFile(LcdSector(10, "DRIVE0001", "Dock"), RisingWords(10));
    return NamedRecording(type, 10, "DRIVE0001", "Dock").file;
}

inline QString DriveLabel(quint16 type) { return LoggerDouble::RecordingOf(type, kStart, 1).label; }

// The name that the drive recording's files take in the save folder: serial and trip.
inline QString DriveRecordingBase(quint16 type)
{
    const ConfigView sector(type, DriveRecording(type));
    return sector.Serial() + QString::asprintf("_%04u", sector.U16(ConfigAt::TripNumber));
}

// Every file and folder on a logger's drive, by its path there (a folder's with a "/" after it),
// with a file's bytes.
inline QMap<QString, QByteArray> DriveFiles(const LoggerDouble& logger)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(logger.RootPath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = path.mid(logger.RootPath().size());
        if (it.fileInfo().isDir())
            files[name + "/"] = QByteArray();
        else
            files[name] = QuorvTest::ReadTestFile(path);
    }
    return files;
}

// The drive holds the names it held, compared whatever their case as a FAT drive takes them, and
// each file byte for byte.
inline void CompareDrive(const LoggerDouble& logger, const QMap<QString, QByteArray>& before)
{
    const QMap<QString, QByteArray> now = DriveFiles(logger);
    const auto folded = [](const QMap<QString, QByteArray>& files) {
        QStringList names;
        for (const QString& name : files.keys())
            names << name.toLower();
        names.sort();
        return names;
    };
    QCOMPARE(folded(now), folded(before));
    for (auto file = before.begin(); file != before.end(); ++file)
        QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
}


class ExportsFixture : public WindowFixture
{
protected:
    QString Fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }
    void LogIn(quint16 flags)
    {
        m_app->m_settings.modeUAEnable = 1;
        UserRecord user;
        user.login = "olsen";
        user.flags = flags | UserRecord::Active;
        m_app->m_userAdmin->m_enabled = true;
        m_app->m_userAdmin->m_users = {user};
        m_app->m_userAdmin->m_currentUser = 0;
        QFile::remove(m_app->m_userAdmin->AuditFilePath(QDate::currentDate()));
    }
    QString Audit() const { return AuditText::WithoutSeals(m_app->m_userAdmin->ReadAudit(QDate::currentDate())); }
    QStringList Files(const QString& folder, const QString& pattern) const
    {
        return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    }
    // A plugged logger of the family (its drive labelled as DriveLabel gives) whose drive holds its
    // data file, its own PDF and a firmware upgrade's text, taken by the program; the drive's files
    // as they were.
    QMap<QString, QByteArray> PlugDriveLogger(LoggerDouble& logger, quint16 type = DeviceTypeQ7Lcd)
    {
        logger.WriteDataFile(DriveRecording(type));
        logger.WritePdf(kStart);
        logger.WriteFile("LOGGER.TXT", "firmware q7Lcd");
        const QMap<QString, QByteArray> files = DriveFiles(logger);
        CoreTick();
        WindowTick();
        return files;
    }
    // Tree selection of the records at these indexes, as a user's clicks make it; with rows, their
    // channel rows too, as a click and a shift-click over them select.
    void Select(const QList<int>& indexes, bool rows = false)
    {
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        for (int i : indexes) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            item->setSelected(true);
            for (int child = 0; rows && child < item->childCount(); ++child)
                item->child(child)->setSelected(true);
        }
        QCOMPARE(m_app->m_selection, QList<qint32>(indexes.begin(), indexes.end()));
    }
    // The files of a folder by name, with their bytes.
    QMap<QString, QByteArray> FolderFiles(const QString& folder) const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : Files(folder, "*"))
            files[name] = QuorvTest::ReadTestFile(folder + "/" + name);
        return files;
    }
    // The record taken last alone selected and current, as a click on it leaves it.
    void SelectLast()
    {
        const int last = int(m_app->m_loggers.size()) - 1;
        Form()->m_treeWidgetLogger->setCurrentItem(Form()->m_treeWidgetLogger->topLevelItem(last));
        Select({last});
        QCOMPARE(m_app->m_current, last);
    }
    // The files below a folder with the extension, by their paths relative to it.
    QStringList FilesBelow(const QString& folder, const QString& extension) const
    {
        QStringList files;
        QDirIterator it(folder, {"*" + extension}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }
    // A logger of the recording plugged in, taken and, with the automation, saved.
    std::unique_ptr<LoggerDouble> Plug(const LoggerDouble::Recording& recording)
    {
        auto logger = std::make_unique<LoggerDouble>(recording.label);
        logger->WriteDataFile(recording.file);
        CoreTick();
        WindowTick();
        return logger;
    }
    void Unplug(std::unique_ptr<LoggerDouble>& logger)
    {
        logger.reset();
        CoreTick();
        WindowTick();
    }
    // The batch export that writer names ("Export Batch PDF", "Export Batch Text" or "Export Batch
    // Excel") of the selection; the extension of its files.
    QString ExportBatch(const QString& writer)
    {
        const QString extension = writer.endsWith("PDF") ? ".pdf" : writer.endsWith("Text") ? ".txt" : ".csv";
        Invoke(writer.endsWith("PDF")    ? "on_m_actionExportBatchPdf_triggered"
                   : writer.endsWith("Text") ? "on_m_actionExportBatchText_triggered"
                                             : "on_m_actionExportBatchExcel_triggered");
        return extension;
    }
    // The text typed on the Add / Edit Text bar and given with its button.
    void AddGraphText(const QString& text)
    {
        Invoke("AddEditText2Graph");
        Form()->m_lineEditAddEditText2Graph->setText(text);
        Invoke("on_m_pushButtonAddEditText2Graph_clicked");
    }
    // The graph's context menu at the middle of the graph, and its entry of that text.
    QAction* ContextEntry(const QString& text)
    {
        QWidget* graph = Form()->m_widgetGraph;
        for (QMenu* old : m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            delete old;
        emit graph->customContextMenuRequested(graph->rect().center());
        for (QMenu* menu : m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
            for (QAction* action : menu->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }
    // A window over home and fixture folders emptied for the test, its Data tab's sections shown.
    void OpenWindow()
    {
        SetUpWindow();
        m_app->m_settings.dataStatus = 0x0F;
    }
    // The program closed and started again with the same settings.
    void RestartProgram()
    {
        const AppSettings settings = m_app->m_settings;
        m_window.reset();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        StopWindowTimers(*m_window);
        m_app->m_settings = settings;
    }
};
