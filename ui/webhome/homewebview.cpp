#include "homewebview.h"

#include "cwebpage.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QWebEngineView>

// The page is the view's child, so it goes with the view.
extern "C" Q_DECL_EXPORT QWidget* QuorvCreateHomeWebView(QWidget* parent)
{
    // The engine needs an OpenGL context shared with its views; without it the engine crashes
    // on a display with OpenGL. The program does not make one at start, where it was the dearest
    // step, so it is made here, once, before the first view. Qt warns that this is late; it works.
    static const bool shared = (QtWebEngineQuick::initialize(), true);
    Q_UNUSED(shared);
    auto* view = new QWebEngineView(parent);
    view->setPage(new CWebPage(view));
    return view;
}
