// SPDX-License-Identifier: GPL-2.0-or-later
// LinkLabel: a text that opens something when clicked, drawn like a link in a web page (navy,
// underlined, hand cursor). It is a button underneath, so Tab reaches it, Space, Enter and
// Return press it, and assistive technology can press it too.
#pragma once

#include <QAbstractButton>

namespace kova::platform {

class LinkLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kova::platform
