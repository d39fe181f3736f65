# SPDX-License-Identifier: GPL-2.0-or-later
# The determinant formulas and the elimination carry intermediates in a 64-bit significand;
# their last bits depend on it, so refuse a platform whose long double is anything else.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, \"\");
int main() { return 0; }" KOVA_HAS_X87_LONG_DOUBLE)
if(NOT KOVA_HAS_X87_LONG_DOUBLE)
    message(FATAL_ERROR
        "Kovaline needs a long double with a 64-bit significand (x86-64 extended precision); "
        "this compiler's long double is a different type, so results would differ in the last bits.")
endif()
