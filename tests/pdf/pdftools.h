#pragma once
// Helpers of the PDF tests: the external checkers (qpdf, poppler) run on a written file, and a
// small reader of the uncompressed content streams that libharu writes, one operator a line,
// which gives the text runs, rectangles and lines drawn with their position, font and colour.

#include "app/appsettings.h"
#include "pdf/cpdf.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <tuple>

namespace PdfTest {

struct ToolResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolResult RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolResult result;
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// What pdftotext prints depends on the file's bytes alone, and the window tests read the same
// report, written anew by several roads, many times over: each text is extracted once a test.
inline ToolResult RunTool(const QString& program, const QStringList& arguments)
{
    if (program != QLatin1String("pdftotext") || arguments.value(arguments.size() - 1) != QLatin1String("-"))
        return RunProgram(program, arguments);
    QCryptographicHash key(QCryptographicHash::Sha256);
    for (const QString& argument : arguments) {
        QFile file(argument);
        key.addData(argument != QLatin1String("-") && file.open(QIODevice::ReadOnly) ? file.readAll() : argument.toUtf8());
        key.addData(QByteArrayView("\0", 1));
    }
    static QHash<QByteArray, ToolResult> extracted;
    const QByteArray hash = key.result();
    if (const auto known = extracted.constFind(hash); known != extracted.cend())
        return *known;
    const ToolResult result = RunProgram(program, arguments);
    if (result.exitCode == 0)
        extracted.insert(hash, result);
    return result;
}

// qpdf's exit code is 0 only for a file without errors and without warnings (a repaired
// cross-reference table is a warning).
inline bool QpdfCheckPasses(const QString& path)
{
    const ToolResult r = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    if (r.exitCode != 0)
        qWarning().noquote() << "qpdf --check" << path << r.exitCode << r.out << r.err;
    return r.exitCode == 0;
}

inline QString PdfText(const QString& path)
{
    return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).out);
}

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Renders the first page at 72 dpi: one pixel per point, y counted from the top.
inline QImage RenderFirstPage(const QString& path, const QString& folder)
{
    const QString prefix = folder + QStringLiteral("/render");
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), path, prefix});
    return QImage(prefix + QStringLiteral("-1.png"));
}

struct TextRun
{
    double x = 0;
    double y = 0;
    QByteArray bytes; // the shown string, escapes resolved
    QByteArray font;  // resource name, "/F1"
    double size = 0;
    QByteArray fill;  // operands of the last "rg", "0 0 0" before any
    bool turned = false; // set by a text matrix that turns the text
    double scaling = 100; // horizontal scaling in percent, of the last "Tz"
};

struct Rect
{
    double x, y, w, h;
    char paint; // 'f' filled, 'S' stroked
};

struct Segment
{
    double x1, y1, x2, y2;
};

struct Content
{
    QList<TextRun> texts;
    QList<Rect> rects;
    QList<Segment> lines;

    QList<TextRun> TextsOf(const QByteArray& bytes) const
    {
        QList<TextRun> found;
        for (const TextRun& t : texts) {
            if (t.bytes == bytes)
                found.append(t);
        }
        return found;
    }
};

// Literal strings as libharu writes them: octal escapes for bytes outside 0x20-0x7E and for the
// delimiters.
inline QByteArray Unescape(const QByteArray& literal)
{
    QByteArray out;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal.at(i) != '\\' || i + 1 >= literal.size()) {
            out += literal.at(i);
            continue;
        }
        const char next = literal.at(++i);
        if (next >= '0' && next <= '7') {
            int value = 0;
            int n = 0;
            for (; n < 3 && i < literal.size() && literal.at(i) >= '0' && literal.at(i) <= '7'; ++n, ++i)
                value = value * 8 + (literal.at(i) - '0');
            --i;
            out += static_cast<char>(value);
        } else {
            static const QByteArray from("nrtbf"), to("\n\r\t\b\f");
            const qsizetype k = from.indexOf(next);
            out += k >= 0 ? to.at(k) : next;
        }
    }
    return out;
}

inline Content ReadContent(const QByteArray& pdf)
{
    Content c;
    QByteArray fill("0 0 0"), font;
    double size = 0, lineX = 0, lineY = 0, pathX = 0, pathY = 0, leading = 0, scaling = 100;
    bool turned = false;
    QList<Segment> pending;
    QList<Rect> pendingRects;
    for (const QByteArray& raw : pdf.split('\n')) {
        const QByteArray line = raw.trimmed();
        const QList<QByteArray> op = line.split(' ');
        const QByteArray name = op.last();
        if (line.endsWith(" Tj") || line.endsWith(" '")) {
            // "'" (text boxes) moves to the next line by the leading first.
            const bool nextLine = line.endsWith(" '");
            if (nextLine)
                lineY -= leading;
            const QByteArray s = line.left(line.size() - (nextLine ? 2 : 3));
            TextRun t{lineX, lineY, {}, font, size, fill, turned, scaling};
            t.bytes = s.startsWith('<') ? QByteArray::fromHex(s.mid(1, s.size() - 2)) : Unescape(s.mid(1, s.size() - 2));
            c.texts.append(t);
        } else if (name == "Tz" && op.size() == 2) {
            scaling = op[0].toDouble();
        } else if (name == "TL" && op.size() == 2) {
            leading = op[0].toDouble();
        } else if (name == "BT") {
            lineX = lineY = 0;
            turned = false;
        } else if (name == "Tm" && op.size() == 7) {
            lineX = op[4].toDouble();
            lineY = op[5].toDouble();
            turned = op[1].toDouble() != 0 || op[2].toDouble() != 0;
        } else if (name == "Td" && op.size() == 3) {
            lineX += op[0].toDouble();
            lineY += op[1].toDouble();
        } else if (name == "Tf" && op.size() == 3) {
            font = op[0];
            size = op[1].toDouble();
        } else if (name == "rg" && op.size() == 4) {
            fill = line.left(line.size() - 3);
        } else if (name == "m" && op.size() == 3) {
            pathX = op[0].toDouble();
            pathY = op[1].toDouble();
        } else if (name == "l" && op.size() == 3) {
            pending.append({pathX, pathY, op[0].toDouble(), op[1].toDouble()});
            pathX = op[0].toDouble();
            pathY = op[1].toDouble();
        } else if (name == "re" && op.size() == 5) {
            pendingRects.append({op[0].toDouble(), op[1].toDouble(), op[2].toDouble(), op[3].toDouble(), 0});
        } else if (name == "S" || name == "f") {
            for (Rect r : pendingRects) {
                r.paint = name.at(0);
                c.rects.append(r);
            }
            if (name == "S")
                c.lines.append(pending);
            pending.clear();
            pendingRects.clear();
        } else if (name == "n") { // a clipping path, not drawn
            pending.clear();
            pendingRects.clear();
        }
    }
    return c;
}

// A text with a letter of each script the documents' fonts cover (Western, Central European,
// Vietnamese, Chinese and Japanese), and data rows of every interface language with how a
// reader of that language's documents reads it: the letters its fonts have, "?" for the others.
inline const QString kEveryScript = QStringLiteral("Kühltransport 7 ł ệ 中");

inline void AddLanguageRows()
{
    static const std::tuple<int, const char*, const char*> languages[] = {
        {0, "cn", "Kühltransport 7 ? ? 中"}, {1, "dk", "Kühltransport 7 ? ? ?"}, {2, "de", "Kühltransport 7 ? ? ?"},
        {3, "en", "Kühltransport 7 ? ? ?"},  {4, "fr", "Kühltransport 7 ? ? ?"}, {5, "nl", "Kühltransport 7 ? ? ?"},
        {6, "it", "Kühltransport 7 ? ? ?"},  {7, "pl", "Kühltransport 7 ł ? ?"}, {8, "pt", "Kühltransport 7 ? ? ?"},
        {9, "jp", "K?hltransport 7 ? ? 中"}, {10, "es", "Kühltransport 7 ? ? ?"}, {11, "vn", "Kühltransport 7 ł ệ ?"},
    };
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    for (const auto& [index, suffix, shown] : languages)
        QTest::newRow(suffix) << index << QString::fromUtf8(shown);
}

// What pdftotext reads, in the forms a reader compares: the CJK fonts' Latin letters are
// full-width forms and Vietnamese letters come decomposed; runs of white space as one blank.
inline QString ReadText(const QString& path)
{
    return PdfText(path).normalized(QString::NormalizationForm_KC).simplified();
}

inline AppSettings EnglishSettings()
{
    AppSettings s;
    s.language = 3;
    s.modeCelsius = true;
    return s;
}

} // namespace PdfTest
