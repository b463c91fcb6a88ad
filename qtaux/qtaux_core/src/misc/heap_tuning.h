#pragma once

#include <cstddef>

// How the C library's allocator treats large blocks, set once at the start of
// the process, before any thread but the first runs.
class HeapTuning
{
public:
    // Blocks up to this size come from the heap rather than a fresh mapping.
    static constexpr std::size_t largeBlockBytes = 32 * 1024 * 1024;
    // Free memory at the top of the heap kept for reuse rather than returned.
    static constexpr std::size_t keptFreeBytes = 16 * 1024 * 1024;

    // The console's large transient texts (a sync of a hundred busy rooms runs
    // to a few hundred kilobytes and is copied about a dozen times on its way
    // to the server; a visitor's message of megabytes passes through several
    // strings of its size in as many turns) faulted in their pages anew each
    // time: the allocator's own threshold rises only after a mapped block is
    // freed, and it gives the heap's free top back beyond twice that, so each
    // such text cost several milliseconds of one turn of the GUI thread for
    // each megabyte. Blocks above the threshold (the allocator's own ceiling
    // for it), such as the message list of a very long chat, stay mapped, so
    // that they grow without a copy.
    // The kept free memory is per allocator arena.
    static void keepLargeBlocksOnTheHeap();
};
