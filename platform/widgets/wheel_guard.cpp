// SPDX-License-Identifier: GPL-2.0-or-later
// The wheel guard: an event filter owned by the box it guards.
#include "platform/widgets/wheel_guard.h"

#include <QEvent>
#include <QWidget>

namespace kova::platform {

namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    // An ignored wheel event that the filter has taken goes on to the parent widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* box = static_cast<QWidget*>(watched);
        if (box->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void wheelOnlyWithFocus(QWidget* box) {
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelGuard(box));
}

} // namespace kova::platform
