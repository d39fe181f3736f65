// SPDX-License-Identifier: GPL-2.0-or-later
// The grids' corner "OK" buttons as assistive technology finds them: a table lists only its
// cells and headers, so each page lists its button, which presses like any button.
#include "matrix_window/matrix_window_fixture.h"
#include "platform/widgets/window_accessibility.h"

#include <QAccessible>
#include <QPushButton>

using namespace kova::testing;

namespace {

class CornerButtons : public MatrixWindowFixture, public ::testing::Test {
protected:
    CornerButtons() {
        // As at start-up: the program's interfaces are in place before the window is built.
        kova::platform::installWindowAccessibility();
        window = std::make_unique<TMatrices>(mainWindow);
        Matrices = window.get();
        window->show();
    }
};

// The child of `holder`'s interface that stands for `object`, found by walking the children as
// an assistive tool does.
QAccessibleInterface* childFor(QAccessibleInterface* holder, QObject* object) {
    for (int i = 0; i < holder->childCount(); ++i)
        if (QAccessibleInterface* child = holder->child(i); child && child->object() == object)
            return child;
    return nullptr;
}

TEST_F(CornerButtons, EachPageListsItsOkButton) {
    const std::pair<QWidget*, QPushButton*> pages[] = {{window->TabSheet1, window->BitBtn2},
                                                       {window->TabSheet2, window->BitBtn1}};
    for (const auto& [sheet, ok] : pages) {
        SCOPED_TRACE(ok->objectName().toStdString());
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(sheet);
        ASSERT_NE(page, nullptr);
        QAccessibleInterface* button = childFor(page, ok);
        ASSERT_NE(button, nullptr) << "the button is not among the page's children";
        EXPECT_EQ(page->indexOfChild(button), page->childCount() - 1);
        EXPECT_EQ(button->text(QAccessible::Name), "OK");
        EXPECT_EQ(button->role(), QAccessible::Button);
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        ASSERT_NE(childFor(page, sheet->findChild<QWidget*>(ok->parentWidget()->objectName())),
                  nullptr)
            << "the grid stays listed";
    }
}

} // namespace
