// What an RTF group carries for the text inside it: the character and paragraph properties that
// '{' copies and '}' restores.
#pragma once

#include <Qt>

namespace kova::platform {

struct RtfCharState {
    int font = -1; // -1: the default font (\deff)
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    int colour = 0;
    int background = 0; // colour-table entry; 0 none
    int link = -1;      // a hyperlink field's result: the address's entry in the reader's tables
    bool operator==(const RtfCharState&) const = default;
};

struct RtfParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0, first = 0, right = 0;  // twips
    int spaceBefore = 0, spaceAfter = 0; // twips
    int lineSpacing = 0;                 // \sl: 0 single; > 0 at least; < 0 exactly (twips)
    bool lineMultiple = false;           // \slmult1: \sl is 240ths of a single line
    bool pageBreakBefore = false;
    int background = 0;   // colour-table entry; 0 none
    bool bullet = false;  // \pn, or \ls of a list the list table does not define
    int numberStyle = -1; // \pn's: a QTextListFormat::Style; ListDisc (-1), a bullet
    int numberStart = 1;  // \pnstart
    int listOverride = 0; // \ls: the list-override table's entry
    int listLevel = 0;    // \ilvl
    bool inTable = false;
    int nesting = 0; // \itap: the depth of the table the paragraph is in
};

} // namespace kova::platform
