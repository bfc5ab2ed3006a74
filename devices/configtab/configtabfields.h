#pragma once
// What the families' Configure-tab exchanges share: the level widgets of an alarm page, the
// conversions between the tab's values and a sector's (hundredths, samples, durations), the
// links to a logger's documents on the maker's server and the battery picture.

#include "devices/sharedlayouts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

class QCheckBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QObject;
class QSlider;
namespace Ui {
class MainWindow;
}
struct AppSettings;

constexpr int kSecondsPerDay = 86400;
// The latest year a delayed start's date can name.
constexpr int kLastStartDelayYear = 2099;

struct AlarmWidgets
{
    QCheckBox* enable;
    QDoubleSpinBox* threshold;
    QSlider* slider;
    QDateTimeEdit* delay;
    QDateTimeEdit* total;
};

// The level widgets of the internal-temperature and humidity pages, in the sector's level order
// EH, H, L, EL.
std::array<AlarmWidgets, AlarmLevelCount> IntTempAlarms(Ui::MainWindow* form);
std::array<AlarmWidgets, AlarmLevelCount> HumidityAlarms(Ui::MainWindow* form);
// The external-temperature page's; an HT model's ambient probe.
std::array<AlarmWidgets, AlarmLevelCount> ExtTempAlarms(Ui::MainWindow* form);

// A shown temperature (°C or °F) in hundredths of a degree Celsius, and back. Only the binary
// representation error is kept from the truncation: 2.3 °C is 230, not 229.
qint16 TemperatureToSector(double shown, bool celsius);
double TemperatureToTab(qint16 hundredths, bool celsius);
// A value that needs no unit conversion (humidity) in hundredths, with the same truncation.
qint16 HundredthsToSector(double shown);

// A duration editor's value for any number of seconds: the days in the year, the rest in the
// time of day. Unlike a time of day this keeps delays of a day and more.
QDateTime DurationOf(qint64 seconds);
// Seconds of a duration editor, days counted from the year 2000.
qint64 EditorSeconds(const QDateTimeEdit* editor);
quint16 SecondsToSamples(qint64 seconds, quint32 interval);
// The recording-duration editor keeps its days (0 to 999) in the milliseconds.
QDateTime StopDelayEditorValue(qint64 seconds);
qint64 StopDelayEditorSeconds(const QDateTimeEdit* editor);

// A threshold, its delays and enable bit shown on a level's widgets, and read back; delays in
// samples at the interval, kept when the interval is 0.
void AlarmLevelToUi(const AlarmWidgets& w, const AlarmChannel& channel, int level, double shown, quint32 interval);
void AlarmLevelFromUi(const AlarmWidgets& w, AlarmChannel& channel, int level, qint16 threshold, quint32 interval);

// What a text field of a logger keeps: one Latin-1 byte a character for its names, and for its
// password the UTF-8 bytes, which come back whole only for ASCII. TakeOutUnkept takes the
// characters past last out of text and returns them; cursor, when given, moves back over those
// before it.
constexpr char16_t kLastTextCharacter = 0xFF;
constexpr char16_t kLastPasswordCharacter = 0x7F;
QString TakeOutUnkept(QString& text, int* cursor, char16_t last);

// The Statement of Accuracy box into a q7 sector's flag: ticked sets it; unticked keeps what
// the configuration holds (a template's or the production bench's flag), since unticking the
// box clears the flag itself.
void StatementFromUi(Ui::MainWindow* form, quint8& alarmEnable, int statementBit);

// A logger's calibration date and due date on the tab, "not set" (the editor's least date with
// its special text) for a date the logger has not been given; read back, a date not set leaves
// the sector's bytes as they are, so that configuring gives the logger no date it did not have.
void CalibrationDatesToUi(Ui::MainWindow* form, const DayMonthYear& date, const DayMonthYear& due);
void CalibrationDatesFromUi(Ui::MainWindow* form, DayMonthYear& date, DayMonthYear& due);

// The year of a logger's documents: base plus the serial's third character read as a
// hexadecimal digit.
int SerialYear(const QString& serial, int base);
// The maker's address followed by percent-encoded path segments, so that a serial cannot change
// the target's host, path or query.
QString MakerAddress(const QStringList& segments);
QString LinkHtml(const QString& address, const QString& text);
void ShowLinkLabel(QLabel* label, const QString& html);
// The logger's quality report, filed in the folder of the year its serial gives.
QString QualityReportHtml(const QString& serial, const QString& linkText);

// The battery picture for a voltage in hundredths of a volt: batt4 from the first step down to
// batt0 below the last.
QString BatteryPicture(quint16 hundredthsOfVolt, const std::array<quint16, 4>& steps);

// The reassessment window's boxes and editors: sample indexes counted from the whole recording's
// first sample (recordingStart), which a record that shows only its window no longer starts at.
void ReassessmentWindowToUi(Ui::MainWindow* form, bool on, quint16 start, quint16 stop,
                            const QDateTime& recordingStart, quint32 interval);

// The initials of the user who configures; the driver's parent is the application object.
QString ConfiguringUserInitials(const QObject& driver);
// The export separator and decimal sign the settings give a logger.
char CsvSeparatorOf(const AppSettings& settings);
char DecimalSignOf(const AppSettings& settings);

// Coefficients of the sensor polynomial for loggers whose firmware keeps none of its own.
constexpr float kDefaultCoefficients[7] = {132.516479f,      -0.0290623922f,   3.10420228e-06f,
                                           -4.87982328e-11f, -2.66117593e-14f, 2.42411089e-18f,
                                           -6.61383318e-23f};
