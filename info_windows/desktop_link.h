// SPDX-License-Identifier: GPL-2.0-or-later
// Handing a mail or web address to the desktop, which opens it with the user's default mail
// program or browser. Windows hold the call as a replaceable function so tests can see exactly
// what would be handed over without starting a browser.
#pragma once

#include <QString>

#include <functional>

namespace kova::info {

using DesktopOpener = std::function<void(const QString& target)>;

// Opens target ("MailTo:" and an address, or a web address); the desktop's answer is not
// looked at: an address it cannot open brings no message of ours.
void openOnDesktop(const QString& target);

} // namespace kova::info
