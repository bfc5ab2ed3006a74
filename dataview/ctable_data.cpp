// The Data section: one line per point in time with every selected record's values, the
// records merged on their sample times or line by line from their first samples. The samples
// stay the records' own values; each gets an alarm colour index here, and its text is made
// when a line is read.
#include "ctable.h"

#include "app/cmainapp.h"
#include "devices/q7lcdmu/q7lcdmudecode.h"

namespace {

constexpr quint16 DataBit = 1 << 3;
constexpr quint16 OnFirstRecordBit = 1 << 4;
constexpr int MaxBookmarks = 8;

// Where a record's samples lie in time.
struct Timing
{
    qsizetype count;
    qint64 start; // epoch seconds
    qint64 interval;
};

SampleColumn::TextRule Rule(bool raw, quint16 rawMask)
{
    SampleColumn::TextRule rule;
    rule.raw = raw;
    rule.rawMask = rawMask;
    return rule;
}

// The humidity, light and second-probe columns pad their texts before marking bookmarks.
SampleColumn::TextRule PadFirst(SampleColumn::TextRule rule)
{
    rule.padFirst = true;
    return rule;
}

// Alarm colour of each value by the channel's enabled levels: high, then extra high, low and
// extra low, each later level taking over.
void ColourValues(SampleColumn& column, quint8 enabled, const std::array<double, AlarmLevelCount>& thresholds)
{
    const double hh = thresholds[LevelEH];
    const double h = thresholds[LevelH];
    const double l = thresholds[LevelL];
    const double ll = thresholds[LevelEL];
    const bool onHH = TestBit(enabled, LevelEH);
    const bool onH = TestBit(enabled, LevelH);
    const bool onL = TestBit(enabled, LevelL);
    const bool onLL = TestBit(enabled, LevelEL);
    const double* values = column.values.constData();
    char* colours = column.colours.data();
    const double invalid = column.rule.invalidAtOrBelow;
    for (qsizetype i = 0; i < column.count; ++i) {
        const double v = values[i];
        if (v <= invalid)
            continue;
        quint8 colour = ColourNone;
        if (onH && v >= h)
            colour = ColourH;
        if (onHH && v >= hh)
            colour = ColourHH;
        if (onL && v <= l)
            colour = ColourL;
        if (onLL && v <= ll)
            colour = ColourLL;
        colours[i] = char(colour);
    }
}

// Columns per record in the Data section, by the first record.
int ValueColumns(const TableSource& first)
{
    if (first.Type() == DeviceTypeORik)
        return 2;
    if (first.Type() == DeviceTypeQ7LcdMu || first.Type() == DeviceTypeQ7Mu)
        return first.Second() != SecondChannel::None ? 2 : 1;
    return 1;
}

} // namespace

SampleColumn CTable::MakeColumn(const TableSource& source, int series, const SampleColumn::TextRule& rule,
                                int alarmBlock, bool temperature) const
{
    const LoggerRecord& record = *source.record;
    const ConfigView& config = source.config;
    const QDateTime start = source.Type() == DeviceTypeQ7LcdMu ? config.Time(ConfigAt::FirstSample) : record.m_start;
    const qsizetype samples = config.U16(ConfigAt::Words) / record.m_wordsPerRecord;

    SampleColumn column;
    if (series < record.m_values.size())
        column.values = record.m_values[series];
    column.count = qMin(samples, column.values.size());
    column.start = start.isValid() ? start.toSecsSinceEpoch() : 0;
    column.interval = config.U32(ConfigAt::Interval);
    column.rule = rule;
    for (int i = 0; i < qMin<int>(record.m_bookmarkCount, MaxBookmarks); ++i)
        column.bookmarks.append(record.m_bookmarks[size_t(i)]);
    const AppSettings& s = Settings();
    column.palette = {QColor(Qt::black), s.alarmHHColor, s.alarmHColor, s.alarmLColor, s.alarmLLColor};
    column.colours = QByteArray(column.count, char(ColourNone));
    if (rule.raw || alarmBlock < 0)
        return column;
    // Temperature thresholds are held in °C, the values in the display unit.
    const ChannelAlarms& alarms = record.m_alarms[size_t(alarmBlock)];
    std::array<double, AlarmLevelCount> thresholds;
    for (int level = 0; level < AlarmLevelCount; ++level)
        thresholds[size_t(level)] = temperature ? ToDisplayUnit(alarms.thresholds[size_t(level)]) : alarms.thresholds[size_t(level)];
    ColourValues(column, quint8(alarms.flags & 0x0F), thresholds);
    return column;
}

// The cells of every selected record's channels; false, with no cells for this record on,
// when a record has no samples.
bool CTable::BuildSampleCells()
{
    const bool firstProbe = m_sources.first().HasSecondProbe();
    for (int p = 0; p < m_sources.size(); ++p) {
        const TableSource& source = m_sources[p];
        const LoggerRecord& record = *source.record;
        if (record.m_wordsPerRecord <= 0 || source.config.U16(ConfigAt::Words) / record.m_wordsPerRecord == 0)
            return false;
        LoggerColumns& columns = m_loggerColumns[p];
        columns.cells = {};
        const bool raw = source.config.Bit(ConfigAt::RawFlags, 6);
        const bool humidity = source.config.Bit(ConfigAt::Channels, 2);
        SampleColumn::TextRule first = Rule(raw, 0x3FFF);
        switch (source.Type()) {
        case DeviceTypeQ7LcdMu: {
            first.rawMask = 0xFFFF;
            first.invalidAtOrBelow = ToDisplayUnit(Q7LcdMuNoReadingMark(record.m_deviceName));
            if (humidity) {
                columns.cells[LoggerColumns::Second] = MakeColumn(source, 1, PadFirst(Rule(raw, 0x3FFF)), 2, false);
                columns.cells[LoggerColumns::Second].humidity = true;
            }
            if (source.config.Bit(ConfigAt::Channels, 3)) {
                SampleColumn::TextRule light = PadFirst(Rule(raw, 0x3FFF));
                light.count = true;
                columns.cells[LoggerColumns::Light] = MakeColumn(source, 1, light, 3, false);
            }
            break;
        }
        case DeviceTypeQ7Mu:
            if (humidity || firstProbe) {
                columns.cells[LoggerColumns::Second] = MakeColumn(source, 1, PadFirst(Rule(raw, 0x3FFF)), 2, !humidity);
                columns.cells[LoggerColumns::Second].humidity = humidity;
            }
            break;
        case DeviceTypeORik: {
            first.rawMask = 0xFFFF;
            SampleColumn::TextRule probe = Rule(raw, 0xFFFF);
            probe.marks = false;
            probe.pads = false;
            columns.cells[LoggerColumns::SecondProbe] = MakeColumn(source, 1, probe, -1, true);
            break;
        }
        default:
            break;
        }
        columns.cells[LoggerColumns::First] = MakeColumn(source, 0, first, 0, true);
    }
    return true;
}

void CTable::MergeLines(DataRows& rows) const
{
    rows.Merge(m_loggerColumns, Settings().dataStatus & OnFirstRecordBit,
               m_sources.last().config.U32(ConfigAt::Interval));
}

DataRows CTable::Lines() const
{
    DataRows lines;
    if (m_samplesBuilt)
        MergeLines(lines);
    return lines;
}

int CTable::AddData(int firstRow)
{
    m_samplesBuilt = BuildSampleCells();
    if (!m_samplesBuilt)
        return 0;
    const quint16 status = Settings().dataStatus;
    if (!(status & DataBit))
        return firstRow;

    m_sheet.SetWidgetFont(TableSheet::Font::Table);
    const TableSource& last = m_sources.last();
    const bool lastTwo = last.Type() != DeviceTypeQ7Lcd && last.Second() != SecondChannel::None;
    WriteTitle(firstRow, tr("Data"), TitleSpan(last, lastTwo));

    const bool onFirstRecord = status & OnFirstRecordBit;
    MergeLines(m_dataRows);
    const int lines = int(m_dataRows.size());
    m_sheet.SetRowCount(firstRow + lines + 1);

    TableSheet::DataLayout layout;
    layout.firstRow = firstRow + 1;
    layout.valueColumns = ValueColumns(m_sources.first());
    layout.hideTime = onFirstRecord && m_sources.size() > 1;
    layout.colouring = status & AppSettings::DataTextColour ? TableSheet::Colouring::Text
        : status & AppSettings::DataBackground                ? TableSheet::Colouring::Background
                                                : TableSheet::Colouring::None;
    m_sheet.SetData(m_dataRows, layout);
    return firstRow + 1 + lines;
}
