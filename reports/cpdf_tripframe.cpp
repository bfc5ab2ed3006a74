// The frame of every trip report: the specification, alarms and summary boxes, the alarm-zone
// indicator and the trend graph on the first page, the two-line footer with its certificate
// link, and saving the whole file at once. The families' reports fill a TripSector and a
// TrendGraph and add their footer sentence and link.
#include "app/appsettings.h"
#include "app/atomicwrite.h"
#include "app/devicetime.h"
#include "app/version.h"
#include "dataview/ctable.h"
#include "devices/battery.h"
#include "devices/plausibility.h"
#include "pdf/cpdf.h"
#include "reports/tripsector.h"
#include "reports/reportlayout.h"

#include <QtDebug>
#include <limits>

namespace {

const QString kRedBold = QStringLiteral("[R][B]");

QString Cells(const QStringList& cells)
{
    return cells.join(kCell);
}

QDateTime DurationOf(qint64 seconds)
{
    return SecondsToDuration(qint32(qBound(qint64(0), seconds, qint64(std::numeric_limits<qint32>::max()))));
}

// The last of the words whose bit is set, in the order given.
QString LastSet(quint8 bits, std::initializer_list<std::pair<int, const char*>> words)
{
    QString text;
    for (const auto& [bit, word] : words) {
        if (TestBit(bits, bit))
            text = CPdf::tr(word);
    }
    return text;
}

QString StateWord(quint8 state)
{
    return LastSet(state, {{5, QT_TRANSLATE_NOOP("CPdf", "Ready")},
                           {7, QT_TRANSLATE_NOOP("CPdf", "In start delay")},
                           {0, QT_TRANSLATE_NOOP("CPdf", "Recording")},
                           {6, QT_TRANSLATE_NOOP("CPdf", "Stopped")}});
}

QString StartCause(quint8 causes)
{
    return LastSet(causes, {{5, QT_TRANSLATE_NOOP("CPdf", "Manual")},
                            {6, QT_TRANSLATE_NOOP("CPdf", "Start timer")},
                            {7, QT_TRANSLATE_NOOP("CPdf", "Temperature")}});
}

// Nothing while the logger still records; otherwise the first cause that applies.
QString StopCause(quint8 state, quint8 causes)
{
    if (TestBit(state, 0))
        return QString();
    if (TestBit(causes, 0))
        return TestBit(causes, 1) ? CPdf::tr("Low batt.") : CPdf::tr("Manual");
    if (TestBit(causes, 3))
        return CPdf::tr("Memory full");
    if (TestBit(causes, 1))
        return CPdf::tr("#Records reached");
    if (TestBit(causes, 4))
        return CPdf::tr("Reset");
    if (TestBit(causes, 2))
        return CPdf::tr("Stop  timer");
    return QString();
}

} // namespace

// "GMT:+1", "GMT:-330", "GMT:+10 DST": hours, quarter hours as minutes, daylight saving.
QString TimeZoneText(quint8 code)
{
    QString zone = QString::asprintf("GMT:%c%d", TestBit(code, 2) ? '-' : '+', code >> 4);
    if (code & 3)
        zone += QString::asprintf("%02d", (code & 3) * 15);
    if (TestBit(code, 3))
        zone += QLatin1Char(' ') + CPdf::tr("DST");
    return zone;
}

QString ConfiguredTripDuration(quint32 interval, quint32 stopDelay, int wordsPerRecord)
{
    if (wordsPerRecord <= 0)
        return QString();
    const qint64 seconds = qint64(interval) * stopDelay / wordsPerRecord;
    const qint64 rest = seconds % 86400;
    return QString::asprintf("%03lldd %02lldh%02lldm%02llds", qMin<qint64>(seconds / 86400, 999), rest / 3600,
                             rest % 3600 / 60, rest % 60);
}

QString CPdf::DamageNote(const LoggerRecord& record)
{
    QStringList notes;
    if (!record.m_damage.isEmpty())
        notes << tr("The recording of %1 is damaged: %2.").arg(record.m_serial, record.m_damage);
    if (MissesReadings(record))
        notes << tr("Some readings of %1 are missing.").arg(record.m_serial);
    notes << NoReadingNotes(record);
    return notes.join(QLatin1Char(' '));
}

namespace {

QString FirmwareText(const TripSector& s)
{
    QString text = QString::asprintf("%d.%02d", s.versionMajor, s.versionMinor);
    if (s.versionLetter != 0)
        text += QLatin1Char(s.versionLetter);
    return text;
}

} // namespace

// The first page of a trip report: page number, the three boxes, the trend graph and the
// indicator, in the order they are drawn.
void CPdf::DrawTripReportPage(const TripSector& sector, const TrendGraph& graph, int deviceType, int indicatorX)
{
    const int W = m_pageWidth;
    const int H = m_pageHeight;
    DrawPageNumber();
    DrawBoxedTable(135, H - 40, 215, 142, tr("Specification & Configuration"), TripSpecificationRows(sector), 100, 0,
                   0, 0);
    DrawBoxedTable(W - 310, H - 40, 275, 55, tr("Alarms (Time above / below Alarms)"), TripAlarmRows(sector), 30, 45,
                   65, 65);
    const QString title = tr("Summary / Statistics         File Created at:") + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    DrawBoxedTable(W - 435, H - 104, 400, 78, title, TripSummaryRows(sector), 110, 85, 110, 95);
    DrawTrendGraph(35, H - 190, W - 70, 380, tr("Description:") + QLatin1Char(' ') + sector.description, deviceType,
                   graph);
    const quint8 reached = sector.channel.alarmStatus;
    DrawAlarmLeds(indicatorX, H - 40, 125, 55, TestBit(reached, LevelEH), TestBit(reached, LevelH),
                  TestBit(reached, LevelL), TestBit(reached, LevelEL), sector.Counts().WithoutAnyReading());
}

QStringList CPdf::TripSpecificationRows(const TripSector& s) const
{
    const bool userAdmin = m_settings->modeUAEnable != 0;
    const auto row = [](const char* label, const QString& value) { return Cells({tr(label), value}); };
    QStringList rows;
    rows << row(QT_TR_NOOP("Device Name:"), s.deviceName);
    if (!userAdmin)
        rows << row(QT_TR_NOOP("Device Type:"), s.deviceType);
    rows << row(QT_TR_NOOP("Serial Number:"), s.serial) << row(QT_TR_NOOP("Time Zone"), TimeZoneText(s.timeZone))
         << row(QT_TR_NOOP("Firmware Version:"), FirmwareText(s))
         << row(QT_TR_NOOP("Software Version:"), QStringLiteral("%1 Admin").arg(ProgramVersion))
         << row(QT_TR_NOOP("Trip Number:"), QString::number(s.tripNumber));
    if (s.tripsAllowed == TripSector::UnlimitedTrips && s.secondPage)
        rows << row(QT_TR_NOOP("Trips Remaining:"), tr("Multiple"));
    else if (s.tripsAllowed == TripSector::UnlimitedTrips)
        rows << row(QT_TR_NOOP("Conf. Trip Dur.:"), s.tripDuration);
    else
        rows << row(QT_TR_NOOP("Trips Remaining:"), QString::number(int(s.tripsAllowed) - int(s.tripNumber)));
    rows << row(QT_TR_NOOP("Temp. Unit:"), m_settings->modeCelsius ? tr("Celsius") : tr("Fahrenheit"));
    if (!userAdmin) {
        rows << row(QT_TR_NOOP("Temp. Range:"), TemperatureRangeText(s.channel.rangeLow, s.channel.rangeHigh));
    }
    const auto moment = [](const QDateTime& time, bool set) {
        return set ? time.toString(QStringLiteral("dd/MM/yy hh:mm")) : tr("Parameter not set");
    };
    rows << row(QT_TR_NOOP("Battery:"), BatteryText(s.family, s.battery, s.batteryResistance))
         << row(QT_TR_NOOP("Total Records:"), TripFigures::TotalRecords(s.Counts()))
         << row(QT_TR_NOOP("Sampling Rate:"), FormatDuration(DurationOf(s.interval)))
         << row(QT_TR_NOOP("Start Delay:"), FormatDuration(DurationOf(s.startDelay)))
         << row(QT_TR_NOOP("Start Time:"), moment(s.startTime, TestBit(s.state, 3)))
         << row(QT_TR_NOOP("Stop Time:"), moment(s.stopTime, TestBit(s.state, 4)));
    const DayMonthYear& on = s.configuredOn;
    if (userAdmin && on.day != 0xFF && on.month != 0xFF && on.year != 0xFF) {
        rows << row(QT_TR_NOOP("Configured by:"), s.configuredBy)
             << row(QT_TR_NOOP("Configured on:"), QString::asprintf("%02d/%02d/%02d", on.day, on.month, on.year));
    }
    return rows;
}

// Per level the threshold, the consecutive and total delays and the samples beyond it, the
// delays and counts as elapsed times.
QStringList CPdf::TripAlarmRows(const TripSector& s) const
{
    static const char* const labels[AlarmLevelCount]
        = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"), QT_TR_NOOP("EL:")};
    const bool humidity = s.page == TripSector::Page::Humidity;
    // A channel without a reading was never beyond a level, whatever its sector counts.
    const bool readings = s.Counts().HasReadings();
    QStringList rows{QStringLiteral("[B]")
                     + Cells({tr("Type:"), humidity ? tr("Hum.") : tr("Temp."), tr("Consecutive"), tr("Total"),
                              tr("Out of Spec.")})};
    const auto elapsed = [&](qint64 samples) { return FormatElapsed(DurationOf(samples * s.interval)); };
    for (int level = 0; level < AlarmLevelCount; ++level) {
        if (!s.channel.LevelEnabled(level)) {
            rows << Cells({tr(labels[level]), tr("not set"), QString(), QString(), QString()});
            continue;
        }
        const qint16 threshold = s.channel.alarm[level];
        rows << Cells({tr(labels[level]),
                       humidity ? FormatValue2(threshold) + QLatin1Char('%') : FormatTemperature2(threshold) + m_unit,
                       elapsed(s.channel.alarmDelay[level]), elapsed(s.channel.alarmTotal[level]),
                       readings ? elapsed(s.channel.alarmCount[level]) : QString()});
    }
    return rows;
}

// Statistics as the logger recorded them (or a reassessment rewrote them); only the trip
// duration, the time within specification and the memory used are worked out, from counts, by
// the rules the data table uses.
QStringList CPdf::TripSummaryRows(const TripSector& s) const
{
    const AlarmChannel& c = s.channel;
    const bool humidity = s.page == TripSector::Page::Humidity;
    const TripCounts counts = s.Counts();
    // No figures without a reading of the channel: a sector that counts none still holds an
    // earlier recording's, one whose channel read nothing its computation's start values.
    const auto value = [&](qint16 hundredths) {
        if (!counts.HasReadings())
            return QString();
        return humidity ? FormatValue2(hundredths) + QLatin1Char('%') : FormatTemperature2(hundredths) + m_unit;
    };
    const QString tripDuration = TripFigures::TripDuration(counts);
    const QString withinSpec = TripFigures::TimeWithinSpecification(counts);
    const QString memory = TripFigures::MemoryUsed(s.words, s.capacity);
    const QString started = TripFigures::StartedTime(counts, s.firstSample);
    const QString stopped = TripFigures::StoppedTime(counts, s.family, s.state, s.lastSample);
    const QString bookmarks = QString::number(s.bookmarks);

    QStringList due;
    if (!s.statement && !s.calibrationDue.IsSet()) {
        // A logger never given a due date is not overdue.
        due << tr("Calibration due:") << tr("not set");
    } else if (!s.statement) {
        // Due today or earlier: red and bold.
        const QDate date = s.calibrationDue.Get();
        const QString prefix = date > QDate::currentDate() ? QString() : kRedBold;
        const QString format = m_settings->language == 9 ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("dd/MM/yyyy");
        due << prefix + tr("Calibration due:") << prefix + date.toString(format);
    }
    const QStringList stoppedBy{tr("Stopped by:"), StopCause(s.state, s.causes)};

    if (humidity) {
        return {
            Cells({tr("Maximum Humidity:"), value(c.maxValue), tr("Status:"), StateWord(s.state)}),
            Cells({tr("Minimum Humidity:"), value(c.minValue), tr("Trip Duration:"), tripDuration}),
            Cells({tr("Average Humidity:"), value(c.avgValue), tr("Time within Spec:"), withinSpec}),
            Cells({tr("Active Bookmarks:"), bookmarks, tr("Started Time:"), started}),
            Cells({tr("Started by:"), StartCause(s.causes), tr("Stopped Time:"), stopped}),
            Cells(stoppedBy + QStringList{tr("Memory Used:"), memory}),
        };
    }
    QStringList rows{
        Cells({tr("Maximum Temperature:"), value(c.maxValue), tr("Status:"), StateWord(s.state)}),
        Cells({tr("Minimum Temperature:"), value(c.minValue), tr("Trip Duration:"), tripDuration}),
        Cells({tr("Average Temperature:"), value(c.avgValue), tr("Time within Spec:"), withinSpec}),
        Cells({tr("Mean Kinetic Temp:"), value(c.mkt), tr("Started Time:"), started}),
    };
    if (s.page == TripSector::Page::TwoProbe) {
        rows << Cells({tr("Started by:"), StartCause(s.causes), tr("Stopped Time:"), stopped});
        // The memory and due rows belong to the loggers the maker calibrates.
        if (due.isEmpty())
            return rows << Cells(stoppedBy);
        return rows << Cells(stoppedBy + QStringList{tr("Memory Used:"), memory})
                    << Cells(QStringList{QString(), QString()} + due);
    }
    rows << Cells({tr("Active Bookmarks:"), bookmarks, tr("Stopped Time:"), stopped})
         << Cells({tr("Started by:"), StartCause(s.causes), tr("Memory Used:"), memory})
         << Cells(stoppedBy + due);
    if (!s.f0.isEmpty())
        rows << Cells({QStringLiteral("F0"), s.f0});
    return rows;
}

// Two lines in the footer font at 7 points: the model's accuracy sentence with the program's
// name, then the traceability sentence and the serial in blue over its link.
void CPdf::DrawTripFooter(const QString& sentence, const QString& serial, const QByteArray& uri, bool programName)
{
    DrawFooterSentence(programName ? sentence + QLatin1Char(' ') + tr("File Created by:") + ProgramName : sentence);
    DrawTraceabilityLink(serial, uri);
}

// The footer font at 7 points, or smaller where a line of these texts, gap points apart after
// the first, would run past the right margin of the page.
void CPdf::SetFooterFont(const QStringList& texts, double gap)
{
    HPDF_Font font = m_fontItalic ? m_fontItalic : m_font;
    HPDF_Page_SetFontAndSize(m_page, font, 7);
    double needed = 0;
    for (const QString& text : texts)
        needed += HPDF_Page_TextWidth(m_page, CodePageText(text).constData());
    const double room = m_pageWidth - 35 - 39 - (texts.size() > 1 ? gap : 0);
    if (needed > room)
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(7 * room / needed));
}

// The first footer line; with a statement serial, the statement of accuracy and its link after
// the sentence.
void CPdf::DrawFooterSentence(const QString& sentence, const QString& statementSerial, const QByteArray& uri)
{
    const QString lead = tr("Statement of accuracy: ");
    const QString linked = QLatin1Char('#') + statementSerial;
    constexpr double kGap = 10;
    SetFooterFont(statementSerial.isEmpty() ? QStringList{sentence} : QStringList{sentence, lead, linked}, kGap);
    SetFill({0, 0, 0});
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, 39, 40 - m_fontSizeSmall);
    HPDF_Page_ShowText(m_page, CodePageText(sentence).constData());
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(m_page);
    HPDF_Page_EndText(m_page);
    if (statementSerial.isEmpty())
        return;
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, end.x + kGap, end.y);
    HPDF_Page_ShowText(m_page, CodePageText(lead).constData());
    ShowLinkedSerial(statementSerial, uri);
    HPDF_Page_EndText(m_page);
}

void CPdf::DrawTraceabilityLink(const QString& serial, const QByteArray& uri)
{
    const QString sentence = tr("The reference equipment used is traceable to National Institute of Standards and "
                                "Technology. Device:");
    SetFooterFont({sentence, QLatin1Char('#') + serial});
    HPDF_Page_BeginText(m_page);
    HPDF_Page_MoveTextPos(m_page, 39, 2 * (20 - m_fontSizeSmall));
    HPDF_Page_ShowText(m_page, CodePageText(sentence).constData());
    ShowLinkedSerial(serial, uri);
    HPDF_Page_EndText(m_page);
}

// The logos, then the whole document patched in memory and written through a temporary file
// that replaces the destination only once it is complete: the path holds the old file or the
// whole new one, never a part. Any call libharu refused makes the report fail.
bool CPdf::SaveReport(const QString& path, Logo logo)
{
    DrawClosingLogos(logo);
    if (!m_subject.isEmpty())
        HPDF_SetInfoAttr(m_doc, HPDF_INFO_SUBJECT, m_subject.toLatin1().constData());
    QByteArray bytes;
    if (HPDF_SaveToStream(m_doc) == HPDF_OK) {
        bytes.resize(qsizetype(HPDF_GetStreamSize(m_doc)));
        HPDF_UINT32 size = HPDF_UINT32(bytes.size());
        if (HPDF_ReadFromStream(m_doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) != HPDF_OK
            && size != HPDF_UINT32(bytes.size()))
            bytes.clear();
    }
    const bool complete = m_libraryErrors == 0 && !bytes.isEmpty();
    FreeDocument();
    if (!complete) {
        qWarning() << "report not written:" << path;
        return false;
    }
    PatchBytes(bytes);
    return WriteFileAtomic(path, bytes, &m_saveError);
}
