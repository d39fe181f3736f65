# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(RichEditTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/rich_edit_append_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rich_edit_file_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rich_edit_format_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rich_edit_print_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rich_edit_links_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rich_edit_clipboard_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/inline_object_resize_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rich_edit_table_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp
    LIBS kova_richedit QT)
