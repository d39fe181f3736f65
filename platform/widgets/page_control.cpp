// SPDX-License-Identifier: GPL-2.0-or-later
// The frame and the places of the pages and the tabs come from the style's tab widget
// elements, so the pages sit in the frame the style draws for Qt's own tab widget.
#include "platform/widgets/page_control.h"

#include "platform/widgets/multi_row_tab_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace kova::platform {

// Joins a stack of pages to a tab bar below it, where a page and its tab share one index. The tab
// bar leads: the setters change only tabs_, and its currentChanged signal switches the stack, lays
// out the control and is passed on. layOut() asks the style for the places of tabs and pages, and
// runs again after an added tab, a resize, a changed size hint, font or style. The size functions
// measure through the same frameOption(), so that hints and layout agree.
PageControl::PageControl(QWidget* parent) : QWidget(parent) {
    pages_ = new QStackedWidget(this);
    // These are the names Qt's tab widget gives its own inner widgets, so a lookup or style sheet
    // rule by those names matches here too.
    pages_->setObjectName(QStringLiteral("qt_tabwidget_stackedwidget"));
    tabs_ = new MultiRowTabBar(this);
    tabs_->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    // As Qt's tab widget does: Tab reaches the tabs, and focusing the control focuses them.
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(tabs_);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The height depends on the width, since a narrower control may need more rows of tabs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(tabs_, &MultiRowTabBar::currentChanged, this, [this](int index) {
        // The stack switches before the signal goes out, so a receiver that asks for
        // currentWidget() gets the new page.
        pages_->setCurrentIndex(index);
        layOut(); // the frame's opening follows the selected tab
        emit currentChanged(index);
    });
}

// The page goes in before its tab, so a currentChanged sent while the tab is added already finds
// it in the stack.
int PageControl::addTab(QWidget* page, const QString& caption) {
    pages_->addWidget(page);
    const int index = tabs_->addTab(caption);
    layOut();
    updateGeometry();
    return index;
}

int PageControl::count() const {
    return tabs_->count();
}

QString PageControl::tabText(int index) const {
    return tabs_->tabText(index);
}

QWidget* PageControl::widget(int index) const {
    return pages_->widget(index);
}

int PageControl::indexOf(QWidget* page) const {
    return pages_->indexOf(page);
}

int PageControl::currentIndex() const {
    return tabs_->currentIndex();
}

QWidget* PageControl::currentWidget() const {
    return pages_->currentWidget();
}

// Setting the stack directly would leave the tabs on the old page; it follows through the signal
// instead.
void PageControl::setCurrentIndex(int index) {
    tabs_->setCurrentIndex(index);
}

// A page that is not in the stack has index -1, and that is what the tab bar receives.
void PageControl::setCurrentWidget(QWidget* page) {
    tabs_->setCurrentIndex(indexOf(page));
}

MultiRowTabBar* PageControl::tabBar() const {
    return tabs_;
}

QStyleOptionTabWidgetFrame PageControl::frameOption(QSize size, int tabsHeight) const {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    // Replaces the widget's own rectangle from initFrom(), because sizes other than the current
    // one are measured too.
    option.rect = QRect(QPoint(), size);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // South puts the tabs below the pages, in the style's measuring as well as its drawing.
    option.shape = QTabBar::RoundedSouth;
    option.tabBarSize = QSize(size.width(), tabsHeight);
    return option;
}

// Lays out an imaginary control and measures what is left round the page. With width 400 and tabs
// 30 high the probe is 400 x 1030; a page rectangle from (2, 2) to (397, 997) gives margins of 2,
// 2, 2 and 32. The 1 is subtracted because QRect's right() and bottom() are the last pixels
// inside.
QMargins PageControl::pageMargins(int width, int tabsHeight) const {
    const QSize probe(width, tabsHeight + 1000);
    const QStyleOptionTabWidgetFrame option = frameOption(probe, tabsHeight);
    const QRect page = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    return {page.left(), page.top(), probe.width() - 1 - page.right(),
            probe.height() - 1 - page.bottom()};
}

QSize PageControl::withFrameAndTabs(QSize page, int tabsHeight) const {
    const QMargins margins = pageMargins(page.width() + 1000, tabsHeight);
    // Adds the margins on both sides: a 300 x 200 page with the margins 2, 2, 2 and 32 becomes 304
    // x 234.
    return page.grownBy(margins);
}

QSize PageControl::sizeHint() const {
    const QSize tabs = tabs_->sizeHint();
    const QSize whole = withFrameAndTabs(pages_->sizeHint(), tabs.height());
    // The tabs' height is already in the bottom margin, so only the widths are compared.
    return {qMax(whole.width(), tabs.width()), whole.height()};
}

QSize PageControl::minimumSizeHint() const {
    const QSize tabs = tabs_->minimumSizeHint();
    const QSize whole = withFrameAndTabs(pages_->minimumSizeHint(), tabs.height());
    return {qMax(whole.width(), tabs.width()), whole.height()};
}

bool PageControl::hasHeightForWidth() const {
    return true;
}

// If a narrower width raises the tabs from 30 to 60 pixels, the bottom margin grows with them
// while the pages keep their minimum height.
int PageControl::heightForWidth(int width) const {
    const int tabsHeight = tabs_->heightForWidth(width);
    const QMargins margins = pageMargins(width, tabsHeight);
    return pages_->minimumSizeHint().height() + margins.top() + margins.bottom();
}

void PageControl::layOut() {
    // Asks for the height at the present width, as the bar's own height may still be that of the
    // last layout.
    const QStyleOptionTabWidgetFrame option = frameOption(size(), tabs_->heightForWidth(width()));
    tabs_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    pages_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
    update();
}

bool PageControl::event(QEvent* event) {
    // Sent when the tabs or a page change their size hints.
    if (event->type() == QEvent::LayoutRequest) {
        // The control has no QLayout to answer the request, so it places its children itself and
        // then tells its parent that its hints may have changed.
        layOut();
        updateGeometry();
    }
    return QWidget::event(event);
}

void PageControl::resizeEvent(QResizeEvent* event) {
    layOut();
    QWidget::resizeEvent(event);
}

void PageControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option = frameOption(size(), tabs_->height());
    option.tabBarRect = tabs_->geometry();
    // tabRect() counts from the bar's corner, while the frame is drawn in the control's
    // coordinates.
    option.selectedTabRect = tabs_->tabRect(tabs_->currentIndex()).translated(tabs_->pos());
    // The style works out the pane from the whole rectangle, so that is replaced only once it has
    // been used.
    option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages round, from anywhere inside, as in a tab widget.
void PageControl::keyPressEvent(QKeyEvent* event) {
    // Shift+Tab usually arrives as Key_Backtab rather than Key_Tab with Shift, so both forms
    // count.
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!tabKey || !(event->modifiers() & Qt::ControlModifier) || count() < 2) {
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    }
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    // Going back adds count() - 1 so the sum never turns negative: of 4 pages, page 0 goes back to
    // (0 + 3) % 4 = 3, and page 3 goes forward to 0.
    setCurrentIndex((currentIndex() + (back ? count() - 1 : 1)) % count());
    // If the focus was lost with the page that was hidden, the tabs take it, so the next Ctrl+Tab
    // still arrives here.
    if (!QApplication::focusWidget())
        tabs_->setFocus();
}

void PageControl::changeEvent(QEvent* event) {
    // Both can change the frame's width and the height of the tabs.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        layOut();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace kova::platform
