kova_add_test(RecoveryTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/recovery_snapshot_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/recovery_store_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/recovery_keeper_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/sample_document.cpp
            ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp
    LIBS kova_recovery QT)
