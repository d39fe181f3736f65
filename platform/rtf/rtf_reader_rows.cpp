// SPDX-License-Identifier: GPL-2.0-or-later
// The table words: row definitions go to the definitions being read, the ends of nested cells
// and rows to the builder. Inside \nesttableprops the words define the nested table's row.
#include "platform/rtf/rtf_reader.h"

#include "platform/document/document_limits.h"

#include <algorithm>

namespace kova::platform {

void RtfReader::tableWord(RtfTableWord word, bool hasParam, int param) {
    Group& g = top();
    switch (word) {
    case RtfTableWord::Nesting:
        g.para.nesting = std::clamp(hasParam ? param : 1, 0, kMaxTableDepth);
        if (g.dest == Dest::Normal)
            out().tableDepth(tableDepth(g.para));
        break;
    case RtfTableWord::NestCell:
        out().tableDepth(tableDepth(g.para));
        out().endCell(g.para, g.chr, true);
        break;
    case RtfTableWord::NestRow:
        out().tableDepth(tableDepth(g.para));
        out().endRow(g.para, g.chr, true);
        break;
    default:
        rows_.word(word, hasParam, param,
                   g.dest == Dest::NestedTableProperties ? std::max(2, tableDepth(g.para)) : 1);
        break;
    }
}

} // namespace kova::platform
