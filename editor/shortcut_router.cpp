// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/shortcut_router.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace {

// Ctrl+Enter stands for both Return keys, as the one virtual key code did.
QList<QKeySequence> withKeypadEnter(const QKeySequence& key) {
    QList<QKeySequence> keys{key};
    if (key.count() == 1 && key[0].key() == Qt::Key_Return)
        keys.append(QKeySequence(key[0].keyboardModifiers() | Qt::Key_Enter));
    return keys;
}

QKeySequence normalised(const QKeySequence& key) {
    if (key.count() == 1 && key[0].key() == Qt::Key_Enter)
        return QKeySequence(key[0].keyboardModifiers() | Qt::Key_Return);
    return key;
}

QAction* firstWithKey(const QList<QAction*>& entries, const QKeySequence& key) {
    for (QAction* entry : entries)
        if (entry->shortcut() == key)
            return entry;
    return nullptr;
}

} // namespace

ShortcutRouter::ShortcutRouter(QWidget* editor, QObject* parent)
    : QObject(parent), editor_(editor) {
    qApp->installEventFilter(this);
}

void ShortcutRouter::addEditorEntry(QAction* entry) {
    // Shown in the menu, never matched by Qt's own shortcut map.
    entry->setShortcutContext(Qt::WidgetShortcut);
    editorEntries_.append(entry);
}

void ShortcutRouter::addMenuEntry(QAction* entry) {
    entry->setShortcutContext(Qt::WidgetShortcut);
    menuEntries_.append(entry);
}

void ShortcutRouter::attachWindow(QWidget* window) {
    windows_.append(window);
    for (const QKeySequence& key : keys()) {
        for (const QKeySequence& variant : withKeypadEnter(key)) {
            auto* shortcut = new QShortcut(variant, window);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, key] { dispatch(key); });
        }
    }
}

void ShortcutRouter::leaveClaimedKeysTo(QWidget* area) {
    claimingAreas_.append(area);
}

QAction* ShortcutRouter::entryFor(const QKeySequence& key, bool editorFocused) const {
    const QKeySequence wanted = normalised(key);
    if (editorFocused)
        if (QAction* entry = firstWithKey(editorEntries_, wanted))
            return entry;
    return firstWithKey(menuEntries_, wanted);
}

void ShortcutRouter::dispatch(const QKeySequence& key) {
    if (QAction* entry = entryFor(key, editorHasFocus()); entry && entry->isEnabled())
        entry->trigger();
}

bool ShortcutRouter::editorHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == editor_ || editor_->isAncestorOf(focus));
}

QList<QKeySequence> ShortcutRouter::keys() const {
    QList<QKeySequence> keys;
    for (const auto* entries : {&editorEntries_, &menuEntries_})
        for (const QAction* entry : *entries)
            if (!entry->shortcut().isEmpty() && !keys.contains(entry->shortcut()))
                keys.append(entry->shortcut());
    return keys;
}

bool ShortcutRouter::isRoutedKey(const QKeySequence& key) const {
    return keys().contains(normalised(key));
}

bool ShortcutRouter::inClaimingArea(const QWidget* widget) const {
    for (const QWidget* area : claimingAreas_)
        if (widget == area || area->isAncestorOf(widget))
            return true;
    return false;
}

bool ShortcutRouter::eventFilter(QObject* watched, QEvent* event) {
    // A focused line edit or text edit claims Ctrl+X, Ctrl+C, ... for itself before any
    // shortcut is looked at. In the routed windows the menu keys come first, so that Ctrl+C in
    // the document copies through the menu's command and its checks, and the claim is refused.
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const auto modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    if (!isRoutedKey(QKeySequence(QKeyCombination(modifiers, Qt::Key(keyEvent->key())))))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(widget)) {
        // An open menu or the menu bar's keyboard mode: no shortcut at all, so no two entries
        // of the open menus can be called at once.
        keyEvent->accept();
        return true;
    }
    if (inClaimingArea(widget))
        return false; // the widget accepts the key as its own or lets the shortcut run
    return windows_.contains(widget->window());
}
