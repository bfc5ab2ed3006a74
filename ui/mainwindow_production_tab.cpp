// The Production tab: the bench's options, limits, paths and serial, its status line, the
// chamber position and the production graph. Every control writes its setting at once; the
// bench and its tools are an administrator's, checked inside each change.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/version.h"
#include "calibration/cchamber.h"
#include "dataview/cplot.h"
#include "devices/driverdispatch.h"
#include "production/cproduction.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

struct OptionBox
{
    QCheckBox* Ui::MainWindow::*box;
    quint32 bit;
};

// Each check box of the tab and its bit of prodStatus.
const OptionBox kOptionBoxes[] = {
    {&Ui::MainWindow::m_checkBoxProdStressTestEnable, ProdBit::Enable},
    {&Ui::MainWindow::m_checkBoxProdStopLogger, ProdBit::StopLogger},
    {&Ui::MainWindow::m_checkBoxProdSaveQrv, ProdBit::SaveQrv},
    {&Ui::MainWindow::m_checkBoxProdSaveTxt, ProdBit::SaveTxt},
    {&Ui::MainWindow::m_checkBoxProdSaveCsv, ProdBit::SaveCsv},
    {&Ui::MainWindow::m_checkBoxProdSavePdf, ProdBit::SavePdf},
    {&Ui::MainWindow::m_checkBoxProdSaveLoggerPdf, ProdBit::SaveLoggerPdf},
    {&Ui::MainWindow::m_checkBoxProdSaveJpg, ProdBit::SaveJpg},
    {&Ui::MainWindow::m_checkBoxProdConfigure, ProdBit::Configure},
    {&Ui::MainWindow::m_checkBoxProdUpgradeFirmware, ProdBit::UpgradeFirmware},
    {&Ui::MainWindow::m_checkBoxProdSerialNumber, ProdBit::SerialNumber},
    {&Ui::MainWindow::m_checkBoxProdReadSensor, ProdBit::ReadSensor},
    {&Ui::MainWindow::m_checkBoxProdTurnOffLogger, ProdBit::TurnOff},
    {&Ui::MainWindow::m_checkBoxProdCheckVersion, ProdBit::CheckVersion},
    {&Ui::MainWindow::m_checkBoxProdBarcodeReader, ProdBit::BarcodeReader},
    {&Ui::MainWindow::m_checkBoxProdCleanCalibration, ProdBit::CleanCalibration},
    {&Ui::MainWindow::m_checkBoxProdStatementOfAccuracy, ProdBit::StatementOfAccuracy},
    {&Ui::MainWindow::m_checkBoxProdDoubleCheck, ProdBit::DoubleCheck},
    {&Ui::MainWindow::m_checkBoxProdGetCalibration, ProdBit::GetCalibration},
    {&Ui::MainWindow::m_checkBoxProdCreateStatementOfAccuracy, ProdBit::CreateStatement},
    {&Ui::MainWindow::m_checkBoxProdCheckTime, ProdBit::CheckTime},
    {&Ui::MainWindow::m_checkBoxProdCheckHistory, ProdBit::CheckHistory},
    {&Ui::MainWindow::m_checkBoxProdIncDescriptionNumber, ProdBit::IncDescriptionNumber},
    {&Ui::MainWindow::m_checkBoxProdCheckNbRecMin, ProdBit::CheckNbRecMin},
    {&Ui::MainWindow::m_checkBoxProdCheckNbReset, ProdBit::CheckNbReset},
    {&Ui::MainWindow::m_checkBoxProdCheckBattMin, ProdBit::CheckBattMin},
    {&Ui::MainWindow::m_checkBoxProdCalPos, ProdBit::CalPosition},
    {&Ui::MainWindow::m_checkBoxProdDescription, ProdBit::Description},
};

// Options whose change the tab shows at once (their editors follow them).
constexpr quint32 kRefreshingBits = ~(ProdBit::Enable | ProdBit::StopLogger | ProdBit::SaveQrv | ProdBit::SaveTxt
                                      | ProdBit::SaveCsv | ProdBit::SavePdf | ProdBit::SaveLoggerPdf
                                      | ProdBit::SaveJpg | ProdBit::TurnOff);

// Ties a line edit to the setting it shows, both as member pointers. RefreshProductionTab uses the
// pair to fill the edits, and ProductionTextEdited finds a row by its field pointer, so a field
// should appear in one row only.
struct ProdTextField
{
    QLineEdit* Ui::MainWindow::*edit;
    QString AppSettings::*field;
    // Names the setting in the text of the authorisation entry, such as "prodBattMin = 80"; the
    // value itself is reached through the field pointer.
    const char* key;
};

// Line edits that show a setting as typed.
const ProdTextField kTextFields[] = {
    {&Ui::MainWindow::m_lineEditProdPath, &AppSettings::prodPath, "prodPath"},
    {&Ui::MainWindow::m_lineEditProdSerial, &AppSettings::prodSerial, "prodSerial"},
    {&Ui::MainWindow::m_lineEditProdDescription, &AppSettings::prodDescription, "prodDescription"},
    {&Ui::MainWindow::m_lineEditProdVersion, &AppSettings::prodVersion, "prodVersion"},
    {&Ui::MainWindow::m_lineEditProdNbRecMin, &AppSettings::prodNbRecMin, "prodNbRecMin"},
    {&Ui::MainWindow::m_lineEditProdBatt, &AppSettings::prodBattMin, "prodBattMin"},
    {&Ui::MainWindow::m_lineEditNbResetMax, &AppSettings::prodNbReset, "prodNbReset"},
    {&Ui::MainWindow::m_lineEditProdTemplate, &AppSettings::prodTemplate, "prodTemplate"},
    {&Ui::MainWindow::m_lineEditProdFirmwareFile, &AppSettings::prodFirmwarePath, "prodFirmwarePath"},
    {&Ui::MainWindow::m_lineEditProdTempMin, &AppSettings::prodTempMin, "prodTempMin"},
    {&Ui::MainWindow::m_lineEditProdTempMax, &AppSettings::prodTempMax, "prodTempMax"},
    {&Ui::MainWindow::m_lineEditProdHumMin, &AppSettings::prodHumMin, "prodHumMin"},
    {&Ui::MainWindow::m_lineEditProdHumMax, &AppSettings::prodHumMax, "prodHumMax"},
    {&Ui::MainWindow::m_lineEditProdDescriptionNumber, &AppSettings::prodDescriptionNumber, "prodDescriptionNumber"},
};

// These strings are both the combo box entries and the values stored in prodDeviceName. A stored
// name must match one exactly for RefreshProductionTab to select it, and some barcode rules
// compare the stored name with "q7", so renaming an entry affects more than the display.
const QStringList kDeviceTypes = {"q7", "q7Mu", "q7LcdSu", "q7LcdMu", "q8"};

} // namespace

// Meant to run once per window, since addItems appends and a second call would list each device
// twice.
void MainWindow::SetUpProductionTab()
{
    // Filling an empty combo box makes its first entry current and emits currentIndexChanged.
    // Without the flag, that handler would treat it as the operator's choice, ask for the
    // administrator's right and store the first device. The previous value is put back rather than
    // false, so a caller that had already set the flag keeps it.
    const bool updating = m_updating;
    m_updating = true;
    ui->m_comboBoxProdDeviceType->addItems(kDeviceTypes);
    ui->m_checkBoxProdCreateStatementOfAccuracy->hide();
    ui->m_labelDebugNameID1->hide();
    m_updating = updating;
}

// The change of a setting by someone who may change the bench; a refusal puts the tab back.
bool MainWindow::ProductionChangeAllowed(const QString& entry)
{
    // Callers must ask before they write the setting: on a refusal the refresh below redraws the
    // controls from the settings, which undoes what the operator clicked or typed only if the old
    // value is still there.
    if (Authorize(UserRecord::Admin, "Production: " + entry, "Production: " + entry))
        return true;
    RefreshControls();
    return false;
}

// Redraws the tab from the settings and the current logger. It first clears option bits that
// cannot stand in the present combination, then fills the controls, then enables each editor by
// its option's bit. Bits cleared here change in memory only; nothing in this method saves them.
void MainWindow::RefreshProductionTab()
{
    AppSettings& s = m_app->m_settings;
    // An upgrade depends on the version check, so its bit falls with CheckVersion. This must
    // precede the loop that sets the check boxes, or the upgrade box would still show the old
    // state.
    if (!(s.prodStatus & ProdBit::CheckVersion))
        s.prodStatus &= ~ProdBit::UpgradeFirmware;
    const QString device = NormaliseProdDeviceName(s.prodDeviceName);
    // Turning off is offered for q7, q7Mu and the names beginning with q7Lcd, judged on the
    // normalised name. For another device the bit is cleared as well as the box disabled, so a
    // choice made for an earlier device does not stay set behind a greyed box.
    const bool turnOff = device == "q7" || device == "q7Mu" || device.startsWith("q7Lcd");
    if (!turnOff)
        s.prodStatus &= ~ProdBit::TurnOff;
    // setChecked does not emit clicked, so filling the boxes does not come back through
    // ProductionOptionClicked.
    for (const OptionBox& option : kOptionBoxes)
        (ui->*option.box)->setChecked(s.prodStatus & option.bit);
    // setText does not emit editingFinished, so these edits do not write their settings again.
    // Text typed but not yet committed is replaced by the stored value.
    for (const ProdTextField& text : kTextFields)
        (ui->*text.edit)->setText(s.*text.field);
    // A stored name that is not in the list gives -1, and the combo box then keeps the entry it
    // had. When the index does differ, currentIndexChanged is emitted, and its handler leaves
    // early only while m_updating is set.
    const int index = kDeviceTypes.indexOf(s.prodDeviceName);
    if (index >= 0)
        ui->m_comboBoxProdDeviceType->setCurrentIndex(index);

    // Enables a group of editors exactly when the given option bit is set, so each editor follows
    // its own check box.
    auto enable = [&](std::initializer_list<QWidget*> widgets, quint32 bit) {
        for (QWidget* w : widgets)
            w->setEnabled(s.prodStatus & bit);
    };
    enable({ui->m_lineEditProdTemplate, ui->m_pushButtonProdTemplatePath}, ProdBit::Configure);
    enable({ui->m_lineEditProdFirmwareFile, ui->m_pushButtonFirmwareFilePath}, ProdBit::UpgradeFirmware);
    enable({ui->m_lineEditProdSerial, ui->m_pushButtonProdGenerateSerial}, ProdBit::SerialNumber);
    enable({ui->m_lineEditProdTempMin, ui->m_lineEditProdTempMax, ui->m_lineEditProdHumMin, ui->m_lineEditProdHumMax},
           ProdBit::ReadSensor);
    enable({ui->m_lineEditProdVersion, ui->m_pushButtonProdGetVersion}, ProdBit::CheckVersion);
    enable({ui->m_lineEditProdBarcodeSerial}, ProdBit::BarcodeReader);
    enable({ui->m_lineEditProdNbRecMin, ui->m_pushButtonProdGetNbRec}, ProdBit::CheckNbRecMin);
    enable({ui->m_lineEditNbResetMax}, ProdBit::CheckNbReset);
    enable({ui->m_lineEditProdBatt, ui->m_pushButtonProdGetBatt}, ProdBit::CheckBattMin);
    enable({ui->m_labelProdCalCol, ui->m_labelProdCalRow, ui->m_labelProdCalLevel, ui->m_spinBoxProdCalCol,
            ui->m_spinBoxProdCalRow, ui->m_spinBoxProdCalLevel},
           ProdBit::CalPosition);
    enable({ui->m_lineEditProdDescription}, ProdBit::Description);
    enable({ui->m_lineEditProdDescriptionNumber, ui->m_pushButtonProdGetDescriptionName},
           ProdBit::IncDescriptionNumber);
    ui->m_checkBoxProdUpgradeFirmware->setEnabled(s.prodStatus & ProdBit::CheckVersion);
    ui->m_checkBoxProdTurnOffLogger->setEnabled(turnOff);

    // Columns and rows count from 1 and levels from 0. setRange also pulls the present value into
    // the new range: with a table of 5 columns, a column of 8 becomes 5. AdvanceChamberPosition
    // relies on these maxima to know where to wrap.
    const QSize chamber = m_app->m_chamber->m_tableSize;
    ui->m_spinBoxProdCalCol->setRange(1, chamber.width());
    ui->m_spinBoxProdCalRow->setRange(1, chamber.height());
    ui->m_spinBoxProdCalLevel->setRange(0, m_app->m_chamber->m_levelCount);

    ShowProductionReadings();
    // With no logger open, the barcode edit is emptied for the next one. The serial is emptied
    // only while the bench is on and SerialNumber is off; this blanks the edit alone, and
    // prodSerial keeps its value.
    if (m_app->m_loggers.isEmpty()) {
        ui->m_lineEditProdBarcodeSerial->clear();
        if ((s.prodStatus & ProdBit::Enable) && !(s.prodStatus & ProdBit::SerialNumber))
            ui->m_lineEditProdSerial->clear();
    }
    // Focus with everything selected lets the next code replace the previous one instead of being
    // added to it. It happens at every refresh while the option is on, so a refresh takes the
    // focus from whatever control had it.
    if (s.prodStatus & ProdBit::BarcodeReader) {
        ui->m_lineEditProdBarcodeSerial->setFocus();
        ui->m_lineEditProdBarcodeSerial->selectAll();
    }
    // The test for an empty path is needed because QDir treats an empty string as the current
    // directory, which would count as an existing folder. The save boxes are only disabled without
    // a folder; their bits in prodStatus stay as they were.
    const bool folder = !ui->m_lineEditProdPath->text().isEmpty() && QDir(ui->m_lineEditProdPath->text()).exists();
    for (QCheckBox* box : {ui->m_checkBoxProdSaveQrv, ui->m_checkBoxProdSaveTxt, ui->m_checkBoxProdSaveCsv,
                           ui->m_checkBoxProdSavePdf, ui->m_checkBoxProdSaveLoggerPdf, ui->m_checkBoxProdSaveJpg})
        box->setEnabled(folder);
}

// Beside each limit, what the current logger holds.
void MainWindow::ShowProductionReadings()
{
    // A null record stands for no valid current logger; the && below then skips WithConfigBytes,
    // so the pointer is not dereferenced.
    const LoggerRecord* record = m_app->m_current >= 0 && m_app->m_current < m_app->m_loggers.size()
        ? &m_app->m_loggers[m_app->m_current]
        : nullptr;
    PreCheckValues v;
    // The values in v count only when WithConfigBytes returns true; otherwise all four labels show
    // "...". The bytes are copied into the QByteArray, so they are not needed after the callback.
    const bool shown = record && WithConfigBytes(*record, [&](const quint8* bytes, qsizetype size) {
        v = PreCheckValuesOf(record->m_type, record->m_sampleCount,
                             QByteArray(reinterpret_cast<const char*>(bytes), int(size)));
    });
    // The version comes from the Configure tab's edit and not from the record's bytes, so that tab
    // must already show the current logger when this runs.
    ui->m_labelProdVersion->setText(shown ? ui->m_lineEditConfFirmwareVersion->text() : "...");
    ui->m_labelProdNbRec->setText(shown ? QString::number(v.records) : "...");
    ui->m_labelProdBatt->setText(shown ? QString::number(v.battery) : "...");
    ui->m_labelProdNbReset->setText(shown ? QString::number(v.resets) : "...");
}

// The colour is chosen by words in the text, with case respected: "ERROR" gives red, "Done" green,
// anything else black. "ERROR" is tested first, so a message holding both words is red. Changing
// the wording of a message, or translating it, can therefore change its colour.
void MainWindow::ShowProductionInfo(const QString& text)
{
    const char* colour = text.contains("ERROR") ? "color: rgb(200, 0, 0);"
        : text.contains("Done")                 ? "color: rgb(0, 160, 0);"
                                                : "color: rgb(0, 0, 0);";
    ui->m_labelProdInfo->setStyleSheet(colour);
    // The text goes to the label of the tab in front, Production or Template. With another tab in
    // front it is not shown or kept for later.
    if (ui->m_tabWidget->currentWidget() == ui->m_tabProduction)
        ui->m_labelProdInfo->setText(text);
    else if (ui->m_tabWidget->currentWidget() == ui->m_tabTemplate)
        ui->m_labelTemplateButtonInfo->setText(text);
}

void MainWindow::ShowProductionClock(const QString& text) { ui->m_lineEditProdCheckTime->setText(text); }

// The message box is modal, so the caller waits here until the operator closes it.
void MainWindow::ProductionWarning(const QString& text) { QMessageBox::warning(this, ProgramTitle(), text); }

// The versions are compared as text, character by character, so "1.2" and "1.20" differ. Both
// sides are read from widgets: the Configure tab must show the logger being checked, and the
// expected version must be in its edit.
bool MainWindow::IsFirmwareVersionExpected() const
{
    return ui->m_lineEditConfFirmwareVersion->text() == ui->m_lineEditProdVersion->text();
}

// The order is row, column, level. All three are plain int references, so swapped arguments would
// still compile.
void MainWindow::GetChamberPosition(int& row, int& col, int& level) const
{
    row = ui->m_spinBoxProdCalRow->value();
    col = ui->m_spinBoxProdCalCol->value();
    level = ui->m_spinBoxProdCalLevel->value();
}

// Writes the column before the row, the reverse of GetChamberPosition's order: row 5, column 3,
// level 0 gives "_10x24_(3,5,0)".
QString MainWindow::ChamberSuffix() const
{
    int row = 0, col = 0, level = 0;
    GetChamberPosition(row, col, level);
    return QString::asprintf("_10x24_(%d,%d,%d)", col, row, level);
}

// Moves to the next place, down the rows first and then to the next column. With 4 rows and 3
// columns, row 4 of column 2 is followed by row 1 of column 3, and row 4 of column 3 by row 1 of
// column 1. The level is read but never changed, so the operator has to choose it.
void MainWindow::AdvanceChamberPosition()
{
    int row = 0, col = 0, level = 0;
    GetChamberPosition(row, col, level);
    if (++row > ui->m_spinBoxProdCalRow->maximum()) {
        row = 1;
        if (++col > ui->m_spinBoxProdCalCol->maximum())
            col = 1;
    }
    // The flag marks the two setValue calls as the program's own, not the operator's; its earlier
    // value is restored for callers that had set it.
    const bool updating = m_updating;
    m_updating = true;
    ui->m_spinBoxProdCalRow->setValue(row);
    ui->m_spinBoxProdCalCol->setValue(col);
    m_updating = updating;
}

// The production graph shows the logger the bench took; it is drawn once per logger.
void MainWindow::DrawProductionGraph(const QList<qint32>& selection, bool resetRanges)
{
    // A plot that still exists means this logger is already drawn. DropProductionGraph has to run
    // before another logger can be drawn, since it alone here sets the pointer back to null.
    if (!ui->m_checkBoxProdStressTestEnable->isChecked() || m_plotProd)
        return;
    // The plot has no parent object; it lives until DropProductionGraph deletes it.
    m_plotProd = new CPlot;
    m_plotProd->BuildGraph(&m_app->m_loggers, selection, ui->m_widgetGraphProd, m_app->m_settings, resetRanges,
                           ui->m_actionReassessment->isChecked());
    CPlot::Replot(ui->m_widgetGraphProd);
}

// Does nothing when no graph was drawn, so it may be called repeatedly.
void MainWindow::DropProductionGraph()
{
    if (!m_plotProd)
        return;
    // The rebuild with a null record list goes through the same CPlot object, so it and the replot
    // come before the delete. Clearing the pointer last is what allows DrawProductionGraph to draw
    // the next logger.
    m_plotProd->BuildGraph(nullptr, m_app->m_selection, ui->m_widgetGraphProd, m_app->m_settings, true, false);
    CPlot::Replot(ui->m_widgetGraphProd);
    delete m_plotProd;
    m_plotProd = nullptr;
}

// Options

void MainWindow::ProductionOptionClicked(quint32 bit, bool checked)
{
    // Shared by the option boxes' slots; the enable box has its own handler. Qt has already
    // toggled the box by now, so a refusal needs the refresh in ProductionChangeAllowed to set it
    // back.
    if (m_updating)
        return;
    // The box's caption names the option in the authorisation entry, followed by " on" or " off".
    // A bit missing from kOptionBoxes would leave the name empty.
    QString name;
    for (const OptionBox& option : kOptionBoxes) {
        if (option.bit == bit)
            name = (ui->*option.box)->text();
    }
    if (!ProductionChangeAllowed(name + (checked ? " on" : " off")))
        return;
    AppSettings& s = m_app->m_settings;
    // Only the given bit changes: with bits 0101 and bit 0010, checking gives 0111 and unchecking
    // returns to 0101.
    s.prodStatus = checked ? s.prodStatus | bit : s.prodStatus & ~bit;
    // The server's calibration excludes cleaning it and the statement of accuracy.
    if (checked && (bit == ProdBit::CleanCalibration || bit == ProdBit::StatementOfAccuracy))
        s.prodStatus &= ~ProdBit::GetCalibration;
    // The exclusion works only on checking. Unchecking GetCalibration does not bring back the two
    // options it cleared.
    if (checked && bit == ProdBit::GetCalibration)
        s.prodStatus &= ~(ProdBit::CleanCalibration | ProdBit::StatementOfAccuracy);
    m_app->m_file->SaveSettings(s);
    // The three calibration options that clear one another are among the refreshing bits, so the
    // box of a cleared option is redrawn too. An option added to that exclusion must also stay out
    // of the list negated in kRefreshingBits.
    if (bit & kRefreshingBits)
        RefreshControls();
}

void MainWindow::on_m_checkBoxProdStressTestEnable_clicked(bool checked)
{
    if (m_updating)
        return;
    if (!ProductionChangeAllowed(checked ? "bench on" : "bench off"))
        return;
    AppSettings& s = m_app->m_settings;
    s.prodStatus = checked ? s.prodStatus | ProdBit::Enable : s.prodStatus & ~ProdBit::Enable;
    // Tests the edit and not prodSerial, because RefreshProductionTab can blank the edit while the
    // setting still holds a serial.
    if (ui->m_lineEditProdSerial->text().isEmpty()) {
        s.prodSerial = m_app->m_production->GenerateSerial();
        RefreshControls();
    }
}

// Defines one slot per option box. The first argument completes the widget's name and the second
// names the ProdBit constant; they differ in places, as in (TurnOffLogger, TurnOff), which defines
// on_m_checkBoxProdTurnOffLogger_clicked. Qt connects such slots by name, so the first argument
// must match the form exactly, and each slot still needs its declaration in the class.
#define QUORV_PROD_OPTION(box, bit) \
    void MainWindow::on_m_checkBoxProd##box##_clicked(bool checked) { ProductionOptionClicked(ProdBit::bit, checked); }
QUORV_PROD_OPTION(StopLogger, StopLogger)
QUORV_PROD_OPTION(SaveQrv, SaveQrv)
QUORV_PROD_OPTION(SaveTxt, SaveTxt)
QUORV_PROD_OPTION(SaveCsv, SaveCsv)
QUORV_PROD_OPTION(SavePdf, SavePdf)
QUORV_PROD_OPTION(SaveLoggerPdf, SaveLoggerPdf)
QUORV_PROD_OPTION(SaveJpg, SaveJpg)
QUORV_PROD_OPTION(Configure, Configure)
QUORV_PROD_OPTION(UpgradeFirmware, UpgradeFirmware)
QUORV_PROD_OPTION(SerialNumber, SerialNumber)
QUORV_PROD_OPTION(ReadSensor, ReadSensor)
QUORV_PROD_OPTION(TurnOffLogger, TurnOff)
QUORV_PROD_OPTION(CheckVersion, CheckVersion)
QUORV_PROD_OPTION(BarcodeReader, BarcodeReader)
QUORV_PROD_OPTION(CleanCalibration, CleanCalibration)
QUORV_PROD_OPTION(StatementOfAccuracy, StatementOfAccuracy)
QUORV_PROD_OPTION(DoubleCheck, DoubleCheck)
QUORV_PROD_OPTION(GetCalibration, GetCalibration)
QUORV_PROD_OPTION(CreateStatementOfAccuracy, CreateStatement)
QUORV_PROD_OPTION(CheckTime, CheckTime)
QUORV_PROD_OPTION(CheckHistory, CheckHistory)
QUORV_PROD_OPTION(IncDescriptionNumber, IncDescriptionNumber)
QUORV_PROD_OPTION(CheckNbRecMin, CheckNbRecMin)
QUORV_PROD_OPTION(CheckNbReset, CheckNbReset)
QUORV_PROD_OPTION(CheckBattMin, CheckBattMin)
QUORV_PROD_OPTION(CalPos, CalPosition)
QUORV_PROD_OPTION(Description, Description)
#undef QUORV_PROD_OPTION

void MainWindow::on_m_comboBoxProdDeviceType_currentIndexChanged(int index)
{
    // Qt reports -1 when a combo box has no current entry; that is not a device to store.
    if (m_updating || index < 0)
        return;
    const QString name = ui->m_comboBoxProdDeviceType->itemText(index);
    // On a refusal the setting is still the old name, and the refresh selects it again.
    if (!ProductionChangeAllowed("prodDeviceName = " + name))
        return;
    m_app->m_settings.prodDeviceName = name;
    m_app->m_file->SaveSettings(m_app->m_settings);
    RefreshControls();
}

// Texts

void MainWindow::ProductionTextEdited(QLineEdit* edit, QString AppSettings::*field, bool refresh)
{
    if (m_updating)
        return;
    // editingFinished also arrives when an edit merely loses the focus. Comparing first keeps an
    // unchanged text from asking for the administrator's right and from saving.
    AppSettings& s = m_app->m_settings;
    if (s.*field == edit->text())
        return;
    // The field pointer identifies the row of kTextFields; a field with no row would leave the key
    // empty in the entry.
    const char* key = "";
    for (const ProdTextField& text : kTextFields) {
        if (text.field == field)
            key = text.key;
    }
    if (!ProductionChangeAllowed(QString("%1 = %2").arg(key, edit->text())))
        return;
    s.*field = edit->text();
    m_app->m_file->SaveSettings(s);
    // Asked for where other controls depend on the text: a new prodPath decides whether the save
    // boxes are enabled.
    if (refresh)
        RefreshControls();
}

// The first argument is the widget's full name, used both for the slot's name and for ui->edit.
// The third says whether the tab is refreshed after the save. prodSerial is not listed, as its
// handler below also keeps the latest serial of the prefix.
#define QUORV_PROD_TEXT(edit, field, refresh) \
    void MainWindow::on_##edit##_editingFinished() { ProductionTextEdited(ui->edit, &AppSettings::field, refresh); }
QUORV_PROD_TEXT(m_lineEditProdPath, prodPath, true)
QUORV_PROD_TEXT(m_lineEditProdTemplate, prodTemplate, false)
QUORV_PROD_TEXT(m_lineEditProdFirmwareFile, prodFirmwarePath, false)
QUORV_PROD_TEXT(m_lineEditProdVersion, prodVersion, false)
QUORV_PROD_TEXT(m_lineEditProdNbRecMin, prodNbRecMin, false)
QUORV_PROD_TEXT(m_lineEditProdBatt, prodBattMin, false)
QUORV_PROD_TEXT(m_lineEditNbResetMax, prodNbReset, false)
QUORV_PROD_TEXT(m_lineEditProdTempMin, prodTempMin, false)
QUORV_PROD_TEXT(m_lineEditProdTempMax, prodTempMax, false)
QUORV_PROD_TEXT(m_lineEditProdHumMin, prodHumMin, false)
QUORV_PROD_TEXT(m_lineEditProdHumMax, prodHumMax, false)
QUORV_PROD_TEXT(m_lineEditProdDescription, prodDescription, false)
QUORV_PROD_TEXT(m_lineEditProdDescriptionNumber, prodDescriptionNumber, true)
#undef QUORV_PROD_TEXT

// A typed serial also becomes the latest serial of its prefix, which switches generation on.
void MainWindow::on_m_lineEditProdSerial_editingFinished()
{
    if (m_updating)
        return;
    AppSettings& s = m_app->m_settings;
    const QString text = ui->m_lineEditProdSerial->text();
    // The comparison comes first, so leaving the edit without a change asks for no right.
    if (text == s.prodSerial || !ProductionChangeAllowed("prodSerial = " + text))
        return;
    s.prodSerial = text;
    // The prefix is the first two characters: "7S123456" looks up "7S". A null result means no
    // latest serial is kept for that prefix, and only prodSerial changes. Both are written before
    // the single save.
    if (QString* latest = LatestSerialField(s, text.left(2)))
        *latest = text;
    m_app->m_file->SaveSettings(s);
}

// Runs at each change of the text, so a code arriving character by character is examined at every
// length. It completes a bare six-character q7 code with its prefix: "123456" becomes "7S123456".
void MainWindow::on_m_lineEditProdBarcodeSerial_textChanged(const QString& text)
{
    AppSettings& s = m_app->m_settings;
    if (m_updating || !(s.prodStatus & ProdBit::Enable) || !(s.prodStatus & ProdBit::BarcodeReader))
        return;
    const QString trimmed = text.trimmed();
    // The prefixes are looked for so that a full code is not completed halfway: "7S123456" passes
    // through "7S1234", which has six characters but already holds "7S". The device name must be
    // exactly "q7" as stored, without normalising.
    if (trimmed.size() != 6 || trimmed.contains("7M") || trimmed.contains("7S") || s.prodDeviceName != "q7")
        return;
    s.prodSerial = "7S" + trimmed;
    // setText emits textChanged again from inside this handler; the flag makes that inner call
    // return at once.
    const bool updating = m_updating;
    m_updating = true;
    ui->m_lineEditProdBarcodeSerial->setText(s.prodSerial);
    m_updating = updating;
}

// Settles the serial once the input is complete. Unlike the handler above it needs a current
// logger, because the logger's type decides whether the q7 rules apply.
void MainWindow::on_m_lineEditProdBarcodeSerial_editingFinished()
{
    AppSettings& s = m_app->m_settings;
    if (m_updating || !(s.prodStatus & ProdBit::Enable) || !(s.prodStatus & ProdBit::BarcodeReader)
        || m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    const quint16 type = m_app->m_loggers[m_app->m_current].m_type;
    const bool q7Mu = type == DeviceTypeOldQ7 || type == DeviceTypeQ7Mu;
    QString text = ui->m_lineEditProdBarcodeSerial->text().trimmed();
    // Adds the prefix under the same conditions as while typing, but here also only for a logger
    // of one of the two q7Mu types.
    if (text.size() == 6 && q7Mu && !text.contains("7M") && !text.contains("7S") && s.prodDeviceName == "q7")
        text.prepend("7S");
    // For these loggers with a device normalised to "q7", the prefix 7M is rewritten: "7M123456"
    // becomes "7S123456". Here the name is normalised, while the step above wants the literal
    // "q7", so a name that only normalises to it gets this step without the other.
    if (q7Mu && NormaliseProdDeviceName(s.prodDeviceName) == "q7") {
        text.replace("7M", "7S");
        const bool updating = m_updating;
        m_updating = true;
        ui->m_lineEditProdBarcodeSerial->setText(text);
        m_updating = updating;
    }
    // Loggers of other types reach this line with the trimmed text unchanged. The refresh then
    // shows the new serial in its own edit.
    s.prodSerial = text;
    RefreshControls();
}

// Tools

void MainWindow::on_m_pushButtonProdGenerateSerial_clicked()
{
    if (!ProductionChangeAllowed("Generate serial"))
        return;
    // The serial edit is not touched here; the refresh fills it from prodSerial.
    m_app->m_settings.prodSerial = m_app->m_production->GenerateSerial();
    RefreshControls();
}

void MainWindow::on_m_pushButtonProdPath_clicked()
{
    AppSettings& s = m_app->m_settings;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("%1 Home Path").arg(ProgramName), s.prodPath,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog returns an empty string and ends here, before any right is asked for.
    if (folder.isEmpty() || !ProductionChangeAllowed("prodPath = " + folder))
        return;
    s.prodPath = folder;
    // The refresh puts the new path into its edit and then tests the folder, which enables the
    // save boxes.
    RefreshControls();
    m_app->m_file->SaveSettings(s);
}

void MainWindow::on_m_pushButtonProdTemplatePath_clicked()
{
    AppSettings& s = m_app->m_settings;
    // The dialog opens in the application's save folder, not beside the template chosen before.
    const QString file = QFileDialog::getOpenFileName(this, tr("%1 Template File Open").arg(ProgramName),
                                                      m_app->GetSaveFolder(),
                                                      QString("%1 (*%2);;").arg(ProgramName, ".qrv"));
    if (file.isEmpty() || !ProductionChangeAllowed("prodTemplate = " + file))
        return;
    s.prodTemplate = file;
    RefreshControls();
    m_app->m_file->SaveSettings(s);
}

void MainWindow::on_m_pushButtonFirmwareFilePath_clicked()
{
    AppSettings& s = m_app->m_settings;
    // One arg call fills both places of %1, since QString::arg replaces each occurrence of the
    // lowest-numbered marker.
    const QString file = QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(ProgramName), s.prodFirmwarePath,
                                                      QString("%1 (*.hex);;%1 (*.qvf)").arg(ProgramName));
    if (file.isEmpty() || !ProductionChangeAllowed("prodFirmwarePath = " + file))
        return;
    s.prodFirmwarePath = file;
    m_app->m_file->SaveSettings(s);
    RefreshControls();
}

void MainWindow::on_m_pushButtonProdGetVersion_clicked()
{
    // Takes the version the Configure tab shows as the expected one, so that
    // IsFirmwareVersionExpected then holds for this logger.
    if (!ProductionChangeAllowed("prodVersion = " + ui->m_lineEditConfFirmwareVersion->text()))
        return;
    m_app->m_settings.prodVersion = ui->m_lineEditConfFirmwareVersion->text();
    RefreshControls();
}

// The q7LcdMu and q7Mu drivers end the Configure caption in "= 87%": the battery level.
void MainWindow::on_m_pushButtonProdGetBatt_clicked()
{
    const QString caption = ui->m_pushButtonConfigureLogger->text();
    static const QRegularExpression level("= (\\d+)%");
    const QRegularExpressionMatch match = level.match(caption);
    // A caption without a level ends here without asking for the right. The group captures the
    // digits alone: "= 87%" gives "87".
    if (!match.hasMatch() || !ProductionChangeAllowed("prodBattMin = " + match.captured(1)))
        return;
    m_app->m_settings.prodBattMin = match.captured(1);
    RefreshControls();
}

void MainWindow::on_m_pushButtonProdGetNbRec_clicked()
{
    const QString text = ui->m_labelProgressBar->text();
    const int colon = text.indexOf(':');
    const QString value = text.right(qMax(0, colon)).section('/', 0, 0).trimmed();
    if (!ProductionChangeAllowed("prodNbRecMin = " + value))
        return;
    m_app->m_settings.prodNbRecMin = value;
    RefreshControls();
}

void MainWindow::on_m_pushButtonProdGetDescriptionName_clicked()
{
    if (m_updating)
        return;
    const QString description = ui->m_lineEditConfDeviceDescription->text();
    const qsizetype bar = description.indexOf('|');
    if (bar < 0)
        return;
    // mid(bar) still begins with the bar, and remove drops it along with later ones: "Fridge|0012"
    // gives "0012" and "A|1|2" gives "12". The number stays text, so leading zeros are kept.
    const QString number = description.mid(bar).remove('|');
    if (!ProductionChangeAllowed("prodDescriptionNumber = " + number))
        return;
    m_app->m_settings.prodDescriptionNumber = number;
    RefreshControls();
}
