// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/window_kit.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

namespace kova::ui {

QFont sansSerifFont(int pixelHeight) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

void shrinkFontToFit(QLabel* label, int smallestPixelHeight) {
    QFont font = label->font();
    const QRect room(0, 0, 10000, 10000);
    // No wrap flag is passed, so only the text's own line breaks split it and the width is that of
    // its widest line.
    const auto width = [&] {
        return QFontMetrics(font)
            .boundingRect(room, Qt::AlignLeft | Qt::AlignTop, label->text())
            .width();
    };
    // The label must already have its final width. A font sized in points reports a pixel size of
    // -1, so it is left as it is.
    while (font.pixelSize() > smallestPixelHeight && width() > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

QFrame* makePanel(QWidget* parent, const char* objectName, int frameStyle) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(objectName));
    frame->setFrameStyle(frameStyle);
    return frame;
}

QString multiLineText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()))
        .replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString spokenText(std::string_view text) {
    // simplified() also trims the ends and collapses runs of blanks, so "a\r\n b" becomes "a b".
    return multiLineText(text).simplified();
}

} // namespace kova::ui
