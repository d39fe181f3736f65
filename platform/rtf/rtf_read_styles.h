// SPDX-License-Identifier: GPL-2.0-or-later
// The RTF reader's style sheet: each style keeps the format words of its definition, and a
// paragraph or text that names the style gets them replayed (its base style's first), so that
// direct formats after the style's number still override it.
#pragma once

#include "platform/rtf/rtf_read_words.h"

#include <QHash>

#include <vector>

namespace kova::platform {

struct RtfFormatWord {
    RtfWord word = RtfWord::Unknown;
    bool hasParam = false;
    int param = 0;
};

class RtfStyleSheet {
public:
    // Files name styles 0 to a few hundred; larger numbers are ignored, as are styles past this
    // many and words past this many a style (a hostile file would make every paragraph costly).
    static constexpr int kMaxStyleNumber = 32767;
    static constexpr qsizetype kMaxStyles = 4096;
    static constexpr qsizetype kMaxWords = 512;
    static constexpr int kMaxBaseDepth = 16;

    enum class Kind : quint8 { Paragraph, Character, Other };

    // One definition: \sN, \csN (\dsN, \tsN: section and table styles, not used), \sbasedonN,
    // then its format words. A definition without a number is style 0.
    void start();
    void setNumber(Kind kind, int number);
    void setBasedOn(int number) { current_.basedOn = number; }
    void record(RtfWord word, bool hasParam, int param);
    void commit();

    // The words that give a style its formats, its base styles' first; empty for an unknown
    // style. A loop of \sbasedon is cut where it comes back.
    const std::vector<RtfFormatWord>& words(Kind kind, int number);

private:
    struct Style {
        Kind kind = Kind::Paragraph;
        int number = 0;
        int basedOn = -1;
        std::vector<RtfFormatWord> words;
    };
    static qint64 key(Kind kind, int number) { return qint64(kind) << 32 | quint32(number); }
    void resolve(const Style& style, std::vector<RtfFormatWord>& out, std::vector<int>& seen) const;

    Style current_;
    bool open_ = false;
    QHash<qint64, Style> styles_;
    QHash<qint64, std::vector<RtfFormatWord>> resolved_;
};

// Whether a word is a character or paragraph format a style may carry.
bool isCharacterFormatWord(RtfWord word);
bool isParagraphFormatWord(RtfWord word);

} // namespace kova::platform
