// SPDX-License-Identifier: GPL-2.0-or-later
// What the two information windows show: sizes, places and captions, every control of the
// pages at its place, the pages' heights, texts that fit their labels, the calendar, the links
// handed to the desktop and pictures that are sharp at double scaling.
#include "info_windows_fixture.h"

#include "info_windows/page_texts.h"
#include "platform/widgets/link_label.h"
#include "platform/widgets/shadow_label.h"
#include "platform/widgets/svg_picture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

namespace {

using kova::platform::LinkLabel;
using kova::platform::ShadowLabel;
using kova::platform::SvgPicture;
using Windows = kova::testing::InfoWindowsTest;

// Checks how the two windows are built and how they answer the user, on the objects the fixture
// makes afresh for each test. Tables of controls and texts drive the checks of places and line
// counts, while single tests cover the links, the calendar, the pictures and the ways to close.
// Tests that depend on laid-out sizes or on real input first show the window and wait until it is
// active. Opened links land in the fixture's list, in the order they were used, and nothing
// reaches the desktop.
TEST_F(Windows, CaptionsSizesAndPlaces) {
    EXPECT_EQ(Creditos->windowTitle(), "Creditos");
    EXPECT_EQ(Creditos->size(), QSize(368, 399));
    EXPECT_EQ(Creditos->pos(), QPoint(194, 120));
    EXPECT_EQ(OBRIN->windowTitle(), "OBRIN");
    EXPECT_EQ(OBRIN->size(), QSize(390, 340));
    EXPECT_EQ(OBRIN->pos(), QPoint(258, 181));
    // The casts give the list one element type, which two different window classes would not
    // deduce.
    for (QDialog* window : {static_cast<QDialog*>(Creditos), static_cast<QDialog*>(OBRIN)}) {
        // Equal minimum and maximum sizes are what keeps the user from resizing a window.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(window->windowIcon().isNull());
    }
}

// One control and its expected rectangle. The position and height must match exactly; for a QLabel
// the width is only a lower limit.
struct ControlCase {
    const char* name;
    // Called inside the test, because the windows do not exist yet when the table is built.
    QWidget* (*control)();
    QRect geometry; // within its parent: the page or the bottom bar
};

// Gives failure messages the row's name in place of a byte dump.
void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the windows from the fixture and the row from the parameter, so every row gets a fresh
// pair of windows.
class ControlPlace : public Windows, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlPlace, StandsWhereItBelongs) {
    QWidget* control = GetParam().control();
    ASSERT_NE(control, nullptr);
    const QRect expected = GetParam().geometry;
    EXPECT_EQ(control->pos(), expected.topLeft());
    // Only the width may give way to the desktop's font. A label that grew in height would run
    // into whatever stands below it on the page.
    EXPECT_EQ(control->height(), expected.height());
    // Texts may grow wider to show themselves whole in the desktop's font, never narrower.
    if (qobject_cast<QLabel*>(control))
        EXPECT_GE(control->width(), expected.width());
    else
        EXPECT_EQ(control->width(), expected.width());
    // A picture or a drawn label has no text of its own that a screen reader could rely on, so
    // every control in the table must carry a name.
    EXPECT_FALSE(control->accessibleName().isEmpty());
}

// Places on the scrolling page count from the page's top, not from the visible part: the credits
// note at 860 is far below the 260 pixels shown at once. The check boxes and buttons count from
// the bottom bar, so small values such as 8, 8 are right for them.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, ControlPlace,
    ::testing::Values(
        ControlCase{
            "CreditsLogo", []() -> QWidget* { return Creditos->Image1; }, {3, 37, 330, 225}},
        ControlCase{"CreditsAuthorityLogo",
                    []() -> QWidget* { return Creditos->Image2; },
                    {233, 96, 98, 56}},
        ControlCase{
            "CreditsAcronym", []() -> QWidget* { return Creditos->RxLabel1; }, {104, 270, 109, 55}},
        ControlCase{
            "CreditsText", []() -> QWidget* { return Creditos->RxLabel2; }, {29, 323, 283, 377}},
        ControlCase{
            "CreditsComments", []() -> QWidget* { return Creditos->RxLabel3; }, {29, 713, 162, 26}},
        ControlCase{"CreditsWebCaption",
                    []() -> QWidget* { return Creditos->RxLabel4; },
                    {34, 778, 51, 13}},
        ControlCase{
            "CreditsNote", []() -> QWidget* { return Creditos->RxLabel5; }, {35, 860, 246, 221}},
        ControlCase{
            "CreditsCalendar", []() -> QWidget* { return Creditos->Calendar1; }, {2, 2, 361, 88}},
        ControlCase{
            "CreditsMovie", []() -> QWidget* { return Creditos->CheckBox1; }, {8, 8, 97, 17}},
        ControlCase{
            "CreditsObrin", []() -> QWidget* { return Creditos->SpeedButton2; }, {120, 7, 89, 29}},
        ControlCase{"CreditsAceptar",
                    []() -> QWidget* { return Creditos->SpeedButton1; },
                    {224, 7, 89, 29}},
        ControlCase{
            "InstitutionLogo", []() -> QWidget* { return OBRIN->Image1; }, {1, 27, 351, 199}},
        ControlCase{
            "InstitutionText", []() -> QWidget* { return OBRIN->RxLabel1; }, {5, 236, 345, 240}},
        ControlCase{"InstitutionAuthorityLogo",
                    []() -> QWidget* { return OBRIN->Image2; },
                    {1, 494, 341, 181}},
        ControlCase{
            "InstitutionDots", []() -> QWidget* { return OBRIN->Label2; }, {76, 739, 189, 13}},
        ControlCase{
            "InstitutionMovie", []() -> QWidget* { return OBRIN->CheckBox1; }, {8, 8, 97, 17}},
        ControlCase{"InstitutionAceptar",
                    []() -> QWidget* { return OBRIN->SpeedButton1; },
                    {151, 6, 89, 29}}),
    [](const ::testing::TestParamInfo<ControlCase>& row) { return std::string(row.param.name); });

// The width is measured in the link's own font, so the test holds whatever font the desktop
// supplies, while the fixed lower limits further down keep the clickable area from shrinking.
TEST_F(Windows, LinksStartAtTheirPlacesAndShowTheirWholeText) {
    for (LinkLabel* link : {Creditos->Label4, Creditos->Label5}) {
        EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
        EXPECT_EQ(link->height(), 13);
    }
    // Each link stands just below its caption: the comments label ends at 713 + 26 = 739 and this
    // link starts at 750; the web caption ends at 778 + 13 = 791 and the next link starts at 805.
    EXPECT_EQ(Creditos->Label4->pos(), QPoint(48, 750));
    EXPECT_EQ(Creditos->Label5->pos(), QPoint(49, 805));
    EXPECT_GE(Creditos->Label4->width(), 95);
    EXPECT_GE(Creditos->Label5->width(), 195);
}

// The step tests turn the pages above 820 and 458, one less than the greatest positions here. If a
// page were one pixel shorter, it would be held at 820 without ever passing the bound and would
// stand at the bottom. Changing a page's height or its viewport therefore means changing the bound
// as well.
TEST_F(Windows, PagesAreTallEnoughToTurnJustAtTheirBottom) {
    showActive(Creditos);
    // The maximum is the page height less the viewport height. The note, the lowest control, ends
    // at 860 + 221 = 1081, and 1081 - 260 = 821.
    EXPECT_EQ(pageBar(Creditos->ScrollBox1).maximum(), 821);
    EXPECT_EQ(Creditos->ScrollBox1->viewport()->height(), 260);
    // The box is 264 high and its viewport 260, so the frame takes two pixels at the top and two
    // at the bottom.
    EXPECT_EQ(Creditos->ScrollBox1->geometry(), QRect(1, 1, 366, 264));
    Creditos->close();
    showActive(OBRIN);
    // Here the row of dots ends the page at 739 + 13 = 752, and 752 - 293 = 459.
    EXPECT_EQ(pageBar(OBRIN->ScrollBox1).maximum(), 459);
    EXPECT_EQ(OBRIN->ScrollBox1->viewport()->height(), 293);
    EXPECT_EQ(OBRIN->ScrollBox1->geometry(), QRect(1, 1, 388, 297));
    // Nothing on a page lies beyond its right edge, where the scroll bar would hide it.
    for (QScrollArea* box : {Creditos->ScrollBox1, OBRIN->ScrollBox1})
        for (QWidget* control :
             box->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_LE(control->geometry().right(), box->viewport()->width())
                << control->objectName().toStdString();
}

// A text label and the number of lines its text must have, counting empty ones.
struct TextCase {
    const char* name;
    QLabel* (*label)();
    int lines;
};

// Shows the row by name when a check fails.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// Shares the fixture's windows, so the texts are measured in the fonts the labels really carry.
class PageText : public Windows, public ::testing::WithParamInterface<TextCase> {};

// Every line shows whole: none wider than its label, all of them within its height.
TEST_P(PageText, HasItsLinesAndFitsItsLabel) {
    QLabel* label = GetParam().label();
    // split keeps empty parts, so blank lines count towards the total.
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), GetParam().lines);
    const QFontMetrics metrics(label->font());
    // The shadow of a ShadowLabel needs one more pixel beside the text.
    const int shadow = qobject_cast<ShadowLabel*>(label) ? 1 : 0;
    for (const QString& line : lines) // trailing blanks draw nothing
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()) + shadow, label->width())
            << line.toStdString();
    // Measures the whole text as laid out with the label's alignment, and lets it exceed the label
    // by at most one descent of the font.
    EXPECT_LE(metrics.boundingRect(label->contentsRect(), int(label->alignment()), label->text())
                  .height(),
              label->height() + metrics.descent());
}

// The line counts go with the label heights in the ControlPlace table: 29 lines of 13 pixels make
// 377 for the credits, 17 make 221 for the note, and 15 lines of 16 make 240 for the institution.
// Adding a line to a text calls for a taller label, and then for moving what stands below it.
INSTANTIATE_TEST_SUITE_P(
    BothPages, PageText,
    ::testing::Values(TextCase{"Acronym", []() -> QLabel* { return Creditos->RxLabel1; }, 1},
                      TextCase{"Credits", []() -> QLabel* { return Creditos->RxLabel2; }, 29},
                      TextCase{"Comments", []() -> QLabel* { return Creditos->RxLabel3; }, 2},
                      TextCase{"WebCaption", []() -> QLabel* { return Creditos->RxLabel4; }, 1},
                      TextCase{"NoWarranty", []() -> QLabel* { return Creditos->RxLabel5; }, 17},
                      TextCase{"Institution", []() -> QLabel* { return OBRIN->RxLabel1; }, 15},
                      TextCase{"Dots", []() -> QLabel* { return OBRIN->Label2; }, 1}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

TEST_F(Windows, TextsSayWhatTheyMust) {
    EXPECT_EQ(Creditos->RxLabel3->text(), "Comentarios, sugerencias o Bugs \nenviar por favor a:");
    EXPECT_EQ(Creditos->RxLabel4->text(), "Sitio Web:");
    // The row of dots is compared as a whole, so both its length and its characters are fixed.
    EXPECT_EQ(OBRIN->Label2->text(), QString(63, QLatin1Char('.')));
    EXPECT_TRUE(Creditos->RxLabel2->text().contains("KOVA"));
    EXPECT_TRUE(Creditos->RxLabel2->text().contains("1.00"));
    EXPECT_TRUE(Creditos->RxLabel2->text().contains("ITSR"));
    const QStringList note = Creditos->RxLabel5->text().split(QLatin1Char('\n'));
    // With 17 lines in the note, five come first, the empty ones take indexes 5 to 15, and the
    // line of dots is the last, at index 16. A null QString compares equal to an empty one.
    EXPECT_EQ(note.mid(5, 11), QStringList(11, QString())) << "eleven empty lines";
    EXPECT_TRUE(note.last().startsWith("....."));
    // Sizes are checked in pixels because the labels have fixed pixel heights; a font set in
    // points would report -1 here.
    EXPECT_EQ(Creditos->RxLabel1->font().pixelSize(), 48);
    // family() returns the name that was asked for, so this passes even on a desktop that
    // substitutes another font.
    EXPECT_EQ(Creditos->RxLabel1->font().family(), "Times New Roman");
    EXPECT_EQ(OBRIN->RxLabel1->font().pixelSize(), 13);
    EXPECT_EQ(Creditos->RxLabel2->font().pixelSize(), 11);
    for (QCheckBox* movie : {Creditos->CheckBox1, OBRIN->CheckBox1}) {
        EXPECT_EQ(movie->text(), "Movie");
        EXPECT_EQ(movie->toolTip(), "de Pelicula....");
        EXPECT_TRUE(movie->isChecked());
    }
    EXPECT_EQ(Creditos->SpeedButton2->text(), "OBRIN");
    EXPECT_EQ(Creditos->SpeedButton1->text(), "Aceptar");
    EXPECT_EQ(OBRIN->SpeedButton1->text(), "Aceptar");
}

TEST_F(Windows, ShadowedLabelsCastTheirShadowInTheHighlightColour) {
    // The list type is spelled out so that labels of different classes convert to QLabel*.
    for (QLabel* label :
         std::initializer_list<QLabel*>{Creditos->RxLabel1, Creditos->RxLabel2, Creditos->RxLabel3,
                                        Creditos->RxLabel4, Creditos->RxLabel5, OBRIN->RxLabel1}) {
        // The cast gives null for a label that is not a ShadowLabel, and the assertion stops the
        // test before the pointer is used.
        auto* shadowed = qobject_cast<ShadowLabel*>(label);
        ASSERT_NE(shadowed, nullptr) << label->objectName().toStdString();
        // Compared with the label's own palette instead of a fixed colour, so the check follows
        // the desktop's theme.
        EXPECT_EQ(shadowed->shadowColor(), label->palette().color(QPalette::Light));
    }
}

TEST_F(Windows, LinksHandMailToAndTheAddressOrTheWebAddressAlone) {
    showActive(Creditos);
    QTest::mouseClick(Creditos->Label4, Qt::LeftButton);
    QTest::mouseClick(Creditos->Label5, Qt::LeftButton);
    // Comparing the whole list also proves that each click opened exactly one target. The
    // comparison is case-sensitive, including the MailTo prefix.
    EXPECT_EQ(opened, QStringList({"MailTo:" + kova::info::contactMail(), kova::info::webSite()}));
    EXPECT_TRUE(kova::info::contactMail().endsWith("@example.org"));
    EXPECT_TRUE(kova::info::webSite().contains(".example.org"));

    // Emptied so that the keyboard's targets are compared alone and not after the two from the
    // mouse.
    opened.clear();
    Creditos->Label4->setFocus();
    QTest::keyClick(Creditos->Label4, Qt::Key_Return);
    Creditos->Label5->setFocus();
    QTest::keyClick(Creditos->Label5, Qt::Key_Space);
    EXPECT_EQ(opened, QStringList({"MailTo:" + kova::info::contactMail(), kova::info::webSite()}))
        << "the keyboard opens the links too";
}

TEST_F(Windows, LinksLookLikeLinks) {
    for (LinkLabel* link : {Creditos->Label4, Creditos->Label5}) {
        // The colour is read from the ButtonText role, so a link that painted itself from another
        // role would need this line changed.
        EXPECT_EQ(link->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        // A screen reader then announces the address itself.
        EXPECT_EQ(link->accessibleName(), link->text());
    }
}

TEST_F(Windows, CalendarShowsTheMonthOfTheStartDateFromSunday) {
    QCalendarWidget* calendar = Creditos->Calendar1;
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar->selectedDate(), today);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(calendar->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    EXPECT_EQ(calendar->locale().language(), QLocale::Spanish);
    // The range starts on the first of the current month, so earlier months cannot be reached.
    EXPECT_EQ(calendar->minimumDate(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(calendar->maximumDate().month(), today.month());
    // The day after the last day of a month is always a 1st, which avoids a table of month
    // lengths: 30 April plus one day is 1 May.
    EXPECT_EQ(calendar->maximumDate().addDays(1).day(), 1);

    // QCalendarWidget offers no access to its inner table, so it is looked up by type.
    auto* grid = calendar->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->columnCount(), 7);
    // One row of day names and six of weeks.
    EXPECT_EQ(grid->model()->rowCount(), 7);
    const QString sunday = grid->model()->data(grid->model()->index(0, 0)).toString();
    // Qt numbers the days from Monday as 1 to Sunday as 7, so the first column must carry the name
    // of day 7.
    EXPECT_EQ(sunday, QLocale(QLocale::Spanish).dayName(7, QLocale::ShortFormat));
}

TEST_F(Windows, CalendarShowsAllItsRowsWhole) {
    // The rows get their final heights only when the window is laid out and shown.
    showActive(Creditos);
    auto* grid = Creditos->Calendar1->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        EXPECT_GE(grid->rowViewportPosition(row), 0) << row;
        // The position counts from the viewport's top, so a row is whole when it starts at 0 or
        // later and ends within the viewport's height.
        EXPECT_LE(grid->rowViewportPosition(row) + grid->rowHeight(row), grid->viewport()->height())
            << row;
        // The calendar is 88 pixels high, which leaves seven rows about 12 each. Rows squeezed to
        // fit could pass the checks above and still cut their digits, so each must be as high as
        // its font.
        EXPECT_GE(grid->rowHeight(row), QFontMetrics(grid->font()).height()) << row;
    }
}

TEST_F(Windows, ClickingADaySelectsIt) {
    showActive(Creditos);
    QCalendarWidget* calendar = Creditos->Calendar1;
    // Picks a neighbouring day in the same month, since the calendar accepts no other month and
    // today is already selected. On the 1st it takes the 2nd; on the 15th it takes the 14th.
    const QDate other = QDate::currentDate().day() == 1 ? QDate::currentDate().addDays(1)
                                                        : QDate::currentDate().addDays(-1);
    auto* grid = calendar->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    // Starts at 1 because row 0 holds the day names.
    for (int row = 1; row < grid->model()->rowCount(); ++row)
        for (int column = 0; column < 7; ++column) {
            const QModelIndex index = grid->model()->index(row, column);
            if (index.data().toString() != QString::number(other.day()))
                continue;
            const QRect cell = grid->visualRect(index);
            // The click goes to the viewport, which receives an item view's mouse events and whose
            // coordinates visualRect uses.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            EXPECT_EQ(calendar->selectedDate(), other);
            return;
        }
    // Reached only when no cell carried the number, as a match returns from inside the loop.
    FAIL() << "day " << other.day() << " not shown";
}

TEST_F(Windows, PicturesAreReadAndSharpAtDoubleScaling) {
    for (SvgPicture* picture : {Creditos->Image1, Creditos->Image2, OBRIN->Image1, OBRIN->Image2})
        EXPECT_TRUE(picture->isValid()) << picture->objectName().toStdString();
    for (QToolButton* button :
         {Creditos->SpeedButton1, Creditos->SpeedButton2, OBRIN->SpeedButton1}) {
        // Asks for 16 by 16 at a ratio of 2, which is 32 by 32 real pixels. QIcon does not enlarge
        // a smaller bitmap, so an icon available only at 16 pixels would fail here.
        const QPixmap twice = button->icon().pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(twice.size(), QSize(32, 32)) << button->text().toStdString();
    }
    const QIcon accept = Creditos->SpeedButton1->icon();
    // The pixmaps are turned into images because QPixmap has no comparison by content. A disabled
    // button must look different from an enabled one.
    EXPECT_NE(accept.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage(),
              accept.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage());
    EXPECT_FALSE(Creditos->windowIcon().pixmap(QSize(32, 32), 2.0).isNull());
}

// The credits window is closed before the other is shown, so each button is clicked in the active
// window.
TEST_F(Windows, AceptarClosesEachWindow) {
    showActive(Creditos);
    QTest::mouseClick(Creditos->SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(Creditos->isVisible());
    showActive(OBRIN);
    QTest::mouseClick(OBRIN->SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(OBRIN->isVisible());
}

TEST_F(Windows, EscapeClosesTheWindow) {
    showActive(Creditos);
    // The key goes to the dialog itself, where QDialog treats Escape as a rejection and hides the
    // window.
    QTest::keyClick(Creditos, Qt::Key_Escape);
    EXPECT_FALSE(Creditos->isVisible());
}

} // namespace
