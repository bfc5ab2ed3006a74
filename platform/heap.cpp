/*
 * Raises two malloc thresholds, which also ends glibc's own adjustment of them.
 */
#include "heap.h"

#include <malloc.h>

namespace Platform {

void KeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

} // namespace Platform
