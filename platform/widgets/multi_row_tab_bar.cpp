// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/multi_row_tab_bar.h"

#include "platform/widgets/multi_row_tab_bar_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace kova::platform {

MultiRowTabBar::MultiRowTabBar(QWidget* parent) : QWidget(parent) {
    installMultiRowTabBarAccessibility();
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int MultiRowTabBar::addTab(const QString& caption) {
    captions_.append(caption);
    const bool first = current_ < 0;
    if (first)
        current_ = 0;
    layOutTabs();
    updateGeometry();
    if (first)
        emit currentChanged(current_);
    return count() - 1;
}

int MultiRowTabBar::count() const {
    return int(captions_.size());
}

QString MultiRowTabBar::tabText(int index) const {
    return captions_.value(index);
}

int MultiRowTabBar::currentIndex() const {
    return current_;
}

void MultiRowTabBar::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    layOutTabs(); // the row of the new tab moves next to the page
    if (QAccessible::isActive()) {
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(index);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
    }
    emit currentChanged(index);
}

QRect MultiRowTabBar::tabRect(int index) const {
    if (index < 0 || index >= rows_.tabs.size())
        return {};
    return QStyle::visualRect(layoutDirection(), rect(), rows_.tabs[index]);
}

int MultiRowTabBar::tabAt(const QPoint& position) const {
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(position))
            return i;
    return -1;
}

int MultiRowTabBar::hoveredIndex() const {
    return hovered_;
}

int MultiRowTabBar::rowCount() const {
    return rows_.rows;
}

QSize MultiRowTabBar::sizeHint() const {
    int width = 0;
    for (int tabWidth : tabWidths())
        width += tabWidth;
    return {width, rowHeight()};
}

QSize MultiRowTabBar::minimumSizeHint() const {
    int widest = 0;
    for (int tabWidth : tabWidths())
        widest = qMax(widest, tabWidth);
    return {widest, rowHeight()};
}

bool MultiRowTabBar::hasHeightForWidth() const {
    return true;
}

int MultiRowTabBar::heightForWidth(int width) const {
    return qMax(1, tabRowCount(tabWidths(), width)) * rowHeight();
}

// As Qt's own tab bar fills it, so that the style draws these tabs as it draws its own.
void MultiRowTabBar::initStyleOption(QStyleOptionTab* option, int index) const {
    option->initFrom(this);
    option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option->rect = tabRect(index);
    option->shape = QTabBar::RoundedSouth;
    option->text = captions_.value(index);
    option->tabIndex = index;
    option->row = rows_.row.value(index);
    option->features = QStyleOptionTab::HasFrame;
    if (index == current_) {
        option->state |= QStyle::State_Selected;
        if (hasFocus())
            option->state |= QStyle::State_HasFocus;
    }
    if (isActiveWindow())
        option->state |= QStyle::State_Active;
    if (index == hovered_ && isEnabled()) {
        option->state |= QStyle::State_MouseOver;
        // Most styles draw a tab under the mouse as any other; its caption takes the
        // highlight colour then, as hot-tracked tabs do.
        option->palette.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
        option->palette.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
    }

    // Beginning, end and neighbours count within the tab's row.
    const int row = option->row;
    const bool first = index == 0 || rows_.row.value(index - 1) != row;
    const bool last = index == count() - 1 || rows_.row.value(index + 1) != row;
    if (first && last)
        option->position = QStyleOptionTab::OnlyOneTab;
    else if (first)
        option->position = QStyleOptionTab::Beginning;
    else if (last)
        option->position = QStyleOptionTab::End;
    else
        option->position = QStyleOptionTab::Middle;
    if (!first && index - 1 == current_)
        option->selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (!last && index + 1 == current_)
        option->selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        option->selectedPosition = QStyleOptionTab::NotAdjacent;
}

// Each tab's width with its whole caption, measured as Qt's tab bar measures its tabs.
QList<int> MultiRowTabBar::tabWidths() const {
    QList<int> widths;
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const int hSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
        const int vSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, captions_[i]);
        const QSize contents(caption.width() + hSpace, fontMetrics().height() + vSpace);
        widths.append(
            style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).width());
    }
    return widths;
}

int MultiRowTabBar::rowHeight() const {
    QStyleOptionTab option;
    initStyleOption(&option, 0);
    const int vSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(0, fontMetrics().height() + vSpace);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).height();
}

void MultiRowTabBar::layOutTabs() {
    rows_ = layOutTabRows(tabWidths(), width(), rowHeight(), current_);
    // When the rows turn round or wrap, another tab may come under a mouse that stood still.
    hovered_ = mouse_ ? tabAt(*mouse_) : -1;
    update();
}

void MultiRowTabBar::setHovered(int index) {
    if (index == hovered_)
        return;
    hovered_ = index;
    update();
}

void MultiRowTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // Styles draw a tab below a page upside down about the strip's top row (Fusion turns it
    // round about y = 0), so each row is drawn as if it were the top one, moved into place.
    const auto paintTab = [this, &painter](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const int top = option.rect.top();
        option.rect.moveTop(0);
        painter.save();
        painter.translate(0, top);
        painter.drawControl(QStyle::CE_TabBarTab, option);
        painter.restore();
    };
    // The rows farthest from the page first and the selected tab last, so that the tabs
    // nearer the page overlap the ones behind them as the style expects.
    for (int row = rows_.rows - 1; row >= 0; --row)
        for (int i = 0; i < count(); ++i)
            if (rows_.row.value(i) == row && i != current_)
                paintTab(i);
    if (current_ >= 0)
        paintTab(current_);
}

void MultiRowTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mouse_ = event->position().toPoint();
    const int index = tabAt(*mouse_);
    if (index >= 0)
        setCurrentIndex(index);
    setHovered(tabAt(*mouse_));
}

void MultiRowTabBar::mouseMoveEvent(QMouseEvent* event) {
    mouse_ = event->position().toPoint();
    setHovered(tabAt(*mouse_));
    QWidget::mouseMoveEvent(event);
}

void MultiRowTabBar::leaveEvent(QEvent* event) {
    mouse_.reset();
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void MultiRowTabBar::keyPressEvent(QKeyEvent* event) {
    if ((event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) ||
        (event->modifiers() & ~Qt::KeypadModifier)) {
        event->ignore(); // Enter and the rest go on to the window
        return;
    }
    const Qt::Key back = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    setCurrentIndex(current_ + (event->key() == back ? -1 : 1));
}

void MultiRowTabBar::resizeEvent(QResizeEvent* event) {
    layOutTabs();
    QWidget::resizeEvent(event);
}

void MultiRowTabBar::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        layOutTabs();
        updateGeometry();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void MultiRowTabBar::focusInEvent(QFocusEvent* event) {
    update(); // the focus frame on the selected tab
    QWidget::focusInEvent(event);
}

void MultiRowTabBar::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kova::platform
