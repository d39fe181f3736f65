// What the credits and institution windows share: a fixed dialog at its own place on the
// screen, a lowered panel filling it, and the flat "Aceptar" button that closes it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QFrame;
class QString;
class QToolButton;

namespace kova::ui {

// Names, sizes and places the window; returns its lowered panel `Panel1`.
QFrame* setUpInfoWindow(QDialog& window, const QString& name, QSize clientSize, QPoint place);
// The "Aceptar" button `SpeedButton1` at `geometry` within the panel.
QToolButton* makeAcceptButton(QFrame& panel, const QRect& geometry);

} // namespace kova::ui
