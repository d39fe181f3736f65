# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(CalculatorDialogTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calculator_dialog_test.cpp
    LIBS kova_widgets QT)
