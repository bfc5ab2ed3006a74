#pragma once
// How the process keeps freed memory. A logger's recording is decoded into series of a few
// hundred kilobytes each, dropped and decoded again on every plug-in, and a graph's paint
// buffers (about 1 MB each for a small graph, 8 MB maximised) are made anew whenever it shows
// at a new size; by default the C library hands such blocks back to the system at once, and
// every new one then pays a page fault per 4 KB before it is first written.

namespace Platform {

// Blocks up to 16 MB come from the heap, and up to 32 MB freed at its top stay there for the
// next recording or picture. Called once, before the application object exists.
void KeepFreedMemory();

} // namespace Platform
