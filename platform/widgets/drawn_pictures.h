// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures the main window shows from its start, drawn from their SVGs at build time at the
// size they are shown and at twice that (resources/CMakeLists.txt), so that starting neither
// parses SVGs nor decodes images.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kova::ui {

// The picture NAME drawn at `size`; a null pixmap if it was not drawn at that size.
QPixmap drawnPixmap(const QString& name, QSize size);
// The picture NAME as it is shown at `shown`, with its drawing at twice that for screens of
// double density.
QIcon drawnPicture(const QString& name, QSize shown);

} // namespace kova::ui
