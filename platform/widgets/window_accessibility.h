// Top-level windows built on a plain QWidget (the matrix window) are windows to assistive
// technology too: Qt gives a bare QWidget the role of a client area, which screen readers and
// test tools show as a nameless "filler" instead of a window with its title.
#pragma once

namespace kova::platform {

// Installs the accessibility factory that does this; safe to call more than once.
void installWindowAccessibility();

} // namespace kova::platform
