// SPDX-License-Identifier: GPL-2.0-or-later
// BusyAnimation: the small looping search picture of the busy indicator, 48 x 50 pixels and
// 23 frames: a magnifying glass circling over a sheet of paper, drawn with QPainter.
#pragma once

#include <QWidget>

class QTimer;

namespace kova::platform {

class BusyAnimation : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameCount = 23;
    static constexpr int kFrameInterval = 60; // ms

    explicit BusyAnimation(QWidget* parent = nullptr);

    void start();                        // plays frames 1 to 23 without end, from where it stands
    void stop();                         // stops and goes back to the first frame
    bool isActive() const;               // playing
    int frame() const { return frame_; } // 0-based

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void nextFrame();

    QTimer* timer_;
    int frame_ = 0;
};

} // namespace kova::platform
