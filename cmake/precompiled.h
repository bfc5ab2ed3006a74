// The Qt and QCustomPlot headers nearly every unit includes, read once per target instead of
// once per unit: the modules the target links.
#include <QtCore>
#ifdef QT_GUI_LIB
#include <QtGui>
#endif
#ifdef QT_WIDGETS_LIB
#include <QtWidgets>
#include <qcustomplot.h>
#endif
