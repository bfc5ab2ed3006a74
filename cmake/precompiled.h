// The Qt and QCustomPlot headers nearly every unit includes, read once per target instead of
// once per unit.
#include <QtCore>
#include <QtGui>
#ifdef QT_WIDGETS_LIB
#include <QtWidgets>
#include <qcustomplot.h>
#endif
