#include "chomeview.h"

#include "app/installation.h"
#include "webhome/homewebview.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLibrary>
#include <QStackedLayout>
#include <QTimer>

CHomeView::CHomeView(QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout(this))
    , m_notice(new QLabel(this))
{
    m_notice->setObjectName("m_labelHomeNotice");
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice->setText(
        tr("The Home tab shows the maker's web page: news, software updates and help for your loggers.\n\n"
           "No address is set for this installation. Set \"makerServerAddress\" (an https address) in "
           "Quorv/QuorvManagerInstall.conf in the system configuration folder (/etc/xdg), or write an "
           "https address in the file \"url.txt\" beside the program."));
    m_stack->addWidget(m_notice);
}

QUrl CHomeView::HomeAddress(const QString& urlFileText)
{
    const QUrl url(urlFileText.trimmed(), QUrl::StrictMode);
    if (url.isValid() && url.scheme() == "https" && !url.host().isEmpty())
        return url;
    return MakerServerAddress();
}

void CHomeView::ShowAddress(const QUrl& address, int delayMs)
{
    if (address.isEmpty() || address == m_address)
        return;
    m_address = address;
    QTimer::singleShot(delayMs, this, [this, address] { Load(address); });
}

// The view is made with the first address to load: its library brings the web engine's.
void CHomeView::Load(const QUrl& address)
{
    if (address != m_address)
        return; // a later address replaced it
    if (!m_view && !CreateWebView()) {
        m_address.clear();
        return;
    }
    m_view->setProperty("url", address);
}

// Only from the program's own folder, never from a search path. The library stays loaded for
// the program's life: the view's code lives in it.
bool CHomeView::CreateWebView()
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/quorv_webhome");
    const auto create =
        reinterpret_cast<decltype(&QuorvCreateHomeWebView)>(library.resolve("QuorvCreateHomeWebView"));
    if (!create) {
        qWarning().noquote() << "Home page not shown:" << library.errorString();
        m_notice->setText(tr("The Home page cannot be shown: its web view could not be loaded.\n\n%1")
                              .arg(library.errorString()));
        return false;
    }
    m_view = create(this);
    m_stack->addWidget(m_view);
    m_stack->setCurrentWidget(m_view);
    return true;
}
