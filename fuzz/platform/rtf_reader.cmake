# SPDX-License-Identifier: GPL-2.0-or-later
# libFuzzer target for the RTF reader. The reader's own sources are compiled into the target with
# the sanitizers; the rest of the document libraries (pictures, objects) links uninstrumented.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: CC=clang CXX=clang++ cmake -DKOVA_FUZZ=ON ...")
endif()

file(GLOB _kova_rtf_reader_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/rtf/rtf_read*.cpp ${PROJECT_SOURCE_DIR}/platform/rtf/rtf_tok*.cpp)
set(_kova_rtf_fuzz_flags -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_executable(kova_fuzz_rtf_reader rtf_reader_fuzz.cpp ${_kova_rtf_reader_sources})
target_link_libraries(kova_fuzz_rtf_reader PRIVATE kova_rtf Qt6::Gui)
target_compile_options(kova_fuzz_rtf_reader PRIVATE ${_kova_rtf_fuzz_flags} -fsanitize=fuzzer)
target_link_options(kova_fuzz_rtf_reader PRIVATE ${_kova_rtf_fuzz_flags} -fsanitize=fuzzer)
