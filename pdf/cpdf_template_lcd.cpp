// The one-page PDF template that a q7Lcd logger keeps on its drive: static texts from the new
// configuration, every value the logger measures as a placeholder run that the driver records
// and the firmware fills in.
#include "cpdf.h"

#include "app/appsettings.h"
#include "app/cfile.h"
#include "devices/q7lcd/cq7lcd.h"

#include <QUrl>
#include <array>
#include <limits>

namespace {

const QString kCell = QStringLiteral("\t|\t");
const QString kRed = QStringLiteral("[R][B]");

QString Cells(const QStringList& cells)
{
    return cells.join(kCell);
}

bool StatementMode(const Q7LcdConfig& config)
{
    return TestBit(config.intTemp.alarmEnable, Q7LcdBit::Statement);
}

QDateTime DurationOf(qint64 seconds)
{
    return SecondsToDuration(static_cast<qint32>(qMin<qint64>(seconds, std::numeric_limits<qint32>::max())));
}

// "GMT:+1 ", "GMT:-530 DST ": hours, then quarter hours as minutes when there are any.
QString TimeZoneText(quint8 code)
{
    QString zone = QString::asprintf("%c%d", TestBit(code, 2) ? '-' : '+', code >> 4);
    if (code & 3)
        zone += QString::asprintf("%02d", (code & 3) * 15);
    if (TestBit(code, 3))
        zone += QLatin1Char(' ') + CPdf::TemplateText(QT_TRANSLATE_NOOP("CPdf", "DST"));
    return QStringLiteral("GMT:%1 ").arg(zone);
}

// A configured start or stop moment, or the note that none is set.
QString MomentText(const DeviceTimeField& moment, bool set)
{
    return set ? moment.Get().toString(QStringLiteral("dd/MM/yy hh:mm"))
               : CPdf::TemplateText(QT_TRANSLATE_NOOP("CPdf", "Parameter not set"));
}

// Links are built from the maker's fixed address and path segments that come from the
// configuration, each percent-encoded so that a serial cannot change the target's path or query.
QByteArray MakerUri(const QStringList& segments)
{
    QByteArray uri = CPdf::MakerWebAddress;
    for (const QString& segment : segments)
        uri += '/' + QUrl::toPercentEncoding(segment);
    return uri;
}

QByteArray CertificateUri(const QString& serial)
{
    return MakerUri(
        {QStringLiteral("Quorv"), QStringLiteral("calCert"), QStringLiteral("CalCert_%1_Latest.pdf").arg(serial)});
}

// Later q7Lcd loggers (serials "LS" + two hexadecimal digits above 0x86) have their statement
// filed under their own serial in the folder of their year, which the serial's third character
// counts from 2010.
QByteArray StatementUri(const LoggerRecord& record)
{
    QString folder = QStringLiteral("calCert");
    QString name = QStringLiteral("q7Lcd");
    const QString& serial = record.m_serial;
    if ((record.m_deviceName == QLatin1String("q7Lcd") || record.m_deviceName == QLatin1String("q7LcdSu"))
        && serial.startsWith(QLatin1String("LS"))) {
        bool ok = false;
        const int batch = serial.mid(2, 2).toInt(&ok, 16);
        if (ok && batch > 0x86) {
            folder = QString::number(2010 + batch / 16);
            name = serial;
        }
    }
    return MakerUri({QStringLiteral("Quorv"), folder, QStringLiteral("QuorvStatementOfAccuracy_%1.pdf").arg(name)});
}

} // namespace

QString CPdf::CreateTemplateLcd(LoggerRecord* record, const QString& path)
{
    Cq7Lcd* driver = record->m_q7Lcd;
    const Q7LcdConfig& config = driver->Quorv;
    BeginDocument(DocumentKind::Report, FontSet::Standard);
    const int W = m_pageWidth;
    const int H = m_pageHeight;

    DrawBoxedTable(135, H - 40, 215, 142, TemplateText(QT_TR_NOOP("Specification & Configuration")),
                   TemplateLcdSpecificationRows(config, driver->m_tripDurationText), 100, 0, 0, 0, DeviceTypeQ7Lcd);
    DrawBoxedTable(W - 310, H - 40, 275, 55, TemplateText(QT_TR_NOOP("Alarms (Time above / below Alarms)")),
                   TemplateLcdAlarmRows(config), 30, 45, 65, 65, DeviceTypeQ7Lcd);
    DrawBoxedTable(W - 435, H - 104, 400, 78,
                   TemplateText(QT_TR_NOOP("Summary / Statistics         File Created at:"))
                       + QLatin1String(" xx            017"),
                   TemplateLcdSummaryRows(config), 110, 85, 110, 95, DeviceTypeQ7Lcd);

    std::array<int, 600> work{};
    const QStringList snippets = DrawTemplateGraphLcd(
        35, H - 190, W - 70, 380,
        TemplateText(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + config.description.Text(), work.data(),
        static_cast<int>(work.size()), config.intTemp.rangeLow, config.intTemp.rangeHigh);
    if (snippets.size() > 2)
        driver->m_pdfSnippets = snippets.mid(0, 3);

    DrawAlarmLedsTemplate(W - 435, H - 40, 125, 55);
    DrawTemplateLcdFooter(*record, config);
    CloseDocument(path);
    return QString();
}

QStringList CPdf::TemplateLcdSpecificationRows(const Q7LcdConfig& config, const QString& tripDuration) const
{
    const bool userAdmin = m_settings->modeUAEnable != 0;
    const quint16 version = config.version;
    const auto row = [](const char* label, const QString& value) { return Cells({TemplateText(label), value}); };

    QStringList rows;
    rows << row(QT_TR_NOOP("Device Name:"), config.deviceName.Text());
    if (!userAdmin)
        rows << row(QT_TR_NOOP("Device Type:"), TemplateText(QT_TR_NOOP("Single use Int.Temp.")));
    rows << row(QT_TR_NOOP("Serial Number:"), config.serial.Text())
         << row(QT_TR_NOOP("Time Zone"), TimeZoneText(config.gmtCode))
         << row(QT_TR_NOOP("Firmware Version:"),
                QString::asprintf("%d.%02d%c", version >> 8, version & 0xFF, config.versionLetter))
         << row(QT_TR_NOOP("Software Version:"), TemplateText(QT_TR_NOOP("%1 Admin")).arg(CFile::ProgramVersion))
         << row(QT_TR_NOOP("Trip Number:"), QStringLiteral("xx005"));
    if (config.tripMax < Q7LcdConfig::UnlimitedTrips)
        rows << row(QT_TR_NOOP("Trips Remaining:"), QStringLiteral("xx005"));
    else
        rows << row(QT_TR_NOOP("Conf. Trip Dur.:"), tripDuration);
    rows << row(QT_TR_NOOP("Temp. Unit:"),
                m_settings->modeCelsius ? TemplateText(QT_TR_NOOP("Celsius")) : TemplateText(QT_TR_NOOP("Fahrenheit")));
    if (!userAdmin)
        rows << row(QT_TR_NOOP("Temp. Range:"), TemperatureRangeText(config));
    rows << row(QT_TR_NOOP("Battery:"), QStringLiteral("xx       012"))
         << row(QT_TR_NOOP("Total Records:"), QStringLiteral("xx005"))
         << row(QT_TR_NOOP("Sampling Rate:"), FormatDuration(DurationOf(config.interval)))
         << row(QT_TR_NOOP("Start Delay:"), FormatDuration(DurationOf(config.startDelay)))
         << row(QT_TR_NOOP("Start Time:"), MomentText(config.startTime, TestBit(config.status[0], Q7LcdBit::StartTime)))
         << row(QT_TR_NOOP("Stop Time:"), MomentText(config.stopTime, TestBit(config.status[0], Q7LcdBit::StopTime)));
    if (userAdmin) {
        rows << row(QT_TR_NOOP("Configured by:"), m_userInitials)
             << row(QT_TR_NOOP("Configured on:"), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    }
    return rows;
}

// "-40 to +80°C": the sensor range in whole display units, truncated.
QString CPdf::TemperatureRangeText(const Q7LcdConfig& config) const
{
    const auto shown = [this](qint16 celsius) { return static_cast<int>(DisplayUnit(celsius)); };
    return QString::asprintf("%d to +%d", shown(config.intTemp.rangeLow), shown(config.intTemp.rangeHigh))
        + QStringLiteral("°") + QLatin1Char(m_settings->modeCelsius ? 'C' : 'F');
}

QStringList CPdf::TemplateLcdAlarmRows(const Q7LcdConfig& config) const
{
    static const char* const labels[AlarmLevelCount]
        = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"), QT_TR_NOOP("EL:")};
    const AlarmChannel& channel = config.intTemp;
    QStringList rows{QStringLiteral("[B]")
                     + Cells({TemplateText(QT_TR_NOOP("Type:")), TemplateText(QT_TR_NOOP("Temp.")),
                              TemplateText(QT_TR_NOOP("Consecutive")), TemplateText(QT_TR_NOOP("Total")),
                              TemplateText(QT_TR_NOOP("Out of Spec."))})};
    for (int level = 0; level < AlarmLevelCount; ++level) {
        const bool enabled = channel.LevelEnabled(level);
        const auto delay = [&](quint16 samples) {
            return enabled ? FormatElapsed(DurationOf(qint64(samples) * config.interval)) : QString();
        };
        rows << Cells(
            {TemplateText(labels[level]),
             enabled ? FormatTemperature2(channel.alarm[level]) + m_unit : TemplateText(QT_TR_NOOP("not set")),
             delay(channel.alarmDelay[level]), delay(channel.alarmTotal[level]), QStringLiteral("xx       012")});
    }
    return rows;
}

QStringList CPdf::TemplateLcdSummaryRows(const Q7LcdConfig& config) const
{
    const QString value = QStringLiteral("xx0000000012");
    const QString status = QStringLiteral("xx           0017");
    const QString duration = QStringLiteral("xx        013");
    const QString moment = QStringLiteral("xx            017");
    const QString user = QStringLiteral("xx           016");
    const auto label = [](const char* text) { return TemplateText(text); };

    QStringList rows{
        Cells({label(QT_TR_NOOP("Maximum Temperature:")), value, label(QT_TR_NOOP("Status:")), status}),
        Cells({label(QT_TR_NOOP("Minimum Temperature:")), value, label(QT_TR_NOOP("Trip Duration:")), duration}),
        Cells({label(QT_TR_NOOP("Average Temperature:")), value, label(QT_TR_NOOP("Time within Spec:")), duration}),
        Cells({label(QT_TR_NOOP("Mean Kinetic Temp:")), value, label(QT_TR_NOOP("Started Time:")), moment}),
        Cells({label(QT_TR_NOOP("Active Bookmarks:")), QStringLiteral("xx3"), label(QT_TR_NOOP("Stopped Time:")),
               moment}),
        Cells({label(QT_TR_NOOP("Started by:")), user, label(QT_TR_NOOP("Memory Used:")), moment}),
    };
    QStringList last{label(QT_TR_NOOP("Stopped by:")), user};
    if (!StatementMode(config)) {
        // A due date that is not later than today, or no valid date at all, is shown red.
        const QDate due = config.calDue.Get();
        const QString prefix = due.isValid() && due > QDate::currentDate() ? QString() : kRed;
        last << prefix + label(QT_TR_NOOP("Calibration due:"))
             << prefix + (due.isValid() ? due.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
    rows << Cells(last);
    return rows;
}

// Two lines in Times-Italic 7: the accuracy sentence, then the link to the logger's calibration
// certificate or to its statement of accuracy, carried by the blue "#" + serial.
void CPdf::DrawTemplateLcdFooter(const LoggerRecord& record, const Q7LcdConfig& config)
{
    const bool statement = StatementMode(config);
    const QString deviceName = config.deviceName.Text();
    const QString sentence = statement
        ? TemplateText(QT_TR_NOOP("This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F "
                                  "from -40°F to +176°F) and a resolution of 0.01°C (°F)."))
        : TemplateText(QT_TR_NOOP("This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F "
                                  "from -40°F to +176°F) and a resolution of 0.01°C (°F) has been "
                                  "calibrated in the calibration chamber of Quorv."));
    HPDF_Page_SetFontAndSize(m_page, m_fontItalic, 7);
    SetFill({0, 0, 0});
    LatinTextAt(39, 40 - m_fontSizeSmall, QString(sentence).replace(QLatin1String("q7Lcd"), deviceName));

    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, 39, 40 - 2 * m_fontSizeSmall);
    if (statement) {
        ShowLatin(TemplateText(QT_TR_NOOP("Statement of accuracy: ")));
        ShowLinkedSerial(config.serial.Text(), StatementUri(record));
    } else {
        ShowLatin(TemplateText(QT_TR_NOOP("The reference equipment used is traceable to National Institute of "
                                          "Standards and Technology. Device:"))
                  + QLatin1Char(' '));
        ShowLinkedSerial(config.serial.Text(), CertificateUri(config.serial.Text()));
    }
    HPDF_Page_EndText(m_page);
}

// In blue, in the current text object, with a link over it.
void CPdf::ShowLinkedSerial(const QString& serial, const QByteArray& uri)
{
    SetFill({0, 0, 1});
    const HPDF_Point from = HPDF_Page_GetCurrentTextPos(m_page);
    ShowLatin(QLatin1Char('#') + serial);
    const HPDF_Point to = HPDF_Page_GetCurrentTextPos(m_page);
    AddLink(static_cast<int>(from.x), from.y - 2, static_cast<int>(to.x), from.y + 6, uri);
}
