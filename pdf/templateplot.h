#pragma once
// The plot of a logger-resident template's trend graph, as the two template graphs differ in
// it: its height and value steps, where and how its value keys are written, whether its
// captions go through the document's code page, and whether it has a light axis on the right.

struct TemplatePlot
{
    int height;            // points above the base line
    int steps;             // value ticks 0 to steps
    int keyX;              // left edge of the value keys
    const char* keyFormat; // "GY%X", or "GY%X " with the blank the multi-use graphs write
    bool native;           // captions through the document's code page, else Latin-1
    bool lightAxis;        // a right axis with the light scale 0, 20, 40, ...
};
