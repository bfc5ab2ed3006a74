#include "cfile.h"

#include "atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Offsets of the model name when a file does not start with the sector marker.
constexpr qint64 NameOffsetOldLayout = 164; // type byte 0
constexpr qint64 NameOffsetNewLayout = 4;   // type byte set: name follows the first four bytes
constexpr int NameLength = 16;
constexpr quint8 SectorMarker = 0xAA;

// Line pieces of at most 1023 bytes, as a C line reader with a 1024-byte buffer gives them.
constexpr qint64 LinePieceBuffer = 1024;

QString ReadModelName(QFile& file, quint8 typeByte)
{
    if (!file.seek(typeByte == 0 ? NameOffsetOldLayout : NameOffsetNewLayout))
        return {};
    QByteArray name = file.read(NameLength);
    const int end = name.indexOf('\0');
    if (end >= 0)
        name.truncate(end);
    return QString::fromUtf8(name);
}

// Later tests win: "q7LcdMu" also starts with "q7" names but must end as 18.
int TypeFromModelName(const QString& name, int fallback)
{
    int type = fallback;
    if (name == QLatin1String("q7"))
        type = 15;
    if (name.startsWith(QLatin1String("q7Mu")))
        type = 16;
    if (name == QLatin1String("q7Lcd"))
        type = 17;
    if (name.startsWith(QLatin1String("q7LcdMu")))
        type = 18;
    if (name.startsWith(QLatin1String("uDek")))
        type = 33;
    return type;
}

} // namespace

CFile::CFile(QObject* parent)
    : QObject(parent)
    , m_parent(parent)
{
}

void CFile::AppendText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream out(&file);
    out << text;
}

// Whole or not at all; a text that comes to nothing empties the file and counts as not written.
bool CFile::WriteTextFile(const QString& path, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return WriteFileAtomic(path, bytes) && !bytes.isEmpty();
}

QString CFile::ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList CFile::ListFiles(const QString& folder, const QString& nameFilter, int depth)
{
    // Sub-folders are entered whatever their names; the filter applies to files only.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {nameFilter}, QDir::Files | QDir::AllDirs | QDir::NoSymLinks | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && entry.isReadable())
            paths += ListFiles(entry.absoluteFilePath(), nameFilter, depth + 1);
        else
            paths += entry.absoluteFilePath();
    }
    return paths;
}

QStringList CFile::FindLines(const QString& path, const QString& text)
{
    QFile file(path);
    // No text mode: the matching lines keep their "\r\n".
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    char buffer[LinePieceBuffer];
    qint64 length;
    while ((length = file.readLine(buffer, LinePieceBuffer)) > 0) {
        const QString piece = QString::fromUtf8(buffer, length);
        if (piece.contains(text))
            lines += piece;
    }
    return lines;
}

int CFile::GetFileType(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Marker, type byte and a 16-bit word; the name of a file without marker comes after them.
    const QByteArray head = file.read(4);
    const quint8 marker = head.size() > 0 ? quint8(head[0]) : 0;
    const quint8 typeByte = head.size() > 1 ? quint8(head[1]) : 0;
    if (marker == SectorMarker)
        return typeByte;
    return TypeFromModelName(ReadModelName(file, typeByte), typeByte);
}
