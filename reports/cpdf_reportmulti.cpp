// The validation report of several q7LcdMu loggers that recorded one cycle side by side: a
// summary page for temperature ("Hot & Cold spots") and one for humidity ("High & Low spots")
// when the first logger records it, each with the cycle, its extreme readings and the band of
// the loggers' readings; then one statistics row per logger and the listing of all of them.
#include "app/appsettings.h"
#include "app/devicetime.h"
#include "app/version.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/savedfiledriver.h"
#include "pdf/cpdf.h"
#include "reports/multireport.h"
#include "reports/reportlayout.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr int kSpotRows = 9;
constexpr int kTableRows = 67;

const QString kHot = QStringLiteral("[RGB1.0,0.0,0.0]");
const QString kCold = QStringLiteral("[RGB0.0,0.0,1.0]");

// "01:49:00", or "1d 02:00:00" from a day on.
QString CycleDuration(qint64 seconds)
{
    const QString time = QTime(0, 0).addSecs(int(seconds % 86400)).toString(QStringLiteral("hh:mm:ss"));
    return seconds < 86400 ? time : QStringLiteral("%1d %2").arg(seconds / 86400).arg(time);
}

// The report's name of the raw dataset: the CSV file's own name, without any folder.
QString DatasetName(const QString& pdfPath)
{
    const QString csv = MultiReport::CsvPath(pdfPath);
    return csv.mid(qMax(csv.lastIndexOf(QLatin1Char('/')), csv.lastIndexOf(QLatin1Char('\\'))) + 1);
}

qint16 HundredthsCelsius(double value, bool celsius)
{
    const double c = celsius ? value : (value - 32.0) * 5.0 / 9.0;
    return qint16(qBound(-32768.0, std::round(c * 100.0), 32767.0));
}

// A series record: a copy of a logger's record whose channel list is the series on the grid.
LoggerRecord SeriesRecord(const LoggerRecord& from, int channel, const QList<double>& series, qint64 step)
{
    LoggerRecord r = from;
    while (r.m_values.size() <= channel)
        r.m_values.append(QList<double>());
    r.m_values[channel] = series;
    QList<double> elapsed;
    for (qsizetype i = 0; i < series.size(); ++i)
        elapsed.append(double(i * step));
    r.m_times = {elapsed};
    return r;
}

} // namespace

// The graphs, axes and footers read each driver's sector: every logger's recording, as its
// documents show it, stands in for its configuration (after Load Template, a template's) meanwhile.
bool CPdf::CreateMultiSelectionReport(const QList<int>& selection, const QList<LoggerRecord>& loggers,
                                      const QString& path)
{
    if (!MultiReport::Refusal(selection, loggers).isEmpty())
        return false;
    const QList<MultiListingEntry> entries = MultiReport::Entries(selection, loggers);
    // Each logger's sector in turn, the report drawn inside the last.
    const std::function<bool(qsizetype)> from = [&](qsizetype i) {
        if (i == entries.size())
            return CreateMultiReport(selection, loggers, entries, path);
        const LoggerRecord& record = *entries.at(i).record;
        return WithDocumentedSector(*record.m_q7LcdMu, record, [&] { return from(i + 1); });
    };
    return from(0);
}

bool CPdf::CreateMultiReport(const QList<int>& selection, const QList<LoggerRecord>& loggers,
                             const QList<MultiListingEntry>& entries, const QString& path)
{
    const bool humidity = entries.first().hasHumidity;
    const MultiListingGrid grid = MultiListingGrid::Of(entries);

    BeginDocument(DocumentKind::Report, LanguageFontSet());
    QStringList notes;
    for (const MultiListingEntry& entry : entries)
        notes << DamageNote(*entry.record);
    notes.removeAll(QString());
    // Notes that do not fit the summary pages' notes box whole get pages of their own after them.
    const int notesPage = m_pageCount + (humidity ? 2 : 1);
    const CycleExtremes temperature = MultiReport::Extremes(entries, 0);
    const bool notesInBox = DrawMultiSummaryPage(entries, grid, temperature, 0, DatasetName(path), notes, notesPage);
    CycleExtremes humidityExtremes;
    if (humidity) {
        m_page2 = AddPage();
        humidityExtremes = MultiReport::Extremes(entries, 1);
        DrawMultiSummaryPage(entries, grid, humidityExtremes, 1, DatasetName(path), notes, notesPage);
    }
    if (!notesInBox)
        DrawMultiNotesPages(notes);
    const std::optional<double> mkt = (m_settings->pdfstatus & 4) ? std::optional<double>(m_settings->mktActivationEvergy)
                                                                   : std::nullopt;
    DrawMultiStatPages(MultiReport::StatRows(entries, temperature, humidityExtremes, humidity, mkt,
                                             m_settings->modeCelsius),
                       humidity, mkt.has_value());
    if (m_settings->pdfstatus & 1)
        AddDataPagesMulti(selection, loggers);
    return SaveReport(path);
}

// Page number, the cycle's specification, its extreme readings, the band of the loggers'
// readings with their notes and the footer.
bool CPdf::DrawMultiSummaryPage(const QList<MultiListingEntry>& entries, const MultiListingGrid& grid,
                                const CycleExtremes& extremes, int channel, const QString& dataset,
                                const QStringList& notes, int notesPage)
{
    const bool second = channel == 1;
    const LoggerRecord& first = *entries.first().record;
    Cq7LcdMu& driver = *first.m_q7LcdMu;
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    DrawPageNumber();

    const QString format = m_settings->language == 9 ? QStringLiteral("yyyy-MMM-dd hh:mm:ss")
        : second                                   ? QStringLiteral("dd-MMM-yy hh:mm:ss")
                                                   : QStringLiteral("dd-MMM-yyyy hh:mm:ss");
    const qint64 seconds = grid.start.isValid() ? grid.start.secsTo(grid.end) : 0;
    const Q7LcdMuConfig documented = DocumentedSector(driver, first);
    const QStringList specification{
        tr("Device Name:") + kCell + documented.strDeviceName.Text(),
        tr("Software Version:") + kCell + QStringLiteral("%1 Admin").arg(ProgramVersion),
        tr("Sampling Rate:") + kCell + FormatDuration(SecondsToDuration(qint32(documented.interval))),
        tr("Cycle start:") + kCell + MonthDate(grid.start, format),
        tr("Cycle end:") + kCell + MonthDate(grid.end, format),
        tr("Duration cycle:") + kCell + CycleDuration(seconds),
        tr("# Loggers:") + kCell + QString::number(entries.size()),
    };
    DrawBoxedTable(135, H - 40, 215, 90, tr("Specification & Configuration"), specification, 100, 0, 0, 0);

    const QString unit = second ? QStringLiteral("%") : m_unit;
    const auto spotRow = [&](const QString& label, const QString& mark, const SpotEntry& spot) {
        return QStringList{mark + label, mark + spot.serial,
                           mark + FormatValue2(int(ReportGraph::Hundredths(spot.value))) + unit,
                           mark + MonthDate(spot.time, QStringLiteral("dd-MMM-yyyy hh:mm:ss"))}
            .join(QStringLiteral(" | "));
    };
    QStringList spots;
    for (const SpotEntry& spot : extremes.hottest.mid(0, kSpotRows))
        spots << spotRow(tr("Highest:"), kHot, spot);
    for (const SpotEntry& spot : extremes.coldest.mid(0, kSpotRows - spots.size()))
        spots << spotRow(tr("Lowest:"), kCold, spot);
    // A serial of ten characters needs 48 points at this size: its column is 55 wide.
    DrawBoxedTable(W - 285, H - 40, 250, 90, second ? tr("High & Low spots") : tr("Hot & Cold spots"), spots, 45, 55,
                   45, 0);

    // The band on an axis that holds every logger's readings, not only the first one's: the
    // first logger's figures stand in for the cycle's while its axis is worked out.
    const MultiListingEntry& upperEntry = entries.size() > 1 ? entries.at(1) : entries.first();
    const GridSeries series = MultiReport::Series(*this, entries, grid, channel);
    const LoggerRecord lower = SeriesRecord(first, channel, series.lower, grid.step);
    const LoggerRecord upper = SeriesRecord(*upperEntry.record, channel, series.upper, grid.step);
    AlarmChannel& block = second ? driver.Quorv.intHum : driver.Quorv.intTemp;
    const qint16 kept[2] = {block.minValue, block.maxValue};
    if (extremes.Found()) {
        block.minValue = second ? qint16(ReportGraph::Hundredths(extremes.lowest))
                                : HundredthsCelsius(extremes.lowest, m_settings->modeCelsius);
        block.maxValue = second ? qint16(ReportGraph::Hundredths(extremes.highest))
                                : HundredthsCelsius(extremes.highest, m_settings->modeCelsius);
    }
    const bool notesInBox = DrawGraphMulti(lower, upper, 35, H - 140, W - 70, 430,
                                           tr("This report was generated using the following raw dataset:") + dataset,
                                           channel, grid.start, grid.end, notes.join(QLatin1Char(' ')),
                                           tr("See the notes on page %1.").arg(notesPage));
    block.minValue = kept[0];
    block.maxValue = kept[1];
    DrawTripFooterLcdMu(driver.Quorv, second, false);
    return notesInBox;
}

// Under the caption of the notes box, one logger's note after the other at the notes' size and
// colour, each wrapped to the page's width, its further lines indented, and continued on
// further pages.
void CPdf::DrawMultiNotesPages(const QStringList& notes)
{
    constexpr int kLeft = 35;
    constexpr int kIndent = 12;
    constexpr int kBottom = 40;
    const double width = m_pageWidth - 2 * kLeft;
    const int lineHeight = m_fontSizeSmall + 2;
    double y = 0;
    const auto newPage = [&] {
        AddPage();
        DrawPageNumber();
        SetFill({0, 0, 0});
        HPDF_Page_SetFontAndSize(m_page, m_fontBold, m_fontSize);
        y = m_pageHeight - 40;
        FittedTextAt(kLeft, y, tr("Notes:"), width);
        y -= m_fontSize + 4;
        HPDF_Page_SetFontAndSize(m_page, m_font, m_fontSizeSmall);
        SetFill({1, 0, 0});
    };
    newPage();
    for (const QString& note : notes) {
        const QStringList lines = WrappedLines(note, width - kIndent);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (y < kBottom)
                newPage();
            const int indent = i > 0 ? kIndent : 0;
            FittedTextAt(kLeft + indent, y, lines.at(i), width - indent);
            y -= lineHeight;
        }
    }
    SetFill({0, 0, 0});
}

// The rows in tables of 67 side by side, two to a page with the humidity columns, else three.
void CPdf::DrawMultiStatPages(const QList<LoggerStatRow>& rows, bool humidity, bool mkt)
{
    // Two more blanks after the serial for its wider column.
    QString header = QStringLiteral(" #    Serial     MaxT°C MinT°C AvgT°C");
    if (mkt)
        header += QStringLiteral("  MKT°C");
    if (humidity)
        header += QStringLiteral("   MaxH%  MinH%  AvgH%");
    if (!m_settings->modeCelsius)
        header.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    const int columns = 5 + (mkt ? 1 : 0) + (humidity ? 3 : 0);
    // Room for a ten-character serial; the tables still fit side by side.
    QList<int> widths{25, 55};
    widths.append(QList<int>(columns - 2, 35));
    const int perPage = humidity ? 2 : 3;
    const int pitch = humidity ? 400 : 255;

    const auto number = [](double v) { return QStringLiteral("%1").arg(v, 7, 'f', 2, QLatin1Char(' ')); };
    const auto marked = [&](bool set, const QString& mark, double v) {
        return (set ? QStringLiteral("[B]") + mark : QString()) + number(v);
    };
    QStringList texts;
    for (int k = 0; k < rows.size(); ++k) {
        const LoggerStatRow& r = rows.at(k);
        // A logger without readings of a channel has nothing to show in its columns.
        QStringList cells{QString::number(k + 1), r.serial};
        if (r.temperature)
            cells << marked(r.hotT, kHot, r.maxT) << marked(r.coldT, kCold, r.minT) << number(r.avgT);
        else
            cells << QStringLiteral("-") << QStringLiteral("-") << QStringLiteral("-");
        if (mkt)
            cells << (r.temperature ? number(r.mkt) : QStringLiteral("-"));
        if (humidity && r.humidity)
            cells << marked(r.hotH, kHot, r.maxH) << marked(r.coldH, kCold, r.minH) << number(r.avgH);
        else if (humidity)
            cells << QStringLiteral("-") << QStringLiteral("-") << QStringLiteral("-");
        texts << cells.join(QLatin1Char('|'));
    }

    // Nothing on these pages is translated: Courier keeps the degree sign and the columns in
    // every language; the listing after them takes the document's fonts again.
    const FontSet documentFonts = m_fontSet;
    m_fontSet = FontSet::Standard;
    AddPage();
    DrawPageNumber();
    int l = 0;
    for (qsizetype from = 0; from < texts.size(); from += kTableRows) {
        if (l == perPage) {
            AddPage();
            DrawPageNumber();
            l = 0;
        }
        DrawDataColumnRgb(35 + l * pitch, m_pageHeight - 40, 550, header, texts.mid(from, kTableRows),
                          widths.constData(), columns, DeviceTypeQ7LcdMu);
        ++l;
    }
    m_fontSet = documentFonts;
    FetchFonts();
}
