// The Graph page: colours, widths, alarm style, display switches, legend naming and themes.
// Each change shows at once on the graph behind the dialog.
#include "csettings.h"
#include "ui_csettings.h"

#include "app/cmainapp.h"
#include "ui/mainwindow.h"

#include <QColorDialog>

// Has to run with m_updating set. The spin box and theme setters below emit their change signals,
// and without the flag SetGraphWidth would drop the theme to 0 and start another refresh inside
// this one.
void CSettings::ShowGraphPage()
{
    const AppSettings& s = *m_settings;
    const std::pair<QPushButton*, const QColor*> swatches[] = {
        {ui->m_pushButtonBackgroundColor, &s.backgroundColor}, {ui->m_pushButtonCurveColor, &s.curveColor},
        {ui->m_pushButtonCurveColor2, &s.curveColor2},         {ui->m_pushButtonAlarmHHColor, &s.alarmHHColor},
        {ui->m_pushButtonAlarmHColor, &s.alarmHColor},         {ui->m_pushButtonAlarmLColor, &s.alarmLColor},
        {ui->m_pushButtonAlarmLLColor, &s.alarmLLColor},       {ui->m_pushButtonTextColor, &s.textColor},
        {ui->m_pushButtonGridColor, &s.gridColor}};
    for (const auto& [button, color] : swatches)
        button->setStyleSheet(QString("background-color: rgb(%1);").arg(ColorText(*color)));
    const std::pair<QSpinBox*, qint32> widths[] = {
        {ui->m_spinBoxCurveWidth, s.curveWidth},     {ui->m_spinBoxCurveWidth2, s.curveWidth2},
        {ui->m_spinBoxGridWidth, s.gridWidth},       {ui->m_spinBoxTextSize, s.textSize},
        {ui->m_spinBoxAlarmWidthHH, s.alarmWidthHH}, {ui->m_spinBoxAlarmWidthH, s.alarmWidthH},
        {ui->m_spinBoxAlarmWidthL, s.alarmWidthL},   {ui->m_spinBoxAlarmWidthLL, s.alarmWidthLL}};
    for (const auto& [spin, value] : widths)
        spin->setValue(value);
    // Not auto-exclusive: only this keeps the two opposite.
    ui->m_radioButtonStyleLines->setChecked(s.alarmStyle == 1);
    // A style other than 1 or 2 leaves both buttons unchecked.
    ui->m_radioButtonStyleFilled->setChecked(s.alarmStyle == 2);
    ui->m_checkBoxZoomFitToScreen->setChecked(s.zoomFitToScreen);
    ui->m_checkBoxShowTitle->setChecked(s.showTitle);
    ui->m_checkBoxShowStatistics->setChecked(s.showStatistics);
    ui->m_checkBoxShowStatisticsTable->setChecked(s.showStatisticsTable);
    ui->m_checkBoxShowLegends->setChecked(s.showLegends);
    if (s.showLegendSerial)
        ui->m_radioButtonShowLegendSerial->setChecked(true);
    else if (s.showLegendDescription)
        ui->m_radioButtonShowLegendDescription->setChecked(true);
    // Index 0 is the "-" entry for the user's own colours, and 1 to 3 are the entries of kThemes.
    ui->m_comboBoxTheme->setCurrentIndex(s.currentGraphTheme);

    // The box logger's two curves are its two sensors.
    const CMainApp* app = m_parent ? m_parent->m_app : nullptr;
    // m_current can be negative or past the end of the list, so both bounds are tested before
    // indexing. For other logger types the labels keep the text they have.
    if (app && app->m_current >= 0 && app->m_current < app->m_loggers.size()
        && app->m_loggers[app->m_current].m_type == DeviceTypeORik) {
        ui->m_labelGraphCurve->setText(tr("Internal Temperature"));
        ui->m_labelGraphCurve2->setText(tr("External Temperature"));
    }
}

void CSettings::GraphChanged()
{
    // The refresh comes first, so the dialog already agrees with the record when the graph is
    // redrawn from the main window.
    UpdateUi();
    if (m_parent)
        m_parent->UpdateGraph();
}

// A picked colour, even a cancelled pick, makes the colours the user's own: theme "-".
void CSettings::PickGraphColor(QColor& field)
{
    if (m_updating)
        return;
    // getColor starts from the present colour and returns an invalid QColor on cancel, in which
    // case the field is not written.
    const QColor color = QColorDialog::getColor(field, this, QString());
    if (color.isValid())
        field = color;
    // Has to come before GraphChanged, because the refresh sets the theme combo box from this
    // field.
    m_settings->currentGraphTheme = 0;
    GraphChanged();
}

// Example: with theme 2 active, raising the curve width from 3 to 4 stores 4, sets the theme to 0
// and redraws. The colours of theme 2 stay in the record, now as the user's own.
void CSettings::SetGraphWidth(qint32& field, int value)
{
    if (m_updating)
        return;
    field = value;
    m_settings->currentGraphTheme = 0;
    GraphChanged();
}

void CSettings::SetAlarmStyle(qint32 style)
{
    if (m_updating)
        return;
    m_settings->alarmStyle = style;
    // The refresh also repairs the buttons. As they are not auto-exclusive, clicking the one that
    // is already checked unchecks it, and ShowGraphPage checks it again from alarmStyle.
    GraphChanged();
}

// Unlike the colours and widths, these switches are not part of a theme, so currentGraphTheme
// stays as it is.
void CSettings::SetGraphSwitch(bool& field, bool checked)
{
    if (m_updating)
        return;
    field = checked;
    GraphChanged();
}

// Each colour button hands over its own field by reference, so a new colour needs a field, a
// swatch entry in ShowGraphPage and a line here.
void CSettings::on_m_pushButtonBackgroundColor_clicked() { PickGraphColor(m_settings->backgroundColor); }
void CSettings::on_m_pushButtonCurveColor_clicked() { PickGraphColor(m_settings->curveColor); }
void CSettings::on_m_pushButtonCurveColor2_clicked() { PickGraphColor(m_settings->curveColor2); }
void CSettings::on_m_pushButtonAlarmHHColor_clicked() { PickGraphColor(m_settings->alarmHHColor); }
void CSettings::on_m_pushButtonAlarmHColor_clicked() { PickGraphColor(m_settings->alarmHColor); }
void CSettings::on_m_pushButtonAlarmLColor_clicked() { PickGraphColor(m_settings->alarmLColor); }
void CSettings::on_m_pushButtonAlarmLLColor_clicked() { PickGraphColor(m_settings->alarmLLColor); }
void CSettings::on_m_pushButtonTextColor_clicked() { PickGraphColor(m_settings->textColor); }
void CSettings::on_m_pushButtonGridColor_clicked() { PickGraphColor(m_settings->gridColor); }

void CSettings::on_m_spinBoxCurveWidth_valueChanged(int value) { SetGraphWidth(m_settings->curveWidth, value); }
void CSettings::on_m_spinBoxCurveWidth2_valueChanged(int value) { SetGraphWidth(m_settings->curveWidth2, value); }
void CSettings::on_m_spinBoxAlarmWidthHH_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthHH, value); }
void CSettings::on_m_spinBoxAlarmWidthH_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthH, value); }
void CSettings::on_m_spinBoxAlarmWidthL_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthL, value); }
void CSettings::on_m_spinBoxAlarmWidthLL_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthLL, value); }
void CSettings::on_m_spinBoxTextSize_valueChanged(int value) { SetGraphWidth(m_settings->textSize, value); }
void CSettings::on_m_spinBoxGridWidth_valueChanged(int value) { SetGraphWidth(m_settings->gridWidth, value); }

// The push button and the radio button of a style do the same: 1 draws the alarms as lines, 2 as
// filled areas.
void CSettings::on_m_pushButtonAlarmStyleLines_clicked() { SetAlarmStyle(1); }
void CSettings::on_m_radioButtonStyleLines_clicked() { SetAlarmStyle(1); }
void CSettings::on_m_pushButtonAlarmStyleFilled_clicked() { SetAlarmStyle(2); }
void CSettings::on_m_radioButtonStyleFilled_clicked() { SetAlarmStyle(2); }

void CSettings::on_m_checkBoxZoomFitToScreen_clicked(bool checked)
{
    SetGraphSwitch(m_settings->zoomFitToScreen, checked);
}
void CSettings::on_m_checkBoxShowTitle_clicked(bool checked) { SetGraphSwitch(m_settings->showTitle, checked); }
void CSettings::on_m_checkBoxShowStatistics_clicked(bool checked)
{
    SetGraphSwitch(m_settings->showStatistics, checked);
}
void CSettings::on_m_checkBoxShowStatisticsTable_clicked(bool checked)
{
    SetGraphSwitch(m_settings->showStatisticsTable, checked);
}
void CSettings::on_m_checkBoxShowLegends_clicked(bool checked) { SetGraphSwitch(m_settings->showLegends, checked); }

void CSettings::on_m_radioButtonShowLegendSerial_clicked(bool checked)
{
    if (m_updating)
        return;
    // Both flags are written together so that exactly one is true after a click. ShowGraphPage
    // tests the serial flag first, so that one would win if both were set.
    m_settings->showLegendSerial = checked;
    m_settings->showLegendDescription = !checked;
    GraphChanged();
}

void CSettings::on_m_radioButtonShowLegendDescription_clicked(bool checked)
{
    if (m_updating)
        return;
    m_settings->showLegendDescription = checked;
    m_settings->showLegendSerial = !checked;
    GraphChanged();
}

void CSettings::on_m_comboBoxTheme_currentIndexChanged(int index)
{
    // Without this test a refresh would undo the user's widths: a curve width of 5 sets the theme
    // to 0, ShowGraphPage then moves the combo box to index 0, and SetTheme(0) would put the width
    // back to 3.
    if (m_updating)
        return;
    // Index 0 keeps the colours of background, curves, text and grid, but still resets the alarm
    // colours, the widths and the text size.
    SetTheme(index);
    GraphChanged();
}
