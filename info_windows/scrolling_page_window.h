// SPDX-License-Identifier: GPL-2.0-or-later
// What the credits and institution windows are built on: a fixed dialog at its own place on the
// screen with a lowered panel filling it, a tall page in a scroll box that scrolls slowly by
// itself while the "Movie" box is ticked, a bottom bar with that box and the flat "Aceptar"
// button, and the timer that paces the page. Each window lays its own controls on the page and
// may add its own panel and bar buttons.
#pragma once

#include "info_windows/page_scroll.h"
#include "platform/widgets/named_widget.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

class QCheckBox;
class QFrame;
class QScrollArea;
class QTimer;
class QToolButton;

namespace kova::info {

// A window's name, size and place, and its page.
struct PageWindowLayout {
    const char* name; // the caption, also the object name and the accessible name
    QSize clientSize;
    QPoint place;    // on the screen
    QRect pageBox;   // `ScrollBox1` within `Panel1`
    int pageHeight;  // pixels
    int turnUpAbove; // the page turns upward once its position passes this
};

class ScrollingPageWindow : public QDialog {
    Q_OBJECT
public:
    QFrame* Panel1;          // lowered panel filling the window
    QScrollArea* ScrollBox1; // the self-scrolling page

    // ---- bottom bar ----
    QFrame* Panel2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;      // "Movie": the page scrolls by itself while ticked
    QToolButton* SpeedButton1 = nullptr; // "Aceptar": closes the window

    QTimer* Timer1; // the scrolling pace

    void FormCreate(QObject* sender);
    void FormActivate(QObject* sender);
    void Timer1Timer(QObject* sender);
    void SpeedButton1Click(QObject* sender);

protected:
    // Builds the window with its empty page and starts the timer; the window then lays out
    // its page and calls addBottomBar(), its own bar buttons, and addAcceptButton(), in that
    // order, which is the order the keyboard and screen readers go through them.
    ScrollingPageWindow(const PageWindowLayout& layout, QWidget* parent);

    // A raised panel within `Panel1`.
    QFrame* addPanel(const char* name, const QRect& geometry);
    // `Panel2` at geometry with the "Movie" box `CheckBox1` at (8, 8).
    void addBottomBar(const QRect& geometry);
    // A flat button in the bottom bar with a caption and a picture beside it.
    QToolButton* addBarButton(const char* name, const QString& caption, const QRect& geometry);
    // `SpeedButton1`, "Aceptar", at geometry in the bottom bar; it closes the window.
    void addAcceptButton(const QRect& geometry);

    template <class Control>
    static Control* place(Control* control, const char* name, const QRect& geometry,
                          const QString& accessibleName) {
        kova::platform::named(control, name, accessibleName);
        control->setGeometry(geometry);
        return control;
    }
    // Widens a text control to its text where the desktop's font needs more room than the
    // width given; its place and height stay.
    static void growToText(QWidget& text);

    bool event(QEvent* event) override;

private:
    int turnUpAbove_;
    ScrollDirection direction_ = ScrollDirection::Down;
};

} // namespace kova::info
