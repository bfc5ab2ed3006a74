// Settings store of CFile: the whole AppSettings record in group "Settings" of the native
// store, mirrored to ".settings.ini" in the user-administration folder when that is remote.

#include "appsettings.h"
#include "atomicwrite.h"
#include "cfile.h"
#include "language.h"
#include "regularfile.h"
#include "settingsmirror.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {

// Loads, compares and saves the application's settings record. LoadSettings reads the local store
// first and then, when user administration is on with a remote folder, lays the mirror over the
// same record; SaveSettings writes the local store and then the mirror. Writing goes through
// WriteRecord, which fills either a QSettings or an in-memory map; the map kept in m_storedValues
// at load lets SaveSettingsIfChanged skip a save that would change nothing. A non-empty appVersion
// is what marks a store as holding a record. Readers and writers are paired by key name alone, so
// a new setting needs a line in both.
const QString Group = QStringLiteral("Settings");
// Serves both as the upper limit and as the value taken when the stored delay is absent or out of
// range.
constexpr int MaxStartButtonDelay = 12;              // seconds
constexpr double DefaultActivationEnergy = 83.1447; // kJ/mol
constexpr quint16 DataColouringBits = 0x00E0;        // bits 5-7 of dataStatus
// Bit 7, itself one of DataColouringBits, so once ApplyFixUps has set it the mask test no longer
// finds zero and a second pass changes nothing.
constexpr quint16 DataColouredBackground = 0x0080;
// 1,048,576 bytes, the limit handed to RegularFile::Read when LoadSettings fetches the mirror.
constexpr qint64 MaxMirrorBytes = 1024 * 1024;

// ---- Value forms --------------------------------------------------------------------------

QString ReadText(const QSettings& store, const QString& key) { return store.value(key).toString(); }
// Like the other plain readers here, this gives a zero value (0, false or empty text) for a
// missing key or one that does not convert. The result replaces whatever the field held, so a
// default that must survive a missing key needs a contains() test first, as in ReadIntIfPresent.
qint32 ReadInt(const QSettings& store, const QString& key) { return store.value(key).toInt(); }
quint32 ReadUInt(const QSettings& store, const QString& key) { return store.value(key).toUInt(); }
bool ReadFlag(const QSettings& store, const QString& key) { return store.value(key).toBool(); }
double ReadReal(const QSettings& store, const QString& key) { return store.value(key).toDouble(); }

// Colours are kept as 0xAARRGGBB; a signed or an unsigned reading gives the same bits, and the
// stored alpha is ignored.
QColor ReadColour(const QSettings& store, const QString& key)
{
    // The detour through 64 bits matters: opaque red may be stored as 4294901760 or as -65536, and
    // both end as 0xFFFF0000, while toInt would fail on the first and give 0. A missing key gives
    // 0, which is black.
    return QColor::fromRgb(QRgb(quint32(store.value(key).toLongLong())));
}

template <class Store>
void WriteColour(Store& store, const QString& key, const QColor& colour)
{
    // rgb() sets the alpha byte to 255, so a colour's transparency is not kept. The unsigned cast
    // stores opaque red as 4294901760, not as a negative number.
    store.setValue(key, quint32(colour.rgb()));
}

// These two flags are stored as flags ("true" / "false" in a file) but were read as numbers,
// any non-zero value being true: both forms are taken.
bool FlagFromNumberOrText(const QVariant& value, bool isNumber, bool nonZero)
{
    // A number decides by itself; text counts only when it spells "true" in any letter case. So
    // "1" and "TRUE" are true, while "0", "false", other words and a missing key are false.
    if (isNumber)
        return nonZero;
    return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool ReadRealFlag(const QSettings& store, const QString& key)
{
    // Reading as a real accepts fractions: the text "0.5" is true and "0.0" is false. A plain
    // toBool would take "0.0" for true, since it knows just the empty text, "0" and "false" as
    // false.
    const QVariant value = store.value(key);
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return FlagFromNumberOrText(value, isNumber, number != 0.0);
}

bool ReadIntFlag(const QSettings& store, const QString& key)
{
    // Stricter than ReadRealFlag on text: "0.5" does not convert to an integer, falls through to
    // the comparison with "true" and so gives false.
    const QVariant value = store.value(key);
    bool isNumber = false;
    const qint32 number = value.toInt(&isNumber);
    return FlagFromNumberOrText(value, isNumber, number != 0);
}

// Indexes start at 0, so "profileName%1" with index 2 gives "profileName2". Writer and reader must
// pass the same pattern, or the entry is not found again.
QString Indexed(const char* pattern, qsizetype index) { return QString(pattern).arg(index); }

// ---- Writing, in the store's key order ----------------------------------------------------

template <class Store>
void WriteGeneral(Store& store, const AppSettings& s)
{
    // WriteSettings has stamped the running program's version on the record before this is
    // reached. Without this key ReadRecord would take the whole store for empty.
    store.setValue("appVersion", s.appVersion);
    store.setValue("HomePath", s.HomePath);
    store.setValue("language", s.language);
    store.setValue("modeCelsius", s.modeCelsius);
    store.setValue("timeZone", s.timeZone);
    store.setValue("GMT", s.GMT);
    // The narrow unsigned fields go out as plain integers; ReadGeneral masks them back to their
    // width, 8 bits for subFolder and 16 for automtion.
    store.setValue("subFolder", qint32(s.subFolder));
    store.setValue("automtion", qint32(s.automtion));
    store.setValue("autoSetTab", s.autoSetTab);
}

// Each Write function is a template so that the same lines serve a QSettings and the WrittenValues
// map. Anything added here is therefore both saved and included in the comparison made by
// SaveSettingsIfChanged.
template <class Store>
void WriteGraph(Store& store, const AppSettings& s)
{
    store.setValue("curveWidth", s.curveWidth);
    store.setValue("curveWidth2", s.curveWidth2);
    WriteColour(store, "curveColor", s.curveColor);
    WriteColour(store, "curveColor2", s.curveColor2);
    WriteColour(store, "alarmHHColor", s.alarmHHColor);
    WriteColour(store, "alarmHColor", s.alarmHColor);
    WriteColour(store, "alarmLColor", s.alarmLColor);
    WriteColour(store, "alarmLLColor", s.alarmLLColor);
    store.setValue("alarmWidthHH", s.alarmWidthHH);
    store.setValue("alarmWidthH", s.alarmWidthH);
    store.setValue("alarmWidthL", s.alarmWidthL);
    store.setValue("alarmWidthLL", s.alarmWidthLL);
    store.setValue("alarmStyle", s.alarmStyle);
    WriteColour(store, "backgroundColor", s.backgroundColor);
    store.setValue("zoomFitToScreen", s.zoomFitToScreen);
    store.setValue("showTitle", s.showTitle);
    store.setValue("showStatistics", s.showStatistics);
    store.setValue("showLegends", s.showLegends);
    store.setValue("showStatisticsTable", s.showStatisticsTable);
    store.setValue("showLegendSerial", s.showLegendSerial);
    store.setValue("showLegendDescription", s.showLegendDescription);
    WriteColour(store, "textColor", s.textColor);
    store.setValue("textSize", s.textSize);
    WriteColour(store, "gridColor", s.gridColor);
    store.setValue("gridWidth", s.gridWidth);
    store.setValue("currentGraphTheme", s.currentGraphTheme);
}

template <class Store>
void WritePdf(Store& store, const AppSettings& s)
{
    WriteColour(store, "curveLogPdfColor", s.curveLogPdfColor);
    WriteColour(store, "curveLog2PdfColor", s.curveLog2PdfColor);
    store.setValue("curveLogPdfWidth", s.curveLogPdfWidth);
    store.setValue("curveLog2PdfWidth", s.curveLog2PdfWidth);
    WriteColour(store, "logPdfAlarmColorHH", s.logPdfAlarmColorHH);
    WriteColour(store, "logPdfAlarmColorH", s.logPdfAlarmColorH);
    WriteColour(store, "logPdfAlarmColorL", s.logPdfAlarmColorL);
    WriteColour(store, "logPdfAlarmColorLL", s.logPdfAlarmColorLL);
    store.setValue("logPdfAlarmWidthHH", s.logPdfAlarmWidthHH);
    store.setValue("logPdfAlarmWidthH", s.logPdfAlarmWidthH);
    store.setValue("logPdfAlarmWidthL", s.logPdfAlarmWidthL);
    store.setValue("logPdfAlarmWidthLL", s.logPdfAlarmWidthLL);
}

template <class Store>
void WriteProduction(Store& store, const AppSettings& s)
{
    store.setValue("prodPath", s.prodPath);
    store.setValue("prodFirmwarePath", s.prodFirmwarePath);
    store.setValue("prodDeviceName", s.prodDeviceName);
    store.setValue("prodStatus", s.prodStatus);
    store.setValue("prodDescriptionNumber", s.prodDescriptionNumber);
    store.setValue("prodVersion", s.prodVersion);
    store.setValue("prodNbRecMin", s.prodNbRecMin);
    store.setValue("prodBattMin", s.prodBattMin);
    store.setValue("prodNbReset", s.prodNbReset);
    store.setValue("prodTempMin", s.prodTempMin);
    store.setValue("prodTempMax", s.prodTempMax);
    store.setValue("prodHumMin", s.prodHumMin);
    store.setValue("prodHumMax", s.prodHumMax);
    store.setValue("prodTemplate", s.prodTemplate);
    store.setValue("prodDescription", s.prodDescription);
}

template <class Store>
void WriteDataAndExport(Store& store, const AppSettings& s)
{
    store.setValue("pdfstatus", qint32(s.pdfstatus));
    store.setValue("dataStatus", qint32(s.dataStatus));
    store.setValue("csvSepIndex", s.csvSepIndex);
    store.setValue("csvDecIndex", s.csvDecIndex);
    // The spelling of the key is part of the stored format. ReadDataAndExport looks it up letter
    // for letter, so changing it on one side alone would lose the saved value and bring back the
    // default.
    store.setValue("mktActivationEvergy", s.mktActivationEvergy);
    store.setValue("startButtonDelay", s.startButtonDelay);
}

template <class Store>
void WriteCalibration(Store& store, const AppSettings& s)
{
    store.setValue("CalHomePath", s.CalHomePath);
    store.setValue("calRepLoggerPath", s.calRepLoggerPath);
    store.setValue("calRepPdfPath", s.calRepPdfPath);
    store.setValue("calRepRefFile", s.calRepRefFile);
    store.setValue("calRepRefFileHum", s.calRepRefFileHum);
    store.setValue("calRepStability", s.calRepStability);
    store.setValue("calRepNbPoints", s.calRepNbPoints);
    store.setValue("calRepAccuracy", s.calRepAccuracy);
    store.setValue("calRepStabilityHum", s.calRepStabilityHum);
    store.setValue("calHumTmin", s.calHumTmin);
    store.setValue("calHumTmax", s.calHumTmax);
    store.setValue("calRepNbPointsHum", s.calRepNbPointsHum);
    store.setValue("calRepAccuracyHum", s.calRepAccuracyHum);
    // Goes out as a flag, which a text store holds as "true" or "false"; that is why
    // ReadCalibration fetches it with ReadRealFlag and not as a bare number.
    store.setValue("calRepAutoSync", s.calRepAutoSync);
    store.setValue("calMergePathTemp", s.calMergePathTemp);
    store.setValue("calMergePathHum", s.calMergePathHum);
    store.setValue("calMergePathFinal", s.calMergePathFinal);
    store.setValue("flagSoundEnable", s.flagSoundEnable);
    store.setValue("calCertServerAddress", s.calCertServerAddress);
    // Its password lives in the desktop's secret store, never here.
    store.setValue("calCertFtpUser", s.calCertFtpUser);
    store.setValue("flagAutoUpgradeDisable", s.flagAutoUpgradeDisable);
    store.setValue("flagItalianTimeZone", s.flagItalianTimeZone);
}

// The buttons' keys only while the module is on.
template <class Store>
void WriteTemplateButtons(Store& store, const AppSettings& s)
{
    store.setValue("modeTemplateEnable", s.modeTemplateEnable);
    store.setValue("templateButtonPass", s.templateButtonPass); // a one-way hash, never the password
    // With the module off the button keys are left out, not removed, so this function does not
    // disturb what a store already has. It also means that RecordValues does not see a button
    // edited while the module is off, and such an edit alone does not make SaveSettingsIfChanged
    // save.
    if (s.modeTemplateEnable == 0)
        return;
    // The number of buttons is not stored: writer and reader both run over the size of
    // templateButtons, so that size decides which indexes exist.
    for (qsizetype i = 0; i < s.templateButtons.size(); ++i) {
        const TemplateButton& button = s.templateButtons[i];
        store.setValue(Indexed("templateButtonEnable%1", i), button.enabled);
        store.setValue(Indexed("templateButtonText%1", i), button.text);
        store.setValue(Indexed("templateButtonPict%1", i), button.picture);
        store.setValue(Indexed("templateButtonFile%1", i), button.templateFile);
    }
}

template <class Store>
void WriteModules(Store& store, const AppSettings& s)
{
    store.setValue("modeCalUpdateEnable", s.modeCalUpdateEnable);
    store.setValue("modeCalDateUpdateEnable", s.modeCalDateUpdateEnable);
    store.setValue("modeUserOffsetEnable", s.modeUserOffsetEnable);
    store.setValue("modeUAEnable", s.modeUAEnable);
    store.setValue("filePathUA", s.filePathUA);
    store.setValue("modeRemoteFilePathUA", s.modeRemoteFilePathUA);
    store.setValue("modeHVTEnable", s.modeHVTEnable);
    store.setValue("modeProfilesEnable", s.modeProfilesEnable);
    store.setValue("plotLegendPosition", s.plotLegendPosition);
    store.setValue("UserAdminLogoutTime", s.UserAdminLogoutTime);
}

template <class Store>
void WriteOther(Store& store, const AppSettings& s)
{
    store.setValue("latestProdSerial7S", s.latestProdSerial7S);
    store.setValue("latestProdSerial7M", s.latestProdSerial7M);
    store.setValue("latestProdSerialLS", s.latestProdSerialLS);
    store.setValue("latestProdSerialLM", s.latestProdSerialLM);
    store.setValue("latestProdSerial8L", s.latestProdSerial8L);
    store.setValue("flagCalAsFound", s.flagCalAsFound);
    store.setValue("apparenceConfFrame", s.apparenceConfFrame);
    store.setValue("loggerDockWidth", s.loggerDockWidth);
    store.setValue("loggerStatus", s.loggerStatus);
}

// The count is written also for an empty list, so that removing every profile is kept; the
// keys of entries past the count stay in the store unread.
template <class Store>
void WriteProfiles(Store& store, const AppSettings& s)
{
    // The count has to match the entries that follow, because ReadProfiles stops at whichever
    // comes first, the count or a missing name. After going from three profiles to one, the count
    // is 1 and the old entries 1 and 2 are ignored.
    store.setValue("profilesCount", qint64(s.profiles.size()));
    for (qsizetype i = 0; i < s.profiles.size(); ++i) {
        const LoggerProfile& profile = s.profiles[i];
        // Written even when the name is empty, since the presence of this key is what tells
        // ReadProfiles that the entry exists.
        store.setValue(Indexed("profileName%1", i), profile.name);
        store.setValue(Indexed("profileID%1", i), profile.id);
        WriteColour(store, Indexed("profileColor%1", i), profile.color);
        store.setValue(Indexed("profileTemplateFile%1", i), profile.templateFile);
    }
}

// The whole record, in the store's key order.
template <class Store>
void WriteRecord(Store& store, const AppSettings& s)
{
    // The groups write distinct keys, so their order does not affect what a later read finds.
    WriteGeneral(store, s);
    WriteGraph(store, s);
    WritePdf(store, s);
    WriteProduction(store, s);
    WriteDataAndExport(store, s);
    WriteCalibration(store, s);
    WriteTemplateButtons(store, s);
    WriteModules(store, s);
    WriteOther(store, s);
    WriteProfiles(store, s);
}

// What a save writes, as keys and values, without a store.
struct WrittenValues
{
    QVariantMap values;
    // Takes a key and a value as QSettings::setValue does, which is all the Write templates ask of
    // a store. The map sorts by key, so two records compare equal whatever order their values were
    // written in.
    void setValue(const QString& key, const QVariant& value) { values.insert(key, value); }
};

QVariantMap RecordValues(const AppSettings& s)
{
    // Both sides of the later comparison are built by this function from a record, never from raw
    // store values. A flag is thus compared with a flag, and not with the text "true" that a file
    // would give back.
    WrittenValues written;
    WriteRecord(written, s);
    return written.values;
}

// ---- Reading ------------------------------------------------------------------------------

void ReadGeneral(const QSettings& store, AppSettings& s)
{
    s.HomePath = ReadText(store, "HomePath");
    s.language = ReadInt(store, "language");
    s.modeCelsius = ReadFlag(store, "modeCelsius");
    s.timeZone = ReadText(store, "timeZone");
    s.GMT = ReadInt(store, "GMT");
    // The mask keeps the low 8 bits: a stored 257 becomes 1. The next field is cut to 16 bits in
    // the same way.
    s.subFolder = quint8(ReadInt(store, "subFolder") & 0xFF);
    s.automtion = quint16(ReadInt(store, "automtion") & 0xFFFF);
    s.autoSetTab = ReadInt(store, "autoSetTab");
}

void ReadGraph(const QSettings& store, AppSettings& s)
{
    s.curveWidth = ReadInt(store, "curveWidth");
    s.curveWidth2 = ReadInt(store, "curveWidth2");
    s.curveColor = ReadColour(store, "curveColor");
    s.curveColor2 = ReadColour(store, "curveColor2");
    s.alarmHHColor = ReadColour(store, "alarmHHColor");
    s.alarmHColor = ReadColour(store, "alarmHColor");
    s.alarmLColor = ReadColour(store, "alarmLColor");
    s.alarmLLColor = ReadColour(store, "alarmLLColor");
    s.alarmWidthHH = ReadInt(store, "alarmWidthHH");
    s.alarmWidthH = ReadInt(store, "alarmWidthH");
    s.alarmWidthL = ReadInt(store, "alarmWidthL");
    s.alarmWidthLL = ReadInt(store, "alarmWidthLL");
    s.alarmStyle = ReadInt(store, "alarmStyle");
    s.backgroundColor = ReadColour(store, "backgroundColor");
    s.zoomFitToScreen = ReadFlag(store, "zoomFitToScreen");
    s.showTitle = ReadFlag(store, "showTitle");
    s.showStatistics = ReadFlag(store, "showStatistics");
    s.showLegends = ReadFlag(store, "showLegends");
    s.showStatisticsTable = ReadFlag(store, "showStatisticsTable");
    s.showLegendSerial = ReadFlag(store, "showLegendSerial");
    s.showLegendDescription = ReadFlag(store, "showLegendDescription");
    s.textColor = ReadColour(store, "textColor");
    s.textSize = ReadInt(store, "textSize");
    s.gridColor = ReadColour(store, "gridColor");
    s.gridWidth = ReadInt(store, "gridWidth");
    s.currentGraphTheme = ReadInt(store, "currentGraphTheme");
}

void ReadPdf(const QSettings& store, AppSettings& s)
{
    s.curveLogPdfColor = ReadColour(store, "curveLogPdfColor");
    s.curveLog2PdfColor = ReadColour(store, "curveLog2PdfColor");
    s.curveLogPdfWidth = ReadInt(store, "curveLogPdfWidth");
    s.curveLog2PdfWidth = ReadInt(store, "curveLog2PdfWidth");
    s.logPdfAlarmColorHH = ReadColour(store, "logPdfAlarmColorHH");
    s.logPdfAlarmColorH = ReadColour(store, "logPdfAlarmColorH");
    s.logPdfAlarmColorL = ReadColour(store, "logPdfAlarmColorL");
    s.logPdfAlarmColorLL = ReadColour(store, "logPdfAlarmColorLL");
    s.logPdfAlarmWidthHH = ReadInt(store, "logPdfAlarmWidthHH");
    s.logPdfAlarmWidthH = ReadInt(store, "logPdfAlarmWidthH");
    s.logPdfAlarmWidthL = ReadInt(store, "logPdfAlarmWidthL");
    s.logPdfAlarmWidthLL = ReadInt(store, "logPdfAlarmWidthLL");
}

void ReadProduction(const QSettings& store, AppSettings& s)
{
    s.prodPath = ReadText(store, "prodPath");
    s.prodFirmwarePath = ReadText(store, "prodFirmwarePath");
    s.prodDeviceName = ReadText(store, "prodDeviceName");
    // Read unsigned, because a value above 2147483647 would not fit toInt and would come back as
    // 0.
    s.prodStatus = ReadUInt(store, "prodStatus");
    s.prodDescriptionNumber = ReadText(store, "prodDescriptionNumber");
    s.prodVersion = ReadText(store, "prodVersion");
    // This and the following Min, Max and reset entries are kept as text, so an entry left empty
    // stays distinct from 0.
    s.prodNbRecMin = ReadText(store, "prodNbRecMin");
    s.prodBattMin = ReadText(store, "prodBattMin");
    s.prodNbReset = ReadText(store, "prodNbReset");
    s.prodTempMin = ReadText(store, "prodTempMin");
    s.prodTempMax = ReadText(store, "prodTempMax");
    s.prodHumMin = ReadText(store, "prodHumMin");
    s.prodHumMax = ReadText(store, "prodHumMax");
    s.prodTemplate = ReadText(store, "prodTemplate");
    s.prodDescription = ReadText(store, "prodDescription");
}

void ReadDataAndExport(const QSettings& store, AppSettings& s)
{
    // Both status words are cut to 16 bits, so a stored 65537 becomes 1. ApplyFixUps may still add
    // a bit to dataStatus afterwards.
    s.pdfstatus = quint16(ReadInt(store, "pdfstatus") & 0xFFFF);
    s.dataStatus = quint16(ReadInt(store, "dataStatus") & 0xFFFF);
    s.csvSepIndex = ReadInt(store, "csvSepIndex");
    s.csvDecIndex = ReadInt(store, "csvDecIndex");
    // A missing key reads as 0.0 and so ends at the default of 83.1447. The test below is written
    // as a negated "greater than" because a comparison with NaN is false, which lets NaN take the
    // same branch as zero and negative values.
    s.mktActivationEvergy = ReadReal(store, "mktActivationEvergy");
    if (!(s.mktActivationEvergy > 0.0)) // also an unreadable (NaN) value
        s.mktActivationEvergy = DefaultActivationEnergy;
}

// Absent: false.
bool ReadFlagIfPresent(const QSettings& store, const QString& key)
{
    return store.contains(key) && ReadFlag(store, key);
}

void ReadStartButtonDelay(const QSettings& store, AppSettings& s)
{
    // A value outside 0 to 12 falls back to 12 and is not moved to the nearest limit: 3 stays 3,
    // 15 gives 12, and -1 gives 12 as well, not 0. A stored 0 is valid and is kept.
    s.startButtonDelay = MaxStartButtonDelay;
    if (store.contains("startButtonDelay"))
        s.startButtonDelay = ReadInt(store, "startButtonDelay");
    if (s.startButtonDelay < 0 || s.startButtonDelay > MaxStartButtonDelay)
        s.startButtonDelay = MaxStartButtonDelay;
}

void ReadCalibration(const QSettings& store, AppSettings& s)
{
    s.CalHomePath = ReadText(store, "CalHomePath");
    s.calRepLoggerPath = ReadText(store, "calRepLoggerPath");
    s.calRepPdfPath = ReadText(store, "calRepPdfPath");
    s.calRepRefFile = ReadText(store, "calRepRefFile");
    s.calRepRefFileHum = ReadText(store, "calRepRefFileHum");
    s.calRepStability = ReadReal(store, "calRepStability");
    s.calRepNbPoints = ReadInt(store, "calRepNbPoints");
    s.calHumTmin = ReadReal(store, "calHumTmin");
    s.calHumTmax = ReadReal(store, "calHumTmax");
    s.calRepAccuracy = ReadReal(store, "calRepAccuracy");
    s.calRepStabilityHum = ReadReal(store, "calRepStabilityHum");
    s.calRepNbPointsHum = ReadInt(store, "calRepNbPointsHum");
    s.calRepAccuracyHum = ReadReal(store, "calRepAccuracyHum");
    // Accepts a number as well as "true" or "false", so that stores holding either form are
    // understood.
    s.calRepAutoSync = ReadRealFlag(store, "calRepAutoSync");
    s.calMergePathTemp = ReadText(store, "calMergePathTemp");
    s.calMergePathHum = ReadText(store, "calMergePathHum");
    s.calMergePathFinal = ReadText(store, "calMergePathFinal");
    s.flagSoundEnable = ReadFlag(store, "flagSoundEnable");
    s.calCertServerAddress = ReadText(store, "calCertServerAddress");
    s.calCertFtpUser = ReadText(store, "calCertFtpUser");
    ReadStartButtonDelay(store, s);
    // This flag and the next do not keep an earlier value when their key is absent: a mirror
    // without them sets both to false, even if the local store had them on.
    s.flagAutoUpgradeDisable = ReadFlagIfPresent(store, "flagAutoUpgradeDisable");
    s.flagItalianTimeZone = ReadFlagIfPresent(store, "flagItalianTimeZone");
}

void ReadTemplateButtonEntries(const QSettings& store, AppSettings& s)
{
    for (qsizetype i = 0; i < s.templateButtons.size(); ++i) {
        TemplateButton& button = s.templateButtons[i];
        // Missing keys leave a button with enabled at 0 and empty texts, which replaces what the
        // record held for it.
        button.enabled = ReadInt(store, Indexed("templateButtonEnable%1", i));
        button.text = ReadText(store, Indexed("templateButtonText%1", i));
        button.picture = ReadText(store, Indexed("templateButtonPict%1", i));
        button.templateFile = ReadText(store, Indexed("templateButtonFile%1", i));
    }
}

// The password and the buttons are read only when the module switch is present and valid,
// even when the module is off.
void ReadTemplateButtons(const QSettings& store, AppSettings& s)
{
    // Set before the tests, so an absent switch or a value such as 2 leaves the module off. In
    // that case the password hash and the buttons keep what the record already had, which during a
    // mirror read is what came from the local store.
    s.modeTemplateEnable = 0;
    if (!store.contains("modeTemplateEnable"))
        return;
    const qint32 mode = ReadInt(store, "modeTemplateEnable");
    if (mode != 0 && mode != 1)
        return;
    s.modeTemplateEnable = mode;
    s.templateButtonPass = ReadText(store, "templateButtonPass");
    ReadTemplateButtonEntries(store, s);
}

qint32 ReadSwitch(const QSettings& store, const QString& key)
{
    // An absent key switches the feature off. ReadIntIfPresent differs: it leaves the field alone,
    // so the record's default, or the local value during a mirror read, stands.
    return store.contains(key) ? ReadInt(store, key) : 0;
}

void ReadIntIfPresent(const QSettings& store, const QString& key, qint32& field)
{
    if (store.contains(key))
        field = ReadInt(store, key);
}

bool IsMirror(const QSettings& store);

// The mirror, written by other workstations, never switches user administration off or moves
// its folder: those three stay as this workstation's store has them.
void ReadUserAdministration(const QSettings& store, AppSettings& s)
{
    // LoadSettings reads the mirror into the record already filled from the local store, so
    // returning here is enough to keep the local values. MirrorPath therefore gives the same path
    // before and after the mirror has been read.
    if (IsMirror(store))
        return;
    s.modeUAEnable = ReadSwitch(store, "modeUAEnable");
    // Any value other than 0 or 1 counts as off, and LoadSettings then clears modeRemoteFilePathUA
    // too, so the mirror is neither read nor written.
    if (s.modeUAEnable != 0 && s.modeUAEnable != 1)
        s.modeUAEnable = 0;
    if (store.contains("filePathUA"))
        s.filePathUA = ReadText(store, "filePathUA");
    ReadIntIfPresent(store, "modeRemoteFilePathUA", s.modeRemoteFilePathUA);
}

void ReadModules(const QSettings& store, AppSettings& s)
{
    s.modeCalUpdateEnable = ReadSwitch(store, "modeCalUpdateEnable");
    s.modeCalDateUpdateEnable = ReadSwitch(store, "modeCalDateUpdateEnable");
    s.modeUserOffsetEnable = ReadSwitch(store, "modeUserOffsetEnable");
    ReadIntIfPresent(store, "modeHVTEnable", s.modeHVTEnable);
    ReadIntIfPresent(store, "modeProfilesEnable", s.modeProfilesEnable);
    ReadUserAdministration(store, s);
    // No Write function stores this field, so each read of a record starts with it at 0.
    s.modeMaintenanceEnable = 0;
    if (store.contains("plotLegendPosition")) {
        s.plotLegendPosition = store.value("plotLegendPosition").toRectF();
        // The working copy starts from the stored position. It has no key of its own, so a change
        // made to it alone is not saved.
        s.currentLegendPosition = s.plotLegendPosition;
    }
    ReadIntIfPresent(store, "UserAdminLogoutTime", s.UserAdminLogoutTime);
}

void ReadOther(const QSettings& store, AppSettings& s)
{
    s.latestProdSerial7S = ReadText(store, "latestProdSerial7S");
    s.latestProdSerial7M = ReadText(store, "latestProdSerial7M");
    s.latestProdSerialLS = ReadText(store, "latestProdSerialLS");
    s.latestProdSerialLM = ReadText(store, "latestProdSerialLM");
    s.latestProdSerial8L = ReadText(store, "latestProdSerial8L");
    // Accepts a whole number or the words "true" and "false", as WriteOther stores a flag here.
    s.flagCalAsFound = ReadIntFlag(store, "flagCalAsFound");
    s.apparenceConfFrame = ReadInt(store, "apparenceConfFrame");
    s.loggerDockWidth = ReadInt(store, "loggerDockWidth");
    s.loggerStatus = ReadUInt(store, "loggerStatus");
}

// Every profile this program writes has a name key; reading stops at the first index without
// one, so a damaged count cannot make up millions of empty profiles.
void ReadProfiles(const QSettings& store, AppSettings& s)
{
    // Cleared first because a mirror read works on a record that already has the local profiles:
    // the mirror's list replaces them and is not appended. A store without a count therefore ends
    // with an empty list.
    s.profiles.clear();
    if (!store.contains("profilesCount"))
        return;
    const qint64 count = store.value("profilesCount").toLongLong();
    // With a count of 1000000 but names just for indexes 0 to 2, three profiles are read. A zero
    // or negative count, or one that is not a number, reads none.
    for (qint64 i = 0; i < count && store.contains(Indexed("profileName%1", i)); ++i) {
        LoggerProfile profile;
        profile.name = ReadText(store, Indexed("profileName%1", i));
        profile.id = ReadText(store, Indexed("profileID%1", i));
        profile.color = ReadColour(store, Indexed("profileColor%1", i));
        profile.templateFile = ReadText(store, Indexed("profileTemplateFile%1", i));
        s.profiles.append(profile);
    }
}

void ApplyFixUps(AppSettings& s)
{
    // At least one colouring bit must be set: 0x0003 becomes 0x0083, while 0x0023 already has bit
    // 5 and stays as it is.
    if ((s.dataStatus & DataColouringBits) == 0)
        s.dataStatus |= DataColouredBackground;
    // At least one of the two legend parts stays on; with both off, the serial is chosen.
    if (!s.showLegendSerial && !s.showLegendDescription)
        s.showLegendSerial = true;
}

// The store is the account's own: its folder 0700 and the file 0600 before anything is written,
// and a rewrite keeps the permissions of the file it replaces.
void KeepPrivate(const QSettings& store)
{
    // The order matters: the folder must exist before it can be restricted, and it is restricted
    // before the file is created in it.
    const QFileInfo file(store.fileName());
    QDir().mkpath(file.absolutePath());
    QFile::setPermissions(file.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile created(file.absoluteFilePath());
    // NewOnly makes the open fail when the file exists, and its permissions are then set instead.
    // A new file gets its permissions at creation, so there is no moment when others could open
    // it. It starts empty, and with no appVersion in it ReadRecord treats it as a store without a
    // record.
    if (!created.open(QIODevice::NewOnly | QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner))
        QFile::setPermissions(file.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner);
}

bool IsMirror(const QSettings& store)
{
    // The native store is never an INI file; the mirror always is.
    return store.format() == QSettings::IniFormat;
}

// The native store of Windows is the registry, which takes its keys one by one; elsewhere it
// is a file.
bool IsFileStore()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

} // namespace

QString CFile::MirrorPath(const AppSettings& settings)
{
    // Built from the record's current folder, so filePathUA must already be loaded when this is
    // called; LoadSettings reads the local store first for that reason.
    return settings.filePathUA + "/.settings.ini";
}

void CFile::LoadSettings(AppSettings& settings)
{
    {
        // The enclosing block ends this object, and with it flushes the removal below, before the
        // mirror is read. That read can end in SaveSettings, which opens the same store again.
        QSettings store(Organization, Application);
        KeepPrivate(store);
        // Earlier versions kept the FTP password enciphered with the installation's key, which
        // every account of the computer can read: it is dropped unread.
        if (store.contains(Group + "/calCertFtpPass")) {
            store.remove(Group + "/calCertFtpPass");
            qInfo() << "The certificate server password kept in the settings store was removed;"
                       " it is kept in the desktop's secret store from now on.";
        }
        // An empty map means that the stored values are not known, and SaveSettingsIfChanged then
        // always saves. A first run, where ReadRecord returns false, leaves it so.
        m_storedValues.clear();
        if (ReadRecord(store, settings)) {
            // As the store holds it: a fix-up is a change the start writes.
            m_storedValues = RecordValues(settings);
            // Applied after the snapshot on purpose: a corrected field then differs from
            // m_storedValues and makes SaveSettingsIfChanged write it.
            ApplyFixUps(settings);
        }
    }
    // A remote folder has no meaning without user administration. Clearing the mode here, after
    // the snapshot, makes a stored non-zero value count as a change, and it also keeps
    // SaveSettings away from the mirror.
    if (settings.modeUAEnable == 0)
        settings.modeRemoteFilePathUA = 0;
    if (settings.modeRemoteFilePathUA == 0)
        return;
    // The start brings the mirror and the local store to the record read from both.
    m_storedValues.clear();
    // A mirror that is missing or unreadable (shared folder offline) reads without version and
    // would pass for a first run that wipes the settings: the local store's values stand, and
    // the next save rewrites the mirror. Only its plain values are read, through a copy.
    // Only a regular file is read there: a pipe in its place would hold the start.
    const std::optional<QByteArray> mirrored = RegularFile::Read(MirrorPath(settings), MaxMirrorBytes);
    // Declared before the QSettings that reads it, so it is destroyed after it; the temporary file
    // is deleted on destruction and has to last as long as the reading does.
    QTemporaryFile plain;
    if (mirrored && plain.open()) {
        plain.write(PlainIniText(*mirrored));
        // QSettings opens the copy by name, so the bytes must have left this object's buffer
        // before then.
        plain.flush();
    }
    QSettings mirror(plain.fileName(), QSettings::IniFormat);
    // Tested before ReadSettings because ReadRecord assigns appVersion first, even when it is
    // empty, and would wipe the version read from the local store. The full key is needed since no
    // group is open yet. A mirror that could not be copied also ends here, as no version is found.
    if (mirror.value(Group + "/appVersion").toString().isEmpty()) {
        qWarning() << "Settings mirror missing or unreadable, local settings kept:" << MirrorPath(settings);
        return;
    }
    // m_storedValues stays empty from here on, so the next SaveSettingsIfChanged writes the merged
    // record to the local store and the mirror.
    ReadSettings(mirror, settings);
}

void CFile::ReadSettings(QSettings& store, AppSettings& settings)
{
    // Without a record the fix-ups are skipped and the defaults stay untouched.
    if (ReadRecord(store, settings))
        ApplyFixUps(settings);
}

// False for a store without a record (no version): the record keeps its defaults.
bool CFile::ReadRecord(QSettings& store, AppSettings& settings)
{
    // The readers use bare key names and rely on this group being open. Each way out closes it
    // again, which leaves the store as the caller passed it.
    store.beginGroup(Group);
    settings.appVersion = ReadText(store, "appVersion");
    if (settings.appVersion.isEmpty()) {
        store.endGroup();
        return false;
    }
    ReadGeneral(store, settings);
    ReadGraph(store, settings);
    ReadPdf(store, settings);
    ReadProduction(store, settings);
    ReadDataAndExport(store, settings);
    ReadCalibration(store, settings);
    ReadTemplateButtons(store, settings);
    ReadModules(store, settings);
    ReadOther(store, settings);
    ReadProfiles(store, settings);
    store.endGroup();

    if (settings.appVersion == QLatin1String(OldLanguageNumberingVersion)) {
        // The converted number and the new version are saved together, because WriteSettings
        // stamps ProgramVersion on the same record. Saving one without the other would have the
        // next start convert a number twice, or not at all.
        settings.language = LanguageFromOldNumbering(settings.language);
        // Rewrite at once. The mirror is only rewritten once it has been read itself: written
        // while the store is read, it would lose its own values to the store's.
        QString error;
        // SaveSettings writes both places and emits its own failure signal. SaveStore merely fills
        // in the error text, so the signal is emitted here in the other branch.
        if (IsMirror(store))
            SaveSettings(settings);
        else if (!SaveStore(settings, &error))
            emit SettingsNotSaved(error);
    }
    // Also returned when the rewrite failed: the record in memory is complete, and the failure has
    // been signalled.
    return true;
}

// A start that changed nothing in the record leaves the store as it is: no rewrite, no sync.
void CFile::SaveSettingsIfChanged(AppSettings& settings)
{
    // Meant to follow LoadSettings, which takes the snapshot this is compared with. A profile
    // added or removed shows up as well, since the maps then differ in their keys.
    QVariantMap written = RecordValues(settings);
    // A save would stamp this version, so it is put in before comparing. The first start of a
    // different program version therefore counts as a change even when every setting is the same.
    written.insert("appVersion", QString(ProgramVersion));
    if (m_storedValues.isEmpty() || written != m_storedValues)
        SaveSettings(settings);
}

bool CFile::SaveSettings(AppSettings& settings)
{
    m_storedValues.clear(); // known only up to the first save
    QString error;
    // The mirror is attempted even when the local store fails, so that one failure does not hold
    // up the other copy. The result is true only if every copy that was due got written.
    bool saved = SaveStore(settings, &error);
    if (settings.modeRemoteFilePathUA != 0) {
        QString mirrorError;
        const QString path = MirrorPath(settings);
        // Never through a link or a pipe someone put in its place; readable by the workstations
        // that share the folder alone.
        const bool mirrored = RegularFile::IsReplaceable(path, &mirrorError)
                              && WriteIniFileAtomic(
                                  path,
                                  [&](QSettings& mirror) {
                                      mirror.remove(Group + "/calCertFtpPass"); // written there by earlier versions
                                      WriteSettings(mirror, settings);
                                  },
                                  &mirrorError, RegularFile::GroupPermissions);
        // When both writes fail, the local store's message is kept, and a single signal reports
        // it.
        if (!mirrored && saved)
            error = QDir::toNativeSeparators(path) + ": " + mirrorError;
        saved = saved && mirrored;
    }
    if (!saved)
        emit SettingsNotSaved(error);
    return saved;
}

// The error pointer must not be null, as the failure paths write through it. m_storedValues is
// left alone here, which lets ReadRecord call this while LoadSettings is still building its
// snapshot.
bool CFile::SaveStore(AppSettings& settings, QString* error)
{
    QSettings store(Organization, Application);
    KeepPrivate(store);
    if (!IsFileStore()) {
        WriteSettings(store, settings);
        // QSettings may hold changes back, so they are forced out here; otherwise status() could
        // report success before the write had been tried.
        store.sync();
        if (store.status() == QSettings::NoError)
            return true;
        *error = tr("the settings store could not be written");
        return false;
    }
    // From here the store object just supplies the path: the values go into the copy that
    // WriteIniFileAtomic hands to the callback, not into this object.
    const QString path = store.fileName();
    const bool written = WriteIniFileAtomic(path, [&](QSettings& copy) { WriteSettings(copy, settings); }, error);
    // The message already in error is extended with the path, so the user can see which file
    // failed.
    if (!written)
        *error = QDir::toNativeSeparators(path) + ": " + *error;
    return written;
}

void CFile::WriteSettings(QSettings& store, AppSettings& settings)
{
    // Changes the caller's record as well as the store, which is why settings is not const here or
    // in the save functions above it. The stamp must come before WriteRecord, which copies
    // appVersion out of the record.
    settings.appVersion = ProgramVersion;
    store.beginGroup(Group);
    WriteRecord(store, settings);
    store.endGroup();
}
