#pragma once

#include <cstdint>

// The heap allocations made so far by the whole program. A benchmark linking
// counted_allocations.cpp has the global operators new and delete replaced by counting ones.
uint64_t counted_allocations();
// The bytes those allocations hold now (as the allocator sized them), all freed ones taken off.
int64_t counted_live_bytes();
