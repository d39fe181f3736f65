# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(ObjectCommandsTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/object_commands_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/desktop_programs_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/object_opener_test.cpp
    LIBS kova_richedit QT)
kova_add_test(ObjectDialogsTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/object_dialogs_test.cpp
    LIBS kova_widgets QT)
