// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the character and paragraph formatting commands: the font dialog, the font-name,
// size and colour boxes, the style, alignment and bullet buttons, and the background colour.
// None of the controls follows the selection: each shows the last choice made in it.
#include "editor/form1.h"

#include "editor/size_spin_box.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/font_colour_dialog.h"
#include "platform/widgets/font_name_box.h"

#include <QColorDialog>
#include <QComboBox>
#include <QTextCursor>
#include <QToolButton>

using kova::platform::RichEdit;

namespace {

// The hanging indent a bulleted paragraph has at least, in points.
constexpr int kBulletIndent = 10;

// Everything written while it lives is one step for Undo.
class OneUndoStep {
public:
    explicit OneUndoStep(RichEdit& edit) : cursor_(edit.document()) { cursor_.beginEditBlock(); }
    ~OneUndoStep() { cursor_.endEditBlock(); }
    OneUndoStep(const OneUndoStep&) = delete;
    OneUndoStep& operator=(const OneUndoStep&) = delete;

private:
    QTextCursor cursor_;
};

enum class Style { Bold, Italic, Underline };

// Reads the selection's style set, puts one style in or out, and writes the whole set back.
void switchStyle(RichEdit& edit, Style style, bool down) {
    bool bold = edit.selBold();
    bool italic = edit.selItalic();
    bool underline = edit.selUnderline();
    const bool strikeOut = edit.selStrikeOut();
    switch (style) {
    case Style::Bold:
        bold = down;
        break;
    case Style::Italic:
        italic = down;
        break;
    case Style::Underline:
        underline = down;
        break;
    }
    edit.setSelStyle(bold, italic, underline, strikeOut);
}

void showFontDialog(TForm1& form) {
    kova::platform::FontColourDialog FontDialog1({form.FontDialog1Font, form.FontDialog1Color},
                                                 &form);
    FontDialog1.setObjectName(QStringLiteral("FontDialog1"));
    if (FontDialog1.exec() != QDialog::Accepted)
        return;
    const kova::platform::FontChoice chosen = FontDialog1.choice();
    form.FontDialog1Font = chosen.font;
    form.FontDialog1Color = chosen.colour;
    // The font-name box may apply the name again: still the one step the user asked for.
    OneUndoStep step(*form.RichEdit2);
    form.RichEdit2->setSelFont(chosen.font, chosen.colour);
    form.FontComboBox1->setFontName(chosen.font.family());
}

} // namespace

void TForm1::Action5Execute(QObject*) {
    showFontDialog(*this);
}

void TForm1::Fonts1Click(QObject*) {
    showFontDialog(*this);
}

void TForm1::FontComboBox1Change(QObject*) {
    // A box that shows no name leaves the text's font name as it is rather than erase it.
    const QString name = FontComboBox1->fontName();
    if (!name.isEmpty()) {
        RichEdit2->setSelFontName(name);
        FontDialog1Font.setFamily(name);
    }
    if (const int size = RichEdit2->selSize(); size > 0)
        FontDialog1Font.setPointSize(size);
    RichEdit2->setFocus();
}

void TForm1::RxSpinEdit1Change(QObject*) {
    if (const int size = RxSpinEdit1->value(); size != 0)
        RichEdit2->setSelSize(size);
}

void TForm1::RxSpinEdit1TopClick(QObject*) {
    RichEdit2->setFocus();
}

void TForm1::RxSpinEdit1BottomClick(QObject*) {
    RichEdit2->setFocus();
}

void TForm1::ColorComboBox1Change(QObject*) {
    // Explicit colours only: "Negro" is black, not the automatic colour.
    RichEdit2->setSelColor(ColorComboBox1->currentData().value<QColor>());
    RichEdit2->setFocus();
}

void TForm1::SpeedButton33Click(QObject*) {
    switchStyle(*RichEdit2, Style::Bold, SpeedButton33->isChecked());
}

void TForm1::SpeedButton34Click(QObject*) {
    switchStyle(*RichEdit2, Style::Italic, SpeedButton34->isChecked());
}

void TForm1::SpeedButton35Click(QObject*) {
    switchStyle(*RichEdit2, Style::Underline, SpeedButton35->isChecked());
}

void TForm1::SpeedButton22Click(QObject*) {
    RichEdit2->setParagraphAlignment(Qt::AlignLeft);
}

void TForm1::SpeedButton24Click(QObject*) {
    RichEdit2->setParagraphAlignment(Qt::AlignHCenter);
}

void TForm1::SpeedButton25Click(QObject*) {
    RichEdit2->setParagraphAlignment(Qt::AlignRight);
}

void TForm1::SpeedButton8Click(QObject*) {
    OneUndoStep step(*RichEdit2);
    if (SpeedButton8->isChecked()) {
        if (RichEdit2->paragraphLeftIndent() < kBulletIndent)
            RichEdit2->setParagraphLeftIndent(kBulletIndent);
        RichEdit2->setParagraphBullet(true);
    } else {
        RichEdit2->setParagraphLeftIndent(0);
        RichEdit2->setParagraphBullet(false);
    }
}

void TForm1::Colordefondodeedicin1Click(QObject*) {
    QColorDialog ColorDialog1(ColorDialog1Color, this);
    ColorDialog1.setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1.setOption(QColorDialog::DontUseNativeDialog);
    ColorDialog1.setWindowTitle(QStringLiteral("Color"));
    ColorDialog1.setAccessibleName(QStringLiteral("Color de fondo de edición"));
    if (ColorDialog1.exec() != QDialog::Accepted)
        return;
    ColorDialog1Color = ColorDialog1.selectedColor();
    RichEdit2->setColor(ColorDialog1Color);
}
