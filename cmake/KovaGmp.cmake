# SPDX-License-Identifier: GPL-2.0-or-later
# GMP's C++ interface (Debian libgmp-dev) for the exact fractions of the solvers, as the imported
# target Kova::Gmpxx. The headers and libraries are looked up directly, with pkg-config's gmpxx
# as a hint, so that a system without the .pc files still builds.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(PC_GMPXX QUIET gmpxx)
endif()
find_path(KOVA_GMPXX_INCLUDE_DIR gmpxx.h HINTS ${PC_GMPXX_INCLUDE_DIRS})
find_library(KOVA_GMPXX_LIBRARY gmpxx HINTS ${PC_GMPXX_LIBRARY_DIRS})
find_library(KOVA_GMP_LIBRARY gmp HINTS ${PC_GMPXX_LIBRARY_DIRS})
if(NOT KOVA_GMPXX_INCLUDE_DIR OR NOT KOVA_GMPXX_LIBRARY OR NOT KOVA_GMP_LIBRARY)
    message(FATAL_ERROR
        "GMP's C++ interface (gmpxx.h, libgmpxx, libgmp) was not found; on Debian install "
        "libgmp-dev (scripts/packages.sh does).")
endif()
if(NOT TARGET Kova::Gmpxx)
    add_library(Kova::Gmpxx INTERFACE IMPORTED)
    target_include_directories(Kova::Gmpxx INTERFACE ${KOVA_GMPXX_INCLUDE_DIR})
    # libgmpxx needs libgmp after it on the link line.
    target_link_libraries(Kova::Gmpxx INTERFACE ${KOVA_GMPXX_LIBRARY} ${KOVA_GMP_LIBRARY})
endif()
