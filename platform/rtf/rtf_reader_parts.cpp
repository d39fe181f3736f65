// SPDX-License-Identifier: GPL-2.0-or-later
// Notes, comments, headers and footers. The document is one flowing text, so what a word
// processor shows at the foot or top of a page or in the margin is kept as paragraphs of that
// text: each note where it was gets a mark "[1]" (endnotes "[i]", comments their author's initials
// and number, "[AN1]"), and the notes follow the text as paragraphs that begin with their mark, a
// comment's with its author too; headers come before the text and footers after the notes, each
// different one once.
#include "platform/rtf/rtf_reader.h"

#include "platform/document/document_limits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QUrl>

#include <utility>

namespace kova::platform {
namespace {

// Pictures are resources of the document that shows them: the copy needs them too.
void copyPictures(const QTextDocument& from, QTextDocument& to) {
    for (QTextBlock block = from.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            to.addResource(QTextDocument::ImageResource, name,
                           from.resource(QTextDocument::ImageResource, name));
        }
    }
}

// `part` after the last paragraph of `to`, in paragraphs of its own. A fragment's first paragraph
// joins the paragraph it is inserted into and loses its format, so the part first gets an empty
// paragraph to lose; in an empty `to` that paragraph is taken out again.
void appendDocument(QTextDocument& to, QTextDocument& part) {
    const bool empty = to.isEmpty();
    QTextCursor(&part).insertBlock();
    QTextCursor at(&to);
    at.movePosition(QTextCursor::End);
    at.insertFragment(QTextDocumentFragment(&part));
    if (empty) {
        at.setPosition(0);
        at.setPosition(1, QTextCursor::KeepAnchor);
        at.removeSelectedText();
    }
    copyPictures(part, to);
}

// `part` before the first paragraph of `to`, whose own format stays with its text; at the very
// start of a document the fragment's first paragraph keeps its format.
void prependDocument(QTextDocument& to, const QTextDocument& part) {
    QTextCursor at(&to);
    if (!to.isEmpty()) {
        at.insertBlock();
        at.movePosition(QTextCursor::Start);
        if (QTextList* list = at.currentList())
            list->remove(at.block());
        at.setBlockFormat(QTextBlockFormat());
    }
    at.insertFragment(QTextDocumentFragment(&part));
    copyPictures(part, to);
}

} // namespace

bool RtfReader::enterPart(Group& g, RtfWord word) {
    // A part inside another (a note in a header) is not something a word processor shows.
    if (g.dest != Dest::Normal || part_)
        return false;
    auto part = std::make_unique<Part>();
    part->kind = word == RtfWord::Footnote    ? PartKind::Note
                 : word == RtfWord::Annotation ? PartKind::Comment
                 : word == RtfWord::Header     ? PartKind::Header
                                               : PartKind::Footer;
    part->depth = stack_.size();
    if (part->kind == PartKind::Note)
        part->bodyMark = std::exchange(noteMarkPending_, false);
    part->document = std::make_unique<QTextDocument>();
    part->document->setUndoRedoEnabled(false);
    part->builder = std::make_unique<RtfDocumentBuilder>(*part->document, tables_, error_, &rows_);
    part->builder->begin();
    part_ = std::move(part);
    g.para = defaultPara_; // the part's paragraphs are not the text's
    return true;
}

// \chftn: in the text, the place of the note that follows; in a note, where its number goes.
void RtfReader::noteMark() {
    if (!part_) {
        noteMarkPending_ = true;
    } else if (part_->kind == PartKind::Note) {
        part_->markInside = true;
        addText(noteNumber());
    }
}

QString RtfReader::noteNumber() {
    Part& part = *part_;
    if (part.number == 0)
        part.number = part.endnote ? ++endnotes_ : ++footnotes_;
    return u'[' + (part.endnote ? romanNumber(part.number, false) : QString::number(part.number)) + u']';
}

// A comment's mark: its author's initials (C without them) and its number.
QString RtfReader::commentMark() {
    const QString initials = commentInitials_.trimmed().left(10);
    return u'[' + (initials.isEmpty() ? QStringLiteral("C") : initials) +
           QString::number(++comments_) + u']';
}

bool RtfReader::finishPart(QString& mark) {
    Part& part = *part_;
    part.builder->sectionBreak(top().para, top().chr);
    part.builder->flushRun();
    part.builder->end();
    if (!error_.isEmpty())
        return false;
    if (part.kind == PartKind::Note && part.bodyMark) {
        mark = noteNumber();
        if (!part.markInside) {
            QTextCursor start(part.document.get());
            start.insertText(mark + u' ', start.charFormat());
        }
    }
    if (part.kind == PartKind::Comment) {
        mark = commentMark();
        const QString author = commentAuthor_.trimmed().left(100);
        QTextCursor start(part.document.get());
        start.insertText(mark + u' ' + (author.isEmpty() ? QString() : author + QStringLiteral(": ")),
                         start.charFormat());
        commentInitials_.clear();
        commentAuthor_.clear();
    }
    const std::unique_ptr<Part> done = std::move(part_);
    QTextDocument* gathered = &notes_;
    if (done->kind == PartKind::Header || done->kind == PartKind::Footer) {
        // Sections and odd/even pages repeat the same header; one copy keeps its text.
        const QString text = QString(done->kind == PartKind::Header ? u'H' : u'F') +
                             done->document->toPlainText().trimmed();
        if (text.size() <= 1 || headerTexts_.contains(text))
            return true;
        headerTexts_.insert(text);
        gathered = done->kind == PartKind::Header ? &headers_ : &footers_;
    } else if (done->document->isEmpty()) {
        return true;
    }
    partCharacters_ += done->document->characterCount();
    if (partCharacters_ > kMaxDocumentCharacters)
        return fail(QStringLiteral("El documento es demasiado largo"));
    appendDocument(*gathered, *done->document);
    return true;
}

bool RtfReader::placeParts() {
    if (partCharacters_ == 0)
        return true;
    if (document_.characterCount() + partCharacters_ > kMaxDocumentCharacters)
        return fail(QStringLiteral("El documento es demasiado largo"));
    if (!headers_.isEmpty())
        prependDocument(document_, headers_);
    if (!notes_.isEmpty())
        appendDocument(document_, notes_);
    if (!footers_.isEmpty())
        appendDocument(document_, footers_);
    return true;
}

} // namespace kova::platform
