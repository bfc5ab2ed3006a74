// The PDF template that a q7Mu-family logger keeps on its drive: a page for the first channel
// and, for a humidity model or an HT model with its ambient probe, a page for the second; static
// texts from the new configuration, every value the logger measures a placeholder run that the
// driver records and the firmware fills in.
#include "cpdf.h"
#include "makerlinks.h"
#include "templatepage.h"
#include "templateplot.h"

#include "app/appsettings.h"
#include "devices/q7mu/cq7mu.h"

#include <QRegularExpression>

#include <array>

namespace {

// The loggers the maker calibrates: not the BrekT family, not the partner's multi-use loggers,
// not the single-use "q7", and no statement of accuracy asked for.
bool CalibrationManaged(const QString& deviceName, const Q7MuConfig& c)
{
    return !deviceName.startsWith(QLatin1String("brek")) && !deviceName.startsWith(QLatin1String("PeloraMu"))
        && deviceName != QLatin1String("q7") && !TestBit(c.intTemp.alarmEnable, Q7MuBit::Statement);
}

bool TwoProbes(const Q7MuConfig& c)
{
    return IsHighTemperatureModel(c.deviceName.Text()) && c.HasSecondChannel();
}

// Firmware whose sensors are accurate to the typical values of their data sheets.
bool CurrentFirmware(const Q7MuConfig& c)
{
    return !TwoProbes(c) && c.Major() >= Q7MuConfig::NewFormatsMajor;
}

} // namespace

QString CPdf::CreateTemplateMu(LoggerRecord* record, const QString& path)
{
    Cq7Mu* driver = record->m_q7Mu;
    const Q7MuConfig& config = driver->Quorv;
    BeginDocument(DocumentKind::Template, m_settings->language == 0 ? FontSet::Chinese : FontSet::Standard);
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    const QString title = TemplateText(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + config.description.Text();
    const bool secondPage = config.HasSecondChannel();
    std::array<int, kTemplateGraphColumns> work{};

    for (int channel = 0; channel < (secondPage ? 2 : 1); ++channel) {
        if (channel == 1)
            m_page2 = AddPage();
        DrawPageNumber();
        DrawTemplateTables(MuPage(*record, channel == 1), DeviceTypeQ7Mu);
        const AlarmChannel& block = channel == 0 ? config.intTemp : config.intHum;
        const QStringList snippets = DrawTemplateGraphMu(*record, 35, H - 190, W - 70, 380, title, work.data(), kTemplateGraphColumns,
                                                         block.rangeLow, block.rangeHigh, channel,
                                                         config.deviceName.Text());
        if (snippets.size() > 2)
            (channel == 0 ? driver->m_graphMarkers : driver->m_graphMarkers2) = snippets.mid(0, 3);
        DrawAlarmLedsTemplate(W - 435, H - 40, 125, 55);
        DrawTemplateMuFooter(*record, channel == 1);
    }
    CloseDocument(path);
    return QString();
}

// A page of the template: the first channel, or the second (humidity, or the ambient probe of
// a two-probe model); the specification shows the first channel's range on both.
TemplatePage CPdf::MuPage(const LoggerRecord& record, bool secondPage) const
{
    const Q7MuConfig& config = record.m_q7Mu->Quorv;
    const QString name = config.deviceName.Text();
    const bool humidity = config.Layout(Q7MuBit::Humidity);
    TemplatePage page;
    page.deviceName = name;
    page.serial = config.serial.Text();
    if (IsHighTemperatureModel(name))
        page.deviceType = TemplateText(QT_TR_NOOP("Multi-use High Temp."));
    else if (name.contains(QLatin1String("Mu")))
        page.deviceType = humidity ? TemplateText(QT_TR_NOOP("Multi-use Int.Temp/Hum"))
                                   : TemplateText(QT_TR_NOOP("Multi-use Int.Temp."));
    else
        page.deviceType = TemplateText(QT_TR_NOOP("Single use Int.Temp."));
    page.version = config.version;
    page.versionLetter = config.versionLetter;
    page.gmtCode = config.gmtCode;
    const bool limited = config.tripMax != Q7MuConfig::UnlimitedTrips;
    page.tripsLabel = limited || secondPage ? TemplateText(QT_TR_NOOP("Trips Remaining:"))
                                            : TemplateText(QT_TR_NOOP("Conf. Trip Dur.:"));
    page.tripsValue = limited ? QStringLiteral("xx005")
        : secondPage          ? TemplateText(QT_TR_NOOP("Multiple"))
                              : record.m_q7Mu->m_stopDelayText;
    page.rangeLabel = TemplateText(QT_TR_NOOP("Temp. Range:"));
    page.rangeValue = TemperatureRangeText(config.intTemp.rangeLow, config.intTemp.rangeHigh);
    page.interval = config.interval;
    page.startDelay = config.startDelay;
    page.startTime = TemplateMomentText(config.startTime, TestBit(config.status[0], Q7MuBit::StartTime));
    page.stopTime = TemplateMomentText(config.stopTime, TestBit(config.status[0], Q7MuBit::StopTime));
    page.alarms = secondPage ? config.intHum : config.intTemp;
    page.twoProbes = TwoProbes(config);
    page.humidity = secondPage && !page.twoProbes;
    if (CalibrationManaged(record.m_deviceName, config))
        page.dueCells = DueCells(config.calDue);
    return page;
}

// The accuracy sentence in Times-Italic 7 with the model in it, the logger's statement of
// accuracy 10 points after it for the two-probe models and current firmware, and the line of
// the certificate below it for the loggers the maker calibrates.
void CPdf::DrawTemplateMuFooter(const LoggerRecord& record, bool secondPage)
{
    const Q7MuConfig& config = record.m_q7Mu->Quorv;
    const QString name = config.deviceName.Text();
    const bool managed = CalibrationManaged(record.m_deviceName, config);
    const bool twoProbes = TwoProbes(config);
    const bool current = CurrentFirmware(config);
    QString sentence;
    if (managed) {
        sentence = TemplateText(QT_TR_NOOP("This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F "
                                           "from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated "
                                           "in the calibration chamber of Quorv."));
    } else if (twoProbes) {
        sentence = TemplateText(QT_TR_NOOP("This q7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to "
                                           "+257°F) and a resolution of 0.01°C (°F)."));
    } else if (current && secondPage) {
        sentence = TemplateText(QT_TR_NOOP("This q7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to "
                                           "100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH."));
    } else if (current) {
        sentence = TemplateText(QT_TR_NOOP("This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C "
                                           "(-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C "
                                           "(°F)."));
    } else {
        sentence = TemplateText(QT_TR_NOOP("This q7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F "
                                           "from -40°F to +176°F) and a resolution of 0.01°C (°F)."));
    }
    // The model's name once, whether the sentence names the humidity model or the plain one.
    static const QRegularExpression model(QStringLiteral("q7MuH?"));
    sentence.replace(model, name);

    const QString serial = config.serial.Text();
    HPDF_Page_SetFontAndSize(m_page, m_fontItalic, 7);
    SetFill({0, 0, 0});
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, 39, 40 - m_fontSizeSmall);
    ShowLatin(sentence);
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(m_page);
    HPDF_Page_EndText(m_page);

    if (twoProbes || current) {
        HPDF_Page_BeginText(m_page);
        HPDF_Page_MoveTextPos(m_page, end.x + 10, end.y);
        ShowLatin(TemplateText(QT_TR_NOOP("Statement of accuracy: ")));
        ShowLinkedSerial(serial, MakerLinks::MuStatementUri(record.m_label.isEmpty() ? serial : record.m_label));
        HPDF_Page_EndText(m_page);
    }
    if (managed) {
        SetFill({0, 0, 0});
        HPDF_Page_BeginText(m_page);
        HPDF_Page_MoveTextPos(m_page, 39, 2 * (20 - m_fontSizeSmall));
        ShowCertificateLink(serial);
        HPDF_Page_EndText(m_page);
    }
}
