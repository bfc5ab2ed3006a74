#pragma once
// The alarm LED pictures of the status box and the logger tree at the size they are shown: each
// is drawn and scaled once per state and size, and kept in the application's pixmap cache
// rather than drawn again at every refresh.

#include "cmainapp.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QSize>
#include <QString>

namespace LedPictures {

template <class Draw>
QPixmap Cached(const QString& key, Draw draw)
{
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = draw();
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

inline QString Key(const char* kind, int state, const QSize& size)
{
    return QStringLiteral("quorv-led-%1-%2-%3x%4")
        .arg(QLatin1String(kind))
        .arg(state)
        .arg(size.width())
        .arg(size.height());
}

// Five LEDs side by side (CMainApp::MakeLedStrip); noGreen: without the green lamp.
inline QPixmap Strip(const CMainApp& app, quint8 bits, bool noGreen, const QSize& size)
{
    return Cached(Key("strip", noGreen ? 0x100 | bits : bits, size), [&] {
        return app.MakeLedStrip(bits, noGreen).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
}

// Five LEDs one above the other (CMainApp::MakeLedColumn); noGreen: without the green lamp, all
// dark without bits.
inline QPixmap Column(const CMainApp& app, quint8 bits, bool noGreen, const QSize& size)
{
    return Cached(Key("column", noGreen ? 0x100 | bits : bits, size), [&] {
        return app.MakeLedColumn(bits, noGreen).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
}

} // namespace LedPictures
