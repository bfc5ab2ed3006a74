#include "cwebpage.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QMetaEnum>

// This library is loaded beside the program and keeps a category of its own; off by default.
Q_LOGGING_CATEGORY(lcWebHome, "quorv.webhome", QtInfoMsg)

CWebPage::CWebPage(QObject* parent)
    : QWebEnginePage(parent)
{
}

bool CWebPage::OpenInBrowser(const QUrl& url)
{
    if (url.scheme() != "http" && url.scheme() != "https") {
        qCDebug(lcWebHome).noquote() << "Link refused:" << url.toString();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

// The engine loads the new window's first address into the page it gets here; that address
// goes to the browser instead and the page is dropped.
QWebEnginePage* CWebPage::createWindow(WebWindowType type)
{
    Q_UNUSED(type);
    auto* page = new CWebPage(this);
    connect(page, &QWebEnginePage::urlChanged, page, [page](const QUrl& url) {
        OpenInBrowser(url);
        page->deleteLater();
    });
    return page;
}

bool CWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    qCDebug(lcWebHome).noquote() << "Navigation requested:" << url.toString() << "type:"
                       << QMetaEnum::fromType<NavigationType>().valueToKey(type);
    if (type == NavigationTypeLinkClicked) {
        OpenInBrowser(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
