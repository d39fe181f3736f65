// SPDX-License-Identifier: GPL-2.0-or-later
// The strip of tabs to assistive technology, as Qt presents its own tab bar: a page tab list
// whose children are page tabs named by their captions, each pressed to show its page.
#pragma once

namespace kova::platform {

// Installs the accessibility factory for MultiRowTabBar; safe to call more than once.
void installMultiRowTabBarAccessibility();

} // namespace kova::platform
