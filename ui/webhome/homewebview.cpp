#include "homewebview.h"

#include "cwebpage.h"

#include <QWebEngineView>

// The page is the view's child, so it goes with the view.
extern "C" Q_DECL_EXPORT QWidget* QuorvCreateHomeWebView(QWidget* parent)
{
    auto* view = new QWebEngineView(parent);
    view->setPage(new CWebPage(view));
    return view;
}
