/*
 * Passes the header's two size limits to glibc; elsewhere it does nothing.
 */
#include "misc/heap_tuning.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void HeapTuning::keepLargeBlocksOnTheHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, int(largeBlockBytes));
    mallopt(M_TRIM_THRESHOLD, int(keptFreeBytes));
#endif
}
