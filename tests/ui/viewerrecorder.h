#pragma once
// Stands in for the desktop's viewer in window tests: while it lives, the files the program asks
// the desktop to open are kept instead of opened.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class ViewerRecorder : public QObject
{
    Q_OBJECT
public:
    ViewerRecorder() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~ViewerRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList m_opened;
public slots:
    void Open(const QUrl& url) { m_opened << url.toLocalFile(); }
};
