// The values of a new installation and the graph colour themes.
#include "csettings.h"

namespace {

// The table below fills these by position, so reordering the members would silently swap colours
// between roles.
struct Theme
{
    QColor background, curve, curve2, text, grid;
};

// Themes 1 to 3: "White", "Grey", "Dark".
const Theme kThemes[] = {
    {{255, 255, 255}, {0, 0, 0}, {0, 180, 0}, {0, 0, 0}, {230, 230, 230}},
    {{230, 230, 230}, {0, 0, 0}, {0, 180, 0}, {0, 0, 0}, {204, 204, 204}},
    {{0, 0, 0}, {255, 255, 0}, {0, 180, 0}, {200, 200, 200}, {76, 76, 76}},
};

// The outer limits HH and LL have the full red and blue, the inner ones a lighter shade. The graph
// and the PDF defaults share them.
const QColor kAlarmHH(255, 0, 0);
const QColor kAlarmH(255, 102, 102);
const QColor kAlarmL(102, 102, 255);
const QColor kAlarmLL(0, 0, 255);

} // namespace

// Theme 0 keeps the user's colours; every theme sets the standard alarm colours and widths.
void CSettings::SetTheme(int theme)
{
    AppSettings& s = *m_settings;
    s.currentGraphTheme = theme;
    // Only 1 to 3 may index the table: theme 3 reads kThemes[2], while 0 would read before its
    // start.
    if (theme >= 1 && theme <= 3) {
        const Theme& t = kThemes[theme - 1];
        s.backgroundColor = t.background;
        s.curveColor = t.curve;
        s.curveColor2 = t.curve2;
        s.textColor = t.text;
        s.gridColor = t.grid;
    }
    s.alarmHHColor = kAlarmHH;
    s.alarmHColor = kAlarmH;
    s.alarmLColor = kAlarmL;
    s.alarmLLColor = kAlarmLL;
    s.alarmWidthHH = 3;
    s.alarmWidthH = 2;
    s.alarmWidthL = 2;
    s.alarmWidthLL = 3;
    s.gridWidth = 1;
    s.textSize = 12;
    s.curveWidth = 3;
    s.curveWidth2 = 3;
}

// Writes the record only; SetDefaults refreshes afterwards.
void CSettings::SetPdfDefaults()
{
    AppSettings& s = *m_settings;
    s.curveLogPdfWidth = 2;
    s.curveLog2PdfWidth = 2;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    s.logPdfAlarmColorHH = kAlarmHH;
    s.logPdfAlarmColorH = kAlarmH;
    s.logPdfAlarmColorL = kAlarmL;
    s.logPdfAlarmColorLL = kAlarmLL;
    s.logPdfAlarmWidthHH = 1;
    s.logPdfAlarmWidthH = 1;
    s.logPdfAlarmWidthL = 1;
    s.logPdfAlarmWidthLL = 1;
}

// The refresh halfway shows the graph and PDF values; the dialog is never shown in this use.
void CSettings::SetDefaults()
{
    AppSettings& s = *m_settings;
    s.modeCelsius = true;
    // A plain assignment, so every other automation bit is cleared. Bit 14 clear means the double
    // check is on.
    s.automtion = AppSettings::AutoShowStartTab;
    s.autoSetTab = 1;
    s.alarmStyle = 1;
    s.zoomFitToScreen = false;
    s.showStatistics = false;
    s.showLegends = true;
    SetTheme(1);
    SetPdfDefaults();
    UpdateUi();

    // Sets bits 0 and 2, clears bit 1 and keeps the rest: 0x0A becomes 0x0F, then 0x0D. The
    // arithmetic runs in int, hence the cast back.
    s.pdfstatus = quint16((s.pdfstatus | 0x05) & ~0x02);
    // Sets bits 0 to 3 and 7 and keeps the others: 0x30 becomes 0xBF.
    s.dataStatus |= 0x8F;
    s.mktActivationEvergy = 83.1447;
    s.subFolder = 0;
    s.calibration.calNbPoint = 0;
    s.calRawData = false;
    s.flagSoundEnable = false;
    s.calForceLcdOn = false;
    s.flagCalAsFound = false;
    s.calExtBrute = false;
    // Overwrites the elements with zero and leaves the number of elements as it is.
    s.calibration.calRef.fill(0.0);
    s.calibration.calLogg.fill(0.0);
    s.calRepLoggerPath.clear();
    s.calRepPdfPath.clear();
    s.calMergePathTemp.clear();
    s.calMergePathHum.clear();
    s.calMergePathFinal.clear();
    // The combo box index of English, the same as kLanguageEnglish on the General page.
    s.language = 3;
    s.csvSepIndex = 1;
    s.csvDecIndex = 0;
}
