# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(HelpTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_file_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/help_context_test.cpp
    LIBS kova_widgets QT)
