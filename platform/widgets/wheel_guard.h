// SPDX-License-Identifier: GPL-2.0-or-later
// A box that changes its value with the mouse wheel only while it has the keyboard focus, so a
// wheel turned over it on the way to the document scrolls the window instead.
#pragma once

class QWidget;

namespace kova::platform {

// The box takes the focus by click or Tab, no longer by the wheel; without the focus it passes
// the wheel on to the widgets around it.
void wheelOnlyWithFocus(QWidget* box);

} // namespace kova::platform
