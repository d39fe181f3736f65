// SPDX-License-Identifier: GPL-2.0-or-later
// What assistive technology sees of the program's own windows and controls, where Qt's defaults
// hide them: a top-level window built on a plain QWidget (the matrix window) is a window with its
// title, not a nameless "filler"; a named drop-down list keeps its name instead of being named
// by its shown entry.
#pragma once

class QWidget;

namespace kova::platform {

// Installs the accessibility factory that does this; safe to call more than once.
void installWindowAccessibility();

// Lists `child` among the accessible children of `holder` (a plain widget or frame), after its
// own: for a control Qt's interfaces leave out, such as a button laid over a grid's corner or a
// context menu. Call before assistive technology first asks for `holder`.
void addAccessibleChild(QWidget* holder, QWidget* child);

} // namespace kova::platform
