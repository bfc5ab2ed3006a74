#pragma once
// Helpers of the logger-resident PDF tests of every family: a file's bytes, the external
// checkers (qpdf, pdfinfo, pdftotext), and the placeholders a prepared template records, each
// with the text the template wrote there.

#include "devices/sharedlayouts.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace TemplatePdf {

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What the program wrote on its standard output and error; exitCode -1 when it did not finish.
inline QString Tool(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit;
    if (exitCode)
        *exitCode = done ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// qpdf exits with 0 only for a file without errors and without warnings.
inline bool QpdfCheckPasses(const QString& path)
{
    int code = -1;
    Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
    return code == 0;
}

inline int PageCount(const QString& path)
{
    for (const QString& line : Tool(QStringLiteral("pdfinfo"), {path}).split('\n')) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The text in drawing order (a table's labels, then its values) with runs of blanks shrunk to one.
inline QString PageText(const QString& path)
{
    return Tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
}

// A placeholder the preparation recorded: its position and length in the sector, and what the
// template wrote there.
struct Recorded
{
    QByteArray name;
    int position;
    int length;
    QByteArray placeholder;
};

// The page of a q7 template whose placeholders are listed.
struct TemplatePage
{
    bool limitedTrips = false; // "Trips Remaining:" is printed
    bool humidityPage = false; // no MKT and no memory; the statistics move up beside the times
    QByteArray statisticSuffix; // "Maximum" + suffix, "Minimum" + suffix, "Average" + suffix
};

// Every recorded placeholder of one q7 page's block, in the order the template draws them.
inline QList<Recorded> InStreamOrder(const PdfFieldBlock& b, const TemplatePage& page)
{
    QList<Recorded> r;
    const auto add = [&r](const QByteArray& name, const U16LE& position, quint8 length, const QByteArray& text) {
        r.append({name, position, length, text});
    };
    const QByteArray run12 = "xx       012", value = "xx0000000012", duration = "xx        013",
                     moment = "xx            017", user = "xx           016";
    add("Trip Number:", b.fieldPos2[2], b.fieldLen2[2], "xx005");
    if (page.limitedTrips)
        add("Trips Remaining:", b.fieldPos2[3], b.fieldLen2[3], "xx005");
    add("Battery:", b.fieldPos[1], b.fieldLen[1], run12);
    add("Total Records:", b.fieldPos[0], b.fieldLen[0], "xx005");
    const char* levels[] = {"EH:", "H:", "L:", "EL:"};
    for (int i = 0; i < 4; ++i)
        add(levels[i], b.fieldPos[4 + i], b.fieldLen[4 + i], run12);
    add("File Created at:", b.fieldPos2[1], b.fieldLen2[1], moment);
    add("Maximum" + page.statisticSuffix, b.fieldPos[8], b.fieldLen[8], value);
    add("Status:", b.fieldPos2[0], b.fieldLen2[0], "xx           0017");
    add("Minimum" + page.statisticSuffix, b.fieldPos[9], b.fieldLen[9], value);
    add("Trip Duration:", b.fieldPos[13], b.fieldLen[13], duration);
    add("Average" + page.statisticSuffix, b.fieldPos[10], b.fieldLen[10], value);
    add("Time within Spec:", b.fieldPos[14], b.fieldLen[14], duration);
    if (page.humidityPage) {
        add("Active Bookmarks:", b.fieldPos[12], b.fieldLen[12], "xx3");
        add("Started Time:", b.fieldPos[15], b.fieldLen[15], moment);
        add("Started by:", b.fieldPos[2], b.fieldLen[2], user);
        add("Stopped Time:", b.fieldPos[16], b.fieldLen[16], moment);
    } else {
        add("Mean Kinetic Temp:", b.fieldPos[11], b.fieldLen[11], value);
        add("Started Time:", b.fieldPos[15], b.fieldLen[15], moment);
        add("Active Bookmarks:", b.fieldPos[12], b.fieldLen[12], "xx3");
        add("Stopped Time:", b.fieldPos[16], b.fieldLen[16], moment);
        add("Started by:", b.fieldPos[2], b.fieldLen[2], user);
        add("Memory Used:", b.fieldPos[17], b.fieldLen[17], moment);
    }
    add("Stopped by:", b.fieldPos[3], b.fieldLen[3], user);
    add("HMax", b.hMaxPos, b.hMaxLen, "HMax.000011");
    add("HRange", b.hRangePos, b.hRangeLen, "HRange......00017");
    for (int i = 0; i <= (page.humidityPage ? 10 : 12); ++i) {
        const QByteArray key = QString::asprintf("GY%X", i).toLatin1();
        add(key, b.gyPos[i], b.gyLen, key);
    }
    for (int i = 0; i <= 12; ++i) {
        add("GT", b.gtPos[i], b.gtLen, QString::asprintf("GT%Xxx008", i).toLatin1());
        add("GD", b.gdPos[i], b.gdLen, QString::asprintf("GD%Xxx008", i).toLatin1());
    }
    for (int i = 4; i >= 0; --i)
        add("lamp", b.colourPos[i], b.colourLen, QString::asprintf("0.99 0.99 0.99%d rg", i + 1).toLatin1());
    add("alarm text fill", b.colour6Pos, b.colour6Len, "0.99 0.99 0.996 rg");
    add("ALR", b.alrPos, b.alrLen, "ALR05");
    return r;
}

} // namespace TemplatePdf
