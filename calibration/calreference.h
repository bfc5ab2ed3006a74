#pragma once
// Readers of the reference instrument's text exports: the comma export (first line "DATA_"), the
// dash export (month-day-two-digit-year, tab separated) and the "Misura" export (day/month/year,
// tab separated). Times are the local date-times of the workstation as seconds since 1970 UTC.

#include <QList>
#include <QString>

struct ReferenceSeries
{
    bool opened = false;
    QList<double> times, values;
    // Lines of a known form that could not be read (a missing field, a date or number that is
    // none): skipped, and counted so that the user learns of a damaged file.
    int damaged = 0;

    // What the user must hear of this reading of path; empty when it read whole.
    QString Problem(const QString& path) const;
};

// The temperature reader takes the first line as a header; the humidity reader reads every line
// and knows no comma export. offset (seconds) is added to every time.
ReferenceSeries ReadReferenceText(const QString& path, bool humidity, double offset);
