#pragma once
// Text that keeps to its room on a page: a table cell, a box title, a caption or a footer line
// of a report or a certificate is narrowed, and past the narrowest that still reads well made
// smaller, so that it ends inside its room whatever the length of its translation.

#include <QByteArray>
#include <hpdf.h>

namespace FittedText {

// Horizontal scaling below which a text is made smaller instead.
constexpr double Narrowest = 0.7;

struct Fit
{
    double scaling = 1.0; // of the font's widths
    double size = 0;      // points
};

// How a text needed points wide at size points fits into room: as it is when it does (or when
// room is 0 or less).
Fit Into(double needed, double room, double size);

// The bytes in the page's current font at (x, y), in a text object of their own, fitted into
// room; the page's scaling and font size are as before afterwards.
void ShowAt(HPDF_Page page, double x, double y, const QByteArray& bytes, double room);

} // namespace FittedText
