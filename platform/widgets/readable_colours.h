// SPDX-License-Identifier: GPL-2.0-or-later
// Colours that stay readable on light and dark desktops: the contrast of two colours as the
// accessibility guidelines measure it, a brand colour moved until it reads on a background, the
// light palette of the branded areas, and pictures drawn in the palette's text colour.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>

class QWidget;

namespace kova::ui {

// 1 (same colour) to 21 (black on white), from the relative luminances of the two colours.
double contrastRatio(const QColor& a, const QColor& b);

// `preferred` when it has `minimum` contrast on `background`; else the same hue made lighter
// (on a dark background) or darker (on a light one) until it has.
QColor readableOn(const QColor& preferred, const QColor& background, double minimum);

// Whether the palette draws dark windows (a dark desktop scheme).
bool isDarkPalette(const QPalette& palette);

// The header of the main window and the pages of the information windows draw the program's own
// brand (navy names, logos): they keep a light background of their own on every desktop.
QPalette brandedPalette();
void useBrandedPalette(QWidget* area);

// An SVG picture of a button (its resource path); on a dark desktop its colours too dark for the
// buttons are made lighter and its default black is the buttons' text colour.
QIcon readablePicture(const QString& path, const QPalette& palette);
// The main window's tool picture NAME, 16 x 16: as drawn at build time (drawnPicture()), or on a
// dark desktop ":/icons/NAME.svg" as readablePicture() makes it.
QIcon toolPicture(const QString& name, const QPalette& palette);

} // namespace kova::ui
