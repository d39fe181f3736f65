// SPDX-License-Identifier: GPL-2.0-or-later
// Tab stops as RTF writes them, shared by the reader and the writer so that the two agree.
#pragma once

#include "platform/rtf/rtf_read_words.h"

namespace kova::platform {

// The leaders that fill the gap before a stop: the RTF word, and the character the document
// keeps for it (the TabLeaders block property; ' ' for none).
struct RtfTabLeader {
    const char* name;
    RtfWord word;
    char16_t leader;
};
inline constexpr RtfTabLeader kRtfTabLeaders[] = {
    {"tldot", RtfWord::TabDots, u'.'},          {"tlmdot", RtfWord::TabMiddleDots, u'\u00B7'},
    {"tlhyph", RtfWord::TabHyphens, u'-'},      {"tlul", RtfWord::TabUnderline, u'_'},
    {"tlth", RtfWord::TabThickLine, u'\u2501'}, {"tleq", RtfWord::TabEquals, u'='},
};

// Word processors allow this many stops a paragraph; a file's further ones are dropped, so that
// each group's copy of the paragraph state stays small.
inline constexpr int kMaxTabs = 64;

} // namespace kova::platform
