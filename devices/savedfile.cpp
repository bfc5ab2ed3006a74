#include "savedfile.h"

#include <QIODevice>

#include <algorithm>

namespace {

const QByteArray kEmptyNote("\0\0\0\1\0", 5);

bool NothingMore(QDataStream& in)
{
    return in.status() == QDataStream::Ok && in.atEnd();
}

// The forms of the note that are read: every one a file may hold, or only those the program
// writes (the empty byte string, or a text of a character or more).
enum class NoteForms { Read, Written };

// The note where the stream stands: the empty byte string, or a text.
bool ReadNote(QDataStream& in, QString* note, NoteForms forms)
{
    if (in.device()->peek(kEmptyNote.size()) == kEmptyNote) {
        in.skipRawData(int(kEmptyNote.size()));
        note->clear();
        return true;
    }
    QString text;
    in >> text;
    if (in.status() != QDataStream::Ok || (forms == NoteForms::Written && text.isEmpty()))
        return false;
    *note = text;
    return true;
}

// A note, then the family's part.
bool ReadNoteAndRest(const QByteArray& bytes, QString* note, const SavedTrailerRest& rest,
                     NoteForms forms = NoteForms::Read)
{
    QDataStream in(bytes);
    QString text;
    if (!ReadNote(in, &text, forms) || !rest(in))
        return false;
    *note = text;
    return true;
}

// A read time, a note, then the family's part.
bool ReadTimeNoteAndRest(const QByteArray& bytes, QDateTime* readTime, QString* note, const SavedTrailerRest& rest,
                         NoteForms forms = NoteForms::Read)
{
    QDataStream in(bytes);
    QDateTime time;
    in >> time;
    if (in.status() != QDataStream::Ok || !time.isValid())
        return false;
    QString text;
    if (!ReadNote(in, &text, forms) || !rest(in))
        return false;
    *readTime = time;
    *note = text;
    return true;
}

// The time as the stream gives it back. A time read with a time-spec byte that names no zone
// (0xFF) is valid, but written as it is it names a zone no reader takes: it is written as the
// same local date and time instead.
QDateTime ReadableTime(const QDateTime& time, int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << time;
    QDataStream in(bytes);
    in.setVersion(version);
    QDateTime back;
    in >> back;
    return back.isValid() ? time : QDateTime(time.date(), time.time());
}

bool ErasedFirst(const QByteArray& bytes) { return !bytes.isEmpty() && quint8(bytes.front()) == 0xFF; }

} // namespace

bool IsLoggerMemory(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        if (quint8(bytes[at]) == 0xFF && quint8(bytes[at + 1]) == 0xFF)
            return IsErased(bytes.mid(at));
    }
    return false;
}

bool IsErased(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) == 0xFF; });
}

bool IsWrittenTrailer(const QByteArray& data, qsizetype offset, const SavedTrailerRest& rest)
{
    const QByteArray tail = data.mid(offset);
    const SavedTrailerRest& after = rest ? rest : SavedTrailerRest(NothingMore);
    QDateTime time;
    QString note;
    return !ErasedFirst(tail)
        && (ReadTimeNoteAndRest(tail, &time, &note, after, NoteForms::Written)
            || ReadNoteAndRest(tail, &note, after, NoteForms::Written));
}

void WriteSavedTrailer(QDataStream& out, const QDateTime& readTime, const QString& note)
{
    if (readTime.isValid())
        out << ReadableTime(readTime, out.version());
    if (note.isEmpty())
        out << "";
    else
        out << note;
}

bool ReadSavedTrailer(const QByteArray& data, qsizetype offset, QDateTime* readTime, QString* note,
                      const SavedTrailerRest& rest, bool* loggerMemory, bool loggerFileSize)
{
    if (loggerMemory)
        *loggerMemory = false;
    // The program's own trailer before a logger's memory: a trailer may end in erased-looking
    // bytes (a count of -1), but never starts with one: it opens with a read time's Julian day or
    // the note's length, an empty note being the empty byte string, never the erased length of a
    // null text. What starts erased is the logger's memory, whatever its last bytes hold. The
    // reading with a read time comes first: a rest that stops before the end would otherwise take
    // the read time's first bytes for an empty note.
    const QByteArray tail = data.mid(offset);
    const SavedTrailerRest& after = rest ? rest : SavedTrailerRest(NothingMore);
    const bool erasedFirst = ErasedFirst(tail);
    if (!erasedFirst && ReadTimeNoteAndRest(tail, readTime, note, after))
        return true;
    if (!erasedFirst && ReadNoteAndRest(tail, note, after)) {
        *readTime = QDateTime();
        return true;
    }
    if (!erasedFirst && !IsLoggerMemory(tail) && !loggerFileSize)
        return false;
    *readTime = QDateTime();
    note->clear();
    // Nothing after the samples is a file that has lost its trailer, not a memory.
    if (loggerMemory)
        *loggerMemory = !tail.isEmpty();
    return true;
}
