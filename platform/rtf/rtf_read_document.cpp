// The RTF reader's output side: text runs, paragraphs, lists, pictures and objects go into the
// document through one cursor, with the character limit counted as they go.
#include "platform/rtf/rtf_reader.h"

#include "platform/document/document_limits.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>

namespace kova::platform {

namespace {

// Characters that would break the document's structure (paragraph and frame marks, object
// marks without an object) or are not characters at all become U+FFFD or are dropped.
void appendSanitized(QString& out, const QString& text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
                out.append(text[i]);
                out.append(text[++i]);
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
}

} // namespace

void RtfReader::addBytes(QByteArrayView bytes) {
    if (!bytes.isEmpty())
        pendingBytes_.append(bytes);
}

void RtfReader::flushBytes() {
    if (pendingBytes_.isEmpty() || stack_.empty())
        return;
    const QString decoded = codePages_.decode(codePage(top().chr), pendingBytes_);
    pendingBytes_.clear();
    addText(decoded);
}

void RtfReader::addText(const QString& text) {
    Group& g = top();
    if (g.dest == Dest::ObjectText) {
        if (g.text && g.text->size() < 32768)
            g.text->append(text);
        return;
    }
    if (g.dest != Dest::Normal || g.chr.hidden)
        return;
    openContent();
    if (!run_.isEmpty() && !(runState_ == g.chr))
        flushRun();
    runState_ = g.chr;
    if (cellPending_) {
        cellPending_ = false;
        run_.append(u'\t');
    }
    if (cellLinePending_) {
        cellLinePending_ = false;
        run_.append(QChar::LineSeparator);
    }
    run_.append(text);
    if (run_.size() > 65536 && !run_.back().isHighSurrogate())
        flushRun();
}

void RtfReader::openContent() {
    if (needBlock_) {
        flushRun();
        if (!countCharacters(1))
            return;
        cursor_.insertBlock(blockFormat_, charFormat(currentChar()));
        needBlock_ = false;
    }
    paragraphHasContent_ = true;
}

bool RtfReader::countCharacters(qint64 count) {
    characters_ += count;
    if (characters_ > kMaxDocumentCharacters)
        return fail(QStringLiteral("El documento es demasiado largo"));
    return true;
}

void RtfReader::flushRun() {
    if (run_.isEmpty())
        return;
    QString text;
    appendSanitized(text, run_);
    run_.clear();
    if (countCharacters(text.size()))
        cursor_.insertText(text, charFormat(runState_));
}

void RtfReader::endParagraph() {
    flushBytes();
    if (needBlock_)
        openContent(); // an empty paragraph
    cellPending_ = false;
    cellLinePending_ = false;
    flushRun();
    applyParagraph(top().para, top().chr);
    needBlock_ = true;
    pardAfterPar_ = false;
    paragraphHasContent_ = false;
}

void RtfReader::applyParagraph(const ParaState& para, const CharState& chr) {
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    format.setLeftMargin(std::max(0, para.left) / double(kTwipsPerPixel));
    format.setTextIndent(
        para.bullet ? 0 : para.first / double(kTwipsPerPixel)); // a bullet hangs by leftMargin
    format.setRightMargin(std::max(0, para.right) / double(kTwipsPerPixel));
    // New blocks start with the last paragraph's format, so a run of alike paragraphs costs no
    // format change (each one splits the document's fragment map).
    if (cursor_.block().blockFormat() != format)
        cursor_.setBlockFormat(format);
    blockFormat_ = format;
    // The paragraph mark's format is what an empty paragraph shows and text typed into it takes.
    if (cursor_.block().length() <= 1)
        cursor_.setBlockCharFormat(charFormat(chr));
    if (!para.bullet) {
        lastBlockBulleted_ = false;
        return;
    }
    if (list_ && lastBlockBulleted_) {
        list_->add(cursor_.block());
    } else {
        QTextListFormat listFormat;
        listFormat.setStyle(QTextListFormat::ListDisc);
        listFormat.setIndent(0);
        list_ = cursor_.createList(listFormat);
    }
    lastBlockBulleted_ = true;
}

QTextCharFormat RtfReader::charFormat(const CharState& chr) const {
    // Documents use few distinct formats; building one is costly next to inserting a word.
    for (const auto& [state, format] : formatCache_)
        if (state == chr)
            return format;
    QTextCharFormat format = makeCharFormat(chr);
    if (formatCache_.size() >= kFormatCacheSize)
        formatCache_.erase(formatCache_.begin());
    formatCache_.emplace_back(chr, format);
    return format;
}

QTextCharFormat RtfReader::makeCharFormat(const CharState& chr) const {
    QTextCharFormat format;
    const auto font = fonts_.constFind(chr.font >= 0 ? chr.font : defaultFont_);
    if (font != fonts_.constEnd() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    format.setFontPointSize(chr.halfPoints / 2.0);
    format.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chr.italic);
    format.setFontUnderline(chr.underline);
    format.setFontStrikeOut(chr.strike);
    if (chr.colour >= 0 && size_t(chr.colour) < colours_.size() && colours_[chr.colour].isValid())
        format.setForeground(colours_[chr.colour]);
    return format;
}

int RtfReader::codePage(const CharState& chr) const {
    if (stack_.back().dest != Dest::Normal)
        return ansiCodePage_;
    const auto font = fonts_.constFind(chr.font >= 0 ? chr.font : defaultFont_);
    if (font == fonts_.constEnd())
        return ansiCodePage_;
    if (font->codePage > 0)
        return font->codePage;
    return codePageForCharset(font->charset, ansiCodePage_);
}

bool RtfReader::finishPicture() {
    pictureDepth_ = 0;
    const std::optional<Picture> picture = picture_.finish();
    picture_ = RtfPictureBuilder();
    if (!picture || stack_.size() < 2)
        return true;
    // The picture belongs to the text around its group.
    const Group saved = top();
    stack_.pop_back();
    const bool shown = top().dest == Dest::Normal && !top().chr.hidden;
    if (shown) {
        openContent();
        if (cellPending_ || cellLinePending_)
            addText(QString()); // the tab or line break that separates it from what came before
        flushRun();
        if (countCharacters(1))
            insertPicture(cursor_, *picture);
    }
    stack_.push_back(saved);
    return error_.isEmpty();
}

void RtfReader::finishObject() {
    objectDepth_ = 0;
    if (!object_.ours || object_.bad || stack_.size() < 2)
        return;
    EmbeddedObject object = object_.object;
    if (object_.linked)
        object.bytes.clear();
    else
        object.linkPath.clear();
    if (object_.width > 0 && object_.height > 0)
        object.displaySize =
            QSizeF(std::min(object_.width / double(kTwipsPerPixel), kMaxDisplayPixels),
                   std::min(object_.height / double(kTwipsPerPixel), kMaxDisplayPixels));
    const Group saved = top();
    stack_.pop_back();
    openContent();
    if (cellPending_ || cellLinePending_)
        addText(QString()); // the tab or line break that separates it from what came before
    flushRun();
    if (countCharacters(1))
        insertEmbeddedObject(cursor_, object);
    stack_.push_back(saved);
}

} // namespace kova::platform
