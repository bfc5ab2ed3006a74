#pragma once
// The Home tab's content. Without an address it is a plain text saying what the tab would show
// and where its address is set. The web view lives in a library of its own (ui/webhome), loaded
// from the program's folder the first time an address is shown: the program starts without the
// web engine's libraries, and the engine and its helper processes start only then.

#include <QUrl>
#include <QWidget>

class QLabel;
class QStackedLayout;

class CHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit CHomeView(QWidget* parent = nullptr);

    // The address written in "url.txt" when it is an https address, else the maker's server of
    // the installation (empty when none is set: the Home page then stays blank).
    static QUrl HomeAddress(const QString& urlFileText);

    // Shows address after delayMs (so that the window shows first), or the notice when it is
    // empty. An address once shown stays loaded until another one is given. When the web view
    // cannot be loaded the notice says so, and the next address shown tries again.
    void ShowAddress(const QUrl& address, int delayMs);

private:
    void Load(const QUrl& address);
    bool CreateWebView();

    QStackedLayout* m_stack = nullptr;
    QLabel* m_notice = nullptr;
    QWidget* m_view = nullptr;
    QUrl m_address;
};
