// SPDX-License-Identifier: GPL-2.0-or-later
// The heap grown in one step for a document, and that memory advised for huge pages.
#include "platform/files/heap_room.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kova::platform {

namespace {

constexpr int kDefaultTopPad = 128 * 1024; // glibc's own
constexpr std::size_t kMostRoom = std::size_t(1) << 30;
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
// Below glibc's smallest mmap threshold, so taken from the heap. Blocks are taken until the heap
// grows: first the memory it holds free, then its top. Bounded for a heap that never grows.
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::size_t kMostBlocks = 1024; // 64 MiB

std::uintptr_t heapEnd() {
    return std::uintptr_t(sbrk(0));
}

} // namespace

HeapRoom::HeapRoom(std::size_t bytes) {
    mallopt(M_TOP_PAD, int(std::min(bytes, kMostRoom)));
    // The heap grows when a request no longer fits at its top, and then by the padding at once.
    const std::uintptr_t start = heapEnd();
    std::vector<void*> blocks;
    while (heapEnd() == start && blocks.size() < kMostBlocks)
        blocks.push_back(std::malloc(kBlock));
    for (void* block : blocks)
        std::free(block);
    const std::uintptr_t end = heapEnd(); // freeing may have given a little back
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

HeapRoom::~HeapRoom() {
    mallopt(M_TOP_PAD, kDefaultTopPad);
}

} // namespace kova::platform
