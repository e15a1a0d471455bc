#include "engine/platform/heap.h"

#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>

namespace engine {

void PrepareHeap() {
    constexpr int HugePage = 2 << 20;
    constexpr int Reserve = 160 * HugePage;
    // Another allocator, such as a sanitizer's, refuses.
    if (mallopt(M_MMAP_MAX, 0) != 1) return;
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);
    // The advice stays with the addresses when the block has gone back to the heap.
    if (void* block = std::aligned_alloc(HugePage, Reserve)) {
        madvise(block, Reserve, MADV_HUGEPAGE);
        std::free(block);
    }
}

}  // namespace engine
