#include "commandfile.h"

#include "platform/drivefile.h"

namespace {

// Invert all bits, then swap bit 0 and bit 7; the transform is its own inverse.
char ScrambleByte(char c)
{
    const quint8 b = quint8(~quint8(c));
    return char((b & 0x7E) | ((b & 0x01) << 7) | ((b & 0x80) >> 7));
}

QByteArray ScrambleBytes(QByteArray bytes)
{
    for (char& c : bytes)
        c = ScrambleByte(c);
    return bytes;
}

} // namespace

bool WriteCommandFile(const QString& dataPath, const QString& command)
{
    // The command file sits beside the data file; a bare file name means the working folder.
    const QString commandFile = dataPath.left(dataPath.lastIndexOf('/') + 1) + "CMD.TXT";
    // The logger reads 8-bit text and nothing after a NUL.
    QByteArray line = command.toLatin1();
    const qsizetype nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    return Platform::WriteFileStaged("temp.cmd", commandFile, line);
}

QByteArray ScrambleText(const QString& text)
{
    return ScrambleBytes(text.toUtf8());
}

QString UnscrambleText(const QByteArray& bytes)
{
    return QString::fromLatin1(ScrambleBytes(bytes));
}
