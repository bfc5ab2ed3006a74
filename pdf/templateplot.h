#pragma once
// The plot of a logger-resident template's trend graph, as the two template graphs differ in
// it: its height and value steps, where and how its value keys are written, whether its
// captions go through the document's code page, and whether it has a light axis on the right.

constexpr int kTemplatePlotHeight = 312;  // points; 12 value steps of 26
constexpr int kTemplateDummyValue = 80;   // °C: the top of the usual sensor range
constexpr int kTemplateGraphColumns = 600; // columns of the multi-use templates' graphs

struct TemplatePlot
{
    int height;            // points above the base line
    int steps;             // value ticks 0 to steps
    int keyX;              // left edge of the value keys
    const char* keyFormat; // "GY%X", or "GY%X " with the blank the multi-use graphs write
    bool native;           // captions through the document's code page, else Latin-1
    bool lightAxis;        // a right axis with the light scale 0, 20, 40, ...
};

// Height of a value above a template plot's base line, kept inside the plot so that every point
// has a coordinate text of the same length; 0 for a range without span (erased sector).
inline int TemplateValueHeight(int value, int minimum, int maximum, int height)
{
    if (maximum == minimum)
        return 0;
    const int scaled = (value - minimum) * height / (maximum - minimum);
    return scaled < 0 ? 0 : (scaled > height ? height : scaled);
}
