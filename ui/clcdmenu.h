#pragma once
// The LCD menu and options of a display logger (one 16-bit mask of its configuration) and, for
// the q7LcdMu, the range of the PDF report the logger fills in itself. The dialog edits copies;
// the caller writes them back into the configuration after an accepted run.

#include <QDialog>
#include <cstddef>

struct LoggerRecord;

namespace Ui {
class CLcdMenu;
}

// Where the dialog's values sit in the q7Lcd and q7LcdMu configurations.
namespace LcdMenuLayout {
constexpr size_t Mask = 148;            // u16 LE, both models
constexpr size_t PdfFullByte = 9;       // bit 1: PDF range "Full"
constexpr size_t HumidityByte = 11;     // bit 2: the model has the humidity channel
constexpr size_t PdfSetByte = 248;      // bit 7: PDF range "Set Max / Min"
constexpr size_t PdfMax = 898;          // i16 LE, whole degrees
constexpr size_t PdfMin = 900;          // i16 LE, whole degrees
constexpr size_t RangeLow = 74;         // i16 LE, the model's measurement range, whole °C
constexpr size_t RangeHigh = 76;
constexpr size_t MuSize = PdfMin + 2;   // the fewest bytes a q7LcdMu configuration has here
constexpr quint16 AlwaysSet = 0x0200;   // bit 9
} // namespace LcdMenuLayout

class CLcdMenu : public QDialog
{
    Q_OBJECT
public:
    CLcdMenu(QWidget* parent, LoggerRecord* record);
    ~CLcdMenu() override;

    // Takes the values of a configuration of the record's type (the constructor does it with the
    // record's own).
    void LoadFrom(const quint8* bytes, size_t size);
    void UpdateUi();
    quint16 ReadMenuMask();
    // Writes the accepted values into a configuration of the record's type; other types: nothing.
    void StoreInto(quint8* bytes, size_t size) const;

    LoggerRecord* m_record = nullptr;
    bool m_updating = false;
    bool m_humidityOptions = false;
    quint16 m_mask = 0;
    bool m_pdfRangeFull = false;
    bool m_pdfRangeSet = false;
    qint16 m_pdfMin = 0;
    qint16 m_pdfMax = 0;
    qint16 m_rangeMax = 0;
    qint16 m_rangeMin = 0;

private slots:
    void on_m_pushButtonLcdMenu_clicked();
    void on_m_pushButtonLcdOption_clicked();
    void on_m_checkBoxLcdOptionShowAlarm_clicked();
    void on_m_checkBoxLcdOptionAlternateTH_clicked();
    void on_m_checkBoxLcdOptionHumBig_clicked();
    void on_m_checkBoxLcdOptionShowTemp30s_clicked();
    void on_m_radioButtonPdfRangeFull_clicked();
    void on_m_radioButtonPdfRangeAuto_clicked();
    void on_m_radioButtonPdfRangeSet_clicked();
    void on_m_spinBoxPdfRangeMax_valueChanged(int value);
    void on_m_spinBoxPdfRangeMin_valueChanged(int value);

private:
    bool IsMu() const;
    void TakeBoxes();
    void SetPdfMode(bool full, bool set);

    Ui::CLcdMenu* ui;
};
