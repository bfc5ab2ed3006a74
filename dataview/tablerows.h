#pragma once
// The row model of the data table, free of widgets: what the Data tab shows, what the
// statistics table of the Graph tab is built from, and what the exports read. Samples are kept
// compact (the record's values, a colour index per sample, times as a start and an interval)
// and their texts are made when they are read.

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// One row of a section other than Data: a label and, per selected record in selection order,
// the texts of its first and second value column. Every list holds one entry per selected
// record (an empty text where a record has nothing to show), so entry j is always record j.
struct SectionRow
{
    // A row labelled with the translation of source (context CTable).
    static SectionRow Labelled(const char* source);

    QString label;
    QString exportLabel; // the label in the Latin-1 letters of the text exports
    QStringList values;
    QStringList values2;
    // Alarm status words (enable bits low, raised bits high) of the first, second and light
    // channel; filled in the first row of the Alarms section only.
    QList<int> status1;
    QList<int> status2;
    QList<int> status3;
    // Alarm levels of the row, bit 0 extra high to bit 3 extra low; 0: the row is not coloured.
    quint8 alarmBits = 0;
};

// Colour of a value: none, or the alarm level it reached.
enum AlarmColour : quint8 { ColourNone, ColourHH, ColourH, ColourL, ColourLL, AlarmColourCount };
// Black, then the settings' colours of the levels extra high, high, low, extra low.
using AlarmPalette = std::array<QColor, AlarmColourCount>;

// Elapsed seconds as "ddd hh:mm:ss", at least three digits of whole days.
QString ElapsedText(qint64 seconds);

// One sample of one channel of one record, as the table shows it.
struct SampleCell
{
    QDateTime time;      // the sample's time
    qint64 elapsed = 0;  // seconds since the record's first sample
    QStringList texts;   // one entry: the value text
    QList<QColor> colours; // one entry: its alarm colour, black for none
};

// The samples of one channel of one record.
struct SampleColumn
{
    // How a value becomes its text; the Data section's rules per family and channel.
    struct TextRule
    {
        bool raw = false;        // raw words: "%u" of the integer value & rawMask, nothing else
        quint16 rawMask = 0x3FFF;
        bool count = false;      // "%u" of the value cut to 16 bits, else "%5.2f"
        bool marks = true;       // bookmarked samples get "--> " and " <--"
        bool pads = true;        // a four-character text gets a blank in front
        bool padFirst = false;   // padding before the bookmark marks
        double invalidAtOrBelow = qQNaN(); // values at or below show "-----", as a no-reading mark
    };

    QList<double> values;  // the record's series, shared with it
    QByteArray colours;    // AlarmColour per sample
    qsizetype count = 0;
    qint64 start = 0;      // epoch seconds of sample 0
    qint64 interval = 0;   // seconds
    TextRule rule;
    bool humidity = false; // relative humidity: the text exports write "%" after it
    QList<qint64> bookmarks; // sample indexes
    AlarmPalette palette;

    bool IsEmpty() const { return count == 0; }
    qint64 Time(qsizetype i) const { return start + qint64(i) * interval; }
    bool IsValid(qsizetype i) const;
    // The text carries the bookmark marks.
    bool IsMarked(qsizetype i) const { return !rule.raw && rule.marks && bookmarks.contains(qint64(i)); }
    QString Text(qsizetype i) const;
    AlarmColour Colour(qsizetype i) const { return AlarmColour(colours[i]); }
    SampleCell Cell(qsizetype i) const;
};

// The columns of one selected record.
struct LoggerColumns
{
    enum Slot { First, Second, Light, SecondProbe, SlotCount };
    QStringList labels; // "#", "Elapsed", "Time", then the value columns (first record: of all)
    std::array<SampleColumn, SlotCount> cells;

    bool HasSlot(int slot) const { return !cells[size_t(slot)].IsEmpty(); }
    // The column shown second: the humidity or second probe, or an oRik's second probe.
    int SecondSlot() const { return HasSlot(Second) ? Second : SecondProbe; }
};

// One line of the Data section. values holds one text per selected record ("  -  " for a
// record without a sample at that line); values2 and values3 (second channel, light) hold one
// text per selected record when any of them has that channel, else they are empty.
struct DataRow
{
    QDateTime time;
    qint64 elapsed = 0; // seconds
    QStringList values, values2, values3;
    QList<QColor> colours, colours2, colours3;
};

// The merged lines of the Data section, kept compact: which sample of which record each line
// shows. Reads like a list of DataRow.
class DataRows
{
public:
    static const QString Placeholder; // "  -  "

    // The lines of one record, or of several merged line by line from their first samples
    // (onFirstRecord), or merged on their sample times: a k-way merge on epoch seconds in which
    // every line takes at least one sample, so it always ends. interval: the elapsed time per
    // line when merged on the first samples. A rebuild reuses the memory of the lines before.
    void Merge(const QList<LoggerColumns>& columns, bool onFirstRecord, qint64 interval);

    qsizetype size() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }
    void clear();
    DataRow at(qsizetype row) const;

    int Positions() const { return int(m_columns.size()); }
    const LoggerColumns& Columns(int position) const { return m_columns[position]; }
    qint64 Time(qsizetype row) const; // epoch seconds
    qint64 Elapsed(qsizetype row) const;
    // The sample of the record at position that the line shows; -1 when it shows none.
    qsizetype SampleAt(qsizetype row, int position) const;
    // Texts of the record at position in the line, in column order: first channel, then the
    // second channel and the light where the record has them ("  -  " each without a sample).
    QStringList Texts(qsizetype row, int position) const;
    // The colour of the k-th of those texts.
    AlarmColour Colour(qsizetype row, int position, int k) const;
    // Bytes held by the merge itself (the records' values are shared, not counted).
    qsizetype MemoryBytes() const;

private:
    QList<int> ShownSlots(int position) const;
    void MergeOnTime(const QList<LoggerColumns>& columns);

    QList<LoggerColumns> m_columns;
    qsizetype m_rowCount = 0;
    bool m_direct = true;       // line r shows sample r of every record
    QList<quint32> m_rowStart;  // merged on time: the line's first entry, plus one past the end
    QList<quint32> m_entrySample;
    QList<quint16> m_entryPosition;
    qint64 m_earliest = 0;      // time of the first line
    qint64 m_interval = 0;
};
