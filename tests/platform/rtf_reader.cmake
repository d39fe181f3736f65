kova_add_test(RtfReaderTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/rtf_reader_support.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_reader_text_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_read_codepage_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_reader_format_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_reader_picture_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_reader_malformed_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_reader_samples_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_fidelity_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_reader_table_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/table_shape.cpp
    LIBS kova_rtf QT)
