// SPDX-License-Identifier: GPL-2.0-or-later
// FontColourDialog: Qt's font dialog (family, style, size, underline, strike-out) with a colour
// choice added, because Qt's has none: "Automático" or one of the 16 named text colours. Its
// families are listed once each, as the font-name box lists them, and its styles by Spanish
// names ("Normal", "Cursiva", "Negrita", "Negrita cursiva").
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include <optional>

class QComboBox;
class QFontDialog;
class QLineEdit;
class QListView;
class QListWidget;

namespace kova::platform {

struct FontChoice {
    QFont font;
    std::optional<QColor> colour; // nullopt: the automatic colour (no colour picked)
};

// A style as the dialog names it: "Regular" is "Normal", "Italic" "Cursiva", "Bold" "Negrita",
// "Bold Italic" "Negrita cursiva"; other styles keep the font's own name.
QString spanishStyleName(const QString& style);

class FontColourDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColourDialog(const FontChoice& initial, QWidget* parent = nullptr);

    // The font and colour shown now; the family without a foundry mark.
    FontChoice choice() const;

    QFontDialog* fontPart() const { return fontPart_; }
    QComboBox* colourBox() const { return colourBox_; }
    // The lists the user sees: families each once, styles by their Spanish names.
    QListView* familyList() const { return familyList_; }
    QListWidget* styleList() const { return styleList_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showColourInSample();
    void listEachFamilyOnce();
    void showStylesInSpanish();
    void takeOverStyleList();

    // Qt's own lists and name fields, in the order it makes them: family, style, size.
    QListView* familyList_ = nullptr;
    QListView* qtStyleList_ = nullptr;
    QListWidget* styleList_ = nullptr;
    QLineEdit* styleName_ = nullptr;
    bool syncingStyles_ = false;

    QFontDialog* fontPart_;
    QComboBox* colourBox_;
    // A name the desktop has no family of ("Arial") is shown as the family that stands in for
    // it ("Liberation Sans"); chosen unchanged, it stays the name asked for.
    QString requestedFamily_;
    QString standInFamily_;
};

} // namespace kova::platform
