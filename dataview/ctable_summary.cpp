// The Summary / Statistics section: the statistics the loggers recorded, bookmarks, start and
// stop causes, state, durations, memory, the download time and each family's extras (F0, the
// oRik's sensor and service data), read from the configuration sectors.
#include "ctable.h"

#include "app/cmainapp.h"
#include "pdf/cpdf.h"

#include <algorithm>
#include <functional>

namespace {

// Recorded statistics words (hundredths).
constexpr int SecondProbeMkt = 164;                    // q7Mu
// Indexed by stat in the order maximum, minimum, average, so the offsets do not rise: stat 1, the
// minimum, reads word 522.
constexpr int HumidityWords[3] = {526, 522, 524};      // q7LcdMu
constexpr int LightWords[3] = {606, 602, 604};         // q7LcdMu

// The first set bit in the order tested names the cause: 0xA0 has bits 5 and 7 set and gives
// "Manual". With none of the three set the cell is empty. StopCause reads the lower bits of the
// same byte.
QString StartCause(quint8 causes)
{
    if (TestBit(causes, 5))
        return CTable::tr("Manual");
    if (TestBit(causes, 6))
        return CTable::tr("Start timer");
    if (TestBit(causes, 7))
        return CTable::tr("Temperature");
    return QString();
}

QString StopCause(quint8 causes)
{
    // Bits 0 and 1 together are a cause of their own, so they must be tested before either alone;
    // otherwise 0x03 would read as "Manual". The later tests are in order of precedence as well:
    // 0x0A gives "Memory full", not "#Records reached".
    if ((causes & 0x03) == 0x03)
        return CTable::tr("Low batt.");
    if (TestBit(causes, 0))
        return CTable::tr("Manual");
    if (TestBit(causes, 3))
        return CTable::tr("Memory full");
    if (TestBit(causes, 1))
        return CTable::tr("#Records reached");
    if (TestBit(causes, 4))
        return CTable::tr("Reset");
    if (TestBit(causes, 2))
        return CTable::tr("Stop  timer");
    return QString();
}

// Several bits may be set at once and the order decides: 0x41, with bits 0 and 6, shows
// "Recording" and not "Stopped".
QString StateText(quint8 state)
{
    if (TestBit(state, 5))
        return CTable::tr("Ready");
    if (TestBit(state, 7))
        return CTable::tr("In start delay");
    if (TestBit(state, 0))
        return CTable::tr("Recording");
    if (TestBit(state, 6))
        return CTable::tr("Stopped");
    return QString();
}

bool IsMultiUse(quint16 type) { return type == DeviceTypeQ7LcdMu || type == DeviceTypeQ7Mu; }

// A time outside what a logger can have read (no valid time, or none kept) shows empty.
QString DownloadedAt(const TableSource& source)
{
    const QDateTime& time = source.downloadTime;
    // The years 2001 to 2049 pass; 2000 and 2050 are already outside.
    if (!time.isValid() || time.date().year() <= 2000 || time.date().year() >= 2050)
        return QString();
    return time.toString("dd/MM/yy hh:mm:ss");
}

QString F0Text(const TableSource& source)
{
    // The plus sign is fixed text before a padded number, so the next line tidies both cases: 90
    // gives "+ 1.5000" and then "+1.5000 min", -90 gives "+-1.5000" and then "-1.5000 min". The
    // unit is added after the blanks are removed, which keeps its own blank. A missing total
    // counts as 0.
    QString text = QString::asprintf("+%7.4f", source.f0Total.value_or(0.0) / 60.0);
    return text.replace(QLatin1String("+-"), QLatin1String("-")).remove(QLatin1Char(' ')) + QStringLiteral(" min");
}

QString ServiceDate(const ConfigView& c, int offset)
{
    // Three consecutive bytes, printed in decimal in the order they are stored; the century is
    // always 20.
    return QString::asprintf("%02d/%02d/20%02d", c.Byte(offset), c.Byte(offset + 1), c.Byte(offset + 2));
}

} // namespace

// Fills m_sectionRows with one row per label, each holding one text per logger at the logger's
// index in m_sources. The first logger decides which rows exist, and the others fill cells of that
// same set. m_sources must not be empty.
void CTable::BuildSummaryRows()
{
    m_sectionRows.clear();
    const TableSource& first = m_sources.first();
    const quint16 type = first.Type();
    // The rows stay empty here, and AddStatistics then counts none below its title.
    if (!first.HasTableRules())
        return;
    CPdf pdf(nullptr, Settings(), m_app->m_textTable);
    const bool firstProbe = first.HasSecondProbe();

    // Both lists get an entry for each logger, even an empty one, so that values2[j] can be
    // assigned afterwards. The text function is called at once and not kept, which is why callers
    // may capture locals by reference.
    auto add = [&](const char* label, const std::function<QString(const TableSource&)>& text) {
        SectionRow row = SectionRow::Labelled(label);
        for (const TableSource& source : m_sources) {
            row.values.append(source.HasTableRules() ? text(source) : QString());
            row.values2.append(QString());
        }
        m_sectionRows.append(row);
    };
    // The order is that of the stat index, which also selects the word in
    // ConfigAt::FirstChannelStats and the case in SecondStatistic.
    const char* const statLabels[4] = {QT_TR_NOOP("Maximum Temperature:"), QT_TR_NOOP("Minimum Temperature:"),
                                       QT_TR_NOOP("Average Temperature:"), QT_TR_NOOP("Mean Kinetic Temperature:")};
    for (int stat = 0; stat < 4; ++stat) {
        // No figures of a channel without a reading: a sector that counts no sample still holds
        // an earlier recording's, a channel that read nothing its computation's start values.
        add(statLabels[stat], [&](const TableSource& s) {
            return s.HasReadings(0)
                ? pdf.FormatTemperature2(s.config.S16(ConfigAt::FirstChannelStats[stat])) + m_tempUnit
                : QString();
        });
        // This reference holds only until the next add, because appending may move the rows.
        SectionRow& row = m_sectionRows.last();
        for (int j = 0; j < m_sources.size(); ++j) {
            if (m_sources[j].HasReadings(1))
                row.values2[j] = SecondStatistic(pdf, m_sources[j], stat, firstProbe);
        }
    }
    add(QT_TR_NOOP("Active Bookmarks:"), [](const TableSource& s) { return QString::number(s.config.BookmarkCount()); });
    add(QT_TR_NOOP("Started by:"), [](const TableSource& s) { return StartCause(s.config.Byte(ConfigAt::Causes)); });
    add(QT_TR_NOOP("Stopped by:"), [](const TableSource& s) { return StopCause(s.config.Byte(ConfigAt::Causes)); });
    add(QT_TR_NOOP("Status:"), [](const TableSource& s) { return StateText(s.config.Byte(ConfigAt::State)); });
    add(QT_TR_NOOP("Trip Duration:"), [](const TableSource& s) { return TripFigures::TripDuration(s.Counts()); });
    add(QT_TR_NOOP("Time within Specifications:"),
        [](const TableSource& s) { return TripFigures::TimeWithinSpecification(s.Counts()); });
    // A humidity channel or a second probe has its own, as the reports give it.
    for (int j = 0; j < m_sources.size(); ++j)
        m_sectionRows.last().values2[j] = SecondTimeWithinSpecification(m_sources[j]);
    add(QT_TR_NOOP("Started Time:"), [](const TableSource& s) {
        return TripFigures::StartedTime(s.Counts(), s.config.Time(ConfigAt::FirstSample));
    });
    add(QT_TR_NOOP("Stopped Time:"), [](const TableSource& s) {
        return TripFigures::StoppedTime(s.Counts(), s.Type(), s.config.Byte(ConfigAt::State), s.config.Time(ConfigAt::LastSample));
    });
    add(QT_TR_NOOP("Memory Used:"), [](const TableSource& s) {
        return TripFigures::MemoryUsed(s.config.U16(ConfigAt::Words), s.config.U16(ConfigAt::Capacity));
    });
    add(QT_TR_NOOP("Downloaded at:"), DownloadedAt);
    // From here on the rows depend on the first logger's type: F0 for the multi-use types, the
    // sensor and service rows for the oRik.
    if (IsMultiUse(type))
        add(QT_TR_NOOP("F0:"), F0Text);
    if (type != DeviceTypeORik)
        return;
    add(QT_TR_NOOP("Sensor Serial:"), [](const TableSource& s) {
        // Two 32-bit words, the high one first, make 16 hexadecimal digits; leading zeros are
        // kept.
        return QString::asprintf("%08X%08X", s.config.U32(ConfigAt::SensorSerialHigh), s.config.U32(ConfigAt::SensorSerialLow));
    });
    add(QT_TR_NOOP("Calibration Date:"), [](const TableSource& s) { return ServiceDate(s.config, ConfigAt::CalDate); });
    add(QT_TR_NOOP("Calibration Due:"), [](const TableSource& s) { return ServiceDate(s.config, ConfigAt::CalDueORik); });
    add(QT_TR_NOOP("Odometer:"), [](const TableSource& s) { return FormatDuration(s.config.U32(ConfigAt::Odometer), 60); });
}

// The second channel's recorded maximum, minimum or average (stat 0 to 2), and a two-probe
// model's second MKT (stat 3).
QString CTable::SecondStatistic(const CPdf& pdf, const TableSource& source, int stat, bool firstProbe) const
{
    const ConfigView& c = source.config;
    if (source.Type() == DeviceTypeQ7LcdMu) {
        // This type has no second MKT, and the word tables below have three entries, so stat 3
        // must not reach them.
        if (stat == 3)
            return QString();
        // Humidity goes before light when both bits are set. Humidity is a signed word in
        // hundredths, light an unsigned count.
        if (c.Bit(ConfigAt::Channels, 2))
            return pdf.FormatValue2(c.S16(HumidityWords[stat])) + m_humUnit;
        if (c.Bit(ConfigAt::Channels, 3))
            return pdf.FormatCount(c.U16(LightWords[stat])) + m_luxUnit;
        return QString();
    }
    if (source.Type() != DeviceTypeQ7Mu)
        return QString();
    if (stat == 3)
        return firstProbe ? pdf.FormatTemperature2(c.S16(SecondProbeMkt)) + m_tempUnit : QString();
    // The same words hold either a temperature or a humidity; the channel's kind, tested below
    // with the probe first, decides the format and unit.
    const qint16 word = c.S16(ConfigAt::SecondChannelStats[stat]);
    if (source.HasSecondProbe())
        return pdf.FormatTemperature2(word) + m_tempUnit;
    if (c.Bit(ConfigAt::Channels, 2) || firstProbe)
        return pdf.FormatValue2(word) + m_humUnit;
    return QString();
}

// Light has no time within specification here, so it gives an empty text just as a missing channel
// does.
QString CTable::SecondTimeWithinSpecification(const TableSource& source)
{
    const SecondChannel second = source.Second();
    if (second != SecondChannel::Humidity && second != SecondChannel::Probe)
        return QString();
    return TripFigures::TimeWithinSpecification(source.Counts(source.config.SecondChannel(), 1));
}

// Builds the rows first, since their number and their second texts shape the layout, then writes
// title and rows from firstRow on. Returns the row after the last one written. The column step
// follows the first logger, the title span and second column the last.
int CTable::AddStatistics(int firstRow)
{
    BuildSummaryRows();
    const TableSource& first = m_sources.first();
    const TableSource& last = m_sources.last();
    const quint16 lastType = last.Type();
    const bool firstProbe = first.HasSecondProbe();
    const bool firstTwo = first.Type() == DeviceTypeORik
        || (first.Type() != DeviceTypeQ7Lcd && first.Second() != SecondChannel::None);
    const int step = firstTwo ? 2 : 1;
    const bool lastHumidity = last.config.Bit(ConfigAt::Channels, 2);
    const bool lastLight = last.config.Bit(ConfigAt::Channels, 3);
    // An oRik takes two columns but never sets this; its rows are spanned instead.
    const bool second = (lastType == DeviceTypeQ7LcdMu && (lastHumidity || lastLight))
        || (lastType == DeviceTypeQ7Mu && (lastHumidity || firstProbe));
    // From "Active Bookmarks:" on the values span both columns; the temperatures and the times
    // within specification keep the two channels side by side.
    const bool spanOneChannelRows = (lastType == DeviceTypeQ7LcdMu && (lastHumidity || lastLight))
        || (lastType == DeviceTypeQ7Mu && lastHumidity && !firstProbe);
    const bool lastTwo = lastType == DeviceTypeORik
        || (lastType != DeviceTypeQ7Lcd && last.Second() != SecondChannel::None);
    const int rows = int(m_sectionRows.size());

    m_sheet.SetWidgetFont(TableSheet::Font::Table);
    // Room for the title, the rows and one line more: firstRow 10 with 15 rows gives 27 rows, and
    // the returned 26 is that last line.
    m_sheet.SetRowCount(firstRow + rows + 2);
    WriteTitle(firstRow, tr("Summary / Statistics"), TitleSpan(last, lastTwo));
    RowLayout layout;
    layout.step = step;
    layout.second = second;
    // True only if no logger has a second text in row k; a single one keeps the row split for all.
    const auto noSecondText = [&](int k) {
        const QStringList& texts = m_sectionRows[k].values2;
        return std::all_of(texts.begin(), texts.end(), [](const QString& text) { return text.isEmpty(); });
    };
    // Rows 0 to 3 are the temperature statistics. With humidity, row 4 (bookmarks) spans, while
    // row 9 (time within specifications) stays split if it has a second text. The function refers
    // to locals, so it must not be used after this method returns.
    layout.spans = [&](int k) {
        return lastType == DeviceTypeORik || (spanOneChannelRows && k > 3 && noSecondText(k));
    };
    WriteRows(m_sectionRows, firstRow, layout);
    return firstRow + 1 + rows;
}
