// The one-page PDF template that a q7Lcd logger keeps on its drive: static texts from the new
// configuration, every value the logger measures as a placeholder run that the driver records
// and the firmware fills in.
#include "cpdf.h"
#include "templatepage.h"

#include "app/appsettings.h"
#include "app/cfile.h"
#include "devices/q7lcd/cq7lcd.h"
#include "pdf/makerlinks.h"

#include <array>
#include <limits>

namespace {

// Both LcdPage and DrawTemplateLcdFooter ask this, so the missing due date, the accuracy sentence
// and the link target always change together. The flag sits in the temperature channel's
// alarmEnable field, so code that rewrites that field whole also switches the footer.
bool StatementMode(const Q7LcdConfig& config)
{
    return TestBit(config.intTemp.alarmEnable, Q7LcdBit::Statement);
}

} // namespace

// Needs a record whose m_q7Lcd is set, since the driver is dereferenced at once. Besides the file
// it leaves the graph's operator texts in the driver's m_pdfSnippets, and it returns an empty
// string on every path.
QString CPdf::CreateTemplateLcd(LoggerRecord* record, const QString& path)
{
    Cq7Lcd* driver = record->m_q7Lcd;
    const Q7LcdConfig& config = driver->Quorv;
    BeginDocument(DocumentKind::Template, FontSet::Standard);
    const int W = m_pageWidth;
    const int H = m_pageHeight;

    DrawTemplateTables(LcdPage(config, driver->m_tripDurationText), DeviceTypeQ7Lcd);

    // One column per point of the plot's width: 12 time steps of 50 points make 600, from x + 100
    // to x + 700. The curve fills the array with the dummy value before the marker reads work[0],
    // so it needs no starting data but must not be empty.
    std::array<int, 600> work{};
    const QStringList snippets = DrawTemplateGraphLcd(
        35, H - 190, W - 70, 380,
        TemplateText(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + config.description.Text(), work.data(),
        static_cast<int>(work.size()), config.intTemp.rangeLow, config.intTemp.rangeHigh);
    // Order matters: curve, bar, marker. The driver looks these texts up in the finished file, so
    // they must match what was drawn character for character. With a shorter list the driver keeps
    // the snippets it had.
    if (snippets.size() > 2)
        driver->m_pdfSnippets = snippets.mid(0, 3);

    // Fills the 125 points between the summary table's left edge at W - 435 and the alarm table's
    // at W - 310, at the alarm table's top and height. It leaves a large font and a near-white
    // fill behind, which the footer has to replace.
    DrawAlarmLedsTemplate(W - 435, H - 40, 125, 55);
    DrawTemplateLcdFooter(*record, config);
    CloseDocument(path);
    return QString();
}

// The q7Lcd's one page: its internal temperature.
TemplatePage CPdf::LcdPage(const Q7LcdConfig& config, const QString& tripDuration) const
{
    // The humidity and twoProbes fields are not assigned here, so the table methods work with the
    // initial values TemplatePage gives them.
    TemplatePage page;
    page.deviceName = config.deviceName.Text();
    page.serial = config.serial.Text();
    page.deviceType = TemplateText(QT_TR_NOOP("Single use Int.Temp."));
    page.version = config.version;
    page.versionLetter = config.versionLetter;
    // Passed on undecoded. TemplateTimeZoneText reads hours from the high four bits, the sign from
    // bit 2 and quarter hours from the low two: 0x52 becomes "GMT:+530 ".
    page.gmtCode = config.gmtCode;
    // With a trip limit the row is a run for the firmware to count down in; without one it is the
    // configured duration, fixed when the template is made.
    const bool limited = config.tripMax < Q7LcdConfig::UnlimitedTrips;
    page.tripsLabel = limited ? TemplateText(QT_TR_NOOP("Trips Remaining:")) : TemplateText(QT_TR_NOOP("Conf. Trip Dur.:"));
    page.tripsValue = limited ? QStringLiteral("xx005") : tripDuration;
    page.rangeLabel = TemplateText(QT_TR_NOOP("Temp. Range:"));
    page.rangeValue = TemperatureRangeText(config.intTemp.rangeLow, config.intTemp.rangeHigh);
    page.interval = config.interval;
    page.startDelay = config.startDelay;
    // The status bit decides whether a time counts as set, not the stored time itself.
    page.startTime = TemplateMomentText(config.startTime, TestBit(config.status[0], Q7LcdBit::StartTime));
    page.stopTime = TemplateMomentText(config.stopTime, TestBit(config.status[0], Q7LcdBit::StopTime));
    page.alarms = config.intTemp;
    // In statement mode dueCells stays empty, and the summary's last row then shows only its left
    // half.
    if (!StatementMode(config))
        page.dueCells = DueCells(config.calDue);
    return page;
}

// The calibration due date's label and date, red and bold when it is not later than today; a
// logger never given one shows it as not set.
QStringList CPdf::DueCells(const DayMonthYear& due) const
{
    if (!due.IsSet())
        return {TemplateText(QT_TR_NOOP("Calibration due:")), TemplateText(QT_TR_NOOP("not set"))};
    // A date equal to today already counts as due; tomorrow's is still plain. The comparison is
    // made once, when the template is written, so the colour in the file does not follow the
    // calendar. Each cell carries its own prefix.
    const QString prefix = due.Get() > QDate::currentDate() ? QString() : QStringLiteral("[R][B]");
    return {prefix + TemplateText(QT_TR_NOOP("Calibration due:")),
            prefix + due.Get().toString(QStringLiteral("dd/MM/yyyy"))};
}

// The specification, alarm and summary tables of a page, with the summary's title run.
void CPdf::DrawTemplateTables(const TemplatePage& page, int deviceType)
{
    // The tables interlock: the specification ends at H - 40 - 142 and the summary at H - 104 -
    // 78, both H - 182, which leaves 8 points above the graph at H - 190. A change to one height
    // or top has to be carried through to the others.
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    DrawBoxedTable(135, H - 40, 215, 142, TemplateText(QT_TR_NOOP("Specification & Configuration")),
                   TemplateSpecificationRows(page), 100, 0, 0, 0);
    DrawBoxedTable(W - 310, H - 40, 275, 55, TemplateText(QT_TR_NOOP("Alarms (Time above / below Alarms)")),
                   TemplateAlarmRows(page), 30, 45, 65, 65);
    // The run is appended after translation, so no translated title can alter it. The four column
    // widths, 110 + 85 + 110 + 95, add up to the table's 400 points.
    DrawBoxedTable(W - 435, H - 104, 400, 78,
                   TemplateText(QT_TR_NOOP("Summary / Statistics         File Created at:"))
                       + QLatin1String(" xx            017"),
                   TemplateSummaryRows(page), 110, 85, 110, 95);
}

QStringList CPdf::TemplateSpecificationRows(const TemplatePage& page) const
{
    // User administration drops the device type and range rows and adds the two "Configured" rows,
    // so both modes give 16 rows for the same fixed table height.
    const bool userAdmin = m_settings->modeUAEnable != 0;
    const auto row = [](const char* label, const QString& value) { return TemplateCells({TemplateText(label), value}); };

    QStringList rows;
    rows << row(QT_TR_NOOP("Device Name:"), page.deviceName);
    if (!userAdmin)
        rows << row(QT_TR_NOOP("Device Type:"), page.deviceType);
    // The version holds the major number in its high byte and the minor in its low byte, padded to
    // two digits: 0x0105 with letter B prints as "1.05B".
    rows << row(QT_TR_NOOP("Serial Number:"), page.serial)
         << row(QT_TR_NOOP("Time Zone"), TemplateTimeZoneText(page.gmtCode))
         << row(QT_TR_NOOP("Firmware Version:"),
                QString::asprintf("%d.%02d%c", page.version >> 8, page.version & 0xFF, page.versionLetter))
         << row(QT_TR_NOOP("Software Version:"), TemplateText(QT_TR_NOOP("%1 Admin")).arg(CFile::ProgramVersion))
         << row(QT_TR_NOOP("Trip Number:"), QStringLiteral("xx005"))
         << TemplateCells({page.tripsLabel, page.tripsValue})
         << row(QT_TR_NOOP("Temp. Unit:"),
                m_settings->modeCelsius ? TemplateText(QT_TR_NOOP("Celsius")) : TemplateText(QT_TR_NOOP("Fahrenheit")));
    if (!userAdmin)
        rows << TemplateCells({page.rangeLabel, page.rangeValue});
    rows << row(QT_TR_NOOP("Battery:"), QStringLiteral("xx       012"))
         << row(QT_TR_NOOP("Total Records:"), QStringLiteral("xx005"))
         << row(QT_TR_NOOP("Sampling Rate:"), FormatDuration(TemplateDurationOf(page.interval)))
         << row(QT_TR_NOOP("Start Delay:"), FormatDuration(TemplateDurationOf(page.startDelay)))
         << row(QT_TR_NOOP("Start Time:"), page.startTime) << row(QT_TR_NOOP("Stop Time:"), page.stopTime);
    if (userAdmin) {
        rows << row(QT_TR_NOOP("Configured by:"), m_userInitials)
             << row(QT_TR_NOOP("Configured on:"), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    }
    return rows;
}

// "-40 to +80°C": a sensor range in whole display units, truncated.
QString CPdf::TemperatureRangeText(qint16 lowCelsius, qint16 highCelsius) const
{
    // The cast cuts towards zero, so -27.4 is shown as -27.
    const auto shown = [this](qint16 celsius) { return static_cast<int>(DisplayUnit(celsius)); };
    return RangeText(shown(lowCelsius), shown(highCelsius),
                     QStringLiteral("°") + QLatin1Char(m_settings->modeCelsius ? 'C' : 'F'));
}

// "-40 to +80" and the unit, in the interface language.
QString CPdf::RangeText(int low, int high, const QString& unit) const
{
    // The plus sign belongs to the format, so the high end is expected to be zero or more.
    return ValueWords(FromTo).arg(QString::number(low), QString::asprintf("+%d", high)) + unit;
}

QStringList CPdf::TemplateAlarmRows(const TemplatePage& page) const
{
    // Indexed by level like alarm, alarmDelay and alarmTotal, so the labels must keep the order of
    // those arrays.
    static const char* const labels[AlarmLevelCount]
        = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"), QT_TR_NOOP("EL:")};
    const AlarmChannel& channel = page.alarms;
    QStringList rows{QStringLiteral("[B]")
                     + TemplateCells({TemplateText(QT_TR_NOOP("Type:")),
                              page.humidity ? TemplateText(QT_TR_NOOP("Hum.")) : TemplateText(QT_TR_NOOP("Temp.")),
                              TemplateText(QT_TR_NOOP("Consecutive")), TemplateText(QT_TR_NOOP("Total")),
                              TemplateText(QT_TR_NOOP("Out of Spec."))})};
    for (int level = 0; level < AlarmLevelCount; ++level) {
        const bool enabled = channel.LevelEnabled(level);
        // Delays are stored in samples and shown as time. The product is taken in 64 bits because
        // 65535 samples at 86400 s give 5662224000 s, which TemplateDurationOf then caps at the
        // 32-bit maximum. A disabled level leaves both delay cells blank but keeps its out-of-spec
        // run.
        const auto delay = [&](quint16 samples) {
            return enabled ? FormatElapsed(TemplateDurationOf(qint64(samples) * page.interval)) : QString();
        };
        const qint16 threshold = channel.alarm[level];
        const QString value = page.humidity ? FormatValue2(threshold) + QLatin1Char('%')
                                            : FormatTemperature2(threshold) + m_unit;
        rows << TemplateCells({TemplateText(labels[level]), enabled ? value : TemplateText(QT_TR_NOOP("not set")),
                       delay(channel.alarmDelay[level]), delay(channel.alarmTotal[level]),
                       QStringLiteral("xx       012")});
    }
    return rows;
}

// Statistics on the left, times on the right; a temperature page adds the MKT and the memory.
QStringList CPdf::TemplateSummaryRows(const TemplatePage& page) const
{
    // Each run is exactly as long as the number it ends in, spaces included: 12, 13, 17 and 16
    // characters here.
    const QString value = QStringLiteral("xx0000000012");
    const QString duration = QStringLiteral("xx        013");
    const QString moment = QStringLiteral("xx            017");
    const QString user = QStringLiteral("xx           016");
    const auto label = [](const char* text) { return TemplateText(text); };

    QList<QStringList> left;
    if (page.humidity) {
        left << QStringList{label(QT_TR_NOOP("Maximum Humidity:")), value}
             << QStringList{label(QT_TR_NOOP("Minimum Humidity:")), value}
             << QStringList{label(QT_TR_NOOP("Average Humidity:")), value};
    } else {
        left << QStringList{label(QT_TR_NOOP("Maximum Temperature:")), value}
             << QStringList{label(QT_TR_NOOP("Minimum Temperature:")), value}
             << QStringList{label(QT_TR_NOOP("Average Temperature:")), value}
             << QStringList{label(QT_TR_NOOP("Mean Kinetic Temp:")), value};
    }
    if (!page.twoProbes)
        left << QStringList{label(QT_TR_NOOP("Active Bookmarks:")), QStringLiteral("xx3")};
    // A one-probe temperature page reaches seven rows on each side, a one-probe humidity page six.
    // Two probes lose the bookmarks row, so an empty left row is added to give the due date a
    // partner.
    left << QStringList{label(QT_TR_NOOP("Started by:")), user} << QStringList{label(QT_TR_NOOP("Stopped by:")), user};
    // The due date of a two-probe page stands in a row of its own.
    if (page.twoProbes && !page.dueCells.isEmpty())
        left << QStringList{QString(), QString()};
    QList<QStringList> right{
        {label(QT_TR_NOOP("Status:")), QStringLiteral("xx           0017")},
        {label(QT_TR_NOOP("Trip Duration:")), duration},
        {label(QT_TR_NOOP("Time within Spec:")), duration},
        {label(QT_TR_NOOP("Started Time:")), moment},
        {label(QT_TR_NOOP("Stopped Time:")), moment},
    };
    if (!page.humidity)
        right << QStringList{label(QT_TR_NOOP("Memory Used:")), moment};
    right << page.dueCells;

    QStringList rows;
    // The left column sets the number of rows: a right entry beyond its end is not shown, while
    // value() yields an empty list where the right column is shorter.
    for (qsizetype i = 0; i < left.size(); ++i)
        rows << TemplateCells(left[i] + right.value(i));
    return rows;
}

// Two lines in Times-Italic 7: the accuracy sentence, then the link to the logger's calibration
// certificate or to its statement of accuracy, carried by the blue "#" + serial.
void CPdf::DrawTemplateLcdFooter(const LoggerRecord& record, const Q7LcdConfig& config)
{
    const bool statement = StatementMode(config);
    const QString deviceName = config.deviceName.Text();
    // The product word is replaced by the device name after translation, so a translation has to
    // keep "q7Lcd" as it stands for the name to appear.
    const QString sentence = statement
        ? TemplateText(QT_TR_NOOP("This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F "
                                  "from -40°F to +176°F) and a resolution of 0.01°C (°F)."))
        : TemplateText(QT_TR_NOOP("This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F "
                                  "from -40°F to +176°F) and a resolution of 0.01°C (°F) has been "
                                  "calibrated in the calibration chamber of Quorv."));
    HPDF_Page_SetFontAndSize(m_page, m_fontItalic, 7);
    // Without this the sentence would be drawn in the near-white fill left by the alarm indicator.
    SetFill({0, 0, 0});
    CodePageTextAt(39, 40 - m_fontSizeSmall, QString(sentence).replace(QLatin1String("q7Lcd"), deviceName));

    // The second line is one text object, so the serial follows straight after the sentence and
    // its position can be read. The first line has to be finished before, as PDF text objects
    // cannot nest.
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, 39, 40 - 2 * m_fontSizeSmall);
    if (statement) {
        ShowLatin(TemplateText(QT_TR_NOOP("Statement of accuracy: ")));
        ShowLinkedSerial(config.serial.Text(), MakerLinks::LcdStatementUri(record));
    } else {
        ShowCertificateLink(config.serial.Text());
    }
    HPDF_Page_EndText(m_page);
}

// The second footer line of a calibrated logger, in the current text object.
void CPdf::ShowCertificateLink(const QString& serial)
{
    // The space before the serial is added outside the translated text, so it cannot get lost
    // there.
    ShowLatin(TemplateText(QT_TR_NOOP("The reference equipment used is traceable to National Institute of "
                                      "Standards and Technology. Device:"))
              + QLatin1Char(' '));
    ShowLinkedSerial(serial, MakerLinks::CertificateUri(serial));
}

// In blue, in the current text object, with a link over it.
void CPdf::ShowLinkedSerial(const QString& serial, const QByteArray& uri)
{
    // The text position before and after showing gives the link's left and right edges, whatever
    // the serial's length; it is only available inside a text object. The area reaches from 2
    // points below the baseline to 6 above, fitted to the caller's 7-point font. The fill stays
    // blue afterwards.
    SetFill({0, 0, 1});
    const HPDF_Point from = HPDF_Page_GetCurrentTextPos(m_page);
    ShowLatin(QLatin1Char('#') + serial);
    const HPDF_Point to = HPDF_Page_GetCurrentTextPos(m_page);
    AddLink(static_cast<int>(from.x), from.y - 2, static_cast<int>(to.x), from.y + 6, uri);
}
