// Preparation of the q7Lcd logger-resident PDF: every placeholder that the template wrote is
// found, its position and length go into the sector's PDF block and it is blanked, so that
// the logger can write its values there; the file keeps its size.
#include "cq7lcd.h"

#include "devices/pdfplaceholders.h"
#include "pdf/cpdf.h"

#include <QFile>

namespace {

constexpr quint16 kPlotHeight = 312; // points
constexpr quint16 kLargestBarWidth = 60; // points

// Which of the sector's two position tables holds a labelled field.
enum class Table { Fields, Fields2 };

struct LabelledField
{
    const char* label;
    Table table;
    int index;
    PdfLabelPlace place = PdfLabelPlace::Cell;
    bool limitedTripsOnly = false;
};

// In the order the template draws them: each label is searched from the end of the run before
// it, so the title's run is looked for only below the rows that show the device name and
// serial.
const LabelledField kLabelledFields[] = {
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Trip Number:"), Table::Fields2, 2},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Trips Remaining:"), Table::Fields2, 3, PdfLabelPlace::Cell, true},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Battery:"), Table::Fields, 1},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Total Records:"), Table::Fields, 0},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "EH:"), Table::Fields, 4},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "H:"), Table::Fields, 5},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "L:"), Table::Fields, 6},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "EL:"), Table::Fields, 7},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "File Created at:"), Table::Fields2, 1, PdfLabelPlace::Title},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Maximum Temperature:"), Table::Fields, 8},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Status:"), Table::Fields2, 0},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Minimum Temperature:"), Table::Fields, 9},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Trip Duration:"), Table::Fields, 13},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Average Temperature:"), Table::Fields, 10},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Time within Spec:"), Table::Fields, 14},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Mean Kinetic Temp:"), Table::Fields, 11},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Started Time:"), Table::Fields, 15},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Active Bookmarks:"), Table::Fields, 12},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Stopped Time:"), Table::Fields, 16},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Started by:"), Table::Fields, 2},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Memory Used:"), Table::Fields, 17},
    {QT_TRANSLATE_NOOP("Cq7Lcd", "Stopped by:"), Table::Fields, 3},
};

// The index of an operator sequence that begins a line, or -1.
qsizetype OperatorAt(const QByteArray& text, const QByteArray& op, qsizetype from = 0)
{
    const qsizetype at = text.indexOf('\n' + op, from);
    return at < 0 ? -1 : at + 1;
}

bool IsPosition(qsizetype position)
{
    return position >= 0 && position <= 0xFFFF;
}

} // namespace

// The label in this driver's translation, as the template wrote it.
QString Cq7Lcd::PdfLabel(const char* source)
{
    return CPdf::TemplateLabel(tr(source), source);
}

bool Cq7Lcd::PreparePdfTemplate(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();

    RestorePdfLetters(text);
    CPdf::ReplaceProducer(text);
    // Recorded into a copy: a placeholder that is missing leaves the sector as it was.
    PdfFieldBlock block = Quorv.pdf;
    if (!StorePdfFields(text, block) || !StorePdfGraph(text, block))
        return false;

    // Written back over the same file, at the same length.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)
        || file.write(text) != text.size())
        return false;
    Quorv.pdf = block;
    return true;
}

bool Cq7Lcd::StorePdfField(QByteArray& text, const QString& tag, U16LE& position, quint8& length, qsizetype from) const
{
    PdfLabelPlace place = PdfLabelPlace::Cell;
    for (const LabelledField& field : kLabelledFields) {
        if (PdfLabel(field.label) == tag)
            place = field.place;
    }
    const PdfPlaceholder found = FindPdfPlaceholder(text, tag.toLatin1(), from, place);
    if (!IsPosition(found.position) || found.length > 0xFF)
        return false;
    position = quint16(found.position);
    length = quint8(found.length);
    BlankPdfPlaceholder(text, found);
    return true;
}

// The labelled runs, then the graph's keys and the indicator's colours, which all lie after
// the tables.
bool Cq7Lcd::StorePdfFields(QByteArray& text, PdfFieldBlock& block) const
{
    qsizetype from = 0;
    for (const LabelledField& field : kLabelledFields) {
        if (field.limitedTripsOnly && Quorv.tripMax == Q7LcdConfig::UnlimitedTrips)
            continue;
        const bool first = field.table == Table::Fields;
        U16LE& position = first ? block.fieldPos[field.index] : block.fieldPos2[field.index];
        quint8& length = first ? block.fieldLen[field.index] : block.fieldLen2[field.index];
        if (!StorePdfField(text, PdfLabel(field.label), position, length, from))
            return false;
        from = position + length;
    }

    bool found = StorePdfField(text, QStringLiteral("HMax"), block.hMaxPos, block.hMaxLen, from)
        && StorePdfField(text, QStringLiteral("HRange"), block.hRangePos, block.hRangeLen, from);
    for (int i = 0; found && i < 13; ++i) {
        found = StorePdfField(text, QString::asprintf("GD%X", i), block.gdPos[i], block.gdLen, from)
            && StorePdfField(text, QString::asprintf("GT%X", i), block.gtPos[i], block.gtLen, from)
            && StorePdfField(text, QString::asprintf("GY%X", i), block.gyPos[i], block.gyLen, from);
    }
    for (int i = 0; found && i < 5; ++i) {
        found = StorePdfField(text, QString::asprintf("0.99 0.99 0.99%d rg", i + 1), block.colourPos[i],
                              block.colourLen, from);
    }
    return found && StorePdfField(text, QStringLiteral("0.99 0.99 0.996 rg"), block.colour6Pos, block.colour6Len, from)
        && StorePdfField(text, QStringLiteral("ALR"), block.alrPos, block.alrLen, from);
}

// Where the firmware redraws the curve, the histogram bars, the bookmark squares and the alarm
// lines: the operator texts the template left in m_pdfSnippets, found in the file.
bool Cq7Lcd::StorePdfGraph(const QByteArray& text, PdfFieldBlock& block) const
{
    if (m_pdfSnippets.size() < 3)
        return false;
    const QByteArray curve = m_pdfSnippets.at(0).toLatin1();
    const QByteArray bar = m_pdfSnippets.at(1).toLatin1();
    const QByteArray marker = m_pdfSnippets.at(2).toLatin1();
    const QList<QByteArray> point = curve.split(' ');
    const QList<QByteArray> box = bar.split(' ');
    const QList<QByteArray> square = marker.split(' ');
    const qsizetype curveAt = OperatorAt(text, curve);
    const qsizetype barAt = OperatorAt(text, bar);
    const qsizetype markerAt = OperatorAt(text, marker + " re\n");
    if (curveAt < 0 || barAt < 0 || markerAt < 0 || point.size() < 2 || box.size() < 3 || square.size() < 3)
        return false;

    const int x = point.at(0).toInt();
    const int y = point.at(1).toInt();
    const qsizetype start = curveAt + point.at(0).size() + 1; // the first point's y
    const qsizetype end = text.indexOf('S', start) - 4;
    const qsizetype boxWidthAt = barAt + box.at(0).size() + box.at(1).size() + 2;
    if (!IsPosition(start) || !IsPosition(end) || !IsPosition(boxWidthAt) || !IsPosition(markerAt))
        return false;
    block.graphStartPos = quint16(start);
    block.graphEndPos = quint16(end);
    block.graphX = quint16(x);
    block.graphY = quint16(y - kPlotHeight);
    block.graphHeight = kPlotHeight;
    block.graphColumns = kLargestBarWidth;
    block.graphBoxPos = quint16(boxWidthAt);
    block.graphBoxWidth = quint8(box.at(2).size());
    block.graphTickPos = quint16(markerAt);
    block.graphTickLen = quint8(marker.size());
    block.graphTickValue = quint8(square.at(2).toInt());

    // The four alarm lines, drawn one point apart just before the curve (a grid line may share
    // their height, so the nearest before the curve is theirs); the firmware rewrites their y.
    for (int k = 1; k <= 4; ++k) {
        const QByteArray line = '\n' + QByteArray::number(x) + ' ' + QByteArray::number(y - k) + " m\n";
        const qsizetype at = text.lastIndexOf(line, curveAt);
        const qsizetype yAt = at + 1 + QByteArray::number(x).size() + 1;
        if (at < 0 || !IsPosition(yAt))
            return false;
        block.graphRowPos[k - 1] = quint16(yAt);
        block.graphRowWidth[k - 1] = quint8(text.indexOf(' ', yAt) - yAt);
    }
    return true;
}
