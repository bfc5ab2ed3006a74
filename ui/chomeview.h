#pragma once
// The Home tab's content. Without an address it is a plain text saying what the tab would show
// and where its address is set; the web engine (and its helper processes) starts only the first
// time an address is shown.

#include <QUrl>
#include <QWidget>

class CWebPage;
class QLabel;
class QStackedLayout;
class QWebEngineView;

class CHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit CHomeView(QWidget* parent = nullptr);

    // Shows address (loaded after delayMs so that the window shows first), or the notice when
    // it is empty. An address once shown stays loaded until another one is given.
    void ShowAddress(const QUrl& address, int delayMs);
    // The web page, or null while no address has been shown.
    CWebPage* page() const { return m_page; }

private:
    void CreateWebView();

    QStackedLayout* m_stack = nullptr;
    QLabel* m_notice = nullptr;
    QWebEngineView* m_view = nullptr;
    CWebPage* m_page = nullptr;
    QUrl m_address;
};
