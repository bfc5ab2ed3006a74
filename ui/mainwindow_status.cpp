// The logger status box of the dock: recording state, alarm word, LED columns of the two
// channels, the logger's latest readings and the Start / Stop button.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "app/ledpictures.h"
#include "dataview/tripfigures.h"
#include "devices/driverdispatch.h"

namespace {

// Low status byte (configuration byte 8) and the restart bit of byte 9.
constexpr quint32 Recording = 1 << 0;
constexpr quint32 Armed = 1 << 5;
constexpr quint32 Stopped = 1 << 6;
constexpr quint32 InDelay = 1 << 7;
constexpr quint32 RestartPossible = 1 << 13;

// Channel blocks of LoggerRecord::m_alarms: the first temperature and the humidity channel.
constexpr int FirstChannel = 0;
constexpr int HumidityChannel = 2;

struct State
{
    const char* picture;
    const char* text;
};

// First match wins.
State StateOf(quint32 flags)
{
    if ((flags & Armed) && (flags & Stopped))
        return {":/Pictures/statusStopPause.png", QT_TRANSLATE_NOOP("MainWindow", "Stopped, Ready to Restart")};
    if (flags & Armed) {
        return {":/Pictures/statusPause.png",
                flags & InDelay ? QT_TRANSLATE_NOOP("MainWindow", "in Delay") : QT_TRANSLATE_NOOP("MainWindow", "Ready")};
    }
    if (flags & Recording)
        return {":/Pictures/statusRecPlay.png", QT_TRANSLATE_NOOP("MainWindow", "Recording")};
    if (flags & Stopped)
        return {":/Pictures/statusStop.png", QT_TRANSLATE_NOOP("MainWindow", "Stopped")};
    return {nullptr, ""};
}

// What a channel's LEDs show: the levels the logger raised, and whether the channel holds samples
// and no reading, which is no pass.
struct ChannelLights
{
    quint8 raised = 0;
    bool noReading = false;
};

ChannelLights LightsOf(const LoggerRecord& record, int channel)
{
    const int series = channel == FirstChannel ? 0 : 1;
    return {quint8((record.m_alarms[size_t(channel)].flags >> 8) & 0x0F), TripFigures::WithoutAnyReading(record, series)};
}

// The humidity the logger last reported; the single-channel families report none.
template <class Driver>
QString HumidityReading(const Driver&)
{
    return QString();
}

QString HumidityReading(const Cq7LcdMu& driver) { return driver.m_currentHumText; }
QString HumidityReading(const Cq7Mu& driver) { return driver.m_currentHumText; }

} // namespace

void MainWindow::UpdateStatusBox()
{
    QLabel* icon = ui->m_labelStatusIcon;
    icon->clear();
    icon->setFrameShape(QFrame::NoFrame);
    icon->setStyleSheet(QString());
    icon->setScaledContents(true);

    const CMainApp& app = *m_app;
    if (app.m_current < 0 || app.m_current >= app.m_loggers.size()) {
        ClearStatusBox();
        return;
    }
    const LoggerRecord& record = app.m_loggers[app.m_current];
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_labelStatusT, ui->m_labelStatusH,
                                                      ui->m_labelStatusAlarmT, ui->m_labelStatusAlarmH})
        w->setEnabled(true);

    const quint32 flags = record.m_statusFlags;
    const State state = StateOf(flags & 0xFF);
    if (state.picture)
        icon->setStyleSheet(QString("image: url(%1)").arg(state.picture));
    QString text = tr(state.text);
    if (!record.m_connected)
        text = tr("%1 (file)").arg(text);

    const bool twoChannels = record.m_wordsPerRecord > 1;
    const ChannelLights first = LightsOf(record, FirstChannel);
    const ChannelLights second = twoChannels ? LightsOf(record, HumidityChannel) : ChannelLights();
    const bool alarm = first.raised || second.raised;
    // Any channel, also one without a column here (an oRik's external probe).
    if (alarm || !TripFigures::SomeSeriesWithoutAnyReading(record)) {
        ui->m_labelStatusAlarm->setText(alarm ? tr("ALARM") : tr("OK", "no alarm"));
        ui->m_labelStatusAlarm->setStyleSheet(alarm ? "color: red" : "color: green");
    } else {
        // Smaller, to keep the longer words inside the box.
        ui->m_labelStatusAlarm->setText(tr("NO READING"));
        ui->m_labelStatusAlarm->setStyleSheet("color: gray; font-size: 18pt");
    }

    ShowStartStopButton(flags);
    ui->m_labelStatusAlarmT->setPixmap(LedColumn(first.raised, first.noReading));
    if (twoChannels) {
        ui->m_labelStatusAlarmH->setPixmap(LedColumn(second.raised, second.noReading));
    } else {
        ui->m_labelStatusH->setEnabled(false);
        ui->m_labelStatusAlarmH->setEnabled(false);
        ui->m_labelStatusAlarmH->setPixmap(LedColumn(0, true));
    }
    ui->m_labelStatusInfo->setText(text);
    ShowReadings(record);
}

void MainWindow::ClearStatusBox()
{
    ui->m_labelStatusInfo->clear();
    ui->m_labelStatusAlarm->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_labelStatusT, ui->m_labelStatusH,
                                                      ui->m_labelStatusAlarmT, ui->m_labelStatusAlarmH})
        w->setEnabled(false);
    ui->m_labelStatusAlarmT->setPixmap(LedColumn(0, true));
    ui->m_labelStatusAlarmH->setPixmap(LedColumn(0, true));
    ui->m_pushButtonStartStopLogger->hide();
    ui->m_labelStatusCurrentT->clear();
    ui->m_labelStatusCurrentH->clear();
}

void MainWindow::ShowStartStopButton(quint32 flags)
{
    QPushButton* button = ui->m_pushButtonStartStopLogger;
    const bool visible = (flags & (Recording | Armed | Stopped)) || (flags & RestartPossible);
    button->setVisible(visible);
    if (!visible)
        return;
    // Read from the resources once, not at every refresh.
    static const QIcon stop(":/Pictures/statusStop.png");
    static const QIcon play(":/Pictures/statusPlay.png");
    m_startStopRole = flags & Recording ? StartStopRole::Stop : flags & Armed ? StartStopRole::Start : StartStopRole::Restart;
    button->setText(m_startStopRole == StartStopRole::Stop    ? tr("Stop")
                    : m_startStopRole == StartStopRole::Start ? tr("Start")
                                                              : tr("Restart"));
    button->setIcon(flags & Recording ? stop : play);
}

QPixmap MainWindow::LedColumn(quint8 raisedBits, bool noGreen) const
{
    return LedPictures::Column(*m_app, raisedBits, noGreen, QSize(15, 75));
}

// The readings always belong to the record shown: a file, or a logger that has not answered
// yet, shows none rather than those of the logger shown before.
void MainWindow::ShowReadings(const LoggerRecord& record)
{
    QString temperature;
    QString humidity;
    if (record.m_connected) {
        WithDriver(record, [&](const auto& driver) {
            if constexpr (DriverTraits<std::decay_t<decltype(driver)>>::Q7Family)
                temperature = driver.m_currentTempText;
            humidity = HumidityReading(driver);
        });
    }
    ui->m_labelStatusCurrentT->setText(temperature);
    ui->m_labelStatusCurrentH->setText(humidity);
}

// Asks the current q7 logger's driver to read the reply the logger left in "CMD.TXT" beside
// its data file. False when the current record is not a q7 logger.
bool MainWindow::ReadCurrentReply()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return false;
    const LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    if (!IsQ7Type(record.m_type))
        return false;
    return WithDriver(record, [](auto& driver) {
        if constexpr (DriverTraits<std::decay_t<decltype(driver)>>::Q7Family)
            driver.ReadCommandReply(driver.m_dataPath);
    });
}

void MainWindow::ReadLoggerReply()
{
    if (ReadCurrentReply())
        UpdateStatusBox();
}
