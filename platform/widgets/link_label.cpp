// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/link_label.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace kova::platform {

// Draws a button as a line of underlined text and lets the Enter keys press it. The constructor
// stores the look in the widget's own font and palette, which sizeHint and paintEvent read back,
// so measuring and drawing agree.
LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, QColor(0, 0, 128)); // navy
    setPalette(colours);
}

QSize LinkLabel::sizeHint() const {
    // A text of 80x16 pixels gives a hint of 82x16.
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2, 0);
}

void LinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    // This painting replaces the button's own, so the focus frame has to be drawn here too.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // A link opens with Enter as in a browser, not only with Space as a button does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        // The event stays accepted, so Enter does not go on to a dialog's default button.
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace kova::platform
