// SPDX-License-Identifier: GPL-2.0-or-later
// The snapshot a recovery copy is written from: rebuilt, it writes the same RTF as the document
// it was taken of, also when the document changed between the slices it was read in.
#include "platform/recovery/document_snapshot.h"
#include "platform/recovery/snapshot_taker.h"
#include "platform/rtf/rtf_codec.h"

#include "sample_document.h"
#include "support/case_name.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <functional>

namespace {

using namespace kova::platform;

TEST(DocumentSnapshot, RebuiltSampleWritesTheSameRtf) {
    QTextDocument document;
    kova::test::buildSampleDocument(document);
    const auto rebuilt = rebuildDocument(snapshotDocument(document));
    // Equal RTF alone would miss a difference the writer leaves out, so the two descriptions are
    // compared as well.
    EXPECT_EQ(writeRtf(*rebuilt), writeRtf(document));
    EXPECT_EQ(kova::test::describeDocument(*rebuilt), kova::test::describeDocument(document));
}

TEST(DocumentSnapshot, EmptyDocumentStaysEmpty) {
    QTextDocument document;
    const auto rebuilt = rebuildDocument(snapshotDocument(document));
    EXPECT_TRUE(rebuilt->isEmpty());
    EXPECT_EQ(writeRtf(*rebuilt), writeRtf(document));
}

// A change made while the snapshot is half read.
struct EditCase {
    const char* name;
    std::function<void(QTextDocument&)> edit;
};

// Qt gives an invalid block for a number past the end, so the edits below rely on the document
// having enough paragraphs.
QTextBlock blockAt(QTextDocument& document, int number) {
    return document.findBlockByNumber(number);
}

const EditCase kEdits[] = {
    {"typing_at_the_end",
     [](QTextDocument& d) { QTextCursor(d.lastBlock()).insertText(QStringLiteral("fin")); }},
    {"typing_in_the_first_paragraph",
     [](QTextDocument& d) { QTextCursor(&d).insertText(QStringLiteral("inicio ")); }},
    {"joining_two_read_paragraphs",
     [](QTextDocument& d) {
         // Deleting the separator at the end of block 1 pulls block 2 into it, and every later
         // block moves down by one: what was block 5 is now block 4, while the taker is partway
         // through.
         QTextCursor cursor(blockAt(d, 1));
         cursor.movePosition(QTextCursor::EndOfBlock);
         cursor.deleteChar();
     }},
    {"bold_on_a_read_paragraph",
     [](QTextDocument& d) {
         QTextCursor cursor(blockAt(d, 0));
         // Only the format changes here: the text and the block count stay as they were, so
         // neither can give the edit away. Merging sets the weight and keeps the other character
         // properties.
         cursor.select(QTextCursor::BlockUnderCursor);
         QTextCharFormat bold;
         bold.setFontWeight(QFont::Bold);
         cursor.mergeCharFormat(bold);
     }},
    {"a_bullet_on_an_unread_paragraph",
     [](QTextDocument& d) {
         // Counted from the end to stay beyond the blocks already read: with the test's fifty
         // added lines this is "línea 48", the last but one.
         QTextCursor(blockAt(d, d.blockCount() - 2)).createList(QTextListFormat::ListDisc);
     }},
    {"clearing", [](QTextDocument& d) { d.clear(); }},
};

class SnapshotTakerEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(SnapshotTakerEdits, SnapshotIsTheDocumentAsItIsAtTheEnd) {
    QTextDocument document;
    kova::test::buildSampleDocument(document);
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    // Enough paragraphs that the four turns below leave most of them unread.
    for (int i = 0; i < 50; ++i)
        end.insertBlock(), end.insertText(QStringLiteral("línea %1").arg(i));

    // A zero slice reads one block an event-loop turn.
    SnapshotTaker taker(std::chrono::microseconds(0));
    std::shared_ptr<DocumentSnapshot> taken;
    taker.start(&document, [&](std::shared_ptr<DocumentSnapshot> s) { taken = std::move(s); });
    // Some blocks read, not all.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(), QCoreApplication::processEvents();
    // If the snapshot were already complete, the edit would come after it and the case would not
    // test a change between slices.
    ASSERT_FALSE(taken);
    GetParam().edit(document);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken != nullptr; }, 10000));
    // The expected side is written after the edit, so a snapshot mixing old and new paragraphs
    // fails.
    EXPECT_EQ(writeRtf(*rebuildDocument(*taken)), writeRtf(document));
}

INSTANTIATE_TEST_SUITE_P(Edits, SnapshotTakerEdits, ::testing::ValuesIn(kEdits),
                         kova::test::CaseName());

TEST(SnapshotTaker, DocumentDeletedMeanwhileGivesNoSnapshot) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor(document.get()).insertText(QStringLiteral("a\nb\nc"));
    SnapshotTaker taker(std::chrono::microseconds(0));
    bool done = false;
    taker.start(document.get(), [&](auto) { done = true; });
    document.reset();
    // The wait is on the taker stopping, not on the callback, which is expected never to run; only
    // then does an unset flag prove anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !taker.isRunning(); }, 10000));
    EXPECT_FALSE(done);
}

} // namespace
