// SPDX-License-Identifier: GPL-2.0-or-later
// The program as the recovery tests run it: the same start-up as kovaline, plus an autopilot
// that answers the recovery question, types keys and appends report lines into the document,
// and says on standard output what it did, so a test can kill it at any moment and check what
// the next start recovers.
//
//   kova_recovery_harness --journal DIR [--answer yes|no] [--actions N] [--close] [--seed S]
//
// Lines printed: "asked <question>", "unreadable <message>", "typing" (the document at start is
// in DIR/start-<pid>.txt), "a <actions done>" every 10 actions, "s <serial>" (snapshot taken;
// the document then is in DIR/snap-<pid>-<serial>.txt), "w <serial>" (that copy is on disk).
// With --actions N it stops after N actions; with --close it then waits for a copy on disk (when
// the text is unsaved) and closes the main window, answering the close confirmation with Sí.
#include "editor/form1.h"
#include "editor/startup.h"
#include "platform/recovery/recovery_keeper.h"
#include "platform/richedit/rich_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

struct Options {
    QString journal;
    bool answerYes = true;
    int actions = -1; // -1: until killed
    bool close = false;
    quint32 seed = 1;
};

Options parse(const QStringList& arguments) {
    Options options;
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        const QString& name = arguments.at(i);
        const QString value = arguments.at(i + 1);
        if (name == QLatin1String("--journal"))
            options.journal = value;
        else if (name == QLatin1String("--answer"))
            options.answerYes = value == QLatin1String("yes");
        else if (name == QLatin1String("--actions"))
            options.actions = value.toInt();
        else if (name == QLatin1String("--seed"))
            options.seed = value.toUInt();
        else
            continue;
        ++i;
    }
    options.close = arguments.contains(QLatin1String("--close"));
    return options;
}

void say(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void saveText(const QString& path, const QString& text) {
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    file.commit();
}

class Autopilot : public QObject {
public:
    explicit Autopilot(Options options) : options_(std::move(options)), random_(options_.seed) {
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(1);
    }

private:
    void step() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer(box);
            return;
        }
        if (!Form1 || !Form1->recovery() || QApplication::activeModalWidget())
            return;
        if (!started_)
            start();
        if (options_.actions >= 0 && done_ >= options_.actions) {
            if (options_.close && (written_ || !Form1->unsavedText()) && !closing_) {
                closing_ = true;
                // From a timer of its own: the close confirmation's loop must still see this
                // timer tick, which Qt does not deliver again while its handler runs.
                QTimer::singleShot(0, Form1, [] { Form1->close(); });
            }
            return;
        }
        act();
    }

    void answer(QMessageBox* box) {
        const QString name = box->objectName();
        if (name == QLatin1String("RecoveryQuestion"))
            say(QStringLiteral("asked ") + box->text());
        else if (name == QLatin1String("RecoveryUnreadable"))
            say(QStringLiteral("unreadable ") + box->text());
        QAbstractButton* button = box->button(
            options_.answerYes || name != QLatin1String("RecoveryQuestion") ? QMessageBox::Yes
                                                                            : QMessageBox::No);
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (button)
            button->click();
    }

    void start() {
        started_ = true;
        auto* keeper = Form1->recovery();
        connect(keeper, &kova::platform::RecoveryKeeper::snapshotTaken, this,
                [this](quint64 serial) {
                    saveText(file(QStringLiteral("snap-%1-%2.txt")
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(serial)),
                             Form1->RichEdit2->toPlainText());
                    say(QStringLiteral("s %1").arg(serial));
                });
        connect(keeper, &kova::platform::RecoveryKeeper::copyWritten, this, [this](quint64 serial) {
            written_ = true;
            say(QStringLiteral("w %1").arg(serial));
        });
        saveText(file(QStringLiteral("start-%1.txt").arg(QCoreApplication::applicationPid())),
                 Form1->RichEdit2->toPlainText());
        Form1->RichEdit2->setFocus();
        say(QStringLiteral("typing"));
    }

    // A key most of the time (now and then Return), otherwise a report of a few lines.
    void act() {
        kova::platform::RichEdit* edit = Form1->RichEdit2;
        const int kind = random_.bounded(100);
        if (kind < 80) {
            const char letter = char('a' + random_.bounded(26));
            QTest::keyClick(edit, letter);
        } else if (kind < 85) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            Form1->holdReportLines();
            const int lines = 1 + random_.bounded(4);
            for (int i = 0; i < lines; ++i)
                Form1->addReportLine(
                    QStringLiteral("x%1 = %2").arg(i + 1).arg(random_.bounded(1000)));
            Form1->releaseReportLines();
        }
        if (++done_ % 10 == 0)
            say(QStringLiteral("a %1").arg(done_));
    }

    QString file(const QString& name) const { return QDir(options_.journal).filePath(name); }

    Options options_;
    QRandomGenerator random_;
    QTimer tick_;
    bool started_ = false;
    bool written_ = false;
    bool closing_ = false;
    int done_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initApplication(app);
    Autopilot autopilot(parse(QApplication::arguments()));
    // The file argument of the program itself is not used here.
    return runProgram({QApplication::arguments().first()});
}
