/*
 * Decodes a logger's display mask and PDF range into members, shows them in the widgets and
 * encodes them back on request. Slots that change the mask first pull the ticks into it, then
 * alter bits, then refresh the widgets from it. A tick on a box without a slot reaches the mask
 * only when it is pulled or rebuilt, so ReadMenuMask has to run before StoreInto for the last
 * ticks to be written.
 */
#include "clcdmenu.h"
#include "textwidths.h"
#include "ui_clcdmenu.h"

#include "app/loggerrecord.h"
#include "app/version.h"
#include "devices/driverdispatch.h"
#include "devices/sectorbytes.h"
#include "platform/slotsbyname.h"

#include <QCheckBox>

namespace {

constexpr quint16 MenuDefaults = 0x03FF;  // every menu page and bit 9
constexpr quint16 OptionKeep = 0x1DFF;    // clears bits 9, 14 and 15
constexpr quint16 OptionDefaults = 0x2200; // bit 9 and Show Alarms
constexpr int AlarmPageBit = 3;
constexpr int ShowTemp30sBit = 12;
constexpr int ShowAlarmBit = 13;
constexpr int AlternateBit = 14;
constexpr int HumBigBit = 15;

quint16 WithBit(quint16 mask, int bit, bool on) { return on ? mask | (1u << bit) : mask & ~(1u << bit); }

} // namespace

// The thirteen boxes and their bits.
struct LcdBox
{
    // A pointer to member, so one static table serves each dialog through its own ui. Bits 9, 10
    // and 11 have no entry.
    QCheckBox* Ui::CLcdMenu::*box;
    int bit;
};
static const LcdBox kBoxes[] = {
    {&Ui::CLcdMenu::m_checkBoxLcdMenuCurrentValue, 0},  {&Ui::CLcdMenu::m_checkBoxLcdMenuStat, 1},
    {&Ui::CLcdMenu::m_checkBoxLcdMenuMkt, 2},           {&Ui::CLcdMenu::m_checkBoxLcdMenuAlarm, 3},
    {&Ui::CLcdMenu::m_checkBoxLcdMenuNbRecords, 4},     {&Ui::CLcdMenu::m_checkBoxLcdMenuTime, 5},
    {&Ui::CLcdMenu::m_checkBoxLcdMenuBattery, 6},       {&Ui::CLcdMenu::m_checkBoxLcdMenuSerial, 7},
    {&Ui::CLcdMenu::m_checkBoxLcdMenuConf, 8},          {&Ui::CLcdMenu::m_checkBoxLcdOptionShowTemp30s, 12},
    {&Ui::CLcdMenu::m_checkBoxLcdOptionShowAlarm, 13},  {&Ui::CLcdMenu::m_checkBoxLcdOptionAlternateTH, 14},
    {&Ui::CLcdMenu::m_checkBoxLcdOptionHumBig, 15},
};

CLcdMenu::CLcdMenu(QWidget* parent, LoggerRecord* record)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_record(record)
    , ui(new Ui::CLcdMenu)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowTitle(ProgramTitle());
    // Decoding comes before the first refresh, which shows what the members hold; without a record
    // they keep their zero defaults.
    if (m_record)
        WithConfigBytes(*m_record, [this](const quint8* bytes, size_t size) { LoadFrom(bytes, size); });
    // Only the q7LcdMu carries the PDF range.
    ui->groupBoxPdfRanges->setEnabled(IsMu());
    UpdateUi();
    FitWidthsToTexts(this);
}

CLcdMenu::~CLcdMenu() { delete ui; }

// Bytes that are too few or of another type leave the members as they were: a q7LcdMu needs 902, a
// q7Lcd 150.
void CLcdMenu::LoadFrom(const quint8* bytes, size_t size)
{
    using namespace LcdMenuLayout;
    if (IsMu() && size >= MuSize) {
        m_mask = GetU16LE(bytes + Mask);
        m_humidityOptions = TestBit(bytes[HumidityByte], 2);
        m_pdfRangeFull = TestBit(bytes[PdfFullByte], 1);
        m_pdfRangeSet = TestBit(bytes[PdfSetByte], 7);
        // The cast restores the sign: 0xFFEC is read as -20.
        m_pdfMax = qint16(GetU16LE(bytes + PdfMax));
        m_pdfMin = qint16(GetU16LE(bytes + PdfMin));
        m_rangeMax = qint16(GetU16LE(bytes + RangeHigh));
        m_rangeMin = qint16(GetU16LE(bytes + RangeLow));
    } else if (m_record && m_record->m_type == DeviceTypeQ7Lcd && size >= Mask + 2) {
        m_mask = GetU16LE(bytes + Mask);
    }
}

bool CLcdMenu::IsMu() const { return m_record && m_record->m_type == DeviceTypeQ7LcdMu; }

void CLcdMenu::UpdateUi()
{
    // Changing a spin box's range or value can emit valueChanged. Without the flag, a maximum box
    // at 0 given a range from 6 would jump to 6, and its slot would overwrite m_pdfMax before it
    // is shown.
    m_updating = true;
    ui->m_checkBoxLcdOptionAlternateTH->setEnabled(m_humidityOptions);
    ui->m_checkBoxLcdOptionHumBig->setEnabled(m_humidityOptions);
    for (const LcdBox& b : kBoxes)
        (ui->*b.box)->setChecked((m_mask >> b.bit) & 1);
    if (IsMu()) {
        ui->m_radioButtonPdfRangeFull->setChecked(m_pdfRangeFull);
        ui->m_radioButtonPdfRangeAuto->setChecked(!m_pdfRangeFull && !m_pdfRangeSet);
        ui->m_radioButtonPdfRangeSet->setChecked(m_pdfRangeSet);
        ui->m_spinBoxPdfRangeMax->setEnabled(m_pdfRangeSet);
        ui->m_spinBoxPdfRangeMin->setEnabled(m_pdfRangeSet);
        // Ranges go before values, since setValue cuts a value to the range in force.
        ui->m_spinBoxPdfRangeMax->setRange(m_pdfMin + 1, m_rangeMax);
        ui->m_spinBoxPdfRangeMin->setRange(m_rangeMin, m_pdfMax - 1);
        ui->m_spinBoxPdfRangeMax->setValue(m_pdfMax);
        ui->m_spinBoxPdfRangeMin->setValue(m_pdfMin);
    }
    m_updating = false;
}

quint16 CLcdMenu::ReadMenuMask()
{
    // Starts afresh instead of from the old mask, so bits 10 and 11 come out clear, whereas
    // TakeBoxes keeps them. With only bits 0 and 13 ticked the result is 0x2201.
    m_mask = LcdMenuLayout::AlwaysSet;
    for (const LcdBox& b : kBoxes)
        m_mask = WithBit(m_mask, b.bit, (ui->*b.box)->isChecked());
    return m_mask;
}

// The menu boxes have no slots of their own: their state is taken before any refresh, so a
// refresh caused by another box never undoes them.
void CLcdMenu::TakeBoxes()
{
    for (const LcdBox& b : kBoxes)
        m_mask = WithBit(m_mask, b.bit, (ui->*b.box)->isChecked());
}

// The humidity bit and the measurement range are read but not written back; a configuration too
// short for its type is left untouched.
void CLcdMenu::StoreInto(quint8* bytes, size_t size) const
{
    using namespace LcdMenuLayout;
    if (!m_record)
        return;
    if (m_record->m_type == DeviceTypeQ7LcdMu && size >= MuSize) {
        SetU16LE(bytes + Mask, m_mask);
        SetBit(bytes[PdfFullByte], 1, m_pdfRangeFull);
        SetBit(bytes[PdfSetByte], 7, m_pdfRangeSet);
        SetU16LE(bytes + PdfMax, quint16(m_pdfMax));
        SetU16LE(bytes + PdfMin, quint16(m_pdfMin));
    } else if (m_record->m_type == DeviceTypeQ7Lcd && size >= Mask + 2) {
        SetU16LE(bytes + Mask, m_mask);
    }
}

void CLcdMenu::on_m_pushButtonLcdMenu_clicked()
{
    TakeBoxes();
    // Only sets bits, so the options in bits 12 to 15 stay as ticked.
    m_mask |= MenuDefaults;
    UpdateUi();
}

void CLcdMenu::on_m_pushButtonLcdOption_clicked()
{
    TakeBoxes();
    // Bit 12 survives while both humidity options go: 0xD1FF becomes 0x11FF after the AND and
    // 0x33FF after the OR.
    m_mask = (m_mask & OptionKeep) | OptionDefaults;
    UpdateUi();
}

// Without alarms on the display the Alarms page has nothing to show.
void CLcdMenu::on_m_checkBoxLcdOptionShowAlarm_clicked()
{
    if (m_updating)
        return;
    TakeBoxes();
    if (!ui->m_checkBoxLcdOptionShowAlarm->isChecked()) {
        // TakeBoxes has just copied the page's own tick, so the bit is cleared after it.
        m_mask = WithBit(m_mask, AlarmPageBit, false);
        UpdateUi();
    }
}

// Alternating and "humidity big" exclude each other.
void CLcdMenu::on_m_checkBoxLcdOptionAlternateTH_clicked()
{
    if (m_updating)
        return;
    TakeBoxes();
    if (ui->m_checkBoxLcdOptionAlternateTH->isChecked()) {
        // Both ticks may be in the mask here: 0xC200 becomes 0x4200, and the refresh unticks the
        // other box.
        m_mask = WithBit(m_mask, HumBigBit, false);
        UpdateUi();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionHumBig_clicked()
{
    if (m_updating)
        return;
    TakeBoxes();
    if (ui->m_checkBoxLcdOptionHumBig->isChecked()) {
        m_mask = WithBit(m_mask, AlternateBit, false);
        UpdateUi();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionShowTemp30s_clicked()
{
    if (m_updating)
        return;
    TakeBoxes();
    m_mask = WithBit(m_mask, ShowTemp30sBit, ui->m_checkBoxLcdOptionShowTemp30s->isChecked());
    UpdateUi();
}

// Both flags false stands for Auto; the refresh enables the spin boxes only for Set.
void CLcdMenu::SetPdfMode(bool full, bool set)
{
    if (m_updating)
        return;
    TakeBoxes();
    m_pdfRangeFull = full;
    m_pdfRangeSet = set;
    UpdateUi();
}

void CLcdMenu::on_m_radioButtonPdfRangeFull_clicked() { SetPdfMode(true, false); }

void CLcdMenu::on_m_radioButtonPdfRangeAuto_clicked() { SetPdfMode(false, false); }

void CLcdMenu::on_m_radioButtonPdfRangeSet_clicked() { SetPdfMode(false, true); }

void CLcdMenu::on_m_spinBoxPdfRangeMax_valueChanged(int value)
{
    if (m_updating || value <= m_pdfMin)
        return;
    m_pdfMax = qint16(value);
    // Keeps the minimum below the new maximum: 20 here leaves 19 as the highest minimum.
    ui->m_spinBoxPdfRangeMin->setRange(m_rangeMin, value - 1);
}

void CLcdMenu::on_m_spinBoxPdfRangeMin_valueChanged(int value)
{
    if (m_updating || value >= m_pdfMax)
        return;
    m_pdfMin = qint16(value);
    ui->m_spinBoxPdfRangeMax->setRange(value + 1, m_rangeMax);
}
