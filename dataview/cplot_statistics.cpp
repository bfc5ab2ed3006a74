// Numbers on the graph: the statistics of the visible window with their callouts, and the
// cursor read-out with the values of every curve at the mouse's time.
#include "cplot.h"

#include "app/logcategories.h"
#include "app/mktaccumulator.h"
#include "devices/channelextremes.h"
#include "localtimeticker.h"

#include <QDateTime>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One statistic of a block of LoggerRecord::m_stats; the light block holds no minimum or MKT.
double* StatAt(LoggerRecord& record, int block, int field)
{
    const size_t at = size_t(4 * block + field);
    return at < record.m_stats.size() ? &record.m_stats[at] : nullptr;
}

QString Value2(double value) { return QString::number(value, 'f', 2); }

QString LocalTime(double epochSeconds, const QString& format)
{
    return QDateTime::fromSecsSinceEpoch(qint64(epochSeconds)).toString(format);
}

// The callouts' times name the day too when the recording runs over more than one.
QString CalloutTimeFormat(const QList<double>& times)
{
    const auto day = [](double seconds) { return QDateTime::fromSecsSinceEpoch(qint64(seconds)).date(); };
    return day(times.first()) == day(times.last()) ? QStringLiteral("hh:mm:ss") : QStringLiteral("dd/MM/yyyy hh:mm:ss");
}

// The sample of keys nearest to key: half way goes to the later one, outside the first or the
// last (what a non-interpolating tracer stands on).
qsizetype NearestSample(const QList<double>& keys, qsizetype count, double key)
{
    const auto begin = keys.begin();
    const qsizetype at = std::lower_bound(begin, begin + count, key) - begin;
    if (at == 0)
        return 0;
    if (at >= count)
        return count - 1;
    return key - keys[at - 1] < keys[at] - key ? at - 1 : at;
}

// The cursor items are redrawn alone, on a buffered layer of their own above the curves.
QCPLayer* CursorLayerOf(QCustomPlot* plot)
{
    QCPLayer* layer = plot->layer(CPlot::CursorLayer);
    if (!layer) {
        QCPLayer* below = plot->layer(CPlot::CurveLayer);
        plot->addLayer(CPlot::CursorLayer, below ? below : plot->layer("main"), QCustomPlot::limAbove);
        layer = plot->layer(CPlot::CursorLayer);
        layer->setMode(QCPLayer::lmBuffered);
    }
    return layer;
}

// Sorts the read-out lines by field k, largest first; a line without the field stays where it
// is against the others.
void SortReadOutLines(QStringList& lines, int k)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        for (qsizetype j = i; j > 0 && CompareTooltipRows(k, lines[j], lines[j - 1]); --j)
            lines.swapItemsAt(j, j - 1);
    }
}

} // namespace

// Binary search for the window on the sorted times, one pass over the samples inside it.
void CPlot::ComputeVisibleStatistics(LoggerRecord& record, QCustomPlot*, const AppSettings& settings)
{
    const QList<double> times0 = record.m_times.value(0);
    if (times0.size() < 2 || std::trunc(times0[1] - times0[0]) == 0)
        return;
    for (const ComputedWindow& done : std::as_const(m_computed)) {
        if (done.record == &record && done.window.left() == m_window.left() && done.window.right() == m_window.right())
            return;
    }
    const bool synchronised = !m_syncTimes.isEmpty() && (settings.dataStatus & AppSettings::DataSynchronised);
    const QList<double>& times = synchronised ? m_syncTimes : times0;
    const double left = m_window.left();
    const double right = m_window.right();
    const qsizetype begin = std::lower_bound(times.begin(), times.end(), left) - times.begin();
    const qsizetype end = std::upper_bound(times.begin(), times.end(), right) - times.begin();

    const bool secondTemperature = IsSecondChannelTemperature(record);
    const PlotDeviceInfo info = m_readDeviceInfo(record);
    for (int channel = 0; channel < 2 && channel < record.m_values.size(); ++channel) {
        const QList<double>& values = record.m_values[channel];
        const qsizetype last = std::min(end, values.size());
        const bool temperature = channel == 0 || secondTemperature;
        const auto unit = [&](double v) { return temperature ? ToDisplayUnit(v) : v; };
        ChannelExtremes extremes;
        double sum = 0.0;
        qint64 count = 0;
        MktAccumulator mkt(settings.mktActivationEvergy);
        // No reading: a sample without one (NaN), and a first-channel sample at or below the
        // invalid mark.
        const double sentinel = channel == 0 ? InvalidMark(record) : -std::numeric_limits<double>::infinity();
        for (qsizetype i = begin; i < last; ++i) {
            const double v = values[i];
            if (std::isnan(v) || v <= sentinel)
                continue;
            extremes.Take(v, qint32(i));
            sum += v;
            ++count;
            if (channel == 0)
                mkt.Add(m_celsius ? v : (v - 32.0) * 5.0 / 9.0);
        }
        const int block = StatBlock(record, channel);
        const auto put = [&](int field, double value) {
            if (double* at = StatAt(record, block, field))
                *at = value;
        };
        put(LoggerRecord::StatMax, extremes.Highest());
        put(LoggerRecord::StatMin, extremes.Lowest());
        record.m_statIndex[size_t(block)][0] = extremes.highestAt;
        record.m_statIndex[size_t(block)][1] = extremes.lowestAt;
        // A window without a sample has no average or MKT: the record keeps its last ones and
        // the callouts show none.
        if (count > 0) {
            // With every sample in view the average is the one the Data tab and the reports show:
            // the sector's, to the hundredth as the logger (or a reassessment) stored it.
            const std::optional<qint16> stored = info.storedAverage[size_t(channel)];
            const bool whole = !synchronised && begin == 0 && last == values.size();
            put(LoggerRecord::StatAvg, whole && stored ? unit(*stored / 100.0) : sum / double(count));
            if (channel == 0)
                put(LoggerRecord::StatMkt, ToDisplayUnit(mkt.Result()));
        }
        m_windowSamples[size_t(channel)] = count;
    }
    m_computed.append({&record, m_window});
    ++m_statisticsVersion;
}

// Channel 1 in block A; the second value list in block C (humidity or a second temperature),
// or D for light.
int CPlot::StatBlock(const LoggerRecord& record, int channel) const
{
    if (channel == 0)
        return LoggerRecord::ChannelA;
    const bool light = SecondChannelKind(record, m_readDeviceInfo(record)) == ChannelKind::Light;
    return light ? LoggerRecord::ChannelD : LoggerRecord::ChannelC;
}

QString CPlot::UnitSuffix(const LoggerRecord& record, int channel) const
{
    if (channel == 1) {
        switch (SecondChannelKind(record, m_readDeviceInfo(record))) {
        case ChannelKind::Humidity:
            return "%R.H.";
        case ChannelKind::Light:
            return "Lux";
        case ChannelKind::Temperature:
            break;
        }
    }
    return m_celsius ? "°C" : "°F";
}

void CPlot::ShowStatistics(const LoggerRecord& record, QCustomPlot* plot, const AppSettings& settings, int channel,
                           bool removeOld)
{
    qCDebug(lcGraph) << "ShowStatistics";
    if (removeOld)
        RemoveStatItems(plot);
    const QList<double> times = record.m_times.value(0);
    if (times.isEmpty())
        return;
    const QList<double> values = record.m_values.value(channel);
    const int block = StatBlock(record, channel);
    const auto& indexes = record.m_statIndex[size_t(block)];
    const QString unit = UnitSuffix(record, channel);
    const double maxX = settings.showLegends ? 0.6 : 0.85;
    const double avgX = settings.showLegends ? 0.35 : 0.45;
    const QFont font("Helvetica", 13);
    const QPen pen(QBrush(settings.textColor), 1, Qt::SolidLine);

    const auto label = [&](const QString& text, double x) {
        auto* item = new QCPItemText(plot);
        item->position->setType(QCPItemPosition::ptAxisRectRatio);
        item->position->setCoords(x, 0);
        item->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        item->setTextAlignment(Qt::AlignLeft);
        item->setFont(font);
        item->setPadding(QMargins(8, 0, 0, 0));
        item->setColor(settings.textColor);
        item->setText(text);
        return item;
    };
    const auto arrow = [&](QCPItemText* from, double key, double value) {
        auto* curve = new QCPItemCurve(plot);
        curve->start->setParentAnchor(from->bottom);
        curve->startDir->setParentAnchor(curve->start);
        curve->startDir->setCoords(0, 40);
        curve->end->setCoords(key, value);
        curve->endDir->setParentAnchor(curve->end);
        curve->endDir->setCoords(0, -40);
        curve->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        const double tail = 0.6 * QFontMetrics(font).boundingRect(from->text()).width();
        curve->setTail(QCPLineEnding(QCPLineEnding::esBar, tail, 10));
        curve->setPen(pen);
        return curve;
    };
    const auto extreme = [&](const QString& name, qint32 at, double x, StatItem labelSlot, StatItem arrowSlot) {
        if (at < 0 || at >= values.size() || at >= times.size())
            return;
        QCPItemText* text = label(name + LocalTime(times[at], CalloutTimeFormat(times)) + " " + Value2(values[at]) + unit, x);
        m_statItems[labelSlot] = text;
        m_statItems[arrowSlot] = arrow(text, times[at], values[at]);
    };
    extreme(tr("Max:"), indexes[0], maxX, MaxLabel, MaxArrow);
    extreme(tr("Min:"), indexes[1], 0.0, MinLabel, MinArrow);

    if (m_windowSamples[size_t(channel)] == 0)
        return;
    const double average = record.m_stats[size_t(4 * block + LoggerRecord::StatAvg)];
    auto* line = new QCPItemLine(plot);
    line->start->setCoords(times.first(), average);
    line->end->setCoords(times.last(), average);
    QPen linePen(channel == 0 ? settings.curveColor : settings.curveColor2);
    linePen.setWidth(channel == 0 ? settings.curveWidth : settings.curveWidth2);
    linePen.setStyle(Qt::DotLine);
    line->setPen(linePen);
    m_statItems[AvgLine] = line;
    QCPItemText* text = label(tr("Avg:") + ' ' + Value2(average) + unit, avgX);
    m_statItems[AvgLabel] = text;
    // The arrow meets the line half way between the first channel's extremes.
    const auto& first = record.m_statIndex[LoggerRecord::ChannelA];
    const qint32 middle = (first[0] + first[1]) / 2;
    if (middle >= 0 && middle < times.size())
        m_statItems[AvgArrow] = arrow(text, times[middle], average);
}

// A callout label that the legend box (in the widget's pixels) would cover stands just below it;
// the others keep the top of the axis rectangle.
void CPlot::KeepCalloutsClearOf(const QRect& legend)
{
    for (StatItem slot : {MaxLabel, MinLabel, AvgLabel}) {
        auto* label = qobject_cast<QCPItemText*>(m_statItems[slot]);
        if (!label)
            continue;
        const QRect area = label->parentPlot()->axisRect()->rect();
        if (area.height() <= 0)
            continue;
        const double x = label->position->coords().x();
        const QMargins padding = label->padding();
        const QSize text = QFontMetrics(label->font()).size(0, label->text());
        const QRect shown(QPoint(area.left() + int(x * area.width()), area.top()),
                          text.grownBy(padding));
        const bool covered = legend.isValid() && shown.intersects(legend);
        label->position->setCoords(x, covered ? double(legend.bottom() + 1 - area.top()) / area.height() : 0.0);
    }
}

// The tracer and the label are made once per drawing on the cursor layer and then only moved,
// shown and hidden: the layer is redrawn alone, the curves are not drawn again for a mouse move.
void CPlot::MakeReadOut(QCustomPlot* plot, QCPLayer* cursor)
{
    if (m_tracer && m_tooltipText)
        return;
    RemoveReadOut(plot);
    QCPLayer* current = plot->currentLayer();
    plot->setCurrentLayer(cursor);
    m_tracer = new QCPItemTracer(plot);
    m_tracer->setStyle(QCPItemTracer::tsCircle);
    m_tracer->setPen(QPen(Qt::green));
    m_tracer->setBrush(QBrush(Qt::green));
    m_tracer->setSize(10);
    m_tooltipText = new QCPItemText(plot);
    m_tooltipText->setPen(QPen(Qt::black));
    m_tooltipText->setBrush(QBrush(Qt::white));
    m_tooltipText->position->setType(QCPItemPosition::ptAbsolute);
    plot->setCurrentLayer(current);
}

void CPlot::ShowTooltip(const QPoint& mouse, QCustomPlot* plot, QList<LoggerRecord>* records,
                        const QList<qint32>* selection, const AppSettings& settings)
{
    if (!records || !selection || records->isEmpty() || selection->isEmpty()
        || selection->size() > MaxReadOutRecords)
        return;
    const QString unit = settings.modeCelsius ? "°C" : "°F";
    m_statisticsPending = false;
    if (m_graphsPerRecord == 0)
        return;
    QCPLayer* cursor = CursorLayerOf(plot);
    MakeReadOut(plot, cursor);
    m_tracer->setVisible(false);
    m_tooltipText->setVisible(false);
    const qint32 readOutIndex = selection->first();
    const bool recordExists = readOutIndex >= 0 && readOutIndex < records->size();
    if (!recordExists || !plot->axisRect()->rect().contains(mouse)) {
        cursor->replot();
        return;
    }
    const double T = std::trunc(plot->xAxis->pixelToCoord(mouse.x()));
    const double V = std::trunc(plot->yAxis->pixelToCoord(mouse.y()));
    const bool several = selection->size() > 1;
    const bool synchronised = settings.dataStatus & AppSettings::DataSynchronised;
    const auto timeText = [synchronised](double t) {
        return synchronised ? SynchronisedTime(t) + ": " : LocalTime(t, "dd/MM/yyyy hh:mm:ss: ");
    };

    QString text;
    int nearest = -1;
    double nearestDistance = 0.0;
    double nearestTime = 0.0;
    double nearestValue = 0.0;
    QString nearestSerial;
    double tempMax = -1000000.0, tempMin = 1000000.0, humMax = -1000000.0, humMin = 1000000.0;
    int lineRecord = -1; // the selection entry whose line the text ends with
    const int curves = std::min<int>(plot->graphCount(), int(m_curves.size()));
    for (int i = 0; i < curves; ++i) {
        const CurveSource source = m_curves[i];
        const qint32 index = selection->value(source.selectionIndex, -1);
        if (index < 0 || index >= records->size())
            continue;
        const LoggerRecord& record = (*records)[index];
        const QList<double>& keys = KeysOf(record);
        const QList<double> values = record.m_values.value(source.channel);
        const qsizetype count = std::min(keys.size(), values.size());
        if (count == 0)
            continue;
        const qsizetype at = NearestSample(keys, count, T);
        const double t = keys[at];
        const double v = values[at];
        if (std::isnan(v))
            continue;
        if (several) {
            const ChannelKind kind = source.channel == 1 ? SecondChannelKind(record, m_readDeviceInfo(record))
                                                         : ChannelKind::Temperature;
            const bool continues = kind != ChannelKind::Temperature && lineRecord == source.selectionIndex;
            if (continues) {
                text += " " + Value2(v) + UnitSuffix(record, 1);
            } else {
                text += "\n" + record.m_serial + " " + timeText(t) + Value2(v)
                    + (kind == ChannelKind::Temperature ? unit : UnitSuffix(record, 1));
            }
            lineRecord = source.selectionIndex;
            if (kind == ChannelKind::Humidity) {
                humMax = std::max(humMax, v);
                humMin = std::min(humMin, v);
            } else if (kind == ChannelKind::Temperature) {
                tempMax = std::max(tempMax, v);
                tempMin = std::min(tempMin, v);
            }
        }
        const double distance = std::abs(std::trunc(v) - V);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
            nearestTime = t;
            nearestValue = v;
            nearestSerial = record.m_serial;
        }
    }
    if (nearest < 0) {
        cursor->replot();
        return;
    }
    const LoggerRecord& readOut = (*records)[readOutIndex];
    const int nearestChannel = m_curves[nearest].channel;

    if (several) {
        QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        SortReadOutLines(lines, nearestChannel == 0 ? 3 : 4);
        // The nearest logger's own line: a serial may also stand inside another serial.
        const auto marked = std::find_if(lines.begin(), lines.end(),
                                         [&](const QString& line) { return line.startsWith(nearestSerial + ' '); });
        if (marked != lines.end())
            marked->prepend('>');
        text = lines.join('\n');
        text += "\n" + QString::asprintf("deltaT: %3.2f", tempMax - tempMin) + unit;
        if (humMax >= humMin)
            text += QString::asprintf(" deltaH: %3.2f", humMax - humMin) + "%R.H.";
    } else {
        const bool temperature = nearestChannel == 0 || IsSecondChannelTemperature(readOut);
        text = LocalTime(nearestTime, "dd/MM/yyyy hh:mm:ss: ") + Value2(nearestValue)
            + (temperature ? QString("°C ") : UnitSuffix(readOut, 1));
    }

    m_tracer->setVisible(true);
    m_tracer->setGraph(plot->graph(nearest));
    m_tracer->setGraphKey(T);
    m_tracer->setInterpolating(true);
    // Next to a gap the curve has no line to follow: the tracer stands on the sample, and on an
    // invalid sample it has nothing to show.
    m_tracer->updatePosition();
    if (std::isnan(m_tracer->position->coords().y())) {
        m_tracer->setInterpolating(false);
        m_tracer->updatePosition();
        m_tracer->setVisible(!std::isnan(m_tracer->position->coords().y()));
    }

    bool calloutsChanged = false;
    if (m_statisticsDirty || nearest != m_nearestGraph) {
        m_nearestGraph = nearest;
        if (settings.showStatistics && m_recordCount == 1) {
            ComputeVisibleStatistics((*records)[readOutIndex], plot, settings);
            ShowStatistics(readOut, plot, settings, nearestChannel, true);
            calloutsChanged = true;
        } else if (settings.showStatisticsTable) {
            for (qint32 index : *selection) {
                if (index >= 0 && index < records->size())
                    ComputeVisibleStatistics((*records)[index], plot, settings);
                if (m_recordCount == 1)
                    break;
            }
        }
        m_statisticsDirty = false;
    }

    m_tooltipText->setVisible(true);
    m_tooltipText->setPositionAlignment(several ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignTop | Qt::AlignHCenter);
    m_tooltipText->position->setCoords(plot->xAxis->coordToPixel(nearestTime),
                                       plot->yAxis->coordToPixel(nearestValue) - (30 + 16));
    // One record: no reading exists at or below the invalid mark.
    if (!several && nearestValue <= InvalidMark(readOut)) {
        m_tracer->setVisible(false);
        m_tooltipText->setVisible(false);
    }
    if (!m_celsius)
        text.replace("°C", "°F");
    m_tooltipText->setText(text);
    if (calloutsChanged)
        plot->replot(QCustomPlot::rpQueuedReplot);
    else
        cursor->replot();
}
