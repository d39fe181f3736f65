kova_add_test(KovaConvertTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/kova_convert_test.cpp
    LIBS kova_platform QT)
if(TARGET kova-convert)
    add_dependencies(KovaConvertTests kova-convert)
endif()
