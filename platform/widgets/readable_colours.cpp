// SPDX-License-Identifier: GPL-2.0-or-later
// Readable colours: contrast, adjusted brand colours, the branded palette and tinted pictures.
#include "platform/widgets/readable_colours.h"

#include "platform/widgets/drawn_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kova::ui {

namespace {

double channel(double value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& preferred, const QColor& background, double minimum) {
    QColor colour = preferred.toHsl();
    const bool lighten = luminance(background) < 0.18;
    for (int step = 0; step < 100 && contrastRatio(colour, background) < minimum; ++step) {
        const int lightness = colour.lightness() + (lighten ? 5 : -5);
        colour.setHsl(colour.hslHue(), colour.hslSaturation(), std::clamp(lightness, 0, 255));
    }
    return colour.toRgb();
}

bool isDarkPalette(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window)) < 0.18;
}

QPalette brandedPalette() {
    // The face colour of the classic desktop, with black text, as the brand was drawn on.
    const QColor face(240, 240, 240);
    QPalette palette(Qt::black, face, Qt::white, QColor(160, 160, 160), QColor(200, 200, 200),
                     Qt::black, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, QColor(0, 0, 128));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

void useBrandedPalette(QWidget* area) {
    area->setPalette(brandedPalette());
    area->setAutoFillBackground(true);
}

QIcon toolPicture(const QString& name, const QPalette& palette) {
    if (!isDarkPalette(palette))
        return drawnPicture(name, QSize(16, 16));
    return readablePicture(QStringLiteral(":/icons/%1.svg").arg(name), palette);
}

QIcon readablePicture(const QString& path, const QPalette& palette) {
    if (!isDarkPalette(palette))
        return QIcon(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon(path);
    QString svg = QString::fromUtf8(file.readAll());
    // Every colour too dark to see on the button is made lighter, keeping its hue; what the
    // picture draws without a colour (black) takes the button's text colour.
    const QColor button = palette.color(QPalette::Button);
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}\\b|#[0-9a-fA-F]{3}\\b"));
    QString tinted;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : colour.globalMatch(svg)) {
        tinted += svg.mid(from, match.capturedStart() - from);
        const QColor drawn(match.captured());
        // Thin lines are drawn partly covered: their colour gets the margin of text.
        tinted += contrastRatio(drawn, button) < 4.5 ? readableOn(drawn, button, 4.5).name()
                                                     : match.captured();
        from = match.capturedEnd();
    }
    tinted += svg.mid(from);
    const qsizetype open = tinted.indexOf(u'>', tinted.indexOf(QStringLiteral("<svg")));
    const qsizetype close = tinted.lastIndexOf(QStringLiteral("</svg>"));
    if (open > 0 && close > open) {
        tinted.insert(close, QStringLiteral("</g>"));
        tinted.insert(
            open + 1,
            QStringLiteral("<g fill=\"%1\">").arg(palette.color(QPalette::ButtonText).name()));
    }
    // Drawn by Qt's SVG image plugin, which loads Qt Svg only on a dark desktop.
    QByteArray bytes = tinted.toUtf8();
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "svg");
        reader.setAutoDetectImageFormat(false);
        reader.setScaledSize(QSize(side, side));
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace kova::ui
