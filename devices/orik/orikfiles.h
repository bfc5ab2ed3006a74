#pragma once
// oRik files on the computer, as bytes: the saved data file (the sector padded with erased
// bytes to 1024, the sample records, the trailer), its reassessment window, the new-logger
// sector and a template taken into a logger's sector. The driver class does the file access.

#include "oriksector.h"

#include "app/appsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct ORikSavedFile
{
    ORikConfig sector{};
    QDateTime readTime;
    QString note;
    // The recording as stored, before a window shortened it.
    quint16 fullCount = 0;
    QDateTime fullStart;
    QDateTime fullEnd;
    // A logger's memory follows the samples rather than a trailer (savedfile.h).
    bool loggerMemory = false;
};

// The sector, erased bytes up to 1024, the sector's count of records from raw (records beyond
// its end written erased, so the trailer stays where the count puts it), the trailer.
QByteArray BuildORikSavedFile(const ORikConfig& sector, const QByteArray& raw, const QDateTime& readTime,
                              const QString& note);

// False for a file shorter than its sector and records or whose trailer is cut or garbled.
// Erased name slots read empty; an invalid window is cleared; unless asStored, a valid window
// is applied to the sector.
bool ParseORikSavedFile(const QByteArray& bytes, bool asStored, ORikSavedFile* file);

// A new logger; the description is the translated "New oRik file...".
ORikConfig NewORikConfig(const AppSettings& settings, const QString& description);

// A template's configuration with the logger's identity, trips, calibration and memory size put
// back, and nothing recorded. A logger without a serial of its own (one ending in "000000") takes
// the template's model and serial.
ORikConfig MergeORikTemplate(const ORikConfig& logger, const ORikConfig& templ);
