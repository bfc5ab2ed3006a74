#include "ctable.h"

#include "ctablemodel.h"

#include "app/cmainapp.h"
#include "app/language.h"
#include "devices/driverdispatch.h"
#include "pdf/cpdf.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <numeric>

namespace {

constexpr int RowHeight = 18;
const QColor TitleText(128, 128, 128);
const QColor TitleBackground(230, 230, 230);
constexpr Qt::Alignment LeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

// Data-tab sections (bits 0 to 3 of dataStatus).
constexpr quint16 SpecificationBit = 1 << 0;
constexpr quint16 AlarmsBit = 1 << 1;
constexpr quint16 StatisticsBit = 1 << 2;

// "hh:mm:ss", after the days when there are any; the parts keep their signs.
QString SplitDuration(qint64 total, const char* dayDigits)
{
    const qint64 days = total / 86400;
    qint64 rest = total - days * 86400;
    const qint64 hours = rest / 3600;
    rest -= hours * 3600;
    const qint64 minutes = rest / 60;
    const qint64 seconds = rest - minutes * 60;
    const QString clock = QString::asprintf("%02lld:%02lld:%02lld", hours, minutes, seconds);
    if (days != 0)
        return CPdf::tr(CPdf::DaysAndClock).arg(QString::asprintf(dayDigits, days), clock);
    return clock;
}

// The sheet's column widths widened in proportion to fill a shown view wider than their sum, so
// a table of a few columns uses the page; a narrower view keeps them and scrolls.
class ColumnFitter : public QObject
{
public:
    static constexpr const char* Name = "columnFitter";

    ColumnFitter(QTableView* view, QList<int> widths)
        : QObject(view)
        , m_view(view)
        , m_widths(std::move(widths))
    {
        setObjectName(Name);
        view->viewport()->installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            Fit();
        return false;
    }

private:
    void Fit()
    {
        const int sum = std::accumulate(m_widths.begin(), m_widths.end(), 0);
        const int room = m_view->viewport()->width();
        const double scale = m_view->isVisible() && sum > 0 && room > sum ? double(room) / sum : 1.0;
        int used = 0;
        for (int column = 0; column < m_widths.size(); ++column) {
            const bool last = column == m_widths.size() - 1;
            const int width = last && scale > 1.0 ? room - used : int(m_widths[column] * scale);
            m_view->setColumnWidth(column, width);
            used += width;
        }
    }

    QTableView* m_view;
    QList<int> m_widths;
};

} // namespace

CTable::CTable(CMainApp* app)
    : QObject(app)
    , m_app(app)
    , m_humUnit(QStringLiteral("%"))
    , m_luxUnit(QStringLiteral("Lux"))
    , m_model(new CTableModel(&m_sheet, this))
{
    SetUnits();
}

const AppSettings& CTable::Settings() const { return m_app->m_settings; }

void CTable::SetUnits() { m_tempUnit = Settings().modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F"); }

QList<TableSource> CTable::Sources(const QList<int>& selection) const
{
    QList<TableSource> sources;
    for (int index : selection) {
        if (index < 0 || index >= m_app->m_loggers.size())
            continue;
        const LoggerRecord& record = m_app->m_loggers.at(index);
        DriverFacts facts = FactsOf(record);
        sources.append({&record, ConfigView(record.m_type, std::move(facts.config)), facts.downloadTime,
                        facts.f0Total});
    }
    return sources;
}

double CTable::ToDisplayUnit(double celsius) const
{
    return Settings().modeCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
}

QString CTable::FormatDuration(qint64 count, qint64 factor)
{
    return SplitDuration(count * factor, "%02lld");
}

QString CTable::FormatDurationShort(qint64 seconds) { return SplitDuration(seconds, "%lld"); }

void CTable::FillHeader(const QList<int>& selection)
{
    FillHeader(selection.isEmpty() || selection.first() == -1 ? QList<TableSource>() : Sources(selection));
}

void CTable::FillTable(const QList<int>& selection) { FillTable(Sources(selection)); }

// One column block per selected record; the first record's labels name every column.
void CTable::FillHeader(const QList<TableSource>& sources)
{
    m_model->BeginFill();
    m_sources = sources;
    m_sheet.Clear();
    m_exportLabels.clear();
    m_samplesBuilt = false;
    if (!sources.isEmpty()) {
        m_dataRows.clear();
        SetUnits();
        m_loggerColumns.clear();
        const bool fixedColumns = sources.first().HasTableRules();
        if (fixedColumns)
            m_exportLabels = FixedLabels(Exported);
        for (const TableSource& source : sources) {
            LoggerColumns columns;
            if (fixedColumns)
                columns.labels = FixedLabels(Shown);
            const QStringList own = ValueLabels(source, sources.size() > 1, Shown);
            columns.labels += own;
            if (!m_loggerColumns.isEmpty())
                m_loggerColumns.first().labels += own;
            m_loggerColumns.append(columns);
            m_exportLabels += ValueLabels(source, sources.size() > 1, Exported);
        }
        const QStringList& labels = m_loggerColumns.first().labels;
        QList<int> widths = {65, 120, 160};
        for (int column = 3; column < labels.size() && column < 3 + 2 * sources.size(); ++column)
            widths.append(135);
        m_sheet.SetHeader(labels, widths.mid(0, labels.size()));
        m_sheet.SetWidgetFont(TableSheet::Font::Header);
    }
    m_model->EndFill();
    // A selection's rows follow at once, and FillTable shows both: showing the header alone
    // would flip the view's font to the header's and back, each flip relaying the whole view.
    if (sources.isEmpty())
        ShowInView();
}

// The sections stand one below the other: Specification & Configuration, Alarms, Summary /
// Statistics, Data; the Data section decides by itself whether it shows.
void CTable::FillTable(const QList<TableSource>& sources)
{
    if (sources.isEmpty())
        return;
    m_model->BeginFill();
    m_sources = sources;
    if (m_loggerColumns.size() != sources.size())
        m_loggerColumns.resize(sources.size());
    m_sheet.ClearSpans();
    m_sheet.SetData(DataRows(), TableSheet::DataLayout());
    const quint16 sections = Settings().dataStatus;
    int row = 0;
    if (sections & SpecificationBit)
        row = AddSpecification(0);
    if (sections & AlarmsBit)
        row = AddAlarms(row);
    if (sections & StatisticsBit)
        row = AddStatistics(row);
    AddData(row);
    m_model->EndFill();
    ShowInView();
}

QString CTable::Shown(const char* source) { return tr(source); }

// The exports are Latin-1 files: a label that those letters cannot hold is written as its source.
QString CTable::Exported(const char* source) { return ExportText(tr(source), source); }

QStringList CTable::FixedLabels(Translate label) const
{
    return {QStringLiteral("#"), label(QT_TR_NOOP("Elapsed")), label(QT_TR_NOOP("Time"))};
}

QStringList CTable::ValueLabels(const TableSource& source, bool several, Translate label) const
{
    const QString& serial = source.record->m_serial;
    const QString& unit = m_tempUnit;
    const SecondChannel second = source.Second();
    switch (source.Type()) {
    case DeviceTypeQ7Lcd:
        return {several ? serial : label(QT_TR_NOOP("Internal T.")) + unit};
    case DeviceTypeQ7LcdMu: {
        if (several) {
            if (second == SecondChannel::None)
                return {serial};
            return {serial + " T." + unit, serial + (second == SecondChannel::Humidity ? " R.H.%" : " Lux")};
        }
        const bool external = source.ModelEndsWith("E") || source.ModelEndsWith("ET") || source.ModelEndsWith("T1")
            || source.ModelEndsWith("EL") || source.ModelEndsWith("EC");
        QStringList labels = {(external ? label(QT_TR_NOOP("External T.")) : label(QT_TR_NOOP("Internal T."))) + unit};
        if (second == SecondChannel::Humidity)
            labels << label(QT_TR_NOOP("Internal R.H.%"));
        else if (second == SecondChannel::Light)
            labels << label(QT_TR_NOOP("Internal Lux"));
        return labels;
    }
    case DeviceTypeQ7Mu: {
        const bool probe = source.HasSecondProbe();
        const bool humidity = source.config.Bit(ConfigAt::Channels, 2);
        if (several) {
            if (humidity)
                return {serial + " T." + unit, serial + " R.H.%"};
            // Two probes: each has its column, as the Data section gives them.
            return probe ? QStringList{serial + label(QT_TR_NOOP(" Ext. T.")) + unit, serial + label(QT_TR_NOOP(" Amb. T.")) + unit}
                         : QStringList{serial};
        }
        QStringList labels;
        if (!probe)
            labels << label(QT_TR_NOOP("Internal T.")) + unit;
        if (humidity)
            labels << label(QT_TR_NOOP("Internal R.H.%"));
        else if (probe)
            labels << label(QT_TR_NOOP("External T.")) + unit << label(QT_TR_NOOP("Ambient T.")) + unit;
        return labels;
    }
    case DeviceTypeORik:
        if (several)
            return {serial + label(QT_TR_NOOP(" Int. T.")) + unit, serial + label(QT_TR_NOOP(" Ext. T.")) + unit};
        return {label(QT_TR_NOOP("Internal T.")) + unit, label(QT_TR_NOOP("External T.")) + unit};
    default:
        return {};
    }
}

void CTable::WriteTitle(int row, const QString& title, int span)
{
    TableSheet::Cell cell;
    cell.text = title;
    cell.style = {TableSheet::Font::Title, LeftCentred, TitleText, TitleBackground};
    m_sheet.SetItem(row, cell);
    if (span > 0)
        m_sheet.SetSpan(row, 0, 1, span);
}

// Each row: its label over the three fixed columns, then per record its value (and second
// value) from column 3 on.
void CTable::WriteRows(const QList<SectionRow>& rows, int firstRow, const RowLayout& layout)
{
    for (int k = 0; k < rows.size(); ++k) {
        const SectionRow& section = rows[k];
        const int row = firstRow + 1 + k;
        TableSheet::Cell label;
        label.text = QStringLiteral("%1").arg(section.label);
        label.style = {TableSheet::Font::Label, LeftCentred, QColor(), QColor()};
        m_sheet.SetItem(row, label);
        m_sheet.SetSpan(row, 0, 1, 3);
        for (int j = 0; j < section.values.size(); ++j) {
            const int column = 3 + j * layout.step;
            WriteValue(row, column, section.values[j], layout.font, section.alarmBits);
            if (layout.second)
                WriteValue(row, column + 1, section.values2.value(j), layout.font, section.alarmBits);
            if (layout.spans(k))
                m_sheet.SetSpan(row, column, 1, 2);
        }
    }
}

// A value of an alarm row (alarmBits not 0) that has a text shows in its level's colour.
void CTable::WriteValue(int row, int column, const QString& text, TableSheet::Font font, quint8 alarmBits)
{
    TableSheet::Cell cell;
    cell.column = column;
    cell.text = text;
    cell.style = {font, LeftCentred, QColor(), QColor()};
    const AppSettings& s = Settings();
    if (alarmBits != 0 && !text.isEmpty()) {
        const QColor colour = alarmBits & 1 ? s.alarmHHColor
            : alarmBits & 2                 ? s.alarmHColor
            : alarmBits & 4                 ? s.alarmLColor
                                            : s.alarmLLColor;
        if (s.dataStatus & AppSettings::DataTextColour) {
            cell.style.foreground = colour;
            cell.style.background = Qt::white;
        } else if (s.dataStatus & AppSettings::DataBackground) {
            cell.style.foreground = Qt::white;
            cell.style.background = colour;
        }
    }
    m_sheet.SetItem(row, cell);
}

void CTable::WriteClosing(int row, int span)
{
    TableSheet::Cell cell;
    cell.style = {TableSheet::Font::Widget, LeftCentred, QColor(), QColor()};
    m_sheet.SetItem(row, cell);
    if (span > 0)
        m_sheet.SetSpan(row, 0, 1, span);
}

// Title width of the sections: the three fixed columns, then one or two per record (two
// for a record with a second value column, and for the oRik's two probes), plus one.
int CTable::TitleSpan(const TableSource& source, bool twoColumns) const
{
    const int n = int(m_sources.size());
    switch (source.Type()) {
    case DeviceTypeQ7Lcd:
        return n + 3;
    case DeviceTypeORik:
        return 2 * n + 3;
    case DeviceTypeQ7LcdMu:
    case DeviceTypeQ7Mu:
        return twoColumns ? 2 * n + 4 : n + 3;
    default:
        return 0;
    }
}

void CTable::AttachView(QTableView* view)
{
    m_view = view;
    view->setModel(m_model);
    ShowInView();
}

// What the view keeps itself: spans, column widths, the table's font and the fixed row height.
void CTable::ShowInView()
{
    if (!m_view)
        return;
    QTableView* view = m_view;
    view->clearSpans();
    const int columns = m_sheet.ColumnCount();
    for (const TableSheet::Span& span : m_sheet.Spans()) {
        const int width = qMin(span.columns, columns - span.column);
        if (span.row < m_sheet.RowCount() && width > 0 && (width > 1 || span.rows > 1))
            view->setSpan(span.row, span.column, span.rows, width);
    }
    delete view->findChild<QObject*>(ColumnFitter::Name, Qt::FindDirectChildrenOnly);
    new ColumnFitter(view, m_sheet.ColumnWidths());
    const QFont font = TableSheet::FontOf(m_sheet.WidgetFont());
    if (view->font() != font)
        view->setFont(font);
    // Rows stay one height whatever the font: a least height taken from the header's larger font
    // would resize every row of the next fill one by one.
    QHeaderView* rows = view->verticalHeader();
    rows->setMinimumSectionSize(RowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(RowHeight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
