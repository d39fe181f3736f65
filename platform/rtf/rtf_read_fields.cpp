// SPDX-License-Identifier: GPL-2.0-or-later
// Field instructions are a small language of their own: a keyword, then arguments and \switches,
// arguments with blanks in double quotes.
#include "platform/rtf/rtf_read_fields.h"

#include <QRegularExpression>
#include <QStringList>

namespace kova::platform {

namespace {

// The instruction's words; a quoted argument is one word without its quotes.
QStringList fieldWords(const QString& instruction) {
    QStringList words;
    QString word;
    bool quoted = false, inWord = false;
    auto endWord = [&] {
        words.append(word);
        word.clear();
        inWord = false;
    };
    for (const QChar c : instruction) {
        if (c == u'"') {
            if (quoted)
                endWord();
            quoted = !quoted;
        } else if (!quoted && c.isSpace()) {
            if (inWord)
                endWord();
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord || quoted)
        words.append(word);
    return words;
}

RtfFieldInstruction hyperlink(const QStringList& words) {
    RtfFieldInstruction field;
    bool local = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words[i] == QLatin1String("\\l")) {
            local = true;
        } else if (words[i].startsWith(u'\\')) {
            ++i; // a switch's argument (\o tip, \t frame)
        } else if (field.target.isEmpty()) {
            field.target = words[i];
        }
    }
    if (field.target.isEmpty())
        return {};
    if (local)
        field.target.prepend(u'#');
    field.kind = RtfFieldInstruction::Kind::Hyperlink;
    return field;
}

} // namespace

RtfFieldInstruction parseFieldInstruction(const QString& instruction) {
    const QString trimmed = instruction.trimmed();
    const QStringList words = fieldWords(trimmed);
    if (words.isEmpty())
        return {};
    const QString keyword = words.first().toUpper();
    if (keyword == QLatin1String("HYPERLINK"))
        return hyperlink(words);
    if (keyword == QLatin1String("MACROBUTTON")) {
        // MACROBUTTON macro-name display text: the text is everything after the macro's name.
        static const QRegularExpression prefix(QStringLiteral(R"(^\S+\s+\S+\s?)"));
        RtfFieldInstruction field;
        field.kind = RtfFieldInstruction::Kind::MacroButton;
        if (words.size() >= 3)
            field.display = QString(trimmed).remove(prefix);
        return field;
    }
    return {};
}

} // namespace kova::platform
