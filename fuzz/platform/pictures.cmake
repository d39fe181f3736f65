# SPDX-License-Identifier: GPL-2.0-or-later
# libFuzzer target for the picture decoders and the RTF reader's picture files. Our own picture
# code is compiled into the target with the sanitizers; Qt's image readers and the metafile
# module (kova_metafile_draw, with the metafile libraries) stay uninstrumented.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: CC=clang CXX=clang++ cmake -DKOVA_FUZZ=ON ...")
endif()

set(_kova_picture_fuzz_flags -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_executable(kova_fuzz_pictures pictures_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/platform/document/pictures.cpp
    ${PROJECT_SOURCE_DIR}/platform/document/metafile.cpp
    ${PROJECT_SOURCE_DIR}/platform/rtf/rtf_read_picture.cpp)
target_link_libraries(kova_fuzz_pictures PRIVATE kova_rtf Qt6::Gui)
target_compile_options(kova_fuzz_pictures PRIVATE ${_kova_picture_fuzz_flags} -fsanitize=fuzzer)
target_link_options(kova_fuzz_pictures PRIVATE ${_kova_picture_fuzz_flags} -fsanitize=fuzzer)
