// SPDX-License-Identifier: GPL-2.0-or-later
// The small pieces every window of the program builds with: the stand-in for the windows'
// "MS Sans Serif", framed panels, and texts written with "\r\n" line breaks.
#pragma once

#include <QFont>
#include <QString>

#include <string_view>

class QFrame;
class QLabel;
class QWidget;

namespace kova::ui {

// "MS Sans Serif" at a pixel height: the desktop's sans face at that height.
QFont sansSerifFont(int pixelHeight);

// The desktop's sans face is wider than the one the fixed layouts were drawn for; a label whose
// text would be cut off at its fixed width gets a smaller pixel height instead, so the whole
// text stays readable.
void shrinkFontToFit(QLabel* label, int smallestPixelHeight = 8);

// A frame named `objectName` with the given QFrame::Shape | QFrame::Shadow.
QFrame* makePanel(QWidget* parent, const char* objectName, int frameStyle);

// Qt's labels and tool tips break lines at "\n"; a stray "\r" would show as a glyph.
QString multiLineText(std::string_view text);
// A hint read aloud as one phrase: the line breaks become blanks.
QString spokenText(std::string_view text);

} // namespace kova::ui
