// SPDX-License-Identifier: GPL-2.0-or-later
// The help file and its window: the shipped text's topics, the topics F1 asks
// for, and the window placed beside a dialog.
#include "platform/widgets/help_viewer.h"
#include "resources/resources.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(HelpFile, TheShippedFileHasTheThreeTopicsInSpanish) {
    kova::ui::initResources();
    const QString path = kova::platform::resolveHelpFile("KOVA.HLP");
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto topics = kova::platform::parseHelpFile(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_TRUE(topics.at(1).markdown.contains("Cómo escribir una matriz"));
    EXPECT_TRUE(topics.at(1).markdown.contains("Cómo leer los resultados"));
    EXPECT_TRUE(topics.at(1).markdown.contains("Guardar e imprimir"));
    EXPECT_TRUE(topics.at(3).markdown.contains(".KOVA"));
    EXPECT_TRUE(topics.at(6).title.contains("Error"));
}

// A failed Gauss-Jordan leaves its echo of the typed matrix in the document; the error topic
// must not tell the student that nothing was added.
TEST(HelpFile, TheErrorTopicSaysWhatAFailedGaussJordanLeaves) {
    kova::ui::initResources();
    QFile file(kova::platform::resolveHelpFile("KOVA.HLP"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString topic =
        kova::platform::parseHelpFile(QString::fromUtf8(file.readAll())).at(6).markdown;
    EXPECT_FALSE(topic.contains("Nada se añadió al documento"));
    const QString simplified = topic.simplified();
    EXPECT_TRUE(simplified.contains("Gauss-Jordan")) << simplified.toStdString();
    EXPECT_TRUE(simplified.contains("esas líneas se quedan al final del documento"))
        << simplified.toStdString();
}

TEST(HelpFile, UnknownTopicAndTopicZeroShowNothing) {
    kova::ui::initResources();
    kova::platform::setHelpFileName("KOVA.HLP");
    EXPECT_FALSE(kova::platform::showHelpTopic(0));
    EXPECT_FALSE(kova::platform::showHelpTopic(42));
    EXPECT_TRUE(kova::platform::showHelpTopic(3));
    kova::platform::HelpViewer::instance()->hide();
}

// The help window beside a dialog on an 800 x 600 screen: it never covers the dialog while
// there is room for its narrowest width on either side.
struct BesideCase {
    const char* name;
    QRect dialog;
    QSize help;
    QRect placed;
};

void PrintTo(const BesideCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpPlacement : public ::testing::TestWithParam<BesideCase> {};

TEST_P(HelpPlacement, StandsBesideTheDialog) {
    const BesideCase& c = GetParam();
    const QRect screen(0, 0, 800, 600);
    const QRect placed = kova::platform::placeBeside(c.dialog, c.help, screen, 200);
    EXPECT_EQ(placed, c.placed);
    EXPECT_TRUE(screen.contains(placed));
    EXPECT_FALSE(placed.intersects(c.dialog));
}

const BesideCase BesideCases[] = {
    {"RoomOnTheRight", QRect(10, 50, 210, 230), QSize(460, 420), QRect(220, 50, 460, 420)},
    {"RoomOnlyOnTheLeft", QRect(560, 50, 210, 230), QSize(460, 420), QRect(100, 50, 460, 420)},
    {"CentredDialogNarrowsTheHelp", QRect(292, 185, 216, 230), QSize(460, 420),
     QRect(508, 180, 292, 420)},
    {"TopKeptOnTheScreen", QRect(10, 500, 210, 90), QSize(300, 420), QRect(220, 180, 300, 420)},
    {"TallerThanTheScreen", QRect(10, 0, 210, 90), QSize(300, 900), QRect(220, 0, 300, 600)},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, HelpPlacement, ::testing::ValuesIn(BesideCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
