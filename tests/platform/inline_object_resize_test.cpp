// SPDX-License-Identifier: GPL-2.0-or-later
// Drag handles of pictures and embedded objects: the size a drag gives, the undoable size
// change that saving keeps, and a real mouse drag over the editor.
#include "platform/document/embedded_object.h"
#include "platform/picture_fixtures.h"
#include "platform/rich_edit_test_support.h"
#include "platform/richedit/inline_object_resize.h"
#include "platform/richedit/rich_edit.h"
#include "platform/rtf/rtf_codec.h"

#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

// Three levels build on one another: size and hit arithmetic on plain rectangles, size changes on
// a bare QTextDocument, and mouse events sent to a shown editor. DragCase rows drive the
// arithmetic, while InlineObjects sets up one paragraph with fixed character positions that its
// tests rely on. RichEditHandles runs one click, drag and undo sequence for a picture and for an
// embedded object, both 100 x 50, so the same expected numbers serve the two.
struct DragCase {
    const char* name;
    ResizeHandle handle;
    // The pointer's movement, with y growing downwards. A left or top edge grows on negative
    // values: {-20, 0} on Left gives 100 + 20 = 120.
    QPointF drag;
    // When set, both sides are scaled by one factor, and a corner takes the larger of its two.
    // {10, 30} asks for 110/100 = 1.1 and 80/50 = 1.6, so 1.6 gives 160 x 80.
    bool keepAspect;
    // A free drag stops a side at 4 or at 20000. With the aspect kept the shorter side stops at 4
    // and the other follows, hence 8 x 4 from the 2:1 start.
    QSizeF expected; // from 100 x 50
};
KOVA_PRINTS_AS_NAME(DragCase)

class ResizedSize : public ::testing::TestWithParam<DragCase> {};

TEST_P(ResizedSize, FollowsTheHandle) {
    const DragCase& c = GetParam();
    // QSizeF compares with a small tolerance, so scaled sides need not match to the last bit.
    EXPECT_EQ(resizedSize(QSizeF(100, 50), c.handle, c.drag, c.keepAspect), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    From100By50, ResizedSize,
    ::testing::Values(
        DragCase{"RightEdgeWidens", ResizeHandle::Right, {20, 7}, false, {120, 50}},
        DragCase{"LeftEdgeDraggedLeftWidens", ResizeHandle::Left, {-20, 0}, false, {120, 50}},
        DragCase{"BottomEdgeHeightOnly", ResizeHandle::Bottom, {30, 10}, false, {100, 60}},
        DragCase{"TopEdgeDraggedDownShrinks", ResizeHandle::Top, {0, 10}, false, {100, 40}},
        DragCase{"CornerFree", ResizeHandle::BottomRight, {10, 30}, false, {110, 80}},
        DragCase{"CornerShiftFollowsTheLargerPull",
                 ResizeHandle::BottomRight,
                 {10, 30},
                 true,
                 {160, 80}},
        DragCase{"EdgeShiftScalesBoth", ResizeHandle::Right, {100, 0}, true, {200, 100}},
        DragCase{"TopLeftShiftShrinks", ResizeHandle::TopLeft, {50, 10}, true, {80, 40}},
        DragCase{"NeverBelowAFewPixels", ResizeHandle::BottomRight, {-500, -500}, false, {4, 4}},
        DragCase{
            "ShiftNeverBelowAFewPixels", ResizeHandle::BottomRight, {-500, -500}, true, {8, 4}},
        DragCase{"NeverAboveTheLayoutLimit", ResizeHandle::Right, {90000, 0}, false, {20000, 50}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HandleAt, FindsEachHandleAndNothingInside) {
    // Spans x 10 to 110 and y 10 to 60, so {60, 60} is the middle of the bottom edge and {60, 35}
    // the centre, where a press must not start a resize.
    const QRectF object(10, 10, 100, 50);
    EXPECT_EQ(handleAt(object, {10, 10}), ResizeHandle::TopLeft);
    EXPECT_EQ(handleAt(object, {60, 60}), ResizeHandle::Bottom);
    EXPECT_EQ(handleAt(object, {110, 35}), ResizeHandle::Right);
    EXPECT_EQ(handleAt(object, {60, 35}), std::nullopt);
}

// A small embedded text file shown at the given size.
EmbeddedObject noteObject(QSizeF displaySize) {
    EmbeddedObject object;
    object.typeName = QStringLiteral("Documento de texto");
    object.fileName = QStringLiteral("nota.txt");
    object.bytes = "hola";
    object.displaySize = displaySize;
    return object;
}

// A picture (100 x 50 at its natural size) and an embedded object in one paragraph.
class InlineObjects : public ::testing::Test {
protected:
    void SetUp() override {
        QTextCursor cursor(&document);
        // The order of the inserts fixes the positions: "a" at 0, the picture at 1, "b" at 2, the
        // object at 3. An insert added before them would shift kPicture and kObject.
        cursor.insertText(QStringLiteral("a"));
        Picture picture{test::readPictureFixture("rect.emf"), PictureKind::Emf, {}};
        ASSERT_TRUE(insertPicture(cursor, picture));
        cursor.insertText(QStringLiteral("b"));
        insertEmbeddedObject(cursor, noteObject(QSizeF(40, 30)));
        registerEmbeddedObjectHandler(&document);
    }
    QTextDocument document;
    static constexpr int kPicture = 1;
    static constexpr int kObject = 3;
};

TEST_F(InlineObjects, OnlyPicturesAndObjectsAreResizable) {
    EXPECT_FALSE(isInlineObjectAt(document, 0));
    EXPECT_TRUE(isInlineObjectAt(document, kPicture));
    EXPECT_TRUE(isInlineObjectAt(document, kObject));
    EXPECT_EQ(inlineObjectSize(document, kPicture), QSizeF(100, 50));
    EXPECT_EQ(inlineObjectSize(document, kObject), QSizeF(40, 30));
    const QRectF rect = inlineObjectRect(document, kPicture);
    EXPECT_EQ(rect.size(), QSizeF(100, 50));
    // The letter "a" stands before the picture on the line, so its left edge cannot be 0.
    EXPECT_GT(rect.left(), 0);
}

TEST_F(InlineObjects, ResizeIsUndoableAndSaved) {
    // The undo at the end of the round puts the document back, so the object's round starts with
    // the picture at its first size.
    for (const int position : {kPicture, kObject}) {
        SCOPED_TRACE(position);
        const QSizeF before = inlineObjectSize(document, position);
        // 64 x 48 differs from both starting sizes, and it also breaks the picture's 2:1 shape, so
        // a change that was ignored or forced to the old proportions would show.
        ASSERT_TRUE(setInlineObjectSize(document, position, QSizeF(64, 48)));
        EXPECT_EQ(inlineObjectSize(document, position), QSizeF(64, 48));

        QTextDocument saved;
        ASSERT_TRUE(readRtf(writeRtf(document), saved));
        // The handler is registered per document, so the copy that was read back needs its own.
        registerEmbeddedObjectHandler(&saved);
        EXPECT_EQ(inlineObjectSize(saved, position), QSizeF(64, 48));

        // One undo must take back the whole size change, width and height together.
        document.undo();
        EXPECT_EQ(inlineObjectSize(document, position), before);
    }
    EXPECT_FALSE(setInlineObjectSize(document, 0, QSizeF(10, 10))) << "a letter has no size";
}

// What a press in the editor selects and its handles resize: a picture and an embedded object.
enum class InlineKind { Picture, Object };

class RichEditHandles : public ::testing::TestWithParam<InlineKind> {};

TEST_P(RichEditHandles, ClickSelectsItAndADragResizesIt) {
    RichEdit edit;
    edit.resize(400, 300);
    edit.show();
    // The editor has to be on screen before its layout and viewport can be used to aim the mouse.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QTextCursor cursor(edit.document());
    if (GetParam() == InlineKind::Picture) {
        ASSERT_TRUE(insertPicture(
            cursor, Picture{test::readPictureFixture("rect.emf"), PictureKind::Emf, {}}));
    } else {
        insertEmbeddedObject(cursor, noteObject(QSizeF(100, 50)));
    }
    // The insert marked the document as modified. Clearing that lets the later isModified check
    // show that the drag itself changed the document.
    edit.document()->setModified(false);
    const QRectF rect = inlineObjectRect(*edit.document(), 0);
    ASSERT_EQ(rect.size(), QSizeF(100, 50));
    // The object's rectangle is in document coordinates and mouse events are in viewport
    // coordinates; the scroll position is the difference.
    const QPoint offset(edit.horizontalScrollBar()->value(), edit.verticalScrollBar()->value());
    const QPoint inside = rect.center().toPoint() - offset;

    // The click comes first because the drag below needs the object to be selected and to show its
    // handles.
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(selectedInlineObject(edit.textCursor()), 0);

    const QPoint corner = rect.bottomRight().toPoint() - offset;
    QTest::mousePress(edit.viewport(), Qt::LeftButton, {}, corner);
    // Moves by {20, 10}, which is a factor of 1.2 on both sides, so 120 x 60 is right with or
    // without a kept aspect.
    QTest::mouseMove(edit.viewport(), corner + QPoint(20, 10));
    QTest::mouseRelease(edit.viewport(), Qt::LeftButton, {}, corner + QPoint(20, 10));
    EXPECT_EQ(inlineObjectSize(*edit.document(), 0), QSizeF(120, 60));
    EXPECT_TRUE(edit.document()->isModified());
    EXPECT_EQ(selectedInlineObject(edit.textCursor()), 0) << "the handles stay on it";

    // A single undo must cover the whole drag, from press to release.
    edit.undo();
    EXPECT_EQ(inlineObjectSize(*edit.document(), 0), QSizeF(100, 50));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RichEditHandles,
                         ::testing::Values(InlineKind::Picture, InlineKind::Object),
                         [](const auto& param) {
                             return param.param == InlineKind::Picture ? "Picture" : "Object";
                         });

} // namespace
} // namespace kova::platform
