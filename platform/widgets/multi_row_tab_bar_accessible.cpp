// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/multi_row_tab_bar_accessible.h"

#include "platform/widgets/multi_row_tab_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace kova::platform {
namespace {

// A tab is drawn, not a widget of its own, so its interface has no object; it stays valid
// while the strip lives and holds that many tabs.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(MultiRowTabBar* bar, int index) : bar_(bar), index_(index) {}

    int index() const { return index_; }
    MultiRowTabBar* bar() const { return bar_; }

    // The class has two bases at different addresses, so the cast to the action base must happen
    // before the pointer becomes void*; passing plain this would hand out the wrong part of the
    // object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? bar_->tabText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // tabRect gives strip coordinates while assistive technology expects screen ones: a tab at
    // (60, 0) in a strip at (300, 400) is reported at (360, 400), its size unchanged.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = bar_->tabRect(index_);
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = index_ == bar_->currentIndex();
        // The strip holds the keyboard focus, and its selected tab reports it. This agrees with
        // the focus event that setCurrentIndex sends for the child.
        state.focused = state.selected && bar_->hasFocus();
        state.disabled = !bar_->isEnabled();
        state.invisible = !bar_->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Takes the same path as a mouse click, so currentChanged is emitted and the accessibility
        // events are sent; pressing the current tab does nothing.
        if (isValid() && name == pressAction())
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Turns null when the strip is destroyed, so an interface still held by a client reports
    // itself invalid instead of reaching a dead widget.
    QPointer<MultiRowTabBar> bar_;
    int index_;
};

// The interface of the strip itself. It makes the interface of a tab when first asked for it and
// remembers its id, so later queries for that index get the same object.
class TabBarAccessible : public QAccessibleWidget {
public:
    explicit TabBarAccessible(MultiRowTabBar* bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // The tab interfaces belong to no QObject whose end would remove them from Qt's registry, so
    // they are released here by id.
    ~TabBarAccessible() override {
        for (QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        // Also catches the -1 that childAt passes on for a point off the tabs, and that focusChild
        // passes on for a strip without tabs.
        if (index < 0 || index >= bar()->count())
            return nullptr;
        // Registered ids are not 0, so the 0 that value() returns for an unknown index means that
        // the interface has yet to be made.
        if (const QAccessible::Id id = tabs_.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TabAccessible(bar(), index);
        // Registering hands the object over to Qt's registry; from then on it must be deleted
        // through its id, not directly.
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The cast gives null for a null pointer or another kind of interface, and a tab of a
        // different strip is refused as well; both give -1.
        const auto* tab = dynamic_cast<const TabAccessible*>(child);
        return tab && tab->bar() == bar() ? tab->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return child(bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }

private:
    // The cast holds because the constructor accepts nothing but a MultiRowTabBar.
    MultiRowTabBar* bar() const { return static_cast<MultiRowTabBar*>(object()); }

    // Tab index to registered id; mutable because the const child() fills it on demand.
    mutable QHash<int, QAccessible::Id> tabs_;
};

// Qt calls the factory with the class names of an object, from its own class up through its bases.
// Null for a foreign name lets Qt go on looking, and a subclass of the strip is still served under
// the base's name.
QAccessibleInterface* tabBarInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(MultiRowTabBar::staticMetaObject.className()))
        return nullptr;
    auto* bar = qobject_cast<MultiRowTabBar*>(object);
    return bar ? new TabBarAccessible(bar) : nullptr;
}

} // namespace

void installMultiRowTabBarAccessibility() {
    // Each strip's constructor calls this, but a static is initialised once, so the factory is
    // installed a single time. The comma expression runs the installation and yields true as the
    // value to store.
    static const bool installed = (QAccessible::installFactory(&tabBarInterface), true);
    (void)installed;
}

} // namespace kova::platform
