# Adds each named folder that has a CMakeLists.txt.
macro(kova_add_subdirs)
    foreach(_kova_dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_kova_dir}/CMakeLists.txt)
            add_subdirectory(${_kova_dir})
        endif()
    endforeach()
endmacro()
