# SPDX-License-Identifier: GPL-2.0-or-later
# Modules: libraries a program opens when first needed rather than at start. They are built into
# ${KOVA_MODULE_BUILD_DIR} and installed into ${KOVA_MODULE_INSTALL_DIR} (relative to the prefix,
# as the programs' own folder is).
set(KOVA_MODULE_BUILD_DIR ${PROJECT_BINARY_DIR}/modules)
# Debian's folder of a package's private libraries, /usr/lib/<triplet>/kovaline: outside the
# folders the dynamic linker searches, so the package needs no ldconfig call either.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(KOVA_MODULE_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/kovaline)
else()
    set(KOVA_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/kovaline)
endif()

# kova_add_module(NAME SOURCES...): a module NAME.so.
function(kova_add_module name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
        ${KOVA_MODULE_BUILD_DIR})
    install(TARGETS ${name} LIBRARY DESTINATION ${KOVA_MODULE_INSTALL_DIR})
endfunction()

# kova_module_paths(TARGET): the folders above, for the code of TARGET that opens modules.
function(kova_module_paths target)
    target_compile_definitions(${target} PRIVATE KOVA_BUILD_DIR="${PROJECT_BINARY_DIR}"
        KOVA_MODULE_BUILD_DIR="${KOVA_MODULE_BUILD_DIR}"
        KOVA_MODULE_INSTALL_DIR="${KOVA_MODULE_INSTALL_DIR}")
endfunction()
