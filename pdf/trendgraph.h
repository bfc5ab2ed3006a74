#pragma once
// A report trend graph as the shared drawer (CPdf::DrawTrendGraph) places it. Each family's
// graph operation fills one from its sector and record with the computations of
// devices/reportgraph.h; the drawer adds no number of its own. The defaults are a single
// logger's temperature graph: 600 columns from x + 100, 13 time ticks 50 points apart, a plot
// 312 points high in 12 steps, a histogram left of the value axis.

#include "devices/reportgraph.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <climits>

struct TrendGraph
{
    // The two pens of the settings: first and second curve colour and width.
    enum class Pen { First, Second };
    // How the value labels read: "+%d" from 1 up to plusUpTo and "%2d" otherwise, or "+%d"
    // for every value but a negative one (an ambient probe's temperature below 0).
    enum class ValueLabels { Signed, PlusEvery, None };

    struct Curve
    {
        QList<ReportGraph::ColumnSpan> columns;
        Pen pen = Pen::First;
        bool throughLowest = false;  // a polyline through the columns' lowest heights
        bool throughHighest = true;  // a polyline through their highest heights
        bool verticals = false;      // a line of width 1 from lowest to highest in every column
        qint32 gapBelow = INT_MIN;   // a column below this height starts a new subpath
    };

    struct AlarmLine
    {
        int level = 0; // 0 EH, 1 H, 2 L, 3 EL: colour and width of the settings
        qint32 height = 0;
    };

    // A bookmark square: its lower left corner at page x and at y above the plot's bottom.
    struct Mark
    {
        int x = 0;
        int y = 0;
        int side = 0;
    };

    // Geometry; offsets count from the box's x.
    int plotLeft = 100;
    int plotWidth = 600; // one point per column
    int plotHeight = 312;
    int valueSteps = 12;
    int tickPitch = 50;
    int timeCaptionX = 100; // "Time/Date (dd/mm/yy)" at 2x + this
    int notesCaptionX = 250; // "Notes:" at 2x + this, its box from 2x + this - 10
    int valueLabelX = 80;
    int axisTitleAbove = 156; // the rotated title is centred this far above the plot's bottom
    bool histogramShown = true;
    bool rightAxis = false;  // the light scale: ticks and "%d" of 20 k on the right

    ReportGraph::GraphAxis axis;
    ValueLabels valueLabels = ValueLabels::Signed;
    int plusUpTo = 99;
    QString axisTitle;
    QString dateFormat = QStringLiteral("dd/MM/yy");
    std::array<QDateTime, 13> ticks;
    // In the notes box, in red: what the figures leave out (a damaged recording's missing samples,
    // readings missing from samples).
    QString note;
    // Shown in the box instead where the note does not fit its line whole at the notes' size: where
    // the notes are (the several-logger report's notes pages). Empty: the note is fitted in.
    QString noteElsewhere;

    // Only a recording with samples gets curves, histogram and bookmarks.
    bool hasSamples = false;
    ReportGraph::GraphHistogram histogram;
    QList<AlarmLine> alarms;
    QList<Curve> curves;
    QList<Mark> marks;
};

namespace ReportGraph {

// A sector that never went through the template preparation (a new file, erased fields) takes
// the template's own graph geometry.
inline int OrTemplate(int value, int fallback, int largest)
{
    return value > 0 && value <= largest ? value : fallback;
}

// The light band behind a q7LcdMu temperature curve, on its fixed scale, in the second pen.
inline TrendGraph::Curve LightCurve(const QList<double>& light, qsizetype samples, int columns, int plotHeight)
{
    TrendGraph::Curve band;
    band.pen = TrendGraph::Pen::Second;
    band.throughLowest = true;
    band.verticals = true;
    band.gapBelow = 0;
    band.columns = FixedScaleColumns(light, samples, samples, columns, plotHeight);
    return band;
}

} // namespace ReportGraph
