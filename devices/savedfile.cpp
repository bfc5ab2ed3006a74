#include "savedfile.h"

#include <QIODevice>

#include <algorithm>

namespace {

const QByteArray kEmptyNote("\0\0\0\1\0", 5);

// A logger's memory as its data file holds it: sample words, then erased to the end. The words
// before the first erased one may be samples the sector's count doesn't cover yet.
bool LoggerMemory(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        if (quint8(bytes[at]) == 0xFF && quint8(bytes[at + 1]) == 0xFF)
            return std::all_of(bytes.begin() + at, bytes.end(), [](char c) { return quint8(c) == 0xFF; });
    }
    return false;
}

// A note that fills bytes exactly.
bool ReadNote(const QByteArray& bytes, QString* note)
{
    if (bytes == kEmptyNote) {
        note->clear();
        return true;
    }
    QDataStream in(bytes);
    QString text;
    in >> text;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    *note = text;
    return true;
}

// A read time followed by a note.
bool ReadTimeAndNote(const QByteArray& bytes, QDateTime* readTime, QString* note)
{
    QDataStream in(bytes);
    QDateTime time;
    in >> time;
    if (in.status() != QDataStream::Ok || !time.isValid())
        return false;
    if (!ReadNote(bytes.mid(in.device()->pos()), note))
        return false;
    *readTime = time;
    return true;
}

} // namespace

void WriteSavedTrailer(QDataStream& out, const QDateTime& readTime, const QString& note)
{
    if (readTime.isValid())
        out << readTime;
    if (note.isEmpty())
        out << "";
    else
        out << note;
}

bool ReadSavedTrailer(const QByteArray& data, qsizetype offset, QDateTime* readTime, QString* note)
{
    const QByteArray tail = data.mid(offset);
    if (LoggerMemory(tail)) {
        *readTime = QDateTime();
        note->clear();
        return true;
    }
    if (ReadNote(tail, note)) {
        *readTime = QDateTime();
        return true;
    }
    return ReadTimeAndNote(tail, readTime, note);
}
