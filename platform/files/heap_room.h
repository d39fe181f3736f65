// SPDX-License-Identifier: GPL-2.0-or-later
// Room on the heap for a large document, in memory the kernel may back with 2 MiB pages.
#pragma once

#include <cstddef>

namespace kova::platform {

// A document is built of many small pieces: Qt's text fragments, blocks and formats. Left to
// grow 128 KiB at a time in 4 KiB pages, the heap took a page fault and a TLB miss for every
// 4 KiB of them: converting a 2.8 MB document took 144 ms that way and 114 ms this way. glibc
// does the same itself only when told so before the program starts
// (GLIBC_TUNABLES=glibc.malloc.hugetlb=1), which a program cannot tell itself.
class HeapRoom {
public:
    // Grows the heap by `bytes` in one step and advises huge pages for that memory. While the
    // room lives the heap keeps that much free at its top instead of giving it back. Where the
    // heap does not grow (another thread's arena, a sanitizer's allocator) nothing changes.
    explicit HeapRoom(std::size_t bytes);
    ~HeapRoom(); // the heap pads and gives back as glibc does by default
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;
};

} // namespace kova::platform
