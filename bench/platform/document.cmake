# SPDX-License-Identifier: GPL-2.0-or-later
# Document load/save throughput and the cost of appending report lines.
add_executable(DocumentBench ${CMAKE_CURRENT_LIST_DIR}/document_bench.cpp
    ${PROJECT_SOURCE_DIR}/bench/support/qt_bench_main.cpp)
target_link_libraries(DocumentBench PRIVATE kova_richedit benchmark::benchmark Qt6::Widgets)
