// The box logger's trip report: the frame's boxes at the places of its own page, both probes in
// one trend graph, its accuracy sentence and certificate link, the customer's logo, then the
// listing of both probes.
#include "app/appsettings.h"
#include "app/version.h"
#include "dataview/tablerows.h"
#include "dataview/tablesource.h"
#include "devices/battery.h"
#include "devices/orik/corik.h"
#include "devices/savedfiledriver.h"
#include "pdf/cpdf.h"
#include "pdf/makerlinks.h"
#include "pdf/templatepage.h"
#include "reports/tripsector.h"
#include "reports/reportlayout.h"

#include <algorithm>
#include <cmath>

using namespace ReportGraph;

namespace {


// Turns a two-probe logger's record into a saved PDF. CreateReportSmart takes the configuration
// out of the record, and SmartTripSector condenses it into a TripSector, from which the row
// builders make the cells of the three boxes. SmartTrendGraph works past that sector and reads the
// record's series and configuration directly. The sector carries the internal channel alone, so
// the alarm rows, indicator and statistics speak for that probe, while the external one shows in
// the second curve and the shared axis. Drawing has to happen between BeginDocument and
// SaveReport, which frees the document.
TripSector SmartTripSector(const LoggerRecord& record, const ORikConfig& c)
{
    TripSector s;
    FillTripSectorCommon(s, c);
    s.deviceName = c.deviceName.Text();
    s.serial = c.serial.Text();
    s.description = c.description.Text();
    // The major number is the high byte of the version word: 0x0612 gives 6.
    s.versionMajor = quint8(c.version >> 8);
    s.tripNumber = c.tripNumber;
    s.tripsAllowed = c.tripMax;
    s.firstSample = c.firstSampleTime.Get();
    s.lastSample = c.endTime.Get();
    s.family = DeviceTypeORik;
    s.words = c.recordCount;
    s.capacity = c.capacity;
    s.channel = c.intTemp;
    // Column 0 is the series SmartTrendGraph takes as internal, matching the channel set above.
    // Counts() is asked of the partly filled sector, so keep this below the other assignments.
    s.noReading = TripFigures::NoReadings(record, 0, s.Counts().Samples());
    // The box logger always links to its certificate and prints no due date.
    s.statement = true;
    s.battery = c.battery;
    return s;
}

// Both probes' extremes in hundredths of °C, from the series in the display unit.
std::pair<qint32, qint32> CelsiusExtremes(const LoggerRecord& record, bool fahrenheit)
{
    // The first reading seeds both extremes through any; starting from 0.0 alone would leave 0 as
    // the low of a recording that stayed above it.
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    for (const QList<double>& series : record.m_values) {
        for (double v : series) {
            if (std::isnan(v))
                continue;
            low = any ? qMin(low, v) : v;
            high = any ? qMax(high, v) : v;
            any = true;
        }
    }
    // The series are in the display unit, so Fahrenheit is converted back first: 50 °F becomes 10
    // °C, returned as 1000.
    const auto celsius = [fahrenheit](double v) { return qint32(Hundredths(fahrenheit ? (v - 32.0) * 5.0 / 9.0 : v)); };
    return {celsius(low), celsius(high)};
}

} // namespace

bool CPdf::CreateReportSmart(LoggerRecord* record, const SampleColumn& internal, const SampleColumn& external,
                             const QString& path)
{
    const ORikConfig c = DocumentedSector(*record->m_oRik, *record);
    BeginDocument(DocumentKind::Report, LanguageFontSet());
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    const TripSector sector = SmartTripSector(*record, c);
    DrawBoxedTable(170, H - 40, 200, 142, tr("Specification & Configuration"), SmartTripSpecificationRows(sector), 90, 0,
                   0, 0);
    // The left edge is the width of 275 plus a right margin of 35. The rows have five cells: the
    // four widths take 205 points and leave 70 for the last.
    DrawBoxedTable(W - 310, H - 40, 275, 55, tr("Alarm Status/Statistics"), TripAlarmRows(sector), 30, 45, 65, 65);
    const QString title = tr("Summary / Statistics         File Created at:") + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    // The four column widths add up to the box's 382 points, so widening one means narrowing
    // another.
    DrawBoxedTable(375, H - 104, 382, 78, title, SmartTripSummaryRows(sector, c), 110, 85, 95, 92);
    DrawTrendGraph(35, H - 190, W - 70, 380, tr("Description:") + QLatin1Char(' ') + sector.description,
                   DeviceTypeORik, SmartTrendGraph(*record, 35));
    // One bit per alarm level, from the internal channel; an alarm on the external probe does not
    // light the indicator.
    const quint8 reached = c.intTemp.alarmStatus;
    DrawAlarmLeds(W - 430, H - 40, 125, 55, TestBit(reached, LevelEH), TestBit(reached, LevelH),
                  TestBit(reached, LevelL), TestBit(reached, LevelEL), sector.Counts().WithoutAnyReading());
    // The last argument keeps the program's name out of the footer, because SmartTripSummaryRows
    // already gives it a row of its own.
    DrawTripFooter(tr("This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C "
                      "(+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) "
                      "has been calibrated for temperature in Caldrino Recorders Calibration Chamber."),
                   sector.serial, MakerLinks::CertificateUri(sector.serial), false);
    // Bit 0 of pdfstatus asks for the listing. It has to be added before SaveReport, which writes
    // out the document and frees it.
    if (m_settings->pdfstatus & 1)
        AddDataPagesSmart({record, ConfigView(DeviceTypeORik, LayoutBytes(c)), {}, {}}, internal, external);
    return SaveReport(path, Logo::Partner);
}

// The frame's rows without the software version and the user administration's, trip counters
// as numbers.
QStringList CPdf::SmartTripSpecificationRows(const TripSector& s) const
{
    // The labels are only marked by QT_TR_NOOP in the list below; the translation happens here.
    const auto row = [](const char* label, const QString& value) { return tr(label) + kCell + value; };
    const auto shown = [this](qint16 celsius) { return int(DisplayUnit(celsius)); };
    // The logger flags whether each time was configured, in state bit 3 for the start and bit 4
    // for the stop; without the flag the stored time is not printed.
    const auto moment = [](const QDateTime& time, bool set) {
        return set ? time.toString(QStringLiteral("dd/MM/yy hh:mm")) : tr("Parameter not set");
    };
    // The unlimited marker is tested before the subtraction, which would otherwise treat it as a
    // real allowance. With 10 trips allowed, trip 3 leaves 7.
    const QString remaining = s.tripsAllowed == TripSector::UnlimitedTrips
        ? tr("Multiple")
        : QString::number(int(s.tripsAllowed) - int(s.tripNumber));
    return {
        row(QT_TR_NOOP("Device Name:"), s.deviceName),
        row(QT_TR_NOOP("Device Type:"), tr("Multi-use Smart Logger")),
        row(QT_TR_NOOP("Serial Number:"), s.serial),
        row(QT_TR_NOOP("Time Zone"), TemplateTimeZoneText(s.timeZone).trimmed()),
        row(QT_TR_NOOP("Firmware Version:"),
            QString::asprintf("%d.%02d%c", s.versionMajor, s.versionMinor, s.versionLetter)),
        row(QT_TR_NOOP("Trip Number:"), QString::number(s.tripNumber)),
        row(QT_TR_NOOP("Trips Remaining:"), remaining),
        row(QT_TR_NOOP("Temp. Unit:"), m_settings->modeCelsius ? tr("Celsius") : tr("Fahrenheit")),
        row(QT_TR_NOOP("Temp. Range:"), TemperatureRangeText(s.channel.rangeLow, s.channel.rangeHigh)),
        row(QT_TR_NOOP("Battery:"), BatteryText(s.family, s.battery, s.batteryResistance)),
        row(QT_TR_NOOP("Total Records:"), TripFigures::TotalRecords(s.Counts())),
        row(QT_TR_NOOP("Sampling Rate:"), FormatDuration(TemplateDurationOf(s.interval))),
        row(QT_TR_NOOP("Start Delay:"), FormatDuration(TemplateDurationOf(s.startDelay))),
        row(QT_TR_NOOP("Start Time:"), moment(s.startTime, TestBit(s.state, 3))),
        row(QT_TR_NOOP("Stop Time:"), moment(s.stopTime, TestBit(s.state, 4))),
    };
}

// The frame's summary, the sensor's serial beside the stop cause, the program, and the
// calibration date when the logger keeps one.
QStringList CPdf::SmartTripSummaryRows(const TripSector& s, const ORikConfig& c) const
{
    QStringList rows = TripSummaryRows(s);
    // This extends whatever row TripSummaryRows put last. With statement set there are no due
    // cells, so that is the two-cell stop cause as long as f0 is empty, and the serial fills its
    // third and fourth columns. A row added after it there would take the serial instead.
    rows.last() += kCell + tr("Sensor Serial:") + kCell
        + QString::asprintf("%08X%08X", quint32(c.sensorSerialHigh), quint32(c.sensorSerialLow));
    rows << QString::fromLatin1(ProgramName) + QLatin1Char(':') + kCell + QString::fromLatin1(ProgramVersion);
    if (c.calDatePresent != 0) {
        const DayMonthYear& d = c.calDate;
        // The two leading separators leave the first two cells empty, which puts the date under
        // the sensor serial. Day 5, month 3, year 24 prints as 05/03/24.
        rows << kCell + kCell + tr("Calibration Date:") + kCell + QString::asprintf("%02d/%02d/%02d", d.day, d.month, d.year);
    }
    return rows;
}

// Both probes through their column maxima on one axis over both; the histogram, the alarm lines
// and the bookmarks are the internal probe's.
TrendGraph CPdf::SmartTrendGraph(const LoggerRecord& record, int x) const
{
    const ORikConfig& c = record.m_oRik->Quorv;
    const bool fahrenheit = !m_settings->modeCelsius;
    const qsizetype records = c.recordCount;
    // value() yields an empty list when the record has no such series, which the check below turns
    // into a graph without samples.
    const QList<double> internal = record.m_values.value(0);
    const QList<double> external = record.m_values.value(1);

    TrendGraph g;
    g.note = DamageNote(record);
    g.axisTitle = tr("Temperature") + QLatin1Char(' ') + m_unit;
    // Both series must have the same length, since one count taken from the internal series later
    // serves both curves.
    g.hasSamples = records > 0 && !internal.isEmpty() && external.size() == internal.size();
    if (g.hasSamples) {
        // TemperatureAxis takes °C together with the unit flag, hence the conversion back from the
        // display unit.
        const auto [low, high] = CelsiusExtremes(record, fahrenheit);
        g.axis = TemperatureAxis(low, high, fahrenheit);
    } else {
        // With nothing to plot, the axis spans the internal channel's configured range, so the
        // empty graph still has a scale.
        const auto shown = [this](qint16 celsius) { return qRound(DisplayUnit(celsius)); };
        g.axis = RangeAxis(shown(c.intTemp.rangeLow), shown(c.intTemp.rangeHigh), TemperatureSteps);
    }
    // Both ends of the trip get a tick, so ticks needs TimeSteps + 1 places.
    for (int i = 0; i <= TimeSteps; ++i)
        g.ticks[i] = GraphTimeTick(c.firstSampleTime.Get(), c.endTime.Get(), i);
    // The axis must be settled before this, as the lines are placed on its scale. They come before
    // the early return so that a graph without samples shows them too.
    g.alarms = FirstChannelAlarmLines(c.intTemp, g.axis, kPlotHeight);
    if (!g.hasSamples)
        return g;

    // The configured count may exceed the readings held, so the smaller one rules. It is at least
    // 1 here, which the divisions below rely on.
    const qsizetype count = qMin<qsizetype>(records, internal.size());
    g.histogram = BuildHistogram(internal, count, g.axis, TemperatureBins, kLargestBar, m_unit);
    TrendGraph::Curve first;
    first.columns = GraphColumns(internal, count, count, Columns, g.axis, kPlotHeight);
    TrendGraph::Curve second;
    second.pen = TrendGraph::Pen::Second;
    second.columns = GraphColumns(external, count, count, Columns, g.axis, kPlotHeight);
    g.curves = {first, second};

    // Marks carry the plot's offset in x, so x must be the left edge given to DrawTrendGraph, 35
    // in CreateReportSmart.
    const int left = x + g.plotLeft;
    const int side = 10;
    // With fewer samples than columns a sample spans several, and the mark moves to the middle of
    // its span: at 10 columns per sample, 5 to the right.
    const int half = count < Columns ? int(Columns / count) / 2 : 0;
    // The stored count is capped at the array's size, so a larger one cannot read past its end.
    for (int k = 0; k < qMin<int>(c.bookmarkCount, int(c.bookmarks.size())); ++k) {
        const qsizetype sample = c.bookmarks[k];
        // A sample without a reading has no place on the curve.
        if (sample >= count || std::isnan(internal.at(sample)))
            continue;
        // Multiplying before dividing keeps the position: sample 50 of 200 lands a quarter along,
        // while 50 / 200 in integers would be 0.
        const int bx = int(sample * Columns / count);
        const int by = ScaleHundredths(Hundredths(internal.at(sample)), g.axis, kPlotHeight);
        g.marks.append({bx + half + left - side / 2, by - side / 2, side});
    }
    return g;
}
