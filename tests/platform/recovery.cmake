# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(RecoveryTests
    SOURCES recovery_snapshot_test.cpp recovery_store_test.cpp recovery_keeper_test.cpp
        sample_document.cpp picture_fixtures.cpp
    LIBS kova_recovery QT)
