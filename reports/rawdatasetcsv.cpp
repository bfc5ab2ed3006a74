// The raw dataset beside the several-logger report: every selected logger's readings side by
// side on the report's time grid, one line per grid time, one column per logger and channel,
// with the separator and decimal mark of the settings, quoted and guarded as every CSV export.
#include "app/appsettings.h"
#include "app/atomicwrite.h"
#include "export/textexport.h"
#include "pdf/cpdf.h"
#include "reports/multireport.h"

#include <QLocale>
#include <cmath>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

// Returns true only when the file was committed and the grid gave it a time range to list. On a
// failed open, write or commit, error receives the file's message if the caller passed a pointer.
bool CPdf::WriteRawDataCsv(const QList<int>& selection, const QList<LoggerRecord>& loggers, const QString& path,
                           int separatorIndex, int decimalIndex, QString* error) const
{
    if (loggers.isEmpty())
        return false;
    const TextExportForm form = TextExportForm::ForPath(QStringLiteral(".csv"), separatorIndex, decimalIndex);
    const QLocale english = QLocale::c();
    const auto field = [&](const QString& text, bool guard) { return CsvField(text, form.separator, guard); };
    const auto value = [&](double v) {
        // A gap shows as a dash, which keeps the later columns in place. The decimal mark is
        // swapped before the text goes to CsvField, so quoting is decided on the final form.
        return std::isnan(v) ? QStringLiteral(" - ")
                             : field(QString::number(v, 'f', 2).replace(QLatin1Char('.'), form.decimalMark), false);
    };

    QString text = TextExportCreationLine(
        form, QStringLiteral("File Created at:"),
        english.toString(QDateTime::currentDateTime(), QStringLiteral("dd-MMM-yy hh:mm:ss")));
    const QList<MultiListingEntry> entries = MultiReport::Entries(selection, loggers);
    QStringList header{QStringLiteral("#"), QStringLiteral("Elapsed"), QStringLiteral("Date"), QStringLiteral("Time")};
    const QString temperature = m_settings->modeCelsius ? QStringLiteral(" T.°C") : QStringLiteral(" T.°F");
    for (const MultiListingEntry& e : entries) {
        // The columns made here must follow the same order and the same hasHumidity test as the
        // values in the row loop below.
        header << field(e.record->m_serial + temperature, true);
        if (e.hasHumidity)
            header << field(e.record->m_serial + QStringLiteral(" R.H.%"), true);
    }
    text += header.join(form.separator) + kLineEnd;

    AtomicFile file(path);
    const auto failed = [&file, error] {
        if (error)
            *error = file.Error();
        return false;
    };
    if (!file.Open())
        return failed();
    const MultiListingGrid grid = MultiListingGrid::Of(entries);
    // Without entries or a valid grid the loop is skipped, but the creation line and header are
    // still written.
    const bool lines = !entries.isEmpty() && grid.start.isValid() && grid.end.isValid();
    if (lines) {
        const qint64 start = grid.start.toSecsSinceEpoch();
        const qint64 end = grid.end.toSecsSinceEpoch();
        qint64 number = 1;
        for (qint64 t = start; t <= end; t += grid.step, ++number) {
            // Stepping is in epoch seconds and shown in local time, so at a daylight saving change
            // the Time column jumps while Elapsed runs on evenly.
            const QDateTime time = QDateTime::fromSecsSinceEpoch(t);
            // Elapsed is split into days and time of day, because QTime wraps at 24 hours: 93784
            // seconds show as "001 02:03:04".
            const qint64 s = t - start;
            QStringList line{QString::number(number),
                             QStringLiteral("%1 %2")
                                 .arg(s / 86400, 3, 10, QLatin1Char('0'))
                                 .arg(QTime(0, 0).addSecs(int(s % 86400)).toString(QStringLiteral("hh:mm:ss"))),
                             english.toString(time, QStringLiteral("dd-MMM-yyyy")),
                             time.toString(QStringLiteral("hh:mm:ss"))};
            for (const MultiListingEntry& e : entries) {
                line << value(ValueAtTime(*e.record, time));
                if (e.hasHumidity)
                    line << value(ValueAtTime2(*e.record, time));
            }
            text += line.join(form.separator) + kLineEnd;
            // Written in pieces: a long cycle of many loggers is large.
            if (text.size() > (1 << 16)) {
                // The buffer is emptied only after a successful write, so each line goes out once.
                if (!file.Write(text.toUtf8()))
                    return failed();
                text.clear();
            }
        }
    }
    // Writes what remains since the last piece, then commits.
    if (!file.Write(text.toUtf8()) || !file.Commit())
        return failed();
    // With no time range this is false although the file was committed, and error is left
    // untouched.
    return lines;
}
