# FLINT (polynomials and their matrices over the integers and rationals), Arb and Calcium
# (exact algebraic numbers), Debian's libflint-dev, libflint-arb-dev and libcalcium-dev, as the
# imported target Kova::Flint for the exact algebra of solvers/algebra/.
find_path(KOVA_FLINT_INCLUDE_DIR flint/fmpz_poly_mat.h)
find_path(KOVA_CALCIUM_INCLUDE_DIR calcium/qqbar.h)
find_path(KOVA_ARB_INCLUDE_DIR arb.h)
find_library(KOVA_FLINT_LIBRARY flint)
find_library(KOVA_ARB_LIBRARY NAMES flint-arb arb)
find_library(KOVA_CALCIUM_LIBRARY calcium)
if(NOT KOVA_FLINT_INCLUDE_DIR OR NOT KOVA_CALCIUM_INCLUDE_DIR OR NOT KOVA_ARB_INCLUDE_DIR OR
   NOT KOVA_FLINT_LIBRARY OR NOT KOVA_ARB_LIBRARY OR NOT KOVA_CALCIUM_LIBRARY)
    message(FATAL_ERROR
        "FLINT, Arb and Calcium were not found; on Debian install libflint-dev, "
        "libflint-arb-dev and libcalcium-dev (scripts/packages.sh does).")
endif()
if(NOT TARGET Kova::Flint)
    add_library(Kova::Flint INTERFACE IMPORTED)
    target_include_directories(Kova::Flint INTERFACE ${KOVA_FLINT_INCLUDE_DIR}
        ${KOVA_CALCIUM_INCLUDE_DIR} ${KOVA_ARB_INCLUDE_DIR})
    target_link_libraries(Kova::Flint INTERFACE ${KOVA_CALCIUM_LIBRARY} ${KOVA_ARB_LIBRARY}
        ${KOVA_FLINT_LIBRARY} Kova::Gmpxx)
endif()
