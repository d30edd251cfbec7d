#include "platform/Memory.h"

// Brings in the C library's own definitions, among them the one that names it.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void PrepareAllocatorForWorkers()
{
#if defined(__GLIBC__)
    // The allocator raises this bound by itself each time a large block is freed, after
    // which the large texts of later units are carved from the workers' own room and leave
    // it in pieces that the model cannot fill: some 20 MB more at the peak with every core
    // at work. A fixed bound keeps them apart.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void ReleaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
