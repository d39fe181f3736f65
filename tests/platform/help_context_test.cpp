// SPDX-License-Identifier: GPL-2.0-or-later
// Which topic F1 asks for: the nearest number outwards from what has the keyboard, within its
// own window, or from a menu's highlighted entry outwards through the entries that lead to it.
#include "platform/widgets/help_context.h"

#include "support/case_name.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace kova::platform {
namespace {

// A window with number 1 holding a field with 4 and a button with none; a dialog with none
// over it; a menu with "Guardar" (3), "Leer" (none) and "Ver" (5), which opens a submenu whose
// one entry has none.
struct Scene {
    Scene() {
        setHelpContext(&window, 1);
        setHelpContext(field, 4);
        setHelpContext(save, 3);
        setHelpContext(view->menuAction(), 5);
    }
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton(&window);
    QDialog dialog{&window};
    QPushButton* dialogButton = new QPushButton(&dialog);
    QMenu menu{&window};
    QAction* save = menu.addAction(QStringLiteral("Guardar"));
    QAction* load = menu.addAction(QStringLiteral("Leer"));
    QMenu* view = menu.addMenu(QStringLiteral("Ver"));
    QAction* wrap = view->addAction(QStringLiteral("Ajuste"));
};

// Highlights `entry` of `menu` and returns the menu, as F1 reaches an open menu.
const QObject* highlighted(QMenu* menu, QAction* entry) {
    menu->setActiveAction(entry);
    return menu;
}

struct TopicCase {
    const char* name;
    std::function<const QObject*(Scene&)> target;
    int topic;
};

void PrintTo(const TopicCase& c, std::ostream* os) {
    *os << c.name;
}

class ContextHelpTopic : public ::testing::TestWithParam<TopicCase> {};

TEST_P(ContextHelpTopic, IsTheNearestNumberOutwards) {
    Scene scene;
    EXPECT_EQ(contextHelpTopicFor(GetParam().target(scene)), GetParam().topic);
}

const TopicCase TopicCases[] = {
    {"ButtonTakesItsWindowsNumber", [](Scene& s) { return s.button; }, 1},
    {"FieldHasItsOwnNumber", [](Scene& s) { return s.field; }, 4},
    {"DialogWithoutANumberStopsAtItsOwnFrame", [](Scene& s) { return s.dialogButton; }, 0},
    {"HighlightedEntryHasItsOwnNumber", [](Scene& s) { return highlighted(&s.menu, s.save); }, 3},
    {"HighlightedEntryWithoutANumberNeverTheWindows",
     [](Scene& s) { return highlighted(&s.menu, s.load); }, 0},
    {"SubmenuEntryTakesItsEnclosingEntrysNumber",
     [](Scene& s) { return highlighted(s.view, s.wrap); }, 5},
};

INSTANTIATE_TEST_SUITE_P(Targets, ContextHelpTopic, ::testing::ValuesIn(TopicCases),
                         kova::test::CaseName());

} // namespace
} // namespace kova::platform
