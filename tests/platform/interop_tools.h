// SPDX-License-Identifier: GPL-2.0-or-later
// Running LibreOffice and pandoc from tests, and reading what LibreOffice writes as flat ODF.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QTemporaryDir;
class QTextCharFormat;
class QTextDocument;

namespace kova::test {

// The character format at the first occurrence of text in document (none if it is not there).
QTextCharFormat formatAt(const QTextDocument& document, const QString& text);

// Empty when the program is not installed.
QString findTool(const QString& name);

// Runs a program in dir; the error text (with its output) if it failed or took too long.
std::optional<QString> runTool(const QString& program, const QStringList& arguments,
                               const QString& dir);

// LibreOffice converts input (a file in dir) to format into dir/out, with a profile of its own
// under dir so that runs never share one. The converted bytes, or the error in *error.
QByteArray convertWithOffice(const QString& office, const QString& dir, const QString& input,
                             const QString& format, const QString& inputFilter, QString* error);

struct OdfRun {
    QString text;
    QMap<QString, QString> properties; // e.g. "fo:font-weight" -> "bold"
};

struct OdfParagraph {
    QString text;
    QString alignment; // fo:text-align
    bool inList = false;
    std::vector<OdfRun> runs;
};

struct OdfImage {
    QString mimeType;
    QByteArray bytes;
    double widthInches = 0;
    double heightInches = 0;
};

struct OdfDocument {
    std::vector<OdfParagraph> paragraphs;
    std::vector<OdfImage> images;
    const OdfParagraph* paragraphWith(const QString& text) const;
    const OdfRun* runWith(const QString& text) const;
};

// Flat ODF text (.fodt): paragraphs with their automatic styles resolved, and the pictures.
OdfDocument readFlatOdf(const QByteArray& xml);

} // namespace kova::test
