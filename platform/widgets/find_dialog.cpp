// SPDX-License-Identifier: GPL-2.0-or-later
// The find dialog's controls and its show-or-raise behaviour.
#include "platform/widgets/find_dialog.h"

#include "platform/widgets/named_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kova::platform {

// Builds the find window and keeps the whole search request in its controls: the getters read the
// widgets directly, so they give what is shown at the moment of the call. Typing switches the
// find-next button on or off, and pressing it passes straight on as the findNext() signal, at
// which the owner reads the getters. setPosition() stores a point that execute() uses again each
// time it opens the hidden window.
FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(QStringLiteral("Buscar"));
    setAccessibleName(QStringLiteral("Buscar"));
    setModal(false);

    auto* label = new QLabel(QStringLiteral("Bus&car:"), this);
    text_ = named(new QLineEdit(this), "FindText", QStringLiteral("Buscar:"));
    text_->setMaxLength(kMaxFindLength);
    label->setBuddy(text_);
    wholeWord_ = named(new QCheckBox(QStringLiteral("Sólo &palabras completas"), this),
                       "WholeWordBox", QStringLiteral("Sólo palabras completas"));
    wholeWord_->setChecked(true);
    matchCase_ = named(new QCheckBox(QStringLiteral("&Mayúsculas y minúsculas"), this),
                       "MatchCaseBox", QStringLiteral("Mayúsculas y minúsculas"));
    auto* direction = named(new QGroupBox(QStringLiteral("Dirección"), this), "DirectionBox",
                            QStringLiteral("Dirección"));
    // Both radio buttons have the group box as parent, which makes them exclude each other; the
    // layout alone would not.
    up_ = named(new QRadioButton(QStringLiteral("&Arriba"), direction), "UpButton",
                QStringLiteral("Arriba"));
    down_ = named(new QRadioButton(QStringLiteral("Aba&jo"), direction), "DownButton",
                  QStringLiteral("Abajo"));
    down_->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);

    findNext_ = named(new QPushButton(QStringLiteral("&Buscar siguiente"), this), "FindNextButton",
                      QStringLiteral("Buscar siguiente"));
    // Enter in the text field runs find-next.
    findNext_->setDefault(true);
    // Set by hand because textChanged comes only with a change, and the field starts out empty.
    findNext_->setEnabled(false);
    cancel_ = named(new QPushButton(QStringLiteral("Cancelar"), this), "CancelButton",
                    QStringLiteral("Cancelar"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text_, 0, 1, 1, 2);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(wholeWord_);
    boxes->addWidget(matchCase_);
    grid->addLayout(boxes, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 3, 2, 1);

    // Nothing to find in an empty text, as in the desktop's own find dialog.
    connect(text_, &QLineEdit::textChanged, this,
            [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
    connect(findNext_, &QPushButton::clicked, this, &FindDialog::findNext);
    // Closing only hides the dialog: its text and boxes stay for the next use.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::hide);
}

QString FindDialog::findText() const {
    return text_->text();
}

bool FindDialog::wholeWord() const {
    return wholeWord_->isChecked();
}

bool FindDialog::matchCase() const {
    return matchCase_->isChecked();
}

bool FindDialog::directionDown() const {
    // Reading one button is enough: the two exclude each other and one is checked from the start,
    // so false means up.
    return down_->isChecked();
}

void FindDialog::setPosition(const QPoint& screenPoint) {
    // The same point again leaves an open window where the user may have dragged it. While hidden,
    // the point is stored and moved to regardless.
    if (screenPoint == position_ && isVisible())
        return;
    position_ = screenPoint;
    move(screenPoint);
}

void FindDialog::execute() {
    if (isVisible()) {
        raise(); // a newly shown window is in front already
    } else {
        // Moved before it is shown, so that it does not appear elsewhere first. A place the user
        // dragged it to is not kept once it was hidden.
        move(position_);
        show();
    }
    activateWindow();
    text_->setFocus();
    // With the old text selected, typing replaces it, while Enter searches for it again.
    text_->selectAll();
}

} // namespace kova::platform
