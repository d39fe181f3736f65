// SPDX-License-Identifier: GPL-2.0-or-later
#include "info_windows/desktop_link.h"

#include <QDesktopServices>
#include <QUrl>

namespace kova::info {

// Strict parsing turns a malformed target into an invalid QUrl rather than repairing it.
void openOnDesktop(const QString& target) {
    QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}

} // namespace kova::info
