// SPDX-License-Identifier: GPL-2.0-or-later
// Raised and lowered text as the characters Unicode has for it, for plain text that has no
// formats to carry it (x² rather than x2).
#pragma once

#include <QString>

#include <optional>

namespace kova::platform {

// The text in superscript (up) or subscript characters; nothing when Unicode lacks one for any of
// its characters, since half-raised text would misread ("x²a" for a raised "2a").
std::optional<QString> scriptCharacters(const QString& text, bool up);

} // namespace kova::platform
