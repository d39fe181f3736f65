// SPDX-License-Identifier: GPL-2.0-or-later
// The application's default error report: what a command does not handle itself is shown in a
// message box titled "Kovaline" with an error icon and an OK button, and the program goes on.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace kova::ui {

// The message as shown: a full stop added unless it already ends with one.
QString errorReportText(const QString& message);
// The message of an error raised by a command (DocumentError or any other std::exception).
QString errorMessage(const std::exception& error);
// Shows the message box, modal over `parent`.
void showErrorReport(QWidget* parent, const QString& message);
// Runs `command`; an exception it lets out goes to `report` with its message.
void runReportingErrors(const std::function<void()>& command,
                        const std::function<void(const QString&)>& report);

} // namespace kova::ui
