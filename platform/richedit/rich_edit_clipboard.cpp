// SPDX-License-Identifier: GPL-2.0-or-later
// Clipboard forms of the document, written by our RTF writer and read by our reader.
#include "platform/richedit/rich_edit_clipboard.h"

#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"
#include "platform/document/document_model.h"
#include "platform/files/plain_text.h"
#include "platform/rtf/rtf_codec.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>
#include <variant>
#include <vector>

namespace kova::platform {

namespace {

// Converts a selection or a single picture into clipboard data, and clipboard data back into
// document content. A copy first builds a separate document from the selection and derives each
// form from it, with HTML last because that step rewrites the pictures' names in the copy. A paste
// tries RTF, HTML, a picture and plain text in turn. The first form that can be read settles the
// outcome, even when it is then refused for length. Pictures are characters whose format names an
// image resource, so the helpers find them by position and carry the resources across separately.
const QString kRtfType = QStringLiteral("text/rtf");
const QString kApplicationRtfType = QStringLiteral("application/rtf");
// LibreOffice offers its RTF under this name as well.
const QString kRichTextType = QStringLiteral("text/richtext");
const QString kEmfType = QStringLiteral("image/x-emf");
const QString kWmfType = QStringLiteral("image/x-wmf");
const QString kJpegType = QStringLiteral("image/jpeg");
const QString kBmpType = QStringLiteral("image/bmp");

// Positions of the pictures of the document, in document order.
std::vector<int> picturePositions(const QTextDocument& document) {
    std::vector<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Neighbouring pictures with equal formats share one fragment, so every character of
            // it counts: a fragment at position 5 of length 3 gives 5, 6 and 7.
            if (fragment.charFormat().isImageFormat())
                for (int i = 0; i < fragment.length(); ++i)
                    positions.push_back(fragment.position() + i);
        }
    return positions;
}

// Leaves the cursor after the selected character, which is where charFormat() looks back from, so
// callers read the format of exactly that character. There must be a character at `position`.
QTextCursor characterAt(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return cursor;
}

// A name the document does not hold is passed on to its loadResource, which is how
// ClipboardHtmlDocument gets to decode data URLs. When nothing usable comes back the image is
// null, and callers have to test for that.
QImage imageResource(const QTextDocument& document, const QString& name) {
    return qvariant_cast<QImage>(document.resource(QTextDocument::ImageResource, QUrl(name)));
}

// The decoded pictures travel as resources, which a fragment does not carry.
void copyPictureResources(const QTextDocument& from, QTextDocument& to) {
    // Walks the format collection rather than the text, so a format shared by many pictures is
    // handled once. The names stay the same, since the formats in the inserted fragment refer to
    // them.
    for (const QTextFormat& format : from.allFormats()) {
        if (!format.isImageFormat())
            continue;
        const QString name = format.toImageFormat().name();
        const QImage image = imageResource(from, name);
        if (!image.isNull())
            to.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
}

// The default font is taken over because text that sets no font of its own falls back on it. Undo
// is off, as these documents only carry content from one place to another.
std::unique_ptr<QTextDocument> newContentDocument(const QTextDocument& like) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(like.defaultFont());
    document->setUndoRedoEnabled(false);
    return document;
}

std::unique_ptr<QTextDocument> selectionDocument(const QTextCursor& selection) {
    auto copy = newContentDocument(*selection.document());
    QTextCursor(copy.get()).insertFragment(selection.selection());
    copyPictureResources(*selection.document(), *copy);
    return copy;
}

// Other programs cannot reach our resources: each picture goes inline as a data URL.
QString htmlWithInlinePictures(QTextDocument& document) {
    // Only formats change here, not the number of characters, so positions gathered beforehand
    // stay right while going forwards. A picture without an image keeps its old name.
    for (const int position : picturePositions(document)) {
        QTextCursor cursor = characterAt(document, position);
        QTextImageFormat format = cursor.charFormat().toImageFormat();
        const QImage image = imageResource(document, format.name());
        if (image.isNull())
            continue;
        format.setName(QStringLiteral("data:image/png;base64,") +
                       QString::fromLatin1(pngBytes(image).toBase64()));
        // setCharFormat replaces the whole format, so the cleared property really disappears;
        // merging would leave it on the character.
        format.clearProperty(PictureBytes);
        cursor.setCharFormat(format);
    }
    return document.toHtml();
}

QString plainTextOf(const QTextDocument& document) {
    // The writer's bytes are read as UTF-8, and each CR LF pair becomes a single newline.
    QString text = QString::fromUtf8(writePlainText(document));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A picture decoded with the limits a picture in a file has.
QImage decodeCheckedImage(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before any pixels are decoded, so an oversized picture is refused
    // without allocating memory for it. An image whose size cannot be told in advance is refused
    // too; a side of exactly kMaxPictureSide passes.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {};
    QImage image;
    reader.read(&image);
    return image;
}

// HTML from the clipboard may name files or web addresses for its pictures and style sheets;
// a paste reads only what the HTML itself carries (data URLs), never a file or the network.
class ClipboardHtmlDocument : public QTextDocument {
protected:
    // Never calls the base class, whose own version would read local files. An empty result makes
    // adoptHtmlPictures drop the picture.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource || name.scheme() != u"data")
            return {};
        const QString url = name.toString();
        const qsizetype comma = url.indexOf(u',');
        if (comma < 0)
            return {};
        // Skips the five characters of "data:". In "data:image/png;base64,iVBO" the comma is at
        // 21, so the header is the 16 characters "image/png;base64" and the payload starts at 22.
        // The header only decides between base64 and percent encoding.
        const QString header = url.mid(5, comma - 5);
        const QByteArray payload = url.mid(comma + 1).toLatin1();
        const QByteArray bytes = header.endsWith(QLatin1String(";base64"))
                                     ? QByteArray::fromBase64(payload)
                                     : QByteArray::fromPercentEncoding(payload);
        const QImage image = decodeCheckedImage(bytes);
        return image.isNull() ? QVariant() : QVariant(image);
    }
};

// Each picture of pasted HTML becomes a picture of ours (PNG bytes of what it shows); pictures
// that cannot be had are left out.
void adoptHtmlPictures(QTextDocument& document) {
    std::vector<int> positions = picturePositions(document);
    // Works from the end backwards because removing and inserting shift everything after them.
    // With pictures at 4 and 9, dropping the one at 4 first would move the other to 8.
    std::reverse(positions.begin(), positions.end());
    for (const int position : positions) {
        QTextCursor cursor = characterAt(document, position);
        // Must be read before the character is removed, since the name and the requested size live
        // in its format.
        const QTextImageFormat format = cursor.charFormat().toImageFormat();
        const QImage image = imageResource(document, format.name());
        if (image.isNull()) {
            cursor.removeSelectedText();
            continue;
        }
        Picture picture;
        picture.kind = PictureKind::Png;
        picture.bytes = pngBytes(image);
        const QSizeF natural = naturalPictureSize(image);
        // A width or height the HTML does not give reads as 0 and falls back to the natural size.
        const double width = format.width() > 0 ? format.width() : natural.width();
        const double height = format.height() > 0 ? format.height() : natural.height();
        picture.displaySize =
            QSizeF(std::min(width, kMaxDisplayPixels), std::min(height, kMaxDisplayPixels));
        cursor.removeSelectedText();
        insertPicture(cursor, picture);
    }
}

std::unique_ptr<QTextDocument> readClipboardRtf(const QMimeData& data, const QTextDocument& like) {
    for (const QString& type : {kRtfType, kApplicationRtfType, kRichTextType}) {
        if (!data.hasFormat(type))
            continue;
        // Each attempt gets a new document, so nothing left by a refused read mixes with the next
        // type's content.
        auto document = newContentDocument(like);
        if (readRtf(data.data(type), *document))
            return document;
    }
    return nullptr;
}

std::unique_ptr<QTextDocument> readClipboardHtml(const QMimeData& data, const QTextDocument& like) {
    // HTML that is present is never refused here, so once it is reached the picture and plain text
    // forms are not tried.
    if (!data.hasHtml())
        return nullptr;
    auto document = std::make_unique<ClipboardHtmlDocument>();
    document->setDefaultFont(like.defaultFont());
    document->setUndoRedoEnabled(false);
    document->setHtml(data.html());
    adoptHtmlPictures(*document);
    return document;
}

// A file's own bytes, kept as they are; a picture of more pixels than the document may hold
// is left to the bitmap form.
std::optional<Picture> readClipboardFile(const QMimeData& data) {
    for (const auto& [type, kind] :
         {std::pair{kEmfType, PictureKind::Emf}, std::pair{kWmfType, PictureKind::Wmf},
          std::pair{kJpegType, PictureKind::Jpeg}, std::pair{kBmpType, PictureKind::Bitmap}}) {
        if (!data.hasFormat(type))
            continue;
        Picture picture{data.data(type), kind, {}};
        // Decoding is only a test; the image is thrown away and the original bytes are kept. Data
        // that does not decode gives the next type its turn.
        if (!decodePicture(picture.bytes, picture.kind).isNull())
            return picture;
    }
    return std::nullopt;
}

std::optional<Picture> readClipboardPicture(const QMimeData& data) {
    // File bytes come before the bitmap because pictureMimeData offers both: a copied JPEG would
    // otherwise come back as a PNG.
    if (std::optional<Picture> file = readClipboardFile(data))
        return file;
    if (!data.hasImage())
        return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
        return std::nullopt;
    // A bitmap goes into the document as a lossless PNG of the same pixels (palette included).
    return Picture{pngBytes(image), PictureKind::Png, naturalPictureSize(image)};
}

// Characters in the document once `added` characters replace the selection.
bool withinLimit(const QTextCursor& cursor, qsizetype added) {
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    // characterCount() includes the final paragraph separator, hence the 1 taken off. A count of
    // 101 with 10 characters selected and 5 added gives 101 - 1 - 10 + 5 = 95. Reaching the limit
    // exactly is allowed.
    return cursor.document()->characterCount() - 1 - selected + added <= kMaxDocumentCharacters;
}

bool pasteDocument(QTextCursor& cursor, const QTextDocument& content) {
    if (!withinLimit(cursor, content.characterCount() - 1))
        return false;
    // Resources go in after the length check, so a refusal leaves the target untouched, and before
    // the fragment, so its pictures can be found as soon as they arrive.
    copyPictureResources(content, *cursor.document());
    cursor.beginEditBlock();
    cursor.insertFragment(QTextDocumentFragment(&content));
    cursor.endEditBlock();
    return true;
}

} // namespace

std::unique_ptr<QMimeData> mimeDataFromSelection(const QTextCursor& selection) {
    if (!selection.hasSelection() || !selection.document())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    std::unique_ptr<QTextDocument> content = selectionDocument(selection);
    const QByteArray rtf = writeRtf(*content);
    data->setData(kRtfType, rtf);
    data->setData(kApplicationRtfType, rtf);
    const std::vector<int> pictures = picturePositions(*content);
    // A count of 2 is one character plus the final separator, so the image is offered only when
    // the picture stands alone; a picture and one letter would count 3.
    if (pictures.size() == 1 && content->characterCount() == 2) {
        const QTextImageFormat format = characterAt(*content, 0).charFormat().toImageFormat();
        const QImage image = imageResource(*content, format.name());
        if (!image.isNull())
            data->setImageData(image);
    }
    data->setText(plainTextOf(*content));
    data->setHtml(htmlWithInlinePictures(*content));
    return data;
}

std::unique_ptr<QMimeData> pictureMimeData(const Picture& picture) {
    if (picture.kind == PictureKind::Icon)
        throw DocumentError(QStringLiteral("Clipboard does not support Icons"));
    auto data = std::make_unique<QMimeData>();
    // The file's own bytes go along, so that a paste keeps them (a photo stays a JPEG).
    if (picture.kind == PictureKind::Emf)
        data->setData(kEmfType, picture.bytes);
    else if (picture.kind == PictureKind::Wmf)
        data->setData(kWmfType, picture.bytes);
    else if (picture.kind == PictureKind::Jpeg)
        data->setData(kJpegType, picture.bytes);
    else if (picture.kind == PictureKind::Bitmap)
        data->setData(kBmpType, picture.bytes);
    // A PNG matches none of the branches above, so this image is its only form, and
    // readClipboardPicture encodes it as PNG again on paste.
    data->setImageData(decodePicture(picture.bytes, picture.kind));
    return data;
}

bool canPasteMimeData(const QMimeData& data) {
    // Looks only at which types are offered and decodes nothing. Damaged RTF on its own gives true
    // here, while pasteMimeData then returns false.
    for (const QString& type : {kRtfType, kApplicationRtfType, kRichTextType, kEmfType, kWmfType})
        if (data.hasFormat(type))
            return true;
    return data.hasHtml() || data.hasImage() || data.hasText();
}

bool pasteMimeData(QTextCursor& cursor, const QMimeData& data) {
    const QTextDocument& target = *cursor.document();
    if (auto content = readClipboardRtf(data, target))
        return pasteDocument(cursor, *content);
    if (auto content = readClipboardHtml(data, target))
        return pasteDocument(cursor, *content);
    if (const std::optional<Picture> picture = readClipboardPicture(data)) {
        // A picture takes up one character, whatever its size in pixels.
        if (!withinLimit(cursor, 1))
            return false;
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        const bool inserted = insertPicture(cursor, *picture);
        cursor.endEditBlock();
        return inserted;
    }
    if (!data.hasText())
        return false;
    QString text = data.text();
    // Pairs go first: "a\r\nb" becomes "a\nb", whereas replacing lone carriage returns first would
    // give two newlines. Both replacements precede the limit check, so it counts what is really
    // inserted.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (!withinLimit(cursor, text.size()))
        return false;
    cursor.beginEditBlock();
    // insertText replaces the selection itself and starts a new paragraph at each newline.
    cursor.insertText(text);
    cursor.endEditBlock();
    return true;
}

} // namespace kova::platform
