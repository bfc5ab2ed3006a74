// The q7LcdMu trip report: the shared frame filled from the 928-byte sector, a temperature page
// and, for a logger with humidity, a humidity page, each with its trend graph and its footer of
// accuracy sentence and certificate or statement link; then the listing.
#include "app/appsettings.h"
#include "app/logcategories.h"
#include "app/version.h"
#include "dataview/tablerows.h"
#include "dataview/tablesource.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/savedfiledriver.h"
#include "pdf/cpdf.h"
#include "pdf/makerlinks.h"
#include "reports/tripsector.h"

#include <QtDebug>

namespace {

// The first statement-of-accuracy firmware.
constexpr quint8 kStatementMajor = 6;

QString DeviceType(const Q7LcdMuConfig& c)
{
    const QString model = c.strDeviceName.Text();
    if (c.HasHumidity())
        return CPdf::tr("Multi-use Temp/Hum");
    for (const char* ending : {"MuE", "TE", "T1"}) {
        if (model.endsWith(QLatin1String(ending)))
            return CPdf::tr("Multi-use Ext.Temp.");
    }
    return CPdf::tr("Multi-use Int.Temp.");
}

// F0 in minutes, a time whatever the temperature unit: "+1.2345 min".
QString F0Text(double seconds)
{
    return QString::asprintf("+%7.4f", seconds / 60.0).replace(QLatin1String("+-"), QLatin1String("-")).remove(' ')
        + QStringLiteral(" min");
}

// A page of the report: the temperature, or the humidity with the temperature's range in its
// specification. The count holds the words of every channel.
TripSector LcdMuTripSector(const LoggerRecord& record, const Cq7LcdMu& driver, const Q7LcdMuConfig& c, bool humidity)
{
    TripSector s;
    FillTripSectorCommon(s, c);
    s.deviceName = c.strDeviceName.Text();
    s.serial = c.strDeviceSerial.Text();
    s.description = c.strDeviceDescription.Text();
    s.deviceType = DeviceType(c);
    s.versionMajor = quint8(c.version >> 8);
    s.tripNumber = c.currentTrip;
    s.tripsAllowed = c.maxTrip;
    s.tripDuration = ConfiguredTripDuration(c.interval, c.stopDelay, record.m_wordsPerRecord);
    s.firstSample = c.firstRecTime.Get();
    s.lastSample = c.lastRecTime.Get();
    s.family = DeviceTypeQ7LcdMu;
    s.words = c.nbRec;
    s.wordsPerRecord = record.m_wordsPerRecord;
    s.capacity = c.memSize;
    s.channel = humidity ? c.intHum : c.intTemp;
    s.noReading = TripFigures::NoReadings(record, humidity ? 1 : 0, s.Counts().Samples());
    s.channel.rangeLow = c.intTemp.rangeLow;
    s.channel.rangeHigh = c.intTemp.rangeHigh;
    s.statement = TestBit(c.intTemp.alarmEnable, Q7LcdMuBit::Statement);
    s.calibrationDue = c.calDue;
    s.configuredBy = c.strName1.Text();
    s.configuredOn = c.confDate;
    s.battery = c.vBatt;
    s.batteryResistance = c.rBatt;
    s.secondPage = humidity;
    if (humidity)
        s.page = TripSector::Page::Humidity;
    else
        s.f0 = F0Text(driver.m_f0Total);
    return s;
}

} // namespace

bool CPdf::CreateReportLcdMu(LoggerRecord* record, const LoggerColumns& columns, const QString& path)
{
    const Cq7LcdMu& driver = *record->m_q7LcdMu;
    const Q7LcdMuConfig c = DocumentedSector(driver, *record);
    BeginDocument(DocumentKind::Report, LanguageFontSet());
    for (int channel = 0; channel < (c.HasHumidity() ? 2 : 1); ++channel) {
        if (channel == 1)
            m_page2 = AddPage();
        const TripSector sector = LcdMuTripSector(*record, driver, c, channel == 1);
        DrawTripReportPage(sector, LcdMuTrendGraph(*record, channel, 35), DeviceTypeQ7LcdMu, m_pageWidth - 435);
        DrawTripFooterLcdMu(c, channel == 1);
    }
    if (m_settings->pdfstatus & 1)
        AddDataPagesLcdMu({record, ConfigView(DeviceTypeQ7LcdMu, LayoutBytes(c)), {}, driver.m_f0Total}, columns);
    return SaveReport(path);
}

// The accuracy sentence of the sensor fitted; then the certificate link, or, with a statement of
// accuracy, the logger's own statement from the firmware that has one; a report of several
// loggers has the traceability sentence alone. The statement is filed
// under the configuration's serial, which every record has (the label is empty until the
// Configure tab has shown the logger).
void CPdf::DrawTripFooterLcdMu(const Q7LcdMuConfig& c, bool humidityPage, bool deviceLink)
{
    const quint8 sensor = c.Sensor();
    const bool fine = TestBit(sensor, Q7LcdMuBit::SensorSts40Int) || TestBit(sensor, Q7LcdMuBit::SensorSht40Int);
    const QString created = QLatin1Char(' ') + tr("File Created by:") + ProgramName;
    QString sentence;
    if (fine && humidityPage)
        sentence = tr("This q7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.");
    else if (fine)
        sentence = tr("This q7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).");
    else if (TestBit(sensor, Q7LcdMuBit::SensorNtcExt) && !humidityPage)
        sentence = tr("This q7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.") + created;
    else
        sentence = tr("This q7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.") + created;
    const QString serial = c.strDeviceSerial.Text();
    sentence.replace(QLatin1String("q7Lcd"), c.strDeviceName.Text());

    // A report of several loggers names no device; a statement needs the firmware that has one.
    const bool statement = TestBit(c.intTemp.alarmEnable, Q7LcdMuBit::Statement);
    const bool statementLink = deviceLink && statement && (c.version >> 8) >= kStatementMajor;
    const QByteArray statementUri = statementLink ? MakerLinks::MuStatementUri(serial) : QByteArray();
    if (statementLink)
        qCDebug(lcReports).noquote() << "<<<<" << statementUri;
    DrawFooterSentence(sentence, statementLink ? serial : QString(), statementUri);
    if (!deviceLink) {
        const QString traceable = tr("The reference equipment used is traceable to National Institute of Standards "
                                     "and Technology.");
        SetFooterFont({traceable});
        CodePageTextAt(39, 2 * (20 - m_fontSizeSmall), traceable);
    } else if (!statement) {
        DrawTraceabilityLink(serial, MakerLinks::CertificateUri(serial));
    }
}
