# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(PendingLinesTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/pending_lines_test.cpp
    LIBS kova_files QT)
