// SPDX-License-Identifier: GPL-2.0-or-later
// The recovery question at start-up and the keeper of this run's copy.
#include "editor/recovery_start.h"

#include "editor/form1.h"
#include "platform/files/document_file.h"
#include "platform/recovery/recovery_keeper.h"
#include "platform/richedit/rich_edit.h"
#include "platform/rtf/rtf_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextDocument>

namespace kova::ui {

using kova::platform::RecoveryCopy;
using kova::platform::RecoveryStore;

namespace {

// Only RTF: a damaged copy read as plain text would show as garbage. A copy cut short (the
// atomic write makes none, but the disk may) does not end its outermost group.
std::unique_ptr<QTextDocument> readCopy(const QString& path) {
    // Any nullptr from here on, whether for a failed open, a read error, a bad ending or a failed
    // parse, makes offerRecovery set the copy aside and try the next one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray data = file.readAll();
    // Trimming lets a final newline pass: "{...}\n" is accepted, while "{... tex" and an empty
    // file are refused before any parsing.
    if (file.error() != QFileDevice::NoError || !data.trimmed().endsWith('}'))
        return nullptr;
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(kova::platform::defaultDocumentFont());
    // Undo stays off while the text is read in, so that the user's first undo cannot take the
    // recovered text away again; it is turned on below for later edits.
    document->setUndoRedoEnabled(false);
    if (!kova::platform::readRtf(data, *document))
        return nullptr;
    document->setUndoRedoEnabled(true);
    return document;
}

QString copyTime(const RecoveryCopy& copy) {
    return copy.info.time.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace

// Both functions keep the bare `parent` pointer, so it must still exist whenever one of them is
// called. Each blocks until its box is closed, and only the Yes button counts as true.
RecoveryDialogs defaultRecoveryDialogs(QWidget* parent) {
    return {
        [parent](const QString& question) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Kovaline"), question,
                            QMessageBox::Yes | QMessageBox::No, parent);
            box.setObjectName(QStringLiteral("RecoveryQuestion"));
            box.setAccessibleName(QStringLiteral("Kovaline"));
            box.setAccessibleDescription(question);
            box.setDefaultButton(QMessageBox::Yes);
            return box.exec() == QMessageBox::Yes;
        },
        [parent](const QString& message) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Kovaline"), message,
                            QMessageBox::Ok, parent);
            box.setObjectName(QStringLiteral("RecoveryUnreadable"));
            box.setAccessibleName(QStringLiteral("Kovaline"));
            box.setAccessibleDescription(message);
            box.exec();
        },
    };
}

QString recoveryQuestion(const kova::platform::RecoveryInfo& info) {
    const QString name = info.documentName.isEmpty() ? QStringLiteral("sin nombre")
                                                     : QFileInfo(info.documentName).fileName();
    // Both values go into a single arg call, which fills the places in one pass: a file named
    // "tp%1.rtf" appears as it is, whereas chained calls would replace its "%1".
    return QStringLiteral("Kovaline no se cerró correctamente. ¿Recuperar el documento sin "
                          "guardar de %1 (%2)?")
        .arg(info.time.toString(QStringLiteral("dd/MM/yyyy HH:mm")), name);
}

bool offerRecovery(TForm1& form, const RecoveryStore& store, const RecoveryDialogs& dialogs) {
    std::vector<RecoveryCopy> copies = store.claimAbandoned();
    for (RecoveryCopy& copy : copies) {
        if (!copy.lock)
            continue; // handled already
        // Read before asking, so the user is only offered a copy that can really be loaded.
        std::unique_ptr<QTextDocument> document = readCopy(copy.copyPath);
        if (!document) {
            const QString aside = RecoveryStore::setAside(copy);
            dialogs.tell(QStringLiteral("La copia de recuperación del %1 no se puede leer; se "
                                        "guardó aparte como %2.")
                             .arg(copyTime(copy), aside));
            continue;
        }
        const bool recover = dialogs.ask(recoveryQuestion(copy.info));
        if (recover) {
            store.adopt(copy);
            form.showRecoveredDocument(std::move(document), copy.info.documentName);
        } else {
            RecoveryStore::discard(copy);
        }
        // The answer ends the search, so there is at most one question per start. With three
        // copies, the first unreadable and the second answered, the third is released without
        // being asked about.
        for (RecoveryCopy& later : copies)
            RecoveryStore::release(later); // kept for later starts
        return recover;
    }
    return false;
}

void keepRecoveryCopy(TForm1& form, RecoveryStore& store, std::chrono::milliseconds interval) {
    // The document is looked up at each call, not stored, because showRecoveredDocument replaces
    // the editor's document and a kept pointer would go stale.
    auto* keeper = new kova::platform::RecoveryKeeper(
        store, [&form] { return form.RichEdit2->document(); },
        kova::platform::makeRecoveryTimer(interval), &form);
    form.setRecovery(keeper);
}

} // namespace kova::ui
