// SPDX-License-Identifier: GPL-2.0-or-later
// The insert-object dialog: its two choices and the check that the chosen one can be made.
#include "platform/widgets/insert_object_dialog.h"

#include "platform/widgets/named_widget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kova::platform {

// Builds a dialog that asks for a new object of a listed type or an object from a file, and keeps
// the result line and the accept button in step with the input. A change of choice, row, path or
// box leads to update(), which reads the widgets through request(), decides whether the object can
// be made and explains the outcome. The widgets are the only store of the choices, so request()
// needs the dialog to be still alive. Signals are connected after the widgets are filled, and the
// closing update() sets the first state.
InsertObjectDialog::InsertObjectDialog(const QStringList& newTypeNames, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("InsertObjectDialog"));
    setWindowTitle(QStringLiteral("Insertar objeto"));
    setAccessibleName(QStringLiteral("Insertar objeto"));
    // Captures the dialog as the parent of the file dialog; setFileChooser replaces the whole
    // function.
    chooser_ = [this] { return QFileDialog::getOpenFileName(this, QStringLiteral("Examinar")); };

    createNew_ = named(new QRadioButton(QStringLiteral("Crear &nuevo"), this), "CreateNewChoice",
                       QStringLiteral("Crear nuevo"));
    fromFile_ = named(new QRadioButton(QStringLiteral("Crear desde &archivo"), this),
                      "CreateFromFileChoice", QStringLiteral("Crear desde archivo"));
    createNew_->setChecked(true);

    types_ = named(new QListWidget(this), "ObjectTypeList", QStringLiteral("Tipo de objeto"));
    types_->addItems(newTypeNames);
    // Selecting the first row makes the dialog ready to accept at once; with no types the row
    // stays -1 and the label takes the place of the list.
    if (!newTypeNames.isEmpty())
        types_->setCurrentRow(0);
    noTypes_ = named(new QLabel(QStringLiteral("No hay ningún tipo de objeto nuevo con un "
                                               "programa del escritorio que lo abra."),
                                this),
                     "NoObjectTypes", QStringLiteral("Sin tipos de objeto"));
    noTypes_->setWordWrap(true);
    noTypes_->setVisible(newTypeNames.isEmpty());
    types_->setVisible(!newTypeNames.isEmpty());

    auto* fileLabel = new QLabel(QStringLiteral("Ar&chivo:"), this);
    file_ = named(new QLineEdit(this), "ObjectFileName", QStringLiteral("Archivo"));
    // The buddy makes the label's mnemonic, Alt+C, move the focus to the file name.
    fileLabel->setBuddy(file_);
    browse_ = named(new QPushButton(QStringLiteral("&Examinar..."), this), "BrowseForFile",
                    QStringLiteral("Examinar"));
    link_ = named(new QCheckBox(QStringLiteral("&Vínculo"), this), "LinkToFile",
                  QStringLiteral("Vínculo"));
    link_->setToolTip(QStringLiteral("El documento guarda el camino del archivo en lugar de una "
                                     "copia; el objeto sigue los cambios del archivo."));
    asIcon_ = named(new QCheckBox(QStringLiteral("&Mostrar como icono"), this), "DisplayAsIcon",
                    QStringLiteral("Mostrar como icono"));
    result_ = named(new QLabel(this), "InsertObjectResult", QStringLiteral("Resultado"));
    result_->setWordWrap(true);
    result_->setMinimumWidth(320);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = named(buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole),
                "InsertObjectOk", QStringLiteral("Aceptar"));
    named(buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole),
          "InsertObjectCancel", QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createNew_);
    layout->addWidget(types_);
    layout->addWidget(noTypes_);
    layout->addWidget(fromFile_);
    layout->addLayout(fileRow);
    layout->addWidget(link_);
    layout->addWidget(asIcon_);
    layout->addWidget(result_);
    layout->addWidget(buttons);

    // The two radio buttons share a parent and so exclude each other; the toggled signal of one
    // reports a change in either direction.
    connect(createNew_, &QRadioButton::toggled, this, &InsertObjectDialog::update);
    connect(types_, &QListWidget::currentRowChanged, this, &InsertObjectDialog::update);
    // accept() makes no check of its own, so a double click has to pass the same test as the
    // button.
    connect(types_, &QListWidget::itemDoubleClicked, this, [this] {
        if (ok_->isEnabled())
            accept();
    });
    connect(file_, &QLineEdit::textChanged, this, &InsertObjectDialog::update);
    connect(link_, &QCheckBox::toggled, this, &InsertObjectDialog::update);
    connect(asIcon_, &QCheckBox::toggled, this, &InsertObjectDialog::update);
    connect(browse_, &QPushButton::clicked, this, &InsertObjectDialog::browse);
    update();
}

void InsertObjectDialog::browse() {
    // An empty function counts as a cancelled choice, and a cancelled choice leaves the dialog
    // unchanged.
    const QString path = chooser_ ? chooser_() : QString();
    if (path.isEmpty())
        return;
    // Choosing a file also switches to the file choice, which enables the field. Each of the two
    // calls runs update() if it changes something, so the result line ends up describing the new
    // path.
    fromFile_->setChecked(true);
    file_->setText(path);
}

// Hides QWidget::update() within this class: a plain update() call here refreshes the choices and
// does not request a repaint.
void InsertObjectDialog::update() {
    const bool fromFile = fromFile_->isChecked();
    types_->setEnabled(!fromFile);
    file_->setEnabled(fromFile);
    browse_->setEnabled(fromFile);
    link_->setEnabled(fromFile);
    const InsertObjectRequest chosen = request();
    bool ready = false;
    QString text;
    if (!fromFile) {
        // The index is -1 when the list is empty or has no current row; the item is read below
        // only when it is valid.
        ready = chosen.typeIndex >= 0;
        text = ready ? QStringLiteral("Inserta un objeto nuevo «%1» en el documento y lo abre en "
                                      "su programa.")
                           .arg(types_->item(chosen.typeIndex)->text())
                     : QStringLiteral("Elija un tipo de objeto o cree el objeto desde un archivo.");
    } else {
        // True for an existing file or a symbolic link to one, false for an empty path or a
        // directory. It is tested again at each change of the text, and tells only how things
        // stood at that moment.
        ready = QFileInfo(chosen.filePath).isFile();
        if (!ready)
            text = QStringLiteral("Escriba o elija el archivo del objeto.");
        else if (chosen.link)
            text = QStringLiteral("Inserta un vínculo con el archivo: el documento muestra el "
                                  "archivo tal como esté.");
        else
            text = QStringLiteral("Inserta una copia del archivo en el documento.");
    }
    // Added only to a text that announces an insertion, never to a prompt for missing input; the
    // leading space separates the sentences.
    if (ready && chosen.displayAsIcon)
        text += QStringLiteral(" Se muestra como icono.");
    result_->setText(text);
    ok_->setEnabled(ready);
}

// Fills every field whatever the choice, so filePath and link can hold leftovers when createNew is
// true, and typeIndex can name a row when it is false. Read createNew first.
InsertObjectRequest InsertObjectDialog::request() const {
    InsertObjectRequest chosen;
    chosen.createNew = createNew_->isChecked();
    // The names were added in the order given and the list is not sorted, so a row is also the
    // index into the caller's names.
    chosen.typeIndex = types_->count() > 0 ? types_->currentRow() : -1;
    // Spaces around a typed or pasted path are dropped, here and thus in the check made by
    // update().
    chosen.filePath = file_->text().trimmed();
    chosen.link = link_->isChecked();
    chosen.displayAsIcon = asIcon_->isChecked();
    return chosen;
}

} // namespace kova::platform
