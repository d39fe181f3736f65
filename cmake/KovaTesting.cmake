# SPDX-License-Identifier: GPL-2.0-or-later
# kova_add_test(NAME SOURCES a.cpp ... LIBS lib ... [QT])
# Builds one GoogleTest binary and registers its tests with CTest. QT tests get a main that
# makes a QApplication on the offscreen platform.
find_package(GTest REQUIRED)
include(GoogleTest)

function(kova_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_QT)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest Qt6::Widgets Qt6::Test)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        KOVA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        KOVA_BUILD_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()
