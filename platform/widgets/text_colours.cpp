// SPDX-License-Identifier: GPL-2.0-or-later
// The swatch drawn beside each named colour.
#include "platform/widgets/text_colours.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace kova::platform {

QIcon colourSwatch(const QColor& colour) {
    QPixmap swatch(16, 12);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(swatch);
}

} // namespace kova::platform
