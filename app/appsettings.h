#pragma once
// The one settings record of the program: loaded at start by CFile::LoadSettings,
// edited in place and saved whole after each change. Field names are the store's keys.

#include <QColor>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>

// One button of the Template tab.
struct TemplateButton
{
    qint32 enabled = 0;
    QString text;
    QString picture;
    QString templateFile;
    bool operator==(const TemplateButton& o) const
    {
        return enabled == o.enabled && text == o.text && picture == o.picture && templateFile == o.templateFile;
    }
};

// One configuration profile.
struct LoggerProfile
{
    static constexpr int IdBytes = 7; // what a configuration keeps of the identifier, NUL apart

    QString name;
    QString id;
    QColor color;
    QString templateFile;
    bool operator==(const LoggerProfile& o) const
    {
        return name == o.name && id == o.id && color == o.color && templateFile == o.templateFile;
    }
};

// One temperature point set of a calibration: the count of valid leading points, the reference
// and logger readings at each point, the polynomial coefficients (highest power first) and the
// fit's correction, remaining error and adjusted reading per point.
struct CalTabCoef
{
    static constexpr int MaxPoints = 32;
    using Values = std::array<double, MaxPoints>;

    qint32 calNbPoint = 0;
    Values calRef{}, calLogg{}, calCoeff{}, calAdj{}, calNewErr{}, calNewVal{};
};

// Calibration data of the logger being calibrated; 32 points per set at most. The working
// temperature set is the record's own CalTabCoef part. Lives for one run: the coefficient and
// table files are its only persistence.
struct CalibrationPoints : CalTabCoef
{
    // The table of a logger calibrated by table: references and raw logger readings.
    struct CalTable
    {
        qint32 calNbPoint = 0;
        Values calRef{}, calLogg{};
    };

    QString calFileName; // the calibration file last loaded
    QString sensorId;
    QDate calDate;
    QDate calDue;

    CalTable calTable;
    CalTabCoef calTabCoefIntHT;     // internal channel of a high-temperature model
    CalTabCoef calTabCoefAmbientHT; // its ambient channel

    qint32 calNbPointHum = 0;
    Values calRefHum{}, calLoggHum{};
    double calCoeffHumC0 = 0.0; // humidity line: constant term
    double calCoeffHumC1 = 0.0; // and slope
    Values calAdjHum{}, calNewErrHum{}, calNewValHum{};
};

struct AppSettings
{
    static constexpr int TemplateButtonCount = 30;

    AppSettings();

    // General
    QString appVersion;
    QString HomePath;
    bool modeCelsius = true;
    QString timeZone;
    qint32 GMT = 0;
    qint32 autoSetTab = 0;
    qint32 language = 0;
    double mktActivationEvergy = 0.0; // kJ/mol
    qint32 startButtonDelay = 12;     // seconds, 0 to 12
    bool flagAutoUpgradeDisable = false;
    bool flagItalianTimeZone = false;
    qint32 apparenceConfFrame = 0;
    qint32 loggerDockWidth = 0; // pixels the user gave the logger dock; 0: the form's width
    quint8 subFolder = 0;
    quint16 automtion = 0;
    // Bits of automtion (1 to 7: what the automatic save writes)
    static constexpr quint16 AutoShowStartTab = 1 << 0;
    static constexpr quint16 AutoSaveQrv = 1 << 1;
    static constexpr quint16 AutoSaveTxt = 1 << 2;
    static constexpr quint16 AutoSaveCsv = 1 << 3;
    static constexpr quint16 AutoSavePdf = 1 << 4;
    static constexpr quint16 AutoSaveJpg = 1 << 5;
    static constexpr quint16 AutoOpenPdf = 1 << 6;
    static constexpr quint16 AutoNameStamp = 1 << 7; // saved names carry "_yyyyMMdd_hhmmss"
    static constexpr quint16 AutoDoubleCheckOff = 1 << 14; // configurations are not read back
    static constexpr quint16 AutoPeriodicReload = 1 << 15;

    // Graph
    qint32 curveWidth = 0, curveWidth2 = 0, gridWidth = 0, textSize = 0;
    QColor backgroundColor, curveColor, curveColor2, textColor, gridColor;
    QColor alarmHHColor, alarmHColor, alarmLColor, alarmLLColor;
    qint32 alarmWidthHH = 0, alarmWidthH = 0, alarmWidthL = 0, alarmWidthLL = 0;
    qint32 alarmStyle = 0;
    bool zoomFitToScreen = false, showTitle = false, showStatistics = false, showLegends = false,
         showStatisticsTable = false, showLegendSerial = false, showLegendDescription = false;
    qint32 currentGraphTheme = 0;

    // PDF reports
    QColor curveLogPdfColor, curveLog2PdfColor;
    qint32 curveLogPdfWidth = 0, curveLog2PdfWidth = 0;
    QColor logPdfAlarmColorHH, logPdfAlarmColorH, logPdfAlarmColorL, logPdfAlarmColorLL;
    qint32 logPdfAlarmWidthHH = 0, logPdfAlarmWidthH = 0, logPdfAlarmWidthL = 0, logPdfAlarmWidthLL = 0;
    quint16 pdfstatus = 0;

    // Export
    qint32 csvSepIndex = 0;
    qint32 csvDecIndex = 0;

    // Production
    QString prodPath;
    QString prodSerial; // not stored
    QString prodDeviceName, prodTemplate, prodFirmwarePath, prodDescription, prodVersion, prodNbRecMin,
        prodBattMin, prodNbReset, prodTempMin, prodTempMax, prodHumMin, prodHumMax, prodDescriptionNumber;
    quint32 prodStatus = 0;

    // Data tab
    quint16 dataStatus = 0;
    // Sections of the Data tab's table in dataStatus
    static constexpr quint16 DataSpecification = 1 << 0;
    static constexpr quint16 DataAlarms = 1 << 1;
    static constexpr quint16 DataStatistics = 1 << 2;
    static constexpr quint16 DataSynchronised = 1 << 4; // several records on the first one's time axis
    // Colouring of alarm values: none, coloured text, coloured background.
    static constexpr quint16 DataTextColour = 1 << 6;
    static constexpr quint16 DataBackground = 1 << 7;

    // Calibration report
    QString calRepLoggerPath, calRepPdfPath, calRepRefFile, calRepRefFileHum;
    double calRepStability = 0.0, calRepAccuracy = 0.0, calRepStabilityHum = 0.0, calRepAccuracyHum = 0.0,
           calHumTmin = 0.0, calHumTmax = 0.0;
    qint32 calRepNbPoints = 0, calRepNbPointsHum = 0;
    // Certificate template values, read from the template file, never stored.
    QString mainLogoFileName;
    qint32 calRepPdfMainLogoX = 0, calRepPdfMainLogoY = 0;
    double calRepPdfMainLogoScale = 0.0;
    QString SignatureFileName;
    qint32 calRepPdfSignatureX = 0, calRepPdfSignatureY = 0;
    double calRepPdfSignatureScale = 0.0;
    QStringList certificateLines;
    bool calRepAutoSync = false;
    qint32 calUpdateCounter = 0; // not stored
    bool calRawData = false, calExtBrute = false, calForceLcdOn = false; // not stored
    bool flagSoundEnable = false;
    bool flagCalAsFound = false;
    QString CalHomePath;
    QString chamberLookupTablePath; // not stored
    CalibrationPoints calibration; // not stored here

    // Merge tool and certificate server
    QString calMergePathTemp, calMergePathHum, calMergePathFinal;
    QString calCertServerAddress, calCertFtpUser;
    QString calCertFtpPass; // in memory only: the desktop's secret store keeps it, or nothing

    // Template buttons
    QList<TemplateButton> templateButtons;
    qint32 modeTemplateEnable = 0;
    QString templateButtonPass; // cipher text, deciphered only to compare

    // Module switches, 0 off, 1 on
    qint32 modeCalUpdateEnable = 0;
    qint32 modeCalDateUpdateEnable = 0;
    qint32 modeMaintenanceEnable = 0; // not stored
    qint32 modeUserOffsetEnable = 0;
    qint32 modeUAEnable = 0;
    qint32 modeHVTEnable = 0;
    qint32 modeProfilesEnable = 0;

    // User administration storage
    QString filePathUA;
    qint32 modeRemoteFilePathUA = 0;

    // Graph legend: as stored, and as dragged during this run (not stored)
    QRectF plotLegendPosition{0.8, 0.0, 1.2, 0.4};
    QRectF currentLegendPosition{0.8, 0.0, 1.2, 0.4};
    bool legendPlaced = false; // the main graph's legend took plotLegendPosition this run

    // Other
    qint32 UserAdminLogoutTime = 0; // minutes
    QString latestProdSerial7S, latestProdSerial7M, latestProdSerialLS, latestProdSerialLM, latestProdSerial8L;
    quint32 loggerStatus = 0;
    QList<LoggerProfile> profiles;
};
