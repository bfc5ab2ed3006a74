/*
 * Records in a PdfFieldBlock where a PDF template holds the values to be overwritten, as 16-bit
 * byte offsets and 8-bit lengths. StorePdfPage walks a page's table of labels, then the graph keys
 * and colours, and StorePdfPlaceholder blanks each one it has stored. The functions for the curve,
 * bar, tick and alarm lines instead find drawing operators by their snippet and leave the text
 * alone. Blanking keeps the text's length, so offsets stored earlier stay right. A target that is
 * missing or lies beyond offset 0xFFFF makes the function return false.
 */
#include "pdftemplatefields.h"

namespace {

constexpr quint16 kLargestBarWidth = 60; // points
constexpr int kGraphKeys = 13;           // "GD0"/"GT0" to "GDC"/"GTC"

// The lower bound turns down the -1 of a failed search.
bool IsPosition(qsizetype position)
{
    return position >= 0 && position <= 0xFFFF;
}

} // namespace

// In the order the templates draw them: each label is searched from the end of the run before
// it, so the title's run is looked for only below the rows that show the device name and serial.
const QList<PdfLabelledField>& TemperaturePageFields()
{
    // The flag picks fieldPos2 and fieldLen2 over fieldPos and fieldLen, and the number is the
    // index there: "Status:" fills fieldPos2[0], "Battery:" fieldPos[1]. Entries stand in search
    // order, which need not follow the numbers. A final true marks a row that is searched only
    // when the page has limited trips.
    static const QList<PdfLabelledField> fields = {
        {QT_TRANSLATE_NOOP("CPdf", "Trip Number:"), true, 2},
        {QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:"), true, 3, PdfLabelPlace::Cell, true},
        {QT_TRANSLATE_NOOP("CPdf", "Battery:"), false, 1},
        {QT_TRANSLATE_NOOP("CPdf", "Total Records:"), false, 0},
        {QT_TRANSLATE_NOOP("CPdf", "EH:"), false, 4},
        {QT_TRANSLATE_NOOP("CPdf", "H:"), false, 5},
        {QT_TRANSLATE_NOOP("CPdf", "L:"), false, 6},
        {QT_TRANSLATE_NOOP("CPdf", "EL:"), false, 7},
        {QT_TRANSLATE_NOOP("CPdf", "File Created at:"), true, 1, PdfLabelPlace::Title},
        {QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"), false, 8},
        {QT_TRANSLATE_NOOP("CPdf", "Status:"), true, 0},
        {QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), false, 9},
        {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), false, 13},
        {QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"), false, 10},
        {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), false, 14},
        {QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), false, 11},
        {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), false, 15},
        {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), false, 12},
        {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), false, 16},
        {QT_TRANSLATE_NOOP("CPdf", "Started by:"), false, 2},
        {QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), false, 17},
        {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), false, 3},
    };
    return fields;
}

// No mean kinetic temperature and no memory: the statistics rows move up beside the times.
const QList<PdfLabelledField>& HumidityPageFields()
{
    // Shares the temperature page's numbers, so the maximum humidity also goes to index 8; this
    // page leaves indexes 11 and 17 of fieldPos unwritten.
    static const QList<PdfLabelledField> fields = {
        {QT_TRANSLATE_NOOP("CPdf", "Trip Number:"), true, 2},
        {QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:"), true, 3, PdfLabelPlace::Cell, true},
        {QT_TRANSLATE_NOOP("CPdf", "Battery:"), false, 1},
        {QT_TRANSLATE_NOOP("CPdf", "Total Records:"), false, 0},
        {QT_TRANSLATE_NOOP("CPdf", "EH:"), false, 4},
        {QT_TRANSLATE_NOOP("CPdf", "H:"), false, 5},
        {QT_TRANSLATE_NOOP("CPdf", "L:"), false, 6},
        {QT_TRANSLATE_NOOP("CPdf", "EL:"), false, 7},
        {QT_TRANSLATE_NOOP("CPdf", "File Created at:"), true, 1, PdfLabelPlace::Title},
        {QT_TRANSLATE_NOOP("CPdf", "Maximum Humidity:"), false, 8},
        {QT_TRANSLATE_NOOP("CPdf", "Status:"), true, 0},
        {QT_TRANSLATE_NOOP("CPdf", "Minimum Humidity:"), false, 9},
        {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), false, 13},
        {QT_TRANSLATE_NOOP("CPdf", "Average Humidity:"), false, 10},
        {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), false, 14},
        {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), false, 12},
        {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), false, 15},
        {QT_TRANSLATE_NOOP("CPdf", "Started by:"), false, 2},
        {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), false, 16},
        {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), false, 3},
    };
    return fields;
}

// On failure the text, position and length stay as they were, since the checks come before the
// first write.
bool StorePdfPlaceholder(QByteArray& text, const QByteArray& tag, U16LE& position, quint8& length, qsizetype from,
                         PdfLabelPlace place, qsizetype limit)
{
    const PdfPlaceholder found = FindPdfPlaceholder(text, tag, from, place, limit);
    if (!IsPosition(found.position) || found.length > 0xFF)
        return false;
    position = quint16(found.position);
    length = quint8(found.length);
    // Once blanked, a key cannot be found again by a later search.
    BlankPdfPlaceholder(text, found);
    return true;
}

// The labelled runs, then the graph's keys and the indicator's colours, which all lie after
// the tables.
bool StorePdfPage(QByteArray& text, PdfFieldBlock& block, const PdfPageSearch& page,
                  const std::function<QByteArray(const char*)>& label)
{
    // A false return leaves the fields stored so far in the block and their placeholders blanked,
    // so text and block are complete only after true.
    qsizetype from = page.from;
    const qsizetype limit = page.limit;
    for (const PdfLabelledField& field : *page.fields) {
        if (field.limitedTripsOnly && !page.limitedTrips)
            continue;
        U16LE& position = field.second ? block.fieldPos2[size_t(field.index)] : block.fieldPos[size_t(field.index)];
        quint8& length = field.second ? block.fieldLen2[size_t(field.index)] : block.fieldLen[size_t(field.index)];
        if (!StorePdfPlaceholder(text, label(field.label), position, length, from, field.place, limit))
            return false;
        // A label drawn above this run is out of reach for the next search, so a table out of
        // drawing order fails the page.
        from = position + length;
    }

    const auto store = [&](const QString& tag, U16LE& position, quint8& length) {
        return StorePdfPlaceholder(text, tag.toLatin1(), position, length, from, PdfLabelPlace::Cell, limit);
    };
    // From here on the search start stays behind the last labelled run, so these tags may stand in
    // any order among themselves.
    bool found = store(QStringLiteral("HMax"), block.hMaxPos, block.hMaxLen)
        && store(QStringLiteral("HRange"), block.hRangePos, block.hRangeLen);
    for (int i = 0; found && i < kGraphKeys; ++i) {
        // The GD keys share one length byte, as do the GT and the GY keys. The last one stored
        // decides it, so the keys of a kind must have equal lengths.
        found = store(QString::asprintf("GD%X", i), block.gdPos[size_t(i)], block.gdLen)
            && store(QString::asprintf("GT%X", i), block.gtPos[size_t(i)], block.gtLen)
            && (i >= page.valueKeys || store(QString::asprintf("GY%X", i), block.gyPos[size_t(i)], block.gyLen));
    }
    // The placeholder is the whole operator, "0.99 0.99 0.991 rg" to "0.99 0.99 0.995 rg", 18
    // bytes each.
    for (int i = 0; found && i < 5; ++i)
        found = store(QString::asprintf("0.99 0.99 0.99%d rg", i + 1), block.colourPos[size_t(i)], block.colourLen);
    return found && store(QStringLiteral("0.99 0.99 0.996 rg"), block.colour6Pos, block.colour6Len)
        && store(QStringLiteral("ALR"), block.alrPos, block.alrLen);
}

// Gives the offset of the snippet where it begins a line, or -1. The search starts one byte early
// so that a snippet exactly at from is found by the line break before it; qMax is needed because
// Qt counts a negative start from the end.
qsizetype PdfOperatorAt(const QByteArray& text, const QByteArray& snippet, qsizetype from)
{
    const qsizetype at = text.indexOf('\n' + snippet, qMax<qsizetype>(0, from - 1));
    return at < 0 ? -1 : at + 1;
}

// The snippet begins with the curve's first point as whole numbers, x then y; toInt would give 0
// for a fraction.
bool StorePdfCurve(const QByteArray& text, const QByteArray& snippet, qsizetype curveAt, quint16 height,
                   PdfFieldBlock& block)
{
    const QList<QByteArray> point = snippet.split(' ');
    if (curveAt < 0 || point.size() < 2)
        return false;
    // With "50 300" at offset 1000 this is 1003.
    const qsizetype start = curveAt + point.at(0).size() + 1; // the first point's y
    // Without an 'S' this is -1 - 4 = -5, which IsPosition turns down.
    const qsizetype end = text.indexOf('S', start) - 4;
    if (!IsPosition(start) || !IsPosition(end))
        return false;
    block.graphStartPos = quint16(start);
    block.graphEndPos = quint16(end);
    block.graphX = quint16(point.at(0).toInt());
    // A first y of 300 and a height of 200 give 100.
    block.graphY = quint16(point.at(1).toInt() - height);
    block.graphHeight = height;
    return true;
}

bool StorePdfBar(const QByteArray& text, const QByteArray& snippet, qsizetype from, PdfFieldBlock& block)
{
    const QList<QByteArray> box = snippet.split(' ');
    const qsizetype barAt = PdfOperatorAt(text, snippet, from);
    if (barAt < 0 || box.size() < 3)
        return false;
    // Skips x, y and the blank after each: for "60 100 25 8" at 2000 the width begins at 2007.
    const qsizetype widthAt = barAt + box.at(0).size() + box.at(1).size() + 2;
    if (!IsPosition(widthAt))
        return false;
    block.graphColumns = kLargestBarWidth;
    block.graphBoxPos = quint16(widthAt);
    // The number of characters in the width, not its value: "25" gives 2.
    block.graphBoxWidth = quint8(box.at(2).size());
    return true;
}

bool StorePdfTick(const QByteArray& text, const QByteArray& snippet, qsizetype from, PdfFieldBlock& block)
{
    const QList<QByteArray> square = snippet.split(' ');
    // The operator's name closes the match, so a last number that merely begins like the snippet's
    // does not count.
    const qsizetype markerAt = PdfOperatorAt(text, snippet + " re\n", from);
    if (markerAt < 0 || !IsPosition(markerAt) || square.size() < 3)
        return false;
    block.graphTickPos = quint16(markerAt);
    // Covers the numbers alone, without " re".
    block.graphTickLen = quint8(snippet.size());
    block.graphTickValue = quint8(square.at(2).toInt());
    return true;
}

// A grid line may share an alarm line's height, so the nearest before the first curve is the
// alarm line.
bool StorePdfAlarmLines(const QByteArray& text, const QByteArray& snippet, qsizetype before, PdfFieldBlock& block)
{
    const QList<QByteArray> point = snippet.split(' ');
    if (before < 0 || point.size() < 2)
        return false;
    const QByteArray x = point.at(0);
    const int y = point.at(1).toInt();
    // The four lines must start at the curve's x, 1 to 4 units below its first y. For "50 300" the
    // first is "50 299 m" and goes to index 0. A missing line returns false with the earlier rows
    // already stored.
    for (int k = 1; k <= 4; ++k) {
        const QByteArray line = '\n' + x + ' ' + QByteArray::number(y - k) + " m\n";
        // The line break before the curve's move is at before - 1, so a match may begin at before
        // - 2 at the latest.
        const qsizetype at = text.lastIndexOf(line, before - 2); // the curve's own move is no alarm line
        const qsizetype yAt = at + 1 + x.size() + 1;
        if (at < 0 || !IsPosition(yAt))
            return false;
        block.graphRowPos[size_t(k - 1)] = quint16(yAt);
        block.graphRowWidth[size_t(k - 1)] = quint8(text.indexOf(' ', yAt) - yAt);
    }
    return true;
}
