#pragma once
// The Home tab's web page. Remote content never navigates the view to another site by a click
// and never opens a window of its own: such links go to the desktop's browser, and only when
// they are web addresses.

#include <QUrl>
#include <QWebEnginePage>

class CWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit CWebPage(QObject* parent = nullptr);

    // Hands http and https addresses to the desktop's browser; anything else is refused.
    static bool OpenInBrowser(const QUrl& url);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
