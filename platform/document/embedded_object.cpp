// SPDX-License-Identifier: GPL-2.0-or-later
// Embedded objects in the document: their format, the image they show and their drawing.
#include "platform/document/embedded_object.h"

#include "platform/document/document_limits.h"

#include <QAbstractFileIconProvider>
#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace kova::platform {

namespace {

constexpr int kIconSide = 32;

QSizeF sizeProperty(const QTextFormat& format) {
    return format.property(ObjectDisplaySize).toSizeF();
}

// A linked object keeps no bytes in the document: they are read from its file when needed.
void setObjectProperties(QTextFormat& format, const EmbeddedObject& object) {
    format.setProperty(ObjectTypeName, object.typeName);
    format.setProperty(ObjectFileName, object.fileName);
    format.setProperty(ObjectLinkPath, object.linkPath);
    format.setProperty(ObjectBytes, object.linkPath.isEmpty() ? object.bytes : QByteArray());
    format.setProperty(ObjectDisplayAsIcon, object.displayAsIcon);
    format.setProperty(ObjectDisplaySize, object.displaySize);
}

// What the object's own bytes are: the embedded copy, or the linked file as it is now.
QByteArray objectContent(const EmbeddedObject& object) {
    if (object.linkPath.isEmpty())
        return object.bytes;
    QFile file(object.linkPath);
    // Only to show a picture's content: a large linked file is shown as its icon instead.
    if (file.size() > 64 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A sheet with a folded corner, for types the desktop has no icon for.
QImage drawnFileIcon() {
    QImage image(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(6, 2);
    sheet.lineTo(20, 2);
    sheet.lineTo(27, 9);
    sheet.lineTo(27, 30);
    sheet.lineTo(6, 30);
    sheet.closeSubpath();
    painter.setPen(QPen(QColor(80, 80, 80), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    painter.drawPolyline(QPolygonF({QPointF(20, 2), QPointF(20, 9), QPointF(27, 9)}));
    painter.setPen(QPen(QColor(120, 140, 200), 1));
    for (int y = 14; y <= 26; y += 4)
        painter.drawLine(10, y, 23, y);
    return image;
}

QImage typeIcon(const EmbeddedObject& object, const QByteArray& content) {
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(object.fileName, content);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull() && !object.linkPath.isEmpty())
        icon = QAbstractFileIconProvider().icon(QFileInfo(object.linkPath));
    const QImage image = icon.isNull() ? QImage() : icon.pixmap(kIconSide, kIconSide).toImage();
    return image.isNull() ? drawnFileIcon() : image;
}

// The icon with the file name under it, as a file manager shows a file.
QImage iconWithCaption(const EmbeddedObject& object, const QByteArray& content) {
    const QImage icon = typeIcon(object, content);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    QString caption = QFileInfo(object.fileName).fileName();
    if (caption.isEmpty())
        caption = object.typeName;
    caption = metrics.elidedText(caption, Qt::ElideMiddle, 200);
    const int width = std::max(kIconSide + 8, metrics.horizontalAdvance(caption) + 8);
    const int height = kIconSide + 4 + metrics.height() + 2;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(QRect((width - kIconSide) / 2, 0, kIconSide, kIconSide), icon);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, kIconSide + 4, width, metrics.height()), Qt::AlignCenter, caption);
    return image;
}

// Hashing all of a large embedded file on every paint would be slow; the bytes are shared
// with the format, so their address tells one version from another (the cache holds on to
// the bytes, so no later version can take over the address while the entry lives).
QString imageCacheKey(const EmbeddedObject& object) {
    const QByteArray head = object.bytes.left(4096);
    // A link shows its file as it is now: a changed file is another entry.
    QString linkedVersion;
    if (!object.linkPath.isEmpty()) {
        const QFileInfo linked(object.linkPath);
        linkedVersion = QString::number(linked.lastModified().toMSecsSinceEpoch()) + u'/' +
                        QString::number(linked.size());
    }
    return linkedVersion + QChar(1) + object.typeName + QChar(1) + object.fileName + QChar(1) +
           object.linkPath + QChar(1) + (object.displayAsIcon ? u'1' : u'0') + QChar(1) +
           QString::number(reinterpret_cast<quintptr>(object.bytes.constData()), 16) + QChar(1) +
           QString::number(object.bytes.size()) + QChar(1) + QString::number(qHash(head), 16);
}

// Draws the objects of one document; the images are kept because an icon lookup or a decode
// on every paint would make scrolling slow.
class EmbeddedObjectHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit EmbeddedObjectHandler(QObject* parent) : QObject(parent) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const auto object = embeddedObjectFromFormat(format);
        if (!object)
            return {};
        if (!object->displaySize.isEmpty())
            return object->displaySize;
        return image(*object).size();
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        if (const auto object = embeddedObjectFromFormat(format))
            painter->drawImage(rect, image(*object));
    }

private:
    QImage image(const EmbeddedObject& object) {
        const QString key = imageCacheKey(object);
        auto found = cache_.constFind(key);
        if (found != cache_.constEnd())
            return found->image;
        if (cache_.size() > kObjectImageCacheSize)
            cache_.clear();
        const QImage image = embeddedObjectImage(object);
        cache_.insert(key, {object.bytes, image});
        return image;
    }

    struct Entry {
        QByteArray bytes; // keeps the address in the key taken
        QImage image;
    };
    QHash<QString, Entry> cache_;
};

} // namespace

void registerEmbeddedObjectHandler(QTextDocument* document) {
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    static const char* const kRegistered = "kovaEmbeddedObjectHandler";
    if (layout->property(kRegistered).toBool())
        return;
    layout->registerHandler(EmbeddedObjectType, new EmbeddedObjectHandler(layout));
    layout->setProperty(kRegistered, true);
}

void insertEmbeddedObject(QTextCursor& cursor, const EmbeddedObject& object) {
    QTextCharFormat format = cursor.charFormat();
    format.setObjectType(EmbeddedObjectType);
    setObjectProperties(format, object);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

std::optional<EmbeddedObject> embeddedObjectFromFormat(const QTextFormat& format) {
    if (format.objectType() != EmbeddedObjectType)
        return std::nullopt;
    EmbeddedObject object;
    object.typeName = format.stringProperty(ObjectTypeName);
    object.fileName = format.stringProperty(ObjectFileName);
    object.linkPath = format.stringProperty(ObjectLinkPath);
    object.bytes = format.property(ObjectBytes).toByteArray();
    object.displayAsIcon = format.boolProperty(ObjectDisplayAsIcon);
    object.displaySize = sizeProperty(format);
    return object;
}

QImage embeddedObjectImage(const EmbeddedObject& object) {
    const QByteArray content = objectContent(object);
    if (!object.displayAsIcon) {
        QImage picture = QImage::fromData(content);
        if (!picture.isNull())
            return picture;
    }
    return iconWithCaption(object, content);
}

QSizeF embeddedObjectSize(const EmbeddedObject& object) {
    if (!object.displaySize.isEmpty())
        return object.displaySize;
    return embeddedObjectImage(object).size();
}

std::optional<EmbeddedObject> embeddedObjectAt(const QTextDocument& document, int position) {
    if (position < 0 || position >= document.characterCount() - 1 ||
        document.characterAt(position) != QChar::ObjectReplacementCharacter)
        return std::nullopt;
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return embeddedObjectFromFormat(cursor.charFormat());
}

bool replaceEmbeddedObject(QTextDocument& document, int position, const EmbeddedObject& object) {
    if (!embeddedObjectAt(document, position))
        return false;
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    QTextCharFormat format = cursor.charFormat();
    setObjectProperties(format, object);
    cursor.setCharFormat(format);
    return true;
}

bool setEmbeddedObjectDisplaySize(QTextDocument& document, int position, const QSizeF& size) {
    auto object = embeddedObjectAt(document, position);
    if (!object)
        return false;
    object->displaySize = size;
    return replaceEmbeddedObject(document, position, *object);
}

} // namespace kova::platform

#include "embedded_object.moc"
