// SPDX-License-Identifier: GPL-2.0-or-later
// The help file's format, read without a window.
#include "platform/widgets/help_file.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpFile, ParsesNumberedTopicsWithTitlesAndBodies) {
    const auto topics = kova::platform::parseHelpFile(
        "# comentario\n@tema 1 Uno\nprimera línea\r\n\n@tema 6 Seis\n- punto\n");
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics.at(1).title, "Uno");
    EXPECT_EQ(topics.at(1).markdown, "primera línea");
    EXPECT_EQ(topics.at(6).markdown, "- punto");
}

} // namespace
