// SPDX-License-Identifier: GPL-2.0-or-later
// ShadowLabel: a label whose text carries a sharp one-pixel shadow up and to the left, in the
// highlight colour, so it looks pressed into the window like an engraved caption.
#pragma once

#include <QLabel>

namespace kova::platform {

class ShadowLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    // The highlight colour of the palette (QPalette::Light) unless set.
    QColor shadowColor() const;
    void setShadowColor(const QColor& colour);

    QSize sizeHint() const override; // the text and its shadow
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor shadow_;
};

} // namespace kova::platform
