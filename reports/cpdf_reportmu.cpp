// The q7Mu trip report: the shared frame filled from the 784-byte sector, a page for the first
// channel and one for the humidity or the ambient probe, each with its trend graph and its
// footer of accuracy sentence, statement and certificate links; then the listing.
#include "app/appsettings.h"
#include "app/version.h"
#include "dataview/tablerows.h"
#include "dataview/tablesource.h"
#include "devices/q7mu/cq7mu.h"
#include "devices/savedfiledriver.h"
#include "pdf/cpdf.h"
#include "pdf/makerlinks.h"
#include "reports/tripsector.h"

namespace {

// The loggers the maker calibrates and certifies: not the BrekT family, not the partner's
// multi-use loggers, not the single-use "q7", and no statement of accuracy asked for.
bool Traceable(const QString& deviceName, const Q7MuConfig& c)
{
    return !deviceName.startsWith(QLatin1String("brek")) && !deviceName.startsWith(QLatin1String("PeloraMu"))
        && deviceName != QLatin1String("q7") && !TestBit(c.intTemp.alarmEnable, Q7MuBit::Statement);
}

QString DeviceType(const Q7MuConfig& c)
{
    const QString model = c.deviceName.Text();
    if (IsHighTemperatureModel(model))
        return CPdf::tr("Multi-use High Temp.");
    if (model.contains(QLatin1String("Mu")))
        return c.Layout(Q7MuBit::Humidity) ? CPdf::tr("Multi-use Int.Temp/Hum") : CPdf::tr("Multi-use Int.Temp.");
    return CPdf::tr("Single use Int.Temp.");
}

// A page of the report: the first channel, or the second (humidity, or an HT model's ambient
// probe). The memory counts the words of both channels.
TripSector MuTripSector(const LoggerRecord& record, const Q7MuConfig& c, bool secondPage)
{
    TripSector s;
    FillTripSectorCommon(s, c);
    s.deviceName = c.deviceName.Text();
    s.serial = c.serial.Text();
    s.description = c.description.Text();
    s.deviceType = DeviceType(c);
    s.versionMajor = c.Major();
    s.tripNumber = c.tripNumber;
    s.tripsAllowed = c.tripMax;
    s.tripDuration = ConfiguredTripDuration(c.interval, c.stopDelay, record.m_wordsPerRecord);
    s.firstSample = c.firstSampleTime.Get();
    s.lastSample = c.endTime.Get();
    s.family = DeviceTypeQ7Mu;
    s.words = c.recordCount;
    s.wordsPerRecord = record.m_wordsPerRecord;
    s.capacity = c.capacity;
    s.channel = secondPage ? c.intHum : c.intTemp;
    s.noReading = TripFigures::NoReadings(record, secondPage ? 1 : 0, s.Counts().Samples());
    // The first channel's range stands in the specification of both pages.
    s.channel.rangeLow = c.intTemp.rangeLow;
    s.channel.rangeHigh = c.intTemp.rangeHigh;
    s.statement = !Traceable(record.m_deviceName, c);
    s.calibrationDue = c.calDue;
    s.configuredBy = c.configuredBy.Text();
    s.configuredOn = c.configuredOn;
    s.battery = c.battery;
    s.batteryResistance = c.batteryResistance;
    s.secondPage = secondPage;
    if (IsHighTemperatureModel(s.deviceName))
        s.page = TripSector::Page::TwoProbe;
    else if (secondPage)
        s.page = TripSector::Page::Humidity;
    return s;
}

} // namespace

bool CPdf::CreateReportMu(LoggerRecord* record, const LoggerColumns& columns, const QString& path)
{
    const Cq7Mu& driver = *record->m_q7Mu;
    const Q7MuConfig c = DocumentedSector(driver, *record);
    const bool twoPages = c.HasSecondChannel();
    BeginDocument(DocumentKind::Report, LanguageFontSet());
    for (int channel = 0; channel < (twoPages ? 2 : 1); ++channel) {
        if (channel == 1)
            m_page2 = AddPage();
        const TripSector sector = MuTripSector(*record, c, channel == 1);
        DrawTripReportPage(sector, MuTrendGraph(*record, channel, 35), DeviceTypeQ7Mu, m_pageWidth - 435);
        DrawTripFooterMu(*record, sector, channel == 1);
    }
    if (m_settings->pdfstatus & 1)
        AddDataPagesMu({record, ConfigView(DeviceTypeQ7Mu, LayoutBytes(c)), {}, {}}, columns);
    return SaveReport(path);
}

// The accuracy sentence with its model, the logger's statement of accuracy where the model has
// one, and the traceability sentence with the certificate link for the loggers the maker
// calibrates.
void CPdf::DrawTripFooterMu(const LoggerRecord& record, const TripSector& sector, bool secondPage)
{
    const Q7MuConfig& c = record.m_q7Mu->Quorv;
    const bool highTemperature = IsHighTemperatureModel(sector.deviceName);
    const bool typical = !highTemperature && c.Major() >= Q7MuConfig::NewFormatsMajor;
    const bool traceable = !sector.statement;
    QString sentence;
    if (!secondPage) {
        sentence = typical ? tr("This q7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to "
                                "+176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).")
                           : tr("This q7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                                "+176°F) and a resolution of 0.01°C (°F).")
                + QLatin1Char(' ') + tr("File Created by:") + ProgramName;
        sentence.replace(QLatin1String("q7Mu"), sector.deviceName);
    } else {
        sentence = traceable ? tr("This q7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                                  "+176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration "
                                  "chamber of Quorv.")
            : typical ? tr("This q7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response "
                           "time (T63%) 4s and a resolution of 0.01 %RH.")
                      : tr("This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                           "+176°F) and a resolution of 0.01°C (°F).");
        sentence.replace(QLatin1String("q7Lcd"), sector.deviceName);
    }

    const QString label = record.m_label.isEmpty() ? sector.serial : record.m_label;
    if (highTemperature || typical)
        DrawFooterSentence(sentence, sector.serial, MakerLinks::MuStatementUri(label));
    else
        DrawFooterSentence(sentence);
    if (traceable) {
        SetFill({0, 0, 0});
        DrawTraceabilityLink(sector.serial, MakerLinks::CertificateUri(sector.serial));
    }
}
