// The several-logger listing: the selected loggers side by side on one time grid, each showing
// at every grid time its own reading nearest to it, in column groups of at most 17 values.
#include "app/appsettings.h"
#include "devices/sectorbytes.h"
#include "pdf/cpdf.h"
#include "reports/listing.h"

#include <cmath>

namespace {

constexpr int kSliceRows = 67;
constexpr int kGroupValueColumns = 17;

QString ValueText(double value)
{
    return std::isnan(value) ? QStringLiteral("  -  ") : QString::asprintf("%.2f", value);
}

QList<int> GroupWidths(const QList<MultiListingEntry>& group)
{
    QList<int> widths{25, 100};
    for (const MultiListingEntry& e : group)
        widths.append(QList<int>(e.ValueColumns(), 35));
    return widths;
}

// The group header's tabs as blanks up to the next column, so that each serial stands over its
// own column. The box draws the header from its second character on, and a fixed-pitch
// character is 0.6 of the font size wide.
QString TabsToColumns(const QString& header, const QList<int>& widths, int size)
{
    const double pitch = 0.6 * size;
    const QStringList parts = header.mid(1).split(QLatin1Char('\t'));
    QString shown = parts.first();
    int next = 0; // where the next column starts
    int k = 0;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        while (k < widths.size() && next < shown.size() * pitch)
            next += widths.at(k++);
        shown += QString(qMax(1, int(std::lround((next - shown.size() * pitch) / pitch))), QLatin1Char(' '));
        shown += parts.at(i);
    }
    return header.left(1) + shown;
}

} // namespace

MultiListingGrid MultiListingGrid::Of(const QList<MultiListingEntry>& entries)
{
    MultiListingGrid grid;
    if (entries.isEmpty())
        return grid;
    const LoggerRecord& first = *entries.first().record;
    grid.start = grid.end = first.m_start;
    qint64 shortest = 0;
    for (const MultiListingEntry& e : entries) {
        const LoggerRecord& r = *e.record;
        if (r.m_interval > 0 && (shortest == 0 || r.m_interval < shortest))
            shortest = r.m_interval;
        const qsizetype k = r.m_values.value(0).size();
        if (k < 1 || !r.m_start.isValid())
            continue;
        if (!grid.start.isValid() || r.m_start < grid.start)
            grid.start = r.m_start;
        // Each logger's last sample by its own interval, so a slower logger is listed whole.
        const QDateTime last = r.m_start.addSecs(qint64(r.m_interval) * (k - 1));
        if (!grid.end.isValid() || last > grid.end)
            grid.end = last;
    }
    // A first logger without an interval would give the grid no step at all.
    if (first.m_interval > 0)
        grid.step = first.m_interval;
    else if (shortest > 0)
        grid.step = shortest;
    else if (grid.start.isValid() && grid.end > grid.start)
        grid.step = grid.start.secsTo(grid.end);
    return grid;
}

QList<QList<MultiListingEntry>> MultiListingGroups(const QList<MultiListingEntry>& entries)
{
    QList<QList<MultiListingEntry>> groups;
    int columns = 0;
    for (const MultiListingEntry& e : entries) {
        if (groups.isEmpty() || (!groups.last().isEmpty() && columns + e.ValueColumns() > kGroupValueColumns)) {
            groups.append(QList<MultiListingEntry>());
            columns = 0;
        }
        groups.last().append(e);
        columns += e.ValueColumns();
    }
    return groups;
}

QString CPdf::MultiDataHeader(const QList<MultiListingEntry>& group)
{
    QString header = QStringLiteral("##\t   Date Time           ");
    for (int k = 0; k < group.size(); ++k) {
        header += QLatin1Char('\t') + group.at(k).record->m_serial;
        header.remove(QStringLiteral("LM"));
        if ((k + 1) % 3 == 0)
            header += QLatin1Char(' ');
        if (group.at(k).hasHumidity)
            header += QStringLiteral("\t R.H.%");
    }
    return header;
}

bool CPdf::AddDataPagesMulti(const QList<int>& selection, const QList<LoggerRecord>& loggers)
{
    QList<MultiListingEntry> entries;
    for (int index : selection) {
        if (index >= 0 && index < loggers.size()) {
            // Configuration byte 11, bit 2: the humidity channel, from any family's record.
            const LoggerRecord& r = loggers.at(index);
            entries.append({&r, TestBit(quint8(r.m_statusFlags >> 24), 2)});
        }
    }
    if (entries.isEmpty())
        return false;
    const QList<QList<MultiListingEntry>> groups = MultiListingGroups(entries);
    const MultiListingGrid grid = MultiListingGrid::Of(entries);

    AddPage();
    DrawPageNumber();
    int left = 35;
    const int right = m_pageWidth - 35;
    qint64 next = 1;
    const bool listed = grid.start.isValid() && grid.end.isValid();
    const qint64 end = listed ? grid.end.toSecsSinceEpoch() : 0;
    for (qint64 t = listed ? grid.start.toSecsSinceEpoch() : 1; t <= end;) {
        QList<QDateTime> slice;
        for (; slice.size() < kSliceRows && t <= end; t += grid.step)
            slice.append(QDateTime::fromSecsSinceEpoch(t));
        for (const QList<MultiListingEntry>& group : groups) {
            QStringList rows;
            for (int k = 0; k < slice.size(); ++k) {
                const QDateTime& tau = slice.at(k);
                QString row = QString::number(next + k) + QLatin1Char('|')
                    + MonthDate(tau, QStringLiteral("dd-MMM-yyyy"))
                    + QLatin1Char(' ') + tau.toString(QStringLiteral("hh:mm:ss"));
                for (const MultiListingEntry& e : group) {
                    row += QLatin1Char('|') + ValueText(ValueAtTime(*e.record, tau));
                    if (e.hasHumidity)
                        row += QLatin1Char('|') + ValueText(ValueAtTime2(*e.record, tau));
                }
                rows.append(row);
            }
            const QList<int> widths = GroupWidths(group);
            int width = 0;
            for (int w : widths)
                width += w;
            if (left + width > right) {
                AddPage();
                DrawPageNumber();
                left = 35;
            }
            DrawDataColumnRgb(left, m_pageHeight - 40, 550, TabsToColumns(MultiDataHeader(group), widths, 8), rows,
                              widths.constData(), int(widths.size()), DeviceTypeQ7LcdMu);
            left += width + 10;
        }
        next += slice.size();
    }
    return true;
}
