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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
        if (QFontDatabase::italic(family, style) != font.italic())
            continue;
        const int distance = std::abs(QFontDatabase::weight(family, style) - font.weight());
        if (distance < bestDistance) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

FontColourDialog::FontColourDialog(const FontChoice& initial, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Fuente"));
    setAccessibleName(QStringLiteral("Fuente"));

    fontPart_ = new QFontDialog(this);
    fontPart_->setObjectName(QStringLiteral("FontPart"));
    fontPart_->setWindowFlags(Qt::Widget);
    fontPart_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    QFont firstFont = initial.font;
    if (!screenFontFamilies().contains(initial.font.family(), Qt::CaseInsensitive)) {
        requestedFamily_ = initial.font.family();
        standInFamily_ = familyWithoutFoundry(QFontInfo(initial.font).family());
        firstFont.setFamily(standInFamily_);
    }
    firstFont.setStyleName(styleNameOf(firstFont));
    fontPart_->setCurrentFont(firstFont);
    fontPart_->setAccessibleName(QStringLiteral("Fuente"));
    // The embedded dialog takes Enter and Escape for itself (and would hide); they answer this one.
    fontPart_->installEventFilter(this);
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
    int shown = 0;
    if (initial.colour) {
        shown = colourBox_->findData(*initial.colour);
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
        if (!qobject_cast<QGroupBox*>(edit->parentWidget()))
            continue;
        QPalette colours = edit->palette();
        const QVariant colour = colourBox_->currentData();
        colours.setColor(QPalette::Text, colour.isValid() ? colour.value<QColor>()
                                                          : palette().color(QPalette::WindowText));
        edit->setPalette(colours);
    }
}

} // namespace kova::platform
