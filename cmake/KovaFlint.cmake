# SPDX-License-Identifier: GPL-2.0-or-later
# FLINT (polynomials and their matrices over the integers and rationals) and Arb (real roots),
# Debian's libflint-dev and libflint-arb-dev, as the imported target Kova::Flint for the exact
# algebra module, solvers/algebra/.
find_path(KOVA_FLINT_INCLUDE_DIR flint/fmpz_poly_mat.h)
find_path(KOVA_ARB_INCLUDE_DIR arb_fmpz_poly.h)
find_library(KOVA_FLINT_LIBRARY flint)
find_library(KOVA_ARB_LIBRARY NAMES flint-arb arb)
if(NOT KOVA_FLINT_INCLUDE_DIR OR NOT KOVA_ARB_INCLUDE_DIR OR NOT KOVA_FLINT_LIBRARY OR
   NOT KOVA_ARB_LIBRARY)
    message(FATAL_ERROR
        "FLINT and Arb were not found; on Debian install libflint-dev and libflint-arb-dev "
        "(scripts/packages.sh does).")
endif()
if(NOT TARGET Kova::Flint)
    add_library(Kova::Flint INTERFACE IMPORTED)
    target_include_directories(Kova::Flint INTERFACE ${KOVA_FLINT_INCLUDE_DIR}
        ${KOVA_ARB_INCLUDE_DIR})
    target_link_libraries(Kova::Flint INTERFACE ${KOVA_ARB_LIBRARY} ${KOVA_FLINT_LIBRARY}
        Kova::Gmpxx)
endif()
