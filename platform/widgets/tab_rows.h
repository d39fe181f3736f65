// SPDX-License-Identifier: GPL-2.0-or-later
// Where the tabs of a strip below a page go when they wrap onto several rows, as a multi-row
// tab control lays them out: plain geometry, so it is tested without a widget.
#pragma once

#include <QList>
#include <QRect>

namespace kova::platform {

struct TabRows {
    QList<QRect> tabs; // one a tab, in tab order
    QList<int> row;    // one a tab: the row it stands in, 0 being the row next to the page
    int rows = 0;
};

// The rows that tabs of these widths fill, in tab order, when a row is `width` wide; a tab
// wider than a row stands alone in its row.
int tabRowCount(const QList<int>& widths, int width);

// Tabs of these natural widths, rowHeight high, in rows of `width`. On one row the tabs keep
// their widths, from the left; on several rows every row is stretched to the full width, and
// the rows turn round so that the one holding tab `current` is row 0, next to the page, with
// the others after it in their order.
TabRows layOutTabRows(const QList<int>& widths, int width, int rowHeight, int current);

} // namespace kova::platform
