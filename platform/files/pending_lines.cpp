// SPDX-License-Identifier: GPL-2.0-or-later
// Held report lines.
#include "platform/files/pending_lines.h"

#include "platform/files/document_append.h"

#include <algorithm>

namespace kova::platform {

void PendingLines::add(const QTextDocument& document, const QString& text) {
    checkAppendRoom(document, length_ + appendedLength(text));
    lines_.append(text);
    length_ += appendedLength(text);
}

QTextCursor PendingLines::flush(QTextDocument& document) {
    return flush(document, lines_.size());
}

QTextCursor PendingLines::flush(QTextDocument& document, qsizetype count) {
    count = std::clamp<qsizetype>(count, 0, lines_.size());
    const QStringList first = lines_.first(count);
    lines_.remove(0, count);
    for (const QString& line : first)
        length_ -= appendedLength(line);
    try {
        return appendLines(document, first);
    } catch (...) {
        // A line that no longer fits ends the report here, as it would one line at a time.
        lines_.clear();
        length_ = 0;
        throw;
    }
}

} // namespace kova::platform
