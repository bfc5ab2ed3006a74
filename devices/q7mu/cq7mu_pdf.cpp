// Preparation of the q7Mu logger-resident PDF: the placeholders of the first page go into the
// sector's first PDF block, those of the second page (humidity, or an HT model's ambient
// channel) into the second, each blanked so that the logger can write its values there; the
// file keeps its size.
#include "cq7mu.h"

#include "devices/pdftemplatefields.h"
#include "pdf/cpdf.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr quint16 kPlotHeight = 312;         // points
constexpr quint16 kHumidityPlotHeight = 310; // the humidity page's
constexpr int kTemperatureKeys = 13;         // "GY0" to "GYC"
constexpr int kHumidityKeys = 11;            // "GY0" to "GYA"
constexpr int kMemoryUsed = 17;              // fieldPos index of "Memory Used:"

// The label as the template wrote it, in the PDF writer's translation.
QByteArray TemplateLabel(const char* source)
{
    return CPdf::TemplateText(source).toLatin1();
}

qsizetype IndexOf(const QList<PdfLabelledField>& fields, const char* label)
{
    const auto at = std::find_if(fields.begin(), fields.end(),
                                 [&](const PdfLabelledField& f) { return qstrcmp(f.label, label) == 0; });
    return at - fields.begin();
}

void MoveBefore(QList<PdfLabelledField>& fields, const char* label, const char* before)
{
    const PdfLabelledField field = fields.takeAt(IndexOf(fields, label));
    fields.insert(IndexOf(fields, before), field);
}

// An HT model's pages: no bookmarks; after the mean kinetic temperature the start and stop
// causes stand beside the stop time and the memory.
const QList<PdfLabelledField>& TwoProbePageFields()
{
    static const QList<PdfLabelledField> fields = [] {
        QList<PdfLabelledField> list = TemperaturePageFields();
        list.removeAt(IndexOf(list, "Active Bookmarks:"));
        MoveBefore(list, "Started by:", "Stopped Time:");
        MoveBefore(list, "Stopped by:", "Memory Used:");
        return list;
    }();
    return fields;
}

// Where the second page's content begins: each page's content is a stream of its own, in the
// order of the pages, and the template writes no other stream before them.
qsizetype SecondPageStart(const QByteArray& text)
{
    return text.indexOf("endstream");
}

} // namespace

// The label as the template wrote it, in the PDF writer's translation.
QString Cq7Mu::PdfLabel(const char* source)
{
    return CPdf::TemplateText(source);
}

bool Cq7Mu::PreparePdfTemplate(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();

    RestorePdfLetters(text);
    CPdf::ReplaceProducer(text);
    // An HT model with its ambient probe has the two-probe rows on both pages.
    const bool highTemperature = IsHighTemperatureModel(Quorv.deviceName.Text()) && Quorv.HasSecondChannel();
    const bool secondPage = Quorv.HasSecondChannel();
    const bool limitedTrips = Quorv.tripMax != LoggerConfig::UnlimitedTrips;
    const QList<PdfLabelledField>& firstFields = highTemperature ? TwoProbePageFields() : TemperaturePageFields();

    // Recorded into copies: a placeholder that is missing leaves the sector as it was.
    PdfFieldBlock pdf = Quorv.pdf;
    PdfFieldBlock pdf2 = Quorv.pdf2;
    const qsizetype pageEnd = secondPage ? SecondPageStart(text) : -1;
    if (secondPage && pageEnd < 0)
        return false;
    bool found = StorePdfPage(text, pdf, {&firstFields, limitedTrips, kTemperatureKeys, 0, pageEnd}, TemplateLabel);
    if (found && secondPage) {
        const QList<PdfLabelledField>& fields = highTemperature ? TwoProbePageFields() : HumidityPageFields();
        found = StorePdfPage(text, pdf2,
                             {&fields, limitedTrips, highTemperature ? kTemperatureKeys : kHumidityKeys, pageEnd, -1},
                             TemplateLabel);
        // The humidity page shows the memory of the first.
        if (!highTemperature) {
            pdf2.fieldPos[kMemoryUsed] = pdf.fieldPos[kMemoryUsed];
            pdf2.fieldLen[kMemoryUsed] = pdf.fieldLen[kMemoryUsed];
        }
    }
    if (!found || !StorePdfGraph(text, m_graphMarkers, 0, kPlotHeight, pdf)
        || (secondPage
            && !StorePdfGraph(text, m_graphMarkers2, pageEnd, highTemperature ? kPlotHeight : kHumidityPlotHeight, pdf2)))
        return false;

    // Written back over the same file, at the same length.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)
        || file.write(text) != text.size())
        return false;
    Quorv.pdf = pdf;
    if (secondPage)
        Quorv.pdf2 = pdf2;
    return true;
}

bool Cq7Mu::StorePdfField(QByteArray& text, const QString& tag, U16LE& position, quint8& length, qsizetype from) const
{
    PdfLabelPlace place = PdfLabelPlace::Cell;
    for (const PdfLabelledField& field : TemperaturePageFields()) {
        if (PdfLabel(field.label) == tag)
            place = field.place;
    }
    return StorePdfPlaceholder(text, tag.toLatin1(), position, length, from, place);
}

// Where the firmware redraws a page's graph: its curve, histogram bars, bookmark squares and
// alarm lines, found from the page's start by the operator texts its template graph left.
bool Cq7Mu::StorePdfGraph(const QByteArray& text, const QStringList& markers, qsizetype from, quint16 height,
                          PdfFieldBlock& block) const
{
    if (markers.size() < 3)
        return false;
    const QByteArray curve = markers.at(0).toLatin1();
    const qsizetype curveAt = PdfOperatorAt(text, curve, from);
    return StorePdfCurve(text, curve, curveAt, height, block)
        && StorePdfBar(text, markers.at(1).toLatin1(), from, block)
        && StorePdfTick(text, markers.at(2).toLatin1(), from, block)
        && StorePdfAlarmLines(text, curve, curveAt, block);
}
