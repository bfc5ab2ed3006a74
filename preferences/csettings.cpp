// The dialog's frame: construction, the refresh that puts the record into every control, the
// running clock, and how OK and Cancel end it.
#include "csettings.h"
#include "ui_csettings.h"
#include "zonecode.h"

#include "app/cmainapp.h"
#include "app/version.h"
#include "dataview/tripfigures.h"
#include "devices/driverdispatch.h"
#include "ui/mainwindow.h"
#include "ui/textwidths.h"
#include "platform/slotsbyname.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <type_traits>

namespace {

constexpr int kStartButtonDelays = 13; // 0 to 12 seconds
// What the window system adds around a dialog: borders and the title bar.
constexpr QSize kWindowFrame(16, 48);

// Each language by its own name, whatever the interface language.
const char* const kLanguages[] = {"中文",     "Dansk",  "Deutsch",   "English", "Français", "Nederlands",
                                  "Italiano", "Polski", "Português", "日本語",  "Español",  "Tiếng Việt"};

// Bit 2 of configuration byte 11: the logger has a humidity channel.
constexpr quint32 kHumidityChannelFlag = 1u << 26;

} // namespace

CSettings::CSettings(MainWindow* parent, AppSettings* settings, const LoggerRecord* record)
    : QDialog(nullptr)
    , m_parent(parent)
    , m_settings(settings)
    , ui(new Ui::CSettings)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    m_updating = true;
    m_profilesUpdating = false;
    m_saved = *settings;
    if (record) {
        m_record = *record;
        WithDriver(*record, [&](auto& driver) {
            m_driver = &driver;
            m_savedRanges = static_cast<const PdfGraphRanges&>(driver);
        });
    }

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle());
    ui->m_tabWidgetSettings->setCurrentWidget(ui->m_tabGeneral);
    ui->m_checkBoxSettingsBeepButton->hide();
    ui->m_tabWidgetSettings->removeTab(ui->m_tabWidgetSettings->indexOf(ui->m_tabAdmin));
    if (m_settings->modeHVTEnable == 0 && m_settings->modeProfilesEnable == 0)
        ui->m_tabWidgetSettings->removeTab(ui->m_tabWidgetSettings->indexOf(ui->m_tabProfiles));

    FillTimeZones();
    // Room for the longest zone or language name: the layout then never cuts the chosen one.
    for (QComboBox* names : {ui->m_comboBoxTimeZone, ui->m_comboBoxLanguage})
        names->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CSettings::Timer1Sec);
    m_timer->start(1000);
    FillCombos();

    const AppSettings& s = *m_settings;
    ui->m_checkBoxPdfAddData->setChecked(s.pdfstatus & 0x01);
    ui->m_checkBoxPdfAddMkt->setChecked(s.pdfstatus & 0x04);
    ui->m_checkBoxPdfOpen->setChecked(s.pdfstatus & 0x02);
    ui->m_checkBoxRawData->setChecked(s.calRawData);
    ui->m_checkBoxForceLcdOn->setChecked(s.calForceLcdOn);
    ui->m_checkBoxExtBrute->setChecked(s.calExtBrute);
    ui->m_checkBoxCalAsFound->setChecked(s.flagCalAsFound);
    ui->m_checkBoxSoundEnable->setChecked(s.flagSoundEnable);
    ui->m_lineEditSettingsMktActivationEnergy->setText(QString::number(s.mktActivationEvergy, 'g', 6));
    SetUpPdfRanges();
    if (m_settings->modeUAEnable == 0)
        ui->m_tabWidgetSettings->removeTab(ui->m_tabWidgetSettings->indexOf(ui->m_tabUserAdmin));
    UpdateUi();
    FitToScreen();
}

CSettings::~CSettings() { delete ui; }

// The form's fixed size (673 x 827), wider where the language's texts need it, where the screen
// has room for it. On a lower or narrower screen the dialog takes what the screen offers and its
// pages scroll inside it, so that OK and Cancel stay on the screen.
void CSettings::FitToScreen()
{
    // In the shown font, the boxes of names keep their longest name whatever room the page has.
    for (QComboBox* names : {ui->m_comboBoxTimeZone, ui->m_comboBoxLanguage}) {
        names->ensurePolished();
        names->setMinimumWidth(names->sizeHint().width());
    }
    FitWidthsToTexts(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("m_scrollAreaSettings");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    delete ui->gridLayout->replaceWidget(ui->m_tabWidgetSettings, scroll);
    scroll->setWidget(ui->m_tabWidgetSettings);
    const QScreen* screen = m_parent ? m_parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    setFixedSize(size().expandedTo(minimumSize()).boundedTo(screen->availableGeometry().size() - kWindowFrame));
}

// The stored zone is shown even when this computer's list lacks it, and is then left as stored:
// choosing another zone is the user's decision, never a side effect of opening the dialog.
void CSettings::FillTimeZones()
{
    QComboBox* zones = ui->m_comboBoxTimeZone;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        zones->addItem(QString::fromLatin1(id));
    int index = zones->findText(m_settings->timeZone, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        zones->insertItem(0, m_settings->timeZone);
        index = 0;
    }
    zones->setCurrentIndex(index);
}

void CSettings::FillCombos()
{
    ui->m_comboBoxStartButtonDelay->clear();
    for (int delay = 0; delay < kStartButtonDelays; ++delay)
        ui->m_comboBoxStartButtonDelay->addItem(QString::number(delay));
    ui->m_comboBoxStartButtonDelay->setCurrentIndex(m_settings->startButtonDelay);

    ui->m_comboBoxTab->clear();
    ui->m_comboBoxTab->addItems({tr("Configure"), tr("Graph"), tr("Data"), tr("Production"), tr("Calibration")});
    ui->m_comboBoxTheme->clear();
    ui->m_comboBoxTheme->addItems({"-", tr("White"), tr("Grey"), tr("Dark")});
    ui->m_comboBoxLanguage->clear();
    for (const char* language : kLanguages)
        ui->m_comboBoxLanguage->addItem(QString::fromUtf8(language));
    ui->m_comboBoxTemperatureUnit->clear();
    ui->m_comboBoxTemperatureUnit->addItems({tr("Celsius"), tr("Fahrenheit")});
    ui->m_comboBoxExcelCsvSeparator->clear();
    ui->m_comboBoxExcelCsvSeparator->addItems({tr("Tab"), ";", ",", tr("Space")});
    ui->m_comboBoxExcelCsvDecimal->clear();
    ui->m_comboBoxExcelCsvDecimal->addItems({".", ","});
}

// A range left automatic shows the axis the PDF would get now, between the configured start
// and stop: range 1 of every family, range 2 of a logger that records humidity. The multi-use
// families give a channel without a reading its configured range.
void CSettings::SetUpPdfRanges()
{
    PdfGraphRanges* ranges = Ranges();
    if (!ranges)
        return;
    const auto readings = [this](int channel) {
        return TripFigures::HasReadings(*m_record, channel, m_record->m_values.value(channel).size());
    };
    DispatchType(m_record->m_type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        auto* driver = qobject_cast<Driver*>(m_driver.data());
        if (!driver)
            return;
        constexpr bool multiUse = std::is_invocable_v<decltype(&Driver::GraphAxisRange), Driver&, int, bool>;
        const QDateTime start = driver->Quorv.FirstSampleTime().Get();
        const QDateTime end = driver->Quorv.LastSampleTime().Get();
        if (!ranges->m_pdfManualRange1) {
            if constexpr (multiUse)
                driver->GraphAxisRange(0, readings(0));
            else
                driver->GraphAxisRange();
            ranges->m_pdfRangeStart1 = start;
            ranges->m_pdfRangeEnd1 = end;
            ranges->m_pdfRangeMax1 = RangeFromDisplay(1, ranges->m_axisMax);
            ranges->m_pdfRangeMin1 = RangeFromDisplay(1, ranges->m_axisMin);
        }
        if constexpr (multiUse) {
            if (ranges->m_pdfManualRange2 || !HasSecondRange())
                return;
            driver->GraphAxisRange(1, readings(1));
            ranges->m_pdfRangeStart2 = start;
            ranges->m_pdfRangeEnd2 = end;
            ranges->m_pdfRangeMax2 = ranges->m_axisMax;
            ranges->m_pdfRangeMin2 = ranges->m_axisMin;
        }
    });
}

// Range 2 is the humidity graph of the multi-use families.
bool CSettings::HasSecondRange() const
{
    const LoggerRecord& record = *m_record;
    return (record.m_type == DeviceTypeQ7LcdMu || record.m_type == DeviceTypeQ7Mu)
        && (record.m_statusFlags & kHumidityChannelFlag);
}

// Both bounds may lie anywhere in the logger's measuring range, in the unit shown: a freezer's
// top is below zero.
void CSettings::ShowRangeLimits()
{
    const LoggerRecord& record = *m_record;
    const bool celsius = m_settings->modeCelsius;
    for (QSpinBox* spin : {ui->m_spinBoxPdfRangeMaxY1, ui->m_spinBoxPdfRangeMinY1})
        spin->setRange(qRound(DisplayTemperature(record.m_range[0], celsius)),
                       qRound(DisplayTemperature(record.m_range[1], celsius)));
    if (HasSecondRange()) {
        for (QSpinBox* spin : {ui->m_spinBoxPdfRangeMaxY2, ui->m_spinBoxPdfRangeMinY2})
            spin->setRange(record.m_range[2], record.m_range[3]);
    }
}

void CSettings::UpdateUi()
{
    m_updating = true;
    ShowGeneralPage();
    ShowDataPage();
    ShowTimeZone();
    ShowGraphPage();
    ShowAutomation();
    ShowPdfColors();
    ShowPathsPages();
    ShowPdfRanges();
    ShowBeepBoxes();
    if (m_settings->modeUAEnable != 0)
        ShowUserAdminPage();
    UpdateProfiles(-1);
    m_updating = false;
}

// The zone is valid only while the combo box names a zone this computer knows.
void CSettings::ShowTimeZone()
{
    m_zone = QTimeZone(ui->m_comboBoxTimeZone->currentText().toLatin1());
    if (!m_zone.isValid())
        return;
    ShowClock();
    m_settings->timeZone = ui->m_comboBoxTimeZone->currentText();
    const ZoneCode code = PackZoneCode(m_zone, QDateTime::currentDateTimeUtc());
    m_settings->GMT = code.gmt;
    QString offset = code.offsetText;
    if (code.gmt & ZoneCode::DaylightBit)
        offset += ' ' + tr("Daylight");
    const QString daylight = code.gmt & ZoneCode::DaylightBit ? tr("Daylight time") : QString();
    // A zone of no country (UTC) has none to name: Qt's name for that is its own word "Default".
    const QString territory =
        m_zone.territory() == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(m_zone.territory());
    ui->m_labelTimeZoneDescription->setText(
        tr("Location:")
        + QString(" %1 %2 %3 %4")
              .arg(ui->m_comboBoxTimeZone->currentText(), territory, QString("GMT:%1 ").arg(offset), daylight));
}

void CSettings::Timer1Sec()
{
    if (m_zone.isValid())
        ShowClock();
}

void CSettings::ShowClock()
{
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const QDateTime there = utc.addSecs(m_zone.offsetFromUtc(utc));
    ui->m_labelTimeZoneCurrentTime->setText(tr("Current Time at specified location: ")
                                            + there.toString("dd/MM/yyyy hh:mm:ss"));
}

QString CSettings::ColorText(const QColor& color)
{
    return QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

void CSettings::on_m_buttonBox_accepted()
{
    KeepUserAdminChange();
    accept();
}

void CSettings::on_m_buttonBox_rejected() { reject(); }

void CSettings::reject()
{
    *m_settings = m_saved;
    if (PdfGraphRanges* ranges = Ranges(); ranges && m_savedRanges)
        *ranges = *m_savedRanges;
    QDialog::reject();
}

// The record's driver object as its PDF ranges, while it lives.
PdfGraphRanges* CSettings::Ranges() const
{
    PdfGraphRanges* ranges = nullptr;
    if (!m_record)
        return nullptr;
    DispatchType(m_record->m_type, [&](auto tag) {
        using Driver = typename decltype(tag)::Type;
        if (auto* driver = qobject_cast<Driver*>(m_driver.data()))
            ranges = driver;
    });
    return ranges;
}
