// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/error_report.h"

#include "platform/richedit/rich_edit.h"

#include <QMessageBox>

namespace kova::ui {

// Carries an exception from a command to the user: runReportingErrors() catches it, errorMessage()
// takes out its text, and the caller's report function receives that text. showErrorReport()
// displays a message after errorReportText() has closed it with a full stop.
QString errorReportText(const QString& message) {
    if (message.isEmpty() || message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}

QString errorMessage(const std::exception& error) {
    // The pointer form of the cast gives null for another type of exception, which then falls back
    // to what().
    if (auto* document = dynamic_cast<const kova::platform::DocumentError*>(&error))
        return document->message();
    return QString::fromUtf8(error.what());
}

void showErrorReport(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kovaline"), errorReportText(message),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

void runReportingErrors(const std::function<void()>& command,
                        const std::function<void(const QString&)>& report) {
    // Something thrown that is not a std::exception passes through, and so does an exception
    // thrown by report itself.
    try {
        command();
    } catch (const std::exception& error) {
        report(errorMessage(error));
    }
}

} // namespace kova::ui
