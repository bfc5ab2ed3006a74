#pragma once
// The preparation of a logger-resident PDF template, one page at a time, into the shared PDF
// block of a sector: the labelled runs in the order the template draws them, the graph's keys
// and captions, the indicator's colours, and where the firmware redraws the graph (the curve,
// the first histogram bar, the bookmark squares and the alarm lines, found by the operator
// texts that the template's graph left). Shared by the families whose sectors hold a
// PdfFieldBlock.

#include "pdfplaceholders.h"
#include "sharedlayouts.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// A labelled run of a page and where the block keeps it: fieldPos/fieldLen, or fieldPos2/fieldLen2.
struct PdfLabelledField
{
    const char* label; // the source text, translated as the template did
    bool second;       // in fieldPos2
    int index;
    PdfLabelPlace place = PdfLabelPlace::Cell;
    bool limitedTripsOnly = false;
};

// The runs of a temperature page, in the order the templates draw them; and of a humidity page.
const QList<PdfLabelledField>& TemperaturePageFields();
const QList<PdfLabelledField>& HumidityPageFields();

// What one page's preparation is given.
struct PdfPageSearch
{
    const QList<PdfLabelledField>* fields;
    bool limitedTrips;  // the "Trips Remaining:" run exists
    int valueKeys;      // "GY0" up to "GY" valueKeys - 1
    qsizetype from = 0;  // the page's text lies from here
    qsizetype limit = -1; // up to here (-1: the first image)
};

// Records the page's runs, keys and colours into block and blanks them; label gives the bytes the
// template wrote for a label. False when a placeholder is missing or beyond what the block can
// hold; block and text are then partly written, so callers work on copies.
bool StorePdfPage(QByteArray& text, PdfFieldBlock& block, const PdfPageSearch& page,
                  const std::function<QByteArray(const char*)>& label);

// One placeholder into position and length; false (nothing stored, nothing blanked) when it is
// missing or beyond 16-bit positions and 8-bit lengths.
bool StorePdfPlaceholder(QByteArray& text, const QByteArray& tag, U16LE& position, quint8& length, qsizetype from,
                         PdfLabelPlace place = PdfLabelPlace::Cell, qsizetype limit = -1);

// A snippet's operator text where a line of the file begins with it, from from on; -1 if none.
qsizetype PdfOperatorAt(const QByteArray& text, const QByteArray& snippet, qsizetype from = 0);

// The graph's curve from its first-line snippet ("X Y m\nX+1 Y l\n") found at curveAt: the first
// y, the end of the path, the first point and the base line at height below it.
bool StorePdfCurve(const QByteArray& text, const QByteArray& snippet, qsizetype curveAt, quint16 height,
                   PdfFieldBlock& block);
// The first histogram bar's width field and the largest bar width, found from from.
bool StorePdfBar(const QByteArray& text, const QByteArray& snippet, qsizetype from, PdfFieldBlock& block);
// The first bookmark square, found from from.
bool StorePdfTick(const QByteArray& text, const QByteArray& snippet, qsizetype from, PdfFieldBlock& block);
// The four alarm lines, drawn one point apart below the curve's first y just before the first
// curve of the page, which lies at before; the firmware rewrites their y.
bool StorePdfAlarmLines(const QByteArray& text, const QByteArray& snippet, qsizetype before, PdfFieldBlock& block);
