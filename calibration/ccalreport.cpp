#include "ccalreport.h"

#include "app/cmainapp.h"
#include "calfit.h"
#include "cchamber.h"

#include "app/cfile.h"
#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QDateTime>
#include <QTableWidget>
#include <QTimer>
#include <qcustomplot.h>

#include <cmath>

namespace {

const QColor kLoggerColor(0, 0, 255);
const QColor kAdjustedColor(0, 100, 0);
const QColor kReferenceColor(255, 0, 0);
const QColor kBoxSecondColor(0, 255, 0);
const QColor kHumidityColor(0, 150, 0);
const QColor kHumidityReferenceColor(180, 0, 0);
const QColor kPlateauHumidityColor(0, 255, 0);
const QColor kReferenceLineColor(0, 100, 0);
const QColor kLoggerLineColor(100, 0, 0);

const QColor kPass(200, 255, 200);
const QColor kFail(255, 200, 200);
const QColor kNear(255, 240, 200);
const QColor kSelectedText(128, 128, 128);

constexpr int kMaxRows = CalReportAnalysis::MaxSelections;

QCPGraph* AddCurve(QCustomPlot* plot, const QList<double>& keys, const QList<double>& values, const QColor& color,
                   int width)
{
    QCPGraph* graph = plot->addGraph();
    graph->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    graph->setData(keys, values);
    return graph;
}

void AddPlateaus(QCustomPlot* plot, const QList<CalPlateau>& plateaus, const QColor& loggerColor)
{
    for (const CalPlateau& p : plateaus) {
        AddCurve(plot, p.refTimes, p.refValues, kReferenceColor, 5);
        AddCurve(plot, p.logTimes, p.logValues, loggerColor, 5);
        AddCurve(plot, p.refTimes, p.refAverageLine, kReferenceLineColor, 3);
        AddCurve(plot, p.logTimes, p.logAverageLine, kLoggerLineColor, 3);
    }
}

void StyleAxis(QCPAxis* axis, const AppSettings& settings)
{
    axis->setBasePen(QPen(settings.textColor));
    axis->setLabelColor(settings.textColor);
    axis->setTickLabelColor(settings.textColor);
    axis->grid()->setPen(QPen(QBrush(settings.gridColor), settings.gridWidth));
    axis->grid()->setVisible(settings.gridWidth != 0);
    axis->setTickLabelFont(QFont(QFont().family(), std::max(1, settings.textSize)));
}

double ToFahrenheit(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }

// The value axis: the record's measuring range, widened for what the family records.
QCPRange ValueRange(const LoggerRecord& record, const AppSettings& settings, bool unscaled)
{
    double low = record.m_range[0];
    double high = record.m_range[1];
    if (!settings.modeCelsius)
        high = ToFahrenheit(high);
    high = std::trunc(high);
    const bool second = record.m_channelShown[1];
    if (record.m_type == DeviceTypeQ7LcdMu) {
        if (unscaled)
            low = -200, high = 8000;
        // The recording's minimum, whole degrees cut toward zero.
        const double minimum = std::trunc(record.m_stats[LoggerRecord::StatMin]);
        if (low > minimum)
            low = -100, high = 30;
    }
    if ((record.m_type == DeviceTypeQ7LcdMu || record.m_type == DeviceTypeQ7Mu) && second) {
        low = std::min(low, double(record.m_range[2]));
        high = std::max(high, double(record.m_range[3]));
    }
    const double bottom = settings.modeCelsius ? low - 0.001 : ToFahrenheit(low - 0.001);
    return QCPRange(bottom, high + 0.001);
}

QTableWidgetItem* NumberCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFont(QFont("Courier New", 9, QFont::Normal));
    return item;
}

} // namespace

CCalReport::CCalReport(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
    , m_timer(new QTimer(this))
    , m_process(m_autoState, *this, parent->m_settings)
{
    connect(m_timer, SIGNAL(timeout()), this, SLOT(Timer()));
    m_timer->start(1000);
    m_readReferenceLogger = [this](const QString& path, LoggerRecord& record) {
        return ReadReferenceLogger(path, record);
    };
}

// A reference logger of the q7LcdMu family: its saved data file decoded by the family's own
// driver, every sample from the first, as a file opened for a first calibration.
bool CCalReport::ReadReferenceLogger(const QString& path, LoggerRecord& record) const
{
    if (!m_app || m_app->m_file->GetFileType(path) != DeviceTypeQ7LcdMu)
        return false;
    Cq7LcdMu driver(nullptr, m_app->m_settings);
    if (!driver.ReadSavedFile(path, false))
        return false;
    driver.FillRecord(record);
    record.m_type = driver.Quorv.type;
    record.m_connected = 0;
    record.m_dataPath = path;
    record.m_calAdjust = record.m_asFound = record.m_asLeft = 0;
    record.m_firstCal = 1;
    driver.DecodeData(record, true);
    return true;
}

// One step of the automatic certificate process; nothing while it is idle.
void CCalReport::Timer()
{
    m_process.Step();
    emit processStepped();
}

void CCalReport::PlotGraph(const LoggerRecord* record, QCustomPlot* plot, const AppSettings* settings)
{
    m_celsius = settings->modeCelsius;
    plot->clearGraphs();
    plot->replot();
    plot->setBackground(QBrush(settings->backgroundColor));
    if (!record) {
        plot->replot();
        return;
    }
    if (record->m_sampleCount == 0)
        return;
    const bool highTemperature = IsHighTemperatureModel(record->m_deviceName);
    const bool first = record->m_channelShown[0], second = record->m_channelShown[1];
    QCPGraph* loggerCurve = nullptr;
    QCPGraph* secondCurve = nullptr;

    if (first) {
        loggerCurve = AddCurve(plot, m_logTimes, m_logValues, kLoggerColor, 1);
        m_logCurveCount = 1;
        const CalibrationPoints& cal = settings->calibration;
        if (record->m_calAdjust && cal.calNbPoint != 0) {
            const int k = std::min(UsablePoints(cal.calNbPoint), MaxCalCoefficients);
            m_adjustedValues.clear();
            for (double v : m_logValues)
                m_adjustedValues.append(v + EvaluatePolynomial(cal.calCoeff.data(), k, v));
            AddCurve(plot, m_logTimes, m_adjustedValues, kAdjustedColor, 1);
            m_logCurveCount = 2;
        }
    }
    const bool temperatureShown = first || (highTemperature && second);
    if (temperatureShown && !m_refTimes.isEmpty())
        AddCurve(plot, m_refTimes, m_refValues, kReferenceColor, 1);

    // The second channel's curve draws the second channel, whatever the family.
    const bool humidityFamily = record->m_type == DeviceTypeQ7Mu || record->m_type == DeviceTypeQ7LcdMu;
    if (record->m_type == DeviceTypeORik) {
        if (second) {
            secondCurve = AddCurve(plot, m_logTimes, m_logValuesHum, kBoxSecondColor, 1);
            m_logCurveCount = 2;
        }
    } else if (humidityFamily && !highTemperature) {
        if (second) {
            secondCurve = AddCurve(plot, m_logTimes, m_logValuesHum, kHumidityColor, 1);
            m_logCurveCount = 2;
        }
        if (!m_refTimesHum.isEmpty())
            AddCurve(plot, m_refTimesHum, m_refValuesHum, kHumidityReferenceColor, 1);
    } else if (highTemperature && second) {
        secondCurve = AddCurve(plot, m_logTimes, m_logValuesHum, kHumidityColor, 1);
        m_logCurveCount = 1;
    }

    if (temperatureShown)
        AddPlateaus(plot, m_plateaus, kLoggerColor);
    if (second && !highTemperature)
        AddPlateaus(plot, m_plateausHum, kPlateauHumidityColor);

    for (QCPAxis* axis : {plot->xAxis, plot->yAxis})
        StyleAxis(axis, *settings);
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat("hh:mm:ss\ndd/MM/yy");
    plot->xAxis->setTicker(ticker);
    plot->xAxis->setLabel(tr("Date & Time"));
    QString valueLabel = tr("Temperature (°C)");
    if (!settings->modeCelsius)
        valueLabel.replace("C)", "F)");
    plot->yAxis->setLabel(valueLabel);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);

    if (!m_logTimes.isEmpty()) {
        plot->xAxis->setRange(m_logTimes.first(), m_logTimes.last());
        plot->yAxis->setRange(ValueRange(*record, *settings, m_unscaledSamples));
    }

    if (!plot->layer("abovemain"))
        plot->addLayer("abovemain", plot->layer("main"), QCustomPlot::limAbove);
    if (!plot->layer("belowmain"))
        plot->addLayer("belowmain", plot->layer("main"), QCustomPlot::limBelow);
    if (loggerCurve)
        loggerCurve->setLayer("abovemain");
    if (secondCurve)
        secondCurve->setLayer("abovemain");
    plot->xAxis->grid()->setLayer("belowmain");
    plot->yAxis->grid()->setLayer("belowmain");
    m_secondChannelIsGraph1 = secondCurve && plot->graphCount() > 1 && plot->graph(1) == secondCurve;
    plot->replot();
}

void CCalReport::ShowCursorValues(const QPoint& position, QCustomPlot* plot, const LoggerRecord* record)
{
    if (m_logCurveCount == 0)
        return;
    const double key = std::trunc(plot->xAxis->pixelToCoord(position.x()));
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(m_cursorTracer), static_cast<QCPAbstractItem*>(m_cursorLabel)}) {
        if (item)
            plot->removeItem(item);
    }
    m_cursorTracer = nullptr;
    m_cursorLabel = nullptr;
    const QRect area = plot->axisRect()->rect();
    const bool inside = position.x() >= area.left() && position.x() <= area.right() + 1 && position.y() >= area.top()
                        && position.y() <= area.bottom() + 1;
    if (!inside || !record || plot->graphCount() == 0) {
        plot->replot();
        return;
    }

    m_cursorTracer = new QCPItemTracer(plot);
    m_cursorTracer->setGraph(plot->graph(0));
    m_cursorTracer->setGraphKey(key);
    m_cursorTracer->setInterpolating(true);
    m_cursorTracer->setStyle(QCPItemTracer::tsCircle);
    m_cursorTracer->setSize(10);
    m_cursorTracer->setPen(QPen(QColor(0, 255, 0)));
    m_cursorTracer->setBrush(QBrush(QColor(0, 255, 0)));
    m_cursorTracer->updatePosition();

    int chosen = 0;
    double delta = 0.0;
    const bool reference = !m_refTimes.isEmpty() && plot->graphCount() > 1;
    if (reference) {
        const double first = m_cursorTracer->position->value();
        m_cursorTracer->setGraph(plot->graph(1));
        m_cursorTracer->updatePosition();
        const double second = m_cursorTracer->position->value();
        delta = std::abs(first - second);
        const int toFirst = int(std::abs(plot->yAxis->coordToPixel(first) - position.y()));
        const int toSecond = int(std::abs(plot->yAxis->coordToPixel(second) - position.y()));
        if (toFirst < toSecond) {
            m_cursorTracer->setGraph(plot->graph(0));
            m_cursorTracer->updatePosition();
        } else {
            chosen = 1;
        }
    }

    const double t = m_cursorTracer->position->key();
    const double v = m_cursorTracer->position->value();
    const bool humidityFamily = record->m_type == DeviceTypeQ7Mu || record->m_type == DeviceTypeQ7LcdMu;
    // With the adjusted curve drawn, graph 1 is that curve: a temperature, not the humidity.
    const bool humidityChannel = humidityFamily && record->m_values.size() > 1 && m_secondChannelIsGraph1;
    QString text = QDateTime::fromSecsSinceEpoch(qint64(t)).toString(" hh:mm:ss") + " " + QString::number(v, 'f', 2);
    if (!m_unscaledSamples)
        text += (humidityChannel && chosen == 1) ? QString("%R.H.") : QString("°C ");
    if (!m_celsius)
        text.replace("°C", "°F");
    if (m_logCurveCount == 2) {
        if (chosen == 0)
            text.prepend("Int. ");
        else if (record->m_type == DeviceTypeORik && m_secondChannelIsGraph1)
            text.prepend("Ext. ");
        else if (humidityChannel)
            text.prepend("Int. Hum.");
    }
    if (reference) {
        text += " delta:" + QString::number(delta, 'f', 2) + "°C";
        if (!m_celsius)
            text.replace("°C", "°F");
    }
    const int setPoint = int(v);
    const double ref = m_app->m_chamber->Lookup(m_refLevel, setPoint, m_refRow, m_refCol);
    const double log = m_app->m_chamber->Lookup(m_level, setPoint, m_row, m_col);
    text += QString::asprintf(" Adj:%6.3f Log:%6.3f Ref:%6.3f", ref - log, log, ref);

    m_cursorLabel = new QCPItemText(plot);
    m_cursorLabel->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_cursorLabel->position->setType(QCPItemPosition::ptAbsolute);
    m_cursorLabel->position->setCoords(plot->xAxis->coordToPixel(t), plot->yAxis->coordToPixel(v) - 30);
    m_cursorLabel->setPen(QPen(Qt::black));
    m_cursorLabel->setBrush(QBrush(Qt::white));
    if (plot->layer("abovemain"))
        m_cursorLabel->setLayer("abovemain");
    m_cursorLabel->setText(text);
    plot->replot();
}

void CCalReport::FillPointTable(const LoggerRecord* record, QTableWidget* table, const AppSettings* settings)
{
    FillTable(record, table, settings->calRepAccuracy, false);
}

void CCalReport::FillPointTableHum(const LoggerRecord* record, QTableWidget* table, const AppSettings* settings)
{
    const bool humidityFamily = record->m_type == DeviceTypeQ7Mu || record->m_type == DeviceTypeQ7LcdMu;
    if (!humidityFamily || m_refTimesHum.isEmpty() || m_logTimes.isEmpty())
        return;
    FillTable(record, table, settings->calRepAccuracyHum, true);
}

void CCalReport::FillTable(const LoggerRecord* record, QTableWidget* table, double accuracy, bool humidity)
{
    const QList<CalPlateau>& plateaus = humidity ? m_plateausHum : m_plateaus;
    const QList<bool>& selected = humidity ? m_selectedHum : m_selected;
    QList<CalPointPair>& asFound = humidity ? m_asFoundPointsHum : m_asFoundPoints;
    m_fillingTable = true;
    table->clear();
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels({tr("Set"), tr("Ref."), tr("Logger"), tr("Err."), tr("Pts.")});
    table->setRowCount(int(plateaus.size()));
    const int widths[] = {25, 60, 60, 60, 32};
    for (int column = 0; column < 5; ++column)
        table->setColumnWidth(column, widths[column]);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (record->m_asFound)
        asFound.clear();

    for (int i = 0; i < plateaus.size(); ++i) {
        const CalPlateau& p = plateaus[i];
        if (record->m_asFound)
            asFound.append({p.refAverage, p.logAverage});
        if (i >= kMaxRows)
            continue;
        const double logger = p.fitted ? p.adjusted : p.logAverage;
        auto* box = new QTableWidgetItem(QString());
        box->setTextAlignment(Qt::AlignVCenter);
        box->setCheckState(selected.value(i) ? Qt::Checked : Qt::Unchecked);
        table->setItem(i, 0, box);
        table->setItem(i, 1, NumberCell(QString::number(p.refAverage, 'f', 3)));
        table->setItem(i, 2, NumberCell(QString::number(logger, 'f', 3)));
        table->setItem(i, 3, NumberCell(QString::number(p.refAverage - logger, 'f', 3)));
        table->setItem(i, 4, NumberCell(QString::number(p.count)));
        if (!selected.value(i))
            continue;
        const double d = p.fitted ? p.adjustedError : p.deviation;
        QColor background = std::abs(d) <= accuracy ? kPass : kFail;
        if (d >= 0.9 * accuracy && d <= accuracy)
            background = kNear;
        for (int column = 0; column < 5; ++column) {
            table->item(i, column)->setBackground(background);
            table->item(i, column)->setForeground(kSelectedText);
        }
    }
    m_fillingTable = false;
}

bool CCalReport::Toggle(QTableWidgetItem* item, QList<bool>& selected)
{
    if (m_fillingTable)
        return false;
    if (item && item->tableWidget() && item->column() == 0 && item->row() < selected.size())
        selected[item->row()] = !selected[item->row()];
    return true;
}

bool CCalReport::ToggleSelection(QTableWidgetItem* item) { return Toggle(item, m_selected); }
bool CCalReport::ToggleSelectionHum(QTableWidgetItem* item) { return Toggle(item, m_selectedHum); }
