// The raw-data listing of a single logger: the engine that breaks the rows into columns and
// pages, each family's layout, header and footer, and the row texts, which copy what the data
// table shows (value texts, bookmark marks and alarm colours) so the listing matches the Data tab.
#include "app/appsettings.h"
#include "dataview/tablerows.h"
#include "dataview/tablesource.h"
#include "pdf/cpdf.h"
#include "reports/listing.h"
#include "reports/reportlayout.h"

#include <QLocale>
#include <limits>

namespace {


// The last count decimal digits of a value of 0 or more, with leading zeros.
char* Digits(char* at, qint64 value, int count)
{
    for (int k = count - 1; k >= 0; --k, value /= 10)
        at[k] = char('0' + value % 10);
    return at + count;
}

// How many digits value has, at least minimum.
int DigitCount(qint64 value, int minimum)
{
    int count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return qMax(count, minimum);
}

// "ddd hh:mm:ss": the data table's elapsed form (at least three digits of days), written digit
// by digit for the same reason as the clock's.
QString Elapsed(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const qint64 rest = seconds % 86400;
    char text[32];
    char* p = Digits(text, days, DigitCount(days, 3));
    *p++ = ' ';
    p = Digits(p, rest / 3600, 2);
    *p++ = ':';
    p = Digits(p, rest / 60 % 60, 2);
    *p++ = ':';
    p = Digits(p, rest % 60, 2);
    return QString::fromLatin1(text, p - text);
}

const char* const kMonths[12] = {QT_TRANSLATE_NOOP("CPdf", "Jan"), QT_TRANSLATE_NOOP("CPdf", "Feb"),
                                 QT_TRANSLATE_NOOP("CPdf", "Mar"), QT_TRANSLATE_NOOP("CPdf", "Apr"),
                                 QT_TRANSLATE_NOOP("CPdf", "May"), QT_TRANSLATE_NOOP("CPdf", "Jun"),
                                 QT_TRANSLATE_NOOP("CPdf", "Jul"), QT_TRANSLATE_NOOP("CPdf", "Aug"),
                                 QT_TRANSLATE_NOOP("CPdf", "Sep"), QT_TRANSLATE_NOOP("CPdf", "Oct"),
                                 QT_TRANSLATE_NOOP("CPdf", "Nov"), QT_TRANSLATE_NOOP("CPdf", "Dec")};

// The local date and time of the readings, many thousand a listing: the zone's offset is looked
// up at the start and the end of each hour of UTC and taken for the whole hour when both agree
// (a zone changes its offset months apart), else for each reading of that hour, which spares a
// time-zone lookup for every reading.
class ListingClock
{
public:
    enum class Form { Numeric, MonthName }; // "dd/MM/yyyy hh:mm:ss", "dd-MMM-yyyy hh:mm:ss"

    explicit ListingClock(Form form)
        : m_form(form)
    {
        if (form == Form::MonthName) {
            for (const char* month : kMonths)
                m_months.append(CPdf::tr(month));
        }
    }

    QString Text(qint64 utc)
    {
        const qint64 bucket = utc >= 0 ? utc / kBucket : (utc - kBucket + 1) / kBucket;
        if (bucket != m_bucket) {
            m_bucket = bucket;
            m_startOffset = Offset(bucket * kBucket);
            m_endOffset = Offset(bucket * kBucket + kBucket - 1);
        }
        const int offset = m_startOffset == m_endOffset ? m_startOffset : Offset(utc);
        const QDateTime local = QDateTime::fromSecsSinceEpoch(utc + offset, Qt::UTC);
        const QDate d = local.date();
        const QTime t = local.time();
        // Written digit by digit: QString::asprintf would cost more than the rest of the row.
        char text[24];
        char* p = Digits(text, d.day(), 2);
        const bool named = m_form == Form::MonthName;
        *p++ = named ? '-' : '/';
        const qsizetype monthAt = p - text;
        if (!named)
            p = Digits(p, d.month(), 2);
        *p++ = named ? '-' : '/';
        p = Digits(p, d.year(), 4);
        *p++ = ' ';
        p = Digits(p, t.hour(), 2);
        *p++ = ':';
        p = Digits(p, t.minute(), 2);
        *p++ = ':';
        p = Digits(p, t.second(), 2);
        QString line = QString::fromLatin1(text, p - text);
        if (named)
            line.insert(monthAt, m_months.at(d.month() - 1));
        return line;
    }

private:
    static constexpr qint64 kBucket = 3600;
    static int Offset(qint64 utc) { return QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc(); }

    Form m_form;
    QStringList m_months; // in the report's language
    qint64 m_bucket = std::numeric_limits<qint64>::min();
    int m_startOffset = 0;
    int m_endOffset = 0;
};

// The number, the elapsed time, the date and the value of reading i, and the fifth cell.
QString Line(qsizetype i, const SampleColumn& column, ListingClock& clock, const QString& fifth)
{
    QString line;
    line.reserve(64);
    char number[24];
    line += QLatin1String(number, Digits(number, qint64(i) + 1, DigitCount(qint64(i) + 1, 5)));
    for (const QString& cell : {Elapsed(qint64(i) * column.interval), clock.Text(column.Time(i)), column.Text(i), fifth}) {
        line += kCell;
        line += cell;
    }
    return line;
}

// The value's colour as six hexadecimal digits; black ("000000") draws as no colour.
QString ColourText(const SampleColumn& column, qsizetype i)
{
    const QColor& colour = column.palette[size_t(column.Colour(i))];
    const char hex[] = "0123456789ABCDEF";
    char text[6];
    for (int k = 0; k < 3; ++k) {
        const int c = k == 0 ? colour.red() : k == 1 ? colour.green() : colour.blue();
        text[2 * k] = hex[c >> 4];
        text[2 * k + 1] = hex[c & 15];
    }
    return QString::fromLatin1(text, 6);
}

QString LcdLine(const SampleColumn& rows, qsizetype i, ListingClock& clock)
{
    return Line(i, rows, clock, ColourText(rows, i));
}

// A q7Mu lists its ambient probe where it has one, else its humidity where it has that; a
// q7LcdMu its humidity.
bool ListsSecond(const TableSource& source)
{
    return source.config.Bit(ConfigAt::Channels, 2) || source.HasSecondProbe();
}

// The multi-use families: the first channel, then the second one's value and colour.
QString MultiUseLine(const LoggerColumns& entry, qsizetype i, ListingClock& clock, bool second, int slot)
{
    const SampleColumn& first = entry.cells[LoggerColumns::First];
    QString line = Line(i, first, clock, ColourText(first, i));
    if (second) {
        const SampleColumn& other = entry.cells[size_t(slot)];
        line += kCell + other.Text(i) + kCell + ColourText(other, i);
    }
    return line;
}

QString LcdMuLine(const TableSource& source, const LoggerColumns& entry, qsizetype i, ListingClock& clock)
{
    return MultiUseLine(entry, i, clock, source.config.Bit(ConfigAt::Channels, 2), LoggerColumns::Second);
}

QString MuLine(const TableSource& source, const LoggerColumns& entry, qsizetype i, ListingClock& clock)
{
    return MultiUseLine(entry, i, clock, ListsSecond(source), entry.SecondSlot());
}

QString SmartLine(const SampleColumn& internal, const SampleColumn& external, qsizetype i, ListingClock& clock)
{
    return Line(i, internal, clock, external.Text(i));
}

// The rows to list: the recorded count (per sample record for the multi-use families), no more
// than the data table's lists hold.
qsizetype RowsToList(const TableSource& source, std::initializer_list<const SampleColumn*> lists)
{
    const qint32 perRecord = source.record->m_wordsPerRecord;
    qsizetype rows = source.config.U16(ConfigAt::Words);
    if (source.Type() == DeviceTypeQ7LcdMu || source.Type() == DeviceTypeQ7Mu)
        rows = perRecord > 0 ? rows / perRecord : 0;
    for (const SampleColumn* list : lists)
        rows = qMin(rows, list->count);
    return rows;
}

QString Identity(const TableSource& source, const QString& description)
{
    return source.config.DeviceName() + QStringLiteral(" #") + source.config.Serial() + QLatin1Char(' ')
        + CPdf::tr("Description:") + description;
}

} // namespace

QString ShownTabs(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1String("    "));
}

ListingLayout ListingLayout::Of(quint16 type, bool second, qint32 wordsPerRecord)
{
    ListingLayout l;
    switch (type) {
    case DeviceTypeORik:
        l = {276, 35, 252, 210, {25, 50, 75, 30, 30}, true, DeviceTypeORik, 35};
        break;
    case DeviceTypeQ7LcdMu:
        // Drawn in the q7Lcd's column box.
        l = {wordsPerRecord == 1 ? 368 : 276, 25, second ? 265 : 183, second ? 200 : 178, {25, 50, 75, 28}, false,
             DeviceTypeQ7Lcd, 25, QStringLiteral("dd-MMM-yy hh:mm:ss")};
        break;
    case DeviceTypeQ7Mu:
        l = {276, 25, second ? 265 : 180, second ? 200 : 175, {25, 50, 75, 25}, false, DeviceTypeQ7Mu, 25};
        break;
    default:
        break;
    }
    return l;
}

void CPdf::AddListingPages(const ListingLayout& layout, qsizetype rows, const QString& header, const QString& footer,
                           const std::function<QString(qsizetype)>& rowText)
{
    SetDocumentKind(DocumentKind::Listing);
    QStringList texts; // one column at a time
    int column = 0;
    for (qsizetype s = 0; s < rows; s += ListingLayout::ColumnRows) {
        if (s % layout.rowsPerPage == 0) {
            AddPage();
            column = 0;
            HPDF_Page_SetFontAndSize(m_page, m_font, 7);
            SetFill({0, 0, 0});
            FittedTextAt(layout.footerX, 20 - m_fontSizeSmall, ShownTabs(footer), m_pageWidth - 2 * layout.footerX);
            DrawPageNumber();
        }
        texts.clear();
        for (qsizetype i = s; i < qMin(s + ListingLayout::ColumnRows, rows); ++i)
            texts.append(rowText(i));
        const int x = layout.columnX + column * layout.columnStep;
        const int top = m_pageHeight - 30;
        const QList<int>& w = layout.cellWidths;
        if (layout.rgbBox)
            DrawDataColumnRgb(x, top, 562, header, texts, w.constData(), int(w.size()), layout.deviceType);
        else
            DrawDataColumn(x, top, layout.columnWidth, 562, header, texts, w.value(0), w.value(1), w.value(2),
                           w.value(3), layout.deviceType);
        ++column;
    }
}

// "#", "Elapsed", "Time" and the family's value columns ("T°C", "T°C|%RH"), each over its column.
QString CPdf::ListingHeader(const QString& valueColumns) const
{
    QString header = QStringList{QStringLiteral("#"), tr("Elapsed"), tr("Time"), valueColumns}.join(QLatin1Char('|'));
    if (!m_settings->modeCelsius)
        header.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    return header;
}

QString CPdf::ListingFooter(const QString& identity, const QString& dateFormat) const
{
    return identity + QStringLiteral("\t\t") + tr("File Created at:")
        + MonthDate(QDateTime::currentDateTime(), dateFormat);
}

// A date in the report's language: "MMM" is the month's short name in the language's words.
QString CPdf::MonthDate(const QDateTime& time, QString format)
{
    if (time.isValid()) {
        const QString month = tr(kMonths[time.date().month() - 1]);
        format.replace(QLatin1String("MMM"), QLatin1Char('\'') + month + QLatin1Char('\''));
    }
    return QLocale::c().toString(time, format);
}

void CPdf::AddDataPagesLcd(const TableSource& source, const SampleColumn& rows)
{
    const ListingLayout layout = ListingLayout::Of(DeviceTypeQ7Lcd, false, 1);
    AddListingPages(layout, RowsToList(source, {&rows}), ListingHeader(QStringLiteral("T°C")),
                    ListingFooter(Identity(source, source.config.Description()), layout.footerDateFormat),
                    [&, clock = ListingClock(ListingClock::Form::Numeric)](qsizetype i) mutable {
                        return LcdLine(rows, i, clock);
                    });
}

void CPdf::AddDataPagesSmart(const TableSource& source, const SampleColumn& internal, const SampleColumn& external)
{
    const ListingLayout layout = ListingLayout::Of(DeviceTypeORik, true, 1);
    const ConfigView& c = source.config;
    const QString identity = c.DeviceName() + QLatin1Char('#') + c.Serial() + QLatin1Char(' ') + tr("Sensor Serial:")
        + QString::asprintf("#%08X%08X ", c.U32(ConfigAt::SensorSerialHigh), c.U32(ConfigAt::SensorSerialLow))
        + tr("Description:") + c.Description();
    AddListingPages(layout, RowsToList(source, {&internal, &external}),
                    ListingHeader(QStringLiteral("iT°C|eT°C")),
                    ListingFooter(identity, layout.footerDateFormat),
                    [&, clock = ListingClock(ListingClock::Form::Numeric)](qsizetype i) mutable {
                        return SmartLine(internal, external, i, clock);
                    });
}

void CPdf::AddDataPagesLcdMu(const TableSource& source, const LoggerColumns& entry)
{
    const bool second = source.config.Bit(ConfigAt::Channels, 2);
    const SampleColumn& first = entry.cells[LoggerColumns::First];
    const SampleColumn& humidity = entry.cells[LoggerColumns::Second];
    const ListingLayout layout = ListingLayout::Of(DeviceTypeQ7LcdMu, second, source.record->m_wordsPerRecord);
    const qsizetype rows = second ? RowsToList(source, {&first, &humidity}) : RowsToList(source, {&first});
    AddListingPages(layout, rows,
                    ListingHeader(QStringLiteral("T°C") + (second ? QStringLiteral("|%RH") : QString())),
                    ListingFooter(Identity(source, source.config.Description()), layout.footerDateFormat),
                    [&, clock = ListingClock(ListingClock::Form::MonthName)](qsizetype i) mutable {
                        return LcdMuLine(source, entry, i, clock);
                    });
}

void CPdf::AddDataPagesMu(const TableSource& source, const LoggerColumns& entry)
{
    const bool second = ListsSecond(source);
    const SampleColumn& first = entry.cells[LoggerColumns::First];
    const SampleColumn& other = entry.cells[size_t(entry.SecondSlot())];
    const ListingLayout layout = ListingLayout::Of(DeviceTypeQ7Mu, second, source.record->m_wordsPerRecord);
    const QString columns = QStringLiteral("T°C")
        + (source.HasSecondProbe() ? QStringLiteral("|T°C") : second ? QStringLiteral("|%RH") : QString());
    AddListingPages(layout, second ? RowsToList(source, {&first, &other}) : RowsToList(source, {&first}),
                    ListingHeader(columns),
                    ListingFooter(Identity(source, source.config.Description()), layout.footerDateFormat),
                    [&, clock = ListingClock(ListingClock::Form::MonthName)](qsizetype i) mutable {
                        return MuLine(source, entry, i, clock);
                    });
}

QString CPdf::FormatDataRowLcd(const SampleColumn& rows, qsizetype i)
{
    ListingClock clock(ListingClock::Form::Numeric);
    return LcdLine(rows, i, clock);
}

QString CPdf::FormatDataRowLcdMu(const TableSource& source, const LoggerColumns& entry, qsizetype i)
{
    ListingClock clock(ListingClock::Form::MonthName);
    return LcdMuLine(source, entry, i, clock);
}

QString CPdf::FormatDataRowMu(const TableSource& source, const LoggerColumns& entry, qsizetype i)
{
    ListingClock clock(ListingClock::Form::MonthName);
    return MuLine(source, entry, i, clock);
}

QString CPdf::FormatDataRowSmart(const SampleColumn& internal, const SampleColumn& external, qsizetype i)
{
    ListingClock clock(ListingClock::Form::Numeric);
    return SmartLine(internal, external, i, clock);
}
