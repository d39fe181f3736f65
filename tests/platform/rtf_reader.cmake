# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(RtfReaderTests
    SOURCES rtf_reader_support.cpp rtf_reader_text_test.cpp rtf_read_codepage_test.cpp
        rtf_reader_format_test.cpp rtf_reader_picture_test.cpp rtf_reader_malformed_test.cpp
        rtf_reader_samples_test.cpp rtf_fidelity_test.cpp rtf_reader_table_test.cpp table_shape.cpp
    LIBS kova_rtf QT)
