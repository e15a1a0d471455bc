/*
 * Counts calls to the global operator new per thread, so a caller subtracts two readings taken on
 * one thread; under the address or thread sanitizer the count stays zero.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

}  // namespace

std::size_t bench::AllocationCount() {
    return allocationCount;
}

// The sanitizers bring these operators themselves.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
#endif
