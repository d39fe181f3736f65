# SPDX-License-Identifier: GPL-2.0-or-later
# The clipboard with LibreOffice Writer: what a copy offers read by LibreOffice, and what
# LibreOffice offers pasted here (its timeout is in interop_timeout.ctest).
kova_add_test(ClipboardInteropTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/clipboard_interop_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/interop_tools.cpp
            ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp
    LIBS kova_richedit QT)
