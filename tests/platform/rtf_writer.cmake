# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(RtfWriterTest
    SOURCES rtf_writer_test.cpp rtf_round_trip_test.cpp sample_document.cpp picture_fixtures.cpp
        table_shape.cpp
    LIBS kova_rtf QT)
