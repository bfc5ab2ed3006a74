#pragma once
// The text of a logger-resident PDF template as the drivers' preparation handles it: one byte a
// character, so that a position in the text is the byte offset at which the logger writes.
// Placeholders are found as whole PDF strings and whole drawing operators, never as a piece of
// one: libharu escapes the string delimiters and line breaks inside a string, so a user's text
// (a device name, a serial, a description) cannot end a string and start another, and it can
// only make up a whole string where it fills a table cell. Strings in a font of a Chinese or
// Japanese font set are hexadecimal (<...>), two characters a byte; they are searched by the
// bytes they hold and blanked with "20" pairs.

#include <QByteArray>
#include <QList>

struct PdfPlaceholder
{
    qsizetype position = -1; // byte offset of the placeholder's first character
    int length = 0; // characters the firmware may overwrite (of a hexadecimal string: its bytes)
    bool hex = false; // in a hexadecimal string, twice length characters of the file
};

// Every occurrence of before that begins before limit (-1: anywhere) becomes after; blanks make
// up the difference just before the ")" that closes the occurrence's string, so the text keeps
// its length and everything behind that ")" its position. An occurrence with no ")" after it
// before the limit is left as it is.
QByteArray ReplacePdfText(QByteArray text, const QByteArray& before, const QByteArray& after, qsizetype limit);

// The degree sign and the accented letters that libharu wrote as octal escapes become the
// letters themselves, in the Latin encoding the firmware writes, up to the first image.
void RestorePdfLetters(QByteArray& text);

// Where a label stands: in a table cell of its own, its run in a later cell of the row, or at
// the end of a table's title, its run after it in the title.
enum class PdfLabelPlace { Cell, Title };

// The placeholder of tag at or after from, or none (position -1):
// - "0.99 0.99 0.99N rg": that fill operator on a line of its own; its own length;
// - a key ("GY", "GT", "GD", "HMax", "HRange", "ALR" and what follows): the first string that
//   begins with it; length the key's own for "GY", the number after its "xx" for "GT" and "GD",
//   the last two characters for the captions and "ALR";
// - a cell label: the last string that is the label alone, its run the first later string that
//   begins with "xx". Values that a user typed (device name, serial) are drawn above every
//   labelled row, so a value that reads like a label is never the last;
// - a title label: the first string in which the label is followed by its run.
// A run's length is its trailing number; a placeholder never reaches past its string. Strings are
// looked for from from up to limit (-1: the first image); a tag is the bytes the string holds.
PdfPlaceholder FindPdfPlaceholder(const QByteArray& text, const QByteArray& tag, qsizetype from,
                                  PdfLabelPlace place = PdfLabelPlace::Cell, qsizetype limit = -1);

// Overwrites the placeholder with blanks (in a hexadecimal string, "20" pairs).
void BlankPdfPlaceholder(QByteArray& text, const PdfPlaceholder& placeholder);
