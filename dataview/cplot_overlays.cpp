// What lies over or under the curves of one recording: alarm lines or zones at the thresholds,
// bookmark lines, trip bands and the masks outside the reassessment window.
#include "cplot.h"

#include <cmath>

namespace {

// The look of one alarm level. A width of 0 hides the level's line in DrawAlarmLines, while
// DrawAlarmZones uses only the colour.
struct AlarmLevelStyle
{
    QColor color;
    int width;
};

// Levels in the order EH, H, L, EL: bits 0 to 3 of the enable bits.
std::array<AlarmLevelStyle, 4> LevelStyles(const AppSettings& s)
{
    // The order must match both the enable bits and the thresholds array, because the drawing
    // loops use one level number for all three.
    return {{{s.alarmHHColor, s.alarmWidthHH},
             {s.alarmHColor, s.alarmWidthH},
             {s.alarmLColor, s.alarmWidthL},
             {s.alarmLLColor, s.alarmWidthLL}}};
}

// Only the low byte of the flags is kept; the callers then test its bits 0 to 3.
quint8 EnableBits(const ChannelAlarms& alarms) { return quint8(alarms.flags & 0xFF); }


// The plot takes ownership of the new item, and the returned pointer is kept by the callers so the
// item can be found again. The ends are in plot coordinates, QCustomPlot's default, so the line
// follows zoom and pan.
QCPItemLine* MakeLine(QCustomPlot* plot, double x1, double y1, double x2, double y2, const QPen& pen)
{
    auto* line = new QCPItemLine(plot);
    line->start->setCoords(x1, y1);
    line->end->setCoords(x2, y2);
    line->setPen(pen);
    return line;
}

// As with MakeLine, the plot owns the item and the corners are in plot coordinates. The callers
// convert the values to the display unit first.
QCPItemRect* MakeRect(QCustomPlot* plot, double x1, double y1, double x2, double y2, const QPen& pen,
                      const QBrush& brush)
{
    auto* rect = new QCPItemRect(plot);
    rect->topLeft->setCoords(x1, y1);
    rect->bottomRight->setCoords(x2, y2);
    rect->setPen(pen);
    rect->setBrush(brush);
    return rect;
}

} // namespace

// Each enabled level gets a horizontal line from the first to the last sample, solid for the first
// channel and dotted for the second. The channels are tested separately, so hiding the first does
// not hide the lines of the second.
void CPlot::DrawAlarmLines(const LoggerRecord& record, QCustomPlot* plot, const AppSettings& settings)
{
    const QList<double> times = record.m_times.value(0);
    if (times.isEmpty())
        return;
    const double first = times.first();
    const double last = times.last();
    const auto styles = LevelStyles(settings);

    if (record.m_channelShown[0]) {
        const ChannelAlarms& alarms = record.m_alarms[LoggerRecord::ChannelA];
        for (int level = 0; level < 4; ++level) {
            const AlarmLevelStyle& style = styles[size_t(level)];
            // Level 2 is tested with 1 << 2 = 4, the bit for L.
            if (!(EnableBits(alarms) & (1 << level)) || style.width == 0)
                continue;
            const double y = ToDisplayUnit(alarms.thresholds[size_t(level)]);
            m_alarmLines[size_t(level)] = MakeLine(
                plot, first, y, last, y, QPen(QBrush(style.color), style.width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        }
    }

    const bool twoChannels = record.m_type == DeviceTypeQ7LcdMu || record.m_type == DeviceTypeQ7Mu;
    if (!twoChannels || !record.m_channelShown[1])
        return;
    const PlotDeviceInfo info = m_readDeviceInfo(record);
    // A second probe's thresholds are temperatures; humidity and light stay as they are.
    const bool probe = record.m_type == DeviceTypeQ7Mu && IsTwoProbeModel(record.m_deviceName) && info.secondProbe;
    const ChannelAlarms& alarms = record.m_alarms[LoggerRecord::ChannelC];
    for (int level = 0; level < 4; ++level) {
        const AlarmLevelStyle& style = styles[size_t(level)];
        // The second channel takes its enable bits from the device info, not from the flags of its
        // alarm block, though its thresholds do come from that block.
        if (!(info.channel2AlarmEnable & (1 << level)) || style.width == 0)
            continue;
        const double threshold = alarms.thresholds[size_t(level)];
        const double y = probe ? ToDisplayUnit(threshold) : threshold;
        // Half as wide again as the first channel's line, so a width of 2 gives 3, and dotted to
        // tell the two channels apart.
        QPen pen(QBrush(style.color), 1.5 * style.width, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
        m_alarmLines2[size_t(level)] = MakeLine(plot, first, y, last, y, pen);
    }
}

// Zones stack from each threshold to the next enabled one or to the end of the sensor range.
void CPlot::DrawAlarmZones(const LoggerRecord& record, QCustomPlot* plot, const AppSettings& settings)
{
    const QList<double> times = record.m_times.value(0);
    if (times.isEmpty())
        return;
    const ChannelAlarms& alarms = record.m_alarms[LoggerRecord::ChannelA];
    const quint8 enabled = EnableBits(alarms);
    // Thresholds and range ends stay in the record's own unit while the limits are built; both are
    // converted only when the rectangle is made.
    const auto threshold = [&](int level) { return alarms.thresholds[size_t(level)]; };
    const double high = record.m_range[1];
    const double low = record.m_range[0];
    // Upper and lower limit of each level. With a range top of 80, EH at 40 and H at 30, the EH
    // zone runs from 80 to 40 and the H zone from 40 to 30. With EH disabled, H runs from 80 down
    // to 30. L and EL mirror this towards the bottom, so enabled zones meet without overlapping.
    const std::array<std::pair<double, double>, 4> limits = {{
        {high, threshold(0)},
        {(enabled & 0x1) ? threshold(0) : high, threshold(1)},
        {threshold(2), (enabled & 0x8) ? threshold(3) : low},
        {threshold(3), low},
    }};
    const auto styles = LevelStyles(settings);
    for (int level = 0; level < 4; ++level) {
        if (!(enabled & (1 << level)))
            continue;
        const QColor& color = styles[size_t(level)].color;
        m_alarmZones[size_t(level)] = MakeRect(plot, times.first(), ToDisplayUnit(limits[size_t(level)].first),
                                               times.last(), ToDisplayUnit(limits[size_t(level)].second),
                                               QPen(color), QBrush(color));
    }
}

// At most eight lines, across the sensor range (widened by a humidity channel's range).
void CPlot::DrawBookmarks(const LoggerRecord& record, QCustomPlot* plot)
{
    if (!record.m_channelShown[0])
        return;
    const ChannelAlarms& first = record.m_alarms[LoggerRecord::ChannelA];
    // Truncation goes towards zero, so 70.6 becomes 70 and -39.5 becomes -39.
    double lo = std::trunc(ToDisplayUnit(first.rangeLow));
    double hi = std::trunc(ToDisplayUnit(first.rangeHigh));
    const bool twoChannels = record.m_type == DeviceTypeQ7LcdMu || record.m_type == DeviceTypeQ7Mu;
    if (twoChannels && record.m_channelShown[1] && m_readDeviceInfo(record).humidity) {
        const ChannelAlarms& second = record.m_alarms[LoggerRecord::ChannelC];
        // Minimum and maximum can only lengthen the lines, never cut off the first channel's
        // range.
        lo = std::min(lo, std::trunc(ToDisplayUnit(second.rangeLow)));
        hi = std::max(hi, std::trunc(ToDisplayUnit(second.rangeHigh)));
    }
    const double start = record.m_start.isValid() ? double(record.m_start.toSecsSinceEpoch()) : 0.0;
    const QPen pen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // The limit is the size of m_bookmarkLines, so a larger bookmark count in the record cannot
    // index past its end.
    const int count = std::min<int>(record.m_bookmarkCount, int(m_bookmarkLines.size()));
    for (int i = 0; i < count; ++i) {
        // A bookmark is a sample number, turned into seconds by the interval: bookmark 10 at an
        // interval of 60 lies 600 seconds after the start. Without a valid start the offset counts
        // from 0.
        const double x = start + double(quint32(record.m_bookmarks[size_t(i)] * record.m_interval));
        m_bookmarkLines[size_t(i)] = MakeLine(plot, x, lo, x, hi, pen);
    }
}

// One band per trip while the whole multi-trip recording is shown.
void CPlot::DrawTripBands(const LoggerRecord& record, const PlotDeviceInfo& info, QCustomPlot* plot)
{
    // A selected trip index of -1 stands for the whole recording; with a single trip chosen no
    // bands are drawn.
    if (!info.tripMarking || record.m_tripMarks.isEmpty() || record.m_selectedTrip != -1)
        return;
    const double top = ToDisplayUnit(record.m_range[1]);
    const double bottom = ToDisplayUnit(record.m_range[0]);
    for (const PlotTrip& trip : info.trips)
        m_tripRects.append(MakeRect(plot, trip.start, top, trip.end, bottom, Qt::NoPen,
                                    QBrush(Qt::darkGray, Qt::Dense7Pattern)));
}

// White hatches over the samples outside the window, above the curves. A q7Mu gets them only as
// the first record of the selection; oRik and q8 records have no window.
void CPlot::DrawReassessmentMasks(const LoggerRecord& record, const PlotDeviceInfo& info, bool firstRecord,
                                  QCustomPlot* plot, const AppSettings& settings)
{
    const quint16 type = record.m_type;
    const bool q7Mu = type == DeviceTypeQ7Mu && firstRecord;
    if (type != DeviceTypeQ7Lcd && type != DeviceTypeQ7LcdMu && !q7Mu)
        return;
    const bool synchronised = !m_syncTimes.isEmpty() && (settings.dataStatus & AppSettings::DataSynchronised);
    // The window's start and stop are sample indexes, so they must be looked up in the same time
    // list the curves are drawn on: the synchronised one when that mode is active, otherwise the
    // record's own.
    const QList<double> times = synchronised ? m_syncTimes : record.m_times.value(0);
    const qsizetype count = times.size();
    // A start at or past the sample count would index beyond the list, so nothing is masked then.
    // This also covers an empty list, where first() and last() must not be called.
    if (!info.reassessmentOn || info.reassessmentStart >= count)
        return;
    const double top = record.m_range[3] == 100 ? 100.0 : std::trunc(ToDisplayUnit(record.m_range[1]));
    const double bottom = ToDisplayUnit(record.m_range[0]);
    const QPen pen(Qt::white);
    const QBrush brush(Qt::white, Qt::Dense3Pattern);
    const auto place = [&](int slot, double x1, double x2) {
        // Each slot holds one mask. The old item is removed from the plot first, so drawing again
        // replaces the hatch instead of stacking a second one over it.
        if (m_reassessMasks[size_t(slot)])
            plot->removeItem(m_reassessMasks[size_t(slot)]);
        QCPItemRect* mask = MakeRect(plot, x1, top, x2, bottom, pen, brush);
        mask->setLayer(CurveLayer);
        m_reassessMasks[size_t(slot)] = mask;
    };
    // With 100 samples, start 10 and stop 80, slot 0 covers samples 0 to 10 and slot 1 covers 80
    // to 99. A start of 0 leaves nothing to hide on the left.
    if (info.reassessmentStart != 0)
        place(0, times.first(), times[info.reassessmentStart]);
    // A stop that is not after the start, or lies past the last sample, gives no right-hand mask,
    // and the test also keeps the index within the list.
    if (info.reassessmentStop > info.reassessmentStart && info.reassessmentStop < count)
        place(1, times.last(), times[info.reassessmentStop]);
}
