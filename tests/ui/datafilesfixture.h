#pragma once
// The window of the data-file tests: the window fixture with a q7Lcd logger's recording of a
// count of samples, its saved file, and the user logged in whose rights a command checks.

#include "testenv.h"

#include "../devices/familyrows.h"
#include "../devices/loggerdouble.h"
#include "../pdf/pdftools.h"
#include "modalanswerer.h"
#include "viewerrecorder.h"
#include "windowfixture.h"

#include "app/cmainapp.h"
#include "app/devicetime.h"
#include "dataview/cplot.h"
#include "dataview/ctable.h"
#include "devices/configtab/configtabfields.h"
#include "devices/driverdispatch.h"
#include "devices/orik/corik.h"
#include "devices/q7lcd/cq7lcd.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "devices/q7lcdmu/q7lcdmufiles.h"
#include "devices/q8/cq8.h"
#include "export/reassesswindow.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <cmath>
#include <limits>
#include <memory>

#include <sys/stat.h>

inline const QString kSerial = "LS9A123456";
inline constexpr quint16 kSaveQrv = 1 << 1;
inline constexpr quint16 kStamp = 1 << 7;
inline constexpr quint16 kSavePdf = 1 << 4;
inline constexpr quint16 kOpenPdf = 1 << 6;
inline constexpr quint16 kSaveJpg = 1 << 5;

// A recording: 20 °C rising by 0.25 °C a sample, one sample far above 30 °C.
inline QList<quint16> Words(int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word14(i == 5 ? 41.5 : 20.0 + 0.25 * i);
    return words;
}

inline Q7LcdConfig Sector(int count, const QString& description = "Test logger", const QString& serial = kSerial)
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, quint16(count));
    sector.description.SetText(description);
    sector.serial.SetText(serial);
    sector.tripNumber = 3;
    sector.intTemp.alarmEnable = 0x81;
    sector.intTemp.alarmStatus = 0x01;
    return sector;
}

inline QByteArray SavedFile(const Q7LcdConfig& sector, const QList<quint16>& words, const QString& note = QString())
{
    return BuildQ7LcdSavedFile(sector, LoggerDouble::DataFile(sector, words), kStart.addDays(30), note);
}

// A logger data file of the family with its sector's count and interval (seconds) replaced; the
// samples stay in its memory.
inline QByteArray WithCountAndInterval(quint16 type, QByteArray file, quint16 count, quint32 interval)
{
    DispatchType(type, [&](auto tag) {
        using Sector = typename decltype(tag)::Type::LoggerConfig;
        Sector sector = LayoutFrom<Sector>(file);
        sector.RecordCount() = count;
        sector.interval = interval;
        file.replace(0, Sector::Size, LayoutBytes(sector));
    });
    return file;
}

class DataFilesFixture : public WindowFixture
{
protected:
    QString Fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }
    // A logger plugged in and taken by the poll; the window's tick then runs its requests.
    void Plug(LoggerDouble& logger, const Q7LcdConfig& sector, int count)
    {
        logger.WriteDataFile(LoggerDouble::DataFile(sector, Words(count)));
        logger.WritePdf(kStart);
        CoreTick();
        WindowTick();
    }
    void LogIn(quint16 flags)
    {
        m_app->m_settings.modeUAEnable = 1;
        UserRecord user;
        user.login = "olsen";
        user.firstName = "Mara";
        user.lastName = "Olsen";
        user.flags = flags | UserRecord::Active;
        m_app->m_userAdmin->m_enabled = true;
        m_app->m_userAdmin->m_users = {user};
        m_app->m_userAdmin->m_currentUser = 0;
        QFile::remove(m_app->m_userAdmin->AuditFilePath(QDate::currentDate()));
    }
    QString Audit() const
    {
        return AuditText::WithoutSeals(m_app->m_userAdmin->ReadAudit(QDate::currentDate()));
    }
};
