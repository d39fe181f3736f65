// SPDX-License-Identifier: GPL-2.0-or-later
// Driving the formatting controls of the main window as a user does: selecting text, picking an
// entry in a drop-down list, pressing a size arrow, and reading the document's formats.
#pragma once

#include <QPoint>
#include <QString>
#include <QTextCharFormat>

class QComboBox;
class QSpinBox;

// Puts plain text in the document (formats cleared) with the caret at its end.
void setDocumentText(const QString& text);
// Selects from anchor to position in the document (position < anchor selects backwards).
void selectText(int anchor, int position);
// The format of the character at position.
QTextCharFormat charAt(int position);
// Opens the list of box and clicks the entry at index.
void chooseInList(QComboBox* box, int index);
// Where the up or down arrow of a spin box is, and a click there.
QPoint arrowCentre(QSpinBox* box, bool up);
void clickArrow(QSpinBox* box, bool up);
