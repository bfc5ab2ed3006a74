// Preparation of the q7LcdMu logger-resident PDF: the placeholders of the temperature page go
// into the sector's first PDF block, those of the humidity page into the second, each blanked so
// that the logger can write its values there; the file keeps its size. The second block holds
// the light curve of a light logger instead.
#include "cq7lcdmu.h"

#include "app/logcategories.h"
#include "devices/pdftemplatefields.h"
#include "pdf/cpdf.h"

#include <QDebug>
#include <QFile>

namespace {

constexpr quint16 kPlotHeight = 312;         // points, the first page's plot
constexpr quint16 kSecondPlotHeight = 310;   // the second block's
constexpr int kTemperatureKeys = 13;         // "GY0" to "GYC"
constexpr int kHumidityKeys = 11;            // "GY0" to "GYA"
constexpr int kMemoryUsed = 17;              // fieldPos index of "Memory Used:"

// The label as the template wrote it, in the PDF writer's translation.
QByteArray PdfLabel(const char* source)
{
    return CPdf::TemplateText(source).toLatin1();
}

// Where the second page's content begins: each page's content is a stream of its own, in the
// order of the pages, and the templates write no other stream before them.
qsizetype SecondPageStart(const QByteArray& text)
{
    return text.indexOf("endstream");
}

} // namespace

bool Cq7LcdMu::PreparePdfTemplate(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();

    RestorePdfLetters(text);
    CPdf::ReplaceProducer(text);
    // Recorded into copies: a placeholder that is missing leaves the sector as it was.
    PdfFieldBlock pdf = Quorv.pdf;
    PdfFieldBlock pdf2 = Quorv.pdf2;
    const bool humidity = Quorv.HasHumidity();
    const bool limitedTrips = Quorv.maxTrip != LoggerConfig::UnlimitedTrips;
    const qsizetype pageEnd = humidity ? SecondPageStart(text) : -1;
    if (humidity && pageEnd < 0)
        return false;
    bool found = StorePdfPage(text, pdf, {&TemperaturePageFields(), limitedTrips, kTemperatureKeys, 0, pageEnd}, PdfLabel);
    if (found && humidity) {
        found = StorePdfPage(text, pdf2, {&HumidityPageFields(), limitedTrips, kHumidityKeys, pageEnd, -1}, PdfLabel);
        pdf2.fieldPos[kMemoryUsed] = pdf.fieldPos[kMemoryUsed];
        pdf2.fieldLen[kMemoryUsed] = pdf.fieldLen[kMemoryUsed];
    }
    if (!found || !StorePdfGraphs(text, pdf, pdf2))
        return false;

    // Written back over the same file, at the same length.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)
        || file.write(text) != text.size())
        return false;
    Quorv.pdf = pdf;
    if (humidity || Quorv.HasLight())
        Quorv.pdf2 = pdf2;
    return true;
}

bool Cq7LcdMu::StorePdfField(QByteArray& text, const QString& tag, U16LE& position, quint8& length, qsizetype from) const
{
    PdfLabelPlace place = PdfLabelPlace::Cell;
    for (const PdfLabelledField& field : TemperaturePageFields()) {
        if (QString::fromLatin1(PdfLabel(field.label)) == tag)
            place = field.place;
    }
    return StorePdfPlaceholder(text, tag.toLatin1(), position, length, from, place);
}

// Where the firmware redraws each graph: the curves (a light logger's light curve, drawn first,
// into the second block), the histogram bars, the bookmark squares and the alarm lines, from the
// operator texts the template left in m_graphMarkers and m_graphMarkers2.
bool Cq7LcdMu::StorePdfGraphs(const QByteArray& text, PdfFieldBlock& pdf, PdfFieldBlock& pdf2) const
{
    const bool humidity = Quorv.HasHumidity();
    const bool light = Quorv.HasLight();
    if (m_graphMarkers.size() < 3 || ((humidity || light) && m_graphMarkers2.isEmpty())
        || (humidity && m_graphMarkers2.size() < 3))
        return false;
    const QByteArray curve = m_graphMarkers.at(0).toLatin1();
    qsizetype firstCurveAt = -1;
    qsizetype curveAt = PdfOperatorAt(text, curve);
    if (light) {
        const QByteArray lightCurve = m_graphMarkers2.at(0).toLatin1();
        firstCurveAt = PdfOperatorAt(text, lightCurve);
        curveAt = PdfOperatorAt(text, curve, firstCurveAt);
        if (!StorePdfCurve(text, lightCurve, firstCurveAt, kSecondPlotHeight, pdf2))
            return false;
        qCDebug(lcDevices) << "Quorv.pdf2.graphStartPos-End=" << pdf2.graphStartPos << "-" << pdf2.graphEndPos;
    }
    if (!StorePdfCurve(text, curve, curveAt, kPlotHeight, pdf)
        || !StorePdfBar(text, m_graphMarkers.at(1).toLatin1(), 0, pdf)
        || !StorePdfTick(text, m_graphMarkers.at(2).toLatin1(), 0, pdf)
        || !StorePdfAlarmLines(text, curve, light ? firstCurveAt : curveAt, pdf))
        return false;
    qCDebug(lcDevices) << "Quorv.pdf.graphStartPos-End=" << pdf.graphStartPos << "-" << pdf.graphEndPos;
    if (!humidity)
        return true;

    const QByteArray humidityCurve = m_graphMarkers2.at(0).toLatin1();
    const qsizetype humidityAt = PdfOperatorAt(text, humidityCurve, curveAt);
    const bool stored = StorePdfCurve(text, humidityCurve, humidityAt, kSecondPlotHeight, pdf2)
        && StorePdfBar(text, m_graphMarkers2.at(1).toLatin1(), pdf.graphBoxPos, pdf2)
        && StorePdfTick(text, m_graphMarkers2.at(2).toLatin1(), pdf.graphTickPos, pdf2)
        && StorePdfAlarmLines(text, humidityCurve, humidityAt, pdf2);
    qCDebug(lcDevices) << "Quorv.pdf2.graphStartPos-End=" << pdf2.graphStartPos << "-" << pdf2.graphEndPos;
    return stored;
}
