// SPDX-License-Identifier: GPL-2.0-or-later
// Web and mail addresses in the editor's text, found for showing them as links.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace kova::platform {

struct TextSpan {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// http://, https://, ftp://, file://, mailto: and www. addresses in one paragraph's text; a
// closing bracket or full stop that ends a sentence is not part of the address.
QList<TextSpan> findWebAddresses(const QString& text);

// The address a Ctrl+click on a document's link opens: web, ftp and mail addresses only (a
// "www." one as http), so that a document cannot start a program or open a local file through
// a link. Invalid for anything else, places in the document included.
QUrl openableLink(const QString& href);

} // namespace kova::platform
