// SPDX-License-Identifier: GPL-2.0-or-later
// The row definitions of the RTF writer's tables: \trowd, then each cell's merge marks, borders,
// shading and padding before its right edge \cellx. A cell that spans columns is one RTF cell
// reaching over them; a cell that spans rows is \clvmgf above and \clvmrg in the rows below.
#pragma once

#include <QColor>

#include <functional>
#include <vector>

class QTextFrame;
class QTextTable;

namespace kova::platform {

class RtfOutput;

using RtfColourIndex = std::function<int(const QColor&)>;

// Every colour the cells of the frame's tables (nested ones too) use, given their entries.
void collectTableColours(const QTextFrame& frame, const RtfColourIndex& colourIndex);

// The right edge of each column, in twips from the margin; `textWidth` (twips) is what
// percentage and free widths share.
std::vector<int> columnEdges(const QTextTable& table, int textWidth);

void writeRowDefinition(RtfOutput& out, const QTextTable& table, int row,
                        const std::vector<int>& edges, const RtfColourIndex& colourIndex);

} // namespace kova::platform
