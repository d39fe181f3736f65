// SPDX-License-Identifier: GPL-2.0-or-later
// The self-scrolling page of the information windows, one step at a time: a pixel down or up,
// kept within the page, turning up at the bottom and down at the top. Plain data, no widgets.
#pragma once

namespace kova::info {

enum class ScrollDirection { Down, Up };

struct PageScroll {
    int position = 0; // vertical scroll position, 0 being the top of the page
    ScrollDirection direction = ScrollDirection::Down;

    friend bool operator==(const PageScroll&, const PageScroll&) = default;
};

// A page's timer runs from its window's creation to the end of the program, also while the
// window is hidden. A page nobody has opened needs no pace, so the timer ticks once a second until
// its window first becomes active; every activation sets the scrolling pace.
constexpr int kScrollInterval = 50;       // ms
constexpr int kTimerFirstInterval = 1000; // ms

// One step: moves by one pixel in the direction, never beyond 0 or greatestPosition, then
// turns up if the position is beyond turnUpAbove and down if it is at the top.
PageScroll scrollStep(PageScroll scroll, int greatestPosition, int turnUpAbove);

} // namespace kova::info
