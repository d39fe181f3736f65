// The windows' "MS Sans Serif": the desktop's sans face at the same pixel height.
#pragma once

#include <QFont>

inline QFont msSansSerif(int pixelHeight) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}
