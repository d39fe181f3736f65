// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/tab_rows.h"

namespace kova::platform {
namespace {

// The first tab of each row.
QList<int> rowStarts(const QList<int>& widths, int width) {
    QList<int> starts;
    int used = 0;
    for (int i = 0; i < widths.size(); ++i) {
        // A sum equal to the width still fits. With widths 40, 50, 30 and width 100, 90 fits but
        // 120 does not, so the starts are 0 and 2.
        if (starts.isEmpty() || used + widths[i] > width) {
            starts.append(i);
            used = 0;
        }
        used += widths[i];
    }
    return starts;
}

} // namespace

int tabRowCount(const QList<int>& widths, int width) {
    return int(rowStarts(widths, width).size());
}

TabRows layOutTabRows(const QList<int>& widths, int width, int rowHeight, int current) {
    const QList<int> starts = rowStarts(widths, width);
    TabRows layout;
    layout.rows = int(starts.size());
    layout.tabs.resize(widths.size());
    layout.row.resize(widths.size());
    int currentRow = 0;
    // The starts ascend, so the last one not above current wins; a current of -1 leaves row 0.
    for (int r = 0; r < layout.rows; ++r)
        if (current >= starts[r])
            currentRow = r;
    for (int r = 0; r < layout.rows; ++r) {
        const int first = starts[r];
        const int end = r + 1 < layout.rows ? starts[r + 1] : int(widths.size());
        int used = 0;
        for (int i = first; i < end; ++i)
            used += widths[i];
        // A lone tab wider than the row would give a negative spare and be shrunk without qMax.
        const int spare = layout.rows > 1 ? qMax(0, width - used) : 0;
        // Adding the row count keeps the remainder from going negative: with three rows and
        // currentRow 1, rows 0, 1, 2 show as 2, 0, 1.
        const int shownRow = (r - currentRow + layout.rows) % layout.rows;
        int x = 0;
        for (int i = first; i < end; ++i) {
            // The spare width goes evenly to the row's tabs, the rounding to the last one.
            int extra = spare / (end - first);
            // A spare of 11 over three tabs gives 3, 3 and 5.
            if (i == end - 1)
                extra = spare - extra * (end - first - 1);
            layout.tabs[i] = QRect(x, shownRow * rowHeight, widths[i] + extra, rowHeight);
            layout.row[i] = shownRow;
            x += widths[i] + extra;
        }
    }
    return layout;
}

} // namespace kova::platform
