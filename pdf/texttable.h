#pragma once
// The native text table: translated interface texts with the bytes that the Chinese (GBK) and
// Japanese (Shift-JIS) PDF fonts need, looked up by prefix, plus the hexadecimal and Latin-1
// conversions that the template preparation uses to find those texts in a saved PDF.

#include <QByteArray>
#include <QList>
#include <QString>

struct TextTableEntry
{
    static constexpr int MaxTextBytes = 63; // the row's field holds 64 bytes with its terminator

    QString key;     // translated interface text, compared as a prefix
    QByteArray text; // the text to show, in the font's code page, without terminator
};

namespace TextTable {

// Appends a row whose native text is given as hexadecimal byte pairs ("85 A2 94 B5");
// returns the new number of rows.
int AddTextEntry(QList<TextTableEntry>& table, const QString& key, const QString& hexPairs);
// Append the 78 Chinese (GBK) or the 76 Japanese (Shift-JIS) rows, in lookup order.
void BuildChineseTexts(QList<TextTableEntry>& table);
void BuildJapaneseTexts(QList<TextTableEntry>& table);

// The key of the first row that is a prefix of text (case-sensitive), its native bytes into
// native; an empty key and native untouched when no row matches.
QString FindText(const QList<TextTableEntry>& table, const QString& text, QByteArray& native);
// The matching row's native bytes as uppercase hexadecimal without separators, or ">NoStr<".
QString FindTextHex(const QList<TextTableEntry>& table, const QString& text);

// Each character's Latin-1 code as two uppercase hexadecimal digits ("00" outside Latin-1).
QString TextToHex(const QString& text);
// Each pair of hexadecimal digits as the Latin-1 character of that code; a final single digit
// is read alone.
QString HexToText(const QString& hex);
// Hexadecimal byte pairs separated by single spaces, one byte per part (0 for a part that is
// not a number, empty parts included).
QByteArray HexToBytes(const QString& hexPairs);
// One byte per character, its Latin-1 code, 0 for a character outside Latin-1 (which ends the
// text wherever the bytes are shown as a C string).
QByteArray TextToBytes(const QString& text);

} // namespace TextTable
