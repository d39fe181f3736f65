// SPDX-License-Identifier: GPL-2.0-or-later
// The one error the document's file, append and print operations raise.
#pragma once

#include <QString>

#include <stdexcept>

namespace kova::platform {

// Carries the message the user sees ("Cannot open file %s", ...).
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace kova::platform
