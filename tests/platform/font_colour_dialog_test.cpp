// SPDX-License-Identifier: GPL-2.0-or-later
// The font dialog as the user reads it: each family once and without foundry marks, the styles
// by their Spanish names choosing the font's own styles, and no size grip in its middle.
#include "platform/widgets/font_colour_dialog.h"

#include <QListView>
#include <QListWidget>
#include <QSizeGrip>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using kova::platform::FontChoice;
using kova::platform::FontColourDialog;

// Hidden rows stay in the model, so counting the model alone would include families the user never
// sees. The view has to be asked row by row.
QStringList shownFamilies(const QListView* list) {
    QStringList shown;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (!list->isRowHidden(row))
            shown << list->model()->index(row, 0).data().toString();
    return shown;
}

QStringList styleNames(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Qt adds a foundry in square brackets when several foundries supply one family, which would list
// that family more than once. The check needs the C059 and Liberation Serif fonts installed.
TEST(FontColourDialog, ListsEachFamilyOnceWithoutFoundryMarks) {
    FontColourDialog dialog(FontChoice{QFont(QStringLiteral("Liberation Serif"), 12), {}});
    ASSERT_NE(dialog.familyList(), nullptr);
    const QStringList families = shownFamilies(dialog.familyList());
    ASSERT_FALSE(families.isEmpty());
    for (const QString& family : families)
        EXPECT_FALSE(family.contains(u'[')) << family.toStdString();
    EXPECT_EQ(families.count(QStringLiteral("C059")), 1) << families.join(", ").toStdString();
    EXPECT_EQ(families.count(QStringLiteral("Liberation Serif")), 1);
    // The family passed in must also be the current row when the dialog opens.
    EXPECT_EQ(dialog.familyList()->currentIndex().data().toString(), "Liberation Serif");
}

// Goes from the Spanish label back to a real font: clicking "Negrita cursiva" must yield bold and
// italic together.
TEST(FontColourDialog, StylesInSpanishChooseTheFontsOwnStyles) {
    FontColourDialog dialog(FontChoice{QFont(QStringLiteral("Liberation Serif"), 12), {}});
    QListWidget* styles = dialog.styleList();
    ASSERT_NE(styles, nullptr);
    QStringList names = styleNames(styles);
    // Sorted so that the comparison checks which styles exist and not the order they are listed
    // in.
    names.sort();
    EXPECT_EQ(names.join('|').toStdString(), "Cursiva|Negrita|Negrita cursiva|Normal");
    EXPECT_EQ(styles->currentItem()->text(), "Normal");
    const auto items = styles->findItems(QStringLiteral("Negrita cursiva"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // Shown before the click so that the list is laid out and the item's rectangle gives a real
    // point. The click goes to the viewport, which is where an item view receives its mouse
    // events.
    dialog.show();
    QTest::mouseClick(styles->viewport(), Qt::LeftButton, {},
                      styles->visualItemRect(items.first()).center());
    const QFont chosen = dialog.choice().font;
    EXPECT_TRUE(chosen.bold());
    EXPECT_TRUE(chosen.italic());
    // Changing the style must leave the family and the 12 points alone.
    EXPECT_EQ(chosen.family(), "Liberation Serif");
    EXPECT_EQ(chosen.pointSize(), 12);
}

// Only whole known names are translated. "SemiBold Italic" stays as it is instead of becoming half
// Spanish, and several names may share one label, as "Regular" and "Book" do.
TEST(FontColourDialog, StyleNamesTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"Regular", "Normal"},
        {"Book", "Normal"},
        {"Italic", "Cursiva"},
        {"Oblique", "Cursiva"},
        {"Bold", "Negrita"},
        {"Bold Italic", "Negrita cursiva"},
        {"Bold Oblique", "Negrita cursiva"},
        {"Light", "Light"},
        {"SemiBold Italic", "SemiBold Italic"},
    };
    for (const auto& [font, shown] : cases)
        EXPECT_EQ(kova::platform::spanishStyleName(QString::fromUtf8(font)).toStdString(), shown);
}

// A dialog with no grip at all passes too, since the loop then has nothing to check. isVisibleTo()
// asks whether the grip would show whenever the dialog does.
TEST(FontColourDialog, NoSizeGripInTheMiddle) {
    FontColourDialog dialog(FontChoice{QFont(QStringLiteral("Liberation Sans"), 8), {}});
    dialog.show();
    for (const QSizeGrip* grip : dialog.findChildren<QSizeGrip*>())
        EXPECT_FALSE(grip->isVisibleTo(&dialog));
}

} // namespace
