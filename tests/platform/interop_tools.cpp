// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/interop_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>

namespace kova::test {

// Starts outside converters and turns their results into values a test can query.
// convertWithOffice builds the command line, leaves the process to runTool and collects the file
// from dir/out; readFlatOdf then reads those bytes in one forward pass into an OdfDocument, which
// paragraphWith and runWith search. formatAt answers the same sort of question for a loaded
// QTextDocument. Failures of a program come back as text for the test to print, not as exceptions.
// Pointers from the two searches point into the OdfDocument, so it must outlive them.
QTextCharFormat formatAt(const QTextDocument& document, const QString& text) {
    const QTextCursor found = document.find(text);
    if (found.isNull())
        return {};
    // The cursor needs a non-const document, but it is used here only to read.
    QTextCursor at(const_cast<QTextDocument*>(&document));
    // charFormat() describes the character before the cursor. For a match starting at position 8
    // the cursor must stand at 9; at 8 it would report the format of the preceding text.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}
namespace {

constexpr int kToolTimeoutMs = 300000; // LibreOffice's first start on a fresh profile is slow

// Each unit is divided by how many of it make an inch, so "2.54cm" and "72pt" both give 1. A
// missing length or another unit gives 0.
double inches(const QString& length) {
    if (length.endsWith(QLatin1String("in")))
        return length.chopped(2).toDouble();
    if (length.endsWith(QLatin1String("cm")))
        return length.chopped(2).toDouble() / 2.54;
    if (length.endsWith(QLatin1String("mm")))
        return length.chopped(2).toDouble() / 25.4;
    if (length.endsWith(QLatin1String("pt")))
        return length.chopped(2).toDouble() / 72;
    return 0;
}

} // namespace

QString findTool(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

std::optional<QString> runTool(const QString& program, const QStringList& arguments,
                               const QString& dir) {
    QProcess process;
    process.setWorkingDirectory(dir);
    // Both output streams are read as one, so the error text includes whatever the program printed
    // on either.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return QStringLiteral("%1 did not start").arg(program);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        // The killed process is waited for, so that it is gone before the QProcess is destroyed
        // and the caller goes on to remove the directory.
        process.waitForFinished();
        return QStringLiteral("%1 took too long").arg(program);
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, output);
    return std::nullopt;
}

QByteArray convertWithOffice(const QString& office, const QString& dir, const QString& input,
                             const QString& format, const QString& inputFilter, QString* error) {
    // The option takes a file URL and not a plain path, hence fromLocalFile.
    QStringList arguments{QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(dir + QStringLiteral("/profile")).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--norestore")};
    if (!inputFilter.isEmpty())
        arguments << QStringLiteral("--infilter=") + inputFilter;
    arguments << QStringLiteral("--convert-to") << format << QStringLiteral("--outdir")
              << dir + QStringLiteral("/out") << input;
    if (const std::optional<QString> failed = runTool(office, arguments, dir)) {
        *error = *failed;
        return {};
    }
    // A zero exit status alone does not count as success; the file must exist too. Only the last
    // suffix is replaced, so "ours.rtf" becomes "out/ours.fodt". `format` serves as the file
    // suffix here, so it must be a bare extension.
    QFile out(dir + QStringLiteral("/out/") + QFileInfo(input).completeBaseName() +
              QLatin1Char('.') + format);
    if (!out.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no %1 written").arg(out.fileName());
        return {};
    }
    return out.readAll();
}

const OdfParagraph* OdfDocument::paragraphWith(const QString& text) const {
    for (const OdfParagraph& paragraph : paragraphs) {
        if (paragraph.text.contains(text))
            return &paragraph;
    }
    return nullptr;
}

// The text must lie within one run: a phrase that crosses a format change is found by
// paragraphWith but not here.
const OdfRun* OdfDocument::runWith(const QString& text) const {
    for (const OdfParagraph& paragraph : paragraphs) {
        for (const OdfRun& run : paragraph.runs) {
            if (run.text.contains(text))
                return &run;
        }
    }
    return nullptr;
}

// Styles are looked up at the moment text is met, so their definitions must come earlier in the
// XML, as they do in flat ODF. On malformed XML the loop ends and whatever was read up to there is
// returned.
OdfDocument readFlatOdf(const QByteArray& xml) {
    OdfDocument document;
    QMap<QString, QMap<QString, QString>> styles;
    QString styleName;
    std::vector<QString> spans; // style names of the open spans
    int listDepth = 0;
    OdfParagraph* paragraph = nullptr;
    OdfImage* image = nullptr;
    bool inBinary = false;
    QByteArray base64;

    // The styles are applied from the paragraph inwards and later values overwrite earlier ones:
    // with 8pt on the paragraph and 14pt on a span, the run gets 14pt. Text outside a paragraph is
    // dropped.
    const auto addText = [&](const QString& text) {
        if (!paragraph || text.isEmpty())
            return;
        QMap<QString, QString> properties;
        for (const QString& span : spans) {
            const QMap<QString, QString>& style = styles.value(span);
            for (auto it = style.begin(); it != style.end(); ++it)
                properties.insert(it.key(), it.value());
        }
        paragraph->text += text;
        // Neighbouring pieces with equal properties become one run, so a phrase split over several
        // spans or text events can still be found by runWith.
        if (!paragraph->runs.empty() && paragraph->runs.back().properties == properties)
            paragraph->runs.back().text += text;
        else
            paragraph->runs.push_back({text, properties});
    };

    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        const QString name = reader.qualifiedName().toString();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.isStartElement()) {
            if (name == QLatin1String("style:style")) {
                styleName = attributes.value(QLatin1String("style:name")).toString();
            } else if (name == QLatin1String("style:text-properties") ||
                       name == QLatin1String("style:paragraph-properties")) {
                // Text and paragraph properties share one map per style; their qualified names,
                // such as "fo:font-weight" and "fo:text-align", serve as keys.
                for (const QXmlStreamAttribute& a : attributes)
                    styles[styleName].insert(a.qualifiedName().toString(), a.value().toString());
            } else if (name == QLatin1String("text:list")) {
                ++listDepth;
            } else if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
                document.paragraphs.emplace_back();
                // Adding an element can move the others in memory, so the pointer is taken anew
                // for each paragraph.
                paragraph = &document.paragraphs.back();
                const QString style = attributes.value(QLatin1String("text:style-name")).toString();
                paragraph->alignment = styles.value(style).value(QStringLiteral("fo:text-align"));
                paragraph->inList = listDepth > 0;
                // The paragraph's own style is the bottom entry and applies to text outside spans.
                // That is why a closing span pops only while more than one entry is left.
                spans.assign(1, style);
            } else if (name == QLatin1String("text:span")) {
                spans.push_back(attributes.value(QLatin1String("text:style-name")).toString());
            } else if (name == QLatin1String("text:s")) {
                // ODF collapses repeated blanks and writes them as an element with a count: a
                // count of 3 adds three spaces, and no count means one.
                const int count = attributes.hasAttribute(QLatin1String("text:c"))
                                      ? attributes.value(QLatin1String("text:c")).toInt()
                                      : 1;
                addText(QString(count, QLatin1Char(' ')));
            } else if (name == QLatin1String("text:tab")) {
                addText(QStringLiteral("\t"));
            } else if (name == QLatin1String("text:line-break")) {
                addText(QStringLiteral("\n"));
            } else if (name == QLatin1String("draw:frame")) {
                document.images.emplace_back();
                image = &document.images.back();
                image->widthInches =
                    inches(attributes.value(QLatin1String("svg:width")).toString());
                image->heightInches =
                    inches(attributes.value(QLatin1String("svg:height")).toString());
            } else if (name == QLatin1String("draw:image") && image && image->mimeType.isEmpty()) {
                image->mimeType = attributes.value(QLatin1String("draw:mime-type")).toString();
            } else if (name == QLatin1String("office:binary-data") && image &&
                       image->bytes.isEmpty()) {
                // A frame may hold alternative forms of one picture. Because type and bytes are
                // set only while still empty, the first form is kept.
                inBinary = true;
            }
        } else if (reader.isEndElement()) {
            if (name == QLatin1String("text:list"))
                --listDepth;
            else if (name == QLatin1String("text:p") || name == QLatin1String("text:h"))
                paragraph = nullptr;
            else if (name == QLatin1String("text:span") && spans.size() > 1)
                spans.pop_back();
            else if (name == QLatin1String("office:binary-data") && inBinary) {
                inBinary = false;
                // The base64 text is broken into lines, so its white space is removed before
                // decoding. `image` is set here, since inBinary is turned on only inside a frame.
                image->bytes =
                    QByteArray::fromBase64(base64.simplified().replace(' ', QByteArray()));
                base64.clear();
            } else if (name == QLatin1String("draw:frame"))
                image = nullptr;
        } else if (reader.isCharacters()) {
            // The reader may deliver the data in several pieces, so they are collected until the
            // end tag. Other text inside a frame, such as a picture's description, is kept out of
            // the paragraph.
            if (inBinary)
                base64 += reader.text().toLatin1();
            else if (!image)
                addText(reader.text().toString());
        }
    }
    return document;
}

} // namespace kova::test
