#pragma once
// The raw-data listing pages that follow a report: every reading of a recording as the data
// table shows it, 92 to a column box, columns side by side, then the next page. One layout per
// family (ListingLayout::Of) and one engine (CPdf::AddListingPages); the several-logger listing
// lists its loggers side by side on one time grid (MultiListingGrid).

#include "app/loggerrecord.h"

#include <QDateTime>
#include <QList>

struct ListingLayout
{
    static constexpr int ColumnRows = 92;

    int rowsPerPage = 368;
    int columnX = 25;
    int columnStep = 185;
    int columnWidth = 180;
    QList<int> cellWidths{25, 50, 75, 30};
    bool rgbBox = false; // the box logger's column box: every cell width given, Latin-1 text
    int deviceType = DeviceTypeQ7Lcd;
    int footerX = 25;
    QString footerDateFormat = QStringLiteral("dd/MM/yy hh:mm:ss");

    // The layout of a family's listing; second: a second value column is listed.
    static ListingLayout Of(quint16 type, bool second, qint32 wordsPerRecord);
};

// One logger of the several-logger listing.
struct MultiListingEntry
{
    const LoggerRecord* record = nullptr;
    bool hasHumidity = false;

    int ValueColumns() const { return hasHumidity ? 2 : 1; }
};

// The listing's common time grid: from the earliest start to the latest last sample, each
// logger's end reckoned with its own interval, in steps of the first logger's interval (or,
// when that is 0, the shortest interval of the others); it always ends.
struct MultiListingGrid
{
    QDateTime start;
    QDateTime end;
    qint64 step = 1; // seconds, never 0

    static MultiListingGrid Of(const QList<MultiListingEntry>& entries);
};

// A tab of a listing's footer shows as four blanks.
QString ShownTabs(QString text);

// Loggers packed into column groups of at most 17 value columns, in order.
QList<QList<MultiListingEntry>> MultiListingGroups(const QList<MultiListingEntry>& entries);
