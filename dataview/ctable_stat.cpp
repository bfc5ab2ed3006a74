// The statistics table under the graph.
#include "ctable.h"

#include "app/cmainapp.h"
#include "devices/sectorbytes.h"
#include "pdf/cpdf.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <functional>

namespace {

enum StatRow { RowMax, RowMin, RowAvg, RowMkt, StatRowCount };
constexpr int ChannelA = LoggerRecord::ChannelA;
constexpr int ChannelC = LoggerRecord::ChannelC; // humidity or the second probe
constexpr int ChannelD = LoggerRecord::ChannelD; // light
constexpr int MaxTableHeight = 128;
constexpr Qt::Alignment CentredAlignment = Qt::AlignHCenter | Qt::AlignVCenter;

QFont StatFont() { return QFont(QStringLiteral("Courier New"), 9, QFont::Bold); }


// The texts of one record: first channel per statistic, and the second channel's three.
struct StatTexts
{
    QString first[StatRowCount];
    QString second[StatRowCount];
};

double Stat(const LoggerRecord& record, int channel, int stat) { return record.m_stats[size_t(4 * channel + stat)]; }

qint32 StatIndex(const LoggerRecord& record, int channel, int which)
{
    return record.m_statIndex[size_t(channel)][size_t(which)];
}

// The sample at index in the record's series; false for -1 or an index beyond the series.
bool SampleAt(const LoggerRecord& record, int series, qint32 index, double* value)
{
    if (index < 0 || series >= record.m_values.size() || index >= record.m_values[series].size())
        return false;
    *value = record.m_values[series][index];
    return true;
}

QString TwoDecimals(double value) { return QString::number(value, 'f', 2); }

// How one channel's statistics are written.
using StatText = std::function<QString(double)>;

// Maximum, minimum and average of a channel from the record's series and statistics. The
// minimum and average are shown only under the conditions given.
void RecordTexts(const LoggerRecord& record, int channel, int series, bool avgNeedsMin, QString* texts,
                 const StatText& text)
{
    const qint32 maxAt = StatIndex(record, channel, 0);
    const qint32 minAt = StatIndex(record, channel, 1);
    double value = 0.0;
    if (SampleAt(record, series, maxAt, &value))
        texts[RowMax] = text(value);
    if (SampleAt(record, series, minAt, &value))
        texts[RowMin] = text(value);
    if (avgNeedsMin ? minAt != -1 : maxAt != -1)
        texts[RowAvg] = text(Stat(record, channel, LoggerRecord::StatAvg));
}

class StatBuilder
{
public:
    StatBuilder(const CTable& table, const CPdf& pdf, bool multi)
        : m_table(table)
        , m_pdf(pdf)
        , m_multi(multi)
    {
    }

    // A channel without a maximum in the window (no sample there, or none with a reading of
    // it) has no figures.
    StatTexts Texts(const TableSource& source) const
    {
        StatTexts texts;
        if (!source.HasTableRules())
            return texts;
        const LoggerRecord& record = *source.record;
        if (StatIndex(record, ChannelA, 0) != -1)
            FirstChannel(source, texts.first);
        const int second = source.Second() == SecondChannel::Light ? ChannelD : ChannelC;
        if (StatIndex(record, second, 0) != -1)
            SecondChannelTexts(source, texts.second);
        return texts;
    }

private:
    // A window's temperature in the display unit, written from the hundredth of a degree Celsius
    // it comes to, as the sector's statistics are: one figure reads alike here and in the Data
    // tab and the reports.
    // One logger's figures go without the plus sign.
    QString Temperature(double shown) const
    {
        const double celsius = m_table.m_tempUnit == QStringLiteral("°C") ? shown : (shown - 32.0) * 5.0 / 9.0;
        return Unsigned(m_pdf.FormatTemperature2(RoundToInt16(celsius * 100.0))) + m_table.m_tempUnit;
    }
    QString Humidity(double value) const
    {
        return Unsigned(m_pdf.FormatValue2(RoundToInt16(value * 100.0))) + m_table.m_humUnit;
    }
    static QString Unsigned(const QString& text) { return text.startsWith(QLatin1Char('+')) ? text.mid(1) : text; }

    // Several loggers compare their whole recordings, which their sectors hold; one logger
    // shows the window the graph shows. The q7LcdMu sector keeps no whole-recording MKT.
    void FirstChannel(const TableSource& source, QString* texts) const
    {
        const QString& unit = m_table.m_tempUnit;
        if (m_multi && source.Type() != DeviceTypeQ7LcdMu) {
            for (int row = 0; row < StatRowCount; ++row)
                texts[row] = m_pdf.FormatTemperature2(source.config.S16(ConfigAt::FirstChannelStats[row])) + unit;
            return;
        }
        const LoggerRecord& record = *source.record;
        const StatText temperature = [this](double v) { return Temperature(v); };
        RecordTexts(record, ChannelA, 0, false, texts, temperature);
        texts[RowAvg] = Temperature(Stat(record, ChannelA, LoggerRecord::StatAvg));
        texts[RowMkt] = Temperature(Stat(record, ChannelA, LoggerRecord::StatMkt));
    }

    void SecondChannelTexts(const TableSource& source, QString* texts) const
    {
        const LoggerRecord& record = *source.record;
        const QString& unit = m_table.m_tempUnit;
        const SecondChannel second = source.Second();
        const StatText humidity = [this](double v) { return Humidity(v); };
        if (source.Type() == DeviceTypeQ7LcdMu) {
            if (second == SecondChannel::Humidity)
                RecordTexts(record, ChannelC, 1, true, texts, humidity);
            else if (second == SecondChannel::Light)
                RecordTexts(record, ChannelD, 1, true, texts, [](double v) { return TwoDecimals(v); });
            return;
        }
        if (second == SecondChannel::None)
            return;
        const bool probe = second == SecondChannel::Probe;
        if (m_multi) {
            for (int row = RowMax; row <= RowAvg; ++row) {
                const qint16 word = source.config.S16(ConfigAt::SecondChannelStats[row]);
                texts[row] = probe ? m_pdf.FormatTemperature2(word) + unit : m_pdf.FormatValue2(word) + m_table.m_humUnit;
            }
            return;
        }
        if (probe)
            RecordTexts(record, ChannelC, 1, false, texts, [this](double v) { return Temperature(v); });
        else
            RecordTexts(record, ChannelC, 1, true, texts, humidity);
        // A second probe's minimum needs its maximum too.
        if (probe && StatIndex(record, ChannelC, 0) == -1)
            texts[RowMin].clear();
    }

    const CTable& m_table;
    const CPdf& m_pdf;
    bool m_multi;
};

QString WithoutUnits(QString text, const QStringList& units)
{
    for (const QString& unit : units)
        text.remove(unit);
    return text;
}

// A statistic text as a number; an unreadable text counts as 0.
double StatValue(const QString& text)
{
    return WithoutUnits(text, {QStringLiteral("°C"), QStringLiteral("°F"), QStringLiteral("%")}).toDouble();
}

QTableWidgetItem* StatItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(CentredAlignment);
    item->setFont(StatFont());
    return item;
}

} // namespace

void CTable::FillStatTable(QTableWidget* table, const QList<int>& selection)
{
    FillStatTable(table, Sources(selection));
}

// Only the selected records' rows, also when that is none: nothing of a record shown before stays.
void CTable::FillStatTable(QTableWidget* table, const QList<TableSource>& sources)
{
    if (!Settings().showStatisticsTable)
        return;
    SetUnits();
    BuildStatRows(sources);
    FindStatExtremes(sources);
    WriteStatTable(table, sources);
}

// A selected logger without figures in the window shows its serial alone.
void CTable::BuildStatRows(const QList<TableSource>& sources)
{
    m_sectionRows.clear();
    m_sectionRows.append(SectionRow::Labelled(QT_TR_NOOP("Maximum Temperature:")));
    m_sectionRows.append(SectionRow::Labelled(QT_TR_NOOP("Minimum Temperature:")));
    m_sectionRows.append(SectionRow::Labelled(QT_TR_NOOP("Average Temperature:")));
    m_sectionRows.append(SectionRow::Labelled(QT_TR_NOOP("Mean Kinetic Temperature:")));
    for (int i = 0; i < 2; ++i) {
        m_highest[i] = {-10000.0, -1, QString()};
        m_lowest[i] = {10000.0, -1, QString()};
    }

    CPdf pdf(nullptr, Settings(), m_app->m_textTable);
    const StatBuilder builder(*this, pdf, sources.size() > 1);
    for (const TableSource& source : sources) {
        const StatTexts texts = builder.Texts(source);
        for (int row = 0; row < StatRowCount; ++row) {
            m_sectionRows[row].values.append(texts.first[row]);
            m_sectionRows[row].values2.append(texts.second[row]);
        }
    }
}

// Strictly above the highest (below the lowest) replaces it, so the first of equal values wins.
// An empty cell takes no part.
void CTable::FindStatExtremes(const QList<TableSource>& sources)
{
    for (int channel = 0; channel < 2; ++channel) {
        const SectionRow& maxRow = m_sectionRows[RowMax];
        const SectionRow& minRow = m_sectionRows[RowMin];
        const QStringList& highs = channel == 0 ? maxRow.values : maxRow.values2;
        const QStringList& lows = channel == 0 ? minRow.values : minRow.values2;
        for (int n = 0; n < sources.size(); ++n) {
            const QString& serial = sources[n].record->m_serial;
            if (!highs[n].isEmpty() && StatValue(highs[n]) > m_highest[channel].value)
                m_highest[channel] = {StatValue(highs[n]), n, serial};
            if (!lows[n].isEmpty() && StatValue(lows[n]) < m_lowest[channel].value)
                m_lowest[channel] = {StatValue(lows[n]), n, serial};
        }
    }
}

void CTable::WriteStatTable(QTableWidget* table, const QList<TableSource>& sources) const
{
    table->clearContents();
    table->clear();
    const bool probe = !sources.isEmpty() && sources.last().HasSecondProbe();
    const QStringList temperature = {tr("Max.T.%1").arg(m_tempUnit), tr("Min.T.%1").arg(m_tempUnit),
                                     tr("Avg.T.%1").arg(m_tempUnit)};
    const QStringList second = probe ? temperature
                                     : QStringList{tr("Max.H.%1").arg(m_humUnit), tr("Min.H.%1").arg(m_humUnit),
                                                   tr("Avg.H.%1").arg(m_humUnit)};
    const QStringList labels = QStringList{QStringLiteral("#")} + temperature
        + QStringList{tr("MKT%1").arg(m_tempUnit)} + second;
    table->setHorizontalHeaderLabels(labels);
    table->setColumnCount(int(labels.size()));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setRowCount(int(sources.size()));
    table->setFont(StatFont());
    // The header's least row height follows its font; a taller face must not raise the rows.
    table->verticalHeader()->setMinimumSectionSize(18);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setHorizontalHeaderLabels(labels);

    for (int n = 0; n < sources.size(); ++n) {
        table->setItem(n, 0, StatItem(sources[n].record->m_serial));
        for (int stat = 0; stat < StatRowCount; ++stat) {
            const SectionRow& row = m_sectionRows[stat];
            WriteStatCell(table, n, stat, 0, WithoutUnits(row.values[n], {m_tempUnit}));
            if (stat != RowMkt)
                WriteStatCell(table, n, stat, 1, WithoutUnits(row.values2[n], {m_humUnit, m_tempUnit}));
        }
    }

    const QScrollBar* bar = table->verticalScrollBar();
    const int width = (bar->isVisible() ? bar->width() : 0) + table->horizontalHeader()->length()
        + table->verticalHeader()->width();
    const int height = table->verticalHeader()->length() + table->horizontalHeader()->height() + 2;
    table->setFixedSize(width, qMin(height, MaxTableHeight));
}

// The cell of a statistic of a channel: columns 1 to 4 for the first, 5 to 7 for the second.
void CTable::WriteStatCell(QTableWidget* table, int row, int stat, int channel, const QString& text) const
{
    QTableWidgetItem* item = StatItem(text);
    if (stat == RowMax && m_highest[channel].row == row)
        item->setForeground(QBrush(Qt::red, Qt::SolidPattern));
    if (stat == RowMin && m_lowest[channel].row == row)
        item->setForeground(QBrush(Qt::blue, Qt::SolidPattern));
    table->setItem(row, stat + (channel == 0 ? 1 : 5), item);
}
