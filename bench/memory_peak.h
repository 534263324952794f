#pragma once
// The heap the benchmark program holds: every allocation is counted with the
// size the allocator really gave it, so a peak is what the process needed.

#include <cstddef>

std::size_t LiveHeapBytes();
// Starts a new peak from what is held now.
void ResetHeapPeak();
std::size_t HeapPeakBytes();
