// SPDX-License-Identifier: GPL-2.0-or-later
// The tool rows' style gives the extension arrows Qt's own styles give, picture for picture.
#include "platform/widgets/tool_row_style.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kova::platform::ToolRowStyle;

// Compares the extension arrows of ToolRowStyle with those of the Qt style created from the same
// key, size by size and pixel by pixel. Each ArrowCase gives the parameterised test a style key,
// an arrow and a layout direction, and both styles are asked with the same option. Two plain tests
// then check the wrapped base style and the arrow of a tool bar created after useToolRowStyle().
struct ArrowCase {
    const char* name;
    const char* styleKey;
    QStyle::StandardPixmap arrow;
    Qt::LayoutDirection direction;
};

class ToolRowArrow : public testing::TestWithParam<ArrowCase> {};

TEST_P(ToolRowArrow, IsQtsOwnPictureAtEverySize) {
    const ArrowCase& c = GetParam();
    const std::unique_ptr<QStyle> qtStyle(QStyleFactory::create(QLatin1String(c.styleKey)));
    const ToolRowStyle ours{QLatin1String(c.styleKey)};
    QStyleOption option;
    option.direction = c.direction;

    const QIcon expected = qtStyle->standardIcon(c.arrow, &option);
    const QIcon actual = ours.standardIcon(c.arrow, &option);
    // Two empty size lists would compare equal and leave the loop below with nothing to check.
    ASSERT_FALSE(expected.availableSizes().isEmpty());
    EXPECT_EQ(actual.availableSizes(), expected.availableSizes());
    // Converting both to ARGB32 keeps a mere difference of pixel format from counting as a
    // different picture.
    for (const QSize size : expected.availableSizes())
        EXPECT_EQ(actual.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                  expected.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32))
            << size.width() << "x" << size.height();
}

// The case name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Styles, ToolRowArrow,
    testing::Values(ArrowCase{"FusionAcross", "Fusion", QStyle::SP_ToolBarHorizontalExtensionButton,
                              Qt::LeftToRight},
                    ArrowCase{"FusionAcrossRightToLeft", "Fusion",
                              QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
                    ArrowCase{"FusionDown", "Fusion", QStyle::SP_ToolBarVerticalExtensionButton,
                              Qt::LeftToRight},
                    ArrowCase{"WindowsAcross", "Windows",
                              QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight}),
    [](const testing::TestParamInfo<ArrowCase>& param) { return std::string(param.param.name); });

TEST(ToolRowStyle, KeepsTheStyleItWasAskedFor) {
    const ToolRowStyle style{QStringLiteral("Windows")};
    // QStyle::name() is in lower case, whatever the spelling of the key.
    EXPECT_EQ(style.baseStyle()->name(), QStringLiteral("windows"));
    // Any other picture is the base style's own.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    EXPECT_EQ(style.standardIcon(QStyle::SP_DialogOkButton).availableSizes(),
              windows->standardIcon(QStyle::SP_DialogOkButton).availableSizes());
}

TEST(ToolRowStyle, AToolRowMadeUnderItShowsTheArrow) {
    kova::platform::useToolRowStyle();
    ASSERT_NE(qobject_cast<ToolRowStyle*>(QApplication::style()), nullptr);
    QToolBar row;
    // The bar is neither shown nor filled, so the button and its icon must be there from
    // construction.
    const auto* arrow = row.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->icon().isNull());
}

} // namespace
