// Preparation of the box logger's logger-resident PDF: every placeholder that the template wrote
// is found, its position and length go into the sector's PDF table and it is blanked, so that
// the logger can write its values there; the file keeps its size.
#include "corik.h"

#include "devices/pdftemplatefields.h"
#include "pdf/cpdf.h"

#include <QFile>

namespace {

constexpr quint16 kPlotHeight = 312; // points

// The temperature page's runs without the trip runs (the box logger's template prints its trips
// as numbers), then the sensor's serial after "Stopped by:".
const QList<PdfLabelledField>& ORikPageFields()
{
    static const QList<PdfLabelledField> fields = [] {
        QList<PdfLabelledField> list;
        for (const PdfLabelledField& field : TemperaturePageFields()) {
            if (!field.second || field.index < 2)
                list << field;
        }
        list << PdfLabelledField{QT_TRANSLATE_NOOP("CPdf", "Sensor Serial:"), true, 2};
        return list;
    }();
    return fields;
}

bool IsPosition(qsizetype position)
{
    return position >= 0 && position <= 0xFFFF;
}

} // namespace

bool CoRik::PreparePdfTemplate(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();

    RestorePdfLetters(text);
    CPdf::ReplaceProducer(text);
    // Recorded into a copy: a placeholder that is missing leaves the sector as it was.
    PdfFieldBlock block = ResizedPdfBlock<4>(Quorv.pdf);
    const PdfPageSearch page{&ORikPageFields(), false, 13};
    if (!StorePdfPage(text, block, page, [](const char* source) { return CPdf::TemplateText(source).toLatin1(); })
        || !StorePdfGraph(text, block))
        return false;

    // Written back over the same file, at the same length.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)
        || file.write(text) != text.size())
        return false;
    Quorv.pdf = ResizedPdfBlock<3>(block);
    return true;
}

// Where the firmware redraws the graph: both curves from their first point (the second curve
// starts with the same text as the first, after it), the histogram bars, the marker square and
// the alarm lines, found by the operator texts the template left in m_graphMarkers.
bool CoRik::StorePdfGraph(const QByteArray& text, PdfFieldBlock& block) const
{
    if (m_graphMarkers.size() < 3)
        return false;
    const QByteArray curve = m_graphMarkers.at(0).toLatin1();
    const QList<QByteArray> point = curve.split(' ');
    const qsizetype first = PdfOperatorAt(text, curve);
    const qsizetype second = first < 0 ? -1 : PdfOperatorAt(text, curve, first + 1);
    if (!IsPosition(first) || !IsPosition(second) || point.size() < 2)
        return false;
    block.graphStartPos = quint16(first);
    block.graphEndPos = quint16(second);
    block.graphX = quint16(point.at(0).toInt());
    block.graphY = quint16(point.at(1).toInt() - kPlotHeight);
    block.graphHeight = kPlotHeight;
    return StorePdfBar(text, m_graphMarkers.at(1).toLatin1(), 0, block)
        && StorePdfTick(text, m_graphMarkers.at(2).toLatin1(), 0, block)
        && StorePdfAlarmLines(text, curve, first, block);
}
