// SPDX-License-Identifier: GPL-2.0-or-later
// The tool rows' arrow, read as PNG from Qt's own pictures.
#include "platform/widgets/tool_row_style.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>

namespace kova::platform {

namespace {

// Qt's common style keeps each arrow at three sizes, named by its longer side.
QIcon arrowIcon(QLatin1StringView stem, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                .arg(stem)
                                .arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false); // else the reader still asks every plugin first
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

ToolRowStyle::ToolRowStyle(const QString& baseKey)
    : QProxyStyle(baseKey),
      // Fusion and Windows leave the arrow to the common style; other styles may draw their own.
      commonArrow_(baseStyle()->name() == QLatin1String("fusion") ||
                   baseStyle()->name() == QLatin1String("windows")) {}

QIcon ToolRowStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (commonArrow_) {
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft
                                        : QGuiApplication::layoutDirection() == Qt::RightToLeft;
        if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
            const QIcon icon = arrowIcon(rightToLeft ? QLatin1StringView("toolbar-ext-h-rtl")
                                                     : QLatin1StringView("toolbar-ext-h"),
                                         {8, 16, 32});
            if (!icon.isNull())
                return icon;
        } else if (standardIcon == SP_ToolBarVerticalExtensionButton) {
            const QIcon icon = arrowIcon(QLatin1StringView("toolbar-ext-v"), {5, 10, 20});
            if (!icon.isNull())
                return icon;
        }
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void useToolRowStyle() {
    QApplication::setStyle(new ToolRowStyle(QApplication::style()->name()));
}

} // namespace kova::platform
