# SPDX-License-Identifier: GPL-2.0-or-later
# Adds each named folder that has a CMakeLists.txt.
macro(kova_add_subdirs)
    foreach(_kova_dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_kova_dir}/CMakeLists.txt)
            add_subdirectory(${_kova_dir})
        endif()
    endforeach()
endmacro()

# The program's own Qt libraries write every string literal that becomes a QString as
# QStringLiteral (or QLatin1String), never through an implicit conversion from const char*.
function(kova_qt_string_style target)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
endfunction()
