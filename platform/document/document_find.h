// SPDX-License-Identifier: GPL-2.0-or-later
// Searching the document's text forward, as the find dialog's find-next press does.
#pragma once

#include <QString>

class QTextDocument;

namespace kova::platform {

struct FindOptions {
    bool wholeWord = false; // a match may not touch a letter or digit on either side
    bool matchCase = false;
};

// The position of the first match of text lying wholly within [from, to], or -1. A letter
// is any Unicode letter, so "cami" is not a whole word inside "camión".
int findText(const QTextDocument& document, const QString& text, int from, int to,
             FindOptions options);

// The find-next rule: with the whole-word box ticked, whole words without regard to case;
// without it, any occurrence with regard to case (the match-case box and the direction are not
// read). The search starts right after a non-empty selection, at 0 with none, runs to the end
// and never wraps. The position of the match, or -1.
int findNextMatch(const QTextDocument& document, const QString& text, int selectionStart,
                  int selectionLength, bool wholeWordBox);

} // namespace kova::platform
