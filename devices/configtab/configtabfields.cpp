/*
 * Moves values between the Configure tab's widgets and a sector's fields, and builds the links,
 * battery picture and export characters that go with them. The ToUi functions turn hundredths and
 * sample counts into shown values and durations, and the FromUi functions reverse this through the
 * same helpers. Delays and totals are stored as sample counts, so both directions need the same
 * interval to agree. Nothing is kept between calls: the state lives in the widgets and in the
 * structures passed in.
 */
#include "configtabfields.h"

#include "ui_mainwindow.h"

#include "app/appsettings.h"
#include "app/cmainapp.h"
#include "app/devicetime.h"
#include "pdf/cpdf.h"
#include "useradmin/cuseradmin.h"

#include <QUrl>

#include <cmath>

// Each row follows the field order of AlarmWidgets. The delay and total editors have the same
// pointer type, so swapping them would still compile and would exchange the two times.
std::array<AlarmWidgets, AlarmLevelCount> IntTempAlarms(Ui::MainWindow* form)
{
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

std::array<AlarmWidgets, AlarmLevelCount> HumidityAlarms(Ui::MainWindow* form)
{
    return {{
        {form->m_checkBoxConfAlarm_IH_HH, form->m_spinBoxConfAlarm_IH_HH, form->m_horizontalSlider_IH_HH,
         form->m_timeEditConfAlarmDelayHumHH, form->m_timeEditConfAlarmTotalHumHH},
        {form->m_checkBoxConfAlarm_IH_H, form->m_spinBoxConfAlarm_IH_H, form->m_horizontalSlider_IH_H,
         form->m_timeEditConfAlarmDelayHumH, form->m_timeEditConfAlarmTotalHumH},
        {form->m_checkBoxConfAlarm_IH_L, form->m_spinBoxConfAlarm_IH_L, form->m_horizontalSlider_IH_L,
         form->m_timeEditConfAlarmDelayHumL, form->m_timeEditConfAlarmTotalHumL},
        {form->m_checkBoxConfAlarm_IH_LL, form->m_spinBoxConfAlarm_IH_LL, form->m_horizontalSlider_IH_LL,
         form->m_timeEditConfAlarmDelayHumLL, form->m_timeEditConfAlarmTotalHumLL},
    }};
}

std::array<AlarmWidgets, AlarmLevelCount> ExtTempAlarms(Ui::MainWindow* form)
{
    return {{
        {form->m_checkBoxConfAlarm_ET_HH, form->m_spinBoxConfAlarm_ET_HH, form->m_horizontalSlider_ET_HH,
         form->m_timeEditConfAlarmDelayExtTempHH, form->m_timeEditConfAlarmTotalExtTempHH},
        {form->m_checkBoxConfAlarm_ET_H, form->m_spinBoxConfAlarm_ET_H, form->m_horizontalSlider_ET_H,
         form->m_timeEditConfAlarmDelayExtTempH, form->m_timeEditConfAlarmTotalExtTempH},
        {form->m_checkBoxConfAlarm_ET_L, form->m_spinBoxConfAlarm_ET_L, form->m_horizontalSlider_ET_L,
         form->m_timeEditConfAlarmDelayExtTempL, form->m_timeEditConfAlarmTotalExtTempL},
        {form->m_checkBoxConfAlarm_ET_LL, form->m_spinBoxConfAlarm_ET_LL, form->m_horizontalSlider_ET_LL,
         form->m_timeEditConfAlarmDelayExtTempLL, form->m_timeEditConfAlarmTotalExtTempLL},
    }};
}

qint16 TemperatureToSector(double shown, bool celsius)
{
    // 35.6 °F becomes 3.6 * 5 / 9 = 2.0 °C, stored as 200.
    return HundredthsToSector(celsius ? shown : (shown - 32.0) * 5.0 / 9.0);
}

double TemperatureToTab(qint16 hundredths, bool celsius)
{
    const double c = hundredths / 100.0;
    return celsius ? c : c * 9.0 / 5.0 + 32.0;
}

qint16 HundredthsToSector(double shown)
{
    const double hundredths = shown * 100.0;
    // The nudge takes the sign of the value and so points away from zero: -2.3 is corrected to
    // -230 just as 2.3 is to 230. It is far smaller than one hundredth, so real further decimals
    // are still cut off.
    return TruncateToInt16(hundredths + std::copysign(1e-6, hundredths));
}

QDateTime DurationOf(qint64 seconds)
{
    // 90000 seconds are one day and 3600 seconds, which gives 1 January 2001, 01:00:00. The month
    // and day stay at 1 January because the year alone carries the days.
    return QDateTime(QDate(2000 + int(seconds / kSecondsPerDay), 1, 1),
                     QTime(0, 0).addSecs(int(seconds % kSecondsPerDay)));
}

qint64 EditorSeconds(const QDateTimeEdit* editor)
{
    return DurationEditToSeconds(editor->dateTime());
}

quint16 SecondsToSamples(qint64 seconds, quint32 interval)
{
    // The interval must not be 0. Part of an interval is dropped, so 100 seconds at 60 become 1
    // sample, and the cap at 65535 keeps a long time from wrapping to a short one in 16 bits.
    return quint16(qMin<qint64>(seconds / interval, 0xFFFF));
}

QDateTime StopDelayEditorValue(qint64 seconds)
{
    // A QTime holds at most 999 milliseconds, so more days than that would make the time invalid.
    const int days = int(qMin<qint64>(seconds / kSecondsPerDay, 999));
    const int rest = int(seconds % kSecondsPerDay);
    // 100000 seconds are 1 day and a rest of 13600, shown as 03:46:40 with 1 in the milliseconds.
    return QDateTime(QDate(2000, 1, 1), QTime(rest / 3600, rest / 60 % 60, rest % 60, days));
}

qint64 StopDelayEditorSeconds(const QDateTimeEdit* editor)
{
    const QTime time = editor->time();
    // The day product is taken in 64 bits, since 999 days are 86313600 seconds and the sum is
    // returned as qint64.
    return qint64(time.msec()) * kSecondsPerDay + time.hour() * 3600 + time.minute() * 60 + time.second();
}

void AlarmLevelToUi(const AlarmWidgets& w, const AlarmChannel& channel, int level, double shown, quint32 interval)
{
    w.enable->setChecked(channel.LevelEnabled(level));
    w.threshold->setValue(shown);
    // Read back from the spin box rather than taken from shown, so the slider follows the value
    // after the box has applied its own range and decimals. The threshold therefore has to be set
    // first.
    w.slider->setValue(int(w.threshold->value()));
    // Widened before multiplying, because a 16-bit count times the interval can exceed 32 bits.
    w.delay->setDateTime(DurationOf(qint64(channel.alarmDelay[size_t(level)]) * interval));
    w.total->setDateTime(DurationOf(qint64(channel.alarmTotal[size_t(level)]) * interval));
}

void AlarmLevelFromUi(const AlarmWidgets& w, AlarmChannel& channel, int level, qint16 threshold, quint32 interval)
{
    SetBit(channel.alarmEnable, level, w.enable->isChecked());
    channel.alarm[size_t(level)] = threshold;
    // SecondsToSamples divides by the interval, so 0 must not reach it. The enable bit and
    // threshold do not depend on it and are stored either way.
    if (interval != 0) {
        channel.alarmDelay[size_t(level)] = SecondsToSamples(EditorSeconds(w.delay), interval);
        channel.alarmTotal[size_t(level)] = SecondsToSamples(EditorSeconds(w.total), interval);
    }
}

QString TakeOutUnkept(QString& text, int* cursor, char16_t last)
{
    QString kept;
    QString unkept;
    // Positions are compared with the cursor as it stood at the start, because the cursor itself
    // moves during the loop. With the cursor at 2 in a text whose character at index 1 is taken
    // out, it ends at 1.
    const int before = cursor ? *cursor : 0;
    for (int i = 0; i < text.size(); ++i) {
        // The test is per UTF-16 unit. Both halves of a surrogate pair lie above the two limits
        // the header defines, so such a character is taken out whole.
        if (text.at(i).unicode() <= last) {
            kept += text.at(i);
            continue;
        }
        unkept += text.at(i);
        if (cursor && i < before)
            --*cursor;
    }
    text = kept;
    return unkept;
}

void StatementFromUi(Ui::MainWindow* form, quint8& alarmEnable, int statementBit)
{
    if (form->m_checkBoxConfStatementOfAccuracy->isChecked())
        SetBit(alarmEnable, statementBit, true);
}

namespace {

// Serves as the editors' least date and as the mark for a date not set, so 1 January 2000 itself
// cannot be entered as a calibration date.
const QDate kNoCalibrationDate(2000, 1, 1);

std::array<QDateEdit*, 2> CalibrationDateEdits(Ui::MainWindow* form)
{
    return {form->m_dateEditConfCalDate, form->m_dateEditConfCalDue};
}

} // namespace

void CalibrationDatesToUi(Ui::MainWindow* form, const DayMonthYear& date, const DayMonthYear& due)
{
    const std::array<const DayMonthYear*, 2> dates = {&date, &due};
    const std::array<QDateEdit*, 2> edits = CalibrationDateEdits(form);
    for (size_t i = 0; i < edits.size(); ++i) {
        // Qt shows the special text only while the editor holds its minimum, so the minimum must
        // be the same date that stands for "not set".
        edits[i]->setMinimumDate(kNoCalibrationDate);
        edits[i]->setSpecialValueText(QCoreApplication::translate("MainWindow", "not set"));
        edits[i]->setDate(dates[i]->IsSet() ? dates[i]->Get() : kNoCalibrationDate);
    }
}

void CalibrationDatesFromUi(Ui::MainWindow* form, DayMonthYear& date, DayMonthYear& due)
{
    const std::array<DayMonthYear*, 2> dates = {&date, &due};
    const std::array<QDateEdit*, 2> edits = CalibrationDateEdits(form);
    for (size_t i = 0; i < edits.size(); ++i) {
        // Strictly later, so the mark is not written to the sector as a real date.
        if (edits[i]->date() > kNoCalibrationDate)
            dates[i]->Set(edits[i]->date());
    }
}

int SerialYear(const QString& serial, int base)
{
    bool ok = false;
    const int digit = serial.mid(2, 1).toInt(&ok, 16);
    // A serial shorter than three characters or with another character there gives the base alone.
    // With base 2010, a C gives 2022.
    return ok ? base + digit : base;
}

QString MakerAddress(const QStringList& segments)
{
    QString address = QString::fromLatin1(CPdf::MakerWebAddress);
    for (const QString& segment : segments)
        address += '/' + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return address;
}

QString LinkHtml(const QString& address, const QString& text)
{
    // The two-argument arg replaces both places in one pass. Chained calls would take a "%2"
    // inside a percent-encoded address, as in "%2F", for the second place. Escaping keeps quotes
    // and angle brackets from ending the attribute or the tag.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

void ShowLinkLabel(QLabel* label, const QString& html)
{
    label->setText(html);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    // The label opens a clicked link itself instead of emitting linkActivated.
    label->setOpenExternalLinks(true);
    label->setVisible(true);
}

QString QualityReportHtml(const QString& serial, const QString& linkText)
{
    // Serials whose third character is 9 to F were made from 2019 to 2025.
    const QChar third = serial.size() > 2 ? serial.at(2) : QChar();
    // A third character B gives 2010 + 11 = 2021. A serial of fewer than three characters leaves
    // the character null and takes 2018.
    const int year = QStringLiteral("9ABCDEF").contains(third) && !third.isNull() ? SerialYear(serial, 2010) : 2018;
    return LinkHtml(MakerAddress({"Quorv", QString::number(year), "QualityReport_" + serial + ".pdf"}), linkText);
}

QString BatteryPicture(quint16 hundredthsOfVolt, const std::array<quint16, 4>& steps)
{
    int level = 0;
    // The steps must descend, as the loop stops at the first one reached. With steps 290, 280, 270
    // and 260, a voltage of 275 is below two of them and gives batt2.
    while (level < 4 && hundredthsOfVolt < steps[size_t(level)])
        ++level;
    return QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(4 - level);
}

void ReassessmentWindowToUi(Ui::MainWindow* form, bool on, quint16 start, quint16 stop,
                            const QDateTime& recordingStart, quint32 interval)
{
    // An index of 0 counts as no limit, so its box stays unticked even while the window is on.
    form->m_checkBoxReassessmentStart->setChecked(on && start != 0);
    form->m_checkBoxReassessmentStop->setChecked(on && stop != 0);
    // With the window off, the editors keep the times they already show.
    if (!on)
        return;
    // Start 10 at an interval of 300 seconds is 3000 seconds after the recording's start.
    form->m_dateTimeEditReassessmentStart->setDateTime(recordingStart.addSecs(qint64(start) * interval));
    form->m_dateTimeEditReassessmentStop->setDateTime(recordingStart.addSecs(qint64(stop) * interval));
}

QString ConfiguringUserInitials(const QObject& driver)
{
    const auto* app = qobject_cast<const CMainApp*>(driver.parent());
    // The cast gives null for a parent of another type or none, and the initials are then empty.
    return app && app->m_userAdmin ? app->m_userAdmin->CurrentUserInitials() : QString();
}

char CsvSeparatorOf(const AppSettings& settings)
{
    static const char kSeparators[] = {'\t', ';', ',', ' '};
    const qint32 separator = settings.csvSepIndex;
    // An index outside the table falls back to the semicolon.
    return separator >= 0 && separator < 4 ? kSeparators[separator] : ';';
}

char DecimalSignOf(const AppSettings& settings)
{
    return settings.csvDecIndex == 1 ? ',' : '.';
}
