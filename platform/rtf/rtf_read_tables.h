// SPDX-License-Identifier: GPL-2.0-or-later
// The RTF reader's font and colour tables and the character formats built from them.
#pragma once

#include "platform/rtf/rtf_read_codepage.h"
#include "platform/rtf/rtf_read_state.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextListFormat>

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kova::platform {

// Qt hashes a format's properties the first time it compares the format, and keeps the hash in
// the shared data that the copy a cursor takes at each insertion starts from. A format hashed once
// here is not hashed again at every insertion (3 % of reading a long document).
void hashFormatOnce(const QTextFormat& format);

// Mixes small integers into a hash for the reader's format caches: qHashMulti hashed each value
// on its own first, most of the cost of finding a run's or a paragraph's format.
constexpr size_t mixHash(size_t seed, long long value) {
    seed = (seed ^ size_t(value)) * 0x9E3779B97F4A7C15u;
    return seed ^ (seed >> 32);
}

class RtfReadTables {
public:
    int ansiCodePage() const { return ansiCodePage_; }
    void setAnsiCodePage(int page) { ansiCodePage_ = page; }
    void setDefaultFont(int number);

    // The font table, entry by entry: \fN starts one, its name ends at ';' or at its group.
    void startFontTable();
    void startFont(int number);
    void setFontCharset(int charset);
    void setFontCodePage(int page);
    void appendFontName(char byte) { fontName_.append(byte); }
    void commitFont();

    // The colour table: \redN\greenN\blueN; each entry ends at ';' (none given: automatic).
    void startColourTable();
    void setRed(int value);
    void setGreen(int value);
    void setBlue(int value);
    void commitColour();

    // The list table: \list groups of \listlevel groups, named by \listid; the override table
    // gives each \ls its list.
    struct ListLevel {
        int style = QTextListFormat::ListDecimal; // a QTextListFormat::Style (ListDecimal unless
                                                  // \\levelnfc says otherwise); ListStyleUndefined:
                                                  // a level without a number
        int start = 1;
        QString prefix, suffix = QStringLiteral("."); // around the number, from \leveltext
        QString text; // \leveltext as read: a length, then text with the level numbers as 0 to 8
    };
    void startList() { lists_.push_back({}); }
    void startListLevel();
    void setLevelFormat(int nfc);
    void setLevelStart(int start);
    QString* levelText(); // where the current level's \leveltext goes; null outside a level
    void finishListLevel();
    void setListId(int id);
    void setOverrideList(int id) { overrideList_ = id; }
    void setOverrideNumber(int ls) { overrides_[ls] = overrideList_; }
    // Nothing when the tables do not define the list.
    std::optional<ListLevel> listLevel(int ls, int level) const;

    // Hyperlink addresses, numbered for the character states that carry them.
    int addLink(const QString& address);

    QString decode(int codePage, QByteArrayView bytes) {
        return codePages_.decode(codePage, bytes);
    }
    int codePage(const RtfCharState& chr) const; // of the text in that state
    // Valid until the tables change or the next call.
    const QTextCharFormat& charFormat(const RtfCharState& chr) const;
    // A colour-table entry that is a colour; invalid for 0 (automatic or none) and bad entries.
    QColor colour(int entry) const;

private:
    struct FontEntry {
        QString name;
        int charset = -1;
        int codePage = 0;
    };
    QTextCharFormat makeCharFormat(const RtfCharState& chr) const;

    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int currentFont_ = -1;
    QByteArray fontName_;
    std::vector<QColor> colours_;
    int red_ = -1, green_ = -1, blue_ = -1;
    struct ListDefinition {
        int id = 0;
        std::vector<ListLevel> levels;
    };
    std::vector<ListDefinition> lists_;
    QHash<int, int> overrides_; // \ls to \listid
    int overrideList_ = 0;
    QStringList links_;
    RtfCodePages codePages_;
    struct StateHash {
        size_t operator()(const RtfCharState& c) const;
    };
    mutable std::unordered_map<RtfCharState, QTextCharFormat, StateHash> formatCache_;
};

} // namespace kova::platform
