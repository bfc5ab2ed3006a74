#pragma once
// The trailer that follows the samples in a saved data file: the time the logger was read (only
// when known) and the recording's note, in the data stream's default form.

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QString>

// An empty note is written as the empty zero-terminated byte string (00 00 00 01 00).
void WriteSavedTrailer(QDataStream& out, const QDateTime& readTime, const QString& note);

// The trailer from offset to the end of data. Accepted: a read time and a note; a note alone
// (files saved without a read time); nothing, or the rest of a logger's memory (a logger's own
// data file: words, then erased bytes to the end). Anything else, a cut-off trailer included, is
// refused.
bool ReadSavedTrailer(const QByteArray& data, qsizetype offset, QDateTime* readTime, QString* note);
