#pragma once
// How the process keeps freed memory. A logger's recording is decoded into series of a few
// hundred kilobytes each, dropped and decoded again on every plug-in; by default the C library
// hands such blocks back to the system at once, and every new recording then pays a page fault
// per 4 KB before its first sample is written.

namespace Platform {

// Blocks up to 1 MB come from the heap, and up to 8 MB freed at its top stay there for the next
// recording. Called once, before the application object exists.
void KeepFreedMemory();

} // namespace Platform
