#pragma once
// q7LcdMu files on the computer, as bytes: the saved data file (the sector padded to 1024 bytes,
// the sample words, the trailer with the graph's text annotations), its reassessment window,
// the new-logger sector and a template taken into a logger's sector. The driver class does the
// file access.

#include "q7lcdmusector.h"

#include "app/appsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The text annotations of the graph, saved with the recording: text and position (time in epoch
// seconds, value in the display unit).
struct Q7LcdMuNotes
{
    static constexpr qint32 MaxCount = 31;
    QStringList texts;
    QList<double> x;
    QList<double> y;
};

inline bool operator==(const Q7LcdMuNotes& a, const Q7LcdMuNotes& b)
{
    return a.texts == b.texts && a.x == b.x && a.y == b.y;
}

struct Q7LcdMuSavedFile
{
    Q7LcdMuConfig sector{};
    QDateTime readTime;
    QString note;
    Q7LcdMuNotes notes;
    // The recording as stored, before a window shortened it.
    quint16 fullCount = 0;
    QDateTime fullStart;
    QDateTime fullEnd;
    // A logger's memory follows the samples rather than a trailer (savedfile.h).
    bool loggerMemory = false;
};

// The sector, padding to 1024 bytes, the words (big-endian pairs, as many as the sector's
// nbRec), the read time when known, the note and the annotations.
QByteArray BuildQ7LcdMuSavedFile(const Q7LcdMuConfig& sector, const QByteArray& words, const QDateTime& readTime,
                                 const QString& note, const Q7LcdMuNotes& notes);

// A logger before 2.76 keeps its first words in the sector from byte 512: a recording of its own
// made of other words (a trip saved alone) holds its own there, as its logger would and as its
// copy repeats them. Nothing changes from 2.76.
void PutFirstWordsInHead(Q7LcdMuConfig& sector, const QByteArray& words);

// The words count words from offset in raw; words beyond raw's end are written as erased.
QByteArray Q7LcdMuWords(const QByteArray& raw, qsizetype offset, qsizetype count);

// A saved file's bytes with the samples where the logger's own data file has them, so that one
// decoder reads both: a logger before 2.76 records from byte 512.
QByteArray Q7LcdMuSamplesAsRecorded(const QByteArray& savedFile, const Q7LcdMuConfig& sector);

// What a file of a logger before 2.76 is, told by what only a logger's data file or only the
// program's copy holds, never by its name.
struct Q7LcdMuFileKind
{
    // The logger's own data file, or a plain copy of it, to be parsed by ParseQ7LcdMuLoggerFile.
    bool loggerFile = false;
    // Nothing in its bytes tells the logger's file from a copy cut short: the two would place the
    // samples past the 208th word (all those before are unwritten or -0.01 °C) apart.
    bool undecided = false;
};

// The other way: a data file's bytes with the samples where the saved copy has them, so that one
// parser reads both. Any file but a logger's own data file before 2.76 is given back as it is;
// kind, when given, tells what the file is.
QByteArray Q7LcdMuSavedLayout(const QByteArray& bytes, Q7LcdMuFileKind* kind = nullptr);

// False for a file shorter than the sector, one that holds fewer words than its count or whose
// trailer is cut or garbled. Unless ignoreWindow, a valid window is applied to the sector. The
// channels are those of the sector's channel bits, as in a drive read, whatever the model's name.
bool ParseQ7LcdMuSavedFile(const QByteArray& bytes, bool ignoreWindow, Q7LcdMuSavedFile* file);

// The same for a logger's own data file laid out as a saved copy: what follows its counted words
// is its memory, whatever bytes end it, never a trailer.
bool ParseQ7LcdMuLoggerFile(const QByteArray& bytes, bool ignoreWindow, Q7LcdMuSavedFile* file);

// The window (first and last sample of the reassessment) can be applied: not erased, in order
// and inside the recording, so that it never reaches into the bytes after the samples.
bool IsQ7LcdMuWindowValid(const Q7LcdMuConfig& sector);
// The sector then describes only the window; sample i of the window keeps its true time.
void ApplyQ7LcdMuWindow(Q7LcdMuConfig& sector);

// A configuration the program gives a light model ("L", not "EL") records light: its light bit
// is set, never cleared.
void ConfigureLight(Q7LcdMuConfig& sector);

// A new logger of the model; the description is the translated "New file...".
Q7LcdMuConfig NewQ7LcdMuConfig(const AppSettings& settings, const QString& model, const QString& description);

// A template's configuration with the logger's identity, calibration, calibration dates and
// memory size put back, and nothing recorded.
Q7LcdMuConfig MergeQ7LcdMuTemplate(const Q7LcdMuConfig& logger, const Q7LcdMuConfig& templ);
