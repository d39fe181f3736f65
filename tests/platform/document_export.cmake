# SPDX-License-Identifier: GPL-2.0-or-later
# Export to PDF and ODT, checked with poppler's tools and LibreOffice (its timeout is in
# interop_timeout.ctest); the PDF is compared with printing on a PDF printer.
kova_add_test(DocumentExportTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/document_export_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/interop_tools.cpp
            ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp
            ${CMAKE_CURRENT_LIST_DIR}/sample_document.cpp
    LIBS kova_files kova_printing QT)
