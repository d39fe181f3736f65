// SPDX-License-Identifier: GPL-2.0-or-later
// The start of the document fuzz targets: fonts and images need a GUI application, and the
// offscreen platform needs no display; then the picture mode the environment asks for.
#pragma once

#include "picture_stub.h"

#include <QGuiApplication>

#include <cstdlib>

namespace kova::fuzz {

inline void startGuiApplication(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    choosePictureMode();
}

} // namespace kova::fuzz
