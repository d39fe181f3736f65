// SvgPicture: a picture stretched to fill the widget, drawn from its SVG at paint time so it
// stays sharp at any screen scaling (a pixmap made once would be blurred at 2x).
#pragma once

#include <QWidget>

class QSvgRenderer;

namespace kova::platform {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    // fileName: an SVG file or resource (":/...").
    explicit SvgPicture(const QString& fileName, QWidget* parent = nullptr);

    bool isValid() const; // the file was read as SVG

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};

} // namespace kova::platform
