#include "counted_allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> g_allocations{0};
std::atomic<int64_t> g_live_bytes{0};

void release(void* p) noexcept {
    if (!p) return;
    g_live_bytes -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

uint64_t counted_allocations() { return g_allocations.load(); }
int64_t counted_live_bytes() { return g_live_bytes.load(); }

// Counted allocations are freed as they were made, with malloc and free; GCC, seeing the
// replaced operators inlined, takes that for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        g_live_bytes += static_cast<int64_t>(malloc_usable_size(p));
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
