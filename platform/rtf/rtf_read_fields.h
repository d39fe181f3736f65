// SPDX-License-Identifier: GPL-2.0-or-later
// What a field's instruction (\fldinst) asks for, as far as the document shows it.
#pragma once

#include <QString>

namespace kova::platform {

struct RtfFieldInstruction {
    enum class Kind { Other, Hyperlink, MacroButton };
    Kind kind = Kind::Other;
    QString target;  // Hyperlink: the address, "#name" for a place in the document
    QString display; // MacroButton: the prompt the field shows
};

RtfFieldInstruction parseFieldInstruction(const QString& instruction);

} // namespace kova::platform
