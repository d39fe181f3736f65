// SPDX-License-Identifier: GPL-2.0-or-later
// F1 context help: the help context numbers that widgets and menu entries carry, and the topic
// F1 asks for from the nearest control, window or menu entry that has one (as the desktop's
// help call did).
#pragma once

class QObject;

namespace kova::platform {

// Help context numbers, 0 (none) by default. Widgets and menu actions carry them.
void setHelpContext(QObject* object, int context);
int helpContext(const QObject* object);
// The topic that F1 asks for: the number of the widget or its nearest enclosing widget that
// has one; for a QMenu, that of its highlighted entry or of the nearest enclosing entry.
int contextHelpTopicFor(const QObject* target);

// Installs, once, the application-wide F1 handler, which shows the topic in the help window.
void installContextHelp();

} // namespace kova::platform
