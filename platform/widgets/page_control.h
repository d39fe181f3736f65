// SPDX-License-Identifier: GPL-2.0-or-later
// PageControl: pages with their tabs below them. Where Qt's tab widget would scroll its tabs
// or shorten their captions, this one puts the tabs on several rows (MultiRowTabBar), the row
// of the page shown next to the page. Its functions are named as the tab widget's.
#pragma once

#include <QWidget>

class QStackedWidget;
class QStyleOptionTabWidgetFrame;

namespace kova::platform {

class MultiRowTabBar;

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    int addTab(QWidget* page, const QString& caption);
    int count() const;
    QString tabText(int index) const;
    QWidget* widget(int index) const;
    int indexOf(QWidget* page) const;
    int currentIndex() const;
    QWidget* currentWidget() const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);
    MultiRowTabBar* tabBar() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override; // the least room, with the rows of that width

signals:
    void currentChanged(int index);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStyleOptionTabWidgetFrame frameOption(QSize size, int tabsHeight) const;
    // Between the control's edges and a page, with the tabs tabsHeight high.
    QMargins pageMargins(int width, int tabsHeight) const;
    QSize withFrameAndTabs(QSize page, int tabsHeight) const;
    void layOut();

    QStackedWidget* pages_;
    MultiRowTabBar* tabs_;
};

} // namespace kova::platform
