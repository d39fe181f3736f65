// SPDX-License-Identifier: GPL-2.0-or-later
// Room for a large document: the heap grows in one step into memory advised for huge pages, even
// in a process whose heap already holds free memory, and the memory is usable.
#include "platform/files/heap_room.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Bytes of the heap advised for huge pages ("hg" among a mapping's VmFlags).
std::uintptr_t hugeAdvisedHeapBytes() {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    const auto heapEnd = std::uintptr_t(sbrk(0));
    std::uintptr_t advised = 0, from = 0, to = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        if (dash > 0 && line.indexOf(' ') > dash) {
            from = line.left(dash).toULongLong(nullptr, 16);
            to = line.mid(dash + 1, line.indexOf(' ') - dash - 1).toULongLong(nullptr, 16);
        } else if (line.startsWith("VmFlags:") && line.contains(" hg") && to <= heapEnd &&
                   to > heapEnd - (std::uintptr_t(1) << 30)) {
            advised += to - from;
        }
    }
    return advised;
}

TEST(HeapRoom, GrowsTheHeapAtOnceIntoHugePagesOverFreeMemory) {
    if (!QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        GTEST_SKIP() << "this kernel has no huge pages to advise";
    // Free memory inside the heap, as a program that built and dropped a document has.
    std::vector<void*> dropped;
    for (int i = 0; i < 64; ++i)
        dropped.push_back(std::malloc(48 * 1024));
    for (void* block : dropped)
        std::free(block);

    constexpr std::size_t kRoom = 16 * 1024 * 1024;
    const auto before = std::uintptr_t(sbrk(0));
    {
        const kova::platform::HeapRoom room(kRoom);
        // The room less what was free at the heap's top before.
        const std::size_t grown = std::uintptr_t(sbrk(0)) - before;
        EXPECT_GE(grown, kRoom - kRoom / 8);
        // What it grew by, from the first whole huge page.
        EXPECT_GE(hugeAdvisedHeapBytes(), grown - 2 * 1024 * 1024);
        // The room serves ordinary allocations.
        std::vector<char*> pieces;
        for (int i = 0; i < 1000; ++i) {
            pieces.push_back(static_cast<char*>(std::malloc(4096)));
            std::memset(pieces.back(), i & 0xff, 4096);
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i][4095], char(i & 0xff));
            std::free(pieces[i]);
        }
    }
}

} // namespace
