# SPDX-License-Identifier: GPL-2.0-or-later
# Interop with LibreOffice and pandoc, each run of which takes seconds (the first start of
# LibreOffice far longer): the tests get minutes, not CTest's default.
kova_add_test(InteropTest
    SOURCES interop_test.cpp interop_tools.cpp interop_fidelity_test.cpp sample_document.cpp
        picture_fixtures.cpp table_shape.cpp interop_tables_test.cpp
    LIBS kova_files QT)
# gtest_discover_tests names the tests only at test time; this CTest script, read after them,
# gives each of them the longer timeout.
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
    ${CMAKE_CURRENT_LIST_DIR}/interop_timeout.ctest)
