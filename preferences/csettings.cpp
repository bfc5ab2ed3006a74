#include "csettings.h"

#include "app/appsettings.h"

CSettings::CSettings(AppSettings* settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
{
}

void CSettings::SetDefaults()
{
    AppSettings& s = *m_settings;
    s.modeCelsius = true;
    s.automtion = 0;
    s.automtion |= 1;
    s.autoSetTab = 1;
    s.alarmStyle = 1;
    s.zoomFitToScreen = false;
    s.showStatistics = false;
    s.showLegends = true;

    s.currentGraphTheme = 1;
    s.backgroundColor = QColor(255, 255, 255);
    s.curveColor = QColor(0, 0, 0);
    s.curveColor2 = QColor(0, 180, 0);
    s.textColor = QColor(0, 0, 0);
    s.gridColor = QColor(230, 230, 230);
    s.alarmHHColor = QColor(255, 0, 0);
    s.alarmHColor = QColor(255, 102, 102);
    s.alarmLColor = QColor(102, 102, 255);
    s.alarmLLColor = QColor(0, 0, 255);
    s.alarmWidthHH = 3;
    s.alarmWidthH = 2;
    s.alarmWidthL = 2;
    s.alarmWidthLL = 3;
    s.gridWidth = 1;
    s.textSize = 12;
    s.curveWidth = 3;
    s.curveWidth2 = 3;

    s.curveLogPdfWidth = 2;
    s.curveLog2PdfWidth = 2;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    s.logPdfAlarmColorHH = s.alarmHHColor;
    s.logPdfAlarmColorH = s.alarmHColor;
    s.logPdfAlarmColorL = s.alarmLColor;
    s.logPdfAlarmColorLL = s.alarmLLColor;
    s.logPdfAlarmWidthHH = 1;
    s.logPdfAlarmWidthH = 1;
    s.logPdfAlarmWidthL = 1;
    s.logPdfAlarmWidthLL = 1;
    s.pdfstatus = (s.pdfstatus | 0x05) & ~0x02;
    s.dataStatus |= 0x8F;
    s.mktActivationEvergy = 83.1447;
    s.subFolder = 0;

    s.calibration.calNbPoint = 0;
    s.calibration.calRef[0] = 0.0;
    s.calibration.calLogg[0] = 0.0;
    s.calRawData = false;
    s.calExtBrute = false;
    s.calForceLcdOn = false;
    s.flagSoundEnable = false;
    s.flagCalAsFound = false;
    s.calRepLoggerPath.clear();
    s.calRepPdfPath.clear();
    s.calMergePathTemp.clear();
    s.calMergePathHum.clear();
    s.calMergePathFinal.clear();
    s.language = 3;
    s.csvSepIndex = 1;
    s.csvDecIndex = 0;
}
