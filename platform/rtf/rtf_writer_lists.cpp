// SPDX-License-Identifier: GPL-2.0-or-later
// The list table of the RTF writer.
#include "platform/rtf/rtf_writer_lists.h"

#include "platform/document/document_model.h"
#include "platform/rtf/rtf_writer_output.h"

#include <QTextBlock>
#include <QTextList>

namespace kova::platform {
namespace {

constexpr int kTwipsPerLevel = 720;

// \levelnfc: decimal, upper and lower roman, upper and lower letter.
int numberFormat(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    default:
        return 0;
    }
}

qreal indentOf(const QTextBlock& block) {
    return block.blockFormat().leftMargin();
}

// One level of a list: its number style and start, and "prefix, the level's number, suffix" as
// \leveltext (a length, then the text with the number's level as a byte).
void writeLevel(RtfOutput& out, const QTextListFormat& format, int level) {
    // A semicolon would end the level text early; the length is one byte.
    const QString prefix = format.hasProperty(QTextFormat::ListNumberPrefix)
                               ? format.numberPrefix().remove(u';').left(100)
                               : QString();
    const QString suffix = format.hasProperty(QTextFormat::ListNumberSuffix)
                               ? format.numberSuffix().remove(u';').left(100)
                               : QStringLiteral(".");
    out.open();
    out.control("listlevel");
    out.control("levelnfc", numberFormat(format.style()));
    out.control("levelstartat", listStart(format));
    out.control("levelfollow", 0);
    out.open();
    out.control("leveltext");
    out.codePageByte(static_cast<unsigned char>(prefix.size() + 1 + suffix.size()));
    out.text(prefix);
    out.codePageByte(static_cast<unsigned char>(level));
    out.text(suffix);
    out.text(u";");
    out.close();
    out.open();
    out.control("levelnumbers");
    out.codePageByte(static_cast<unsigned char>(prefix.size() + 1));
    out.text(u";");
    out.close();
    out.control("fi", -kTwipsPerLevel / 2);
    out.control("li", kTwipsPerLevel * (level + 1));
    out.close();
}

} // namespace

bool isNumberedItem(const QTextBlock& block) {
    if (!block.textList())
        return false;
    const QTextListFormat::Style style = block.textList()->format().style();
    return style <= QTextListFormat::ListDecimal && style >= QTextListFormat::ListUpperRoman;
}

void RtfListTable::add(const QTextBlock& block) {
    const qreal indent = indentOf(block);
    // A paragraph closes the lists indented as far as it is or further, except its own.
    const QTextList* list = isNumberedItem(block) ? block.textList() : nullptr;
    while (!open_.empty() && open_.back().list != list &&
           indentOf(open_.back().list->item(0)) >= indent)
        open_.pop_back();
    if (!list)
        return;
    if (!indexOf_.contains(list)) {
        const int level = std::min(int(open_.size()), 8);
        indexOf_.insert(list, int(lists_.size()));
        lists_.push_back({list, level});
    }
    if (open_.empty() || open_.back().list != list)
        open_.push_back(lists_[indexOf_.value(list)]);
}

void RtfListTable::write(RtfOutput& out) const {
    out.open();
    out.destination("listtable");
    for (size_t i = 0; i < lists_.size(); ++i) {
        out.lineBreak();
        out.open();
        out.control("list");
        out.control("listtemplateid", qint64(i) + 1);
        // Levels above the list's own only make its \ilvl valid; they carry the same style.
        const QTextListFormat format = lists_[i].list->format();
        for (int level = 0; level <= lists_[i].level; ++level)
            writeLevel(out, format, level);
        out.control("listid", qint64(i) + 1);
        out.close();
    }
    out.close();
    out.lineBreak();
    out.open();
    out.destination("listoverridetable");
    for (size_t i = 0; i < lists_.size(); ++i) {
        out.open();
        out.control("listoverride");
        out.control("listid", qint64(i) + 1);
        out.control("listoverridecount", 0);
        out.control("ls", qint64(i) + 1);
        out.close();
    }
    out.close();
    out.lineBreak();
}

void RtfListTable::writeParagraph(RtfOutput& out, const QTextList* list) const {
    const int index = indexOf_.value(list, -1);
    if (index < 0)
        return;
    out.control("ls", index + 1);
    out.control("ilvl", lists_[size_t(index)].level);
}

} // namespace kova::platform
