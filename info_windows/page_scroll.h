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

// Timer interval while the page scrolls; the timers start at the toolkit's usual 1000 ms and
// take this interval when their window first becomes active.
constexpr int kScrollInterval = 50;       // ms
constexpr int kTimerFirstInterval = 1000; // ms

// One step: moves by one pixel in the direction, never beyond 0 or greatestPosition, then
// turns up if the position is beyond turnUpAbove and down if it is at the top.
PageScroll scrollStep(PageScroll scroll, int greatestPosition, int turnUpAbove);

} // namespace kova::info
