# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(EmbeddedObjectTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/embedded_object_test.cpp
    LIBS kova_richedit QT)
