// What assistive technology sees of the program's own windows and controls, where Qt's defaults
// hide them: a top-level window built on a plain QWidget (the matrix window) is a window with its
// title, not a nameless "filler"; a named drop-down list keeps its name instead of being named
// by its shown entry.
#pragma once

namespace kova::platform {

// Installs the accessibility factory that does this; safe to call more than once.
void installWindowAccessibility();

} // namespace kova::platform
