// SPDX-License-Identifier: GPL-2.0-or-later
// The recovery copy through the main window: a report line makes a copy due; save, clear and a
// normal end remove it; an unwritable directory says so once in the status bar; and the start-up
// question offers the newest copy of a run no longer alive, loads it on Sí, deletes it on No,
// keeps the others, sets unreadable copies aside and leaves a running instance's copy alone.
#include "editor_test_support.h"

#include "editor/form1.h"
#include "editor/recovery_start.h"
#include "platform/recovery/recovery_keeper.h"
#include "platform/richedit/rich_edit.h"
#include "platform/rtf/rtf_codec.h"

#include "support/case_name.h"
#include "support/fake_recovery_timer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using namespace kova::platform;

using FakeTimer = kova::testing::FakeRecoveryTimer;

// The dialogs are replaced by lambdas that answer with answerYes and record into asked and told,
// so no test waits on a real message box. The lambdas read answerYes when they are called, so a
// test may change it up to the moment of the action.
class RecoveryWindow : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A save lands beside the kovaline directory and not inside it, so the saved document
        // cannot be mistaken for a recovery copy.
        Form1->dialogs.askSaveFileName = [this] { return dir.filePath(QStringLiteral("t.KOVA")); };
        Form1->dialogs.confirm = [this](const QString&) { return answerYes; };
        dialogs.ask = [this](const QString& question) {
            asked << question;
            return answerYes;
        };
        dialogs.tell = [this](const QString& message) { told << message; };
    }
    // Must run before writeCopyNow() or any use of timer. The raw pointer is taken before the move
    // because the keeper owns the timer afterwards. The document is looked up at each call instead
    // of being captured once.
    void keep(RecoveryStore& store) {
        auto fake = std::make_unique<FakeTimer>();
        timer = fake.get();
        Form1->setRecovery(new RecoveryKeeper(
            store, [] { return Form1->RichEdit2->document(); }, std::move(fake)));
    }
    // The spy is connected before the timer fires, so a copy that is written at once still counts.
    // The wait runs the event loop and gives up after 10 seconds.
    void writeCopyNow() {
        QSignalSpy written(Form1->recovery(), &RecoveryKeeper::copyWritten);
        timer->fire();
        ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() > 0; }, 10000));
    }
    // Without a name this is the directory itself, with a trailing slash, which is what the stores
    // are opened on.
    QString state(const QString& name = {}) const {
        return dir.filePath(QStringLiteral("kovaline/") + name);
    }
    // A copy a run that is no longer alive left behind (no lock file).
    void putCopy(const QString& base, const QByteArray& rtf, const QDateTime& time,
                 const QString& documentName = {}) {
        // Tests place their copies before any store has opened the directory, so it may not exist
        // yet.
        QDir().mkpath(state());
        QFile copy(state(base + QStringLiteral(".KOVA")));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(rtf);
        QFile info(state(base + QStringLiteral(".info")));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        // The time is part of the file's contents, so a test can give copies made in the same
        // instant whatever order of age it needs.
        info.write(recoveryInfoText({documentName, time}));
    }
    // The text is bold so that a test can tell a copy loaded with its formatting from one loaded
    // as plain characters.
    static QByteArray rtfOf(const QString& text) {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(text, bold);
        return writeRtf(document);
    }

    QTemporaryDir dir;
    bool answerYes = true;
    kova::ui::RecoveryDialogs dialogs;
    QStringList asked;
    QStringList told;
    // Null until keep() runs, and owned by the keeper after that.
    FakeTimer* timer = nullptr;
    // 14:05:00 on a fixed day. The tests add 30 or 60 seconds to it, and only the second of these
    // changes the minute that the question shows.
    const QDateTime earlier = QDateTime(QDate(2026, 3, 9), QTime(14, 5));
};

// One way for the unsaved text to end, or to be kept because the user refused.
struct EndCase {
    const char* name;
    std::function<void()> act;
    // The answer given if the action asks for confirmation.
    bool confirm;
    bool copyKept;
};

// Closing and clearing appear twice, once confirmed and once refused, and only the refusals keep
// the copy. The actions are lambdas because Form1 must be read when the test runs, not when this
// table is initialised.
const EndCase kEnds[] = {
    {"save", [] { Form1->Action1->trigger(); }, true, false},
    {"clear", [] { Form1->Action18->trigger(); }, true, false},
    {"close_confirmed", [] { Form1->close(); }, true, false},
    {"close_refused", [] { Form1->close(); }, false, true},
    {"clear_refused", [] { Form1->Action18->trigger(); }, false, true},
};

class RecoveryEnds : public RecoveryWindow, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RecoveryEnds, ReportLineMakesACopyThatOnlyAnEndOfTheUnsavedTextRemoves) {
    RecoveryStore store(state());
    ASSERT_TRUE(store.open());
    keep(store);
    Form1->addReportLine(QStringLiteral("Det A = 18"));
    // The report line alone must make a copy due. Nothing is written until the test fires the
    // timer.
    ASSERT_TRUE(timer->isActive());
    writeCopyNow();
    ASSERT_TRUE(QFile::exists(store.copyPath()));
    answerYes = GetParam().confirm;
    GetParam().act();
    // The file is checked only after the keeper has become idle, so the check does not race with
    // work still in progress.
    Form1->recovery()->waitForIdle();
    EXPECT_EQ(QFile::exists(store.copyPath()), GetParam().copyKept);
    // No new copy is due in the refused cases either: the text did not change and the copy on disk
    // already holds it.
    EXPECT_EQ(timer->isActive(), false);
}

INSTANTIATE_TEST_SUITE_P(Ends, RecoveryEnds, ::testing::ValuesIn(kEnds), kova::test::CaseName());

TEST_F(RecoveryWindow, UnwritableDirectorySaysSoOnceInTheStatusBar) {
    // A plain file stands where a parent directory is needed. Creating a directory below it fails
    // for any user, whereas permission bits would not stop root.
    QFile blocker(dir.filePath(QStringLiteral("archivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecoveryStore store(dir.filePath(QStringLiteral("archivo/kovaline")));
    EXPECT_FALSE(store.open());
    // The keeper is given a store that failed to open, as the message is expected from the first
    // copy attempt and not from open().
    keep(store);
    Form1->addReportLine(QStringLiteral("Det A = 18"));
    timer->fire();
    EXPECT_TRUE(
        Form1->StatusBar1->currentMessage().contains(QStringLiteral("copia de recuperación")))
        << Form1->StatusBar1->currentMessage().toStdString();
    // Clearing the bar lets the second failure show whether it repeats the message. The text
    // itself must still receive both lines.
    Form1->StatusBar1->clearMessage();
    Form1->addReportLine(QStringLiteral("Det B = 2"));
    timer->fire();
    EXPECT_TRUE(Form1->StatusBar1->currentMessage().isEmpty());
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), QStringLiteral("Det A = 18\nDet B = 2\n"));
}

// documentName goes into the info file, shownName is expected in the question and caption in the
// window title.
struct NameCase {
    const char* name;
    const char* documentName;
    const char* shownName;
    const char* caption;
};

// For a named document the question shows only the file name, while the title keeps the whole
// path. An empty name becomes "sin nombre" in the question and adds nothing to the title.
const NameCase kNames[] = {
    {"named", "/home/ana/tarea.KOVA", "tarea.KOVA", "KOVA   /home/ana/tarea.KOVA (recuperado)"},
    {"unnamed", "", "sin nombre", "KOVA (recuperado)"},
};

class RecoveryYes : public RecoveryWindow, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RecoveryYes, SiLoadsTheCopyUnsavedAndItBecomesThisRunsCopy) {
    putCopy(QStringLiteral("kovaline-1-1"), rtfOf(QStringLiteral("Det A = 18")), earlier,
            QString::fromUtf8(GetParam().documentName));
    RecoveryStore store(state());
    ASSERT_TRUE(store.open());
    EXPECT_TRUE(kova::ui::offerRecovery(*Form1, store, dialogs));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Kovaline no se cerró correctamente. ¿Recuperar el "
                                                "documento sin guardar de 09/03/2026 14:05 (%1)?")
                                     .arg(QString::fromUtf8(GetParam().shownName))});
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), QStringLiteral("Det A = 18"));
    QTextCursor first(Form1->RichEdit2->document());
    // charFormat() describes the character before the cursor, so position 1 reads the format of
    // the first letter.
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(Form1->windowTitle(), QString::fromUtf8(GetParam().caption));
    EXPECT_TRUE(Form1->unsavedText());
    // This test calls no keep(), so the file under the store's own path comes from the recovery.
    // The old name must be gone, or the next start would offer the same text again.
    EXPECT_TRUE(QFile::exists(store.copyPath()));
    EXPECT_FALSE(QFile::exists(state(QStringLiteral("kovaline-1-1.KOVA"))));
    EXPECT_TRUE(told.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, RecoveryYes, ::testing::ValuesIn(kNames), kova::test::CaseName());

TEST_F(RecoveryWindow, NoDeletesTheNewestAndKeepsTheOthersForLaterStarts) {
    // The newest copy is the second by name and the next newest the third, so picking by name
    // order in either direction would fail one of the two starts.
    putCopy(QStringLiteral("kovaline-1-1"), rtfOf(QStringLiteral("vieja")), earlier);
    putCopy(QStringLiteral("kovaline-2-2"), rtfOf(QStringLiteral("nueva")), earlier.addSecs(60));
    putCopy(QStringLiteral("kovaline-3-3"), rtfOf(QStringLiteral("media")), earlier.addSecs(30));
    answerYes = false;
    RecoveryStore store(state());
    ASSERT_TRUE(store.open());
    EXPECT_FALSE(kova::ui::offerRecovery(*Form1, store, dialogs));
    ASSERT_EQ(asked.size(), 1);
    // 14:05 plus 60 seconds is 14:06, which identifies the copy called "nueva".
    EXPECT_TRUE(asked.first().contains(QStringLiteral("14:06")));
    EXPECT_FALSE(QFile::exists(state(QStringLiteral("kovaline-2-2.KOVA"))));
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().isEmpty());
    EXPECT_FALSE(Form1->unsavedText());
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("KOVA"));

    // The next start offers the next newest.
    asked.clear();
    RecoveryStore next(state());
    ASSERT_TRUE(next.open());
    EXPECT_FALSE(kova::ui::offerRecovery(*Form1, next, dialogs));
    ASSERT_EQ(asked.size(), 1);
    // Both remaining copies show 14:05, since 14:05:30 loses its seconds. The check that
    // kovaline-1-1 still exists is what proves that "media" was the one offered, because No
    // deletes the offered copy.
    EXPECT_TRUE(asked.first().contains(QStringLiteral("14:05")));
    EXPECT_TRUE(QFile::exists(state(QStringLiteral("kovaline-1-1.KOVA"))));
}

struct DamageCase {
    const char* name;
    QByteArray bytes;
};

// A correct RTF header is not enough, as the text cut off before its closing brace counts as
// unreadable. So does a file of no bytes, which is not taken for an empty document, and so does
// legible text that is not RTF.
const DamageCase kDamages[] = {
    {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0basura", 18)},
    {"cut_short", QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Det A = 18\\par Det")},
    {"empty", QByteArray()},
    {"plain_text", QByteArray("Det A = 18\r\n")},
};

class RecoveryDamaged : public RecoveryWindow, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RecoveryDamaged, UnreadableCopyIsSetAsideWithAMessageAndTheNextOneIsOffered) {
    putCopy(QStringLiteral("kovaline-1-1"), rtfOf(QStringLiteral("buena")), earlier);
    // The damaged copy is the newer by 60 seconds, so it is met first and the good one is reached
    // only if the search goes on.
    putCopy(QStringLiteral("kovaline-2-2"), GetParam().bytes, earlier.addSecs(60));
    RecoveryStore store(state());
    ASSERT_TRUE(store.open());
    EXPECT_TRUE(kova::ui::offerRecovery(*Form1, store, dialogs));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("no se puede leer")));
    EXPECT_TRUE(told.first().contains(state(QStringLiteral("kovaline-2-2.KOVA.bad"))));
    EXPECT_TRUE(QFile::exists(state(QStringLiteral("kovaline-2-2.KOVA.bad"))));
    // The damaged copy produces a message and no question, so the single question belongs to the
    // good one.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), QStringLiteral("buena"));
}

INSTANTIATE_TEST_SUITE_P(Damages, RecoveryDamaged, ::testing::ValuesIn(kDamages),
                         kova::test::CaseName());

TEST_F(RecoveryWindow, CopyOfAnInstanceStillRunningIsNotOffered) {
    // This store stands for the other instance although it lives in the same process. It has to
    // stay in scope until the checks are done, because its copy counts as in use while it is open.
    RecoveryStore running(state());
    ASSERT_TRUE(running.open());
    ASSERT_TRUE(running.write(rtfOf(QStringLiteral("en uso")), {QString(), earlier}, nullptr));
    RecoveryStore store(state());
    ASSERT_TRUE(store.open());
    EXPECT_FALSE(kova::ui::offerRecovery(*Form1, store, dialogs));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(QFile::exists(running.copyPath()));
}

} // namespace
