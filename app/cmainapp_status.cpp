// Status pictures of a channel's alarm state and the workstation's network identity.
#include "cmainapp.h"

#include <QNetworkInterface>
#include <QPainter>

namespace {

enum Led { Off, Green, Blue, Red };

QPixmap LedPicture(Led led)
{
    static const char* const paths[] = {":/Pictures/LedOff.png", ":/Pictures/LedGreen.png",
                                        ":/Pictures/LedBlue.png", ":/Pictures/LedRed.png"};
    return QPixmap(paths[led]);
}

// Five LEDs drawn one after the other, each at the size of the first picture.
QPixmap PaintLeds(const QSize& size, const Led (&leds)[5], bool horizontal)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    int offset = 0;
    for (Led led : leds) {
        const QPixmap pixmap = LedPicture(led);
        painter.drawPixmap(horizontal ? offset : 0, horizontal ? 0 : offset, pixmap);
        offset += horizontal ? pixmap.width() : pixmap.height();
    }
    return picture;
}

} // namespace

// Bits 0 and 1: the two high thresholds (red); bits 2 and 3: the two low ones (blue). noGreen: no
// green lamp without them either (a channel that read nothing).
QPixmap CMainApp::MakeLedStrip(qint32 alarmBits, quint8 noGreen) const
{
    const quint8 bits = quint8(alarmBits);
    const Led leds[5] = {bits & 8 ? Blue : Off, bits & 4 ? Blue : Off, (bits & 0x0F) || noGreen ? Off : Green,
                         bits & 2 ? Red : Off, bits & 1 ? Red : Off};
    return PaintLeds(QSize(750, 150), leds, true);
}

QPixmap CMainApp::MakeLedColumn(qint32 alarmBits, quint8 noGreen) const
{
    const quint8 bits = quint8(alarmBits);
    const Led leds[5] = {bits & 1 ? Red : Off, bits & 2 ? Red : Off,
                         (bits & 0x0F) || noGreen ? Off : Green, bits & 4 ? Blue : Off,
                         bits & 8 ? Blue : Off};
    return PaintLeds(QSize(150, 750), leds, false);
}

// The first running interface with a hardware address and an IPv4 address.
bool CMainApp::FindNetworkIdentity()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& netInterface : interfaces) {
        if (!(netInterface.flags() & QNetworkInterface::IsRunning))
            continue;
        if (netInterface.hardwareAddress() == "00:00:00:00:00:00")
            continue;
        const auto entries = netInterface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            if (entry.ip().toString().contains('.')) {
                m_macAddress = netInterface.hardwareAddress();
                return true;
            }
        }
    }
    return false;
}
