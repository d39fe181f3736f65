// SPDX-License-Identifier: GPL-2.0-or-later
// The shadowed label draws its shadow one pixel up and left of the text, inside the label; the
// link label is pressed by mouse and keys; the SVG picture fills its area at any scaling.
#include "platform/widgets/link_label.h"
#include "platform/widgets/shadow_label.h"
#include "platform/widgets/svg_picture.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

using kova::platform::LinkLabel;
using kova::platform::ShadowLabel;
using kova::platform::SvgPicture;

// The smallest rectangle holding every pixel of exactly this colour.
std::optional<QRect> boundsOf(const QImage& image, QColor colour) {
    // Stays empty when no pixel matches, so a missing colour differs from a found one. Matches at
    // (2,3) and (5,4) give a rectangle at (2,3), 4 wide and 2 high.
    std::optional<QRect> bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return bounds;
}

// Gives background, text and shadow a colour each, so that boundsOf can find them apart. An
// invalid shadow colour leaves the label's own choice in force. The label has no parent, so the
// caller must delete it.
ShadowLabel* plainLabel(const QString& text, QColor shadow) {
    auto* label = new ShadowLabel(text);
    QFont font = label->font();
    font.setPixelSize(24);
    font.setStyleStrategy(QFont::NoAntialias); // pure colours, so each pixel says whose it is
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::blue);
    colours.setColor(QPalette::Light, Qt::yellow);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    if (shadow.isValid())
        label->setShadowColor(shadow);
    // Comes last because the size hint depends on the font set above.
    label->resize(label->sizeHint());
    return label;
}

TEST(ShadowLabel, ShadowLiesOnePixelUpAndLeftInsideTheLabel) {
    std::unique_ptr<ShadowLabel> label(plainLabel(QStringLiteral("IHI"), QColor(Qt::red)));
    const QImage image = label->grab().toImage();
    const auto text = boundsOf(image, Qt::blue);
    const auto shadow = boundsOf(image, Qt::red);
    // Stops the test here if either colour is missing, since the lines below dereference both.
    ASSERT_TRUE(text && shadow);
    // Both corners are compared, so the shadow must match the text in size as well as offset: text
    // from (1,1) to (40,18) needs a shadow from (0,0) to (39,17).
    EXPECT_EQ(shadow->topLeft(), text->topLeft() - QPoint(1, 1));
    EXPECT_EQ(shadow->bottomRight(), text->bottomRight() - QPoint(1, 1));
    EXPECT_GE(shadow->left(), 0);
    EXPECT_GE(shadow->top(), 0);
    EXPECT_LT(text->right(), image.width() / label->devicePixelRatio());
}

// The invalid colour makes plainLabel skip setShadowColor, so the shadow has to come from the
// palette's Light role, yellow here.
TEST(ShadowLabel, ShadowTakesTheHighlightColourUnlessSet) {
    std::unique_ptr<ShadowLabel> label(plainLabel(QStringLiteral("H"), QColor()));
    EXPECT_EQ(label->shadowColor(), QColor(Qt::yellow));
    EXPECT_TRUE(boundsOf(label->grab().toImage(), Qt::yellow).has_value());
    // The qualified call reaches QLabel's own hint without virtual dispatch; the label must ask
    // for one pixel more each way.
    EXPECT_EQ(label->sizeHint(), label->QLabel::sizeHint() + QSize(1, 1));
}

// The name becomes the end of the test's name, so it must be unique and made of characters
// GoogleTest accepts there.
struct LinkKeyCase {
    const char* name;
    Qt::Key key;
};

class LinkLabelKey : public ::testing::TestWithParam<LinkKeyCase> {};

TEST_P(LinkLabelKey, PressesTheLink) {
    LinkLabel link(QStringLiteral("kova@example.org"));
    QSignalSpy clicked(&link, &LinkLabel::clicked);
    // Sends a press and a release, so a link that fired on both would count 2 and fail.
    QTest::keyClick(&link, GetParam().key);
    EXPECT_EQ(clicked.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, LinkLabelKey,
                         ::testing::Values(LinkKeyCase{"Return", Qt::Key_Return},
                                           LinkKeyCase{"Enter", Qt::Key_Enter},
                                           LinkKeyCase{"Space", Qt::Key_Space}),
                         [](const ::testing::TestParamInfo<LinkKeyCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(LinkLabel, MouseClickPressesAndTextIsTheCaption) {
    LinkLabel link(QStringLiteral("http://www.example.org"));
    link.resize(link.sizeHint());
    QSignalSpy clicked(&link, &LinkLabel::clicked);
    // Without a position the click lands in the middle of the widget.
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(link.text(), "http://www.example.org");
    EXPECT_GE(link.sizeHint().width(), link.fontMetrics().horizontalAdvance(link.text()));
    EXPECT_EQ(link.focusPolicy(), Qt::StrongFocus);
}

TEST(SvgPicture, StretchesToFillAndReportsAnUnreadableFile) {
    const QString square = QStringLiteral(
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
        "<rect width='10' height='10' fill='#ff0000'/></svg>");
    QTemporaryFile file(QStringLiteral("XXXXXX.svg"));
    ASSERT_TRUE(file.open());
    file.write(square.toUtf8());
    // Closing writes the buffered text out before SvgPicture reads the file by name; the file
    // itself stays until the QTemporaryFile is destroyed.
    file.close();
    SvgPicture picture(file.fileName());
    EXPECT_TRUE(picture.isValid());
    // The square drawing goes into an oblong area: kept in proportion it would be 12 by 12 and
    // leave a corner bare, so red in both opposite corners shows it was stretched.
    picture.resize(40, 12);
    const QImage image = picture.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::red));

    SvgPicture missing(QStringLiteral(":/no/such/picture.svg"));
    EXPECT_FALSE(missing.isValid());
}

} // namespace
