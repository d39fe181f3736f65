kova_add_test(KovaConvertTests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/kova_convert_test.cpp ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp
    LIBS kova_files QT)
target_compile_definitions(KovaConvertTests PRIVATE KOVA_VERSION="${PROJECT_VERSION}")
if(TARGET kova-convert)
    add_dependencies(KovaConvertTests kova-convert)
endif()
