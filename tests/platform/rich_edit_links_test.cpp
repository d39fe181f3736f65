// SPDX-License-Identifier: GPL-2.0-or-later
// Web addresses shown as links, the selection bar and the object verb: the mouse wiring.
#include "platform/document/embedded_object.h"
#include "platform/richedit/embedded_object_opener.h"
#include "platform/richedit/rich_edit.h"
#include "platform/richedit/rich_edit_links.h"

#include "support/case_name.h"

#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/rich_edit_test_support.h"

using kova::platform::findWebAddresses;
using kova::platform::RichEdit;
using kova::platform::TextSpan;

namespace {

// One input text with the addresses expected from it, in the order they appear. The name labels
// the case in test lists and failures.
struct LinkCase {
    const char* name;
    QString text;
    QStringList addresses;
};
// The macro defines PrintTo beside the struct, in the same namespace, where GoogleTest finds it by
// argument-dependent lookup.
KOVA_PRINTS_AS_NAME(LinkCase)

class RichEditLinks : public ::testing::TestWithParam<LinkCase> {};

// The finder returns start and length pairs, not strings. Cutting them out of the same text shows
// both a wrong offset and a wrong length.
TEST_P(RichEditLinks, FindsTheAddressesWithoutTheSurroundingPunctuation) {
    QStringList found;
    for (const TextSpan& span : findWebAddresses(GetParam().text))
        found << GetParam().text.mid(span.start, span.length);
    EXPECT_EQ(found, GetParam().addresses);
}

// The cases fix where an address ends: a final full stop or comma is left out, and so is a closing
// bracket whose opening one lies before the address. In "A_(b)" both brackets are inside, so the
// closing one stays. A prefix needs something after it and must not begin inside a word.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichEditLinks,
    ::testing::Values(
        LinkCase{"HttpsAtSentenceEnd",
                 "Vea https://kova.example/a?b=1.",
                 {"https://kova.example/a?b=1"}},
        LinkCase{"WwwInBrackets", "(www.kova.example)", {"www.kova.example"}},
        LinkCase{"BalancedBracketInside", "http://w.example/A_(b) fin", {"http://w.example/A_(b)"}},
        LinkCase{
            "Mailto", "escriba a mailto:ana@kova.example, gracias", {"mailto:ana@kova.example"}},
        LinkCase{"UpperCaseScheme", "HTTP://KOVA.EXAMPLE", {"HTTP://KOVA.EXAMPLE"}},
        LinkCase{"TwoAddresses",
                 "ftp://a.example y www.b.example",
                 {"ftp://a.example", "www.b.example"}},
        LinkCase{"PrefixAlone", "termina en www.", {}},
        LinkCase{"WwwInsideAWord", "awww.example", {}},
        LinkCase{"BareMailAddress", "ana@kova.example", {}},
        LinkCase{"NoAddress", "Det A = 18", {}}),
    kova::test::CaseName());

TEST(RichEditLinkMarks, ShownWithoutChangingTheDocument) {
    RichEdit edit;
    edit.resize(400, 300);
    edit.show();
    edit.Lines.Add("Vea www.kova.example hoy");
    // The added line itself modifies the document, so the flag is cleared here and can afterwards
    // be set only by the marking.
    edit.setModified(false);
    const QString before = edit.document()->toHtml();
    // The macro runs the event loop until the mark appears, so the test does not depend on the
    // marks being there as soon as the line is added.
    QTRY_COMPARE(edit.extraSelections().size(), 1);
    const auto mark = edit.extraSelections().first();
    EXPECT_EQ(mark.cursor.selectedText(), "www.kova.example");
    EXPECT_TRUE(mark.format.fontUnderline());
    // Extra selections are painted over the text and are not part of its formats, so the exported
    // HTML must be identical.
    EXPECT_EQ(edit.document()->toHtml(), before);
    EXPECT_FALSE(edit.Modified());
}

// A link target as stored and the URL expected to be opened for it.
struct OpenableCase {
    const char* name;
    QString href;
    QString opened; // empty: not opened
};
KOVA_PRINTS_AS_NAME(OpenableCase)

class RichEditOpenableLink : public ::testing::TestWithParam<OpenableCase> {};

TEST_P(RichEditOpenableLink, OnlyWebAndMailAddressesOpen) {
    // A refused link gives an empty QUrl, whose string is empty, so the same comparison covers
    // accepted and refused targets.
    EXPECT_EQ(kova::platform::openableLink(GetParam().href).toString(), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Links, RichEditOpenableLink,
    ::testing::Values(OpenableCase{"Https", "https://kova.example/a?b=1",
                                   "https://kova.example/a?b=1"},
                      OpenableCase{"Www", "www.kova.example", "http://www.kova.example"},
                      OpenableCase{"Mail", "mailto:ana@kova.example", "mailto:ana@kova.example"},
                      OpenableCase{"LocalFile", "file:///usr/bin/xterm", ""},
                      OpenableCase{"PlaceInTheDocument", "#anexo", ""},
                      OpenableCase{"NoScheme", "kova.example", ""},
                      OpenableCase{"Script", "javascript:alert(1)", ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A link read from a file (a hyperlink field) is shown as a link and opens with Ctrl+click only.
TEST(RichEditDocumentLink, ShownAndOpenedWithCtrlClick) {
    RichEdit edit;
    edit.resize(400, 300);
    edit.show();
    QStringList opened;
    // The replacement opener records the URL and returns true to report success, so the test can
    // tell what was opened and how often.
    edit.objectOpener()->setUrlOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    QTextCursor cursor(edit.document());
    cursor.insertText("Vea ");
    QTextCharFormat link;
    link.setAnchor(true);
    // The visible words are no address, so the mark below can come only from the anchor's target.
    link.setAnchorHref("https://kova.example/guia");
    cursor.insertText("la guia", link);
    QTRY_COMPARE(edit.extraSelections().size(), 1);
    EXPECT_EQ(edit.extraSelections().first().cursor.selectedText(), "la guia");

    QTextCursor inside(edit.document());
    // "Vea " fills indexes 0 to 3 and the link starts at 4, so position 6 lies after "la", well
    // inside it.
    inside.setPosition(6);
    const QPoint at = edit.cursorRect(inside).center();
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(opened.isEmpty()) << "a plain click only places the caret";
    // The point is the same as for the plain click, so only the Ctrl key makes the difference.
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    EXPECT_EQ(opened, QStringList{"https://kova.example/guia"});
}

TEST(RichEditSelectionBar, ClickLeftOfTheTextSelectsTheLine) {
    RichEdit edit;
    edit.resize(400, 300);
    edit.show();
    edit.Lines.Add("primera");
    edit.Lines.Add("segunda");
    // A cursor built from a block stands at its start. Only the height of its rectangle is used,
    // to aim at the second line.
    const QRect second = edit.cursorRect(QTextCursor(edit.document()->findBlockByNumber(1)));
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, QPoint(2, second.center().y()));
    // The selection takes in the paragraph separator, which Qt returns as U+2029. It exists
    // because an empty paragraph follows the last added line.
    EXPECT_EQ(edit.textCursor().selectedText(), QString("segunda") + QChar(0x2029));
    // A click on the text itself only places the caret.
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, QPoint(30, second.center().y()));
    EXPECT_FALSE(edit.textCursor().hasSelection());
}

} // namespace

namespace {

// A double click on an embedded object runs its "open" verb; elsewhere it selects a word.
TEST(RichEditObjectVerb, DoubleClickOnAnObjectOpensIt) {
    RichEdit edit;
    edit.resize(400, 300);
    edit.show();
    QStringList opened;
    edit.objectOpener()->setUrlOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    QTextCursor cursor(edit.document());
    cursor.insertText("ver ");
    kova::platform::EmbeddedObject object;
    object.typeName = "Documento de texto";
    object.fileName = "notas.txt";
    object.bytes = "hola";
    kova::platform::insertEmbeddedObject(cursor, object);
    QTextCursor before(edit.document());
    // "ver " fills indexes 0 to 3 and the object is a single character at 4, so the carets at 4
    // and 5 stand at its left and right edges. The point halfway between them falls on the object.
    before.setPosition(4);
    QTextCursor after(edit.document());
    after.setPosition(5);
    const QRect start = edit.cursorRect(before);
    const QRect end = edit.cursorRect(after);
    const QPoint inside((start.x() + end.x()) / 2, (end.top() + end.bottom()) / 2);

    QTest::mouseDClick(edit.viewport(), Qt::LeftButton, {}, inside);
    // The assertion stops the test here, because first() on an empty list is invalid.
    ASSERT_EQ(opened.size(), 1);
    // Only the file name is compared, as the folder it is opened from is no part of what is
    // tested.
    EXPECT_EQ(QFileInfo(opened.first()).fileName(), "notas.txt");

    // Ten pixels left of the object is still inside "ver ", at the same height. The count staying
    // at 1 shows that nothing more was opened.
    QTest::mouseDClick(edit.viewport(), Qt::LeftButton, {}, QPoint(start.x() - 10, inside.y()));
    EXPECT_EQ(opened.size(), 1) << "a double click on the text opens nothing";
}

} // namespace
