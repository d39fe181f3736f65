// SPDX-License-Identifier: GPL-2.0-or-later
// Drawn by ourselves rather than with QGraphicsDropShadowEffect: the effect renders the label
// into an offscreen pixmap first, which blurs the text at fractional and 2x scaling.
#include "platform/widgets/shadow_label.h"

#include <QPainter>
#include <QStyle>

namespace kova::platform {

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QColor ShadowLabel::shadowColor() const {
    return shadow_.isValid() ? shadow_ : palette().color(QPalette::Light);
}

void ShadowLabel::setShadowColor(const QColor& colour) {
    shadow_ = colour;
    update();
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    // The shadow keeps inside the label: the text sits one pixel right and down of it.
    const QRect textRoom = room.adjusted(1, 1, 0, 0);
    painter.setPen(shadowColor());
    painter.drawText(textRoom.translated(-1, -1), flags, text());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(textRoom, flags, text());
}

QSize ShadowLabel::sizeHint() const {
    return QLabel::sizeHint() + QSize(1, 1);
}

QSize ShadowLabel::minimumSizeHint() const {
    return QLabel::minimumSizeHint() + QSize(1, 1);
}

} // namespace kova::platform
