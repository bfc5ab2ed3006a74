#pragma once
// The one writer of the text exports: what the data table prepared for the selected recordings,
// as a tab-separated "Text" file (".txt") or a separated-values "Excel" file (".csv") with the
// separator and decimal mark of the settings (the mark in numbers only; the creation line has a
// tab after its label in every form); the file name alone decides which. Latin-1 with CR LF line
// ends. In a CSV file every field is quoted as RFC 4180 says when it holds the separator, a quote
// or a line break (so that a separator equal to the decimal mark stays readable), and a text
// field of the header that a spreadsheet would take for a formula (= + - @ in front, and not a
// number) gets an apostrophe in front.

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One line of the Data section.
struct TextExportLine
{
    QDateTime time;
    qint64 elapsed = 0; // seconds since the first line's sample
    QStringList first;  // first-channel value texts, one per selected record
    // Second-channel value texts by record position; a null text where that record has none, an
    // empty one where its sample holds no reading.
    QStringList second;
    // By record position: its second channel is a relative humidity, the one value a TXT file
    // writes "%" after.
    QList<bool> humidity;
};

// A row of the specification or summary section: its label and the first record's value.
struct TextExportLabel
{
    QString label;
    QString value;
};

// What the data table prepared for the export.
struct TextExportTable
{
    QStringList columnLabels; // "#", "Elapsed", "Time", then one per record and channel
    QList<TextExportLabel> labelRows; // rows 0, 1 and 4 are written, those that exist
    qsizetype lineCount = 0;
    std::function<TextExportLine(qsizetype)> line; // the lines 0 to lineCount - 1
};

// The form of the file by its path (both tests anywhere in the path, case-sensitive).
struct TextExportForm
{
    QChar separator = '\t';
    QChar decimalMark = '.';
    bool csv = false;     // ".csv": settings' separator and mark, RFC 4180 quoting
    bool spacing = false; // ".txt": extra separators that line the columns up at tab stops

    static TextExportForm ForPath(const QString& path, int csvSepIndex, int csvDecIndex);
};

// The separator of the preferences' index: 0 tab, 1 semicolon (and anything unknown), 2 comma,
// 3 space.
QChar CsvSeparator(int csvSepIndex);

// One field of a CSV file: a text a spreadsheet would take for a formula (= + - @ in front, and
// not a number) gets an apostrophe when guardFormula is set; then RFC 4180 quoting where the
// text holds the separator, a quote or a line break.
QString CsvField(QString text, QChar separator, bool guardFormula);

// The creation line of every text export, the several-logger report's raw dataset too: its
// label and moment apart by a tab in every form, which readers of the file look for; a single
// field where the tab is not the separator. Ends with CR LF.
QString TextExportCreationLine(const TextExportForm& form, const QString& label, const QString& moment);

class CTextExport
{
    Q_DECLARE_TR_FUNCTIONS(CTextExport)

public:
    // Writes the file atomically. selectionCount: the number of selected records (one adds the
    // label lines, several the TXT spacing after each value). created: the moment of the
    // creation line. False with the reason in error when the file was not written; an older
    // file of that name is then left as it was.
    static bool Write(const QString& path, int selectionCount, const TextExportTable& table, int csvSepIndex,
                      int csvDecIndex, const QDateTime& created, QString* error);
};
