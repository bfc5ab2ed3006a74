#include "heap.h"

#include <malloc.h>

namespace Platform {

void KeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
}

} // namespace Platform
