#pragma once
// Qt's raster painter splits a fill of more than about a hundred rows of spans into tasks of 64
// rows on the global thread pool and waits for them all. A window's fills are mostly small: the
// frame lines of a page, a scroll bar, the grid lines of a table, each as tall as the window.
// Waking a worker for each task costs more than the task, so the pool keeps one worker, and a
// split fill wakes one thread.

namespace Platform {

// The program's own work never uses the global pool. Called once, before the first paint.
void PaintWithOneWorker();

} // namespace Platform
