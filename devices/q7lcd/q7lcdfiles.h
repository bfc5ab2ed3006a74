#pragma once
// q7Lcd files on the computer, as bytes: the saved data file (sector, the recorded sample words,
// the trailer), its reassessment window, the new-logger sector and a template taken into a
// logger's sector. The driver class does the file access.

#include "q7lcdsector.h"

#include "app/appsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct Q7LcdSavedFile
{
    Q7LcdConfig sector;
    QDateTime readTime;
    QString note;
    // The recording as stored, before a window shortened it.
    quint16 fullCount = 0;
    QDateTime fullStart;
    QDateTime fullEnd;
    // A logger's memory follows the samples rather than a trailer (savedfile.h).
    bool loggerMemory = false;
};

// Samples beyond the end of raw are written as erased words, so the trailer stays where the
// sector's record count puts it.
QByteArray BuildQ7LcdSavedFile(const Q7LcdConfig& sector, const QByteArray& raw, const QDateTime& readTime,
                               const QString& note);

// False for a file shorter than the sector, one that holds fewer samples than its record count
// or whose trailer is cut or garbled. With whole false a valid window is applied to the sector.
bool ParseQ7LcdSavedFile(const QByteArray& bytes, bool whole, Q7LcdSavedFile* file);

Q7LcdConfig NewQ7LcdConfig(const AppSettings& settings, const QString& description);

// A template's configuration with the logger's identity, calibration and memory size put back.
Q7LcdConfig MergeQ7LcdTemplate(const Q7LcdConfig& logger, const Q7LcdConfig& templ);
