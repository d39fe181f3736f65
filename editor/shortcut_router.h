// SPDX-License-Identifier: GPL-2.0-or-later
// ShortcutRouter: decides which menu entry a shortcut key runs when several entries carry it.
//
// The keys of the editor's context menu win while the editor has the focus; otherwise the first
// entry of the main menu in menu order runs, in the main window and in the other windows the
// router is attached to. So Ctrl+X cuts in the editor and exits elsewhere, Ctrl+F opens the
// font dialog in the editor and the find dialog elsewhere. Qt itself would call two live
// shortcuts with one key ambiguous and run neither, so the entries keep their keys only for
// display (an inert context) and one QShortcut per key and window does the dispatch. Areas
// given to leaveClaimedKeysTo are the exception: there a focused widget that claims a key for
// itself (a grid's copy and paste, its cell editor's editing keys) keeps it.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QWidget;

class ShortcutRouter : public QObject {
    Q_OBJECT
public:
    // `editor`: the widget whose focus makes the context-menu entries win.
    ShortcutRouter(QWidget* editor, QObject* parent);

    void addEditorEntry(QAction* entry); // context-menu entries
    void addMenuEntry(QAction* entry);   // main-menu entries, in menu order
    // Makes the keys work while `window` is the active window (call after adding the entries).
    void attachWindow(QWidget* window);
    // Inside `area`, the focused widget's own claim on a key wins over the menu entries.
    void leaveClaimedKeysTo(QWidget* area);

    // The entry `key` runs, given whether the editor has the focus; nullptr if none.
    QAction* entryFor(const QKeySequence& key, bool editorFocused) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dispatch(const QKeySequence& key);
    bool editorHasFocus() const;
    bool isRoutedKey(const QKeySequence& key) const;
    bool inClaimingArea(const QWidget* widget) const;
    QList<QKeySequence> keys() const;

    QWidget* editor_;
    QList<QAction*> editorEntries_;
    QList<QAction*> menuEntries_;
    QList<QWidget*> windows_;
    QList<QWidget*> claimingAreas_;
};
