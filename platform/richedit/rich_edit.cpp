// SPDX-License-Identifier: GPL-2.0-or-later
// The editor control: settings, the line and file operations, printing, links and the
// selection bar.
#include "platform/richedit/rich_edit.h"

#include "platform/files/document_append.h"
#include "platform/files/document_file.h"
#include "platform/printing/document_print.h"
#include "platform/richedit/embedded_object_opener.h"
#include "platform/richedit/inline_object_resize.h"
#include "platform/richedit/rich_edit_clipboard.h"
#include "platform/richedit/rich_edit_links.h"
#include "platform/richedit/table_navigation.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace kova::platform {

namespace {

// Width of the selection bar at the left of the text, in pixels; the document's margin.
constexpr int kSelectionBarWidth = 8;

} // namespace

void RichEditLines::Add(const QString& text) {
    if (updates_ > 0) {
        pending_.add(*edit_.document(), text);
        return;
    }
    showAppended(appendLine(*edit_.document(), text));
}

void RichEditLines::BeginUpdate() {
    ++updates_;
}

void RichEditLines::EndUpdate() {
    if (updates_ == 0 || --updates_ > 0 || pending_.isEmpty())
        return;
    QTextDocument& document = *edit_.document();
    const int lengthBefore = document.characterCount();
    try {
        // A report that brings up the vertical scroll bar would be laid out twice, at the full
        // width and again at the width the bar leaves (half the time of a long report). Two
        // screenfuls go in first, so the bar comes while the document is still short.
        if (edit_.isVisible() && !edit_.verticalScrollBar()->isVisible()) {
            const int screenful = edit_.viewport()->height() /
                                  std::max(1, QFontMetrics(document.defaultFont()).lineSpacing());
            if (pending_.size() > 2 * screenful + 1)
                pending_.flush(document, 2 * screenful + 1);
        }
        showAppended(pending_.flush(document));
    } catch (const DocumentError&) {
        // The lines that went in end at the end of the document; the caret follows them.
        if (document.characterCount() != lengthBefore) {
            QTextCursor end(&document);
            end.movePosition(QTextCursor::End);
            showAppended(end);
        }
        throw;
    }
}

void RichEditLines::showAppended(const QTextCursor& after) {
    edit_.appending_ = true;
    edit_.setTextCursor(after);
    edit_.appending_ = false;
}

void RichEditLines::SaveToFile(const QString& fileName) {
    saveDocumentFile(*edit_.document(), fileName);
}

void RichEditLines::LoadFromFile(const QString& fileName) {
    edit_.replaceDocument(loadDocumentFile(fileName, edit_.document()->defaultFont()));
}

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {
    const QFont font = defaultDocumentFont();
    setFont(font);
    document()->setDefaultFont(font);
    document()->setDocumentMargin(kSelectionBarWidth);
    setWordWrap(true);
    setAcceptRichText(true);
    registerEmbeddedObjectHandler(document());
    // Setting the margin is itself an undoable format change; the empty document starts clean.
    document()->clearUndoRedoStacks();
    document()->setModified(false);

    // The selection is hidden while another control has the focus.
    QPalette colours = palette();
    colours.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     colours.brush(QPalette::Inactive, QPalette::Text));
    setPalette(colours);

    opener_ = new EmbeddedObjectOpener(this);
    resizer_ = new InlineObjectResizer(*this);
    linkTimer_ = new QTimer(this);
    linkTimer_->setSingleShot(true);
    linkTimer_->setInterval(0);
    connect(linkTimer_, &QTimer::timeout, this, &RichEdit::markLinks);
    // textChanged follows whichever document is shown, format-only changes included.
    connect(this, &QTextEdit::textChanged, this, &RichEdit::OnChange);
    connect(this, &QTextEdit::textChanged, this, &RichEdit::scheduleLinkMarks);
}

void RichEdit::Clear() {
    clear();
    document()->setDocumentMargin(kSelectionBarWidth);
    document()->clearUndoRedoStacks();
    document()->setModified(false);
}

bool RichEdit::Modified() const {
    return document()->isModified();
}

void RichEdit::setModified(bool modified) {
    document()->setModified(modified);
}

void RichEdit::Print(const QString& title, QPrinter& printer) {
    printDocument(*document(), title, printer);
}

void RichEdit::replaceDocument(std::unique_ptr<QTextDocument> document) {
    // The first document belongs to QTextEdit's text control, which deletes it itself when it is
    // replaced; the ones swapped in later belong to this control.
    QPointer<QTextDocument> old = this->document();
    const bool modified = old->isModified();
    QTextDocument* replacement = document.release();
    replacement->setParent(this);
    replacement->setDocumentMargin(kSelectionBarWidth);
    replacement->clearUndoRedoStacks();
    // Before it is shown: showing it raises the change notification, which must not find the
    // margin just set counted as a change of the content.
    replacement->setModified(modified);
    setDocument(replacement);
    registerEmbeddedObjectHandler(replacement);
    if (old && old->parent() == this)
        delete old;
    QTextCursor start(replacement);
    setTextCursor(start);
    ensureCursorVisible();
    scheduleLinkMarks();
}

bool RichEdit::wordWrap() const {
    return lineWrapMode() != QTextEdit::NoWrap;
}

void RichEdit::setWordWrap(bool on) {
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

// --- Clipboard: our own forms, so that other programs get RTF from our writer and a paste
// goes through our reader with the limits of a loaded file.

QMimeData* RichEdit::createMimeDataFromSelection() const {
    return mimeDataFromSelection(textCursor()).release();
}

bool RichEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source && canPasteMimeData(*source);
}

void RichEdit::insertFromMimeData(const QMimeData* source) {
    if (!source)
        return;
    QTextCursor cursor = textCursor();
    if (!pasteMimeData(cursor, *source)) {
        // Too large for the document, or nothing readable: the document stays as it was.
        if (canPasteMimeData(*source))
            QApplication::beep();
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichEdit::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    resizer_->paint(painter);
}

// --- Links: painted as extra selections, so the document and its modified state stay as
// they are and a save writes no link format.

void RichEdit::scheduleLinkMarks() {
    linkTimer_->start();
}

void RichEdit::scrollContentsBy(int dx, int dy) {
    // Each appended line scrolls by one line; moving the viewport's pixels every time cost more
    // than the insertion itself, so a run of appends repaints once at the next paint.
    if (appending_)
        viewport()->update();
    else
        QTextEdit::scrollContentsBy(dx, dy);
    scheduleLinkMarks();
}

void RichEdit::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    scheduleLinkMarks();
}

void RichEdit::markLinks() {
    // Only the paragraphs in view: a scan of the whole document after every appended line would
    // make appending slower as the document grows.
    QList<ExtraSelection> marks;
    QTextCharFormat link;
    link.setForeground(palette().brush(QPalette::Link));
    link.setFontUnderline(true);
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    for (QTextBlock block = cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        if (layout->blockBoundingRect(block).top() > bottom)
            break;
        // Links the document carries (hyperlink fields of RTF) beside the addresses in the text.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            ExtraSelection mark;
            mark.cursor = QTextCursor(block);
            mark.cursor.setPosition(fragment.position());
            mark.cursor.setPosition(fragment.position() + fragment.length(),
                                    QTextCursor::KeepAnchor);
            mark.format = link;
            marks.append(mark);
        }
        for (const TextSpan& span : findWebAddresses(block.text())) {
            ExtraSelection mark;
            mark.cursor = QTextCursor(block);
            mark.cursor.setPosition(block.position() + span.start);
            mark.cursor.setPosition(block.position() + span.start + span.length,
                                    QTextCursor::KeepAnchor);
            mark.format = link;
            marks.append(mark);
        }
    }
    setExtraSelections(marks);
}

// --- Selection bar: a press left of the text selects the line; dragging extends by lines.

bool RichEdit::inSelectionBar(const QPoint& viewportPos) const {
    return viewportPos.x() + horizontalScrollBar()->value() < document()->documentMargin();
}

namespace {

// The visual line at height y of the viewport, from its start to the start of the next one.
QTextCursor lineAt(const QTextEdit& edit, int y, int margin) {
    QTextCursor line = edit.cursorForPosition(QPoint(margin + 1, y));
    line.movePosition(QTextCursor::StartOfLine);
    const int start = line.position();
    line.movePosition(QTextCursor::EndOfLine);
    if (!line.atEnd())
        line.movePosition(QTextCursor::NextCharacter);
    const int end = line.position();
    line.setPosition(start);
    line.setPosition(end, QTextCursor::KeepAnchor);
    return line;
}

} // namespace

void RichEdit::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (tab && others == Qt::NoModifier && !isReadOnly() && !tabChangesFocus()) {
        QTextCursor cursor = textCursor();
        if (moveToNeighbourCell(cursor, event->key() == Qt::Key_Tab &&
                                            !(event->modifiers() & Qt::ShiftModifier))) {
            setTextCursor(cursor);
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void RichEdit::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (!inSelectionBar(pos) && resizer_->mousePress(*event))
        return;
    if (event->button() == Qt::LeftButton && inSelectionBar(pos)) {
        const QTextCursor line = lineAt(*this, pos.y(), document()->documentMargin());
        lineAnchor_ = line.selectionStart();
        lineAnchorEnd_ = line.selectionEnd();
        selectingLines_ = true;
        setTextCursor(line);
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void RichEdit::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    viewport()->setCursor(inSelectionBar(pos) ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (resizer_->mouseMove(*event))
        return;
    if (selectingLines_ && (event->buttons() & Qt::LeftButton)) {
        const QTextCursor line = lineAt(*this, pos.y(), document()->documentMargin());
        QTextCursor selection = textCursor();
        const bool down = line.selectionStart() >= lineAnchor_;
        // The line of the press stays selected whichever way the drag goes.
        selection.setPosition(down ? lineAnchor_ : lineAnchorEnd_);
        selection.setPosition(down ? line.selectionEnd() : line.selectionStart(),
                              QTextCursor::KeepAnchor);
        setTextCursor(selection);
        event->accept();
        return;
    }
    QTextEdit::mouseMoveEvent(event);
}

void RichEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (resizer_->mouseRelease(*event))
        return;
    if (selectingLines_) {
        selectingLines_ = false;
        event->accept();
        return;
    }
    // Ctrl+click follows a document's link; a plain click only places the caret, as in any text.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        const QUrl url = openableLink(anchorAt(event->position().toPoint()));
        if (url.isValid()) {
            opener_->openUrl(url);
            event->accept();
            return;
        }
    }
    QTextEdit::mouseReleaseEvent(event);
}

void RichEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointF inDocument =
        event->position() + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    // An exact hit gives the position before or after the object, by the half it landed in.
    for (const int position : {hit, hit - 1}) {
        if (hit >= 0 && embeddedObjectAt(*document(), position)) {
            opener_->open(document(), position);
            event->accept();
            return;
        }
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

} // namespace kova::platform
