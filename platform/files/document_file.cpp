// SPDX-License-Identifier: GPL-2.0-or-later
// Reading and writing the document files.
#include "platform/files/document_file.h"

#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"
#include "platform/files/heap_room.h"
#include "platform/files/plain_text.h"
#include "platform/files/prefault.h"
#include "platform/rtf/rtf_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QSaveFile>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace kova::platform {

namespace {

using Reader = bool (*)(const QByteArray&, QTextDocument&);

bool rtfReader(const QByteArray& data, QTextDocument& document) {
    return readRtf(data, document);
}

// The reader fills a fresh document; only a complete, not oversized one is handed back.
std::unique_ptr<QTextDocument> readWith(Reader reader, const QByteArray& data,
                                        const QFont& defaultFont) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(defaultFont);
    document->setUndoRedoEnabled(false);
    if (!reader(data, *document) || document->characterCount() - 1 > kMaxDocumentCharacters)
        return nullptr;
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    return document;
}

// From this size on, a file is read into room made for its document (heap_room.h).
constexpr qsizetype kLargeFile = 1024 * 1024;

// The whole file, read into a buffer whose pages are mapped before it is filled.
QByteArray readWhole(QFile& file) {
    const qint64 size = file.size();
    if (size <= 0)
        return file.readAll(); // a device or a pipe: no size to go by
    QByteArray data(size, Qt::Uninitialized);
    prefault(data.data(), size_t(size));
    const qint64 read = file.read(data.data(), size);
    data.truncate(std::max<qint64>(read, 0));
    if (read == size)
        data += file.readAll(); // what a file growing meanwhile gained
    return data;
}

} // namespace

QFont defaultDocumentFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    return font;
}

bool isPlainTextFileName(const QString& fileName) {
    return QFileInfo(fileName).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

void saveDocumentFile(const QTextDocument& document, const QString& fileName) {
    const QString cannotCreate = QStringLiteral("Cannot create file %1").arg(fileName);
    // QSaveFile would replace a file we may not write to (the directory allows the rename).
    const QFileInfo info(fileName);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        throw DocumentError(cannotCreate);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw DocumentError(cannotCreate);
    const QByteArray data =
        isPlainTextFileName(fileName) ? writePlainText(document) : writeRtf(document);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        throw DocumentError(QStringLiteral("Failed to Save Stream"));
    }
    if (!file.commit())
        throw DocumentError(QStringLiteral("Failed to Save Stream"));
}

std::unique_ptr<QTextDocument> loadDocumentFile(const QString& fileName, const QFont& defaultFont) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw DocumentError(QStringLiteral("Cannot open file %1").arg(fileName));
    const QByteArray data = readWhole(file);
    if (file.error() != QFileDevice::NoError)
        throw DocumentError(QStringLiteral("Failed to Load Stream"));
    // A document takes about three times its file's size in memory (a 2.8 MB RTF, 9 MiB).
    std::optional<HeapRoom> room;
    if (data.size() >= kLargeFile)
        room.emplace(size_t(data.size()) * 4);

    const bool plainFirst = isPlainTextFileName(fileName);
    const Reader first = plainFirst ? &readPlainText : &rtfReader;
    const Reader second = plainFirst ? &rtfReader : &readPlainText;
    if (auto document = readWith(first, data, defaultFont))
        return document;
    // RTF the reader refused (too deep, too large, damaged) is reported as such: shown as plain
    // text it would be a screen of control words that looks like a document.
    if (second == &readPlainText && data.startsWith("{\\rtf"))
        throw DocumentError(QStringLiteral("Failed to Load Stream"));
    if (auto document = readWith(second, data, defaultFont))
        return document;
    throw DocumentError(QStringLiteral("Failed to Load Stream"));
}

} // namespace kova::platform
