// SPDX-License-Identifier: GPL-2.0-or-later
// Table rows as RTF defines them: \trowd starts a row's definition, each cell's words come before
// its \cellx (its right edge), and the definition holds until the next \trowd. A nested table's
// definition comes at the end of its row, in \nesttableprops, and is kept apart by its depth.
#pragma once

#include <Qt>

#include <array>
#include <vector>

namespace kova::platform {

// The table words after lookup; each is an RtfWord::TableWord entry whose code is one of these.
enum class RtfTableWord : char16_t {
    RowDefaults = 1, // \trowd
    CellEdge,        // \cellx
    MergeFirst,      // \clmgf
    MergeNext,       // \clmrg
    VerticalFirst,   // \clvmgf
    VerticalNext,    // \clvmrg
    CellBorderTop,   // \clbrdrt
    CellBorderLeft,
    CellBorderBottom,
    CellBorderRight,
    RowBorderTop, // \trbrdrt: what cells without their own border take
    RowBorderLeft,
    RowBorderBottom,
    RowBorderRight,
    RowBorderInsideH, // \trbrdrh
    RowBorderInsideV, // \trbrdrv
    OtherBorder,      // \brdrt and the like: a paragraph's border, not a cell's
    BorderSingle,     // \brdrs and the other line kinds
    BorderDouble,     // \brdrdb
    BorderDotted,     // \brdrdot
    BorderDashed,     // \brdrdash
    BorderNone,       // \brdrnone, \brdrnil
    BorderWidth,      // \brdrw
    BorderColour,     // \brdrcf
    CellBackground,   // \clcbpat
    CellPattern,      // \clcfpat
    CellShading,      // \clshdng
    PaddingTop,       // \trpaddt
    PaddingLeft,
    PaddingBottom,
    PaddingRight,
    CellPaddingTop, // \clpadl: Word swaps \clpadl and \clpadt, and other writers follow it
    CellPaddingLeft,
    CellPaddingBottom,
    CellPaddingRight,
    Gap,         // \trgaph: half the space between cells
    RowLeft,     // \trleft
    AlignLeft,   // \trql
    AlignCentre, // \trqc
    AlignRight,  // \trqr
    Header,      // \trhdr
    VerticalTop, // \clvertalt
    VerticalCentre,
    VerticalBottom,
    Nesting,  // \itap
    NestCell, // \nestcell
    NestRow,  // \nestrow
};

// One side of a cell's frame; width 0 is no line.
struct RtfBorder {
    enum Style : quint8 { Single, Double, Dotted, Dashed };
    int width = 0; // twips
    int colour = 0;
    Style style = Single;
    bool given = false; // the cell's own, not the row's
};

struct RtfCellDefinition {
    int right = 0; // twips from the margin
    bool mergeFirst = false, mergeNext = false;
    bool verticalFirst = false, verticalNext = false;
    std::array<RtfBorder, 4> borders;           // top, left, bottom, right
    int background = 0;                         // colour-table entry; 0 none
    int pattern = 0;                            // the shading's colour
    int shading = 0;                            // 0 to 10000
    std::array<int, 4> padding{-1, -1, -1, -1}; // twips, top left bottom right; -1 the row's
    Qt::Alignment vertical = Qt::AlignTop;
};

struct RtfRowDefinition {
    std::vector<RtfCellDefinition> cells;
    int left = 0; // \trleft
    int gap = -1; // \trgaph
    std::array<int, 4> padding{-1, -1, -1, -1};
    std::array<RtfBorder, 6> borders; // top, left, bottom, right, inside horizontal and vertical
    Qt::Alignment alignment = Qt::AlignLeft;
    bool header = false;
};

// The definitions being read, one a depth (1 the outermost table).
class RtfRowDefinitions {
public:
    // `depth`: the table the words define (a nested one inside \nesttableprops).
    void word(RtfTableWord word, bool hasParam, int param, int depth);
    const RtfRowDefinition& definition(int depth) const;

private:
    RtfRowDefinition& at(int depth);
    RtfBorder* border(); // the border the next line words describe; null for none

    std::vector<RtfRowDefinition> rows_;
    RtfCellDefinition cell_; // the cell whose \cellx is yet to come
    int borderSide_ = -1;    // 0-3 the pending cell's sides, 4-9 the row's, -1 none
    int borderDepth_ = 1;
};

} // namespace kova::platform
