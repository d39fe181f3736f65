// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/window_accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace kova::platform {
namespace {

// A drop-down list that keeps the name it was given. Qt names a combo box on Linux by its shown
// entry (the label is meant to come through a relation), so "Color del texto" would read as
// "Negro" and could not be found by its name. The rest is what a combo box offers: its shown
// entry as the value, its list as the one child, and opening the list as the action.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
    }
};

// A tool button whose press opens its menu. Qt leaves pop-up menus out of the application's
// windows and gives such a button no children, so the open menu's entries could not be found
// by their names; here the menu is the button's one child, as a menu bar's menus are.
class MenuToolButton : public QAccessibleWidget {
public:
    explicit MenuToolButton(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        const QString given = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && given.isEmpty())
            return button()->text();
        return given;
    }

    int childCount() const override { return button()->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && button()->menu()
                   ? QAccessible::queryAccessibleInterface(button()->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && button()->menu() && child->object() == button()->menu() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // The menu runs its own loop: queued, so that the caller is answered before it opens.
    void doAction(const QString& action) override {
        if ((action == showMenuAction() || action == pressAction()) && button()->isEnabled())
            QMetaObject::invokeMethod(button(), &QToolButton::showMenu, Qt::QueuedConnection);
    }
};

// The controls a holder lists besides its own children; kept as a child object of the holder so
// that it goes with it.
class ExtraChildren : public QObject {
public:
    explicit ExtraChildren(QWidget* holder) : QObject(holder) {
        setObjectName(QStringLiteral("kova_accessible_children"));
    }
    static ExtraChildren* of(const QWidget* holder) {
        return holder->findChild<ExtraChildren*>(QStringLiteral("kova_accessible_children"),
                                                 Qt::FindDirectChildrenOnly);
    }
    QList<QPointer<QWidget>> widgets;
};

// A widget that lists, after its own children, controls that Qt's interfaces leave out of the
// tree: a button laid over a grid (a table lists only its cells and headers) or a context menu
// (Qt lists pop-up menus nowhere).
class WidgetWithExtraChildren : public QAccessibleWidget {
public:
    WidgetWithExtraChildren(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QList<QWidget*> extras() const {
        QList<QWidget*> found;
        if (const ExtraChildren* children = ExtraChildren::of(widget()))
            for (const QPointer<QWidget>& child : children->widgets)
                if (child)
                    found << child.data();
        return found;
    }

    int childCount() const override {
        return QAccessibleWidget::childCount() + int(extras().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const QList<QWidget*> more = extras();
        return index - own < more.size() ? QAccessible::queryAccessibleInterface(more[index - own])
                                         : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child)
            return own;
        const qsizetype extra = extras().indexOf(qobject_cast<QWidget*>(child->object()));
        return extra < 0 ? -1 : QAccessibleWidget::childCount() + int(extra);
    }
};

// Asked for every class of an object's hierarchy, most derived first; answering only for the
// QWidget, QComboBox and QToolButton steps leaves every other Qt widget class with its own
// interface.
QAccessibleInterface* programInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* holder = static_cast<QWidget*>(object);
    // A plain widget or frame holding extra children; the role is the one Qt gives it.
    if (ExtraChildren::of(holder) &&
        className == QLatin1String(holder->metaObject()->className())) {
        if (className == QLatin1String("QFrame"))
            return new WidgetWithExtraChildren(holder, QAccessible::Border);
        if (className == QLatin1String("QWidget"))
            return new WidgetWithExtraChildren(holder, holder->isWindow() ? QAccessible::Window
                                                                          : QAccessible::Client);
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QComboBox")) {
        auto* box = static_cast<QComboBox*>(widget);
        // Editable boxes read their text as the name, as Qt's own; unnamed ones stay Qt's.
        return !box->isEditable() && !box->accessibleName().isEmpty() ? new NamedComboBox(box)
                                                                      : nullptr;
    }
    if (className == QLatin1String("QToolButton")) {
        auto* button = static_cast<QToolButton*>(widget);
        return button->menu() && button->popupMode() == QToolButton::InstantPopup
                   ? new MenuToolButton(button)
                   : nullptr;
    }
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void addAccessibleChild(QWidget* holder, QWidget* child) {
    ExtraChildren* children = ExtraChildren::of(holder);
    if (!children)
        children = new ExtraChildren(holder);
    children->widgets << child;
}

void installWindowAccessibility() {
    static const bool installed = (QAccessible::installFactory(&programInterface), true);
    (void)installed;
}

} // namespace kova::platform
