// SPDX-License-Identifier: GPL-2.0-or-later
// Under a dark desktop scheme every text and picture the issue of dark desktops named stays
// readable: the contrast of each, measured on its drawn pixels against its background, is at
// least 4.5:1 for text, 4:1 for links and 3:1 for pictures.
#include "editor_test_support.h"

#include "editor/form1.h"
#include "info_windows/creditos.h"
#include "info_windows/obrin.h"
#include "matrix_window/matrices.h"
#include "platform/widgets/link_label.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/shadow_label.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHash>
#include <QLabel>
#include <QStyleFactory>
#include <QTableView>
#include <QToolButton>

namespace {

using kova::ui::contrastRatio;

// A dark scheme as desktops ship it: dark windows and buttons, light text; the alternate base
// is left as a light scheme has it, as some dark schemes do.
QPalette darkPalette() {
    // setColor() without a colour group sets the role for active, inactive and disabled widgets
    // alike, so the readings do not depend on which window is active.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(42, 46, 50));
    dark.setColor(QPalette::WindowText, QColor(252, 252, 252));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    dark.setColor(QPalette::Text, QColor(252, 252, 252));
    dark.setColor(QPalette::Button, QColor(49, 54, 59));
    dark.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    dark.setColor(QPalette::Light, QColor(64, 70, 76));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    dark.setColor(QPalette::Link, QColor(29, 153, 243));
    return dark;
}

// The most frequent colour of the picture stands for the background; the drawn text or picture
// is the pixel that differs most from it.
double drawnContrast(const QImage& picture) {
    // Counts how often each colour occurs. The alpha bits are forced to opaque so that pixels with
    // the same red, green and blue fall under one key.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    // Starting at -1 lets the first colour counted become the background.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // 1 is the contrast of a colour with itself and the lowest possible. A picture of one single
    // colour therefore gives 1 and fails the minimums used below, which start at 3, so text that
    // was not drawn at all is noticed.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

// Draws the widget into a picture without needing it on a screen. With no area given the QRect is
// null and the whole widget is measured.
double drawnContrast(QWidget* widget, QRect area = {}) {
    const QImage whole = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return drawnContrast(area.isNull() ? whole : whole.copy(area));
}

class DarkDesktop : public WindowsTest {
protected:
    // Style and palette are set before the base set-up, so that what it builds starts out under
    // the dark scheme. Fusion is chosen because it draws from the palette, which makes the
    // measured colours follow darkPalette().
    void SetUp() override {
        original_ = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        WindowsTest::SetUp();
    }
    // The palette belongs to the whole application and would carry over into later tests, so it is
    // put back once the base has cleaned up.
    void TearDown() override {
        WindowsTest::TearDown();
        QApplication::setPalette(original_);
    }

private:
    QPalette original_;
};

struct Drawn {
    const char* what;
    QWidget* widget;
    double minimum;
    QRect area = {}; // of the widget; null: all of it
};

// The assertion leaves this function at the first null widget, because measuring it would crash. A
// contrast that is too low is recorded and the loop goes on, so one run reports the other
// unreadable items too.
void expectReadable(const std::vector<Drawn>& items) {
    for (const Drawn& item : items) {
        ASSERT_NE(item.widget, nullptr) << item.what;
        item.widget->window()->show();
        EXPECT_GE(drawnContrast(item.widget, item.area), item.minimum) << item.what;
    }
}

TEST_F(DarkDesktop, MainWindowHeaderAndToolPictures) {
    // The KOVA button is measured twice. The rectangle, x from 22 to 51 and y from 2 to 27, cuts
    // out the picture, so that the caption's pixels cannot count for it.
    expectReadable({
        {"institution name, first half", Form1->Label1, 4.5},
        {"institution name, second half", Form1->Label2, 4.5},
        {"KOVA button's picture", Form1->SpeedButton21, 3, QRect(22, 2, 30, 26)},
        {"KOVA button's caption", Form1->SpeedButton21, 4.5},
        {"bullets", Form1->SpeedButton8, 3},
        {"align left", Form1->SpeedButton22, 3},
        {"centre", Form1->SpeedButton24, 3},
        {"align right", Form1->SpeedButton25, 3},
        {"bold", Form1->SpeedButton33, 3},
        {"find", Form1->SpeedButton29, 3},
    });
}

TEST_F(DarkDesktop, CreditsLinksAndPageTexts) {
    expectReadable({
        {"mail link", Creditos->Label4, 4},
        {"web link", Creditos->Label5, 4},
        {"comments text", Creditos->RxLabel3, 4.5},
        {"Sitio Web:", Creditos->RxLabel4, 4.5},
        {"institution page text", OBRIN->RxLabel1, 4.5},
    });
}

TEST_F(DarkDesktop, CalendarDayNames) {
    Creditos->show();
    // QCalendarWidget has no public access to its table, so the view is searched for among its
    // children. The day names are drawn in row 0 of that table.
    auto* grid = Creditos->Calendar1->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    // The viewport is grabbed and not the view, because visualRect() gives its rectangles in
    // viewport coordinates.
    const QImage drawn = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int column = 0; column < 7; ++column) {
        const QRect cell = grid->visualRect(grid->model()->index(0, column));
        // Two pixels are taken off each side so that lines at the cell's edge do not count as the
        // drawn text.
        EXPECT_GE(drawnContrast(drawn.copy(cell.adjusted(2, 2, -2, -2))), 4.5)
            << "day name in column " << column;
    }
}

TEST_F(DarkDesktop, MatrixWindowBannerAndToolPictures) {
    expectReadable({
        {"Kovaline (KOVA)", Matrices->RxLabel1, 4.5},
        {"Borrar", Matrices->ToolButton3, 3},
        {"Resolver Determinante", Matrices->ToolButton5, 3},
        {"Resolver Matriz", Matrices->ToolButton7, 3},
        {"Calculadora", Matrices->ToolButton10, 3},
        {"Opciones", Matrices->ToolButton12, 3},
    });
}

TEST(ReadableColours, ContrastAndAdjustedColours) {
    // 21 and 1 are the two ends of the contrast scale, black against white and a colour against
    // itself.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 128), QColor(0, 0, 128)), 1, 0.01);
    const QColor dark(42, 46, 50);
    // Blue on the dark colour is first shown to fall short of 4.5, so the next check can pass just
    // when readableOn() really changed it. On white, blue already has enough contrast and has to
    // come back as it was.
    EXPECT_LT(contrastRatio(Qt::blue, dark), 4.5);
    EXPECT_GE(contrastRatio(kova::ui::readableOn(Qt::blue, dark, 4.5), dark), 4.5);
    EXPECT_EQ(kova::ui::readableOn(Qt::blue, Qt::white, 4.5), QColor(Qt::blue)) << "kept";
}

} // namespace
