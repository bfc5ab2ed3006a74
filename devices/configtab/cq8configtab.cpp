/*
 * Shows the configuration block of a CQ8 record on the Configure tab and writes the tab back into
 * it. Both directions take a copy of the block with CQ8::Block, work on that copy and store it
 * with CQ8::SetBlock as the last step, so changes reach the record together. The helpers tie
 * widgets to positions in the block: levels run HH, H, L, LL, and a level's index is both its bit
 * in the enable byte and its place in the threshold and time arrays.
 */
#include "cq8configtab.h"
#include "configtabfields.h"
#include "formfill.h"

namespace {

// Thresholds are stored in hundredths: 25.5 on the tab is 2550 in the block.
constexpr double kThresholdScale = 100.0;
// The internal-temperature range that a block with that channel is given.
constexpr qint16 kIntTempLow = -40;
constexpr qint16 kIntTempHigh = 85;

// The widgets of one alarm level. The pointers are borrowed from the form, which must outlive
// them.
struct LevelWidgets
{
    QCheckBox* enable;
    QDoubleSpinBox* threshold;
    QSlider* slider;
    QDateTimeEdit* delay;
    QDateTimeEdit* total;
};

// Internal temperature, in the block's level order HH, H, L, LL.
std::array<LevelWidgets, 4> IntTempLevels(Ui::MainWindow* form)
{
    // Changing this order would attach the widgets to other levels, since both directions use the
    // index as bit number and array position.
    return {{
        {form->m_checkBoxConfAlarm_IT_HH, form->m_spinBoxConfAlarm_IT_HH, form->m_horizontalSlider_IT_HH,
         form->m_timeEditConfAlarmDelayIntTempHH, form->m_timeEditConfAlarmTotalIntTempHH},
        {form->m_checkBoxConfAlarm_IT_H, form->m_spinBoxConfAlarm_IT_H, form->m_horizontalSlider_IT_H,
         form->m_timeEditConfAlarmDelayIntTempH, form->m_timeEditConfAlarmTotalIntTempH},
        {form->m_checkBoxConfAlarm_IT_L, form->m_spinBoxConfAlarm_IT_L, form->m_horizontalSlider_IT_L,
         form->m_timeEditConfAlarmDelayIntTempL, form->m_timeEditConfAlarmTotalIntTempL},
        {form->m_checkBoxConfAlarm_IT_LL, form->m_spinBoxConfAlarm_IT_LL, form->m_horizontalSlider_IT_LL,
         form->m_timeEditConfAlarmDelayIntTempLL, form->m_timeEditConfAlarmTotalIntTempLL},
    }};
}

// Bits 0-3 of an alarm-enable byte on the level boxes HH, H, L, LL.
void ShowAlarmBits(quint8 bits, std::initializer_list<QCheckBox*> boxes)
{
    // Each box takes the next bit, so 0x05 checks the first and third, HH and L.
    int bit = 0;
    for (QCheckBox* box : boxes)
        box->setChecked(bits & (1 << bit++));
}

// A duration editor's value: the days in the year from 2000, the rest in the time of day.
QDateTime DurationValue(quint32 seconds)
{
    // 90061 seconds are one day and 3661 seconds, giving the year 2001 and 01:01:01.
    return QDateTime(QDate(2000 + int(seconds / kSecondsPerDay), 1, 1), QTime(0, 0).addSecs(int(seconds % kSecondsPerDay)));
}

struct ModeBox
{
    QCheckBox* box;
    int bit;
};

// One table for both directions, so a box is shown from the same bit it is written to.
std::array<ModeBox, 4> ModeBoxes(Ui::MainWindow* form)
{
    return {{{form->m_checkBoxConfStartDelay, Q8Bit::StartDelay},
             {form->m_checkBoxConfStopDelay, Q8Bit::StopDelay},
             {form->m_checkBoxConfStartTime, Q8Bit::StartTime},
             {form->m_checkBoxConfStopTime, Q8Bit::StopTime}}};
}

void SetAlarmTabEnabled(Ui::MainWindow* form, QWidget* page, bool enabled)
{
    form->m_tabWidgetAlarm->setTabEnabled(form->m_tabWidgetAlarm->indexOf(page), enabled);
}

// A block shown anew opens on its own first page, not on the page of the record shown before; one
// that enables no page on the first page all the same.
void ShowFirstEnabledPage(QTabWidget* tabs)
{
    // A page must be enabled and visible to be chosen; the leftmost such page wins.
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->isTabEnabled(index) && tabs->isTabVisible(index)) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
    tabs->setCurrentIndex(0);
}

} // namespace

void Cq8ConfigTab::ConfigToUi(Ui::MainWindow* form, LoggerRecord& record)
{
    const FormFill fill(form);
    Q8Config block = CQ8::Block(record);
    const bool intTemp = TestBit(block.channels, Q8Bit::IntTemp);
    SetAlarmTabEnabled(form, form->m_tabIntTemp, intTemp);
    // Either of the two humidity bits enables the page.
    SetAlarmTabEnabled(form, form->m_tabIntHum,
                       TestBit(block.channels, Q8Bit::IntHum) || TestBit(block.channels, Q8Bit::IntHumAlt));
    SetAlarmTabEnabled(form, form->m_tabExtTemp, TestBit(block.channels, Q8Bit::ExtTemp));
    // Replaces the range in the copy, which SetBlock stores at the end, so showing a record can
    // change it. Without this channel the block keeps its own range.
    if (intTemp) {
        block.rangeLow = kIntTempLow;
        block.rangeHigh = kIntTempHigh;
    }

    // The block's text fields hold 15, 15 and 119 characters.
    form->m_lineEditConfDeviceName->setMaxLength(15);
    form->m_lineEditConfDeviceSerial->setMaxLength(15);
    form->m_lineEditConfDeviceDescription->setMaxLength(119);
    form->m_lineEditConfDeviceName->setText(block.deviceName.Text());
    form->m_lineEditConfDeviceSerial->setText(block.serial.Text());
    form->m_lineEditConfDeviceDescription->setText(block.description.Text());
    record.m_label = block.deviceName.Text();

    const auto levels = IntTempLevels(form);
    for (int level = 0; level < 4; ++level) {
        const LevelWidgets& w = levels[level];
        w.enable->setChecked(block.intTempAlarmEnable & (1 << level));
        // A block with an empty or reversed range leaves the widgets' limits alone. Limits go in
        // before the value, which Qt clamps to them.
        if (block.rangeLow < block.rangeHigh) {
            w.threshold->setRange(block.rangeLow, block.rangeHigh);
            w.slider->setRange(block.rangeLow, block.rangeHigh);
        }
        w.threshold->setValue(block.intTempAlarm[level].Get() / kThresholdScale);
        // Follows the spin box after clamping, not the block: with an upper limit of 85 a stored
        // 9000 puts both at 85. The fraction is cut, so 25.5 gives 25.
        w.slider->setValue(int(w.threshold->value()));
        w.delay->setDateTime(DurationValue(block.intTempAlarmDelay[level]));
        w.total->setDateTime(DurationValue(block.intTempAlarmTotal[level]));
    }
    // The block keeps no times for the other pages' levels: none of the record shown before.
    for (const auto& page : {HumidityAlarms(form), ExtTempAlarms(form)}) {
        for (const AlarmWidgets& w : page) {
            w.delay->setDateTime(DurationValue(0));
            w.total->setDateTime(DurationValue(0));
        }
    }
    // Has to follow the enabling of the pages above, which it searches.
    ShowFirstEnabledPage(form->m_tabWidgetAlarm);
    ShowAlarmBits(block.intHumAlarmEnable, {form->m_checkBoxConfAlarm_IH_HH, form->m_checkBoxConfAlarm_IH_H,
                                            form->m_checkBoxConfAlarm_IH_L, form->m_checkBoxConfAlarm_IH_LL});
    ShowAlarmBits(block.extTempAlarmEnable, {form->m_checkBoxConfAlarm_ET_HH, form->m_checkBoxConfAlarm_ET_H,
                                             form->m_checkBoxConfAlarm_ET_L, form->m_checkBoxConfAlarm_ET_LL});
    for (const ModeBox& mode : ModeBoxes(form))
        mode.box->setChecked(TestBit(block.modes, mode.bit));

    form->m_dateTimeEditConfStartDelay->setDateTime(DurationValue(block.startDelay));
    // The recording-duration editor shows its days in the milliseconds; the year keeps them too.
    QDateTime stopDelay = DurationValue(block.stopDelay);
    // Three days add 3 milliseconds. The cap of 999 keeps the days from spilling into the seconds.
    stopDelay.setTime(stopDelay.time().addMSecs(qMin<quint32>(block.stopDelay / kSecondsPerDay, 999)));
    form->m_dateTimeEditConfStopDelay->setDateTime(stopDelay);
    form->m_dateTimeEditConfInterval->setDateTime(DurationValue(block.interval));
    form->m_dateTimeEditConfStartTime->setDateTime(block.startTime.Get());
    form->m_dateTimeEditConfStopTime->setDateTime(block.stopTime.Get());
    CQ8::SetBlock(record, block);
}

// Starts from the block already in the record, so what is not assigned here survives, including
// the enable bytes of the humidity and external pages.
void Cq8ConfigTab::ConfigFromUi(Ui::MainWindow* form, LoggerRecord& record)
{
    Q8Config block = CQ8::Block(record);
    const quint32 interval = CQ8::DurationToSeconds(form->m_dateTimeEditConfInterval->dateTime());
    block.mark = Q8Config::Mark;
    block.deviceName.SetText(form->m_lineEditConfDeviceName->text());
    block.serial.SetText(form->m_lineEditConfDeviceSerial->text());
    block.description.SetText(form->m_lineEditConfDeviceDescription->text());
    // Clears bits 1 to 4, sets bit 0 and keeps bits 5 to 7: 0x36 becomes 0x21.
    block.channels = quint8((block.channels & ~0x1E) | 0x01);

    // Starting from zero drops all former bits; the loop then sets a bit for each checked level
    // beside the Configured mark.
    block.intTempAlarmEnable = 0;
    block.unused169 = 0;
    SetBit(block.intTempAlarmEnable, Q8Bit::Configured, true);
    const auto levels = IntTempLevels(form);
    for (int level = 0; level < 4; ++level) {
        const LevelWidgets& w = levels[level];
        SetBit(block.intTempAlarmEnable, level, w.enable->isChecked());
        block.intTempAlarm[level].Set(w.threshold->value() * kThresholdScale);
        block.intTempAlarmDelay[level] = CQ8::DurationToSeconds(w.delay->dateTime());
        block.intTempAlarmTotal[level] = CQ8::DurationToSeconds(w.total->dateTime());
    }
    block.interval = interval;
    block.startDelay = CQ8::DurationToSeconds(form->m_dateTimeEditConfStartDelay->dateTime());
    block.stopDelay = CQ8::DurationToSeconds(form->m_dateTimeEditConfStopDelay->dateTime());
    block.startTime = CQ8::EncodeTime(form->m_dateTimeEditConfStartTime->dateTime());
    block.stopTime = CQ8::EncodeTime(form->m_dateTimeEditConfStopTime->dateTime());
    // Only the four bits of the table are written; the other mode bits stay as they were.
    for (const ModeBox& mode : ModeBoxes(form))
        SetBit(block.modes, mode.bit, mode.box->isChecked());
    CQ8::SetBlock(record, block);
}
