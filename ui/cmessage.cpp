/*
 * Shows a text in a window without a parent and counts tenths of a second down on a repeating
 * timer, closing itself at zero.
 */
#include "cmessage.h"
#include "textwidths.h"
#include "ui_cmessage.h"

#include "app/version.h"
#include "platform/slotsbyname.h"

#include <QTimer>

CMessage::CMessage(QWidget*, const QString& text, int seconds)
    : QDialog(nullptr)
    , ui(new Ui::CMessage)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowTitle(QString("%1 Admin %2 QLib:%3").arg(ProgramName, ProgramVersion, qVersion()));
    ui->m_labelMessage->setText(text);
    // 3 seconds become 30 ticks of 100 ms; 0 leaves a count on which Timer() returns at once, so
    // the window stays.
    m_countdown = seconds * 10;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMessage::Timer);
    m_timer->start(100);
    FitWidthsToTexts(this);
}

CMessage::~CMessage() { delete ui; }

void CMessage::Timer()
{
    if (m_countdown == 0)
        return;
    if (--m_countdown == 0)
        close();
}
