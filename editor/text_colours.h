// The 16 named colours of the text-colour box, in list order.
#pragma once

#include <QColor>
#include <QString>

#include <array>

// One entry of the list. The name points at a string literal, so nothing here owns or frees it.
struct NamedColour {
    const char* name;
    QColor colour;
};

// The table is built on the first call and shared by all later ones, so the reference stays good
// until static destruction. Index 0 is Negro and 15 is Blanco.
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
