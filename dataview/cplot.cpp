/*
 * Draws the selected recordings as curves on a QCustomPlot widget and fits axes, title, legend and
 * value range around them. BuildGraph is the way in: it clears what the last drawing placed,
 * resets the state of one drawing and passes the selection entries in order to DrawRecord, which
 * adds the curves before it sets the ranges and lays overlays on them. The display unit in
 * m_celsius is taken from the settings first, because marks, labels and ranges are all worked out
 * in it. m_curves runs parallel to the widget's graph list, so both grow in AddCurve and are
 * emptied together in ClearGraph. Nothing here replots as part of a drawing; the caller does that
 * through Replot or ShowDrawnGraph.
 */
#include "cplot.h"

#include "localtimeticker.h"

#include "devices/q7lcdmu/q7lcdmudecode.h"

#include <QDateTime>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {


// The comparison is case-sensitive and looks at the last characters only, so "ET" is not matched
// by the ending "E".
bool EndsWithAny(const QString& text, std::initializer_list<const char*> endings)
{
    return std::any_of(endings.begin(), endings.end(), [&](const char* e) { return text.endsWith(e); });
}

bool IsLowRangeModel(const QString& model) { return EndsWithAny(model, {"E", "T1"}); }

// Bevel joins cut corners flat, so a sharp peak does not grow a spike beyond its sample. Qt draws
// a width of 0 as a one-pixel line, not as no line.
QPen CurvePen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// What the second channel measures by the record's channel kinds; 0 when they do not say.
int SecondKind(const LoggerRecord& record)
{
    // The size is checked first because the list may hold fewer than two kinds, and indexing past
    // its end is not allowed.
    return record.m_channelKinds.size() >= 2 ? record.m_channelKinds[1] : 0;
}

// Epoch seconds of 2000-01-01 00:00 local time: the synchronised axis reads as elapsed days.
double SyncBase() { return double(QDateTime(QDate(2000, 1, 1), QTime(0, 0)).toSecsSinceEpoch()); }

// The layer of the curves, directly above "main"; added once per widget.
void EnsureCurveLayer(QCustomPlot* plot)
{
    QCPLayer* main = plot->layer("main");
    // The layer index is looked up afresh on each call. The result is null when "main" is the
    // topmost layer, so the name is read only after the null test.
    QCPLayer* above = plot->layer(main->index() + 1);
    if (!above || above->name() != CPlot::CurveLayer)
        plot->addLayer(CPlot::CurveLayer, main, QCustomPlot::limAbove);
}

} // namespace

// High-temperature models: channel 1 is the external probe, channel 2 the ambient temperature.
bool IsTwoProbeModel(const QString& model) { return EndsWithAny(model, {"HT", "Ardor Plus"}); }

// The palette has 16 entries to match the modulo 16 in the curve methods. They pick entry (k + 1)
// % 16, so the first of several records is red and black comes only at the sixteenth.
CPlot::CPlot()
    : m_palette{QColor(Qt::black),    QColor(Qt::red),         QColor(Qt::green),      QColor(Qt::blue),
                QColor(Qt::cyan),     QColor(Qt::magenta),     QColor(Qt::gray),       QColor(Qt::yellow),
                QColor(Qt::darkRed),  QColor(Qt::darkGreen),   QColor(Qt::darkBlue),   QColor(Qt::darkCyan),
                QColor(Qt::darkMagenta), QColor(Qt::darkYellow), QColor(Qt::darkGray), QColor(Qt::lightGray)}
{
}

// The mark is converted like a temperature because it is compared with values in the display unit:
// -50 °C becomes -58 °F and -300 °C becomes -508 °F.
double CPlot::InvalidMark(const LoggerRecord& record) const
{
    return ToDisplayUnit(Q7LcdMuNoReadingMark(record.m_deviceName));
}

// For absolute temperatures only: 25 °C gives 77 °F, but a difference would wrongly gain the 32
// degree offset. The result depends on m_celsius, which BuildGraph refreshes from the settings.
double CPlot::ToDisplayUnit(double celsius) const { return m_celsius ? celsius : celsius * 9.0 / 5.0 + 32.0; }

void CPlot::BuildGraph(const QList<LoggerRecord>* records, const QList<qint32>& selection, QCustomPlot* plot,
                       AppSettings& settings, bool resetRanges, bool showReassessment)
{
    m_celsius = settings.modeCelsius;
    // Clearing comes before the test for a null list, so a call without records still removes the
    // old curves and leaves the axes as they are.
    ClearGraph(plot);
    plot->setBackground(QBrush(settings.backgroundColor));
    // Without a list the next drawing decides what the axes show.
    if (!records)
        return;
    // This counts selection entries, not records drawn. An entry skipped below still makes the
    // drawing one of several, with palette colours and no title.
    m_recordCount = int(selection.size());
    m_syncMode = selection.size() >= 2 && (settings.dataStatus & AppSettings::DataSynchronised);
    m_syncTimes.clear();
    // The entries hold plain pointers to records, so they must not outlive the drawing whose
    // records they describe.
    m_computed.clear();
    m_windowSamples = {-1, -1};
    m_spanSet = false;
    if (m_syncMode)
        BuildSyncTimes(*records, selection);

    bool drawn = false;
    for (int k = 0; k < selection.size(); ++k) {
        const qint32 index = selection[k];
        // A bad index is skipped while k goes on counting, so colours and
        // CurveSource::selectionIndex keep matching the position in the selection.
        if (index < 0 || index >= records->size())
            continue;
        const LoggerRecord& record = (*records)[index];
        // An empty record ends the drawing; the records before it stay drawn.
        if (record.m_sampleCount == 0)
            break;
        DrawRecord(record, k, plot, settings, resetRanges, showReassessment);
        drawn = true;
    }
    // The axes of an earlier recording do not stay under a selection that draws none.
    if (drawn)
        FollowAxes(plot);
    else
        ClearAxes(plot);
}

void CPlot::Replot(QCustomPlot* plot)
{
    if (!WaitsToBeShown(plot))
        plot->replot();
}

// The axes a fresh widget has: no labels, plain numbers, 0 to 5.
void CPlot::ClearAxes(QCustomPlot* plot)
{
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabel(QString());
        // The plain ticker replaces the date-time ticker of an earlier drawing; with that one left
        // in place, 0 to 5 would be labelled as moments just after the epoch.
        axis->setTicker(QSharedPointer<QCPAxisTicker>::create());
        axis->setRange(0.0, 5.0);
    }
}

bool CPlot::WaitsToBeShown(const QCustomPlot* plot)
{
    // A widget that was never shown also counts as hidden. The second attribute is set only by an
    // explicit show or hide, which tells a deliberate hide from a widget still waiting for its
    // parent.
    return plot->isHidden() && plot->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// A resize still pending when the graph shows replots it at its new size; otherwise it is
// replotted here. Either way once.
void CPlot::ShowDrawnGraph(QCustomPlot* plot)
{
    // Read before show(), which ends the hidden state this test looks for.
    const bool waiting = WaitsToBeShown(plot);
    // The layouts settle first (the page come into view, a statistics table filled anew), so that
    // the graph comes up at its final size.
    if (waiting)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Read after the layout requests, which may resize the graph, and before show(), which
    // delivers a pending resize and clears the attribute.
    const bool resizePending = plot->testAttribute(Qt::WA_PendingResizeEvent);
    plot->show();
    // If the parent page is itself still hidden, show() does not make the graph visible and no
    // resize arrives, so the replot is done here even with one pending.
    if (waiting && !(resizePending && plot->isVisible()))
        plot->replot();
}

// The first record's average step, from 2000-01-01 over the longest recording. A step below one
// second (samples closer than that) is taken as one second.
void CPlot::BuildSyncTimes(const QList<LoggerRecord>& records, const QList<qint32>& selection)
{
    double longest = 0.0;
    for (qint32 index : selection) {
        if (index < 0 || index >= records.size())
            continue;
        const QList<double> times = records[index].m_times.value(0);
        if (!times.isEmpty())
            longest = std::max(longest, times.last() - times.first());
    }
    const double base = SyncBase();
    // In synchronised mode the span is complete here, and m_spanSet with m_syncMode keeps
    // SetRanges from mixing real recording times into it.
    m_span[0] = qint64(base);
    m_span[1] = qint64(base + longest);
    m_spanSet = true;

    const qint32 first = selection.first();
    if (first < 0 || first >= records.size())
        return;
    const QList<double> times = records[first].m_times.value(0);
    // One sample gives no step. m_syncTimes then stays empty, and AddCurve, which stops at the
    // shorter list, adds curves without points.
    if (times.size() < 2)
        return;
    // With 11 samples over 100 s the step is 100 / 10 = 10 s; a longest recording of 3600 s then
    // gives 3600 / 10 + 1 = 361 times, the last one 3600 s after the base. The minimum of 1 also
    // keeps the division below from dividing by zero.
    const qint64 step = std::max<qint64>(1, qint64((times.last() - times.first()) / double(times.size() - 1)));
    const qint64 count = qint64(longest) / step + 1;
    m_syncTimes.resize(count);
    for (qint64 i = 0; i < count; ++i)
        m_syncTimes[i] = base + double(i * step);
}

void CPlot::DrawRecord(const LoggerRecord& record, int k, QCustomPlot* plot, AppSettings& settings,
                       bool resetRanges, bool showReassessment)
{
    m_customPlot = plot;
    // DrawRecord runs once per record on the same widget. Without the unique connection each run
    // would add another, and one range change would call the slot several times.
    connect(plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &CPlot::PlotxAxisChanged,
            Qt::UniqueConnection);
    connect(plot->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &CPlot::PlotyAxisChanged,
            Qt::UniqueConnection);
    m_lowRangeModel = IsLowRangeModel(record.m_deviceName);
    EnsureCurveLayer(plot);
    const PlotDeviceInfo info = m_readDeviceInfo(record);
    const bool single = m_recordCount == 1;

    if (record.m_channelShown[0])
        AddChannel1Curve(record, k, plot, settings);
    if (record.m_channelShown[1])
        AddChannel2Curve(record, k, plot, settings);
    if (record.m_type == DeviceTypeQ7LcdMu)
        DrawTripBands(record, info, plot);

    StyleAxes(plot, settings);
    auto ticker = QSharedPointer<LocalTimeTicker>::create(m_syncMode);
    ticker->setDateTimeFormat(m_syncMode ? "dd hh:mm:ss" : "hh:mm:ss\ndd/MM/yy");
    plot->xAxis->setTicker(ticker);
    PlaceTitle(record, info, plot, settings);
    plot->xAxis->setLabel(tr("Date & Time"));
    plot->yAxis->setLabel(YAxisLabel(record, info));
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);
    // The curves must already be on the widget, since the value range is widened to what they
    // draw.
    SetRanges(record, k, info, plot, settings, resetRanges);

    if (single) {
        // A shown second channel gets alarm lines whatever the style, and zones are drawn only
        // when that channel is hidden, so the two never appear together.
        if (settings.alarmStyle == 1 || record.m_channelShown[1])
            DrawAlarmLines(record, plot, settings);
        if (settings.alarmStyle == 2 && !record.m_channelShown[1])
            DrawAlarmZones(record, plot, settings);
        DrawBookmarks(record, plot);
    }
    if (showReassessment)
        DrawReassessmentMasks(record, info, k == 0, plot, settings);
    // No old callouts need removing, hence the false: ClearGraph took them away and a single
    // selection comes through here once.
    if (settings.showStatistics && single)
        ShowStatistics(record, plot, settings, NearestChannel(), false);
    PlaceLegend(plot, settings);
    if (single && record.m_type == DeviceTypeQ7LcdMu)
        RestoreAnnotations(info, plot, settings);
}

// One record alone draws in the curve colour and hides a channel 1 that holds the invalid mark;
// several records take palette colours by position. Invalid samples of a q7LcdMu recording are
// gaps in its curve.
void CPlot::AddChannel1Curve(const LoggerRecord& record, int k, QCustomPlot* plot, const AppSettings& settings)
{
    const QList<double> values = record.m_values.value(0);
    const double sentinel = InvalidMark(record);
    // One sample equal to the mark switches this on. For a q7LcdMu recording AddCurve then blanks
    // each value at or below the mark, not just the equal ones.
    const bool marked = std::find(values.begin(), values.end(), sentinel) != values.end();
    const bool gaps = marked && record.m_type == DeviceTypeQ7LcdMu;
    QCPGraph* graph = AddCurve(record, k, 0, plot, gaps);
    m_graph1 = graph;
    const QString unit = m_celsius ? "(°C)" : "(°F)";
    if (m_recordCount == 1) {
        const bool external = EndsWithAny(record.m_deviceName, {"E", "ET", "T1", "EL", "EC", "HT", "Ardor Plus"});
        graph->setName((external ? tr("External Temperature") : tr("Internal Temperature")) + unit);
        graph->setPen(CurvePen(settings.curveColor, settings.curveWidth));
        // The graph is hidden rather than removed, so the graph list and m_curves stay in step.
        if (marked && !gaps)
            graph->setVisible(false);
    } else {
        graph->setName(LoggerName(record, settings));
        graph->setPen(CurvePen(m_palette[size_t((k + 1) % 16)], settings.curveWidth));
    }
    // AddChannel2Curve runs after this and overwrites the count when it adds its curve.
    m_graphsPerRecord = 1;
}

// A record's curve among several is named by its logger: the serial or the description, as the
// legend settings choose.
QString CPlot::LoggerName(const LoggerRecord& record, const AppSettings& settings)
{
    const bool bySerial = settings.showLegends && settings.showLegendSerial;
    return bySerial ? record.m_serial : record.m_description;
}

void CPlot::AddChannel2Curve(const LoggerRecord& record, int k, QCustomPlot* plot, const AppSettings& settings)
{
    const QString unit = m_celsius ? "(°C)" : "(°F)";
    QColor color = settings.curveColor2;
    QString name;
    int perRecord = 2;
    switch (record.m_type) {
    case DeviceTypeORik:
        name = tr("External Temperature") + unit;
        break;
    case DeviceTypeQ7LcdMu:
        if (m_recordCount > 1)
            color = m_palette[size_t((k + 1) % 16)];
        // Without channel kinds the curve gets no name, and the count set by channel 1 stays.
        if (record.m_channelKinds.size() < 2)
            perRecord = m_graphsPerRecord;
        else if (SecondKind(record) == LoggerRecord::KindHumidity)
            name = tr("Internal Humidity (%RH)");
        else if (SecondKind(record) == LoggerRecord::KindLight)
            name = tr("Internal Light (Lux)");
        break;
    case DeviceTypeQ7Mu:
        name = IsTwoProbeModel(record.m_deviceName) ? tr("Ambient Temperature") + unit
                                                    : tr("Internal Humidity (%RH)");
        break;
    default:
        // Returning before AddCurve means no graph and no m_curves entry for these families, even
        // if the record marks a second channel as shown.
        return; // q7Lcd and q8 have one channel
    }
    // Gaps are off because the no-reading mark applies to the first channel; a second-channel
    // value is drawn as it is.
    QCPGraph* graph = AddCurve(record, k, 1, plot, false);
    m_graph2 = graph;
    // Among several records a second channel is told apart by its logger too.
    graph->setName(m_recordCount > 1 && !name.isEmpty() ? LoggerName(record, settings) + ": " + name : name);
    QPen pen;
    pen.setColor(color);
    pen.setWidth(settings.curveWidth2);
    graph->setPen(pen);
    m_graphsPerRecord = perRecord;
}

// A curve on the curve layer: the record's channel against the channel-1 times, or the
// synchronised axis; as many points as the shorter list.
QCPGraph* CPlot::AddCurve(const LoggerRecord& record, int k, int channel, QCustomPlot* plot, bool gaps)
{
    const QList<double>& keys = KeysOf(record);
    const QList<double> values = record.m_values.value(channel);
    const qsizetype count = std::min(keys.size(), values.size());
    const double sentinel = InvalidMark(record);
    QVector<QCPGraphData> points(count);
    for (qsizetype i = 0; i < count; ++i) {
        const double v = values[i];
        // QCPGraph interrupts its line at a NaN value, so the key stays in the data while the
        // curve shows a break.
        points[i] = QCPGraphData(keys[i], gaps && v <= sentinel ? std::numeric_limits<double>::quiet_NaN() : v);
    }
    QCPGraph* graph = plot->addGraph();
    // The true promises that the keys are already ascending, so QCustomPlot does not sort them.
    // Times out of order would break its lookups by key.
    graph->data()->set(points, true);
    graph->setLayer(CurveLayer);
    // Appended right after addGraph, so that entry i describes plot->graph(i). SetRanges and
    // NearestChannel rely on this match.
    m_curves.append({k, channel});
    return graph;
}

const QList<double>& CPlot::KeysOf(const LoggerRecord& record) const
{
    // The method returns a reference, so the empty case needs a list that outlives the call.
    static const QList<double> none;
    if (m_syncMode)
        return m_syncTimes;
    return record.m_times.isEmpty() ? none : record.m_times.first();
}

void CPlot::StyleAxes(QCustomPlot* plot, const AppSettings& settings)
{
    QPen base;
    base.setColor(settings.textColor);
    const QFont tickFont(QFont().family(), settings.textSize);
    const QPen gridPen(QBrush(settings.gridColor), settings.gridWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(base);
        axis->setLabelColor(settings.textColor);
        axis->setTickLabelColor(settings.textColor);
        axis->grid()->setPen(gridPen);
        // Hiding the grid is needed for width 0, because a pen of width 0 would still draw
        // one-pixel lines.
        axis->grid()->setVisible(settings.gridWidth != 0);
        axis->setTickLabelFont(tickFont);
    }
}

// "model serial description", with the graph text as a second line; a q8 has no title.
void CPlot::PlaceTitle(const LoggerRecord& record, const PlotDeviceInfo& info, QCustomPlot* plot,
                       const AppSettings& settings)
{
    // The test of m_title keeps a second title from being placed while one still stands;
    // ClearGraph resets the pointer.
    if (!settings.showTitle || m_recordCount != 1 || m_title)
        return;
    QString text;
    if (record.m_type != DeviceTypeQ8) {
        text = info.model + " " + info.serial + " " + info.description;
        if (!info.graphText.isEmpty())
            text += "\n" + info.graphText;
    }
    m_title = new QCPTextElement(plot, text, QFont("Helvetica", 24, QFont::Bold));
    m_title->setTextColor(settings.textColor);
    // A new row 0 moves the axis rectangle down to row 1, leaving the top cell free for the title.
    // The layout owns the title once it is added.
    if (plot->plotLayout()->rowCount() <= 1)
        plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, m_title);
}

// The record's own channel kinds decide first. The device facts count only when those say nothing,
// and then light is chosen only if the device has light and no humidity; otherwise it is humidity.
CPlot::ChannelKind CPlot::SecondChannelKind(const LoggerRecord& record, const PlotDeviceInfo& info) const
{
    switch (record.m_type) {
    case DeviceTypeQ7LcdMu:
        if (SecondKind(record) == LoggerRecord::KindLight)
            return ChannelKind::Light;
        if (SecondKind(record) == LoggerRecord::KindHumidity)
            return ChannelKind::Humidity;
        return info.light && !info.humidity ? ChannelKind::Light : ChannelKind::Humidity;
    case DeviceTypeQ7Mu:
        return IsTwoProbeModel(record.m_deviceName) ? ChannelKind::Temperature : ChannelKind::Humidity;
    default:
        return ChannelKind::Temperature;
    }
}

bool CPlot::IsSecondChannelTemperature(const LoggerRecord& record) const
{
    return SecondChannelKind(record, m_readDeviceInfo(record)) == ChannelKind::Temperature;
}

QString CPlot::YAxisLabel(const LoggerRecord& record, const PlotDeviceInfo& info) const
{
    const bool q7Mu = record.m_type == DeviceTypeQ7Mu;
    // The model name alone is not enough: the device must also report a second probe before the
    // label speaks of external and ambient temperature.
    const bool externalProbe = q7Mu && IsTwoProbeModel(record.m_deviceName) && info.secondProbe;
    QString label = externalProbe ? tr("External Temperature (°C)") : tr("Temperature (°C)");
    const bool shown2 = record.m_channelShown[1];
    if (record.m_type == DeviceTypeQ7LcdMu && shown2 && record.m_channelKinds.size() >= 2) {
        if (SecondKind(record) == LoggerRecord::KindHumidity)
            label += " / " + tr("Humidity (%RH)");
        else if (SecondKind(record) == LoggerRecord::KindLight)
            label += " / " + tr("Light (Lux)");
    } else if (externalProbe) {
        label += " / " + tr("Ambient Temperature (°C)");
    } else if (q7Mu && shown2) {
        label += " / " + tr("Humidity (%RH)");
    }
    if (!m_celsius)
        label.replace("C)", "F)");
    return label;
}

void CPlot::SetRanges(const LoggerRecord& record, int k, const PlotDeviceInfo& info, QCustomPlot* plot,
                      const AppSettings& settings, bool resetRanges)
{
    const QList<double> times = record.m_times.value(0);
    if (times.isEmpty())
        return;
    const qint64 first = qint64(times.first());
    const qint64 last = qint64(times.last());
    // The first record sets the span and later ones stretch it: 100 to 200 followed by 150 to 400
    // gives 100 to 400.
    if (!m_spanSet) {
        m_span[0] = first;
        m_span[1] = last;
        m_spanSet = true;
    } else if (!m_syncMode) {
        m_span[0] = std::min(m_span[0], first);
        m_span[1] = std::max(m_span[1], last);
    }
    // The span above is kept up to date even when the user's current zoom is to be left alone.
    if (!resetRanges)
        return;
    if (m_recordCount == 1)
        plot->xAxis->setRange(times.first(), times.last());
    else
        plot->xAxis->setRange(double(m_span[0]), double(m_span[1]));

    double hi = std::trunc(ToDisplayUnit(record.m_range[1]));
    double lo = record.m_range[0];
    const bool shown2 = record.m_channelShown[1];
    const auto widen = [&](const std::array<qint32, 2>& range) {
        lo = std::min(lo, double(range[0]));
        hi = std::max(hi, double(range[1]));
    };
    if (record.m_type == DeviceTypeQ7LcdMu && shown2) {
        if (SecondKind(record) == LoggerRecord::KindHumidity)
            widen(info.humidityRange);
        else if (SecondKind(record) == LoggerRecord::KindLight)
            widen(info.lightRange);
    } else if (record.m_type == DeviceTypeQ7Mu && shown2) {
        widen(info.channel2Range);
    }
    if (settings.zoomFitToScreen) {
        const auto [upper, lower] = FitValueRange(record, 5);
        plot->yAxis->setRange(std::min(upper, lower), std::max(upper, lower));
        return;
    }
    // The sensor ranges, widened to any curve of the record that goes beyond them (an external
    // probe has a range of its own).
    QCPRange range(ToDisplayUnit(lo - 0.001), hi + 0.001);
    // Only visible curves of this record count. A channel 1 hidden for its invalid marks would
    // otherwise pull the lower end down to the mark.
    for (int i = 0; i < plot->graphCount() && i < m_curves.size(); ++i) {
        bool found = false;
        const QCPRange drawn = plot->graph(i)->getValueRange(found);
        if (m_curves[i].selectionIndex == k && plot->graph(i)->visible() && found)
            range.expand(drawn);
    }
    plot->yAxis->setRange(range);
}

// The legend's inset position comes from the settings once per run; after that the user's
// dragging places it.
void CPlot::PlaceLegend(QCustomPlot* plot, AppSettings& settings)
{
    plot->legend->setVisible(settings.showLegends);
    plot->legend->setFont(QFont("Helvetica", 13));
    if (settings.legendPlaced)
        return;
    // The flag lives in the settings, so later drawings leave the position alone. The free
    // placement takes its rectangle as fractions of the axis rectangle, not as pixels.
    settings.legendPlaced = true;
    QCPLayoutInset* inset = plot->axisRect()->insetLayout();
    inset->setInsetPlacement(0, QCPLayoutInset::ipFree);
    inset->setInsetRect(0, settings.plotLegendPosition);
}

std::pair<int, int> CPlot::FitValueRange(const LoggerRecord& record, int step) const
{
    // The limits start crossed, low at the top of the sensor range and high at the bottom, so that
    // samples replace them. With a range of -40 to 85 °C, step 5 and no samples the result is
    // (-35, 85), which is why SetRanges sorts the pair.
    double lo = ToDisplayUnit(record.m_range[1]);
    double hi = ToDisplayUnit(record.m_range[0]);
    // This also guards the division by the words per record further down.
    if (record.m_wordsPerRecord != 0) {
        const double sentinel = InvalidMark(record);
        if (record.m_channelShown[0]) {
            for (double v : record.m_values.value(0)) {
                hi = std::max(hi, v);
                // Marks are kept out of the minimum only; they lie too low to affect the maximum.
                if (v < lo && v > sentinel)
                    lo = v;
            }
        }
        const PlotDeviceInfo info = m_readDeviceInfo(record);
        const bool shown2 = record.m_channelShown[1];
        const bool widens = record.m_type == DeviceTypeORik
            || (record.m_type == DeviceTypeQ7LcdMu && shown2 && (info.humidity || info.light))
            || (record.m_type == DeviceTypeQ7Mu && shown2 && info.humidity);
        if (widens) {
            const QList<double> second = record.m_values.value(1);
            const qsizetype count = std::min<qsizetype>(second.size(), record.m_sampleCount / record.m_wordsPerRecord);
            for (qsizetype i = 0; i < count; ++i) {
                hi = std::max(hi, second[i]);
                lo = std::min(lo, second[i]);
            }
        }
    }
    // Whole numbers truncate toward zero and the remainder takes the dividend's sign.
    const int upperWhole = int(std::trunc(hi));
    const int lowerWhole = int(std::trunc(lo));
    // With step 5, 23.4 gives 23 - 3 + 5 = 25. A high of 25.3 has the whole part 25, already a
    // multiple, and the next test lifts it to 30. For -7.5 the remainder is -2, giving -7 + 2 + 5
    // = 0.
    int upper = hi > 0 && upperWhole % step == 0 ? upperWhole : upperWhole - upperWhole % step + step;
    if (hi > upper)
        upper += step;
    // With step 5, 12.9 gives 12 - 2 = 10. For -7.5 this line gives -5, still above the value, and
    // the step taken off for negatives makes it -10; an exact -10 goes to -15.
    int lower = lowerWhole - lowerWhole % step;
    if (lo < 0)
        lower -= step;
    if (lower > lo)
        lower -= step;
    return {upper, lower};
}

int CPlot::NearestChannel() const
{
    // The list is needed when records show one channel each: graph 1 is then the second record's
    // channel 0. The fallback by odd and even index fits two curves per record.
    if (m_nearestGraph >= 0 && m_nearestGraph < m_curves.size())
        return m_curves[m_nearestGraph].channel;
    return m_nearestGraph & 1;
}

void CPlot::ClearGraph(QCustomPlot* plot)
{
    // The pointer is taken by reference because removeItem deletes the item; setting it to null
    // keeps a later call from removing it twice.
    const auto remove = [plot](auto*& item) {
        if (item)
            plot->removeItem(item);
        item = nullptr;
    };
    if (m_title && plot->plotLayout()->rowCount() > 1) {
        plot->plotLayout()->remove(m_title);
        // Removing the title deletes it but leaves an empty row. Simplifying drops that row, so
        // PlaceTitle finds a single row again.
        plot->plotLayout()->simplify();
    }
    m_title = nullptr;
    // The read-out goes before the graphs do, since a tracer can hold a pointer to the graph it
    // follows.
    RemoveReadOut(plot);
    RemoveStatItems(plot);
    for (auto& item : m_alarmZones)
        remove(item);
    for (auto& item : m_alarmLines)
        remove(item);
    for (auto& item : m_alarmLines2)
        remove(item);
    for (auto& item : m_bookmarkLines)
        remove(item);
    for (auto& item : m_reassessMasks)
        remove(item);
    for (QCPItemRect* item : std::as_const(m_tripRects))
        plot->removeItem(item);
    m_tripRects.clear();
    for (QCPItemText* item : std::as_const(m_annotations))
        plot->removeItem(item);
    m_annotations.clear();
    // This deletes the graphs, so the two curve pointers and m_curves are reset with it.
    plot->clearGraphs();
    m_graph1 = nullptr;
    m_graph2 = nullptr;
    m_curves.clear();
    // An empty text means no edit is open. An open edit cannot continue, as its annotation has
    // just been removed.
    m_pendingText.clear();
    m_selectedAnnotation = -1;
}

void CPlot::RemoveStatItems(QCustomPlot* plot)
{
    // The loop variable is a reference to the pointer, so that the array slots themselves become
    // null.
    for (QCPAbstractItem*& item : m_statItems) {
        if (item)
            plot->removeItem(item);
        item = nullptr;
    }
}

void CPlot::RemoveReadOut(QCustomPlot* plot)
{
    if (m_tracer)
        plot->removeItem(m_tracer);
    if (m_tooltipText)
        plot->removeItem(m_tooltipText);
    // Both are reset because the widget has deleted the items; null tells later code that no
    // read-out exists.
    m_tracer = nullptr;
    m_tooltipText = nullptr;
}
