// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the calculator and the embedded-object commands: insert an object, its properties,
// and its entries in the editor's context menu.
#include "editor/form1.h"

#include "platform/document/embedded_object.h"
#include "platform/richedit/desktop_programs.h"
#include "platform/richedit/embedded_object_opener.h"
#include "platform/richedit/new_object_types.h"
#include "platform/richedit/object_commands.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/calculator_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUrl>

using namespace kova::platform;

namespace {

// A right click on an object selects it first, so that its menu entries are offered.
class RightClickSelectsObject : public QObject {
public:
    // The editor is the parent, so the filter lives as long as edit_ does. It watches the viewport
    // because a scroll area receives its mouse events there.
    explicit RightClickSelectsObject(RichEdit* edit) : QObject(edit), edit_(edit) {
        edit->viewport()->installEventFilter(this);
    }

protected:
    // Returns false on every path, so the editor still handles the press itself; the filter only
    // moves the selection beforehand.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::RightButton)
            return false;
        // The press is in viewport coordinates and the layout works in document coordinates. With
        // the text scrolled down by 200, a press at (40, 30) is looked up at (40, 230).
        const QPointF inDocument =
            press->position() +
            QPointF(edit_->horizontalScrollBar()->value(), edit_->verticalScrollBar()->value());
        // ExactHit gives -1 when the point lies on no content, such as the empty space below the
        // text; the selection is then left alone.
        const int hit = edit_->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        // An exact hit gives the position before or after the object, by the half it landed in.
        for (const int position : {hit, hit - 1}) {
            // For an object at position 7 with text around it, a press on its left half gives hit
            // 7 and matches at once; one on its right half gives 8 and matches as 8 - 1.
            if (hit >= 0 && embeddedObjectAt(*edit_->document(), position)) {
                QTextCursor object(edit_->document());
                // An object takes up one character, so the selection spans position to position +
                // 1. The menu entries and the properties command find the object through this
                // selection.
                object.setPosition(position);
                object.setPosition(position + 1, QTextCursor::KeepAnchor);
                edit_->setTextCursor(object);
                return false;
            }
        }
        return false;
    }

private:
    RichEdit* edit_;
};

} // namespace

// Runs after setupPopupMenu, since it connects to PopupMenu1. The object entries depend on the
// selection and are therefore rebuilt each time the menu is about to show.
void TForm1::setupObjectCommands() {
    setDefaultObjectDialogs();
    new RightClickSelectsObject(RichEdit2);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::addObjectMenuEntries);
    connect(RichEdit2->objectOpener(), &EmbeddedObjectOpener::openFailed, this,
            [this](const QString& message) { dialogs.reportError(message); });
}

// The commands below ask the user only through these functions, so replacing one changes the
// question without touching the command. A cancelled dialog comes back as nullopt, or as an empty
// string for the file name.
void TForm1::setDefaultObjectDialogs() {
    objectDialogs.askInsertObject =
        [this](const QStringList& types) -> std::optional<InsertObjectRequest> {
        InsertObjectDialog dialog(types, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.request();
    };
    objectDialogs.askObjectProperties =
        [this](const ObjectPropertiesData& object,
               const ObjectLinkActions& actions) -> std::optional<ObjectViewChoice> {
        ObjectPropertiesDialog dialog(object, this);
        // Set before exec, because the link actions are called while the dialog is still open.
        dialog.setLinkActions(actions);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.viewChoice();
    };
    objectDialogs.askSaveObjectCopy = [this](const QString& fileName) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Guardar una copia"), fileName);
    };
    // Read anew each time: a program installed while this one runs counts at once.
    objectDialogs.hasProgram = [](const QString& mimeType) {
        return DesktopPrograms::fromSystem().hasProgramFor(mimeType);
    };
}

void TForm1::SpeedButton7Click(QObject*) {
    RxCalculator1->Execute();
}

// The handler does not use its sender, so a null one will do.
void TForm1::runCalculator() {
    runCommand([this] { SpeedButton7Click(nullptr); });
}

// Inserts an object at the selection, either new or made from a file. The names keep the order of
// the types, so the index the dialog returns fits both lists.
void TForm1::Objeto1Click(QObject*) {
    const QList<NewObjectType> types = availableNewObjectTypes(objectDialogs.hasProgram);
    QStringList names;
    for (const NewObjectType& type : types)
        names << type.typeName;
    const std::optional<InsertObjectRequest> request = objectDialogs.askInsertObject(names);
    if (!request)
        return;
    const bool createNew = request->createNew;
    // The index counts only for a new object. With no types available every index is refused, as
    // even 0 is not below a size of 0.
    if (createNew && (request->typeIndex < 0 || request->typeIndex >= types.size()))
        return;
    // The object is built completely before the document is changed.
    const EmbeddedObject object =
        createNew
            ? newEmbeddedObject(types.at(request->typeIndex), request->displayAsIcon)
            : embeddedObjectFromFile(request->filePath, request->link, request->displayAsIcon);
    const int position = insertObjectAtSelection(*RichEdit2, object);
    EmbeddedObjectOpener* opener = RichEdit2->objectOpener();
    // Only a linked object has a path to watch. The opener is given the position at which the
    // object was really inserted.
    if (!object.linkPath.isEmpty())
        opener->watchLink(RichEdit2->document(), position);
    // A new object opens at once so that it can be filled in; one made from a file is only
    // inserted.
    if (createNew)
        opener->open(RichEdit2->document(), position);
}

void TForm1::PropiedadesdelObjeto1Click(QObject*) {
    const std::optional<int> selected = selectedObjectPosition(RichEdit2->textCursor());
    if (!selected)
        return;
    const int position = *selected;
    QTextDocument* document = RichEdit2->document();
    // Used below without a check, which relies on selectedObjectPosition naming a position that
    // holds an object.
    const std::optional<EmbeddedObject> object = embeddedObjectAt(*document, position);
    ObjectLinkActions actions;
    actions.updateNow = [document, position] { refreshObject(*document, position); };
    actions.openSource = [this, document, position] {
        RichEdit2->objectOpener()->open(document, position);
    };
    // Reads the object again after the link is broken, because the copy taken above still
    // describes the linked one. The result stays empty if the work ends before that reading.
    actions.breakLink = [this, document, position]() -> std::optional<ObjectPropertiesData> {
        std::optional<ObjectPropertiesData> after;
        runCommand([&] {
            breakObjectLink(*document, position);
            after = objectPropertiesData(*embeddedObjectAt(*document, position));
        });
        return after;
    };
    const std::optional<ObjectViewChoice> choice =
        objectDialogs.askObjectProperties(objectPropertiesData(*object), actions);
    // Cancelling only skips the view change. An update or a broken link was carried out while the
    // dialog was open and remains.
    if (choice)
        applyObjectView(*document, position, *choice);
}

// Removes the entries of the previous opening first, so they neither pile up nor describe an
// object no longer selected.
void TForm1::addObjectMenuEntries() {
    for (QAction* entry : std::as_const(objectMenuEntries_)) {
        PopupMenu1->removeAction(entry);
        // A submenu owns its entry; deleting the menu takes the entry with it.
        if (QMenu* submenu = entry->menu())
            submenu->deleteLater();
        else
            entry->deleteLater();
    }
    // Cleared before the early return below, or the next opening would go through entries already
    // deleted.
    objectMenuEntries_.clear();
    const std::optional<int> selected = selectedObjectPosition(RichEdit2->textCursor());
    if (!selected)
        return;
    const int position = *selected;
    const std::optional<EmbeddedObject> object = embeddedObjectAt(*RichEdit2->document(), position);

    QAction* separator = PopupMenu1->addSeparator();
    separator->setObjectName(QStringLiteral("ObjectEntriesSeparator"));
    QAction* properties = PopupMenu1->addAction(objectPropertiesTitle(object->typeName));
    properties->setObjectName(QStringLiteral("ObjectPropertiesEntry"));
    connect(properties, &QAction::triggered, this,
            [this] { runCommand([this] { PropiedadesdelObjeto1Click(PropiedadesdelObjeto1); }); });

    auto* verbs = new QMenu(object->typeName, PopupMenu1);
    verbs->setObjectName(QStringLiteral("ObjectVerbsMenu"));
    verbs->menuAction()->setObjectName(QStringLiteral("ObjectVerbsEntry"));
    const QList<ObjectVerbEntry> entries = objectVerbs(*object);
    for (const ObjectVerbEntry& entry : entries) {
        QAction* action = verbs->addAction(entry.caption);
        // Copied because the lambda runs long after the loop and its list are gone.
        const ObjectVerb verb = entry.verb;
        connect(action, &QAction::triggered, this, [this, position, verb] {
            runCommand([this, position, verb] { runObjectVerb(position, verb); });
        });
        // The first verb in the list becomes the default one, which Qt shows emphasised.
        if (verbs->defaultAction() == nullptr)
            verbs->setDefaultAction(action);
    }
    PopupMenu1->addMenu(verbs);
    // The submenu is stored as its menuAction, whose menu() leads the next clean-up back to the
    // submenu itself.
    objectMenuEntries_ = {separator, properties, verbs->menuAction()};
}

// The position dates from the opening of the menu, so the object is looked up again; if none is
// there, nothing happens.
void TForm1::runObjectVerb(int position, ObjectVerb verb) {
    QTextDocument* document = RichEdit2->document();
    const std::optional<EmbeddedObject> object = embeddedObjectAt(*document, position);
    if (!object)
        return;
    switch (verb) {
    case ObjectVerb::Open:
    case ObjectVerb::Edit:
        RichEdit2->objectOpener()->open(document, position);
        return;
    case ObjectVerb::SaveCopy: {
        // An empty path means the user cancelled, and nothing is written.
        const QString path = objectDialogs.askSaveObjectCopy(object->fileName);
        if (!path.isEmpty())
            saveObjectCopy(*object, path);
        return;
    }
    case ObjectVerb::OpenFolder:
        // absolutePath drops the file name: a link to /srv/docs/plan.ods opens /srv/docs.
        // fromLocalFile keeps characters such as # in a folder name from being read as URL syntax.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(object->linkPath).absolutePath()));
        return;
    }
}
