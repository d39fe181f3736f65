// SPDX-License-Identifier: GPL-2.0-or-later
// The RTF reader: an iterative state machine over the tokenizer's output. Each '{' pushes a copy
// of the current state and each '}' pops it, so group depth costs a vector entry, never a stack
// frame; destinations the document does not show are skipped by counting braces.
#include "platform/rtf/rtf_reader.h"

#include "platform/document/document_limits.h"
#include "platform/rtf/rtf_codec.h"
#include "platform/rtf/rtf_tabs.h"

#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace kova::platform {
namespace {

// There are 1440 twips to the inch. Page sizes are held to 0 up to this value, and paragraph
// values to the same distance on either side of zero, so \li40000 becomes 31680.
constexpr int kMaxIndentTwips = 31680; // 22 inches, the widest page a word processor allows
// Bounds the size of an offset before its sign is chosen, so it serves raising and lowering alike.
constexpr int kMaxRaiseHalfPoints = 3168;

// The rule for on or off words: \b and \b1 turn bold on, \b0 turns it off. The parameter is looked
// at only when the word had one.
bool on(bool hasParam, int param) {
    return !hasParam || param != 0;
}

// Tells whether a word's effect is stored in the group's own state. textWord asks this past the
// depth limit, where such a change would land in the deepest stored group and stay after the
// unstored one closed.
bool setsGroupFormat(RtfWord word) {
    switch (word) {
    case RtfWord::Plain:
    case RtfWord::Pard:
    case RtfWord::InTable:
    case RtfWord::UnicodeSkip:
    case RtfWord::ParagraphStyle:
    case RtfWord::CharacterStyle:
        return true;
    default:
        return isCharacterFormatWord(word) || isParagraphFormatWord(word);
    }
}

} // namespace

RtfReader::RtfReader(QTextDocument& document)
    : document_(document), builder_(document, tables_, error_, &rows_) {}

// Keeps the first message, since later failures tend to follow from it. Returning false lets a
// caller write return fail(...).
bool RtfReader::fail(const QString& message) {
    if (error_.isEmpty())
        error_ = message;
    return false;
}

// Reads the whole input in three steps: the tokens, then whatever is still open, then the parts
// set aside such as notes. Page settings and table widths come last and only on success, because a
// page word may stand anywhere in the file.
bool RtfReader::read(QByteArrayView data, QString* error) {
    // On success the caller's message is cleared, so an old one does not linger; error may be
    // null.
    auto done = [&](bool ok) {
        if (error)
            *error = ok ? QString() : error_;
        return ok;
    };
    // Checked before the builder begins, so input with another start leaves without begin or end
    // being called.
    if (!data.startsWith("{\\rtf")) {
        fail(QStringLiteral("El archivo no es RTF"));
        return done(false);
    }
    builder_.begin();
    // The chain stops at the first step that fails, yet end below still runs, so each begin has
    // its end.
    const bool ok = readTokens(data) && finishTokens() && placeParts();
    builder_.end();
    // A file with no page words leaves the document's page settings as they were.
    if (ok && pageGiven_)
        setPageSettings(document_, page_);
    // The width between the margins: a page of 12240 twips with margins of 1800 leaves 8640 twips,
    // which are then turned into pixels. It runs even when the file gave no page words, with the
    // values page_ started with.
    if (ok)
        fitTablesToWidth(document_,
                         (page_.width - page_.left - page_.right) / double(kTwipsPerPixel));
    return done(ok);
}

// Hands each token to its method until the input ends or the outermost group closes. The methods
// share stack_, whose top is the state in force, and the counters for skipped groups, groups past
// the depth limit and fallback characters.
bool RtfReader::readTokens(QByteArrayView data) {
    RtfTokenizer tokenizer(data);
    while (!finished_) {
        const RtfToken token = tokenizer.next();
        bool ok = true;
        switch (token.kind) {
        case RtfToken::End:
            // A file cut short keeps what was read, as word processors do with a truncated
            // file; the open groups are simply taken as closed.
            finished_ = true;
            break;
        case RtfToken::Error:
            ok = fail(QStringLiteral("Un dato binario se sale del archivo"));
            break;
        case RtfToken::GroupOpen:
            ok = openGroup();
            break;
        case RtfToken::GroupClose:
            ok = closeGroup();
            break;
        case RtfToken::ControlWord:
            ok = controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            ok = controlSymbol(token);
            break;
        case RtfToken::Text:
            ok = text(token.word);
            break;
        case RtfToken::Binary:
            ok = binary(token.word);
            break;
        }
        // error_ is tested as well as ok because methods such as addText return nothing and can
        // report a failure only through it.
        if (!ok || !error_.isEmpty()) // a limit reached deep inside ends the load at once
            return false;
    }
    return true;
}

// Closes what a file cut short left open.
bool RtfReader::finishTokens() {
    // After a normal end closeGroup has saved the outermost group's state and emptied the stack.
    // Here the input ended early, so the innermost open group supplies the final formats.
    if (!stack_.empty())
        last_ = stack_.back();
    // Bytes still waiting need the top group's font to be decoded, so they go before anything is
    // closed.
    flushBytes();
    if (pictureDepth_ > 0 && !finishPicture())
        return false;
    if (objectDepth_ > 0)
        finishObject();
    QString mark;
    // finishPart fills mark with the note's number, if there is one, and the number is then added
    // as text.
    if (part_ && !finishPart(mark))
        return false;
    if (!mark.isEmpty())
        addText(mark);
    builder_.flushRun();
    if (!error_.isEmpty())
        return false;
    // The last paragraph may have no \par after it, so it is finished with the formats saved in
    // last_.
    builder_.finish(last_.para, last_.chr);
    return true;
}

// Pushes a copy of the current state, so changes inside the group vanish when closeGroup pops it.
// Skipped groups and groups past the depth limit are only counted.
bool RtfReader::openGroup() {
    // Bytes before the brace belong to the outer group and are decoded before its state is copied.
    flushBytes();
    ucSkip_ = 0;
    starPending_ = false;
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return true;
    }
    // Past kMaxDepth nothing is pushed, so top() stays the deepest stored group and text inside
    // still appears, with that group's formats.
    if (qsizetype(stack_.size()) >= kMaxDepth) {
        ++overDepth_;
        return true;
    }
    Group group = stack_.empty() ? Group{} : top();
    // These two describe the group itself and the child it last closed, so they must not be
    // inherited from the parent.
    group.alternative = Alternative::None;
    group.lastChild = Alternative::None;
    // Each group directly inside the style sheet is one style. It is started here and committed
    // when that group closes.
    if (group.dest == Dest::StyleSheet) {
        group.dest = Dest::StyleDefinition;
        styles_.start();
    }
    stack_.push_back(group);
    return true;
}

// Undoes openGroup in the same order: skipped groups first, then uncounted depth, then the stack.
// What belongs to the closing group is finished while the group is still on top, and what belongs
// to its parent is done after the pop.
bool RtfReader::closeGroup() {
    flushBytes();
    ucSkip_ = 0;
    starPending_ = false;
    if (skipDepth_ > 0) {
        // skipGroup starts the count at 1 for the group's own brace. An inner pair takes it to 2
        // and back to 1, and the group's own closing brace brings it to 0, where normal reading
        // goes on.
        if (--skipDepth_ == 0 && !stack_.empty())
            top().lastChild = Alternative::None;
        return true;
    }
    // Tested after skipDepth_ because a skipped group can lie inside one past the depth limit, and
    // the inner one closes first.
    if (overDepth_ > 0) {
        --overDepth_;
        return true;
    }
    if (stack_.empty()) // a stray brace before the first group cannot happen past the header
        return true;
    // Pictures, objects, fields and parts remember the stack size at which they began, so they end
    // only when that same group closes and not at a nested one.
    const qsizetype depth = stack_.size();
    // A font may sit in a group of its own, whose end also ends its name.
    if (top().dest == Dest::FontTable)
        tables_.commitFont();
    if (depth == pictureDepth_ && !finishPicture())
        return false;
    if (depth == objectDepth_)
        finishObject();
    if (!fields_.empty() && depth == fields_.back().depth)
        finishField();
    QString mark; // a note's number where the note was, in the text around it
    if (part_ && depth == part_->depth && !finishPart(mark))
        return false;
    if (depth == 1) {
        // Whatever follows the outermost group is not part of the document.
        last_ = top();
        stack_.pop_back();
        finished_ = true;
        return true;
    }
    // Copied because the pop destroys the group, while its destination and bullet settings are
    // still needed.
    const Group closing = top();
    stack_.pop_back();
    top().lastChild = closing.alternative;
    // The formats of \pn belong to the paragraph around it, so they are carried over the pop. A
    // group nested inside \pn closes into the same destination and copies nothing.
    if (closing.dest == Dest::BulletDefinition && top().dest == Dest::Normal) {
        top().para.bullet = closing.para.bullet;
        top().para.numberStyle = closing.para.numberStyle;
        top().para.numberStart = closing.para.numberStart;
    }
    if (closing.dest == Dest::StyleDefinition && top().dest == Dest::StyleSheet)
        styles_.commit();
    if (closing.dest == Dest::ListLevelDefinition)
        tables_.finishListLevel();
    // Groups inside the defaults inherit the destination, so only the outermost one completes
    // them.
    if (closing.dest == Dest::DefaultFormat && top().dest != Dest::DefaultFormat)
        finishDefaults();
    // Added after the pop, so the number takes the formats of the surrounding text and not those
    // of the note.
    if (!mark.isEmpty())
        addText(mark);
    return true;
}

// Drops the current group, which openGroup has already pushed or counted, and leaves the rest of
// it to the brace counter. The caller must be directly inside the group to be dropped.
void RtfReader::skipGroup() {
    if (overDepth_ > 0) { // a group past the depth limit has nothing on the stack to drop
        // The group moves from one counter to the other: with overDepth_ at 2 it becomes 1 and
        // skipDepth_ becomes 1, so the next two closing braces are still matched.
        --overDepth_;
        skipDepth_ = 1;
        return;
    }
    // The document's own group is never skipped: what follows it would be read as a new one.
    if (stack_.size() <= 1)
        return;
    // A picture or object whose own group turns out to be skipped is dropped with it.
    if (pictureDepth_ == qsizetype(stack_.size()))
        pictureDepth_ = 0;
    if (objectDepth_ == qsizetype(stack_.size()))
        objectDepth_ = 0;
    // An entry that belongs to the dropped group has to go too, or its recorded depth would match
    // a later, unrelated group of the same depth.
    if (!fields_.empty() && fields_.back().depth == qsizetype(stack_.size()))
        fields_.pop_back();
    if (part_ && part_->depth == qsizetype(stack_.size()))
        part_.reset();
    // The group was pushed at its '{'; from here on only its braces are counted.
    stack_.pop_back();
    skipDepth_ = 1;
}

// Sorts a word into one of four ways: unknown, destination, word in text, or word inside another
// destination. Words in a skipped group or before the first group do nothing.
bool RtfReader::controlWord(const RtfToken& token) {
    if (skipDepth_ > 0 || stack_.empty())
        return true;
    if (ucSkip_ > 0) {
        --ucSkip_;
        return true;
    }
    const RtfWordEntry entry = lookUpRtfWord(token.word);
    // The star is spent by this word whether or not the word is known, so it cannot reach a later
    // one.
    const bool starred = std::exchange(starPending_, false);
    if (entry.word == RtfWord::Unknown) {
        // With \* an unknown word drops its whole group; without it only the word is ignored and
        // the text after it is read.
        if (starred) // an optional destination we do not know
            skipGroup();
        else if (top().dest == Dest::Picture)
            picture_.controlWord(token.word, token.hasParam, token.param);
        return true;
    }
    // Relies on the destinations standing first in RtfWord, up to BulletDefinition. Unknown comes
    // before them and was dealt with above.
    if (entry.word <= RtfWord::BulletDefinition) {
        if (overDepth_ > 0) { // no state of its own to enter the destination with
            skipGroup();
            return true;
        }
        return destination(entry);
    }
    // The waiting bytes were written under the old font and formats, so they are decoded and added
    // before the word changes either.
    flushBytes();
    if (top().dest == Dest::Normal || top().dest == Dest::Collected)
        textWord(entry, token);
    else
        destinationWord(entry, token);
    return true;
}

// A word where text goes: document settings, special characters, and in the document's own
// text the character and paragraph formats.
void RtfReader::textWord(const RtfWordEntry& entry, const RtfToken& token) {
    const int value = token.hasParam ? token.param : 0;
    // Past the depth limit the deepest group's formats hold: a format word there would outlive
    // its group.
    if (overDepth_ > 0 && setsGroupFormat(entry.word))
        return;
    switch (entry.word) {
    case RtfWord::Ansi:
        tables_.setAnsiCodePage(1252);
        break;
    case RtfWord::AnsiCodePage:
        // A missing, zero or negative number keeps the current code page.
        if (value > 0)
            tables_.setAnsiCodePage(value);
        break;
    case RtfWord::Mac:
        tables_.setAnsiCodePage(10000);
        break;
    case RtfWord::Pc:
        tables_.setAnsiCodePage(437);
        break;
    case RtfWord::Pca:
        tables_.setAnsiCodePage(850);
        break;
    case RtfWord::DefaultFont:
        tables_.setDefaultFont(value);
        break;
    case RtfWord::Unicode:
        unicodeCharacter(value);
        break;
    case RtfWord::UnicodeSkip:
        // Kept in the group's state, so the count in force outside returns when the group closes.
        top().uc = std::clamp(value, 0, 255);
        break;
    case RtfWord::Character:
        addText(QString(QChar(entry.character)));
        break;
    case RtfWord::PaperWidth:
    case RtfWord::PaperHeight:
    case RtfWord::MarginLeft:
    case RtfWord::MarginRight:
    case RtfWord::MarginTop:
    case RtfWord::MarginBottom:
    case RtfWord::Landscape:
        // A word without a number passes 1 here, so that a bare \landscape turns landscape on
        // while \landscape0 turns it off.
        pageWord(entry.word, token.hasParam ? value : 1);
        break;
    case RtfWord::ParagraphStyle:
    case RtfWord::CharacterStyle:
        if (top().dest == Dest::Normal)
            applyStyle(entry.word == RtfWord::ParagraphStyle ? RtfStyleSheet::Kind::Paragraph
                                                              : RtfStyleSheet::Kind::Character,
                       value);
        break;
    case RtfWord::NoteMark:
        if (top().dest == Dest::Normal)
            noteMark();
        break;
    case RtfWord::Endnote:
        // Outside a note the word is ignored.
        if (part_ && part_->kind == PartKind::Note)
            part_->endnote = true;
        break;
    case RtfWord::CommentMark:
        break; // the comment's group, which follows, puts its mark there
    default:
        // Both methods see every remaining word and each ignores those that are not its own, so no
        // sorting is needed here. Collected text takes no formats and skips them.
        if (top().dest == Dest::Normal) {
            characterWord(top().chr, entry.word, token.hasParam, value);
            paragraphWord(entry, token);
        }
        break;
    }
}

// A style's formats, as if its words stood where its number does; a character style gives
// only character formats.
void RtfReader::applyStyle(RtfStyleSheet::Kind kind, int number) {
    Group& g = top();
    // The words are replayed in their stored order onto the current state, so formats written
    // after the style number override the style, while those before it may be overridden by it.
    for (const RtfFormatWord& w : styles_.words(kind, number)) {
        if (isCharacterFormatWord(w.word))
            characterWord(g.chr, w.word, w.hasParam, w.param);
        else if (kind == RtfStyleSheet::Kind::Paragraph)
            paragraphFormatWord(g.para, w.word, w.hasParam, w.param);
    }
}

void RtfReader::unicodeCharacter(int value) {
    // \uN is a signed 16-bit value; some writers give code points above the BMP directly.
    const qint64 code = value < 0 ? qint64(value) + 65536 : value;
    if (code >= 0 && code <= 0xFFFF) {
        addText(QString(QChar(char16_t(code))));
    } else if (code <= 0x10FFFF) {
        const char32_t c = char32_t(code);
        addText(QString::fromUcs4(&c, 1));
    } else {
        addText(QString(QChar::ReplacementCharacter));
    }
    ucSkip_ = top().uc;
}

void RtfReader::pageWord(RtfWord word, int value) {
    if (top().dest != Dest::Normal)
        return;
    // Any page word makes read apply the page settings, even if it repeats a default.
    pageGiven_ = true;
    // The clamped number serves the sizes and margins; landscape tests the number as given.
    const int twips = std::clamp(value, 0, kMaxIndentTwips);
    switch (word) {
    case RtfWord::PaperWidth:
        page_.width = twips;
        break;
    case RtfWord::PaperHeight:
        page_.height = twips;
        break;
    case RtfWord::MarginLeft:
        page_.left = twips;
        break;
    case RtfWord::MarginRight:
        page_.right = twips;
        break;
    case RtfWord::MarginTop:
        page_.top = twips;
        break;
    case RtfWord::MarginBottom:
        page_.bottom = twips;
        break;
    default:
        page_.landscape = value != 0;
        break;
    }
}

// Applies one character format to c, which is the current group's state in running text or a
// style's target. Words that are not character formats fall through unchanged.
void RtfReader::characterWord(RtfCharState& c, RtfWord word, bool hasParam, int param) {
    const int value = hasParam ? param : 0;
    switch (word) {
    case RtfWord::Plain:
        // Resets the whole state, font, colour and hidden flag included, so words before \plain in
        // the same group are lost.
        c = defaultChar_;
        break;
    case RtfWord::Font:
        if (value >= 0)
            c.font = value;
        break;
    case RtfWord::FontSize:
        // The number is in half-points, so \fs24 is 12 points. Zero, negative or missing numbers
        // keep the current size, and 1 is raised to 2.
        if (hasParam && value > 0)
            c.halfPoints = std::clamp(value, 2, 3276); // 1 to 1638 points
        break;
    case RtfWord::Bold:
        c.bold = on(hasParam, param);
        break;
    case RtfWord::Italic:
        c.italic = on(hasParam, param);
        break;
    case RtfWord::Underline:
        c.underline = on(hasParam, param);
        break;
    case RtfWord::UnderlineNone:
        c.underline = false;
        break;
    case RtfWord::Strike:
        c.strike = on(hasParam, param);
        break;
    case RtfWord::Colour:
        // An index into the colour table, 0 when no number is given; it is stored without a check
        // against the table's size.
        c.colour = value;
        break;
    case RtfWord::Background:
        c.background = value;
        break;
    case RtfWord::Hidden:
        c.hidden = on(hasParam, param);
        break;
    case RtfWord::Superscript:
        c.script = RtfCharState::Script::Super;
        break;
    case RtfWord::Subscript:
        c.script = RtfCharState::Script::Sub;
        break;
    case RtfWord::NoSuperSub:
        c.script = RtfCharState::Script::Normal;
        break;
    case RtfWord::Raise:
    case RtfWord::Lower: {
        // Without a number the offset is 3 points; a word processor's limit is 1584 points.
        const int halfPoints = std::clamp(hasParam ? param : 6, 0, kMaxRaiseHalfPoints);
        c.raise = word == RtfWord::Raise ? halfPoints : -halfPoints;
        break;
    }
    case RtfWord::AllCaps:
        c.caps = on(hasParam, param) ? RtfCharState::Caps::All : RtfCharState::Caps::None;
        break;
    case RtfWord::SmallCaps:
        c.caps = on(hasParam, param) ? RtfCharState::Caps::Small : RtfCharState::Caps::None;
        break;
    default:
        break;
    }
}

// Handles the words that end or place paragraphs, cells and rows, and passes the rest to
// paragraphFormatWord. p refers to the live state in the stack, so changes to it hold until the
// group closes.
void RtfReader::paragraphWord(const RtfWordEntry& entry, const RtfToken& token) {
    Group& g = top();
    RtfParaState& p = g.para;
    switch (entry.word) {
    case RtfWord::Pard:
        // Formats go back to those of the file's defaults, and the builder is told as well.
        p = defaultPara_;
        out().resetParagraph();
        break;
    case RtfWord::Par:
        // The builder gets the table depth before the paragraph ends, so that the paragraph is
        // placed at the right nesting.
        out().tableDepth(tableDepth(p));
        out().endParagraph(p, g.chr);
        break;
    case RtfWord::Row:
        out().tableDepth(tableDepth(p));
        out().endRow(p, g.chr, false);
        break;
    case RtfWord::InTable:
        // Set before the depth is worked out, because the depth is taken from this state.
        p.inTable = true;
        out().tableDepth(tableDepth(p));
        break;
    case RtfWord::SectionBreak:
        out().sectionBreak(p, g.chr);
        break;
    case RtfWord::PageBreak:
        out().sectionBreak(p, g.chr);
        out().breakPage();
        break;
    case RtfWord::Cell:
        out().tableDepth(tableDepth(p));
        out().endCell(p, g.chr, false);
        break;
    case RtfWord::TableWord:
        // The entry's character is turned back into the table word that makeTable stored in it.
        tableWord(RtfTableWord(entry.character), token.hasParam, token.param);
        break;
    default:
        paragraphFormatWord(p, entry.word, token.hasParam, token.param);
        break;
    }
}

// The words that only set a paragraph format, which styles may carry too.
void RtfReader::paragraphFormatWord(RtfParaState& p, RtfWord word, bool hasParam, int param) {
    // One clamp serves all the numbers below, but the on or off words test the number as written.
    const int value = hasParam ? std::clamp(param, -kMaxIndentTwips, kMaxIndentTwips) : 0;
    switch (word) {
    case RtfWord::ParagraphBackground:
        p.background = value;
        break;
    case RtfWord::PageBreakBefore:
        p.pageBreakBefore = on(hasParam, param);
        break;
    case RtfWord::SpaceBefore:
        p.spaceBefore = std::max(0, value);
        break;
    case RtfWord::SpaceAfter:
        p.spaceAfter = std::max(0, value);
        break;
    case RtfWord::LineSpacing:
        // The sign is kept, since in RTF a negative line spacing means an exact height.
        p.lineSpacing = value;
        break;
    case RtfWord::LineMultiple:
        p.lineMultiple = on(hasParam, param);
        break;
    case RtfWord::AlignLeft:
        p.alignment = Qt::AlignLeft;
        break;
    case RtfWord::AlignCentre:
        p.alignment = Qt::AlignHCenter;
        break;
    case RtfWord::AlignRight:
        p.alignment = Qt::AlignRight;
        break;
    case RtfWord::AlignJustify:
        p.alignment = Qt::AlignJustify;
        break;
    case RtfWord::LeftIndent:
        p.left = value;
        break;
    case RtfWord::FirstIndent:
        p.first = value;
        break;
    case RtfWord::RightIndent:
        p.right = value;
        break;
    case RtfWord::ListItem:
        // \ls3 puts the paragraph in the list of override 3; \ls0, or \ls without a number, takes
        // it out.
        p.bullet = value > 0;
        p.listOverride = std::max(0, value);
        break;
    case RtfWord::ListLevelNumber:
        // RTF lists have nine levels, numbered 0 to 8.
        p.listLevel = std::clamp(value, 0, 8);
        break;
    default:
        tabWord(p, word, value);
        break;
    }
}

// A stop's kind and leader come before the \tx that places it.
void RtfReader::tabWord(RtfParaState& p, RtfWord word, int value) {
    using Kind = RtfParaState::Tab::Kind;
    switch (word) {
    case RtfWord::TabPosition: {
        // Stops stay in order of position; a paragraph that repeats its style's stops (as word
        // processors write them) replaces them rather than doubling them.
        p.nextTab.position = std::max(0, value);
        // lower_bound gives the first stop at or after the new position. With stops at 720 and
        // 2160, \tx1440 goes in before 2160 and \tx720 replaces the first. Once kMaxTabs is
        // reached new positions are dropped, but an existing one can still be replaced.
        const auto at = std::lower_bound(
            p.tabs.begin(), p.tabs.end(), p.nextTab.position,
            [](const RtfParaState::Tab& t, int position) { return t.position < position; });
        if (at != p.tabs.end() && at->position == p.nextTab.position)
            *at = p.nextTab;
        else if (p.tabs.size() < size_t(kMaxTabs))
            p.tabs.insert(at, p.nextTab);
        // Cleared even when the stop was dropped, so its kind and leader do not pass to the next
        // stop.
        p.nextTab = {};
        break;
    }
    case RtfWord::TabBar: // a vertical line, which the document cannot draw; its kind is spent
        p.nextTab = {};
        break;
    case RtfWord::TabRight:
        p.nextTab.kind = Kind::Right;
        break;
    case RtfWord::TabCentre:
        p.nextTab.kind = Kind::Centre;
        break;
    case RtfWord::TabDecimal:
        p.nextTab.kind = Kind::Decimal;
        break;
    default:
        // A word that is no leader matches nothing here and leaves nextTab as it was.
        for (const RtfTabLeader& leader : kRtfTabLeaders)
            if (leader.word == word)
                p.nextTab.leader = leader.leader;
        break;
    }
}

bool RtfReader::controlSymbol(const RtfToken& token) {
    if (skipDepth_ > 0 || stack_.empty())
        return true;
    if (ucSkip_ > 0) {
        --ucSkip_;
        return true;
    }
    // Bytes given in hexadecimal join the waiting ones without a flush, because in a multi-byte
    // code page two of them in a row may form one character.
    if (token.symbol == '\'') {
        const char byte = char(token.param);
        if (top().dest == Dest::FontTable)
            tables_.appendFontName(byte);
        else
            addBytes(QByteArrayView(&byte, 1));
        return true;
    }
    flushBytes();
    switch (token.symbol) {
    case '*':
        // Only remembered here; the next control word uses it, while text or a brace clears it.
        starPending_ = true;
        return true;
    // \~ is a no-break space, \- an optional hyphen and \_ a no-break hyphen. They are inserted as
    // Unicode and need no decoding.
    case '~':
        addText(QString(QChar(0x00A0)));
        return true;
    case '-':
        addText(QString(QChar(0x00AD)));
        return true;
    case '_':
        addText(QString(QChar(0x2011)));
        return true;
    case '{':
    case '}':
    case '\\':
        if (top().dest == Dest::FontTable)
            tables_.appendFontName(token.symbol);
        else
            addBytes(QByteArrayView(&token.symbol, 1));
        return true;
    // A backslash at the end of a line ends the paragraph.
    case '\n':
        if (top().dest == Dest::Normal)
            out().endParagraph(top().para, top().chr);
        return true;
    default:
        return true;
    }
}

bool RtfReader::text(QByteArrayView bytes) {
    if (skipDepth_ > 0 || stack_.empty())
        return true;
    if (ucSkip_ > 0) {
        // Only as many bytes as are still to be skipped are cut off; if the text is shorter, the
        // rest of the count carries over to the next token.
        const qsizetype skipped = std::min<qsizetype>(ucSkip_, bytes.size());
        ucSkip_ -= int(skipped);
        bytes = bytes.sliced(skipped);
    }
    starPending_ = false;
    if (top().dest == Dest::Normal || top().dest == Dest::Collected) {
        addBytes(bytes);
        return true;
    }
    return destinationText(bytes);
}

// Raw bytes matter only to pictures and object data; elsewhere they are passed over.
bool RtfReader::binary(QByteArrayView bytes) {
    if (skipDepth_ > 0 || stack_.empty())
        return true;
    if (ucSkip_ > 0) {
        // The whole block counts as a single fallback character.
        --ucSkip_;
        return true;
    }
    if (top().dest == Dest::Picture && !picture_.appendBinary(bytes))
        return fail(QStringLiteral("Una imagen es demasiado grande"));
    if (top().dest == Dest::KovaData && !object_.bad) {
        // The size is checked before the append, so the object never grows past the limit. Data
        // for an object already marked bad is ignored.
        if (object_.object.bytes.size() + bytes.size() > RtfPictureBuilder::kMaxBytes)
            return fail(QStringLiteral("Un objeto es demasiado grande"));
        object_.object.bytes.append(bytes);
    }
    return true;
}

// Collects bytes instead of decoding them piece by piece, so a character split between tokens is
// decoded whole. flushBytes must run before the font, the group or the destination changes.
void RtfReader::addBytes(QByteArrayView bytes) {
    if (!bytes.isEmpty())
        pendingBytes_.append(bytes.data(), size_t(bytes.size()));
}

void RtfReader::flushBytes() {
    if (pendingBytes_.empty() || stack_.empty())
        return;
    // Document text uses the code page of its font and state; collected text, such as a field's
    // instruction, uses the file's own.
    const int page =
        top().dest == Dest::Normal ? tables_.codePage(top().chr) : tables_.ansiCodePage();
    const QString decoded =
        tables_.decode(page, QByteArrayView(pendingBytes_.data(), qsizetype(pendingBytes_.size())));
    // Emptied before the text is handed on, so the same bytes cannot be added twice.
    pendingBytes_.clear();
    addText(decoded);
}

// The point where text of every origin is delivered: decoded bytes, special characters and note
// marks. It needs a group on the stack.
void RtfReader::addText(const QString& text) {
    Group& g = top();
    if (g.dest == Dest::Collected) {
        // The size is tested before the append, so the last piece may carry the text somewhat past
        // 32768 characters, after which nothing more is taken.
        if (g.text && g.text->size() < 32768)
            g.text->append(text);
        return;
    }
    // Hidden text and text in any other destination is dropped here.
    if (g.dest != Dest::Normal || g.chr.hidden)
        return;
    // Visible text after a note's mark shows that no note belongs to it; blanks alone leave the
    // question open.
    if (noteMarkPending_ && !part_ && !text.trimmed().isEmpty())
        noteMarkPending_ = false; // no note followed its mark
    ++textAdded_;
    // The depth goes first, so that the builder puts the text in the right cell or outside the
    // table.
    out().tableDepth(tableDepth(g.para));
    out().addText(text, g.para, g.chr);
}

// Loads RTF into a document and returns whether it succeeded. After a failure part-way the
// document may hold what had been read until then.
bool readRtf(const QByteArray& data, QTextDocument& document, QString* error) {
    const bool undo = document.isUndoRedoEnabled();
    // Turning undo off also clears the history the document had.
    document.setUndoRedoEnabled(false); // a load is not an edit; the history would double memory
    RtfReader reader(document);
    const bool ok = reader.read(QByteArrayView(data), error);
    // Restored after a failure too, so the caller's setting survives either way.
    document.setUndoRedoEnabled(undo);
    return ok;
}

} // namespace kova::platform
