// SPDX-License-Identifier: GPL-2.0-or-later
// The 16 named text colours, in the order the text-colour box and the font dialog list them.
#pragma once

#include <QColor>

#include <array>

class QIcon;

namespace kova::platform {

struct NamedColour {
    const char* name; // UTF-8, shown as written
    QColor colour;
};

inline const std::array<NamedColour, 16>& textColours() {
    static const std::array<NamedColour, 16> colours{{
        {"Negro", QColor(0, 0, 0)},
        {"Marron", QColor(128, 0, 0)},
        {"Verde", QColor(0, 128, 0)},
        {"Oliva", QColor(128, 128, 0)},
        {"Azul Marino", QColor(0, 0, 128)},
        {"Purpura", QColor(128, 0, 128)},
        {"Azul Teal", QColor(0, 128, 128)},
        {"Gris", QColor(128, 128, 128)},
        {"Plata", QColor(192, 192, 192)},
        {"Rojo", QColor(255, 0, 0)},
        {"Lima", QColor(0, 255, 0)},
        {"Amarillo", QColor(255, 255, 0)},
        {"Azul", QColor(0, 0, 255)},
        {"Fuchsia", QColor(255, 0, 255)},
        {"Agua", QColor(0, 255, 255)},
        {"Blanco", QColor(255, 255, 255)},
    }};
    return colours;
}

// A small framed swatch of colour for a list entry.
QIcon colourSwatch(const QColor& colour);

} // namespace kova::platform
