# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(PlainTextTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/plain_text_test.cpp ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp
    LIBS kova_files QT)
