// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/drawn_pictures.h"

#include <QImage>
#include <QResource>

#include <cstring>

namespace kova::ui {

QPixmap drawnPixmap(const QString& name, QSize size) {
    // Bare premultiplied ARGB pixels: Qt's image readers would look through every image plug-in
    // for each picture, which took longer at start than all the rest of the pictures' work.
    const QByteArray pixels = QResource(QStringLiteral(":/icons/drawn/%1-%2x%3.argb32")
                                            .arg(name)
                                            .arg(size.width())
                                            .arg(size.height()))
                                  .uncompressedData();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || pixels.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), pixels.constData(), size_t(pixels.size()));
    return QPixmap::fromImage(std::move(image));
}

QIcon drawnPicture(const QString& name, QSize shown) {
    QIcon icon;
    for (const QSize size : {shown, shown * 2})
        if (const QPixmap pixmap = drawnPixmap(name, size); !pixmap.isNull())
            icon.addPixmap(pixmap);
    return icon;
}

} // namespace kova::ui
