// The visible window kept from the axes, pixels and windows turned into sample indexes, and the
// small view functions: drag and zoom, the wheel's axis, the JPEG file and the clipboard.
#include "cplot.h"

#include "app/atomicwrite.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImageWriter>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// Whole numbers toward zero, kept inside what a QRect holds.
int WholeNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double limit = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(value, -limit, limit)));
}

int SampleCount(const LoggerRecord& record)
{
    // The record counts 16-bit words; a sample has one word per channel.
    return record.m_wordsPerRecord > 0 ? record.m_sampleCount / record.m_wordsPerRecord : record.m_sampleCount;
}

int SampleUnder(double key, double first, const LoggerRecord& record)
{
    if (record.m_interval == 0)
        return 0;
    const qint64 index = qint64(std::trunc(key - first)) / qint64(record.m_interval);
    return int(std::clamp<qint64>(index, 0, std::max(0, SampleCount(record) - 1)));
}

double FirstTime(const LoggerRecord& record) { return std::trunc(record.m_times.value(0).value(0)); }

} // namespace

// The window is the visible range itself: its left and right columns are the range's ends.
// Statistics wait for the next read-out or timer tick, so several range changes cost one pass.
void CPlot::PlotxAxisChanged(const QCPRange& range)
{
    m_statisticsDirty = true;
    SetTimeWindow(range);
    m_statisticsPending = true;
}

void CPlot::PlotyAxisChanged(const QCPRange& range)
{
    m_statisticsDirty = true;
    SetValueWindow(range);
    m_statisticsPending = true;
}

// A drawing that leaves the ranges as they were moves no axis, and a new plot object has
// seen no move: the window is taken from the axes themselves.
void CPlot::FollowAxes(QCustomPlot* plot)
{
    SetTimeWindow(plot->xAxis->range());
    SetValueWindow(plot->yAxis->range());
}

void CPlot::SetTimeWindow(const QCPRange& range)
{
    m_window.setLeft(WholeNumber(range.lower));
    m_window.setRight(WholeNumber(range.upper));
}

void CPlot::SetValueWindow(const QCPRange& range)
{
    m_window.setTop(WholeNumber(range.upper));
    m_window.setBottom(WholeNumber(range.lower));
}

// Sample indexes of the window (not clamped) with the value range, lower value on top.
QRect CPlot::GetGraphRange(const LoggerRecord& record) const
{
    const qint64 first = qint64(FirstTime(record));
    const qint64 interval = std::max<qint64>(1, record.m_interval);
    QRect range;
    range.setLeft(int((m_window.left() - first) / interval));
    range.setRight(int((m_window.right() - first) / interval));
    range.setTop(m_window.bottom());
    range.setBottom(m_window.top());
    return range;
}

int CPlot::PixelToSampleIndex(int pixelX, QCustomPlot* plot, const LoggerRecord& record) const
{
    return SampleUnder(plot->xAxis->pixelToCoord(pixelX), FirstTime(record), record);
}

int CPlot::PixelToSampleIndexSync(int pixelX, QCustomPlot* plot, const LoggerRecord& record) const
{
    return SampleUnder(plot->xAxis->pixelToCoord(pixelX), std::trunc(m_syncTimes.value(0)), record);
}

void CPlot::EnableDragZoom(QCustomPlot* plot, bool on)
{
    plot->setInteraction(QCP::iRangeDrag, on);
    plot->setInteraction(QCP::iRangeZoom, on);
}

// Only a selected axis zooms; both when none is selected.
void CPlot::SetWheelZoomAxes(QCustomPlot* plot)
{
    QCPAxisRect* rect = plot->axisRect();
    if (plot->xAxis->selectedParts().testFlag(QCPAxis::spAxis))
        rect->setRangeZoom(plot->xAxis->orientation());
    else if (plot->yAxis->selectedParts().testFlag(QCPAxis::spAxis))
        rect->setRangeZoom(plot->yAxis->orientation());
    else
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
}

// 1024 x 768 at 96 dpi, through a temporary file so that a failed write leaves an earlier
// picture of the same name whole.
bool CPlot::SaveJpg(QCustomPlot* plot, const QString& fileName, QString* error, const QString& comment)
{
    constexpr int kDotsPerMeter = int(96 / 0.0254);
    QImage image = plot->toPixmap(1024, 768, 1.0).toImage();
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // Qt writes the text of this key as the JPEG's comment, and reads the comment back under it.
    constexpr const char* kComment = "Description";
    QImageWriter writer(&buffer, "JPG");
    if (!comment.isEmpty())
        writer.setText(kComment, comment);
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(image)) {
        if (error)
            *error = tr("the picture could not be encoded");
        return false;
    }
    return WriteFileAtomic(fileName, jpeg, error);
}

void CPlot::CopyToClipboard(QCustomPlot* plot)
{
    QPalette palette = plot->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, QBrush(Qt::white));
    plot->setPalette(palette);
    QApplication::clipboard()->setPixmap(plot->toPixmap(plot->width(), plot->height(), 1.0));
}

bool CompareTooltipRows(int k, const QString& a, const QString& b)
{
    static const QRegularExpression number("^([-+]?[0-9]*\\.?[0-9]+)");
    const QStringList partsA = a.split(' ', Qt::SkipEmptyParts);
    const QStringList partsB = b.split(' ', Qt::SkipEmptyParts);
    if (partsA.size() <= k || partsB.size() <= k)
        return false;
    const auto read = [](const QString& part) {
        const QRegularExpressionMatch match = number.match(part);
        return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
    };
    return read(partsA[k]) > read(partsB[k]);
}
