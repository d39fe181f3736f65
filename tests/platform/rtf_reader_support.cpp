// SPDX-License-Identifier: GPL-2.0-or-later
// Loading RTF for the reader tests.
#include "rtf_reader_support.h"

#include "platform/rtf/rtf_codec.h"

#include <QFile>
#include <QTextBlock>

namespace kova::test {

// Runs RTF through the reader into a document that RtfLoad owns, and takes plain texts and
// formatted fragments back out; a failed read still returns the document along with the error.
RtfLoad loadRtf(const QByteArray& rtf) {
    RtfLoad load;
    load.ok = platform::readRtf(rtf, *load.document, &load.error);
    return load;
}

QStringList blockTexts(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// An empty paragraph has no fragments, so it adds no run here although blockTexts lists it.
std::vector<TextRun> textRuns(const QTextDocument& document) {
    std::vector<TextRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back({it.fragment().text(), it.fragment().charFormat()});
    return runs;
}

// An unopenable file and an empty one both give an empty array.
QByteArray readRtfSample(const QString& name) {
    QFile file(QStringLiteral(KOVA_TEST_DATA "/rtf/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace kova::test
