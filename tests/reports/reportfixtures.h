#pragma once
// q7Lcd recordings for the report tests, made the way a download makes them: a sector and
// sample words as the logger double writes them, decoded by the driver, with the statistics,
// alarm counters and reached levels recomputed over the samples as the logger keeps them.

#include "../devices/loggerdouble.h"
#include "../pdf/pdftools.h"

#include "app/appsettings.h"
#include "app/cmainapp.h"
#include "app/loggerrecord.h"
#include "dataview/ctable.h"
#include "dataview/tablesheet.h"
#include "dataview/tablesource.h"
#include "devices/driverdispatch.h"
#include "devices/q7lcd/cq7lcd.h"
#include "pdf/cpdf.h"

#include <QFileInfo>
#include <QTimer>

#include <QList>
#include <memory>

template <class Driver>
struct DriverRecording
{
    std::unique_ptr<Driver> driver;
    LoggerRecord record;
};
using LcdRecording = DriverRecording<Cq7Lcd>;

// The recording configured to last 030d 12h00m00s, in the sector's sample words.
template <class Driver>
void SetConfiguredTripDuration(DriverRecording<Driver>& r)
{
    const quint32 seconds = 30 * 86400 + 12 * 3600;
    r.driver->Quorv.stopDelay = seconds / r.driver->Quorv.interval * quint32(r.record.m_wordsPerRecord);
}

// The logger keeps its statistics in °C whatever the display shows, so they are worked out
// with the display in °C and the recording is then decoded for the settings given.
template <class Driver, class Config>
DriverRecording<Driver> ReassessedRecording(const AppSettings& settings, const Config& sector, const QByteArray& raw)
{
    AppSettings logger = settings;
    logger.modeCelsius = true;
    Driver reassessed(nullptr, logger);
    reassessed.Quorv = sector;
    reassessed.m_raw = raw;
    LoggerRecord scratch;
    reassessed.FillRecord(scratch);
    reassessed.DecodeData(scratch, false);
    reassessed.Reassess(scratch);

    DriverRecording<Driver> r;
    r.driver = std::make_unique<Driver>(nullptr, settings);
    r.driver->Quorv = reassessed.Quorv;
    r.driver->m_raw = raw;
    r.driver->FillRecord(r.record);
    r.driver->DecodeData(r.record, false);
    return r;
}

// Settings as a user has them for reports: °C, English, curve and alarm pens that show.
inline AppSettings ReportSettings(int language = 3, bool celsius = true)
{
    AppSettings s = QuietSettings();
    s.language = language;
    s.modeCelsius = celsius;
    s.curveLogPdfColor = QColor(128, 0, 128);
    s.curveLog2PdfColor = QColor(0, 150, 0);
    s.curveLogPdfWidth = s.curveLog2PdfWidth = 1;
    s.logPdfAlarmColorHH = s.logPdfAlarmColorH = QColor(255, 0, 0);
    s.logPdfAlarmColorL = s.logPdfAlarmColorLL = QColor(0, 0, 255);
    s.logPdfAlarmWidthHH = s.logPdfAlarmWidthH = s.logPdfAlarmWidthL = s.logPdfAlarmWidthLL = 1;
    s.pdfstatus = 1; // with the listing pages
    s.alarmHHColor = QColor(255, 0, 0);
    s.alarmHColor = QColor(255, 128, 0);
    s.alarmLColor = QColor(0, 128, 255);
    s.alarmLLColor = QColor(0, 0, 255);
    return s;
}

// Every fixture sector is due for calibration a year from today and asks for the same graph.
template <class Sector>
void SetReportGraph(Sector& s)
{
    s.calDue.Set(QDate::currentDate().addYears(1));
    s.pdf.graphX = 135;
    s.pdf.graphHeight = 312;
    s.pdf.graphColumns = 60;
    s.pdf.graphTickValue = 10;
}

// A stopped recording of the given temperatures from 1 March 2026 08:00 at interval seconds,
// every alarm level on at EH 30, H 25, L 2, EL 0 °C with a delay of one sample.
inline Q7LcdConfig LcdSector(quint32 interval, qsizetype count)
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector(QStringLiteral("q7Lcd"),
                                                       QDateTime(QDate(2026, 3, 1), QTime(8, 0)), interval,
                                                       quint16(count));
    sector.serial.SetText(QStringLiteral("LS9A123456"));
    sector.description.SetText(QStringLiteral("Cold room 4"));
    sector.version = 0x0508;
    sector.versionLetter = 'A';
    sector.tripNumber = 1;
    sector.status[0] = 0x40; // stopped
    sector.status[2] = 0x21; // started by hand, stopped by hand
    sector.gmtCode = 0x10;
    sector.battery = 312;
    sector.capacity = 20216;
    const qint16 levels[AlarmLevelCount] = {3000, 2500, 200, 0};
    for (int level = 0; level < AlarmLevelCount; ++level) {
        sector.intTemp.alarm[level] = levels[level];
        sector.intTemp.alarmDelay[level] = 1;
        sector.intTemp.alarmTotal[level] = 1;
    }
    sector.intTemp.alarmEnable = 0x8F;
    SetReportGraph(sector);
    return sector;
}

inline LcdRecording DecodedRecording(const AppSettings& settings, const Q7LcdConfig& sector,
                                     const QList<double>& celsius)
{
    QList<quint16> words;
    for (double c : celsius)
        words.append(LoggerDouble::Word14(c));
    const QByteArray raw = LoggerDouble::DataFile(sector, words);
    LcdRecording r = ReassessedRecording<Cq7Lcd>(settings, sector, raw);
    r.record.m_q7Lcd = r.driver.get();
    SetConfiguredTripDuration(r);
    return r;
}

// A day of readings around a fridge's 5 °C, with an excursion above 25 °C in the afternoon.
inline QList<double> FridgeDay(qsizetype count)
{
    QList<double> values;
    for (qsizetype i = 0; i < count; ++i) {
        const double excursion = (i > count / 2 && i < count / 2 + count / 20) ? 22.0 : 0.0;
        values.append(5.0 + 1.5 * std::sin(double(i) / 25.0) + excursion + (i % 7) * 0.01);
    }
    return values;
}

// An application object whose data table the reports read, its timer stopped; its settings
// are the ones the drivers, the table and the PDF writer of a test share.
inline std::unique_ptr<CMainApp> ReportApp()
{
    auto app = std::make_unique<CMainApp>(nullptr);
    app->m_timer1Sec->stop();
    return app;
}

// A logger's data file at path, read as from its drive into a record that owns its driver.
inline LoggerRecord ReadLoggerFile(CMainApp& app, quint16 type, const QString& path)
{
    LoggerRecord record;
    DispatchType(type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        auto* driver = new Driver(&app, app.m_settings);
        driver->m_dataPath = path;
        record.*DriverTraits<Driver>::Slot = driver;
        if (!ReadDriveIntoRecord(*driver, record))
            qWarning() << "not read:" << driver->m_readFault;
    });
    return record;
}

inline TableSource SourceOf(const LcdRecording& r)
{
    return {&r.record, ConfigView(DeviceTypeQ7Lcd, LayoutBytes(r.driver->Quorv)), {}, {}};
}

// The data table filled for one recording with every section, as the export commands fill it
// before they write a report.
inline const LoggerColumns& FillTableFor(CMainApp& app, const LcdRecording& r)
{
    app.m_settings.dataStatus = 0x0F;
    app.m_table->FillHeader(QList<TableSource>{SourceOf(r)});
    app.m_table->FillTable(QList<TableSource>{SourceOf(r)});
    return app.m_table->m_loggerColumns.first();
}

// The value of a section row of the data table: the first logger's first or second column.
inline QString TableValue(const TableSheet& sheet, const QString& label, int column = 3)
{
    for (int row = 0; row < sheet.RowCount(); ++row) {
        if (sheet.Text(row, 0) == label)
            return sheet.Text(row, column);
    }
    return "<no row " + label + ">";
}

// The text of page (1-based) of a PDF, its rows on one line each.
inline QString PageText(const QString& path, int page)
{
    return QString::fromUtf8(PdfTest::RunTool(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(page),
                                               QStringLiteral("-l"), QString::number(page), path, "-"})
                                 .out)
        .simplified();
}

struct WrittenReport
{
    bool saved = false;
    int libraryErrors = -1;
    QString path;
    QByteArray pdf;
    int pages = 0;
};

// A record's trip report written from the data table's columns of it, every section filled;
// kept under QUORV_KEEP_REPORTS with keepPrefix, the test's name and the file's name.
inline WrittenReport WriteTripReport(CMainApp& app, const QList<TextTableEntry>& table, const TableSource& source,
                                     LoggerRecord& record, const QString& path, const QString& keepPrefix)
{
    WrittenReport w;
    w.path = path;
    QFile::remove(w.path);
    app.m_settings.dataStatus = 0x0F;
    app.m_table->FillHeader(QList<TableSource>{source});
    app.m_table->FillTable(QList<TableSource>{source});
    CPdf pdf(nullptr, app.m_settings, table);
    w.saved = pdf.CreateTripReport(&record, app.m_table->m_loggerColumns.first(), w.path);
    w.libraryErrors = pdf.m_libraryErrors;
    w.pdf = PdfTest::FileBytes(w.path);
    w.pages = int(w.pdf.count("/Type /Page\r\n") + w.pdf.count("/Type /Page\n"));
    if (qEnvironmentVariableIsSet("QUORV_KEEP_REPORTS"))
        QFile::copy(w.path, qEnvironmentVariable("QUORV_KEEP_REPORTS") + "/" + keepPrefix + QTest::currentTestFunction()
                                + "-" + QTest::currentDataTag() + "-" + QFileInfo(path).fileName());
    return w;
}
