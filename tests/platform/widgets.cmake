kova_add_test(WidgetsTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/shadow_and_link_label_test.cpp
    LIBS kova_widgets QT)
