// SPDX-License-Identifier: GPL-2.0-or-later
// MultiRowTabBar: the strip of tabs below a page control's pages. Qt's tab bar keeps its tabs
// on one row and, when they do not fit, scrolls them or shortens their captions; this strip
// puts them on several rows instead, drawn with the style's own tabs, and lights up the tab
// under the mouse.
#pragma once

#include "platform/widgets/tab_rows.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <optional>

class QStyleOptionTab;

namespace kova::platform {

class MultiRowTabBar : public QWidget {
    Q_OBJECT
public:
    explicit MultiRowTabBar(QWidget* parent = nullptr);

    int addTab(const QString& caption);
    int count() const;
    QString tabText(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);

    QRect tabRect(int index) const;
    int tabAt(const QPoint& position) const; // -1 off the tabs
    int hoveredIndex() const;                // the tab under the mouse, -1 if none
    int rowCount() const;                    // at the strip's present width

    QSize sizeHint() const override;        // every tab on one row
    QSize minimumSizeHint() const override; // the widest tab
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void initStyleOption(QStyleOptionTab* option, int index) const;
    QList<int> tabWidths() const;
    int rowHeight() const;
    void layOutTabs();
    void setHovered(int index);

    QStringList captions_;
    int current_ = -1;
    int hovered_ = -1;
    std::optional<QPoint> mouse_; // while the mouse is over the strip
    TabRows rows_;
};

} // namespace kova::platform
