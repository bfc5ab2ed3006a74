// The PDF template that a q7LcdMu-family logger keeps on its drive: the temperature page, and a
// humidity page when the logger has humidity, each laid out as the q7Lcd page. The Chinese
// interface gets the Chinese font set, whose strings the file holds in hexadecimal.
#include "cpdf.h"
#include "app/logcategories.h"
#include "makerlinks.h"
#include "templatepage.h"
#include "templateplot.h"

#include "app/appsettings.h"
#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QDebug>

#include <array>

namespace {

using namespace Q7LcdMuBit;

// Compared with the high byte of config.version: 0x0602 gives 6 and gets the link, 0x050A gives 5
// and does not.
constexpr int kStatementFirmware = 6; // major version from which the footer links the statement

// The flag sits in the temperature channel's alarmEnable but rules both pages: when it is set, no
// due date is shown and the footer leaves out the certificate line.
bool StatementMode(const Q7LcdMuConfig& config)
{
    return TestBit(config.intTemp.alarmEnable, Statement);
}

// One of the two bits is enough. On the temperature page this is asked before the external NTC
// bit, so a digital sensor takes precedence in the footer.
bool DigitalSensor(const Q7LcdMuConfig& config)
{
    return TestBit(config.Sensor(), SensorSts40Int) || TestBit(config.Sensor(), SensorSht40Int);
}

// A logger's own statement, in the folder of the year its serial's third character gives.
QByteArray StatementUri(const QString& serial)
{
    bool ok = false;
    const QString third = serial.mid(2, 1);
    const int digit = third.toInt(&ok, 16);
    // The digit is hexadecimal, so a third character of "C" gives 2022. A serial shorter than
    // three characters leaves an empty string, which fails to parse as a non-hexadecimal character
    // does, and the year is then 2010.
    const int year = third == QLatin1String("9") ? 2019 : 2010 + (ok ? digit : 0);
    return MakerLinks::MakerUri({QStringLiteral("Quorv"), QString::number(year),
                             QStringLiteral("QuorvStatementOfAccuracy_%1.pdf").arg(serial)});
}

} // namespace

void CPdf::CreateTemplateLcdMu(LoggerRecord* record, const QString& path)
{
    // The record must carry its q7LcdMu driver, which is used at once. The driver is also an
    // output: the graph snippets of both pages are stored in it.
    Cq7LcdMu* driver = record->m_q7LcdMu;
    const Q7LcdMuConfig& config = driver->Quorv;
    // Only language 0 selects the Chinese fonts; Japanese, language 9 in PdfScript, gets the
    // standard ones here.
    BeginDocument(DocumentKind::Template, m_settings->language == 0 ? FontSet::Chinese : FontSet::Standard);
    DrawPageNumber();
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    const QString title = TemplateText(QT_TR_NOOP("Description:")) + QLatin1Char(' ')
        + config.strDeviceDescription.Text();
    std::array<int, kTemplateGraphColumns> work{};

    DrawTemplateTables(LcdMuPage(config, driver->m_stopDelayText), DeviceTypeQ7LcdMu);
    QStringList snippets = DrawTemplateGraphMu(*record, 35, H - 190, W - 70, 380, title, work.data(), kTemplateGraphColumns,
                                               config.intTemp.rangeLow, config.intTemp.rangeHigh, 0,
                                               config.strDeviceName.Text());
    // The first three snippets belong to the page's own channel. With fewer than three the
    // driver's markers stay as they were.
    if (snippets.size() > 2) {
        driver->m_graphMarkers = snippets.mid(0, 3);
        // The light channel's flag is in the top byte of the status flags, and its snippet is the
        // fourth. If the logger also has humidity, the second page's three snippets replace it in
        // m_graphMarkers2.
        if (TestBit(quint8(record->m_statusFlags >> 24), LightChannel) && snippets.size() > 3)
            driver->m_graphMarkers2 = QStringList{snippets.at(3)};
    }
    DrawAlarmLedsTemplate(W - 435, H - 40, 125, 55);
    DrawTemplateLcdMuFooter(config, false);

    if (config.HasHumidity()) {
        m_page2 = AddPage();
        DrawPageNumber();
        DrawTemplateTables(LcdMuHumidityPage(config), DeviceTypeQ7LcdMu);
        // Same frame, title and work array as the first page; the humidity range and channel 1 are
        // what differ.
        snippets = DrawTemplateGraphMu(*record, 35, H - 190, W - 70, 380, title, work.data(), kTemplateGraphColumns,
                                       config.intHum.rangeLow, config.intHum.rangeHigh, 1, config.strDeviceName.Text());
        if (snippets.size() > 2)
            driver->m_graphMarkers2 = snippets.mid(0, 3);
        DrawAlarmLedsTemplate(W - 435, H - 40, 125, 55);
        DrawTemplateLcdMuFooter(config, true);
    }
    CloseDocument(path);
}

// The temperature page.
TemplatePage CPdf::LcdMuPage(const Q7LcdMuConfig& config, const QString& tripDuration) const
{
    TemplatePage page;
    const QString name = config.strDeviceName.Text();
    page.deviceName = name;
    page.serial = config.strDeviceSerial.Text();
    // Humidity is tested before the name, so a humidity logger whose name ends in "TE" is still
    // shown as Temp/Hum.
    if (config.HasHumidity())
        page.deviceType = TemplateText(QT_TR_NOOP("Multi-use Temp/Hum"));
    else if (EndsWithAny(name, {"MuE", "TE", "T1"}))
        page.deviceType = TemplateText(QT_TR_NOOP("Multi-use Ext.Temp."));
    else
        page.deviceType = TemplateText(QT_TR_NOOP("Multi-use Int.Temp."));
    page.version = config.version;
    page.versionLetter = config.versionLetter;
    page.gmtCode = config.gmtCode;
    const bool limited = config.maxTrip < Q7LcdMuConfig::UnlimitedTrips;
    page.tripsLabel = limited ? TemplateText(QT_TR_NOOP("Trips Remaining:")) : TemplateText(QT_TR_NOOP("Conf. Trip Dur.:"));
    // A logger with a trip limit gets a placeholder run for its count; one without shows the
    // configured duration that the caller passed in.
    page.tripsValue = limited ? QStringLiteral("xx005") : tripDuration;
    page.rangeLabel = TemplateText(QT_TR_NOOP("Temp. Range:"));
    page.rangeValue = TemperatureRangeText(config.intTemp.rangeLow, config.intTemp.rangeHigh);
    page.interval = config.interval;
    page.startDelay = config.startDelay;
    page.startTime = TemplateMomentText(config.startTime, TestBit(config.status[0], StartTime));
    page.stopTime = TemplateMomentText(config.stopTime, TestBit(config.status[0], StopTime));
    page.alarms = config.intTemp;
    // A due date without a year is no date: the row ends after "Stopped by:".
    if (!StatementMode(config) && (config.calDue.IsSet() || config.calDue.year != 0))
        page.dueCells = DueCells(config.calDue);
    return page;
}

// The humidity page: the temperature page's identity, the humidity range, alarms and summary.
TemplatePage CPdf::LcdMuHumidityPage(const Q7LcdMuConfig& config) const
{
    // The trip duration is left empty because the block below replaces both label and value for a
    // logger with unlimited trips; a limited one keeps its placeholder.
    TemplatePage page = LcdMuPage(config, QString());
    page.humidity = true;
    if (config.maxTrip == Q7LcdMuConfig::UnlimitedTrips) {
        page.tripsLabel = TemplateText(QT_TR_NOOP("Trips Remaining:"));
        page.tripsValue = TemplateText(QT_TR_NOOP("Multiple"));
    }
    page.rangeLabel = TemplateText(QT_TR_NOOP("Hum. Range:"));
    page.rangeValue = RangeText(int(config.intHum.rangeLow), int(config.intHum.rangeHigh), QStringLiteral(" %RH"));
    page.alarms = config.intHum;
    page.dueCells.clear();
    // Unlike the temperature page, this one does not look at the date first: outside statement
    // mode the due cells are filled whatever calDue holds.
    if (!StatementMode(config))
        page.dueCells = DueCells(config.calDue);
    return page;
}

// The accuracy sentence in Times-Italic 7, then the statement of accuracy linked from the blue
// "#" + serial 10 points after it (firmware 6 and later), or the certificate line below it.
void CPdf::DrawTemplateLcdMuFooter(const Q7LcdMuConfig& config, bool humidityPage)
{
    // The statement flag changes the sentence on the humidity page only; the temperature page
    // chooses by sensor alone. A humidity page in statement mode without a digital sensor keeps an
    // empty sentence, and its link then starts near the left margin.
    const bool statement = StatementMode(config);
    QString sentence;
    if (humidityPage && statement) {
        if (DigitalSensor(config))
            sentence = TemplateText(QT_TR_NOOP("This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH."));
    } else if (humidityPage) {
        sentence = TemplateText(QT_TR_NOOP("This q7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F "
                                           "from -40°F to +176°F) and a resolution of 0.01°C (°F) has been "
                                           "calibrated in the calibration chamber of Quorv."));
    } else if (DigitalSensor(config)) {
        sentence = TemplateText(QT_TR_NOOP("This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a "
                                           "resolution of 0.01°C (°F)."));
    } else if (TestBit(config.Sensor(), SensorNtcExt)) {
        sentence = TemplateText(QT_TR_NOOP("This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C."));
    } else {
        sentence = TemplateText(QT_TR_NOOP("This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C."));
    }
    const QString serial = config.strDeviceSerial.Text();
    HPDF_Page_SetFontAndSize(m_page, m_fontItalic, 7);
    SetFill({0, 0, 0});
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, 39, 40 - m_fontSizeSmall);
    // The name is put in after translation, so each translation has to keep "q7Lcd" literally. A
    // name that itself contains "q7Lcd" is not replaced a second time.
    ShowLatin(sentence.replace(QLatin1String("q7Lcd"), config.strDeviceName.Text()));
    // Read before the text object ends, since libharu gives the text position only inside one.
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(m_page);
    HPDF_Page_EndText(m_page);

    if (statement) {
        // Older firmware in statement mode ends here, with the accuracy sentence alone and neither
        // link.
        if ((config.version >> 8) < kStatementFirmware)
            return;
        const QByteArray uri = StatementUri(serial);
        qCDebug(lcPdf) << "<<<<" << uri;
        HPDF_Page_BeginText(m_page);
        // A new text object starts at the page's origin, so the saved end point serves as an
        // absolute position.
        HPDF_Page_MoveTextPos(m_page, end.x + 10, end.y);
        ShowLatin(TemplateText(QT_TR_NOOP("Statement of accuracy: ")));
        ShowLinkedSerial(serial, uri);
        HPDF_Page_EndText(m_page);
        return;
    }
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, 39, 40 - 2 * m_fontSizeSmall);
    ShowCertificateLink(serial);
    HPDF_Page_EndText(m_page);
}
