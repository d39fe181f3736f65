kova_add_test(WidgetsTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/shadow_and_link_label_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tab_rows_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/font_colour_dialog_test.cpp
    LIBS kova_widgets QT)
