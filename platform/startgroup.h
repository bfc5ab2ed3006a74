#pragma once
// A setgid installation: the program starts with a group that may read the installation's key
// file, reads it, and gives that group up for good before the toolkit loads any plug-in. The
// process then holds the key, and neither the user's own programs nor code they could have it
// load reach the key file or this process's memory.

namespace Platform {

// Whether the process started with a group other than its user's own (a setgid start).
bool StartedWithOtherGroup();

// Real, effective and saved group all become the real one, checked: 0, or errno's value.
int GiveUpStartGroup();

// Keeps only the environment a desktop program needs from its start, and leaves out the
// toolkit's option that names a folder of plug-ins: what is left names no place to load code
// from into this process.
void KeepSafeEnvironment(int* argc, char** argv);

} // namespace Platform
