// SPDX-License-Identifier: GPL-2.0-or-later
// What an RTF group carries for the text inside it: the character and paragraph properties that
// '{' copies and '}' restores.
#pragma once

#include <Qt>

#include <vector>

namespace kova::platform {

struct RtfCharState {
    int font = -1; // -1: the default font (\deff)
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    int colour = 0;
    int background = 0; // colour-table entry; 0 none
    int link = -1;      // a hyperlink field's result: the address's entry in the reader's tables
    enum class Script : quint8 { Normal, Super, Sub };
    Script script = Script::Normal; // \super, \sub (\nosupersub: normal)
    int raise = 0;                  // \upN (> 0), \dnN (< 0): half-points off the baseline
    enum class Caps : quint8 { None, All, Small };
    Caps caps = Caps::None; // \caps, \scaps
    bool operator==(const RtfCharState&) const = default;
};

struct RtfParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0, first = 0, right = 0;  // twips
    int spaceBefore = 0, spaceAfter = 0; // twips
    int lineSpacing = 0;                 // \sl: 0 single; > 0 at least; < 0 exactly (twips)
    bool lineMultiple = false;           // \slmult1: \sl is 240ths of a single line
    bool pageBreakBefore = false;
    struct Tab {
        enum class Kind : quint8 { Left, Right, Centre, Decimal };
        int position = 0; // twips from the text's left edge (\txN)
        Kind kind = Kind::Left;
        char16_t leader = u' '; // what fills the gap before the stop (rtf_tabs.h)
        bool operator==(const Tab&) const = default;
    };
    std::vector<Tab> tabs; // at most kMaxTabs, in the order given
    Tab nextTab;           // kind and leader read before the \tx that places the stop

    int background = 0;   // colour-table entry; 0 none
    bool bullet = false;  // \pn, or \ls of a list the list table does not define
    int numberStyle = -1; // \pn's: a QTextListFormat::Style; ListDisc (-1), a bullet
    int numberStart = 1;  // \pnstart
    int listOverride = 0; // \ls: the list-override table's entry
    int listLevel = 0;    // \ilvl
    bool inTable = false;
    int nesting = 0; // \itap: the depth of the table the paragraph is in
    bool operator==(const RtfParaState&) const = default;
};

} // namespace kova::platform
