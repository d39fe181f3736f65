# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(PicturesTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp
    LIBS kova_document QT)
kova_add_test(LargePicturesTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/large_pictures_test.cpp
    LIBS kova_rtf QT)
