// The Alarms section: per alarm level and channel the threshold, the two delays before the
// logger raises the alarm and, once raised, the time out of specification, all from the
// loggers' configuration sectors; the LED strips of the raised levels in the title row.
#include "ctable.h"

#include "app/cmainapp.h"
#include "app/ledpictures.h"
#include "pdf/cpdf.h"


namespace {

enum class Kind { Temperature, Humidity, Light };
enum AlarmRow { RowThreshold, RowConsecutive, RowTotal, RowOutOfSpec, RowsPerLevel };

const char* const LevelLabels[AlarmLevelCount][RowsPerLevel] = {
    {QT_TRANSLATE_NOOP("CTable", "Extra High Alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra High Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra High Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra High Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "High Alarm:"), QT_TRANSLATE_NOOP("CTable", "High Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "High Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "High Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "Low Alarm:"), QT_TRANSLATE_NOOP("CTable", "Low Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Low Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Low Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "Extra Low Alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra Low Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra Low Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra Low Out of Specification:")},
};

// A level that is switched off, as the rows show it.
QString NotSet()
{
    return CTable::tr("not set");
}

constexpr QSize StripSize(75, 15);

int StatusWord(const AlarmChannel& channel) { return channel.alarmEnable | (channel.alarmStatus << 8); }

// The texts of one alarm block of one logger.
class AlarmTexts
{
public:
    AlarmTexts(const CTable& table, const CPdf& pdf, const TableSource& source)
        : m_table(&table)
        , m_pdf(&pdf)
        , m_interval(source.config.U32(ConfigAt::Interval))
    {
    }

    QString Threshold(const AlarmChannel& block, int level, Kind kind) const
    {
        const qint16 word = block.alarm[level];
        switch (kind) {
        case Kind::Temperature:
            return m_pdf->FormatTemperature2(word) + m_table->m_tempUnit;
        case Kind::Humidity:
            return m_pdf->FormatValue2(word) + m_table->m_humUnit;
        case Kind::Light:
            break;
        }
        return m_pdf->FormatValue2(word) + m_table->m_luxUnit;
    }
    // A delay counts samples. The text is the PDF engine's elapsed time with its blanks
    // trimmed ("hh:mm:ss", "DDd hh:mm:ss"), made from the seconds without a date-time.
    QString Delay(quint16 samples) const { return CTable::FormatDuration(samples, m_interval); }
    QString OutOfSpec(const AlarmChannel& block, int level) const
    {
        return CTable::FormatDuration(block.alarmCount[level], m_interval);
    }
    // The four rows of a level for a block read by the plain rules; a channel without a reading
    // (readings false) was never out of specification.
    void Level(const AlarmChannel& block, int level, Kind kind, bool readings, QString* texts) const
    {
        const bool enabled = block.LevelEnabled(level);
        texts[RowThreshold] = enabled ? Threshold(block, level, kind) : NotSet();
        texts[RowConsecutive] = enabled ? Delay(block.alarmDelay[level]) : NotSet();
        texts[RowTotal] = enabled ? Delay(block.alarmTotal[level]) : NotSet();
        texts[RowOutOfSpec] = readings && TestBit(block.alarmStatus, level) ? OutOfSpec(block, level) : QString();
    }

private:
    const CTable* m_table;
    const CPdf* m_pdf;
    qint64 m_interval;
};

// A q7LcdMu's second block: humidity, else light.
bool LcdMuSecondBlock(const TableSource& source, AlarmChannel* block, Kind* kind)
{
    switch (source.Second()) {
    case SecondChannel::Humidity:
        *block = source.config.SecondChannel();
        *kind = Kind::Humidity;
        return true;
    case SecondChannel::Light:
        *block = source.config.LightChannel();
        *kind = Kind::Light;
        return true;
    default:
        return false;
    }
}

// A record's second value column in this section: a q7LcdMu or q7Mu with a second channel.
bool HasSecondColumn(const TableSource& source)
{
    return (source.Type() == DeviceTypeQ7LcdMu || source.Type() == DeviceTypeQ7Mu)
        && source.Second() != SecondChannel::None;
}

using LevelTexts = std::array<QString, RowsPerLevel>;

// The q7Mu's second block at 166: humidity, or the ambient temperature of a two-probe model.
void MuSecondThreshold(const AlarmTexts& alarm, const TableSource& source, int level, bool probe, QString* texts)
{
    const AlarmChannel block = source.config.SecondChannel();
    const bool enabled = block.LevelEnabled(level);
    const bool humidity = source.config.Bit(ConfigAt::Channels, 2);
    if (humidity && enabled)
        texts[RowThreshold] = alarm.Threshold(block, level, Kind::Humidity);
    else if (probe && enabled)
        texts[RowThreshold] = alarm.Threshold(block, level, Kind::Temperature);
    else
        texts[RowThreshold] = NotSet();
}

// A level that some q7Mu logger of the selection leaves unset blanks the delays of every
// logger on that channel; a two-probe first logger still shows its second probe's delays.
void ApplyMuMarks(const QList<AlarmTexts>& alarms, const QList<TableSource>& sources, int level, bool firstProbe,
                  QList<LevelTexts>& texts1, QList<LevelTexts>& texts2)
{
    bool mark1 = false;
    bool mark2 = false;
    for (int j = 0; j < texts1.size(); ++j) {
        mark1 = mark1 || texts1[j][RowThreshold] == NotSet();
        mark2 = mark2 || texts2[j][RowThreshold] == NotSet();
    }
    for (int j = 0; j < texts1.size(); ++j) {
        const TableSource& source = sources[j];
        const AlarmTexts& alarm = alarms[j];
        const AlarmChannel first = source.config.FirstChannel();
        const AlarmChannel block = source.config.SecondChannel();
        const bool enabled1 = first.LevelEnabled(level);
        const bool enabled2 = block.LevelEnabled(level);
        const bool humidity = source.config.Bit(ConfigAt::Channels, 2);
        for (int r : {RowConsecutive, RowTotal}) {
            const quint16 delay1 = r == RowConsecutive ? first.alarmDelay[level] : first.alarmTotal[level];
            const quint16 delay2 = r == RowConsecutive ? block.alarmDelay[level] : block.alarmTotal[level];
            texts1[j][r] = enabled1 && !mark1 ? alarm.Delay(delay1) : QString();
            if ((humidity && enabled2 && !mark2) || (firstProbe && enabled2))
                texts2[j][r] = alarm.Delay(delay2);
            else
                texts2[j][r] = mark2 ? QString() : NotSet();
        }
        const bool raised = TestBit(block.alarmStatus, level) && (humidity || firstProbe) && source.HasReadings(1);
        texts2[j][RowOutOfSpec] = raised ? alarm.OutOfSpec(block, level) : QString();
    }
}

} // namespace

void CTable::BuildAlarmRows()
{
    m_sectionRows.clear();
    const TableSource& first = m_sources.first();
    const quint16 type = first.Type();
    if (!first.HasTableRules())
        return;
    CPdf pdf(nullptr, Settings(), m_app->m_textTable);
    const bool firstProbe = first.HasSecondProbe();
    const int n = int(m_sources.size());

    QList<AlarmTexts> alarms;
    for (const TableSource& source : m_sources)
        alarms.append(AlarmTexts(*this, pdf, source));

    for (int level = 0; level < AlarmLevelCount; ++level) {
        // Per logger the four texts of the first and of the second channel.
        QList<LevelTexts> texts1(n), texts2(n);
        for (int j = 0; j < n; ++j) {
            const TableSource& source = m_sources[j];
            const AlarmTexts& alarm = alarms[j];
            alarm.Level(source.config.FirstChannel(), level, Kind::Temperature, source.HasReadings(0),
                        texts1[j].data());
            if (type == DeviceTypeQ7Mu) {
                MuSecondThreshold(alarm, source, level, level == LevelEH ? source.HasSecondProbe() : firstProbe,
                                  texts2[j].data());
            } else if (type == DeviceTypeQ7LcdMu) {
                AlarmChannel block;
                Kind kind;
                if (LcdMuSecondBlock(source, &block, &kind))
                    alarm.Level(block, level, kind, source.HasReadings(1), texts2[j].data());
                else
                    texts2[j] = {NotSet(), NotSet(), NotSet(), QString()};
            }
        }
        if (type == DeviceTypeQ7Mu)
            ApplyMuMarks(alarms, m_sources, level, firstProbe, texts1, texts2);
        for (int r = 0; r < RowsPerLevel; ++r) {
            SectionRow row = SectionRow::Labelled(LevelLabels[level][r]);
            for (int j = 0; j < n; ++j) {
                row.values.append(texts1[j][r]);
                row.values2.append(texts2[j][r]);
            }
            if (r == RowOutOfSpec)
                row.alarmBits = quint8(1 << level);
            m_sectionRows.append(row);
        }
    }

    // The status words go with the first row.
    SectionRow& head = m_sectionRows.first();
    for (const TableSource& source : m_sources) {
        head.status1.append(StatusWord(source.config.FirstChannel()));
        const SecondChannel second = source.Second();
        const bool mu = source.Type() == DeviceTypeQ7Mu && second != SecondChannel::None;
        const bool humidity = source.Type() == DeviceTypeQ7LcdMu && source.config.Bit(ConfigAt::Channels, 2);
        const bool light = source.Type() == DeviceTypeQ7LcdMu && source.config.Bit(ConfigAt::Channels, 3);
        head.status2.append(mu || humidity ? StatusWord(source.config.SecondChannel()) : 0);
        head.status3.append(light ? StatusWord(source.config.LightChannel()) : 0);
    }
}

int CTable::AddAlarms(int firstRow)
{
    BuildAlarmRows();
    const TableSource& first = m_sources.first();
    const TableSource& last = m_sources.last();
    const bool oRik = last.Type() == DeviceTypeORik;
    const int step = first.Type() == DeviceTypeORik || HasSecondColumn(first) ? 2 : 1;
    const bool second = HasSecondColumn(last);
    const int rows = int(m_sectionRows.size());

    m_sheet.SetRowCount(firstRow + rows + 2);
    WriteTitle(firstRow, tr("Alarms (Time above / below Alarms)"), 3);
    if (last.record->m_sampleCount != 0 && rows > 0)
        WriteAlarmStrips(firstRow, step, second);
    RowLayout layout;
    layout.step = step;
    layout.second = second;
    layout.font = TableSheet::Font::Widget;
    layout.spans = [oRik](int) { return oRik; };
    WriteRows(m_sectionRows, firstRow, layout);
    const bool known = last.HasTableRules();
    WriteClosing(firstRow + rows + 1, !known ? 0 : oRik || second ? 5 : 4);
    return firstRow + rows + 2;
}

// The LEDs of the raised levels: Extra Low and Low blue, green when none and the channel read,
// High and Extra High red.
void CTable::WriteAlarmStrips(int row, int step, bool second)
{
    const SectionRow& head = m_sectionRows.first();
    auto strip = [&](int column, int statusWord, bool noReading) {
        TableSheet::Cell cell;
        cell.column = column;
        cell.decoration = LedPictures::Strip(*m_app, quint8(statusWord >> 8), noReading, StripSize);
        m_sheet.SetItem(row, cell);
    };
    for (int i = 0; i < m_sources.size(); ++i) {
        const TableSource& source = m_sources[i];
        strip(3 + i * step, head.status1[i], source.WithoutAnyReading(0));
        if (!second)
            continue;
        const bool light = source.Type() == DeviceTypeQ7LcdMu && source.config.Bit(ConfigAt::Channels, 3);
        // A light series follows the humidity's.
        const int series = light && source.config.Bit(ConfigAt::Channels, 2) ? 2 : 1;
        strip(4 + i * step, light ? head.status3[i] : head.status2[i], source.WithoutAnyReading(series));
    }
}
