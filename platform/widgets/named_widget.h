// SPDX-License-Identifier: GPL-2.0-or-later
// A control named as it is made: the object name tests find it by, and the name a screen
// reader says.
#pragma once

#include <QLatin1String>
#include <QString>

namespace kova::platform {

template <class Widget> Widget* named(Widget* widget, const char* name, const QString& accessible) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessible);
    return widget;
}

} // namespace kova::platform
