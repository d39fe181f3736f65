// The windows' "MS Sans Serif": the desktop's sans face at the same pixel height.
#pragma once

#include <QFont>

inline QFont msSansSerif(int pixelHeight) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

#include <QFontMetrics>
#include <QLabel>

// The desktop's sans face is wider than the one these fixed layouts were drawn for; a label
// whose text would be cut off at its fixed width gets a smaller pixel height instead, so the
// whole text stays readable.
inline void shrinkFontToFit(QLabel* label, int smallestPixelHeight = 8) {
    QFont font = label->font();
    const QRect room(0, 0, 10000, 10000);
    while (
        font.pixelSize() > smallestPixelHeight &&
        QFontMetrics(font).boundingRect(room, Qt::AlignLeft | Qt::AlignTop, label->text()).width() >
            label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}
