# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(HeapRoomTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/heap_room_test.cpp
    LIBS kova_files)
