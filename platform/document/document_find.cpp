// SPDX-License-Identifier: GPL-2.0-or-later
// Forward search over the document's characters, in the positions the editor's selection uses.
#include "platform/document/document_find.h"

#include <QTextDocument>

namespace kova::platform {

namespace {

// Marks count with the letter they follow, so a decomposed "ñ" stays inside its word.
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

int findText(const QTextDocument& document, const QString& text, int from, int to,
             FindOptions options) {
    if (text.isEmpty())
        return -1;
    // The raw text has one character per document position: U+2029 between paragraphs and
    // U+FFFC for pictures and objects, so indexes are document positions.
    const QString content = document.toRawText();
    const int end = std::min<int>(to, content.size());
    const Qt::CaseSensitivity sensitivity =
        options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int at = content.indexOf(text, std::max(0, from), sensitivity);
         at >= 0 && at + text.size() <= end; at = content.indexOf(text, at + 1, sensitivity)) {
        if (!options.wholeWord)
            return at;
        const int after = at + int(text.size());
        const bool startsWord = at == 0 || !isWordCharacter(content.at(at - 1));
        const bool endsWord = after >= content.size() || !isWordCharacter(content.at(after));
        if (startsWord && endsWord)
            return at;
    }
    return -1;
}

int findNextMatch(const QTextDocument& document, const QString& text, int selectionStart,
                  int selectionLength, bool wholeWordBox) {
    const int start = selectionLength > 0 ? selectionStart + selectionLength : 0;
    const FindOptions options{.wholeWord = wholeWordBox, .matchCase = !wholeWordBox};
    // The document's text ends where its last paragraph ends.
    const int end = document.characterCount() - 1;
    return findText(document, text, start, end, options);
}

} // namespace kova::platform
