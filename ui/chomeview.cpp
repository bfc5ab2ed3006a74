#include "chomeview.h"

#include "cwebpage.h"

#include <QLabel>
#include <QStackedLayout>
#include <QTimer>
#include <QWebEngineView>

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

void CHomeView::ShowAddress(const QUrl& address, int delayMs)
{
    if (address.isEmpty() || address == m_address)
        return;
    m_address = address;
    if (!m_view)
        CreateWebView();
    QTimer::singleShot(delayMs, m_page, [page = m_page, address] { page->setUrl(address); });
}

// The page is the view's child, so it goes with the view.
void CHomeView::CreateWebView()
{
    m_view = new QWebEngineView(this);
    m_page = new CWebPage(m_view);
    m_view->setPage(m_page);
    m_stack->addWidget(m_view);
    m_stack->setCurrentWidget(m_view);
}
