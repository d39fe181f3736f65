// SPDX-License-Identifier: GPL-2.0-or-later
// SvgPicture: a picture stretched to fill the widget, drawn from its SVG at the widget's size so
// it stays sharp at any screen scaling (a pixmap made once would be blurred at 2x).
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace kova::platform {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    // fileName: an SVG file or resource (":/...").
    explicit SvgPicture(const QString& fileName, QWidget* parent = nullptr);

    bool isValid() const; // the file reads as SVG

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString fileName_;
    QImage drawn_; // the picture at the size it was last painted
};

} // namespace kova::platform
