// SPDX-License-Identifier: GPL-2.0-or-later
// Drag handles of inline pictures and embedded objects.
#include "platform/richedit/inline_object_resize.h"

#include "platform/document/document_limits.h"
#include "platform/document/document_model.h"
#include "platform/document/embedded_object.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kova::platform {

namespace {

// Lets the mouse select and resize a picture or embedded object that occupies one character of the
// text. The free functions recognise the object, derive its rectangle from the layout and compute
// the size a drag gives; InlineObjectResizer feeds them viewport mouse events. A press on a handle
// fills drag_, moves recompute its size, and the release writes the result to the document once.
// Until then the document is unchanged and paint() shows the pending size as a dashed outline.
constexpr double kHandleSide = 7.0;
constexpr double kMinimumSide = 4.0;

QTextCharFormat formatAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // A cursor's charFormat() describes the character before it, so the object at position is read
    // from position + 1. The caller must have checked that position is within the text.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

bool isResizableFormat(const QTextCharFormat& format) {
    return format.isImageFormat() || format.objectType() == EmbeddedObjectType;
}

// The order is also the priority in handleAt(): where squares overlap on a small object, the
// earlier handle wins.
constexpr ResizeHandle kHandles[] = {
    ResizeHandle::TopLeft,     ResizeHandle::Top,    ResizeHandle::TopRight,   ResizeHandle::Right,
    ResizeHandle::BottomRight, ResizeHandle::Bottom, ResizeHandle::BottomLeft, ResizeHandle::Left,
};

// In this and the next three tests a corner matches one horizontal and one vertical side, an edge
// just one. TopLeft moves left and top; Top moves only top.
bool movesLeft(ResizeHandle h) {
    return h == ResizeHandle::TopLeft || h == ResizeHandle::Left || h == ResizeHandle::BottomLeft;
}
bool movesRight(ResizeHandle h) {
    return h == ResizeHandle::TopRight || h == ResizeHandle::Right ||
           h == ResizeHandle::BottomRight;
}
bool movesTop(ResizeHandle h) {
    return h == ResizeHandle::TopLeft || h == ResizeHandle::Top || h == ResizeHandle::TopRight;
}
bool movesBottom(ResizeHandle h) {
    return h == ResizeHandle::BottomLeft || h == ResizeHandle::Bottom ||
           h == ResizeHandle::BottomRight;
}

Qt::CursorShape cursorFor(ResizeHandle handle) {
    switch (handle) {
    case ResizeHandle::TopLeft:
    case ResizeHandle::BottomRight:
        return Qt::SizeFDiagCursor;
    case ResizeHandle::TopRight:
    case ResizeHandle::BottomLeft:
        return Qt::SizeBDiagCursor;
    case ResizeHandle::Top:
    case ResizeHandle::Bottom:
        return Qt::SizeVerCursor;
    // Left and Right share the return after the switch, which also gives the function a value on
    // every path.
    case ResizeHandle::Left:
    case ResizeHandle::Right:
        break;
    }
    return Qt::SizeHorCursor;
}

double clampSide(double side) {
    return std::clamp(side, kMinimumSide, kMaxDisplayPixels);
}

} // namespace

bool isInlineObjectAt(const QTextDocument& document, int position) {
    // characterCount() includes the final paragraph separator, hence the minus one: in a document
    // holding just a picture the count is 2, so position 0 passes and 1 does not. The range test
    // must come first because formatAt() relies on it. The format test is needed because other
    // kinds of object use the same replacement character.
    return position >= 0 && position < document.characterCount() - 1 &&
           document.characterAt(position) == QChar::ObjectReplacementCharacter &&
           isResizableFormat(formatAt(document, position));
}

std::optional<int> selectedInlineObject(const QTextCursor& selection) {
    // A cursor without a document is rejected before it is dereferenced.
    if (!selection.document() || selection.selectionEnd() - selection.selectionStart() != 1 ||
        !isInlineObjectAt(*selection.document(), selection.selectionStart()))
        return std::nullopt;
    return selection.selectionStart();
}

QSizeF inlineObjectSize(const QTextDocument& document, int position) {
    if (!isInlineObjectAt(document, position))
        return {};
    const QTextCharFormat format = formatAt(document, position);
    // Asks the handler registered with the layout for this object type; without one there is no
    // size to give.
    QTextObjectInterface* handler =
        document.documentLayout()->handlerForObject(format.objectType());
    if (!handler)
        return {};
    return handler->intrinsicSize(const_cast<QTextDocument*>(&document), position, format);
}

QRectF inlineObjectRect(const QTextDocument& document, int position) {
    const QSizeF size = inlineObjectSize(document, position);
    if (size.isEmpty())
        return {};
    const QTextBlock block = document.findBlock(position);
    // Lays the block out if it was not yet (a document not shown is laid out on demand).
    document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    // Text layouts count from the start of their block: position 25 in a block starting at 20 is 5
    // here.
    const int inBlock = position - block.position();
    const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
    if (!line.isValid())
        return {};
    // An inline object sits on the baseline: all of it is above.
    const QPointF origin = layout->position();
    const double left = origin.x() + line.cursorToX(inBlock);
    // The line's y is relative to the layout, so the layout's own position is added. With origin
    // 10, line y 0, ascent 50 and height 40, the top is 10 + 0 + 50 - 40 = 20.
    const double top = origin.y() + line.y() + line.ascent() - size.height();
    return {QPointF(left, top), size};
}

bool setInlineObjectSize(QTextDocument& document, int position, const QSizeF& size) {
    // QSizeF::isEmpty() is true when either side is zero or less, so such sizes leave the document
    // untouched.
    if (!isInlineObjectAt(document, position) || size.isEmpty())
        return false;
    const QTextCharFormat format = formatAt(document, position);
    if (format.objectType() == EmbeddedObjectType)
        return setEmbeddedObjectDisplaySize(document, position, size);
    // Starts from the picture's existing format because setCharFormat() replaces the whole format:
    // the image name and other properties must be carried along with the new size.
    QTextImageFormat picture = format.toImageFormat();
    picture.setWidth(size.width());
    picture.setHeight(size.height());
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(picture);
    return true;
}

QRectF handleRect(const QRectF& object, ResizeHandle handle) {
    const double x = movesLeft(handle)    ? object.left()
                     : movesRight(handle) ? object.right()
                                          : object.center().x();
    const double y = movesTop(handle)      ? object.top()
                     : movesBottom(handle) ? object.bottom()
                                           : object.center().y();
    // Centres the square on the corner or edge midpoint, so half of it lies outside the object: a
    // left edge at 100 gives a square from 96.5 to 103.5.
    return {x - kHandleSide / 2, y - kHandleSide / 2, kHandleSide, kHandleSide};
}

std::optional<ResizeHandle> handleAt(const QRectF& object, const QPointF& point) {
    // Each square is enlarged by one pixel per side for the hit test, making the 7 pixel handle a
    // 9 pixel target.
    for (const ResizeHandle handle : kHandles)
        if (handleRect(object, handle).adjusted(-1, -1, 1, 1).contains(point))
            return handle;
    return std::nullopt;
}

// With proportions kept, a 200 by 100 start dragged at BottomRight by (50, 10) first gives 250 by
// 110, that is scales of 1.25 and 1.1; the larger wins and the result is 250 by 125, if the limit
// allows it.
QSizeF resizedSize(const QSizeF& start, ResizeHandle handle, const QPointF& drag, bool keepAspect) {
    double width = start.width();
    double height = start.height();
    if (movesRight(handle))
        width += drag.x();
    // The sign is reversed for the left and top sides: moving them towards smaller coordinates
    // enlarges the object.
    if (movesLeft(handle))
        width -= drag.x();
    if (movesBottom(handle))
        height += drag.y();
    if (movesTop(handle))
        height -= drag.y();
    width = clampSide(width);
    height = clampSide(height);
    // An empty start has no proportions and would divide by zero below.
    if (keepAspect && !start.isEmpty()) {
        const bool horizontal = movesLeft(handle) || movesRight(handle);
        const bool vertical = movesTop(handle) || movesBottom(handle);
        const double byWidth = width / start.width();
        const double byHeight = height / start.height();
        // A corner follows the side pulled further; an edge scales by its own side.
        const double scale = horizontal && vertical ? std::max(byWidth, byHeight)
                             : horizontal           ? byWidth
                                                    : byHeight;
        // The largest scale at which neither side exceeds the maximum; the floor is the smallest
        // at which neither falls below the minimum.
        const double limit =
            std::min(kMaxDisplayPixels / start.width(), kMaxDisplayPixels / start.height());
        const double floor = std::max(kMinimumSide / start.width(), kMinimumSide / start.height());
        // std::clamp needs its lower bound not to exceed the upper. A start of 1 by
        // kMaxDisplayPixels has a floor of 4 but a limit of 1, so the maximum takes precedence and
        // the short side stays under the minimum.
        const double kept = std::clamp(scale, std::min(floor, limit), limit);
        width = start.width() * kept;
        height = start.height() * kept;
    }
    return {std::round(width), std::round(height)};
}

InlineObjectResizer::InlineObjectResizer(QTextEdit& edit) : QObject(&edit), edit_(edit) {
    // Repaints the whole viewport because the handles reach beyond the selected character and
    // would otherwise leave traces when the selection moves.
    connect(&edit, &QTextEdit::selectionChanged, edit.viewport(), qOverload<>(&QWidget::update));
}

// Adds the scroll offsets that toViewport() subtracts: scrolled down by 300, viewport y 20 is
// document y 320.
QPointF InlineObjectResizer::toDocument(const QPointF& viewportPoint) const {
    return viewportPoint +
           QPointF(edit_.horizontalScrollBar()->value(), edit_.verticalScrollBar()->value());
}

QRectF InlineObjectResizer::toViewport(const QRectF& documentRect) const {
    return documentRect.translated(-edit_.horizontalScrollBar()->value(),
                                   -edit_.verticalScrollBar()->value());
}

std::optional<int> InlineObjectResizer::objectUnder(const QPointF& viewportPoint) const {
    const QTextDocument& document = *edit_.document();
    const QPointF point = toDocument(viewportPoint);
    // A fuzzy hit returns the nearest position even for a point beside the text, so the rectangle
    // test below decides whether the object was really hit. A hit of 0 or -1 makes negative
    // candidates, which isInlineObjectAt() rejects.
    const int hit = document.documentLayout()->hitTest(point, Qt::FuzzyHit);
    // A hit gives the position before or after the object, by the half it landed in.
    for (const int position : {hit, hit - 1})
        if (isInlineObjectAt(document, position) &&
            inlineObjectRect(document, position).contains(point))
            return position;
    return std::nullopt;
}

void InlineObjectResizer::paint(QPainter& painter) const {
    const std::optional<int> selected = selectedInlineObject(edit_.textCursor());
    if (!selected)
        return;
    const QRectF object = toViewport(inlineObjectRect(*edit_.document(), *selected));
    if (object.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(object);
    if (drag_) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        // Anchored at the top left whichever handle is dragged, so the outline shows the pending
        // size, not where the text will place the object.
        painter.drawRect(QRectF(object.topLeft(), drag_->size));
    }
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    // Drawn last so that the handles lie over both outlines.
    for (const ResizeHandle handle : kHandles)
        painter.drawRect(handleRect(object, handle));
    painter.restore();
}

// Returns true when the press was used here; false leaves the event to the caller, as do the move
// and release functions.
bool InlineObjectResizer::mousePress(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    const QPointF at = event.position();
    QTextDocument& document = *edit_.document();
    // Handles are tried before objects because they extend past the selected object and may cover
    // a neighbour.
    if (const std::optional<int> selected = selectedInlineObject(edit_.textCursor())) {
        const QRectF object = toViewport(inlineObjectRect(document, *selected));
        if (const std::optional<ResizeHandle> handle = handleAt(object, at)) {
            // The pending size starts equal to the start size, so a press and release without
            // movement changes nothing.
            drag_ = Drag{*selected, *handle, at, object.size(), object.size()};
            event.accept();
            return true;
        }
    }
    const std::optional<int> under = objectUnder(at);
    if (!under)
        return false;
    // Selecting the single character is what makes the handles appear; a further press on one of
    // them starts the drag.
    QTextCursor select(&document);
    select.setPosition(*under);
    select.setPosition(*under + 1, QTextCursor::KeepAnchor);
    edit_.setTextCursor(select);
    edit_.setFocus(Qt::MouseFocusReason);
    event.accept();
    return true;
}

bool InlineObjectResizer::mouseMove(QMouseEvent& event) {
    if (drag_) {
        const bool keepAspect = event.modifiers() & Qt::ShiftModifier;
        // Computed from the start size and the total distance since the press, so rounding and
        // clamping do not build up from move to move. Shift is read each time and can be pressed
        // or released during the drag.
        drag_->size = resizedSize(drag_->startSize, drag_->handle,
                                  event.position() - drag_->pressedAt, keepAspect);
        edit_.viewport()->update();
        event.accept();
        return true;
    }
    // A move with a button held but no drag here belongs to the editor, for example while text is
    // being selected.
    if (event.buttons() != Qt::NoButton)
        return false;
    if (const std::optional<int> selected = selectedInlineObject(edit_.textCursor())) {
        const QRectF object = toViewport(inlineObjectRect(*edit_.document(), *selected));
        if (const std::optional<ResizeHandle> handle = handleAt(object, event.position())) {
            edit_.viewport()->setCursor(cursorFor(*handle));
            return true;
        }
    }
    return false;
}

bool InlineObjectResizer::mouseRelease(QMouseEvent& event) {
    if (!drag_)
        return false;
    const Drag done = *drag_;
    // Cleared before the document is edited, so anything that reacts to the change finds
    // resizing() false.
    drag_.reset();
    // An unchanged size makes no edit and so adds no undo step.
    if (done.size != done.startSize) {
        setInlineObjectSize(*edit_.document(), done.position, done.size);
        // The selection stays on the resized object, so its handles follow it.
        QTextCursor select(edit_.document());
        select.setPosition(done.position);
        select.setPosition(done.position + 1, QTextCursor::KeepAnchor);
        edit_.setTextCursor(select);
    }
    // Needed even without a size change, to remove the dashed outline.
    edit_.viewport()->update();
    event.accept();
    return true;
}

} // namespace kova::platform
