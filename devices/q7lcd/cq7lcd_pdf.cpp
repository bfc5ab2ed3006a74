// Preparation of the q7Lcd logger-resident PDF: every placeholder that the template wrote is
// found, its position and length go into the sector's PDF block and it is blanked, so that
// the logger can write its values there; the file keeps its size.
#include "cq7lcd.h"

#include "devices/pdftemplatefields.h"
#include "pdf/cpdf.h"

#include <QFile>

namespace {

constexpr quint16 kPlotHeight = 312; // points

} // namespace

// The label as the template wrote it, in the PDF writer's translation.
QString Cq7Lcd::PdfLabel(const char* source)
{
    return CPdf::TemplateText(source);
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
    for (const PdfLabelledField& field : TemperaturePageFields()) {
        if (PdfLabel(field.label) == tag)
            place = field.place;
    }
    return StorePdfPlaceholder(text, tag.toLatin1(), position, length, from, place);
}

bool Cq7Lcd::StorePdfFields(QByteArray& text, PdfFieldBlock& block) const
{
    const PdfPageSearch page{&TemperaturePageFields(), Quorv.tripMax != Q7LcdConfig::UnlimitedTrips, 13};
    return StorePdfPage(text, block, page, [](const char* source) { return PdfLabel(source).toLatin1(); });
}

// Where the firmware redraws the curve, the histogram bars, the bookmark squares and the alarm
// lines: the operator texts the template left in m_pdfSnippets, found in the file.
bool Cq7Lcd::StorePdfGraph(const QByteArray& text, PdfFieldBlock& block) const
{
    if (m_pdfSnippets.size() < 3)
        return false;
    const QByteArray curve = m_pdfSnippets.at(0).toLatin1();
    const qsizetype curveAt = PdfOperatorAt(text, curve);
    return StorePdfCurve(text, curve, curveAt, kPlotHeight, block)
        && StorePdfBar(text, m_pdfSnippets.at(1).toLatin1(), 0, block)
        && StorePdfTick(text, m_pdfSnippets.at(2).toLatin1(), 0, block)
        && StorePdfAlarmLines(text, curve, curveAt, block);
}
