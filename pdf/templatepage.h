#pragma once
// What one page of a logger-resident template shows of a logger's configuration, whatever the
// family: each family's template fills it from its sector, and the specification, alarm and
// summary tables are drawn from it alike. Also the link addresses and texts the templates share.

#include "devices/sharedlayouts.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

struct TemplatePage
{
    QString deviceName;
    QString serial;
    QString deviceType; // shown without user administration
    quint16 version = 0; // major, minor
    char versionLetter = 0;
    quint8 gmtCode = 0;
    QString tripsLabel; // the row after "Trip Number:"
    QString tripsValue;
    QString rangeLabel; // shown without user administration
    QString rangeValue;
    quint32 interval = 0;   // seconds
    quint32 startDelay = 0; // seconds
    QString startTime;      // "dd/MM/yy hh:mm" or "Parameter not set"
    QString stopTime;
    AlarmChannel alarms{};  // the page's channel
    bool humidity = false;  // a humidity page: thresholds in %, no MKT and memory rows
    bool twoProbes = false; // a page of a two-probe model: no bookmarks, the causes beside the times
    QStringList dueCells;   // the summary's last cells after "Stopped by:", possibly none
};

// The cells of a table row, as the boxed tables split them.
QString TemplateCells(const QStringList& cells);
// A number of seconds as the duration value of the formatters.
QDateTime TemplateDurationOf(qint64 seconds);
// "GMT:+1 ", "GMT:-530 DST ": hours, then quarter hours as minutes when there are any.
QString TemplateTimeZoneText(quint8 code);
// A configured start or stop moment, or the note that none is set.
QString TemplateMomentText(const DeviceTimeField& moment, bool set);

// Whether a model name ends with one of the tails that mark a model variant.
inline bool EndsWithAny(const QString& name, std::initializer_list<const char*> tails)
{
    return std::any_of(tails.begin(), tails.end(), [&](const char* t) { return name.endsWith(QLatin1String(t)); });
}
