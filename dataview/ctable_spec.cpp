// The Specification & Configuration section: what each selected logger was configured to do,
// read from its configuration sector.
#include "ctable.h"

#include "app/cmainapp.h"
#include "devices/battery.h"
#include "pdf/cpdf.h"

#include <functional>

namespace {

// Seconds as a duration value for the PDF engine's duration texts: the days as years from 2000
// and the rest as the time of day. Made in UTC, which needs no time-zone look-up.
QDateTime Duration(qint64 seconds)
{
    const QDate date(2000 + int(seconds / 86400), 1, 1);
    return QDateTime(date, QTime(0, 0).addSecs(int(seconds % 86400)), Qt::UTC);
}

QString TimeZoneText(quint8 code)
{
    const int hours = code >> 4;
    const int minutes = (code & 0x03) * 15;
    QString text = QString::asprintf(TestBit(code, 2) ? "-%d:%02d" : "+%d:%02d", hours, minutes);
    if (TestBit(code, 3))
        text += QLatin1Char(' ') + CTable::tr("Daylight");
    return QStringLiteral("GMT:%1 ").arg(text);
}

// A letter 0 ends the text, as in the logger's own firmware string.
QString FirmwareText(const ConfigView& config)
{
    QString text = QString::asprintf("%d.%02d", config.Byte(ConfigAt::VersionMajor), config.Byte(ConfigAt::VersionMinor));
    if (const quint8 letter = config.VersionLetter())
        text += QChar(letter);
    return text;
}

// "-40 to +80", as the reports say it.
QString FromTo(int low, const QString& high)
{
    return CPdf::tr(CPdf::FromTo).arg(QString::number(low), high);
}

// Whole days of at least three digits, then hours, minutes and seconds.
QString RecordingText(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const qint64 rest = seconds % 86400;
    return QString::asprintf("%03lldd %02lldh%02lldm%02llds", days, rest / 3600, rest % 3600 / 60, rest % 60);
}

// The recorded samples at the record size the recording was read with; the oRik's records
// to record. Empty when nothing was recorded.
QString RecordingDuration(const TableSource& source)
{
    const ConfigView& c = source.config;
    const qint64 interval = c.U32(ConfigAt::Interval);
    const qint64 samples = source.Counts().Samples();
    if (samples == 0)
        return QString();
    if (source.Type() == DeviceTypeORik)
        return RecordingText(qint64(c.U32(ConfigAt::RecordsToRecord)) * interval);
    return RecordingText(samples * interval);
}

QString ProgrammedTime(const TableSource& source, int stateBit, int offset)
{
    if (!source.config.Bit(ConfigAt::State, stateBit))
        return CTable::tr("Parameter not set");
    return source.config.Time(offset).toString("dd/MM/yy hh:mm");
}

bool IsTwoChannelLayout(const TableSource& source)
{
    if (source.Type() == DeviceTypeORik)
        return true;
    return source.Second() != SecondChannel::None;
}

// The firmware from which the sector holds the adjusted-calibration flag.
bool HasAdjustedCalibration(const TableSource& first)
{
    const quint8 major = first.config.Byte(ConfigAt::VersionMajor);
    const quint8 minor = first.config.Byte(ConfigAt::VersionMinor);
    if (first.Type() == DeviceTypeQ7LcdMu)
        return major + 256 * minor >= 0x1701;
    return first.Type() == DeviceTypeQ7Mu && major * 256 + minor < 0x0113;
}

} // namespace

void CTable::BuildSpecRows()
{
    m_specRows.clear();
    const TableSource& first = m_sources.first();
    const quint16 type = first.Type();
    const bool multiUse = type == DeviceTypeQ7LcdMu || type == DeviceTypeQ7Mu;
    if (!first.HasTableRules())
        return;
    CPdf pdf(nullptr, Settings(), m_app->m_textTable);

    // One row: its label and each logger's text.
    auto add = [&](const char* label, const std::function<QString(const TableSource&)>& text) {
        SectionRow row = SectionRow::Labelled(label);
        for (const TableSource& source : m_sources) {
            row.values.append(source.HasTableRules() ? text(source) : QString());
            row.values2.append(QString());
        }
        m_specRows.append(row);
    };
    add(QT_TR_NOOP("Device Name:"), [](const TableSource& s) { return s.config.DeviceName(); });
    add(QT_TR_NOOP("Serial Number:"), [](const TableSource& s) { return s.config.Serial(); });
    add(QT_TR_NOOP("Time Zone:"), [](const TableSource& s) { return TimeZoneText(s.config.TimeZone()); });
    add(QT_TR_NOOP("Firmware Version:"), [](const TableSource& s) { return FirmwareText(s.config); });
    if (multiUse)
        add(QT_TR_NOOP("Description:"), [](const TableSource& s) { return s.config.Description(); });
    add(QT_TR_NOOP("Trip Number:"), [](const TableSource& s) { return QString::number(s.config.U16(ConfigAt::TripNumber)); });
    add(QT_TR_NOOP("Trips Remaining:"), [](const TableSource& s) {
        const quint16 allowed = s.config.U16(ConfigAt::TripsAllowed);
        if (allowed == 0xFFFF)
            return tr("Multiple");
        return QString::number(int(allowed) - int(s.config.U16(ConfigAt::TripNumber)));
    });
    add(QT_TR_NOOP("Temp. Unit:"), [](const TableSource& s) {
        return s.config.Bit(ConfigAt::Unit, 0) ? tr("Fahrenheit") : tr("Celsius");
    });
    add(QT_TR_NOOP("Temp. Range:"), [this](const TableSource& s) {
        const AlarmChannel channel = s.config.FirstChannel();
        return FromTo(int(ToDisplayUnit(channel.rangeLow)), QString::asprintf("+%d", int(ToDisplayUnit(channel.rangeHigh))))
            + m_tempUnit;
    });
    AddSecondChannelSpec(first);
    add(QT_TR_NOOP("Battery:"), [](const TableSource& s) {
        return BatteryText(s.Type(), s.config.Battery(), s.config.BatteryResistance());
    });
    add(QT_TR_NOOP("Total Records:"), [](const TableSource& s) { return TripFigures::TotalRecords(s.Counts()); });
    add(QT_TR_NOOP("Sampling Rate:"), [&pdf](const TableSource& s) {
        return pdf.FormatDuration(Duration(s.config.U32(ConfigAt::Interval)));
    });
    add(QT_TR_NOOP("Start Delay:"), [&pdf](const TableSource& s) {
        return pdf.FormatDuration(Duration(s.config.U32(ConfigAt::StartDelay)));
    });
    add(QT_TR_NOOP("Start Time:"), [](const TableSource& s) { return ProgrammedTime(s, 3, ConfigAt::StartTime); });
    add(QT_TR_NOOP("Stop Time:"), [](const TableSource& s) { return ProgrammedTime(s, 4, ConfigAt::StopTime); });
    add(QT_TR_NOOP("Recording Duration:"), RecordingDuration);
    if (!multiUse)
        return;
    // The due date shows unless the last logger has none or states its accuracy instead.
    const TableSource& last = m_sources.last();
    if (last.config.CalibrationDueYear() != 0 && !last.config.Bit(ConfigAt::CalFlags, 5)) {
        add(QT_TR_NOOP("Calibration Due:"), [](const TableSource& s) {
            return s.config.HasCalibrationDue() ? s.config.CalibrationDue().toString("dd/MM/yyyy") : QString();
        });
    }
    if (HasAdjustedCalibration(first)) {
        add(QT_TR_NOOP("Adjusted Calibration:"), [](const TableSource& s) {
            return s.config.Bit(ConfigAt::RawFlags, 7) ? tr("Yes") : tr("No");
        });
    }
}

// The unit and range rows show the second channel beside the first: humidity or light, or a
// two-probe q7Mu's second probe with the first channel's unit and range.
void CTable::AddSecondChannelSpec(const TableSource& first)
{
    SectionRow& unitRow = m_specRows[m_specRows.size() - 2];
    SectionRow& rangeRow = m_specRows.last();
    for (int j = 0; j < m_sources.size(); ++j) {
        const TableSource& source = m_sources[j];
        const SecondChannel second = source.Second();
        const bool humidity = second == SecondChannel::Humidity;
        if (humidity || (second == SecondChannel::Light && source.Type() == DeviceTypeQ7LcdMu)) {
            const AlarmChannel channel = humidity ? source.config.SecondChannel() : source.config.LightChannel();
            unitRow.values2[j] = humidity ? tr("%R.H.") : tr("Lux");
            rangeRow.values2[j] = FromTo(int(channel.rangeLow), QString::number(int(channel.rangeHigh)))
                + (humidity ? QStringLiteral("%R.H.") : QStringLiteral("Lux"));
            if (j == 0) {
                unitRow.label += " / " + (humidity ? tr("Hum. Unit:") : tr("Lux Unit:"));
                rangeRow.label += " / " + (humidity ? tr("Hum. Range:") : tr("Light Range:"));
            }
        } else if (first.HasSecondProbe() && source.Type() == DeviceTypeQ7Mu) {
            unitRow.values2[j] = unitRow.values[j];
            rangeRow.values2[j] = rangeRow.values[j];
        }
    }
}

int CTable::AddSpecification(int firstRow)
{
    BuildSpecRows();
    const TableSource& first = m_sources.first();
    const quint16 type = first.Type();
    const bool twoColumns = IsTwoChannelLayout(first) && type != DeviceTypeQ7Lcd;
    const int step = twoColumns ? 2 : 1;
    // Values span their two columns, except where the unit and range show both channels.
    const bool spanOneChannelRows = (type == DeviceTypeQ7LcdMu && first.config.Bit(ConfigAt::Channels, 2))
        || (type == DeviceTypeQ7Mu && twoColumns);
    const int rows = int(m_specRows.size());

    m_sheet.SetWidgetFont(TableSheet::Font::Table);
    m_sheet.SetRowCount(firstRow + rows + 2);
    WriteTitle(firstRow, tr("Specification & Configuration"), TitleSpan(first, twoColumns));
    RowLayout layout;
    layout.step = step;
    layout.second = twoColumns && type != DeviceTypeORik;
    layout.spans = [&](int k) {
        const QString& label = m_specRows[k].label;
        const bool bothChannels = label.startsWith(tr("Temp. Unit:")) || label.startsWith(tr("Temp. Range:"));
        return type == DeviceTypeORik || (spanOneChannelRows && !bothChannels);
    };
    WriteRows(m_specRows, firstRow, layout);
    WriteClosing(firstRow + rows + 1, !first.HasTableRules() ? 0 : twoColumns ? 5 : 4);
    return firstRow + rows + 2;
}
