// SPDX-License-Identifier: GPL-2.0-or-later
// Builds the document from what the reader hands over: decoded text in runs of one format,
// paragraph marks, cells, pictures and objects.
#include "platform/rtf/rtf_read_builder.h"

#include "platform/document/document_limits.h"
#include "platform/rtf/rtf_read_tables.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextListFormat>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kova::platform {

namespace {

// Characters that would break the document's structure (paragraph and frame marks, object
// marks without an object) or are not characters at all become U+FFFD or are dropped.
bool needsSanitizing(char16_t c) {
    if (c >= 0x20 && c < 0x2029) // nearly all text: one test
        return false;
    return c < 0x20 || (c >= 0xD800 && c <= 0xDFFF) || c == 0x2029 || c == 0xFFFC || c >= 0xFFFE ||
           (c >= 0xFDD0 && c <= 0xFDEF);
}

QString sanitized(QString text) {
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype first = 0;
    while (first < n && (!needsSanitizing(begin[first]) || begin[first] == u'\t'))
        ++first;
    if (first == n) // nearly every run: the text goes in as it is, without a copy
        return text;
    QString out;
    out.reserve(n);
    out.append(QStringView(begin, first));
    for (qsizetype i = first; i < n; ++i) {
        const char16_t c = begin[i];
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(begin[i + 1])) {
                out.append(QChar(c));
                out.append(QChar(begin[++i]));
            } else {
                out.append(QChar::ReplacementCharacter);
            }
        } else if (QChar::isLowSurrogate(c)) {
            out.append(QChar::ReplacementCharacter);
        } else if (c < 0x20 && c != u'\t') {
            continue;
        } else if (c == 0x2029) {
            out.append(QChar::LineSeparator);
        } else if (c == 0xFFFC || c == 0xFFFE || c == 0xFFFF || (c >= 0xFDD0 && c <= 0xFDEF)) {
            out.append(QChar::ReplacementCharacter);
        } else {
            out.append(QChar(c));
        }
    }
    return out;
}

} // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document, const RtfReadTables& tables,
                                       QString& error, const RtfRowDefinitions* rows)
    : cursor_(&document), tables_(tables), error_(error), rows_(rows) {}

bool RtfDocumentBuilder::fail(const QString& message) {
    if (error_.isEmpty())
        error_ = message;
    return false;
}

void RtfDocumentBuilder::addText(const QString& text, const RtfParaState& para,
                                 const RtfCharState& chr) {
    openContent(para, chr);
    if (!run_.isEmpty() && !(runState_ == chr))
        flushRun();
    runState_ = chr;
    if (cellPending_) {
        cellPending_ = false;
        run_.append(u'\t');
    }
    run_.append(text);
    if (run_.size() > 65536 && !run_.back().isHighSurrogate())
        flushRun();
}

void RtfDocumentBuilder::openContent(const RtfParaState& para, const RtfCharState& chr) {
    if (inTables())
        placeInTable(std::max(wanted_, marked_));
    if (needBlock_) {
        flushRun();
        if (!countCharacters(1))
            return;
        // A paragraph's properties nearly always come before its text: opened with them, it
        // seldom needs its format set again at its end (which splits the document's fragments).
        const bool pageBreak = para.pageBreakBefore || pageBreakNext_;
        openedWith_ = paragraphFormat(para, chooseList(para).style != 0, pageBreak);
        cursor_.insertBlock(*openedWith_, tables_.charFormat(chr));
        needBlock_ = false;
    }
    paragraphHasContent_ = true;
}

// The cursor leaves a paragraph that did not end (into or out of a table): it takes the format of
// the last paragraph that ended, as its own properties never closed.
void RtfDocumentBuilder::leaveParagraph() {
    if (openedWith_ && *openedWith_ != blockFormat_)
        cursor_.setBlockFormat(blockFormat_);
    openedWith_.reset();
}

// The tab that separates a picture or object from what came before it in a cell outside a table.
void RtfDocumentBuilder::separateFromCell(const RtfParaState& para, const RtfCharState& chr) {
    if (cellPending_ && !chr.hidden)
        addText(QString(), para, chr);
}

bool RtfDocumentBuilder::countCharacters(qint64 count) {
    characters_ += count;
    if (characters_ > kMaxDocumentCharacters)
        return fail(QStringLiteral("El documento es demasiado largo"));
    return true;
}

void RtfDocumentBuilder::flushRun() {
    if (run_.isEmpty())
        return;
    const QString text = sanitized(std::exchange(run_, QString()));
    if (countCharacters(text.size()))
        cursor_.insertText(text, tables_.charFormat(runState_));
}

void RtfDocumentBuilder::addPicture(const Picture& picture, const RtfParaState& para,
                                    const RtfCharState& chr) {
    openContent(para, chr);
    separateFromCell(para, chr);
    flushRun();
    if (countCharacters(1))
        insertPicture(cursor_, picture);
}

void RtfDocumentBuilder::addObject(const EmbeddedObject& object, const RtfParaState& para,
                                   const RtfCharState& chr) {
    openContent(para, chr);
    separateFromCell(para, chr);
    flushRun();
    if (countCharacters(1))
        insertEmbeddedObject(cursor_, object);
}

void RtfDocumentBuilder::endParagraph(const RtfParaState& para, const RtfCharState& chr) {
    if (inTables())
        placeInTable(std::max(wanted_, marked_));
    if (needBlock_)
        openContent(para, chr); // an empty paragraph
    cellPending_ = false;
    flushRun();
    applyParagraph(para, chr);
    needBlock_ = true;
    pardAfterPar_ = false;
    paragraphHasContent_ = false;
}

void RtfDocumentBuilder::sectionBreak(const RtfParaState& para, const RtfCharState& chr) {
    // Between two rows a section ends the table: rows after it make a table of their own.
    if (!open_.empty() && !open_.front().rowOpen)
        closeTables();
    if (paragraphHasContent_)
        endParagraph(para, chr);
}

void RtfDocumentBuilder::finish(const RtfParaState& para, const RtfCharState& chr) {
    closeTables(); // a row never closed keeps its cells
    // The last paragraph mark of a file usually just closes the last paragraph (as other word
    // processors write and read it); only text after it, or a new paragraph opened with \pard
    // (as this program writes an empty last paragraph), makes one more.
    if (needBlock_ && pardAfterPar_)
        openContent(para, chr);
    if (!needBlock_)
        applyParagraph(para, chr);
}

void RtfDocumentBuilder::applyParagraph(const RtfParaState& para, const RtfCharState& chr) {
    const ListChoice list = chooseList(para);
    const bool pageBreak = para.pageBreakBefore || std::exchange(pageBreakNext_, false);
    const QTextBlockFormat& format = paragraphFormat(para, list.style != 0, pageBreak);
    const bool formatted =
        openedWith_ ? *openedWith_ == format : cursor_.block().blockFormat() == format;
    if (!formatted)
        cursor_.setBlockFormat(format);
    openedWith_.reset();
    blockFormat_ = format;
    // The paragraph mark's format is what an empty paragraph shows and text typed into it takes.
    if (cursor_.block().length() <= 1)
        cursor_.setBlockCharFormat(tables_.charFormat(chr));
    applyList(list, para.left > 0);
}

size_t RtfDocumentBuilder::ParagraphKeys::hash(const ParagraphKeyView& key) {
    const RtfParaState& p = key.para;
    size_t seed = 0;
    for (const long long value :
         {int(p.alignment), p.left, p.first, p.right, p.spaceBefore, p.spaceAfter, p.lineSpacing,
          p.background, p.listOverride, p.listLevel, key.listItem << 1 | int(key.pageBreak)})
        seed = mixHash(seed, value);
    for (const RtfParaState::Tab& tab : p.tabs)
        seed = mixHash(seed, tab.position * 4LL + int(tab.kind));
    return seed;
}

// A document repeats a few paragraph formats; building one took as long as inserting the
// paragraph's text, so they are kept.
const QTextBlockFormat& RtfDocumentBuilder::paragraphFormat(const RtfParaState& para, bool listItem,
                                                            bool pageBreak) {
    const QColor shading = para.background > 0 ? tables_.colour(para.background) : QColor();
    if (const auto known =
            paragraphFormats_.find(ParagraphKeyView{para, listItem, pageBreak, shading});
        known != paragraphFormats_.end())
        return known->second;
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    format.setLeftMargin(std::max(0, para.left) / double(kTwipsPerPixel));
    // A list item hangs by leftMargin.
    format.setTextIndent(listItem ? 0 : para.first / double(kTwipsPerPixel));
    format.setRightMargin(std::max(0, para.right) / double(kTwipsPerPixel));
    applySpacing(format, para);
    if (pageBreak)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    applyTabs(format, para);
    if (shading.isValid())
        format.setBackground(shading);
    hashFormatOnce(format);
    if (paragraphFormats_.size() >= kParagraphFormats)
        paragraphFormats_.clear();
    return paragraphFormats_.emplace(ParagraphKey{para, listItem, pageBreak, shading}, format)
        .first->second;
}

void RtfDocumentBuilder::applySpacing(QTextBlockFormat& format, const RtfParaState& para) {
    if (para.spaceBefore > 0)
        format.setTopMargin(para.spaceBefore / double(kTwipsPerPixel));
    if (para.spaceAfter > 0)
        format.setBottomMargin(para.spaceAfter / double(kTwipsPerPixel));
    if (para.lineSpacing != 0 && para.lineMultiple)
        format.setLineHeight(std::abs(para.lineSpacing) * 100.0 / 240.0,
                             QTextBlockFormat::ProportionalHeight);
    else if (para.lineSpacing != 0)
        format.setLineHeight(std::abs(para.lineSpacing) / double(kTwipsPerPixel),
                             para.lineSpacing > 0 ? QTextBlockFormat::MinimumHeight
                                                  : QTextBlockFormat::FixedHeight);
}

RtfDocumentBuilder::ListChoice RtfDocumentBuilder::chooseList(const RtfParaState& para) const {
    if (para.listOverride > 0) {
        if (const auto level = tables_.listLevel(para.listOverride, para.listLevel)) {
            if (level->style == QTextListFormat::ListStyleUndefined)
                return {}; // a level without a number: only its indent
            return {level->style, level->start, para.listOverride * 16 + para.listLevel, true,
                    level->prefix, level->suffix};
        }
    }
    if (!para.bullet)
        return {};
    if (para.numberStyle == QTextListFormat::ListDisc)
        return {QTextListFormat::ListDisc, 1, 0, false, {}, {}};
    // Levels of \pn numbering differ by their indent.
    return {para.numberStyle, para.numberStart, para.numberStyle * 65536 - para.left, false, {},
            QStringLiteral(".")};
}

void RtfDocumentBuilder::applyList(const ListChoice& choice, bool indented) {
    if (choice.style == 0) {
        // Text at the margin ends a run of \pn items; an indented paragraph (a level without
        // a number) lets the numbering go on after it.
        if (!indented)
            runLists_.clear();
        return;
    }
    std::map<int, QPointer<QTextList>>& lists = choice.whole ? documentLists_ : runLists_;
    // Qt deletes a list when its last paragraph leaves it (a table cell can take it): such a
    // list is made anew with the same format.
    const auto known = lists.find(choice.key);
    if (known != lists.end() && known->second) {
        known->second->add(cursor_.block());
        return;
    }
    QTextListFormat listFormat;
    listFormat.setStyle(QTextListFormat::Style(choice.style));
    listFormat.setIndent(0);
    if (!choice.prefix.isEmpty())
        listFormat.setNumberPrefix(choice.prefix);
    if (choice.suffix != u'.')
        listFormat.setNumberSuffix(choice.suffix);
    if (choice.start != 1) {
        listFormat.setProperty(ListStart, choice.start);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        listFormat.setStart(choice.start); // what the screen shows, from Qt 6.6 on
#endif
    }
    lists[choice.key] = cursor_.createList(listFormat);
}

// Qt counts a stop from where the paragraph's first line starts, RTF from the text's left edge.
void RtfDocumentBuilder::applyTabs(QTextBlockFormat& format, const RtfParaState& para) {
    if (para.tabs.empty())
        return;
    const double start = format.leftMargin() + format.textIndent();
    const QChar decimalPoint = QLocale().decimalPoint().front();
    QList<QTextOption::Tab> tabs;
    QString leaders;
    for (const RtfParaState::Tab& tab : para.tabs) {
        using Kind = RtfParaState::Tab::Kind;
        const QTextOption::TabType type = tab.kind == Kind::Right     ? QTextOption::RightTab
                                          : tab.kind == Kind::Centre  ? QTextOption::CenterTab
                                          : tab.kind == Kind::Decimal ? QTextOption::DelimiterTab
                                                                      : QTextOption::LeftTab;
        tabs.append(QTextOption::Tab(tab.position / double(kTwipsPerPixel) - start, type,
                                     type == QTextOption::DelimiterTab ? decimalPoint : QChar()));
        leaders.append(QChar(tab.leader));
    }
    format.setTabPositions(tabs);
    if (!leaders.trimmed().isEmpty())
        format.setProperty(TabLeaders, leaders);
}

} // namespace kova::platform
