// SPDX-License-Identifier: GPL-2.0-or-later
// The SVG is drawn by Qt's SVG image plugin, which loads Qt Svg when a picture is first painted,
// not when the program starts.
#include "platform/widgets/svg_picture.h"

#include <QImageReader>
#include <QPainter>

namespace kova::platform {

namespace {

// Read as SVG whatever the file's name, without asking the other image plugins first.
void readAsSvg(QImageReader& reader) {
    reader.setAutoDetectImageFormat(false);
}

} // namespace

SvgPicture::SvgPicture(const QString& fileName, QWidget* parent)
    : QWidget(parent), fileName_(fileName) {}

bool SvgPicture::isValid() const {
    QImageReader reader(fileName_, "svg");
    readAsSvg(reader);
    return reader.canRead();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (drawn_.size() != pixels) {
        QImageReader reader(fileName_, "svg");
        readAsSvg(reader);
        reader.setScaledSize(pixels); // the whole drawing, stretched as a picture box stretches
        drawn_ = reader.read();
        drawn_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(rect(), drawn_);
}

} // namespace kova::platform
