#pragma once
// q7Mu files on the computer, as bytes: the saved data file (sector, filler, the recorded sample
// words, the trailer), its reassessment window, a recording saved while the logger ran, the
// new-logger sector and a template taken into a logger's sector. The driver class does the
// file access.

#include "q7musector.h"

#include "app/appsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct Q7MuSavedFile
{
    Q7MuConfig sector;
    QDateTime readTime;
    QString note;
    // The recording as stored, before a window shortened it.
    quint16 fullCount = 0;
    QDateTime fullStart;
    QDateTime fullEnd;
    // Counted again from its words, or from firmware that kept no figures: the logger's figures
    // are recomputed once the samples are decoded.
    bool reassessNeeded = false;
    // A logger's memory follows the samples rather than a trailer (savedfile.h).
    bool loggerMemory = false;
};

// The sector, 0xFF up to the samples, recordCount words from raw (erased words beyond its end,
// so the trailer stays where the count puts it), then the trailer.
QByteArray BuildQ7MuSavedFile(const Q7MuConfig& sector, const QByteArray& raw, const QDateTime& readTime,
                              const QString& note);

// False for a file shorter than the sector, one that holds fewer samples than its record count
// or whose trailer is cut or garbled. With whole false a valid window is applied to the sector.
bool ParseQ7MuSavedFile(const QByteArray& bytes, bool whole, Q7MuSavedFile* file);

// A new logger of the model ("q7", "q7Mu", "q7MuH", "q7MuV5", "q7MuHV5").
Q7MuConfig NewQ7MuConfig(const QString& model, const AppSettings& settings, const QString& description);

// A template's configuration with the logger's identity, calibration and memory size put back.
Q7MuConfig MergeQ7MuTemplate(const Q7MuConfig& logger, const Q7MuConfig& templ);

// "LS" serials of older loggers read as "1M".
void RenameOldSerial(Q7MuConfig& sector);

// The sector's count of sample words cut to whole records: a record the logger had begun to
// write when it was read is no sample, in the record, its copy or the copy reopened.
void KeepWholeRecords(Q7MuConfig& sector);
