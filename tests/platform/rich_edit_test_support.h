// SPDX-License-Identifier: GPL-2.0-or-later
// Readable GoogleTest output for Qt strings and for table cases that carry a name.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (const QString& text : texts)
        *out << " \"" << text.toStdString() << '"';
    *out << " }";
}

// A case struct prints as its name in test lists and failures.
#define KOVA_PRINTS_AS_NAME(Case)                                                                  \
    inline void PrintTo(const Case& c, std::ostream* out) {                                        \
        *out << c.name;                                                                            \
    }

namespace kova::test {

// The document's paragraphs as text, the last (empty) one included.
inline QStringList paragraphs(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

} // namespace kova::test
