/*
 * Formats the table as text and writes it through an AtomicFile. The path first fixes a
 * TextExportForm; LineWriter then applies it to each field, HeaderBlock builds everything above
 * the data, and DataLine builds one line per sample. Write joins the lines into chunks and commits
 * only after every write has succeeded. CsvField and TextExportCreationLine can also be called on
 * their own, so that other exports follow the same rules.
 */
#include "textexport.h"

#include "app/atomicwrite.h"
#include "app/language.h"

#include <QRegularExpression>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kLabelRows[] = {0, 1, 4};
// Lines are gathered to at least 65536 bytes before a write, which saves a call to the file for
// each line.
constexpr qsizetype kWriteChunk = 1 << 16;

// The file's own texts as the Latin-1 file holds them (in English where it cannot hold the
// translation).
QString Text(const char* source)
{
    return ExportText(CTextExport::tr(source), source);
}

bool IsNumber(const QString& cell)
{
    // Either decimal mark is accepted, so "-5,3" counts as a number just as "-5.3" does and gets
    // no apostrophe.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?[0-9]+([.,][0-9]+)?\\s*$"));
    return number.match(cell).hasMatch();
}

// A label line's value that is a reading ("+27.44°C", "55.20%"): a number, and its unit.
bool IsReading(const QString& value)
{
    // A fraction with a full stop is required. A whole number has no mark to convert, so nothing
    // is lost when it does not match.
    static const QRegularExpression reading(QStringLiteral("^\\s*[+-]?[0-9]+\\.[0-9]+\\s*(°[CF]|%(RH)?)?\\s*$"));
    return reading.match(value).hasMatch();
}

// Writes lines and fields by the file's form.
class LineWriter
{
public:
    explicit LineWriter(const TextExportForm& form)
        : m_form(form)
    {
    }

    // A field as the form writes it: a number with the form's decimal mark (a label's or a
    // text's full stop stays one), then (CSV) formula guard and quoting.
    QString Field(QString text, bool headerText, bool number = false) const
    {
        // The mark is changed before CsvField looks for the separator: with a comma for both,
        // "27.44" becomes "27,44" and is then quoted. Every full stop in the text is replaced, so
        // number may be set only for readings.
        if (number && m_form.decimalMark != '.')
            text.replace('.', m_form.decimalMark);
        if (!m_form.csv)
            return text;
        return CsvField(text, m_form.separator, headerText);
    }

    QString CreationLine(const QString& label, const QString& moment) const
    {
        return TextExportCreationLine(m_form, label, moment);
    }

    QString Sep(int count = 1) const { return QString(count, m_form.separator); }

private:
    // Held by reference: the form must outlive the writer.
    const TextExportForm& m_form;
};

QString HeaderBlock(const LineWriter& out, const TextExportForm& form, int selectionCount,
                    const TextExportTable& table, const QDateTime& created)
{
    QString block = out.CreationLine(Text(QT_TRANSLATE_NOOP("CTextExport", "File Created at:")),
                                     created.toString("dd/MM/yy hh:mm:ss"));
    // The label rows that exist; a table that built fewer rows gives fewer lines.
    if (selectionCount == 1) {
        for (int row : kLabelRows) {
            if (row >= table.labelRows.size())
                continue;
            const TextExportLabel& label = table.labelRows[row];
            block += out.Field(label.label, true) + out.Sep() + out.Field(label.value, true, IsReading(label.value))
                + kLineEnd;
        }
    }
    // Without lines the column labels are left out too, and this notice ends the file.
    if (table.lineCount == 0)
        return block + out.Field(Text(QT_TRANSLATE_NOOP("CTextExport", "No data...")), false) + kLineEnd;
    // The label is looked up in the table's own translation context, since it has to equal the
    // text in columnLabels. The Date column has no label there and is put in front of the one that
    // matches.
    const QString time = ExportText(QCoreApplication::translate("CTable", "Time"), "Time");
    for (int i = 0; i < table.columnLabels.size(); ++i) {
        const QString& label = table.columnLabels[i];
        if (label == time)
            block += out.Field(Text(QT_TRANSLATE_NOOP("CTextExport", "Date")), true) + out.Sep(form.spacing ? 2 : 1);
        block += out.Field(label, true) + out.Sep();
        if (form.spacing && (i == 1 || i == 2))
            block += out.Sep();
    }
    return block + kLineEnd;
}

// Elapsed time as whole days (at least three digits) and the time of day; a recording of more
// than a year keeps counting its days.
QString ElapsedField(qint64 seconds)
{
    // 90061 seconds give "001 01:01:01": one day, then 25 hours, 1501 minutes and 90061 seconds,
    // each reduced to its remainder.
    return QString::asprintf("%03lld %02lld:%02lld:%02lld", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                             seconds % 60);
}

QString DataLine(const LineWriter& out, const TextExportForm& form, bool several, qsizetype number,
                 const TextExportLine& line)
{
    QString text = QString::number(number) + out.Sep() + out.Field(ElapsedField(line.elapsed), false) + out.Sep()
        + out.Field(line.time.toString("dd/MM/yyyy"), false) + out.Sep()
        + out.Field(line.time.toString("hh:mm:ss"), false) + out.Sep();
    // With spacing and several records, a value is followed by three separators in all when it has
    // no second channel. With one, three stand before the second value and one after it.
    const int extra = form.spacing && several ? 1 : 0;
    for (int j = 0; j < line.first.size(); ++j) {
        text += out.Field(line.first[j], false, true) + out.Sep(1 + extra);
        const QString second = line.second.value(j);
        // A null text, also what value returns past the end of the list, means no second column,
        // so no field is written. An empty text is a missing reading and keeps its field, or later
        // values would slide under the wrong labels.
        if (!second.isNull()) {
            // An empty reading gets no percent sign, which would otherwise stand there alone.
            const bool percent = line.humidity.value(j) && !second.isEmpty();
            if (form.spacing)
                text += out.Sep() + out.Field(percent ? second + '%' : second, false, true);
            else
                text += out.Field(second, false, true) + out.Sep();
        }
        text += out.Sep(extra);
    }
    return text + kLineEnd;
}

} // namespace

QChar CsvSeparator(int csvSepIndex)
{
    switch (csvSepIndex) {
    case 0:
        return '\t';
    case 2:
        return ',';
    case 3:
        return ' ';
    default:
        return ';';
    }
}

QString CsvField(QString text, QChar separator, bool guardFormula)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Signed numbers are spared, so that a spreadsheet still reads them as numbers.
    if (guardFormula && !text.isEmpty() && formulaStarts.contains(text.front()) && !IsNumber(text))
        text.prepend('\'');
    // Quoting comes after the guard, so the apostrophe lands inside the quotes: with a semicolon
    // as separator, =A;B becomes "'=A;B".
    if (text.contains(separator) || text.contains('"') || text.contains('\r') || text.contains('\n'))
        text = '"' + QString(text).replace('"', QStringLiteral("\"\"")) + '"';
    return text;
}

QString TextExportCreationLine(const TextExportForm& form, const QString& label, const QString& moment)
{
    const auto field = [&](const QString& text) { return form.csv ? CsvField(text, form.separator, false) : text; };
    if (form.separator == '\t')
        return field(label) + '\t' + field(moment) + kLineEnd;
    // Label, tab and moment form one field here. With a space as separator, the blank between date
    // and time causes the whole field to be quoted.
    return field(label + '\t' + moment) + kLineEnd;
}

TextExportForm TextExportForm::ForPath(const QString& path, int csvSepIndex, int csvDecIndex)
{
    TextExportForm form;
    form.csv = path.contains(QLatin1String(".csv"));
    form.spacing = path.contains(QLatin1String(".txt"));
    // Other files keep the tab and the full stop, whatever the settings say.
    if (form.csv) {
        form.separator = CsvSeparator(csvSepIndex);
        form.decimalMark = csvDecIndex == 1 ? ',' : '.';
    }
    return form;
}

bool CTextExport::Write(const QString& path, int selectionCount, const TextExportTable& table, int csvSepIndex,
                        int csvDecIndex, const QDateTime& created, QString* error)
{
    const TextExportForm form = TextExportForm::ForPath(path, csvSepIndex, csvDecIndex);
    const LineWriter out(form);
    AtomicFile file(path);
    bool written = file.Open() && file.Write(HeaderBlock(out, form, selectionCount, table, created).toLatin1());
    QByteArray chunk;
    for (qsizetype i = 0; written && i < table.lineCount; ++i) {
        // Lines are asked for by an index from 0 but numbered from 1 in the file. Each is
        // converted at once, so the chunk's size is counted in bytes of the file.
        chunk += DataLine(out, form, selectionCount > 1, i + 1, table.line(i)).toLatin1();
        // The second condition writes out the last chunk, which is usually below the limit.
        if (chunk.size() >= kWriteChunk || i + 1 == table.lineCount) {
            written = file.Write(chunk);
            chunk.clear();
        }
    }
    // Commit is reached only when opening and every write succeeded; the first failure also ends
    // the loop above.
    written = written && file.Commit();
    if (!written && error)
        *error = file.Error();
    return written;
}
