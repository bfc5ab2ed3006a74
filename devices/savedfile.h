#pragma once
// The trailer that follows the samples in a saved data file: the time the logger was read (only
// when known) and the recording's note, in the data stream's default form; a family may add a
// part of its own after the note.

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QString>

#include <functional>

// An empty note is written as the empty zero-terminated byte string (00 00 00 01 00).
void WriteSavedTrailer(QDataStream& out, const QDateTime& readTime, const QString& note);

// Reads a family's part after the note from the stream; true when the part is complete and, as
// the family's format wants it, nothing follows. Called once per way of reading the trailer.
using SavedTrailerRest = std::function<bool(QDataStream& in)>;

// The trailer from offset to the end of data. Accepted: a read time and a note; a note alone
// (files saved without a read time); nothing, or the rest of a logger's memory (a logger's own
// data file: words, then erased bytes to the end). Without a rest, anything after the note is
// refused; with one, the rest decides. Anything else, a cut-off trailer included, is refused.
// Erased bytes are never read as a trailer: the program writes none that starts with one, and
// what starts with one is a logger's memory, whatever its last bytes hold.
// loggerMemory, when given, tells whether a logger's memory followed rather than a trailer or
// nothing: its words past the count may be samples the sector does not count yet, where a trailer
// or the end of the file ends them. A file of a logger's data file's size (loggerFileSize) holds
// its memory after its count wherever no trailer is there, whatever the memory holds: words of
// an earlier recording to its end, or words after erased ones.
bool ReadSavedTrailer(const QByteArray& data, qsizetype offset, QDateTime* readTime, QString* note,
                      const SavedTrailerRest& rest = {}, bool* loggerMemory = nullptr, bool loggerFileSize = false);

// Whether the bytes from offset are a trailer in a form the program writes, rest included (none:
// nothing after the note): a valid read time or none, then the note as the empty byte string or a
// text of a character or more, never an empty or a null text, which a logger's words of 0.00 °C
// or its erased memory read as.
bool IsWrittenTrailer(const QByteArray& data, qsizetype offset, const SavedTrailerRest& rest = {});

// A logger's memory as its data file holds it: sample words, then erased bytes to the end. The
// words before the first erased one may be samples the sector's count doesn't cover yet.
bool IsLoggerMemory(const QByteArray& bytes);

// Every byte 0xFF, as erased memory reads; true for none.
bool IsErased(const QByteArray& bytes);
