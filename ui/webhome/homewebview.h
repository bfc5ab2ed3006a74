#pragma once
// The entry of the Home tab's web view library, which the Home view resolves by name: the
// program itself never links the web engine.

class QWidget;

// A web view (QWebEngineView) whose page is a CWebPage, blank until its "url" is set.
extern "C" QWidget* QuorvCreateHomeWebView(QWidget* parent);
