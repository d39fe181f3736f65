// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the recovery copy's keeper and the recovered document.
#include "editor/form1.h"

#include "platform/recovery/recovery_keeper.h"
#include "platform/richedit/rich_edit.h"

#include <QStatusBar>
#include <QTextDocument>

namespace {
constexpr int kRecoveryMessageMs = 15000;
}

void TForm1::setRecovery(kova::platform::RecoveryKeeper* keeper) {
    recovery_ = keeper;
    keeper->setParent(this);
    // Once, not a box per attempt: the user can go on working without the copy.
    connect(
        keeper, &kova::platform::RecoveryKeeper::writeFailed, this,
        [this](const QString& message) { StatusBar1->showMessage(message, kRecoveryMessageMs); });
}

void TForm1::showRecoveredDocument(std::unique_ptr<QTextDocument> document,
                                   const QString& fileName) {
    RichEdit2->replaceDocument(std::move(document));
    RichEdit2->setModified(true);
    unsavedText_ = true;
    // The caption names the file the recovered text came from, as after a load.
    const QString caption =
        fileName.isEmpty() ? QStringLiteral("KOVA") : QStringLiteral("KOVA   ") + fileName;
    setWindowTitle(caption + QStringLiteral(" (recuperado)"));
    documentFileName_ = fileName;
    if (recovery_)
        recovery_->setDocumentName(fileName);
}
