// SPDX-License-Identifier: GPL-2.0-or-later
// Row definitions from the table words, with the limits a hostile file cannot pass.
#include "platform/rtf/rtf_read_rows.h"

#include "platform/document/document_limits.h"

#include <algorithm>

namespace kova::platform {
namespace {

// Turns a run of table words into row definitions, one for each nesting depth. Cell words collect
// in cell_ until a cell-edge word gives it a right edge and adds it to the row; row words write
// straight into the row at their depth. Borders take two steps: a side word selects a border, then
// line-kind, width and colour words change it through border(). The pending cell and the selected
// side are shared by all depths, so one row's definition has to be finished before another depth's
// begins.
constexpr int kMaxEdgeTwips = 31680 * 4; // four times the widest page

// A missing number counts as on, so \trhdr and \trhdr1 give true and only \trhdr0 gives false.
bool on(bool hasParam, int param) {
    return !hasParam || param != 0;
}

} // namespace

RtfRowDefinition& RtfRowDefinitions::at(int depth) {
    // Depths below 1 use the first entry and depths past kMaxTableDepth the last, which bounds
    // rows_. Growing the vector may move its entries, so a reference from here holds only until a
    // deeper row is made.
    const size_t index = size_t(std::clamp(depth, 1, kMaxTableDepth) - 1);
    if (rows_.size() <= index)
        rows_.resize(index + 1);
    return rows_[index];
}

const RtfRowDefinition& RtfRowDefinitions::definition(int depth) const {
    // Reading a depth that has no definition adds none: the caller gets a shared default row
    // without cells.
    static const RtfRowDefinition none;
    const size_t index = size_t(std::clamp(depth, 1, kMaxTableDepth) - 1);
    return index < rows_.size() ? rows_[index] : none;
}

RtfBorder* RtfRowDefinitions::border() {
    if (borderSide_ < 0)
        return nullptr;
    if (borderSide_ < 4)
        return &cell_.borders[size_t(borderSide_)];
    // Sides 4 to 9 map to the row's borders 0 to 5, so side 8 is the inside horizontal one. The
    // depth is the one stored when the side was named.
    return &at(borderDepth_).borders[size_t(borderSide_ - 4)];
}

void RtfRowDefinitions::word(RtfTableWord word, bool hasParam, int param, int depth) {
    const int value = hasParam ? param : 0;
    const int twips = std::clamp(value, -kMaxEdgeTwips, kMaxEdgeTwips);
    RtfRowDefinition& row = at(depth);
    const auto startBorder = [&](int side) {
        borderSide_ = side;
        borderDepth_ = depth;
        // Naming a side wipes its earlier border and marks it as given, even if no line kind or
        // width follows.
        if (RtfBorder* b = border())
            *b = RtfBorder{0, 0, RtfBorder::Single, true};
    };
    const auto setBorder = [&](auto change) {
        if (RtfBorder* b = border())
            change(*b);
    };
    switch (word) {
    case RtfTableWord::RowDefaults:
        row = RtfRowDefinition();
        cell_ = RtfCellDefinition();
        borderSide_ = -1;
        break;
    case RtfTableWord::CellEdge:
        // A cell past the column limit is dropped, but the pending cell is still reset below so
        // its formats do not reach the next one.
        if (int(row.cells.size()) < kMaxTableColumns) {
            cell_.right = twips;
            row.cells.push_back(cell_);
        }
        cell_ = RtfCellDefinition();
        borderSide_ = -1;
        break;
    case RtfTableWord::MergeFirst:
        cell_.mergeFirst = true;
        break;
    case RtfTableWord::MergeNext:
        cell_.mergeNext = true;
        break;
    case RtfTableWord::VerticalFirst:
        cell_.verticalFirst = true;
        break;
    case RtfTableWord::VerticalNext:
        cell_.verticalNext = true;
        break;
    case RtfTableWord::CellBorderTop:
    case RtfTableWord::CellBorderLeft:
    case RtfTableWord::CellBorderBottom:
    case RtfTableWord::CellBorderRight:
        // Relies on the enum listing top, left, bottom, right in the order of the borders array:
        // CellBorderLeft gives 1.
        startBorder(int(word) - int(RtfTableWord::CellBorderTop));
        break;
    case RtfTableWord::RowBorderTop:
    case RtfTableWord::RowBorderLeft:
    case RtfTableWord::RowBorderBottom:
    case RtfTableWord::RowBorderRight:
    case RtfTableWord::RowBorderInsideH:
    case RtfTableWord::RowBorderInsideV:
        startBorder(4 + int(word) - int(RtfTableWord::RowBorderTop));
        break;
    case RtfTableWord::OtherBorder:
        // With no side selected, the line words that follow a paragraph's border leave the last
        // cell or row border alone.
        borderSide_ = -1;
        break;
    case RtfTableWord::BorderSingle:
    case RtfTableWord::BorderDouble:
    case RtfTableWord::BorderDotted:
    case RtfTableWord::BorderDashed: {
        static_assert(int(RtfTableWord::BorderDashed) - int(RtfTableWord::BorderSingle) ==
                          RtfBorder::Dashed - RtfBorder::Single,
                      "the line-kind words are listed in the order of RtfBorder's styles");
        const auto style =
            RtfBorder::Style(int(word) - int(RtfTableWord::BorderSingle) + RtfBorder::Single);
        setBorder([style](RtfBorder& b) {
            b.style = style;
            // A width already read is kept, so 30 stays 30; a border of width 0 or none (-1) gets
            // 15 twips.
            b.width = b.width > 0 ? b.width : 15;
        });
        break;
    }
    case RtfTableWord::BorderNone:
        setBorder([](RtfBorder& b) { b.width = -1; }); // stays none whatever width follows
        break;
    case RtfTableWord::BorderWidth:
        setBorder([value](RtfBorder& b) {
            if (b.width >= 0)
                b.width = std::clamp(value, 1, 255); // RTF allows at most 255 twips
        });
        break;
    case RtfTableWord::BorderColour:
        setBorder([value](RtfBorder& b) { b.colour = std::max(0, value); });
        break;
    case RtfTableWord::CellBackground:
        cell_.background = std::max(0, value);
        break;
    case RtfTableWord::CellPattern:
        cell_.pattern = std::max(0, value);
        break;
    case RtfTableWord::CellShading:
        cell_.shading = std::clamp(value, 0, 10000);
        break;
    case RtfTableWord::PaddingTop:
    case RtfTableWord::PaddingLeft:
    case RtfTableWord::PaddingBottom:
    case RtfTableWord::PaddingRight:
        // Negative padding becomes 0, so the -1 that means "not set" cannot come from the file.
        row.padding[size_t(int(word) - int(RtfTableWord::PaddingTop))] = std::clamp(value, 0, 3000);
        break;
    case RtfTableWord::CellPaddingTop:
    case RtfTableWord::CellPaddingLeft:
    case RtfTableWord::CellPaddingBottom:
    case RtfTableWord::CellPaddingRight:
        cell_.padding[size_t(int(word) - int(RtfTableWord::CellPaddingTop))] =
            std::clamp(value, 0, 3000);
        break;
    case RtfTableWord::Gap:
        row.gap = std::clamp(value, 0, 3000);
        break;
    case RtfTableWord::RowLeft:
        row.left = twips;
        break;
    case RtfTableWord::AlignLeft:
        row.alignment = Qt::AlignLeft;
        break;
    case RtfTableWord::AlignCentre:
        row.alignment = Qt::AlignHCenter;
        break;
    case RtfTableWord::AlignRight:
        row.alignment = Qt::AlignRight;
        break;
    case RtfTableWord::Header:
        row.header = on(hasParam, param);
        break;
    case RtfTableWord::VerticalTop:
        cell_.vertical = Qt::AlignTop;
        break;
    case RtfTableWord::VerticalCentre:
        cell_.vertical = Qt::AlignVCenter;
        break;
    case RtfTableWord::VerticalBottom:
        cell_.vertical = Qt::AlignBottom;
        break;
    default:
        break;
    }
}

} // namespace kova::platform
