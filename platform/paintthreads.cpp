/*
 * Caps Qt's global thread pool, shared process-wide, at one thread.
 */
#include "paintthreads.h"

#include <QThreadPool>

namespace Platform {

void PaintWithOneWorker() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

} // namespace Platform
