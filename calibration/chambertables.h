#pragma once
// Lookup tables of the calibration chamber: per level ("Level <n>") and set point (whole
// degrees), a grid of values by row and column, both counted from 1. Read from a JSON document
// whose every table must have the expected shape.

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

using ChamberTable = QList<QList<double>>;
using ChamberTables = QMap<QString, QMap<int, ChamberTable>>;

// Parses a document into tables of the given shape (width columns, height rows); what is
// malformed is skipped and told on the debug output. False, tables untouched, when the text is
// no JSON at all.
bool ParseChamberTables(const QByteArray& json, const QSize& shape, ChamberTables& tables);

// The value at a position for the set point nearest the one asked (S, S-1, S+1, S-2, S+2). NaN
// for a missing level, no set point within 2 or a position outside the shape: a plausible number
// there would read as a real correction.
double LookupChamberTable(const ChamberTables& tables, const QSize& shape, int level, int setPoint, int row, int col);
