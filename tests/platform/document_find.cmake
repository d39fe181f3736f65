# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(DocumentFindTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/document_find_test.cpp
    LIBS kova_document QT)
