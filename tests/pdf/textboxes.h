#pragma once
// Each text of a written PDF against the lines around it, as a reader sees the page: the text
// runs and the vertical edges of frames and column rules come from each page's content stream
// (qpdf's uncompressed form), the end of each run from the words poppler finds on the page.
// A run that crosses an edge, reaches into the next run of its line or leaves the page is an
// overrun.

#include "pdftools.h"

#include <algorithm>

namespace PdfTest {

struct Word
{
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points, y from the top of the page
    QString text;
};

struct PageWords
{
    double width = 0, height = 0;
    QList<Word> words;
};

// The words of each page, as pdftotext -bbox gives them.
inline QList<PageWords> WordsOfPages(const QString& path)
{
    const QString xml
        = QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, "-"}).out);
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PageWords> pages;
    for (const QString& part : xml.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch p = page.match(part);
        if (!p.hasMatch())
            continue;
        PageWords words{p.captured(1).toDouble(), p.captured(2).toDouble(), {}};
        for (const QRegularExpressionMatch& w : word.globalMatch(part))
            words.words.append({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                                w.captured(4).toDouble(), w.captured(5)});
        pages.append(words);
    }
    return pages;
}

// The content stream of each page, uncompressed, in page order.
inline QList<QByteArray> ContentsOfPages(const QString& path, const QString& folder)
{
    const QString qdf = folder + QStringLiteral("/pages.qdf");
    RunTool(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path, qdf});
    const QByteArray bytes = FileBytes(qdf);
    QList<QByteArray> pages;
    const QByteArray marker("%% Contents for page ");
    for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        const qsizetype start = bytes.indexOf("stream\n", at) + 7;
        pages.append(bytes.mid(start, bytes.indexOf("endstream", start) - start));
    }
    return pages;
}

// A vertical edge: x and the heights it spans, from below.
struct Edge
{
    double x, low, high;
};

inline QList<Edge> VerticalEdges(const Content& c)
{
    QList<Edge> edges;
    for (const Rect& r : c.rects) {
        const double low = std::min(r.y, r.y + r.h);
        const double high = std::max(r.y, r.y + r.h);
        edges << Edge{r.x, low, high} << Edge{r.x + r.w, low, high};
    }
    for (const Segment& s : c.lines) {
        if (std::abs(s.x1 - s.x2) < 0.01)
            edges << Edge{s.x1, std::min(s.y1, s.y2), std::max(s.y1, s.y2)};
    }
    return edges;
}

// Where each run of a page starts and where its words end.
struct Placed
{
    TextRun run;
    double end = -1;
    QStringList words;
};

// Each word goes to the run on its baseline that starts last at or before it; the runs of one
// line in the order they start. Turned texts are left out.
inline QList<QList<Placed>> PlacedLines(const Content& c, const PageWords& page)
{
    QMap<qint64, QList<Placed>> lines; // by baseline in hundredths of a point
    for (const TextRun& t : c.texts) {
        if (t.turned || t.bytes.trimmed().isEmpty())
            continue;
        QList<Placed>& line = lines[qRound64(t.y * 100)];
        // Further strings of one text object continue its run.
        if (!std::any_of(line.cbegin(), line.cend(), [&](const Placed& p) { return std::abs(p.run.x - t.x) < 0.01; }))
            line.append({t, -1, {}});
    }
    for (QList<Placed>& line : lines)
        std::sort(line.begin(), line.end(), [](const Placed& a, const Placed& b) { return a.run.x < b.run.x; });
    for (const Word& w : page.words) {
        // The line whose baseline and size give the word's box: above the baseline by 0.5 to
        // 0.95 of the size (the fonts' ascents), below it by 0.05 to 0.4 (their descents).
        QList<Placed>* best = nullptr;
        double bestDistance = 1e9;
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            const double baseline = page.height - it.key() / 100.0;
            for (const Placed& p : std::as_const(*it)) {
                const double above = (baseline - w.yMin) / p.run.size;
                const double below = (w.yMax - baseline) / p.run.size;
                const double distance = std::abs(below - 0.2);
                if (p.run.x <= w.xMin + 0.5 && above > 0.5 && above < 0.95 && below > 0.05 && below < 0.4
                    && distance < bestDistance) {
                    best = &it.value();
                    bestDistance = distance;
                }
            }
        }
        if (!best)
            continue;
        Placed* owner = nullptr;
        for (Placed& p : *best) {
            if (p.run.x <= w.xMin + 0.5)
                owner = &p;
        }
        owner->end = std::max(owner->end, w.xMax);
        owner->words << w.text;
    }
    QList<QList<Placed>> placed;
    for (const QList<Placed>& line : std::as_const(lines))
        placed.append(line);
    return placed;
}

// Every run that crosses a vertical edge of a frame or rule on its baseline, ends beyond the
// start of the next run of its line or outside the page, as "page N: words (why)".
inline QStringList Overruns(const QString& path, const QString& folder)
{
    const QList<PageWords> pages = WordsOfPages(path);
    const QList<QByteArray> contents = ContentsOfPages(path, folder);
    QStringList overruns;
    if (pages.isEmpty() || pages.size() != contents.size())
        return {QStringLiteral("%1: %2 pages of words, %3 of content")
                    .arg(path)
                    .arg(pages.size())
                    .arg(contents.size())};
    for (int n = 0; n < pages.size(); ++n) {
        const Content c = ReadContent(contents.at(n));
        const QList<Edge> edges = VerticalEdges(c);
        for (const QList<Placed>& line : PlacedLines(c, pages.at(n))) {
            for (int i = 0; i < line.size(); ++i) {
                const Placed& p = line.at(i);
                if (p.end < 0)
                    continue;
                const auto overrun = [&](const QString& why) {
                    overruns << QStringLiteral("page %1: %2 (%3)").arg(n + 1).arg(p.words.join(' '), why);
                };
                const double y = p.run.y;
                for (const Edge& e : edges) {
                    if (e.x > p.run.x + 0.5 && e.x < p.end - 0.3 && y > e.low && y < e.high) {
                        overrun(QStringLiteral("over the line at x %1").arg(e.x));
                        break;
                    }
                }
                if (i + 1 < line.size() && p.end > line.at(i + 1).run.x + 0.3)
                    overrun(QStringLiteral("into the text at x %1").arg(line.at(i + 1).run.x));
                if (p.run.x < 0 || p.end > pages.at(n).width)
                    overrun(QStringLiteral("off the page"));
            }
        }
    }
    return overruns;
}

} // namespace PdfTest
