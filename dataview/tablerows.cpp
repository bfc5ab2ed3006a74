/*
 * Turns the sample series of the selected records into the lines of the Data section and makes
 * their texts, times and colours when they are read. Merge picks one of two layouts: direct, where
 * line r is sample r of every record that has one, or merged on time, where three flat index lists
 * tell which samples share a line. SampleAt hides the difference, and the text and colour readers
 * go through it to the SampleColumn with the values. Row and position are not range-checked, so
 * callers keep them below size() and Positions().
 */
#include "tablerows.h"

#include "app/language.h"
#include "app/noreadingmark.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <queue>
#include <vector>

namespace {

constexpr qint64 SecondsPerDay = 86400;
const QString BookmarkStart = QStringLiteral("-->");

// Truncated toward zero; NaN and values beyond an int give 0 and the int's ends.
int TruncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Converting a double outside the range of int is undefined, so the clamp comes before the
    // cast: 1e12 becomes INT_MAX.
    return int(qBound(double(INT_MIN), value, double(INT_MAX)));
}

// "%5.2f" already gives at least five characters, so in practice this changes four-digit counts:
// 1234 becomes " 1234", while 123 stays as it is.
QString Padded(const QString& text) { return text.size() == 4 ? QLatin1Char(' ') + text : text; }

} // namespace

SectionRow SectionRow::Labelled(const char* source)
{
    SectionRow row;
    row.label = QCoreApplication::translate("CTable", source);
    row.exportLabel = ExportText(row.label, source);
    return row;
}

const QString DataRows::Placeholder = QStringLiteral("  -  ");

// 93784 s is 1 day and 7384 s, which gives "001 02:03:04".
QString ElapsedText(qint64 seconds)
{
    const qint64 days = seconds / SecondsPerDay;
    const qint64 rest = seconds - days * SecondsPerDay;
    return QString::asprintf("%03lld %02lld:%02lld:%02lld", days, rest / 3600, rest % 3600 / 60, rest % 60);
}

bool SampleColumn::IsValid(qsizetype i) const
{
    // Written as a negated <= because a comparison with NaN is false: the default limit, NaN,
    // rules out no value.
    return !IsNoReadingMarkValue(values[i]) && !(values[i] <= rule.invalidAtOrBelow);
}

QString SampleColumn::Text(qsizetype i) const
{
    const double value = values[i];
    // A sample without a reading of the channel: an empty cell. Not null, which is no column.
    // The logger's no-reading mark is listed as what it is, with its bookmark.
    if (std::isnan(value) && !IsNoReadingMarkValue(value))
        return QStringLiteral("");
    // With the default mask 0x3FFF a value of 20000 gives 3616. Returning here keeps raw words
    // free of dashes, padding and marks.
    if (rule.raw)
        return QString::number(quint16(TruncatedInt(value)) & rule.rawMask);
    const bool valid = IsValid(i);
    QString text;
    if (!valid)
        text = QStringLiteral("-----");
    else if (rule.count)
        text = QString::number(quint16(TruncatedInt(value)));
    else
        text = QString::asprintf("%5.2f", value);
    // The order matters only for a marked sample. Padded first, 1234 becomes "-->  1234 <--";
    // marked first, the text is already longer than four characters and stays "--> 1234 <--".
    const bool pads = rule.pads && valid;
    if (pads && rule.padFirst)
        text = Padded(text);
    if (IsMarked(i) && !text.contains(BookmarkStart))
        text = BookmarkStart + QLatin1Char(' ') + text + QStringLiteral(" <--");
    if (pads && !rule.padFirst)
        text = Padded(text);
    return text;
}

SampleCell SampleColumn::Cell(qsizetype i) const
{
    // Elapsed counts from this record's own sample 0, not from the first line of a merged table.
    return {QDateTime::fromSecsSinceEpoch(Time(i)), qint64(i) * interval, {Text(i)}, {palette[Colour(i)]}};
}

void DataRows::clear()
{
    // QList::clear keeps the capacity, which lets the next merge reuse the memory.
    m_columns.clear();
    m_rowCount = 0;
    m_direct = true;
    m_rowStart.clear();
    m_entrySample.clear();
    m_entryPosition.clear();
    m_earliest = 0;
    m_interval = 0;
}

void DataRows::Merge(const QList<LoggerColumns>& columns, bool onFirstRecord, qint64 interval)
{
    clear();
    m_columns = columns;
    m_interval = interval;
    // A single record goes by its own interval, whatever the caller passed.
    if (columns.size() == 1)
        m_interval = columns[0].cells[0].interval;
    if (columns.size() > 1 && !onFirstRecord) {
        MergeOnTime(columns);
    } else {
        for (const LoggerColumns& c : columns)
            m_rowCount = qMax(m_rowCount, c.cells[0].count);
    }
    // Memory kept from a much larger table before goes back.
    if (m_rowStart.capacity() > 2 * m_rowStart.size()) {
        // In the direct layout these lists are empty, so whatever an earlier merge on time left
        // reserved is released here.
        m_rowStart.squeeze();
        m_entrySample.squeeze();
        m_entryPosition.squeeze();
    }
}

// Line r owns the entries from m_rowStart[r] up to, but not including, m_rowStart[r + 1]. Record 0
// with samples at 0, 60 and 120 s and record 1 at 60 and 180 s give four lines: row starts 0, 1,
// 3, 4, 5, entry samples 0, 1, 0, 2, 1 and entry positions 0, 0, 1, 0, 1.
void DataRows::MergeOnTime(const QList<LoggerColumns>& columns)
{
    // The pending sample of every record, earliest first; at equal times the record that comes
    // first in the selection first, so a line lists its records in selection order.
    struct Head
    {
        qint64 time;
        int position;
        // priority_queue keeps its greatest element on top; std::greater with this operator turns
        // that round, so the smallest time comes up.
        bool operator>(const Head& o) const { return time != o.time ? time > o.time : position > o.position; }
    };
    const int positions = int(columns.size());
    std::vector<Head> heap;
    std::vector<qsizetype> cursor(size_t(positions), 0);
    qsizetype total = 0;
    for (int p = 0; p < positions; ++p) {
        const SampleColumn& first = columns[p].cells[0];
        total += first.count;
        // A record without samples never enters the queue, so its cursor is never used.
        if (first.count > 0)
            heap.push_back({first.Time(0), p});
    }
    std::priority_queue<Head, std::vector<Head>, std::greater<Head>> pending(std::greater<Head>(), std::move(heap));
    m_direct = false;
    m_earliest = pending.empty() ? 0 : pending.top().time;
    // Sized for one line per sample and written through plain pointers.
    m_rowStart.reserve(total + 1);
    m_entrySample.reserve(total);
    m_entryPosition.reserve(total);
    // No merge needs more than total lines, so the writes below stay inside the lists. The
    // pointers are taken after the resize because resizing can move the memory.
    m_rowStart.resize(total + 1);
    m_entrySample.resize(total);
    m_entryPosition.resize(total);
    quint32* rowStart = m_rowStart.data();
    quint32* entrySample = m_entrySample.data();
    quint16* entryPosition = m_entryPosition.data();
    qsizetype line = 0;
    quint32 entry = 0;
    std::vector<int> taken;
    while (!pending.empty()) {
        // Every record whose pending sample has the line's time gives it once, then moves on.
        const qint64 time = pending.top().time;
        rowStart[line++] = entry;
        taken.clear();
        while (!pending.empty() && pending.top().time == time) {
            const int p = pending.top().position;
            pending.pop();
            entrySample[entry] = quint32(cursor[size_t(p)]);
            entryPosition[entry] = quint16(p);
            ++entry;
            taken.push_back(p);
        }
        // The next samples are queued only once the line is complete. With an interval of 0 the
        // next sample has the same time, and queuing it at once would put the record into this
        // line again.
        for (int p : taken) {
            const SampleColumn& first = columns[p].cells[0];
            if (++cursor[size_t(p)] < first.count)
                pending.push({first.Time(cursor[size_t(p)]), p});
        }
    }
    // The closing entry gives the last line an end, which SampleAt reads as m_rowStart[row + 1].
    rowStart[line] = entry;
    m_rowCount = line;
    m_rowStart.resize(line + 1);
}

// The result is a sample index of the record's first channel; another channel can be shorter, so
// callers compare it with that column's count.
qsizetype DataRows::SampleAt(qsizetype row, int position) const
{
    if (m_direct)
        return row < m_columns[position].cells[0].count ? row : -1;
    for (quint32 e = m_rowStart[row]; e < m_rowStart[row + 1]; ++e) {
        if (m_entryPosition[e] == position)
            return m_entrySample[e];
    }
    return -1;
}

qint64 DataRows::Time(qsizetype row) const
{
    // All entries of a line have the same time and no line is without one, so the first entry is
    // enough.
    if (!m_direct)
        return m_columns[m_entryPosition[m_rowStart[row]]].cells[0].Time(m_entrySample[m_rowStart[row]]);
    // The earliest of the samples the line shows.
    qint64 time = LLONG_MAX;
    // The line count is the largest sample count, so for a valid row at least one record sets the
    // time.
    for (const LoggerColumns& c : m_columns) {
        if (row < c.cells[0].count)
            time = qMin(time, c.cells[0].Time(row));
    }
    return time;
}

qint64 DataRows::Elapsed(qsizetype row) const { return m_direct ? qint64(row) * m_interval : Time(row) - m_earliest; }

// The channels a record shows, in column order.
QList<int> DataRows::ShownSlots(int position) const
{
    const LoggerColumns& c = m_columns[position];
    QList<int> shown = {LoggerColumns::First};
    // SecondSlot falls back to SecondProbe even when that column is empty, so the slot still has
    // to be checked.
    if (c.HasSlot(c.SecondSlot()))
        shown.append(c.SecondSlot());
    if (c.HasSlot(LoggerColumns::Light))
        shown.append(LoggerColumns::Light);
    return shown;
}

QStringList DataRows::Texts(qsizetype row, int position) const
{
    const qsizetype sample = SampleAt(row, position);
    // This list has three entries whatever channels the record has, so its length can differ from
    // that of a line with a sample.
    if (sample < 0)
        return {Placeholder, Placeholder, Placeholder};
    QStringList texts;
    for (int slot : ShownSlots(position)) {
        const SampleColumn& column = m_columns[position].cells[size_t(slot)];
        texts.append(sample < column.count ? column.Text(sample) : Placeholder);
    }
    return texts;
}

AlarmColour DataRows::Colour(qsizetype row, int position, int k) const
{
    const qsizetype sample = SampleAt(row, position);
    const QList<int> shown = ShownSlots(position);
    // k counts the shown channels, not the slots: for a record with only a first channel and
    // light, k = 1 is the light.
    if (sample < 0 || k >= shown.size())
        return ColourNone;
    const SampleColumn& column = m_columns[position].cells[size_t(shown[k])];
    return sample < column.count ? column.Colour(sample) : ColourNone;
}

DataRow DataRows::at(qsizetype row) const
{
    DataRow line;
    line.time = QDateTime::fromSecsSinceEpoch(Time(row));
    line.elapsed = Elapsed(row);
    bool anySecond = false;
    bool anyLight = false;
    for (const LoggerColumns& c : m_columns) {
        anySecond = anySecond || c.HasSlot(c.SecondSlot());
        anyLight = anyLight || c.HasSlot(LoggerColumns::Light);
    }
    for (int p = 0; p < Positions(); ++p) {
        const LoggerColumns& c = m_columns[p];
        const qsizetype sample = SampleAt(row, p);
        // The text and colour of a slot at the line: "  -  " without a sample, empty without the
        // channel.
        auto add = [&](int slot, QStringList& texts, QList<QColor>& colours) {
            const SampleColumn& column = c.cells[size_t(slot)];
            const bool shown = sample >= 0 && sample < column.count;
            // A missing sample outranks a missing channel: a record without light shows the
            // placeholder where it has no sample at all, and an empty text where it has one.
            texts.append(shown ? column.Text(sample) : (sample < 0 || c.HasSlot(slot) ? Placeholder : QString()));
            colours.append(shown ? column.palette[column.Colour(sample)] : QColor(Qt::black));
        };
        add(LoggerColumns::First, line.values, line.colours);
        if (anySecond)
            add(c.SecondSlot(), line.values2, line.colours2);
        if (anyLight)
            add(LoggerColumns::Light, line.values3, line.colours3);
    }
    return line;
}

qsizetype DataRows::MemoryBytes() const
{
    // Capacity is counted rather than size, since reserved memory is held as well.
    qsizetype bytes = m_rowStart.capacity() * qsizetype(sizeof(quint32))
        + m_entrySample.capacity() * qsizetype(sizeof(quint32))
        + m_entryPosition.capacity() * qsizetype(sizeof(quint16));
    for (const LoggerColumns& c : m_columns) {
        for (const SampleColumn& column : c.cells)
            bytes += column.colours.capacity();
    }
    return bytes;
}
