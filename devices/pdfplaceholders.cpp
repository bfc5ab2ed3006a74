#include "pdfplaceholders.h"

#include <algorithm>

namespace {

// A string as libharu writes it: "(", the content with octal escapes for the delimiters and for
// bytes outside 0x20-0x7E, ")", which never holds an unescaped parenthesis; or "<", two
// hexadecimal digits a byte, ">".
struct PdfString
{
    qsizetype open = -1;
    qsizetype close = -1;
    QByteArray content; // escapes resolved, hexadecimal read
    QList<qsizetype> offsets; // where each content byte starts in the text
    bool hex = false;
};

bool IsOctal(char c)
{
    return c >= '0' && c <= '7';
}

// Reads the escape that starts at i (the backslash) into s; returns the index of its last byte.
qsizetype ReadEscape(const QByteArray& text, qsizetype i, qsizetype limit, PdfString& s)
{
    if (i + 1 >= limit) {
        s.content += '\\';
        return i;
    }
    const char next = text.at(++i);
    if (!IsOctal(next)) {
        static const QByteArray letters("nrtbf"), codes("\n\r\t\b\f");
        const qsizetype k = letters.indexOf(next);
        s.content += k >= 0 ? codes.at(k) : next;
        return i;
    }
    int value = 0;
    for (int n = 0; n < 3 && i < limit && IsOctal(text.at(i)); ++n, ++i)
        value = value * 8 + (text.at(i) - '0');
    s.content += char(value);
    return i - 1;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A hexadecimal string from its "<"; false for anything else ("<<" of a dictionary).
bool ReadHexString(const QByteArray& text, qsizetype limit, PdfString& s)
{
    for (qsizetype i = s.open + 1; i < limit; ++i) {
        const char c = text.at(i);
        if (c == '>') {
            s.close = i;
            return !s.content.isEmpty() || i == s.open + 1;
        }
        if (!IsHexDigit(c) || i + 1 >= limit || !IsHexDigit(text.at(i + 1)))
            return false;
        s.offsets.append(i);
        s.content += char(QByteArray::fromHex(text.mid(i, 2)).at(0));
        ++i;
    }
    return false;
}

// The first string that opens at or after from and closes before limit.
bool NextString(const QByteArray& text, qsizetype from, qsizetype limit, PdfString& s)
{
    s = PdfString();
    for (qsizetype at = from; at < limit; ++at) {
        const char c = text.at(at);
        if (c == '<') {
            s = PdfString();
            s.open = at;
            s.hex = true;
            if (ReadHexString(text, limit, s))
                return true;
            if (at + 1 < limit && text.at(at + 1) == '<')
                ++at;
            continue;
        }
        if (c != '(')
            continue;
        s = PdfString();
        s.open = at;
        break;
    }
    if (s.open < 0 || s.hex)
        return false;
    for (qsizetype i = s.open + 1; i < limit; ++i) {
        const char c = text.at(i);
        if (c == ')') {
            s.close = i;
            return true;
        }
        s.offsets.append(i);
        if (c == '\\')
            i = ReadEscape(text, i, limit, s);
        else
            s.content += c;
    }
    return false;
}

// Placeholders lie before the first image, whose bytes are not text.
qsizetype SearchLimit(const QByteArray& text)
{
    const qsizetype image = text.indexOf("/Type /XObject");
    return image < 0 ? text.size() : image;
}

// A decimal number, blanks ignored; -1 for anything else.
int Number(QByteArray digits)
{
    digits.replace(' ', QByteArray());
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return digits.toInt();
}

// A placeholder that must fit inside its own string.
PdfPlaceholder Inside(const PdfString& s, qsizetype position, int length)
{
    if (length <= 0 || position + (s.hex ? 2 : 1) * length > s.close)
        return {};
    return {position, length, s.hex};
}

// The run that begins at content index k: "xx", blanks or zeros, its own length in digits.
PdfPlaceholder RunAt(const PdfString& s, qsizetype k)
{
    return Inside(s, s.offsets.at(k), Number(s.content.mid(k + 2)));
}

QByteArray WithoutTrailingBlanks(QByteArray content)
{
    while (content.endsWith(' '))
        content.chop(1);
    return content;
}

// The first string after the label's cell that begins with "xx".
PdfPlaceholder RunAfter(const QByteArray& text, const PdfString& cell, qsizetype limit)
{
    PdfString s;
    for (qsizetype at = cell.close + 1; NextString(text, at, limit, s); at = s.close + 1) {
        if (s.content.startsWith("xx"))
            return RunAt(s, 0);
    }
    return {};
}

// A cell is the label alone; blanks after it come from letters restored in place.
PdfPlaceholder FindCellLabel(const QByteArray& text, const QByteArray& label, qsizetype from, qsizetype limit)
{
    PdfString s;
    PdfString last;
    for (qsizetype at = from; NextString(text, at, limit, s); at = s.close + 1) {
        if (WithoutTrailingBlanks(s.content) == label)
            last = s;
    }
    return last.open < 0 ? PdfPlaceholder() : RunAfter(text, last, limit);
}

// A title holds the label and, after it, the run at its end.
PdfPlaceholder FindTitleLabel(const QByteArray& text, const QByteArray& label, qsizetype from, qsizetype limit)
{
    PdfString s;
    for (qsizetype at = from; NextString(text, at, limit, s); at = s.close + 1) {
        const qsizetype k = s.content.indexOf(label);
        const qsizetype r = k < 0 ? -1 : s.content.indexOf("xx", k + label.size());
        if (r < 0)
            continue;
        const PdfPlaceholder run = RunAt(s, r);
        if (run.position >= 0)
            return run;
    }
    return {};
}

PdfPlaceholder FindKey(const QByteArray& text, const QByteArray& key, qsizetype from, qsizetype limit)
{
    PdfString s;
    for (qsizetype at = from; NextString(text, at, limit, s); at = s.close + 1) {
        if (!s.content.startsWith(key))
            continue;
        const qsizetype position = s.offsets.first();
        if (key.startsWith("GY"))
            return Inside(s, position, key.size());
        if (key.startsWith("GT") || key.startsWith("GD")) {
            const qsizetype xx = s.content.indexOf("xx", key.size());
            return xx < 0 ? PdfPlaceholder() : Inside(s, position, Number(s.content.mid(xx + 2)));
        }
        return Inside(s, position, Number(s.content.right(2)));
    }
    return {};
}

// A fill operator on a line of its own: no string can hold a line break unescaped.
PdfPlaceholder FindOperator(const QByteArray& text, const QByteArray& op, qsizetype from, qsizetype limit)
{
    const qsizetype at = text.indexOf('\n' + op + '\n', from);
    if (at < 0 || at >= limit)
        return {};
    return {at + 1, int(op.size())};
}

bool IsKey(const QByteArray& tag)
{
    for (const char* prefix : {"GY", "GT", "GD", "HMax", "HRange", "ALR"}) {
        if (tag.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

QByteArray ReplacePdfText(QByteArray text, const QByteArray& before, const QByteArray& after, qsizetype limit)
{
    const qsizetype end = limit < 0 ? text.size() : limit;
    const qsizetype shrink = before.size() - after.size();
    for (qsizetype at = text.indexOf(before); at >= 0 && at < end; at = text.indexOf(before, at + 1)) {
        const qsizetype close = text.indexOf(')', at + before.size());
        if (shrink > 0 && (close < 0 || close >= end))
            continue;
        text.replace(at, before.size(), after);
        if (shrink > 0)
            text.insert(close - shrink, QByteArray(shrink, ' '));
    }
    return text;
}

void RestorePdfLetters(QByteArray& text)
{
    // The template writes a backslash where the firmware prints a degree sign.
    text.replace("\\134", "\\260");
    static const struct
    {
        const char* escape;
        char letter;
    } letters[] = {
        {"\\350", '\xE8'}, {"\\351", '\xE9'}, {"\\352", '\xEA'}, {"\\340", '\xE0'}, {"\\361", '\xF1'},
        {"\\370", '\xF8'}, {"\\345", '\xE5'}, {"\\346", '\xE6'}, {"\\363", '\xF3'}, {"\\372", '\xFA'},
        {"\\374", '\xFC'}, {"\\341", '\xE1'}, {"\\344", '\xE4'}, {"\\366", '\xF6'}, {"\\355", '\xED'},
    };
    const qsizetype image = text.indexOf("/Type /XObject");
    for (const auto& l : letters)
        text = ReplacePdfText(text, l.escape, QByteArray(1, l.letter), image);
}

PdfPlaceholder FindPdfPlaceholder(const QByteArray& text, const QByteArray& tag, qsizetype from, PdfLabelPlace place,
                                  qsizetype limit)
{
    limit = limit < 0 ? SearchLimit(text) : qMin(limit, SearchLimit(text));
    if (tag.startsWith("0.99 "))
        return FindOperator(text, tag, from, limit);
    if (IsKey(tag))
        return FindKey(text, tag, from, limit);
    if (place == PdfLabelPlace::Title)
        return FindTitleLabel(text, tag, from, limit);
    return FindCellLabel(text, tag, from, limit);
}

void BlankPdfPlaceholder(QByteArray& text, const PdfPlaceholder& placeholder)
{
    const QByteArray blanks = placeholder.hex ? QByteArray("20").repeated(placeholder.length)
                                              : QByteArray(placeholder.length, ' ');
    text.replace(placeholder.position, blanks.size(), blanks);
}
