// The raw-data listing of a single logger: the engine that breaks the rows into columns and
// pages, each family's layout, header and footer, and the row texts, which copy what the data
// table shows (value texts, bookmark marks and alarm colours) so the listing matches the Data tab.
#include "app/appsettings.h"
#include "dataview/tablerows.h"
#include "dataview/tablesource.h"
#include "pdf/cpdf.h"
#include "reports/listing.h"

namespace {

const QString kCell = QStringLiteral("\t|\t");

// The number, the elapsed time, the date and the value of a row, and the fifth cell.
QString ListingLine(qsizetype i, const SampleCell& row, const QString& dateFormat, const QString& fifth)
{
    return QString::asprintf("%05lld", qint64(i) + 1) + kCell + ElapsedText(row.elapsed) + kCell
        + row.time.toString(dateFormat) + kCell + row.texts.value(0) + kCell + fifth;
}

// The value's colour as six hexadecimal digits; black ("000000") draws as no colour.
QString ColourText(const SampleCell& row)
{
    const QColor colour = row.colours.value(0, Qt::black);
    return QString::asprintf("%02X%02X%02X", colour.red(), colour.green(), colour.blue());
}

const QString kLcdMuDate = QStringLiteral("dd-MMM-yyyy hh:mm:ss");
const QString kLcdDate = QStringLiteral("dd/MM/yyyy hh:mm:ss");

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

// A q7Mu lists its ambient probe where it has one, else its humidity where it has that; a
// q7LcdMu its humidity.
bool ListsSecond(const TableSource& source)
{
    return source.config.Bit(ConfigAt::Channels, 2) || source.HasSecondProbe();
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
            CodePageTextAt(layout.footerX, 20 - m_fontSizeSmall, ShownTabs(footer));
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

// " #    Elapsed         Time      T°C" and the family's further value columns; the Dutch
// words are longer, so the multi-use families' Dutch header has fewer blanks.
QString CPdf::ListingHeader(bool dutchVariant, const QString& valueColumns) const
{
    const bool dutch = dutchVariant && m_settings->language == 5;
    QString header = (dutch ? QStringLiteral(" #   ") : QStringLiteral(" #    ")) + tr("Elapsed")
        + QString(dutch ? 7 : 9, QLatin1Char(' ')) + tr("Time") + valueColumns;
    if (!m_settings->modeCelsius)
        header.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    return header;
}

QString CPdf::ListingFooter(const QString& identity, const QString& dateFormat) const
{
    return identity + QStringLiteral("\t\t") + tr("File Created at:")
        + QDateTime::currentDateTime().toString(dateFormat);
}

void CPdf::AddDataPagesLcd(const TableSource& source, const SampleColumn& rows)
{
    const ListingLayout layout = ListingLayout::Of(DeviceTypeQ7Lcd, false, 1);
    AddListingPages(layout, RowsToList(source, {&rows}), ListingHeader(false, QStringLiteral("      T°C")),
                    ListingFooter(Identity(source, source.config.Description()), layout.footerDateFormat),
                    [&](qsizetype i) { return FormatDataRowLcd(rows.Cell(i), i); });
}

void CPdf::AddDataPagesSmart(const TableSource& source, const SampleColumn& internal, const SampleColumn& external)
{
    const ListingLayout layout = ListingLayout::Of(DeviceTypeORik, true, 1);
    const ConfigView& c = source.config;
    const QString identity = c.DeviceName() + QLatin1Char('#') + c.Serial() + QLatin1Char(' ') + tr("Sensor Serial:")
        + QString::asprintf("#%08X%08X ", c.U32(ConfigAt::SensorSerialHigh), c.U32(ConfigAt::SensorSerialLow))
        + tr("Description:") + c.Description();
    AddListingPages(layout, RowsToList(source, {&internal, &external}),
                    ListingHeader(false, QStringLiteral("     iT°C  eT°C")),
                    ListingFooter(identity, layout.footerDateFormat),
                    [&](qsizetype i) { return FormatDataRowSmart(internal.Cell(i), external.Cell(i), i); });
}

void CPdf::AddDataPagesLcdMu(const TableSource& source, const LoggerColumns& entry)
{
    const bool second = source.config.Bit(ConfigAt::Channels, 2);
    const SampleColumn& first = entry.cells[LoggerColumns::First];
    const SampleColumn& humidity = entry.cells[LoggerColumns::Second];
    const ListingLayout layout = ListingLayout::Of(DeviceTypeQ7LcdMu, second, source.record->m_wordsPerRecord);
    const qsizetype rows = second ? RowsToList(source, {&first, &humidity}) : RowsToList(source, {&first});
    AddListingPages(layout, rows,
                    ListingHeader(true, QStringLiteral("      T°C") + (second ? QStringLiteral("  %RH") : QString())),
                    ListingFooter(Identity(source, source.config.Description()), layout.footerDateFormat),
                    [&](qsizetype i) { return FormatDataRowLcdMu(source, entry, i); });
}

void CPdf::AddDataPagesMu(const TableSource& source, const LoggerColumns& entry)
{
    const bool second = ListsSecond(source);
    const SampleColumn& first = entry.cells[LoggerColumns::First];
    const SampleColumn& other = entry.cells[size_t(entry.SecondSlot())];
    const ListingLayout layout = ListingLayout::Of(DeviceTypeQ7Mu, second, source.record->m_wordsPerRecord);
    const QString columns = QStringLiteral("      T°C")
        + (source.HasSecondProbe() ? QStringLiteral("  T°C") : second ? QStringLiteral("  %RH") : QString());
    AddListingPages(layout, second ? RowsToList(source, {&first, &other}) : RowsToList(source, {&first}),
                    ListingHeader(true, columns),
                    ListingFooter(Identity(source, source.config.Description()), layout.footerDateFormat),
                    [&](qsizetype i) { return FormatDataRowMu(source, entry, i); });
}

QString CPdf::FormatDataRowLcd(const SampleCell& row, qsizetype i)
{
    return ListingLine(i, row, kLcdDate, ColourText(row));
}

QString CPdf::FormatDataRowLcdMu(const TableSource& source, const LoggerColumns& entry, qsizetype i)
{
    const SampleCell row = entry.cells[LoggerColumns::First].Cell(i);
    QString line = ListingLine(i, row, kLcdMuDate, ColourText(row));
    if (source.config.Bit(ConfigAt::Channels, 2)) {
        const SampleCell humidity = entry.cells[LoggerColumns::Second].Cell(i);
        line += kCell + humidity.texts.value(0) + kCell + ColourText(humidity);
    }
    return line;
}

QString CPdf::FormatDataRowMu(const TableSource& source, const LoggerColumns& entry, qsizetype i)
{
    const SampleCell row = entry.cells[LoggerColumns::First].Cell(i);
    QString line = ListingLine(i, row, kLcdMuDate, ColourText(row));
    if (ListsSecond(source)) {
        const SampleCell second = entry.cells[size_t(entry.SecondSlot())].Cell(i);
        line += kCell + second.texts.value(0) + kCell + ColourText(second);
    }
    return line;
}

QString CPdf::FormatDataRowSmart(const SampleCell& first, const SampleCell& second, qsizetype i)
{
    return ListingLine(i, first, kLcdDate, second.texts.value(0));
}
