// The preferences dialog on the real main window, offscreen: every control loads its field
// from the settings record and stores the user's edit back, through the dialog and the
// settings store; the defaults and themes; Cancel; the rules of the Data, Graph and PDF pages;
// the profile list and its file; the manual PDF ranges of a q7Lcd record; and pictures of every
// page when QUORV_FORM_SHOTS names a folder.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "../ui/modalanswerer.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "devices/q7lcd/cq7lcd.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/q7mu/cq7mu.h"
#include "devices/driverdispatch.h"
#include "preferences/csettings.h"
#include "ui/mainwindow.h"
#include "ui_csettings.h"
#include "useradmin/cuseradmin.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <qcustomplot.h>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// The recordings made in this file start here, and the tests give times as offsets in seconds from
// it.
const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0));

// A stored store without the enciphered password, which is written anew at each save.
QByteArray WithoutCipherText(const QByteArray& store)
{
    // With the one line that changes from save to save gone, two stores holding the same settings
    // compare equal byte for byte.
    QList<QByteArray> lines = store.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("calCertFtpPass="); });
    return lines.join('\n');
}

QString Swatch(const QColor& color)
{
    // This is the exact text of the style sheet the dialog puts on a colour button, for instance
    // background-color: rgb(127,0,127); for a purple. A different spacing in the dialog would fail
    // the comparison although the colour is right.
    return QString("background-color: rgb(%1,%2,%3);").arg(color.red()).arg(color.green()).arg(color.blue());
}

// One control: the value the record holds before the dialog, what the control shows of it,
// the user's edit and what the record holds afterwards, also after the settings store.
struct Binding
{
    // The object name of the control in the form, which also names the test row. The helpers below
    // fill this structure by position, so the order of its fields matters.
    const char* control;
    // Runs before the dialog is built, because the controls take their values from the record at
    // that time.
    std::function<void(AppSettings&)> load;
    std::function<bool(QWidget*)> shows;
    // Gets the answerer because some edits open a modal dialog, which would block the test if
    // nothing answered it.
    std::function<void(QWidget*, ModalAnswerer&)> edit;
    // Called twice, first on the live record and then on one read back from the settings store.
    std::function<bool(const AppSettings&)> holds;
    // False reverses the second check: such a value must not come back from the store. The default
    // lets the other helpers leave the field out.
    bool stored = true;
};

// qobject_cast gives null for a widget of another class, and the helpers use the result directly.
// A binding must therefore name a control of the class its helper expects.
template <class T>
T* As(QWidget* w)
{
    return qobject_cast<T*>(w);
}

// A check box or radio button for one bit of a field: clear, then clicked.
template <class Field>
Binding Bit(const char* control, Field AppSettings::*field, int bit, bool inverted = false)
{
    // The field holds nothing but this bit or nothing at all, and it is compared as a whole, so a
    // click that touches a second bit fails. Bit 4 goes from 0 to 0x0010. An inverted box is
    // unticked while its bit is set: bit 14 starts at 0x4000, and the click must leave 0.
    const auto mask = Field(1u << bit);
    return {control, [=](AppSettings& s) { s.*field = inverted ? mask : Field(0); },
            [=](QWidget* w) { return !As<QAbstractButton>(w)->isChecked(); },
            [](QWidget* w, ModalAnswerer&) { As<QAbstractButton>(w)->click(); },
            [=](const AppSettings& s) { return s.*field == (inverted ? Field(0) : mask); }};
}

Binding Flag(const char* control, bool AppSettings::*field, bool stored = true)
{
    // Starts from false, so the single click has to tick the box and set the field.
    return {control, [=](AppSettings& s) { s.*field = false; },
            [](QWidget* w) { return !As<QAbstractButton>(w)->isChecked(); },
            [](QWidget* w, ModalAnswerer&) { As<QAbstractButton>(w)->click(); },
            [=](const AppSettings& s) { return s.*field; }, stored};
}

template <class Field>
Binding Combo(const char* control, Field AppSettings::*field, int from, int to)
{
    // The list index is compared with the field itself, so this helper fits combo boxes whose
    // entry number is the stored value. The two indexes must differ, as choosing the current entry
    // again signals no change.
    return {control, [=](AppSettings& s) { s.*field = Field(from); },
            [=](QWidget* w) { return As<QComboBox>(w)->currentIndex() == from; },
            [=](QWidget* w, ModalAnswerer&) { As<QComboBox>(w)->setCurrentIndex(to); },
            [=](const AppSettings& s) { return s.*field == Field(to); }};
}

Binding Spin(const char* control, qint32 AppSettings::*field, int from, int to)
{
    // setValue() keeps the value within the limits of the spin box. The rows that go down to 0
    // therefore also show that the form allows a width of 0.
    return {control, [=](AppSettings& s) { s.*field = from; },
            [=](QWidget* w) { return As<QSpinBox>(w)->value() == from; },
            [=](QWidget* w, ModalAnswerer&) { As<QSpinBox>(w)->setValue(to); },
            [=](const AppSettings& s) { return s.*field == to; }};
}

Binding Text(const char* control, QString AppSettings::*field, const QString& from, const QString& to,
             bool stored = true)
{
    // The two texts must differ for the edit to prove something. One with a comma, as in the row
    // of the home path, has to come back from the store as a single string and not as a list.
    return {control, [=](AppSettings& s) { s.*field = from; },
            [=](QWidget* w) { return As<QLineEdit>(w)->text() == from; },
            [=](QWidget* w, ModalAnswerer&) { FinishEditing(As<QLineEdit>(w), to); },
            [=](const AppSettings& s) { return s.*field == to; }, stored};
}

Binding Color(const char* control, QColor AppSettings::*field)
{
    const QColor from(12, 34, 56);
    const QColor to(200, 150, 100);
    return {control, [=](AppSettings& s) { s.*field = from; },
            [=](QWidget* w) { return w->styleSheet() == Swatch(from); },
            [=](QWidget* w, ModalAnswerer& answer) {
                // The click opens the colour dialog and returns only when that is closed, so the
                // answer has to be in place before it.
                answer.m_color = to;
                As<QAbstractButton>(w)->click();
            },
            [=](const AppSettings& s) { return s.*field == to; }};
}

Binding Custom(const char* control, std::function<void(AppSettings&)> load, std::function<bool(QWidget*)> shows,
               std::function<void(QWidget*, ModalAnswerer&)> edit, std::function<bool(const AppSettings&)> holds)
{
    // The last field keeps its default, so a value bound through here, or through Click, must come
    // back from the settings store.
    return {control, std::move(load), std::move(shows), std::move(edit), std::move(holds)};
}

Binding Click(const char* control, std::function<void(AppSettings&)> load, std::function<bool(QWidget*)> shows,
              std::function<bool(const AppSettings&)> holds)
{
    // The load function has to leave the control in a state that a click changes. For a radio
    // button that means unchecked, since clicking a checked one does nothing.
    return Custom(control, std::move(load), std::move(shows),
                  [](QWidget* w, ModalAnswerer&) { As<QAbstractButton>(w)->click(); }, std::move(holds));
}

// One entry for each control under test, with the whole field compared after the edit.
// Neighbouring bits are preset in the status fields, so that an edit which clears or sets more
// than its own shows.
const QList<Binding>& Bindings()
{
    using S = AppSettings;
    // Built once, so the row numbers handed out by the data function fit the list the test reads.
    // In subFolder, 0x01, 0x02, 0x04 and 0x08 are the exclusive choices date, device name, serial
    // and description, and 0x10 is the file name option beside them. Choosing the date therefore
    // turns 0x18 into 0x11, and choosing none turns 0x14 into 0x10.
    static const QList<Binding> bindings = {
        // General
        Text("m_lineEditSettingsHomePath", &S::HomePath, "/data/loggers", "/data/other, home"),
        Click("m_radioButtonSubFolderDate", [](S& s) { s.subFolder = 0x18; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.subFolder == 0x11; }),
        Click("m_radioButtonSubFolderDeviceName", [](S& s) { s.subFolder = 0x01; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.subFolder == 0x02; }),
        Click("m_radioButtonSubFolderSerial", [](S& s) { s.subFolder = 0x02; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.subFolder == 0x04; }),
        Click("m_radioButtonSubFolderDescription", [](S& s) { s.subFolder = 0x04; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.subFolder == 0x08; }),
        Click("m_radioButtonSubFolderNone", [](S& s) { s.subFolder = 0x14; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.subFolder == 0x10; }),
        Click("m_checkBoxDescriptionFileName", [](S& s) { s.subFolder = 0x08; },
              [](QWidget* w) { return w->isEnabled() && !As<QCheckBox>(w)->isChecked(); },
              [](const S& s) { return s.subFolder == 0x18; }),
        Custom("m_comboBoxLanguage", [](S& s) { s.language = 3; },
               [](QWidget* w) { return As<QComboBox>(w)->currentText() == "English"; },
               [](QWidget* w, ModalAnswerer&) { As<QComboBox>(w)->setCurrentIndex(7); },
               [](const S& s) { return s.language == 7; }),
        Custom("m_comboBoxTemperatureUnit", [](S& s) { s.modeCelsius = true; },
               [](QWidget* w) { return As<QComboBox>(w)->currentText() == "Celsius"; },
               [](QWidget* w, ModalAnswerer&) { As<QComboBox>(w)->setCurrentIndex(1); },
               [](const S& s) { return !s.modeCelsius; }),
        Combo("m_comboBoxExcelCsvSeparator", &S::csvSepIndex, 1, 3),
        Combo("m_comboBoxExcelCsvDecimal", &S::csvDecIndex, 0, 1),
        Custom("m_lineEditSettingsMktActivationEnergy", [](S& s) { s.mktActivationEvergy = 83.1447; },
               [](QWidget* w) { return As<QLineEdit>(w)->text() == "83.1447"; },
               [](QWidget* w, ModalAnswerer&) { FinishEditing(As<QLineEdit>(w), "91.7306"); },
               [](const S& s) { return s.mktActivationEvergy == 91.7306; }),
        Combo("m_comboBoxStartButtonDelay", &S::startButtonDelay, 5, 12),
        Flag("m_checkBoxSoundEnable", &S::flagSoundEnable),
        Flag("m_checkBoxAutoUpgradeDisable", &S::flagAutoUpgradeDisable),
        Bit("m_checkBoxSetTab", &S::automtion, 0),
        Combo("m_comboBoxTab", &S::autoSetTab, 1, 4),
        Bit("m_checkBoxAutoQrv", &S::automtion, 1),
        Bit("m_checkBoxAutoTxt", &S::automtion, 2),
        Bit("m_checkBoxAutoCsv", &S::automtion, 3),
        Bit("m_checkBoxAutoPdf", &S::automtion, 4),
        Bit("m_checkBoxAutoJpg", &S::automtion, 5),
        Bit("m_checkBoxAutoOpenPdf", &S::automtion, 6),
        Bit("m_checkBoxAddDateTimeQrv", &S::automtion, 7),
        Bit("m_checkBoxSettingsDoubleCheck", &S::automtion, 14, true),
        Bit("m_checkBoxSettingsAutoReload", &S::automtion, 15),
        Bit("m_checkBoxSettingsBeepButton", &S::loggerStatus, 0),
        Bit("m_checkBoxSettingsBeepAlarm", &S::loggerStatus, 1),
        // Graph
        Color("m_pushButtonBackgroundColor", &S::backgroundColor),
        Color("m_pushButtonCurveColor", &S::curveColor),
        Color("m_pushButtonCurveColor2", &S::curveColor2),
        Color("m_pushButtonAlarmHHColor", &S::alarmHHColor),
        Color("m_pushButtonAlarmHColor", &S::alarmHColor),
        Color("m_pushButtonAlarmLColor", &S::alarmLColor),
        Color("m_pushButtonAlarmLLColor", &S::alarmLLColor),
        Color("m_pushButtonTextColor", &S::textColor),
        Color("m_pushButtonGridColor", &S::gridColor),
        Spin("m_spinBoxCurveWidth", &S::curveWidth, 4, 9),
        Spin("m_spinBoxCurveWidth2", &S::curveWidth2, 4, 9),
        Spin("m_spinBoxAlarmWidthHH", &S::alarmWidthHH, 4, 0),
        Spin("m_spinBoxAlarmWidthH", &S::alarmWidthH, 4, 0),
        Spin("m_spinBoxAlarmWidthL", &S::alarmWidthL, 4, 0),
        Spin("m_spinBoxAlarmWidthLL", &S::alarmWidthLL, 4, 0),
        Spin("m_spinBoxTextSize", &S::textSize, 14, 20),
        Spin("m_spinBoxGridWidth", &S::gridWidth, 4, 0),
        Click("m_pushButtonAlarmStyleFilled", [](S& s) { s.alarmStyle = 1; }, [](QWidget*) { return true; },
              [](const S& s) { return s.alarmStyle == 2; }),
        Click("m_radioButtonStyleLines", [](S& s) { s.alarmStyle = 2; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.alarmStyle == 1; }),
        Flag("m_checkBoxZoomFitToScreen", &S::zoomFitToScreen),
        Flag("m_checkBoxShowTitle", &S::showTitle),
        Flag("m_checkBoxShowStatistics", &S::showStatistics),
        Flag("m_checkBoxShowStatisticsTable", &S::showStatisticsTable),
        Flag("m_checkBoxShowLegends", &S::showLegends),
        Click("m_radioButtonShowLegendDescription",
              [](S& s) {
                  // Two fields stand for one choice here, so the click has to set one and clear
                  // the other.
                  s.showLegendSerial = true;
                  s.showLegendDescription = false;
              },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); },
              [](const S& s) { return s.showLegendDescription && !s.showLegendSerial; }),
        Custom("m_comboBoxTheme", [](S& s) { s.currentGraphTheme = 1; },
               [](QWidget* w) { return As<QComboBox>(w)->currentText() == "White"; },
               [](QWidget* w, ModalAnswerer&) { As<QComboBox>(w)->setCurrentIndex(3); },
               [](const S& s) { return s.currentGraphTheme == 3 && s.backgroundColor == QColor(0, 0, 0); }),
        // Data
        Click("m_checkBoxDataAddSpec", [](S& s) { s.dataStatus = 0x8F; },
              [](QWidget* w) { return As<QCheckBox>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x8E; }),
        Click("m_checkBoxDataAddAlarms", [](S& s) { s.dataStatus = 0x8D; },
              [](QWidget* w) { return !As<QCheckBox>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x8F; }),
        Click("m_checkBoxDataAddStat", [](S& s) { s.dataStatus = 0x8F; },
              [](QWidget* w) { return As<QCheckBox>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x8B; }),
        Click("m_checkBoxDataAddData", [](S& s) { s.dataStatus = 0x87; },
              [](QWidget* w) { return !As<QCheckBox>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x8F; }),
        Click("m_checkBoxDataMultiLinkSyncFirstRec", [](S& s) { s.dataStatus = 0x8F; },
              [](QWidget* w) { return !As<QCheckBox>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x9F; }),
        Click("m_checkBoxDataMultiLinkSyncTime", [](S& s) { s.dataStatus = 0x9F; },
              [](QWidget* w) { return !As<QCheckBox>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x8F; }),
        Click("m_radioButtonDataBlack", [](S& s) { s.dataStatus = 0x8F; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x2F; }),
        Click("m_radioButtonDataTextColor", [](S& s) { s.dataStatus = 0x8F; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x4F; }),
        Click("m_radioButtonDataBackgroundColor", [](S& s) { s.dataStatus = 0x2F; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); }, [](const S& s) { return s.dataStatus == 0x8F; }),
        // PDF
        Color("m_pushButtonPdfCurveColor", &S::curveLogPdfColor),
        Color("m_pushButtonPdfCurve2Color", &S::curveLog2PdfColor),
        Color("m_pushButtonLogPdfAlarmColorHH", &S::logPdfAlarmColorHH),
        Color("m_pushButtonLogPdfAlarmColorH", &S::logPdfAlarmColorH),
        Color("m_pushButtonLogPdfAlarmColorL", &S::logPdfAlarmColorL),
        Color("m_pushButtonLogPdfAlarmColorLL", &S::logPdfAlarmColorLL),
        Spin("m_spinBoxPdfCurveWidth", &S::curveLogPdfWidth, 3, 7),
        Spin("m_spinBoxPdfCurve2Width", &S::curveLog2PdfWidth, 3, 7),
        Spin("m_spinBoxLogPdfAlarmWidthHH", &S::logPdfAlarmWidthHH, 3, 0),
        Spin("m_spinBoxLogPdfAlarmWidthH", &S::logPdfAlarmWidthH, 3, 0),
        Spin("m_spinBoxLogPdfAlarmWidthL", &S::logPdfAlarmWidthL, 3, 0),
        Spin("m_spinBoxLogPdfAlarmWidthLL", &S::logPdfAlarmWidthLL, 3, 0),
        Bit("m_checkBoxPdfAddData", &S::pdfstatus, 0),
        Bit("m_checkBoxPdfOpen", &S::pdfstatus, 1),
        Bit("m_checkBoxPdfAddMkt", &S::pdfstatus, 2),
        // Calibration, User / Admin, Admin
        Text("m_lineEditSettingsCalHomePath", &S::CalHomePath, "/cal", "/cal/2026"),
        Flag("m_checkBoxRawData", &S::calRawData, false),
        Flag("m_checkBoxExtBrute", &S::calExtBrute, false),
        Flag("m_checkBoxForceLcdOn", &S::calForceLcdOn, false),
        Flag("m_checkBoxCalAsFound", &S::flagCalAsFound),
        Click("m_radioButtonUARemote", [](S& s) { s.modeRemoteFilePathUA = 0; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); },
              [](const S& s) { return s.modeRemoteFilePathUA == 1; }),
        Click("m_radioButtonUALocal", [](S& s) { s.modeRemoteFilePathUA = 1; },
              [](QWidget* w) { return !As<QRadioButton>(w)->isChecked(); },
              [](const S& s) { return s.modeRemoteFilePathUA == 0; }),
        Custom("m_lineEditUARemotePath",
               [](S& s) {
                   // The path field is enabled only in remote mode, which the check on isEnabled()
                   // below relies on.
                   s.modeRemoteFilePathUA = 1;
                   s.filePathUA = QuorvTest::HomeDir() + "/ua-old";
               },
               [](QWidget* w) { return w->isEnabled() && As<QLineEdit>(w)->text() == QuorvTest::HomeDir() + "/ua-old"; },
               [](QWidget* w, ModalAnswerer&) { FinishEditing(As<QLineEdit>(w), QuorvTest::HomeDir() + "/ua-new"); },
               [](const S& s) { return s.filePathUA == QuorvTest::HomeDir() + "/ua-new"; }),
        Text("m_lineEditSettingsAdminCalCertServerAddress", &S::calCertServerAddress, "ftp.one.test", "ftp.two.test"),
        Text("m_lineEditSettingsAdminCalCertFtpUser", &S::calCertFtpUser, "certs", "certs2"),
        // The password lives in the desktop's secret store, never in the settings store.
        Text("m_lineEditSettingsAdminCalCertFtpPass", &S::calCertFtpPass, "old pass", "new, pass", false),
    };
    return bindings;
}

} // namespace

// One main window serves all the tests. The dialogs work directly on its settings record, so
// init() copies the first state back before each test. A test then sets fields, opens a dialog,
// operates its controls and reads the same record, or the driver of a logger record, to see what
// became of the edit.
class TstCSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Taken from m_window, so it is of no use once cleanupTestCase() has dropped the window.
    CMainApp* m_app = nullptr;
    // The settings as they stand after the main window is built; init() restores them from here.
    AppSettings m_initial;

    // A logged-in user with these rights, whose audit entries can be written.
    void LogIn(quint16 rights)
    {
        // Writes the state of the user administration directly, without a password or a login
        // dialog. The rights are joined with the Active flag, so the account counts as one in use.
        CUserAdmin* users = m_app->m_userAdmin;
        UserRecord user;
        user.login = "lab";
        user.firstName = "Mara";
        user.lastName = "Olsen";
        user.flags = rights | UserRecord::Active;
        users->m_enabled = true;
        users->m_users = {user};
        // This is an index into the list replaced on the line before, which holds this one user.
        users->m_currentUser = 0;
        // The audit needs its folder to exist before the first entry is written.
        QDir().mkpath(users->m_folder);
    }

    std::unique_ptr<CSettings> Dialog(const LoggerRecord* record = nullptr)
    {
        // The dialog gets the address of the live settings and keeps it, so its edits are visible
        // in m_app at once. Without a record the PDF range controls have no driver to work on.
        return std::make_unique<CSettings>(m_window.get(), &m_app->m_settings, record);
    }

    template <class T>
    static T* Control(CSettings& dialog, const char* name)
    {
        // The search is by object name and by class, so a control of another class is not found
        // either. The caller gets null then, and the warning tells which name it was.
        T* control = dialog.findChild<T*>(name);
        if (!control)
            qWarning("no control %s", name);
        return control;
    }

    // A q7Lcd logger read from the double: 20.0, 21.5, 23.0 °C from kStart, every 10 minutes.
    LoggerRecord ReadLogger(LoggerDouble& logger)
    {
        // Three samples, 600 seconds apart, with the limits of the recording filled in below as a
        // logger would keep them.
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 600, 3);
        // The extremes are in hundredths of a degree, so 2000 is 20.0 °C. The measuring range
        // below is in whole degrees, and its upper end 85 returns in pdfRanges as the limit of the
        // spin box.
        sector.intTemp.minValue = 2000;
        sector.intTemp.maxValue = 2300;
        sector.intTemp.rangeLow = -40;
        sector.intTemp.rangeHigh = 85;
        logger.WriteDataFile(LoggerDouble::DataFile(
            sector, {LoggerDouble::Word14(20.0), LoggerDouble::Word14(21.5), LoggerDouble::Word14(23.0)}));
        // The record refers to the driver by a plain pointer. Returning the record copies that
        // pointer, not the driver.
        auto* driver = new Cq7Lcd(m_app, m_app->m_settings);
        LoggerRecord record;
        driver->m_dataPath = logger.DataPath();
        if (!ReadDriveIntoRecord(*driver, record))
            qWarning("the double's data file was not read");
        record.m_q7Lcd = driver;
        return record;
    }

    // A humidity logger of the family (q7LcdMu or q7Mu) read from the double: 16 samples every
    // 10 minutes from kStart, humidity rising from 40 to 55 %RH.
    LoggerRecord ReadHumidityLogger(LoggerDouble& logger, quint16 type, bool humidityRead = true)
    {
        // The samples run from 40 + 0 to 40 + 15 %RH, which is where the maximum of 5500
        // hundredths below comes from.
        constexpr int kSamples = 16;
        QList<quint16> words;
        // The words alternate between temperature and humidity, two for each sample, 32 in total.
        // Without humidity its place is still filled, with 0xFFFF, so the temperature words stay
        // where they belong.
        for (int i = 0; i < kSamples; ++i) {
            words << LoggerDouble::Word14(20.0);
            words << (humidityRead ? LoggerDouble::HumidityWord(40.0 + i) : quint16(0xFFFF));
        }
        LoggerRecord record;
        // A generic lambda, because the two driver classes are different types that go through the
        // same steps. The file has to be written before the driver is told to read it.
        const auto read = [&](auto* driver, const QByteArray& file) {
            logger.WriteDataFile(file);
            driver->m_dataPath = logger.DataPath();
            if (!ReadDriveIntoRecord(*driver, record))
                qWarning("the double's data file was not read");
        };
        if (type == DeviceTypeQ7Mu) {
            Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7MuH", kStart, 600, kSamples);
            // The sector keeps 40.00 and 55.00 %RH even if no humidity was read.
            // secondPdfRangeWithoutReadings needs this contradiction between sector and samples.
            sector.intHum.minValue = 4000;
            sector.intHum.maxValue = 5500;
            auto* driver = new Cq7Mu(m_app, m_app->m_settings);
            read(driver, LoggerDouble::Q7MuDataFile(sector, words));
            record.m_q7Mu = driver;
        } else {
            // The channel number is turned into a bit mask here, which switches the humidity
            // channel on.
            Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 1 << Q7LcdMuBit::HumidityChannel, kStart,
                                                                   600, kSamples);
            sector.intHum.minValue = 4000;
            sector.intHum.maxValue = 5500;
            auto* driver = new Cq7LcdMu(m_app, m_app->m_settings);
            read(driver, LoggerDouble::DataFileMu(sector, words));
            record.m_q7LcdMu = driver;
        }
        return record;
    }

private slots:
    void initTestCase()
    {
        // Comes before the main window is built, so that the key is in place for whatever the
        // application reads or writes at its start.
        QuorvTest::SetInstallationCipherKey("0x0123456789ABCDEF");
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        // With these three timers stopped, none of their ticks can run in the middle of a test
        // while a dialog or a wait processes events.
        m_app->m_timer1Sec->stop();
        m_window->m_timer->stop();
        m_window->m_timer1s->stop();
        // Copied last, after the window has done its own work on the settings.
        m_initial = m_app->m_settings;
    }
    void init()
    {
        m_app->m_settings = m_initial;
        // A fixed zone keeps the tests independent of the zone set on the computer.
        m_app->m_settings.timeZone = "Europe/Paris";
        m_app->m_loggers.clear();
        // The index has to go with the cleared list, and -1 selects no logger.
        m_app->m_current = -1;
    }
    // Widgets must be destroyed while the application object still exists, so the window is not
    // left to the destructor of the test object.
    void cleanupTestCase() { m_window.reset(); }

    // Through the dialog and the settings store, control by control.
    void controlsLoadAndStore_data()
    {
        QTest::addColumn<int>("row");
        // The rows carry just the index, since a Binding is made of functions and is no type a
        // test column knows.
        for (int row = 0; row < Bindings().size(); ++row)
            QTest::newRow(Bindings()[row].control) << row;
    }
    void controlsLoadAndStore()
    {
        QFETCH(int, row);
        const Binding& binding = Bindings()[row];
        AppSettings& s = m_app->m_settings;
        // Both modules are switched on and an administrator is logged in, because their pages and
        // the path controls are otherwise missing or disabled. The binding's own values come after
        // that and before the dialog, so they can still change these settings.
        s.modeUAEnable = 1;
        s.modeProfilesEnable = 1;
        LogIn(UserRecord::Admin);
        binding.load(s);
        auto dialog = Dialog();
        auto* control = Control<QWidget>(*dialog, binding.control);
        QVERIFY(control);
        QVERIFY2(binding.shows(control), "the control does not show the stored value");

        // Has to exist before the edit, since a colour button opens its dialog during the click.
        ModalAnswerer answer;
        binding.edit(control, answer);
        QVERIFY2(binding.holds(s), "the record does not hold the edit");
        // The dialog must go on working on the live record and not on a copy, or the checks on
        // that record would mean nothing.
        QVERIFY(dialog->m_settings == &s);

        m_app->m_file->SaveSettings(s);
        // A fresh record with default values, so an edit found in it can only have come from the
        // store.
        AppSettings reloaded;
        m_app->m_file->LoadSettings(reloaded);
        if (binding.stored)
            QVERIFY2(binding.holds(reloaded), "the store does not hold the edit");
        else
            QVERIFY2(!binding.holds(reloaded), "a value that is never stored came back from the store");
    }

    // A cancelled picker changes nothing; a chosen folder or file is stored and shown.
    void pickers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("file");
        QTest::newRow("home path") << "m_pushButtonHomePath" << "m_lineEditSettingsHomePath" << false;
        QTest::newRow("calibration path") << "m_pushButtonCalHomePath" << "m_lineEditSettingsCalHomePath" << false;
        QTest::newRow("user administration path") << "m_pushButtonUAPath" << "m_lineEditUARemotePath" << false;
        QTest::newRow("profile template") << "m_pushButtonProfilePath" << "m_lineEditProfilesTemplateFile" << true;
    }
    void pickers()
    {
        QFETCH(QString, button);
        QFETCH(QString, edit);
        QFETCH(bool, file);
        AppSettings& s = m_app->m_settings;
        s.modeUAEnable = 1;
        s.modeRemoteFilePathUA = 1;
        s.modeProfilesEnable = 1;
        // The template field belongs to the selected profile, so there has to be one.
        s.profiles = {{"Fridge", "", Qt::white, ""}};
        LogIn(UserRecord::Admin);
        const QString chosen = QuorvTest::HomeDir() + "/picked";
        QDir().mkpath(chosen);
        const QString path = file ? chosen + "/template.qrv" : chosen;
        if (file)
            QVERIFY(QuorvTest::WriteTestFile(path, "template"));
        auto dialog = Dialog();
        auto* lineEdit = Control<QLineEdit>(*dialog, qPrintable(edit));
        // Kept for the first click, whose file dialog is cancelled because the answerer has no
        // path yet. The count of file dialogs proves that one was really opened.
        const QString before = lineEdit->text();
        ModalAnswerer answer;
        Control<QPushButton>(*dialog, qPrintable(button))->click();
        QCOMPARE(answer.m_fileDialogs, 1);
        QCOMPARE(lineEdit->text(), before);
        answer.m_path = path;
        Control<QPushButton>(*dialog, qPrintable(button))->click();
        QCOMPARE(lineEdit->text(), path);
        // The rows do not say which field belongs to which button. It is enough that one of the
        // four now holds the path, as none of them held it before.
        const QStringList fields{s.HomePath, s.CalHomePath, s.filePathUA, s.profiles[0].templateFile};
        QVERIFY(fields.contains(path));
    }

    void pagesByModule_data()
    {
        QTest::addColumn<int>("ua");
        QTest::addColumn<int>("hvt");
        QTest::addColumn<int>("profiles");
        QTest::addColumn<QStringList>("pages");
        const QStringList base{"m_tabGeneral", "m_tabGraph", "m_tabData", "m_tabPdf", "m_tabCalibration"};
        QTest::newRow("no modules") << 0 << 0 << 0 << base;
        QTest::newRow("user administration") << 1 << 0 << 0 << base + QStringList{"m_tabUserAdmin"};
        QTest::newRow("profiles") << 0 << 0 << 1 << base + QStringList{"m_tabProfiles"};
        // Customer mode brings the profiles page by itself, although modeProfilesEnable is 0 in
        // this row.
        QTest::newRow("customer mode") << 1 << 1 << 0 << base + QStringList{"m_tabUserAdmin", "m_tabProfiles"};
    }
    void pagesByModule()
    {
        QFETCH(int, ua);
        QFETCH(int, hvt);
        QFETCH(int, profiles);
        QFETCH(QStringList, pages);
        m_app->m_settings.modeUAEnable = ua;
        m_app->m_settings.modeHVTEnable = hvt;
        m_app->m_settings.modeProfilesEnable = profiles;
        auto dialog = Dialog();
        QStringList shown;
        // A page taken out of the tab widget is not counted, so the names collected here are the
        // pages the user sees, in their order.
        for (int i = 0; i < dialog->ui->m_tabWidgetSettings->count(); ++i)
            shown << dialog->ui->m_tabWidgetSettings->widget(i)->objectName();
        QCOMPARE(shown, pages);
        QCOMPARE(dialog->ui->m_tabWidgetSettings->currentWidget(), dialog->ui->m_tabGeneral);
        QCOMPARE(dialog->windowTitle(), QString("QuorvManager 1.26.02"));
        // The dialog has not been shown, so isVisible() would be false for each control.
        // isHidden() is true only for one that was hidden explicitly.
        QVERIFY(dialog->ui->m_checkBoxSettingsBeepButton->isHidden());
        // The form's size, or the screen's room less the window's frame where that is smaller.
        const QSize room = dialog->screen()->availableGeometry().size() - QSize(16, 48);
        // boundedTo() takes the smaller width and the smaller height separately. A screen with 800
        // x 600 free leaves 784 x 552, and the dialog becomes 673 x 552.
        QCOMPARE(dialog->size(), QSize(673, 827).boundedTo(room));
    }

    // A zone this computer does not know is shown and kept with its code: opening the dialog
    // must not move the loggers' clocks.
    void storedZoneKept()
    {
        AppSettings& s = m_app->m_settings;
        s.timeZone = "Mars/Olympus_Mons";
        // The code that zoneChoice gets for +5:30. Nothing can be worked out for the unknown name,
        // so a dialog that recalculated the code on opening would lose this value.
        s.GMT = 0x52;
        auto dialog = Dialog();
        QCOMPARE(dialog->ui->m_comboBoxTimeZone->currentText(), QString("Mars/Olympus_Mons"));
        QCOMPARE(s.timeZone, QString("Mars/Olympus_Mons"));
        QCOMPARE(s.GMT, 0x52);
        // The unknown zone is added to the computer's own list and does not take its place.
        QVERIFY(dialog->ui->m_comboBoxTimeZone->count() > 100);
    }

    void zoneChoice()
    {
        AppSettings& s = m_app->m_settings;
        auto dialog = Dialog();
        QCOMPARE(dialog->ui->m_comboBoxTimeZone->currentText(), QString("Europe/Paris"));
        QComboBox* zones = dialog->ui->m_comboBoxTimeZone;
        // findText() gives the position of the zone, which differs from computer to computer, and
        // the change of index is what stores the choice.
        zones->setCurrentIndex(zones->findText("Asia/Kolkata"));
        QCOMPARE(s.timeZone, QString("Asia/Kolkata"));
        QCOMPARE(s.GMT, 0x52);
        QVERIFY2(dialog->ui->m_labelTimeZoneDescription->text().startsWith("Location: Asia/Kolkata India GMT:+5:30 "),
                 qPrintable(dialog->ui->m_labelTimeZoneDescription->text()));
        const QString clock = dialog->ui->m_labelTimeZoneCurrentTime->text();
        const QString prefix = "Current Time at specified location: ";
        QVERIFY(clock.startsWith(prefix));
        const QDateTime shown = QDateTime::fromString(clock.mid(prefix.size()), "dd/MM/yyyy hh:mm:ss");
        // India keeps the same offset all year: 5 hours and 30 minutes are 19800 seconds.
        const QDateTime kolkata = QDateTime::currentDateTimeUtc().addSecs(5 * 3600 + 1800);
        // The shown text was read without a zone. Building the expected time anew from its date
        // and time makes both plain clock readings, so their difference has no offset in it. Two
        // seconds allow for the time between display and check.
        QVERIFY(qAbs(shown.secsTo(QDateTime(kolkata.date(), kolkata.time()))) <= 2);
    }

    void languageChoice()
    {
        AppSettings& s = m_app->m_settings;
        s.language = 42; // not a language: the first entry shows and the setting stays
        auto dialog = Dialog();
        QCOMPARE(dialog->ui->m_comboBoxLanguage->currentIndex(), 0);
        QCOMPARE(s.language, 42);
        ModalAnswerer answer;
        dialog->ui->m_comboBoxLanguage->setCurrentIndex(6);
        QCOMPARE(s.language, 6);
        QCOMPARE(answer.m_texts, QStringList{"Please, restart the application."});
        // Setting the index that is already current signals no change, so no second request to
        // restart may appear.
        dialog->ui->m_comboBoxLanguage->setCurrentIndex(6);
        QCOMPARE(answer.m_texts.size(), 1);
    }

    // A comma is a decimal mark; a text that is no positive number keeps the energy in use.
    void activationEnergy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("point") << "80.5" << 80.5 << false;
        QTest::newRow("comma") << "83,1447" << 83.1447 << false;
        // A refused row expects 91.0, the value the test stores before it opens the dialog.
        QTest::newRow("not a number") << "abc" << 91.0 << true;
        QTest::newRow("empty") << "" << 91.0 << true;
        QTest::newRow("zero") << "0" << 91.0 << true;
        QTest::newRow("negative") << "-83.1" << 91.0 << true;
    }
    void activationEnergy()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(bool, refused);
        m_app->m_settings.mktActivationEvergy = 91.0;
        auto dialog = Dialog();
        ModalAnswerer answer;
        FinishEditing(dialog->ui->m_lineEditSettingsMktActivationEnergy, typed);
        QCOMPARE(m_app->m_settings.mktActivationEvergy, stored);
        QCOMPARE(answer.m_texts.size(), refused ? 1 : 0);
        // After the message the field returns to the energy in use, written without needless
        // decimals, so 91.0 reads as 91.
        if (refused)
            QCOMPARE(dialog->ui->m_lineEditSettingsMktActivationEnergy->text(), QString("91"));
    }

    void subFolderChoices()
    {
        AppSettings& s = m_app->m_settings;
        // The value goes from 0 to 0x08 with the description, to 0x18 with the file name option,
        // to 0x11 with the date and to 0x10 with none. The option survives the change of folder;
        // its box stays ticked but cannot be operated while another choice is active.
        s.subFolder = 0;
        auto dialog = Dialog();
        dialog->ui->m_radioButtonSubFolderDescription->click();
        dialog->ui->m_checkBoxDescriptionFileName->click();
        QCOMPARE(s.subFolder, quint8(0x18));
        dialog->ui->m_radioButtonSubFolderDate->click();
        QCOMPARE(s.subFolder, quint8(0x11));
        QVERIFY(dialog->ui->m_checkBoxDescriptionFileName->isChecked());
        QVERIFY(!dialog->ui->m_checkBoxDescriptionFileName->isEnabled());
        dialog->ui->m_radioButtonSubFolderNone->click();
        QCOMPARE(s.subFolder, quint8(0x10));
    }

    void defaults()
    {
        AppSettings& s = m_app->m_settings;
        // The fields that are to be reset start away from their defaults, so that one left out by
        // SetDefaults() is noticed. The title option and the home path are the two that must come
        // through unchanged.
        s.modeCelsius = false;
        s.automtion = 0xC0FE;
        s.language = 6;
        s.csvSepIndex = 3;
        s.pdfstatus = 0x0002;
        s.dataStatus = 0x0010;
        s.subFolder = 0x13;
        s.backgroundColor = QColor(0, 0, 0);
        s.showTitle = true;
        s.calRawData = true;
        s.calibration.calRef.fill(1.5);
        s.HomePath = "/kept";
        auto dialog = Dialog();
        dialog->SetDefaults();
        QVERIFY(s.modeCelsius);
        // Only bit 0, the choice of a tab, remains set. Bit 14 is inverted in the dialog, so its
        // being clear means that the double check box is ticked.
        QCOMPARE(s.automtion, quint16(0x0001));
        QCOMPARE(s.autoSetTab, 1);
        QCOMPARE(s.alarmStyle, 1);
        QCOMPARE(s.currentGraphTheme, 1);
        QCOMPARE(s.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
        QCOMPARE(s.logPdfAlarmWidthHH, 1);
        // Bits 0 and 2: the data and the MKT go into the PDF, and opening it afterwards, bit 1, is
        // off.
        QCOMPARE(s.pdfstatus, quint16(0x0005));
        // 0x0F for the four sections, 0x10 for lining up the first records and 0x80 for colouring
        // the background.
        QCOMPARE(s.dataStatus, quint16(0x009F));
        QCOMPARE(s.mktActivationEvergy, 83.1447);
        QCOMPARE(s.subFolder, quint8(0));
        QVERIFY(!s.calRawData);
        // Looks at index 31 and not at the first, so that a reset that stops early is seen.
        QCOMPARE(s.calibration.calRef[31], 0.0);
        QCOMPARE(s.language, 3);
        QCOMPARE(s.csvSepIndex, 1);
        QCOMPARE(s.csvDecIndex, 0);
        QVERIFY(s.showTitle);
        QCOMPARE(s.HomePath, QString("/kept"));
    }

    void themes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("grid");
        // Theme 0 is expected to leave these four colours alone, so its row repeats the colour the
        // test has set.
        const QColor own(1, 2, 3);
        QTest::newRow("-") << 0 << own << own << own << own;
        QTest::newRow("White") << 1 << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(230, 230, 230);
        QTest::newRow("Grey") << 2 << QColor(230, 230, 230) << QColor(0, 0, 0) << QColor(0, 0, 0)
                              << QColor(204, 204, 204);
        QTest::newRow("Dark") << 3 << QColor(0, 0, 0) << QColor(255, 255, 0) << QColor(200, 200, 200)
                              << QColor(76, 76, 76);
    }
    void themes()
    {
        QFETCH(int, theme);
        QFETCH(QColor, background);
        QFETCH(QColor, curve);
        QFETCH(QColor, text);
        QFETCH(QColor, grid);
        AppSettings& s = m_app->m_settings;
        for (QColor* color : {&s.backgroundColor, &s.curveColor, &s.textColor, &s.gridColor, &s.alarmHColor})
            *color = QColor(1, 2, 3);
        // The start index must differ from the one chosen below, or the combo box would signal
        // nothing. Theme 0 therefore starts from 2 and the others from 0.
        s.currentGraphTheme = theme == 0 ? 2 : 0;
        s.textSize = 18;
        s.alarmWidthHH = 9;
        auto dialog = Dialog();
        dialog->ui->m_comboBoxTheme->setCurrentIndex(theme);
        QCOMPARE(s.currentGraphTheme, theme);
        QCOMPARE(s.backgroundColor, background);
        QCOMPARE(s.curveColor, curve);
        QCOMPARE(s.textColor, text);
        QCOMPARE(s.gridColor, grid);
        // These values are the same for the four rows. Even "-", which leaves the curve, text,
        // grid and background colours alone, sets the alarm colour, the text size and the alarm
        // width back.
        QCOMPARE(s.alarmHColor, QColor(255, 102, 102));
        QCOMPARE(s.textSize, 12);
        QCOMPARE(s.alarmWidthHH, 3);
    }

    // A colour or width of the user's own makes the theme "-" without applying theme 0.
    void ownColorLeavesTheme()
    {
        AppSettings& s = m_app->m_settings;
        auto dialog = Dialog();
        dialog->ui->m_comboBoxTheme->setCurrentIndex(3);
        // Changed in the record after the dark theme was applied. Applying theme 0 would reset the
        // alarm settings as the themes test shows, so the 7 still being there proves that only the
        // name of the theme changed.
        s.alarmWidthH = 7;
        ModalAnswerer answer; // cancels the colour dialog
        dialog->ui->m_pushButtonGridColor->click();
        QCOMPARE(s.currentGraphTheme, 0);
        QCOMPARE(dialog->ui->m_comboBoxTheme->currentText(), QString("-"));
        // The colour is still that of the dark theme, because the picker was cancelled. Pressing
        // the button is enough to leave the theme.
        QCOMPARE(s.gridColor, QColor(76, 76, 76));
        QCOMPARE(s.alarmWidthH, 7);
    }

    void pdfDefaultButton()
    {
        AppSettings& s = m_app->m_settings;
        s.curveLogPdfColor = QColor(1, 1, 1);
        s.logPdfAlarmColorLL = QColor(2, 2, 2);
        s.curveLog2PdfWidth = 9;
        s.logPdfAlarmWidthL = 0;
        // This and the curve colour of the Graph page are outside the reach of the button and must
        // stay, while the PDF colours and widths go back to their defaults.
        s.pdfstatus = 0x0002;
        s.curveColor = QColor(3, 3, 3);
        auto dialog = Dialog();
        dialog->ui->m_pushButtonLogPdfDefault->click();
        QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
        QCOMPARE(s.logPdfAlarmColorLL, QColor(0, 0, 255));
        QCOMPARE(s.curveLog2PdfWidth, 2);
        QCOMPARE(s.logPdfAlarmWidthL, 1);
        QCOMPARE(s.pdfstatus, quint16(0x0002));
        QCOMPARE(s.curveColor, QColor(3, 3, 3));
        QCOMPARE(dialog->ui->m_pushButtonPdfCurveColor->styleSheet(), QString("background-color: rgb(127,0,127);"));
    }

    void dataSectionRules()
    {
        AppSettings& s = m_app->m_settings;
        // The low four bits are the sections: 0x01 specification, 0x02 alarms, 0x04 statistics,
        // 0x08 data. 0x20, 0x40 and 0x80 are the exclusive colourings black, text and background.
        // At least one section must stay ticked, so the first click is undone and 0x84 remains.
        // Ticking the data gives 0x8C, dropping the statistics 0x88, and the last click is refused
        // again.
        s.dataStatus = 0x84; // statistics only, coloured background
        auto dialog = Dialog();
        dialog->ui->m_checkBoxDataAddStat->click(); // the last ticked section
        QCOMPARE(s.dataStatus, quint16(0x84));
        QVERIFY(dialog->ui->m_checkBoxDataAddStat->isChecked());
        // The colouring concerns the rows of the data section, so its buttons can be used only
        // while that section is ticked.
        QVERIFY(!dialog->ui->m_radioButtonDataBlack->isEnabled());
        dialog->ui->m_checkBoxDataAddData->click();
        QVERIFY(dialog->ui->m_radioButtonDataBlack->isEnabled());
        dialog->ui->m_checkBoxDataAddStat->click();
        QCOMPARE(s.dataStatus, quint16(0x88));
        dialog->ui->m_checkBoxDataAddData->click();
        QCOMPARE(s.dataStatus, quint16(0x88));
    }

    // Cancel, Escape and the window's close button put everything back; OK keeps the edits.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
        QTest::newRow("OK") << "ok";
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, how);
        AppSettings& s = m_app->m_settings;
        s.modeProfilesEnable = 1;
        s.profiles = {{"Kept", "K1", QColor(10, 20, 30), ""}};
        // Saved first, so that there is a file for the later comparison that holds exactly this
        // state.
        m_app->m_file->SaveSettings(s);
        // QSettings works out the file from the organisation and application names, so these must
        // be the ones the application saves under.
        const QString storePath = QSettings("Quorv", "QuorvManagerAdmin").fileName();
        const QByteArray before = QuorvTest::ReadTestFile(storePath);
        LoggerDouble logger;
        LoggerRecord record = ReadLogger(logger);
        // Copies just the ranges part of the driver. It is a snapshot that later changes to the
        // driver do not touch.
        const PdfGraphRanges rangesBefore = *record.m_q7Lcd;

        auto dialog = Dialog(&record);
        dialog->show();
        // Escape and the close button act on a window that is open, so the test waits until it is
        // on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        ModalAnswerer answer;
        // The edits are spread over several pages and reach the settings, the list of profiles and
        // the driver of the record, which is not part of the settings and has to be put back
        // separately.
        dialog->ui->m_comboBoxTemperatureUnit->setCurrentIndex(1);
        dialog->ui->m_comboBoxTheme->setCurrentIndex(3);
        dialog->ui->m_checkBoxAutoQrv->click();
        dialog->ui->m_radioButtonDataBlack->click();
        FinishEditing(dialog->ui->m_lineEditSettingsHomePath, "/elsewhere");
        dialog->ui->m_pushButtonProfilesAdd->click();
        dialog->ui->m_spinBoxPdfRangeMaxY1->setValue(70);
        // The edit is already in the driver before a button is pressed. Cancelling therefore has
        // to undo work and cannot simply drop it.
        QVERIFY(record.m_q7Lcd->m_pdfManualRange1);
        if (how == "cancel")
            dialog->ui->m_buttonBox->button(QDialogButtonBox::Cancel)->click();
        else if (how == "escape")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else if (how == "close")
            dialog->close();
        else
            dialog->ui->m_buttonBox->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog->isVisible());

        m_app->m_file->SaveSettings(s);
        if (how != "ok") {
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            // Comparing the whole files also catches a field that the dialog changed without being
            // asked to. The password is missing from this comparison and is checked in memory on
            // the next line.
            QCOMPARE(WithoutCipherText(QuorvTest::ReadTestFile(storePath)), WithoutCipherText(before));
            QCOMPARE(s.calCertFtpPass, m_initial.calCertFtpPass);
            QCOMPARE(record.m_q7Lcd->m_pdfManualRange1, rangesBefore.m_pdfManualRange1);
            QCOMPARE(record.m_q7Lcd->m_pdfRangeMax1, rangesBefore.m_pdfRangeMax1);
            return;
        }
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!s.modeCelsius);
        QCOMPARE(s.currentGraphTheme, 3);
        QCOMPARE(s.HomePath, QString("/elsewhere"));
        // The profile from the start and the one added in the dialog.
        QCOMPARE(s.profiles.size(), 2);
        QVERIFY(record.m_q7Lcd->m_pdfManualRange1);
    }

    void profileList()
    {
        AppSettings& s = m_app->m_settings;
        s.modeProfilesEnable = 1;
        s.profiles.clear();
        auto dialog = Dialog();
        Ui::CSettings* ui = dialog->ui;
        QVERIFY(!ui->m_pushButtonProfilesRemove->isEnabled());
        ModalAnswerer answer;
        // With an empty list the button must not even open a colour dialog, which the count of
        // answers shows.
        ui->m_pushButtonProfileColor->click(); // nothing to colour
        QCOMPARE(answer.m_answered, 0);

        // Two clicks make one profile: after the first, the list holds a "New profile" and the
        // button is disabled, so the second has no effect.
        ui->m_pushButtonProfilesAdd->click();
        ui->m_pushButtonProfilesAdd->click();
        QCOMPARE(s.profiles.size(), 1);
        QCOMPARE(s.profiles[0].name, QString("New profile"));
        QCOMPARE(s.profiles[0].color, QColor(255, 255, 255));
        QVERIFY(!ui->m_pushButtonProfilesAdd->isEnabled());
        // The button stays off while a name merely contains "New profile", not just while it
        // equals it.
        FinishEditing(ui->m_lineEditProfilesName, "My New profile 2");
        QVERIFY(!ui->m_pushButtonProfilesAdd->isEnabled());
        FinishEditing(ui->m_lineEditProfilesName, "Fridges");
        QVERIFY(ui->m_pushButtonProfilesAdd->isEnabled());
        // A logger keeps 7 bytes of the identifier: the edit is cut at a whole character.
        FinishEditing(ui->m_lineEditProfilesID, QString::fromUtf8("K\xC3\xBChl-\xC3\xA4\xC3\xB6"));
        // K, h, l and the hyphen take one byte each and the u with its dots two, 6 in total. The
        // next letter needs two bytes and would end at 8, beyond the 7 allowed, so it is left out
        // whole.
        QCOMPARE(s.profiles[0].id, QString::fromUtf8("K\xC3\xBChl-"));
        QCOMPARE(ui->m_lineEditProfilesID->text(), s.profiles[0].id);
        answer.m_color = QColor(0, 128, 255);
        ui->m_pushButtonProfileColor->click();
        QCOMPARE(s.profiles[0].color, QColor(0, 128, 255));
        QCOMPARE(ui->m_pushButtonProfileColor->styleSheet(), QString("background-color: rgb(0,128,255);"));

        s.profiles = {{"A", "", Qt::red, ""}, {"B", "", Qt::green, ""}, {"C", "", Qt::blue, ""}};
        // An index of -1 selects the last profile, here row 2. Removing it moves the selection up
        // to the new last row.
        dialog->UpdateProfiles(-1);
        QCOMPARE(ui->m_listWidgetProfiles->currentRow(), 2);
        ui->m_pushButtonProfilesRemove->click();
        QCOMPARE(ui->m_listWidgetProfiles->currentRow(), 1);
        ui->m_listWidgetProfiles->setCurrentRow(0);
        QCOMPARE(ui->m_lineEditProfilesName->text(), QString("A"));
        // After a removal at the top the selection stays on row 0, where B has moved up, and the
        // fields have to show B.
        ui->m_pushButtonProfilesRemove->click();
        QCOMPARE(s.profiles.size(), 1);
        QCOMPARE(ui->m_lineEditProfilesName->text(), QString("B"));
    }

    void profileFile()
    {
        AppSettings& s = m_app->m_settings;
        s.modeProfilesEnable = 1;
        const QString folder = QuorvTest::HomeDir() + "/profiles";
        QDir().mkpath(folder);
        LoggerDouble logger;
        // Called for the data file it writes, not for the record: the import accepts a template
        // without a question only if it is a logger's file.
        ReadLogger(logger);
        const QString templ = logger.DataPath();
        s.profiles = {{"Fridge", "F1", QColor(10, 20, 30, 128), templ}, {"Loose", "", QColor(1, 2, 3), ""}};
        auto dialog = Dialog();
        ModalAnswerer answer;
        QVERIFY(dialog->ExportProfiles(folder + "/two.json"));
        const QJsonArray written = QJsonDocument::fromJson(QuorvTest::ReadTestFile(folder + "/two.json")).array();
        QCOMPARE(written.size(), 2);
        // The alpha value comes first, followed by red, green and blue: 80, 0a, 14 and 1e are 128,
        // 10, 20 and 30. Without it a half transparent colour would come back opaque.
        QCOMPARE(written[0].toObject().value("color").toString(), QString("#800a141e"));

        // The import replaces the list, so this third profile must be gone afterwards. A list that
        // was merged would have more than two entries.
        s.profiles.append({"Added later", "", Qt::white, ""});
        QVERIFY(dialog->ImportProfiles(folder + "/two.json"));
        QCOMPARE(s.profiles.size(), 2);
        QCOMPARE(s.profiles[0], (LoggerProfile{"Fridge", "F1", QColor(10, 20, 30, 128), templ}));
        QCOMPARE(dialog->ui->m_listWidgetProfiles->currentRow(), 1);
        QVERIFY(answer.m_texts.isEmpty());

        // Unreadable, foreign and unwritable files say so and keep the list.
        const QList<LoggerProfile> kept = s.profiles;
        // Valid JSON, but an object where an array is expected.
        QVERIFY(QuorvTest::WriteTestFile(folder + "/object.json", "{\"name\": \"x\"}"));
        QVERIFY(QuorvTest::WriteTestFile(folder + "/text.json", "not json"));
        QVERIFY(!dialog->ImportProfiles(folder + "/missing.json"));
        QVERIFY(!dialog->ImportProfiles(folder + "/object.json"));
        QVERIFY(!dialog->ImportProfiles(folder + "/text.json"));
        QVERIFY(!dialog->ExportProfiles(folder + "/no such folder/profiles.json"));
        // One message for each refusal, in the order of the calls: missing file, object, plain
        // text and then the export.
        QCOMPARE(answer.m_texts.size(), 4);
        QVERIFY(answer.m_texts[0].startsWith("The profiles file could not be opened: "));
        QVERIFY(answer.m_texts[1].startsWith("This file holds no profiles: "));
        QVERIFY(answer.m_texts[3].startsWith("The profiles could not be saved: "));
        QCOMPARE(s.profiles, kept);

        // Elements that are no objects are skipped; a missing colour is an invalid one.
        QVERIFY(QuorvTest::WriteTestFile(folder + "/odd.json", "[3, {\"name\": \"No colour\", \"id\": 7}]"));
        QVERIFY(dialog->ImportProfiles(folder + "/odd.json"));
        QCOMPARE(s.profiles.size(), 1);
        QCOMPARE(s.profiles[0].name, QString("No colour"));
        // The identifier stands in the file as a number and not as text, and is taken as empty.
        QVERIFY(s.profiles[0].id.isEmpty());
        QVERIFY(!s.profiles[0].color.isValid());

        s.profiles.clear();
        QVERIFY(dialog->ExportProfiles(folder + "/empty.json"));
        QCOMPARE(QJsonDocument::fromJson(QuorvTest::ReadTestFile(folder + "/empty.json")).array().size(), 0);
    }

    // An export over an older file on a full disk keeps that file and says why.
    void profileExportOnFullDisk()
    {
        m_app->m_settings.profiles = {{"Fridge", "F1", QColor(10, 20, 30), ""}};
        QuorvTest::FullDisk disk("profiles.json", "[]");
        // Mounting needs rights that an ordinary account may not have, so the test is skipped then
        // and does not fail.
        if (!disk.IsMounted())
            QSKIP("needs the right to mount a small file system");
        auto dialog = Dialog();
        ModalAnswerer answer;
        QVERIFY(!dialog->ExportProfiles(disk.FilePath()));
        // The line after the path is the system's own text for a full disk, so the cause of the
        // failed write has to reach the user.
        QCOMPARE(answer.m_texts, QStringList{"The profiles could not be saved: " + disk.FilePath() + "\nNo space left on device"});
        // A direct write would have emptied the old file before the disk turned out to be full.
        QVERIFY(disk.OldFileKept());
    }

    // Templates that are missing or are no logger data file, and identifiers longer than a
    // logger keeps, are shown first; No keeps the list.
    void profileImportAsksAboutUnusableProfiles_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<int>("count");
        QTest::newRow("No") << QMessageBox::No << 1;
        QTest::newRow("Yes") << QMessageBox::Yes << 3;
    }
    void profileImportAsksAboutUnusableProfiles()
    {
        QFETCH(QMessageBox::StandardButton, button);
        QFETCH(int, count);
        AppSettings& s = m_app->m_settings;
        s.profiles = {{"Before", "", Qt::white, ""}};
        const QString folder = QuorvTest::HomeDir() + "/profiles";
        QDir().mkpath(folder);
        // Exists but is no logger data, while gone.qrv is never created. The third profile below
        // has an identifier of 8 bytes, one more than a logger keeps.
        QVERIFY(QuorvTest::WriteTestFile(folder + "/notes.qrv", "plain text, not a logger file"));
        const QJsonArray array{QJsonObject{{"name", "Gone"}, {"templateFile", folder + "/gone.qrv"}},
                               QJsonObject{{"name", "Notes"}, {"templateFile", folder + "/notes.qrv"}},
                               QJsonObject{{"name", "Long"}, {"id", "12345678"}}};
        QVERIFY(QuorvTest::WriteTestFile(folder + "/unusable.json", QJsonDocument(array).toJson()));
        auto dialog = Dialog();
        ModalAnswerer answer;
        answer.m_button = button;
        // The return value tells whether the list was taken over, so it follows the answer.
        QCOMPARE(dialog->ImportProfiles(folder + "/unusable.json"), button == QMessageBox::Yes);
        // The three troubles come in a single question and not one after the other, and it must
        // name each profile.
        QCOMPARE(answer.m_texts.size(), 1);
        for (const char* name : {"Gone: ", "Notes: ", "Long: "})
            QVERIFY2(answer.m_texts[0].contains(name), qPrintable(answer.m_texts[0]));
        QCOMPARE(s.profiles.size(), count);
        // After Yes the last profile is the long one, cut from 12345678 to 1234567. After No it is
        // still the one from before, which has no identifier.
        QCOMPARE(s.profiles.last().id, QString(count == 3 ? "1234567" : ""));
    }

    // The range of a q7Lcd record: set up from the recording while automatic, edited in the
    // display unit and kept in °C in the driver.
    void pdfRanges_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("axisMin");
        QTest::addColumn<int>("axisMax");
        QTest::addColumn<int>("typedMax");
        QTest::addColumn<double>("storedMax");
        QTest::addColumn<QString>("label");
        QTest::newRow("Celsius") << true << 15 << 27 << 30 << 30.0 << "Y Max (°C)";
        // Typed in °F and kept in °C: (86 - 32) * 5 / 9 is 30, the same stored value as in the row
        // above.
        QTest::newRow("Fahrenheit") << false << 65 << 77 << 86 << 30.0 << "Y Max (°F)";
    }
    void pdfRanges()
    {
        QFETCH(bool, celsius);
        QFETCH(int, axisMin);
        QFETCH(int, axisMax);
        QFETCH(int, typedMax);
        QFETCH(double, storedMax);
        QFETCH(QString, label);
        m_app->m_settings.modeCelsius = celsius;
        LoggerDouble logger;
        LoggerRecord record = ReadLogger(logger);
        Cq7Lcd& driver = *record.m_q7Lcd;
        auto dialog = Dialog(&record);
        Ui::CSettings* ui = dialog->ui;
        QCOMPARE(driver.m_pdfRangeStart1, kStart);
        // Three samples span two intervals of 600 seconds.
        QCOMPARE(driver.m_pdfRangeEnd1, kStart.addSecs(1200));
        QVERIFY(!driver.m_pdfManualRange1);
        QCOMPARE(ui->m_spinBoxPdfRangeMinY1->value(), axisMin);
        QCOMPARE(ui->m_spinBoxPdfRangeMaxY1->value(), axisMax);
        QCOMPARE(ui->m_labelPdfRangeMaxY1->text(), label);
        // The logger's upper limit of 85 °C is 85 * 9 / 5 + 32 = 185 °F.
        QCOMPARE(ui->m_spinBoxPdfRangeMaxY1->maximum(), celsius ? 85 : 185);

        // Editing a value is enough to make the range manual; the box ticks itself.
        ui->m_spinBoxPdfRangeMaxY1->setValue(typedMax);
        QVERIFY(ui->m_checkBoxManualRange1->isChecked());
        QVERIFY(driver.m_pdfManualRange1);
        QCOMPARE(driver.m_pdfRangeMax1, storedMax);
        // The PDF takes the typed value, converted once.
        driver.GraphAxisRange();
        // The axis may be rounded outward, so it has to cover the requested range but need not
        // equal it.
        QVERIFY(driver.m_axisMax >= typedMax);
        QVERIFY(driver.m_axisMin <= axisMin);

        // Going back to automatic changes the flag alone, and the typed maximum stays in the
        // driver.
        ui->m_checkBoxManualRange1->click();
        QVERIFY(!driver.m_pdfManualRange1);
        QCOMPARE(driver.m_pdfRangeMax1, storedMax);

        // A range made manual keeps its values when the dialog opens again.
        driver.m_pdfManualRange1 = 1;
        // The old dialog is closed first, so that two of them never work on one driver. Opening
        // the new one would recalculate the range if it were automatic, so the stored maximum must
        // survive because of the flag set by hand.
        dialog.reset();
        dialog = Dialog(&record);
        QCOMPARE(driver.m_pdfRangeMax1, storedMax);
        QCOMPARE(dialog->ui->m_spinBoxPdfRangeMaxY1->value(), typedMax);
    }

    // The visible window outward: -3.7 to 25.6 gives -4 to 26, a start two intervals before
    // the first sample stays two intervals before it, and a left edge 2.05 intervals before it
    // goes out to three (10-minute samples).
    void rangeFromGraph_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("shownMin");
        QTest::addColumn<int>("shownMax");
        QTest::addColumn<double>("storedMin");
        QTest::addColumn<int>("leftEdge"); // seconds from the first sample
        QTest::addColumn<int>("start");
        QTest::newRow("Celsius") << true << -3.7 << 25.6 << -4 << 26 << -4.0 << -1200 << -1200;
        // In °F the rounding is done in the shown unit: 68.3 goes down to 68 and 73.2 up to 74.
        // The lower end is then stored as (68 - 32) * 5 / 9 = 20 °C.
        QTest::newRow("Fahrenheit") << false << 68.3 << 73.2 << 68 << 74 << 20.0 << -1200 << -1200;
        QTest::newRow("left edge between two steps") << true << -3.7 << 25.6 << -4 << 26 << -4.0 << -1230 << -1800;
    }
    void rangeFromGraph()
    {
        QFETCH(bool, celsius);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, shownMin);
        QFETCH(int, shownMax);
        QFETCH(double, storedMin);
        QFETCH(int, leftEdge);
        QFETCH(int, start);
        m_app->m_settings.modeCelsius = celsius;
        LoggerDouble logger;
        LoggerRecord record = ReadLogger(logger);
        auto dialog = Dialog(&record);
        // The dialog takes the range from the graph of the main window, so the test prepares that
        // widget.
        auto* graph = m_window->findChild<QCustomPlot*>("m_widgetGraph");
        QVERIFY(graph);
        graph->clearGraphs();
        dialog->ui->m_pushButtonPdfRangeGetFromGraph1->click(); // nothing drawn: nothing taken
        QVERIFY(!record.m_q7Lcd->m_pdfManualRange1);

        // The graph needs no data. Its presence makes the button act, and the range comes from the
        // axes.
        graph->addGraph();
        const double first = double(kStart.toSecsSinceEpoch());
        // The horizontal axis counts seconds since the epoch. The right edge lies 1230 seconds, or
        // 2.05 intervals, behind the first sample and goes out to three, so the end is expected at
        // 1800 although the last sample is at 1200.
        graph->xAxis->setRange(first + leftEdge, first + 1230);
        graph->yAxis->setRange(low, high);
        // Moves to the second page, so that the return to the first one after the click can be
        // seen.
        dialog->ui->m_tabWidgetPdfRange->setCurrentIndex(1);
        dialog->ui->m_pushButtonPdfRangeGetFromGraph1->click();
        // The graph belongs to the window shared by the tests, so it is left empty again.
        graph->clearGraphs();
        const Cq7Lcd& driver = *record.m_q7Lcd;
        QVERIFY(driver.m_pdfManualRange1);
        QCOMPARE(driver.m_pdfRangeStart1, kStart.addSecs(start));
        QCOMPARE(driver.m_pdfRangeEnd1, kStart.addSecs(1800));
        QCOMPARE(driver.m_pdfRangeMin1, storedMin);
        QCOMPARE(dialog->ui->m_spinBoxPdfRangeMinY1->value(), shownMin);
        QCOMPARE(dialog->ui->m_spinBoxPdfRangeMaxY1->value(), shownMax);
        QVERIFY(dialog->ui->m_checkBoxManualRange1->isChecked());
        QCOMPARE(dialog->ui->m_tabWidgetPdfRange->currentIndex(), 0);
    }

    // The humidity range is set up as the temperature range: from the recording while it is
    // automatic, so that ticking Manual without an edit keeps the axis the PDF had (40 to 55 %RH:
    // ten steps of 2 around 46).
    void secondPdfRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("q7LcdMu") << int(DeviceTypeQ7LcdMu);
        QTest::newRow("q7Mu") << int(DeviceTypeQ7Mu);
    }
    void secondPdfRange()
    {
        QFETCH(int, type);
        LoggerDouble logger(type == DeviceTypeQ7Mu ? "q7Mu" : "q7LcdMu");
        LoggerRecord record = ReadHumidityLogger(logger, quint16(type));
        QCOMPARE(record.m_type, quint16(type));
        // Points at the ranges part of whichever driver was read, so the checks below are the same
        // for both logger types.
        PdfGraphRanges* ranges = nullptr;
        // The call is wrapped because the two driver classes differ. The argument 1 asks for the
        // second axis, the humidity.
        std::function<void()> pdfAxis;
        if (type == DeviceTypeQ7Mu) {
            ranges = record.m_q7Mu;
            pdfAxis = [&] { record.m_q7Mu->GraphAxisRange(1); };
        } else {
            ranges = record.m_q7LcdMu;
            pdfAxis = [&] { record.m_q7LcdMu->GraphAxisRange(1); };
        }
        auto dialog = Dialog(&record);
        Ui::CSettings* ui = dialog->ui;
        QVERIFY(!ranges->m_pdfManualRange2);
        QCOMPARE(ranges->m_pdfRangeStart2, kStart);
        // Sixteen samples span fifteen intervals, 9000 seconds.
        QCOMPARE(ranges->m_pdfRangeEnd2, kStart.addSecs(15 * 600));
        // Ten steps of 2 around 46 reach from 46 - 10 = 36 to 46 + 10 = 56, which covers the
        // samples from 40 to 55.
        QCOMPARE(ui->m_spinBoxPdfRangeMinY2->value(), 36);
        QCOMPARE(ui->m_spinBoxPdfRangeMaxY2->value(), 56);
        QCOMPARE(ui->m_dateTimeEditPdfRangeEndX2->dateTime(), kStart.addSecs(15 * 600));

        ui->m_checkBoxManualRange2->click();
        QVERIFY(ranges->m_pdfManualRange2);
        // Runs the calculation of the PDF itself. It leaves its result in m_axisMin and m_axisMax,
        // and these must equal the values the dialog offered.
        pdfAxis();
        QCOMPARE(QList<qint32>({ranges->m_axisMin, ranges->m_axisMax}), QList<qint32>({36, 56}));

        // A manual range keeps what the user made of it when the dialog opens again.
        ranges->m_pdfRangeMax2 = 70;
        dialog.reset();
        dialog = Dialog(&record);
        QCOMPARE(dialog->ui->m_spinBoxPdfRangeMaxY2->value(), 70);
        // Only the driver of the row's type was made. The other pointer has to be null, for which
        // delete does nothing.
        delete record.m_q7Mu;
        delete record.m_q7LcdMu;
    }

    // A logger that read no humidity, its sector keeping 40 to 55 %RH: the automatic range is the
    // one the PDF gives it, the humidity's whole range.
    void secondPdfRangeWithoutReadings_data() { secondPdfRange_data(); }
    void secondPdfRangeWithoutReadings()
    {
        QFETCH(int, type);
        LoggerDouble logger(type == DeviceTypeQ7Mu ? "q7Mu" : "q7LcdMu");
        // The last argument fills the humidity words with 0xFFFF but leaves 40 and 55 %RH in the
        // sector.
        LoggerRecord record = ReadHumidityLogger(logger, quint16(type), false);
        auto dialog = Dialog(&record);
        // A range taken from the sector would show 36 to 56 here, so 0 to 100 proves that the
        // samples decide.
        QCOMPARE(dialog->ui->m_spinBoxPdfRangeMinY2->value(), 0);
        QCOMPARE(dialog->ui->m_spinBoxPdfRangeMaxY2->value(), 100);
        // The dialog goes first, since it works on the driver that is deleted next.
        dialog.reset();
        delete record.m_q7Mu;
        delete record.m_q7LcdMu;
    }

    // The dialog fits the screen with OK and Cancel on it; on a screen lower than the form its
    // pages scroll, where there is room it keeps the form's fixed 673 x 827.
    void dialogFitsTheScreen()
    {
        auto dialog = Dialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QSize room = dialog->screen()->availableGeometry().size();
        const QSize form(673, 827);
        // Smaller and not equal, because the window's frame needs room of its own on the screen.
        QVERIFY(dialog->height() < room.height());
        QVERIFY(dialog->width() < room.width());
        QPushButton* ok = dialog->ui->m_buttonBox->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isVisible());
        // The lower edge of the button, converted to the dialog's coordinates, must lie inside the
        // dialog. isVisible() alone would also be true for a button beyond the edge.
        QVERIFY(ok->mapTo(dialog.get(), QPoint(0, ok->height())).y() <= dialog->height());
        auto* pages = dialog->findChild<QScrollArea*>("m_scrollAreaSettings");
        QVERIFY(pages);
        // The 48 pixels are the allowance for the frame that pagesByModule uses too. With 600 free
        // the pages have to scroll, with 900 the form keeps its full size of 827.
        if (room.height() < form.height() + 48) {
            // Every page is laid out at least at its minimum, scrolled where the dialog is lower.
            QVERIFY(dialog->height() < form.height());
            QVERIFY(pages->widget()->height() >= pages->widget()->minimumSizeHint().height());
        } else {
            // With the full size there must also be nothing left to scroll.
            QCOMPARE(dialog->size(), form);
            QCOMPARE(pages->verticalScrollBar()->maximum(), 0);
        }
        dialog->reject();
    }

    void pdfRangesWithoutRecord()
    {
        auto dialog = Dialog();
        Ui::CSettings* ui = dialog->ui;
        QVERIFY(!ui->m_spinBoxPdfRangeMaxY1->isEnabled());
        QVERIFY(!ui->m_checkBoxManualRange2->isEnabled());
        // Taking the range from the graph stays possible without a record, while the fields
        // themselves are disabled.
        QVERIFY(ui->m_pushButtonPdfRangeGetFromGraph1->isEnabled());
        // With no logger to give a measuring range, the limits are 1 and 99.
        QCOMPARE(ui->m_spinBoxPdfRangeMaxY1->minimum(), 1);
        QCOMPARE(ui->m_spinBoxPdfRangeMaxY1->maximum(), 99);
        // The labels follow the unit at once. Only the temperature label changes; the humidity
        // keeps %R.H. in both units.
        ui->m_comboBoxTemperatureUnit->setCurrentIndex(1);
        QCOMPARE(ui->m_labelPdfRangeMinY1->text(), QString("Y Min (°F)"));
        QCOMPARE(ui->m_labelPdfRangeMinY2->text(), QString("Y Min (%R.H.)"));
        ui->m_comboBoxTemperatureUnit->setCurrentIndex(0);
        QCOMPARE(ui->m_labelPdfRangeMinY1->text(), QString("Y Min (°C)"));
    }

    // The core may drop the record, and delete its driver, while the dialog is open.
    void recordGoneWhileOpen()
    {
        LoggerDouble logger;
        LoggerRecord record = ReadLogger(logger);
        auto dialog = Dialog(&record);
        delete record.m_q7Lcd;
        // The dialog still holds the address of this record, which is now an empty one without a
        // driver. It has to look there again before it touches the driver it knew.
        record = LoggerRecord();
        // The edits below must have no effect at all, since the driver they were meant for is
        // already deleted.
        dialog->ui->m_spinBoxPdfRangeMaxY1->setValue(40);
        dialog->ui->m_checkBoxManualRange1->click();
        dialog->UpdateUi();
        // After the update the dialog must have given up its own pointer to the driver as well.
        QVERIFY(!dialog->m_driver);
        dialog->reject();
    }

    void beepAlarmByFirmware_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("enabled");
        // The version holds the major number in the high byte and the minor one in the low byte,
        // so 0x0602 is 6.02. For the q7LcdMu the alarm beep begins with 6.03, while the q7Lcd has
        // it at 1.00 already.
        QTest::newRow("q7LcdMu 6.02") << int(DeviceTypeQ7LcdMu) << 0x0602 << false;
        QTest::newRow("q7LcdMu 6.03") << int(DeviceTypeQ7LcdMu) << 0x0603 << true;
        QTest::newRow("q7Lcd 1.00") << int(DeviceTypeQ7Lcd) << 0x0100 << true;
    }
    void beepAlarmByFirmware()
    {
        QFETCH(int, type);
        QFETCH(int, firmware);
        QFETCH(bool, enabled);
        // No driver is attached; type and firmware version are enough for this decision.
        LoggerRecord record;
        record.m_type = quint16(type);
        record.m_firmwareVersion = quint16(firmware);
        auto dialog = Dialog(&record);
        QCOMPARE(dialog->ui->m_checkBoxSettingsBeepAlarm->isEnabled(), enabled);
    }

    void boxLoggerCurveNames()
    {
        LoggerRecord box;
        box.m_type = DeviceTypeORik;
        // The names of the curves come from the application's current logger, as no record is
        // handed to the dialog.
        m_app->m_loggers = {box};
        m_app->m_current = 0;
        auto dialog = Dialog();
        QCOMPARE(dialog->ui->m_labelGraphCurve->text(), QString("Internal Temperature"));
        QCOMPARE(dialog->ui->m_labelGraphCurve2->text(), QString("External Temperature"));
        m_app->m_loggers[0].m_type = DeviceTypeQ7Lcd;
        // The names are set while the dialog is built, so the changed type shows only in a new
        // one.
        dialog = Dialog();
        QCOMPARE(dialog->ui->m_labelGraphCurve->text(), QString("Curve"));
    }

    // Only a logged-in administrator changes where the users live, and the change is audited
    // when the dialog is closed with OK.
    void userAdminPathByAdministratorOnly()
    {
        AppSettings& s = m_app->m_settings;
        s.modeUAEnable = 1;
        s.modeRemoteFilePathUA = 0;
        CUserAdmin* users = m_app->m_userAdmin;
        LogIn(UserRecord::Viewer);
        auto dialog = Dialog();
        QVERIFY(!dialog->ui->m_radioButtonUARemote->isEnabled());
        // A click on a disabled button does nothing, so the stored mode must stay local.
        dialog->ui->m_radioButtonUARemote->click();
        QCOMPARE(s.modeRemoteFilePathUA, 0);

        LogIn(UserRecord::Admin);
        // The rights are looked at when the dialog is built, hence a new one after the other
        // login.
        dialog = Dialog();
        dialog->ui->m_radioButtonUARemote->click();
        FinishEditing(dialog->ui->m_lineEditUARemotePath, QuorvTest::HomeDir() + "/shared-ua");
        // The audit entry is written by OK and not by the edits, so this click has to come before
        // the audit is read.
        dialog->ui->m_buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(s.modeRemoteFilePathUA, 1);
        const QString audit = users->ReadAudit(QDate::currentDate());
        QVERIFY2(audit.contains("User / Admin settings path: Remote path " + QuorvTest::HomeDir() + "/shared-ua"),
                 qPrintable(audit));
    }

    void savePagePictures()
    {
        const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
        // Without the variable there is nowhere to put the pictures, and an ordinary run skips
        // this.
        if (folder.isEmpty())
            QSKIP("QUORV_FORM_SHOTS not set");
        AppSettings& s = m_app->m_settings;
        s.modeUAEnable = 1;
        s.modeProfilesEnable = 1;
        s.HomePath = "/home/lab/Loggers";
        s.subFolder = 0x18;
        s.timeZone = "America/New_York";
        // Bits 0, 1, 4 and 15: the choice of a tab, automatic data file and PDF, and automatic
        // reload.
        s.automtion = 0x8013;
        s.profiles = {{"Cold room", "CR1", QColor(40, 120, 220), "/home/lab/Templates/coldroom.qrv"},
                      {"Freezer -20", "FZ20", QColor(120, 200, 255), "/home/lab/Templates/freezer.qrv"},
                      {"Transport", "TR", QColor(230, 140, 30), ""}};
        // Needed for the user administration page to be drawn with its controls enabled.
        LogIn(UserRecord::Admin);
        LoggerDouble logger;
        LoggerRecord record = ReadLogger(logger);
        auto dialog = Dialog(&record);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTabWidget* tabs = dialog->ui->m_tabWidgetSettings;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Lets the events of the new page run, so that it is laid out before the picture is
            // taken.
            QTest::qWait(100);
            // The folder has to exist, since save() does not create it and returns false. The
            // first picture is called preferences_m_tabGeneral.png, after the object name of its
            // page.
            QVERIFY(dialog->grab().save(folder + "/preferences_" + tabs->widget(i)->objectName() + ".png"));
        }
    }
};

QUORV_TEST_WIDGETS_MAIN(TstCSettings)
#include "tst_csettings.moc"
} // namespace QUORV_TEST_UNIT
