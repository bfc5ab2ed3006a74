// Timing of the q7Lcd trip report with its listing pages on the largest recording (32,504
// readings, 89 listing pages), against a floor: libharu writing the same number of text cells
// of the same lengths on the same number of pages in a plain loop, saved the same way. The data
// table is filled before, as the export commands fill it; its time is printed apart.
// Goal: the report within 2x of the floor. Prints figures only, in processor time.
#include "benchcommon.h"

#include "app/cmainapp.h"
#include "dataview/ctable.h"
#include "dataview/tablesource.h"
#include "devices/q7lcd/cq7lcd.h"
#include "pdf/cpdf.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include "app/atomicwrite.h"
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using Bench::MedianCpuMs;

constexpr int kSamples = 32504;

// A full memory around a fridge's 5 °C with excursions, three levels on, four bookmarks.
QByteArray LargestDataFile()
{
    Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(QByteArray());
    sector.marker = SectorMarker;
    sector.type = DeviceTypeQ7Lcd;
    sector.deviceName.SetText("q7Lcd");
    sector.serial.SetText("LS9A123456");
    sector.description.SetText("Cold room 4");
    sector.interval = 60;
    sector.recordCount = quint16(kSamples);
    sector.capacity = quint16(kSamples);
    sector.intTemp.rangeLow = -40;
    sector.intTemp.rangeHigh = 80;
    sector.intTemp.minValue = -300;
    sector.intTemp.maxValue = 3800;
    sector.intTemp.alarm[LevelH] = 800;
    sector.intTemp.alarm[LevelL] = 200;
    sector.intTemp.alarm[LevelEH] = 3000;
    sector.intTemp.alarmEnable = 0x07;
    sector.bookmarkCount = 4;
    for (int k = 0; k < 4; ++k)
        sector.bookmarks[k] = quint16(k * 8000);
    sector.firstSampleTime.Set(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    sector.endTime.Set(QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(60LL * (kSamples - 1)));
    sector.pdf.graphX = 135;
    sector.pdf.graphHeight = 312;
    sector.pdf.graphColumns = 60;
    sector.pdf.graphTickValue = 10;
    QByteArray bytes = LayoutBytes(sector);
    for (int i = 0; i < kSamples; ++i) {
        const int hundredths = int(500.0 + 300.0 * std::sin(i / 90.0) + (i % 5000 < 40 ? 3000 : 0));
        const quint16 word = quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    return bytes;
}

// The text runs of a written PDF: their count and their lengths, in order.
QList<int> TextRunLengths(const QByteArray& pdf)
{
    QList<int> lengths;
    static const QRegularExpression run(QStringLiteral("\\((.*)\\) Tj"));
    for (auto it = run.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
        lengths.append(int(it.next().capturedLength(1)));
    return lengths;
}

// libharu alone: the same cells, pages and fonts, shown in a plain loop and saved like the
// report (to memory, then a file that replaces the destination when complete).
void Floor(const QList<int>& lengths, int pages, const QString& path)
{
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_Font font = HPDF_GetFont(doc, "Courier", "WinAnsiEncoding");
    const qsizetype perPage = (lengths.size() + pages - 1) / pages;
    HPDF_Page page = nullptr;
    const QByteArray text(200, '0');
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        if (i % perPage == 0) {
            page = HPDF_AddPage(doc);
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
            HPDF_Page_SetFontAndSize(page, font, 6);
        }
        HPDF_Page_BeginText(page);
        HPDF_Page_MoveTextPos(page, 25 + (i % 5) * 40, 20 + (i % 92) * 6);
        HPDF_Page_ShowText(page, text.left(qMin(lengths.at(i), 200)).constData());
        HPDF_Page_EndText(page);
    }
    HPDF_SaveToStream(doc);
    QByteArray bytes(qsizetype(HPDF_GetStreamSize(doc)), Qt::Uninitialized);
    HPDF_UINT32 size = HPDF_UINT32(bytes.size());
    HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    HPDF_Free(doc);
    WriteFileAtomic(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::UseProgramSettings();
    QTemporaryDir home;
    Bench::UsePrivateHome(home);
    QApplication application(argc, argv);

    CMainApp app(nullptr);
    app.m_timer1Sec->stop();
    AppSettings& settings = app.m_settings;
    settings.modeCelsius = true;
    settings.modeUAEnable = 0;
    settings.language = 3;
    settings.mktActivationEvergy = 83.1447;
    settings.pdfstatus = 1;
    settings.dataStatus = 0x0F;
    settings.curveLogPdfWidth = 1;
    settings.logPdfAlarmWidthHH = settings.logPdfAlarmWidthH = settings.logPdfAlarmWidthL = 1;

    Cq7Lcd driver(&app, settings);
    driver.m_raw = LargestDataFile();
    driver.Quorv = LayoutFrom<Q7LcdConfig>(driver.m_raw);
    LoggerRecord record;
    driver.FillRecord(record);
    driver.DecodeData(record, false);
    driver.Reassess(record);
    record.m_q7Lcd = &driver;
    const TableSource source{&record, ConfigView(DeviceTypeQ7Lcd, LayoutBytes(driver.Quorv)), {}, {}};

    const double tableMs = MedianCpuMs(5, [&] {
        app.m_table->FillHeader(QList<TableSource>{source});
        app.m_table->FillTable(QList<TableSource>{source});
    });
    const LoggerColumns& columns = app.m_table->m_loggerColumns.first();

    const QString reportPath = home.path() + "/report.pdf";
    const QString floorPath = home.path() + "/floor.pdf";
    bool saved = true;
    int errors = 0;
    const auto report = [&] {
        CPdf pdf(&app, settings, app.m_textTable);
        saved = pdf.CreateTripReport(&record, columns, reportPath) && saved;
        errors += pdf.m_libraryErrors;
    };
    report();
    QFile written(reportPath);
    if (!written.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray pdf = written.readAll();
    const QList<int> lengths = TextRunLengths(pdf);
    const int pages = int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r\n"));

    // Report and floor run in turns, so that the load of the machine weighs on both alike; the
    // ratio is the median of the pairs' ratios.
    std::vector<double> reportMs, floorMs, ratios;
    for (int run = 0; run < 9; ++run) {
        reportMs.push_back(MedianCpuMs(1, report));
        floorMs.push_back(MedianCpuMs(1, [&] { Floor(lengths, pages, floorPath); }));
        ratios.push_back(reportMs.back() / floorMs.back());
    }

    std::printf("q7Lcd trip report with listing, largest recording: %d readings\n", kSamples);
    std::printf("  data table fill (caller, before):      %9.1f ms\n", tableMs);
    std::printf("  CreateTripReport (report + listing):   %9.1f ms  (%s, %d libharu errors)\n", Bench::Median(reportMs),
                saved ? "saved" : "NOT saved", errors);
    std::printf("  floor (libharu, same cells and pages): %9.1f ms\n", Bench::Median(floorMs));
    std::printf("  report / floor:                        %9.2f x   (goal <= 2; median of 9 pairs)\n", Bench::Median(ratios));
    std::printf("  check: %d pages, %lld text cells, %lld bytes\n", pages, static_cast<long long>(lengths.size()),
                static_cast<long long>(pdf.size()));
    return saved && errors == 0 ? 0 : 1;
}
