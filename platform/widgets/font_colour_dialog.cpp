// SPDX-License-Identifier: GPL-2.0-or-later
// The font dialog with a colour: Qt's font dialog embedded as a widget without its buttons, the
// colour list and the dialog's own OK and Cancel below it.
#include "platform/widgets/font_colour_dialog.h"

#include "platform/widgets/font_name_box.h"
#include "platform/widgets/text_colours.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSet>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdlib>
#include <limits>

namespace kova::platform {

namespace {

// The family's own name of the font's style ("Bold Italic"). Qt's dialog looks the style up by
// a name it translates ("Negrita Cursiva"), which the family's list never holds, and then
// shows another style.
QString styleNameOf(const QFont& font) {
    const QString family = font.family();
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        // Slant must match exactly; only weight may differ. For a bold italic font (700), "Bold"
        // is passed over, "Italic" (400) is 300 away and "Bold Italic" (700) is 0 away, so the
        // last one wins.
        if (QFontDatabase::italic(family, style) != font.italic())
            continue;
        const int distance = std::abs(QFontDatabase::weight(family, style) - font.weight());
        // Strictly less, so of two styles equally near the first one listed stays.
        if (distance < bestDistance) {
            best = style;
            bestDistance = distance;
        }
    }
    // Empty when the family has no style of that slant; the font then carries no style name.
    return best;
}

} // namespace

// Compares the whole name, with case and extra spaces evened out: "Bold  Oblique" becomes "bold
// oblique" and gives "Negrita cursiva". A name such as "Condensed Bold" matches no case and comes
// back exactly as it was passed in.
QString spanishStyleName(const QString& style) {
    const QString key = style.simplified().toLower();
    if (key == u"regular" || key == u"normal" || key == u"book" || key == u"roman")
        return QStringLiteral("Normal");
    if (key == u"italic" || key == u"oblique")
        return QStringLiteral("Cursiva");
    if (key == u"bold")
        return QStringLiteral("Negrita");
    if (key == u"bold italic" || key == u"bold oblique")
        return QStringLiteral("Negrita cursiva");
    return style;
}

// The order matters: the font part's lists are found and hooked up first, then the starting font
// is set, so that its selection already runs through the handlers below. The colour box follows,
// since the sample can only be coloured once both exist.
FontColourDialog::FontColourDialog(const FontChoice& initial, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Fuente"));
    setAccessibleName(QStringLiteral("Fuente"));

    fontPart_ = new QFontDialog(this);
    fontPart_->setObjectName(QStringLiteral("FontPart"));
    // Without this flag the font dialog would stay a window of its own instead of a part of this
    // layout.
    fontPart_->setWindowFlags(Qt::Widget);
    // The native dialog has to be off, because the code below works on the child widgets of Qt's
    // own one.
    fontPart_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A dialog's size grip, drawn in the middle of this one where the font part ends.
    fontPart_->setSizeGripEnabled(false);
    const QList<QListView*> lists = fontPart_->findChildren<QListView*>(Qt::FindDirectChildrenOnly);
    // The lists are known only by their order, so any other count leaves the pointers null and
    // Qt's lists as they are. familyList() and styleList() then return null.
    if (lists.size() == 3) {
        familyList_ = lists[0];
        qtStyleList_ = lists[1];
        connect(familyList_->model(), &QAbstractItemModel::modelReset, this,
                &FontColourDialog::listEachFamilyOnce);
        // Qt selects a family by its row, which may be a hidden twin: the shown one stands in.
        connect(familyList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) {
                    // Selecting the shown twin below calls this handler again; that row is not
                    // hidden, so the second call ends here.
                    if (!current.isValid() || !familyList_->isRowHidden(current.row()))
                        return;
                    const QModelIndexList shown = familyList_->model()->match(
                        familyList_->model()->index(0, 0), Qt::DisplayRole, current.data(), 1,
                        Qt::MatchExactly);
                    if (!shown.isEmpty())
                        familyList_->setCurrentIndex(shown.first());
                });
        // Done before the first font is set, so that the Spanish list follows that selection too.
        takeOverStyleList();
    }
    // Called once by hand, because the model may have been filled before the handler for its reset
    // was connected.
    listEachFamilyOnce();
    QFont firstFont = initial.font;
    if (!screenFontFamilies().contains(initial.font.family(), Qt::CaseInsensitive)) {
        requestedFamily_ = initial.font.family();
        standInFamily_ = familyWithoutFoundry(QFontInfo(initial.font).family());
        firstFont.setFamily(standInFamily_);
    }
    // Looked up after the family was replaced, since the style names are those of the family
    // really shown.
    firstFont.setStyleName(styleNameOf(firstFont));
    fontPart_->setCurrentFont(firstFont);
    fontPart_->setAccessibleName(QStringLiteral("Fuente"));
    // The embedded dialog takes Enter and Escape for itself (and would hide); they answer this one.
    fontPart_->installEventFilter(this);
    // A dialog hides itself when it finishes. The font part is made visible again, so that it is
    // there if this dialog is opened once more, and its result becomes this dialog's result.
    connect(fontPart_, &QDialog::finished, this, [this](int result) {
        fontPart_->setVisible(true);
        done(result);
    });

    colourBox_ = new QComboBox(this);
    colourBox_->setObjectName(QStringLiteral("ColourBox"));
    colourBox_->setAccessibleName(QStringLiteral("Color"));
    colourBox_->addItem(QStringLiteral("Automático"));
    for (const NamedColour& named : textColours())
        colourBox_->addItem(colourSwatch(named.colour), QString::fromUtf8(named.name),
                            named.colour);
    // Entry 0 is "Automático", the one entry without data, which choice() reads as no colour.
    int shown = 0;
    if (initial.colour) {
        shown = colourBox_->findData(*initial.colour);
        // A colour outside the named ones gets an entry of its own, labelled with its hex name, so
        // that confirming the dialog unchanged keeps it. After "Automático" and 16 named colours
        // it lands at index 17.
        if (shown < 0) {
            colourBox_->addItem(colourSwatch(*initial.colour), initial.colour->name(),
                                *initial.colour);
            shown = colourBox_->count() - 1;
        }
    }
    colourBox_->setCurrentIndex(shown);
    auto* colourLabel = new QLabel(QStringLiteral("C&olor:"), this);
    colourLabel->setBuddy(colourBox_);
    connect(colourBox_, &QComboBox::currentIndexChanged, this,
            &FontColourDialog::showColourInSample);
    // The index was set before the connection was made, so the first colouring needs its own call.
    showColourInSample();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourBox_, 1);
    colourRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontPart_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

// Qt's family list names a family of two foundries twice ("C059 [UKWN]", "C059 [urw]"). The
// marks are dropped in place and the later twins hidden, because Qt selects families by row.
void FontColourDialog::listEachFamilyOnce() {
    // Null when the font part did not have the expected three lists.
    if (!familyList_)
        return;
    QAbstractItemModel* model = familyList_->model();
    QSet<QString> seen;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString name = familyWithoutFoundry(index.data().toString());
        if (name != index.data().toString())
            model->setData(index, name);
        const QString key = name.toLower();
        // Set for each row, shown or hidden, as a row may still be hidden from the family list
        // before. With "C059 [UKWN]" and "C059 [urw]" both keys are "c059": the first row stays
        // and the second is hidden.
        familyList_->setRowHidden(row, seen.contains(key));
        seen.insert(key);
    }
}

// Qt's style list reads the fonts' own English names, and Qt builds the font from the name of
// the row chosen; so that list stays, hidden, and a list of Spanish names in its place chooses
// its rows.
void FontColourDialog::takeOverStyleList() {
    auto* grid = qobject_cast<QGridLayout*>(fontPart_->layout());
    const QList<QLineEdit*> edits = fontPart_->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    // Everything is checked before anything is changed. If the layout is not as expected, Qt's
    // style list stays in use and styleList_ stays null.
    if (!grid || edits.size() < 2 || grid->indexOf(qtStyleList_) < 0 || grid->indexOf(edits[1]) < 0)
        return;
    QLineEdit* qtStyleName = edits[1];
    styleName_ = new QLineEdit(fontPart_);
    styleName_->setObjectName(QStringLiteral("StyleName"));
    styleName_->setAccessibleName(QStringLiteral("Estilo"));
    styleName_->setReadOnly(true);
    styleList_ = new QListWidget(fontPart_);
    styleList_->setObjectName(QStringLiteral("StyleList"));
    styleList_->setAccessibleName(QStringLiteral("Estilos de fuente"));
    // The name field is for reading only, so focus given to it goes to the list.
    styleName_->setFocusProxy(styleList_);
    for (auto [qtWidget, ours] : {std::pair<QWidget*, QWidget*>{qtStyleName, styleName_},
                                  std::pair<QWidget*, QWidget*>{qtStyleList_, styleList_}}) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The cell must be read before the widget is taken out of the grid, which forgets it. Qt's
        // widgets are hidden, not deleted, because its dialog goes on using them.
        grid->getItemPosition(grid->indexOf(qtWidget), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(qtWidget);
        qtWidget->hide();
        grid->addWidget(ours, row, column, rowSpan, columnSpan);
    }
    // Keeps the label's shortcut key working, which would otherwise lead to the hidden list.
    for (QLabel* label : fontPart_->findChildren<QLabel*>())
        if (label->buddy() == qtStyleList_)
            label->setBuddy(styleList_);
    QWidget::setTabOrder(familyList_, styleList_);

    // Qt refills its style list when the family changes, and the Spanish list has to be rebuilt
    // with it.
    connect(qtStyleList_->model(), &QAbstractItemModel::modelReset, this,
            &FontColourDialog::showStylesInSpanish);
    connect(qtStyleList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (syncingStyles_)
                    return;
                // Each list's handler sets the other list. The flag keeps that change from coming
                // back; whichever handler started it also sets the name field.
                syncingStyles_ = true;
                styleList_->setCurrentRow(current.row());
                syncingStyles_ = false;
                styleName_->setText(current.isValid() ? spanishStyleName(current.data().toString())
                                                      : QString());
            });
    connect(styleList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncingStyles_ || row < 0)
            return;
        syncingStyles_ = true;
        // Choosing the row in the hidden list is what makes Qt build the font and redraw its
        // sample.
        qtStyleList_->setCurrentIndex(qtStyleList_->model()->index(row, 0));
        syncingStyles_ = false;
        styleName_->setText(styleList_->item(row)->text());
    });
    showStylesInSpanish();
}

void FontColourDialog::showStylesInSpanish() {
    if (!styleList_)
        return;
    // Clearing and refilling moves the current row; without the flag, that would change Qt's own
    // selection.
    syncingStyles_ = true;
    styleList_->clear();
    const QAbstractItemModel* model = qtStyleList_->model();
    // One entry for each of Qt's rows in the same order, even if two get the same Spanish name,
    // because both handlers exchange bare row numbers.
    for (int row = 0; row < model->rowCount(); ++row)
        styleList_->addItem(spanishStyleName(model->index(row, 0).data().toString()));
    const QModelIndex current = qtStyleList_->currentIndex();
    styleList_->setCurrentRow(current.isValid() ? current.row() : -1);
    styleName_->setText(current.isValid() ? spanishStyleName(current.data().toString())
                                          : QString());
    syncingStyles_ = false;
}

FontChoice FontColourDialog::choice() const {
    FontChoice chosen;
    chosen.font = fontPart_->currentFont();
    chosen.font.setFamily(familyWithoutFoundry(chosen.font.family()));
    if (!requestedFamily_.isEmpty() && chosen.font.family() == standInFamily_)
        chosen.font.setFamily(requestedFamily_);
    const QVariant colour = colourBox_->currentData();
    if (colour.isValid())
        chosen.colour = colour.value<QColor>();
    return chosen;
}

bool FontColourDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fontPart_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The Enter key of the number pad carries the keypad modifier, so it counts as plain.
        // Ctrl+Enter and the like pass through to the font part.
        const bool plain = key->modifiers() == Qt::NoModifier ||
                           (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter);
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            accept();
            return true;
        }
        if (plain && key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The sample text of the font part shows the chosen colour too, as the desktop's dialog does.
void FontColourDialog::showColourInSample() {
    for (auto* edit : fontPart_->findChildren<QLineEdit*>()) {
        // Picks out the sample field by its group box parent; the name and size fields sit
        // directly in the font part and keep their colour.
        if (!qobject_cast<QGroupBox*>(edit->parentWidget()))
            continue;
        QPalette colours = edit->palette();
        const QVariant colour = colourBox_->currentData();
        // "Automático" goes back to the window's text colour, which also undoes a colour chosen
        // before.
        colours.setColor(QPalette::Text, colour.isValid() ? colour.value<QColor>()
                                                          : palette().color(QPalette::WindowText));
        edit->setPalette(colours);
    }
}

} // namespace kova::platform
