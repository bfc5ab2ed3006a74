// The heat treatment protocol report and the quality report of a produced logger: one page
// each, the logger's specification read from its configuration sector, the family's trend
// graph, the accuracy footer and the logo. The quality report shows its production test as the
// log holds it and judges nothing of its own.
#include "app/appsettings.h"
#include "app/devicetime.h"
#include "app/version.h"
#include "devices/battery.h"
#include "devices/driverdispatch.h"
#include "devices/sectorbytes.h"
#include "pdf/cpdf.h"
#include "reports/productiontest.h"
#include "reports/tripsector.h"
#include "reports/reportlayout.h"

#include <QDateTime>

namespace {


// Where the three families with a report body keep the fields that differ between them.
struct SectorOffsets
{
    // Byte offsets from the start of the configuration sector. name and serial begin text fields,
    // letter and zone are single bytes, and battery and resistance are 16-bit little-endian words.
    int name, serial, letter, zone, battery;
    int resistance; // the battery's internal resistance; -1: not measured
};
// Columns follow the field order of SectorOffsets: name, serial, letter, zone, battery,
// resistance. A changed order there would shift these numbers silently, since they are all plain
// ints.
constexpr SectorOffsets kLcd{164, 181, 286, 287, 288, -1};
constexpr SectorOffsets kLcdMu{164, 181, 286, 287, 288, 886};
constexpr SectorOffsets kMu{244, 261, 328, 329, 330, 350};
// In each table above the serial starts exactly 17 bytes after the name (164 and 181, 244 and
// 261), so a longer read of the name would run into the serial.
constexpr int kTextBytes = 17;
// The least size MaintenanceSpecificationRows accepts. It covers each offset read there except the
// q7LcdMu's resistance at 886, which therefore has its own size check.
constexpr int kSectorBytes = 512;

// Returns null for a type outside the three families, so the result must be tested before use.
const SectorOffsets* OffsetsOf(quint16 type)
{
    switch (type) {
    case DeviceTypeQ7Lcd:
        return &kLcd;
    case DeviceTypeQ7LcdMu:
        return &kLcdMu;
    case DeviceTypeQ7Mu:
        return &kMu;
    default:
        return nullptr;
    }
}

// Reads a Latin-1 text that ends at its first zero byte, or after kTextBytes when the field is
// full and has none.
QString SectorText(const QByteArray& sector, int at)
{
    const QByteArray field = sector.mid(at, kTextBytes);
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

// Chooses the wording by family first and then by the model name. For a q7Lcd neither the model
// nor the humidity flag matters.
QString FamilyText(quint16 type, const QString& model, bool humidity)
{
    if (type == DeviceTypeQ7Lcd)
        return CPdf::tr("Single use Int.Temp.");
    if (type == DeviceTypeQ7LcdMu) {
        // Humidity decides before the name does: the "MuE" ending is looked at only for a q7LcdMu
        // without the humidity channel.
        if (humidity)
            return CPdf::tr("Multi-use Temp/Hum");
        return model.endsWith(QLatin1String("MuE")) ? CPdf::tr("Multi-use Ext.Temp.") : CPdf::tr("Multi-use Int.Temp.");
    }
    // These endings must be tested before the search for "Mu", or a high-temperature model without
    // "Mu" in its name would be listed as single use.
    if (model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("Ardor Plus")))
        return CPdf::tr("Multi-use High Temp.");
    if (!model.contains(QLatin1String("Mu")))
        return CPdf::tr("Single use Int.Temp.");
    return humidity ? CPdf::tr("Multi-use Int.Temp/Hum") : CPdf::tr("Multi-use Int.Temp.");
}

// The label is translated here at run time, so callers wrap their literals in QT_TR_NOOP; without
// that the translation tools would not collect them.
QString Row(const char* label, const QString& value)
{
    return CPdf::tr(label) + kCell + value;
}

// Words packed into lines of at most width characters; a longer word stands alone.
QStringList Packed(const QStringList& words, int width)
{
    QStringList lines;
    for (const QString& word : words) {
        // The 1 counts the joining blank. With a width of 17, words of 8 and 8 characters share a
        // line (8 + 1 + 8 = 17), while 8 and 9 make 18 and start a new one.
        if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= width)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines;
}

} // namespace

// Decodes the rows straight from the configuration bytes. Offsets written as plain numbers hold
// for all three families; the others come from the family's SectorOffsets. The list is empty for
// another family or a sector that is too short.
QStringList CPdf::MaintenanceSpecificationRows(const LoggerRecord& record) const
{
    const SectorOffsets* at = OffsetsOf(record.m_type);
    QByteArray s;
    WithConfigBytes(record, [&](const quint8* bytes, qsizetype size) {
        // This constructor makes a deep copy, so the bytes remain usable after the callback has
        // returned.
        s = QByteArray(reinterpret_cast<const char*>(bytes), int(size));
    });
    // Must stay ahead of the reads below: they go through a raw pointer, which checks no bounds.
    if (!at || s.size() < kSectorBytes)
        return {};
    const auto* b = reinterpret_cast<const quint8*>(s.constData());
    const quint16 type = record.m_type;
    const QString model = SectorText(s, at->name);
    const bool celsius = m_settings->modeCelsius;
    const quint16 used = GetU16LE(b + 4);
    const quint16 allowed = GetU16LE(b + 6);
    QString remaining = QString::number(int(allowed) - int(used));
    // UnlimitedTrips is a marker and not a count, so the difference worked out above is replaced
    // by a word.
    if (allowed == TripSector::UnlimitedTrips)
        remaining = tr("Multiple");
    const auto shown = [&](qint16 c) { return int(celsius ? c : c * 9.0 / 5.0 + 32.0); };
    const QString records = TripFigures::TotalRecords({GetU16LE(b + 64), record.m_wordsPerRecord});
    const bool japaneseDates = type == DeviceTypeQ7LcdMu && m_settings->language == 9;
    // A bit of byte 8 tells whether the time was set at all, and the stored bytes are decoded only
    // then. The start time at 24 goes with bit 3, the stop time at 32 with bit 4.
    const auto moment = [&](int offset, int bit) {
        if (!TestBit(b[8], bit))
            return tr("Parameter not set");
        return DecodeDeviceTime(b + offset)
            .toString(japaneseDates ? QStringLiteral("yy/MM/dd hh:mm") : QStringLiteral("dd/MM/yy hh:mm"));
    };
    const auto duration = [this](quint32 seconds) {
        // The seconds are unsigned in the sector but passed on as signed. Without the limit
        // 0xFFFFFFFF would turn into -1.
        return FormatDuration(SecondsToDuration(qint32(qMin<quint32>(seconds, 0x7FFFFFFF))));
    };
    // A zero byte means no letter. Version bytes 1 and 5 give "1.05", and with the letter B
    // "1.05B".
    const char letter = char(b[at->letter]);
    // Battery resistance is passed as 0 where the family has none or the copy ends before the
    // word: for a q7LcdMu that takes 886 + 2 = 888 bytes, so a 512-byte sector gives 0.
    return {
        Row(QT_TR_NOOP("Device Name:"), model),
        Row(QT_TR_NOOP("Device Type:"), FamilyText(type, model, TestBit(b[11], 2))),
        Row(QT_TR_NOOP("Serial Number:"), SectorText(s, at->serial)),
        Row(QT_TR_NOOP("Time Zone"), TimeZoneText(b[at->zone]) + QLatin1Char(' ')),
        Row(QT_TR_NOOP("Firmware Version:"),
            QString::asprintf("%d.%02d", b[2], b[3]) + (letter ? QString(QLatin1Char(letter)) : QString())),
        Row(QT_TR_NOOP("Software Version:"), QStringLiteral("%1 Admin").arg(ProgramVersion)),
        Row(QT_TR_NOOP("Trip Number:"), QString::number(used)),
        Row(QT_TR_NOOP("Trips Remaining:"), remaining),
        Row(QT_TR_NOOP("Temp. Unit:"), celsius ? tr("Celsius") : tr("Fahrenheit")),
        Row(QT_TR_NOOP("Temp. Range:"), TemperatureRangeText(qint16(GetU16LE(b + 74)), qint16(GetU16LE(b + 76)))),
        Row(QT_TR_NOOP("Battery:"), BatteryText(type, GetU16LE(b + at->battery),
                                                at->resistance < 0 || at->resistance + 2 > s.size()
                                                    ? 0
                                                    : GetU16LE(b + at->resistance))),
        Row(QT_TR_NOOP("Total Records:"), records),
        Row(QT_TR_NOOP("Sampling Rate:"), duration(GetU32LE(b + 12))),
        Row(QT_TR_NOOP("Start Delay:"), duration(GetU32LE(b + 16))),
        Row(QT_TR_NOOP("Start Time:"), moment(24, 3)),
        Row(QT_TR_NOOP("Stop Time:"), moment(32, 4)),
    };
}

// Page set-up, page number and the specification box that both reports open with.
void CPdf::BeginMaintenanceReport(const LoggerRecord& record)
{
    BeginDocument(DocumentKind::Report, LanguageFontSet(), true);
    DrawPageNumber();
    // Top and height match the second box that each report adds beside this one, so the two line
    // up. The graph at H - 190 starts 8 units below them (40 + 142 = 182).
    DrawBoxedTable(135, m_pageHeight - 40, 215, 142, tr("Specification & Configuration"),
                   MaintenanceSpecificationRows(record), 100, 0, 0, 0);
}

// The family's temperature graph, the accuracy sentence and the logo; then the file, written
// whole or not at all.
bool CPdf::FinishMaintenanceReport(const LoggerRecord& record, const QString& path)
{
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    const QString title = tr("Description:") + QLatin1Char(' ') + record.m_description;
    // Each graph needs the family's driver object as well as the type. Without it the page goes on
    // with no graph, and the footer and the file still follow.
    if (record.m_type == DeviceTypeQ7Lcd && record.m_q7Lcd)
        DrawGraphLcd(record, 35, H - 190, W - 70, 380, title);
    else if (record.m_type == DeviceTypeQ7LcdMu && record.m_q7LcdMu)
        DrawGraphLcdMu(record, 35, H - 190, W - 70, 380, title, 0);
    else if (record.m_type == DeviceTypeQ7Mu && record.m_q7Mu)
        DrawGraphMu(record, 35, H - 190, W - 70, 380, title, 0);

    const QString sentence = tr("This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                                "+176°F) and a resolution of 0.01°C (°F) has been tested in the environmental "
                                "chamber of Quorv.");
    // The name is put in after the translation, so the sentence stays one fixed translation key
    // for all device names. The copy is needed because replace changes the string it is called on.
    DrawFooterSentence(QString(sentence).replace(QLatin1String("q7Lcd"), record.m_deviceName));
    return SaveReport(path);
}

bool CPdf::CreateHeatTreatReport(const LoggerRecord& record, const QString& path)
{
    // Broken into lines by hand, one table row each, and not passed through tr, so the text is the
    // same in every report language.
    static const char* const protocol[] = {
        "We are conscious of the global hardships this pandemic has caused and so we have",
        "taken initiative to further improve our quality standards and practices by",
        "proactively implementing a Virus Heat Treat Protocol for every batch of product we",
        "release to our customers. Since data regarding how temperature affects COVID-19",
        "transmission is not known by the experts, we will be using the data from the CDC's",
        "Influenza Cleaning protocol as an introductory prevention framework.",
        "",
        "Because existing data shows viruses are not able to withstand temperatures above",
        "167°F [75°C] we will be implementing a heat treatment to every batch of loggers",
        "before shipment. This heat treatment process will be facilitated using thermal",
        "chambers that will run for 4 hours at the above-mentioned temperature. All loggers",
        "will continue to be handled with disposable protective gloves and face coverings",
        "where they will be prepared for shipment. Within each shipment, the customer will",
        "receive with their shipping documentation a Quorv Test Report that validates the",
        "Heat Treatment has been performed for the affirmed batch of loggers.",
    };
    BeginMaintenanceReport(record);
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    QStringList rows;
    for (const char* line : protocol)
        rows << QString::fromUtf8(line);
    const QString title = tr("Quorv Virus Heat Treat Protocol    File Created:") + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yy/MM/dd hh:mm:ss"));
    DrawBoxedTable(W - 435, H - 40, 400, 142, title, rows, 0, 0, 0, 0);

    SetFill({0, 0, 1});
    CodePageTextAt(W - 431, H - 106, QStringLiteral("Cleaning to Prevent the Flu"));
    // The clickable area is separate from the text drawn above. It spans the box's full width and
    // encloses the baseline at H - 106, so the two must be moved together.
    AddLink(W - 435, H - 108, W - 35, H - 100, FluCleaningGuidanceUri);
    return FinishMaintenanceReport(record, path);
}

// The test as logged: its date, options and readings, the bench's verdict from the log's
// success column and every remark of its result text. Nothing is shown that the log does not hold.
QStringList CPdf::QualityTestRows(const LoggerRecord& record, const QString& testLine) const
{
    const ProductionTest t = ParseProductionTest(testLine);
    // A line that does not parse gives no rows; CreateQualityReport then still draws the box with
    // its title.
    if (!t.valid)
        return {};
    // Two steps because the path may use either separator: "a/b\c.x" becomes "b\c.x" and then
    // "c.x". A bare name passes through unchanged.
    const QString templateName = t.templatePath.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    // The unit is added only when the whole text is a number: "23.5" becomes "23.5°C", while a
    // word or an empty field is shown as logged.
    const auto reading = [](const QString& value, const char* unit) {
        bool number = false;
        value.toDouble(&number);
        return number ? value + QString::fromUtf8(unit) : value;
    };
    QList<QStringList> right{{QStringLiteral("Result:"), t.Passed() ? QStringLiteral("Pass") : QStringLiteral("ERROR")},
                             {QStringLiteral("Temperature:"), reading(t.temperature, "°C")}};
    if (record.m_wordsPerRecord > 1)
        right << QStringList{QStringLiteral("Humidity:"), reading(t.humidity, "%RH")};
    const QStringList remarks = Packed(t.notes, 17);
    // Only the first line carries the label; later ones get an empty cell there, which keeps them
    // under the first.
    for (int i = 0; i < remarks.size(); ++i)
        right << QStringList{i == 0 ? QStringLiteral("Remarks:") : QString(), remarks[i]};

    const QList<QStringList> left{
        {QStringLiteral("Test Date:"), t.date},
        {QStringLiteral("Test Time:"), t.time},
        {QStringLiteral("Template:"), templateName},
        {QStringLiteral("Turn OFF:"), t.turnOff},
        {QStringLiteral("Clean Cal.:"), t.cleanCal},
        {QStringLiteral("Accuracy Statement.:"), t.statement},
        {QStringLiteral("Double Check:"), t.doubleCheck},
        {QStringLiteral("Logger's time:"), t.loggerTime},
    };
    // As many rows as the box holds under its title.
    constexpr int kMaxRows = 15;
    QStringList rows;
    for (int i = 0; i < qMin(kMaxRows, int(qMax(left.size(), right.size()))); ++i) {
        // The shorter side is filled with two empty cells, so each row has four and the right-hand
        // pair keeps its place.
        const QStringList l = left.value(i, {QString(), QString()});
        const QStringList r = right.value(i, {QString(), QString()});
        rows << (l + r).join(kCell);
    }
    return rows;
}

bool CPdf::CreateQualityReport(const LoggerRecord& record, const QString& testLine, const QString& path)
{
    BeginMaintenanceReport(record);
    const QString title = tr("Quality Report                 File Created at:") + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yy/MM/dd hh:mm:ss"));
    // The four widths belong to the four cells of QualityTestRows and add up to the box's 400 (110
    // + 110 + 90 + 90).
    DrawBoxedTable(m_pageWidth - 435, m_pageHeight - 40, 400, 142, title, QualityTestRows(record, testLine), 110, 110,
                   90, 90);
    return FinishMaintenanceReport(record, path);
}
