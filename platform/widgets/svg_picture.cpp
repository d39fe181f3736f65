#include "platform/widgets/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kova::platform {

SvgPicture::SvgPicture(const QString& fileName, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(fileName, this)) {
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio); // stretched to fill, as a picture box
}

bool SvgPicture::isValid() const {
    return renderer_->isValid();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderer_->render(&painter, QRectF(rect()));
}

} // namespace kova::platform
