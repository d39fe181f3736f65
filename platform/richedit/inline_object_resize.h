// SPDX-License-Identifier: GPL-2.0-or-later
// Resizing a picture or an embedded object that stands in the text, by drag handles: where the
// object and its handles are, the size a drag gives, and the undoable size change. Pictures and
// embedded objects share this one mechanism.
#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QMouseEvent;
class QPainter;
class QTextCursor;
class QTextDocument;
class QTextEdit;

namespace kova::platform {

enum class ResizeHandle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

// The position of the picture or object when the selection is exactly that one character.
std::optional<int> selectedInlineObject(const QTextCursor& selection);
// Whether a picture or an embedded object stands at position.
bool isInlineObjectAt(const QTextDocument& document, int position);
// Its size as laid out, in document pixels; empty if there is none.
QSizeF inlineObjectSize(const QTextDocument& document, int position);
// Its rectangle in document coordinates (laid out); empty if there is none.
QRectF inlineObjectRect(const QTextDocument& document, int position);
// Sets its display size as one undoable edit; the size is saved with the document.
bool setInlineObjectSize(QTextDocument& document, int position, const QSizeF& size);

// The handle squares around rect, and the handle under point (within its square).
QRectF handleRect(const QRectF& object, ResizeHandle handle);
std::optional<ResizeHandle> handleAt(const QRectF& object, const QPointF& point);
// The size after dragging handle by drag from start; with keepAspect the proportions of start
// stay. Never below a few pixels, never above the layout limit.
QSizeF resizedSize(const QSizeF& start, ResizeHandle handle, const QPointF& drag, bool keepAspect);

// The editor's handles: drawn around the selected picture or object; a press on a picture or
// object selects it, a drag on a handle resizes it on release. Coordinates are the viewport's.
class InlineObjectResizer : public QObject {
    // No signals or slots of its own: a QObject only to live and die with the editor.
public:
    explicit InlineObjectResizer(QTextEdit& edit);

    void paint(QPainter& painter) const; // over the text, after the editor painted
    bool mousePress(QMouseEvent& event);
    bool mouseMove(QMouseEvent& event);
    bool mouseRelease(QMouseEvent& event);
    bool resizing() const { return drag_.has_value(); }

private:
    QPointF toDocument(const QPointF& viewportPoint) const;
    QRectF toViewport(const QRectF& documentRect) const;
    std::optional<int> objectUnder(const QPointF& viewportPoint) const;

    struct Drag {
        int position;
        ResizeHandle handle;
        QPointF pressedAt;
        QSizeF startSize;
        QSizeF size;
    };
    QTextEdit& edit_;
    std::optional<Drag> drag_;
};

} // namespace kova::platform
