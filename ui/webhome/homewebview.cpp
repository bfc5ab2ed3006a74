#include "homewebview.h"

#include "cwebpage.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QWebEngineView>

// The page is the view's child, so it goes with the view.
extern "C" Q_DECL_EXPORT QWidget* QuorvCreateHomeWebView(QWidget* parent)
{
    // The engine needs an OpenGL context shared with its views. The program does not ask for one
    // at start (making it costs more than the rest of the start), so it is made here, with the
    // first view; without it the engine crashes on a display with OpenGL. Qt warns that this is
    // late; it works.
    QtWebEngineQuick::initialize();
    auto* view = new QWebEngineView(parent);
    view->setPage(new CWebPage(view));
    return view;
}
