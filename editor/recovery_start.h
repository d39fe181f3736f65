// SPDX-License-Identifier: GPL-2.0-or-later
// The recovery copy at start-up: the question about a copy that an earlier run left behind when
// it did not end normally, and this run's own keeper attached to the main window.
#pragma once

#include "platform/recovery/recovery_store.h"

#include <QString>

#include <chrono>
#include <functional>

class TForm1;

namespace kova::ui {

// The boxes of the recovery question, replaceable by tests like DocumentDialogs.
struct RecoveryDialogs {
    std::function<bool(const QString& question)> ask; // Sí / No; true for Sí
    std::function<void(const QString& message)> tell; // an information box
};
RecoveryDialogs defaultRecoveryDialogs(QWidget* parent);

// "Kovaline no se cerró correctamente. ¿Recuperar el documento sin guardar de <fecha hora>
// (<nombre o "sin nombre">)?"
QString recoveryQuestion(const kova::platform::RecoveryInfo& info);

// Offers the newest copy left by a run no longer alive, once: Sí makes it the document (and this
// run's own copy), No deletes it; the other copies stay for later starts. A copy that cannot be
// read is moved aside with a message and the next one is tried. True when a copy was loaded.
bool offerRecovery(TForm1& form, const kova::platform::RecoveryStore& store,
                   const RecoveryDialogs& dialogs);

// Makes this run's keeper (copies at most `interval` after a change) and attaches it to the
// form; `store` must outlive the form's use of it.
void keepRecoveryCopy(TForm1& form, kova::platform::RecoveryStore& store,
                      std::chrono::milliseconds interval);

} // namespace kova::ui
