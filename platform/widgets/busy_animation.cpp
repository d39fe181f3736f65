// SPDX-License-Identifier: GPL-2.0-or-later
// Drawn by ourselves: the desktop's standard find-file clip does not exist here, and a few
// painter calls per frame are lighter than shipping a movie file and a decoder plugin.
#include "platform/widgets/busy_animation.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace kova::platform {

BusyAnimation::BusyAnimation(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setFixedSize(48, 50);
    timer_->setInterval(kFrameInterval);
    connect(timer_, &QTimer::timeout, this, &BusyAnimation::nextFrame);
}

void BusyAnimation::start() {
    timer_->start();
}

void BusyAnimation::stop() {
    timer_->stop();
    frame_ = 0;
    update();
}

bool BusyAnimation::isActive() const {
    return timer_->isActive();
}

QSize BusyAnimation::sizeHint() const {
    return {48, 50};
}

void BusyAnimation::nextFrame() {
    frame_ = (frame_ + 1) % kFrameCount;
    update();
}

void BusyAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A sheet with a folded corner and lines of text.
    const QColor ink(60, 60, 60);
    QPainterPath sheet;
    sheet.moveTo(8, 4);
    sheet.lineTo(30, 4);
    sheet.lineTo(38, 12);
    sheet.lineTo(38, 44);
    sheet.lineTo(8, 44);
    sheet.closeSubpath();
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    painter.drawPolyline(QPolygonF{{30, 4}, {30, 12}, {38, 12}});
    painter.setPen(QPen(QColor(120, 120, 160), 1));
    for (int y = 16; y <= 40; y += 4)
        painter.drawLine(12, y, y % 8 == 0 ? 34 : 30, y);

    // The glass circles over the sheet, one turn in kFrameCount frames.
    const double angle = 2 * std::numbers::pi * frame_ / kFrameCount;
    const QPointF centre(23 + 9 * std::cos(angle), 24 + 9 * std::sin(angle));
    painter.setPen(QPen(QColor(110, 70, 20), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(5, 5), centre + QPointF(11, 11));
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(QColor(170, 210, 255, 150));
    painter.drawEllipse(centre, 7, 7);
}

} // namespace kova::platform
