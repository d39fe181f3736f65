// SPDX-License-Identifier: GPL-2.0-or-later
// Help context numbers and the application-wide F1 handler.
#include "platform/widgets/help_context.h"

#include "platform/widgets/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace kova::platform {

namespace {

constexpr char kHelpContextProperty[] = "kovaHelpContext";

int menuTopic(const QMenu* menu) {
    // The highlighted entry, then the entries that lead to it, outwards; never the window.
    const QAction* entry = menu->activeAction();
    while (entry) {
        if (int context = helpContext(entry))
            return context;
        if (!menu)
            break;
        entry = menu->menuAction();
        const QMenu* holder = nullptr;
        for (QObject* owner : entry->associatedObjects())
            if (auto* parentMenu = qobject_cast<const QMenu*>(owner))
                holder = parentMenu;
        menu = holder;
    }
    return 0;
}

// F1 anywhere in the program: the topic of what has the keyboard.
class ContextHelpFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        const int topic = contextHelpTopicFor(watched);
        // An open menu, or the menu bar in its keyboard mode, hands a key it does not use on to
        // the window behind it. F1 there is about the highlighted entry alone: without a number
        // of its own or of an enclosing entry it shows nothing.
        const bool inMenu = qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched);
        if (topic == 0 && !inMenu)
            return false;
        showHelpTopic(topic);
        return true;
    }
};

} // namespace

void setHelpContext(QObject* object, int context) {
    object->setProperty(kHelpContextProperty, context);
}

int helpContext(const QObject* object) {
    return object ? object->property(kHelpContextProperty).toInt() : 0;
}

int contextHelpTopicFor(const QObject* target) {
    if (auto* menu = qobject_cast<const QMenu*>(target))
        return menuTopic(menu);
    if (qobject_cast<const QMenuBar*>(target)) {
        const QAction* entry = static_cast<const QMenuBar*>(target)->activeAction();
        return helpContext(entry);
    }
    for (auto* widget = qobject_cast<const QWidget*>(target); widget;
         widget = widget->parentWidget()) {
        if (int context = helpContext(widget))
            return context;
        if (widget->isWindow())
            break;
    }
    return 0;
}

void installContextHelp() {
    static QPointer<ContextHelpFilter> filter;
    if (filter || !qApp)
        return;
    filter = new ContextHelpFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace kova::platform
