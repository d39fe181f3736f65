// SPDX-License-Identifier: GPL-2.0-or-later
#include "info_windows/page_scroll.h"

#include <algorithm>

namespace kova::info {

PageScroll scrollStep(PageScroll scroll, int greatestPosition, int turnUpAbove) {
    const int move = scroll.direction == ScrollDirection::Down ? 1 : -1;
    // The inner max keeps the clamp's bounds in order if greatestPosition is negative; a page with
    // nowhere to scroll stays at 0.
    scroll.position = std::clamp(scroll.position + move, 0, std::max(greatestPosition, 0));
    // With turnUpAbove 458, a step down from 458 gives 459 and turns the page up; the next step
    // gives 458 and keeps that direction.
    if (scroll.position > turnUpAbove)
        scroll.direction = ScrollDirection::Up;
    if (scroll.position <= 0)
        scroll.direction = ScrollDirection::Down;
    return scroll;
}

} // namespace kova::info
