// SPDX-License-Identifier: GPL-2.0-or-later
// The list table of the RTF writer: numbered lists with their styles, start numbers and levels,
// which readers of the list table (LibreOffice among them) keep; \pn alone gives them one list.
#pragma once

#include <QHash>

#include <vector>

class QTextBlock;
class QTextList;

namespace kova::platform {

class RtfOutput;

class RtfListTable {
public:
    // Call for every paragraph in document order: numbered lists get their place in the table,
    // and a list's level is how many numbered lists it is indented under.
    void add(const QTextBlock& block);
    bool isEmpty() const { return lists_.empty(); }
    // {\*\listtable ...}{\*\listoverridetable ...}, for the file's header.
    void write(RtfOutput& out) const;
    // \lsN\ilvlN of a paragraph in a numbered list.
    void writeParagraph(RtfOutput& out, const QTextList* list) const;

private:
    struct Entry {
        const QTextList* list;
        int level;
    };
    std::vector<Entry> lists_;             // override number - 1
    QHash<const QTextList*, int> indexOf_; // into lists_
    std::vector<Entry> open_;              // the numbered lists around the paragraph, outermost first
};

// Whether a paragraph is an item of a numbered (not bulleted) list.
bool isNumberedItem(const QTextBlock& block);

} // namespace kova::platform
