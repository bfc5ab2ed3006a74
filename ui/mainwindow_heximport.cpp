// Logger memory dumps in Intel HEX form: converted into a data file beside the dump, which is then
// opened like any other. An existing file of that name is replaced only when the user agrees, and
// only once the new one is complete. A dump on a logger's drive has its data file in the save
// folder instead, named as the recording's set there.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/atomicwrite.h"
#include "app/cmainapp.h"
#include "app/version.h"
#include "devices/driverdispatch.h"
#include "devices/firmware/firmwareimage.h"
#include "export/recordfiles.h"
#include "platform/drivefile.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

// The dump: the logger's memory from 0x10000 on, a configuration sector at its start.
constexpr qsizetype kDumpStart = 0x10000;
// Memory between the sector and the samples that a data file does not hold: after 512 bytes
// for a q7Lcd, after 1024 for the q7Mu family.
constexpr struct
{
    quint8 type;
    qsizetype keep;
    qsizetype gap;
} kGaps[] = {{DeviceTypeQ7Lcd, 512, 0x6000}, {DeviceTypeQ7Mu, 1024, 0x9800}};

QByteArray DataFileFromDump(const QByteArray& image)
{
    QByteArray data = image.mid(kDumpStart);
    for (const auto& gap : kGaps) {
        if (quint8(data.at(1)) == gap.type)
            data.remove(gap.keep, gap.gap);
    }
    return data;
}

// The dump holds what the logger's drive file holds; its family's driver reads it as that and
// saves it as a data file of the program at target.
bool SaveDump(const QByteArray& data, const QString& target, CMainApp* app, QString* reason)
{
    QTemporaryFile staged(QDir::tempPath() + "/dump-XXXXXX.qrv");
    if (!staged.open() || staged.write(data) != data.size() || !staged.flush()) {
        *reason = staged.errorString();
        return false;
    }
    bool saved = false;
    DispatchType(quint8(data.at(1)), [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        Driver driver(app, app->m_settings);
        saved = driver.ReadDriveFile(staged.fileName()) && driver.SaveLoggerFile(target);
        *reason = driver.m_fileError.isEmpty() ? QObject::tr("the dump cannot be read") : driver.m_fileError;
    });
    return saved;
}

// The recording's set in its save folder, numbered where a file there is another recording's.
QString SaveFolderDataPath(const LoggerRecord& record, CMainApp& app)
{
    const QString folder = app.SaveFolderOf(&record);
    bool renamed = false;
    return folder + "/" + app.SetBaseOf(record, folder, app.TripFileBaseOf(record), {}, &renamed) + ".qrv";
}

} // namespace

bool MainWindow::ImportHexDump(const QString& path, QString* reason)
{
    // An Intel HEX dump of the logger's 129,024 bytes takes some 360 KB.
    constexpr qsizetype kLargestDump = qsizetype(1) << 20;
    QByteArray text;
    if (!Platform::ReadRegularFile(path, &text, kLargestDump, reason))
        return false;
    // The dumps are read with the q7LcdMu's first-generation converter, whose address space
    // covers the memory from 0x10000 on. A dump must end in its end record: one cut short
    // would pass for a shorter recording.
    FirmwareFormat format = *FirmwareFormatFor(DeviceTypeQ7LcdMu, 1);
    format.endRecordRequired = true;
    QByteArray image;
    if (!ConvertHexImage(text, format, &image, reason))
        return false;
    // Only a dump that starts with a logger's configuration sector becomes a data file.
    const QByteArray data = DataFileFromDump(image);
    if (quint8(data.at(0)) != SectorMarker || !DispatchType(quint8(data.at(1)), [](auto) {})) {
        *reason = tr("not a logger memory dump");
        return false;
    }
    // The dump's data file, made aside first, is read as every data file is: its recording names
    // its place in the save folder.
    const QTemporaryDir staging;
    const QString staged = staging.path() + "/dump.qrv";
    if (!staging.isValid() || !SaveDump(data, staged, m_app, reason))
        return false;
    QObject reader; // the record's driver goes with it
    LoggerRecord record;
    QFile made(staged);
    if (!ReadRecordFile(quint8(data.at(1)), staged, true, &reader, m_app->m_settings, &record)
        || !made.open(QIODevice::ReadOnly)) {
        *reason = QObject::tr("the dump cannot be read");
        return false;
    }
    const QByteArray bytes = made.readAll();
    const QFileInfo dump(path);
    const QString beside = dump.path() + "/" + dump.completeBaseName() + ".qrv";
    const bool inSaveFolder = m_app->m_loggerDrives.Hold(beside);
    const QString target = inSaveFolder ? SaveFolderDataPath(record, *m_app) : beside;
    if (m_app->m_loggerDrives.Hold(target)) {
        *reason = LoggerDrives::Refusal();
        return false;
    }
    if (!Authorize(UserRecord::Viewer | UserRecord::Download, "Save file: " + target, "Save file: " + target)) {
        *reason = tr("no right to save files");
        return false;
    }
    // In the save folder the set's name holds no other recording's data file.
    if (!inSaveFolder && QFileInfo::exists(target)
        && QMessageBox::question(this, ProgramTitle(), tr("This file already exists. Replace it?") + "\n" + target)
               != QMessageBox::Yes) {
        *reason = tr("the data file beside it was kept");
        return false;
    }
    if (!WriteFileAtomic(target, bytes, reason))
        return false;
    m_app->FileWrittenFor(record, target);
    return OpenFile(target, reason);
}
