#pragma once
// The row model of the data table, free of widgets: what the Data tab shows, what the
// statistics table of the Graph tab is built from, and what the exports read.

#include <QList>
#include <QString>
#include <QStringList>

// One row of a section other than Data: a label and, per selected record in selection order,
// the texts of its first and second value column. Every list holds one entry per selected
// record (an empty text where a record has nothing to show), so entry j is always record j.
struct SectionRow
{
    QString label;
    QStringList values;
    QStringList values2;
    // Alarm status words (enable bits low, raised bits high) of the first, second and light
    // channel; filled in the first row of the Alarms section only.
    QList<int> status1;
    QList<int> status2;
    QList<int> status3;
    // Alarm levels of the row, bit 0 extra high to bit 3 extra low; 0: the row is not coloured.
    quint8 alarmBits = 0;
};
