// SPDX-License-Identifier: GPL-2.0-or-later
// Loading RTF into a fresh document and reading back what the tests compare.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace kova::test {

struct RtfLoad {
    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    bool ok = false;
    QString error;
};

RtfLoad loadRtf(const QByteArray& rtf);
QStringList blockTexts(const QTextDocument& document);

struct TextRun {
    QString text;
    QTextCharFormat format;
};
// Every fragment of the document in order; paragraph marks are not part of any.
std::vector<TextRun> textRuns(const QTextDocument& document);

QByteArray readRtfSample(const QString& name); // under tests/data/rtf

} // namespace kova::test
