// SPDX-License-Identifier: GPL-2.0-or-later
// The style sheet as the reader fills it, and styles resolved through their base styles.
#include "platform/rtf/rtf_read_styles.h"

#include <algorithm>

namespace kova::platform {

// Collects one style definition at a time and gives out a style's format words with those of its
// base styles in front. A definition runs from start() through the number, base and record() calls
// to commit(), which stores it by kind and number. words() flattens the chain of bases on first
// request and keeps the result in resolved_. The reference it returns is good only until the next
// commit() or words() call, since either may change that table.
void RtfStyleSheet::start() {
    current_ = Style();
    open_ = true;
}

void RtfStyleSheet::setNumber(Kind kind, int number) {
    current_.kind = kind;
    current_.number = number;
}

void RtfStyleSheet::record(RtfWord word, bool hasParam, int param) {
    // Words outside an open definition are dropped, and past kMaxWords the earlier ones stay.
    if (open_ && qsizetype(current_.words.size()) < kMaxWords)
        current_.words.push_back({word, hasParam, param});
}

void RtfStyleSheet::commit() {
    if (!open_)
        return;
    open_ = false;
    // Once the sheet is full, even a new definition of a known number is ignored; before that, it
    // replaces the old one.
    if (current_.kind == Kind::Other || current_.number < 0 ||
        current_.number > kMaxStyleNumber || styles_.size() >= kMaxStyles)
        return;
    // Any flattened list may contain this style as a base, so all of them are dropped.
    resolved_.clear();
    styles_.insert(key(current_.kind, current_.number), std::move(current_));
}

const std::vector<RtfFormatWord>& RtfStyleSheet::words(Kind kind, int number) {
    const qint64 k = key(kind, number);
    const auto known = resolved_.constFind(k);
    if (known != resolved_.constEnd())
        return *known;
    std::vector<RtfFormatWord> out;
    if (const auto style = styles_.constFind(k); style != styles_.constEnd()) {
        std::vector<int> seen;
        resolve(*style, out, seen);
    }
    // An unknown style's empty list is stored too, so asking again costs one lookup.
    return *resolved_.insert(k, std::move(out));
}

// A chain of bases stops where a style comes back (a loop of \sbasedon) or past kMaxBaseDepth.
void RtfStyleSheet::resolve(const Style& style, std::vector<RtfFormatWord>& out,
                            std::vector<int>& seen) const {
    // The style is noted before its base is checked, so a style based on itself also counts as a
    // loop. Numbers alone are enough because bases are looked up within the same kind.
    seen.push_back(style.number);
    const bool looped =
        std::find(seen.begin(), seen.end(), style.basedOn) != seen.end();
    if (!looped && style.basedOn >= 0 && int(seen.size()) < kMaxBaseDepth) {
        const auto base = styles_.constFind(key(style.kind, style.basedOn));
        if (base != styles_.constEnd())
            resolve(*base, out, seen);
    }
    // The base's words are already in `out`, so this style's own come later and win on replay: 3
    // based on 2 based on 1 gives the words of 1, 2, 3.
    out.insert(out.end(), style.words.begin(), style.words.end());
}

bool isCharacterFormatWord(RtfWord word) {
    switch (word) {
    case RtfWord::Superscript:
    case RtfWord::Subscript:
    case RtfWord::NoSuperSub:
    case RtfWord::Raise:
    case RtfWord::Lower:
    case RtfWord::AllCaps:
    case RtfWord::SmallCaps:
    case RtfWord::Font:
    case RtfWord::FontSize:
    case RtfWord::Bold:
    case RtfWord::Italic:
    case RtfWord::Underline:
    case RtfWord::UnderlineNone:
    case RtfWord::Strike:
    case RtfWord::Colour:
    case RtfWord::Background:
    case RtfWord::Hidden:
        return true;
    default:
        return false;
    }
}

bool isParagraphFormatWord(RtfWord word) {
    switch (word) {
    case RtfWord::TabPosition:
    case RtfWord::TabRight:
    case RtfWord::TabCentre:
    case RtfWord::TabDecimal:
    case RtfWord::TabDots:
    case RtfWord::TabMiddleDots:
    case RtfWord::TabHyphens:
    case RtfWord::TabUnderline:
    case RtfWord::TabThickLine:
    case RtfWord::TabEquals:
    case RtfWord::TabBar:
    case RtfWord::PageBreakBefore:
    case RtfWord::ParagraphBackground:
    case RtfWord::SpaceBefore:
    case RtfWord::SpaceAfter:
    case RtfWord::LineSpacing:
    case RtfWord::LineMultiple:
    case RtfWord::AlignLeft:
    case RtfWord::AlignCentre:
    case RtfWord::AlignRight:
    case RtfWord::AlignJustify:
    case RtfWord::LeftIndent:
    case RtfWord::FirstIndent:
    case RtfWord::RightIndent:
    case RtfWord::ListItem:
    case RtfWord::ListLevelNumber:
        return true;
    default:
        return false;
    }
}

} // namespace kova::platform
