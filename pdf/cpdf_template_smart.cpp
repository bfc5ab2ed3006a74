// The one-page PDF template that a box logger keeps on its drive: static texts from the new
// configuration, every value the logger measures as a placeholder run that the driver records
// and the firmware fills in. Standard fonts and the customer's logo, whatever the language.
#include "cpdf.h"
#include "templatepage.h"

#include "app/appsettings.h"
#include "devices/orik/corik.h"

#include <array>

namespace {

QString Trips(const ORikConfig& config)
{
    if (config.tripMax == ORikConfig::UnlimitedTrips)
        return CPdf::TemplateText(QT_TRANSLATE_NOOP("CPdf", "Multiple"));
    return QString::number(int(config.tripMax) - int(config.tripNumber));
}

} // namespace

QStringList CPdf::CreateTemplateSmart(LoggerRecord* record, const QString& path)
{
    CoRik* driver = record->m_oRik;
    const ORikConfig& config = driver->Quorv;
    BeginDocument(DocumentKind::Template, FontSet::Standard);
    const int W = m_pageWidth;
    const int H = m_pageHeight;

    DrawBoxedTable(170, H - 40, 200, 142, TemplateText(QT_TR_NOOP("Specification & Configuration")),
                   SmartSpecificationRows(config), 90, 0, 0, 0);
    TemplatePage alarms;
    alarms.alarms = config.intTemp;
    alarms.interval = config.interval;
    DrawBoxedTable(W - 310, H - 40, 275, 55, TemplateText(QT_TR_NOOP("Alarm Status/Statistics")),
                   TemplateAlarmRows(alarms), 30, 45, 65, 65);
    DrawBoxedTable(375, H - 104, 382, 78,
                   TemplateText(QT_TR_NOOP("Summary / Statistics         File Created at:"))
                       + QLatin1String(" xx            017"),
                   SmartSummaryRows(config), 110, 85, 95, 92);

    std::array<int, 600> work{};
    m_graphSnippets = DrawTemplateGraphSmart(
        35, H - 190, W - 70, 380,
        TemplateText(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + config.description.Text(), work.data(),
        static_cast<int>(work.size()), config.intTemp.rangeLow, config.intTemp.rangeHigh);
    if (m_graphSnippets.size() > 2)
        driver->m_graphMarkers = m_graphSnippets.mid(0, 3);

    DrawAlarmLedsTemplate(W - 430, H - 40, 125, 55);
    DrawTemplateSmartFooter(config);
    CloseDocument(path, Logo::Partner);
    return m_graphSnippets;
}

// Trip counters as numbers; the battery and the record count are the logger's.
QStringList CPdf::SmartSpecificationRows(const ORikConfig& config) const
{
    const auto row = [](const char* label, const QString& value) { return TemplateCells({TemplateText(label), value}); };
    const quint8 modes = config.status[0];
    const quint16 version = config.version;
    return {
        row(QT_TR_NOOP("Device Name:"), config.deviceName.Text()),
        row(QT_TR_NOOP("Device Type:"), TemplateText(QT_TR_NOOP("Multi-use Smart Logger"))),
        row(QT_TR_NOOP("Serial Number:"), config.serial.Text()),
        row(QT_TR_NOOP("Time Zone"), TemplateTimeZoneText(config.gmtCode)),
        row(QT_TR_NOOP("Firmware Version:"), QString::asprintf("%d.%02d%c", version >> 8, version & 0xFF,
                                                               config.versionLetter)),
        row(QT_TR_NOOP("Trip Number:"), QString::number(config.tripNumber)),
        row(QT_TR_NOOP("Trips Remaining:"), Trips(config)),
        row(QT_TR_NOOP("Temp. Unit:"),
            m_settings->modeCelsius ? TemplateText(QT_TR_NOOP("Celsius")) : TemplateText(QT_TR_NOOP("Fahrenheit"))),
        row(QT_TR_NOOP("Temp. Range:"), TemperatureRangeText(config.intTemp.rangeLow, config.intTemp.rangeHigh)),
        row(QT_TR_NOOP("Battery:"), QStringLiteral("xx       012")),
        row(QT_TR_NOOP("Total Records:"), QStringLiteral("xx005")),
        row(QT_TR_NOOP("Sampling Rate:"), FormatDuration(TemplateDurationOf(config.interval))),
        row(QT_TR_NOOP("Start Delay:"), FormatDuration(TemplateDurationOf(config.startDelay))),
        row(QT_TR_NOOP("Start Time:"), TemplateMomentText(config.startTime, TestBit(modes, ORikBit::StartTime))),
        row(QT_TR_NOOP("Stop Time:"), TemplateMomentText(config.stopTime, TestBit(modes, ORikBit::StopTime))),
    };
}

// The temperature summary with the sensor's serial last on the right, and the calibration date
// in a row of its own when the logger keeps one.
QStringList CPdf::SmartSummaryRows(const ORikConfig& config) const
{
    TemplatePage page;
    page.dueCells = {TemplateText(QT_TR_NOOP("Sensor Serial:")), QStringLiteral("xx             018")};
    QStringList rows = TemplateSummaryRows(page);
    if (config.calDatePresent != 0) {
        const DayMonthYear& date = config.calDate;
        rows << TemplateCells({QString(), QString(), TemplateText(QT_TR_NOOP("Calibration Date:")),
                               QString::asprintf("%02d/%02d/%02d", date.day, date.month, date.year)});
    }
    return rows;
}

// Two lines in Times-Italic 7: the accuracy sentence, then the link to the logger's calibration
// certificate, carried by the blue "#" + serial.
void CPdf::DrawTemplateSmartFooter(const ORikConfig& config)
{
    HPDF_Page_SetFontAndSize(m_page, m_fontItalic, 7);
    SetFill({0, 0, 0});
    CodePageTextAt(39, 40 - m_fontSizeSmall,
                TemplateText(QT_TR_NOOP("This uDek with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at "
                                        "-10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and "
                                        "a resolution of 0.01°C (°F) has been calibrated for temperature in "
                                        "Caldrino Recorders Calibration Chamber.")));
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, 39, 40 - 2 * m_fontSizeSmall);
    ShowCertificateLink(config.serial.Text());
    HPDF_Page_EndText(m_page);
}
