// SPDX-License-Identifier: GPL-2.0-or-later
// The insert-object and object-properties dialogs: their choices and what they return.
#include "platform/widgets/insert_object_dialog.h"
#include "platform/widgets/object_properties_dialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

// Looks a widget up by type and object name, so renaming a widget in a dialog breaks these tests.
// It uses EXPECT because ASSERT cannot be used in a function that returns a value. The name in the
// message tells which widget is missing.
template <class T> T* child(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(InsertObjectDialog, NewObjectIsChosenAtStartWithTheFirstType) {
    InsertObjectDialog dialog({"Documento de texto", "Imagen PNG"});
    EXPECT_EQ(dialog.windowTitle(), "Insertar objeto");
    EXPECT_TRUE(child<QRadioButton>(dialog, "CreateNewChoice")->isChecked());
    EXPECT_TRUE(child<QPushButton>(dialog, "InsertObjectOk")->isEnabled());
    // request() returns a value that does not follow later changes, so it is called again once the
    // widgets have been altered.
    InsertObjectRequest chosen = dialog.request();
    EXPECT_TRUE(chosen.createNew);
    EXPECT_EQ(chosen.typeIndex, 0);
    child<QListWidget>(dialog, "ObjectTypeList")->setCurrentRow(1);
    child<QCheckBox>(dialog, "DisplayAsIcon")->setChecked(true);
    chosen = dialog.request();
    EXPECT_EQ(chosen.typeIndex, 1);
    EXPECT_TRUE(chosen.displayAsIcon);
    // Each widget with an object name needs an accessible name for screen readers. Names starting
    // with "qt_" belong to Qt's own inner widgets and are left out.
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
}

TEST(InsertObjectDialog, WithoutTypesOnlyAFileCanBeChosen) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hoja.csv");
    // An empty file will do, as the dialog asks only that it exists.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // With no types there is nothing to create: OK stays disabled, the notice appears and the type
    // index is -1.
    InsertObjectDialog dialog({});
    auto* ok = child<QPushButton>(dialog, "InsertObjectOk");
    EXPECT_FALSE(ok->isEnabled());
    // isHidden rather than isVisible, because the dialog is never shown and isVisible would be
    // false for its widgets in any case.
    EXPECT_FALSE(child<QLabel>(dialog, "NoObjectTypes")->isHidden());
    EXPECT_EQ(dialog.request().typeIndex, -1);

    // Stands in for the file dialog, so that the click on Browse returns at once with this path
    // instead of waiting for a user.
    dialog.setFileChooser([&] { return path; });
    child<QPushButton>(dialog, "BrowseForFile")->setEnabled(true);
    child<QRadioButton>(dialog, "CreateFromFileChoice")->setChecked(true);
    child<QLineEdit>(dialog, "ObjectFileName")->setText(dir.filePath("no-existe.csv"));
    EXPECT_FALSE(ok->isEnabled()) << "the file must exist";
    // Browsing replaces the typed name of a missing file with one that exists, which enables OK.
    child<QPushButton>(dialog, "BrowseForFile")->click();
    EXPECT_TRUE(ok->isEnabled());
    child<QCheckBox>(dialog, "LinkToFile")->setChecked(true);
    const InsertObjectRequest chosen = dialog.request();
    EXPECT_FALSE(chosen.createNew);
    EXPECT_EQ(chosen.filePath, path);
    EXPECT_TRUE(chosen.link);
}

// The link path is what gives the properties dialog its third page. The scale of 80 differs from
// the values the tests set later, so a reset would show.
ObjectPropertiesData linkData() {
    ObjectPropertiesData data;
    data.typeName = "Documento de texto";
    data.fileName = "notas.txt";
    data.byteCount = 1536;
    data.linkPath = "/srv/notas.txt";
    data.displayAsIcon = true;
    data.scalePercent = 80;
    return data;
}

TEST(ObjectPropertiesDialog, TitledWithTheTypeNameAndShowsTheObject) {
    ObjectPropertiesDialog dialog(linkData());
    EXPECT_EQ(dialog.windowTitle(), "Documento de texto Properties");
    auto* pages = child<QTabWidget>(dialog, "ObjectPropertiesPages");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "General");
    EXPECT_EQ(pages->tabText(1), "Ver");
    EXPECT_EQ(pages->tabText(2), "Vínculo");
    EXPECT_EQ(child<QLabel>(dialog, "ObjectTypeName")->text(), "Documento de texto");
    // Accepts the exact count with or without a thousands dot.
    EXPECT_TRUE(child<QLabel>(dialog, "ObjectSize")->text().contains("1536") ||
                child<QLabel>(dialog, "ObjectSize")->text().contains("1.536"));
    EXPECT_TRUE(child<QRadioButton>(dialog, "ShowAsIcon")->isChecked());
    EXPECT_EQ(child<QSpinBox>(dialog, "ObjectScale")->value(), 80);

    child<QRadioButton>(dialog, "ShowContent")->setChecked(true);
    child<QSpinBox>(dialog, "ObjectScale")->setValue(150);
    // viewChoice reads the controls as they stand, not the data the dialog was opened with.
    const ObjectViewChoice chosen = dialog.viewChoice();
    EXPECT_FALSE(chosen.displayAsIcon);
    EXPECT_EQ(chosen.scalePercent, 150);
}

TEST(ObjectPropertiesDialog, EmbeddedCopyHasNoLinkPage) {
    ObjectPropertiesData data = linkData();
    // Clearing the path turns the same data into an embedded copy, so the count falls from three
    // pages to two.
    data.linkPath.clear();
    ObjectPropertiesDialog dialog(data);
    EXPECT_EQ(child<QTabWidget>(dialog, "ObjectPropertiesPages")->count(), 2);
}

TEST(ObjectPropertiesDialog, LinkButtonsActAtOnce) {
    ObjectPropertiesDialog dialog(linkData());
    int updates = 0;
    int opens = 0;
    ObjectLinkActions actions;
    actions.updateNow = [&] { ++updates; };
    actions.openSource = [&] { ++opens; };
    // Hands back the object's data as it is after the break. The dialog shows itself anew from
    // that, and the empty link path removes the link page.
    actions.breakLink = [] {
        ObjectPropertiesData after = linkData();
        after.linkPath.clear();
        return std::optional<ObjectPropertiesData>(after);
    };
    dialog.setLinkActions(actions);
    child<QPushButton>(dialog, "UpdateLinkNow")->click();
    child<QPushButton>(dialog, "OpenLinkSource")->click();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(opens, 1);
    // Set before the link is broken. The data that comes back says 80, so a refresh that also
    // reloaded the view page would lose the 120.
    child<QSpinBox>(dialog, "ObjectScale")->setValue(120);
    child<QPushButton>(dialog, "BreakLink")->click();
    EXPECT_EQ(child<QTabWidget>(dialog, "ObjectPropertiesPages")->count(), 2);
    EXPECT_EQ(child<QLabel>(dialog, "ObjectSource")->text(), "Copia incrustada en el documento");
    EXPECT_EQ(dialog.viewChoice().scalePercent, 120) << "the view page keeps the user's choice";
}

// A small size is said once: "15 bytes", never "15 bytes (15 bytes)".
TEST(ObjectPropertiesDialog, SizeSaysSmallSizesOnceAndLargeOnesRoundedAndExact) {
    // Units are decimal and rounded to one place with a comma: 1536 / 1000 gives "1,5 kB", and
    // 2500000 gives "2,5 MB". Below 1000 the exact count stands alone, 1 takes the singular, and
    // -1 is the unknown size of a missing linked file.
    const std::pair<qint64, const char*> cases[] = {
        {-1, "desconocido"},
        {0, "0 bytes"},
        {1, "1 byte"},
        {15, "15 bytes"},
        {999, "999 bytes"},
        {1536, "1,5 kB (1536 bytes)"},
        {2'500'000, "2,5 MB (2500000 bytes)"},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(objectSizeText(bytes).toStdString(), shown) << bytes;
}

} // namespace
} // namespace kova::platform
