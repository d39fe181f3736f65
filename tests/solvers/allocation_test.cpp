// SPDX-License-Identifier: GPL-2.0-or-later
// The arithmetic allocates nothing: a determinant, an elimination, a conversion and the
// operations on text values run without touching the heap. Counted by replacing the global
// operator new in this test binary.
#include "solvers/determinants.h"
#include "solvers/gauss_jordan.h"
#include "solvers/number_text.h"
#include "solvers/text_value.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::size_t allocations = 0;
} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace kova {
namespace {

template <typename Work> std::size_t allocationsDuring(Work work) {
    const std::size_t before = allocations;
    work();
    return allocations - before;
}

// Guards the guard: the replaced operator new is the one in use.
TEST(SolversAllocation, CounterSeesAnAllocation) {
    static std::string* volatile escaped = nullptr;
    EXPECT_GT(allocationsDuring([] { escaped = new std::string(100, 'x'); }), 0u);
    delete escaped;
}

TEST(SolversAllocation, D6x6AllocatesNothing) {
    std::array<double, 36> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = (i % 7 == 0) ? 3.5 : 0.1 * static_cast<double>(i % 5);
    }
    double result = 0.0;
    EXPECT_EQ(allocationsDuring([&] { result = D6x6(a); }), 0u);
    EXPECT_TRUE(result == result);
}

TEST(SolversAllocation, EliminationOf29UnknownsAllocatesNothing) {
    WorkingMatrix a;
    for (int r = 1; r <= 29; ++r) {
        for (int c = 1; c <= 30; ++c) {
            a.at(c, r) = c == r ? 40.0 : 1.0 / (c + 2.0 * r);
        }
    }
    EXPECT_EQ(allocationsDuring([&] { eliminateGaussJordan(a, 29, 30); }), 0u);
}

TEST(SolversAllocation, ConversionAndTextValueOperationsAllocateNothing) {
    const NumberFormat format;
    EXPECT_EQ(allocationsDuring([&] {
                  TextValue t = TextValue::text("0.333333333333333");
                  multiplyBy(t, TextValue::text("-1.5e-3"), format);
                  subtract(t, TextValue::text(" 1/3 "), format);
                  divideBy(t, TextValue::number(7.0), format);
                  EXPECT_FALSE(t.isText());
              }),
              0u);
}

} // namespace
} // namespace kova
