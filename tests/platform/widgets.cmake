# SPDX-License-Identifier: GPL-2.0-or-later
kova_add_test(WidgetsTest
    SOURCES shadow_and_link_label_test.cpp tab_rows_test.cpp font_colour_dialog_test.cpp
        help_viewer_test.cpp busy_animation_test.cpp tool_row_style_test.cpp
    LIBS kova_widgets kova_resources QT)
