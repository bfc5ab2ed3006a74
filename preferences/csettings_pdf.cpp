// The Data and PDF pages: the Data tab's sections, line-up and colouring; the PDF colours,
// widths and options; and the manual PDF ranges of the current record.
#include "csettings.h"
#include "ui_csettings.h"

#include "app/cmainapp.h"
#include "ui/mainwindow.h"

#include <QColorDialog>

#include <qcustomplot.h>

#include <cmath>

namespace {

constexpr quint16 kSections = 0x0F;   // bits 0-3: specification, alarms, statistics, data
constexpr quint16 kDataRows = 1 << 3;
constexpr quint16 kFirstRecord = 1 << 4;
constexpr quint16 kColoring = 0xE0;   // bits 5-7: colours off, coloured text, coloured background

// The PDF window of a graph's visible window (times in seconds since 1970, values in the
// display unit): whole sample steps from the first sample and whole values, both outward.
struct PdfWindow
{
    QDateTime start, end;
    double min = 0.0, max = 0.0;
};

// Both time bounds are counted in sample steps from the first sample and then rounded away from
// the window. With a first sample at second 1000 and a step of 60, a visible window from 1090 to
// 1150 becomes 1060 to 1180; values from 20.3 to 24.1 become 20 to 25.
PdfWindow PdfWindowOfGraph(double timeLower, double timeUpper, double valueLower, double valueUpper,
                           const QDateTime& firstSample, quint32 interval)
{
    const double first = double(firstSample.toSecsSinceEpoch());
    // An interval of 0 counts as one second, since the step is a divisor below.
    const double step = qMax<quint32>(1, interval);
    PdfWindow window;
    // floor, not a plain cast, because the window may begin before the first sample: 30 s before
    // it with a step of 60 is -0.5, which has to become -1 step; a cast would give 0 and cut the
    // window short.
    window.start = firstSample.addSecs(qint64(std::floor((timeLower - first) / step)) * qint64(step));
    window.end = firstSample.addSecs(qint64(std::ceil((timeUpper - first) / step)) * qint64(step));
    window.min = std::floor(valueLower);
    window.max = std::ceil(valueUpper);
    return window;
}

} // namespace

// Turns the bits of dataStatus into the states of the page's widgets; SetDataSection,
// SetDataColoring and the line-up handlers do the reverse.
void CSettings::ShowDataPage()
{
    const quint16 bits = m_settings->dataStatus;
    QCheckBox* const sections[] = {ui->m_checkBoxDataAddSpec, ui->m_checkBoxDataAddAlarms, ui->m_checkBoxDataAddStat,
                                   ui->m_checkBoxDataAddData};
    // The place of a box in the array is its bit number, so the array has to keep the order of
    // bits 0 to 3.
    for (int bit = 0; bit < 4; ++bit)
        sections[bit]->setChecked(bits & (1 << bit));
    QRadioButton* const colorings[] = {ui->m_radioButtonDataBlack, ui->m_radioButtonDataTextColor,
                                       ui->m_radioButtonDataBackgroundColor};
    // Runs downwards so that, should several colouring bits be set, the lowest is checked last and
    // wins among exclusive radio buttons. With no colouring bit set the buttons stay as they are.
    for (int i = 2; i >= 0; --i) {
        if (bits & (1 << (5 + i)))
            colorings[i]->setChecked(true);
    }
    // A colouring can be chosen only while the data rows (bit 3) are part of the table.
    for (QRadioButton* radio : colorings)
        radio->setEnabled(bits & kDataRows);
    // Two boxes show one bit in opposite states, so exactly one of them is ticked.
    ui->m_checkBoxDataMultiLinkSyncFirstRec->setChecked(bits & kFirstRecord);
    ui->m_checkBoxDataMultiLinkSyncTime->setChecked(!(bits & kFirstRecord));
}

// Common end of each change to dataStatus: the dialog is refreshed first, then the main window, if
// there is one, rebuilds its data table for the current record from the new bits.
void CSettings::DataChanged()
{
    UpdateUi();
    if (m_parent)
        m_parent->UpdateDataTable(m_parent->m_app->m_current, false);
}

// The last ticked section cannot be unticked.
void CSettings::SetDataSection(int bit, bool checked)
{
    if (m_updating)
        return;
    // When clicked arrives the box has already changed, so this is the state after the click.
    // Unticking the only ticked box makes it false.
    const bool any = ui->m_checkBoxDataAddSpec->isChecked() || ui->m_checkBoxDataAddAlarms->isChecked()
        || ui->m_checkBoxDataAddStat->isChecked() || ui->m_checkBoxDataAddData->isChecked();
    quint16& bits = m_settings->dataStatus;
    // The bit is also set when nothing would be left: unticking the data box with the section bits
    // at 0x08 keeps 0x08, while unticking the alarms at 0x0B gives 0x09.
    bits = checked || !any ? bits | quint16(1 << bit) : bits & quint16(~(1 << bit));
    DataChanged();
}

// Takes a bit number from 5 to 7. All three colouring bits are cleared before one is set, so a
// single one remains: 0x2F with bit 6 becomes 0x4F, the sections untouched.
void CSettings::SetDataColoring(int bit)
{
    if (m_updating)
        return;
    m_settings->dataStatus = quint16((m_settings->dataStatus & ~kColoring) | (1 << bit));
    DataChanged();
}

void CSettings::on_m_checkBoxDataAddSpec_clicked(bool checked) { SetDataSection(0, checked); }
void CSettings::on_m_checkBoxDataAddAlarms_clicked(bool checked) { SetDataSection(1, checked); }
void CSettings::on_m_checkBoxDataAddStat_clicked(bool checked) { SetDataSection(2, checked); }
void CSettings::on_m_checkBoxDataAddData_clicked(bool checked) { SetDataSection(3, checked); }

void CSettings::on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked)
{
    if (m_updating)
        return;
    m_settings->dataStatus = checked ? m_settings->dataStatus | kFirstRecord : m_settings->dataStatus & ~kFirstRecord;
    DataChanged();
}

// The opposite view of the same bit: ticking this box clears kFirstRecord, unticking it sets it.
// The test of m_updating is made in the handler called here.
void CSettings::on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked)
{
    on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(!checked);
}

void CSettings::on_m_radioButtonDataBlack_clicked() { SetDataColoring(5); }
void CSettings::on_m_radioButtonDataTextColor_clicked() { SetDataColoring(6); }
void CSettings::on_m_radioButtonDataBackgroundColor_clicked() { SetDataColoring(7); }

// Pairs each button and spin box with its setting, so a new colour or width needs one more table
// row here besides its own handler below.
void CSettings::ShowPdfColors()
{
    const AppSettings& s = *m_settings;
    const std::pair<QPushButton*, const QColor*> swatches[] = {
        {ui->m_pushButtonPdfCurveColor, &s.curveLogPdfColor},
        {ui->m_pushButtonPdfCurve2Color, &s.curveLog2PdfColor},
        {ui->m_pushButtonLogPdfAlarmColorHH, &s.logPdfAlarmColorHH},
        {ui->m_pushButtonLogPdfAlarmColorH, &s.logPdfAlarmColorH},
        {ui->m_pushButtonLogPdfAlarmColorL, &s.logPdfAlarmColorL},
        {ui->m_pushButtonLogPdfAlarmColorLL, &s.logPdfAlarmColorLL}};
    for (const auto& [button, color] : swatches)
        button->setStyleSheet(QString("background-color: rgb(%1);").arg(ColorText(*color)));
    const std::pair<QSpinBox*, qint32> widths[] = {
        {ui->m_spinBoxPdfCurveWidth, s.curveLogPdfWidth},         {ui->m_spinBoxPdfCurve2Width, s.curveLog2PdfWidth},
        {ui->m_spinBoxLogPdfAlarmWidthHH, s.logPdfAlarmWidthHH}, {ui->m_spinBoxLogPdfAlarmWidthH, s.logPdfAlarmWidthH},
        {ui->m_spinBoxLogPdfAlarmWidthL, s.logPdfAlarmWidthL},   {ui->m_spinBoxLogPdfAlarmWidthLL, s.logPdfAlarmWidthLL}};
    // setValue emits valueChanged when the number differs, which leads to SetPdfWidth. The page
    // therefore has to be filled with m_updating set; otherwise each width would start another
    // UpdateUi.
    for (const auto& [spin, value] : widths)
        spin->setValue(value);
}

// The reference points into m_settings, so the chosen colour is stored at once. The present colour
// is what the dialog opens with.
void CSettings::PickPdfColor(QColor& field)
{
    if (m_updating)
        return;
    const QColor color = QColorDialog::getColor(field, this, QString());
    // A cancelled dialog returns an invalid colour, and the setting then keeps its value.
    if (color.isValid())
        field = color;
    UpdateUi();
}

void CSettings::SetPdfWidth(qint32& field, int value)
{
    // Drops the valueChanged signals that come from filling the spin boxes rather than from the
    // user.
    if (m_updating)
        return;
    field = value;
    UpdateUi();
}

void CSettings::on_m_pushButtonPdfCurveColor_clicked() { PickPdfColor(m_settings->curveLogPdfColor); }
void CSettings::on_m_pushButtonPdfCurve2Color_clicked() { PickPdfColor(m_settings->curveLog2PdfColor); }
void CSettings::on_m_pushButtonLogPdfAlarmColorHH_clicked() { PickPdfColor(m_settings->logPdfAlarmColorHH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorH_clicked() { PickPdfColor(m_settings->logPdfAlarmColorH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorL_clicked() { PickPdfColor(m_settings->logPdfAlarmColorL); }
void CSettings::on_m_pushButtonLogPdfAlarmColorLL_clicked() { PickPdfColor(m_settings->logPdfAlarmColorLL); }
void CSettings::on_m_spinBoxPdfCurveWidth_valueChanged(int value) { SetPdfWidth(m_settings->curveLogPdfWidth, value); }
void CSettings::on_m_spinBoxPdfCurve2Width_valueChanged(int value)
{
    SetPdfWidth(m_settings->curveLog2PdfWidth, value);
}
void CSettings::on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value)
{
    SetPdfWidth(m_settings->logPdfAlarmWidthHH, value);
}
void CSettings::on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value)
{
    SetPdfWidth(m_settings->logPdfAlarmWidthH, value);
}
void CSettings::on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value)
{
    SetPdfWidth(m_settings->logPdfAlarmWidthL, value);
}
void CSettings::on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value)
{
    SetPdfWidth(m_settings->logPdfAlarmWidthLL, value);
}

void CSettings::on_m_pushButtonLogPdfDefault_clicked()
{
    SetPdfDefaults();
    UpdateUi();
}

// Takes a bit number from 0 to 2. Unlike the sections of the Data page, all of these may be off:
// 0x05 with bit 2 unticked becomes 0x01, and unticking bit 0 then leaves 0.
void CSettings::SetPdfStatusBit(int bit, bool checked)
{
    if (m_updating)
        return;
    quint16& bits = m_settings->pdfstatus;
    bits = checked ? bits | quint16(1 << bit) : bits & quint16(~(1 << bit));
    UpdateUi();
}

void CSettings::on_m_checkBoxPdfAddData_clicked(bool checked) { SetPdfStatusBit(0, checked); }
void CSettings::on_m_checkBoxPdfOpen_clicked(bool checked) { SetPdfStatusBit(1, checked); }
void CSettings::on_m_checkBoxPdfAddMkt_clicked(bool checked) { SetPdfStatusBit(2, checked); }

// Range 1 is kept in °C in the driver, which converts it for the PDF as it converts the
// recording; the page shows and takes it in the display unit.
double CSettings::RangeToDisplay(int range, double value) const
{
    return range == 1 ? DisplayTemperature(value, m_settings->modeCelsius) : value;
}

// The inverse of RangeToDisplay: with °F shown, 77 for range 1 is stored as (77 - 32) * 5 / 9 =
// 25. Range 2 passes unchanged whatever the unit.
double CSettings::RangeFromDisplay(int range, double value) const
{
    return range == 1 && !m_settings->modeCelsius ? (value - 32.0) * 5.0 / 9.0 : value;
}

void CSettings::ShowPdfRanges()
{
    // Each refresh of the page goes back to the tab of the first range.
    ui->m_tabWidgetPdfRange->setCurrentIndex(0);
    QWidget* const editors[] = {ui->m_checkBoxManualRange1,        ui->m_checkBoxManualRange2,
                                ui->m_dateTimeEditPdfRangeStartX1, ui->m_dateTimeEditPdfRangeEndX1,
                                ui->m_dateTimeEditPdfRangeStartX2, ui->m_dateTimeEditPdfRangeEndX2,
                                ui->m_spinBoxPdfRangeMaxY1,        ui->m_spinBoxPdfRangeMinY1,
                                ui->m_spinBoxPdfRangeMaxY2,        ui->m_spinBoxPdfRangeMinY2};
    // The editors need only a record to be usable; filling them below also needs ranges for that
    // record.
    for (QWidget* editor : editors)
        editor->setEnabled(m_record.has_value());
    if (const PdfGraphRanges* r = Ranges()) {
        // The limits have to stand before the values, because spin boxes and date editors force
        // what they are given into their present minimum and maximum.
        ShowRangeLimits();
        ui->m_checkBoxManualRange1->setChecked(r->m_pdfManualRange1);
        ui->m_checkBoxManualRange2->setChecked(r->m_pdfManualRange2);
        // From here on the setters emit the same change signals as an edit by the user. Only the
        // m_updating test in EditRange keeps them from marking the range as manual.
        ui->m_dateTimeEditPdfRangeStartX1->setDateTime(r->m_pdfRangeStart1);
        ui->m_dateTimeEditPdfRangeEndX1->setDateTime(r->m_pdfRangeEnd1);
        ui->m_dateTimeEditPdfRangeStartX2->setDateTime(r->m_pdfRangeStart2);
        ui->m_dateTimeEditPdfRangeEndX2->setDateTime(r->m_pdfRangeEnd2);
        // Whole display units by construction; rounding takes away the hair of a °F conversion.
        ui->m_spinBoxPdfRangeMaxY1->setValue(qRound(RangeToDisplay(1, r->m_pdfRangeMax1)));
        ui->m_spinBoxPdfRangeMinY1->setValue(qRound(RangeToDisplay(1, r->m_pdfRangeMin1)));
        ui->m_spinBoxPdfRangeMaxY2->setValue(qRound(r->m_pdfRangeMax2));
        ui->m_spinBoxPdfRangeMinY2->setValue(qRound(r->m_pdfRangeMin2));
    }
    // The unit letter follows the combo box on screen, where index 0 stands for °C.
    const bool fahrenheit = ui->m_comboBoxTemperatureUnit->currentIndex() > 0;
    // The letter is replaced inside the present text, so the labels can switch either way and a
    // repeated call changes nothing. Each capital C or F is replaced, so a label may hold no
    // other.
    for (QLabel* label : {ui->m_labelPdfRangeMaxY1, ui->m_labelPdfRangeMinY1, ui->m_labelPdfRangeMaxY2,
                          ui->m_labelPdfRangeMinY2})
        label->setText(label->text().replace(fahrenheit ? 'C' : 'F', fahrenheit ? 'F' : 'C'));
}

void CSettings::on_m_checkBoxManualRange1_clicked(bool checked)
{
    // Only the flag changes; the stored bounds stay, so ticking the box again brings the same
    // range back into force. Without ranges nothing is stored.
    if (PdfGraphRanges* r = Ranges(); r && !m_updating)
        r->m_pdfManualRange1 = checked;
}

void CSettings::on_m_checkBoxManualRange2_clicked(bool checked)
{
    if (PdfGraphRanges* r = Ranges(); r && !m_updating)
        r->m_pdfManualRange2 = checked;
}

// An edited bound makes its range manual: the box is ticked on screen, and with a record of a
// logger family the range's flag is set with the value.
void CSettings::EditRange(int range, QAbstractButton* manualBox, const std::function<void(PdfGraphRanges&)>& edit)
{
    // Without this test, filling the page would turn each shown range into a manual one.
    if (m_updating)
        return;
    // setChecked emits toggled but not clicked, so the box's own handler does not run; the flag is
    // set below instead.
    manualBox->setChecked(true);
    PdfGraphRanges* r = Ranges();
    if (!r)
        return;
    (range == 1 ? r->m_pdfManualRange1 : r->m_pdfManualRange2) = 1;
    // The edit runs before this call returns, which is why the callers' lambdas may capture their
    // arguments by reference.
    edit(*r);
}

void CSettings::on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime& dateTime)
{
    EditRange(1, ui->m_checkBoxManualRange1, [&](PdfGraphRanges& r) { r.m_pdfRangeStart1 = dateTime; });
}

void CSettings::on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime& dateTime)
{
    EditRange(1, ui->m_checkBoxManualRange1, [&](PdfGraphRanges& r) { r.m_pdfRangeEnd1 = dateTime; });
}

void CSettings::on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime& dateTime)
{
    EditRange(2, ui->m_checkBoxManualRange2, [&](PdfGraphRanges& r) { r.m_pdfRangeStart2 = dateTime; });
}

void CSettings::on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime& dateTime)
{
    EditRange(2, ui->m_checkBoxManualRange2, [&](PdfGraphRanges& r) { r.m_pdfRangeEnd2 = dateTime; });
}

void CSettings::on_m_spinBoxPdfRangeMaxY1_valueChanged(int value)
{
    // The typed number is in the display unit and is stored in °C: 86 with °F shown is kept as 30.
    EditRange(1, ui->m_checkBoxManualRange1, [&](PdfGraphRanges& r) { r.m_pdfRangeMax1 = RangeFromDisplay(1, value); });
}

void CSettings::on_m_spinBoxPdfRangeMinY1_valueChanged(int value)
{
    EditRange(1, ui->m_checkBoxManualRange1, [&](PdfGraphRanges& r) { r.m_pdfRangeMin1 = RangeFromDisplay(1, value); });
}

void CSettings::on_m_spinBoxPdfRangeMaxY2_valueChanged(int value)
{
    // Range 2 is stored as typed, with no unit conversion.
    EditRange(2, ui->m_checkBoxManualRange2, [&](PdfGraphRanges& r) { r.m_pdfRangeMax2 = value; });
}

void CSettings::on_m_spinBoxPdfRangeMinY2_valueChanged(int value)
{
    EditRange(2, ui->m_checkBoxManualRange2, [&](PdfGraphRanges& r) { r.m_pdfRangeMin2 = value; });
}

void CSettings::on_m_pushButtonPdfRangeGetFromGraph1_clicked() { TakeRangeFromGraph(1); }
void CSettings::on_m_pushButtonPdfRangeGetFromGraph2_clicked() { TakeRangeFromGraph(2); }

// The graph's visible window, taken outward to whole samples and whole units so that the PDF
// holds all that the screen shows. Without a drawn graph there is nothing to take.
void CSettings::TakeRangeFromGraph(int range)
{
    PdfGraphRanges* r = Ranges();
    // The plot is looked up by its object name, so renaming that widget in the main window would
    // leave these buttons without effect.
    const auto* graph = m_parent ? m_parent->findChild<QCustomPlot*>("m_widgetGraph") : nullptr;
    if (r && graph && graph->graphCount() > 0) {
        // Relies on Ranges() being null whenever there is no record, as m_record is read here
        // without a test of its own. Both ranges are taken from the same pair of axes.
        const PdfWindow window = PdfWindowOfGraph(graph->xAxis->range().lower, graph->xAxis->range().upper,
                                                  graph->yAxis->range().lower, graph->yAxis->range().upper,
                                                  m_record->m_start, m_record->m_interval);
        if (range == 1) {
            r->m_pdfManualRange1 = 1;
            // Rounding was done in the display unit and the conversion comes after it, so the page
            // shows whole numbers again: a top of 75.2 °F becomes 76, is stored as about 24.44 °C
            // and is shown as 76.
            r->m_pdfRangeMax1 = RangeFromDisplay(1, window.max);
            r->m_pdfRangeMin1 = RangeFromDisplay(1, window.min);
            r->m_pdfRangeStart1 = window.start;
            r->m_pdfRangeEnd1 = window.end;
        } else {
            r->m_pdfManualRange2 = 1;
            r->m_pdfRangeMax2 = window.max;
            r->m_pdfRangeMin2 = window.min;
            r->m_pdfRangeStart2 = window.start;
            r->m_pdfRangeEnd2 = window.end;
        }
    }
    // Runs even when nothing was taken. The fields above were written directly, so this is what
    // brings them to the screen.
    UpdateUi();
}
