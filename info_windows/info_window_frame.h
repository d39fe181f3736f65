// What the credits and institution windows share: a fixed dialog at its own place on the
// screen with a lowered panel filling it, the self-scrolling page in its scroll box, the bottom
// bar with the "Movie" box and the flat "Aceptar" button, and the page's timer.
#pragma once

#include "info_windows/page_scroll.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QCheckBox;
class QDialog;
class QFont;
class QFrame;
class QScrollArea;
class QString;
class QTimer;
class QToolButton;
class QWidget;

namespace kova::info {

// Names, sizes and places the window, gives it the program's icon; returns its lowered panel
// `Panel1`.
QFrame* setUpInfoWindow(QDialog& window, const QString& name, QSize clientSize, QPoint place);

// A panel named `name` at `geometry` within parent.
QFrame* makePanel(QWidget& parent, const char* name, const QRect& geometry);

// `ScrollBox1` at `geometry` with a two-pixel sunken border, a vertical scroll bar only and a
// page `pageHeight` pixels tall (the scroll box's widget) on which the callers lay their
// controls.
QScrollArea* makePageBox(QWidget& parent, const QRect& geometry, int pageHeight);

// Widens a text control to its text where the desktop's font needs more room than the width
// given; its place and height stay.
void growToText(QWidget& text);

// `CheckBox1`, "Movie", ticked, at (8, 8) in the bottom bar.
QCheckBox* makeMovieBox(QWidget& bar);

// A flat button with a caption and a picture beside it.
QToolButton* makeFlatButton(QWidget& parent, const char* name, const QString& caption,
                            const QRect& geometry);

// The "Aceptar" button `SpeedButton1` at `geometry` within parent.
QToolButton* makeAcceptButton(QWidget& parent, const QRect& geometry);

// `Timer1`, running from now on at the toolkit's usual 1000 ms.
QTimer* makePageTimer(QDialog& window);

// The page starts again from the top and the timer takes the scrolling pace.
void restartPage(QTimer& timer, QScrollArea& box);

// One scrolling step of box while the "Movie" box is ticked; direction turns at the ends.
void scrollPageStep(const QCheckBox& movie, QScrollArea& box, ScrollDirection& direction,
                    int turnUpAbove);

} // namespace kova::info
