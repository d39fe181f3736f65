// Web and mail addresses in the editor's text, found for showing them as links.
#pragma once

#include <QList>
#include <QString>

namespace kova::platform {

struct TextSpan {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// http://, https://, ftp://, file://, mailto: and www. addresses in one paragraph's text; a
// closing bracket or full stop that ends a sentence is not part of the address.
QList<TextSpan> findWebAddresses(const QString& text);

} // namespace kova::platform
