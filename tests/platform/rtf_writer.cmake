kova_add_test(RtfWriterTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/rtf_writer_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rtf_round_trip_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/sample_document.cpp
            ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp
            ${CMAKE_CURRENT_LIST_DIR}/table_shape.cpp
    LIBS kova_rtf QT)
