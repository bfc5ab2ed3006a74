// The q7Lcd trip report: the shared frame filled from the 512-byte sector, the q7Lcd trend
// graph, the model's accuracy sentence and certificate or statement link, then the listing.
#include "app/appsettings.h"
#include "dataview/tablerows.h"
#include "dataview/tablesource.h"
#include "devices/driverdispatch.h"
#include "devices/savedfiledriver.h"
#include "pdf/cpdf.h"
#include "pdf/makerlinks.h"
#include "reports/tripsector.h"

namespace {

// Family, words per record and page are not set here, so they keep TripSector's defaults; the q7Mu
// and q7LcdMu counterparts fill them in themselves.
TripSector LcdTripSector(const Q7LcdConfig& c)
{
    TripSector s;
    FillTripSectorCommon(s, c);
    s.deviceName = c.deviceName.Text();
    s.serial = c.serial.Text();
    s.description = c.description.Text();
    s.deviceType = CPdf::tr("Single use Int.Temp.");
    // The major version is the high byte: 0x0512 gives 5.
    s.versionMajor = quint8(c.version >> 8);
    s.tripNumber = c.tripNumber;
    s.tripsAllowed = c.tripMax;
    // The 1 is the words per record, which the q7Mu and q7LcdMu reports take from the record
    // instead.
    s.tripDuration = ConfiguredTripDuration(c.interval, c.stopDelay, 1);
    s.firstSample = c.firstSampleTime.Get();
    s.lastSample = c.endTime.Get();
    s.words = c.recordCount;
    s.capacity = c.capacity;
    s.channel = c.intTemp;
    s.statement = TestBit(c.intTemp.alarmEnable, Q7LcdBit::Statement);
    s.calibrationDue = c.calDue;
    s.configuredBy = c.configuredBy.Text();
    s.configuredOn = c.configuredOn;
    s.battery = c.battery;
    return s;
}

} // namespace

// Each family's graph, axes and footer read the driver's sector: the recording's, as its
// documents show it, stands in for the configuration meanwhile.
bool CPdf::CreateTripReport(LoggerRecord* record, const LoggerColumns& columns, const QString& path)
{
    // Stays false unless the inner lambda runs and its report succeeds, since the result comes out
    // only through this capture.
    bool made = false;
    WithDriver(*record, [&](auto& driver) {
        // The family report runs through to SaveReport inside this call, so drawing and listing
        // finish while the recording's sector is still in place.
        WithDocumentedSector(driver, *record, [&] { made = CreateFamilyReport(record, columns, path); });
    });
    return made;
}

// Picks the report by the record's type and expects CreateTripReport to have put the sector in
// place. An unlisted type returns false before any document is begun.
bool CPdf::CreateFamilyReport(LoggerRecord* record, const LoggerColumns& columns, const QString& path)
{
    switch (record->m_type) {
    case DeviceTypeQ7Lcd:
        return CreateReportLcd(record, columns.cells[LoggerColumns::First], path);
    case DeviceTypeORik:
        return CreateReportSmart(record, columns.cells[LoggerColumns::First], columns.cells[LoggerColumns::SecondProbe],
                                 path);
    case DeviceTypeQ7Mu:
        return CreateReportMu(record, columns, path);
    case DeviceTypeQ7LcdMu:
        return CreateReportLcdMu(record, columns, path);
    default:
        return false;
    }
}

bool CPdf::CreateReportLcd(LoggerRecord* record, const SampleColumn& rows, const QString& path)
{
    const Cq7Lcd& driver = *record->m_q7Lcd;
    // One copy feeds both the summary page and the listing, so the two agree.
    const Q7LcdConfig documented = DocumentedSector(driver, *record);
    BeginDocument(DocumentKind::Report, LanguageFontSet());
    const TripSector sector = LcdTripSector(documented);
    DrawTripReportPage(sector, LcdTrendGraph(*record, 35), DeviceTypeQ7Lcd, m_pageWidth - 435);

    const QString sentence = tr("This q7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                                "+176°F) and a resolution of 0.01°C (°F).");
    // The name goes in after translation, so the lookup key stays fixed; a translation has to keep
    // the literal "q7Lcd" or the device name won't appear.
    DrawTripFooter(QString(sentence).replace(QLatin1String("q7Lcd"), sector.deviceName), sector.serial,
                   sector.statement ? MakerLinks::LcdStatementUri(*record) : MakerLinks::CertificateUri(sector.serial));
    // Bit 0 asks for the listing: 5 adds it, 4 does not.
    if (m_settings->pdfstatus & 1)
        AddDataPagesLcd({record, ConfigView(DeviceTypeQ7Lcd, LayoutBytes(documented)), {}, {}}, rows);
    return SaveReport(path);
}
