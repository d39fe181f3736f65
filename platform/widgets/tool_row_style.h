// SPDX-License-Identifier: GPL-2.0-or-later
// The application's style, with the arrow a tool row shows when its buttons do not fit read as
// the PNG picture it is.
#pragma once

#include <QProxyStyle>

namespace kova::platform {

// Qt's own styles add that arrow's pictures by file name, and Qt's image reader then loads every
// image plugin to ask whether one of them knows the file: about 5 ms of the start, for an arrow
// each tool row makes when it is built and seldom shows. This style gives the same pictures, read
// as PNG with no plugin asked; any other picture, and the arrow of a style that draws its own,
// come from `baseKey`'s style unchanged.
class ToolRowStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ToolRowStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    bool commonArrow_; // the base style takes the arrow from Qt's common style
};

// Puts ToolRowStyle over the style the application would use (the desktop's, or the one asked
// for with -style or QT_STYLE_OVERRIDE). Call before any window is made.
void useToolRowStyle();

} // namespace kova::platform
